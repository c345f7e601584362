/*
 * Declares the four pages of the preferences dialog; each adds just a constructor that fills it
 * with controls.
 */
#pragma once

#include "app/PreferencePage.h"

class ConfigurationPage final : public PreferencePage {
public:
    ConfigurationPage();
};

class SelectionPage final : public PreferencePage {
public:
    SelectionPage();
};

class SettingsPage final : public PreferencePage {
public:
    SettingsPage();
};

class ColorsPage final : public PreferencePage {
public:
    ColorsPage();
};
