// SPDX-License-Identifier: MIT
// The format facility: a value shown through a format expression, and the case conversions.
#pragma once

#include "kestcontrols_export.h"

#include <QLocale>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

namespace KestControls::Formatter {

// Shows 'expression' through 'format', the way format expressions of these forms are written:
//
// - Named formats (case-insensitive): "General Number", "Currency", "Fixed", "Standard",
//   "Percent", "Scientific", "Yes/No", "True/False", "On/Off", "General Date", "Long Date",
//   "Medium Date", "Short Date", "Long Time", "Medium Time", "Short Time".
// - Numbers: 0 # . , % E+ E- e+ e-; up to four sections "positive;negative;zero;null". A value
//   shown through the first section when negative gets a minus sign in front (none when every
//   digit shown is zero); an empty section falls back to the first.
// - Dates and times: d dd ddd dddd ddddd dddddd w ww m mm mmm mmmm q y yy yyyy h hh n nn s ss
//   (m and mm after an hour or before a second mean minutes), c, ttttt, AM/PM am/pm A/P a/p
//   AMPM, and the separators / and :. Sunday is the first day of the week, the week holding
//   1 January the first week of the year.
// - Texts: @ (character or space) & (character or nothing), filled from the right unless ! is
//   given; < lower case, > upper case; a second section for an empty text or Null.
// - Literals: "quoted text" and \x anywhere; other characters that are no token show as written.
//
// Numbers are rounded for display with halves away from zero (2.5 shows as 3, -0.125 with two
// decimals as -0.13), on the value taken to 15 significant digits. The expression may be a
// number, a boolean (True counts as -1), a date/time, or a text that reads as a number or a
// date in 'locale'; a text that is neither comes back unchanged from a number or date format.
// An invalid QVariant is Null. Decimal point, separators, names and named formats follow
// 'locale'.
//
// Throws KestError (Overflow) when a number shown as a date lies outside the years 100..9999.
KESTCONTROLS_TEST_EXPORT QString Format(
    const QVariant& expression, const QString& format = {}, const QLocale& locale = QLocale());

// Case conversion codes.
constexpr int32_t UpperCase = 1;
constexpr int32_t LowerCase = 2;
// The first letter of every word upper case, the others lower case; words are separated by
// space, tab, line feed, vertical tab, form feed, carriage return and NUL.
constexpr int32_t ProperCase = 3;

// Converts 'text' with one of the codes above; any other code is refused (empty result) and
// the caller keeps its text as it was.
KESTCONTROLS_TEST_EXPORT std::optional<QString> StrConv(const QString& text, int32_t conversion);

} // namespace KestControls::Formatter
