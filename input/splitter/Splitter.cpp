// SPDX-License-Identifier: MIT
#include "input/splitter/Splitter.h"

#include "foundation/host/children/PictureBox.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/ExtenderObject.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/persistence/PropertyBag.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <optional>

namespace KestControls {

namespace {

// Lays out two sibling controls on either side of a draggable bar and keeps the split as a ratio
// of the control's length. Setters store a value and notify; those that affect geometry also run a
// layout, which places the bar from the ratio and then sizes the panels from the bar. A drag runs
// the other way: the mouse gives a position, the position a new ratio, and the bar is placed again
// from that. Loading and default-setting run between begin and end, and end finishes with a full
// layout.
constexpr int16_t vbSizeNS = 7, vbSizeWE = 9;

QString key(const char* name)
{
    return QLatin1String(name);
}

} // namespace

// Holds the settings, the bar and the drag state. The public setters check and store values here,
// then call layout; the bar's mouse signals enter through the three handlers connected in the
// constructor.
class Splitter::Private {
public:
    explicit Private(Splitter* control)
        : q(control)
    {
        bar = new PictureBox(q);
        bar->setObjectName(QStringLiteral("picSplitter"));
        // The drag code adds mouse coordinates to widget positions, so the bar must report them in
        // pixels.
        bar->ScaleMode(ControlSurface::vbPixels);
        bar->AutoRedraw(true);
        QObject::connect(bar, &PictureBox::MouseDown, q, [this](int16_t button, int16_t, float x, float y) {
            if (button == 1)
                dragStart(x, y);
        });
        // The button argument is tested as a bit mask here, so a drag goes on while other buttons
        // are held too. The dragging test makes moves after Esc do nothing, even with the button
        // still down.
        QObject::connect(bar, &PictureBox::MouseMove, q, [this](int16_t buttons, int16_t, float x, float y) {
            if ((buttons & 1) && dragging)
                dragTo(x, y);
        });
        // This also runs when the button is released after Esc. By then the old ratio is back, so
        // dragEnd only arranges the panels around the restored bar.
        QObject::connect(bar, &PictureBox::MouseUp, q, [this](int16_t button, int16_t, float, float) {
            if (button == 1)
                dragEnd();
        });
    }

    // Horizontal means the bar lies flat with the panels above and below it, so lengths along the
    // split are heights and the cross size is a width. Any other orientation value is treated as
    // upright.
    bool horizontal() const { return orientation == SplitterOrientationConstants::vbHorizontal; }
    // The length along the split.
    int length() const { return horizontal() ? q->height() : q->width(); }
    int barPos() const { return horizontal() ? bar->y() : bar->x(); }

    // Must run before a layout whenever the control's size, the orientation or minSizeAux changes,
    // because moveBar and arrangePanels use the stored result. A control 10 pixels across with
    // minSizeAux 17 gets a cross size of 17.
    void recomputeCrossSize()
    {
        const int across = horizontal() ? q->width() : q->height();
        crossSize = across > minSizeAux ? across : minSizeAux;
    }

    // Looks the name up afresh on each call, so a panel may be created, renamed or removed after
    // its name was set. The first match wins.
    std::optional<ExtenderObject> find(const QString& name) const
    {
        // Without this test, "" would match a sibling that has no name.
        if (name.isEmpty())
            return std::nullopt;
        for (const ExtenderObject& sibling : q->Extender().siblings())
            if (sibling.Name().compare(name, Qt::CaseInsensitive) == 0)
                return sibling;
        return std::nullopt;
    }

    void moveBar(int p)
    {
        const int s = splitterSize;
        if (horizontal())
            bar->setGeometry(0, p, crossSize, s);
        else
            bar->setGeometry(p, 0, s, crossSize);
        bar->Surface().syncImageSize();
        bar->MousePointer(horizontal() ? vbSizeNS : vbSizeWE);
        // Only the bar shows and takes the mouse: the panels under the rest stay in view.
        const QRegion shown(bar->geometry());
        // Qt takes an empty region as no mask at all, which would uncover the whole control. One
        // pixel is kept instead when the bar has no area.
        q->setMask(shown.isEmpty() ? QRegion(0, 0, 1, 1) : shown);
    }

