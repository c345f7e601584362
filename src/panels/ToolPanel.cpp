/*
 * Gives the tool panels their shared compact look, their access to the host and the active model,
 * and their way of reading numbers and reporting failures. A panel builds its form first and then
 * gets the look, because the style is set on the widgets that exist by then.
 */
#include "panels/ToolPanel.h"

#include "view/Feedback.h"
#include "view/GLWidget.h"

#include <QMessageBox>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

/// The panels are 160 pixels wide and their rows stand close.
class CompactStyle final : public QProxyStyle {
public:
    CompactStyle() : QProxyStyle("Fusion") {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        switch (metric) {
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return 2;
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return 12;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    /// The usual frame of a group starts so far below its title that it crosses the first row.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        // The frame takes the whole rectangle of the group and 4 pixels above it, instead of
        // starting below the title.
        if (control == CC_GroupBox && part == SC_GroupBoxFrame)
            return option->rect.adjusted(0, -kFrameLift, 0, 0);
        const QRect usual = QProxyStyle::subControlRect(control, option, part, widget);
        const bool isTitle = control == CC_GroupBox && part == SC_GroupBoxLabel;
        return usual.translated(isTitle ? kTitleIndent : 0, 0);
    }

    /// An indicator this small needs a firmer outline, which is derived from the window colour.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        // The cast gives null for an option of another type, which is then drawn as usual, as are
        // disabled indicators.
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        const bool isIndicator =
            element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton;
        if (!button || !isIndicator || !(option->state & State_Enabled)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // The caller's option is const, so a copy carries the changed palette. A factor of 150
        // divides the brightness by 1.5: 240 becomes 160.
        QStyleOptionButton firm = *button;
        firm.palette.setColor(QPalette::Window, firm.palette.window().color().darker(150));
        QProxyStyle::drawPrimitive(element, &firm, painter, widget);
    }

private:
    static constexpr int kFrameLift = 4;
    static constexpr int kTitleIndent = 3;
};

} // namespace

ViewHost& ToolPanel::host() const
{
    return m_view.host();
}

ModelClass& ToolPanel::model() const
{
    return m_view.activeModel();
}

void ToolPanel::reportNoResult(errors status, const QString& title, const QString& warning)
{
    if (status == errNoPoints)
        QMessageBox::warning(this, title, warning, QMessageBox::Ok);
    else
        host().reportFailure(model().displayName(), status);
}

void ToolPanel::applyCompactLook()
{
    QFont compact("Liberation Sans");
    compact.setPixelSize(11);
    setFont(compact);

    auto* style = new CompactStyle;
    // A widget does not take ownership of its style, so the panel becomes the parent and deletes
    // it.
    style->setParent(this);
    // Setting a style on a widget does not reach its children, so each one gets it by itself.
    // widget() is null until the form is set up.
    const QList<QWidget*> widgets = widget()->findChildren<QWidget*>();
    for (QWidget* child : widgets)
        child->setStyle(style);
}

std::optional<double> readNumber(const QString& text, double shown)
{
    // Were 0.123456 shown as 0.1235, an untouched field would still give 0.123456; parsing its
    // text would give 0.1235.
    if (text.trimmed() == numberText(shown))
        return shown;
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    return isNumber && std::isfinite(value) ? std::optional(value) : std::nullopt;
}
