// The view of a session of named entries: its messages to a stream, the controls' texts and checks, the played windows.
#include "session/EntryView.h"

#include "core/Global.h"
#include "core/InputError.h"

namespace gerolan {

namespace {

// A message box breaks its text into lines at a carriage return; a terminal would overwrite the
// line instead, so stderr gets a line break there.
std::string withLineBreaks(std::string_view text) {
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            lines += text[i];
        } else if (i + 1 == text.size() || text[i + 1] != '\n') {
            lines += '\n';
        }
    }
    return lines;
}

// A message box's lines (broken at a carriage return, a line feed or both) as one line: the
// lines joined by one space, the blanks that ended a line dropped.
std::string onOneLine(std::string_view text) {
    std::string line;
    bool broken = false;
    for (char c : text) {
        if (c == '\r' || c == '\n') {
            while (!line.empty() && line.back() == ' ') line.pop_back();
            broken = !line.empty();
            continue;
        }
        if (broken) line += ' ';
        broken = false;
        line += c;
    }
    return line;
}

bool isComplaint(const std::pair<std::string, std::string>& message) {
    return message.first == kErrorCaption || message.first == kWarningCaption;
}

std::string sumReason(std::string_view sumName, double sum, std::string_view relation, std::string_view limitName,
                      double limit) {
    return std::string(sumName) + " = " + fixed(sum, 5) + " is " + std::string(relation) + " its critical value " +
           std::string(limitName) + " = " + fixed(limit, 5) + ", so the pair is not recomputed";
}

} // namespace

void EntryView::showMessage(std::string_view caption, std::string_view text) {
    messages_.emplace_back(std::string(caption), std::string(text));
    *err_ << caption << ": " << withLineBreaks(text) << '\n';
}

void EntryView::setText(Window window, std::string_view control, std::string_view text) {
    texts_[{window, std::string(control)}] = std::string(text);
}

std::string EntryView::text(Window window, std::string_view control) const {
    const auto it = texts_.find({window, std::string(control)});
    return it == texts_.end() ? std::string() : it->second;
}

void EntryView::setFocus(Window window, std::string_view control) { focus_.emplace_back(window, std::string(control)); }

void EntryView::setChecked(Window window, std::string_view control, bool on) {
    checks_[{window, std::string(control)}] = on;
}

bool EntryView::isChecked(Window window, std::string_view control) const {
    const auto it = checks_.find({window, std::string(control)});
    return it != checks_.end() && it->second;
}

bool EntryView::isWindowVisible(Window window) const { return window == Window::Main || window == active; }

void EntryView::runBacklashWindow() {
    if (playBacklashWindow) playBacklashWindow();
}

EntryWatch::EntryWatch(const EntryView& view)
    : view_(view), messagesBefore_(view.messages().size()), focusBefore_(view.focusRequests().size()) {}

bool EntryWatch::complained() const {
    const auto& messages = view_.messages();
    for (std::size_t i = messagesBefore_; i < messages.size(); ++i)
        if (isComplaint(messages[i])) return true;
    return false;
}

std::string EntryWatch::lastComplaint() const {
    const auto& messages = view_.messages();
    for (std::size_t i = messages.size(); i > messagesBefore_; --i)
        if (isComplaint(messages[i - 1])) return onOneLine(messages[i - 1].second);
    return {};
}

bool EntryWatch::focusGivenTo(Window window, std::string_view control) const {
    const auto& focus = view_.focusRequests();
    for (std::size_t i = focusBefore_; i < focus.size(); ++i)
        if (focus[i].first == window && focus[i].second == control) return true;
    return false;
}

// The critical sums give the focus to x2 (main window) or x0 (cutter window) and stop the
// recompute, with their message only once per excursion beyond the critical value.
bool EntryWatch::focusHandedToCriticalSum() const {
    return focusGivenTo(Window::Main, "Edit5") || focusGivenTo(Window::Fellow, "Edit2");
}

bool EntryWatch::refused(const GearPairState& s, Window window, std::string_view control) const {
    return entryRefused(s, focusHandedToCriticalSum(), complained(), focusGivenTo(window, control));
}

std::string EntryWatch::silentReason(const GearPairState& s) const {
    if (complained() || !focusHandedToCriticalSum()) return {};
    const bool external = s.pairKind == 1;
    if (sumBeyondCritical(s, s.xlim))
        return sumReason("x1+x2", s.x1 + s.x2, external ? "at or below" : "at or above", "xlim", s.xlim);
    return sumReason("x0+x2", s.x0 + s.x2, "at or above", "xlim0", s.xlim0);
}

} // namespace gerolan
