// Puts the tooltips of a window's fields on its controls, found by their object names.
#include "view/ui/FieldHints.h"

#include <QString>
#include <QWidget>

namespace gerolan {

void showFieldHints(QWidget& window, const std::vector<FieldHint>& hints) {
    for (const FieldHint& hint : hints)
        if (auto* field = window.findChild<QWidget*>(QString::fromStdString(hint.control)))
            field->setToolTip(QString::fromStdString(fieldHintText(hint)));
}

} // namespace gerolan
