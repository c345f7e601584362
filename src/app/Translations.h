#pragma once

#include <QTranslator>

/// While it lives, the texts of the program and of the toolkit are in that Language.
class Translations {
public:
    explicit Translations(int language);

private:
    QTranslator m_toolkit;
    QTranslator m_program;
};
