// The progress window of long work: what runs, a busy bar and Cancel.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace gerolan {

class WorkProgress final : public QDialog {
    Q_OBJECT
public:
    // Over `window`, modal to every window of the program. `cancel` asks the work to stop and
    // tells whether it will; Cancel, Esc and the close button all ask it.
    WorkProgress(QWidget& window, const QString& label, std::function<bool()> cancel);

    QPushButton* cancelButton() const { return cancelButton_; }
    QLabel* label() const { return label_; }

    void reject() override;

private:
    std::function<bool()> cancel_;
    QLabel* label_;
    QPushButton* cancelButton_;
};

} // namespace gerolan
