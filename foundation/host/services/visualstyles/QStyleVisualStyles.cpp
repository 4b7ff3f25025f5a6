// SPDX-License-Identifier: MIT
#include "foundation/host/services/visualstyles/QStyleVisualStyles_p.h"

#include "foundation/gdi/Gdi.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOptionProgressBar>
#include <map>

namespace KestControls {

namespace {

QRect toQRect(const Rect& r)
{
    return QRect(r.left, r.top, r.width(), r.height());
}

QStyleOptionProgressBar chunkOption(const QRect& rect, bool horizontal)
{
    QStyleOptionProgressBar option;
    option.rect = rect;
    option.palette = QApplication::palette();
    option.state = QStyle::State_Enabled | (horizontal ? QStyle::State_Horizontal : QStyle::State_None);
    option.minimum = 0;
    option.maximum = 100;
    option.progress = 100;
    option.textVisible = false;
    return option;
}

Qt::Alignment alignmentOf(uint32_t flags)
{
    Qt::Alignment alignment = (flags & gdi::DT_RIGHT) ? Qt::AlignRight
        : (flags & gdi::DT_CENTER)                    ? Qt::AlignHCenter
                                                      : Qt::AlignLeft;
    alignment |= (flags & gdi::DT_BOTTOM) ? Qt::AlignBottom
        : (flags & gdi::DT_VCENTER)       ? Qt::AlignVCenter
                                          : Qt::AlignTop;
    return alignment;
}

} // namespace

VisualStylesService::~VisualStylesService() = default;

std::unique_ptr<VisualStylesService> VisualStylesService::makeDefault()
{
    return std::make_unique<QStyleVisualStyles>();
}

QStyleVisualStyles::Chunks QStyleVisualStyles::chunksOf(QStyle* style)
{
    if (m_measuredStyle == style)
        return m_measured;
    // Draw a full horizontal bar on a sentinel background and read its middle row: a style that
    // draws blocks leaves regular gaps, one that draws a smooth bar leaves none.
    const QRect rect(0, 0, 240, 24);
    QImage image(rect.size(), QImage::Format_RGB32);
    const QRgb sentinel = qRgb(1, 254, 3);
    image.fill(sentinel);
    {
        QPainter painter(&image);
        const auto option = chunkOption(rect, true);
        style->drawControl(QStyle::CE_ProgressBarContents, &option, &painter, nullptr);
    }
    std::map<int, int> blocks; // run length -> how often
    std::map<int, int> gaps;
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(rect.height() / 2));
    int x = 0;
    while (x < rect.width() && row[x] == sentinel) // leading margin
        ++x;
    while (x < rect.width()) {
        const bool filled = row[x] != sentinel;
        int run = 0;
        while (x < rect.width() && (row[x] != sentinel) == filled) {
            ++x;
            ++run;
        }
        if (x < rect.width()) // the last run may be cut by the edge
            ++(filled ? blocks : gaps)[run];
    }
    const auto mostCommon = [](const std::map<int, int>& runs) {
        int best = 0;
        int count = 0;
        for (const auto& [length, n] : runs)
            if (n > count)
                best = length, count = n;
        return std::pair(best, count);
    };
    const auto [block, blockCount] = mostCommon(blocks);
    const auto [gap, gapCount] = mostCommon(gaps);
    m_measuredStyle = style;
    m_measured = (blockCount >= 3 && gapCount >= 3) ? Chunks { block, gap } : Chunks {};
    return m_measured;
}

QStyle* QStyleVisualStyles::styleFor(HTHEME theme) const
{
    return m_open.count(theme) ? QApplication::style() : nullptr;
}

HTHEME QStyleVisualStyles::OpenThemeData(HWND hwnd, const QString& classList)
{
    QStyle* style = QApplication::style();
    if (!gdi::IsWindow(hwnd) || !style)
        return 0;
    // Only the progress bar's class has a counterpart in QStyle, and only in styles that draw
    // the bar in blocks.
    if (classList.compare(QLatin1String("Progress"), Qt::CaseInsensitive) != 0 || chunksOf(style).chunk <= 0)
        return 0;
    const HTHEME theme = m_next++;
    m_open.insert(theme);
    return theme;
}

bool QStyleVisualStyles::CloseThemeData(HTHEME theme)
{
    return m_open.erase(theme) > 0;
}

bool QStyleVisualStyles::GetThemeInt(HTHEME theme, int /*part*/, int /*state*/, int propertyId, int* value)
{
    QStyle* style = styleFor(theme);
    if (!style || !value)
        return false;
    // Chunk size: the width of one block the style draws (about PM_ProgressBarChunkWidth less
    // its gap); space size: the gap between blocks. Both as measured from the style's drawing.
    const Chunks chunks = chunksOf(style);
    switch (propertyId) {
    case TMT_PROGRESSCHUNKSIZE:
        *value = chunks.chunk;
        return true;
    case TMT_PROGRESSSPACESIZE:
        *value = chunks.space;
        return true;
    default:
        return false;
    }
}

bool QStyleVisualStyles::DrawThemeBackground(
    HTHEME theme, HDC hdc, int part, int /*state*/, const Rect& rect, const Rect* clip)
{
    QStyle* style = styleFor(theme);
    if (!style || (part != PP_CHUNK && part != PP_CHUNKVERT) || rect.width() <= 0 || rect.height() <= 0)
        return false;
    // The chunk parts fill their rectangle with the style's blocks, as a full bar's contents.
    return gdi::paintOnDC(hdc, [&](QPainter& painter) {
        if (clip)
            painter.setClipRect(toQRect(*clip), Qt::IntersectClip);
        const auto option = chunkOption(toQRect(rect), part == PP_CHUNK);
        style->drawControl(QStyle::CE_ProgressBarContents, &option, &painter, nullptr);
    });
}

bool QStyleVisualStyles::GetThemeBackgroundContentRect(
    HTHEME theme, HDC /*hdc*/, int /*part*/, int /*state*/, const Rect& bounds, Rect* content)
{
    QStyle* style = styleFor(theme);
    if (!style || !content)
        return false;
    // The content rectangle is where the style puts a bar's contents inside its frame.
    const auto option = chunkOption(toQRect(bounds), true);
    const QRect r = style->subElementRect(QStyle::SE_ProgressBarContents, &option, nullptr);
    *content = r.isValid() ? Rect { r.left(), r.top(), r.right() + 1, r.bottom() + 1 } : bounds;
    return true;
}

bool QStyleVisualStyles::DrawThemeText(
    HTHEME theme, HDC hdc, int /*part*/, int /*state*/, const QString& text, uint32_t flags, const Rect& rect)
{
    QStyle* style = styleFor(theme);
    if (!style)
        return false;
    // Themed text: the DC's font, the style's item-text drawing in the palette's text colour.
    QFont font = QApplication::font();
    gdi::fontOf(gdi::GetCurrentObject(hdc, gdi::ObjectType::Font), &font);
    return gdi::paintOnDC(hdc, [&](QPainter& painter) {
        painter.setFont(font);
        style->drawItemText(&painter, toQRect(rect), int(alignmentOf(flags)), QApplication::palette(), true,
            text, QPalette::WindowText);
    });
}

} // namespace KestControls
