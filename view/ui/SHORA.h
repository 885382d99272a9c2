// The main window: the 21 fields of the pair, the mesh picture, the view keys and the command buttons.
#pragma once

#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

#include "core/GearPairState.h"
#include "view/ViewInteraction.h"

class QPushButton;
class QRadioButton;
class QLabel;

namespace gerolan {

class MeshPaintBox;
class QtView;

class TForm1 final : public QWidget {
    Q_OBJECT
public:
    TForm1(GearPairState& state, QtView& view);

    // The main window's creation: start values, first recompute, field texts, labels.
    void FormCreate();

    MeshPaintBox* paintBox() const { return paintBox_; }
    QLineEdit* field(int number) const { return fields_[static_cast<std::size_t>(number - 1)]; }
    // The model asks for the focus on one of this window's controls.
    void moveFocusFromModel(QWidget* target);
    // Opens the other windows; set by the program once all windows exist.
    std::function<void()> showDrawingHelp, showStartPosition, runFellowWindow, runToolsWindow;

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
    void PaintBox1Paint(QImage& offscreen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildParameterColumn();
    void buildCommandButtons();
    void buildResultLine();
    QPushButton* addButton(const char* name, const QString& caption, int x, int y, int w, int h);
    int fieldNumber(QObject* watched) const;
    bool controlActive() const;
    bool handleKey(QEvent* event);
    void FormActivate();

    GearPairState& s_;
    QtView& view_;
    std::array<QLineEdit*, 21> fields_{};
    MeshPaintBox* paintBox_ = nullptr;
    QRadioButton* decButton_ = nullptr;
    QRadioButton* dmsButton_ = nullptr;
    QTimer timer_;
    ViewInput input_;
    // While the model moves the focus back to a field, the focus events this causes are not
    // the user's and run no field operation.
    bool focusFromModel_ = false;
};

} // namespace gerolan
