// A Qt application on the offscreen platform for the time of one export, where the process has
// none (the command line): the fonts of the report's and the picture's text need one.
#include "view/ui/OffscreenApplication.h"

#include <cstdio>
#include <cstdlib>

namespace gerolan {

namespace {

void ignoreQtNotes(QtMsgType, const QMessageLogContext&, const QString&) {}

// While the application starts: a platform that Qt cannot start ends the run with its reason
// and status 1 (a failed export), where Qt would abort without a word. No file is open yet.
void failWhereQtCannotStart(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) return;
    std::fprintf(stderr, "gerolan-cli: Qt cannot start its offscreen platform: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

OffscreenApplication::OffscreenApplication() {
    if (QCoreApplication::instance()) return;
    // The offscreen platform whatever the environment names (its arguments come before the
    // environment): the command line needs no display.
    qInstallMessageHandler(failWhereQtCannotStart);
    application_.emplace(argc_, argv_);
    qInstallMessageHandler(ignoreQtNotes);
}

} // namespace gerolan
