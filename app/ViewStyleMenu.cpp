// The View menu's "Outline" switch: the picture's style, held in the pair's viewStyle and shown by the action's check mark.
#include "app/ViewStyleMenu.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>

namespace gerolan {

ViewStyleMenu::ViewStyleMenu(GearPairState& state, std::function<void()> repaint)
    : s_(state), repaint_(std::move(repaint)) {}

void ViewStyleMenu::addTo(QMenu& view) {
    outline_ = view.addAction("&Outline");
    outline_->setObjectName("outlineAction");
    outline_->setCheckable(true);
    outline_->setChecked(s_.viewStyle == ViewStyle::Outline);
    connect(outline_, &QAction::toggled, this,
            [this](bool checked) { setStyle(checked ? ViewStyle::Outline : ViewStyle::Classic); });
}

void ViewStyleMenu::setStyle(ViewStyle style) {
    const bool changed = s_.viewStyle != style;
    s_.viewStyle = style;
    if (outline_) {
        const QSignalBlocker quiet(outline_);
        outline_->setChecked(style == ViewStyle::Outline);
    }
    if (changed) repaint_();
}

} // namespace gerolan
