/*
 * Replaces the application's style with a proxy over a fresh instance of the same style. The proxy
 * lets the base style draw every primitive, then, for a check box indicator in a palette whose
 * window colour is dark, draws a one-pixel outline in the text colour over it, faded for disabled
 * boxes.
 */
#include "ui/visible_check_boxes.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace vra::ui {

namespace {

class VisibleCheckBoxStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // The outline goes over what the base style drew; other primitives and light palettes are
        // left untouched.
        if (element != PE_IndicatorCheckBox || !Dark(option->palette)) return;
        painter->save();
        QColor outline = option->palette.color(QPalette::WindowText);
        if (!(option->state & State_Enabled)) outline.setAlpha(110);
        painter->setPen(QPen(outline, 1));
        painter->setBrush(Qt::NoBrush);
        painter->setRenderHint(QPainter::Antialiasing, false);
        // Shrunk by one on the right and bottom so the unantialiased one-pixel pen stays inside
        // the indicator's rectangle.
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }

private:
    // Lightness runs from 0 to 255, so dark means below the midpoint.
    static bool Dark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }
};

}  // namespace

void UseVisibleCheckBoxes() {
    // A second call finds the proxy already installed and does not wrap it again.
    if (dynamic_cast<VisibleCheckBoxStyle*>(QApplication::style())) return;
    QApplication::setStyle(new VisibleCheckBoxStyle(QApplication::style()->name()));
}

}  // namespace vra::ui
