// The main window: the 21 fields of the pair, the mesh picture, the view keys and the command buttons.
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/GearPairState.h"
#include "view/ViewInteraction.h"

class QPushButton;
class QRadioButton;
class QWindow;

namespace gerolan {

class MeshPaintBox;
class QtView;
struct OutlineMemo;

class TForm1 final : public QWidget {
    Q_OBJECT
public:
    // Client area of the window as it opens, its least size (outer size about 816 x 627 with the frame).
    static constexpr int kClientWidth = 808;
    static constexpr int kClientHeight = 596;
    // The fields of the pair, numbered from 1.
    static constexpr int kFieldCount = 21;

    TForm1(GearPairState& state, QtView& view);
    ~TForm1() override;

    // The main window's creation: start values, first recompute, field texts, labels.
    void FormCreate();

    MeshPaintBox* paintBox() const { return paintBox_; }
    QLineEdit* field(int number) const { return fields_[static_cast<std::size_t>(number - 1)]; }
    QPushButton* button(const char* name) const;
    QTimer& viewTimer() { return timer_; }
    // Leaves the field being typed in, as "&Zoom" does, before a command of the menu bar; false
    // when an entry stands refused. A refused field, which a menu opened with the mouse does not
    // leave, is left again: its message comes once more and it keeps the focus.
    bool settleActiveField();
    // What typing `text` into field `number` and leaving it does, also while another window is
    // active: a field being typed in is left first. The focus then stays on the window (on the
    // refused field when an entry is refused). False when an entry stands refused.
    bool enterFieldValue(int number, const QString& text);
    // Leaves the field being typed in unless it is field `number`, as a click elsewhere leaves
    // it; false when its entry is refused (it keeps the focus).
    bool leaveOtherField(int number);
    // The model asks for the focus on a control (of this window or another one).
    void moveFocusFromModel(QWidget* target);
    // The number of the field `widget` is, or 0.
    int fieldNumber(const QObject* widget) const;
    // The symbol beside field `number` as a line of text ("z1", "x2", "h*aP1"), or its caption.
    static QString fieldSymbol(int number);

    // Opens the other windows; set by the program once all windows exist.
    std::function<void()> showDrawingHelp, showStartPosition, runFellowWindow, runToolsWindow;
    // Ends the program ("&End"); quits the application unless replaced.
    std::function<void()> endProgram;
    // The Data button's save dialog: the chosen file, or empty when cancelled.
    std::function<QString()> chooseDataFile;
    // Time after which a save shows its progress window.
    int saveProgressDelayMs;

    // Event handlers, named as the window defines them.
    void Edit1Enter(int field);
    void Edit1Exit();
    void Edit1KeyPress(char key);
    void Button1Click();  // &End
    void Button2Click();  // &Zoom
    void Button3Click();  // &Help
    void Button4Click();  // &Data
    void Button5Click();  // &Pinion position
    void Button6Click();  // &Fellow
    void Button7Click();  // Max, pinion
    void Button8Click();  // Max, wheel
    void Button9Click();  // Tool
    void Button10Click(); // equivalent spur pair
    void RadioButton1Click();
    void Timer1Timer();
    void FormKeyDown(int keyCode);
    void FormKeyUp(int keyCode);
    void FormKeyPress(char key);
    void PaintBox1Paint(QImage& offscreen);

    // Key preview: the window sees a key before the focused control does.
    bool previewKey(QObject* watched, QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // What was active since this window last lost the activation.
    enum class ActivatedBetween { Nothing, MessageBox, OtherWindow };

    void buildParameterColumn();
    void buildCommandButtons();
    void buildResultLine();
    void notePlacesBelowPicture();
    QPushButton* addButton(const char* name, const QString& caption, int x, int y, int w, int h);
    bool controlActive() const;
    void fieldFocusEvent(int number, QEvent* event);
    void runFieldOperation(QWidget* field, const std::function<void()>& operation);
    void activationChanged();
    void noteActiveWindow(QWidget* window);
    void scheduleFormActivate();
    void FormActivate();

    GearPairState& s_;
    QtView& view_;
    std::array<QLineEdit*, kFieldCount> fields_{};
    MeshPaintBox* paintBox_ = nullptr;
    // The controls below the picture and their places at the described size.
    std::vector<std::pair<QWidget*, QPoint>> belowPicture_;
    QRadioButton* dmsButton_ = nullptr;
    QTimer timer_;
    ViewInput input_;
    std::unique_ptr<QObject> keyPreview_;
    // The outline picture's generated teeth, kept between paints.
    std::unique_ptr<OutlineMemo> outlineMemo_;

    // The field whose operation (its exit or its Enter) is running. The focus moves that the
    // model asks for meanwhile, and the focus events they cause, run no field operation.
    QPointer<QWidget> operatingField_;
    // The field whose Enter handler ran last (to tell whether a model focus move entered it).
    QPointer<QWidget> lastEntered_;
    ActivatedBetween activatedBetween_ = ActivatedBetween::Nothing;
    bool activatedBefore_ = false;
    bool activationPending_ = false;
    bool ending_ = false;
};

} // namespace gerolan
