#pragma once
// Switches the C locale to one with a decimal comma, for tests that show the working files do
// not depend on it. False when none is installed; restore with std::setlocale(LC_ALL, "C").
#include <clocale>

namespace corvane::test {

inline bool useDecimalCommaLocale() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"})
        if (std::setlocale(LC_ALL, name))
            return true;
    return false;
}

} // namespace corvane::test
