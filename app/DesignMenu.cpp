// The design commands of the File menu: New, Open design..., Save design, Save design as..., the
// recent designs, the window title that names the design, and the question before unsaved changes go.
#include "app/DesignMenu.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QWidget>
#include <sstream>

#include "app/BackgroundWork.h"
#include "app/SaveFileName.h"
#include "core/View.h"
#include "design/DesignFile.h"
#include "design/DesignOpen.h"
#include "design/DesignStorage.h"
#include "session/EntrySession.h"

namespace gerolan {

namespace {

constexpr int kMostRecentDesigns = 8;
const char* kRecentKey = "recentDesigns";
const char* kDesignFilter = "Gerolan designs (*.json)";

// The text that stands for the design when changes are looked for. The problem writeDesign may
// report is dropped here; saveTo shows the one that matters to the user.
std::string designText(const GearPairState& s) {
    std::string problem;
    return writeDesign(s, problem);
}

// The platform's keys of a standard command; `fallback` where the platform names none.
QList<QKeySequence> standardKeys(QKeySequence::StandardKey key, const char* fallback) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty()) keys.append(QKeySequence(QString::fromLatin1(fallback)));
    return keys;
}

} // namespace

// The window must already bear the program's own title, since programTitle_ is read from it once
// and updateTitle builds each later title on it. keepAsSaved comes last because it replaces that
// title and takes the starting pair as unchanged.
DesignMenu::DesignMenu(GearPairState& state, QWidget& window, std::function<void(const GearPairState&)> adopt,
                       std::function<bool()> settleEntry)
    : s_(state), window_(window), adopt_(std::move(adopt)), settleEntry_(std::move(settleEntry)),
      programTitle_(window.windowTitle()) {
    chooseDesignToOpen = [this] { return QFileDialog::getOpenFileName(&window_, "Open design", QString(), kDesignFilter); };
    chooseDesignToSave = [this] { return askSaveFileName(window_, "Save design", kDesignFilter); };
    askAboutUnsavedChanges = [this] {
        const auto answer = QMessageBox::question(&window_, "Unsaved changes", "Save the changes of the design?",
                                                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        if (answer == QMessageBox::Save) return Unsaved::Save;
        // Whatever is neither Save nor Discard counts as Cancel, so closing the box keeps the
        // design.
        return answer == QMessageBox::Discard ? Unsaved::Discard : Unsaved::Cancel;
    };
    keepAsSaved();
}

void DesignMenu::addTo(QMenu& file) {
    const auto add = [this, &file](const char* text, QKeySequence::StandardKey key, const char* fallback,
                                   auto command) {
        QAction* action = file.addAction(text);
        action->setShortcuts(standardKeys(key, fallback));
        connect(action, &QAction::triggered, this, command);
    };
    add("&New", QKeySequence::New, "Ctrl+N", &DesignMenu::newDesign);
    add("&Open design...", QKeySequence::Open, "Ctrl+O", &DesignMenu::openDesign);
    QMenu* recent = file.addMenu("Recent &designs");
    // Filled each time it is about to show, so the list is read from the settings at that moment.
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { fillRecentMenu(*recent); });
    add("&Save design", QKeySequence::Save, "Ctrl+S", &DesignMenu::saveDesign);
    add("Save design &as...", QKeySequence::SaveAs, "Ctrl+Shift+S", &DesignMenu::saveDesignAs);
    file.addSeparator();
}

void DesignMenu::newDesign() {
    if (!unsavedChangesMayGo()) return;
    std::ostringstream quiet;
    const EntrySession fresh(quiet);
    // The pair is adopted before keepAsSaved, which takes its text from s_; the other way round
    // the new design would at once count as changed.
    adopt_(fresh.state());
    path_.clear();
    keepAsSaved();
}

void DesignMenu::openDesign() {
    if (!unsavedChangesMayGo()) return;
    const QString path = chooseDesignToOpen();
    if (!path.isEmpty()) openDesignAt(path);
}

