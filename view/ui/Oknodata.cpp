// The meshing-parameters window: distances from the pinion centre to C, A and E, and the paths of contact.
#include "view/ui/Oknodata.h"

#include <QKeyEvent>
#include <QLabel>
#include <string_view>

#include "view/ui/WindowFonts.h"

namespace gerolan {

TForm4::TForm4() {
    setObjectName("Form4");
    setWindowTitle("Meshing parameters");
    setFixedSize(250, 196);
    setFont(sansSerifFont(13));
    const struct { const char* captionName; const char* caption; const char* valueName; } rows[] = {
        {"Label1", "O<sub>1</sub>C =", "Label9"},  {"Label2", "O<sub>1</sub>A =", "Label10"},
        {"Label3", "O<sub>1</sub>E =", "Label11"}, {"Label4", "AC  =", "Label12"},
        {"Label5", "CE  =", "Label13"},            {"Label6", "α<sub>tw</sub> =", "Label14"},
    };
    QFont italic = sansSerifFont(14);
    italic.setItalic(true);
    int y = 12;
    for (const auto& row : rows) {
        auto* caption = new QLabel(QString::fromUtf8(row.caption), this);
        caption->setObjectName(row.captionName);
        caption->setFont(italic);
        caption->setGeometry(18, y, 62, 24);
        auto* value = new QLabel(this);
        value->setObjectName(row.valueName);
        value->setFont(arialFont(13, true));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The angle carries its unit in its text; the lengths have theirs beside them.
        const bool angle = std::string_view(row.valueName) == "Label14";
        value->setGeometry(84, y, angle ? 142 : 108, 24);
        if (!angle) {
            auto* unit = new QLabel("[mm]", this);
            unit->setGeometry(198, y, 40, 24);
            units_[value] = unit;
            value->installEventFilter(this);
        }
        y += 29;
    }
}

// A length's unit is shown and hidden with its value (the AC row of the coaxial pair).
bool TForm4::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        if (auto unit = units_.find(watched); unit != units_.end())
            unit->second->setVisible(event->type() == QEvent::ShowToParent);
    }
    return QDialog::eventFilter(watched, event);
}

void TForm4::keyPressEvent(QKeyEvent*) { close(); }

} // namespace gerolan
