// SPDX-License-Identifier: MIT
#include "input/sliders/SliderControl.h"

#include "foundation/core/KestError.h"
#include "foundation/gdi/BltTwipsRegion.h"
#include "foundation/gdi/Gdi.h"
#include "foundation/host/children/Image.h"
#include "foundation/host/children/Line.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/ErrorReport.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "input/sliders/SliderPictures_p.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace KestControls {

namespace {

// Draws a track, a knob and optional ticks, and turns mouse and key input into a whole number
// between Min and Max. Dragging goes through moveKnobTo, which derives the value from the knob's
// place. Keys, track clicks, Increment and Decrement go through keyDown, which changes the value
// and then has placeKnob derive the place from it. While locked, user input is refused but the
// property setters still work. A resize runs layoutTrack, which must lay the track before
// layoutTicks measures it.
constexpr OLE_COLOR kTrackDark = 0x808080, kTrackLight = 0xFFFFFF;
constexpr int16_t kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
constexpr int16_t kPageUp = 33, kPageDown = 34, kEnd = 35, kHome = 36;
// A page is this many arrow steps (a quarter of the range without snapping).
constexpr int kArrowStepsPerPage = 5;

double rounded(double value)
{
    return std::nearbyint(value);
}

bool fitsInt32(int64_t value)
{
    return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

} // namespace

class SliderControl::Private {
public:
    Private(SliderControl* control, Axis axis)
        : q(control)
        , axis(axis)
        , lneHor1(new Line(control))
        , lneHor2(new Line(control))
        , tickModel(new Line(control))
        , imgOn(new Image(control))
        , imgOff(new Image(control))
        , knob(new Image(control))
    {
        lneHor1->setObjectName(QStringLiteral("lneHor1"));
        lneHor1->BorderColor(kTrackDark);
        lneHor2->setObjectName(QStringLiteral("lneHor2"));
        lneHor2->BorderColor(kTrackLight);
        tickModel->setObjectName(QStringLiteral("lneTick"));
        tickModel->setIndex(0);
        tickModel->BorderColor(kTrackDark);
        tickModel->Visible(false);

        imgOn->setObjectName(QStringLiteral("imgOn"));
        imgOn->Picture(SliderPictures::knob(axis == Axis::Vertical, false));
        imgOn->Visible(false);
        imgOff->setObjectName(QStringLiteral("imgOff"));
        imgOff->Picture(SliderPictures::knob(axis == Axis::Vertical, true));
        imgOff->Visible(false);

        if (axis == Axis::Horizontal) {
            knob->setObjectName(QStringLiteral("KnobHor"));
            knob->Move(0, 0, KnobLength, KnobThickness);
        } else {
            knob->setObjectName(QStringLiteral("KnobVer"));
            knob->Move(0, 0, KnobThickness, KnobLength);
            knob->ToolTipText(QStringLiteral("adjust value"));
        }
        knob->Picture(imgOn->Picture());
        knob->setCursor(Qt::PointingHandCursor);
        // Must stay last: eventFilter reads d, which is not set until this constructor has
        // returned, so no event from the set-up above may reach it.
        knob->installEventFilter(control);
    }

    bool horizontal() const { return axis == Axis::Horizontal; }
    // W (or H): the control's extent along its axis; k: the knob's.
    double extent() const { return horizontal() ? q->Surface().ScaleWidth() : q->Surface().ScaleHeight(); }
    static constexpr double k = KnobLength;
    double along(float x, float y) const { return horizontal() ? x : y; }

    // Takes a double so that a step beyond the 32-bit range is still cut back before the
    // narrowing. With Min 50 above Max 10 the result is 10, as Max is applied last.
    int32_t limited(double candidate) const
    {
        // Min may stand above Max while a form loads: Min first, then Max, as the setters do.
        candidate = std::max(candidate, double(min));
        candidate = std::min(candidate, double(max));
        return int32_t(candidate);
    }

