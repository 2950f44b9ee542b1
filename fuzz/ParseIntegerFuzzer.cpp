// Fuzz target: the modulus field's reading of integer texts must agree with
// an independent reading of the syntax on every text, and a value that it
// yields must read back from its decimal form.
//
// Each input is looked at three ways: as UTF-8 (the seed corpus is plain
// text), as Latin-1, and as raw UTF-16 code units, which reaches every code
// unit, unpaired surrogates and the digits of other scripts included.

#include "IntegerTextOracle.h"
#include "IntegerText.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void Fail(const char *what, QStringView text)
{
    std::fprintf(stderr, "%s for the text \"%s\" (UTF-16:", what, text.toUtf8().constData());
    for (const QChar c : text)
        std::fprintf(stderr, " %04x", unsigned(c.unicode()));
    std::fprintf(stderr, ")\n");
    std::abort();
}

void Check(QStringView text)
{
    const auto actual = ParseIntegerText(text);
    const auto expected =
        rundal::oracle::ReadIntegerText(std::u16string_view(text.utf16(), std::size_t(text.size())));
    if (actual != expected) {
        std::fprintf(stderr, "field reads %s%lld, independent reading %s%lld\n",
                     actual ? "" : "invalid/", actual ? static_cast<long long>(*actual) : 0LL,
                     expected ? "" : "invalid/", expected ? static_cast<long long>(*expected) : 0LL);
        Fail("Readings differ", text);
    }
    if (actual && ParseIntegerText(QString::number(*actual)) != actual)
        Fail("The decimal form does not read back", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto *bytes = reinterpret_cast<const char *>(data);
    const auto length = qsizetype(size);
    Check(QString::fromUtf8(bytes, length));
    Check(QString::fromLatin1(bytes, length));

    std::u16string units(size / 2, u'\0');
    if (!units.empty())
        std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    Check(QStringView(units.data(), qsizetype(units.size())));
    return 0;
}
