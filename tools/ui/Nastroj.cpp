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
#include "tools/ToolsFieldHints.h"
#include "tools/ui/ToolPicture.h"
#include "view/ui/FieldHints.h"
#include "view/ui/WindowFonts.h"

namespace gerolan {

namespace {

// Lays out a fixed-size dialog with one half per gear and passes what the user does to the tools
// functions, together with the shared pair state. Controls are told apart by object name, such as
// Edit8 or CheckBox3, so renumbering one changes what those functions are told. Field entries
// arrive through the event filter, check boxes and buttons through their clicks. The constructor
// only builds the controls; FormCreate and each show made by the program then hand over to the
// tools functions.
constexpr int kGroupWidth = 361, kGroupHeight = 309, kGroupTop = 254;
constexpr int kRowHeight = 32, kFirstRowY = 26;
constexpr int kSymbolX = 204, kFieldX = 268, kFieldWidth = 82;

struct ToolRow {
    const char* caption;
    const char* symbol;     // before the subscript
    const char* subscript;  // the tool's number follows
    const char* suffix;
    int pinionField, wheelField;  // EditN; 0 for the protuberance angle, which is a label
};

// Rows appear in this order, and a wheel field is its pinion field plus 7. Numbers 5 and 12 stay
// unused, at the place of the angle row. Row 0 for gear 2 becomes h with the subscript aP02 and a
// star, beside Edit8.
const ToolRow kToolRows[] = {
    {"Adendum factor", "h", "aP0", "*", 1, 8},
    {"Crest radius factor", "ρ", "aP0", "*", 2, 9},
    {"Height to a chamfering factor", "h", "FfP0", "*", 3, 10},
    {"Angle of a chamfering edge", "α", "KP0", "", 4, 11},
    {"Protuberance angle", "α", "prP0", "", 0, 0},
    {"Height to a protuberance factor", "h", "FaP0", "*", 6, 13},
    {"Protuberance size      [ mm ]", "pr", "P0", "", 7, 14},
};

QFont captionFont() { return sansSerifFont(13); }
QFont boldArial(int pixels) { return arialFont(pixels, true); }

} // namespace

TNastrojDlg::TNastrojDlg(GearPairState& state) : s_(state) {
    setObjectName("NastrojDlg");
    setWindowTitle(QString::fromUtf8("Nástroje pro výrobu pastorku a kola"));
    setFixedSize(742, 572);
    setFont(captionFont());

    buildPictures(1, 52);
    buildPictures(2, 393);
    const auto button = [this](const char* name, const char* caption, int y) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setGeometry(672, y, 62, 27);
        // A push button in a QDialog is auto-default unless told otherwise, and Enter could then
        // click it.
        b->setAutoDefault(false);
        return b;
    };
    connect(button("ClearBtn", "Clear", 12), &QPushButton::clicked, this, &TNastrojDlg::ClearBtnClick);
    connect(button("OKBtn", "OK", 48), &QPushButton::clicked, this, &TNastrojDlg::OKBtnClick);

    buildToolGroup(1, 8);
    buildToolGroup(2, 373);
    showFieldHints(*this, toolsFieldHints());
}

// The four pictures of one gear's tool, stacked: plain, chamfer, protuberance, both.
void TNastrojDlg::buildPictures(int gear, int x) {
    for (int picture = 0; picture < 4; ++picture) {
        // The index works as two bits: 1 adds the chamfer, 2 the protuberance. Gear 2 with picture
        // 3 has both and is named Image8, from 1 * 4 + 3 + 1.
        auto* image = new ToolPicture(this, gear, picture == 1 || picture == 3, picture >= 2);
        image->setObjectName(QString("Image%1").arg((gear - 1) * 4 + picture + 1));
        image->move(x, 12);
        image->setVisible(picture == 0);
    }
}

