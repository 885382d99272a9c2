// A symbol beside a field or a result, with its subscript as a small label of its own.
#include "view/ui/SymbolLabel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

namespace gerolan {

namespace {

// Every attribute is set, so that none is taken over from the window's italic font.
QFont font(const char* family, int pixelSize, bool bold, bool italic) {
    QFont f(family);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// How far the subscript's text sits below the symbol's.
constexpr int kSubscriptDrop = 4;
constexpr int kSlantRoom = 2;

} // namespace

QFont windowFont() { return font("Arial", 13, false, true); }
QFont symbolFont() { return font("Arial", 13, true, true); }
QFont captionFont() { return font("Arial", 12, true, false); }
QFont subscriptFont() { return font("Arial", kSubscriptPixelSize, false, true); }
QFont fieldFont() { return font("MS Sans Serif", 11, true, false); }
QFont smallButtonFont() { return font("Arial", 11, false, false); }

int addSymbol(QWidget* parent, const QString& symbol, const QString& subscript, int x, int y, int height,
              const QFont& symbolLook) {
    // The labels are a little wider than their texts' advance, for the slant of italic letters.
    auto* main = new QLabel(symbol, parent);
    main->setFont(symbolLook);
    const int width = QFontMetrics(symbolLook).horizontalAdvance(symbol);
    main->setGeometry(x, y, width + kSlantRoom, height);
    x += width;
    if (subscript.isEmpty()) return x;
    auto* sub = new QLabel(subscript, parent);
    const QFont small = subscriptFont();
    sub->setFont(small);
    const int subWidth = QFontMetrics(small).horizontalAdvance(subscript);
    sub->setGeometry(x, y + kSubscriptDrop, subWidth + kSlantRoom, height);
    return x + subWidth;
}

} // namespace gerolan
