// The research schedule as a chart: one row per research slot, one bar per
// step from its start to its finish, coloured by the technology's category and
// labelled with the technology (and the team where there is room), under a
// date axis of the game's calendar (years, and the months of 30 days). The
// chart knows nothing of the schedule itself: it paints a plain list of bars.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <vector>

#include "research/model.h"

namespace vra::ui {

struct ChartBar {
    int slot = 1;       // row, 1 to the number of slots
    int startDay = 0;   // days from the plan's start
    int finishDay = 0;  // days from the plan's start (after startDay)
    QString tech;       // label
    QString team;       // label where it fits
    QString toolTip;
    int category = -1;  // colour: 0 to 8, the tech browser's categories; -1 for none
};

class ScheduleChart : public QWidget {
    Q_OBJECT

public:
    explicit ScheduleChart(QWidget* parent = nullptr);

    // What to paint: the plan's start (the axis begins there), the number of
    // slots (rows), the bars, and the month names of the axis.
    void SetChart(const GameDate& start, int slotCount, std::vector<ChartBar> bars,
                  const std::array<QString, 12>& monthNames);
    // The categories' names for the legend below the rows (tech browser order).
    void SetCategoryNames(const QStringList& names);
    // No bars; the rows stay, with `message` across them (empty for none).
    void SetMessage(const QString& message);
    const std::vector<ChartBar>& bars() const { return bars_; }
    int slotCount() const { return slotCount_; }

    // The bar drawn at a point of the widget, -1 for none.
    int BarAt(const QPointF& point) const;
    // Where bar i is drawn in a picture of the given size (the widget's own by default).
    QRectF BarRect(int index, QSize size = QSize()) const;
    // The chart painted into a picture of that size (the same drawing as on
    // screen); with a title, the picture is a title line taller, the title
    // above the chart.
    QImage Render(QSize size, const QString& title = QString()) const;

    // The highlighted bar (-1 for none); does not emit barActivated.
    void SetSelectedBar(int index);
    int selectedBar() const { return selected_; }

    // The fill colour of a category (-1 and unknown categories: grey).
    static QColor CategoryColour(int category);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A bar was clicked, or chosen with the keyboard (arrows, then Enter or Space).
    void barActivated(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Geometry {
        QRectF plot;  // the rows' area
        double rowHeight = 0;
        double dayWidth = 0;
        int totalDays = 1;
        double axisTop = 0;
        double lineHeight = 0;
    };
    Geometry Layout(QSize size) const;
    QRectF BarRectIn(const Geometry& g, int index) const;
    void Paint(QPainter& p, QSize size) const;
    void PaintAxis(QPainter& p, const Geometry& g) const;
    void PaintBar(QPainter& p, const Geometry& g, int index) const;
    void PaintLegend(QPainter& p, const Geometry& g, QSize size) const;
    // The categories of the bars, in category order.
    std::vector<int> LegendCategories() const;

    GameDate start_;
    int slotCount_ = 1;
    std::vector<ChartBar> bars_;
    std::array<QString, 12> months_;
    QString message_;
    QStringList categoryNames_;
    int selected_ = -1;
};

}  // namespace vra::ui
