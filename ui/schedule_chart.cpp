/*
 * ScheduleChart turns a plain list of ChartBar values into a picture of rows, a calendar axis,
 * bars and a legend. Layout derives every measure from the size, the font, the slot count and the
 * bars. BarRectIn places one bar in that layout. Paint draws stripes, axis, bars, legend, message
 * and frame in that order, and both paintEvent and Render use it, so the screen and an exported
 * image match. BarAt, tooltips and the keyboard work through the same BarRect and the shared
 * selected_ index, so hits always agree with what was drawn.
 */
#include "ui/schedule_chart.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "research/calendar.h"

namespace vra::ui {

namespace {

constexpr double kMargin = 6.0;
// Each bar loses this much on both sides so touching bars show a gap; BarAt widens its hit test by
// the same amount so the gap still counts as the bar.
constexpr double kBarGap = 1.0;  // between bars that touch in one row

// Colours that read on light and dark backgrounds alike, each with the text
// colour of its own that has the stronger contrast.
constexpr std::array<QRgb, 9> kCategoryColours{{
    0xFF76B7B2,  // air doctrine: teal
    0xFF4E79A7,  // aircraft: blue
    0xFF9C755F,  // armour: brown
    0xFFEDC948,  // industry: yellow
    0xFF59A14F,  // infantry: green
    0xFFF28E2B,  // land doctrine: orange
    0xFF2F5D8A,  // naval: navy
    0xFFFF9DA7,  // naval doctrine: pink
    0xFFE15759,  // secret weapons: red
}};
// Fill for bars whose category lies outside the table, including -1.
constexpr QRgb kOtherColour = 0xFFBAB0AC;

// Weighted luminance on a 0–255 scale picks the text colour; for the yellow entry, 0.299·237 +
// 0.587·201 + 0.114·72 ≈ 197 > 150, so its text is black.
QColor TextColourOn(const QColor& fill) {
    const double luminance = 0.299 * fill.red() + 0.587 * fill.green() + 0.114 * fill.blue();
    return luminance > 150 ? QColor(Qt::black) : QColor(Qt::white);
}

QString SlotText(int slot) { return QCoreApplication::translate("ScheduleChart", "Slot %1").arg(slot); }

// The longest of the texts that fits the width, or the empty text.
QString Fitting(const QFontMetricsF& fm, double width, std::initializer_list<QString> texts) {
    // The first non-empty text that fits wins, so callers list the longest form first.
    for (const QString& t : texts)
        if (!t.isEmpty() && fm.horizontalAdvance(t) <= width) return t;
    return QString();
}

}  // namespace

ScheduleChart::ScheduleChart(QWidget* parent) : QWidget(parent) {
    // Strong focus lets the arrow, Home, End and Enter keys reach keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Paint always fills the whole area with the Base colour first, so Qt need not clear the
    // background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScheduleChart::SetChart(const GameDate& start, int slotCount, std::vector<ChartBar> bars,
                             const std::array<QString, 12>& monthNames) {
    start_ = start;
    // At least one row, so Layout never divides the plot height by zero.
    slotCount_ = std::max(1, slotCount);
    bars_ = std::move(bars);
    months_ = monthNames;
    message_.clear();
    // A selection is kept across new data only while its index is still a bar; setting a chart
    // also drops any earlier message.
    if (selected_ >= static_cast<int>(bars_.size())) selected_ = -1;
    // The size hints depend on slotCount_, so the layout must ask again.
    updateGeometry();
    update();
}

void ScheduleChart::SetCategoryNames(const QStringList& names) {
    categoryNames_ = names;
    update();
}

// Only categories with a non-empty name get a legend entry; sorting and then unique removes
// repeats.
std::vector<int> ScheduleChart::LegendCategories() const {
    std::vector<int> categories;
    for (const ChartBar& b : bars_)
        if (b.category >= 0 && b.category < categoryNames_.size() && !categoryNames_[b.category].isEmpty())
            categories.push_back(b.category);
    std::sort(categories.begin(), categories.end());
    categories.erase(std::unique(categories.begin(), categories.end()), categories.end());
    return categories;
}

void ScheduleChart::SetMessage(const QString& message) {
    // The rows stay because slotCount_ is left as it was.
    bars_.clear();
    selected_ = -1;
    message_ = message;
    update();
}

void ScheduleChart::SetSelectedBar(int index) {
    selected_ = index >= 0 && index < static_cast<int>(bars_.size()) ? index : -1;
    update();
}

QColor ScheduleChart::CategoryColour(int category) {
    if (category < 0 || category >= static_cast<int>(kCategoryColours.size())) return QColor::fromRgb(kOtherColour);
    return QColor::fromRgb(kCategoryColours[static_cast<size_t>(category)]);
}

QSize ScheduleChart::sizeHint() const {
    const QFontMetrics fm(font());
    // Two axis lines plus 16 pixels, then two text lines plus 10 per row, enough for PaintBar's
    // two-line label; with a 16-pixel font and 3 slots, 32 + 16 + 3·42 = 174.
    return QSize(720, 2 * fm.height() + 16 + slotCount_ * (2 * fm.height() + 10));
}

QSize ScheduleChart::minimumSizeHint() const {
    const QFontMetrics fm(font());
    // The minimum gives each row room for only one line of text.
    return QSize(320, 2 * fm.height() + 16 + slotCount_ * (fm.height() + 8));
}

ScheduleChart::Geometry ScheduleChart::Layout(QSize size) const {
    const QFontMetricsF fm(font());
    Geometry g;
    g.lineHeight = fm.height();
    g.axisTop = kMargin;
    // The label column is sized for "Slot 10" at least, so it keeps the same width for charts of
    // up to ten slots.
    const double labels = fm.horizontalAdvance(SlotText(std::max(slotCount_, 10))) + 2 * kMargin;
    const double top = g.axisTop + 2 * g.lineHeight + 6;
    // A legend row is reserved only when some bar has a named category.
    const double legend = LegendCategories().empty() ? 0.0 : g.lineHeight + 6;
    g.plot = QRectF(labels, top, std::max(1.0, size.width() - labels - kMargin),
                    std::max(1.0, size.height() - top - kMargin - legend));
    g.rowHeight = g.plot.height() / slotCount_;
    // totalDays starts at 1 and grows to the latest finish, so dayWidth is finite; a 600-pixel
    // plot with a latest finish of day 300 gives 2 pixels per day.
    for (const ChartBar& b : bars_) g.totalDays = std::max(g.totalDays, b.finishDay);
    g.dayWidth = g.plot.width() / g.totalDays;
    return g;
}

QRectF ScheduleChart::BarRect(int index, QSize size) const {
    if (index < 0 || index >= static_cast<int>(bars_.size())) return {};
    // An invalid size means the widget's own size; an index that is not a bar gives an empty
    // rectangle.
    return BarRectIn(Layout(size.isValid() ? size : this->size()), index);
}

QRectF ScheduleChart::BarRectIn(const Geometry& g, int index) const {
    const ChartBar& b = bars_[static_cast<size_t>(index)];
    // The vertical inset is 15% of the row, at most 6; a 40-pixel row gives an inset of 6 and a
    // bar 28 pixels tall.
    const double inset = std::min(6.0, g.rowHeight * 0.15);
    // Slots outside 1 to slotCount_ are drawn in the nearest row.
    const double top = g.plot.top() + (std::clamp(b.slot, 1, slotCount_) - 1) * g.rowHeight + inset;
    // Edges are rounded to whole pixels before the gap is taken off, so neighbouring bars keep
    // equal gaps; width and height never fall below 1.
    const double left = std::round(g.plot.left() + b.startDay * g.dayWidth) + kBarGap;
    const double right = std::round(g.plot.left() + b.finishDay * g.dayWidth) - kBarGap;
    return QRectF(left, std::round(top), std::max(1.0, right - left),
                  std::max(1.0, std::round(g.rowHeight - 2 * inset)));
}

int ScheduleChart::BarAt(const QPointF& point) const {
    // The first bar in list order wins where bars overlap; each test lays the chart out again.
    for (int i = 0; i < static_cast<int>(bars_.size()); ++i)
        if (BarRect(i).adjusted(-kBarGap, 0, kBarGap, 0).contains(point)) return i;
    return -1;
}

QImage ScheduleChart::Render(QSize size, const QString& title) const {
    QFont titleFont = font();
    titleFont.setBold(true);
    const QFontMetrics titleMetrics(titleFont);
    const int margin = static_cast<int>(kMargin);
    // Without a title, the image has exactly the requested size.
    const int titleHeight = title.isEmpty() ? 0 : titleMetrics.height() + 2 * margin;
    // The title is never cut: a narrow chart gets a wider picture.
    const int width =
        title.isEmpty() ? size.width() : std::max(size.width(), titleMetrics.horizontalAdvance(title) + 2 * margin);
    // The chart itself is painted only into `size`, even when the title made the picture wider.
    QImage image(width, size.height() + titleHeight, QImage::Format_RGB32);
    image.fill(palette().color(QPalette::Base));
    QPainter p(&image);
    if (titleHeight > 0) {
        p.setFont(titleFont);
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QRect(margin, 0, width - 2 * margin, titleHeight), Qt::AlignLeft | Qt::AlignVCenter, title);
        // Shifting the painter lets Paint use the same coordinates as on screen.
        p.translate(0, titleHeight);
    }
    p.setFont(font());
    Paint(p, size);
    return image;
}

void ScheduleChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Paint(p, size());
}

void ScheduleChart::Paint(QPainter& p, QSize size) const {
    const QPalette& pal = palette();
    p.fillRect(QRect(QPoint(0, 0), size), pal.color(QPalette::Base));
    const Geometry g = Layout(size);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    // Rows: alternate stripes and the slot names.
    for (int s = 0; s < slotCount_; ++s) {
        const QRectF row(g.plot.left(), g.plot.top() + s * g.rowHeight, g.plot.width(), g.rowHeight);
        // Odd rows, from the second onward, get the alternate stripe.
        if (s % 2 == 1) p.fillRect(row, pal.color(QPalette::AlternateBase));
        p.setPen(pal.color(QPalette::Text));
        p.drawText(QRectF(kMargin, row.top(), g.plot.left() - 2 * kMargin, row.height()),
                   Qt::AlignRight | Qt::AlignVCenter, SlotText(s + 1));
    }
    // The axis lines are drawn before the bars so that the bars cover them.
    PaintAxis(p, g);
    for (int i = 0; i < static_cast<int>(bars_.size()); ++i) PaintBar(p, g, i);
    // The selected bar is drawn a second time so its ring lies over its neighbours.
    if (selected_ >= 0) PaintBar(p, g, selected_);  // on top of its neighbours' edges

    PaintLegend(p, g, size);
    if (!message_.isEmpty()) {
        p.setPen(pal.color(QPalette::Text));
        p.drawText(g.plot.adjusted(8, 4, -8, -4), Qt::AlignCenter | Qt::TextWordWrap, message_);
    }
    QColor frame = pal.color(QPalette::Text);
    frame.setAlpha(120);
    p.setPen(frame);
    p.setBrush(Qt::NoBrush);
    // Shrinking by one pixel keeps the right and bottom edges of the frame inside the plot.
    p.drawRect(g.plot.adjusted(0, 0, -1, -1));
}

