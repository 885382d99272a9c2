// The design map window: the map of the pair in use, computed in worker threads while the window stays responsive, its legend in words, and the pair's x1 and x2 picked in it with the mouse or the keys.
#include "analysis/ui/DesignMapWindow.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/MapNode.h"
#include "analysis/ui/DesignMapPlot.h"
#include "design/DesignOrder.h"

namespace gerolan {

namespace {

// Every entry that reproduces the pair except x1 and x2, the tip diameters they give and the
// rotation of the picture, sorted by name: equal texts give equal maps.
std::string mapInputs(const GearPairState& s) {
    std::vector<std::string> entries;
    for (const DesignEntry& entry : designEntries(s)) {
        const std::string& name = entry.member->name;
        const bool computedTip = (name == "da1" && s.da1Typed == 0) || (name == "da2" && s.da2Typed == 0);
        if (name == "x1" || name == "x2" || name == "teethPosition" || computedTip) continue;
        entries.push_back(name + "=" + entry.value);
    }
    std::sort(entries.begin(), entries.end());
    std::string inputs;
    for (const std::string& entry : entries) inputs += entry + "\n";
    return inputs;
}

// The pair's x1 and x2 lie on the map of this frame (or there is no map to leave). A frame of
// automatic ranges is placed around the pair when a map starts; a pair that has left it starts
// a new one.
bool insideFrame(const MapFrame& frame, const GearPairState& s) {
    return !frame.problem.empty() || (s.x1 >= frame.x1Min && s.x1 <= frame.x1Max && s.x2 >= frame.x2Min &&
           s.x2 <= frame.x2Max);
}

constexpr int kLegendWidth = 260;
constexpr int kSwatchWidth = 24, kSwatchHeight = 12;

// A short piece of the boundary's line, as the picture draws it.
QIcon swatch(const MapBoundary& boundary) {
    QPixmap pixmap(kSwatchWidth, kSwatchHeight);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen = boundaryPen(boundary);
    pen.setWidthF(pen.widthF() + 0.6);
    painter.setPen(pen);
    painter.drawLine(QPointF(1, kSwatchHeight / 2.0), QPointF(kSwatchWidth - 1, kSwatchHeight / 2.0));
    return QIcon(pixmap);
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "  ") + line;
    return text;
}

} // namespace

// One run of the map on its own copy of the pair, whose view answers only what a node's
// entries ask (the Fellows cutter window's box, read when the run starts).
struct DesignMapWindow::Computation {
    Computation(const GearPairState& s, int number)
        : view(s.view != nullptr && s.view->isChecked(Window::Fellow, "CheckBox2")), pair(s), generation(number) {
        pair.view = &view;
    }
    MapNodeView view;
    GearPairState pair;
    const int generation;
    std::atomic<bool> cancel{false}, finished{false};
    int reportedPercent = -1;  // written by the worker threads only, one call at a time
    std::thread thread;
};

DesignMapWindow::DesignMapWindow(const GearPairState& state, std::function<bool(double, double)> setShifts)
    : QWidget(nullptr, Qt::Window), s_(state), setShifts_(std::move(setShifts)) {
    setObjectName("DesignMapWindow");
    setWindowTitle("Design map");
    plot_ = new DesignMapPlot([this] { return marker_; }, this);
    plot_->picked = [this](MapPoint point) { return !setShifts_ || setShifts_(point.x1, point.x2); };
    status_ = new QLabel(this);
    status_->setObjectName("MapStatus");
    status_->setWordWrap(true);
    // The legend only shows: the keys stay with the map.
    legend_ = new QListWidget(this);
    legend_->setObjectName("MapLegend");
    legend_->setFocusPolicy(Qt::NoFocus);
    legend_->setSelectionMode(QAbstractItemView::NoSelection);
    legend_->setIconSize(QSize(kSwatchWidth, kSwatchHeight));
    legend_->setFixedWidth(kLegendWidth);
    auto* keys = new QLabel("Arrow keys move the square marker one node, Enter types its x1 and x2, Esc closes.", this);
    keys->setObjectName("MapKeys");
    keys->setWordWrap(true);
    keys->setFixedWidth(kLegendWidth);
    auto* side = new QVBoxLayout;
    side->addWidget(legend_, 1);
    side->addWidget(keys);
    auto* picture = new QHBoxLayout;
    picture->addWidget(plot_, 1);
    picture->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(picture, 1);
    layout->addWidget(status_);
    resize(640 + kLegendWidth, 600);
}

DesignMapWindow::~DesignMapWindow() {
    cancelRunning();
    for (const std::shared_ptr<Computation>& computation : ending_) computation->thread.join();
}

