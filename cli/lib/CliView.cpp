// The command-line program's view: messages to stderr, the controls' texts and checks, the played windows.
#include "cli/lib/CliView.h"

namespace gerolan {

void CliView::showMessage(std::string_view caption, std::string_view text) {
    // The list only grows here, in the order shown: EntryWatch keeps its length as the position
    // where an entry's own messages begin.
    messages_.emplace_back(std::string(caption), std::string(text));
    err_ << caption << ": " << text << '\n';
}

void CliView::setText(Window window, std::string_view control, std::string_view text) {
    texts_[{window, std::string(control)}] = std::string(text);
}

// A control that was never given a text reads as empty, and asking does not create an entry for
// it.
std::string CliView::text(Window window, std::string_view control) const {
    const auto it = texts_.find({window, std::string(control)});
    return it == texts_.end() ? std::string() : it->second;
}

void CliView::setFocus(Window window, std::string_view control) { focus_.emplace_back(window, std::string(control)); }

void CliView::setChecked(Window window, std::string_view control, bool on) {
    checks_[{window, std::string(control)}] = on;
}

bool CliView::isChecked(Window window, std::string_view control) const {
    const auto it = checks_.find({window, std::string(control)});
    return it != checks_.end() && it->second;
}

// The main window counts as visible at all times, any other one only while it is the active
// window.
bool CliView::isWindowVisible(Window window) const { return window == Window::Main || window == active; }

void CliView::runBacklashWindow() {
    if (playBacklashWindow) playBacklashWindow();
}

// Notes how long both lists are now, so the watch has to be made before the entry it judges; what
// was shown earlier is then not blamed on that entry.
EntryWatch::EntryWatch(const CliView& view)
    : view_(view), messagesBefore_(view.messages().size()), focusBefore_(view.focusRequests().size()) {}

bool EntryWatch::complained() const {
    const auto& messages = view_.messages();
    for (std::size_t i = messagesBefore_; i < messages.size(); ++i)
        if (messages[i].first == kErrorCaption || messages[i].first == kWarningCaption) return true;
    return false;
}

// A complaint alone is no refusal: inputError must be set, or the focus sent back to this very
// control. A warning with inputError 0 and no such focus request leaves the value accepted.
bool EntryWatch::refused(const GearPairState& s, Window window, std::string_view control) const {
    if (!complained()) return false;
    if (s.inputError != 0) return true;
    const auto& focus = view_.focusRequests();
    for (std::size_t i = focusBefore_; i < focus.size(); ++i)
        if (focus[i].first == window && focus[i].second == control) return true;
    return false;
}

} // namespace gerolan
