// TIntEdit: a single-line field that holds one signed 32-bit integer.
#pragma once

#include "widgets/Edit.h"

#include <cstdint>

class TIntEdit : public TEdit {
    Q_OBJECT
    // Never stored in a layout: the layout gives the field its Text.
    Q_PROPERTY(int Value READ Value WRITE SetValue STORED false)

public:
    explicit TIntEdit(QWidget *parent = nullptr);

    // The integer in the text. An invalid text is reported in the error box,
    // the field takes the focus, and the last valid value is returned.
    std::int32_t Value();
    // Sets the text to the value's decimal form.
    void SetValue(std::int32_t value);

protected:
    // Lets only digits, Backspace and a sign at the very beginning through.
    void KeyPress(QChar &key) override;
    void Change() override;

private:
    void ReplaceSignAtStart();

    std::int32_t FLastValidValue = 0;
};
