// SPDX-License-Identifier: MIT
#include "foundation/format/Format.h"

#include "foundation/core/KestError.h"
#include "foundation/format/DateFormat.h"
#include "foundation/format/DecimalNumber_p.h"
#include "foundation/format/FormatSection_p.h"
#include "foundation/format/NumberFormat_p.h"

#include <QDateTime>
#include <QStringList>
#include <array>
#include <cmath>

namespace KestControls::Formatter {

using namespace FormatDetail;

namespace {

// The expression, sorted by what it holds.
struct Value {
    enum class Kind { Null, Number, Boolean, Date, Text };
    Kind kind = Kind::Null;
    double number = 0; // numbers; booleans as -1 and 0
    int significantDigits = 15; // 7 for single precision
    DateTimeValue dateTime;
    QString text;
};

Value valueOf(const QVariant& expression)
{
    Value value;
    if (!expression.isValid())
        return value;
    switch (expression.typeId()) {
    case QMetaType::Nullptr:
        return value;
    case QMetaType::Bool:
        value.kind = Value::Kind::Boolean;
        value.number = expression.toBool() ? -1.0 : 0.0;
        return value;
    case QMetaType::Float:
        value.significantDigits = 7;
        [[fallthrough]];
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
        value.kind = Value::Kind::Number;
        value.number = expression.toDouble();
        return value;
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime: {
        // Date and clock fields are taken as they stand: never through a local-time conversion,
        // which could move a time that falls into a daylight-saving gap.
        DateTimeValue dateTime { QDate(1899, 12, 30), QTime(0, 0) };
        if (expression.typeId() == QMetaType::QDate) {
            dateTime.date = expression.toDate();
        } else if (expression.typeId() == QMetaType::QTime) {
            dateTime.time = expression.toTime();
        } else {
            const QDateTime both = expression.toDateTime();
            dateTime = { both.date(), both.time() };
        }
        // kind is still Null at this point, so an invalid date or time is treated like a missing
        // value.
        if (!dateTime.date.isValid() || !dateTime.time.isValid())
            return value;
        value.kind = Value::Kind::Date;
        value.dateTime = dateTime;
        return value;
    }
    default:
        value.kind = Value::Kind::Text;
        value.text = expression.toString();
        return value;
    }
}

// A text that reads as a number or a date takes part as one; any other value is unchanged.
Value resolved(const Value& value, const QLocale& locale)
{
    if (value.kind != Value::Kind::Text)
        return value;
    Value result = value;
    bool ok = false;
    const double number = locale.toDouble(value.text, &ok);
    if (ok && std::isfinite(number)) {
        result.kind = Value::Kind::Number;
        result.number = number;
    } else if (const auto dateTime = parseDateTime(value.text, locale)) {
        result.kind = Value::Kind::Date;
        result.dateTime = *dateTime;
    }
    return result;
}

double numberOf(const Value& value)
{
    return value.kind == Value::Kind::Date ? serialFromDateTime(value.dateTime) : value.number;
}

DateTimeValue dateOf(const Value& value)
{
    if (value.kind == Value::Kind::Date)
        return value.dateTime;
    const auto dateTime = dateTimeFromSerial(value.number);
    if (!dateTime)
        throw KestError(ErrorNumber::Overflow);
    return *dateTime;
}

QString displayText(const Value& value, const QLocale& locale)
{
    switch (value.kind) {
    case Value::Kind::Null:
        return {};
    case Value::Kind::Boolean:
        return value.number != 0 ? QStringLiteral("True") : QStringLiteral("False");
    case Value::Kind::Number:
        return generalNumber(value.number, value.significantDigits, locale);
    case Value::Kind::Date:
        return renderNamedDate(NamedDate::General, value.dateTime, locale);
    case Value::Kind::Text:
        return value.text;
    }
    return {};
}

// Code points, so that placeholders never split a surrogate pair.
QStringList codePoints(const QString& text)
{
    QStringList points;
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate without its partner counts as one point of length 1, so no input is lost and
        // the loop moves on each time.
        const qsizetype length
            = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        points.append(text.mid(i, length));
        i += length;
    }
    return points;
}

QString renderText(const FormatSection& section, const QString& input)
{
    const QList<FormatToken>& tokens = section.tokens();
    QString text = input;
    bool leftToRight = false;
    QList<qsizetype> placeholders;
    qsizetype firstModifier = -1;
    QList<QString> out(tokens.size() + 1);
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        switch (tokens.at(i).kind) {
        case TokenKind::Lower:
            text = input.toLower(); // the last of < and > wins
            break;
        case TokenKind::Upper:
            text = input.toUpper();
            break;
        case TokenKind::LeftToRight:
            leftToRight = true;
            break;
        case TokenKind::CharOrSpace:
        case TokenKind::CharOrNothing:
            placeholders.append(i);
            continue;
        default:
            out[i] = tokens.at(i).text;
            continue;
        }
        if (firstModifier < 0)
            firstModifier = i;
    }

