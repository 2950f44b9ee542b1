// A function of a shared library that only a later action needs, loaded then
// rather than with the program, so that start-up does not pay for it.
#pragma once

#include <QLibrary>

// Sets `function` to the library's function of that name, typed as the
// library's own header declares it (decltype(&name)), loading the library
// first if need be; false where the library or the function is missing. The
// library stays loaded to the end of the process, as QLibrary keeps it.
template <class TFunction>
bool ResolveFunction(QLibrary &library, TFunction *&function, const char *name)
{
    function = reinterpret_cast<TFunction *>(library.resolve(name));
    return function != nullptr;
}
