// The main window: the modulus field, the command button, the two result lists,
// and the buttons for help and close. It hosts the create-cycles command.
//
// The controls, by the names the layout (Unit1.ui) gives them:
//   Panel1    the strip along the top, docked there ("Align" = "alTop")
//   Label1    on the strip: the caption of the modulus field, "Modul : "
//   IntEdit1  on the strip: the modulus field
//   Label2    the caption of the cycle list, "Zyklen der Modulo-Potenzen : "
//   Memo1     the cycle list: one line for each element a = 1 … n − 1
//   Label3    the caption of the statistics list, "Zyklenlängen : "
//   Memo2     the statistics list: how often each cycle length occurs
//   BtnCreateCycls, BtnHelp, BtnClose  on the strip: the three buttons
#pragma once

#include "CycleCommand.h"
#include "widgets/Form.h"

#include <cstdint>
#include <memory>

class TMemo;

namespace Ui {
class TForm1;
}

// Presents a memo's lines as the line list that the command fills.
class TMemoLineList final : public rundal::TLineList {
public:
    void Attach(TMemo *memo) { FMemo = memo; }
    void ClearLines() override;
    void AppendLine(const std::string &line) override;
    void BeginUpdate() override;
    void EndUpdate() override;

private:
    TMemo *FMemo = nullptr;
};

// The command's host is an inner side of the window: reading the modulus can
// show a box and move the focus, so it is no part of the window's public face.
class TForm1 : public TForm, private rundal::TCycleCommandHost {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

public slots:
    void BtnCreateCyclsClick(QObject *Sender);
    void BtnHelpClick(QObject *Sender);
    void BtnCloseClick(QObject *Sender);

private:
    // What the create-cycles command works on.
    std::int32_t ReadModulus() override;
    void SetModulus(std::int32_t value) override { FModulus = value; }
    void ShowNotice(const std::string &text) override;
    rundal::TLineList &CycleList() override { return FCycleList; }
    rundal::TLineList &StatisticsList() override { return FStatisticsList; }
    void HandlePendingEvents() override;
    void SelectModulusText() override;
    void FocusModulusField() override;

    std::unique_ptr<Ui::TForm1> FUi;
    TMemoLineList FCycleList;
    TMemoLineList FStatisticsList;
    // The modulus that the command read last, kept even when it was refused.
    std::int32_t FModulus = 0;
};

extern TForm1 *Form1;
