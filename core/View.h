// The small interface through which the model makes a window show a message, a text, the focus or a repaint.
#pragma once

#include <string>
#include <string_view>

namespace gerolan {

// The windows of the program, named by their classes.
enum class Window { Main, DrawingHelp, StartPosition, MeshingParameters, Fellow, Backlash, BacklashHelp, Tools };

inline constexpr std::string_view kErrorCaption = "  Error !";
inline constexpr std::string_view kWarningCaption = "  Warning !";
inline constexpr std::string_view kInfoCaption = "  Info !";

// Implemented by the Qt windows, by the command-line program and by the tests.
// Controls are named by their object names ("Edit14", "CheckBox2", "Shape1").
// Every operation but the message has a do-nothing default, so a view that does
// not show a window simply ignores what is asked of it.
class View {
public:
    virtual ~View() = default;

    // A modal box with one OK button.
    virtual void showMessage(std::string_view caption, std::string_view text) = 0;

    virtual void setText(Window, std::string_view /*control*/, std::string_view /*text*/) {}
    // The text a control holds now; the model reads fields it must re-enter itself (the "Max" buttons).
    virtual std::string text(Window, std::string_view /*control*/) const { return {}; }
    virtual void setFocus(Window, std::string_view /*control*/) {}
    virtual void setVisible(Window, std::string_view /*control*/, bool) {}
    virtual void setEnabled(Window, std::string_view /*control*/, bool) {}
    virtual void setReadOnly(Window, std::string_view /*control*/, bool) {}
    // Ticks a check box or selects a radio button from code, without running its click handler:
    // the model runs the handler itself where a change from code must behave like a click.
    virtual void setChecked(Window, std::string_view /*control*/, bool) {}
    virtual bool isChecked(Window, std::string_view /*control*/) const { return false; }
    virtual bool isWindowVisible(Window) const { return false; }
    virtual Window activeWindow() const { return Window::Main; }

    // Invalidates the mesh picture so that a paint follows (the main window's redraw).
    virtual void repaintMesh() {}
    // Shows the backlash window modally and returns when it has closed.
    virtual void runBacklashWindow() {}
};

// A view that shows nothing and forgets every message.
class SilentView final : public View {
public:
    void showMessage(std::string_view, std::string_view) override {}
};

} // namespace gerolan
