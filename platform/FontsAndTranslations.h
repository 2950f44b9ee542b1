// How the program's texts look and which language Qt's own texts speak.
#pragma once

#include <QTranslator>

class QCoreApplication;

// The windows are laid out for "MS Sans Serif"; a plain sans-serif face of the
// same pixel heights stands in for it.
void SubstituteLayoutFonts();

// Qt's own texts (context menus, standard buttons) in German on every machine.
class TGermanTranslations {
public:
    void Install(QCoreApplication &application);

private:
    QTranslator FQtTexts;
};
