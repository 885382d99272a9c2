// A view for tests: records messages, texts and focus changes in the order they happen.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/View.h"

namespace gerolan {

// Replaces real windows with records: setters store values under a key joining window and control
// name, and the getters read the same maps, so code under test gets back what it wrote. Messages
// and focus changes go to lists in call order, while the maps keep just the latest value per
// control. Nothing here resets the records, so they build up over the object's life.
inline std::string windowName(Window w) {
    switch (w) {
    case Window::Main: return "Main";
    case Window::DrawingHelp: return "DrawingHelp";
    case Window::StartPosition: return "StartPosition";
    case Window::MeshingParameters: return "MeshingParameters";
    case Window::Fellow: return "Fellow";
    case Window::Backlash: return "Backlash";
    case Window::BacklashHelp: return "BacklashHelp";
    case Window::Tools: return "Tools";
    }
    return "?";
}

class RecordingView : public View {
public:
    std::vector<std::pair<std::string, std::string>> messages;
    std::map<std::string, std::string> controlTexts;
    // A missing key means the control was never set, which differs from a stored false.
    std::map<std::string, bool> visibility, checks, enabled;
    std::vector<std::string> focusChanges;
    // Set directly by the test; setFocus leaves it alone.
    Window active = Window::Main;
    int repaints = 0;
    int backlashWindowRuns = 0;

    void showMessage(std::string_view caption, std::string_view text) override {
        messages.emplace_back(std::string(caption), std::string(text));
    }
    void setText(Window w, std::string_view control, std::string_view text) override {
        controlTexts[key(w, control)] = std::string(text);
    }
    std::string text(Window w, std::string_view control) const override {
        // find, unlike operator[], works in a const method and adds no entry; an unset control
        // reads as empty text.
        auto it = controlTexts.find(key(w, control));
        return it == controlTexts.end() ? std::string() : it->second;
    }
    void setFocus(Window w, std::string_view control) override { focusChanges.push_back(key(w, control)); }
    void setVisible(Window w, std::string_view control, bool on) override { visibility[key(w, control)] = on; }
    void setEnabled(Window w, std::string_view control, bool on) override { enabled[key(w, control)] = on; }
    void setChecked(Window w, std::string_view control, bool on) override { checks[key(w, control)] = on; }
    bool isChecked(Window w, std::string_view control) const override {
        // A control never set counts as unchecked.
        auto it = checks.find(key(w, control));
        return it != checks.end() && it->second;
    }
    Window activeWindow() const override { return active; }
    // Filled by the test; while empty, even Main counts as not visible.
    std::vector<Window> shownWindows;
    bool isWindowVisible(Window w) const override {
        for (Window shown : shownWindows)
            if (shown == w) return true;
        return false;
    }
    void repaintMesh() override { ++repaints; }
    // Only counts the call and returns at once, with no user input.
    void runBacklashWindow() override { ++backlashWindowRuns; }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& m : messages) out.push_back(m.second);
        return out;
    }
    // For example, Window::Main and "Edit1" give "Main.Edit1", the form to look up in the maps and
    // focusChanges.
    static std::string key(Window w, std::string_view control) { return windowName(w) + "." + std::string(control); }
};

} // namespace gerolan
