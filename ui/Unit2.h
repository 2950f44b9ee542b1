// The help window: a German explanation of the two result lists.
#pragma once

#include "platform/Form.h"
#include "ui_Unit2.h"

class TForm2 : public TForm, private Ui::TForm2 {
    Q_OBJECT
public:
    explicit TForm2(QWidget *owner = nullptr);

public slots:
    void BtnCloseClick(QObject *Sender);
};

extern TForm2 *Form2;
