// The progress window of long work: what runs, a busy bar and Cancel.
#include "app/WorkProgress.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace gerolan {

WorkProgress::WorkProgress(QWidget& window, const QString& label, std::function<bool()> cancel)
    : QDialog(&window), cancel_(std::move(cancel)), label_(new QLabel(label, this)),
      cancelButton_(new QPushButton("Cancel", this)) {
    setObjectName("workProgress");
    setWindowTitle(QCoreApplication::applicationName());
    setWindowModality(Qt::ApplicationModal);
    cancelButton_->setObjectName("cancelButton");
    auto* bar = new QProgressBar(this);
    bar->setRange(0, 0);  // the exports tell no share done: a busy bar
    bar->setTextVisible(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(bar);
    layout->addLayout(buttons);
    setMinimumWidth(360);
    connect(cancelButton_, &QPushButton::clicked, this, &WorkProgress::reject);
}

// The window stays until the work has ended; a cancel taken says so.
void WorkProgress::reject() {
    if (!cancelButton_->isEnabled() || !cancel_()) return;
    cancelButton_->setEnabled(false);
    label_->setText("Cancelling...");
}

} // namespace gerolan
