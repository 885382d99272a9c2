// A Qt application on the offscreen platform for the time of one export, where the process has
// none (the command line): the fonts of the report's and the picture's text need one.
#include "view/ui/OffscreenApplication.h"

namespace gerolan {

namespace {

void ignoreQtNotes(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

OffscreenApplication::OffscreenApplication() {
    if (QCoreApplication::instance()) return;
    qInstallMessageHandler(ignoreQtNotes);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "gerolan-cli";
    static char* argv[] = {name, nullptr};
    application_.emplace(argc, argv);
}

} // namespace gerolan
