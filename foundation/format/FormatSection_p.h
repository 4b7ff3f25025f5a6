// SPDX-License-Identifier: MIT
// One section of a format expression (the parts between ";"), as a list of tokens.
#pragma once

#include <QList>
#include <QString>

namespace KestControls::FormatDetail {

enum class TokenKind {
    Literal,
    // Numbers
    DigitZero, // 0
    DigitHash, // #
    DecimalPoint, // .
    Thousands, // ,
    Percent, // %
    Exponent, // E+ E- e+ e-
    // Texts
    CharOrSpace, // @
    CharOrNothing, // &
    Lower, // <
    Upper, // >
    LeftToRight, // !
    // Dates and times; width is the length of the letter run ("dddd" is Day with width 4)
    Day, // d dd ddd dddd, ddddd short date, dddddd long date
    Month, // m mm mmm mmmm
    Year, // y day of the year, yy, yyyy
    Hour, // h hh
    Minute, // n nn, and m mm where they stand for minutes
    Second, // s ss
    Week, // w day of the week, ww week of the year
    Quarter, // q
    GeneralDate, // c
    LongTime, // ttttt
    AmPm, // AM/PM am/pm A/P a/p (as written), AMPM (the locale's texts)
    DateSeparator, // /
    TimeSeparator, // :
};

struct FormatToken {
    TokenKind kind = TokenKind::Literal;
    // The characters as written; for a literal, its text without quotes or backslash. A token
    // that means nothing in its section's kind is shown as this text.
    QString text;
    int width = 1;
};

enum class SectionKind { Literal, Number, Date, Text };

class FormatSection {
public:
    // Splits at ";" outside quotes and escapes and tokenizes each part.
    static QList<FormatSection> parseAll(const QString& format);
    static FormatSection parse(const QString& section);

    const QList<FormatToken>& tokens() const { return m_tokens; }
    SectionKind kind() const { return m_kind; }
    bool isEmpty() const { return m_tokens.isEmpty(); }
    bool has(TokenKind kind) const;
    // Every token as written: the whole output of a section of literals.
    QString literalText() const;

private:
    void classify();
    void resolveMinutes();

    QList<FormatToken> m_tokens;
    SectionKind m_kind = SectionKind::Literal;
};

} // namespace KestControls::FormatDetail
