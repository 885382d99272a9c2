// The design map window: the map of the pair in use, computed in worker threads while the window stays responsive, its legend in words, and the pair's x1 and x2 picked in it with the mouse or the keys.
#pragma once

#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "analysis/DesignMap.h"
#include "core/GearPairState.h"

class QLabel;
class QListWidget;

namespace gerolan {

class DesignMapPlot;

class DesignMapWindow final : public QWidget {
    Q_OBJECT
public:
    // `setShifts` types x1 and x2 into the main window through its entry rules; false when refused.
    DesignMapWindow(const GearPairState& state, std::function<bool(double x1, double x2)> setShifts);
    ~DesignMapWindow() override;

    // After every recompute of the pair: a change of anything but x1 and x2 starts the map
    // again (the running computation is cancelled); x1 and x2 alone move the marker, unless
    // they leave the map (its automatic ranges are then placed around them anew). A hidden
    // window waits until it is shown.
    void pairChanged();

    DesignMapPlot* plot() const { return plot_; }
    QLabel* status() const { return status_; }
    // One line for each boundary drawn: its colour and its words.
    QListWidget* legend() const { return legend_; }
    // The computations started so far, the one running counted.
    int computationsStarted() const { return generation_; }
    // Where the marker is drawn: the x1 and x2 of the pair last accepted.
    MapPoint marker() const { return marker_; }
    // The whole map of the pair in use is drawn.
    bool wholeMapShown() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // The arrows move the key marker one node, Enter types its x1 and x2, Esc closes the window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Computation;

    void start();
    void cancelRunning();
    void joinFinished();
    void stageArrived(int generation, std::shared_ptr<const DesignMap> map);
    void progressArrived(int generation, int percent);
    void computationEnded(int generation);
    void fillLegend(const DesignMap& map);

    const GearPairState& s_;
    std::function<bool(double, double)> setShifts_;
    DesignMapPlot* plot_;
    QLabel* status_;
    QListWidget* legend_;
    // The inputs of the map last started: every entry of the pair but x1 and x2.
    std::string inputs_;
    MapFrame frame_;
    int generation_ = 0;
    // The map drawn is the coarse one, or the whole one, of the computation last started.
    bool coarseShown_ = false, wholeArrived_ = false;
    // The x1 and x2 of the pair last accepted.
    MapPoint marker_;
    std::shared_ptr<Computation> running_;
    // Cancelled or finished computations whose threads are still to be joined.
    std::vector<std::shared_ptr<Computation>> ending_;
};

} // namespace gerolan