void TNastrojDlg::buildToolGroup(int gear, int x) {
    auto* group = new QGroupBox(gear == 1 ? "Tool for a pinion" : "Tool for a wheel", this);
    group->setObjectName(gear == 1 ? "GroupBox1" : "GroupBox2");
    group->setGeometry(x, kGroupTop, kGroupWidth, kGroupHeight);
    QFont bold = captionFont();
    bold.setBold(true);
    // Children inherit this bold font, so the labels, fields and check boxes each set their own.
    group->setFont(bold);
    // y is used again after the loop: seven rows of 32 from 26 leave it at 250, which puts the
    // check boxes at 258, inside the group's height of 309.
    int y = kFirstRowY;
    for (int row = 0; row < static_cast<int>(std::size(kToolRows)); ++row, y += kRowHeight) addRow(group, gear, row, y);

    const int first = gear == 1 ? 1 : 3;
    for (int k = 0; k < 2; ++k) {
        auto* box = new QCheckBox(k == 0 ? "Chamfering edge" : "Protuberance", group);
        const QString name = QString("CheckBox%1").arg(first + k);
        box->setObjectName(name);
        box->setFont(captionFont());
        box->setGeometry(12 + 176 * k, y + 8, 160, 22);
        // The clicked signal comes from the user and not from setChecked, so a box set by the
        // program does not call back. The name is captured by value because the local ends with
        // the loop pass.
        connect(box, &QCheckBox::clicked, this, [this, name] { toolsCheckBoxClicked(s_, name.toStdString()); });
    }
}

// One row: its caption, the symbol with the tool's subscript, and its field (or the angle label).
void TNastrojDlg::addRow(QGroupBox* group, int gear, int row, int y) {
    const ToolRow& r = kToolRows[row];
    auto* caption = new QLabel(r.caption, group);
    caption->setFont(captionFont());
    caption->setGeometry(10, y, kSymbolX - 12, 24);
    auto* symbol = new QLabel(QString::fromUtf8(r.symbol) + "<sub>" + r.subscript + QString::number(gear) +
                                  "</sub>" + r.suffix,
                              group);
    symbol->setTextFormat(Qt::RichText);
    QFont symbolFont = captionFont();
    symbolFont.setPixelSize(13);
    symbolFont.setItalic(true);
    symbol->setFont(symbolFont);
    symbol->setGeometry(kSymbolX, y, kFieldX - kSymbolX - 4, 24);

    const int number = gear == 1 ? r.pinionField : r.wheelField;
    // The angle row ends here with an empty named label: no edit, no event filter.
    if (number == 0) {
        auto* angle = new QLabel(group);
        angle->setObjectName(gear == 1 ? "Label35" : "Label36");
        angle->setFont(boldArial(13));
        angle->setGeometry(kFieldX + 4, y, kFieldWidth, 24);
        return;
    }
    auto* edit = new QLineEdit(group);
    edit->setObjectName(QString("Edit%1").arg(number));
    edit->setFont(boldArial(13));
    edit->setGeometry(kFieldX, y, kFieldWidth, 24);
    edit->installEventFilter(this);
}

void TNastrojDlg::FormCreate() { toolsWindowCreated(s_); }

void TNastrojDlg::runModal() { exec(); }

void TNastrojDlg::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, as when a minimized window is restored,
    // and must not run the show handler again.
    if (!event->spontaneous()) toolsWindowShown(s_);
    QDialog::showEvent(event);
}

bool TNastrojDlg::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || !isVisible()) return QDialog::eventFilter(watched, event);
    const std::string name = edit->objectName().toStdString();
    // Only the two chamfering angle fields react to being entered, and not while an entry is being
    // handled, when focus may move as a result of that handling.
    if (event->type() == QEvent::FocusIn && (name == "Edit4" || name == "Edit11") && !entries_.running())
        toolsAngleFieldEnter(s_, name);
    if (leavesField(event)) entries_.run([&] { toolsFieldEntry(s_, name); });
    if (isEnterKey(event)) {
        entries_.run([&] { toolsFieldEntry(s_, name); });
        // Enter is consumed here, so it reaches neither the line edit nor the dialog's own key
        // handling.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TNastrojDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // QDialog would reject on Esc by itself, but without this call before it.
        toolsEscPressed(s_);
        reject();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        showHelp();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TNastrojDlg::showHelp() {
    // An empty openHelp must be tested first, since calling an empty std::function throws; both
    // cases end in the same message.
    if (!openHelp || !openHelp("help_geometrie.hlp", 3)) s_.view->showMessage(kErrorCaption, "Help is missing.");
}

void TNastrojDlg::ClearBtnClick() { toolsClearClicked(s_); }

void TNastrojDlg::OKBtnClick() {
    // A false result keeps the window open.
    if (toolsOkClicked(s_)) accept();
}

} // namespace gerolan
