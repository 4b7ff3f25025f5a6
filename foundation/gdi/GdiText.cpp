// SPDX-License-Identifier: MIT
// Text in a rectangle, text at a point, and text measuring, with the DC's font and colours.
#include "foundation/gdi/Canvas_p.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <list>
#include <memory>
#include <vector>

namespace KestControls::gdi {

namespace {

// One laid-out line: its characters and the positions of the mnemonic underlines.
struct TextLine {
    QString text;
    // Offsets into text where a marked character starts, kept in ascending order. slice and elide
    // must adjust them whenever they cut the text.
    std::vector<int> underlined;
};

// Where a line's characters go and the box the line covers. The box starts at the point the
// line is drawn at and is as wide as the characters' advances or their ink, whichever reaches
// further: a glyph that leans out of its advance (italics, a serif "f", the hook of a "j") moves
// the whole line right by what it leans out on the left, and widens the box by what it leans
// out on the right. So the box that opaque drawing fills is exactly the measured extent, and
// no ink falls outside it: whoever clears or clips by the measured width keeps every letter.
struct LineLayout {
    struct Cluster {
        QString text; // refers to the laid-out line's characters
        qsizetype index; // of its first character in the line
        int x; // from the box's left
    };
    std::vector<Cluster> clusters;
    int width = 0;
};

// A font's metrics and what was measured of each character with it, kept across calls:
// shaping is the dearest part of drawing text, and controls that repaint on every change
// measure the same few characters again and again.
class FontMeasures {
public:
    struct Glyph {
        int advance;
        QRect ink; // the glyph's bounding box on the device, from its origin
    };

    FontMeasures(const QFont& font, int dpiX, int dpiY, const QPaintDevice* device)
        : m_font(font)
        , m_dpiX(dpiX)
        , m_dpiY(dpiY)
        , m_metrics(font, device)
    {
    }

    bool matches(const QFont& font, int dpiX, int dpiY) const
    {
        return dpiX == m_dpiX && dpiY == m_dpiY && font == m_font;
    }
    const QFontMetrics& metrics() const { return m_metrics; }

    const Glyph& glyph(const QChar* cluster, qsizetype length)
    {
        // Looked up without copying; copied only when first measured.
        const QString key = QString::fromRawData(cluster, length);
        if (const auto it = m_glyphs.constFind(key); it != m_glyphs.cend())
            return *it;
        const QString owned(cluster, length);
        const bool single = length == 1;
        const Glyph measured { single ? m_metrics.horizontalAdvance(owned.front())
                                      : m_metrics.horizontalAdvance(owned),
            single ? m_metrics.boundingRect(owned.front()) : m_metrics.boundingRect(owned) };
        return *m_glyphs.insert(owned, measured);
    }

    // The measures of `font` on `device`, made on first use. The last few fonts are kept;
    // all are dropped when the fonts on the system change.
    static std::shared_ptr<FontMeasures> of(const QFont& font, const QPaintDevice* device);

private:
    QFont m_font;
    int m_dpiX;
    int m_dpiY;
    QFontMetrics m_metrics;
    QHash<QString, Glyph> m_glyphs;
};

std::shared_ptr<FontMeasures> FontMeasures::of(const QFont& font, const QPaintDevice* device)
{
    constexpr size_t kFonts = 8;
    using Cache = std::list<std::shared_ptr<FontMeasures>>;
    // Never destroyed, like the handle table: fonts must not be torn down after Qt is gone.
    static Cache* cache = [] {
        auto* fonts = new Cache;
        if (qGuiApp)
            QObject::connect(
                qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [fonts] { fonts->clear(); });
        return fonts;
    }();
    const int dpiX = device ? device->logicalDpiX() : 0;
    const int dpiY = device ? device->logicalDpiY() : 0;
    for (auto it = cache->begin(); it != cache->end(); ++it) {
        if ((*it)->matches(font, dpiX, dpiY)) {
            if (it != cache->begin())
                cache->splice(cache->begin(), *cache, it);
            return cache->front();
        }
    }
    if (cache->size() >= kFonts)
        cache->pop_back();
    cache->push_front(std::make_shared<FontMeasures>(font, dpiX, dpiY, device));
    return cache->front();
}

class TextMeasure {
public:
    TextMeasure(const QFont& font, const QPaintDevice* device, bool expandTabs)
        : m_font(font)
        , m_measures(FontMeasures::of(font, device))
        , m_tabWidth(expandTabs ? 8 * metrics().averageCharWidth() : 0)
    {
    }

