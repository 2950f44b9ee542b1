/*
 * Filters typed keys and parses the text into an integer, remembering the last value that parsed.
 * Permitted keys can still leave text that does not parse, such as an empty field, so Value()
 * parses again and falls back on the remembered number.
 */
#include "MathEdit.h"

#include "IntegerText.h"
#include "kernel/Alerts.h"
#include "widgets/Keys.h"

TIntEdit::TIntEdit(QWidget *parent)
    : TEdit(parent)
{
    if (const auto value = ParseIntegerText(Text()))
        FLastValidValue = *value;
    else {
        FLastValidValue = 0;
        SetText(QStringLiteral("0"));
    }
}

std::int32_t TIntEdit::Value()
{
    if (const auto value = ParseIntegerText(Text())) {
        FLastValidValue = *value;
        return *value;
    }
    if (!DesignMode()) {
        ShowErrorBox(InvalidIntegerTextMessage(Text()));
        SetFocus();
    }
    // The caller cannot tell this fallback from a freshly parsed value.
    return FLastValidValue;
}

void TIntEdit::SetValue(std::int32_t value)
{
    SetText(QString::number(value));
}

void TIntEdit::KeyPress(QChar &key)
{
    if (key == BackspaceCharacter || IsAsciiDigit(key)) {
        // passes wherever the caret is
    } else if (IsSign(key)) {
        // With "-21" and the caret at 0, typing + first cuts the text to "21"; the + then goes on
        // to TEdit::KeyPress.
        if (SelStart() > 0)
            key = QChar();
        else
            ReplaceSignAtStart();
    } else {
        key = QChar();
    }
    if (key.isNull())
        MessageBeep(0);
    TEdit::KeyPress(key);
}

void TIntEdit::ReplaceSignAtStart()
{
    // A typed sign replaces the one already there; the rest of the text stays,
    // even where it was selected.
    const QString current = Text();
    if (!current.isEmpty() && IsSign(current.front())) {
        SetText(current.mid(1));
        SetSelStart(0);
    }
}

void TIntEdit::Change()
{
    TEdit::Change();
    if (const auto value = ParseIntegerText(Text()))
        FLastValidValue = *value;
}
