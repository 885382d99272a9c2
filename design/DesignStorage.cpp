// Design files on the disk: read within the size limit, saved through the atomic save.
#include "design/DesignStorage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "design/DesignFile.h"
#include "save/AtomicFile.h"

namespace gerolan {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string tooLarge() { return "larger than " + std::to_string(kLargestDesignFile / (1024 * 1024)) + " MB"; }

} // namespace

std::optional<std::string> loadDesignText(const std::string& path, std::string& problem) {
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        problem = std::strerror(errno);
        return std::nullopt;
    }
    // One byte beyond the limit tells a file that is too large without reading all of it.
    std::string text(kLargestDesignFile + 1, '\0');
    const std::size_t read = std::fread(text.data(), 1, text.size(), file.get());
    if (std::ferror(file.get())) {
        problem = std::strerror(errno);
        return std::nullopt;
    }
    if (read > kLargestDesignFile) {
        problem = tooLarge();
        return std::nullopt;
    }
    text.resize(read);
    return text;
}

bool saveDesign(const GearPairState& s, const std::string& path, std::string& problem) {
    const std::string text = writeDesign(s, problem);
    if (text.empty()) {
        problem = path + ": " + problem;
        return false;
    }
    problem = saveWholeText(path, text, "design");
    return problem.empty();
}

} // namespace gerolan
