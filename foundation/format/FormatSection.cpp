// SPDX-License-Identifier: MIT
#include "foundation/format/FormatSection_p.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace KestControls::FormatDetail {

namespace {

// Depends on the order of TokenKind: everything from Day to AmPm counts. The separators / and :
// come after AmPm, so they do not make a section a date on their own.
bool isDateKind(TokenKind kind)
{
    return kind >= TokenKind::Day && kind <= TokenKind::AmPm;
}

bool startsWithAt(const QString& text, qsizetype at, QLatin1StringView what)
{
    return QStringView(text).mid(at).startsWith(what, Qt::CaseInsensitive);
}

// The longest run of one letter (any case) starting at 'at', cut to 'max'.
int runLength(const QString& text, qsizetype at, int max)
{
    // 'at' must be a valid index. A run longer than 'max' is left for the next round of the
    // caller's loop: eight d's become one token of six and one of two.
    const QChar letter = text.at(at).toLower();
    int length = 0;
    while (at + length < text.size() && length < max && text.at(at + length).toLower() == letter)
        ++length;
    return length;
}

// A placeholder of one character, whatever follows it.
std::optional<TokenKind> oneCharacterKind(char16_t lower)
{
    switch (lower) {
    case u'0':
        return TokenKind::DigitZero;
    case u'#':
        return TokenKind::DigitHash;
    case u'.':
        return TokenKind::DecimalPoint;
    case u',':
        return TokenKind::Thousands;
    case u'%':
        return TokenKind::Percent;
    case u'@':
        return TokenKind::CharOrSpace;
    case u'&':
        return TokenKind::CharOrNothing;
    case u'<':
        return TokenKind::Lower;
    case u'>':
        return TokenKind::Upper;
    case u'!':
        return TokenKind::LeftToRight;
    case u'/':
        return TokenKind::DateSeparator;
    case u':':
        return TokenKind::TimeSeparator;
    case u'q':
        return TokenKind::Quarter;
    case u'c':
        return TokenKind::GeneralDate;
    default:
        return std::nullopt;
    }
}

// A date or time token: its kind and how many letters of the run at `at` it takes ("dddd" is
// one Day of width 4, "yyy" one Year of width 2 and a Year of width 1).
struct LetterRun {
    TokenKind kind;
    int length;
};

std::optional<LetterRun> dateTimeRun(const QString& text, qsizetype at, char16_t lower)
{
    switch (lower) {
    case u'd':
        return LetterRun { TokenKind::Day, runLength(text, at, 6) };
    case u'm':
        return LetterRun { TokenKind::Month, runLength(text, at, 4) };
    case u'h':
        return LetterRun { TokenKind::Hour, runLength(text, at, 2) };
    case u'n':
        return LetterRun { TokenKind::Minute, runLength(text, at, 2) };
    case u's':
        return LetterRun { TokenKind::Second, runLength(text, at, 2) };
    case u'w':
        return LetterRun { TokenKind::Week, runLength(text, at, 2) };
    case u'y': {
        const int run = runLength(text, at, 4);
        return LetterRun { TokenKind::Year, run == 4 ? 4 : run >= 2 ? 2 : 1 };
    }
    case u't':
        if (runLength(text, at, 5) == 5)
            return LetterRun { TokenKind::LongTime, 5 };
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// Reads one section into tokens from left to right. Each read step takes the token at the
// current position when it is of its sort and says whether it did.
class SectionReader {
public:
    explicit SectionReader(const QString& section)
        : m_text(section)
    {
    }

    QList<FormatToken> tokens() &&
    {
        while (m_at < m_text.size()) {
            if (!readQuotedText() && !readEscapedCharacter() && !readExponent() && !readAmPm())
                readPlaceholder();
        }
        return std::move(m_tokens);
    }

private:
    void add(TokenKind kind, QString text, int width = 1)
    {
        m_tokens.append(FormatToken { kind, std::move(text), width });
    }

    // "text": a literal without its quotes; an empty pair gives nothing, an unclosed one runs
    // to the end.
    bool readQuotedText()
    {
        if (m_text.at(m_at) != u'"')
            return false;
        const qsizetype end = m_text.indexOf(u'"', m_at + 1);
        const qsizetype stop = end < 0 ? m_text.size() : end;
        if (stop > m_at + 1)
            add(TokenKind::Literal, m_text.mid(m_at + 1, stop - m_at - 1));
        m_at = stop + 1;
        return true;
    }

    // \x: the next character as a literal (nothing when the backslash ends the section).
    bool readEscapedCharacter()
    {
        if (m_text.at(m_at) != u'\\')
            return false;
        if (m_at + 1 < m_text.size())
            add(TokenKind::Literal, m_text.mid(m_at + 1, 1));
        m_at += 2;
        return true;
    }

    // E+ E- e+ e-
    bool readExponent()
    {
        const QChar c = m_text.at(m_at);
        if ((c != u'E' && c != u'e') || m_at + 1 >= m_text.size()
            || (m_text.at(m_at + 1) != u'+' && m_text.at(m_at + 1) != u'-'))
            return false;
        add(TokenKind::Exponent, m_text.mid(m_at, 2));
        m_at += 2;
        return true;
    }

    // AM/PM, AMPM and A/P in any case; any other "a" is a literal.
    bool readAmPm()
    {
        if (m_text.at(m_at).toLower() != u'a')
            return false;
        int length = 0;
        if (startsWithAt(m_text, m_at, QLatin1StringView("am/pm")))
            length = 5;
        else if (startsWithAt(m_text, m_at, QLatin1StringView("ampm")))
            length = 4;
        else if (startsWithAt(m_text, m_at, QLatin1StringView("a/p")))
            length = 3;
        if (length == 0)
            return false;
        add(TokenKind::AmPm, m_text.mid(m_at, length), length);
        m_at += length;
        return true;
    }

    // A placeholder or date letter; any other character is a literal of its own.
    void readPlaceholder()
    {
        const char16_t lower = m_text.at(m_at).toLower().unicode();
        TokenKind kind = TokenKind::Literal;
        int length = 1;
        if (const auto single = oneCharacterKind(lower)) {
            kind = *single;
        } else if (const auto run = dateTimeRun(m_text, m_at, lower)) {
            kind = run->kind;
            length = run->length;
        }
        add(kind, m_text.mid(m_at, length), length);
        m_at += length;
    }

    const QString& m_text;
    qsizetype m_at = 0;
    QList<FormatToken> m_tokens;
};

// The parts of a format between ";" outside quotes and escapes.
QStringList sectionTexts(const QString& format)
{
    QStringList parts;
    qsizetype start = 0;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && c == u'\\') {
            ++i;
        } else if (!quoted && c == u';') {
            parts.append(format.mid(start, i - start));
            start = i + 1;
        }
    }
    parts.append(format.mid(start));
    return parts;
}

} // namespace