    if (placeholders.isEmpty()) {
        // Only < > or !: the whole text stands where the first of them does.
        out[firstModifier < 0 ? tokens.size() : firstModifier] = text;
    } else {
        const QStringList chars = codePoints(text);
        const qsizetype count = chars.size();
        const qsizetype places = placeholders.size();
        for (qsizetype j = 0; j < places; ++j) {
            const qsizetype index = leftToRight ? j : count - places + j;
            const bool space = tokens.at(placeholders.at(j)).kind == TokenKind::CharOrSpace;
            out[placeholders.at(j)] = index >= 0 && index < count ? chars.at(index)
                : space                                           ? QStringLiteral(" ")
                                                                  : QString();
        }
        // Characters beyond the placeholders still show: before the first one, or after the
        // last one when filling from the left.
        if (count > places) {
            if (leftToRight)
                out[placeholders.last()] += chars.mid(places).join(QString());
            else
                out[placeholders.first()].prepend(chars.mid(0, count - places).join(QString()));
        }
    }
    return out.join(QString());
}

// The output of a section for a value it does not take apart (Null, or a literal section).
QString renderWhole(const FormatSection& section, const QString& text)
{
    return section.kind() == SectionKind::Text ? renderText(section, text) : section.literalText();
}

QString formatSections(const QList<FormatSection>& sections, const Value& value, const QLocale& locale)
{
    const FormatSection& first = sections.first();
    if (value.kind == Value::Kind::Null) {
        if (first.kind() == SectionKind::Text)
            return sections.size() >= 2 ? renderWhole(sections.at(1), {}) : QString();
        return sections.size() >= 4 ? renderWhole(sections.at(3), {}) : QString();
    }
    if (first.kind() == SectionKind::Text) {
        const QString text = displayText(value, locale);
        return renderText(text.isEmpty() && sections.size() >= 2 ? sections.at(1) : first, text);
    }

    const Value taken = resolved(value, locale);
    if (taken.kind == Value::Kind::Text)
        return taken.text;
    const double number = numberOf(taken);
    if (!std::isfinite(number))
        return locale.toString(number);

    // Positive; negative; zero. An empty or missing section falls back to the first, which
    // shows a negative value with a minus sign in front.
    qsizetype index = 0;
    if (number < 0 && sections.size() >= 2 && !sections.at(1).isEmpty())
        index = 1;
    else if (number == 0 && sections.size() >= 3 && !sections.at(2).isEmpty())
        index = 2;
    const FormatSection& section = sections.at(index);

    switch (section.kind()) {
    case SectionKind::Number: {
        const NumberText shown
            = renderNumber(section, DecimalNumber::fromDouble(number, taken.significantDigits), locale);
        const bool minus = index == 0 && number < 0 && !shown.zero;
        return (minus ? locale.negativeSign() : QString()) + shown.text;
    }
    case SectionKind::Date:
        return renderDate(section, dateOf(taken), locale);
    case SectionKind::Text:
        return renderText(section, displayText(taken, locale));
    case SectionKind::Literal:
        return section.literalText();
    }
    return {};
}

// The locale's currency shape ("$1", "($1)", "1 €") with the rounded amount put in place of
// the 1, and the locale's number of currency decimals.
QString currency(double number, int significantDigits, const QLocale& locale)
{
    const QString one = locale.toString(qlonglong(1));
    const QString sample = locale.toCurrencyString(1.0);
    int decimals = 0;
    qsizetype at = sample.indexOf(one);
    if (at >= 0 && sample.mid(at + one.size()).startsWith(locale.decimalPoint())) {
        at += one.size() + locale.decimalPoint().size();
        while (at < sample.size() && sample.at(at).isDigit()) {
            ++decimals;
            ++at;
        }
    }
    const QString expression
        = decimals > 0 ? QStringLiteral("#,##0.") + QString(decimals, u'0') : QStringLiteral("#,##0");
    const NumberText amount = renderNumber(
        FormatSection::parse(expression), DecimalNumber::fromDouble(number, significantDigits), locale);
    const bool negative = number < 0 && !amount.zero;
    QString shape = locale.toCurrencyString(qlonglong(negative ? -1 : 1));
    const qsizetype place = shape.lastIndexOf(one);
    if (place < 0)
        return (negative ? locale.negativeSign() : QString()) + locale.currencySymbol() + amount.text;
    return shape.replace(place, one.size(), amount.text);
}

