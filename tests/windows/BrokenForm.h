// A window whose construction fails, as when its stored layout cannot be read.
#pragma once

#include "widgets/Form.h"

#include <stdexcept>

class TBrokenForm : public TForm {
public:
    explicit TBrokenForm(QWidget *owner = nullptr)
        : TForm(owner)
    {
        throw std::runtime_error("Fensterbeschreibung fehlt");
    }
};

inline TBrokenForm *BrokenForm = nullptr;
