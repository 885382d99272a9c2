// The main window: the 21 fields of the pair, the mesh picture, the view keys and the command buttons.
#include "view/ui/SHORA.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>
#include <algorithm>

#include "core/GeometryRecompute.h"
#include "core/MainFieldEntry.h"
#include "core/StartUp.h"
#include "datafile/DataFileSave.h"
#include "view/ViewState.h"
#include "view/ui/DataSaveDialog.h"
#include "view/ui/MainWindowHints.h"
#include "view/ui/MeshPaintBox.h"
#include "view/ui/MeshPicture.h"
#include "view/ui/OutlineMeshPainter.h"
#include "view/ui/QtView.h"
#include "view/ui/SymbolLabel.h"

namespace gerolan {

namespace {

struct FieldRow {
    int number;            // the field's number, EditN
    int y;                 // top of the row
    const char* symbol;    // the symbol beside the field
    const char* subscript; // its subscript
    bool quantity;         // a quantity's symbol (bold italic); otherwise a plain caption
};

// Top to bottom, as the fields stand in the window.
const FieldRow kFieldRows[] = {
    {1, 8, "z", "1", true},          {2, 29, "z", "2", true},         {3, 50, "m", "n", true},
    {4, 71, "x", "1", true},         {5, 92, "x", "2", true},         {6, 113, "β", "", true},
    {7, 134, "α", "P", true},        {8, 155, "h*", "aP1", true},     {9, 176, "h*", "aP2", true},
    {10, 197, "c*", "P1", true},     {11, 218, "c*", "P2", true},     {12, 239, "ρ*", "fP1", true},
    {13, 260, "ρ*", "fP2", true},    {21, 282, "j", "n", true},       {14, 303, "d", "a1", true},
    {15, 324, "d", "a2", true},      {16, 346, "ω", "", true},        {17, 367, "Fillet pts..", "", false},
    {18, 388, "Invol.pts.", "", false}, {19, 409, "Pinion", "", false}, {20, 430, "Wheel", "", false},
};

constexpr int kRowHeight = 21;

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

// Passes every key event of the application to the main window first.
class KeyPreview final : public QObject {
public:
    explicit KeyPreview(TForm1& window) : window_(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override { return window_.previewKey(watched, event); }

private:
    TForm1& window_;
};

QWidget* topLevelOf(const QWindow* window) {
    if (!window) return nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == window) return top;
    return nullptr;
}

} // namespace

TForm1::TForm1(GearPairState& state, QtView& view)
    : QWidget(nullptr), saveProgressDelayMs(kSaveProgressDelayMs), s_(state), view_(view) {
    setObjectName("Form1");
    setWindowTitle("Gerolan                                                  Version  2.0");
    // Opens at the described size and grows from there; the picture takes what is added.
    setMinimumSize(kClientWidth, kClientHeight);
    resize(kClientWidth, kClientHeight);
    setFont(windowFont());
    // With the focus on the window itself no control is active. Only the picture and "&Zoom" put
    // it there: a click on a label or on the empty window area leaves the focus where it is.
    setFocusPolicy(Qt::NoFocus);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    buildParameterColumn();
    buildCommandButtons();
    buildResultLine();
    showMainWindowHints(*this);

    paintBox_ = new MeshPaintBox(this, kPaintBoxWidth, kPaintBoxHeight);
    paintBox_->move(127, 9);
    paintBox_->setPainter([this](QImage& image) { PaintBox1Paint(image); });
    connect(paintBox_, &MeshPaintBox::mousePressed, this, [this](int x, int y) {
        // Clicking the picture leaves the active control and returns the keyboard to the picture.
        setFocus(Qt::MouseFocusReason);
        viewMouseDown(s_, input_, x, y);
    });
    connect(paintBox_, &MeshPaintBox::mouseMoved, this, [this](int x, int y) { viewMouseMove(s_, input_, x, y); });
    connect(paintBox_, &MeshPaintBox::mouseReleased, this, [this] { viewMouseUp(input_); });
    connect(paintBox_, &MeshPaintBox::wheelTurned, this,
            [this](int notches, int x, int y) { viewWheel(s_, notches, x, y); });
    notePlacesBelowPicture();

    timer_.setInterval(50);
    connect(&timer_, &QTimer::timeout, this, &TForm1::Timer1Timer);
    keyPreview_ = std::make_unique<KeyPreview>(*this);
    qApp->installEventFilter(keyPreview_.get());
    connect(qApp, &QGuiApplication::focusWindowChanged, this,
            [this](QWindow* window) { noteActiveWindow(topLevelOf(window)); });

    endProgram = [] { QCoreApplication::quit(); };
    chooseDataFile = [this] { return askDataFileName(this); };
}

TForm1::~TForm1() {
    // The fields leave the focus as they are destroyed; that is no entry of the user's.
    for (QLineEdit* edit : fields_) edit->removeEventFilter(this);
}

void TForm1::buildParameterColumn() {
    for (const FieldRow& row : kFieldRows) {
        addSymbol(this, QString::fromUtf8(row.symbol), row.subscript, 6, row.y, kRowHeight,
                  row.quantity ? symbolFont() : captionFont());
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString("Edit%1").arg(row.number));
        edit->setFont(fieldFont());
        edit->setGeometry(64, row.y, 60, kRowHeight);
        edit->installEventFilter(this);
        fields_[static_cast<std::size_t>(row.number - 1)] = edit;
    }
    QWidget* previous = nullptr;
    for (const FieldRow& row : kFieldRows) {
        if (previous) setTabOrder(previous, field(row.number));
        previous = field(row.number);
    }
    addButton("Button6", "&Fellow", 23, 29, 38, 20)->setFont(smallButtonFont());
    addButton("Button7", "Max", 36, 244, 26, 15)->setFont(smallButtonFont());
    addButton("Button8", "Max", 36, 265, 26, 15)->setFont(smallButtonFont());
    auto* strip = new QFrame(this);
    strip->setObjectName("Shape1");
    strip->setGeometry(57, 72, 5, 39);
    strip->setStyleSheet("background-color: lime;");
    strip->hide();
}

