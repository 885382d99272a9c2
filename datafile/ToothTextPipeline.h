// The data file's teeth formatted on worker threads, a few lamellas at a time, and written in the
// order of the file by the thread that formatted them.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "datafile/DataFileFormat.h"
#include "datafile/DataFileWriter.h"
#include "profile/Lamellas.h"
#include "profile/MeshComposition.h"
#include "save/ByteSink.h"

namespace gerolan {

// How one gear's teeth are written: the block layout, the lamella turn and the lamellas of a part.
struct GearFormat {
    GearFormat(const ToothBlockLayout& layout, const LamellaTurn& turn);
    ToothBlockLayout layout;
    LamellaTurn turn;
    int lamellasPerPart;
};

// Teeth queued in placement order are cut into parts of a few lamellas. A worker formats the next
// part into its own buffer and writes it itself once every part before it is written: the text
// then goes to the sink while it is still in the cache of the core that made it, and the threads
// hand each other nothing but their turn. At most four teeth more than there are workers are
// under way at once, which bounds the memory. Progress is reported, and cancelled, on the thread
// that queues the teeth.
class ToothTextPipeline {
public:
    ToothTextPipeline(ByteSink& sink, int workers, const ProgressCallback& progress, int totalTeeth);
    ~ToothTextPipeline();
    ToothTextPipeline(const ToothTextPipeline&) = delete;
    ToothTextPipeline& operator=(const ToothTextPipeline&) = delete;

    bool failed();
    // Written after every tooth queued before it.
    void writeText(std::string_view text);
    void queueTooth(int k, const ToothPoints& points, const GearFormat& format);
    // Waits for every queued tooth; how the writing ended.
    WriteOutcome finish();

private:
    struct QueuedTooth {
        int k = 0;
        ToothPoints points{};
        const GearFormat* format = nullptr;
        int parts = 1;
    };
    // A part of a queued tooth: the tooth's number in the queue and the part's in the tooth.
    struct PartPosition {
        long tooth = 0;
        int part = 0;
        bool operator==(const PartPosition&) const = default;
    };

    QueuedTooth& slotOf(long tooth) { return *slots_[static_cast<std::size_t>(tooth) % slots_.size()]; }
    void advance(PartPosition& position);
    bool failedLocked() const { return outcome_ != WriteOutcome::Written; }
    void fail(WriteOutcome outcome);
    static FormattedBlock formatPart(const QueuedTooth& tooth, int part, std::vector<char>& text);
    WriteOutcome writePart(const FormattedBlock& block, const std::vector<char>& text);
    void work();
    void waitForWrittenTeeth(std::unique_lock<std::mutex>& lock, long teeth);
    void reportProgress(std::unique_lock<std::mutex>& lock);

    ByteSink& sink_;
    const ProgressCallback& progress_;
    const int totalTeeth_;
    std::vector<std::unique_ptr<QueuedTooth>> slots_;
    std::vector<char> callerText_;  // the parts formatted on the calling thread, without workers
    std::mutex mutex_;
    // workAvailable_: a tooth queued, or the end; turnPassed_: a part written; toothWritten_: the
    // last part of a tooth written, or a failure.
    std::condition_variable workAvailable_, turnPassed_, toothWritten_;
    bool stopping_ = false;
    long queued_ = 0;           // teeth queued
    long reported_ = 0;         // written teeth passed to the progress callback
    PartPosition taken_, written_;  // the next part to format and the next one to write
    WriteOutcome outcome_ = WriteOutcome::Written;
    std::vector<std::thread> threads_;  // last: the workers start on a complete pipeline
};

} // namespace gerolan
