/*
 * Turns a caught error into words in two steps: DescribeError rethrows it to learn its type,
 * message and address, and the two text functions build the boxes' wording from those parts.
 */
#include "kernel/ErrorTexts.h"

#include "kernel/RuntimeErrorTexts.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {

QString DemangledName(const std::type_info &type)
{
    int status = 0;
    // __cxa_demangle allocates the name with malloc, so free must release it.
    std::unique_ptr<char, void (*)(void *)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return QString::fromUtf8(status == 0 && name ? name.get() : type.name());
}

} // namespace

TErrorDescription DescribeError(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &exception) {
        return {DemangledName(typeid(exception)),
                GermanRuntimeText(exception).value_or(QString::fromUtf8(exception.what())), &exception};
    } catch (...) {
        // A thrown value that is no std::exception, such as an int, carries no message, but the
        // runtime still knows its type.
        const std::type_info *type = abi::__cxa_current_exception_type();
        return {type ? DemangledName(*type) : QStringLiteral("unknown"), QString(), nullptr};
    }
}

QString HandlerErrorText(const QString &message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

QString StartupFailureText(const QString &typeName, const QString &moduleName,
                           const void *address, const QString &message)
{
    // Padded with zeros to two hex digits per byte, so 16 digits where a pointer has 8 bytes.
    const QString location = QStringLiteral("%1").arg(
        reinterpret_cast<quintptr>(address), int(sizeof(void *) * 2), 16, QChar(u'0'));
    // One arg call fills all four places at once, so a "%1" inside the message stays as it is.
    QString text = QStringLiteral("Exception %1 im Modul %2 bei %3.\n%4")
                       .arg(typeName, moduleName, location.toUpper(), message);
    if (!message.isEmpty() && !message.endsWith(u'.'))
        text += u'.';
    return text;
}
