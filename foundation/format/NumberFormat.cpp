// SPDX-License-Identifier: MIT
#include "foundation/format/NumberFormat_p.h"

#include <cmath>

namespace KestControls::FormatDetail {

namespace {

bool isDigit(TokenKind kind)
{
    return kind == TokenKind::DigitZero || kind == TokenKind::DigitHash;
}

// Where the parts of a digit section stand in its token list.
struct Layout {
    qsizetype integerEnd = 0; // tokens before this index form the integer part
    qsizetype decimalPoint = -1;
    qsizetype exponent = -1;
    QList<qsizetype> integerDigits, fractionDigits, exponentDigits;
    bool grouping = false;
    int scaling = 0; // thousands separators right of the last integer digit: /1000 each
    int percents = 0;
};

Layout layoutOf(const QList<FormatToken>& tokens)
{
    Layout layout;
    // The first exponent and the first decimal point ahead of it define the parts; later ones stay
    // ordinary text. This pass has to finish before the digits are sorted, because a digit's part
    // depends on where these two stand.
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const TokenKind kind = tokens.at(i).kind;
        if (kind == TokenKind::Exponent && layout.exponent < 0)
            layout.exponent = i;
        else if (kind == TokenKind::DecimalPoint && layout.decimalPoint < 0 && layout.exponent < 0)
            layout.decimalPoint = i;
        else if (kind == TokenKind::Percent)
            ++layout.percents;
    }
    layout.integerEnd = layout.decimalPoint >= 0 ? layout.decimalPoint
        : layout.exponent >= 0                   ? layout.exponent
                                                 : tokens.size();
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (!isDigit(tokens.at(i).kind))
            continue;
        if (i < layout.integerEnd)
            layout.integerDigits.append(i);
        else if (layout.exponent >= 0 && i > layout.exponent)
            layout.exponentDigits.append(i);
        else
            layout.fractionDigits.append(i);
    }
    if (!layout.integerDigits.isEmpty()) {
        const qsizetype first = layout.integerDigits.first();
        const qsizetype last = layout.integerDigits.last();
        // With digits at tokens 0, 2, 3 and 4 and separators at 1, 5 and 6, the one at 1 turns on
        // grouping and the other two give a scaling of 2, a division by a million.
        for (qsizetype i = first + 1; i < layout.integerEnd; ++i) {
            if (tokens.at(i).kind != TokenKind::Thousands)
                continue;
            if (i < last)
                layout.grouping = true;
            else
                ++layout.scaling;
        }
    }
    return layout;
}

// The number of digits that must show: from the first "0" placeholder on (left to right).
int minimumDigits(const QList<FormatToken>& tokens, const QList<qsizetype>& placeholders)
{
    // Placeholders "#0#" give 3 - 1 = 2: once a zero placeholder is met, the ones to its right
    // must show too, whatever their kind.
    for (qsizetype j = 0; j < placeholders.size(); ++j) {
        if (tokens.at(placeholders.at(j)).kind == TokenKind::DigitZero)
            return int(placeholders.size() - j);
    }
    return 0;
}

// Lays right-aligned digits over the placeholders: digits beyond the placeholders go to the
// first one, a placeholder without a digit shows nothing. 'anchor' takes all digits when there
// is no placeholder.
void placeDigits(QList<QString>& out, const QList<qsizetype>& placeholders, qsizetype anchor,
    const QByteArray& digits, const QString& groupSeparator)
{
    const qsizetype count = digits.size();
    auto digitText = [&](qsizetype index) {
        QString text(QChar::fromLatin1(digits.at(index)));
        const qsizetype fromRight = count - 1 - index;
        if (!groupSeparator.isEmpty() && fromRight > 0 && fromRight % 3 == 0)
            text += groupSeparator;
        return text;
    };
    const qsizetype placeCount = placeholders.size();
    QString leading;
    // For "1234567" over three placeholders with a comma as separator, the four surplus digits
    // become "1,234," and the first placeholder then shows "1,234,5".
    for (qsizetype index = 0; index < count - placeCount; ++index)
        leading += digitText(index);
    // The anchor's own text is kept behind the digits, so with a decimal point there, 12 shows in
    // front of the point.
    if (placeCount == 0) {
        out[anchor] = leading + out[anchor];
        return;
    }
    for (qsizetype j = 0; j < placeCount; ++j) {
        const qsizetype index = count - placeCount + j;
        out[placeholders.at(j)]
            = (j == 0 ? leading : QString()) + (index >= 0 ? digitText(index) : QString());
    }
}

} // namespace

