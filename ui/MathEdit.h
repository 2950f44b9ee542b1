// TIntEdit: a single-line field that holds one signed 32-bit integer.
#pragma once

#include "platform/Edit.h"

#include <QStringView>

#include <cstdint>
#include <optional>

class TIntEdit : public TEdit {
    Q_OBJECT
    // Never stored in a layout: the layout gives the field its Text.
    Q_PROPERTY(int Value READ Value WRITE SetValue STORED false)

public:
    explicit TIntEdit(QWidget *owner = nullptr);

    // The integer in the text. An invalid text is reported in the error box,
    // the field takes the focus, and the last valid value is returned.
    std::int32_t Value();
    // Sets the text to the value's decimal form.
    void SetValue(std::int32_t value);

    // Reads an integer text: leading blanks, then either "$" and up to eight
    // significant hexadecimal digits (a 32-bit pattern, two's complement), or
    // an optional sign and decimal digits; nothing after the last digit.
    static std::optional<std::int32_t> ParseInteger(QStringView text);
    // The message for a text that is no valid integer.
    static QString InvalidTextMessage(const QString &text);

protected:
    // Lets only digits, Backspace and a sign at the very beginning through.
    void KeyPress(QChar &key) override;
    void Change() override;

private:
    void ReplaceSignAtStart();

    std::int32_t FLastValidValue = 0;
};