    const QFont& font() const { return m_font; }
    int height() const { return metrics().height(); }
    int ascent() const { return metrics().ascent(); }
    const QFontMetrics& metrics() const { return m_measures->metrics(); }

    // Every character (grapheme cluster) advances by its own whole-pixel width, with no
    // kerning, so advances add up: " Hello " ends exactly where "Hello " does when both are
    // right-aligned, as callers that draw text in two passes expect. The ink is each glyph's
    // bounding box from the font engine on the surface's own device, which holds every pixel
    // that drawing the glyph sets. The clusters refer to `text`, which must outlive the layout.
    LineLayout layout(const QString& text, bool keepClusters = true) const
    {
        LineLayout line;
        int x = 0;
        int inkLeft = 0;
        int inkRight = 0;
        QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
        qsizetype from = 0;
        for (qsizetype to = clusters.toNextBoundary(); to > 0; from = to, to = clusters.toNextBoundary()) {
            const qsizetype length = to - from;
            if (length == 1 && text[from] == QLatin1Char('\t') && m_tabWidth > 0) {
                x = (x / m_tabWidth + 1) * m_tabWidth;
                continue;
            }
            const FontMeasures::Glyph& glyph = m_measures->glyph(text.constData() + from, length);
            if (!glyph.ink.isEmpty()) {
                inkLeft = std::min(inkLeft, x + glyph.ink.left());
                inkRight = std::max(inkRight, x + glyph.ink.left() + glyph.ink.width());
            }
            if (keepClusters)
                line.clusters.push_back({ QString::fromRawData(text.constData() + from, length), from, x });
            x += glyph.advance;
        }
        const int shift = -inkLeft;
        for (LineLayout::Cluster& cluster : line.clusters)
            cluster.x += shift;
        line.width = std::max(x, inkRight) + shift;
        return line;
    }
    int width(const QString& text) const { return layout(text, false).width; }
    int advance(const QString& cluster) const
    {
        return m_measures->glyph(cluster.constData(), cluster.size()).advance;
    }

private:
    QFont m_font;
    std::shared_ptr<FontMeasures> m_measures;
    // Zero means that tabs are not expanded.
    int m_tabWidth;
};

// Removes the '&' prefixes ("&&" is a literal '&') and notes which characters they marked.
TextLine stripPrefixes(const QString& text)
{
    // For "A&&B &File" the result is "A&B File" with the single offset 4. The offset is taken from
    // the output built so far, not from the input, so prefixes already removed do not shift it.
    TextLine line;
    line.text.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            // A lone '&' at the very end marks nothing and is dropped.
            if (i + 1 >= text.size())
                break;
            ++i;
            if (text[i] != QLatin1Char('&'))
                line.underlined.push_back(int(line.text.size()));
        }
        line.text += text[i];
    }
    return line;
}

TextLine slice(const TextLine& line, qsizetype from, qsizetype to)
{
    // Underline offsets are rebased to the new start: with from = 6 and to = 12, an offset of 8
    // becomes 2, and one of 12 is left out.
    TextLine part;
    part.text = line.text.mid(from, to - from);
    for (int u : line.underlined) {
        if (u >= from && u < to)
            part.underlined.push_back(int(u - from));
    }
    return part;
}

// Greedy word wrap: as many whole words as fit; a word wider than the line stands alone.
// The spaces a line breaks at are dropped.
void wrap(const TextLine& paragraph, int width, const TextMeasure& measure, std::vector<TextLine>& out)
{
    const QString& text = paragraph.text;
    const qsizetype length = text.size();
    qsizetype start = 0;
    do {
        qsizetype end = -1;
        qsizetype i = start;
        // The test on end forces one pass even when the paragraph is empty, so a blank line in the
        // text still yields a line of its own and keeps its height.
        while (i < length || end < 0) {
            // Each candidate takes in the spaces before the next word and then the word itself.
            // Leading spaces of a paragraph thus stay on its first line.
            qsizetype e = i;
            while (e < length && text[e] == QLatin1Char(' '))
                ++e;
            while (e < length && text[e] != QLatin1Char(' '))
                ++e;
            // The first word is accepted without measuring. This guarantees that end moves past
            // start, so the outer loop advances even when the width is zero or negative.
            if (end >= 0 && measure.width(text.mid(start, e - start)) > width)
                break;
            end = e;
            i = e;
            if (e >= length)
                break;
        }
        out.push_back(slice(paragraph, start, end));
        start = end;
        while (start < length && text[start] == QLatin1Char(' '))
            ++start;
    } while (start < length);
}

