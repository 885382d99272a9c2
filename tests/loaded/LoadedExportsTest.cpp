// The exports as the desktop program runs them: through the exports module, loaded on first use,
// in a process that has its own Qt application, from the main thread and from a worker thread.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <string>
#include <thread>

#include "cad/CadCommands.h"
#include "report/PdfReportFile.h"
#include "save/SaveCancellation.h"
#include "support/RecordingView.h"
#include "support/ScratchFolder.h"
#include "support/StartPair.h"

namespace gerolan {
namespace {

struct LoadedExport {
    const char* file;
    bool (*run)(GearPairState&, const std::string&);
    const char* start;
};

bool runUntitledReport(GearPairState& s, const std::string& path) { return runPdfReport(s, ReportHeader{}, path); }

const LoadedExport kLoadedExports[] = {
    {"pair.pdf", runUntitledReport, "%PDF"},
    {"pair.step", runStepExport, "ISO-10303-21;"},
};

// Each export written, with no message, and the program's own Qt application still the one running.
void expectWritten(const LoadedExport& loaded, const ScratchFolder& folder) {
    RecordingView view;
    GearPairState s;
    s.view = &view;
    putStartPair(s);
    view.messages.clear();
    QCoreApplication* const running = QCoreApplication::instance();
    EXPECT_TRUE(loaded.run(s, folder.at(loaded.file))) << loaded.file;
    EXPECT_TRUE(view.messages.empty()) << view.messages.front().second;
    EXPECT_EQ(fileContents(folder.at(loaded.file)).rfind(loaded.start, 0), 0u) << loaded.file;
    EXPECT_EQ(QCoreApplication::instance(), running);
}

TEST(LoadedExports, WrittenFromTheMainThread) {
    const ScratchFolder folder("loaded-main");
    for (const LoadedExport& loaded : kLoadedExports) expectWritten(loaded, folder);
}

TEST(LoadedExports, WrittenFromAWorkerThread) {
    const ScratchFolder folder("loaded-worker");
    for (const LoadedExport& loaded : kLoadedExports) std::thread([&] { expectWritten(loaded, folder); }).join();
}

// The window's Cancel reaches the saves made inside the module: a cancelled export writes nothing.
TEST(LoadedExports, ACancelledExportWritesNothing) {
    const ScratchFolder folder("loaded-cancelled");
    for (const LoadedExport& loaded : kLoadedExports) {
        RecordingView view;
        GearPairState s;
        s.view = &view;
        putStartPair(s);
        SaveCancellation cancellation;
        const CancellableSaves cancellable(cancellation);
        ASSERT_TRUE(cancellation.cancel());
        EXPECT_FALSE(loaded.run(s, folder.at(loaded.file))) << loaded.file;
        EXPECT_TRUE(folder.names().empty()) << loaded.file;
    }
}

} // namespace
} // namespace gerolan

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
