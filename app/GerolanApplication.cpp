// The application object: its hook sees every mouse press before the target control takes the focus.
#include "app/GerolanApplication.h"

#include <QFont>
#include <QMouseEvent>
#include <QWidget>

#include "app/MainFrame.h"

namespace gerolan {

GerolanApplication::GerolanApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The windows name the fonts they were designed with; these are their installed equals.
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Courier", "Liberation Mono");
    // Where the settings of the program (the recent designs) are kept.
    setOrganizationName("Gerolan");
    setApplicationName("Gerolan");
}

namespace {

// The window a control belongs to; the main window rather than the frame around it.
const QWidget* formOf(const QWidget* widget) {
    const QWidget* window = widget->window();
    if (const auto* frame = qobject_cast<const MainFrame*>(window)) return frame->centralWidget();
    return window;
}

} // namespace

bool GerolanApplication::notify(QObject* receiver, QEvent* event) {
    mouseHook(receiver, event);
    return QApplication::notify(receiver, event);
}

// A left press on one of the three cancelling buttons sets its guard, so that the field the
// focus leaves is not checked before the click arrives. The press itself goes on unchanged.
void GerolanApplication::mouseHook(QObject* receiver, QEvent* event) {
    if (!state_ || event->type() != QEvent::MouseButtonPress) return;
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return;
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget) return;
    const QString window = formOf(widget)->objectName();
    const QString name = widget->objectName();
    if (window == "Form1" && name == "Button1") state_->endPressGuard = 1;
    if (window == "VuleF" && name == "Button1") state_->escPressGuard = 1;
    if (window == "NastrojDlg" && name == "ClearBtn") state_->clearPressGuard = 1;
}

} // namespace gerolan