    // Turns the ratio into a bar position within the minimum sizes. It never writes the ratio, so
    // a split squeezed by a small control comes back when the control grows.
    void placeBar()
    {
        if (!layoutEnabled)
            return;
        const int t = length(), s = splitterSize;
        int p;
        // There is no room to spare beyond both minimums and the bar (17 + 5 + 17 = 39 pixels by
        // default), so the ratio is passed over and the first panel gets its minimum.
        if (t <= minTotalSize()) {
            p = minSize1;
        } else {
            // The ratio marks the bar's centre, so half the bar, in whole pixels, is taken off.
            // With t = 300, ratio 0.5 and s = 5 this gives 150 - 2 = 148.
            p = int(std::nearbyint(float(t) * ratio - float(s / 2)));
            if (p < 0)
                p = 0;
            if (p + s > t)
                p = t - s;
            // Since t exceeds minTotalSize() here, the two limits cannot conflict. At t = 300 and
            // s = 5, a ratio of 1 first gives 298, is cut to 295 to stay inside, and then to 300 -
            // 17 - 5 = 278 to leave the second panel its minimum.
            if (p < minSize1)
                p = minSize1;
            else if (t - minSize2 < p + s)
                p = t - minSize2 - s;
        }
        moveBar(p);
    }

    // Sizes the panels from where the bar actually is, not from the ratio, so the bar has to be
    // placed first. With t = 30, p = 17 and s = 5, only 8 pixels remain, but the second panel
    // still gets 17. Resize is emitted even if neither name finds a control.
    void arrangePanels()
    {
        if (!layoutEnabled)
            return;
        const int p = barPos(), s = splitterSize, c = crossSize, t = length();
        // The second panel keeps its least length even where it then reaches past the control.
        const int rest = std::max(t - (p + s), minSize2);
        // The panels are placed in the control's own coordinates, from its place in the container.
        const QPoint origin = q->pos();
        const auto place = [&](const QString& name, bool first) {
            std::optional<ExtenderObject> panel = find(name);
            if (!panel)
                return;
            // A list view's own border is pushed just outside the area.
            const bool listView
                = panel->typeName().compare(QLatin1String("ListView"), Qt::CaseInsensitive) == 0;
            // Moving the origin by 1 and growing the size by 2 pushes each of the four sides out
            // by one pixel.
            const int e = listView ? 1 : 0, g = listView ? 2 : 0;
            int left, top, width, height;
            if (horizontal()) {
                left = -e;
                width = c + g;
                top = first ? -e : p + s - e;
                height = (first ? p : rest) + g;
            } else {
                top = -e;
                height = c + g;
                left = first ? -e : p + s - e;
                width = (first ? p : rest) + g;
            }
            // Everything up to here is in pixels, while Move is given twips.
            const float tx = Screen::TwipsPerPixelX(), ty = Screen::TwipsPerPixelY();
            panel->Move(float(origin.x() + left) * tx, float(origin.y() + top) * ty, float(width) * tx,
                float(height) * ty);
        };
        place(panel1, true);
        place(panel2, false);
        emit q->Resize();
    }

    // The order matters: arrangePanels reads the position that placeBar sets. Both do nothing
    // while layoutEnabled is false.
    void layout()
    {
        placeBar();
        arrangePanels();
    }

    int32_t minTotalSize() const { return minSize1 + splitterSize + minSize2; }

    // ---- Dragging ---------------------------------------------------------------------------
    void dragStart(float x, float y)
    {
        // Kept so that cancelDrag can restore the split.
        ratioAtDragStart = ratio;
        // Where in the bar it was grabbed; dragTo subtracts this so that the bar does not jump to
        // the pointer.
        grabOffset = horizontal() ? y : x;
        bar->raise();
        bar->Appearance(int16_t(splitterAppearance));
        dragging = true;
        // Esc reaches the drag whichever widget has the keyboard.
        QCoreApplication::instance()->installEventFilter(q);
    }

