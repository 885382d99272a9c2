// The model's view over the Qt windows: controls found by their object names, modal message boxes.
#include "view/ui/QtView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalBlocker>

#include <algorithm>

namespace gerolan {

namespace {

QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void showModalBox(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

template <class List>
bool holds(const List& list, const typename List::value_type& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace

QtView::QtView() : presenter_(showModalBox) {
    waitingTimer_.setSingleShot(true);
    waitingTimer_.setInterval(0);
    QObject::connect(&waitingTimer_, &QTimer::timeout, [this] { showWaitingMessages(); });
}

void QtView::registerWindow(Window w, QWidget* widget) { windows_[static_cast<std::size_t>(w)] = widget; }

QWidget* QtView::window(Window w) const { return windows_[static_cast<std::size_t>(w)]; }

QWidget* QtView::control(Window w, std::string_view name) const {
    QWidget* top = window(w);
    if (!top) return nullptr;
    const QString objectName = toQString(name);
    if (top->objectName() == objectName) return top;
    return top->findChild<QWidget*>(objectName);
}

void QtView::endPaint() {
    painting_ = false;
    if (!waiting_.empty()) waitingTimer_.start();
}

// Runs after the paint event, outside it. While a box is open the messages keep waiting; the
// box's closing brings them back here.
void QtView::showWaitingMessages() {
    if (presenting_ > 0) return;
    std::vector<Message> waiting;
    waiting.swap(waiting_);
    for (const Message& message : waiting) {
        if (holds(shownAfterPaint_, message)) continue;
        shownAfterPaint_.push_back(message);
        present(message.first, message.second);
    }
}

void QtView::showMessage(std::string_view caption, std::string_view text) {
    // A message line break is a carriage return; the box shows it as a new line.
    QString body = toQString(text);
    body.replace(QChar('\r'), QChar('\n'));
    lastMessage_ = body;
    ++messagesAsked_;
    Message message(toQString(caption), body);
    if (painting_) {
        const bool repeat = holds(waiting_, message) || holds(shownAfterPaint_, message);
        if (!repeat && waiting_.size() < kMostWaitingMessages) waiting_.push_back(std::move(message));
        return;
    }
    present(message.first, message.second);
}

void QtView::present(const QString& caption, const QString& text) {
    ++presenting_;
    presenter_(caption, text);
    --presenting_;
    if (presenting_ == 0 && !waiting_.empty()) waitingTimer_.start();
}

void QtView::setText(Window w, std::string_view name, std::string_view text) {
    QWidget* c = control(w, name);
    const QString value = toQString(text);
    if (auto* edit = qobject_cast<QLineEdit*>(c)) edit->setText(value);
    else if (auto* label = qobject_cast<QLabel*>(c)) label->setText(value);
    else if (auto* button = qobject_cast<QAbstractButton*>(c)) button->setText(value);
    else if (auto* group = qobject_cast<QGroupBox*>(c)) group->setTitle(value);
}

std::string QtView::text(Window w, std::string_view name) const {
    QWidget* c = control(w, name);
    if (auto* edit = qobject_cast<QLineEdit*>(c)) return edit->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(c)) return label->text().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(c)) return button->text().toStdString();
    return {};
}

void QtView::setFocus(Window w, std::string_view name) {
    QWidget* c = control(w, name);
    if (!c) return;
    if (focusHandler_) focusHandler_(c);
    else c->setFocus(Qt::OtherFocusReason);
}

void QtView::setVisible(Window w, std::string_view name, bool visible) {
    if (QWidget* c = control(w, name)) c->setVisible(visible);
}

void QtView::setEnabled(Window w, std::string_view name, bool enabled) {
    if (QWidget* c = control(w, name)) c->setEnabled(enabled);
}

void QtView::setReadOnly(Window w, std::string_view name, bool readOnly) {
    if (auto* edit = qobject_cast<QLineEdit*>(control(w, name))) edit->setReadOnly(readOnly);
}

void QtView::setChecked(Window w, std::string_view name, bool checked) {
    // A change from code emits no click, so no click handler runs; a window whose layout follows
    // a box still hears of it through the box's toggled signal.
    if (auto* button = qobject_cast<QAbstractButton*>(control(w, name))) button->setChecked(checked);
}

bool QtView::isChecked(Window w, std::string_view name) const {
    auto* button = qobject_cast<QAbstractButton*>(control(w, name));
    return button && button->isChecked();
}

bool QtView::isWindowVisible(Window w) const {
    QWidget* top = window(w);
    return top && top->isVisible();
}

Window QtView::activeWindow() const {
    QWidget* active = QApplication::activeWindow();
    for (std::size_t i = 0; i < windows_.size(); ++i)
        if (windows_[i] && windows_[i] == active) return static_cast<Window>(i);
    return Window::Main;
}

// The model asks for a new picture: its messages may be shown again.
void QtView::repaintMesh() {
    shownAfterPaint_.clear();
    if (repaint_) repaint_();
}

void QtView::runBacklashWindow() {
    if (backlashRunner_) backlashRunner_();
}

} // namespace gerolan
