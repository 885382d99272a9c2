// The application object: its hook sees every mouse press before the target control takes the focus.
#include "app/GerolanApplication.h"

#include <QFont>
#include <QMouseEvent>
#include <QWidget>

namespace gerolan {

GerolanApplication::GerolanApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The windows name the fonts they were designed with; these are their installed equals.
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Courier", "Liberation Mono");
}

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
    const QString window = widget->window()->objectName();
    const QString name = widget->objectName();
    if (window == "Form1" && name == "Button1") state_->endPressGuard = 1;
    if (window == "VuleF" && name == "Button1") state_->escPressGuard = 1;
    if (window == "NastrojDlg" && name == "ClearBtn") state_->clearPressGuard = 1;
}

} // namespace gerolan
