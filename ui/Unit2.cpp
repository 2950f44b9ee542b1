/*
 * Builds a window from its layout and closes it through a click slot.
 */
#include "Unit2.h"

#include "ui_Unit2.h"

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *parent)
    : TForm(parent)
    , FUi(std::make_unique<Ui::TForm2>())
{
    FUi->setupUi(this);
}

TForm2::~TForm2() = default;

void TForm2::BtnCloseClick(QObject * /*Sender*/)
{
    Close();
}
