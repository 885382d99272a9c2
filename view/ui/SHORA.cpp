// The main window: the 21 fields of the pair, the mesh picture, the view keys and the command buttons.
#include "view/ui/SHORA.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/GeometryRecompute.h"
#include "core/MainFieldEntry.h"
#include "core/StartUp.h"
#include "view/CanvasMeshPainter.h"
#include "view/ViewState.h"
#include "view/ui/QtCanvas.h"
#include "view/ui/MeshPaintBox.h"
#include "view/ui/QtView.h"

namespace gerolan {

namespace {

struct FieldRow {
    int number;        // the field's number, EditN
    int y;             // top of the row
    const char* label; // the symbol beside the field
};

// Top to bottom, as the fields stand in the window.
const FieldRow kFieldRows[] = {
    {1, 8, "z<sub>1</sub>"},       {2, 29, "z<sub>2</sub>"},       {3, 50, "m<sub>n</sub>"},
    {4, 71, "x<sub>1</sub>"},      {5, 92, "x<sub>2</sub>"},       {6, 113, "β"},
    {7, 134, "α<sub>P</sub>"},     {8, 155, "h*<sub>aP1</sub>"},   {9, 176, "h*<sub>aP2</sub>"},
    {10, 197, "c*<sub>P1</sub>"},  {11, 218, "c*<sub>P2</sub>"},   {12, 239, "ρ*<sub>fP1</sub>"},
    {13, 260, "ρ*<sub>fP2</sub>"}, {21, 282, "j<sub>n</sub>"},     {14, 303, "d<sub>a1</sub>"},
    {15, 324, "d<sub>a2</sub>"},   {16, 346, "ω"},                 {17, 367, "Fillet pts.."},
    {18, 388, "Invol.pts."},       {19, 409, "Pinion"},            {20, 430, "Wheel"},
};

// The virtual key code of a view key, or 0.
int virtualKeyCode(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Right: return 0x27;
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Up: return 0x26;
    case Qt::Key_Down: return 0x28;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    default: return 0;
    }
}

QFont windowFont() {
    QFont font("Arial");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13);
    font.setItalic(true);
    return font;
}

QFont fieldFont() {
    QFont font("MS Sans Serif");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

} // namespace

TForm1::TForm1(GearPairState& state, QtView& view) : QWidget(nullptr), s_(state), view_(view) {
    setObjectName("Form1");
    setWindowTitle("Gerolan                                                  Version  2.0");
    setFixedSize(800, 590);
    setFont(windowFont());
    setFocusPolicy(Qt::StrongFocus);  // with the focus on the window itself no control is active
    QPalette palette = this->palette();
    setAutoFillBackground(true);
    setPalette(palette);

    buildParameterColumn();
    buildCommandButtons();
    buildResultLine();

    paintBox_ = new MeshPaintBox(this, kPaintBoxWidth, kPaintBoxHeight);
    paintBox_->move(127, 9);
    paintBox_->setPainter([this](QImage& image) { PaintBox1Paint(image); });
    connect(paintBox_, &MeshPaintBox::mousePressed, this, [this](int x, int y) {
        Button2Click();  // clicking the picture returns the keyboard to it
        viewMouseDown(s_, input_, x, y);
    });
    connect(paintBox_, &MeshPaintBox::mouseMoved, this, [this](int x, int y) { viewMouseMove(s_, input_, x, y); });
    connect(paintBox_, &MeshPaintBox::mouseReleased, this, [this] { viewMouseUp(input_); });

    timer_.setInterval(50);
    connect(&timer_, &QTimer::timeout, this, &TForm1::Timer1Timer);
    qApp->installEventFilter(this);  // key preview: the window sees every key before its controls
}

void TForm1::buildParameterColumn() {
    for (const FieldRow& row : kFieldRows) {
        auto* label = new QLabel(QString::fromUtf8(row.label), this);
        label->setTextFormat(Qt::RichText);
        QFont bold = windowFont();
        bold.setBold(true);
        bold.setItalic(row.number < 17);
        label->setFont(bold);
        label->setGeometry(6, row.y, 58, 21);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString("Edit%1").arg(row.number));
        edit->setFont(fieldFont());
        edit->setGeometry(64, row.y, 60, 21);
        edit->installEventFilter(this);
        fields_[static_cast<std::size_t>(row.number - 1)] = edit;
    }
    QWidget* previous = nullptr;
    for (const FieldRow& row : kFieldRows) {
        if (previous) setTabOrder(previous, field(row.number));
        previous = field(row.number);
    }
    QFont small = windowFont();
    small.setPixelSize(11);
    small.setItalic(false);
    addButton("Button6", "&Fellow", 23, 29, 38, 20)->setFont(small);
    addButton("Button7", "Max", 36, 244, 26, 15)->setFont(small);
    addButton("Button8", "Max", 36, 265, 26, 15)->setFont(small);
    auto* strip = new QFrame(this);
    strip->setObjectName("Shape1");
    strip->setGeometry(57, 72, 5, 39);
    strip->setStyleSheet("background-color: lime;");
    strip->hide();
}

QPushButton* TForm1::addButton(const char* name, const QString& caption, int x, int y, int w, int h) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setGeometry(x, y, w, h);
    button->setAutoDefault(false);
    return button;
}

