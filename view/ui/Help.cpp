// The "Drawing rules" help window: the view keys, the point counts and the data file.
#include "view/ui/Help.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

namespace gerolan {

namespace {

const char* const kDrawingRules[] = {
    "Diagram moving   - arrows,mouse",
    "Zoom in          - PgUp",
    "Zoom out         - PgDn",
    "Original size    - Home",
    "Left rotation    - L ",
    "Right rotation   - R ",
    "Rotation step    - Omega [°]",
    "caP1* - pinion tip clearance factor",
    "caP2* - wheel tip clearance factor",
    "",
    "Number of data points",
    "for fillet np      - Fillet pts",
    "(Protuberance involute np/8)",
    "",
    "Number of data points",
    "for involute n    - Invol.pts.",
    "(Tip chamfer n/8)",
    "",
    "Number of teeth",
    "for drawing      - Pinion,Wheel",
    " ",
    "jn - normal backlash, which is  ",
    "created by an attenuation of both",
    "teeth sides of pinion and wheel and ",
    "with no change of the centre ",
    "distance.",
    " ",
    "Note - data are saved into data",
    "file clockwise for the pinion and",
    "counterclockwise for the wheel.",
    "Coordinate system has its ",
    "beginning in the centre of pinion.",
    "Data are saved for each drawn tooth",
    "from appropriate root circle to its",
    "tip circle, but always for",
    "displayed position of the tooth.",
    " ",
};

} // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("Form2");
    setWindowTitle("Help");
    setFixedSize(310, 514);

    auto* heading = new QLabel("Drawing rules", this);
    heading->setObjectName("Label1");
    QFont serif("Times New Roman");
    serif.setStyleHint(QFont::Serif);
    serif.setPixelSize(16);
    serif.setBold(true);
    heading->setFont(serif);
    heading->setGeometry(8, 4, 294, 24);

    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName("Memo1");
    memo->setReadOnly(true);
    QFont courier = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    courier.setPixelSize(13);
    memo->setFont(courier);
    QStringList lines;
    for (const char* line : kDrawingRules) lines << QString::fromUtf8(line);
    memo->setPlainText(lines.join('\n'));
    memo->setGeometry(4, 28, 303, 483);
}

void TForm2::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) close();
    QWidget::keyReleaseEvent(event);
}

} // namespace gerolan
