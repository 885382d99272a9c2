// The File menu's "Export picture...": the mesh picture as the window shows it, saved as a PNG
// image of a chosen resolution or as an SVG drawing.
#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

#include "core/GearPairState.h"

class QMenu;
class QWidget;

namespace gerolan {

class PictureExportMenu final : public QObject {
    Q_OBJECT
public:
    // `settleEntry` leaves the field being typed in and tells whether the pair then stands
    // accepted; `pictureSize` is the paint box's size in logical pixels.
    PictureExportMenu(GearPairState& state, QWidget& window, std::function<bool()> settleEntry,
                      std::function<QSize()> pictureSize);

    void addTo(QMenu& file);

    struct FileChoice {
        QString path;    // empty when cancelled
        QString filter;  // the filter chosen in the dialog
    };
    // The dialogs; tests replace them.
    std::function<FileChoice(const QString& caption, const QString& filters)> chooseFile;
    // The pixels per logical pixel of a PNG, offered with the screen's as the default; none when cancelled.
    std::function<std::optional<double>(double screenRatio)> choosePixelRatio;

    void exportPicture();

private:
    GearPairState& s_;
    QWidget& window_;
    std::function<bool()> settleEntry_;
    std::function<QSize()> pictureSize_;
};

} // namespace gerolan
