/*
 * Holds one table of integer texts, each with a name and the value it reads as, or nothing when
 * the text is invalid. Callers share that single list by reference. Its rows sit on both sides of
 * the limits: 2147483647 is read and 2147483648 refused, -2147483648 read and -2147483649 refused.
 */
#include "KnownIntegerTexts.h"

#include <limits>

// The list is built at the first call and lives until the program ends, so the reference stays
// valid and later calls build nothing.
const QList<TKnownIntegerText> &KnownIntegerTexts()
{
    // Taken from numeric_limits because -2147483648 written out is a minus in front of 2147483648,
    // which does not fit a 32-bit int. The row with -largest is fine, as -2147483647 fits.
    constexpr std::int32_t smallest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();
    // Becomes an empty optional in the Value column, which keeps an invalid text distinct from one
    // that reads as 0, such as "-0".
    constexpr std::nullopt_t invalid = std::nullopt;
    // A hexadecimal text stands for a 32-bit pattern in two's complement: $80000000 is 2147483648
    // - 4294967296 = -2147483648, and $FFFFFFFF is -1. A leading zero does not mean octal, so 010
    // is 10 and not 8. The null character is appended as a QChar, which makes it a real third
    // character of that text.
    static const QList<TKnownIntegerText> texts = {
        // Valid forms.
        {"blanks before", QStringLiteral("  21"), 21},
        {"plus", QStringLiteral("+21"), 21},
        {"minus zero", QStringLiteral("-0"), 0},
        {"leading zeros", QStringLiteral("007"), 7},
        {"leading zero stays decimal", QStringLiteral("010"), 10},
        {"hexadecimal", QStringLiteral("$15"), 21},
        {"lower-case hexadecimal", QStringLiteral("$ff"), 255},
        {"blanks before hexadecimal", QStringLiteral("  $1F"), 31},
        {"one blank before hexadecimal", QStringLiteral(" $1F"), 31},
        {"largest pattern", QStringLiteral("$FFFFFFFF"), -1},
        {"largest positive pattern", QStringLiteral("$7FFFFFFF"), largest},
        {"sign bit pattern", QStringLiteral("$80000000"), smallest},
        {"hexadecimal leading zeros", QStringLiteral("$000000000FF"), 255},
        {"long hexadecimal zeros", QStringLiteral("$000000000000007FFFFFFF"), largest},
        {"largest", QStringLiteral("2147483647"), largest},
        {"largest with plus", QStringLiteral("+2147483647"), largest},
        {"negated largest", QStringLiteral("-2147483647"), -largest},
        {"smallest", QStringLiteral("-2147483648"), smallest},
        {"largest with leading zeros", QStringLiteral("0002147483647"), largest},
        {"long decimal zeros", QStringLiteral("-0000000000002147483648"), smallest},

        // Invalid forms.
        {"empty", QString(), invalid},
        {"blanks alone", QStringLiteral("   "), invalid},
        {"blank behind", QStringLiteral("21 "), invalid},
        {"blank after sign", QStringLiteral("- 5"), invalid},
        {"two signs", QStringLiteral("+-5"), invalid},
        {"minus before dollar", QStringLiteral("-$15"), invalid},
        {"plus before dollar", QStringLiteral("+$15"), invalid},
        {"blank after dollar", QStringLiteral("$ 1F"), invalid},
        {"0x prefix", QStringLiteral("0x15"), invalid},
        {"x prefix", QStringLiteral("x15"), invalid},
        {"decimal point", QStringLiteral("1.5"), invalid},
        {"digit group separator", QStringLiteral("1,500"), invalid},
        {"exponent", QStringLiteral("1e3"), invalid},
        {"hexadecimal letter in decimal", QStringLiteral("1F"), invalid},
        {"one above largest", QStringLiteral("2147483648"), invalid},
        {"far above largest", QStringLiteral("99999999999999999999"), invalid},
        {"one below smallest", QStringLiteral("-2147483649"), invalid},
        {"nine hexadecimal digits", QStringLiteral("$100000000"), invalid},
        {"hexadecimal G", QStringLiteral("$1G"), invalid},
        {"dollar alone", QStringLiteral("$"), invalid},
        {"minus alone", QStringLiteral("-"), invalid},
        {"plus alone", QStringLiteral("+"), invalid},
        {"tab before", QStringLiteral("\t21"), invalid},
        {"no-break space before", QStringLiteral("\u00A021"), invalid},
        {"Arabic-Indic digit", QStringLiteral("\u0663"), invalid},
        {"Arabic-Indic digits", QStringLiteral("\u0662\u0661"), invalid},
        {"fullwidth digit", QStringLiteral("\uFF13"), invalid},
        {"fullwidth digits", QStringLiteral("\uFF12\uFF11"), invalid},
        {"fullwidth digit after 2", QStringLiteral("2\uFF13"), invalid},
        {"superscript two", QStringLiteral("2\u00B2"), invalid},
        {"minus sign character", QStringLiteral("\u22125"), invalid},
        {"null character behind", QStringLiteral("21") + QChar(u'\0'), invalid},
    };
    return texts;
}
