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
    std::optional<QGuiApplication> application_;
};

} // namespace gerolan