    void setKnobLeft(double left)
    {
        knobLeft = left;
        if (horizontal())
            knob->Move(float(left), 0);
        else
            knob->Move(0, float(left));
    }

    void raiseKnobMoved()
    {
        float position = float(knobLeft + k / 2);
        emit q->KnobMoved(position);
    }

    // Derives the place from the value: 25 in 0 to 100 over a span of 2000 gives 500. The
    // differences are taken in double, since Max - Min can exceed 32 bits. An empty range, or a
    // control no longer than the knob, puts the knob at 0. KnobMoved goes out even if the place is
    // the same.
    void placeKnob()
    {
        const double span = extent() - k;
        const double range = double(max) - double(min);
        double left = 0;
        if (range != 0 && span > 0)
            left = std::clamp(rounded((double(value) - double(min)) / range * span), 0.0, span);
        setKnobLeft(left);
        raiseKnobMoved();
    }

    // Takes the wanted place of the knob's leading edge, not a value. The knob moves first and the
    // value is derived from where it ended up; placeKnob is not called, so the knob does not jump
    // to the place of the rounded value.
    void moveKnobTo(int32_t requested)
    {
        const double width = extent();
        const double span = width - k;
        double pos = std::max(0.0, double(requested));
        // The last 15 units count as the end, which makes Max easy to reach: with a span of 2000,
        // 1990 becomes 2000.
        if (pos > span - 15)
            pos = span;
        if (span <= 0)
            pos = 0;
        else if (steps > 1) {
            // Snaps to one of the evenly spaced places. With width 2200, span 2000 and 5 steps, a
            // step is 500 and the offset 275, so 225 already gives 500 / 500 = 1 and snaps to 500,
            // while 224 falls back to 0. The offset comes from the full width, so the switch lies
            // a little before the middle of a step.
            const double step = span / (steps - 1);
            pos = rounded(std::floor((pos + width / (2.0 * (steps - 1))) / step) * step);
            pos = std::clamp(pos, 0.0, span);
        }
        setKnobLeft(pos);
        raiseKnobMoved();

        // The slider's arithmetic is 32-bit: a range or product beyond it leaves the value.
        const int64_t range = int64_t(max) - int64_t(min);
        const int64_t product = range * int64_t(pos);
        // A place of 500 in a span of 2000 over 0 to 100 gives 50000 / 2000 = 25. Over 0 to
        // 2000000 a place of 2000 makes a product of 4000000000, which does not fit, so the knob
        // has moved but the value stays.
        if (span > 0 && fitsInt32(range) && fitsInt32(product)) {
            const double next = rounded(double(product) / span + double(min));
            value = limited(next);
        }
        // Repeated moves within the same value stay silent. As lastReportedValue is updated after
        // the signal, it also covers a Value that a listener set while handling Changed.
        if (value != lastReportedValue) {
            int32_t reported = value;
            emit q->Changed(reported);
        }
        lastReportedValue = value;
    }

    // Needs steps above 1, or it divides by zero. With 4 steps over 0 to 100 the points are 0, 33,
    // 67 and 100.
    double stepPoint(int i) const
    {
        return rounded(double(min) + double(i) * (double(max) - double(min)) / double(steps - 1));
    }

    // The value one arrow step up (towards Max) or down.
    double stepped(bool up) const
    {
        // With snapping, the next point strictly beyond the value is taken, so an off-grid 40
        // among 0, 33, 67 and 100 goes up to 67 or down to 33.
        if (steps > 1) {
            if (up) {
                for (int i = 0; i < steps; ++i)
                    if (stepPoint(i) > value)
                        return stepPoint(i);
                return max;
            }
            for (int i = steps - 1; i >= 0; --i)
                if (stepPoint(i) < value)
                    return stepPoint(i);
            return value;
        }
        // Without snapping a step is a twentieth of the range, 5 for 0 to 100. The result may lie
        // outside the range, such as 103 from 98; keyStep passes it through limited.
        const double twentieth = (double(max) - double(min)) / 20;
        return rounded(double(value) + (up ? twentieth : -twentieth));
    }

