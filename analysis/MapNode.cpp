// One node of the design map: a copy of the pair with x1 and x2 typed into their fields, as the program takes them, and what the map reads there.
#include "analysis/MapNode.h"

#include <charconv>

#include "analysis/PathOfContact.h"
#include "analysis/ToothThickness.h"
#include "core/Global.h"
#include "core/InputError.h"
#include "core/MainFieldEntry.h"

namespace gerolan {

namespace {

// Types x1 and x2 into private copies of a pair through the same field routines the main window
// uses, then reads the node's values from the resulting state. A ShiftTyped keeps the copy left by
// the first coefficient; each node copies that state and its view again and types the second, so
// one first entry serves a whole column or row. Every copied state must be pointed at its own view
// before anything is typed, or the entry would report to another copy's view. Whether an entry was
// refused is judged from the state together with what the view recorded during it.
constexpr std::string_view kCutterBox = "CheckBox2";

// One field of the main window entered, `value` typed and the field left; false when refused.
bool typeCoefficient(GearPairState& s, MapNodeView& view, int field, double value) {
    // The watch starts after the field is entered and filled, so only the messages and focus moves
    // made on leaving it count towards the refusal.
    fieldEnter(s, field);
    view.setText(Window::Main, fieldControlName(field), coefficientText(value));
    view.watchEntry(fieldControlName(field));
    fieldExit(s);
    return !view.refused(s);
}

// Called once both entries are taken. A complaint does not stop the node from counting as
// computed; it is only carried along.
MapNode valuesOf(const GearPairState& s, bool complained) {
    MapNode node;
    node.computed = true;
    node.complained = complained;
    node.undercut1 = s.undercut1;
    node.undercut2 = s.undercut2;
    node.undercutMargin1 = s.x1 - s.xmin1;
    node.undercutMargin2 = s.x2 - s.xmin2;
    node.san1 = normalTipThickness(s, 1).san;
    node.san2 = normalTipThickness(s, 2).san;
    node.epsAlpha = s.epsAlpha;
    const ContactPath path = contactPath(s);
    node.interference1 = path.interference1;
    node.interference2 = path.interference2;
    node.slidingA = path.slidingA;
    node.slidingE = path.slidingE;
    return node;
}

// Passes everything a node's entries ask on to the node's view and keeps the last message's text.
class MessageKeeper final : public View {
public:
    // Holds the view by reference, so the view must outlive the keeper.
    explicit MessageKeeper(MapNodeView& node) : node_(node) {}
    const std::string& lastMessage() const { return lastMessage_; }

