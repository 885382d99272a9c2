// The command line of gerolan-cli: its arguments, its usage text and one whole run.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "session/MemberTable.h"

namespace gerolan {

// Exit statuses: a value refused or a malformed command line; the data file or the report could
// not be written (the system's reason is on stderr); a run that went on after error messages.
inline constexpr int kExitRefused = 2;
inline constexpr int kExitWriteFailed = 1;
inline constexpr int kExitWithErrorMessages = 3;

struct Setting {
    const Member* member = nullptr;
    std::string value;
};

struct Arguments {
    std::vector<Setting> settings;
    bool report = false;
    std::optional<std::string> dataFile, dxfFile, stepFile, pdfFile, designMapFile, pictureFile, drawingDataFile;
    // The design opened before the settings, and the one saved after them.
    std::optional<std::string> loadFile, saveDesignFile;
    bool help = false;
};

// The arguments, or the reason they are malformed in `problem`.
std::optional<Arguments> parseArguments(const std::vector<std::string_view>& args, std::string& problem);
std::string usageText();
// One run: the start (or the design opened), the settings in order, the closing OKs, the saved
// design, the files and the report. Returns the exit status.
int runCli(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err);

} // namespace gerolan
