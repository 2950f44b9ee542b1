// The help window: a German explanation of the two result lists.
#pragma once

#include "widgets/Form.h"

#include <memory>

namespace Ui {
class TForm2;
}

class TForm2 : public TForm {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

public slots:
    void BtnCloseClick(QObject *Sender);

private:
    std::unique_ptr<Ui::TForm2> FUi;
};

extern TForm2 *Form2;
