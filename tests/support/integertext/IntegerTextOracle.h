// A second, independent reading of the modulus field's integer text syntax,
// against which the field's own parser is checked by the randomised test and
// by the fuzz target. It shares no code with the field: an explicit state
// machine walks the text, and the range is checked on the digit string itself
// (leading zeros dropped, then compared with the limit as text), so that no
// arithmetic can overflow before the range is known.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rundal::oracle {

// Whether the decimal text of the smallest 32-bit integer is read. This
// program reads it, so that writing that value into the field gives a text
// that reads back.
inline constexpr bool DecimalSmallestIsValid = true;

namespace detail {

inline bool IsDecimalDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

inline bool IsHexDigit(char16_t c)
{
    return IsDecimalDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

inline char LowerDigit(char16_t c)
{
    return (c >= u'A' && c <= u'F') ? char(c - u'A' + 'a') : char(c);
}

// Compares two digit strings without leading zeros as numbers of the same base
// ('0'-'9' sort before 'a'-'f', so text order is number order at equal length).
inline bool NotAbove(std::string_view digits, std::string_view limit)
{
    if (digits.size() != limit.size())
        return digits.size() < limit.size();
    return digits <= limit;
}

inline std::string_view WithoutLeadingZeros(std::string_view digits)
{
    const auto first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view("0") : digits.substr(first);
}

inline std::int64_t DigitsValue(std::string_view digits, int base)
{
    std::int64_t value = 0;
    for (const char c : digits)
        value = value * base + (c <= '9' ? c - '0' : c - 'a' + 10);
    return value;
}

} // namespace detail

// The value of `text` by the integer text syntax, or nothing for an invalid text.
inline std::optional<std::int32_t> ReadIntegerText(std::u16string_view text)
{
    using namespace detail;
    enum class TState { Blanks, Sign, Decimal, Dollar, Hexadecimal, Refused };

    TState state = TState::Blanks;
    bool negative = false;
    std::string digits;
    for (const char16_t c : text) {
        switch (state) {
        case TState::Blanks:
            if (c == u' ')
                break;
            if (c == u'+' || c == u'-') {
                negative = c == u'-';
                state = TState::Sign;
            } else if (c == u'$') {
                state = TState::Dollar;
            } else if (IsDecimalDigit(c)) {
                digits += char(c);
                state = TState::Decimal;
            } else {
                state = TState::Refused;
            }
            break;
        case TState::Sign:
        case TState::Decimal:
            if (IsDecimalDigit(c)) {
                digits += char(c);
                state = TState::Decimal;
            } else {
                state = TState::Refused;
            }
            break;
        case TState::Dollar:
        case TState::Hexadecimal:
            if (IsHexDigit(c)) {
                digits += LowerDigit(c);
                state = TState::Hexadecimal;
            } else {
                state = TState::Refused;
            }
            break;
        case TState::Refused:
            return std::nullopt;
        }
    }

    const std::string_view significant = WithoutLeadingZeros(digits);
    if (state == TState::Hexadecimal) {
        if (!NotAbove(significant, "ffffffff"))
            return std::nullopt;
        const std::int64_t pattern = DigitsValue(significant, 16);
        // The 32-bit pattern read as two's complement.
        return std::int32_t(pattern >= (std::int64_t(1) << 31) ? pattern - (std::int64_t(1) << 32)
                                                                : pattern);
    }
    if (state == TState::Decimal) {
        const std::string_view limit =
            negative && DecimalSmallestIsValid ? "2147483648" : "2147483647";
        if (!NotAbove(significant, limit))
            return std::nullopt;
        const std::int64_t magnitude = DigitsValue(significant, 10);
        return std::int32_t(negative ? -magnitude : magnitude);
    }
    return std::nullopt;
}

} // namespace rundal::oracle
