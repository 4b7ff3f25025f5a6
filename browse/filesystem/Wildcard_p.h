// SPDX-License-Identifier: MIT
// Matching of file-name patterns with "*" and "?" only, as the directory search knows them.
#pragma once

#include <QByteArray>
#include <QString>

namespace KestControls::wildcard {

// True when the text holds "*" or "?".
bool hasWildcards(const QByteArray& pattern);
// The pattern in the file system's encoding, ready for matches(). "*.*" matches every name,
// with or without a dot; other characters stand for themselves.
QByteArray compile(const QByteArray& pattern);
bool matches(const QByteArray& compiled, const char* name);

} // namespace KestControls::wildcard
