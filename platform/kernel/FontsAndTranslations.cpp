#include "kernel/FontsAndTranslations.h"

#include "kernel/ProgramFonts.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QWidget>

namespace {

QString LayoutFamily()
{
    return QStringLiteral("MS Sans Serif");
}

// Faces of the same pixel heights, the likeliest first.
QStringList StandInFamilies()
{
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans"),
            QStringLiteral("Sans Serif")};
}

} // namespace

void TLayoutFonts::Install()
{
    AddProgramFonts();
    QFont::insertSubstitutions(LayoutFamily(), StandInFamilies());
    // Installed families by their own names: hasFamily would also have
    // fontconfig resolve each name as an alias first, at a cost that start-up
    // feels.
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : StandInFamilies()) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            FStandIn = family;
            break;
        }
    }
}

bool TLayoutFonts::GiveStandIn(QWidget &widget) const
{
    // Only a font set on the widget itself with its own family: inherited
    // fonts follow their parent's.
    QFont font = widget.font();
    if (FStandIn.isEmpty() || !widget.testAttribute(Qt::WA_SetFont) || !(font.resolveMask() & QFont::FamiliesResolved)
        || font.families().value(0).compare(LayoutFamily(), Qt::CaseInsensitive) != 0)
        return false;
    font.setFamilies({FStandIn});
    widget.setFont(font);
    return true;
}

void TGermanTranslations::Install(QCoreApplication &application)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // installTranslator does not take ownership, so the translator is a member that outlives this
    // call.
    if (FQtTexts.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(&FQtTexts);
}
