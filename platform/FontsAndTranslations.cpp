/*
 * Registers substitutes for the layout font, and sets a German locale with Qt's German texts; the
 * application does not own an installed translator, so it stays a member here.
 */
#include "platform/FontsAndTranslations.h"

#include <QCoreApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>

void SubstituteLayoutFonts()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
}

void TGermanTranslations::Install(QCoreApplication &application)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Without a loadable file nothing is installed and Qt's texts stay untranslated.
    if (FQtTexts.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(&FQtTexts);
}
