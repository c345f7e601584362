/*
 * Paints the legend in layers over one fixed pixel layout: colour bar, tick marks, numbers, then
 * the function's name. The colours come from the view's colour scale table, the range and name
 * from the active model, and nothing is kept between two paints. The helpers share the constants
 * below, so the bar, its ticks and its numbers move together only as far as they use them.
 */
#include "panels/GradientControl.h"

#include "ui_GradientControl.h"
#include "view/Feedback.h"
#include "view/GLWidget.h"

#include <QPainter>

namespace {

constexpr int kBarTop = 25;
constexpr int kBarHeight = 200;
constexpr int kTickLeft = 32;
constexpr int kValueLeft = 45;

void paintBar(QPainter& painter, const std::vector<ByteColor>& texels)
{
    // Position 0 is the top, so the texels go in reversed and the highest colour ends up above: of
    // five, texel 4 lands at 0.0 and texel 0 at 1.0. The division by last needs at least two
    // texels.
    QLinearGradient gradient(0, kBarTop, 0, kBarTop + kBarHeight);
    const int last = countOf(texels) - 1;
    for (int i = 0; i <= last; ++i)
        gradient.setColorAt(static_cast<double>(last - i) / last,
                            QColor(texels[i].r, texels[i].g, texels[i].b));
    painter.setBrush(gradient);
    painter.drawRect(2, kBarTop, 30, kBarHeight);
}

void paintTicks(QPainter& painter)
{
    painter.setBrush(Qt::white);
    painter.drawRect(kTickLeft, kBarTop, 10, 3);
    painter.drawRect(kTickLeft, 222, 10, 3);
    painter.drawRect(kTickLeft, 124, 10, 2);
    for (const int first : {41, 141})
        for (int k = 0; k < 5; ++k)
            painter.drawRect(kTickLeft, static_cast<int>(first + 16.6 * k), 5, 1);
}

void paintValues(QPainter& painter, const ValueRange& range)
{
    // Five inner values split the range into sixths, from the top down: a range of 0 to 6 gives 5,
    // 4, 3, 2, 1 at heights 58, 91, 124, 158, 191.
    for (int k = 1; k <= 5; ++k) {
        const float value = range.max - static_cast<float>(k) * (range.max - range.min) / 6;
        painter.drawText(kValueLeft, static_cast<int>(kBarTop + 33.3 * k), numberText(value));
    }
    painter.setFont(QFont("Arial", 12, QFont::Bold));
    painter.drawText(kValueLeft, 35, numberText(range.max));
    painter.drawText(kValueLeft, 230, numberText(range.min));
}

} // namespace

GradientControl::GradientControl(QWidget* parent, GLWidget& view)
    : ToolPanel(parent, view), m_ui(std::make_unique<Ui::GradientControl>())
{
    build(*m_ui);
}

GradientControl::~GradientControl() = default;

void GradientControl::paintEvent(QPaintEvent* /*event*/)
{
    const ShownFunction function = model().shownFunction();
    if (function.mode == FunctionMode::None)
        return;
    QPainter painter(this);
    paintBar(painter, view().colorScale.table);
    paintTicks(painter);
    paintValues(painter, function.range);
    painter.setFont(QFont("Arial", 14, QFont::Bold));
    painter.drawText(2, 20, model().functionNames()[function.index]);
}
