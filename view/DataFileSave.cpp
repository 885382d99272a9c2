// The Data button: its checks, and the save of the data file through a temporary file beside the target.
#include "view/DataFileSave.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/InputError.h"

namespace gerolan {

namespace {

// The bytes go to an open file descriptor; the first failure keeps its errno.
class FileSink final : public ByteSink {
public:
    explicit FileSink(int fd) : fd_(fd) {}
    int error = 0;

    bool write(const char* data, std::size_t size) override {
        while (size > 0) {
            const ssize_t done = ::write(fd_, data, size);
            if (done < 0) {
                if (errno == EINTR) continue;
                error = errno;
                return false;
            }
            data += done;
            size -= static_cast<std::size_t>(done);
        }
        return true;
    }

private:
    int fd_;
};

void reportSystemError(GearPairState& s, int error) { s.view->showMessage(kErrorCaption, std::strerror(error)); }

// Creates a new temporary file beside `path`; returns its descriptor or -1 with errno set.
int createTemporary(const std::string& path, std::string& name) {
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        name = temporaryFileName(path, attempt);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Flushes and closes the temporary file and puts it in place of `path`; 0 or the errno.
int commitTemporary(int fd, const std::string& name, const std::string& path) {
    int error = 0;
    if (::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(name.c_str(), path.c_str()) != 0) error = errno;
    return error;
}

} // namespace

bool checkTeethForSaving(GearPairState& s) {
    const char* message = nullptr;
    const char* field = nullptr;
    if (s.drawnTeeth1 > kMostSavedTeeth) {
        message = kTooManyPinionTeeth;
        field = "Edit19";
    } else if (s.drawnTeeth2 > kMostSavedTeeth) {
        message = kTooManyWheelTeeth;
        field = "Edit20";
    } else {
        return true;
    }
    s.view->showMessage(kErrorCaption, message);
    s.view->setFocus(Window::Main, field);
    setInputError(s);
    return false;
}

std::string temporaryFileName(const std::string& path, int attempt) {
    return path + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
}

bool saveDataFile(GearPairState& s, const std::string& path, const std::string& nameLine,
                  const ProgressCallback& progress, int workers) {
    if (!checkTeethForSaving(s)) return false;
    // A refused entry leaves the composition without effect: there is no mesh to save.
    if (s.inputError == 1) return false;

    std::string temporary;
    const int fd = createTemporary(path, temporary);
    if (fd < 0) {
        reportSystemError(s, errno);
        return false;
    }
    FileSink file(fd);
    s.savingData = 1;
    const WriteOutcome outcome = writeContourData(s, nameLine, file, progress, workers);
    s.savingData = 0;

    int error = 0;
    if (outcome == WriteOutcome::Written) {
        error = commitTemporary(fd, temporary, path);
    } else {
        ::close(fd);
        error = outcome == WriteOutcome::WriteFailed ? file.error : 0;
    }
    if (outcome == WriteOutcome::Written && error == 0) return true;

    ::unlink(temporary.c_str());
    if (outcome == WriteOutcome::NotFinite) s.view->showMessage(kErrorCaption, kNotFiniteContour);
    else if (error != 0) reportSystemError(s, error);
    return false;
}

} // namespace gerolan