    void showMessage(std::string_view caption, std::string_view text) override {
        // Copied, because the characters behind the view need only last for this call; a later
        // message replaces it.
        lastMessage_ = text;
        node_.showMessage(caption, text);
    }
    void setText(Window w, std::string_view control, std::string_view text) override { node_.setText(w, control, text); }
    std::string text(Window w, std::string_view control) const override { return node_.text(w, control); }
    void setFocus(Window w, std::string_view control) override { node_.setFocus(w, control); }
    void setChecked(Window w, std::string_view control, bool on) override { node_.setChecked(w, control, on); }
    bool isChecked(Window w, std::string_view control) const override { return node_.isChecked(w, control); }

private:
    MapNodeView& node_;
    std::string lastMessage_;
};

MapNode refusedNode(bool complained) {
    MapNode node;
    node.complained = complained;
    return node;
}

} // namespace

// Complaints are counted, not flagged, so that one entry can be told from the whole way. If the
// first entry warned once, the second starts its watch at 1; without a new message 1 > 1 is false,
// yet complained() stays true.
void MapNodeView::showMessage(std::string_view caption, std::string_view) {
    if (caption == kErrorCaption || caption == kWarningCaption) ++complaints_;
}

void MapNodeView::setText(Window window, std::string_view control, std::string_view text) {
    if (window != Window::Main) return;
    if (control == fieldControlName(kPinionShiftField)) x1Text_ = text;
    if (control == fieldControlName(kWheelShiftField)) x2Text_ = text;
}

std::string MapNodeView::text(Window window, std::string_view control) const {
    if (window != Window::Main) return {};
    if (control == fieldControlName(kPinionShiftField)) return x1Text_;
    if (control == fieldControlName(kWheelShiftField)) return x2Text_;
    return {};
}

void MapNodeView::setFocus(Window window, std::string_view control) {
    // The two tests are independent: when x2 is itself the watched field, focus given to it sets
    // both flags.
    if ((window == Window::Main && control == fieldControlName(kWheelShiftField)) ||
        (window == Window::Fellow && control == "Edit2"))
        focusToCriticalSum_ = true;
    if (window == Window::Main && control == watched_) focusToField_ = true;
}

void MapNodeView::setChecked(Window window, std::string_view control, bool on) {
    if (window == Window::Fellow && control == kCutterBox) cutterBoxChecked_ = on;
}

bool MapNodeView::isChecked(Window window, std::string_view control) const {
    return window == Window::Fellow && control == kCutterBox && cutterBoxChecked_;
}

void MapNodeView::watchEntry(std::string_view control) {
    watched_ = control;
    complaintsAtWatch_ = complaints_;
    focusToField_ = false;
    focusToCriticalSum_ = false;
}

bool MapNodeView::refused(const GearPairState& s) const {
    return entryRefused(s, focusToCriticalSum_, complaints_ > complaintsAtWatch_, focusToField_);
}

std::string coefficientText(double x) {
    // The shortest form of a double takes at most 24 characters, so 32 suffice. No terminator is
    // written, hence the end pointer.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, x).ptr;
    return std::string(text, end);
}

ShiftTyped::ShiftTyped(const GearPairState& pair, int field, double value)
    : view_(pair.view != nullptr && pair.view->isChecked(Window::Fellow, kCutterBox)),
      state_(pair),
      otherField_(field == kPinionShiftField ? kWheelShiftField : kPinionShiftField) {
    // The copied state still points at the view of the original pair until here, so this must come
    // before the first entry is typed.
    state_.view = &view_;
    refused_ = !typeCoefficient(state_, view_, field, value);
    // The field refuses a sum beyond xlim itself; the cutter's x0 + x2 hands the focus on.
    stoppedByCriticalSum_ = refused_ && (sumBeyondCritical(state_, state_.xlim) || view_.handedToCriticalSum());
}

MapNode ShiftTyped::node(double other) const {
    if (refused_) return refusedNode(view_.complained());
    // The copied view brings along the field texts and the complaints of the first entry. Working
    // on copies leaves this object as it was, so it can give any number of nodes.
    MapNodeView view = view_;
    GearPairState s = state_;
    s.view = &view;
    if (!typeCoefficient(s, view, otherField_, other)) return refusedNode(view.complained());
    return valuesOf(s, view.complained());
}

std::optional<std::string> ShiftTyped::refusalOfNext(double other) const {
    // An empty text still means refused; only nullopt means taken.
    if (refused_) return std::string();
    MapNodeView view = view_;
    MessageKeeper keeper(view);
    GearPairState s = state_;
    // The state talks to the keeper, which passes everything on, so the refusal can still be read
    // from `view` itself.
    s.view = &keeper;
    if (typeCoefficient(s, view, otherField_, other)) return std::nullopt;
    return keeper.lastMessage();
}

bool pinionShiftFirst(const GearPairState& pair, double x1) {
    return !ShiftTyped(pair, kPinionShiftField, x1).stoppedByCriticalSum();
}

MapNode mapNode(const GearPairState& pair, double x1, double x2) {
    const ShiftTyped column(pair, kPinionShiftField, x1);
    // The second order starts again from the untouched pair. An x1 refused for another reason is
    // not retried; its column returns a refused node.
    if (!column.stoppedByCriticalSum()) return column.node(x2);
    return ShiftTyped(pair, kWheelShiftField, x2).node(x1);
}

} // namespace gerolan
