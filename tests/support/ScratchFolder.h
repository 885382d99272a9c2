// A fresh folder under /tmp for the files of one test, and whole files read and written byte for byte.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace gerolan {

// Made as /tmp/gerolan-<stem>-XXXXXX; removed with everything in it when the object ends.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& stem) : path_("/tmp/gerolan-" + stem + "-XXXXXX") {
        if (::mkdtemp(path_.data()) == nullptr) throw std::system_error(errno, std::generic_category(), path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string at(const std::string& name) const { return path_ + "/" + name; }

    // The entries of the folder, or of one of its subfolders, hidden ones included, sorted; none
    // when it cannot be read.
    std::vector<std::string> names(const std::string& subfolder = "") const {
        std::vector<std::string> found;
        std::error_code unreadable;
        for (std::filesystem::directory_iterator entry(at(subfolder), unreadable), end; entry != end;
             entry.increment(unreadable))
            found.push_back(entry->path().filename());
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    std::string path_;
};

// The bytes of the file; empty when it cannot be read.
inline std::string fileContents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void putFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace gerolan