    // The keys as the control answers them; false for a key it leaves alone.
    bool keyStep(int16_t keyCode)
    {
        int repeat = 1;
        bool up = false;
        switch (keyCode) {
        case kRight:
            up = true;
            break;
        case kLeft:
            up = false;
            break;
        // The cross axis as Qt's sliders take it: Up raises a lying slider; an upright one
        // has Max at the bottom, so Right raises it.
        case kUp:
            up = horizontal() ? true : false;
            break;
        case kDown:
            up = true;
            if (horizontal())
                up = false;
            break;
        case kPageUp:
        case kPageDown:
            repeat = kArrowStepsPerPage;
            // Page Up raises a lying slider and lowers an upright one, whose Min is at the top;
            // Page Down does the opposite.
            up = (keyCode == kPageUp) == horizontal();
            break;
        case kHome:
        case kEnd:
            value = keyCode == kHome ? min : max;
            value = limited(value);
            return true;
        default:
            return false;
        }
        // Each pass starts from the value the last one left, so a page over 0 to 100 moves 5 times
        // 5 = 25 and stops at the end of the range.
        for (int i = 0; i < repeat; ++i)
            value = limited(stepped(up));
        return true;
    }

    // Changed goes out for each key that keyStep answers, even if the value is already at the end,
    // unlike in a drag. Setting keyCode to 0 marks the key as used; a locked control leaves it as
    // it came.
    void keyDown(int16_t& keyCode)
    {
        if (locked)
            return;
        if (keyStep(keyCode)) {
            int32_t reported = value;
            emit q->Changed(reported);
            keyCode = 0;
        }
        // A Changed listener may have altered Min, Max or Value, so the value is limited again
        // before the knob is placed.
        value = limited(value);
        placeKnob();
    }

    // Steps by acting out the matching arrow key, so buttons, track clicks and keys share the lock
    // check and the Changed signal. Upright, the key towards Max is Down.
    void arrow(bool up)
    {
        int16_t code = horizontal() ? (up ? kRight : kLeft) : (up ? kDown : kUp);
        keyDown(code);
    }

    // Fixes the cross size to the knob's thickness and the length to at least three knobs. Either
    // change can trigger another resize while this runs, which inLayout stops.
    void layoutTrack()
    {
        if (inLayout)
            return;
        inLayout = true;
        const double a = rounded(KnobThickness / 2 - 15);
        ControlSurface& surface = q->Surface();
        if (horizontal()) {
            if (surface.Width() < 3 * k)
                surface.Width(float(3 * k));
            if (surface.Height() != KnobThickness)
                surface.Height(KnobThickness);
            // The track runs between the centres the knob can reach: its edge goes from 0 to
            // extent - k, its centre from k / 2 to extent - k / 2. The extent is read after the
            // width has been corrected.
            const float x1 = float(k / 2), x2 = float(extent() - k / 2);
            placeLine(*lneHor1, x1, float(a), x2, float(a));
            placeLine(*lneHor2, x1, float(a + 15), x2, float(a + 15));
        } else {
            if (surface.Height() < 3 * k)
                surface.Height(float(3 * k));
            if (surface.Width() != KnobThickness)
                surface.Width(KnobThickness);
            const float x = KnobThickness / 2, y1 = float(k / 2), y2 = float(extent() - k / 2);
            placeLine(*lneHor1, x, y1, x, y2);
            placeLine(*lneHor2, x + 15, y1, x + 15, y2);
        }
        inLayout = false;
        if (max == 0 && min == 0) {
            max = 100;
            min = 0;
        }
        // The setter limits the value and fits the knob to the new length; it also announces Value
        // on a resize.
        q->Value(value);
        layoutTicks();
    }

