// Where the bytes of a written file go, in order, and a sink that keeps them in memory.
#pragma once

#include <cstddef>
#include <string>

namespace gerolan {

// write returns false when the bytes could not be written.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual bool write(const char* data, std::size_t size) = 0;
};

// Collects the text in memory (tests, small files).
class StringSink final : public ByteSink {
public:
    std::string text;
    bool write(const char* data, std::size_t size) override {
        text.append(data, size);
        return true;
    }
};

} // namespace gerolan
