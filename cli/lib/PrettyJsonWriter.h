// JSON written as it is made, in the layout of nlohmann's dump(1), into a byte sink in blocks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "save/ByteSink.h"

namespace gerolan {

// Writes the text that dump(1) gives for the tree that the calls describe (one space of indent a
// level, each member and element on a line of its own, "{}" and "[]" when empty), without the
// tree: a file of any size is written with a block of text in memory, and a value that is a tree
// of its own (a row of numbers) only while it is written. Each open has its close.
class PrettyJsonWriter {
public:
    explicit PrettyJsonWriter(ByteSink& sink);

    // An object or array that is the root or the next element of the array open.
    void openObject();
    void openArray();
    // An object or array that is the member `key` of the object open.
    void openObject(std::string_view key);
    void openArray(std::string_view key);
    void close();

    // A value (a number, a text, or a tree of its own) as the root or the next element of the
    // array open, or as the member `key` of the object open.
    void value(const nlohmann::ordered_json& value);
    void member(std::string_view key, const nlohmann::ordered_json& value);

    // The line end after the root and the text still held; false when the sink refused bytes.
    bool finish();
    // The sink refused bytes: nothing more is written, and the caller may stop early.
    bool failed() const { return failed_; }

private:
    struct Open {
        char closing;
        bool empty;
    };

    void startItem(const std::string_view* key);
    void open(const std::string_view* key, char opening, char closing);
    void put(std::string_view text);
    void putIndented(std::string_view text);
    void indent(std::size_t depth);
    void flush();

    ByteSink& sink_;
    std::string buffer_;
    std::vector<Open> open_;
    bool failed_ = false;
};

} // namespace gerolan
