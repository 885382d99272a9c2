// A line drawing of the rack tool's tooth with its dimension symbols: plain, chamfer, protuberance or both.
#pragma once

#include <QWidget>

namespace gerolan {

class ToolPicture final : public QWidget {
public:
    static constexpr int kWidth = 273, kHeight = 230;

    ToolPicture(QWidget* parent, int gear, bool chamfer, bool protuberance);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int gear_;
    bool chamfer_, protuberance_;
};

} // namespace gerolan