    void dragTo(float x, float y)
    {
        const int t = length(), s = splitterSize;
        // Mouse coordinates are relative to the bar, which moves along, so the difference from the
        // grab point is added to the current position. Grabbed at 2 with the bar at 148, a mouse
        // at 12 gives 158.
        int b = int(std::nearbyint((horizontal() ? y : x) - grabOffset)) + barPos();
        const int lo = minSize1, hi = t - minSize2 - s;
        // Strictly between the limits b stands; otherwise it is set to the nearer limit. With
        // limits 17 and 278, b = 400 becomes 278. A bar already at that limit returns early, so
        // pushing on against it sends no more notifications.
        if (lo < b && b < hi) {
        } else if (b >= hi && b > lo) {
            b = hi;
            if (barPos() == hi)
                return;
        } else {
            b = lo;
            if (barPos() == lo)
                return;
        }
        moveBar(b);
        // The inverse of the sum in placeBar, with the same whole-pixel half: b = 148, s = 5 and t
        // = 300 give 150 / 300 = 0.5, which places the bar at 148 again. A zero length gives 0
        // rather than a division by zero.
        const float newRatio = t == 0 ? 0.0f : float(s / 2 + b) / float(t);
        // The ratio is stored and the bar placed by it; the panels follow only when asked to.
        if (newRatio >= 0 && newRatio <= 1) {
            ratio = newRatio;
            emit q->PropertyChanged(key("SplitterRatio"));
        }
        layoutEnabled = true;
        placeBar();
        if (showWhileDragging)
            arrangePanels();
    }

    void stopWatchingKeys() { QCoreApplication::instance()->removeEventFilter(q); }

    // The panels are arranged here in every case, since with showWhileDragging off they have not
    // followed the bar.
    void dragEnd()
    {
        stopWatchingKeys();
        arrangePanels();
        bar->Cls();
        bar->AutoRedraw(true);
        dragging = false;
    }

    // Placing the bar from the saved ratio undoes the drag. The panels need undoing only if they
    // followed it; otherwise they still stand where they were.
    void cancelDrag()
    {
        stopWatchingKeys();
        ratio = ratioAtDragStart;
        emit q->PropertyChanged(key("SplitterRatio"));
        placeBar();
        if (showWhileDragging)
            arrangePanels();
        dragging = false;
    }

    // Suspends layout while properties are set in bulk. A valid SplitterRatio switches it on
    // again, so setters called after that one lay out at once.
    void begin()
    {
        layoutEnabled = false;
        // The bar shows its edge in the designer, where there is nothing else to see it by.
        bar->BorderStyle(q->Ambient().UserMode() ? 0 : 1);
    }
    // Lays out once with all values in place, even if no setter has switched layout on.
    void end()
    {
        layoutEnabled = true;
        dragging = false;
        layout();
    }

