// Linked in place of ui/Unit2.cpp: the help window whose construction fails,
// as when its stored layout cannot be read. The rest of the program is the
// real one, start-up included (app/rundal.cpp), so that the failure shows as
// a user would meet it.
#include "Unit2.h"

#include "ui_Unit2.h"

#include <stdexcept>

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *owner)
    : TForm(owner)
{
    throw std::runtime_error("Fensterbeschreibung fehlt");
}

TForm2::~TForm2() = default;

void TForm2::BtnCloseClick(QObject * /*Sender*/)
{
}
