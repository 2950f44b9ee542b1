// How the program's texts look and which language Qt's own texts speak.
#pragma once

#include <QString>
#include <QTranslator>

class QCoreApplication;
class QWidget;

// The windows are laid out for "MS Sans Serif"; a plain sans-serif face of the
// same pixel heights stands in for it.
class TLayoutFonts {
public:
    // Names the stand-ins, in the order they are tried, and picks the first
    // one installed; with none, Qt's own substitution takes over.
    void Install();

    // Gives `widget` the stand-in instead, at the same size and weight, where
    // its own font names the layout family; true where it did. The
    // application calls it whenever a widget's font changes, before the
    // widget lays out any text in that font: asked for a family that is not
    // installed, Qt would first have fontconfig sort every installed font as
    // a fallback for it, and only then try the stand-ins, which costs about as
    // much as laying out and painting the whole window.
    bool GiveStandIn(QWidget &widget) const;

private:
    QString FStandIn;
};

// Qt's own texts (context menus, standard buttons) in German on every machine.
class TGermanTranslations {
public:
    void Install(QCoreApplication &application);

private:
    QTranslator FQtTexts;
};
