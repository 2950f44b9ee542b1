// What the handler error box and the start-up failure box say about an error.
#pragma once

#include <QString>

#include <exception>

struct TErrorDescription {
    // The error's type as C++ writes it: "std::runtime_error".
    QString TypeName;
    // Its message; German for the C++ runtime's own errors.
    QString Message;
    // Where the error object lives; stands for the code location.
    const void *Address = nullptr;
};

TErrorDescription DescribeError(const std::exception_ptr &error);

// The handler error text: the message, with "." appended when its last
// character sorts after "." ("Speicher reicht nicht aus" gets one, "Halt!" not).
QString HandlerErrorText(const QString &message);

// "Exception <type> im Modul <module> bei <address>.", then on the next line
// the message with a final "." unless it is empty or ends in one.
QString StartupFailureText(const QString &typeName, const QString &moduleName,
                           const void *address, const QString &message);