bool DesignMapWindow::wholeMapShown() const {
    return !running_ && plot_->map() && plot_->map()->whole;
}

void DesignMapWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    pairChanged();
}

// A map left unfinished by the closed window is computed again when it opens.
void DesignMapWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!running_) return;
    cancelRunning();
    inputs_.clear();
}

void DesignMapWindow::pairChanged() {
    if (!isVisible()) return;
    // A refused entry holds its value in the pair until it is corrected: the marker and the map
    // stay with the pair last accepted.
    if (s_.inputError != 0) return;
    const MapPoint pair{s_.x1, s_.x2};
    if (pair.x1 != marker_.x1 || pair.x2 != marker_.x2) plot_->placeKeyMarker(pair);
    marker_ = pair;
    plot_->update();
    std::string inputs = mapInputs(s_);
    if (inputs == inputs_ && generation_ > 0 && insideFrame(frame_, s_)) return;
    inputs_ = std::move(inputs);
    start();
}

void DesignMapWindow::start() {
    cancelRunning();
    joinFinished();
    running_ = std::make_shared<Computation>(s_, ++generation_);
    frame_ = mapFrame(s_);
    coarseShown_ = wholeArrived_ = false;
    status_->setText("Computing the design map...");
    Computation& c = *running_;
    MapRun run;
    run.cancel = &c.cancel;
    run.progress = [this, &c](double share) {
        const int percent = static_cast<int>(share * 100);
        if (percent == c.reportedPercent) return;
        c.reportedPercent = percent;
        QMetaObject::invokeMethod(this, [this, generation = c.generation, percent] { progressArrived(generation, percent); },
                                  Qt::QueuedConnection);
    };
    run.stage = [this, &c](const DesignMap& map) {
        auto copy = std::make_shared<const DesignMap>(map);
        QMetaObject::invokeMethod(this, [this, generation = c.generation, copy] { stageArrived(generation, copy); },
                                  Qt::QueuedConnection);
    };
    // The thread holds the computation until it ends; the window joins it before it goes.
    c.thread = std::thread([this, computation = running_, run = std::move(run)] {
        auto map = std::make_shared<const DesignMap>(computeDesignMap(computation->pair, run));
        computation->finished = true;
        QMetaObject::invokeMethod(this, [this, generation = computation->generation, map] {
            if (!map->frame.problem.empty()) stageArrived(generation, map);
            computationEnded(generation);
        }, Qt::QueuedConnection);
    });
}

void DesignMapWindow::cancelRunning() {
    if (!running_) return;
    running_->cancel = true;
    ending_.push_back(std::move(running_));
    running_.reset();
}

void DesignMapWindow::joinFinished() {
    const auto done = std::stable_partition(ending_.begin(), ending_.end(),
                                            [](const std::shared_ptr<Computation>& c) { return !c->finished; });
    for (auto it = done; it != ending_.end(); ++it) (*it)->thread.join();
    ending_.erase(done, ending_.end());
}

void DesignMapWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left: plot_->moveKeyMarker(-1, 0); break;
    case Qt::Key_Right: plot_->moveKeyMarker(1, 0); break;
    case Qt::Key_Up: plot_->moveKeyMarker(0, 1); break;
    case Qt::Key_Down: plot_->moveKeyMarker(0, -1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: plot_->pickKeyMarker(); break;
    case Qt::Key_Escape: close(); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void DesignMapWindow::fillLegend(const DesignMap& map) {
    legend_->clear();
    for (const MapBoundary& boundary : map.boundaries) {
        if (boundary.lines.empty()) continue;
        legend_->addItem(new QListWidgetItem(swatch(boundary), QString::fromStdString(boundary.words)));
    }
}

void DesignMapWindow::progressArrived(int generation, int percent) {
    if (generation != generation_ || wholeArrived_) return;
    status_->setText(QString("%1the design map... %2 %")
                         .arg(coarseShown_ ? "A coarse map is shown while computing " : "Computing ")
                         .arg(percent));
}

void DesignMapWindow::stageArrived(int generation, std::shared_ptr<const DesignMap> map) {
    if (generation != generation_) return;
    plot_->setMap(map);
    fillLegend(*map);
    coarseShown_ = !map->whole;
    wholeArrived_ = map->whole;
    if (map->whole || !map->frame.problem.empty()) status_->setText(QString::fromStdString(joined(mapSummary(*map))));
}

void DesignMapWindow::computationEnded(int generation) {
    if (running_ && generation == running_->generation) {
        ending_.push_back(std::move(running_));
        running_.reset();
    }
    joinFinished();
}

} // namespace gerolan
