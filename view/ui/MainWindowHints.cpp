// The main window's field tooltips, and the units beside the fields where the row leaves room for them.
#include "view/ui/MainWindowHints.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QStyle>

#include "core/MainFieldHints.h"
#include "view/ui/FieldHints.h"
#include "view/ui/SymbolLabel.h"

namespace gerolan {

namespace {

// The space kept between a unit and its field.
constexpr int kUnitGap = 2;

// The part of the window a control covers: a label only where its text stands (a subscript's box
// reaches into the row below it), any other control its whole box.
QRect coveredArea(const QWidget& control) {
    const auto* label = qobject_cast<const QLabel*>(&control);
    if (!label) return control.geometry();
    const QFontMetrics metrics(label->font());
    const QSize textSize(metrics.horizontalAdvance(label->text()), metrics.height());
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), textSize, label->geometry());
}

// True when no other control of the window, shown or not, covers any part of `area`.
bool roomFree(const QWidget& window, const QRect& area) {
    for (const QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (coveredArea(*control).intersects(area)) return false;
    return true;
}

void addUnitLabel(QWidget& window, const FieldHint& hint) {
    const auto* field = window.findChild<QLineEdit*>(QString::fromStdString(hint.control));
    if (!field) return;
    const QString unit = QString::fromUtf8(hint.unit.label.data(), static_cast<qsizetype>(hint.unit.label.size()));
    const QFont font = smallButtonFont();
    const int width = QFontMetrics(font).horizontalAdvance(unit) + kUnitGap;
    const QRect area(field->x() - kUnitGap - width, field->y(), width, field->height());
    if (!roomFree(window, area)) return;
    auto* label = new QLabel(unit, &window);
    label->setObjectName(QString::fromStdString("Unit" + hint.control));
    label->setFont(font);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(area);
    label->setToolTip(field->toolTip());
}

} // namespace

void showMainWindowHints(QWidget& window) {
    showFieldHints(window, mainFieldHints());
    for (const FieldHint& hint : mainFieldHints())
        if (!hint.unit.label.empty()) addUnitLabel(window, hint);
}

} // namespace gerolan
