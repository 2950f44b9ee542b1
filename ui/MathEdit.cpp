#include "ui/MathEdit.h"

#include "platform/Alerts.h"

#include <limits>

namespace {

constexpr char16_t Backspace = 8;

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsSign(QChar c)
{
    return c == u'+' || c == u'-';
}

int HexDigitValue(QChar c)
{
    if (IsAsciiDigit(c))
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

std::optional<std::int32_t> ParseHexadecimal(QStringView digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const QChar c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + std::uint64_t(digit);
        if (value > std::numeric_limits<std::uint32_t>::max())
            return std::nullopt;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::optional<std::int32_t> ParseDecimal(QStringView text)
{
    bool negative = false;
    if (!text.isEmpty() && IsSign(text.front())) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    // The magnitude may reach 2^31 for the smallest integer.
    constexpr std::uint64_t largestMagnitude = std::uint64_t(1) << 31;
    std::uint64_t magnitude = 0;
    for (const QChar c : text) {
        if (!IsAsciiDigit(c))
            return std::nullopt;
        magnitude = magnitude * 10 + std::uint64_t(c.unicode() - u'0');
        if (magnitude > largestMagnitude)
            return std::nullopt;
    }
    if (negative)
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude));
    if (magnitude > std::uint64_t(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(magnitude);
}

} // namespace

TIntEdit::TIntEdit(QWidget *owner)
    : TEdit(owner)
{
    if (const auto value = ParseInteger(Text()))
        FLastValidValue = *value;
    else {
        FLastValidValue = 0;
        SetText(QStringLiteral("0"));
    }
}

std::optional<std::int32_t> TIntEdit::ParseInteger(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ')
        ++start;
    text = text.mid(start);
    if (!text.isEmpty() && text.front() == u'$')
        return ParseHexadecimal(text.mid(1));
    return ParseDecimal(text);
}

QString TIntEdit::InvalidTextMessage(const QString &text)
{
    return u'"' + text + QStringLiteral("\" stellt keine gültige Integerzahl dar.");
}

std::int32_t TIntEdit::Value()
{
    if (const auto value = ParseInteger(Text())) {
        FLastValidValue = *value;
        return *value;
    }
    if (!DesignMode()) {
        ShowErrorBox(InvalidTextMessage(Text()));
        SetFocus();
    }
    return FLastValidValue;
}

void TIntEdit::SetValue(std::int32_t value)
{
    SetText(QString::number(value));
}

void TIntEdit::KeyPress(QChar &key)
{
    if (key == QChar(Backspace) || IsAsciiDigit(key)) {
        // passes wherever the caret is
    } else if (IsSign(key)) {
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
    if (const auto value = ParseInteger(Text()))
        FLastValidValue = *value;
}
