// SPDX-License-Identifier: MIT
#include "foundation/format/DateFormat.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace KestControls::FormatDetail {

namespace {

constexpr int SecondsPerDay = 86400;

QDate epoch()
{
    return QDate(1899, 12, 30);
}
QDate firstDate()
{
    return QDate(100, 1, 1);
}
QDate lastDate()
{
    return QDate(9999, 12, 31);
}

// The locale's short date with a four-digit year: two-digit years are ambiguous when the text
// is read back.
QString shortDatePattern(const QLocale& locale)
{
    QString pattern = locale.dateFormat(QLocale::ShortFormat);
    // Tested first, because replacing yy inside yyyy would double it. M/d/yy becomes M/d/yyyy.
    if (!pattern.contains(QLatin1StringView("yyyy")))
        pattern.replace(QLatin1StringView("yy"), QLatin1StringView("yyyy"));
    return pattern;
}

// The locale's long time without the time zone: times here are plain clock readings.
QString longTimePattern(const QLocale& locale)
{
    // Matches a run of t standing alone, with the blanks before it: "h:mm:ss AP t" becomes
    // "h:mm:ss AP". Built once and kept between calls.
    static const QRegularExpression zone(QStringLiteral(R"(\s*\bt+\b)"));
    QString pattern = locale.timeFormat(QLocale::LongFormat);
    pattern.remove(zone);
    return pattern.trimmed();
}

// The first separator character of a locale pattern ("/" in "M/d/yy"), or the fallback.
QString separatorOf(const QString& pattern, QChar fallback)
{
    // Quoted parts of a pattern are literal text, so punctuation inside them is not taken for the
    // separator.
    bool quoted = false;
    for (const QChar c : pattern) {
        if (c == u'\'')
            quoted = !quoted;
        else if (!quoted && !c.isLetter() && !c.isSpace())
            return QString(c);
    }
    return QString(fallback);
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0'));
}

// Sunday is the first day of the week and the week holding 1 January is week 1.
int dayOfWeekFromSunday(const QDate& date)
{
    // Qt counts Monday as 1 to Sunday as 7, so Sunday gives 7 % 7 + 1 = 1 and Saturday gives 7.
    return date.dayOfWeek() % 7 + 1;
}

int weekOfYear(const QDate& date)
{
    // The offset is the number of days of week 1 that fall in the year before. 1 January 2022 is a
    // Saturday, offset 6: that day gives (0 + 6) / 7 + 1 = 1, and Sunday the 2nd gives (1 + 6) / 7
    // + 1 = 2.
    const int offset = dayOfWeekFromSunday(QDate(date.year(), 1, 1)) - 1;
    return (date.dayOfYear() - 1 + offset) / 7 + 1;
}

// "AM/PM" shows the half before or after the slash as written; "AMPM" the locale's texts.
QString amPmText(const FormatToken& token, bool afternoon, const QLocale& locale)
{
    if (!token.text.contains(u'/'))
        return afternoon ? locale.pmText() : locale.amText();
    const qsizetype slash = token.text.indexOf(u'/');
    return afternoon ? token.text.mid(slash + 1) : token.text.left(slash);
}

QString renderToken(
    const FormatToken& token, const DateTimeValue& value, bool twelveHour, const QLocale& locale)
{
    const QDate& date = value.date;
    const QTime& time = value.time;
    const int width = token.width;
    switch (token.kind) {
    case TokenKind::Day:
        switch (width) {
        case 1:
            return QString::number(date.day());
        case 2:
            return twoDigits(date.day());
        case 3:
            return locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
        case 4:
            return locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
        case 5:
            return renderNamedDate(NamedDate::Short, value, locale);
        default:
            return renderNamedDate(NamedDate::Long, value, locale);
        }
    case TokenKind::Month:
        switch (width) {
        case 1:
            return QString::number(date.month());
        case 2:
            return twoDigits(date.month());
        case 3:
            return locale.monthName(date.month(), QLocale::ShortFormat);
        default:
            return locale.monthName(date.month(), QLocale::LongFormat);
        }
    case TokenKind::Year:
        switch (width) {
        case 1:
            return QString::number(date.dayOfYear());
        case 2:
            return twoDigits(date.year() % 100);
        default:
            return QString::number(date.year());
        }
    case TokenKind::Hour: {
        int hour = time.hour();
        if (twelveHour) {
            hour %= 12;
            if (hour == 0)
                hour = 12;
        }
        return width == 1 ? QString::number(hour) : twoDigits(hour);
    }
    case TokenKind::Minute:
        return width == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
    case TokenKind::Second:
        return width == 1 ? QString::number(time.second()) : twoDigits(time.second());
    case TokenKind::Week:
        return QString::number(width == 1 ? dayOfWeekFromSunday(date) : weekOfYear(date));
    case TokenKind::Quarter:
        return QString::number((date.month() - 1) / 3 + 1);
    case TokenKind::GeneralDate:
        return renderNamedDate(NamedDate::General, value, locale);
    case TokenKind::LongTime:
        return renderNamedDate(NamedDate::LongTime, value, locale);
    case TokenKind::AmPm:
        return amPmText(token, time.hour() >= 12, locale);
    case TokenKind::DateSeparator:
        return separatorOf(locale.dateFormat(QLocale::ShortFormat), u'/');
    case TokenKind::TimeSeparator:
        return separatorOf(locale.timeFormat(QLocale::ShortFormat), u':');
    default:
        return token.text;
    }
}

// Two-digit years read as 1930..2029, as the classic date window does (Qt reads them as 19xx).
QDate applyYearWindow(QDate date)
{
    // Drops the century, so 1905 becomes 2005 while 1930 stays. Only for dates read with a
    // two-digit year; a four-digit year would lose its real century.
    const int year = date.year() % 100;
    return QDate(year < 30 ? 2000 + year : 1900 + year, date.month(), date.day());
}

bool inRange(const QDate& date)
{
    return date.isValid() && date >= firstDate() && date <= lastDate();
}

} // namespace