QPushButton* TForm1::addButton(const char* name, const QString& caption, int x, int y, int w, int h) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setGeometry(x, y, w, h);
    b->setAutoDefault(false);
    return b;
}

QPushButton* TForm1::button(const char* name) const { return findChild<QPushButton*>(name); }

void TForm1::buildCommandButtons() {
    connect(addButton("Button2", "&Zoom", 7, 458, 50, 25), &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(addButton("Button4", "&Data", 63, 458, 50, 25), &QPushButton::clicked, this, &TForm1::Button4Click);
    QPushButton* end = addButton("Button1", "&End", 7, 491, 50, 25);
    connect(end, &QPushButton::clicked, this, &TForm1::Button1Click);
    // A press on "&End" that ends elsewhere clears its guard again, so that the fields are
    // checked as before.
    connect(end, &QPushButton::released, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (!ending_) s_.endPressGuard = 0;
        });
    });
    connect(addButton("Button3", "&Help", 63, 491, 50, 25), &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(addButton("Button5", "&Pinion position", 7, 524, 105, 25), &QPushButton::clicked, this,
            &TForm1::Button5Click);
    connect(addButton("Button9", "Tool", 19, 561, 79, 22), &QPushButton::clicked, this, &TForm1::Button9Click);
    connect(button("Button6"), &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(button("Button7"), &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(button("Button8"), &QPushButton::clicked, this, &TForm1::Button8Click);

    auto* angleForm = new QGroupBox(this);
    angleForm->setObjectName("GroupBox1");
    angleForm->setGeometry(137, 553, 95, 28);
    // Two choices side by side in a box 95 pixels wide: upright letters, little room between
    // each round button and its caption.
    angleForm->setStyleSheet("QRadioButton { spacing: 3px; }");
    auto* dec = new QRadioButton("DEC", angleForm);
    dec->setObjectName("RadioButton1");
    dec->setFont(smallButtonFont());
    dec->setGeometry(3, 5, 45, 18);
    dec->setChecked(true);
    dmsButton_ = new QRadioButton("DMS", angleForm);
    dmsButton_->setObjectName("RadioButton2");
    dmsButton_->setFont(smallButtonFont());
    dmsButton_->setGeometry(48, 5, 46, 18);
    connect(dec, &QRadioButton::clicked, this, &TForm1::RadioButton1Click);
    connect(dmsButton_, &QRadioButton::clicked, this, &TForm1::RadioButton1Click);

    // Its design caption, three soft hyphens (code 173) and "> zn1,2", showed the hyphens; a
    // soft hyphen is not drawn here, so they are written as plain ones. The switch writes its
    // own captions.
    auto* spur = addButton("Button10", "---> zn1,2", 707, 558, 67, 20);
    QFont bold = windowFont();
    bold.setPixelSize(12);
    bold.setBold(true);
    bold.setItalic(false);
    spur->setFont(bold);
    spur->hide();
    connect(spur, &QPushButton::clicked, this, &TForm1::Button10Click);
}

void TForm1::buildResultLine() {
    auto* distance = new QLabel(this);
    distance->setObjectName("Label39");
    distance->setGeometry(291, 561, 124, 20);
    const int angleX = addSymbol(this, QString::fromUtf8("α"), "wt", 417, 561, 20, windowFont());
    auto* angle = new QLabel(this);
    angle->setObjectName("Label45");
    angle->setGeometry(angleX + 2, 561, 553 - angleX - 2, 20);
    const int ratioX = addSymbol(this, QString::fromUtf8("ε"), QString::fromUtf8("α"), 555, 560, 20, windowFont());
    auto* ratio = new QLabel(this);
    ratio->setObjectName("Label49");
    ratio->setGeometry(ratioX + 2, 560, 705 - ratioX - 2, 20);
}

// The controls of the result line stand below the picture, right of the parameter column.
void TForm1::notePlacesBelowPicture() {
    const QRect picture = paintBox_->geometry();
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->x() >= picture.left() && child->y() >= picture.bottom())
            belowPicture_.push_back({child, child->pos()});
}

// The picture takes the size the window gains, keeping the point at its centre; the result line
// moves down with the window's lower edge; the rest keeps its place.
void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!paintBox_) return;
    const QSize gained = size() - QSize(kClientWidth, kClientHeight);
    const QSize from = paintBox_->size();
    const QSize to(kPaintBoxWidth + std::max(0, gained.width()), kPaintBoxHeight + std::max(0, gained.height()));
    if (to == from) return;
    paintBox_->resize(to);
    for (const auto& [control, place] : belowPicture_) control->move(place + QPoint(0, to.height() - kPaintBoxHeight));
    followPaintBoxSize(s_, from.width(), from.height(), to.width(), to.height());
}

