// SPDX-License-Identifier: MIT
#include "browse/filesystem/Wildcard_p.h"

#include <fnmatch.h>

namespace KestControls::wildcard {

bool hasWildcards(const QByteArray& pattern)
{
    return pattern.contains('*') || pattern.contains('?');
}

QByteArray compile(const QByteArray& pattern)
{
    if (pattern == "*.*")
        return QByteArrayLiteral("*");
    QByteArray raw = pattern;
    // Brackets are ordinary characters in a name pattern; FNM_NOESCAPE keeps "\" literal.
    raw.replace('[', QByteArrayLiteral("[[]"));
    return raw;
}

bool matches(const QByteArray& compiled, const char* name)
{
    if (compiled == "*")
        return true;
    return ::fnmatch(compiled.constData(), name, FNM_NOESCAPE) == 0;
}

} // namespace KestControls::wildcard
