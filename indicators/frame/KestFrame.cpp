// SPDX-License-Identifier: MIT
#include "indicators/frame/KestFrame.h"

#include "indicators/frame/KestFramePalette_p.h"

#include "foundation/gdi/Gdi.h"
#include "foundation/gdi/ScopedObject.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/persistence/PropertyBag.h"

#include <QKeyEvent>
#include <QMetaProperty>
#include <QPainter>
#include <cmath>

namespace KestControls {

using namespace gdi;

namespace {

// Draws a panel with optional header and footer bars, pictures and an outline, and folds it to the
// height of its header. Most setters store a value in Private and end in Private::repaint, which
// draws everything anew from those fields. A change of state goes through State and
// expandOrCollapse, which resize first and repaint afterwards. Drawing the chevron also records
// the region that the mouse handlers test, so hits follow the last drawing. Drawing works in
// pixels, while the control's Height and expandHeight are in twips. Saved properties are read
// straight into the fields, and UserControl_Show then applies the saved state.
constexpr float kDesignWidth = 2505;
constexpr float kDesignHeight = 780;
constexpr int16_t kEscape = 27;
constexpr int16_t kSpace = 32;

// Colours are laid out as 0xBBGGRR, so kRed is 0xFF and kBlue has its strongest byte first. Values
// with the top bit set, such as 0x8000000F, are system colour indexes and must pass through
// translateColor before drawing.
constexpr OLE_COLOR kWhite = 0xFFFFFFu;
constexpr OLE_COLOR kBlue = 0xD96C00u;
constexpr OLE_COLOR kButtonText = 0x80000012u;
constexpr OLE_COLOR kButtonFace = 0x8000000Fu;
constexpr OLE_COLOR kRed = 0xFFu;

// Rounds to the nearest integer, with halves going to the even neighbour in the default rounding
// mode: 4.5 gives 4 and 5.5 gives 6.
int whole(double v)
{
    return int(std::nearbyint(v));
}

// Single line always; left 0, centre 1, right 2; top 0, vertical centre 4, bottom 8.
uint32_t textFlagsOf(TextAlign align)
{
    // The index runs through left, right and centre, with top, middle and bottom inside each.
    // Index 5 is right and bottom: 32 + 2 + 8 = 42.
    static constexpr uint32_t kFlags[] = { 32, 36, 40, 34, 38, 42, 33, 37, 41 };
    const int i = int(align);
    // A value read from a property bag is cast without a check, so an index outside the table
    // falls back to a single line at the left top.
    return i >= 0 && i < 9 ? kFlags[i] : DT_SINGLELINE;
}

// Needed only for the rounded outline, which QPainter draws; the square one hands the style's
// number directly to CreatePen.
Qt::PenStyle qtPenStyle(TraceBorderStyle style)
{
    switch (style) {
    case TraceBorderStyle::SOLID:
        return Qt::SolidLine;
    case TraceBorderStyle::DASH:
        return Qt::DashLine;
    case TraceBorderStyle::Dot:
        return Qt::DotLine;
    case TraceBorderStyle::DASHDOT:
        return Qt::DashDotLine;
    case TraceBorderStyle::DASHDOTDOT:
        return Qt::DashDotDotLine;
    case TraceBorderStyle::NONE:
        break;
    }
    return Qt::NoPen;
}

void polyline(HDC hdc, std::initializer_list<Point> points)
{
    // The first point is read without a test, so the list must hold at least one.
    auto it = points.begin();
    MoveToEx(hdc, it->x, it->y);
    for (++it; it != points.end(); ++it)
        LineTo(hdc, it->x, it->y);
}

} // namespace

// Holds the property values and the drawing state behind KestFrame. The frame owns it through d,
// and q points back without owning, so neither outlives the other in use. Setters may write the
// fields directly, but must then bring the cached flags, palette and focus policy up to date
// themselves.
class KestFrame::Private {
public:
    explicit Private(KestFrame* q)
        : q(q)
    {
    }

    // The common end of the setters: assign, announce, redraw, in that order, so a handler of
    // PropertyChanged already reads the new value. There is no test for an unchanged value;
    // setting the same one again announces and repaints too.
    template <class T> void store(T& field, T value, const char* key)
    {
        field = value;
        emit q->PropertyChanged(QLatin1String(key));
        repaint();
    }
    // The qualified name is needed because this member hides the free function of the same name.
    // The palette depends on appearence alone, so it must be selected again whenever that field
    // changes.
    void selectPalette() { KestControls::selectPalette(appearence, palette); }
    void repaint();
    void gradient(HDC hdc, const Rect& rect, OLE_COLOR from, OLE_COLOR to, FillStyle style) const;
    void drawText(HDC hdc, Rect rect, const QString& text, COLORREF colour,
        const std::shared_ptr<StdFont>& font, uint32_t flags) const;
    void drawPicture(HDC hdc, const StdPicture& picture, int x, int y, int side) const;
    void drawChevron();
    void expandOrCollapse();
    // Gives the height in pixels from the size setting alone, even when the header is hidden, so a
    // caller that cares must test headerVisible itself.
    int headerHeight() const { return KestFrame::headerHeight(headerSize); }
    int footerHeight() const { return KestFrame::footerHeight(footerSize); }
    // Must run after every change of expandable, since a frame without a chevron has nowhere to
    // show the focus.
    void updateFocusPolicy() { q->setCanGetFocus(expandable); }