void ScheduleChart::PaintAxis(QPainter& p, const Geometry& g) const {
    const QPalette& pal = palette();
    const QFontMetricsF fm(font());
    QColor monthLine = pal.color(QPalette::Text);
    monthLine.setAlpha(40);
    QColor yearLine = pal.color(QPalette::Text);
    yearLine.setAlpha(110);
    const QRectF yearRow(g.plot.left(), g.axisTop, g.plot.width(), g.lineHeight);
    const QRectF monthRow(g.plot.left(), g.axisTop + g.lineHeight + 2, g.plot.width(), g.lineHeight);
    auto x = [&g](int day) { return std::round(g.plot.left() + day * g.dayWidth); };

    // The months in view: each spans [from, to) in days from the start, the
    // first from the start's day on.
    int from = 0;
    int month = std::clamp(start_.Month, 1, 12);
    long long year = start_.Year;
    int yearFrom = 0;
    // The first month runs only from the start's day: a start on day 11 leaves kDaysPerMonth − 10
    // days in it.
    const int firstLength = kDaysPerMonth - (std::clamp(start_.Day, 1, kDaysPerMonth) - 1);
    int to = firstLength;
    // paintYear reads `year` by reference, so it must run before `year` is advanced.
    auto paintYear = [&](int a, int b) {
        const QRectF cell(x(a), yearRow.top(), x(b) - x(a), yearRow.height());
        const QString text = Fitting(fm, cell.width() - 4, {QString::number(year)});
        p.setPen(pal.color(QPalette::Text));
        if (!text.isEmpty()) p.drawText(cell, Qt::AlignCenter, text);
    };
    QFont bold = font();
    bold.setBold(true);
    // One form for every month, the longest that fits a whole month: the
    // names, their first three letters, their first letter; then only every
    // third month's letter; then none.
    const double monthWidth = kDaysPerMonth * g.dayWidth - 4;
    auto widest = [&](int letters) {
        double w = 0;
        for (const QString& m : months_) w = std::max(w, fm.horizontalAdvance(letters ? m.left(letters) : m));
        return w;
    };
    // -1 means no month labels at all, the case when even one letter per three months does not
    // fit.
    int letters = -1;  // 0: whole names
    int every = 1;
    if (widest(0) <= monthWidth)
        letters = 0;
    else if (widest(3) <= monthWidth)
        letters = 3;
    else if (widest(1) <= monthWidth)
        letters = 1;
    else if (widest(1) <= 3 * monthWidth)
        letters = 1, every = 3;
    while (from < g.totalDays) {
        // The last month is cut at totalDays and may be narrower than the others.
        const int end = std::min(to, g.totalDays);
        const QRectF cell(x(from), monthRow.top(), x(end) - x(from), monthRow.height());
        const QString& name = months_[static_cast<size_t>(month - 1)];
        const QString text =
            letters < 0 || (month - 1) % every != 0
                ? QString()
                : Fitting(fm, every > 1 ? cell.width() * 3 : cell.width() - 4, {letters ? name.left(letters) : name});
        p.setPen(pal.color(QPalette::Text));
        if (!text.isEmpty() && every > 1) {
            p.drawText(QRectF(cell.left() + 2, cell.top(), 3 * kDaysPerMonth * g.dayWidth, cell.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, text);
        } else if (!text.isEmpty()) {
            p.drawText(cell, Qt::AlignCenter, text);
        }
        // No boundary line is drawn at the chart's right end.
        if (to >= g.totalDays) break;
        // The boundary after this month.
        const bool newYear = month == kMonthsPerYear;
        // A year boundary is drawn darker and reaches up through the year row; month lines start
        // at the month row.
        p.setPen(newYear ? yearLine : monthLine);
        p.drawLine(QPointF(x(to), newYear ? yearRow.top() : monthRow.top()), QPointF(x(to), g.plot.bottom()));
        if (newYear) {
            p.setFont(bold);
            // A year's number is painted when its span closes; the last, open year is painted
            // after the loop.
            paintYear(yearFrom, to);
            p.setFont(font());
            yearFrom = to;
            ++year;
            month = 1;
        } else {
            ++month;
        }
        from = to;
        to += kDaysPerMonth;
    }
    p.setFont(bold);
    paintYear(yearFrom, g.totalDays);
    p.setFont(font());
}

void ScheduleChart::PaintLegend(QPainter& p, const Geometry& g, QSize size) const {
    const QFontMetricsF fm(font());
    const double top = g.plot.bottom() + 6;
    const double box = std::floor(fm.ascent() * 0.8);
    double x = g.plot.left();
    for (int category : LegendCategories()) {
        const QString& name = categoryNames_[category];
        const double width = box + 4 + fm.horizontalAdvance(name);
        // Entries are laid out left to right, and the first one that would pass the right margin
        // ends the legend, so later categories are not shown.
        if (x + width > size.width() - kMargin) break;
        const QColor fill = CategoryColour(category);
        p.setPen(fill.darker(170));
        p.setBrush(fill);
        p.drawRect(QRectF(x, top + (g.lineHeight - box) / 2, box, box));
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QRectF(x + box + 4, top, width - box - 4, g.lineHeight), Qt::AlignLeft | Qt::AlignVCenter, name);
        x += width + 14;
    }
}

