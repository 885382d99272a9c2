// The view's own settings kept between runs in the platform's usual place (QSettings).
#include "app/ViewSettings.h"

#include <QSettings>
#include <QWidget>

namespace gerolan {

namespace {

const char* const kWindowPlaceKey = "view/mainWindowGeometry";

} // namespace

bool restoreWindowPlace(QWidget& window) {
    const QByteArray place = QSettings().value(kWindowPlaceKey).toByteArray();
    return !place.isEmpty() && window.restoreGeometry(place);
}

void keepWindowPlace(const QWidget& window) { QSettings().setValue(kWindowPlaceKey, window.saveGeometry()); }

} // namespace gerolan
