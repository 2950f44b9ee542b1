// The modulus field's reading of integer texts against an independent reading
// of the syntax: first both against the texts whose values are known, then the
// field against the independent reading on many generated texts.

#include "IntegerTextOracle.h"
#include "KnownIntegerTexts.h"
#include "IntegerText.h"

#include <QTest>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string_view>

using namespace std::literals;

namespace {

std::optional<std::int32_t> OracleReading(const QString &text)
{
    return rundal::oracle::ReadIntegerText(
        std::u16string_view(QStringView(text).utf16(), std::size_t(text.size())));
}

// Builds texts from pieces that matter to the syntax. The choice is made with
// plain modulo arithmetic on mt19937 output, which the standard fixes, so the
// same seed gives the same texts with every standard library.
class TTextGenerator {
public:
    explicit TTextGenerator(std::uint32_t seed) : FRandom(seed) {}

    QString Next()
    {
        QString text;
        const unsigned pieces = Below(7);
        for (unsigned i = 0; i < pieces; ++i)
            text += Piece();
        return text;
    }

private:
    unsigned Below(unsigned bound) { return unsigned(FRandom() % bound); }

    QString Digits(unsigned count, std::u16string_view alphabet)
    {
        QString digits;
        for (unsigned i = 0; i < count; ++i)
            digits += QChar(alphabet[Below(unsigned(alphabet.size()))]);
        return digits;
    }

    QString Piece()
    {
        static constexpr std::array<const char16_t *, 14> boundaries = {
            u"2147483647", u"2147483648", u"2147483649", u"4294967295", u"4294967296",
            u"FFFFFFFF",   u"ffffffff",   u"100000000",  u"80000000",   u"7FFFFFFF",
            u"99999999999", u"0000000000", u"255",       u"256"};
        // Digits of other scripts and look-alikes that a careless reading takes
        // for digits or blanks.
        static constexpr std::u16string_view foreign =
            u"\u0660\u0663\u0669\u06F5\u0966\u096D\uFF10\uFF11\uFF19\u00B2\u00B9\u2070\u2460"
            u"\u00A0\u2007\u3000\t\n\r\v\f\0\u202E\u200F\uFEFF\xD800\xDC00\uFF04\uFF0D\u2212"sv;

        switch (Below(16)) {
        case 0:
        case 1:
            return QString(QChar(u' '));
        case 2:
            return QString(QChar(Below(2) ? u'+' : u'-'));
        case 3:
            return QStringLiteral("$");
        case 4:
        case 5:
        case 6:
            return Digits(1 + Below(10), u"0123456789");
        case 7:
        case 8:
            return Digits(1 + Below(9), u"0123456789abcdefABCDEF");
        case 9:
        case 10:
            return QString::fromUtf16(boundaries[Below(unsigned(boundaries.size()))]);
        case 11:
            return QString(QChar(foreign[Below(unsigned(foreign.size()))]));
        case 12:
            return QString(QChar(u".,xXeEgG_'"[Below(10)]));
        case 13:
            return QStringLiteral("0x");
        case 14:
            return QString(QChar(char16_t(Below(0x80))));
        default:
            return QString(QChar(char16_t(Below(0x10000))));
        }
    }

    std::mt19937 FRandom;
};

} // namespace

Q_DECLARE_METATYPE(std::optional<std::int32_t>)

class TIntegerTextTest : public QObject {
    Q_OBJECT

private slots:
    void knownTexts_data();
    void knownTexts();
    void generatedTextsReadAlike();
};

void TIntegerTextTest::knownTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<std::int32_t>>("expected");
    for (const TKnownIntegerText &known : KnownIntegerTexts())
        QTest::newRow(known.Name) << known.Text << known.Value;
}

void TIntegerTextTest::knownTexts()
{
    QFETCH(QString, text);
    QFETCH(std::optional<std::int32_t>, expected);

    QCOMPARE(OracleReading(text), expected);
    QCOMPARE(ParseIntegerText(text), expected);
}

void TIntegerTextTest::generatedTextsReadAlike()
{
    constexpr int count = 200'000;
    TTextGenerator generator(20240611);
    int validTexts = 0;
    int boundaryValues = 0;
    for (int i = 0; i < count; ++i) {
        const QString text = generator.Next();
        const auto expected = OracleReading(text);
        const auto actual = ParseIntegerText(text);
        if (actual != expected) {
            const QString actualText = actual ? QString::number(*actual) : QStringLiteral("invalid");
            const QString expectedText =
                expected ? QString::number(*expected) : QStringLiteral("invalid");
            QFAIL(qPrintable(QStringLiteral("text %1 (UTF-16 %2): field reads %3, expected %4")
                                 .arg(text, QString::fromLatin1(text.toUtf8().toHex(' ')),
                                      actualText, expectedText)));
        }
        if (expected) {
            ++validTexts;
            if (*expected == std::numeric_limits<std::int32_t>::max() ||
                *expected == std::numeric_limits<std::int32_t>::min() || *expected == -1)
                ++boundaryValues;
        }
    }
    // The generator must reach both sides of the syntax and its edges, or the
    // comparison above proves little.
    QVERIFY2(validTexts > count / 20, qPrintable(QString::number(validTexts)));
    QVERIFY2(validTexts < count - count / 20, qPrintable(QString::number(validTexts)));
    QVERIFY2(boundaryValues > 100, qPrintable(QString::number(boundaryValues)));
}

QTEST_APPLESS_MAIN(TIntegerTextTest)

#include "IntegerTextTest.moc"
