/*
 * Works out where a widget paints its text and whether the letters can be read there. placeOfText
 * picks a placeIn by widget type, which finds the rectangle meant for the text; lettersOf turns
 * that into the rectangle of the letters, and isInSight follows it from parent to parent up to the
 * root. List widgets go through cutOffItems instead. Rectangles are in the coordinates of their
 * own widget until isInSight shifts them.
 */
#include "app/support/CutOffTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyleOption>

namespace {

/// Texts that a widget shows, one at a time, in an area of its own.
struct Place {
    QStringList texts;
    QRect area;
    int flags = Qt::AlignLeft | Qt::AlignVCenter;
};

template <typename Option>
Option optionFor(const QWidget& widget)
{
    // Filled from outside because initStyleOption is protected in the widgets; initFrom sets what
    // they have in common, such as the rectangle, state and font metrics.
    Option option;
    option.initFrom(&widget);
    return option;
}

Place placeIn(const QLabel& label)
{
    const int wrap = label.wordWrap() ? Qt::TextWordWrap : 0;
    return {{label.text()}, label.contentsRect(), static_cast<int>(label.alignment()) | wrap};
}

Place placeIn(const QAbstractButton& button, QStyle::SubElement contents)
{
    const auto option = optionFor<QStyleOptionButton>(button);
    Place place{{button.text()}, button.style()->subElementRect(contents, &option, &button)};
    if (contents == QStyle::SE_PushButtonContents)
        place.flags = Qt::AlignCenter;
    return place;
}

Place placeIn(const QComboBox& box)
{
    const auto option = optionFor<QStyleOptionComboBox>(box);
    const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, &box);
    Place place{{}, field.adjusted(1, 0, -1, 0)};
    for (int item = 0; item < box.count(); ++item)
        place.texts << box.itemText(item);
    return place;
}

Place placeIn(const QSpinBox& box)
{
    // The inner line edit is a direct child, so its geometry is already in the spin box's
    // coordinates; two pixels are taken off either side.
    return {{QString::number(box.maximum())},
            box.findChild<QLineEdit*>()->geometry().adjusted(2, 0, -2, 0)};
}

Place placeIn(const QGroupBox& group)
{
    auto option = optionFor<QStyleOptionGroupBox>(group);
    option.text = group.title();
    option.textAlignment = group.alignment();
    return {{group.title()},
            group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                          &group)};
}

Place placeIn(const QDockWidget& dock)
{
    auto option = optionFor<QStyleOptionDockWidget>(dock);
    // The title bar is the strip above the content, so the dock must have a widget and be laid
    // out. Setting both button flags keeps their room out of the title's area.
    option.rect.setHeight(dock.widget()->y());
    option.closable = option.floatable = true;
    return {{dock.windowTitle()},
            dock.style()->subElementRect(QStyle::SE_DockWidgetTitleBarText, &option, &dock)};
}

Place placeOfText(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return placeIn(*label);
    if (const auto* button = qobject_cast<const QPushButton*>(widget))
        return placeIn(*button, QStyle::SE_PushButtonContents);
    if (const auto* button = qobject_cast<const QCheckBox*>(widget))
        return placeIn(*button, QStyle::SE_CheckBoxContents);
    if (const auto* button = qobject_cast<const QRadioButton*>(widget))
        return placeIn(*button, QStyle::SE_RadioButtonContents);
    if (const auto* box = qobject_cast<const QComboBox*>(widget))
        return placeIn(*box);
    if (const auto* box = qobject_cast<const QSpinBox*>(widget))
        return placeIn(*box);
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return placeIn(*group);
    if (const auto* dock = qobject_cast<const QDockWidget*>(widget))
        return placeIn(*dock);
    return {};
}

/// Rows may overlap by the blank above and below their letters, so that is left out.
QRect lettersOf(const QString& text, const Place& place, const QFontMetrics& metrics)
{
    const QRect lines = metrics.boundingRect(place.area, place.flags, text);
    const QRect ink = metrics.tightBoundingRect(text);
    // With a font height of 16 the limit is 31: a box 16 high is one line, one of 32 is two.
    const bool oneLine = lines.height() < 2 * metrics.height() - 1;
    const int width = oneLine ? metrics.horizontalAdvance(text) : lines.width();
    // The ink is measured from the baseline, so its top is negative: a line at 0 with an ascent of
    // 12 and an ink.top() of -9 gives 3. The corners are inclusive, hence the -1.
    return {QPoint(lines.left(), lines.top() + metrics.ascent() + ink.top()),
            QPoint(lines.left() + width - 1, lines.bottom() - metrics.descent() + ink.bottom())};
}

bool isOpaque(const QWidget* widget)
{
    // Labels, check boxes and group boxes are left out, so lying under one of them does not count
    // as covered.
    return qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QPushButton*>(widget) || qobject_cast<const QListWidget*>(widget);
}

/// The letters are in the widget's coordinates.
bool isInSight(const QRect& letters, const QWidget& widget, const QWidget& root)
{
    if (!widget.rect().contains(letters))
        return false;
    if (&widget == &root)
        return true;
    // Not null, since the recursion ends at the root and this widget lies below it. Stacking order
    // is not looked at: a visible opaque sibling that touches the letters counts as covering them.
    const QWidget& parent = *widget.parentWidget();
    const QRect inParent = letters.translated(widget.pos());
    for (const QWidget* other :
         parent.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (other != &widget && other->isVisible() && isOpaque(other) &&
            other->geometry().intersects(inParent))
            return false;
    return isInSight(inParent, parent, root);
}

QStringList cutOffItems(const QListWidget& list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row) {
        const QModelIndex item = list.model()->index(row, 0);
        // Widths alone are compared, so rows scrolled out of view are tested too.
        const int room = std::min(list.visualRect(item).width(), list.viewport()->width());
        if (list.sizeHintForIndex(item).width() > room)
            texts << list.item(row)->text();
    }
    return texts;
}

QStringList cutOffOwnTexts(const QWidget& widget, const QWidget& root)
{
    if (const auto* list = qobject_cast<const QListWidget*>(&widget))
        return cutOffItems(*list);
    QStringList texts;
    const Place place = placeOfText(&widget);
    for (const QString& text : place.texts) {
        const QRect letters = lettersOf(text, place, widget.fontMetrics());
        // A text can be wider than its area and still inside the widget, for instance 60 pixels in
        // an area of 50 beside an indicator, so both tests are needed.
        if (!text.isEmpty() &&
            (letters.width() > place.area.width() || !isInSight(letters, widget, root)))
            texts << text;
    }
    return texts;
}

} // namespace

QStringList cutOffTexts(const QWidget& root)
{
    // The root is measured whether it is visible or not, but its children are visible just while
    // it is shown, so show it before the call.
    QStringList texts = cutOffOwnTexts(root, root);
    for (const QWidget* widget : root.findChildren<QWidget*>())
        if (widget->isVisible())
            texts << cutOffOwnTexts(*widget, root);
    return texts;
}
