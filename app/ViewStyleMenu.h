// The View menu's "Outline" switch: the picture's style, held in the pair's viewStyle and shown by the action's check mark.
#pragma once

#include <QObject>
#include <functional>

#include "core/GearPairState.h"

class QAction;
class QMenu;

namespace gerolan {

class ViewStyleMenu final : public QObject {
    Q_OBJECT
public:
    // `repaint` asks the paint box for a new picture.
    ViewStyleMenu(GearPairState& state, std::function<void()> repaint);

    void addTo(QMenu& view);

    // The one place where the style changes: the setting, the check mark and the picture follow.
    void setStyle(ViewStyle style);
    ViewStyle style() const { return s_.viewStyle; }
    QAction* outlineAction() const { return outline_; }

private:
    GearPairState& s_;
    std::function<void()> repaint_;
    QAction* outline_ = nullptr;
};

} // namespace gerolan
