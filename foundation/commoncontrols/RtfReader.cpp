// SPDX-License-Identifier: MIT
#include "foundation/commoncontrols/RtfReader_p.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace KestControls {

namespace {

// Bytes 0x80 to 0x9F of the Western code page that RTF files are written in; the rest of the
// code page is Latin-1. Unassigned bytes keep their Latin-1 value.
constexpr std::array<char16_t, 32> kCp1252High {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

// The argument must be an unsigned byte, so callers cast first: a plain char may be signed, and
// 0x85 would then arrive negative and miss the table. As it is, 0x85 reads entry 5 and gives
// 0x2026.
QChar fromCodePage(uint8_t byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(kCp1252High[byte - 0x80]);
    return QChar(char16_t(byte));
}

// Destinations whose text is not part of the document.
constexpr std::string_view kSkippedDestinations[] = {
    "fonttbl",
    "colortbl",
    "stylesheet",
    "info",
    "pict",
    "object",
    "header",
    "headerl",
    "headerr",
    "headerf",
    "footer",
    "footerl",
    "footerr",
    "footerf",
    "footnote",
    "listtable",
    "listoverridetable",
    "rsidtbl",
    "generator",
    "fldinst",
    "themedata",
    "colorschememapping",
    "latentstyles",
    "datastore",
    "xmlnstbl",
    "filetbl",
    "revtbl",
    "pgdsctbl",
    "bkmkstart",
    "bkmkend",
    "shppict",
    "nonshppict",
};

// Letters past this length are consumed but not stored. The words the reader compares against are
// all shorter, so a cut word can never match one by accident.
constexpr int kMaxWordLength = 32;
// Parameters are 32-bit in RTF; larger ones are held at the limit.
constexpr int64_t kParameterLimit = 0x7FFFFFFF;

// Gives -1 for a character that is no hex digit, the same value the caller uses for a digit beyond
// the end of the data.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Compares ASCII ranges directly, so the locale plays no part and a byte of 0x80 or above ends a
// control word.
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// What a group inherits and gives back: the whole struct is copied at "{" and restored at "}". A
// field added here is scoped to its group without further work.
struct State {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeThru = false;
    int halfPoints = 0;
    int unicodeSkip = 1; // fallback characters after \uN
    // Nested groups start with a copy of this, so everything inside a skipped group is skipped
    // too, until the group that set it closes.
    bool skip = false; // inside a destination that holds no document text
};

// Walks the bytes with one index. run() handles braces and plain bytes and hands each backslash to
// control(), which passes words on to controlWord(). Text from all three goes through character(),
// the one place where runs grow. Formatting words change only m_state; a run starts when the next
// visible character arrives.
class Reader {
public:
    explicit Reader(const QByteArray& data)
        : m_data(data)
    {
    }

    std::vector<RtfReader::Run> run()
    {
        const qsizetype size = m_data.size();
        qsizetype i = 0;
        while (i < size) {
            const char c = m_data.at(i);
            if (c == '{') {
                m_groups.push_back(m_state);
                // A fallback count does not cross a group boundary in either direction; otherwise
                // it could swallow document text that follows the brace.
                m_pendingSkip = 0;
                ++i;
            } else if (c == '}') {
                // A surplus "}" leaves the current state as it is instead of popping an empty
                // stack.
                if (!m_groups.empty()) {
                    m_state = m_groups.back();
                    m_groups.pop_back();
                }
                m_pendingSkip = 0;
                ++i;
            } else if (c == '\\') {
                i = control(i + 1);
            } else if (c == '\r' || c == '\n') {
                // Raw line breaks only wrap the file and are not text; they do not use up the
                // fallback count either.
                ++i;
            } else {
                character(fromCodePage(uint8_t(c)), true);
                ++i;
            }
        }
        // The runs are moved out, so a Reader is good for one call of run().
        return std::move(m_runs);
    }

private:
    // Reads the control sequence after a backslash at `i`; returns the index after it.
    qsizetype control(qsizetype i)
    {
        const qsizetype size = m_data.size();
        // A backslash as the last byte has nothing after it and is dropped.
        if (i >= size)
            return i;
        const char c = m_data.at(i);
        if (isLetter(c)) {
            std::string word;
            while (i < size && isLetter(m_data.at(i))) {
                if (word.size() < kMaxWordLength)
                    word.push_back(m_data.at(i));
                ++i;
            }
            bool negative = false;
            bool hasParameter = false;
            int64_t parameter = 0;
            if (i < size && m_data.at(i) == '-') {
                negative = true;
                ++i;
            }
            while (i < size && isDigit(m_data.at(i))) {
                hasParameter = true;
                // Limiting at every digit keeps the product far inside 64 bits however many digits
                // follow. The limit is symmetric, so the negated value also fits an int.
                parameter = std::min(parameter * 10 + (m_data.at(i) - '0'), kParameterLimit);
                ++i;
            }
            // One space ends the control word and belongs to it; a second one is text. "\b  x"
            // therefore yields " x".
            if (i < size && m_data.at(i) == ' ')
                ++i;
            controlWord(word, hasParameter, int(negative ? -parameter : parameter));
            return i;
        }
        switch (c) {
        case '\'': {
            const int high = i + 1 < size ? hexValue(m_data.at(i + 1)) : -1;
            const int low = i + 2 < size ? hexValue(m_data.at(i + 2)) : -1;
            // With a bad or missing digit only the apostrophe is consumed, and the bytes after it
            // are read as ordinary input.
            if (high < 0 || low < 0)
                return i + 1;
            character(fromCodePage(uint8_t(high * 16 + low)), true);
            // `i` is at the apostrophe, so 3 steps over it and both digits. For \'e9 the byte is
            // 14 * 16 + 9 = 233.
            return i + 3;
        }
        case '*':
            m_state.skip = true;
            break;
        case '\\':
        case '{':
        case '}':
            character(QChar::fromLatin1(c), true);
            break;
        case '~':
            character(QChar::Nbsp, true);
            break;
        case '_':
            character(QChar(0x2011), true);
            break;
        case '\r':
        case '\n':
            // A backslash before a line break counts as a paragraph end, unlike the bare line
            // break that run() ignores.
            character(QLatin1Char('\n'), false);
            break;
        default:
            break; // optional hyphen and the like: nothing to show
        }
        return i + 1;
    }

    void controlWord(const std::string& word, bool hasParameter, int parameter)
    {
        m_pendingSkip = 0;
        // A toggle without a parameter switches on: \b and \b1 set bold, \b0 clears it.
        const bool on = !hasParameter || parameter != 0;
        if (std::find(std::begin(kSkippedDestinations), std::end(kSkippedDestinations), word)
            != std::end(kSkippedDestinations)) {
            m_state.skip = true;
        } else if (word == "par" || word == "line" || word == "row") {
            character(QLatin1Char('\n'), false);
        } else if (word == "tab" || word == "cell") {
            character(QLatin1Char('\t'), false);
        } else if (word == "b") {
            m_state.bold = on;
        } else if (word == "i") {
            m_state.italic = on;
        } else if (word == "ul") {
            m_state.underline = on;
        } else if (word == "ulnone") {
            m_state.underline = false;
        } else if (word == "strike") {
            m_state.strikeThru = on;
        } else if (word == "fs") {
            m_state.halfPoints = hasParameter && parameter > 0 ? parameter : 0;
        } else if (word == "plain") {
            // Only the formatting is reset. The fallback count and the skip flag stay, so \plain
            // inside a skipped group does not let its text through.
            m_state.bold = m_state.italic = m_state.underline = m_state.strikeThru = false;
            m_state.halfPoints = 0;
        } else if (word == "uc") {
            m_state.unicodeSkip = std::clamp(parameter, 0, 16);
        } else if (word == "u" && hasParameter) {
            // A 16-bit value, written signed.
            character(QChar(char16_t(parameter & 0xFFFF)), false);
            m_pendingSkip = m_state.unicodeSkip;
        } else if (word == "emdash") {
            character(QChar(0x2014), false);
        } else if (word == "endash") {
            character(QChar(0x2013), false);
        } else if (word == "bullet") {
            character(QChar(0x2022), false);
        } else if (word == "lquote") {
            character(QChar(0x2018), false);
        } else if (word == "rquote") {
            character(QChar(0x2019), false);
        } else if (word == "ldblquote") {
            character(QChar(0x201C), false);
        } else if (word == "rdblquote") {
            character(QChar(0x201D), false);
        }
    }

    // `fallback`: a character that the fallback count after \uN may swallow.
    void character(QChar c, bool fallback)
    {
        // Checked before the skip flag, so fallback characters are counted off inside skipped
        // groups as well.
        if (fallback && m_pendingSkip > 0) {
            --m_pendingSkip;
            return;
        }
        if (m_state.skip)
            return;
        // Other control characters, zero bytes included, never reach the text.
        if (c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\t'))
            return;
        // Only the last run is compared, which keeps the order of the text. "a{\b b}c" gives three
        // runs, and a format change with no text after it leaves no empty run.
        if (m_runs.empty() || !sameFormat(m_runs.back())) {
            RtfReader::Run run;
            run.bold = m_state.bold;
            run.italic = m_state.italic;
            run.underline = m_state.underline;
            run.strikeThru = m_state.strikeThru;
            run.halfPoints = m_state.halfPoints;
            m_runs.push_back(std::move(run));
        }
        m_runs.back().text.append(c);
    }

    // Must cover every formatting field copied in character(); one left out would merge text of
    // different formatting into a single run.
    bool sameFormat(const RtfReader::Run& run) const
    {
        return run.bold == m_state.bold && run.italic == m_state.italic && run.underline == m_state.underline
            && run.strikeThru == m_state.strikeThru && run.halfPoints == m_state.halfPoints;
    }

    // A reference, not a copy: the array must outlive the Reader. read() meets this by finishing
    // within one expression.
    const QByteArray& m_data;
    State m_state;
    std::vector<State> m_groups;
    int m_pendingSkip = 0;
    std::vector<RtfReader::Run> m_runs;
};

} // namespace

bool RtfReader::isRtf(const QByteArray& data)
{
    return data.startsWith("{\\rtf");
}

std::vector<RtfReader::Run> RtfReader::read(const QByteArray& data)
{
    return Reader(data).run();
}

} // namespace KestControls