QList<FormatSection> FormatSection::parseAll(const QString& format)
{
    QList<FormatSection> sections;
    for (const QString& text : sectionTexts(format))
        sections.append(parse(text));
    return sections;
}

FormatSection FormatSection::parse(const QString& section)
{
    FormatSection result;
    result.m_tokens = SectionReader(section).tokens();
    result.resolveMinutes();
    result.classify();
    return result;
}

bool FormatSection::has(TokenKind kind) const
{
    return std::any_of(
        m_tokens.begin(), m_tokens.end(), [kind](const FormatToken& t) { return t.kind == kind; });
}

QString FormatSection::literalText() const
{
    QString text;
    for (const FormatToken& token : m_tokens)
        text += token.text;
    return text;
}

// "m" and "mm" mean minutes right after an hour or right before a second (literals between do
// not count), so "hh:mm" and "mm:ss" read as expected.
void FormatSection::resolveMinutes()
{
    // Finds the nearest date or time token in one direction, passing over literals and separators.
    auto neighbour = [this](qsizetype from, int step) -> const FormatToken* {
        for (qsizetype j = from + step; j >= 0 && j < m_tokens.size(); j += step) {
            if (isDateKind(m_tokens.at(j).kind))
                return &m_tokens.at(j);
        }
        return nullptr;
    };
    // In "hh:mm dd/mm" the first mm follows an hour and becomes Minute; the second has a day
    // before it and nothing after it, so it stays Month. Widths 3 and 4 stay months even beside an
    // hour.
    for (qsizetype i = 0; i < m_tokens.size(); ++i) {
        FormatToken& token = m_tokens[i];
        if (token.kind != TokenKind::Month || token.width > 2)
            continue;
        const FormatToken* before = neighbour(i, -1);
        const FormatToken* after = neighbour(i, +1);
        if ((before && before->kind == TokenKind::Hour) || (after && after->kind == TokenKind::Second))
            token.kind = TokenKind::Minute;
    }
}

// The kind is decided by what the section holds: text placeholders first, then digit
// placeholders (so letters in "0.0 hours" stay literal), then date and time tokens.
void FormatSection::classify()
{
    auto any = [this](auto predicate) { return std::any_of(m_tokens.begin(), m_tokens.end(), predicate); };
    if (has(TokenKind::CharOrSpace) || has(TokenKind::CharOrNothing))
        m_kind = SectionKind::Text;
    else if (has(TokenKind::DigitZero) || has(TokenKind::DigitHash))
        m_kind = SectionKind::Number;
    else if (any([](const FormatToken& t) { return isDateKind(t.kind); }))
        m_kind = SectionKind::Date;
    else if (has(TokenKind::Lower) || has(TokenKind::Upper) || has(TokenKind::LeftToRight))
        m_kind = SectionKind::Text;
    else
        m_kind = SectionKind::Literal;
}

} // namespace KestControls::FormatDetail
