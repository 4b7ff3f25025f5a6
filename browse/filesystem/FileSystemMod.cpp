// SPDX-License-Identifier: MIT
#include "browse/filesystem/FileSystemMod.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

namespace KestControls::FileSystemMod {

// Path helpers work on plain text and never touch the disk; the size helpers pick a unit with
// scaleOf() and round with hundredths(). Because the size text and the number used for sorting
// share those two steps, they agree to the last digit shown. Adding a separator to an empty path
// gives "/", which callers must rule out where it matters.
QString AddBackslash(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

namespace {

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

QString properPart(const QString& part, const QString& separators)
{
    // Any character that upper-casing would change marks the part as typed on purpose.
    if (part != part.toUpper())
        return part;
    QString proper;
    proper.reserve(part.size());
    bool wordStart = true;
    for (const QChar c : part) {
        if (separators.contains(c)) {
            wordStart = true;
            proper += c;
        } else if (isAsciiLetter(c)) {
            proper += wordStart ? c.toUpper() : c.toLower();
            wordStart = false;
        } else {
            // Leaves wordStart as it was: "ABC1DEF" becomes "Abc1def", while "2ND" becomes "2Nd"
            // because no letter has ended the word start yet.
            proper += c;
        }
    }
    return proper;
}

} // namespace

QString ProperPath(const QString& path, const QString& separators)
{
    QStringList parts = path.split(QLatin1Char('/'));
    for (QString& part : parts)
        part = properPart(part, separators);
    return parts.join(QLatin1Char('/'));
}

QString StripBackslash(const QString& path)
{
    if (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        return path.left(path.size() - 1);
    return path;
}

bool IsLetter(const QString& text)
{
    return !text.isEmpty() && isAsciiLetter(text.front());
}

namespace {

struct Scaled {
    int64_t divisor;
    const char* unit;
};

Scaled scaleOf(int64_t bytes)
{
    if (bytes < 1024)
        return { 1, " bytes" };
    // The limits are set so that a unit reaches 1,000.00 at most: 1023999 bytes round to 1,000.00
    // Kb, and 1024000 bytes are 1.00 Mb.
    if (bytes <= 1023999)
        return { 1024, " Kb" };
    if (bytes <= 1023999999)
        return { 1024000, " Mb" };
    return { 1024000000, " Gb" };
}

// The size in hundredths of the unit, rounded half away from zero as number formatting does.
int64_t hundredths(int64_t bytes, int64_t divisor)
{
    // Multiplying in floating point avoids overflowing 64 bits for huge sizes. 1536 bytes with
    // divisor 1024 give 150, shown as 1.50.
    const long double exact = (long double)bytes * 100 / divisor;
    return int64_t(std::llround(exact));
}

} // namespace

QString fileSizeText(int64_t bytes)
{
    const Scaled scale = scaleOf(bytes);
    if (scale.divisor == 1)
        return QString::number(bytes) + QLatin1String(scale.unit);
    // Formatted by hand rather than through QLocale::toString(double): this runs for every file
    // of a listing.
    const QLocale locale;
    const int64_t value = hundredths(bytes, scale.divisor);
    const QString whole = QString::number(value / 100);
    const QString group = locale.groupSeparator();
    QString text;
    text.reserve(whole.size() + whole.size() / 3 + 12);
    for (qsizetype i = 0; i < whole.size(); ++i) {
        // A separator goes in wherever a multiple of three digits remains: in "1000" that is
        // before index 1.
        if (i > 0 && (whole.size() - i) % 3 == 0)
            text += group;
        text += whole[i];
    }
    const int cents = int(value % 100);
    text += locale.decimalPoint();
    // Two separate digits keep the leading zero: 105 hundredths end in "05".
    text += QLatin1Char(char('0' + cents / 10));
    text += QLatin1Char(char('0' + cents % 10));
    text += QLatin1String(scale.unit);
    return text;
}

double fileSizeShownNumber(int64_t bytes)
{
    const Scaled scale = scaleOf(bytes);
    if (scale.divisor == 1)
        return double(bytes);
    return double(hundredths(bytes, scale.divisor)) / 100.0;
}

} // namespace KestControls::FileSystemMod
