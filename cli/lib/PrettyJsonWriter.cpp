// JSON written as it is made, in the layout of nlohmann's dump(1), into a byte sink in blocks.
#include "cli/lib/PrettyJsonWriter.h"

namespace gerolan {

namespace {

// Text is handed to the sink in blocks of about this size.
constexpr std::size_t kBlockSize = std::size_t{1} << 16;

} // namespace

PrettyJsonWriter::PrettyJsonWriter(ByteSink& sink) : sink_(sink) { buffer_.reserve(2 * kBlockSize); }

void PrettyJsonWriter::openObject() { open(nullptr, '{', '}'); }
void PrettyJsonWriter::openArray() { open(nullptr, '[', ']'); }
void PrettyJsonWriter::openObject(std::string_view key) { open(&key, '{', '}'); }
void PrettyJsonWriter::openArray(std::string_view key) { open(&key, '[', ']'); }

void PrettyJsonWriter::close() {
    const Open closed = open_.back();
    open_.pop_back();
    if (!closed.empty) {
        put("\n");
        indent(open_.size());
    }
    put(std::string_view(&closed.closing, 1));
}

void PrettyJsonWriter::value(const nlohmann::ordered_json& value) {
    startItem(nullptr);
    putIndented(value.dump(1));
}

void PrettyJsonWriter::member(std::string_view key, const nlohmann::ordered_json& value) {
    startItem(&key);
    putIndented(value.dump(1));
}

bool PrettyJsonWriter::finish() {
    put("\n");
    flush();
    return !failed_;
}

// A member or element goes on a line of its own, after a comma when it is not the first.
void PrettyJsonWriter::startItem(const std::string_view* key) {
    if (open_.empty()) return;
    put(open_.back().empty ? "\n" : ",\n");
    open_.back().empty = false;
    indent(open_.size());
    if (key == nullptr) return;
    put(nlohmann::ordered_json(*key).dump());
    put(": ");
}

void PrettyJsonWriter::open(const std::string_view* key, char opening, char closing) {
    startItem(key);
    put(std::string_view(&opening, 1));
    open_.push_back({closing, true});
}

void PrettyJsonWriter::put(std::string_view text) {
    if (failed_) return;
    buffer_.append(text);
    if (buffer_.size() >= kBlockSize) flush();
}

// The text of a value dumped by itself, its lines indented to the depth where it stands: every
// line end of dump(1) is one of the layout's (a text's own line ends are escaped).
void PrettyJsonWriter::putIndented(std::string_view text) {
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        put(text.substr(0, end + 1));
        indent(open_.size());
        text.remove_prefix(end + 1);
    }
    put(text);
}

void PrettyJsonWriter::indent(std::size_t depth) {
    if (failed_) return;
    buffer_.append(depth, ' ');
}

void PrettyJsonWriter::flush() {
    if (!failed_ && !buffer_.empty() && !sink_.write(buffer_.data(), buffer_.size())) failed_ = true;
    buffer_.clear();
}

} // namespace gerolan
