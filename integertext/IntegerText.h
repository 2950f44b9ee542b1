// The integer text syntax of the modulus field, on its own: reading needs no
// widget, so the syntax can be checked and fuzzed without a window system.
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// The characters that the syntax knows besides "$", blanks and hexadecimal
// letters; the field's key filter lets the same ones through.
inline bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

inline bool IsSign(QChar c)
{
    return c == u'+' || c == u'-';
}

// Reads an integer text: leading blanks, then either "$" and hexadecimal digits
// worth at most a 32-bit pattern (two's complement), or an optional sign and
// decimal digits; nothing after the last digit. Nothing for any other text.
std::optional<std::int32_t> ParseIntegerText(QStringView text);

// The error box text for a field text that is no valid integer.
QString InvalidIntegerTextMessage(const QString &text);
