// The pages of the printed report: A4 within margins of 15 mm, the header and "page N of M" on
// every page, text wrapped to its width, and blocks that go on to a new page when this one is full.
#include "report/ui/ReportPages.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <chrono>

namespace gerolan {

namespace {

// Keeps a position that moves down the body of the page, between the header's rule and the
// footer's; take hands out the next block there and makeRoom turns the page when it does not fit.
// Position and page number change alike with and without a painter, while drawing and newPage
// happen only with one, which keeps the two runs in step. The body's limits come from measured
// text heights and must be known before the first startPage.
constexpr double kHeadSize = 10;
constexpr double kHeaderTextSize = 8.5;
constexpr double kFooterSize = 8;
constexpr double kRuleGap = 4;
// The design's name takes at most about this many lines of the header; a longer one is shortened in its middle.
constexpr double kDesignNameLines = 2.8;

QString whenText(std::chrono::system_clock::time_point when) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
    // Shown in the local time zone, to the minute.
    return QDateTime::fromMSecsSinceEpoch(ms).toString("yyyy-MM-dd HH:mm");
}

void drawRule(QPainter& painter, double left, double right, double y) {
    painter.save();
    painter.setPen(QPen(QColor(128, 128, 128), 0.5));
    painter.drawLine(QPointF(left, y), QPointF(right, y));
    painter.restore();
}

// Measured for the given device, so that the height matches the resolution at which the text is
// drawn.
double lineHeight(const QFont& font, QPaintDevice& device) { return QFontMetricsF(font, &device).height(); }

} // namespace

QFont reportFont(double size, bool bold, bool italic) {
    QFont font("DejaVu Sans");
    font.setPointSizeF(size);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

WrappedText::WrappedText(const QString& text, const QFont& font, double width, QPaintDevice& device)
    : layout_(std::make_unique<QTextLayout>(text, font, &device)) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout_->setTextOption(option);
    layout_->beginLayout();
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        // The width decides how much text the line takes, so it has to be set before the height is
        // read and the next line is created. Each line is placed at the sum of the heights above
        // it.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height_));
        height_ += line.height();
    }
    layout_->endLayout();
}

// Defined here because the header only declares QTextLayout, and deleting it through the
// unique_ptr needs the complete type.
WrappedText::WrappedText(WrappedText&&) noexcept = default;
WrappedText::~WrappedText() = default;

void WrappedText::draw(QPainter& painter, QPointF topLeft) const { layout_->draw(&painter, topLeft); }

ReportPages::ReportPages(QPdfWriter& writer, QPainter* painter, const ReportHeader& header, int pageCount)
    : writer_(writer), painter_(painter), header_(header), pageTotal_(pageCount),
      frame_(kReportMargin, kReportMargin, writer.width() - 2 * kReportMargin, writer.height() - 2 * kReportMargin),
      headLine_(QStringLiteral("Gerolan " GEROLAN_VERSION "   Calculation report of an involute gear pair")) {
    const QFontMetricsF metrics(reportFont(kHeaderTextSize), &writer);
    // At a body width of 510 points the name is cut to 2.8 * 510 = 1428 points, which bounds the
    // header's height however long the name is.
    designLine_ = "Design: " + metrics.elidedText(QString::fromStdString(header.designName), Qt::ElideMiddle,
                                                  kDesignNameLines * frame_.width());
    // Two rule gaps between header and body, with the rule in the middle of them; the footer is
    // set off in the same way.
    bodyTop_ = frame_.top() + headerHeight() + 2 * kRuleGap;
    bodyBottom_ = frame_.bottom() - lineHeight(reportFont(kFooterSize), writer) - 2 * kRuleGap;
    startPage();
}

double ReportPages::headerHeight() const {
    // Must add up the same two parts that startPage draws one below the other, or the header would
    // run into the rule.
    return lineHeight(reportFont(kHeadSize, true), writer_) +
           WrappedText(designLine_, reportFont(kHeaderTextSize), frame_.width(), writer_).height();
}

void ReportPages::startPage() {
    // Set before the painter is checked, as the counting run needs the new position too.
    y_ = bodyTop_;
    if (painter_ == nullptr) return;
    QPainter& p = *painter_;
    const double headHeight = lineHeight(reportFont(kHeadSize, true), writer_);
    p.setPen(Qt::black);
    p.setFont(reportFont(kHeadSize, true));
    p.drawText(QRectF(frame_.left(), frame_.top(), frame_.width(), headHeight), Qt::AlignLeft | Qt::AlignVCenter, headLine_);
    p.setFont(reportFont(kHeaderTextSize));
    p.drawText(QRectF(frame_.left(), frame_.top(), frame_.width(), headHeight), Qt::AlignRight | Qt::AlignVCenter,
               whenText(header_.when));
    WrappedText(designLine_, reportFont(kHeaderTextSize), frame_.width(), writer_).draw(p, QPointF(frame_.left(), frame_.top() + headHeight));
    drawRule(p, frame_.left(), frame_.right(), bodyTop_ - kRuleGap);
    drawRule(p, frame_.left(), frame_.right(), bodyBottom_ + kRuleGap);
    p.setPen(Qt::black);
    p.setFont(reportFont(kFooterSize));
    const double footerTop = bodyBottom_ + 2 * kRuleGap;
    // page_ counts from 0, so the first of three pages reads "page 1 of 3".
    p.drawText(QRectF(frame_.left(), footerTop, frame_.width(), frame_.bottom() - footerTop), Qt::AlignRight | Qt::AlignBottom,
               QString("page %1 of %2").arg(page_ + 1).arg(pageTotal_));
}

bool ReportPages::makeRoom(double height) {
    // A block taller than the whole body stays on a page that is still empty, as a new page would
    // give it no more room. The exact comparison holds because startPage assigns this very value.
    if (fits(height) || y_ == bodyTop_) return false;
    // The new page has to exist, and page_ has to be raised, before startPage draws the header and
    // the page number.
    if (painter_ != nullptr) writer_.newPage();
    ++page_;
    startPage();
    return true;
}

QRectF ReportPages::take(double height) {
    // With the body's end at 780 and the position at 770, a block of 20 goes to the top of the
    // next page; one of 10 still fits here.
    makeRoom(height);
    const QRectF block(frame_.left(), y_, frame_.width(), height);
    y_ += height;
    return block;
}

} // namespace gerolan