    KestFrame* const q;
    std::shared_ptr<StdFont> headerTextFont;
    std::shared_ptr<StdFont> footerTextFont;
    std::shared_ptr<StdFont> containerTextFont;
    bool useCustomColors = false;
    bool expandable = false;
    HeaderBarStates state = HeaderBarStates::eBarcollapsed;
    // Height of the opened frame in twips. Zero means not yet known, and expandOrCollapse then
    // takes the present height.
    int32_t expandHeight = 0;
    bool headerVisible = true;
    bool footerVisible = true;
    QString headerText = QStringLiteral("Header");
    QString footerText = QStringLiteral("Footer");
    TextAlign headerTextAlign = TextAlign::xAlignLefttop;
    TextAlign footerTextAlign = TextAlign::xAlignLefttop;
    FillStyle headerFillStyle = FillStyle::VerticalFading;
    FillStyle footerFillStyle = FillStyle::VerticalFading;
    FillStyle containerFillStyle = FillStyle::VerticalFading;
    OLE_COLOR headerTextColor = kWhite;
    OLE_COLOR footerTextColor = kWhite;
    OLE_COLOR containerForeColor = kButtonText;
    OLE_COLOR headerBackColor = kWhite;
    OLE_COLOR footerBackColor = kBlue;
    OLE_COLOR containerBackColor = kButtonFace;
    OLE_COLOR headerFadeColor = kBlue;
    OLE_COLOR footerFadeColor = kWhite;
    OLE_COLOR containerFadeColor = kButtonFace;
    OLE_COLOR containerBorderColor = 0;
    TraceBorderStyle containerBorderStyle = TraceBorderStyle::SOLID;
    ShapeStyle containerShapeStyle = ShapeStyle::Squared;
    int16_t containerCornerRadius = 20;
    // Kept for the children: repaint does not look at it, and the frame's own events are raised
    // whatever its value.
    bool enabled = true;
    // Set at the first showing, so that a saved disabled state is pushed to the children once and
    // does not override values they are given later.
    bool shownOnce = false;
    Theme appearence = Theme::xThemeDarkBlue;
    HeaderFooterStyleSize headerSize = HeaderFooterStyleSize::Medium;
    HeaderFooterStyleSize footerSize = HeaderFooterStyleSize::Medium;
    OLE_COLOR collapseButtonColor = kRed;
    std::shared_ptr<StdPicture> headerPicture;
    int16_t headerPictureSize = 16;
    std::shared_ptr<StdPicture> containerPicture;
    int16_t containerPictureSize = 32;