NumberText renderNumber(const FormatSection& section, DecimalNumber magnitude, const QLocale& locale)
{
    const QList<FormatToken>& tokens = section.tokens();
    const Layout layout = layoutOf(tokens);

    magnitude.shift(2 * layout.percents - 3 * layout.scaling);

    const int fractionPlaces = int(layout.fractionDigits.size());
    int exponent = 0;
    if (layout.exponent >= 0)
        exponent = magnitude.toScientific(std::max<int>(1, int(layout.integerDigits.size())), fractionPlaces);
    else
        magnitude.roundToFraction(fractionPlaces);

    QByteArray integer = magnitude.integerDigits();
    const int minInteger = minimumDigits(tokens, layout.integerDigits);
    if (integer.size() < minInteger)
        integer.prepend(QByteArray(minInteger - integer.size(), '0'));

    // Trailing zeros show only up to the last "0" placeholder.
    QByteArray fraction = magnitude.fractionDigits(fractionPlaces);
    qsizetype minFraction = 0;
    for (qsizetype j = 0; j < layout.fractionDigits.size(); ++j) {
        if (tokens.at(layout.fractionDigits.at(j)).kind == TokenKind::DigitZero)
            minFraction = j + 1;
    }
    qsizetype shown = fraction.size();
    while (shown > minFraction && fraction.at(shown - 1) == '0')
        --shown;
    fraction.truncate(shown);

    // Every token shows as written unless its part of the layout says otherwise.
    QList<QString> out(tokens.size() + 1);
    for (qsizetype i = 0; i < tokens.size(); ++i)
        out[i] = tokens.at(i).text;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (tokens.at(i).kind == TokenKind::Thousands && i < layout.integerEnd)
            out[i].clear();
    }
    if (layout.decimalPoint >= 0)
        out[layout.decimalPoint] = locale.decimalPoint();

    placeDigits(out, layout.integerDigits, layout.integerEnd, integer,
        layout.grouping ? locale.groupSeparator() : QString());

    for (qsizetype j = 0; j < layout.fractionDigits.size(); ++j)
        out[layout.fractionDigits.at(j)]
            = j < fraction.size() ? QString(QChar::fromLatin1(fraction.at(j))) : QString();

    if (layout.exponent >= 0) {
        const QString& marker = tokens.at(layout.exponent).text;
        const bool alwaysSigned = marker.at(1) == u'+';
        out[layout.exponent] = marker.at(0)
            + QString(exponent < 0 ? QStringLiteral("-")
                    : alwaysSigned ? QStringLiteral("+")
                                   : QString());
        QByteArray digits = QByteArray::number(std::abs(exponent));
        const int minExponent = minimumDigits(tokens, layout.exponentDigits);
        if (digits.size() < minExponent)
            digits.prepend(QByteArray(minExponent - digits.size(), '0'));
        // Without placeholders the exponent's digits follow its marker.
        if (layout.exponentDigits.isEmpty())
            out[layout.exponent] += QString::fromLatin1(digits);
        else
            placeDigits(out, layout.exponentDigits, layout.exponent, digits, QString());
    }

    NumberText result;
    for (const QString& part : out)
        result.text += part;
    result.zero = magnitude.isZero();
    return result;
}

QString generalNumber(double value, int significantDigits, const QLocale& locale)
{
    if (!std::isfinite(value))
        return locale.toString(value);
    const DecimalNumber number = DecimalNumber::fromDouble(value, significantDigits);
    if (number.isZero())
        return QStringLiteral("0");
    const QByteArray& digits = number.digits();
    QString text = value < 0 ? locale.negativeSign() : QString();
    const int exponent = number.pointPosition() - 1;
    if (exponent < -4 || exponent >= significantDigits) {
        text += QChar::fromLatin1(digits.at(0));
        if (digits.size() > 1)
            text += locale.decimalPoint() + QString::fromLatin1(digits.mid(1));
        text += exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
        text += QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QChar(u'0'));
        return text;
    }
    const QByteArray integer = number.integerDigits();
    text += integer.isEmpty() ? QStringLiteral("0") : QString::fromLatin1(integer);
    const int fractionCount = int(digits.size()) - number.pointPosition();
    if (fractionCount > 0)
        text += locale.decimalPoint() + QString::fromLatin1(number.fractionDigits(fractionCount));
    return text;
}

} // namespace KestControls::FormatDetail