void ScheduleChart::PaintBar(QPainter& p, const Geometry& g, int index) const {
    const ChartBar& b = bars_[static_cast<size_t>(index)];
    const QRectF r = BarRectIn(g, index);
    const QColor fill = CategoryColour(b.category);
    p.setPen(QPen(fill.darker(170), 1));
    p.setBrush(fill);
    // Shrinking by one pixel keeps the outline inside the bar's rectangle.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    if (index == selected_) {
        QPen ring(palette().color(QPalette::Highlight), 3);
        ring.setJoinStyle(Qt::MiterJoin);
        p.setPen(ring);
        p.setBrush(Qt::NoBrush);
        // The 3-pixel highlight ring is drawn around the bar.
        p.drawRect(r.adjusted(-1, -1, 0, 0));
    }

    const QFontMetricsF fm(font());
    const QRectF text = r.adjusted(4, 1, -4, -1);
    // No label in a bar narrower than two average characters.
    if (text.width() < fm.averageCharWidth() * 2) return;
    p.setPen(TextColourOn(fill));
    // Two lines, technology over team, only when there is a team, the height holds two lines and
    // the technology's name fits whole; the team is elided, and left out when only the ellipsis
    // would remain.
    if (!b.team.isEmpty() && text.height() >= 2 * fm.height() + 2 && fm.horizontalAdvance(b.tech) <= text.width()) {
        const QString team = fm.elidedText(b.team, Qt::ElideRight, text.width());
        const double top = text.center().y() - fm.height();
        p.drawText(QRectF(text.left(), top, text.width(), fm.height()), Qt::AlignLeft | Qt::AlignVCenter, b.tech);
        if (team != QStringLiteral("…"))
            p.drawText(QRectF(text.left(), top + fm.height(), text.width(), fm.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, team);
        return;
    }
    // Otherwise one line: "technology · team" when it fits whole, else the technology elided;
    // nothing at all when only the ellipsis is left.
    QString label = Fitting(fm, text.width(), {b.team.isEmpty() ? QString() : b.tech + QStringLiteral(" · ") + b.team});
    if (label.isEmpty()) label = fm.elidedText(b.tech, Qt::ElideRight, text.width());
    if (label == QStringLiteral("…")) return;
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, label);
}

