// SPDX-License-Identifier: MIT
#include "indicators/ticker/Ticker.h"

#include "foundation/collection/Collection.h"
#include "foundation/core/KestError.h"
#include "foundation/gdi/Gdi.h"
#include "foundation/gdi/pcMemDC.h"
#include "foundation/host/children/TimerControl.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/ErrorReport.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/persistence/PropertyBag.h"

#include "ProductInfo.h"

#include <algorithm>
#include <cmath>

namespace KestControls {

using namespace gdi;

namespace {

// Lays messages end to end in one line and paints that line shifted left by an offset, repeating
// it without a gap while it scrolls. Any change to text, font or separator goes through layout,
// which measures the line and starts or stops the timer. Each tick or drag moves the offset and
// calls paint, which brings it back within one turn and rebuilds the hot spots. Mouse handling
// looks those up, so it answers for the frame last painted. A version counter tells when the
// cached strip of the line is out of date.
constexpr int16_t kDefaultBorder = 1;
constexpr int16_t kDefaultInterval = 120;
constexpr int16_t kDefaultSpeed = 3;
constexpr OLE_COLOR kDefaultBackColor = 0x8000000Fu; // button face
constexpr OLE_COLOR kDefaultForeColor = 0x80000012u; // button text
const QString kDefaultSeparator = QStringLiteral("\u00B7");
// DT_VCENTER only works together with DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand in a
// message from becoming an underline.
constexpr uint32_t kTextFlags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

bool isBlank(const QString& text)
{
    // Only spaces count, so a tab is not blank. Empty text is blank, as all_of is true for an
    // empty range.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == QLatin1Char(' '); });
}

COLORREF translated(OLE_COLOR color)
{
    COLORREF rgb = 0;
    return OleTranslateColor(color, &rgb) ? rgb : 0;
}

void fill(HDC hdc, const Rect& rect, COLORREF color)
{
    // Callers may pass an empty or reversed rectangle, such as the rest of the line after a
    // message that runs past the right edge.
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    const HBRUSH brush = CreateSolidBrush(color);
    FillRect(hdc, rect, brush);
    DeleteObject(brush);
}

} // namespace

class Ticker::Private {
public:
    explicit Private(Ticker* q)
        : q(q)
        , tmrScroll(new TimerControl(q))
    {
        tmrScroll->setObjectName(QStringLiteral("tmrScroll"));
        tmrScroll->Enabled(false);
    }

    bool designTime() const { return !q->Ambient().UserMode(); }
    int32_t textWidth(const QString& text) const;
    void layout();
    void paint();
    void paintFrame(HDC hdc, int width, int height);
    // The scrolling line drawn once, one turn wide, for scroll steps to copy from; false when
    // it would be too wide to keep.
    bool ensureStrip(int height);
    // Anything that changes how the line looks makes the strip be drawn again.
    void changed() { ++version; }
    void clearSurface();
    void stopTimer() { tmrScroll->Enabled(false); }

    // Runs `f` on the message an index names; false when the index has another type or names
    // no message.
    template <class F> bool withItem(const QVariant& index, F&& f) const
    {
        // The callback runs inside the try as well, so a KestError it throws also ends as false.
        // An integer is taken as a position and a string as a key. The const_cast lets const
        // getters share this path, so their callbacks must only read.
        try {
            switch (index.typeId()) {
            case QMetaType::Short:
            case QMetaType::Int:
                f(const_cast<Collection<TickerData>&>(messages).Item(int32_t(index.toInt())));
                return true;
            case QMetaType::QString:
                f(const_cast<Collection<TickerData>&>(messages).Item(index.toString()));
                return true;
            default:
                return false;
            }
        } catch (const KestError&) {
            return false;
        }
    }

    Ticker* const q;
    TimerControl* const tmrScroll;
    std::unique_ptr<pcMemDC> memDC = std::make_unique<pcMemDC>();
    std::unique_ptr<pcMemDC> stripDC = std::make_unique<pcMemDC>();
    uint64_t version = 1;
    // Starts out different from version, so the first scrolling frame has to draw the strip.
    uint64_t stripVersion = 0;
    int stripHeight = 0;
    int32_t stripWidth = 0;