double serialFromDateTime(const DateTimeValue& value)
{
    const double days = double(epoch().daysTo(value.date.isValid() ? value.date : epoch()));
    const double fraction
        = value.time.isValid() ? double(value.time.msecsSinceStartOfDay() / 1000) / SecondsPerDay : 0.0;
    return days < 0 ? days - fraction : days + fraction;
}

std::optional<DateTimeValue> dateTimeFromSerial(double serial)
{
    if (!std::isfinite(serial) || std::fabs(serial) > 4.0e6)
        return std::nullopt;
    qint64 days = qint64(std::trunc(serial));
    qint64 seconds = std::llround(std::fabs(serial - double(days)) * SecondsPerDay);
    if (seconds >= SecondsPerDay) {
        seconds -= SecondsPerDay;
        days += serial < 0 ? -1 : 1;
    }
    const QDate date = epoch().addDays(days);
    if (!inRange(date))
        return std::nullopt;
    return DateTimeValue { date, QTime(0, 0).addSecs(int(seconds)) };
}

std::optional<DateTimeValue> parseDateTime(const QString& input, const QLocale& locale)
{
    const QString text = input.trimmed();
    if (text.isEmpty())
        return std::nullopt;

    QStringList datePatterns { shortDatePattern(locale), locale.dateFormat(QLocale::ShortFormat),
        QStringLiteral("yyyy-MM-dd"), locale.dateFormat(QLocale::LongFormat), QStringLiteral("MMMM d, yyyy"),
        QStringLiteral("MMM d, yyyy"), QStringLiteral("d MMMM yyyy"), QStringLiteral("d MMM yyyy"),
        QStringLiteral("d-MMM-yyyy"), QStringLiteral("d-MMM-yy") };
    QStringList timePatterns { longTimePattern(locale), locale.timeFormat(QLocale::ShortFormat),
        QStringLiteral("h:mm:ss AP"), QStringLiteral("h:mm AP"), QStringLiteral("H:mm:ss"),
        QStringLiteral("H:mm") };
    datePatterns.removeDuplicates();
    timePatterns.removeDuplicates();

    auto window = [](const QString& pattern, QDate date) {
        return pattern.contains(QLatin1StringView("yyyy")) ? date : applyYearWindow(date);
    };

    for (const QString& pattern : timePatterns) {
        const QTime time = locale.toTime(text, pattern);
        if (time.isValid())
            return DateTimeValue { epoch(), time };
    }
    for (const QString& pattern : datePatterns) {
        const QDate date = locale.toDate(text, pattern);
        if (date.isValid()) {
            const QDate windowed = window(pattern, date);
            if (inRange(windowed))
                return DateTimeValue { windowed, QTime(0, 0) };
        }
    }
    for (const QString& datePattern : datePatterns) {
        for (const QString& timePattern : timePatterns) {
            const QDateTime both = locale.toDateTime(text, datePattern + u' ' + timePattern);
            if (both.isValid()) {
                const QDate windowed = window(datePattern, both.date());
                if (inRange(windowed))
                    return DateTimeValue { windowed, both.time() };
            }
        }
    }
    const QDateTime iso = QDateTime::fromString(text, Qt::ISODate);
    if (iso.isValid() && inRange(iso.date()))
        return DateTimeValue { iso.date(), iso.time() };
    return std::nullopt;
}

QString renderNamedDate(NamedDate format, const DateTimeValue& value, const QLocale& locale)
{
    switch (format) {
    case NamedDate::General:
        // A date alone, a time alone (day 0), or both.
        if (value.date == epoch())
            return locale.toString(value.time, longTimePattern(locale));
        if (value.time == QTime(0, 0))
            return locale.toString(value.date, shortDatePattern(locale));
        return locale.toString(value.date, shortDatePattern(locale)) + u' '
            + locale.toString(value.time, longTimePattern(locale));
    case NamedDate::Long:
        return locale.toString(value.date, locale.dateFormat(QLocale::LongFormat));
    case NamedDate::Medium:
        return locale.toString(value.date, QStringLiteral("dd-MMM-yy"));
    case NamedDate::Short:
        return locale.toString(value.date, shortDatePattern(locale));
    case NamedDate::LongTime:
        return locale.toString(value.time, longTimePattern(locale));
    case NamedDate::MediumTime:
        return locale.toString(value.time, QStringLiteral("hh:mm AP"));
    case NamedDate::ShortTime:
        return locale.toString(value.time, QStringLiteral("HH:mm"));
    }
    return {};
}

QString renderDate(const FormatSection& section, const DateTimeValue& value, const QLocale& locale)
{
    const bool twelveHour = section.has(TokenKind::AmPm);
    QString text;
    for (const FormatToken& token : section.tokens())
        text += renderToken(token, value, twelveHour, locale);
    return text;
}

} // namespace KestControls::FormatDetail