void TForm1::FormCreate() {
    createMainWindow(s_);
    timer_.start();
}

QString TForm1::fieldSymbol(int number) {
    for (const FieldRow& row : kFieldRows)
        if (row.number == number) return QString::fromUtf8(row.symbol).trimmed() + QString::fromUtf8(row.subscript);
    return {};
}

int TForm1::fieldNumber(const QObject* watched) const {
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i] == watched) return static_cast<int>(i) + 1;
    return 0;
}

bool TForm1::controlActive() const {
    const QWidget* focus = focusWidget();
    return focus && focus != this;
}

// ---- Focus and entry ----

void TForm1::moveFocusFromModel(QWidget* target) {
    if (target->window() != window()) {
        target->setFocus(Qt::OtherFocusReason);
        return;
    }
    const int number = fieldNumber(target);
    const QWidget* current = operatingField_ ? operatingField_.data() : focusWidget();
    lastEntered_ = nullptr;
    target->setFocus(Qt::OtherFocusReason);
    // During an operation (or while the window is not active) the move raises no entry of its
    // own: a field other than the one left is entered here, once.
    if (number > 0 && target != current && lastEntered_ != target) Edit1Enter(number);
}

void TForm1::runFieldOperation(QWidget* fieldWidget, const std::function<void()>& operation) {
    const QPointer<QWidget> outer = operatingField_;
    operatingField_ = fieldWidget;
    operation();
    operatingField_ = outer;
    if (!operatingField_ && activationPending_) {
        activationPending_ = false;
        scheduleFormActivate();
    }
}

