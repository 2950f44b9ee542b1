/*
 * Reads a text as a 32-bit integer, or yields nothing. After leading blanks, a "$" selects the
 * hexadecimal reader, and anything else goes to the decimal one. Both gather digits in 64 bits and
 * give up at the first unfit character or excess.
 */
#include "IntegerText.h"

#include <limits>

namespace {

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
        // Checked after each digit, so the value stays below 2^36 and cannot wrap, however long
        // the text.
        if (value > std::numeric_limits<std::uint32_t>::max())
            return std::nullopt;
    }
    // The upper half of the range turns negative: "$FFFFFFFF" gives -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::optional<std::int32_t> ParseDecimal(QStringView text)
{
    bool negative = false;
    if (!text.isEmpty() && IsSign(text.front())) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    // Refuses a lone sign as well as an empty or all-blank text.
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
    // Negated in 64 bits, because 2^31 itself does not fit the result type: "-2147483648" passes,
    // "2147483648" is refused below.
    if (negative)
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude));
    if (magnitude > std::uint64_t(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(magnitude);
}

} // namespace

std::optional<std::int32_t> ParseIntegerText(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ')
        ++start;
    text = text.mid(start);
    // A sign before "$" is refused: "-$10" reaches ParseDecimal, which stops at the "$".
    if (!text.isEmpty() && text.front() == u'$')
        return ParseHexadecimal(text.mid(1));
    return ParseDecimal(text);
}

QString InvalidIntegerTextMessage(const QString &text)
{
    return u'"' + text + QStringLiteral("\" stellt keine gültige Integerzahl dar.");
}
