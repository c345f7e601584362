/*
 * Installs the Russian translators when that language is chosen; otherwise the source texts stay.
 */
#include "app/Translations.h"

#include "base/DrawSettings.h"

#include <QCoreApplication>
#include <QLibraryInfo>

Translations::Translations(int language)
{
    if (language != languageRussian)
        return;
    if (m_toolkit.load("qt_ru", QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_toolkit);
    // Qt searches the translator installed last first, so the program's texts take precedence.
    if (m_program.load(":/ru_translate"))
        QCoreApplication::installTranslator(&m_program);
}
