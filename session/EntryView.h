// The view of a session of named entries: its messages to a stream, the controls' texts and checks, the played windows.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GearPairState.h"
#include "core/View.h"

namespace gerolan {

class EntryView final : public View {
public:
    explicit EntryView(std::ostream& err) : err_(&err) {}

    // Where the messages shown from now on are written.
    void writeMessagesTo(std::ostream& err) { err_ = &err; }

    void showMessage(std::string_view caption, std::string_view text) override;
    void setText(Window window, std::string_view control, std::string_view text) override;
    std::string text(Window window, std::string_view control) const override;
    void setFocus(Window window, std::string_view control) override;
    void setChecked(Window window, std::string_view control, bool on) override;
    bool isChecked(Window window, std::string_view control) const override;
    // Only the window being played is shown (the main window always is).
    bool isWindowVisible(Window window) const override;
    Window activeWindow() const override { return active; }
    void runBacklashWindow() override;

    // The window whose controls the current entry goes through.
    Window active = Window::Main;
    // Plays the backlash window when the main window opens it.
    std::function<void()> playBacklashWindow;

    // Every message shown, in order: caption and text.
    const std::vector<std::pair<std::string, std::string>>& messages() const { return messages_; }
    // Every focus request, in order: window and control.
    const std::vector<std::pair<Window, std::string>>& focusRequests() const { return focus_; }

private:
    using ControlKey = std::pair<Window, std::string>;
    std::ostream* err_;
    std::vector<std::pair<std::string, std::string>> messages_;
    std::vector<std::pair<Window, std::string>> focus_;
    std::map<ControlKey, std::string> texts_;
    std::map<ControlKey, bool> checks_;
};

// Watches one entry through a window control and tells whether the program refused it. A refusal
// is an entry that leaves the error state set, one that the program complained about (a message
// with the caption "  Error !" or "  Warning !") and gave the focus back to, and one after which a
// critical sum handed the focus to x2 or to the cutter's x0 without recomputing the pair.
class EntryWatch {
public:
    explicit EntryWatch(const EntryView& view);
    bool refused(const GearPairState& s, Window window, std::string_view control) const;
    // Why a refusal shown without a message of its own was made; empty when a message said why.
    std::string silentReason(const GearPairState& s) const;
    bool complained() const;
    // The text of the last "  Error !" or "  Warning !" message since the watch began, its line
    // breaks joined into one line by a space; empty when there was none.
    std::string lastComplaint() const;

private:
    bool focusGivenTo(Window window, std::string_view control) const;
    bool focusHandedToCriticalSum() const;

    const EntryView& view_;
    std::size_t messagesBefore_;
    std::size_t focusBefore_;
};

} // namespace gerolan
