#pragma once

#include "base/DrawSettings.h"

#include <QWidget>

#include <functional>
#include <vector>

class QGridLayout;
class QVBoxLayout;

/// A page of the preferences dialog: a column of groups whose controls each stand for one setting.
class PreferencePage : public QWidget {
public:
    void showSettings(const DrawSettings& settings);
    /// Leaves the settings of other pages as they are.
    void storeSettings(DrawSettings& settings) const;

protected:
    PreferencePage();

    template <typename T>
    struct Choice {
        QString text;
        T value;
    };

    /// The controls that are added next go into this group, one a row.
    void addGroup(const QString& title);

    void addNumber(const QString& label, int DrawSettings::*field, int maximum);
    void addFraction(const QString& label, float DrawSettings::*field);
    void addCheckBox(const QString& text, bool DrawSettings::*field, const QString& toolTip = {});
    /// A group of radio buttons. The last one also stands for any value that is not listed.
    template <typename T>
    void addChoices(const QString& title, T DrawSettings::*field,
                    const std::vector<Choice<T>>& choices);
    /// The setting is the index of an item. The first one also stands for any other value.
    void addList(const QString& label, int DrawSettings::*field, const QStringList& items);
    void addColor(const QString& label, QString DrawColors::*field);

private:
    struct Binding {
        std::function<void(const DrawSettings&)> show;
        std::function<void(DrawSettings&)> store;
    };

    template <typename T, typename Show, typename Read>
    void bind(T DrawSettings::*field, Show show, Read read);
    void addRow(std::initializer_list<QWidget*> widgets);

    QVBoxLayout* m_groups;
    QGridLayout* m_grid = nullptr;
    std::vector<Binding> m_bindings;
};