enum class Named { GeneralNumber, Currency, Expression, Words, Date };

struct NamedFormat {
    const char* name;
    Named kind;
    const char* expression = nullptr; // Expression: the equivalent format; Words: "yes/no"
    NamedDate date = NamedDate::General;
};

// The size has to match the rows: with fewer rows the remaining entries would have a null name. A
// Words row needs a slash, as formatNamed takes the parts on both sides of it.
const std::array<NamedFormat, 16> namedFormats { {
    { "General Number", Named::GeneralNumber },
    { "Currency", Named::Currency },
    { "Fixed", Named::Expression, "0.00" },
    { "Standard", Named::Expression, "#,##0.00" },
    { "Percent", Named::Expression, "0.00%" },
    { "Scientific", Named::Expression, "0.00E+00" },
    { "Yes/No", Named::Words, "Yes/No" },
    { "True/False", Named::Words, "True/False" },
    { "On/Off", Named::Words, "On/Off" },
    { "General Date", Named::Date, nullptr, NamedDate::General },
    { "Long Date", Named::Date, nullptr, NamedDate::Long },
    { "Medium Date", Named::Date, nullptr, NamedDate::Medium },
    { "Short Date", Named::Date, nullptr, NamedDate::Short },
    { "Long Time", Named::Date, nullptr, NamedDate::LongTime },
    { "Medium Time", Named::Date, nullptr, NamedDate::MediumTime },
    { "Short Time", Named::Date, nullptr, NamedDate::ShortTime },
} };

// The whole format has to match, so "Fixed;none" is not a named format and is parsed as sections.
const NamedFormat* namedFormat(const QString& format)
{
    for (const NamedFormat& named : namedFormats) {
        if (format.compare(QLatin1StringView(named.name), Qt::CaseInsensitive) == 0)
            return &named;
    }
    return nullptr;
}

QString formatNamed(const NamedFormat& named, const Value& value, const QLocale& locale)
{
    if (named.kind == Named::Expression)
        return formatSections(FormatSection::parseAll(QString::fromLatin1(named.expression)), value, locale);

    const Value taken = resolved(value, locale);
    if (taken.kind == Value::Kind::Null)
        return {};
    if (taken.kind == Value::Kind::Text)
        return taken.text;
    if (named.kind == Named::Date)
        return renderNamedDate(named.date, dateOf(taken), locale);

    const double number = numberOf(taken);
    if (!std::isfinite(number))
        return locale.toString(number);
    switch (named.kind) {
    case Named::GeneralNumber:
        return generalNumber(number, taken.significantDigits, locale);
    case Named::Currency:
        return currency(number, taken.significantDigits, locale);
    default: {
        const QStringList words = QString::fromLatin1(named.expression).split(u'/');
        return number != 0 ? words.at(0) : words.at(1);
    }
    }
}

bool isWordSeparator(QChar c)
{
    switch (c.unicode()) {
    case 0:
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case u' ':
        return true;
    default:
        return false;
    }
}

// The first point of a word uses up wordStart even if it is no letter: "3RD hOUSE" becomes "3rd
// House". Punctuation does not separate words, so the part after a hyphen is lower case.
QString properCase(const QString& text)
{
    QString result;
    result.reserve(text.size());
    bool wordStart = true;
    for (const QString& point : codePoints(text)) {
        if (isWordSeparator(point.at(0))) {
            result += point;
            wordStart = true;
        } else {
            result += wordStart ? point.toUpper() : point.toLower();
            wordStart = false;
        }
    }
    return result;
}

} // namespace

QString Format(const QVariant& expression, const QString& format, const QLocale& locale)
{
    const Value value = valueOf(expression);
    if (format.isEmpty())
        return displayText(value, locale);
    if (const NamedFormat* named = namedFormat(format))
        return formatNamed(*named, value, locale);
    return formatSections(FormatSection::parseAll(format), value, locale);
}

std::optional<QString> StrConv(const QString& text, int32_t conversion)
{
    switch (conversion) {
    case UpperCase:
        return text.toUpper();
    case LowerCase:
        return text.toLower();
    case ProperCase:
        return properCase(text);
    default:
        return std::nullopt;
    }
}

} // namespace KestControls::Formatter
