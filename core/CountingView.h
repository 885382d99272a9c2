// A view that passes everything on to another view and counts the messages shown through it.
#pragma once

#include "core/View.h"

namespace gerolan {

// Put in front of a state's view for the length of one computation, it tells whether that
// computation showed a message.
class CountingView final : public View {
public:
    explicit CountingView(View* shown) : shown_(shown) {}

    int messages() const { return messages_; }

    void showMessage(std::string_view caption, std::string_view text) override {
        ++messages_;
        shown_->showMessage(caption, text);
    }
    void setText(Window w, std::string_view control, std::string_view text) override { shown_->setText(w, control, text); }
    std::string text(Window w, std::string_view control) const override { return shown_->text(w, control); }
    void setFocus(Window w, std::string_view control) override { shown_->setFocus(w, control); }
    void setVisible(Window w, std::string_view control, bool on) override { shown_->setVisible(w, control, on); }
    void setEnabled(Window w, std::string_view control, bool on) override { shown_->setEnabled(w, control, on); }
    void setReadOnly(Window w, std::string_view control, bool on) override { shown_->setReadOnly(w, control, on); }
    void setChecked(Window w, std::string_view control, bool on) override { shown_->setChecked(w, control, on); }
    bool isChecked(Window w, std::string_view control) const override { return shown_->isChecked(w, control); }
    bool isWindowVisible(Window w) const override { return shown_->isWindowVisible(w); }
    Window activeWindow() const override { return shown_->activeWindow(); }
    void repaintMesh() override { shown_->repaintMesh(); }
    void runBacklashWindow() override { shown_->runBacklashWindow(); }

private:
    View* shown_;
    int messages_ = 0;
};

} // namespace gerolan
