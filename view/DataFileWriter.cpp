// Writing the tooth-contour data file as the teeth are placed, formatted on several cores.
#include "view/DataFileWriter.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "profile/Lamellas.h"
#include "profile/MeshComposition.h"
#include "view/DataFileFormat.h"

namespace gerolan {

namespace {

// More threads than this do not help: the disk is the slower part by then.
constexpr int kMostWorkers = 4;

// The cores this process may run on, which a restricted affinity makes fewer than the machine's.
int usableCores() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return CPU_COUNT(&cores);
    return static_cast<int>(std::thread::hardware_concurrency());
}

// A worker for every core: the composition and the writing take little of the calling thread,
// which mostly waits for the disk or for the oldest tooth.
int workerCount(int requested) {
    if (requested >= 0) return std::min(requested, kMostWorkers);
    return std::clamp(usableCores(), 1, kMostWorkers);
}

// How one gear's teeth are written: the block layout and the lamella turn.
struct GearFormat {
    ToothBlockLayout layout;
    LamellaTurn turn;
};

// Teeth queued in placement order are formatted by worker threads into their own buffers and
// written in the same order. At most `slots` teeth are under way at once, which bounds memory.
class ToothTextPipeline {
public:
    ToothTextPipeline(ByteSink& sink, int workers, const ProgressCallback& progress, int totalTeeth)
        : sink_(sink), progress_(progress), totalTeeth_(totalTeeth) {
        const int slotCount = workers > 0 ? workers + 4 : 1;
        for (int i = 0; i < slotCount; ++i) slots_.push_back(std::make_unique<Slot>());
        for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { work(); });
    }

    ~ToothTextPipeline() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        workAvailable_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

    ToothTextPipeline(const ToothTextPipeline&) = delete;
    ToothTextPipeline& operator=(const ToothTextPipeline&) = delete;

    bool failed() const { return outcome_ != WriteOutcome::Written; }

    // Written after every tooth queued before it.
    void writeText(std::string_view text) {
        drain();
        if (!failed() && !sink_.write(text.data(), text.size())) outcome_ = WriteOutcome::WriteFailed;
    }

    void queueTooth(int k, const ToothPoints& points, const GearFormat& format) {
        if (failed()) return;
        while (queued_ - written_ >= static_cast<long>(slots_.size())) {
            writeNext();
            if (failed()) return;
        }
        Slot& slot = slotOf(queued_);
        slot.k = k;
        slot.points = points;
        slot.format = &format;
        if (threads_.empty()) {
            formatSlot(slot);
            ++queued_;
            writeNext();
            return;
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            slot.done = false;
            ++queued_;
        }
        workAvailable_.notify_one();
    }

    WriteOutcome finish() {
        drain();
        return outcome_;
    }

private:
    struct Slot {
        int k = 0;
        ToothPoints points{};
        const GearFormat* format = nullptr;
        std::vector<char> text;
        FormattedBlock block;
        bool done = true;
    };

    Slot& slotOf(long job) { return *slots_[static_cast<std::size_t>(job) % slots_.size()]; }

    static void formatSlot(Slot& slot) {
        slot.block = formatToothBlock(slot.k, slot.points, slot.format->layout, slot.format->turn, slot.text);
    }

    void work() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            workAvailable_.wait(lock, [this] { return stopping_ || formatted_ < queued_; });
            if (stopping_) return;
            Slot& slot = slotOf(formatted_++);
            lock.unlock();
            formatSlot(slot);
            lock.lock();
            slot.done = true;
            blockDone_.notify_all();
        }
    }

    void drain() {
        while (!failed() && written_ < queued_) writeNext();
    }

    // Writes the oldest queued tooth once it is formatted.
    void writeNext() {
        Slot& slot = slotOf(written_);
        {
            std::unique_lock<std::mutex> lock(mutex_);
            blockDone_.wait(lock, [&slot] { return slot.done; });
        }
        ++written_;
        if (!slot.block.finite) {
            outcome_ = WriteOutcome::NotFinite;
        } else if (!sink_.write(slot.text.data(), slot.block.size)) {
            outcome_ = WriteOutcome::WriteFailed;
        } else if (progress_ && !progress_(static_cast<int>(written_), totalTeeth_)) {
            outcome_ = WriteOutcome::Cancelled;
        }
    }

    ByteSink& sink_;
    const ProgressCallback& progress_;
    const int totalTeeth_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable workAvailable_, blockDone_;
    bool stopping_ = false;
    long queued_ = 0, formatted_ = 0, written_ = 0;
    WriteOutcome outcome_ = WriteOutcome::Written;
};

// Hands each placed tooth of the gear being written to the pipeline.
class PipelineFeed final : public PlacedToothSink {
public:
    PipelineFeed(ToothTextPipeline& pipeline, const GearFormat& format) : pipeline_(pipeline), format_(format) {}
    void toothPlaced(const GearPairState&, int, int tooth, const ToothPoints& points) override {
        pipeline_.queueTooth(tooth, points, format_);
    }

private:
    ToothTextPipeline& pipeline_;
    const GearFormat& format_;
};

int drawnTeeth(const GearPairState& s, int gear) {
    return std::max(0, gear == 1 ? s.drawnTeeth1 : s.drawnTeeth2);
}

} // namespace

WriteOutcome writeContourData(GearPairState& s, const std::string& nameLine, ByteSink& sink,
                              const ProgressCallback& progress, int workers) {
    updateLamellaThickness(s);
    bool finite = true;
    const std::string head = fileHead(s, nameLine, finite);
    if (!finite) return WriteOutcome::NotFinite;
    if (!sink.write(head.data(), head.size())) return WriteOutcome::WriteFailed;
    if (drawnTeeth(s, 1) == 0 && drawnTeeth(s, 2) == 0) return WriteOutcome::Written;

    const BacklashShares shares = backlashShares(s);
    auto tooth = std::make_unique<PlacedTooth>();
    const GearFormat formats[2] = {{toothBlockLayout(s, 1), lamellaTurn(s, 1)},
                                   {toothBlockLayout(s, 2), lamellaTurn(s, 2)}};
    ToothTextPipeline pipeline(sink, workerCount(workers), progress, drawnTeeth(s, 1) + drawnTeeth(s, 2));
    for (int gear = 1; gear <= 2 && !pipeline.failed(); ++gear) {
        if (gear == 2) pipeline.writeText(kCrLf);
        if (drawnTeeth(s, gear) > 0) pipeline.writeText(gearSectionHead(gear));
        PipelineFeed feed(pipeline, formats[gear - 1]);
        composeGear(s, gear, shares, *tooth, nullptr, &feed);
    }
    return pipeline.finish();
}

} // namespace gerolan