void ScheduleChart::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const int bar = BarAt(event->position());
    // A click on empty space keeps the current selection.
    if (bar < 0) return;
    SetSelectedBar(bar);
    emit barActivated(bar);
}

void ScheduleChart::keyPressEvent(QKeyEvent* event) {
    const int count = static_cast<int>(bars_.size());
    switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            // With no selection, the first press of any arrow key selects bar 0; moving stops at
            // either end instead of wrapping.
            if (count > 0) SetSelectedBar(selected_ < 0 ? 0 : std::min(selected_ + 1, count - 1));
            return;
        case Qt::Key_Left:
        case Qt::Key_Up:
            if (count > 0) SetSelectedBar(selected_ < 0 ? 0 : std::max(selected_ - 1, 0));
            return;
        case Qt::Key_Home:
            if (count > 0) SetSelectedBar(0);
            return;
        case Qt::Key_End:
            if (count > 0) SetSelectedBar(count - 1);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Only these keys emit barActivated, since SetSelectedBar itself never emits.
            if (selected_ >= 0) emit barActivated(selected_);
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

bool ScheduleChart::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int bar = BarAt(help->pos());
        if (bar >= 0) {
            // Passing the bar's rectangle makes Qt hide the tip when the pointer leaves that bar.
            QToolTip::showText(help->globalPos(), bars_[static_cast<size_t>(bar)].toolTip, this,
                               BarRect(bar).toAlignedRect());
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        // The tooltip event counts as handled in both cases, so it is not passed on to QWidget.
        return true;
    }
    return QWidget::event(event);
}

}  // namespace vra::ui
