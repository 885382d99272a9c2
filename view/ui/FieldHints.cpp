// Puts the tooltips of a window's fields on its controls, found by their object names.
#include "view/ui/FieldHints.h"

#include <QString>
#include <QWidget>

namespace gerolan {

namespace {

// As rich text, so that a long line is wrapped rather than drawn across the screen.
QString tooltipText(const FieldHint& hint) {
    QString text = QString::fromStdString(fieldHintText(hint)).toHtmlEscaped();
    text.replace('\n', "<br>");
    return "<p>" + text + "</p>";
}

} // namespace

void showFieldHints(QWidget& window, const std::vector<FieldHint>& hints) {
    for (const FieldHint& hint : hints)
        if (auto* field = window.findChild<QWidget*>(QString::fromStdString(hint.control)))
            field->setToolTip(tooltipText(hint));
}

} // namespace gerolan
