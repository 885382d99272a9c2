// The pages of the printed report: A4 within margins of 15 mm, the header and "page N of M" on
// every page, text wrapped to its width, and blocks that go on to a new page when this one is full.
#pragma once

#include <QFont>
#include <QPdfWriter>
#include <QRectF>
#include <QString>
#include <memory>

#include "report/ReportHeader.h"

class QPainter;
class QTextLayout;

namespace gerolan {

inline constexpr double kReportMargin = 42.5;  // 15 mm in points

// The report's font at `size` points.
QFont reportFont(double size, bool bold = false, bool italic = false);

// A text laid out in lines no wider than its width, broken between words or, for a word longer
// than the width, within it.
class WrappedText {
public:
    WrappedText(const QString& text, const QFont& font, double width, QPaintDevice& device);
    WrappedText(WrappedText&&) noexcept;
    ~WrappedText();
    double height() const { return height_; }
    void draw(QPainter& painter, QPointF topLeft) const;

private:
    std::unique_ptr<QTextLayout> layout_;
    double height_ = 0;
};

// Lays blocks down the pages. Run once without a painter to count the pages, then with one to
// draw them: both runs break the pages at the same places.
class ReportPages {
public:
    ReportPages(QPdfWriter& writer, QPainter* painter, const ReportHeader& header, int pageCount);

    // Null while the pages are only counted.
    QPainter* painter() const { return painter_; }
    QPaintDevice& device() const { return writer_; }
    double width() const { return frame_.width(); }
    double left() const { return frame_.left(); }
    // The page being laid, from 0, and how many there are so far.
    int page() const { return page_; }
    int pageCount() const { return page_ + 1; }

    // True when a block of `height` fits on this page below what is laid.
    bool fits(double height) const { return y_ + height <= bodyBottom_; }
    // Goes on to a new page unless `height` fits on this one; true when it did.
    bool makeRoom(double height);
    // The next `height` of the page across the width, on a new page where this one has no room.
    QRectF take(double height);
    void skip(double height) { y_ = std::min(y_ + height, bodyBottom_); }

private:
    void startPage();
    double headerHeight() const;

    QPdfWriter& writer_;
    QPainter* painter_;
    ReportHeader header_;
    int pageTotal_;
    QRectF frame_;
    QString headLine_, designLine_;
    double bodyTop_ = 0, bodyBottom_ = 0, y_ = 0;
    int page_ = 0;
};

} // namespace gerolan