void TForm1::fieldFocusEvent(int number, QEvent* event) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // The window losing or regaining the activation is no move between its controls, and the
    // moves asked for during an operation are handled by moveFocusFromModel.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || operatingField_) return;
    if (event->type() == QEvent::FocusIn) Edit1Enter(number);
    else runFieldOperation(field(number), [this] { Edit1Exit(); });
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    const int number = fieldNumber(watched);
    if (number == 0) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: fieldFocusEvent(number, event); return false;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            runFieldOperation(field(number), [this] { Edit1KeyPress(13); });
        return false;
    }
    default: return false;
    }
}

void TForm1::Edit1Enter(int number) {
    fieldEnter(s_, number);
    lastEntered_ = field(number);
}

void TForm1::Edit1Exit() { fieldExit(s_); }
void TForm1::Edit1KeyPress(char key) { fieldKeyPress(s_, key); }

// ---- Keys ----

bool TForm1::previewKey(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window() || !isActiveWindow()) return false;
    // A key that its control does not take travels on to the parents: it is seen once.
    QWidget* receiver = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    if (widget != receiver) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const int code = virtualKeyCode(key->key());
    if (event->type() == QEvent::KeyRelease) {
        if (!key->isAutoRepeat() && code) FormKeyUp(code);
        return false;
    }
    if (code) FormKeyDown(code);
    const QString text = key->text();
    if (text.size() == 1 && text[0].unicode() < 256) FormKeyPress(text[0].toLatin1());
    return false;
}

void TForm1::FormKeyDown(int keyCode) { viewKeyDown(input_, keyCode); }
void TForm1::FormKeyUp(int keyCode) { viewKeyUp(input_, keyCode); }
void TForm1::FormKeyPress(char key) { viewKeyPress(s_, key, controlActive()); }

// The held keys repeat only while this window is active, and not while a save is running.
void TForm1::Timer1Timer() {
    if (!isActiveWindow() || s_.savingData) return;
    viewTimerTick(s_, input_, controlActive(), paintBox_->width(), paintBox_->height());
}

// ---- Activation ----

void TForm1::noteActiveWindow(QWidget* active) {
    if (!active || active == window()) return;
    activatedBetween_ = qobject_cast<QMessageBox*>(active) ? ActivatedBetween::MessageBox : ActivatedBetween::OtherWindow;
}

// The window's activation reaches the main window also where it is the client area of a frame.
bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) activationChanged();
    return QWidget::event(event);
}

// The focus goes to "&Data" when this window becomes active: at the first activation and after
// another window of the program (a modal window that closes, say). Not after a message box,
// whose closing would leave the refused field again and show its message once more, nor when
// the user comes back from another program.
void TForm1::activationChanged() {
    if (!isActiveWindow()) {
        // Keys released in another window never reach this one.
        input_ = ViewInput{};
        activatedBetween_ = ActivatedBetween::Nothing;
        noteActiveWindow(QApplication::activeWindow());
        return;
    }
    const bool first = !activatedBefore_;
    activatedBefore_ = true;
    const ActivatedBetween between = activatedBetween_;
    activatedBetween_ = ActivatedBetween::Nothing;
    if (!first && between != ActivatedBetween::OtherWindow) return;
    scheduleFormActivate();
}