    Splitter* const q;
    PictureBox* bar = nullptr;
    SplitterAppearanceConstants appearance = SplitterAppearanceConstants::vb3D;
    SplitterBorderConstants border = SplitterBorderConstants::vbFixedSingle;
    SplitterAppearanceConstants splitterAppearance = SplitterAppearanceConstants::vb3D;
    SplitterBorderConstants splitterBorder = SplitterBorderConstants::vbFixedSingle;
    OLE_COLOR splitterColor = 0x00404040;
    SplitterOrientationConstants orientation = SplitterOrientationConstants::vbHorizontal;
    int16_t splitterSize = 5;
    float ratio = 0.5f;
    QString panel1, panel2;
    int32_t minSize1 = 17, minSize2 = 17, minSizeAux = 17;
    bool showWhileDragging = true;
    // Derived by recomputeCrossSize; not saved.
    int32_t crossSize = 17;
    bool layoutEnabled = false;
    bool dragging = false;
    float ratioAtDragStart = 0.5f;
    float grabOffset = 0;
};

// The bar and all settings must exist before initialize, because the event overrides below go
// through d.
Splitter::Splitter(QWidget* parent, Creation how)
    : UserControl(parent)
    , d(std::make_unique<Private>(this))
{
    setCanGetFocus(false);
    initialize(how);
}

Splitter::~Splitter()
{
    terminate();
    // Destroyed in the middle of a drag, the control is still installed as an application-wide
    // event filter and has to be taken off.
    if (d->dragging)
        d->stopWatchingKeys();
}

SplitterAppearanceConstants Splitter::Appearance() const
{
    return d->appearance;
}
void Splitter::Appearance(SplitterAppearanceConstants appearance)
{
    d->appearance = appearance;
    emit PropertyChanged(key("Appearance"));
}

SplitterBorderConstants Splitter::BorderStyle() const
{
    return d->border;
}
void Splitter::BorderStyle(SplitterBorderConstants border)
{
    d->border = border;
    emit PropertyChanged(key("BorderStyle"));
}

OLE_COLOR Splitter::SplitterColor() const
{
    return d->splitterColor;
}
void Splitter::SplitterColor(OLE_COLOR color)
{
    d->splitterColor = color;
    emit PropertyChanged(key("SplitterColor"));
}

SplitterOrientationConstants Splitter::Orientation() const
{
    return d->orientation;
}
// Turning the split swaps length and cross size, so the full resize path is needed; layout alone
// would use the old cross size.
void Splitter::Orientation(SplitterOrientationConstants orientation)
{
    d->orientation = orientation;
    emit PropertyChanged(key("Orientation"));
    UserControl_Resize();
}

int16_t Splitter::SplitterSize() const
{
    return d->splitterSize;
}
// A rejected size neither notifies nor lays out. The ratio is kept, so the bar grows or shrinks
// about its centre, within the limits.
void Splitter::SplitterSize(int16_t size)
{
    if (size <= 0)
        return;
    d->splitterSize = size;
    emit PropertyChanged(key("SplitterSize"));
    d->layout();
}

float Splitter::SplitterRatio() const
{
    return d->ratio;
}
void Splitter::SplitterRatio(float ratio)
{
    // Written as a negated range test so that NaN is rejected too.
    if (!(ratio >= 0 && ratio <= 1))
        return;
    d->ratio = ratio;
    emit PropertyChanged(key("SplitterRatio"));
    // Setting a valid ratio makes the layout live, even between begin and end.
    d->layoutEnabled = true;
    d->layout();
}

QString Splitter::Panel1() const
{
    return d->panel1;
}
// The control named before is left where it stands; only the newly named one is placed.
void Splitter::Panel1(const QString& name)
{
    d->panel1 = name;
    emit PropertyChanged(key("Panel1"));
    d->layout();
}
QString Splitter::Panel2() const
{
    return d->panel2;
}
void Splitter::Panel2(const QString& name)
{
    d->panel2 = name;
    emit PropertyChanged(key("Panel2"));
    d->layout();
}

int32_t Splitter::MinSize1() const
{
    return d->minSize1;
}
void Splitter::MinSize1(int32_t size)
{
    if (size < 0)
        return;
    d->minSize1 = size;
    emit PropertyChanged(key("MinSize1"));
    d->layout();
}
int32_t Splitter::MinSize2() const
{
    return d->minSize2;
}
void Splitter::MinSize2(int32_t size)
{
    if (size < 0)
        return;
    d->minSize2 = size;
    emit PropertyChanged(key("MinSize2"));
    d->layout();
}
int32_t Splitter::MinSizeAux() const
{
    return d->minSizeAux;
}
void Splitter::MinSizeAux(int32_t size)
{
    if (size < 0)
        return;
    d->minSizeAux = size;
    emit PropertyChanged(key("MinSizeAux"));
    // Has to come before layout, which only reads the stored cross size.
    d->recomputeCrossSize();
    d->layout();
}

bool Splitter::ShowWhileDragging() const
{
    return d->showWhileDragging;
}
// Read on each drag move, so a change during a drag counts from the next move.
void Splitter::ShowWhileDragging(bool show)
{
    d->showWhileDragging = show;
    emit PropertyChanged(key("ShowWhileDragging"));
}

SplitterAppearanceConstants Splitter::SplitterAppearance() const
{
    return d->splitterAppearance;
}
void Splitter::SplitterAppearance(SplitterAppearanceConstants appearance)
{
    d->splitterAppearance = appearance;
    emit PropertyChanged(key("SplitterAppearance"));
}
SplitterBorderConstants Splitter::SplitterBorder() const
{
    return d->splitterBorder;
}
void Splitter::SplitterBorder(SplitterBorderConstants border)
{
    d->splitterBorder = border;
    emit PropertyChanged(key("SplitterBorder"));
}

PictureBox& Splitter::picSplitter() const
{
    return *d->bar;
}
bool Splitter::Dragging() const
{
    return d->dragging;
}
bool Splitter::LayoutEnabled() const
{
    return d->layoutEnabled;
}
int32_t Splitter::MinTotalSize() const
{
    return d->minTotalSize();
}
int32_t Splitter::CrossSize() const
{
    return d->crossSize;
}

// Sets the defaults through the public setters, so each one notifies. Appearance and BorderStyle
// are not set here and keep their field initialisers.
void Splitter::UserControl_InitProperties()
{
    d->begin();
    SplitterAppearance(SplitterAppearanceConstants::vb3D);
    SplitterBorder(SplitterBorderConstants::vbFixedSingle);
    SplitterColor(0x00404040);
    Orientation(SplitterOrientationConstants::vbHorizontal);
    SplitterSize(5);
    SplitterRatio(0.5f);
    Panel1(QString());
    Panel2(QString());
    MinSize1(17);
    MinSize2(17);
    MinSizeAux(17);
    ShowWhileDragging(true);
    d->end();
}

// Values pass through the setters and their checks: a stored SplitterSize of 0 is ignored and the
// current size stays. The ratio comes before the panel names and minimums, so these already lay
// out as they are read.
void Splitter::UserControl_ReadProperties(PropertyBag& bag)
{
    d->begin();
    SplitterAppearance(SplitterAppearanceConstants(bag.ReadProperty(key("SplitterAppearance"), int32_t(1))));
    SplitterBorder(SplitterBorderConstants(bag.ReadProperty(key("SplitterBorder"), int32_t(1))));
    SplitterColor(bag.ReadProperty(key("SplitterColor"), OLE_COLOR(0x00404040)));
    Orientation(SplitterOrientationConstants(bag.ReadProperty(key("Orientation"), int32_t(0))));
    SplitterSize(bag.ReadProperty(key("SplitterSize"), int16_t(5)));
    SplitterRatio(bag.ReadProperty(key("SplitterRatio"), 0.5f));
    Panel1(bag.ReadProperty(key("Panel1"), QString()));
    Panel2(bag.ReadProperty(key("Panel2"), QString()));
    MinSize1(bag.ReadProperty(key("MinSize1"), int32_t(17)));
    MinSize2(bag.ReadProperty(key("MinSize2"), int32_t(17)));
    MinSizeAux(bag.ReadProperty(key("MinSizeAux"), int32_t(17)));
    ShowWhileDragging(bag.ReadProperty(key("ShowWhileDragging"), true));
    Appearance(SplitterAppearanceConstants(bag.ReadProperty(key("Appearance"), int16_t(1))));
    BorderStyle(SplitterBorderConstants(bag.ReadProperty(key("BorderStyle"), int16_t(1))));
    d->end();
}

// Names, defaults and integer widths match those in UserControl_ReadProperties (Appearance and
// BorderStyle are 16-bit, the other enums 32-bit); change both together.
void Splitter::UserControl_WriteProperties(PropertyBag& bag)
{
    bag.WriteProperty(key("SplitterAppearance"), int32_t(d->splitterAppearance), int32_t(1));
    bag.WriteProperty(key("SplitterBorder"), int32_t(d->splitterBorder), int32_t(1));
    bag.WriteProperty(key("SplitterColor"), d->splitterColor, OLE_COLOR(0x00404040));
    bag.WriteProperty(key("Orientation"), int32_t(d->orientation), int32_t(0));
    bag.WriteProperty(key("SplitterSize"), d->splitterSize, int16_t(5));
    bag.WriteProperty(key("SplitterRatio"), d->ratio, 0.5f);
    bag.WriteProperty(key("Panel1"), d->panel1, QString());
    bag.WriteProperty(key("Panel2"), d->panel2, QString());
    bag.WriteProperty(key("MinSize1"), d->minSize1, int32_t(17));
    bag.WriteProperty(key("MinSize2"), d->minSize2, int32_t(17));
    bag.WriteProperty(key("MinSizeAux"), d->minSizeAux, int32_t(17));
    bag.WriteProperty(key("ShowWhileDragging"), d->showWhileDragging, true);
    bag.WriteProperty(key("Appearance"), int16_t(d->appearance), int16_t(1));
    bag.WriteProperty(key("BorderStyle"), int16_t(d->border), int16_t(1));
}

void Splitter::UserControl_Resize()
{
    d->recomputeCrossSize();
    // With layout enabled, moveBar replaces this size straight away; it lasts only while layout is
    // off.
    d->bar->resize(d->bar->width(), height());
    d->layout();
}

// Panels created since their names were set are found and placed here.
void Splitter::UserControl_Show()
{
    d->layout();
}

// Sees the events of the whole application, but only while a drag has it installed. Accepting
// ShortcutOverride makes Qt deliver Esc as an ordinary key press instead of firing a shortcut;
// that key press then cancels the drag and goes no further.
bool Splitter::eventFilter(QObject* watched, QEvent* event)
{
    if (d->dragging && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (keyEvent->key() == Qt::Key_Escape) {
            event->accept();
            if (event->type() == QEvent::KeyPress)
                d->cancelDrag();
            return true;
        }
    }
    return UserControl::eventFilter(watched, event);
}

} // namespace KestControls
