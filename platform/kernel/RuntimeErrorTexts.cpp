#include "kernel/RuntimeErrorTexts.h"

#include <QRegularExpression>

#include <any>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <typeinfo>
#include <variant>

namespace {

// Errors that carry no message of their own: an object of exactly that type
// always says the runtime's text. A subclass may say its own and keeps it.
struct TFixedTextError {
    const std::type_info &Type;
    const char16_t *Text;
};

const TFixedTextError FixedTextErrors[] = {
    {typeid(std::bad_alloc), u"Speicher reicht nicht aus"},
    {typeid(std::bad_array_new_length), u"Ungültige Feldlänge"},
    {typeid(std::bad_cast), u"Ungültige Typumwandlung"},
    {typeid(std::bad_any_cast), u"Ungültige Typumwandlung"},
    {typeid(std::bad_typeid), u"Typabfrage über einen Nullzeiger"},
    {typeid(std::bad_function_call), u"Aufruf einer leeren Funktion"},
    {typeid(std::bad_weak_ptr), u"Zugriff auf ein freigegebenes Objekt"},
    {typeid(std::bad_optional_access), u"Zugriff auf einen fehlenden Wert"},
    {typeid(std::bad_variant_access), u"Zugriff auf eine Variante mit anderem Inhalt"},
    {typeid(std::bad_exception), u"Unerwarteter Fehler"},
    {typeid(std::exception), u"Unbekannter Fehler"},
};

// The runtime's messages for these name the library function that failed
// ("vector::reserve", "stoi", "basic_string::at: __n (which is 3) >= …") or
// speak of a std:: type; a message the program wrote itself is kept.
bool IsLibraryMessage(const char *message)
{
    static const QRegularExpression libraryFunction(
        QStringLiteral("^[a-z_][A-Za-z0-9_]*(::[A-Za-z0-9_~]+)*(: .*)?$|std::"));
    return libraryFunction.match(QString::fromUtf8(message)).hasMatch();
}

template <class TError>
bool IsLibrary(const std::exception &error)
{
    return dynamic_cast<const TError *>(&error) && IsLibraryMessage(error.what());
}

} // namespace

std::optional<QString> GermanRuntimeText(const std::exception &error)
{
    for (const TFixedTextError &fixed : FixedTextErrors)
        if (typeid(error) == fixed.Type)
            return QString::fromUtf16(fixed.Text);

    if (IsLibrary<std::length_error>(error))
        return QStringLiteral("Zulässige Länge überschritten");
    if (IsLibrary<std::out_of_range>(error))
        return QStringLiteral("Index außerhalb des gültigen Bereichs");
    if (IsLibrary<std::overflow_error>(error))
        return QStringLiteral("Arithmetischer Überlauf");
    if (IsLibrary<std::invalid_argument>(error))
        return QStringLiteral("Ungültiges Argument");
    return std::nullopt;
}
