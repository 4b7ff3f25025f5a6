// SPDX-License-Identifier: MIT
#include "dialogs/msgbox/MsgBoxMarkup.h"

#include "foundation/commoncontrols/RichTextBox.h"
#include "foundation/core/KestError.h"
#include "foundation/format/LeadingNumber.h"

#include <cmath>
#include <optional>

namespace KestControls {

namespace {

enum class Effect { FontName, FontSize, Color, Alignment, Bold, Underline, Italic, StrikeThru, Bullet };

struct Kind {
    const char* start; // with a value, the start tag runs on to the next ">"
    const char* end;
    bool valued;
    Effect effect;
};

constexpr Kind kKinds[] = {
    { "<FONT=", "</FONT>", true, Effect::FontName },
    { "<SIZE=", "</SIZE>", true, Effect::FontSize },
    { "<COLOR=", "</COLOR>", true, Effect::Color },
    { "<ALIGN=", "</ALIGN>", true, Effect::Alignment },
    { "<B>", "</B>", false, Effect::Bold },
    { "<U>", "</U>", false, Effect::Underline },
    { "<I>", "</I>", false, Effect::Italic },
    { "<STRIKE>", "</STRIKE>", false, Effect::StrikeThru },
    { "<BULLET>", "</BULLET>", false, Effect::Bullet },
};

// A tag's number as the lenient reading gives it, rounded halves to even; nothing when it is
// no number a 32-bit integer holds.
std::optional<int32_t> wholeNumber(const QString& value)
{
    const double number = std::nearbyint(Val(value));
    if (!(number >= double(INT32_MIN) && number <= double(INT32_MAX)))
        return std::nullopt;
    return int32_t(number);
}

// A colour: hexadecimal after "&H" always gives the 32-bit &HBBGGRR& value (so "&HFF00" is
// green, not the 16-bit integer -256, which would name a system colour), anything else is read
// as a number.
std::optional<int32_t> colourNumber(const QString& value)
{
    const QString text = value.trimmed();
    if (!text.startsWith(QLatin1String("&H"), Qt::CaseInsensitive))
        return wholeNumber(value);
    uint64_t number = 0;
    qsizetype at = 2;
    for (; at < text.size() && number <= 0xFFFFFFFFu; ++at) {
        const char16_t c = text.at(at).unicode();
        const int digit = c >= u'0' && c <= u'9' ? c - u'0'
            : c >= u'a' && c <= u'f'             ? c - u'a' + 10
            : c >= u'A' && c <= u'F'             ? c - u'A' + 10
                                                 : -1;
        if (digit < 0)
            break;
        number = number * 16 + uint64_t(digit);
    }
    if (at == 2 || number > 0xFFFFFFFFu)
        return std::nullopt;
    return int32_t(uint32_t(number));
}

// Formats the selection. The box refuses values that name no format; those change nothing.
void apply(RichTextBox& box, Effect effect, const QString& value)
{
    try {
        switch (effect) {
        case Effect::FontName:
            box.SelFontName(value);
            break;
        case Effect::FontSize:
            if (const auto size = wholeNumber(value))
                box.SelFontSize(float(*size));
            break;
        case Effect::Color:
            if (const auto color = colourNumber(value))
                box.SelColor(uint32_t(*color));
            break;
        case Effect::Alignment:
            if (value.compare(QLatin1String("LEFT"), Qt::CaseInsensitive) == 0)
                box.SelAlignment(RichTextBox::rtfLeft);
            else if (value.compare(QLatin1String("RIGHT"), Qt::CaseInsensitive) == 0)
                box.SelAlignment(RichTextBox::rtfRight);
            else if (value.compare(QLatin1String("CENTER"), Qt::CaseInsensitive) == 0)
                box.SelAlignment(RichTextBox::rtfCenter);
            break;
        case Effect::Bold:
            box.SelBold(true);
            break;
        case Effect::Underline:
            box.SelUnderline(true);
            break;
        case Effect::Italic:
            box.SelItalic(true);
            break;
        case Effect::StrikeThru:
            box.SelStrikeThru(true);
            break;
        case Effect::Bullet:
            box.SelBullet(true);
            break;
        }
    } catch (const KestError&) {
        // An overflowing number or a refused value: this pair formats nothing.
    }
}

void removeRange(RichTextBox& box, qsizetype start, qsizetype length)
{
    box.SelStart(int32_t(start));
    box.SelLength(int32_t(length));
    box.SelText(QString());
}

// Handles the first pair of `kind`. Returns 0 when none is left, -1 when processing must stop.
int applyFirstPair(RichTextBox& box, const Kind& kind)
{
    const QString text = box.Text();
    const QLatin1String startTag(kind.start);
    const QLatin1String endTag(kind.end);
    const qsizetype start = text.indexOf(startTag);
    if (start < 0)
        return 0;
    qsizetype contentStart = start + startTag.size();
    QString value;
    if (kind.valued) {
        const qsizetype close = text.indexOf(QLatin1Char('>'), contentStart);
        if (close < 0)
            return -1;
        value = text.mid(contentStart, close - contentStart);
        contentStart = close + 1;
    }
    const qsizetype end = text.indexOf(endTag, contentStart);
    if (end < 0 || end + 1 > MsgBoxMarkup::MaxPosition)
        return -1;

    // The end tag first, so that the start tag's place still holds.
    removeRange(box, end, endTag.size());
    removeRange(box, start, contentStart - start);
    box.SelStart(int32_t(start));
    box.SelLength(int32_t(end - contentStart));
    apply(box, kind.effect, value);
    return 1;
}

} // namespace

bool MsgBoxMarkup::apply(RichTextBox& box)
{
    bool finished = true;
    for (const Kind& kind : kKinds) {
        int handled = 0;
        int outcome = 1;
        while (handled < MaxPairs && (outcome = applyFirstPair(box, kind)) > 0)
            ++handled;
        if (outcome < 0) {
            finished = false;
            break;
        }
    }
    box.SelStart(0);
    return finished;
}

} // namespace KestControls
