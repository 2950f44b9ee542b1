#include "FontsAndTranslations.h"

#include <QCoreApplication>
#include <QEvent>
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
    QFont::insertSubstitutions(LayoutFamily(), StandInFamilies());
}

const QString &TLayoutFonts::StandIn()
{
    if (!FStandIn) {
        FStandIn.emplace();
        for (const QString &family : StandInFamilies()) {
            if (QFontDatabase::hasFamily(family)) {
                *FStandIn = family;
                break;
            }
        }
    }
    return *FStandIn;
}

bool TLayoutFonts::HandOver(QObject *receiver, QEvent *event)
{
    if (event->type() != QEvent::FontChange || !receiver->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(receiver);
    // Only a font set on the widget itself with its own family: inherited
    // fonts follow their parent's, which has been handed over already.
    QFont font = widget->font();
    if (!widget->testAttribute(Qt::WA_SetFont) || !(font.resolveMask() & QFont::FamiliesResolved)
        || font.families().value(0).compare(LayoutFamily(), Qt::CaseInsensitive) != 0 || StandIn().isEmpty())
        return false;
    font.setFamilies({StandIn()});
    widget->setFont(font);
    return true;
}

void TGermanTranslations::Install(QCoreApplication &application)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (FQtTexts.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(&FQtTexts);
}
