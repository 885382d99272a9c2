// The tools window: the rack tools of the pinion and of the wheel, their options, pictures, Clear and OK.
#include "tools/ui/Nastroj.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/GearPairState.h"
#include "core/ToolsEntry.h"
#include "core/View.h"
#include "tools/ui/ToolPicture.h"

namespace gerolan {

namespace {

struct ToolRow {
    const char* caption;  // before the symbol's subscript, which names the tool
    const char* subscript;
    const char* suffix;
    int pinionField, wheelField;  // EditN; 0 for the protuberance angle label
};

const ToolRow kToolRows[] = {
    {"Adendum factor                        h", "aP0", "*", 1, 8},
    {"Crest radius factor ρ", "aP0", "*", 2, 9},
    {"Height to a chamfering factor    h", "FfP0", "*", 3, 10},
    {"Angle of a chamfering edge α", "KP0", "", 4, 11},
    {"Protuberance angle α", "prP0", "", 0, 0},
    {"Height to a protuberance factor h", "FaP0", "*", 6, 13},
    {"Protuberance size                     pr", "P0", "   [ mm ]", 7, 14},
};

} // namespace

TNastrojDlg::TNastrojDlg(GearPairState& state) : s_(state) {
    setObjectName("NastrojDlg");
    setWindowTitle(QString::fromUtf8("Nástroje pro výrobu pastorku a kola"));
    setFixedSize(742, 572);

    for (int gear = 1; gear <= 2; ++gear) {
        for (int picture = 0; picture < 4; ++picture) {
            auto* image = new ToolPicture(this, gear, picture == 1 || picture == 3, picture >= 2);
            image->setObjectName(QString("Image%1").arg((gear - 1) * 4 + picture + 1));
            image->move(gear == 1 ? 10 : 300, 10);
            image->setVisible(picture == 0);
        }
    }
    const auto button = [this](const char* name, const char* caption, int y) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setGeometry(640, y, 90, 27);
        b->setAutoDefault(false);
        return b;
    };
    connect(button("ClearBtn", "Clear", 14), &QPushButton::clicked, this, &TNastrojDlg::ClearBtnClick);
    connect(button("OKBtn", "OK", 50), &QPushButton::clicked, this, &TNastrojDlg::OKBtnClick);

    buildToolGroup(1, 8);
    buildToolGroup(2, 373);
    toolsWindowCreated(s_);
}

void TNastrojDlg::buildToolGroup(int gear, int x) {
    auto* group = new QGroupBox(gear == 1 ? "Tool for a pinion" : "Tool for a wheel", this);
    group->setObjectName(gear == 1 ? "GroupBox1" : "GroupBox2");
    group->setGeometry(x, 254, 361, 309);
    QFont bold = group->font();
    bold.setBold(true);
    group->setFont(bold);
    QFont plain = bold;
    plain.setBold(false);
    int y = 24;
    for (const ToolRow& row : kToolRows) {
        auto* caption = new QLabel(QString::fromUtf8(row.caption) + "<sub>" + row.subscript +
                                       QString::number(gear) + "</sub>" + row.suffix,
                                   group);
        caption->setTextFormat(Qt::RichText);
        caption->setFont(plain);
        caption->setGeometry(10, y, 250, 24);
        const int number = gear == 1 ? row.pinionField : row.wheelField;
        if (number == 0) {
            auto* angle = new QLabel(group);
            angle->setObjectName(gear == 1 ? "Label35" : "Label36");
            angle->setGeometry(262, y, 90, 24);
        } else {
            auto* edit = new QLineEdit(group);
            edit->setObjectName(QString("Edit%1").arg(number));
            QFont arial("Arial");
            arial.setBold(true);
            edit->setFont(arial);
            edit->setGeometry(262, y, 80, 24);
            edit->installEventFilter(this);
            fields_.push_back(edit);
        }
        y += 32;
    }
    const int first = gear == 1 ? 1 : 3;
    for (int k = 0; k < 2; ++k) {
        auto* box = new QCheckBox(k == 0 ? "Chamfering edge" : "Protuberance", group);
        const QString name = QString("CheckBox%1").arg(first + k);
        box->setObjectName(name);
        box->setFont(plain);
        box->setGeometry(10 + 170 * k, y + 6, 160, 22);
        connect(box, &QCheckBox::clicked, this, [this, name] { toolsCheckBoxClicked(s_, name.toStdString()); });
    }
}

void TNastrojDlg::runModal() {
    toolsWindowShown(s_);
    exec();
}

bool TNastrojDlg::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && isVisible()) {
        const std::string name = edit->objectName().toStdString();
        if (event->type() == QEvent::FocusIn && (name == "Edit4" || name == "Edit11")) toolsAngleFieldEnter(s_, name);
        if (event->type() == QEvent::FocusOut) toolsFieldEntry(s_, name);
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                toolsFieldEntry(s_, name);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TNastrojDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        toolsEscPressed(s_);
        reject();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        if (!openHelp || !openHelp("help_geometrie.hlp", 3)) s_.view->showMessage(kErrorCaption, "Help is missing.");
        return;
    }
    QDialog::keyPressEvent(event);
}

void TNastrojDlg::ClearBtnClick() { toolsClearClicked(s_); }

void TNastrojDlg::OKBtnClick() {
    if (toolsOkClicked(s_)) accept();
}

} // namespace gerolan
