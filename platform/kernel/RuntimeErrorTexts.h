// German texts for the errors that the C++ runtime raises with its own fixed
// English message ("std::bad_alloc", "vector::reserve"), so that no English
// reaches the user's boxes.
#pragma once

#include <QString>

#include <exception>
#include <optional>

// The German text for one of the runtime's own errors; nothing for every other
// error, whose message is shown as it is.
std::optional<QString> GermanRuntimeText(const std::exception &error);
