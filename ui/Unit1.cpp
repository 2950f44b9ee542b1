#include "Unit1.h"

#include "CycleAnalysis.h"
#include "kernel/Alerts.h"
#include "kernel/Application.h"
#include "MathEdit.h"
#include "ui_Unit1.h"
#include "Unit2.h"
#include "widgets/Memo.h"

TForm1 *Form1 = nullptr;

void TMemoLineList::ClearLines()
{
    FMemo->ClearLines();
}

void TMemoLineList::AppendLine(const std::string &line)
{
    FMemo->AppendLine(QString::fromUtf8(line));
}

void TMemoLineList::BeginUpdate()
{
    FMemo->BeginUpdate();
}

void TMemoLineList::EndUpdate()
{
    FMemo->EndUpdate();
}

static void LoadPictures()
{
    // The pictures are compiled into this static library; without this call
    // the linker would drop them.
    Q_INIT_RESOURCE(pictures);
}

TForm1::TForm1(QWidget *parent)
    : TForm(parent)
    , FUi(std::make_unique<Ui::TForm1>())
{
    LoadPictures();
    FUi->setupUi(this);
    // The range that screen readers describe the field with is the one the
    // command takes.
    FUi->IntEdit1->setAccessibleDescription(
        QStringLiteral("ganze Zahl von %1 bis %2").arg(rundal::MinModulus).arg(rundal::MaxModulus));
    FCycleList.Attach(FUi->Memo1);
    FStatisticsList.Attach(FUi->Memo2);
}

// Defaulted here because unique_ptr needs the complete Ui::TForm1 to delete it.
TForm1::~TForm1() = default;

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
    return FUi->IntEdit1->Value();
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
    TIntEdit *field = FUi->IntEdit1;
    field->SetSelStart(0);
    field->SetSelLength(field->Text().size());
}

void TForm1::FocusModulusField()
{
    FUi->IntEdit1->SetFocus();
}
