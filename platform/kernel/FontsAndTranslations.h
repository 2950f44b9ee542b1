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

    // Gives `window` and every widget in it whose own font names the layout
    // family the stand-in instead, at the same size and weight. Asked for a
    // family that is not installed, Qt would first have fontconfig sort every
    // installed font as a fallback for it, and only then try the stand-ins:
    // that costs about as much as laying out and painting the whole window.
    void ApplyTo(QWidget &window) const;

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