void elide(TextLine& line, int width, const TextMeasure& measure)
{
    // Lines that fit are left untouched, underlines included.
    if (measure.width(line.text) <= width)
        return;
    const QString dots = QStringLiteral("...");
    QString text = line.text;
    // The dots count towards the width while characters are removed from the end. If the dots
    // alone are too wide, the loop stops at empty text and the line becomes just "...".
    while (!text.isEmpty() && measure.width(text + dots) > width)
        text.chop(1);
    line.text = text + dots;
    // Compared with the shortened text without its dots, so no underline ends up below the dots.
    std::erase_if(line.underlined, [&](int u) { return u >= text.size(); });
}

// Draws one line with its box's top-left corner at (x, y).
void drawLine(Canvas& canvas, const TextLine& line, int x, int y, const TextMeasure& measure,
    const std::optional<QRegion>& limit)
{
    const DcObject& dc = canvas.dc();
    const LineLayout layout = measure.layout(line.text);
    const QRect cell(x, y, layout.width, measure.height());
    if (dc.bkMode == OPAQUE)
        canvas.fill(limit ? (*limit & cell) : QRegion(cell), toRgb(dc.bkColor));
    const QColor ink = QColor::fromRgb(toRgb(dc.textColor));
    const int baseline = y + measure.ascent();
    // Painted with room around the box, so that a glyph reaching out of it would show rather
    // than be cut silently; the layout keeps the ink inside.
    const int room = measure.height();
    canvas.paint(
        cell.adjusted(-room, -room, room, room),
        [&](QPainter& painter) {
            painter.setFont(measure.font());
            painter.setPen(ink);
            for (const LineLayout::Cluster& cluster : layout.clusters)
                painter.drawText(QPoint(x + cluster.x, baseline), cluster.text);
        },
        limit);
    if (!line.underlined.empty()) {
        const QFontMetrics& fm = measure.metrics();
        const int thickness = std::max(1, fm.lineWidth());
        const int underlineY = baseline + std::max(1, fm.underlinePos());
        for (int u : line.underlined) {
            // Under the marked character's advance.
            const auto at = std::find_if(
                layout.clusters.begin(), layout.clusters.end(), [&](const LineLayout::Cluster& cluster) {
                    return u >= cluster.index && u < cluster.index + cluster.text.size();
                });
            if (at == layout.clusters.end())
                continue;
            const int from = x + at->x;
            const int to = from + measure.advance(at->text);
            const QRect bar(from, underlineY, to - from, thickness);
            canvas.fill(limit ? (*limit & bar) : QRegion(bar), toRgb(dc.textColor));
        }
    }
}

