// A Qt application on the offscreen platform for the time of one export, where the process has
// none (the command line): the fonts of the report's and the picture's text need one.
#pragma once

#include <QGuiApplication>
#include <optional>

namespace gerolan {

class OffscreenApplication {
public:
    // Starts one only when no Qt application runs; Qt's notes about the platform are then kept
    // off stderr, which the command line keeps for the program's own messages.
    OffscreenApplication();
    OffscreenApplication(const OffscreenApplication&) = delete;
    OffscreenApplication& operator=(const OffscreenApplication&) = delete;

private:
    // The application's arguments, which it keeps (and may shorten) while it lives.
    char name_[12] = "gerolan-cli", option_[10] = "-platform", platform_[10] = "offscreen";
    char* argv_[4] = {name_, option_, platform_, nullptr};
    int argc_ = 3;
    std::optional<QGuiApplication> application_;
};

} // namespace gerolan
