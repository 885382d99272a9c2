// A line drawing of a thinned tooth flank: dashed beside the full flank, with or without the fillet.
#pragma once

#include <QWidget>

namespace gerolan {

class FlankPicture final : public QWidget {
public:
    // wholeProfile: the dashed line follows the fillet too (a widened cutter); otherwise only
    // the involute is thinned and a notch is left at the root (regrinding).
    FlankPicture(QWidget* parent, bool wholeProfile);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool wholeProfile_;
};

} // namespace gerolan
