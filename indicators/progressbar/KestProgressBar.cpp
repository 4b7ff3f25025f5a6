// SPDX-License-Identifier: MIT
#include "indicators/progressbar/KestProgressBar.h"

#include "foundation/core/KestError.h"
#include "foundation/gdi/Gdi.h"
#include "foundation/gdi/ScopedObject.h"
#include "foundation/gdi/pcDibSection.h"
#include "foundation/gdi/pcMemDC.h"
#include "foundation/host/children/PictureBox.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/visualstyles/VisualStylesService.h"

#include <cmath>

namespace KestControls {

using namespace gdi;

namespace {

constexpr OLE_COLOR kDefaultBackColor = 0x8000000Fu; // button face
constexpr OLE_COLOR kDefaultForeColor = 0x80000008u; // window text
constexpr OLE_COLOR kDefaultBarColor = 0x800000u; // navy
constexpr OLE_COLOR kDefaultBarForeColor = 0xFFFFFFu;

// A brush for an OLE colour: the system brush of the low five bits for a system colour, a new
// solid brush (deleted with the holder) otherwise.
ScopedObject brushFor(OLE_COLOR color)
{
    if (color & kSystemColorFlag)
        return ScopedObject(GetSysColorBrush(int(color & 0x1F)), Ownership::Borrowed);
    return ScopedObject(CreateSolidBrush(color), Ownership::Owned);
}

void fillWith(HDC hdc, const Rect& rect, OLE_COLOR color)
{
    FillRect(hdc, rect, brushFor(color).get());
}

// Tiles the picture surface `src` (pw x ph) over (x, y, w, h) of `dst`, anchored at the
// destination's origin so neighbouring tiles line up whatever rectangle is drawn.
void tile(HDC dst, int x, int y, int w, int h, HDC src, int pw, int ph)
{
    // An empty picture would make the remainders below divide by zero, and there is nothing to
    // tile.
    if (pw <= 0 || ph <= 0)
        return;
    const int right = x + w;
    const int bottom = y + h;
    // The first row starts partway into the picture: with y = 5 and ph = 8 it copies source rows 5
    // to 7, and the following rows start at source row 0.
    int rowPhase = y % ph;
    for (int top = y; top < bottom;) {
        const int rowHeight = std::min(ph - rowPhase, bottom - top);
        // Worked out anew for each row, because the inner loop sets it to 0 after the first cell.
        int columnPhase = x % pw;
        for (int left = x; left < right;) {
            const int cellWidth = std::min(pw - columnPhase, right - left);
            BitBlt(dst, left, top, cellWidth, rowHeight, src, columnPhase, rowPhase, SRCCOPY);
            left += cellWidth;
            columnPhase = 0;
        }
        top += rowHeight;
        rowPhase = 0;
    }
}

// Draws a polyline with a fresh pen; each segment leaves out its end pixel.
void polyline(HDC hdc, COLORREF color, std::initializer_list<Point> points)
{
    const ScopedObject pen(hdc, CreatePen(PS_SOLID, 1, color), Ownership::Owned);
    auto it = points.begin();
    MoveToEx(hdc, it->x, it->y);
    for (++it; it != points.end(); ++it)
        LineTo(hdc, it->x, it->y);
}

} // namespace

class KestProgressBar::Private {
public:
    explicit Private(KestProgressBar* q)
        : q(q)
    {
    }

    // The one drawing routine, run by Paint, Resize, Refresh and every setter. A repaint asked
    // for while a frame is being painted (a Draw handler that sets a property) starts no frame
    // inside it: the running frame ends, then one more frame is painted with the new state, and
    // requests made during that one are not followed again, so a handler that changes the bar
    // on every frame still settles.
    void repaint();
    // Every setter stores, repaints at once, then tells the host.
    template <class T> void store(T& field, T value, const char* key)
    {
        field = value;
        repaint();
        emit q->PropertyChanged(QLatin1String(key));
    }
    // The fraction of the range that Value has covered, clamped to 0..1. An empty range
    // (Max = Min) shows a full bar once Value has reached it and an empty one below it, so
    // that painting never fails while Min and Max are being restored one after the other.
    double fraction() const;
    // The picture's size in pixels as the picture box reports it in twips.
    static void pictureSize(const PictureBox& box, int& width, int& height);
    static bool holdsPicture(const PictureBox& box);

