// How the program's texts look and which language Qt's own texts speak.
#pragma once

#include <QString>
#include <QTranslator>

#include <optional>

class QCoreApplication;
class QEvent;
class QObject;

// The windows are laid out for "MS Sans Serif"; a plain sans-serif face of the
// same pixel heights stands in for it.
class TLayoutFonts {
public:
    // Names the stand-ins, in the order they are tried.
    void Install();

    // A widget given a font of the layout family gets the installed stand-in
    // instead, before it lays out any text; returns whether `event`, the
    // widget's font change, was thereby replaced. Asked for a family that is
    // not installed, Qt would first have fontconfig sort every installed font
    // as a fallback for it, and only then try the stand-ins: that costs about
    // as much as laying out and painting the whole main window.
    bool HandOver(QObject *receiver, QEvent *event);

private:
    const QString &StandIn();

    // Looked up at the first font of the layout family; empty when none of
    // the stand-ins is installed, and Qt's own substitution takes over.
    std::optional<QString> FStandIn;
};

// Qt's own texts (context menus, standard buttons) in German on every machine.
class TGermanTranslations {
public:
    void Install(QCoreApplication &application);

private:
    QTranslator FQtTexts;
};
