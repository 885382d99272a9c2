// The Data button: its checks, and the save of the data file through the atomic save.
#include "datafile/DataFileSave.h"


#include "core/InputError.h"
#include "save/AtomicFile.h"

namespace gerolan {

namespace {

// How a save ended, known once its temporary file is gone.
struct SaveEnd {
    WriteOutcome written;
    SaveState state;
    int error;
};

SaveEnd writeAtomically(GearPairState& s, const std::string& path, const std::string& nameLine,
                        const ProgressCallback& progress, int workers) {
    AtomicFile file(path);
    if (file.state() != SaveState::Writing) return {WriteOutcome::WriteFailed, file.state(), file.error()};
    s.savingData = 1;
    const WriteOutcome written = writeContourData(s, nameLine, file, progress, workers);
    s.savingData = 0;
    if (written == WriteOutcome::Written) file.commit();
    return {written, file.state(), file.error()};
}

// The message of a save that did not write the file; a cancelled one has none.
void reportUnsaved(GearPairState& s, const std::string& path, const SaveEnd& end) {
    if (end.state == SaveState::NotRegularFile) s.view->showMessage(kErrorCaption, path + kNotARegularFile);
    else if (end.state == SaveState::Failed) s.view->showMessage(kErrorCaption, saveFailure(path, end.error));
    else if (end.written == WriteOutcome::NotFinite) s.view->showMessage(kErrorCaption, kNotFiniteContour);
}

} // namespace

bool checkTeethForSaving(GearPairState& s) {
    const char* message = nullptr;
    const char* field = nullptr;
    if (s.drawnTeeth1 > kMostSavedTeeth) {
        message = kTooManyPinionTeeth;
        field = "Edit19";
    } else if (s.drawnTeeth2 > kMostSavedTeeth) {
        message = kTooManyWheelTeeth;
        field = "Edit20";
    } else {
        return true;
    }
    s.view->showMessage(kErrorCaption, message);
    s.view->setFocus(Window::Main, field);
    setInputError(s);
    return false;
}

bool saveDataFile(GearPairState& s, const std::string& path, const std::string& nameLine,
                  const ProgressCallback& progress, int workers) {
    if (!checkTeethForSaving(s)) return false;
    // A refused entry leaves the composition without effect: there is no mesh to save.
    if (s.inputError == 1) return false;

    const SaveEnd end = writeAtomically(s, path, nameLine, progress, workers);
    if (end.state == SaveState::Committed) return true;
    reportUnsaved(s, path, end);
    return false;
}

} // namespace gerolan