    // What the steps of one frame share.
    struct Frame {
        Rect client; // the whole client area; also the border's rectangle
        int width = 0;
        int height = 0;
        HDC hdc = 0; // the memory surface, or the control's own when none could be made
        bool toMemory = false; // so the finished frame is copied to the control
        HTHEME theme = 0; // open from the background step until the frame ends
        bool themed = false; // the theme gave its chunk sizes: draw with it
        int chunk = 0; // segment length and gap, in pixels, when drawn in segments
        int space = 0;
        Rect inner; // inside the border
        Rect bar;
        bool horizontal = false;
        bool drawText = false;
        uint32_t textFlags = 0;
        HFONT font = 0;
        ScopedObject clip { 0,
            Ownership::Owned }; // the bar's rectangle, while the bar and its text are drawn
    };
    // The steps of a frame, in order.
    void paintFrame();
    Frame beginFrame() const;
    bool raiseDraw(const Frame& frame);
    void drawBackground(Frame& frame) const;
    void openTheme(Frame& frame) const;
    void chooseSegments(Frame& frame) const;
    void insetForBorder(Frame& frame) const;
    void chooseText(Frame& frame) const;
    void drawTextOverBackground(const Frame& frame) const;
    void placeBar(Frame& frame) const;
    void drawBar(const Frame& frame) const;
    void drawSegmentGaps(const Frame& frame) const;
    void drawTextOverBar(const Frame& frame) const;
    void removeClip(Frame& frame) const;
    void drawBorder(HDC hdc, const Rect& border, const Rect& inner) const;
    void showFrame(const Frame& frame) const;
    void closeTheme(Frame& frame) const;

    KestProgressBar* const q;
    // Zero until the properties are initialised or read; repaint measures the client area and
    // opens the theme through it.
    HWND hwnd = 0;
    std::unique_ptr<pcMemDC> memDC; // from Initialize to Terminate
    // Both boxes are children of the control, so Qt deletes them with it.
    PictureBox* picBack = nullptr;
    PictureBox* picBar = nullptr;