int clampInt32(int64_t v)
{
    return int(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

} // namespace

int DrawText(HDC hdc, const QString& text, Rect* rect, uint32_t format)
{
    Canvas canvas(hdc);
    if (!canvas || !rect)
        return 0;
    // In this mode line breaks do not split the text and DT_WORDBREAK has no effect.
    const bool singleLine = format & DT_SINGLELINE;
    const TextMeasure measure(canvas.font(), &canvas.image(), format & DT_EXPANDTABS);
    // Positions are held in 64 bits, so adding line heights and widths further down cannot wrap
    // before the result is clamped again.
    const int64_t left = clampCoord(rect->left), top = clampCoord(rect->top);
    const int64_t right = clampCoord(rect->right), bottom = clampCoord(rect->bottom);
    const int width = int(right - left);

    // Empty text returns 0; when measuring, the rectangle shrinks to nothing at its top-left
    // corner.
    if (text.isEmpty()) {
        if (format & DT_CALCRECT) {
            rect->right = rect->left;
            rect->bottom = rect->top;
        }
        return 0;
    }

    // Lay out: paragraphs at line breaks (unless single-line), then words within the width.
    std::vector<TextLine> lines;
    QStringList paragraphs;
    if (singleLine) {
        paragraphs << text;
    } else {
        // The pair must be replaced before the single '\r', or each "\r\n" would turn into two
        // breaks and add an empty line.
        QString normalized = text;
        normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
            .replace(QLatin1Char('\r'), QLatin1Char('\n'));
        paragraphs = normalized.split(QLatin1Char('\n'));
    }
    for (const QString& paragraph : paragraphs) {
        // Prefixes go before wrapping, so the '&' characters take up no width when words are
        // fitted.
        TextLine line = (format & DT_NOPREFIX) ? TextLine { paragraph, {} } : stripPrefixes(paragraph);
        if ((format & DT_WORDBREAK) && !singleLine)
            wrap(line, width, measure, lines);
        else
            lines.push_back(std::move(line));
    }
    // Runs after wrapping and before measuring, so each line is shortened by itself and
    // DT_CALCRECT reports the shortened widths.
    if (format & DT_END_ELLIPSIS) {
        for (TextLine& line : lines)
            elide(line, width, measure);
    }

    const int lineHeight = measure.height();
    const int64_t totalHeight = int64_t(lineHeight) * int64_t(lines.size());
    int64_t widest = 0;
    for (const TextLine& line : lines)
        widest = std::max<int64_t>(widest, measure.width(line.text));

    // Measuring changes just the right and bottom edges and returns before anything is drawn.
    if (format & DT_CALCRECT) {
        rect->right = clampInt32(left + widest);
        rect->bottom = clampInt32(top + totalHeight);
        return clampInt32(totalHeight);
    }

    // Vertical placement applies to a single line only, as on the platform.
    int64_t y = top;
    // With top 10, bottom 40 and a line height of 16, y is 10 + (30 - 16) / 2 = 17. In a rectangle
    // lower than the line the offset is negative and the text starts above the top. DT_VCENTER
    // wins if DT_BOTTOM is set as well.
    if (singleLine && (format & DT_VCENTER))
        y = top + (bottom - top - lineHeight) / 2;
    else if (singleLine && (format & DT_BOTTOM))
        y = bottom - lineHeight;

    // An absent limit means no clipping to the rectangle. An inverted rectangle has its size
    // raised to 0 and so gives an empty region.
    std::optional<QRegion> limit;
    if (!(format & DT_NOCLIP))
        limit = QRegion(QRect(int(left), int(top), int(std::max<int64_t>(0, right - left)),
            int(std::max<int64_t>(0, bottom - top))));
    for (const TextLine& line : lines) {
        const int lineWidth = measure.width(line.text);
        // Each line is aligned by its own width, and DT_CENTER wins over DT_RIGHT.
        int64_t x = left;
        if (format & DT_CENTER)
            x = left + (width - lineWidth) / 2;
        else if (format & DT_RIGHT)
            x = right - lineWidth;
        drawLine(canvas, line, clampCoord(x), clampCoord(y), measure, limit);
        y += lineHeight;
    }
    return clampInt32(totalHeight);
}

bool TextOut(HDC hdc, int x, int y, const QString& text)
{
    Canvas canvas(hdc);
    if (!canvas)
        return false;
    const TextMeasure measure(canvas.font(), &canvas.image(), false);
    // The text goes out as one line, exactly as passed: '&' is not treated as a prefix, line
    // breaks do not split it, and no rectangle limits it.
    drawLine(canvas, TextLine { text, {} }, clampCoord(x), clampCoord(y), measure, std::nullopt);
    return true;
}

bool GetTextExtentPoint32(HDC hdc, const QString& text, int* width, int* height)
{
    Canvas canvas(hdc);
    if (!canvas)
        return false;
    // Measured the same way as in TextOut, with tabs unexpanded, so the width matches what that
    // call covers. Either output pointer may be null.
    const TextMeasure measure(canvas.font(), &canvas.image(), false);
    if (width)
        *width = measure.width(text);
    if (height)
        *height = measure.height();
    return true;
}

} // namespace KestControls::gdi
