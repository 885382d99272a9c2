// The running program: the one state record, its view, and the eight windows wired together.
#include "app/Program.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <optional>
#include <vector>

#include "app/GerolanApplication.h"
#include "app/DesignMenu.h"
#include "app/MainFrame.h"
#include "app/ViewSettings.h"
#include "analysis/ui/DesignMapWindow.h"
#include "analysis/ui/ResultsWindow.h"
#include "analysis/MapNode.h"
#include "core/MainFieldEntry.h"
#include "core/PairDisplay.h"
#include "app/ExportMenu.h"
#include "app/PictureExportMenu.h"
#include "app/TolerancesMenu.h"
#include "app/ViewStyleMenu.h"
#include "app/WindowBeside.h"
#include "profile/ui/Fellow.h"
#include "tools/ui/HelpFileViewer.h"
#include "tools/ui/Nastroj.h"
#include "tools/ui/Vule.h"
#include "view/ViewState.h"
#include "view/ui/Help.h"
#include "view/ui/HelpVule.h"
#include "view/ui/MeshPaintBox.h"
#include "view/ui/Oknodata.h"
#include "view/ui/Pocatek.h"
#include "view/ui/SHORA.h"

namespace gerolan {

namespace {

// show() alone leaves an already open window behind the others, so it is also raised and
// activated.
void showAndRaise(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

// The view of a copy of the pair on which a field of the main window is entered once more: it
// reads the windows' controls and shows nothing.
class ControlReadingView final : public View {
public:
    explicit ControlReadingView(const View& shown) : shown_(shown) {}
    void showMessage(std::string_view, std::string_view) override {}
    std::string text(Window w, std::string_view control) const override { return shown_.text(w, control); }
    bool isChecked(Window w, std::string_view control) const override { return shown_.isChecked(w, control); }

private:
    const View& shown_;
};

} // namespace

Program::Program(GerolanApplication& app) {
    state.view = &view;
    app.setState(&state);

    mainWindow = std::make_unique<TForm1>(state, view);
    // In its frame before its creation handler, which gives a field the focus.
    mainFrame = std::make_unique<MainFrame>(*mainWindow);
    view.registerWindow(Window::Main, mainWindow.get());
    // Every recompute redraws the picture; the results and the title's mark of changes follow it.
    view.setMeshRepaint([this] { pairRedrawn(); });
    view.setFocusHandler([this](QWidget* target) {
        modelFocus_ = target;
        mainWindow->moveFocusFromModel(target);
    });
    mainWindow->FormCreate();
    pairRedrawn();

    drawingHelp = std::make_unique<TForm2>();
    startPosition = std::make_unique<TForm3>(state);
    meshingParameters = std::make_unique<TForm4>();
    fellow = std::make_unique<TForm5>(state);
    backlash = std::make_unique<TVuleF>(state);
    backlashHelp = std::make_unique<TForm7>();
    tools = std::make_unique<TNastrojDlg>(state);
    helpViewer = std::make_unique<HelpFileViewer>();
    view.registerWindow(Window::DrawingHelp, drawingHelp.get());
    view.registerWindow(Window::StartPosition, startPosition.get());
    view.registerWindow(Window::MeshingParameters, meshingParameters.get());
    view.registerWindow(Window::Fellow, fellow.get());
    view.registerWindow(Window::Backlash, backlash.get());
    view.registerWindow(Window::BacklashHelp, backlashHelp.get());
    view.registerWindow(Window::Tools, tools.get());
    // Their creation handlers fill the controls through the view, which now knows them.
    backlash->FormCreate();
    tools->FormCreate();
    wire();
}

Program::~Program() = default;

void Program::pairRedrawn() {
    mainWindow->paintBox()->update();
    noteRefusal();
    const bool refused = state.inputError != 0 || refusedField_ != 0;
    if (!refused) {
        lastAccepted = state;
        lastAccepted.view = &lastAcceptedView_;
    }
    if (results) {
        results->showRefusal(refused ? refusal_ : QString());
        results->refresh();
    }
    if (designMap) designMap->pairChanged();
    if (designMenu) designMenu->updateTitle();
}

// A refusal of a main-window field stands until the text in that field is taken: an entry of
// another window that clears the error state meanwhile leaves it standing.
void Program::noteRefusal() {
    if (state.inputError != 0) {
        refusal_ = refusalLine();
        if (const int number = mainWindow->fieldNumber(modelFocus_.data()); number > 0) refusedField_ = number;
        return;
    }
    if (refusedField_ != 0 && !fieldTextRefused(refusedField_)) refusedField_ = 0;
}

bool Program::fieldTextRefused(int field) const {
    ControlReadingView reading(view);
    GearPairState copy = state;
    copy.view = &reading;
    // As a field entered anew: an angle's text is read even where it is the one last entered.
    copy.inputError = 1;
    copy.angleTextOnEnter.clear();
    runFieldOperation(copy, field);
    return copy.inputError != 0;
}

QString Program::refusalLine() const {
    // One line: the message's line breaks as blanks.
    const QString message = view.lastMessage().simplified();
    const QWidget* target = modelFocus_.data();
    if (!target) return "Refused: " + message;
    const int number = mainWindow->fieldNumber(target);
    const QString name = number > 0 ? TForm1::fieldSymbol(number) : target->window()->windowTitle();
    const auto* edit = qobject_cast<const QLineEdit*>(target);
    const QString typed = edit ? " = " + edit->text() : QString();
    return "Refused " + name + typed + ": " + message;
}

bool Program::settleEntry() {
    const int asked = view.messagesAsked();
    if (mainWindow->settleActiveField())
        // A refused field that another window's entry left standing is entered again first.
        return refusedField_ == 0 || mainWindow->enterFieldValue(refusedField_, mainWindow->field(refusedField_)->text());
    if (view.messagesAsked() == asked) {
        view.showMessage(kErrorCaption, view.lastMessage().toStdString());
        if (modelFocus_) modelFocus_->setFocus(Qt::OtherFocusReason);
    }
    return false;
}

void Program::endProgram() {
    if (!designMenu->unsavedChangesMayGo()) return;
    // Quitting closes the windows, the main window's frame among them, which asks no more.
    quitting_ = true;
    QCoreApplication::quit();
}

void Program::showMainWindow() {
    const QScreen* screen = mainFrame->screen();
    // Without a kept style the state's current one stays.
    if (const std::optional<ViewStyle> style = keptDrawingStyle()) viewStyleMenu->setStyle(*style);
    if (!restoreWindowPlace(*mainFrame) && screen) {
        // Centred by the frame's middle, then moved by its corner: an 800 x 600 frame on an
        // available area of 1920 x 1040 starting at 0,0 lands at 560,220.
        QRect frame = mainFrame->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        mainFrame->move(frame.topLeft());
    }
    // Kept at aboutToQuit, while the frame still exists to be measured. With the frame as context,
    // the connection ends when the frame is destroyed.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, mainFrame.get(), [this] { keepViewSettings(); });
    showAndRaise(mainFrame.get());
    // Once more when it is on the screen, for a window system that does not activate new windows.
    QTimer::singleShot(0, mainFrame.get(), [this] { mainFrame->activateWindow(); });
}

void Program::keepViewSettings() const {
    keepWindowPlace(*mainFrame);
    keepDrawingStyle(state.viewStyle);
}

void Program::adoptPair(const GearPairState& opened) {
    const std::uint8_t angleForm = state.dmsMode;
    const ViewStyle style = state.viewStyle;
    state = opened;
    state.view = &view;
    state.dmsMode = angleForm;
    state.viewStyle = style;
    // The view of a pair put in place is its home view, at the picture's size, as Home gives it.
    resetView(state, mainWindow->paintBox()->width(), mainWindow->paintBox()->height());
    showWholePair(state);
    if (startPosition->isVisible()) startPosition->hide();
}

bool Program::typeShifts(double x1, double x2) {
    bool pinionFirst = pinionShiftFirst(state, x1);
    if (state.inputError != 0 && (state.activeField == kPinionShiftField || state.activeField == kWheelShiftField))
        pinionFirst = state.activeField == kPinionShiftField;
    const auto text = [](double x) { return QString::fromStdString(coefficientText(x)); };
    const int first = pinionFirst ? kPinionShiftField : kWheelShiftField;
    const int second = pinionFirst ? kWheelShiftField : kPinionShiftField;
    const double firstValue = pinionFirst ? x1 : x2, secondValue = pinionFirst ? x2 : x1;
    if (!mainWindow->leaveOtherField(first)) return false;
    // Both are taken or neither: a copy of the pair tries the second after the first, and where
    // the copy refuses it the pair stays as it was, with the second entry's message.
    const ShiftTyped trial(state, first, firstValue);
    if (!trial.refused())
        if (const std::optional<std::string> refusal = trial.refusalOfNext(secondValue)) {
            if (!refusal->empty()) view.showMessage(kErrorCaption, *refusal);
            return false;
        }
    return mainWindow->enterFieldValue(first, text(firstValue)) && mainWindow->enterFieldValue(second, text(secondValue));
}

void Program::openDesignMap() {
    if (!designMap->isVisible()) {
        std::vector<const QWidget*> fields;
        for (int number = 1; number <= TForm1::kFieldCount; ++number) fields.push_back(mainWindow->field(number));
        moveBeside(*designMap, *mainFrame, fields, {mainWindow->field(kPinionShiftField), mainWindow->field(kWheelShiftField)});
    }
    showAndRaise(designMap.get());
}

void Program::wire() {
    mainWindow->showDrawingHelp = [this] { drawingHelp->showAndRaise(); };
    mainWindow->showStartPosition = [this] { showAndRaise(startPosition.get()); };
    mainWindow->runFellowWindow = [this] { fellow->runModal(); };
    mainWindow->runToolsWindow = [this] {
        startPosition->untickContactZone();
        tools->runModal();
    };
    view.setBacklashWindowRunner([this] { backlash->runModal(); });
    backlash->showHelp = [this] { backlashHelp->showAndRaise(); };
    startPosition->showMeshingParameters = [this] { showAndRaise(meshingParameters.get()); };
    tools->openHelp = [this](const char* file, int context) { return helpViewer->open(file, context); };
    designMenu = std::make_unique<DesignMenu>(state, *mainFrame, [this](const GearPairState& opened) { adoptPair(opened); },
                                              [this] { return settleEntry(); });
    designMenu->addTo(*mainFrame->fileMenu());
    mainWindow->endProgram = [this] { endProgram(); };
    mainFrame->closeAllowed = [this] { return quitting_ || designMenu->unsavedChangesMayGo(); };
    exportMenu = std::make_unique<ExportMenu>(state, *mainFrame, [this] { return settleEntry(); });
    exportMenu->designPath = [this] { return designMenu->path(); };
    exportMenu->addTo(*mainFrame->fileMenu(), *mainFrame->toolsMenu());
    tolerancesMenu = std::make_unique<TolerancesMenu>(state, *mainFrame, [this] { pairRedrawn(); });
    tolerancesMenu->addTo(*mainFrame->toolsMenu());
    pictureExportMenu = std::make_unique<PictureExportMenu>(
        state, *mainFrame, [this] { return settleEntry(); },
        [this] { return mainWindow->paintBox()->size(); });
    pictureExportMenu->addTo(*mainFrame->fileMenu());
    results = std::make_unique<ResultsWindow>(lastAccepted);
    QObject::connect(mainFrame->viewMenu()->addAction("&Results"), &QAction::triggered, results.get(),
            [this] { showAndRaise(results.get()); });
    designMap = std::make_unique<DesignMapWindow>(state, [this](double x1, double x2) { return typeShifts(x1, x2); });
    QObject::connect(mainFrame->viewMenu()->addAction("Design &map"), &QAction::triggered, designMap.get(),
            [this] { openDesignMap(); });
    viewStyleMenu = std::make_unique<ViewStyleMenu>(state, [this] { mainWindow->paintBox()->update(); });
    viewStyleMenu->addTo(*mainFrame->viewMenu());
}

} // namespace gerolan