void TForm1::buildCommandButtons() {
    connect(addButton("Button2", "&Zoom", 7, 458, 50, 25), &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(addButton("Button4", "&Data", 63, 458, 50, 25), &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(addButton("Button1", "&End", 7, 491, 50, 25), &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(addButton("Button3", "&Help", 63, 491, 50, 25), &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(addButton("Button5", "&Pinion position", 7, 524, 105, 25), &QPushButton::clicked, this,
            &TForm1::Button5Click);
    connect(addButton("Button9", "Tool", 19, 561, 79, 22), &QPushButton::clicked, this, &TForm1::Button9Click);
    connect(findChild<QPushButton*>("Button6"), &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(findChild<QPushButton*>("Button7"), &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(findChild<QPushButton*>("Button8"), &QPushButton::clicked, this, &TForm1::Button8Click);

    auto* angleForm = new QGroupBox(this);
    angleForm->setObjectName("GroupBox1");
    angleForm->setGeometry(137, 553, 95, 28);
    decButton_ = new QRadioButton("DEC", angleForm);
    decButton_->setObjectName("RadioButton1");
    decButton_->setGeometry(4, 6, 44, 18);
    decButton_->setChecked(true);
    dmsButton_ = new QRadioButton("DMS", angleForm);
    dmsButton_->setObjectName("RadioButton2");
    dmsButton_->setGeometry(48, 6, 46, 18);
    connect(decButton_, &QRadioButton::clicked, this, &TForm1::RadioButton1Click);
    connect(dmsButton_, &QRadioButton::clicked, this, &TForm1::RadioButton1Click);

    // Its design caption is three soft hyphens and "> zn1,2"; the switch writes its own captions.
    auto* spur = addButton("Button10", QString(3, QChar(0x00AD)) + "> zn1,2", 707, 558, 67, 20);
    QFont bold("Arial");
    bold.setPixelSize(12);
    bold.setBold(true);
    spur->setFont(bold);
    spur->hide();
    connect(spur, &QPushButton::clicked, this, &TForm1::Button10Click);
}

void TForm1::buildResultLine() {
    auto* distance = new QLabel(this);
    distance->setObjectName("Label39");
    distance->setGeometry(291, 561, 124, 20);
    auto* alphaSymbol = new QLabel(QString::fromUtf8("α<sub>wt</sub>"), this);
    alphaSymbol->setGeometry(417, 561, 24, 20);
    auto* angle = new QLabel(this);
    angle->setObjectName("Label45");
    angle->setGeometry(441, 561, 110, 20);
    auto* epsSymbol = new QLabel(QString::fromUtf8("ε<sub>α</sub>"), this);
    epsSymbol->setGeometry(555, 560, 20, 20);
    auto* ratio = new QLabel(this);
    ratio->setObjectName("Label49");
    ratio->setGeometry(575, 560, 110, 20);
}

void TForm1::FormCreate() {
    createMainWindow(s_);
    timer_.start();
    field(19)->setFocus(Qt::OtherFocusReason);
}

int TForm1::fieldNumber(QObject* watched) const {
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i] == watched) return static_cast<int>(i) + 1;
    return 0;
}

bool TForm1::controlActive() const { return QApplication::focusWidget() != this; }

void TForm1::moveFocusFromModel(QWidget* target) {
    focusFromModel_ = true;
    target->setFocus(Qt::OtherFocusReason);
    focusFromModel_ = false;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (const int number = fieldNumber(watched); number > 0 && !focusFromModel_) {
        if (event->type() == QEvent::FocusIn) Edit1Enter(number);
        if (event->type() == QEvent::FocusOut) Edit1Exit();
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) Edit1KeyPress(13);
        }
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this && isActiveWindow()) return handleKey(event);
    }
    return QWidget::eventFilter(watched, event);
}

bool TForm1::handleKey(QEvent* event) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat() && event->type() == QEvent::KeyRelease) return false;
    const int code = virtualKeyCode(key->key());
    if (event->type() == QEvent::KeyRelease) {
        if (code) viewKeyUp(input_, code);
        return false;
    }
    if (code) viewKeyDown(input_, code);
    const QString text = key->text();
    if (text.size() == 1 && text[0].unicode() < 128 && text[0].isPrint()) viewKeyPress(s_, text[0].toLatin1(), controlActive());
    return false;
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
    QWidget::changeEvent(event);
}

void TForm1::FormActivate() {
    if (auto* data = findChild<QPushButton*>("Button4")) data->setFocus(Qt::OtherFocusReason);
}

void TForm1::Edit1Enter(int number) { fieldEnter(s_, number); }
void TForm1::Edit1Exit() { fieldExit(s_); }
void TForm1::Edit1KeyPress(char key) { fieldKeyPress(s_, key); }

void TForm1::Button1Click() { qApp->quit(); }

void TForm1::Button2Click() { setFocus(Qt::MouseFocusReason); }

void TForm1::Button3Click() {
    if (showDrawingHelp) showDrawingHelp();
}

void TForm1::Button4Click() {}

void TForm1::Button5Click() {
    recomputeGeometry(s_);
    if (showStartPosition) showStartPosition();
}

void TForm1::Button6Click() {
    if (runFellowWindow) runFellowWindow();
}

void TForm1::Button7Click() { maxPinionRounding(s_); }
void TForm1::Button8Click() { maxWheelRounding(s_); }

void TForm1::Button9Click() {
    if (runToolsWindow) runToolsWindow();
}

void TForm1::Button10Click() {
    equivalentSpurPair(s_);
    update();
}

void TForm1::RadioButton1Click() { angleFormClicked(s_, dmsButton_->isChecked()); }

void TForm1::Timer1Timer() { viewTimerTick(s_, input_, controlActive(), kPaintBoxWidth, kPaintBoxHeight); }

void TForm1::PaintBox1Paint(QImage& offscreen) {
    view_.beginPaint();
    {
        QtCanvas canvas(offscreen);
        paintMesh(s_, canvas);
    }
    view_.endPaint();
}

} // namespace gerolan