    static void placeLine(Line& line, float x1, float y1, float x2, float y2)
    {
        line.X1(x1);
        line.Y1(y1);
        line.X2(x2);
        line.Y2(y2);
    }

    // Rebuilds the ticks from scratch. tickModel is tick 0 and is not deleted here; tick i above 0
    // sits in extraTicks at i - 1, an order lneTick relies on.
    void layoutTicks()
    {
        for (Line* tick : extraTicks)
            delete tick;
        extraTicks.clear();
        tickModel->Visible(false);
        if (ticks <= 0)
            return;
        const double from = horizontal() ? lneHor1->X1() : lneHor1->Y1();
        const double length = horizontal() ? lneHor1->X2() - lneHor1->X1() : lneHor1->Y2() - lneHor1->Y1();
        for (int i = 0; i < ticks; ++i) {
            Line* tick = tickModel;
            if (i > 0) {
                tick = new Line(q);
                tick->setObjectName(tickModel->objectName());
                tick->setIndex(int16_t(i));
                tick->BorderColor(tickModel->BorderColor());
                extraTicks.push_back(tick);
            }
            // A single tick stands at the track's start.
            const double at = from + (ticks == 1 ? 0.0 : double(i) / (ticks - 1) * length);
            if (horizontal())
                placeLine(*tick, float(at), lneHor1->Y1() - 75, float(at), lneHor1->Y1());
            else
                placeLine(*tick, lneHor1->X1(), float(at), lneHor1->X1() + 100, float(at));
            tick->Visible(true);
        }
        // New children are stacked above their older siblings, so the knob has to be brought back
        // to the front.
        knob->raise();
    }

    void applyLocked()
    {
        if (locked) {
            knob->Picture(imgOff->Picture());
            knob->setCursor(Qt::ArrowCursor);
        } else {
            q->Value(value);
            knob->Picture(imgOn->Picture());
            knob->setCursor(Qt::PointingHandCursor);
        }
    }

    // Pushes fields that were written directly out to the children and the surface, so it has to
    // follow the last such write.
    void applyAll()
    {
        applyLocked();
        q->Surface().BackColor(backColor);
        lneHor1->Visible(tramLine);
        lneHor2->Visible(tramLine);
    }

    void notify(const char* key) { emit q->PropertyChanged(QLatin1String(key)); }

    // The knob's own mouse handling; positions in twips inside the knob.
    void knobDown(Qt::MouseButton button, double x)
    {
        if (button != Qt::LeftButton)
            return;
        // Where inside the knob it was gripped; knobMove subtracts this so the knob's edge does
        // not jump to the pointer.
        grabOffset = int16_t(rounded(x));
        dragging = true;
        // A drag reports against the value it starts from, so one that ends where a key or a
        // track click left the value still reports its change.
        lastReportedValue = value;
        if (q->focusPolicy() & Qt::ClickFocus)
            q->setFocus(Qt::MouseFocusReason);
    }

    void knobMove(Qt::MouseButtons buttons, double x)
    {
        if (!(buttons & Qt::LeftButton) || !dragging || locked)
            return;
        // x is measured inside the knob, so the knob's own place is added: at 500, gripped at 60
        // and now at 90, it goes to 530.
        moveKnobTo(int32_t(rounded(knobLeft + x - grabOffset)));
        if (float(x) != lastMouseX)
            raiseKnobMoved();
        lastMouseX = float(x);
    }

    void knobUp(Qt::MouseButton button, const QPoint& at)
    {
        if (button != Qt::LeftButton)
            return;
        dragging = false;
        if (!locked && knob->rect().contains(at))
            emit q->Click();
    }

    SliderControl* const q;
    const Axis axis;
    Line* const lneHor1;
    Line* const lneHor2;
    Line* const tickModel;
    std::vector<Line*> extraTicks;
    Image* const imgOn;
    Image* const imgOff;
    Image* const knob;

