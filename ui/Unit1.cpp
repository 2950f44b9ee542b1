#include "ui/Unit1.h"

#include "platform/Alerts.h"
#include "platform/Application.h"
#include "ui/Unit2.h"

TForm1 *Form1 = nullptr;

void TMemoLineList::ClearLines()
{
    FMemo->ClearLines();
}

void TMemoLineList::AppendLine(const std::string &line)
{
    FMemo->AppendLine(QString::fromUtf8(line));
}

static void LoadPictures()
{
    // The pictures are compiled into this static library; without this call
    // the linker would drop them.
    Q_INIT_RESOURCE(pictures);
}

TForm1::TForm1(QWidget *owner)
    : TForm(owner)
{
    LoadPictures();
    setupUi(this);
    FCycleList.Attach(Memo1);
    FStatisticsList.Attach(Memo2);
}

void TForm1::BtnCreateCyclsClick(QObject * /*Sender*/)
{
    rundal::CreateCycles(*this);
}

void TForm1::BtnHelpClick(QObject * /*Sender*/)
{
    Form2->ShowModal();
}

void TForm1::BtnCloseClick(QObject * /*Sender*/)
{
    Close();
}

std::int32_t TForm1::ReadModulus()
{
    return IntEdit1->Value();
}

void TForm1::ShowNotice(const std::string &text)
{
    ShowMessage(QString::fromUtf8(text));
}

void TForm1::HandlePendingEvents()
{
    Application()->ProcessMessages();
}

void TForm1::SelectModulusText()
{
    IntEdit1->SetSelStart(0);
    IntEdit1->SetSelLength(IntEdit1->Text().size());
}

void TForm1::FocusModulusField()
{
    IntEdit1->SetFocus();
}
