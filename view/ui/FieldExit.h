// When a field of a dialog counts as left or entered with Enter, and a guard against re-entry of its entries.
#pragma once

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>

namespace gerolan {

// A field is left when the focus moves to another control of its window. A switch to another
// window or a popup (the message box of an entry among them) leaves the field's focus in place.
inline bool leavesField(const QEvent* event) {
    if (event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

inline bool isEnterKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// While one entry of a window runs, the focus changes it makes (back to a refused field) are
// the program's, not the user's, and start no other entry.
class EntryGuard {
public:
    template <class Entry>
    void run(Entry&& entry) {
        if (running_) return;
        running_ = true;
        entry();
        running_ = false;
    }
    bool running() const { return running_; }

private:
    bool running_ = false;
};

} // namespace gerolan
