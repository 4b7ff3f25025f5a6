// SPDX-License-Identifier: MIT
// Dates and times: the date-token renderer, the named date formats, the date serial numbers
// and the recognition of texts that hold a date.
#pragma once

#include "foundation/format/FormatSection_p.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>
#include <optional>

namespace KestControls::FormatDetail {

struct DateTimeValue {
    QDate date;
    QTime time;
};

// Date serials count days from 30 December 1899; the fraction is the time of day, also for
// negative serials (-1.25 is 29 December 1899, 06:00). Times are kept to the second.
double serialFromDateTime(const DateTimeValue& value);
// Empty outside 1 January 100 .. 31 December 9999.
std::optional<DateTimeValue> dateTimeFromSerial(double serial);

// A text holding a date, a time or both in one of the locale's usual forms (or ISO 8601).
std::optional<DateTimeValue> parseDateTime(const QString& text, const QLocale& locale);

enum class NamedDate { General, Long, Medium, Short, LongTime, MediumTime, ShortTime };

QString renderNamedDate(NamedDate format, const DateTimeValue& value, const QLocale& locale);
QString renderDate(const FormatSection& section, const DateTimeValue& value, const QLocale& locale);

} // namespace KestControls::FormatDetail