    Collection<TickerData> messages;
    int16_t speed = kDefaultSpeed;
    QString separator = kDefaultSeparator;
    QString separatorText = QStringLiteral(" ");
    int32_t separatorWidth = 0;
    // Messages and the separators between them, without one after the last. A full scrolling turn
    // is lineWidth + separatorWidth.
    int32_t lineWidth = 0;
    bool scroll = false;
    // What layout last applied, whereas scroll is what the caller asked for. It stays true while
    // the timer is paused by a pan or by ToggleScroll.
    bool scrolling = false;
    // Pixels of the line hidden to the left of the view.
    int32_t offset = 0;
    bool mousePan = true;
    bool panning = false;
    float panStartX = 0;
    int32_t panStartOffset = 0;
    bool timerBeforePan = false;
    std::vector<HotSpot> hotSpots;
    int32_t bandTop = 0;
    int32_t bandBottom = 0;
    // Position of the message under the mouse at the latest move or release, counted from 1, or -1
    // for none.
    int32_t hotItem = -1;
    bool enabled = false;
    QMetaObject::Connection fontConnection;
};

int32_t Ticker::Private::textWidth(const QString& text) const
{
    return int32_t(std::nearbyint(q->Surface().TextWidth(text)));
}

int32_t Ticker::layOutLine(std::span<TickerData* const> messages, int32_t separatorWidth)
{
    // Right takes in the separator that follows, except for the last message. Widths 40, 60 and 30
    // with a separator of 10 give the ranges 0 to 50, 50 to 120 and 120 to 150, and a line width
    // of 150.
    int32_t line = 0;
    for (size_t i = 0; i < messages.size(); ++i) {
        TickerData& m = *messages[i];
        m.Left = line;
        line += m.Width;
        if (i + 1 < messages.size())
            line += separatorWidth;
        m.Right = line;
    }
    return line;
}

// An empty separator becomes one space, one made of spaces is kept as it is, and anything else
// gets a space on both sides, so "|" becomes " | ".
QString Ticker::separatorTextFor(const QString& separator)
{
    if (separator.isEmpty())
        return QStringLiteral(" ");
    if (isBlank(separator))
        return separator;
    return QLatin1Char(' ') + separator + QLatin1Char(' ');
}

// Measures the line and then settles whether it scrolls, stands still or is empty. During a pan it
// stops after measuring, so the timer stays off and the offset stays under the user's hand.
// Callers that need the change seen during a pan must paint themselves.
void Ticker::Private::layout()
{
    changed();
    // 1. Measure.
    separatorText = separatorTextFor(separator);
    separatorWidth = textWidth(separatorText);
    if (designTime()) {
        // The designer shows the product name in place of the messages, so that is the text to
        // measure.
        lineWidth = textWidth(QStringLiteral(KESTCONTROLS_PRODUCT_NAME));
    } else {
        std::vector<TickerData*> line;
        line.reserve(size_t(messages.Count()));
        for (int32_t i = 1; i <= messages.Count(); ++i) {
            TickerData& m = messages.Item(i);
            m.Width = textWidth(m.Text);
            line.push_back(&m);
        }
        lineWidth = layOutLine(line, separatorWidth);
    }
    // 2.
    if (panning)
        return;
    // 3 and 4.
    if (designTime() || messages.Count() > 0) {
        scrolling = scroll;
        if (scrolling) {
            // Nothing is painted on this path, as the next tick does it. A timer paused by
            // ToggleScroll is started again by any layout outside a pan.
            if (!tmrScroll->Enabled())
                tmrScroll->Enabled(true);
        } else {
            stopTimer();
            offset = 0;
            paint();
        }
    } else {
        stopTimer();
        offset = 0;
        clearSurface();
    }
}

void Ticker::Private::clearSurface()
{
    q->Surface().Cls();
    // Without this, hitTest would go on finding messages that are no longer shown.
    hotSpots.clear();
}

void Ticker::Private::paint()
{
    // Drawing errors are not reported.
    try {
        const QRect client = q->Surface().clientRect();
        const int width = client.width();
        const int height = client.height();
        if (width <= 0 || height <= 0) {
            hotSpots.clear();
            return;
        }
        // The frame is drawn off-screen and copied once, so a scroll step never flickers.
        const HDC target = q->Surface().hDC();
        const HDC memory = memDC->hdc(width, height);
        // Without an off-screen bitmap the frame is drawn straight onto the surface and the copy
        // below is skipped.
        paintFrame(memory != 0 ? memory : target, width, height);
        if (memory != 0)
            memDC->Draw(target, 0, 0, width, height, 0, 0);
    } catch (const KestError&) {
    }
}

void Ticker::Private::paintFrame(HDC hdc, int width, int height)
{
    // 1. The offset stays within one turn of the line.
    const int32_t wrap = scrolling ? lineWidth + separatorWidth : lineWidth;
    // With a turn of 160, an offset of -5 becomes 155 and 163 becomes 3. An offset of exactly 160
    // is kept, so the range runs from 0 to the turn inclusive. The first test also keeps the
    // remainder from dividing by zero.
    if (wrap <= 0)
        offset = 0;
    else if (offset < 0)
        offset = (offset % wrap + wrap) % wrap;
    else if (offset > wrap)
        offset = (offset - 1) % wrap + 1;

    // 2.
    hotSpots.clear();
    const COLORREF back = translated(q->Surface().BackColor());
    const COLORREF fore = translated(q->Surface().ForeColor());

    const auto font = q->Surface().Font();
    // The previous font is kept so that done can select it back. Every return below has to call
    // done first.
    const HGDIOBJ previousFont = SelectObject(hdc, font ? font->hFont() : GetStockObject(SYSTEM_FONT));
    int textHeight = 0;
    {
        int ignored = 0;
        GetTextExtentPoint32(hdc, QStringLiteral("X"), &ignored, &textHeight);
    }

    // 3. Background strips above and below the text; the band in between answers the mouse.
    const int m = (height - textHeight) / 2;
    if (m > 0) {
        fill(hdc, Rect { 0, 0, width, m }, back);
        fill(hdc, Rect { 0, m + textHeight, width, height }, back);
        // With a height of 40 and text 16 high, m is 12: rows 0 to 11 and 28 to 39 are filled, and
        // the band that answers the mouse runs from 13 to 27.
        bandTop = m + 1;
        bandBottom = m + textHeight - 1;
    } else {
        bandTop = 0;
        bandBottom = height;
    }

    // 4. Opaque, single-line text, centred in the full height.
    SetBkMode(hdc, OPAQUE);
    // In opaque mode the text paints its own background, and the pieces adjoin, so the old frame
    // in the band is covered without being erased first.
    SetBkColor(hdc, back);
    const COLORREF previousColor = SetTextColor(hdc, fore);
    const auto drawPiece = [&](const QString& text, int left, int right) {
        Rect r { left, 0, right, height };
        DrawText(hdc, text, &r, kTextFlags);
    };
    const auto done = [&] {
        SetTextColor(hdc, previousColor);
        SelectObject(hdc, previousFont);
    };

    // 5. In the designer: the product name, over and over.
    if (designTime()) {
        const int32_t piece = lineWidth + separatorWidth;
        const QString text = QStringLiteral(KESTCONTROLS_PRODUCT_NAME) + separatorText;
        // A width that is not positive would keep the loop below from ever reaching the right
        // edge.
        if (piece <= 0) {
            fill(hdc, Rect { 0, 0, width, height }, back);
        } else {
            for (int x = -offset; x < width; x += piece)
                drawPiece(text, x, x + piece);
        }
        done();
        return;
    }

    // 6.
    const int32_t count = messages.Count();
    // The second test also guarantees that the drawing loops below end, since each full turn then
    // moves them to the right even if single messages have no width.
    if (count == 0 || lineWidth + separatorWidth <= 0) {
        fill(hdc, Rect { 0, 0, width, height }, back);
        done();
        return;
    }

    // 7. The first message in view, and where it starts.
    int32_t i = 1;
    // These starting values also serve when no message ends beyond the offset, which happens while
    // only the separator after the last message is left in view. With a turn of 160 and an offset
    // of 155, drawing starts at -155 and the next turn begins at 5.
    int x = -offset;
    if (count > 1) {
        for (int32_t k = 1; k <= count; ++k) {
            const TickerData& candidate = messages.Item(k);
            // With message ranges 0 to 50 and 50 to 120 and an offset of 60, the second message is
            // chosen and starts at -10. As Right includes the separator, a message is still chosen
            // when only its separator is in view.
            if (candidate.Right > offset) {
                i = k;
                x = -(offset - candidate.Left);
                break;
            }
        }
    }

    // A scrolling line repeats the same turn, drawn once into the strip: a step copies the
    // turns in view from it, and only the hot spots are worked out again.
    const bool fromStrip = scrolling && ensureStrip(height);
    // Copies start at -offset and follow one turn apart. For a view 300 wide, a turn of 160 and an
    // offset of 60 they land at -60, 100 and 260.
    if (fromStrip) {
        for (int at = -offset; at < width; at += wrap)
            BitBlt(hdc, at, 0, wrap, height, stripDC->hdc(stripWidth, stripHeight), 0, 0, SRCCOPY);
    }

    // 8. Messages and separators until the right edge.
    while (x < width) {
        const TickerData& message = messages.Item(i);
        // A full table stops the loop when the strip has already supplied the picture. Otherwise
        // drawing goes on, and the messages beyond the limit get no hot spot.
        if (hotSpots.size() < size_t(MaxHotSpots))
            hotSpots.push_back({ i, x, x + message.Width });
        else if (fromStrip)
            break;
        if (!fromStrip) {
            const OLE_COLOR colour = message.Colour == TickerData::ForeColour ? q->Surface().ForeColor()
                                                                              : OLE_COLOR(message.Colour);
            const COLORREF before = SetTextColor(hdc, translated(colour));
            drawPiece(message.Text, x, x + message.Width);
            // The separator drawn next uses the control's text colour, not that of the message.
            SetTextColor(hdc, before);
        }
        x += message.Width;
        // A line at rest is shown once, with background after its last message. A scrolling or
        // dragged line carries on with the first message again.
        if (!scrolling && !panning && i == count) {
            fill(hdc, Rect { x, 0, width, height }, back);
            break;
        }
        if (!fromStrip)
            drawPiece(separatorText, x, x + separatorWidth);
        x += separatorWidth;
        // Steps round the positions, which count from 1: with three messages, 1, 2, 3 and then 1
        // again.
        i = i % count + 1;
    }
    // 9. The table holds only the rows used (its storage is kept for the next step).
    done();
}

// Returns true when the strip holds the current line at this height, drawing it again only if the
// version, the turn or the height has changed. On false the caller draws the messages one by one.
bool Ticker::Private::ensureStrip(int height)
{
    constexpr int32_t kWidestStrip = 16384;
    const int32_t wrap = lineWidth + separatorWidth;
    if (wrap <= 0 || wrap > kWidestStrip)
        return false;
    if (stripVersion == version && stripWidth == wrap && stripHeight == height)
        return true;
    const HDC hdc = stripDC->hdc(wrap, height);
    // Leaves before the three keys are updated, so a strip that could not be made is not taken for
    // a current one.
    if (hdc == 0)
        return false;
    stripWidth = wrap;
    stripHeight = height;
    stripVersion = version;

    const COLORREF back = translated(q->Surface().BackColor());
    const COLORREF fore = translated(q->Surface().ForeColor());
    fill(hdc, Rect { 0, 0, wrap, height }, back);
    const auto font = q->Surface().Font();
    const HGDIOBJ previousFont = SelectObject(hdc, font ? font->hFont() : GetStockObject(SYSTEM_FONT));
    SetBkMode(hdc, OPAQUE);
    SetBkColor(hdc, back);
    const COLORREF previousColor = SetTextColor(hdc, fore);
    for (int32_t i = 1; i <= messages.Count(); ++i) {
        const TickerData& message = messages.Item(i);
        const OLE_COLOR colour
            = message.Colour == TickerData::ForeColour ? q->Surface().ForeColor() : OLE_COLOR(message.Colour);
        SetTextColor(hdc, translated(colour));
        Rect r { message.Left, 0, message.Left + message.Width, height };
        DrawText(hdc, message.Text, &r, kTextFlags);
        SetTextColor(hdc, fore);
        // A separator follows the last message too, so the right end of one copy joins the left
        // end of the next.
        const int32_t x = message.Left + message.Width;
        Rect separator { x, 0, x + separatorWidth, height };
        DrawText(hdc, separatorText, &separator, kTextFlags);
    }
    SetTextColor(hdc, previousColor);
    SelectObject(hdc, previousFont);
    return true;
}

// Returns the position of the message at a point, or -1 outside the text band or over a separator.
// Edges belong to the spot, and where two touch, the one further left wins.
int32_t Ticker::hitTest(float x, float y) const
{
    if (d->hotSpots.empty() || y < d->bandTop || y > d->bandBottom)
        return -1;
    for (const HotSpot& spot : d->hotSpots)
        if (spot.left <= x && x <= spot.right)
            return spot.index;
    return -1;
}

// ---- Construction and lifecycle ---------------------------------------------------------------

Ticker::Ticker(QWidget* parent, Creation how)
    : UserControl(parent)
    , d(std::make_unique<Private>(this))
{
    // Text widths, client size and mouse positions must share one unit, since paint and hitTest
    // compare them directly.
    Surface().ScaleMode(ControlSurface::vbPixels);
    Surface().AutoRedraw(false);
    // Connected before initialize, because layout can already start the timer from there.
    connect(d->tmrScroll, &TimerControl::Timer, this,
        [this] { ErrorReport::guard([this] { tmrScroll_Timer(); }); });
    setCanGetFocus(false); // a ticker shows no focus; clicks on its hot spots still arrive
    initialize(how);
}

Ticker::~Ticker()
{
    // Has to run while d still exists, since UserControl_Terminate works through it.
    terminate();
}

void Ticker::UserControl_InitProperties()
{
    // Values go straight into the state and the surface instead of through the setters, so no
    // PropertyChanged is emitted and the line is measured once, at the end.
    d->enabled = false;
    d->scrolling = d->panning = false;
    d->offset = d->lineWidth = d->separatorWidth = 0;
    d->hotSpots.clear();
    d->speed = kDefaultSpeed;
    d->separator = kDefaultSeparator;
    d->mousePan = true;
    Surface().BorderStyle(kDefaultBorder);
    Surface().BackColor(kDefaultBackColor);
    Surface().ForeColor(kDefaultForeColor);
    d->tmrScroll->Interval(kDefaultInterval);
    d->layout();
}

void Ticker::UserControl_ReadProperties(PropertyBag& bag)
{
    // The setters are used where a value belongs to the surface or the timer. The one for the font
    // also connects to the font's change signal.
    BorderStyle(TickerBorderStyle(bag.ReadProperty(QStringLiteral("Border"), kDefaultBorder)));
    BackColor(bag.ReadProperty(QStringLiteral("BackColor"), kDefaultBackColor));
    ForeColor(bag.ReadProperty(QStringLiteral("ForeColor"), kDefaultForeColor));
    Interval(bag.ReadProperty(QStringLiteral("Interval"), kDefaultInterval));
    Font(bag.ReadProperty(QStringLiteral("Font"), Ambient().Font()));
    d->speed = bag.ReadProperty(QStringLiteral("Speed"), kDefaultSpeed);
    d->separator = bag.ReadProperty(QStringLiteral("Separator"), kDefaultSeparator);
    d->enabled = bag.ReadProperty(QStringLiteral("Enabled"), false);
    d->mousePan = bag.ReadProperty(QStringLiteral("MousePan"), true);
    // The separator read last must be measured too.
    d->layout();
}

void Ticker::UserControl_WriteProperties(PropertyBag& bag)
{
    // The defaults have to match those in ReadProperties, because an entry equal to its default
    // can be left out of the bag. The messages and the Scroll setting are not saved.
    bag.WriteProperty(QStringLiteral("Border"), int16_t(BorderStyle()), kDefaultBorder);
    bag.WriteProperty(QStringLiteral("BackColor"), BackColor(), kDefaultBackColor);
    bag.WriteProperty(QStringLiteral("ForeColor"), ForeColor(), kDefaultForeColor);
    bag.WriteProperty(QStringLiteral("Interval"), Interval(), kDefaultInterval);
    bag.WriteProperty(QStringLiteral("Font"), Font(), Ambient().Font());
    bag.WriteProperty(QStringLiteral("Speed"), d->speed, kDefaultSpeed);
    bag.WriteProperty(QStringLiteral("Separator"), d->separator, kDefaultSeparator);
    bag.WriteProperty(QStringLiteral("Enabled"), d->enabled, false);
    bag.WriteProperty(QStringLiteral("MousePan"), d->mousePan, true);
}

void Ticker::UserControl_Resize()
{
    d->layout();
    if (d->designTime())
        d->paint();
}

void Ticker::UserControl_Paint()
{
    // While the timer runs, the next tick repaints the whole area anyway.
    if (!d->tmrScroll->Enabled())
        d->paint();
}

void Ticker::UserControl_Terminate()
{
    // The font object can be shared and outlive this control. Both the font signal and the timer
    // lead to paint, which uses the off-screen bitmaps, so they are cut off before those are
    // released.
    QObject::disconnect(d->fontConnection);
    d->stopTimer();
    d->memDC.reset();
    d->stripDC.reset();
}

void Ticker::tmrScroll_Timer()
{
    d->offset += d->speed; // paint brings it back within one turn
    d->paint();
}

// ---- Mouse --------------------------------------------------------------------------------------

void Ticker::UserControl_MouseDown(int16_t button, int16_t shift, float x, float y)
{
    // Only a scrolling line can be dragged. The start point and start offset are kept so that each
    // move is worked out from them and rounding errors do not add up.
    if (button == 1 && d->mousePan && d->scrolling) {
        d->panning = true;
        d->panStartX = x;
        d->panStartOffset = d->offset;
        // Remembered so that a line paused by ToggleScroll is still paused after the drag.
        d->timerBeforePan = d->tmrScroll->Enabled();
        d->stopTimer();
        Surface().MousePointer(99);
    }
    emit MouseDown(button, shift, x, y);
}

void Ticker::UserControl_MouseMove(int16_t button, int16_t shift, float x, float y)
{
    if (d->panning) {
        // Dragging right brings back earlier text: from an offset of 50, a move from x = 100 to x
        // = 130 gives 20.
        const double moved = std::nearbyint(double(d->panStartOffset) - (double(x) - double(d->panStartX)));
        // Converting a double outside the range of int32_t is undefined, so the value is limited
        // first. The limit also leaves room for the additions in paintFrame.
        d->offset = int32_t(std::clamp(moved, -1e9, 1e9));
        d->paint();
    }
    // Comes after the paint above, so that during a drag the lookup uses the new hot spots.
    d->hotItem = hitTest(x, y);
    emit HotSpotMove(d->hotItem);
    emit MouseMove(button, shift, x, y);
}

void Ticker::UserControl_MouseUp(int16_t button, int16_t shift, float x, float y)
{
    if (d->panning) {
        d->panning = false;
        d->tmrScroll->Enabled(d->timerBeforePan);
        Surface().MousePointer(0);
    }
    d->hotItem = hitTest(x, y);
    emit MouseUp(button, shift, x, y);
}

void Ticker::UserControl_Click()
{
    // A click carries no position, so the message found at the latest move or release is reported.
    if (d->hotItem >= 0)
        emit HotSpotClick(d->hotItem);
    emit Click();
}

void Ticker::UserControl_DblClick()
{
    emit DblClick();
}

// ---- Properties ---------------------------------------------------------------------------------

TickerBorderStyle Ticker::BorderStyle() const
{
    return TickerBorderStyle(Surface().BorderStyle());
}
void Ticker::BorderStyle(TickerBorderStyle value)
{
    Surface().BorderStyle(int16_t(value));
    // Announced under the name the property bag uses, not the name of the method.
    emit PropertyChanged(QStringLiteral("Border"));
    if (d->designTime())
        d->paint();
}

OLE_COLOR Ticker::BackColor() const
{
    return Surface().BackColor();
}
void Ticker::BackColor(OLE_COLOR value)
{
    Surface().BackColor(value);
    // Colours are baked into the strip, so it must be drawn again before the next scrolling frame.
    d->changed();
    emit PropertyChanged(QStringLiteral("BackColor"));
}

OLE_COLOR Ticker::ForeColor() const
{
    return Surface().ForeColor();
}
void Ticker::ForeColor(OLE_COLOR value)
{
    Surface().ForeColor(value);
    d->changed();
    emit PropertyChanged(QStringLiteral("ForeColor"));
    if (d->designTime())
        d->paint();
}

int16_t Ticker::Interval() const
{
    return int16_t(d->tmrScroll->Interval());
}
void Ticker::Interval(int16_t value)
{
    d->tmrScroll->Interval(value);
    emit PropertyChanged(QStringLiteral("Interval"));
}

std::shared_ptr<StdFont> Ticker::Font() const
{
    return Surface().Font();
}
void Ticker::Font(const std::shared_ptr<StdFont>& value)
{
    Surface().Font(value);
    // A change made through the shared font object measures the line again too.
    QObject::disconnect(d->fontConnection);
    // Follows the font the surface hands back, and only that one: the old connection is dropped
    // first, so a replaced font no longer triggers a layout.
    if (const auto font = Surface().Font())
        d->fontConnection = connect(font.get(), &StdFont::FontChanged, this, [this] { d->layout(); });
    emit PropertyChanged(QStringLiteral("Font"));
    d->layout();
    if (d->designTime())
        d->paint();
}

int16_t Ticker::Speed() const
{
    return d->speed;
}
void Ticker::Speed(int16_t value)
{
    // Zero or a negative speed is ignored without an error, and no change is announced.
    if (value <= 0)
        return;
    d->speed = value;
    emit PropertyChanged(QStringLiteral("Speed"));
}

bool Ticker::Enabled() const
{
    return d->enabled;
}
void Ticker::Enabled(bool value)
{
    d->enabled = value;
    emit PropertyChanged(QStringLiteral("Enabled"));
}

QString Ticker::Separator() const
{
    return d->separator;
}
void Ticker::Separator(const QString& value)
{
    d->separator = value;
    emit PropertyChanged(QStringLiteral("Separator"));
    d->layout();
    if (d->designTime())
        d->paint();
}

bool Ticker::Scroll() const
{
    return d->scroll;
}
void Ticker::Scroll(bool value)
{
    d->scroll = value;
    if (d->designTime() && !value)
        d->stopTimer();
    d->layout();
}

bool Ticker::MousePan() const
{
    return d->mousePan;
}
void Ticker::MousePan(bool value)
{
    // Looked at only when a button goes down, so turning it off does not end a drag in progress.
    d->mousePan = value;
    emit PropertyChanged(QStringLiteral("MousePan"));
}

QVariant Ticker::ItemData(const QVariant& Index) const
{
    QVariant value;
    // An index that names no message leaves the result an invalid QVariant.
    d->withItem(Index, [&](TickerData& m) { value = m.ItemData; });
    return value;
}
void Ticker::ItemData(const QVariant& Index, const QVariant& value)
{
    d->withItem(Index, [&](TickerData& m) { m.ItemData = value; });
}

int32_t Ticker::ItemColor(const QVariant& Index) const
{
    int32_t value = 0;
    d->withItem(Index, [&](TickerData& m) { value = m.Colour; });
    return value;
}
void Ticker::ItemColor(const QVariant& Index, int32_t value)
{
    if (!d->withItem(Index, [&](TickerData& m) { m.Colour = value; }))
        return;
    // A colour does not change any width, so the strip is marked out of date without a new layout.
    // During a pan no tick will come, hence the direct paint.
    d->changed();
    if (d->panning)
        d->paint();
}

QString Ticker::List(const QVariant& Index) const
{
    QString value;
    d->withItem(Index, [&](TickerData& m) { value = m.Text; });
    return value;
}
void Ticker::List(const QVariant& Index, const QString& value)
{
    if (!d->withItem(Index, [&](TickerData& m) { m.Text = value; }))
        return;
    // New text changes the widths. Layout returns early during a pan, so the paint has to follow
    // here.
    d->layout();
    if (d->panning)
        d->paint();
}

// ---- Methods ----------------------------------------------------------------------------------

void Ticker::Refresh()
{
    d->layout();
    d->paint();
}

QVariant Ticker::ToggleScroll()
{
    // Pauses or resumes by switching the timer alone, leaving the offset where it is. It does
    // nothing during a pan, where the end of the drag would overwrite the change.
    if (!d->panning && d->scrolling)
        d->tmrScroll->Enabled(!d->tmrScroll->Enabled());
    return {};
}

void Ticker::AddItem(const QString& Text, const QString& Key, int32_t Index)
{
    if (isBlank(Text))
        return;
    TickerData message;
    message.Text = Text;
    try {
        // A key made only of spaces is passed on as a null string, and a negative index as 0.
        d->messages.Add(std::move(message), isBlank(Key) ? QString() : Key, std::max(Index, 0));
    } catch (const KestError&) {
        return; // a key in use or a bad position: the list stays as it was
    }
    d->layout();
}

int32_t Ticker::FindItem(const QString& Text) const
{
    // Gives -1 for an empty list, 0 when nothing matches, and otherwise the first position,
    // counted from 1. The whole text is compared, without regard to case.
    if (d->messages.Count() == 0)
        return -1;
    for (int32_t i = 1; i <= d->messages.Count(); ++i)
        if (d->messages.Item(i).Text.compare(Text, Qt::CaseInsensitive) == 0)
            return i;
    return 0;
}

bool Ticker::FindKey(const QString& Key) const
{
    return d->messages.contains(Key);
}

void Ticker::RemoveItem(const QVariant& Index)
{
    // Integers remove by position and strings by key. An unknown index or another type leaves the
    // list alone, yet the layout below still runs.
    try {
        switch (Index.typeId()) {
        case QMetaType::Short:
        case QMetaType::Int:
            d->messages.Remove(int32_t(Index.toInt()));
            break;
        case QMetaType::QString:
            d->messages.Remove(Index.toString());
            break;
        default:
            break;
        }
    } catch (const KestError&) {
    }
    d->layout();
}

int32_t Ticker::ListCount() const
{
    return d->messages.Count();
}

void Ticker::Clear()
{
    // The remaining messages move up after each removal, so position 1 is the next one to go. The
    // layout waits until the list is empty.
    while (d->messages.Count() > 0)
        d->messages.Remove(1);
    d->layout();
}

// ---- For tests and tools ------------------------------------------------------------------------

TimerControl& Ticker::tmrScroll()
{
    return *d->tmrScroll;
}
const TickerData* Ticker::itemAt(int32_t position) const
{
    if (position < 1 || position > d->messages.Count())
        return nullptr;
    // Points at the message held in the list, so it is good only while that message stays there.
    return &d->messages.Item(position);
}
QString Ticker::separatorText() const
{
    return d->separatorText;
}
int32_t Ticker::separatorWidth() const
{
    return d->separatorWidth;
}
int32_t Ticker::lineWidth() const
{
    return d->lineWidth;
}
int32_t Ticker::scrollOffset() const
{
    // After a layout has shortened the line, this can lie beyond one turn until the next paint.
    return d->offset;
}
const std::vector<Ticker::HotSpot>& Ticker::hotSpots() const
{
    return d->hotSpots;
}

} // namespace KestControls
