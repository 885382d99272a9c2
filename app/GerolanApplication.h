// The application object: its hook sees every mouse press before the target control takes the focus.
#pragma once

#include <QApplication>

#include "core/GearPairState.h"

namespace gerolan {

class GerolanApplication final : public QApplication {
public:
    GerolanApplication(int& argc, char** argv);

    void setState(GearPairState* state) { state_ = state; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void mouseHook(QObject* receiver, QEvent* event);

    GearPairState* state_ = nullptr;
};

} // namespace gerolan
