// SPDX-License-Identifier: MIT
#include "indicators/threedline/ThreeDLine.h"

#include "foundation/core/KestError.h"
#include "foundation/host/children/Line.h"
#include "foundation/host/contract/App.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/persistence/PropertyBag.h"

#include <cmath>

namespace KestControls {

namespace {

// Shows an etched separator by placing two child Line objects inside the control and keeping the
// control's own size in step with them. The state is an orientation and a length in twips, set
// from the property handlers, the setters or a resize. Redraw then turns both into the size of the
// surface and the end points of the two lines. A resize goes the other way first, taking the
// length from the surface before it calls Redraw.
constexpr OLE_COLOR kDarkColor = 0x80000003u; // inactive caption
constexpr OLE_COLOR kLightColor = 0x80000014u; // button highlight
constexpr float kDesignWidth = 1980;
constexpr float kDesignHeight = 90;

int32_t whole(double v)
{
    // With the default rounding mode halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives
    // 4.
    return int32_t(std::nearbyint(v));
}

} // namespace

class ThreeDLine::Private {
public:
    Line* darkLine = nullptr;
    Line* lightLine = nullptr;
    LineOrient orientation = LineOrient::LineHorizontal;
    int32_t length = 0;
};

ThreeDLine::ThreeDLine(QWidget* parent, Creation how)
    : UserControl(parent)
    , d(std::make_unique<Private>())
{
    d->darkLine = new Line(this);
    d->darkLine->setObjectName(QStringLiteral("darkLine"));
    d->darkLine->BorderColor(kDarkColor);
    d->lightLine = new Line(this);
    d->lightLine->setObjectName(QStringLiteral("lightLine"));
    d->lightLine->BorderColor(kLightColor);
    // The size is set before initialize because the property handlers take the surface width as
    // the default length.
    resize(Screen::pixelsX(kDesignWidth), Screen::pixelsY(kDesignHeight));
    setCanGetFocus(false); // a separator shows no focus
    initialize(how);
}

ThreeDLine::~ThreeDLine()
{
    // Called here and not left to the base destructor, where virtual calls no longer reach this
    // class and d is already gone.
    terminate();
}

void ThreeDLine::UserControl_InitProperties()
{
    d->orientation = LineOrient::LineHorizontal;
    d->length = whole(Surface().Width());
}

void ThreeDLine::UserControl_ReadProperties(PropertyBag& bag)
{
    d->orientation = LineOrient(bag.ReadProperty(QStringLiteral("Orientation"), int32_t(0)));
    d->length = bag.ReadProperty(QStringLiteral("Length"), whole(Surface().Width()));
}

void ThreeDLine::UserControl_WriteProperties(PropertyBag& bag)
{
    bag.WriteProperty(QStringLiteral("Orientation"), int32_t(d->orientation), int32_t(0));
    bag.WriteProperty(QStringLiteral("Length"), d->length, whole(Surface().Width()));
}

void ThreeDLine::UserControl_Resize()
{
    // Redraw only ever stretches the surface along the line, so the length has to follow the new
    // size first. With the old length kept, a control made shorter would be stretched back out.
    d->length = whole(d->orientation == LineOrient::LineVertical ? Surface().Height() : Surface().Width());
    Redraw();
}

int32_t ThreeDLine::Length() const
{
    return d->length;
}
void ThreeDLine::Length(int32_t twips)
{
    d->length = twips;
    Redraw();
}

LineOrient ThreeDLine::Orientation() const
{
    return d->orientation;
}
void ThreeDLine::Orientation(LineOrient orientation)
{
    if (orientation != LineOrient::LineHorizontal && orientation != LineOrient::LineVertical) {
        raiseError(KestError(ErrorNumber::InvalidPropertyValue,
                       QStringLiteral(
                           "Invalid Property Value.  Valid types are [0 - horizontal] or [1 - vertical]."),
                       App::ProductName()),
            QStringLiteral("Invalid Property Value"));
        // Leaves before the assignment, so a refused value is not stored even if raiseError
        // returns.
        return;
    }
    d->orientation = orientation;
    Redraw();
}

void ThreeDLine::Redraw()
{
    const float length = float(d->length);
    ControlSurface& surface = Surface();
    if (d->orientation == LineOrient::LineVertical) {
        const float p = Screen::TwipsPerPixelX();
        // The surface grows to hold the line but is not cut back when the length is smaller.
        if (surface.Height() < length)
            surface.Height(length);
        surface.Width(2 * p);
        d->darkLine->X1(0);
        d->darkLine->Y1(0);
        d->darkLine->X2(0);
        d->darkLine->Y2(length);
        d->lightLine->X1(p);
        d->lightLine->Y1(0);
        d->lightLine->X2(p);
        d->lightLine->Y2(length);
    } else {
        // Thickness runs down the screen here, hence the vertical twips per pixel. At 15 twips per
        // pixel and a length of 1980, the surface becomes 30 high, the dark line runs from (0, 0)
        // to (1980, 0) and the light one from (0, 15) to (1980, 15).
        const float p = Screen::TwipsPerPixelY();
        if (surface.Width() < length)
            surface.Width(length);
        surface.Height(2 * p);
        d->darkLine->X1(0);
        d->darkLine->Y1(0);
        d->darkLine->X2(length);
        d->darkLine->Y2(0);
        d->lightLine->X1(0);
        d->lightLine->Y1(p);
        d->lightLine->X2(length);
        d->lightLine->Y2(p);
    }
}

Line& ThreeDLine::darkLine() const
{
    return *d->darkLine;
}
Line& ThreeDLine::lightLine() const
{
    return *d->lightLine;
}

} // namespace KestControls
