/*
 * Builds rows of controls and ties them to fields of DrawSettings. Each setting leaves a Binding,
 * a pair of functions that carry its value to and from its control, and showSettings() and
 * storeSettings() just run them all. addGroup() opens a box with a grid of its own, and rows go
 * into the latest grid, so a group must exist before the first row. The bindings hold bare
 * pointers to controls that the page owns through its layouts.
 */
#include "app/PreferencePage.h"

#include "app/ColorSwatch.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// Rows stand close, so that the longest page fits a laptop's screen.
constexpr int kRowSpacing = 3;
constexpr QMargins kGroupMargins(9, 4, 9, 4);
constexpr int kColorColumnWidth = 160;

} // namespace

PreferencePage::PreferencePage() : m_groups(new QVBoxLayout(this))
{
    m_groups->setContentsMargins({});
    // This stretch stays the last item and takes the spare height, which keeps the groups together
    // at the top.
    m_groups->addStretch(1);
}

void PreferencePage::showSettings(const DrawSettings& settings)
{
    for (const Binding& binding : m_bindings)
        binding.show(settings);
}

void PreferencePage::storeSettings(DrawSettings& settings) const
{
    // Every bound field is written, changed or not, so showSettings() has to come first: a number
    // box never filled would store 1.
    for (const Binding& binding : m_bindings)
        binding.store(settings);
}

template <typename T, typename Show, typename Read>
void PreferencePage::bind(T DrawSettings::*field, Show show, Read read)
{
    // The member pointer is applied on each call, so a binding serves whichever DrawSettings it is
    // given. The cast turns a button id back into a bool, or a double into a float.
    m_bindings.push_back(
        {[=](const DrawSettings& settings) { show(settings.*field); },
         [=](DrawSettings& settings) { settings.*field = static_cast<T>(read()); }});
}

void PreferencePage::addGroup(const QString& title)
{
    auto* group = new QGroupBox(title);
    m_grid = new QGridLayout(group);
    m_grid->setVerticalSpacing(kRowSpacing);
    m_grid->setContentsMargins(kGroupMargins);
    // Goes in before the stretch: the first group gets index 0, the second index 1.
    m_groups->insertWidget(m_groups->count() - 1, group);
}

void PreferencePage::addRow(std::initializer_list<QWidget*> widgets)
{
    // An empty grid already reports one row, so without this check the first widgets would land in
    // row 1.
    const int row = m_grid->isEmpty() ? 0 : m_grid->rowCount();
    int column = 0;
    for (QWidget* widget : widgets)
        m_grid->addWidget(widget, row, column++);
}

void PreferencePage::addNumber(const QString& label, int DrawSettings::*field, int maximum)
{
    auto* box = new QSpinBox;
    // The box clamps what it is shown, and the clamped number is stored: 0 comes back as 1.
    box->setRange(1, maximum);
    addRow({new QLabel(label), box});
    bind(field, std::bind_front(&QSpinBox::setValue, box), std::bind_front(&QSpinBox::value, box));
}

void PreferencePage::addFraction(const QString& label, float DrawSettings::*field)
{
    auto* box = new QDoubleSpinBox;
    // The box keeps its default of two decimals, so 0.333 is shown, and stored again, as 0.33.
    box->setRange(0, 1);
    box->setSingleStep(0.01);
    addRow({new QLabel(label), box});
    bind(field, std::bind_front(&QDoubleSpinBox::setValue, box),
         std::bind_front(&QDoubleSpinBox::value, box));
}

void PreferencePage::addCheckBox(const QString& text, bool DrawSettings::*field,
                                 const QString& toolTip)
{
    auto* box = new QCheckBox(text);
    box->setToolTip(toolTip);
    addRow({box});
    bind(field, std::bind_front(&QCheckBox::setChecked, box),
         std::bind_front(&QCheckBox::isChecked, box));
}

template <typename T>
void PreferencePage::addChoices(const QString& title, T DrawSettings::*field,
                                const std::vector<Choice<T>>& choices)
{
    addGroup(title);
    auto* buttons = new QButtonGroup(this);
    for (const auto& [text, value] : choices) {
        auto* button = new QRadioButton(text);
        // The value itself is the id, with false as 0 and true as 1. It must not be negative: for
        // -1 the group picks an id of its own.
        buttons->addButton(button, value);
        addRow({button});
    }
    const auto check = [buttons](T value) {
        // With choices 0, 1 and 2, a setting of 7 finds no button and checks the last one, so
        // storing then writes 2. The list of choices must not be empty.
        QAbstractButton* listed = buttons->button(value);
        (listed ? listed : buttons->buttons().constLast())->setChecked(true);
    };
    bind(field, check, std::bind_front(&QButtonGroup::checkedId, buttons));
}

// The template's body is in this file alone, so pages defined elsewhere can use just the types
// instantiated here.
template void PreferencePage::addChoices(const QString&, bool DrawSettings::*,
                                         const std::vector<Choice<bool>>&);
template void PreferencePage::addChoices(const QString&, int DrawSettings::*,
                                         const std::vector<Choice<int>>&);

void PreferencePage::addList(const QString& label, int DrawSettings::*field,
                             const QStringList& items)
{
    auto* list = new QComboBox;
    list->addItems(items);
    addRow({new QLabel(label), list});
    const auto choose = [list](int index) {
        // An index past the end would leave nothing selected, and -1 would then be stored.
        list->setCurrentIndex(index >= 0 && index < list->count() ? index : 0);
    };
    bind(field, choose, std::bind_front(&QComboBox::currentIndex, list));
}

void PreferencePage::addColor(const QString& label, QString DrawColors::*field)
{
    auto* swatch = new ColorSwatch;
    swatch->setAlignment(Qt::AlignCenter);
    auto* button = new QPushButton("...");
    connect(button, &QPushButton::clicked, swatch, &ColorSwatch::pickColor);
    addRow({new QLabel(label), swatch, button});
    m_grid->setColumnMinimumWidth(0, kColorColumnWidth);
    m_grid->setColumnMinimumWidth(1, kColorColumnWidth);
    // bind() takes direct members of DrawSettings, while this field lies one level deeper, in its
    // colors.
    m_bindings.push_back(
        {[=](const DrawSettings& settings) { swatch->showColor(settings.colors.*field); },
         [=](DrawSettings& settings) { settings.colors.*field = swatch->colorName(); }});
}