// A design that is refused, or whose opening is cancelled, changes nothing; a refusal shows its reason.
void DesignMenu::openDesignAt(const QString& path) {
    std::ostringstream messages;
    DesignOpening opening;
    const std::string file = path.toStdString();
    // Captures by reference hold because run returns only after the work has ended. The work fills
    // `opening` alone; s_ changes later, in adopt_, on the window's thread.
    const auto open = [&] { opening = openDesignFile(file, messages); };
    if (BackgroundWork::of(window_).run(*s_.view, workLabel("Opening", path), open) != BackgroundWork::Outcome::Done)
        return;
    if (!opening.session) {
        s_.view->showMessage(kErrorCaption, path.toStdString() + ": " + opening.refusal);
        return;
    }
    adopt_(opening.session->state());
    path_ = path;
    remember(path);
    keepAsSaved();
}

bool DesignMenu::saveDesign() { return path_.isEmpty() ? saveDesignAs() : saveTo(path_); }

bool DesignMenu::saveDesignAs() {
    // Asked before the dialog, so that no file name is chosen for a save that cannot go ahead;
    // saveTo asks again because saveDesign also reaches it directly.
    if (!settleEntry_()) return false;
    const QString path = withDefaultExtension(chooseDesignToSave(), firstExtensionOf(kDesignFilter));
    return !path.isEmpty() && saveTo(path);
}

bool DesignMenu::saveTo(const QString& path) {
    if (!settleEntry_()) return false;
    std::string problem;
    // The qualifier is needed: the member saveDesign hides the free function of that name.
    if (!gerolan::saveDesign(s_, path.toStdString(), problem)) {
        s_.view->showMessage(kErrorCaption, problem);
        return false;
    }
    // Path, recent list and saved text change only after the file is written, so a failed save
    // leaves the design modified and under its old name.
    path_ = path;
    remember(path);
    keepAsSaved();
    return true;
}

bool DesignMenu::unsavedChangesMayGo() {
    if (!modified()) return true;
    switch (askAboutUnsavedChanges()) {
    // A save that fails or is given up returns false, which also stops the command that would have
    // replaced the design.
    case Unsaved::Save: return saveDesign();
    case Unsaved::Discard: return true;
    case Unsaved::Cancel: break;
    }
    return false;
}

bool DesignMenu::modified() const { return designText(s_) != savedText_; }

void DesignMenu::updateTitle() {
    const QString name = path_.isEmpty() ? QStringLiteral("untitled") : QFileInfo(path_).fileName();
    // Qt shows the [*] as an asterisk while the window is marked modified and hides it otherwise.
    window_.setWindowTitle(programTitle_ + "  -  " + name + "[*]");
    window_.setWindowModified(modified());
}

QStringList DesignMenu::recentDesigns() const { return QSettings().value(kRecentKey).toStringList(); }

void DesignMenu::fillRecentMenu(QMenu& menu) {
    menu.clear();
    // The path is captured by value because the action outlives this loop and its list.
    for (const QString& path : recentDesigns())
        connect(menu.addAction(path), &QAction::triggered, this, [this, path] {
            if (unsavedChangesMayGo()) openDesignAt(path);
        });
    menu.setEnabled(true);
}

void DesignMenu::remember(const QString& path) {
    QStringList recent = recentDesigns();
    const QString full = QFileInfo(path).absoluteFilePath();
    // Removing before prepending moves a known design to the front without a duplicate: reopening
    // the third of 8 keeps 8, while a new ninth drops the last. Absolute paths let the same file
    // match however it was named.
    recent.removeAll(full);
    recent.prepend(full);
    while (recent.size() > kMostRecentDesigns) recent.removeLast();
    QSettings().setValue(kRecentKey, recent);
}

// Call it once s_ and path_ hold the new design, as both the saved text and the title are taken
// from them.
void DesignMenu::keepAsSaved() {
    savedText_ = designText(s_);
    updateTitle();
}

} // namespace gerolan