    EVPRGAppearanceConstants appearance = EVPRGAppearanceConstants::epba3DThin;
    EVPRGBorderStyleConstants borderStyle = EVPRGBorderStyleConstants::epbsInset;
    OLE_COLOR foreColor = 0;
    OLE_COLOR barColor = kDefaultBarColor;
    OLE_COLOR barForeColor = kDefaultBarForeColor;
    EVPRGPictureModeConstants barPictureMode = EVPRGPictureModeConstants::epbpTile;
    EVPRGPictureModeConstants backPictureMode = EVPRGPictureModeConstants::epbpTile;
    int32_t min = 0;
    int32_t max = 100;
    int32_t value = 0;
    EVPRGHorizontalTextAlignConstants textAlignX = EVPRGHorizontalTextAlignConstants::epbthCenter;
    EVPRGVerticalTextAlignConstants textAlignY = EVPRGVerticalTextAlignConstants::epbtvVCenter;
    bool showText = false;
    bool segments = false;
    bool xpStyle = false;
    QString text;
    QMetaObject::Connection fontConnection;
    bool painting = false;
    bool repaintAsked = false;
};

double KestProgressBar::Private::fraction() const
{
    if (max == min)
        return value >= max ? 1.0 : 0.0;
    // Converted before subtracting, because the difference of two int32_t values can overflow.
    // With Min 50, Max 150 and Value 75 this gives 0.25. A reversed range works too: Min 100, Max
    // 0 and Value 25 give -75 / -100 = 0.75.
    const double f = (double(value) - double(min)) / (double(max) - double(min));
    return std::clamp(f, 0.0, 1.0);
}

bool KestProgressBar::Private::holdsPicture(const PictureBox& box)
{
    const auto picture = box.Picture();
    return picture && picture->Handle() != 0;
}

void KestProgressBar::Private::pictureSize(const PictureBox& box, int& width, int& height)
{
    const auto whole = [](double v) { return int(std::nearbyint(v)); };
    // Both sides are rounded to whole numbers and the division drops any remainder: 1507 twips at
    // 15 per pixel make 100 pixels.
    width = whole(box.ScaleWidth()) / whole(Screen::TwipsPerPixelX());
    height = whole(box.ScaleHeight()) / whole(Screen::TwipsPerPixelY());
}

void KestProgressBar::Private::repaint()
{
    if (painting) {
        repaintAsked = true;
        return;
    }
    // Cleared on every way out, a handler's error included, so that later repaints still run.
    struct ClearOnExit {
        ~ClearOnExit() { d.painting = d.repaintAsked = false; }
        Private& d;
    } clearOnExit { *this };
    painting = true;
    paintFrame();
    if (repaintAsked) {
        repaintAsked = false;
        paintFrame();
    }
}

void KestProgressBar::Private::paintFrame()
{
    Frame frame = beginFrame();
    if (raiseDraw(frame)) {
        drawBackground(frame);
        chooseSegments(frame);
        insetForBorder(frame);
        chooseText(frame);
        drawTextOverBackground(frame);
        placeBar(frame);
        drawBar(frame);
        drawSegmentGaps(frame);
        drawTextOverBar(frame);
        if (!frame.themed) {
            removeClip(frame);
            drawBorder(frame.hdc, frame.client, frame.inner);
        }
    }
    showFrame(frame);
    closeTheme(frame);
}

// The client area, and the surface to draw it on: the memory surface, so that the finished
// frame reaches the control in one copy, or the control itself when none can be made.
KestProgressBar::Private::Frame KestProgressBar::Private::beginFrame() const
{
    Frame frame;
    GetClientRect(hwnd, &frame.client);
    frame.width = std::abs(frame.client.right - frame.client.left);
    frame.height = std::abs(frame.client.bottom - frame.client.top);
    frame.hdc = memDC ? memDC->hdc(frame.width, frame.height) : 0;
    frame.toMemory = frame.hdc != 0;
    if (!frame.toMemory)
        frame.hdc = q->Surface().hDC();
    return frame;
}

// A handler may take the frame over: false when it asks for none of the control's own drawing.
bool KestProgressBar::Private::raiseDraw(const Frame& frame)
{
    bool doDefault = true;
    emit q->Draw(frame.hdc, 0, 0, frame.width, frame.height, doDefault);
    return doDefault;
}

// The background picture over the whole client area, tiled or stretched; without one, the
// theme when it is asked for and gives its chunk sizes, else BackColor.
void KestProgressBar::Private::drawBackground(Frame& frame) const
{
    if (holdsPicture(*picBack)) {
        int pw = 0;
        int ph = 0;
        pictureSize(*picBack, pw, ph);
        if (backPictureMode == EVPRGPictureModeConstants::epbpTile)
            tile(frame.hdc, 0, 0, frame.width, frame.height, picBack->hDC(), pw, ph);
        else
            StretchBlt(frame.hdc, 0, 0, frame.width, frame.height, picBack->hDC(), 0, 0, pw, ph, SRCCOPY);
        return;
    }
    if (xpStyle)
        openTheme(frame);
    if (!frame.themed)
        fillWith(frame.hdc, frame.client, q->Surface().BackColor());
}

// Themed drawing needs the theme's chunk and space sizes; a theme that cannot be opened or does
// not give both is the classic drawing, without a word.
void KestProgressBar::Private::openTheme(Frame& frame) const
{
    VisualStylesService& styles = Services::get<VisualStylesService>();
    frame.theme = styles.OpenThemeData(hwnd, QStringLiteral("Progress"));
    int chunkSize = 0;
    int spaceSize = 0;
    if (frame.theme != 0
        && styles.GetThemeInt(frame.theme, 0, 0, VisualStylesService::TMT_PROGRESSCHUNKSIZE, &chunkSize)
        && styles.GetThemeInt(frame.theme, 0, 0, VisualStylesService::TMT_PROGRESSSPACESIZE, &spaceSize)) {
        frame.chunk = chunkSize + spaceSize;
        frame.space = spaceSize;
        frame.themed = true;
    }
}

void KestProgressBar::Private::chooseSegments(Frame& frame) const
{
    if (segments && !frame.themed) {
        frame.chunk = 8;
        frame.space = 2;
    }
}

// The bar and the text stay inside the border: 1 pixel, or 2 for the full 3D edge.
void KestProgressBar::Private::insetForBorder(Frame& frame) const
{
    frame.inner = frame.client;
    if (int32_t(borderStyle) > 0) {
        const int inset = (appearance == EVPRGAppearanceConstants::epba3D && !frame.themed) ? 2 : 1;
        frame.inner = { frame.inner.left + inset, frame.inner.top + inset, frame.inner.right - inset,
            frame.inner.bottom - inset };
    }
}

// Whether there is text to draw, with which font and flags (the alignments' values are the
// text flags).
void KestProgressBar::Private::chooseText(Frame& frame) const
{
    frame.drawText = !text.isEmpty() && showText;
    frame.textFlags = uint32_t(textAlignX) | uint32_t(int32_t(textAlignY) * 4) | DT_SINGLELINE;
    const auto stdFont = q->Surface().Font();
    frame.font = stdFont ? stdFont->hFont() : HFONT(GetStockObject(SYSTEM_FONT));
}

// The text in ForeColor over the background, followed by a space.
void KestProgressBar::Private::drawTextOverBackground(const Frame& frame) const
{
    if (!frame.drawText || frame.themed)
        return;
    const ScopedObject font(frame.hdc, frame.font, Ownership::Borrowed);
    SetBkMode(frame.hdc, TRANSPARENT);
    SetTextColor(frame.hdc, translateColor(foreColor));
    Rect r = frame.inner;
    DrawText(frame.hdc, text + QLatin1Char(' '), &r, frame.textFlags);
}

// The bar's rectangle from the fraction, cut to whole segments when drawn in segments, and the
// clip to it when not themed. Horizontal when wider than tall (a square bar is vertical).
void KestProgressBar::Private::placeBar(Frame& frame) const
{
    const double f = fraction();
    const Rect& inner = frame.inner;
    Rect& bar = frame.bar;
    bar = inner;
    frame.horizontal = q->width() > q->height();
    const bool chunked = segments || frame.themed;
    const int period = frame.chunk + frame.space;
    if (frame.horizontal) {
        bar.right = bar.left + int(std::nearbyint(f * (inner.right - inner.left)));
        if (chunked && period > 0) {
            bar.right -= (bar.right - bar.left) % period;
            bar.right = std::max(bar.right, inner.left);
        }
    } else {
        bar.top = inner.top + int(std::nearbyint((1.0 - f) * (inner.bottom - inner.top)));
        if (chunked && period > 0) {
            bar.top -= (bar.top - bar.bottom) % period; // C++ keeps the dividend's sign
            bar.top = std::min(bar.top, inner.bottom);
        }
    }
    if (!frame.themed) {
        frame.clip = ScopedObject(CreateRectRgn(bar.left, bar.top, bar.right, bar.bottom), Ownership::Owned);
        SelectClipRgn(frame.hdc, frame.clip.get());
    }
}

// The bar picture, tiled over the bar or stretched over the client area (the clip shows only
// the part under the bar); else the theme's chunks; else BarColor.
void KestProgressBar::Private::drawBar(const Frame& frame) const
{
    const Rect& bar = frame.bar;
    if (holdsPicture(*picBar)) {
        int pw = 0;
        int ph = 0;
        pictureSize(*picBar, pw, ph);
        if (barPictureMode == EVPRGPictureModeConstants::epbpTile)
            tile(frame.hdc, bar.left, bar.top, bar.width(), bar.height(), picBar->hDC(), pw, ph);
        else
            StretchBlt(frame.hdc, 0, 0, frame.width, frame.height, picBar->hDC(), 0, 0, pw, ph, SRCCOPY);
    } else if (frame.themed) {
        const Rect chunks { bar.left + 2, bar.top + 2, bar.right - 2 + 1, bar.bottom - 2 + 1 };
        Services::get<VisualStylesService>().DrawThemeBackground(frame.theme, frame.hdc,
            frame.horizontal ? VisualStylesService::PP_CHUNK : VisualStylesService::PP_CHUNKVERT, 0, chunks,
            &chunks);
    } else {
        fillWith(frame.hdc, bar, barColor);
    }
}

// The gaps between segments in BackColor: after each chunk from the left, or above each chunk
// from the bottom.
void KestProgressBar::Private::drawSegmentGaps(const Frame& frame) const
{
    if (!segments || frame.themed)
        return;
    const ScopedObject held = brushFor(q->Surface().BackColor());
    const HBRUSH brush = HBRUSH(held.get());
    const Rect& bar = frame.bar;
    Rect gap = frame.inner;
    if (frame.horizontal) {
        for (int x = bar.left + frame.chunk; x <= bar.right; x += frame.chunk + frame.space) {
            gap.left = x;
            gap.right = x + frame.space;
            FillRect(frame.hdc, gap, brush);
        }
    } else {
        for (int y = bar.bottom; y >= bar.top + frame.chunk; y -= frame.chunk + frame.space) {
            gap.top = y;
            gap.bottom = y + frame.space;
            FillRect(frame.hdc, gap, brush);
        }
    }
}

// The text over the bar: with the theme's text drawing in its content rectangle, or in
// BarForeColor between two spaces, so that it lines up with the pass over the background; the
// clip limits it to the bar.
void KestProgressBar::Private::drawTextOverBar(const Frame& frame) const
{
    if (!frame.drawText)
        return;
    const ScopedObject font(frame.hdc, frame.font, Ownership::Borrowed);
    if (frame.themed) {
        VisualStylesService& styles = Services::get<VisualStylesService>();
        Rect content = frame.inner;
        styles.GetThemeBackgroundContentRect(frame.theme, frame.hdc, 0, 0, frame.inner, &content);
        styles.DrawThemeText(frame.theme, frame.hdc, 0, 0, text, frame.textFlags, content);
    } else {
        SetBkMode(frame.hdc, TRANSPARENT);
        SetTextColor(frame.hdc, translateColor(barForeColor));
        Rect r = frame.inner;
        DrawText(frame.hdc, QLatin1Char(' ') + text + QLatin1Char(' '), &r, frame.textFlags);
    }
}

void KestProgressBar::Private::removeClip(Frame& frame) const
{
    SelectClipRgn(frame.hdc, 0);
    frame.clip = ScopedObject(0, Ownership::Owned);
}

void KestProgressBar::Private::drawBorder(HDC hdc, const Rect& border, const Rect& inner) const
{
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    const auto flat = [&](const Rect& r) {
        polyline(hdc, RGB(0, 0, 0),
            { { r.left, r.top }, { r.right - 1, r.top }, { r.right - 1, r.bottom - 1 },
                { r.left, r.bottom - 1 }, { r.left, r.top } });
    };
    const auto edge = [&](Rect r, uint32_t kind) { DrawEdge(hdc, &r, kind, BF_RECT | BF_SOFT); };

    switch (borderStyle) {
    case EVPRGBorderStyleConstants::epbsInset:
        switch (appearance) {
        case EVPRGAppearanceConstants::epbaFlat:
            flat(border);
            break;
        case EVPRGAppearanceConstants::epba3DThin: {
            const Rect& r = border;
            polyline(hdc, shadow, { { r.left, r.bottom - 1 }, { r.left, r.top }, { r.right, r.top } });
            polyline(hdc, highlight,
                { { r.right - 1, r.top + 1 }, { r.right - 1, r.bottom - 1 }, { r.left, r.bottom - 1 } });
            break;
        }
        case EVPRGAppearanceConstants::epba3D:
            edge(border, EDGE_SUNKEN);
            break;
        }
        break;
    case EVPRGBorderStyleConstants::epbsRaised:
        switch (appearance) {
        case EVPRGAppearanceConstants::epbaFlat:
            flat(border);
            break;
        case EVPRGAppearanceConstants::epba3DThin: {
            const Rect& r = inner;
            polyline(hdc, highlight, { { r.left, r.bottom - 2 }, { r.left, r.top }, { r.right - 1, r.top } });
            polyline(hdc, shadow,
                { { r.right - 1, r.top }, { r.right - 1, r.bottom - 1 }, { r.left - 1, r.bottom - 1 } });
            break;
        }
        case EVPRGAppearanceConstants::epba3D:
            edge(border, EDGE_RAISED);
            break;
        }
        break;
    case EVPRGBorderStyleConstants::epbsNone:
        break;
    }
}

// The finished frame from the memory surface to the control, in one copy.
void KestProgressBar::Private::showFrame(const Frame& frame) const
{
    if (frame.toMemory)
        memDC->Draw(q->Surface().hDC(), 0, 0, frame.width, frame.height, 0, 0);
}

void KestProgressBar::Private::closeTheme(Frame& frame) const
{
    if (frame.theme != 0)
        Services::get<VisualStylesService>().CloseThemeData(frame.theme);
    frame.theme = 0;
}

// ---- Construction and lifecycle ---------------------------------------------------------------

KestProgressBar::KestProgressBar(QWidget* parent, Creation how)
    : UserControl(parent)
    , d(std::make_unique<Private>(this))
{
    d->picBack = new PictureBox(this);
    d->picBack->setObjectName(QStringLiteral("picBack"));
    d->picBar = new PictureBox(this);
    d->picBar->setObjectName(QStringLiteral("picBar"));
    for (PictureBox* box : { d->picBack, d->picBar }) {
        box->AutoSize(true);
        box->AutoRedraw(true);
        box->setVisible(false);
    }
    setCanGetFocus(false); // a bar shows no focus
    initialize(how);
}

KestProgressBar::~KestProgressBar()
{
    // Called here, while this class and its Private still exist; in a base class destructor the
    // overrides below could no longer be reached.
    terminate();
}

void KestProgressBar::UserControl_Initialize()
{
    // The field defaults are the member initialisers.
    d->memDC = std::make_unique<pcMemDC>();
}

// A newly placed control keeps the defaults of the fields and only needs its window handle.
void KestProgressBar::UserControl_InitProperties()
{
    d->hwnd = Surface().hWnd();
}

void KestProgressBar::UserControl_ReadProperties(PropertyBag& bag)
{
    d->hwnd = Surface().hWnd();
    Picture(bag.ReadProperty(QStringLiteral("Picture"), std::shared_ptr<StdPicture>()));
    BackColor(bag.ReadProperty(QStringLiteral("BackColor"), kDefaultBackColor));
    ForeColor(bag.ReadProperty(QStringLiteral("ForeColor"), kDefaultForeColor));
    Appearance(EVPRGAppearanceConstants(bag.ReadProperty(QStringLiteral("Appearance"), int32_t(1))));
    BorderStyle(EVPRGBorderStyleConstants(bag.ReadProperty(QStringLiteral("BorderStyle"), int32_t(1))));
    BarColor(bag.ReadProperty(QStringLiteral("BarColor"), kDefaultBarColor));
    BarForeColor(bag.ReadProperty(QStringLiteral("BarForeColor"), kDefaultBarForeColor));
    BarPicture(bag.ReadProperty(QStringLiteral("BarPicture"), std::shared_ptr<StdPicture>()));
    BarPictureMode(EVPRGPictureModeConstants(bag.ReadProperty(QStringLiteral("BarPictureMode"), int32_t(1))));
    BackPictureMode(
        EVPRGPictureModeConstants(bag.ReadProperty(QStringLiteral("BackPictureMode"), int32_t(1))));
    Min(bag.ReadProperty(QStringLiteral("Min"), int32_t(0)));
    Max(bag.ReadProperty(QStringLiteral("Max"), int32_t(100)));
    Value(bag.ReadProperty(QStringLiteral("Value"), int32_t(0)));
    ShowText(bag.ReadProperty(QStringLiteral("ShowText"), false));
    TextAlignX(EVPRGHorizontalTextAlignConstants(bag.ReadProperty(QStringLiteral("TextAlignX"), int32_t(1))));
    TextAlignY(EVPRGVerticalTextAlignConstants(bag.ReadProperty(QStringLiteral("TextAlignY"), int32_t(1))));
    Text(bag.ReadProperty(QStringLiteral("Text"), QString()));
    Font(bag.ReadProperty(QStringLiteral("Font"), Font()));
    Segments(bag.ReadProperty(QStringLiteral("Segments"), false));
    XpStyle(bag.ReadProperty(QStringLiteral("XpStyle"), false));
}

// Names and defaults must stay in step with UserControl_ReadProperties, or a value equal to the
// default here could come back as a different one.
void KestProgressBar::UserControl_WriteProperties(PropertyBag& bag)
{
    bag.WriteProperty(QStringLiteral("Picture"), Picture(), std::shared_ptr<StdPicture>());
    bag.WriteProperty(QStringLiteral("BackColor"), BackColor(), kDefaultBackColor);
    bag.WriteProperty(QStringLiteral("ForeColor"), ForeColor(), kDefaultForeColor);
    bag.WriteProperty(QStringLiteral("Appearance"), int32_t(Appearance()), int32_t(1));
    bag.WriteProperty(QStringLiteral("BorderStyle"), int32_t(BorderStyle()), int32_t(1));
    bag.WriteProperty(QStringLiteral("BarColor"), BarColor(), kDefaultBarColor);
    bag.WriteProperty(QStringLiteral("BarForeColor"), BarForeColor(), kDefaultBarForeColor);
    bag.WriteProperty(QStringLiteral("BarPicture"), BarPicture(), std::shared_ptr<StdPicture>());
    bag.WriteProperty(QStringLiteral("BarPictureMode"), int32_t(BarPictureMode()), int32_t(1));
    bag.WriteProperty(QStringLiteral("BackPictureMode"), int32_t(BackPictureMode()), int32_t(1));
    bag.WriteProperty(QStringLiteral("Min"), Min(), int32_t(0));
    bag.WriteProperty(QStringLiteral("Max"), Max(), int32_t(100));
    bag.WriteProperty(QStringLiteral("Value"), Value(), int32_t(0));
    bag.WriteProperty(QStringLiteral("ShowText"), ShowText(), false);
    bag.WriteProperty(QStringLiteral("TextAlignX"), int32_t(TextAlignX()), int32_t(1));
    bag.WriteProperty(QStringLiteral("TextAlignY"), int32_t(TextAlignY()), int32_t(1));
    bag.WriteProperty(QStringLiteral("Text"), Text(), QString());
    bag.WriteProperty(QStringLiteral("Font"), Font());
    bag.WriteProperty(QStringLiteral("Segments"), Segments(), false);
    bag.WriteProperty(QStringLiteral("XpStyle"), XpStyle(), false);
}

void KestProgressBar::UserControl_Resize()
{
    d->repaint();
}

void KestProgressBar::UserControl_Paint()
{
    d->repaint();
}

void KestProgressBar::UserControl_Terminate()
{
    // The shared font may outlive this control, and the connected handler repaints through
    // Private.
    QObject::disconnect(d->fontConnection);
    // Any repaint after this point draws straight onto the control's surface.
    d->memDC.reset();
}

// ---- Properties ---------------------------------------------------------------------------------

EVPRGAppearanceConstants KestProgressBar::Appearance() const
{
    return d->appearance;
}
void KestProgressBar::Appearance(EVPRGAppearanceConstants value)
{
    d->store(d->appearance, value, "Appearance");
}

OLE_COLOR KestProgressBar::BackColor() const
{
    return Surface().BackColor();
}
void KestProgressBar::BackColor(OLE_COLOR value)
{
    Surface().BackColor(value);
    d->repaint();
    emit PropertyChanged(QStringLiteral("BackColor"));
}

EVPRGPictureModeConstants KestProgressBar::BackPictureMode() const
{
    return d->backPictureMode;
}
void KestProgressBar::BackPictureMode(EVPRGPictureModeConstants value)
{
    d->store(d->backPictureMode, value, "BackPictureMode");
}

OLE_COLOR KestProgressBar::BarColor() const
{
    return d->barColor;
}
void KestProgressBar::BarColor(OLE_COLOR value)
{
    d->store(d->barColor, value, "BarColor");
}

OLE_COLOR KestProgressBar::BarForeColor() const
{
    return d->barForeColor;
}
void KestProgressBar::BarForeColor(OLE_COLOR value)
{
    d->store(d->barForeColor, value, "BarForeColor");
}

std::shared_ptr<StdPicture> KestProgressBar::BarPicture() const
{
    return d->picBar->Picture();
}
void KestProgressBar::BarPicture(const std::shared_ptr<StdPicture>& value)
{
    d->picBar->Picture(value);
    d->repaint();
    emit PropertyChanged(QStringLiteral("Picture"));
    emit PropertyChanged(QStringLiteral("BarPicture"));
}

EVPRGPictureModeConstants KestProgressBar::BarPictureMode() const
{
    return d->barPictureMode;
}
void KestProgressBar::BarPictureMode(EVPRGPictureModeConstants value)
{
    d->store(d->barPictureMode, value, "BarPictureMode");
}

EVPRGBorderStyleConstants KestProgressBar::BorderStyle() const
{
    return d->borderStyle;
}
void KestProgressBar::BorderStyle(EVPRGBorderStyleConstants value)
{
    d->store(d->borderStyle, value, "BorderStyle");
}

std::shared_ptr<StdFont> KestProgressBar::Font() const
{
    return Surface().Font();
}
void KestProgressBar::Font(const std::shared_ptr<StdFont>& value)
{
    Surface().Font(value);
    // A change made through the shared font object shows at once too.
    QObject::disconnect(d->fontConnection);
    if (const auto font = Surface().Font())
        d->fontConnection = connect(font.get(), &StdFont::FontChanged, this, [this] { d->repaint(); });
    d->repaint();
    emit PropertyChanged(QStringLiteral("Font"));
}

OLE_COLOR KestProgressBar::ForeColor() const
{
    return d->foreColor;
}
void KestProgressBar::ForeColor(OLE_COLOR value)
{
    d->store(d->foreColor, value, "ForeColor");
}

int32_t KestProgressBar::Max() const
{
    return d->max;
}
void KestProgressBar::Max(int32_t value)
{
    d->store(d->max, value, "Max");
}

int32_t KestProgressBar::Min() const
{
    return d->min;
}
void KestProgressBar::Min(int32_t value)
{
    d->store(d->min, value, "Min");
}

// Unlike the painting, this refuses an empty range with an error: Overflow when Value equals Min,
// as for 0 / 0, and DivisionByZero otherwise. In other cases the result lies between 0 and 100.
double KestProgressBar::Percent() const
{
    if (d->max == d->min)
        throw KestError(d->value == d->min ? ErrorNumber::Overflow : ErrorNumber::DivisionByZero);
    return d->fraction() * 100.0;
}

std::shared_ptr<StdPicture> KestProgressBar::Picture() const
{
    return d->picBack->Picture();
}
void KestProgressBar::Picture(const std::shared_ptr<StdPicture>& value)
{
    d->picBack->Picture(value);
    d->repaint();
    emit PropertyChanged(QStringLiteral("Picture"));
    emit PropertyChanged(QStringLiteral("BarPicture"));
}

bool KestProgressBar::Segments() const
{
    return d->segments;
}
void KestProgressBar::Segments(bool value)
{
    d->store(d->segments, value, "Segments");
}

bool KestProgressBar::ShowText() const
{
    return d->showText;
}
void KestProgressBar::ShowText(bool value)
{
    d->store(d->showText, value, "ShowText");
}

QString KestProgressBar::Text() const
{
    return d->text;
}
void KestProgressBar::Text(const QString& value)
{
    d->store(d->text, value, "Text");
}

EVPRGHorizontalTextAlignConstants KestProgressBar::TextAlignX() const
{
    return d->textAlignX;
}
void KestProgressBar::TextAlignX(EVPRGHorizontalTextAlignConstants value)
{
    d->store(d->textAlignX, value, "TextAlignX");
}

EVPRGVerticalTextAlignConstants KestProgressBar::TextAlignY() const
{
    return d->textAlignY;
}
void KestProgressBar::TextAlignY(EVPRGVerticalTextAlignConstants value)
{
    d->store(d->textAlignY, value, "TextAlignY");
}

int32_t KestProgressBar::Value() const
{
    return d->value;
}
void KestProgressBar::Value(int32_t value)
{
    d->store(d->value, value, "Value");
}

bool KestProgressBar::XpStyle() const
{
    return d->xpStyle;
}
void KestProgressBar::XpStyle(bool value)
{
    d->store(d->xpStyle, value, "XpStyle");
}

// ---- Methods ----------------------------------------------------------------------------------

namespace {

// Repaints the box's own surface with an adjusted copy, which tile and StretchBlt then use as
// their source. The control itself is not repainted, so the change shows with the next repaint.
void modifyPictureBox(PictureBox& box, double luminance, double saturation)
{
    const auto picture = box.Picture();
    if (!picture || picture->Handle() == 0)
        return;
    // Always from the picture as assigned, so repeated calls do not accumulate.
    pcDibSection dib;
    dib.CreateFromPicture(*picture);
    // The first factor is 1.0, so hue is left alone and only luminance and saturation are scaled.
    dib.ModifyHLS(1.0, luminance, saturation);
    dib.PaintPicture(box.hDC(), 0, 0, -1, -1, 0, 0, SRCCOPY);
}

} // namespace

void KestProgressBar::ModifyBarPicture(double fLuminance, double fSaturation)
{
    modifyPictureBox(*d->picBar, fLuminance, fSaturation);
}

void KestProgressBar::ModifyPicture(double fLuminance, double fSaturation)
{
    modifyPictureBox(*d->picBack, fLuminance, fSaturation);
}

void KestProgressBar::Refresh()
{
    // Draws the frame anew first, so that the surface refresh which follows shows current content.
    d->repaint();
    Surface().Refresh();
}

PictureBox& KestProgressBar::picBack()
{
    return *d->picBack;
}
PictureBox& KestProgressBar::picBar()
{
    return *d->picBar;
}

} // namespace KestControls