    int32_t min = 0, max = 100, value = 0;
    int16_t steps = 0, ticks = 0;
    bool locked = false;
    OLE_COLOR backColor = DefaultBackColor;
    bool tramLine = true;
    int16_t grabOffset = 0;
    float lastMouseX = 0;
    int32_t lastReportedValue = 0;
    double knobLeft = 0;
    bool dragging = false;
    bool pressOnTrack = false;
    bool inLayout = false;
};

SliderControl::SliderControl(Axis axis, QWidget* parent)
    : UserControl(parent)
    , d(std::make_unique<Private>(this, axis))
{
    setFocusPolicy(Qt::StrongFocus);
}

SliderControl::~SliderControl() = default;

// ---- Properties ---------------------------------------------------------------------------

int32_t SliderControl::Value() const
{
    return d->value;
}
// Limits out-of-range input without an error and emits no Changed itself. A PropertyChanged
// listener runs before the knob has moved.
void SliderControl::Value(int32_t value)
{
    d->value = d->limited(value);
    d->notify("Value");
    d->placeKnob();
}

int32_t SliderControl::Min() const
{
    return d->min;
}
// Does not compare with Max, so a load can set Min 200 while Max is still 100. A lower value is
// lifted to 200 as well and stays above Max until Max is set.
void SliderControl::Min(int32_t value)
{
    d->min = value;
    d->notify("Min");
    if (d->value < d->min)
        d->value = d->min;
    d->placeKnob();
}

int32_t SliderControl::Max() const
{
    return d->max;
}
// A Max at or below Min is lifted rather than refused: with Min 10, 5 becomes 11.
void SliderControl::Max(int32_t value)
{
    // Min + 1 cannot overflow here: at Min = 2^31 - 1 every value is <= Min, so Max stays at
    // the largest value instead.
    if (value <= d->min)
        value = d->min == std::numeric_limits<int32_t>::max() ? d->min : d->min + 1;
    d->max = value;
    d->notify("Max");
    if (d->value > d->max)
        d->value = d->max;
    d->placeKnob();
}

int16_t SliderControl::Steps() const
{
    return d->steps;
}
// Snapping starts above 1, so 0 and 1 both mean none. The knob is not moved here; the new grid
// shows at the next drag or step.
void SliderControl::Steps(int16_t steps)
{
    d->steps = std::max<int16_t>(steps, 0);
    d->notify("Steps");
}

int16_t SliderControl::Ticks() const
{
    return d->ticks;
}
void SliderControl::Ticks(int16_t ticks)
{
    d->ticks = ticks;
    d->notify("Ticks");
    d->layoutTicks();
}

bool SliderControl::Locked() const
{
    return d->locked;
}
void SliderControl::Locked(bool locked)
{
    d->locked = locked;
    if (d->max == 0 && d->min == 0) {
        d->max = 100;
        d->min = 0;
    }
    d->applyLocked();
    d->notify("Locked");
}

bool SliderControl::Enabled() const
{
    return Surface().Enabled();
}
void SliderControl::Enabled(bool enabled)
{
    Surface().Enabled(enabled);
}

OLE_COLOR SliderControl::BackColor() const
{
    return d->backColor;
}
void SliderControl::BackColor(OLE_COLOR color)
{
    d->backColor = color;
    Surface().BackColor(color);
    d->notify("BackColor");
}

bool SliderControl::TramLine() const
{
    return d->tramLine;
}
void SliderControl::TramLine(bool shown)
{
    d->tramLine = shown;
    d->lneHor1->Visible(shown);
    d->lneHor2->Visible(shown);
    d->notify("TramLine");
}

int16_t SliderControl::KnobPosition() const
{
    // A long track can put the centre beyond 16 bits: that is an overflow, not a wrapped number.
    const double centre = rounded(d->knobLeft + Private::k / 2);
    if (centre < std::numeric_limits<int16_t>::min() || centre > std::numeric_limits<int16_t>::max()) {
        raiseError(KestError(ErrorNumber::Overflow));
        return 0;
    }
    return int16_t(centre);
}

void SliderControl::Increment()
{
    d->arrow(true);
}
void SliderControl::Decrement()
{
    d->arrow(false);
}

void SliderControl::SetPicture(HDC hdcSource, int32_t x, int32_t y, int32_t width, int32_t height)
{
    BltTwipsRegion(hdcSource, Surface().hDC(), x, y, width, height);
}

Image& SliderControl::knob() const
{
    return *d->knob;
}
Image& SliderControl::imgOn() const
{
    return *d->imgOn;
}
Image& SliderControl::imgOff() const
{
    return *d->imgOff;
}
Line& SliderControl::lneHor1() const
{
    return *d->lneHor1;
}
Line& SliderControl::lneHor2() const
{
    return *d->lneHor2;
}
// Index 0 and below give the model line, even when no tick is shown; an index past the last tick
// throws std::out_of_range from at().
Line& SliderControl::lneTick(int16_t index) const
{
    return index <= 0 ? *d->tickModel : *d->extraTicks.at(size_t(index - 1));
}
int SliderControl::tickCount() const
{
    return d->ticks <= 0 ? 0 : int(d->extraTicks.size()) + 1;
}

void SliderControl::MoveKnobTo(int32_t pos)
{
    d->moveKnobTo(pos);
}
double SliderControl::knobLeft() const
{
    return d->knobLeft;
}

// ---- Lifecycle ----------------------------------------------------------------------------

void SliderControl::UserControl_Initialize()
{
    Surface().BackColor(d->backColor);
}

void SliderControl::UserControl_InitProperties()
{
    Max(100);
    Min(0);
    Value(0);
    Steps(0);
    d->setKnobLeft(0);
    d->raiseKnobMoved();
    d->ticks = 0;
    d->locked = false;
    d->backColor = DefaultBackColor;
    d->tramLine = true;
    d->applyAll();
}

void SliderControl::UserControl_ReadProperties(PropertyBag& bag)
{
    const bool vertical = !d->horizontal();
    Enabled(bag.ReadProperty(QStringLiteral("Enabled"), true));
    const int32_t storedMax = bag.ReadProperty(QStringLiteral("Max"), int32_t(100));
    // Take a saved range of -50 to -10 on a new slider: Max -10 is first lifted to 1 over Min 0,
    // Min becomes -50, and the second call then sets -10.
    Max(storedMax);
    Min(bag.ReadProperty(QStringLiteral("Min"), int32_t(0)));
    // Max came in while Min still held its old value, which lifts a range lying wholly at or
    // below it (Max <= 0 on a new slider) to Min + 1: given once more, it stands as saved.
    if (d->max != storedMax)
        Max(storedMax);
    Value(bag.ReadProperty(QStringLiteral("Value"), int32_t(0)));
    Steps(bag.ReadProperty(QStringLiteral("Steps"), int16_t(0)));
    Ticks(bag.ReadProperty(QStringLiteral("Ticks"), int16_t(0)));
    if (vertical) {
        Surface().BorderStyle(bag.ReadProperty(QStringLiteral("BorderStyle"), int16_t(0)));
        Surface().Appearance(bag.ReadProperty(QStringLiteral("Appearance"), int16_t(0)));
    }
    d->locked = bag.ReadProperty(QStringLiteral("Locked"), false);
    Enabled(bag.ReadProperty(QStringLiteral("Enabled"), true));
    d->backColor = bag.ReadProperty(QStringLiteral("BackColor"), DefaultBackColor);
    d->tramLine = bag.ReadProperty(QStringLiteral("TramLine"), true);
    d->applyAll();
}

void SliderControl::UserControl_WriteProperties(PropertyBag& bag)
{
    bag.WriteProperty(QStringLiteral("Min"), d->min, int32_t(0));
    bag.WriteProperty(QStringLiteral("Max"), d->max, int32_t(100));
    bag.WriteProperty(QStringLiteral("Value"), d->value, int32_t(0));
    bag.WriteProperty(QStringLiteral("Steps"), d->steps, int16_t(0));
    bag.WriteProperty(QStringLiteral("Ticks"), d->ticks, int16_t(0));
    if (!d->horizontal()) {
        bag.WriteProperty(QStringLiteral("BorderStyle"), Surface().BorderStyle(), int16_t(0));
        bag.WriteProperty(QStringLiteral("Appearance"), Surface().Appearance(), int16_t(0));
    }
    bag.WriteProperty(QStringLiteral("Locked"), d->locked, false);
    bag.WriteProperty(QStringLiteral("Enabled"), Enabled(), true);
    bag.WriteProperty(QStringLiteral("BackColor"), d->backColor, DefaultBackColor);
    bag.WriteProperty(QStringLiteral("TramLine"), d->tramLine, true);
}

void SliderControl::UserControl_Resize()
{
    d->layoutTrack();
}

// The focus shows as a dotted frame just inside the control's edge.
void SliderControl::UserControl_Paint()
{
    if (!hasFocus())
        return;
    const QImage& image = Surface().image();
    const int w = image.width(), h = image.height();
    gdi::paintOnDC(Surface().hDC(), [w, h](QPainter& painter) {
        const QColor ink(0, 0, 0);
        for (int x = 0; x < w; x += 2) {
            painter.fillRect(QRect(x, 0, 1, 1), ink);
            painter.fillRect(QRect(x, h - 1, 1, 1), ink);
        }
        for (int y = 0; y < h; y += 2) {
            painter.fillRect(QRect(0, y, 1, 1), ink);
            painter.fillRect(QRect(w - 1, y, 1, 1), ink);
        }
    });
}

void SliderControl::UserControl_GotFocus()
{
    Surface().Refresh();
}
void SliderControl::UserControl_LostFocus()
{
    Surface().Refresh();
}

void SliderControl::UserControl_KeyDown(int16_t& keyCode, int16_t)
{
    d->keyDown(keyCode);
}

void SliderControl::UserControl_MouseDown(int16_t button, int16_t, float, float)
{
    d->pressOnTrack = button == 1;
}

void SliderControl::UserControl_MouseMove(int16_t, int16_t, float, float)
{
    if (!d->locked && !hasFocus() && (focusPolicy() & Qt::ClickFocus) && isEnabled())
        setFocus(Qt::MouseFocusReason);
}

void SliderControl::UserControl_MouseUp(int16_t button, int16_t, float x, float y)
{
    const bool onTrack = d->pressOnTrack && button == 1;
    d->pressOnTrack = false;
    if (!onTrack || d->locked)
        return;
    // One arrow step towards the click, not a jump to it. Upright, a larger y is nearer to Max, so
    // the same comparison holds for both axes.
    d->arrow(d->along(x, y) > d->knobLeft);
}

void SliderControl::UserControl_Click()
{
    if (!d->locked)
        emit Click();
}

bool SliderControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != d->knob)
        return UserControl::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press; without this case a quick second grip
    // would start no drag.
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF at = mouse->position();
        const double inside = d->horizontal() ? Screen::twipsX(at.x()) : Screen::twipsY(at.y());
        ErrorReport::guard([&] {
            if (event->type() == QEvent::MouseMove)
                d->knobMove(mouse->buttons(), inside);
            else if (event->type() == QEvent::MouseButtonRelease)
                d->knobUp(mouse->button(), at.toPoint());
            else
                d->knobDown(mouse->button(), inside);
        });
        // Consumed here, so a press on the knob does not also count as one on the track.
        return true;
    }
    default:
        return UserControl::eventFilter(watched, event);
    }
}

} // namespace KestControls
