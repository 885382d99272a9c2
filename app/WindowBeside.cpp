// Where a window opens beside the main window: to its right when the screen has room, else to its left, else where it covers the fewest of the main window's fields.
#include "app/WindowBeside.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace gerolan {

namespace {

int covered(const QRect& frame, const std::vector<QRect>& fields) {
    return static_cast<int>(std::count_if(fields.begin(), fields.end(), [&](const QRect& f) { return f.intersects(frame); }));
}

// The starts of a frame `length` long within [low, high] that put one of its edges against an
// edge of the screen, of the main window or of a field: where the fields it covers can change.
std::vector<int> candidateStarts(int length, int low, int high, const std::vector<std::pair<int, int>>& spans) {
    std::vector<int> starts = {low, high - length + 1};
    for (const auto& [first, last] : spans) {
        starts.push_back(last + 1);
        starts.push_back(first - length);
    }
    const int highest = std::max(low, high - length + 1);
    for (int& start : starts) start = std::clamp(start, low, highest);
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    return starts;
}

QRect screenRect(const QWidget& widget) { return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size()); }

std::vector<QRect> screenRects(const std::vector<const QWidget*>& widgets) {
    std::vector<QRect> rects;
    for (const QWidget* widget : widgets) rects.push_back(screenRect(*widget));
    return rects;
}

} // namespace

QPoint placeBeside(const QRect& main, QSize frame, const QRect& available, const std::vector<QRect>& fields,
                   const std::vector<QRect>& keptClear) {
    const int top = std::clamp(main.top(), available.top(), std::max(available.top(), available.bottom() - frame.height() + 1));
    const QPoint right(main.right() + 1, top);
    if (available.right() - main.right() >= frame.width()) return right;
    if (main.left() - available.left() >= frame.width()) return {main.left() - frame.width(), top};
    std::vector<std::pair<int, int>> across = {{main.left(), main.right()}}, up = {{main.top(), main.bottom()}};
    for (const QRect& field : fields) {
        across.emplace_back(field.left(), field.right());
        up.emplace_back(field.top(), field.bottom());
    }
    QPoint best;
    std::tuple<int, int, int> bestCost{-1, 0, 0};
    for (int x : candidateStarts(frame.width(), available.left(), available.right(), across))
        for (int y : candidateStarts(frame.height(), available.top(), available.bottom(), up)) {
            const QRect place(QPoint(x, y), frame);
            const std::tuple cost{covered(place, fields), covered(place, keptClear),
                                  std::abs(x - right.x()) + std::abs(y - right.y())};
            if (std::get<0>(bestCost) < 0 || cost < bestCost) {
                bestCost = cost;
                best = {x, y};
            }
        }
    return best;
}

void moveBeside(QWidget& window, const QWidget& mainFrame, const std::vector<const QWidget*>& fields,
                const std::vector<const QWidget*>& keptClear) {
    const QScreen* screen = mainFrame.screen();
    if (!screen) return;
    const QRect main = mainFrame.frameGeometry();
    const QSize decorations = main.size() - mainFrame.geometry().size();
    window.move(placeBeside(main, window.size() + decorations, screen->availableGeometry(), screenRects(fields),
                            screenRects(keptClear)));
}

} // namespace gerolan
