// The meshing-parameters window: distances from the pinion centre to C, A and E, and the paths of contact.
#include "view/ui/Oknodata.h"

#include <QKeyEvent>
#include <QLabel>

namespace gerolan {

TForm4::TForm4() {
    setObjectName("Form4");
    setWindowTitle("Meshing parameters");
    setFixedSize(260, 190);
    QFont font("MS Sans Serif");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13);
    setFont(font);
    const struct { const char* captionName; const char* caption; const char* valueName; } rows[] = {
        {"Label1", "O<sub>1</sub>C =", "Label9"},  {"Label2", "O<sub>1</sub>A =", "Label10"},
        {"Label3", "O<sub>1</sub>E =", "Label11"}, {"Label4", "AC  =", "Label12"},
        {"Label5", "CE  =", "Label13"},            {"Label6", "α<sub>tw</sub> =", "Label14"},
    };
    int y = 12;
    for (const auto& row : rows) {
        auto* caption = new QLabel(QString::fromUtf8(row.caption), this);
        caption->setObjectName(row.captionName);
        caption->setTextFormat(Qt::RichText);
        caption->setGeometry(16, y, 70, 22);
        auto* value = new QLabel(this);
        value->setObjectName(row.valueName);
        value->setGeometry(90, y, 150, 22);
        y += 28;
    }
}

void TForm4::keyPressEvent(QKeyEvent*) { close(); }

} // namespace gerolan
