// The view's own settings kept between runs in the platform's usual place (QSettings).
#include "app/ViewSettings.h"

#include <QSettings>
#include <QWidget>
#include <string>

#include "view/PictureSettings.h"

namespace gerolan {

namespace {

const char* const kWindowPlaceKey = "view/mainWindowGeometry";
const char* const kDrawingStyleKey = "view/drawingStyle";

} // namespace

// False both when no place has been kept and when Qt refuses the stored bytes; showMainWindow()
// then centres the frame.
bool restoreWindowPlace(QWidget& window) {
    const QByteArray place = QSettings().value(kWindowPlaceKey).toByteArray();
    return !place.isEmpty() && window.restoreGeometry(place);
}

void keepWindowPlace(const QWidget& window) { QSettings().setValue(kWindowPlaceKey, window.saveGeometry()); }

// The stored name is looked up again, and none comes back when viewStyleNamed() finds no style for
// it.
std::optional<ViewStyle> keptDrawingStyle() {
    return viewStyleNamed(QSettings().value(kDrawingStyleKey).toString().toStdString());
}

// Stored by name, so the setting doesn't depend on the enum's numeric values.
void keepDrawingStyle(ViewStyle style) {
    QSettings().setValue(kDrawingStyleKey, QString::fromStdString(std::string(viewStyleName(style))));
}

} // namespace gerolan
