/*
 * Breaks a format expression into sections and each section into tokens, then decides what sort of
 * value the section is for. ParseAll cuts at the semicolons and hands each piece to Parse, which
 * scans it from left to right, settles whether m means month or minute, and last derives the kind
 * from the tokens present. Nothing is rejected: characters without a meaning become literals. Both
 * ParseAll and Parse interpret quotes and backslashes, so their rules have to stay the same in the
 * two.
 */
#include "foundation/format/FormatSection_p.h"

#include <algorithm>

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

} // namespace

// Returns at least one section, even for an empty format. A trailing semicolon adds an empty one,
// so "0;" gives two.
QList<FormatSection> FormatSection::ParseAll(const QString& format)
{
    QList<FormatSection> sections;
    qsizetype start = 0;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'"') {
            // Inside quotes a backslash is an ordinary character, as in Parse, so it cannot hide
            // the closing quote.
            quoted = !quoted;
        } else if (!quoted && c == u'\\') {
            // Skips the escaped character, so an escaped semicolon does not split and an escaped
            // quote does not open a quotation. A backslash at the very end just moves i past the
            // end, which stops the loop.
            ++i;
        } else if (!quoted && c == u';') {
            sections.append(Parse(format.mid(start, i - start)));
            start = i + 1;
        }
    }
    sections.append(Parse(format.mid(start)));
    return sections;
}

FormatSection FormatSection::Parse(const QString& section)
{
    FormatSection result;
    auto add = [&result](TokenKind kind, QString text, int width = 1) {
        result.m_tokens.append(FormatToken { kind, std::move(text), width });
    };

    qsizetype i = 0;
    while (i < section.size()) {
        const QChar c = section.at(i);
        const char16_t lower = c.toLower().unicode();
        if (c == u'"') {
            // A quote without a partner runs to the end of the section. Empty quotes add no token,
            // which leaves IsEmpty() true for a section holding nothing else.
            const qsizetype end = section.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? section.size() : end;
            if (stop > i + 1)
                add(TokenKind::Literal, section.mid(i + 1, stop - i - 1));
            i = stop + 1;
            continue;
        }
        if (c == u'\\') {
            if (i + 1 < section.size())
                add(TokenKind::Literal, section.mid(i + 1, 1));
            i += 2;
            continue;
        }
        // E counts as an exponent only with a sign right after it, otherwise it ends as a literal.
        // The token covers just the two characters; zeros after it become digit tokens of their
        // own.
        if ((c == u'E' || c == u'e') && i + 1 < section.size()
            && (section.at(i + 1) == u'+' || section.at(i + 1) == u'-')) {
            add(TokenKind::Exponent, section.mid(i, 2));
            i += 2;
            continue;
        }
        if (lower == u'a') {
            int length = 0;
            if (startsWithAt(section, i, QLatin1StringView("am/pm")))
                length = 5;
            else if (startsWithAt(section, i, QLatin1StringView("ampm")))
                length = 4;
            else if (startsWithAt(section, i, QLatin1StringView("a/p")))
                length = 3;
            if (length > 0) {
                add(TokenKind::AmPm, section.mid(i, length), length);
                i += length;
            } else {
                add(TokenKind::Literal, section.mid(i++, 1));
            }
            continue;
        }

        TokenKind kind = TokenKind::Literal;
        int length = 1;
        switch (lower) {
        case u'0':
            kind = TokenKind::DigitZero;
            break;
        case u'#':
            kind = TokenKind::DigitHash;
            break;
        case u'.':
            kind = TokenKind::DecimalPoint;
            break;
        case u',':
            kind = TokenKind::Thousands;
            break;
        case u'%':
            kind = TokenKind::Percent;
            break;
        case u'@':
            kind = TokenKind::CharOrSpace;
            break;
        case u'&':
            kind = TokenKind::CharOrNothing;
            break;
        case u'<':
            kind = TokenKind::Lower;
            break;
        case u'>':
            kind = TokenKind::Upper;
            break;
        case u'!':
            kind = TokenKind::LeftToRight;
            break;
        case u'/':
            kind = TokenKind::DateSeparator;
            break;
        case u':':
            kind = TokenKind::TimeSeparator;
            break;
        case u'd':
            kind = TokenKind::Day;
            length = runLength(section, i, 6);
            break;
        case u'm':
            kind = TokenKind::Month;
            length = runLength(section, i, 4);
            break;
        case u'h':
            kind = TokenKind::Hour;
            length = runLength(section, i, 2);
            break;
        case u'n':
            kind = TokenKind::Minute;
            length = runLength(section, i, 2);
            break;
        case u's':
            kind = TokenKind::Second;
            length = runLength(section, i, 2);
            break;
        case u'w':
            kind = TokenKind::Week;
            length = runLength(section, i, 2);
            break;
        case u'q':
            kind = TokenKind::Quarter;
            break;
        case u'c':
            kind = TokenKind::GeneralDate;
            break;
        case u'y': {
            const int run = runLength(section, i, 4);
            kind = TokenKind::Year;
            // There is no token for three: "yyy" is read as yy followed by a single y.
            length = run == 4 ? 4 : run >= 2 ? 2 : 1;
            break;
        }
        case u't':
            // Fewer than five t's are literals, one for each t.
            if (runLength(section, i, 5) == 5) {
                kind = TokenKind::LongTime;
                length = 5;
            }
            break;
        default:
            break;
        }
        add(kind, section.mid(i, length), length);
        i += length;
    }
    result.resolveMinutes();
    result.classify();
    return result;
}

bool FormatSection::Has(TokenKind kind) const
{
    return std::any_of(
        m_tokens.begin(), m_tokens.end(), [kind](const FormatToken& t) { return t.kind == kind; });
}

QString FormatSection::LiteralText() const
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
    // The order of these tests is the rule: "0 d" is a number section despite its day token. Signs
    // such as % or a comma are in no test, so a section of them alone is Literal.
    if (Has(TokenKind::CharOrSpace) || Has(TokenKind::CharOrNothing))
        m_kind = SectionKind::Text;
    else if (Has(TokenKind::DigitZero) || Has(TokenKind::DigitHash))
        m_kind = SectionKind::Number;
    else if (any([](const FormatToken& t) { return isDateKind(t.kind); }))
        m_kind = SectionKind::Date;
    else if (Has(TokenKind::Lower) || Has(TokenKind::Upper) || Has(TokenKind::LeftToRight))
        m_kind = SectionKind::Text;
    else
        m_kind = SectionKind::Literal;
}

} // namespace KestControls::FormatDetail
