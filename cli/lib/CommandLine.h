// The command line of gerolan-cli: its arguments, its usage text and one whole run.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/lib/MemberTable.h"

namespace gerolan {

inline constexpr int kExitRefused = 2;
// The data file could not be written (the system's reason is on stderr).
inline constexpr int kExitSaveFailed = 1;

struct Setting {
    const Member* member = nullptr;
    std::string value;
};

struct Arguments {
    std::vector<Setting> settings;
    bool report = false;
    std::optional<std::string> dataFile;
    bool help = false;
};

// The arguments, or the reason they are malformed in `problem`.
std::optional<Arguments> parseArguments(const std::vector<std::string_view>& args, std::string& problem);
std::string usageText();
// One run: the start, the settings in order, the closing OKs and the report. Returns the exit status.
int runCli(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err);

} // namespace gerolan
