// The main window: the modulus field, the command button, the two result lists,
// and the buttons for help and close. It hosts the create-cycles command.
#pragma once

#include "CycleCommand.h"
#include "Form.h"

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
    std::int32_t Modulus() const override { return FModulus; }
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