// Runs once the activation is complete and the focus is back on the window's active control,
// so that moving it to "&Data" leaves that control; an operation of a field that is still
// running (a modal window opened from it has closed) finishes first.
void TForm1::scheduleFormActivate() {
    QTimer::singleShot(0, this, [this] {
        if (!isActiveWindow()) return;
        if (operatingField_) {
            activationPending_ = true;
            return;
        }
        FormActivate();
    });
}

void TForm1::FormActivate() {
    if (QPushButton* data = button("Button4")) data->setFocus(Qt::OtherFocusReason);
}

// ---- Buttons ----

void TForm1::Button1Click() {
    ending_ = true;
    if (endProgram) endProgram();
}

// A refused field keeps the focus: the press on "&Zoom" has already left it (its message came
// again and the focus went back), so the click that follows leaves it no more.
void TForm1::Button2Click() {
    if (s_.inputError == 1 && fieldNumber(focusWidget()) > 0) return;
    setFocus(Qt::OtherFocusReason);
}

bool TForm1::settleActiveField() {
    if (fieldNumber(focusWidget()) > 0) return leaveOtherField(0);
    setFocus(Qt::OtherFocusReason);
    return s_.inputError == 0;
}

bool TForm1::leaveOtherField(int number) {
    const int current = fieldNumber(focusWidget());
    if (current == 0 || current == number) return true;
    runFieldOperation(field(current), [this] {
        Edit1Exit();
        // Within the operation: the focus leaving the field runs its exit no second time.
        if (s_.inputError == 0) setFocus(Qt::OtherFocusReason);
    });
    return s_.inputError == 0;
}

bool TForm1::enterFieldValue(int number, const QString& text) {
    QLineEdit* target = field(number);
    if (!leaveOtherField(number)) return false;
    runFieldOperation(target, [this, number, target, &text] {
        target->setFocus(Qt::OtherFocusReason);
        Edit1Enter(number);
        target->setText(text);
        Edit1Exit();
        // Within the operation: the focus leaving the field runs its exit no second time.
        if (s_.inputError == 0) setFocus(Qt::OtherFocusReason);
    });
    return s_.inputError == 0;
}

void TForm1::Button3Click() {
    if (showDrawingHelp) showDrawingHelp();
}

void TForm1::Button4Click() {
    if (!checkTeethForSaving(s_)) return;
    // A refused entry leaves no mesh to save; its field has the focus and its message was shown.
    if (s_.inputError == 1) return;
    const QString path = chooseDataFile ? chooseDataFile() : QString();
    if (path.isEmpty()) {
        s_.savingData = 0;
        return;
    }
    SaveProgress progress(this, saveProgressDelayMs);
    const std::string name = path.toStdString();
    saveDataFile(s_, name, name, progress.callback());
}

void TForm1::Button5Click() {
    recomputeGeometry(s_);
    if (showStartPosition) showStartPosition();
}

void TForm1::Button6Click() {
    if (runFellowWindow) runFellowWindow();
}

void TForm1::Button7Click() { maxPinionRounding(s_); }
void TForm1::Button8Click() { maxWheelRounding(s_); }

// The zone of contact is switched off as its box's click would do, then the tools window opens.
// The program unticks "Show zone of contact" in the starting-position window, then opens the tools window.
void TForm1::Button9Click() {
    if (runToolsWindow) runToolsWindow();
}

void TForm1::Button10Click() {
    equivalentSpurPair(s_);
    update();
}

void TForm1::RadioButton1Click() { angleFormClicked(s_, dmsButton_->isChecked()); }

// ---- The picture ----

void TForm1::PaintBox1Paint(QImage& offscreen) {
    // While the data file is written its contours are in use: the picture stays as it is.
    if (s_.savingData) return;
    view_.beginPaint();
    if (!outlineMemo_) outlineMemo_ = std::make_unique<OutlineMemo>();
    paintMeshPicture(s_, offscreen, s_.viewStyle, outlineMemo_.get());
    view_.endPaint();
}

} // namespace gerolan