    // DrawText flags worked out from the two alignments. They are cached, so whatever writes an
    // alignment field directly must recompute them.
    uint32_t headerFlags = 0;
    uint32_t footerFlags = 0;
    // The theme's colours, used by repaint and drawChevron when useCustomColors is off.
    FramePalette palette;
    // The key release being handled is an auto-repeat of a held key.
    bool releaseRepeats = false;
    // Owned here: drawChevron replaces it at each drawing and UserControl_Terminate frees it. It
    // stays 0 until a chevron has been drawn, and chevronHit then reports no hit.
    HRGN chevronRegion = 0;
    // True while repaint runs, so that a call arriving from inside the drawing returns at once and
    // does not recurse.
    bool painting = false;
};

// Bar heights in pixels. A size outside the enumeration, possible after reading a bag, gives 0 and
// so a bar without height.
int KestFrame::headerHeight(HeaderFooterStyleSize size)
{
    switch (size) {
    case HeaderFooterStyleSize::Small:
        return 18;
    case HeaderFooterStyleSize::Medium:
        return 25;
    case HeaderFooterStyleSize::Large:
        return 40;
    }
    return 0;
}

// Same scheme as the header, with lower bars. The footer's top edge is found by subtracting this
// from the surface height.
int KestFrame::footerHeight(HeaderFooterStyleSize size)
{
    switch (size) {
    case HeaderFooterStyleSize::Small:
        return 12;
    case HeaderFooterStyleSize::Medium:
        return 20;
    case HeaderFooterStyleSize::Large:
        return 34;
    }
    return 0;
}

void KestFrame::Private::gradient(
    HDC hdc, const Rect& rect, OLE_COLOR from, OLE_COLOR to, FillStyle style) const
{
    // Any style other than HorizontalFading is treated like VerticalFading. Both colours are
    // translated here, so callers may pass system colours.
    GradientFillRect(
        hdc, rect, translateColor(from, 0), translateColor(to, 0), style != FillStyle::HorizontalFading);
}

void KestFrame::Private::drawText(HDC hdc, Rect rect, const QString& text, COLORREF colour,
    const std::shared_ptr<StdFont>& font, uint32_t flags) const
{
    // The outer edge is kept before the margins are taken off, because the room for the chevron is
    // measured from it and replaces the 3-pixel margin. For a footer on a surface 200 wide the
    // edge is 199, so the text ends at 196, or at 176 when expandable; the chevron's box starts at
    // 178.
    const int right = rect.right;
    rect.left += 3;
    rect.top += 2;
    rect.right -= 3;
    rect.bottom -= 1;
    // Room for the chevron, kept on both bars so their texts line up.
    if (expandable)
        rect.right = right - 23;
    // Without a font the stock GUI font is used. Both are only borrowed: the handle belongs to the
    // StdFont or to the system and must not be deleted when the selection ends.
    const ScopedObject selected(
        hdc, font ? font->hFont() : HFONT(GetStockObject(DEFAULT_GUI_FONT)), Ownership::Borrowed);
    const COLORREF previous = SetTextColor(hdc, colour);
    const int previousMode = SetBkMode(hdc, TRANSPARENT);
    DrawText(hdc, text, &rect, flags);
    // The background mode and text colour are put back so that later drawing on the same context
    // does not inherit them.
    SetBkMode(hdc, previousMode);
    SetTextColor(hdc, previous);
}

void KestFrame::Private::drawPicture(HDC hdc, const StdPicture& picture, int x, int y, int side) const
{
    // A missing handle, a size of zero or less, or an empty image draws nothing, so callers need
    // not test for these.
    if (picture.Handle() == 0 || side <= 0)
        return;
    const QImage source = picture.image();
    if (source.isNull())
        return;
    // The picture is stretched to a square whatever its proportions. Fast scaling copies pixels
    // without blending; smooth scaling would mix the transparent colour into its neighbours, and
    // those pixels would no longer match the key below.
    QImage scaled = source.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Icons keep the transparency they bring along, so only other pictures are keyed.
    if (picture.Type() != StdPicture::PictureType::Icon) {
        // A bitmap's top-left colour is its transparent colour.
        scaled = scaled.convertToFormat(QImage::Format_ARGB32);
        // Alpha is forced to opaque here and in the comparison, so only red, green and blue decide
        // a match. Pixels of this colour vanish wherever they lie, inside the picture as well as
        // around it.
        const QRgb key = scaled.pixel(0, 0) | 0xFF000000u;
        for (int row = 0; row < scaled.height(); ++row) {
            // Reading the row as QRgb is valid only because the image was converted to 32-bit ARGB
            // above.
            auto* line = reinterpret_cast<QRgb*>(scaled.scanLine(row));
            for (int column = 0; column < scaled.width(); ++column)
                if ((line[column] | 0xFF000000u) == key)
                    line[column] = 0;
        }
    }
    paintOnDC(hdc, [&](QPainter& painter) { painter.drawImage(x, y, scaled); });
}

void KestFrame::Private::repaint()
{
    // Setters and lifecycle handlers may call this at any time. Before initialization is complete,
    // or while a drawing is under way, the call is dropped.
    if (painting || !q->isInitialized())
        return;
    // The flag is cleared only on the last line, so no path in between may return early; otherwise
    // the frame would never draw again.
    painting = true;
    ControlSurface& surface = q->Surface();
    const HDC hdc = surface.hDC();
    // These are pixels because UserControl_Initialize sets the scale mode; any other mode would
    // break the fixed offsets used below.
    const int w = whole(surface.ScaleWidth());
    const int h = whole(surface.ScaleHeight());
    const int hh = headerHeight();
    const int fh = footerHeight();

    // 1 and 2. A clean surface, and the window shaped to the panel.
    surface.Cls();
    // A corner of 0 turns the rounded region into a plain rectangle, so one call serves both
    // shapes.
    const int r = containerShapeStyle == ShapeStyle::Rounded ? containerCornerRadius : 0;
    const HRGN shape = CreateRoundRectRgn(0, 0, w, h, r, r);
    // On success the system takes over the region and it must not be touched again. Only after a
    // failure is it still ours to delete.
    if (SetWindowRgn(surface.hWnd(), shape, true) == 0)
        DeleteObject(shape);

    // 3. The bands.
    COLORREF border = 0;
    // In both branches the body is filled first and the bars are painted over it, so the order of
    // the three must stay.
    if (useCustomColors) {
        gradient(hdc, { 0, 1, w, h - 1 }, containerBackColor, containerFadeColor, containerFillStyle);
        if (footerVisible) {
            // The footer takes the lowest rows: with a height of 100 and a medium footer of 20 it
            // covers rows 80 to 99.
            const Rect bar { 0, h - fh, w - 1, h };
            gradient(hdc, bar, footerBackColor, footerFadeColor, footerFillStyle);
            drawText(hdc, bar, footerText, translateColor(footerTextColor, 0), footerTextFont, footerFlags);
        }
        if (headerVisible) {
            gradient(hdc, { 0, 0, w - 2, hh }, headerBackColor, headerFadeColor, headerFillStyle);
            // The text moves right to clear the picture. A 16-pixel picture is drawn from x = 4 to
            // 19; the text starts at 16 + 3 = 19, plus the 3 that drawText adds, which is 22.
            Rect text { 0, 1, w - 2, hh };
            if (headerPicture && headerPicture->Handle() != 0)
                text.left += headerPictureSize + 3;
            drawText(hdc, text, headerText, translateColor(headerTextColor, 0), headerTextFont, headerFlags);
        }
        border = translateColor(containerBorderColor, 0);
    } else {
        // The theme branch fills to slightly different edges from the custom one: the body reaches
        // h instead of h - 1, and the header w - 1 instead of w - 2. Merging the branches by
        // swapping only the colours would shift pixels.
        gradient(hdc, { 0, 1, w, h }, palette.bodyBack, palette.bodyFade, containerFillStyle);
        if (footerVisible) {
            const Rect bar { 0, h - fh, w - 1, h };
            // Palette colours go to drawText as they are, while the custom text colours had to be
            // translated first.
            gradient(hdc, bar, palette.footerBack, palette.footerFade, footerFillStyle);
            drawText(hdc, bar, footerText, palette.footerText, footerTextFont, footerFlags);
        }
        if (headerVisible) {
            gradient(hdc, { 0, 0, w - 1, hh }, palette.headerBack, palette.headerFade, headerFillStyle);
            Rect text { 0, 1, w - 1, hh };
            if (headerPicture && headerPicture->Handle() != 0)
                text.left += headerPictureSize + 3;
            drawText(hdc, text, headerText, palette.headerText, headerTextFont, headerFlags);
        }
        border = palette.border;
    }

    // 4. The outline, one pixel in from the right and bottom edges.
    surface.ForeColor(border);
    if (r == 0) {
        // The style is passed on as a number, so the enumerators of TraceBorderStyle must keep the
        // numbering of the GDI pen styles.
        const ScopedObject pen(hdc, CreatePen(int(containerBorderStyle), 1, border), Ownership::Owned);
        // The empty brush keeps Rectangle from filling the panel and wiping out the bands just
        // drawn.
        const ScopedObject brush(hdc, GetStockObject(NULL_BRUSH), Ownership::Borrowed);
        Rectangle(hdc, 0, 0, w - 1, h - 1);
    } else if (containerBorderStyle != TraceBorderStyle::NONE) {
        paintOnDC(hdc, [&](QPainter& painter) {
            painter.setPen(QPen(qColorOf(border), 1, qtPenStyle(containerBorderStyle), Qt::FlatCap));
            painter.setBrush(Qt::NoBrush);
            // GDI takes the corner as the full width of its ellipse and Qt as a radius, hence the
            // halving: 20 in CreateRoundRectRgn corresponds to 10 here. The rectangle ends at w -
            // 2, the same column the square outline reaches.
            painter.drawRoundedRect(QRectF(0, 0, w - 2, h - 2), r / 2.0, r / 2.0);
        });
    }

    // 5 and 6. Pictures and the chevron.
    if (headerVisible) {
        // Drawn after the bands so that it lies on top, and centred in the header: (25 - 16) / 2.0
        // is 4.5, which whole rounds to 4.
        if (headerPicture)
            drawPicture(hdc, *headerPicture, 4, whole((hh - headerPictureSize) / 2.0), headerPictureSize);
        if (expandable)
            drawChevron();
    }
    if (containerPicture) {
        const int top = (headerVisible ? hh : 0) + (footerVisible ? fh : 0);
        drawPicture(hdc, *containerPicture, 4, top, containerPictureSize);
    }
    painting = false;
}

// Draws the button box with its double arrow at the right end of the header, then the focus mark,
// and finally renews the region used for mouse hits. It relies on the surface being scaled in
// pixels.
void KestFrame::Private::drawChevron()
{
    const HDC hdc = q->Surface().hDC();
    const int right = whole(q->Surface().ScaleWidth() - 1);
    // The box hangs on the right edge, so it moves with the width. With a surface 200 wide, right
    // is 199 and l is 177, and the box's sides are drawn at 178 and 193.
    const int l = right - 22;
    const int t = 2;
    const COLORREF colour = useCustomColors ? translateColor(collapseButtonColor, 0) : palette.chevron;
    {
        // The block ends before the focus mark is drawn, so the pen is out of the context and
        // deleted before QPainter works on it.
        const ScopedObject pen(hdc, CreatePen(PS_SOLID, 1, colour), Ownership::Owned);
        polyline(hdc,
            { { l + 1, t + 14 }, { l + 1, t + 1 }, { l + 16, t + 1 }, { l + 16, t + 14 },
                { l + 1, t + 14 } });
        // Shifts the arrow points from the box's own coordinates to those of the surface.
        const auto at = [l, t](int x, int y) { return Point { l + x, t + y }; };
        // With y growing downwards, the middle point at 4 lies above its ends at 7 and 8, so the
        // arrows point up on an open frame and down on a folded one. Each arrow is drawn twice,
        // slightly inset, for a thicker stroke.
        if (state == HeaderBarStates::eBarExpanded) {
            polyline(hdc, { at(5, 7), at(8, 4), at(12, 8) });
            polyline(hdc, { at(6, 7), at(8, 5), at(11, 8) });
            polyline(hdc, { at(5, 11), at(8, 8), at(12, 12) });
            polyline(hdc, { at(6, 11), at(8, 9), at(11, 12) });
        } else {
            polyline(hdc, { at(5, 4), at(8, 7), at(12, 3) });
            polyline(hdc, { at(6, 4), at(8, 6), at(11, 3) });
            polyline(hdc, { at(5, 8), at(8, 11), at(12, 7) });
            polyline(hdc, { at(6, 8), at(8, 10), at(11, 7) });
        }
    }
    if (q->hasFocus()) {
        // The chevron is what holds the focus.
        paintOnDC(hdc, [&](QPainter& painter) {
            painter.setPen(QPen(qColorOf(colour), 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            // The dotted frame keeps two pixels clear of the box on each side: for l = 177 it runs
            // from 176 to 195 around sides at 178 and 193.
            painter.drawRect(l - 1, t - 1, 19, 17);
        });
    }
    // The old region is deleted before the handle is overwritten; otherwise every repaint would
    // leak one.
    if (chevronRegion != 0)
        DeleteObject(chevronRegion);
    // Right and bottom are exclusive, so with l = 177 the columns 178 to 192 count as hits. The
    // region is in surface pixels, as are the mouse positions.
    chevronRegion = CreateRectRgn(l + 1, t + 1, l + 16, t + 15);
}

// Applies the current state to the height, raises the matching event and redraws. The state must
// already be set. It does not check whether anything changed, so calling it again raises the event
// again.
void KestFrame::Private::expandOrCollapse()
{
    ControlSurface& surface = q->Surface();
    // Must come before the height is changed, because afterwards the open height could no longer
    // be read from the surface.
    if (expandHeight == 0)
        expandHeight = whole(surface.Height());
    if (state == HeaderBarStates::eBarExpanded) {
        surface.Height(float(expandHeight));
        // Raised after the resize, so a handler sees the new height, but before the panel is
        // redrawn.
        emit q->Expanded();
    } else {
        // Converts the bar's pixels into the twips that Height expects: at 96 dpi a medium header
        // is 25 * 15 = 375 twips.
        surface.Height(float(headerHeight()) * Screen::TwipsPerPixelY());
        emit q->Collapsed();
    }
    repaint();
    surface.Refresh();
    if (!painting && q->isInitialized())
        drawChevron();
}

// ---- Construction and lifecycle ---------------------------------------------------------------

KestFrame::KestFrame(QWidget* parent, Creation how)
    : UserControl(parent)
    , d(std::make_unique<Private>(this))
{
    // The design size is in twips: at 96 dpi, 2505 by 780 is 167 by 52 pixels.
    resize(Screen::pixelsX(kDesignWidth), Screen::pixelsY(kDesignHeight));
    setCanGetFocus(false); // until it is expandable: the chevron is its only focus
    // Comes last because the lifecycle handlers use d and the size set above. It is called from
    // this constructor since virtual calls made in the base constructor would not reach the
    // overrides of this class.
    initialize(how);
}

KestFrame::~KestFrame()
{
    // Called here, while d and the overrides still exist; in the base destructor both would be
    // gone.
    terminate();
}

void KestFrame::UserControl_Initialize()
{
    // Everything drawn or hit-tested here counts in pixels, so this has to precede the first
    // drawing. Height is not affected and stays in twips.
    Surface().ScaleMode(ControlSurface::vbPixels);
}

// Sets up a newly placed frame. Apart from State, values go straight into the fields, so there is
// one repaint at the end and not one for each property.
void KestFrame::UserControl_InitProperties()
{
    const auto ambientFont = [this] {
        const auto font = Ambient().Font();
        // Each call makes a separate font object, so changing the header's font affects neither
        // the other two nor the container's ambient font.
        return font ? font->clone() : std::make_shared<StdFont>();
    };
    d->headerTextFont = ambientFont();
    d->footerTextFont = ambientFont();
    d->containerTextFont = ambientFont();
    d->useCustomColors = false;
    d->expandable = false;
    State(HeaderBarStates::eBarcollapsed);
    d->expandHeight = whole(Surface().Height());
    d->headerTextColor = d->footerTextColor = d->headerBackColor = d->footerFadeColor = kWhite;
    d->headerVisible = d->footerVisible = d->enabled = true;
    d->headerFillStyle = d->footerFillStyle = d->containerFillStyle = FillStyle::VerticalFading;
    d->containerForeColor = kButtonText;
    d->headerTextAlign = d->footerTextAlign = TextAlign::xAlignLefttop;
    d->headerFlags = d->footerFlags = 0;
    d->footerBackColor = d->headerFadeColor = kBlue;
    d->containerBackColor = d->containerFadeColor = kButtonFace;
    d->containerBorderColor = 0;
    d->containerBorderStyle = TraceBorderStyle::SOLID;
    d->containerShapeStyle = ShapeStyle::Squared;
    d->containerCornerRadius = 20;
    d->appearence = Theme::xThemeDarkBlue;
    d->headerSize = d->footerSize = HeaderFooterStyleSize::Medium;
    d->collapseButtonColor = kRed;
    // A new frame is titled with its own name, whereas a saved one without a stored text reads
    // back as "Header".
    d->headerText = Ambient().DisplayName();
    d->headerPictureSize = 16;
    // These are picture objects around an empty image, not null pointers. After loading, the
    // pointer may be null instead, so code using a picture has to test both the pointer and the
    // handle.
    d->headerPicture = StdPicture::fromImage(QImage());
    d->containerPicture = StdPicture::fromImage(QImage());
    d->containerPictureSize = 32;
    d->updateFocusPolicy();
    // The palette must match the theme set above before repaint uses it.
    d->selectPalette();
    d->repaint();
}

// Fills the fields from the saved properties without signals or repainting. The keys, integer
// widths and defaults must agree with UserControl_WriteProperties, since a differing default would
// change the value of a property that was left out when saving.
void KestFrame::UserControl_ReadProperties(PropertyBag& bag)
{
    const auto key = [](const char* k) { return QLatin1String(k); };
    const auto ambient = Ambient().Font();
    const auto font = [&](const char* k) {
        auto value = bag.ReadProperty(key(k), std::shared_ptr<StdFont>());
        // A font missing from the bag becomes a copy of the ambient one, or a default font if
        // there is none, so the three font fields are not left null.
        return value ? value : (ambient ? ambient->clone() : std::make_shared<StdFont>());
    };
    d->headerTextFont = font("HeaderTextFont");
    // This key starts with a small letter, unlike its neighbours. The writer and the
    // FooterTextFont setter spell it the same way, and changing it would lose the link to
    // properties already saved.
    d->footerTextFont = font("footerTextFont");
    d->containerTextFont = font("ContainerTextFont");
    d->useCustomColors = bag.ReadProperty(key("UseCustomColors"), false);
    d->expandable = bag.ReadProperty(key("Expandable"), false);
    // Only stored: calling State here would resize the frame and raise events during loading.
    // UserControl_Show sets the height later.
    d->state = HeaderBarStates(bag.ReadProperty(key("State"), int32_t(0)));
    // The default is the present height and not a constant, as it is when writing.
    d->expandHeight = bag.ReadProperty(key("ExpandHeight"), int32_t(whole(Surface().Height())));
    d->headerVisible = bag.ReadProperty(key("HeaderVisible"), true);
    d->footerVisible = bag.ReadProperty(key("FooterVisible"), true);
    d->headerText = bag.ReadProperty(key("HeaderText"), QStringLiteral("Header"));
    d->footerText = bag.ReadProperty(key("FooterText"), QStringLiteral("Footer"));
    d->headerTextAlign = TextAlign(bag.ReadProperty(key("HeaderTextAlign"), int16_t(0)));
    d->footerTextAlign = TextAlign(bag.ReadProperty(key("FooterTextAlign"), int16_t(0)));
    d->headerFillStyle = FillStyle(bag.ReadProperty(key("HeaderFillStyle"), int16_t(1)));
    d->footerFillStyle = FillStyle(bag.ReadProperty(key("FooterFillStyle"), int16_t(1)));
    d->containerFillStyle = FillStyle(bag.ReadProperty(key("ContainerFillStyle"), int16_t(1)));
    d->headerTextColor = bag.ReadProperty(key("HeaderTextColor"), kWhite);
    d->footerTextColor = bag.ReadProperty(key("FooterTextColor"), kWhite);
    d->containerForeColor = bag.ReadProperty(key("ContainerForeColor"), kButtonText);
    d->headerBackColor = bag.ReadProperty(key("HeaderBackColor"), kWhite);
    d->footerBackColor = bag.ReadProperty(key("FooterBackColor"), kBlue);
    d->containerBackColor = bag.ReadProperty(key("ContainerBackColor"), kButtonFace);
    d->headerFadeColor = bag.ReadProperty(key("HeaderFadeColor"), kBlue);
    d->footerFadeColor = bag.ReadProperty(key("FooterFadeColor"), kWhite);
    d->containerFadeColor = bag.ReadProperty(key("ContainerFadeColor"), kButtonFace);
    d->containerBorderColor = bag.ReadProperty(key("ContainerBorderColor"), OLE_COLOR(0));
    d->containerBorderStyle = TraceBorderStyle(bag.ReadProperty(key("ContainerBorderStyle"), int32_t(0)));
    d->containerShapeStyle = ShapeStyle(bag.ReadProperty(key("ContainerShapeStyle"), int32_t(0)));
    d->containerCornerRadius = bag.ReadProperty(key("ContainerCornerRadius"), int16_t(20));
    // Stored without passing it on, as the controls inside the frame are not loaded yet.
    d->enabled = bag.ReadProperty(key("Enabled"), true);
    d->appearence = Theme(bag.ReadProperty(key("Appearence"), int32_t(0)));
    d->headerSize = HeaderFooterStyleSize(bag.ReadProperty(key("HeaderSize"), int16_t(1)));
    d->footerSize = HeaderFooterStyleSize(bag.ReadProperty(key("FooterSize"), int16_t(1)));
    d->collapseButtonColor = bag.ReadProperty(key("CollapseButtonColor"), kRed);
    d->headerPicture = bag.ReadProperty(key("HeaderPicture"), std::shared_ptr<StdPicture>());
    d->headerPictureSize = bag.ReadProperty(key("HeaderPictureSize"), int16_t(16));
    d->containerPicture = bag.ReadProperty(key("ContainerPicture"), std::shared_ptr<StdPicture>());
    d->containerPictureSize = bag.ReadProperty(key("ContainerPictureSize"), int16_t(32));
    // The alignment setters were bypassed, so their cached flags are computed here.
    d->headerFlags = textFlagsOf(d->headerTextAlign);
    d->footerFlags = textFlagsOf(d->footerTextAlign);
    d->updateFocusPolicy();
    // Has to follow the reading of the theme and custom-colour settings; the drawing itself waits
    // for the first paint.
    d->selectPalette();
}

// Mirrors UserControl_ReadProperties. Enumerations are written as plain integers, so the numbers
// of their members are part of the saved format and must not be rearranged.
void KestFrame::UserControl_WriteProperties(PropertyBag& bag)
{
    const auto key = [](const char* k) { return QLatin1String(k); };
    // The ambient font is the default to compare against, matching the fallback used when a font
    // is read.
    const auto ambient = Ambient().Font();
    bag.WriteProperty(key("HeaderTextFont"), d->headerTextFont, ambient);
    bag.WriteProperty(key("footerTextFont"), d->footerTextFont, ambient);
    bag.WriteProperty(key("ContainerTextFont"), d->containerTextFont, ambient);
    bag.WriteProperty(key("UseCustomColors"), d->useCustomColors, false);
    bag.WriteProperty(key("Expandable"), d->expandable, false);
    bag.WriteProperty(key("State"), int32_t(d->state), int32_t(0));
    bag.WriteProperty(key("ExpandHeight"), d->expandHeight, int32_t(whole(Surface().Height())));
    bag.WriteProperty(key("HeaderVisible"), d->headerVisible, true);
    bag.WriteProperty(key("FooterVisible"), d->footerVisible, true);
    bag.WriteProperty(key("HeaderText"), d->headerText, QStringLiteral("Header"));
    bag.WriteProperty(key("FooterText"), d->footerText, QStringLiteral("Footer"));
    bag.WriteProperty(key("HeaderTextAlign"), int16_t(d->headerTextAlign), int16_t(0));
    bag.WriteProperty(key("FooterTextAlign"), int16_t(d->footerTextAlign), int16_t(0));
    bag.WriteProperty(key("HeaderFillStyle"), int16_t(d->headerFillStyle), int16_t(1));
    bag.WriteProperty(key("FooterFillStyle"), int16_t(d->footerFillStyle), int16_t(1));
    bag.WriteProperty(key("ContainerFillStyle"), int16_t(d->containerFillStyle), int16_t(1));
    bag.WriteProperty(key("HeaderTextColor"), d->headerTextColor, kWhite);
    bag.WriteProperty(key("FooterTextColor"), d->footerTextColor, kWhite);
    bag.WriteProperty(key("ContainerForeColor"), d->containerForeColor, kButtonText);
    bag.WriteProperty(key("HeaderBackColor"), d->headerBackColor, kWhite);
    bag.WriteProperty(key("FooterBackColor"), d->footerBackColor, kBlue);
    bag.WriteProperty(key("ContainerBackColor"), d->containerBackColor, kButtonFace);
    bag.WriteProperty(key("HeaderFadeColor"), d->headerFadeColor, kBlue);
    bag.WriteProperty(key("FooterFadeColor"), d->footerFadeColor, kWhite);
    bag.WriteProperty(key("ContainerFadeColor"), d->containerFadeColor, kButtonFace);
    bag.WriteProperty(key("ContainerBorderColor"), d->containerBorderColor, OLE_COLOR(0));
    bag.WriteProperty(key("ContainerBorderStyle"), int32_t(d->containerBorderStyle), int32_t(0));
    bag.WriteProperty(key("ContainerShapeStyle"), int32_t(d->containerShapeStyle), int32_t(0));
    bag.WriteProperty(key("ContainerCornerRadius"), d->containerCornerRadius, int16_t(20));
    bag.WriteProperty(key("Enabled"), d->enabled, true);
    bag.WriteProperty(key("Appearence"), int32_t(d->appearence), int32_t(0));
    bag.WriteProperty(key("HeaderSize"), int16_t(d->headerSize), int16_t(1));
    bag.WriteProperty(key("FooterSize"), int16_t(d->footerSize), int16_t(1));
    bag.WriteProperty(key("CollapseButtonColor"), d->collapseButtonColor, kRed);
    bag.WriteProperty(key("HeaderPicture"), d->headerPicture);
    bag.WriteProperty(key("HeaderPictureSize"), d->headerPictureSize, int16_t(16));
    bag.WriteProperty(key("ContainerPicture"), d->containerPicture);
    bag.WriteProperty(key("ContainerPictureSize"), d->containerPictureSize, int16_t(32));
    // The texts once more, the footer's unconditionally; a reader takes the last of each.
    bag.WriteProperty(key("HeaderText"), d->headerText, QStringLiteral("Header"));
    bag.WriteProperty(key("FooterText"), d->footerText);
}

void KestFrame::UserControl_Show()
{
    // A frame read disabled is read before the controls it holds, which then read their own
    // values: at its first showing they are all there, and follow it.
    if (!d->shownOnce) {
        d->shownOnce = true;
        if (!d->enabled)
            passEnabledOn();
    }
    // Sets the height from the state directly and not through State, so showing a frame raises
    // neither Expanded nor Collapsed. This is where a state loaded from the bag takes effect.
    if (d->state == HeaderBarStates::eBarExpanded)
        Surface().Height(float(d->expandHeight));
    else
        Surface().Height(float(d->headerHeight()) * Screen::TwipsPerPixelY());
}

void KestFrame::UserControl_Paint()
{
    d->repaint();
}

void KestFrame::UserControl_Terminate()
{
    if (d->chevronRegion != 0)
        DeleteObject(d->chevronRegion);
    // Cleared after deletion so that a late mouse event finds no region and nothing is deleted
    // twice.
    d->chevronRegion = 0;
    // Takes the panel's shape off the window again, without asking for a redraw.
    SetWindowRgn(Surface().hWnd(), 0, false);
}

// ---- Input ------------------------------------------------------------------------------------

bool KestFrame::chevronHit(int x, int y) const
{
    // The region is kept when Expandable is turned off later, so a caller about to toggle the
    // frame must check expandable as well.
    return d->chevronRegion != 0 && PtInRegion(d->chevronRegion, x, y);
}

void KestFrame::UserControl_Click()
{
    emit Click();
}
void KestFrame::UserControl_DblClick()
{
    emit DblClick();
}

void KestFrame::UserControl_KeyDown(int16_t& keyCode, int16_t shift)
{
    emit KeyDown(keyCode, shift);
}

void KestFrame::UserControl_KeyPress(int16_t& keyAscii)
{
    emit KeyPress(keyAscii);
}

void KestFrame::UserControl_KeyUp(int16_t& keyCode, int16_t shift)
{
    // The event goes out first, so the program's handler runs before the key changes the state.
    emit KeyUp(keyCode, shift);
    // Escape only ever closes. On a frame already folded it does nothing here, and event lets the
    // key go on to the form.
    if (keyCode == kEscape && d->state == HeaderBarStates::eBarExpanded)
        State(HeaderBarStates::eBarcollapsed);
    // The focus is shown on the chevron, so Space presses it, as it would a button: once per
    // press, however long it is held.
    else if (keyCode == kSpace && shift == 0 && d->expandable && !d->releaseRepeats)
        State(d->state == HeaderBarStates::eBarcollapsed ? HeaderBarStates::eBarExpanded
                                                         : HeaderBarStates::eBarcollapsed);
}

void KestFrame::UserControl_MouseDown(int16_t button, int16_t shift, float x, float y)
{
    emit MouseDown(button, shift, x, y);
    // Rounding down picks the pixel that holds the point. A plain cast would cut towards zero and
    // turn -0.5 into 0, inside the surface, where floor gives -1.
    if (d->expandable && chevronHit(int(std::floor(x)), int(std::floor(y))))
        State(d->state == HeaderBarStates::eBarcollapsed ? HeaderBarStates::eBarExpanded
                                                         : HeaderBarStates::eBarcollapsed);
}

void KestFrame::UserControl_MouseMove(int16_t button, int16_t shift, float x, float y)
{
    emit MouseMove(button, shift, x, y);
    // One of the two events follows every move, not just a crossing of the edge, so handlers
    // should expect repeated calls.
    if (chevronHit(int(std::floor(x)), int(std::floor(y))))
        emit OnChevron(button, shift);
    else
        emit OffChevron(button, shift);
}

void KestFrame::UserControl_MouseUp(int16_t button, int16_t shift, float x, float y)
{
    emit MouseUp(button, shift, x, y);
}

void KestFrame::UserControl_GotFocus()
{
    // The dotted focus mark is part of the drawing, as drawChevron asks hasFocus, so gaining or
    // losing the focus needs a full repaint.
    d->repaint();
}

void KestFrame::UserControl_LostFocus()
{
    d->repaint();
}

bool KestFrame::event(QEvent* event)
{
    // Esc collapses an expanded frame before the form's Cancel button sees it.
    if (event->type() == QEvent::ShortcutOverride && d->state == HeaderBarStates::eBarExpanded
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Accepting the override makes Qt deliver Escape to this frame as an ordinary key and not
        // as a shortcut. The folding itself happens later, in UserControl_KeyUp.
        event->accept();
        return true;
    }
    // UserControl_KeyUp receives only a code and shift state, so the repeat flag is noted here,
    // before the base class dispatches the release. Without it, holding Space could flip the frame
    // again and again.
    if (event->type() == QEvent::KeyRelease)
        d->releaseRepeats = static_cast<QKeyEvent*>(event)->isAutoRepeat();
    return UserControl::event(event);
}

// ---- Properties ---------------------------------------------------------------------------------

const FramePalette& KestFrame::palette() const
{
    // A reference to the live palette: its contents change at the next selection of a theme, so a
    // caller wanting to compare must copy it.
    return d->palette;
}
uint32_t KestFrame::headerTextFlags() const
{
    return d->headerFlags;
}
uint32_t KestFrame::footerTextFlags() const
{
    return d->footerFlags;
}

// Generates a getter and a setter for values cheap to copy. The setter runs through store, so each
// property made this way announces itself under Key and repaints.
#define KEST_FRAME_PROPERTY(Type, Name, field, Key)                                                          \
    Type KestFrame::Name() const                                                                             \
    {                                                                                                        \
        return d->field;                                                                                     \
    }                                                                                                        \
    void KestFrame::Name(Type value)                                                                         \
    {                                                                                                        \
        d->store(d->field, value, Key);                                                                      \
    }
// The same for strings, fonts and pictures, passed by reference. The getter for a font or picture
// hands out the shared object itself; altering that object does not run store, so no signal or
// repaint comes from here.
#define KEST_FRAME_OBJECT(Type, Name, field, Key)                                                            \
    Type KestFrame::Name() const                                                                             \
    {                                                                                                        \
        return d->field;                                                                                     \
    }                                                                                                        \
    void KestFrame::Name(const Type& value)                                                                  \
    {                                                                                                        \
        d->store(d->field, value, Key);                                                                      \
    }

// These setters have no effect beyond store. In particular, HeaderSize and ExpandHeight do not
// resize the frame; a new value reaches the control's height at the next change of State or the
// next showing. Properties that need further work are written out below.
KEST_FRAME_OBJECT(QString, HeaderText, headerText, "HeaderText")
KEST_FRAME_OBJECT(std::shared_ptr<StdFont>, HeaderTextFont, headerTextFont, "HeaderTextFont")
KEST_FRAME_PROPERTY(OLE_COLOR, HeaderTextColor, headerTextColor, "HeaderTextColor")
KEST_FRAME_PROPERTY(HeaderFooterStyleSize, HeaderSize, headerSize, "HeaderSize")
KEST_FRAME_PROPERTY(bool, HeaderVisible, headerVisible, "HeaderVisible")
KEST_FRAME_PROPERTY(OLE_COLOR, HeaderBackColor, headerBackColor, "HeaderBackColor")
KEST_FRAME_PROPERTY(OLE_COLOR, HeaderFadeColor, headerFadeColor, "HeaderFadeColor")
KEST_FRAME_PROPERTY(FillStyle, HeaderFillStyle, headerFillStyle, "HeaderFillStyle")
KEST_FRAME_OBJECT(std::shared_ptr<StdPicture>, HeaderPicture, headerPicture, "HeaderPicture")
KEST_FRAME_PROPERTY(int16_t, HeaderPictureSize, headerPictureSize, "HeaderPictureSize")
KEST_FRAME_OBJECT(QString, FooterText, footerText, "FooterText")
KEST_FRAME_OBJECT(std::shared_ptr<StdFont>, FooterTextFont, footerTextFont, "footerTextFont")
KEST_FRAME_PROPERTY(OLE_COLOR, FooterTextColor, footerTextColor, "FooterTextColor")
KEST_FRAME_PROPERTY(HeaderFooterStyleSize, FooterSize, footerSize, "FooterSize")
KEST_FRAME_PROPERTY(bool, FooterVisible, footerVisible, "FooterVisible")
KEST_FRAME_PROPERTY(OLE_COLOR, FooterBackColor, footerBackColor, "FooterBackColor")
KEST_FRAME_PROPERTY(OLE_COLOR, FooterFadeColor, footerFadeColor, "FooterFadeColor")
KEST_FRAME_PROPERTY(FillStyle, FooterFillStyle, footerFillStyle, "FooterFillStyle")
KEST_FRAME_OBJECT(std::shared_ptr<StdFont>, ContainerTextFont, containerTextFont, "ContainerTextFont")
KEST_FRAME_PROPERTY(OLE_COLOR, ContainerBackColor, containerBackColor, "ContainerBackColor")
KEST_FRAME_PROPERTY(OLE_COLOR, ContainerFadeColor, containerFadeColor, "ContainerFadeColor")
KEST_FRAME_PROPERTY(FillStyle, ContainerFillStyle, containerFillStyle, "ContainerFillStyle")
KEST_FRAME_PROPERTY(OLE_COLOR, ContainerForeColor, containerForeColor, "ContainerForeColor")
KEST_FRAME_PROPERTY(OLE_COLOR, ContainerBorderColor, containerBorderColor, "ContainerBorderColor")
KEST_FRAME_PROPERTY(TraceBorderStyle, ContainerBorderStyle, containerBorderStyle, "ContainerBorderStyle")
KEST_FRAME_PROPERTY(ShapeStyle, ContainerShapeStyle, containerShapeStyle, "ContainerShapeStyle")
KEST_FRAME_PROPERTY(int16_t, ContainerCornerRadius, containerCornerRadius, "ContainerCornerRadius")
KEST_FRAME_OBJECT(std::shared_ptr<StdPicture>, ContainerPicture, containerPicture, "ContainerPicture")
KEST_FRAME_PROPERTY(int16_t, ContainerPictureSize, containerPictureSize, "ContainerPictureSize")
KEST_FRAME_PROPERTY(int32_t, ExpandHeight, expandHeight, "ExpandHeight")
KEST_FRAME_PROPERTY(OLE_COLOR, CollapseButtonColor, collapseButtonColor, "CollapseButtonColor")

#undef KEST_FRAME_PROPERTY
#undef KEST_FRAME_OBJECT

TextAlign KestFrame::HeaderTextAlign() const
{
    return d->headerTextAlign;
}
void KestFrame::HeaderTextAlign(TextAlign value)
{
    // The flags have to be renewed first, because store repaints at once and draws the text with
    // them.
    d->headerFlags = textFlagsOf(value);
    d->store(d->headerTextAlign, value, "HeaderTextAlign");
}

TextAlign KestFrame::FooterTextAlign() const
{
    return d->footerTextAlign;
}
void KestFrame::FooterTextAlign(TextAlign value)
{
    // Renewed before store for the same reason as in the header's setter.
    d->footerFlags = textFlagsOf(value);
    d->store(d->footerTextAlign, value, "FooterTextAlign");
}

bool KestFrame::UseCustomColors() const
{
    return d->useCustomColors;
}
void KestFrame::UseCustomColors(bool value)
{
    // Written out and not left to store, because the palette is selected between the announcement
    // and the repaint.
    d->useCustomColors = value;
    emit PropertyChanged(QStringLiteral("UseCustomColors"));
    d->selectPalette();
    d->repaint();
}

Theme KestFrame::Appearence() const
{
    return d->appearence;
}
void KestFrame::Appearence(Theme value)
{
    d->appearence = value;
    emit PropertyChanged(QStringLiteral("Appearence"));
    // Must precede the repaint, which would otherwise still draw the old theme. The signal has
    // gone out by then, so its handlers read the new Appearence but the former palette().
    d->selectPalette();
    d->repaint();
}

bool KestFrame::Enabled() const
{
    return d->enabled;
}
void KestFrame::Enabled(bool value)
{
    d->enabled = value;
    // Takes effect on the children at once and overwrites whatever value each had on its own.
    passEnabledOn();
}

// Reaches the direct children only; controls nested deeper follow only if their own parent passes
// the value on.
void KestFrame::passEnabledOn()
{
    // The frame itself keeps drawing and raising events; what it holds follows the value.
    for (QObject* child : children()) {
        const QMetaObject* meta = child->metaObject();
        // The lookup respects case, so Qt's own "enabled" does not match. Without this test,
        // setProperty would attach a new dynamic property to children that have no "Enabled".
        const int index = meta->indexOfProperty("Enabled");
        if (index >= 0 && meta->property(index).isWritable())
            child->setProperty("Enabled", d->enabled);
    }
}

bool KestFrame::Expandable() const
{
    return d->expandable;
}
void KestFrame::Expandable(bool value)
{
    // Assigned ahead of store because updateFocusPolicy reads the field; store then assigns it
    // once more, announces it and repaints.
    d->expandable = value;
    // Either value of the property puts the state back to collapsed.
    d->state = HeaderBarStates::eBarcollapsed;
    d->updateFocusPolicy();
    d->store(d->expandable, value, "Expandable");
}

HeaderBarStates KestFrame::State() const
{
    return d->state;
}
// Every change by key, mouse or program comes through here. The order is: field, height, Expanded
// or Collapsed, repaint, and last PropertyChanged. Neither Expandable nor the former state is
// checked, so callers that should respect them test first.
void KestFrame::State(HeaderBarStates value)
{
    d->state = value;
    d->expandOrCollapse();
    emit PropertyChanged(QStringLiteral("State"));
}

} // namespace KestControls
