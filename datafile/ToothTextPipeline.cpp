// The data file's teeth formatted on worker threads, a few lamellas at a time, and written in the
// order of the file by the thread that formatted them.
#include "datafile/ToothTextPipeline.h"

#include <algorithm>

namespace gerolan {

namespace {

// The most text of one part: it stays in the second-level cache of the core that formats it,
// beside the coordinates and the digit table it reads, until the sink has copied it.
constexpr std::size_t kPartBytes = std::size_t{256} << 10;

} // namespace

GearFormat::GearFormat(const ToothBlockLayout& layout, const LamellaTurn& turn)
    : layout(layout), turn(turn),
      lamellasPerPart(static_cast<int>(std::max<std::size_t>(1, kPartBytes / lamellaCapacity(layout)))) {}

ToothTextPipeline::ToothTextPipeline(ByteSink& sink, int workers, const ProgressCallback& progress, int totalTeeth)
    : sink_(sink), progress_(progress), totalTeeth_(totalTeeth) {
    const int slotCount = workers > 0 ? workers + 4 : 1;
    for (int i = 0; i < slotCount; ++i) slots_.push_back(std::make_unique<QueuedTooth>());
    for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { work(); });
}

ToothTextPipeline::~ToothTextPipeline() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    workAvailable_.notify_all();
    turnPassed_.notify_all();
    for (std::thread& t : threads_) t.join();
}

bool ToothTextPipeline::failed() {
    std::lock_guard<std::mutex> lock(mutex_);
    return failedLocked();
}

void ToothTextPipeline::writeText(std::string_view text) {
    std::unique_lock<std::mutex> lock(mutex_);
    waitForWrittenTeeth(lock, queued_);
    if (!failedLocked() && !sink_.write(text.data(), text.size())) fail(WriteOutcome::WriteFailed);
}

void ToothTextPipeline::queueTooth(int k, const ToothPoints& points, const GearFormat& format) {
    std::unique_lock<std::mutex> lock(mutex_);
    // A slot is free again once the tooth that had it is written.
    waitForWrittenTeeth(lock, queued_ + 1 - static_cast<long>(slots_.size()));
    if (failedLocked()) return;
    QueuedTooth& tooth = slotOf(queued_);
    tooth.k = k;
    tooth.points = points;
    tooth.format = &format;
    tooth.parts = (format.turn.count + format.lamellasPerPart - 1) / format.lamellasPerPart;
    ++queued_;
    if (!threads_.empty()) {
        lock.unlock();
        workAvailable_.notify_all();
        return;
    }
    // Without workers the calling thread writes the tooth itself.
    for (int part = 0; part < tooth.parts && !failedLocked(); ++part) {
        const WriteOutcome outcome = writePart(formatPart(tooth, part, callerText_), callerText_);
        if (outcome != WriteOutcome::Written) fail(outcome);
    }
    if (failedLocked()) return;
    ++written_.tooth;
    reportProgress(lock);
}

WriteOutcome ToothTextPipeline::finish() {
    std::unique_lock<std::mutex> lock(mutex_);
    waitForWrittenTeeth(lock, queued_);
    return outcome_;
}

void ToothTextPipeline::advance(PartPosition& position) {
    if (++position.part == slotOf(position.tooth).parts) {
        ++position.tooth;
        position.part = 0;
    }
}

// The first failure is the outcome; every thread that waits for a turn or a tooth sees it.
void ToothTextPipeline::fail(WriteOutcome outcome) {
    if (!failedLocked()) outcome_ = outcome;
    turnPassed_.notify_all();
    toothWritten_.notify_all();
}

FormattedBlock ToothTextPipeline::formatPart(const QueuedTooth& tooth, int part, std::vector<char>& text) {
    const GearFormat& format = *tooth.format;
    const int first = part * format.lamellasPerPart;
    const LamellaRange lamellas{first, std::min(first + format.lamellasPerPart, format.turn.count)};
    return formatToothPart(tooth.k, tooth.points, format.layout, format.turn, lamellas, text);
}

WriteOutcome ToothTextPipeline::writePart(const FormattedBlock& block, const std::vector<char>& text) {
    if (!block.finite) return WriteOutcome::NotFinite;
    return sink_.write(text.data(), block.size) ? WriteOutcome::Written : WriteOutcome::WriteFailed;
}

// Takes the next part, formats it and writes it once the part before it is written. The write
// is the sink's own copy of the text, made outside the lock while the other workers format.
void ToothTextPipeline::work() {
    std::vector<char> text;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        workAvailable_.wait(lock, [this] { return stopping_ || (!failedLocked() && taken_.tooth < queued_); });
        if (stopping_) return;
        const PartPosition part = taken_;
        advance(taken_);
        const QueuedTooth& tooth = slotOf(part.tooth);
        lock.unlock();
        const FormattedBlock block = formatPart(tooth, part.part, text);
        lock.lock();
        turnPassed_.wait(lock, [&] { return stopping_ || failedLocked() || written_ == part; });
        if (written_ != part) continue;
        lock.unlock();
        const WriteOutcome outcome = writePart(block, text);
        lock.lock();
        if (outcome != WriteOutcome::Written) {
            fail(outcome);
            continue;
        }
        advance(written_);
        turnPassed_.notify_all();
        if (written_.part == 0) toothWritten_.notify_one();
    }
}

// Waits until `teeth` teeth are written or the writing has failed, reporting each written tooth.
void ToothTextPipeline::waitForWrittenTeeth(std::unique_lock<std::mutex>& lock, long teeth) {
    for (;;) {
        reportProgress(lock);
        if (failedLocked() || written_.tooth >= teeth) return;
        toothWritten_.wait(lock);
    }
}

// The callback runs without the lock, so the workers go on meanwhile; false cancels the writing.
void ToothTextPipeline::reportProgress(std::unique_lock<std::mutex>& lock) {
    while (progress_ && !failedLocked() && reported_ < written_.tooth) {
        const int written = static_cast<int>(++reported_);
        lock.unlock();
        const bool goOn = progress_(written, totalTeeth_);
        lock.lock();
        if (!goOn) fail(WriteOutcome::Cancelled);
    }
}

} // namespace gerolan
