// The model's view over the Qt windows: controls found by their object names, modal message boxes.
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/View.h"

namespace gerolan {

class QtView final : public View {
public:
    // Shows one message box; the default is a modal box with one OK button.
    using MessagePresenter = std::function<void(const QString& caption, const QString& text)>;

    QtView();

    void registerWindow(Window window, QWidget* widget);
    QWidget* window(Window window) const;
    void setMessagePresenter(MessagePresenter presenter) { presenter_ = std::move(presenter); }
    void setMeshRepaint(std::function<void()> repaint) { repaint_ = std::move(repaint); }
    void setBacklashWindowRunner(std::function<void()> runner) { backlashRunner_ = std::move(runner); }
    // Focus changes asked for by the model go through here, so the window can tell them
    // from the user's own.
    void setFocusHandler(std::function<void(QWidget*)> handler) { focusHandler_ = std::move(handler); }

    // While the mesh is painted, messages wait; they are shown once the paint event has
    // returned, each distinct message once. A paint that the model did not ask for (the
    // picture uncovered by the message box itself) does not show again a message already
    // shown after an earlier paint of the same picture.
    void beginPaint() { painting_ = true; }
    void endPaint();

    void showMessage(std::string_view caption, std::string_view text) override;
    // The text of the message the model asked for last, line breaks as new lines.
    const QString& lastMessage() const { return lastMessage_; }
    // How many messages the model has asked for so far.
    int messagesAsked() const { return messagesAsked_; }
    void setText(Window w, std::string_view control, std::string_view text) override;
    std::string text(Window w, std::string_view control) const override;
    void setFocus(Window w, std::string_view control) override;
    void setVisible(Window w, std::string_view control, bool visible) override;
    void setEnabled(Window w, std::string_view control, bool enabled) override;
    void setReadOnly(Window w, std::string_view control, bool readOnly) override;
    void setChecked(Window w, std::string_view control, bool checked) override;
    bool isChecked(Window w, std::string_view control) const override;
    bool isWindowVisible(Window w) const override;
    Window activeWindow() const override;
    void repaintMesh() override;
    void runBacklashWindow() override;

    QWidget* control(Window w, std::string_view name) const;

private:
    using Message = std::pair<QString, QString>;
    void present(const QString& caption, const QString& text);
    void showWaitingMessages();

    // At most this many distinct messages of one paint wait to be shown.
    static constexpr std::size_t kMostWaitingMessages = 16;

    std::array<QWidget*, 8> windows_{};
    MessagePresenter presenter_;
    std::function<void()> repaint_, backlashRunner_;
    std::function<void(QWidget*)> focusHandler_;
    bool painting_ = false;
    int presenting_ = 0;
    std::vector<Message> waiting_;
    std::vector<Message> shownAfterPaint_;
    QString lastMessage_;
    int messagesAsked_ = 0;
    QTimer waitingTimer_;
};

} // namespace gerolan
