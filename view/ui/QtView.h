// The model's view over the Qt windows: controls found by their object names, modal message boxes.
#pragma once

#include <QString>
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

    // While the mesh is painted, messages wait and are shown once the paint is over.
    void beginPaint() { painting_ = true; }
    void endPaint();

    void showMessage(std::string_view caption, std::string_view text) override;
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
    void present(const QString& caption, const QString& text);

    std::array<QWidget*, 8> windows_{};
    MessagePresenter presenter_;
    std::function<void()> repaint_, backlashRunner_;
    std::function<void(QWidget*)> focusHandler_;
    bool painting_ = false;
    std::vector<std::pair<QString, QString>> waiting_;
};

} // namespace gerolan
