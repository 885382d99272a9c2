// The File menu's "Export picture...": the mesh picture as the window shows it, saved as a PNG
// image of a chosen resolution or as an SVG drawing.
#include "app/PictureExportMenu.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QWidget>

#include "app/BackgroundWork.h"
#include "core/View.h"
#include "view/PictureSettings.h"
#include "view/ui/PictureExport.h"

namespace gerolan {

namespace {

const QString kPngFilter = "PNG image (*.png)";
const QString kSvgFilter = "SVG image (*.svg)";
constexpr int kMostOfferedRatio = 4;

// The file's format: the one its name asks for, else the chosen filter's.
PictureFormat chosenFormat(const PictureExportMenu::FileChoice& choice) {
    if (const auto named = pictureFormatOf(choice.path)) return *named;
    return choice.filter == kSvgFilter ? PictureFormat::Svg : PictureFormat::Png;
}

// The save dialog: a name typed without an extension gets the chosen filter's before the dialog
// asks whether an existing file is to be replaced.
PictureExportMenu::FileChoice askFile(QWidget& window, const QString& caption, const QString& filters) {
    QFileDialog dialog(&window, caption, QString(), filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("png");
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(filter == kSvgFilter ? "svg" : "png"); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return {dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

std::optional<double> askPixelRatio(QWidget& window, double screenRatio) {
    QStringList items{QString("Screen (%1x)").arg(screenRatio)};
    for (int ratio = 1; ratio <= kMostOfferedRatio; ++ratio) items << QString("%1x").arg(ratio);
    bool ok = false;
    const QString item = QInputDialog::getItem(&window, "Export picture", "Resolution of the PNG image:", items, 0,
                                               false, &ok);
    if (!ok) return std::nullopt;
    const int index = static_cast<int>(items.indexOf(item));
    return index <= 0 ? screenRatio : index;
}

} // namespace

PictureExportMenu::PictureExportMenu(GearPairState& state, QWidget& window, std::function<bool()> settleEntry,
                                     std::function<QSize()> pictureSize)
    : s_(state), window_(window), settleEntry_(std::move(settleEntry)), pictureSize_(std::move(pictureSize)) {
    chooseFile = [this](const QString& caption, const QString& filters) { return askFile(window_, caption, filters); };
    choosePixelRatio = [this](double screenRatio) { return askPixelRatio(window_, screenRatio); };
}

void PictureExportMenu::addTo(QMenu& file) {
    connect(file.addAction("Export &picture..."), &QAction::triggered, this, &PictureExportMenu::exportPicture);
}

// The field being typed in is left first; a refused entry stops the command before its dialog.
void PictureExportMenu::exportPicture() {
    if (!settleEntry_()) return;
    const FileChoice choice = chooseFile("Export picture", kPngFilter + ";;" + kSvgFilter);
    if (choice.path.isEmpty()) return;
    const PictureFormat format = chosenFormat(choice);
    double ratio = 1;
    if (format == PictureFormat::Png) {
        const auto chosen = choosePixelRatio(window_.devicePixelRatioF());
        if (!chosen) return;
        ratio = *chosen;
    }
    const QSize size = pictureSize_();
    if (const std::string problem = pictureSizeProblem(size.width() * ratio, size.height() * ratio); !problem.empty()) {
        s_.view->showMessage(kErrorCaption, problem);
        return;
    }
    const QString path = withPictureExtension(choice.path, format);
    const std::string target = path.toStdString();
    BackgroundWork::of(window_).runOnCopy(s_, workLabel("Writing", path), [&](GearPairState& copy) {
        if (const std::string problem = savePicture(copy, target, format, size, ratio); !problem.empty())
            copy.view->showMessage(kErrorCaption, problem);
    });
}

} // namespace gerolan
