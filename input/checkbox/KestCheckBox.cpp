// SPDX-License-Identifier: MIT
#include "input/checkbox/KestCheckBox.h"

#include "foundation/core/KestError.h"
#include "foundation/gdi/Gdi.h"
#include "foundation/host/children/Label.h"
#include "foundation/host/children/TimerControl.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/LoadPicture.h"
#include "foundation/host/contract/Scheduler.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/cursor/CursorService.h"
#include "input/checkbox/CheckGlyph_p.h"

#include <QKeyEvent>
#include <QPainter>
#include <array>
#include <cmath>

namespace KestControls {

namespace {

// The order is a contract: loadGlyphs fills the six slots from resources numbered 1 to 6 in this
// order, and drawGlyph reaches a slot by adding a Look to the first entry of its half.
enum Glyph { CheckedNormal, CheckedHot, CheckedPressed, UncheckedNormal, UncheckedHot, UncheckedPressed };
// Normal, Hot and Pressed must stay 0, 1 and 2, as they serve as offsets into Glyph.
enum class Look { Normal, Hot, Pressed };

constexpr int16_t vbKeySpace = 32;

QString key(const char* name)
{
    return QLatin1String(name);
}

} // namespace

// The state and drawing behind the control. Public setters store a value, raise PropertyChanged
// and end in paint or sizeToCaption. Input handlers draw a look at once with drawGlyph, and toggle
// changes the value when the mouse or Space is released. The hot look depends on polling: a mouse
// move starts the timer, and tick draws the look and stops the timer once the cursor has left.
class KestCheckBox::Private {
public:
    explicit Private(KestCheckBox* control)
        : q(control)
    {
        label = new Label(q);
        label->setObjectName(QStringLiteral("lblCaption"));
        label->BackStyle(Label::Transparent);
        label->AutoSize(true);
        // The control takes the caption's mouse too, so the box and its caption are one target.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        timer = new TimerControl(q);
        timer->setObjectName(QStringLiteral("tmrMouseOver"));
        timer->Enabled(false);
        // Ten milliseconds between looks at the cursor, so the hot look follows it closely; the
        // timer runs only from a mouse move until the cursor is found outside.
        timer->Interval(10);
        QObject::connect(timer, &TimerControl::Timer, q, [this] { tick(); });
    }

    bool checked() const { return int32_t(value) != 0; }

    // The cursor within the window's rectangle, edges included.
    bool mouseIsOverControl() const
    {
        // The cursor is read here and not taken from event coordinates, so tick, which has none,
        // and the double click, which passes zeros, can use the same test.
        const QPoint at = Services::get<CursorService>().GetCursorPos();
        const QPoint topLeft = q->mapToGlobal(QPoint(0, 0));
        return at.x() >= topLeft.x() && at.x() <= topLeft.x() + q->width() && at.y() >= topLeft.y()
            && at.y() <= topLeft.y() + q->height();
    }

    void drawGlyph(Look look)
    {
        const int base = checked() ? CheckedNormal : UncheckedNormal;
        // Unchecked and pressed gives 3 + 2 = 5, the last slot.
        const auto& picture = glyphs[size_t(base + int(look))];
        const int glyphHeight = picture ? picture->pixelHeight() : 0;
        // Centres the glyph, one pixel low. Halves round to the even number in the default
        // rounding mode: with a 16-pixel glyph, a height of 25 gives 5.5 and so 6, while 23 gives
        // 4.5 and so 4.
        const int top = int(std::nearbyint(q->height() / 2.0 - glyphHeight / 2.0 + 1));
        CheckGlyph::draw(q->Surface().hDC(), top, picture, q->Surface().BackColor());
    }

    void paint()
    {
        value = checked() ? Value::Checked : Value::Unchecked;
        q->Surface().Refresh();
    }

    // The six pictures of `style`; the current ones stay when any is missing.
    void loadGlyphs(KestCheckBoxStyles style)
    {
        static constexpr const char* prefixes[] = { "DEF", "DIA", "ROU" };
        const int32_t s = int32_t(style);
        // The check must come before the prefix table is indexed; a number read from a property
        // bag can be outside it.
        if (s < 0 || s > 2)
            throw KestError(ErrorNumber::ResourceNotFound,
                QStringLiteral("Resource with identifier '%1' not found").arg(s));
        // Loaded into a local array first, so an exception part way leaves the glyphs in use
        // untouched. Style 1 with i = 4 asks for "DIA5", the unchecked hot picture.
        std::array<std::shared_ptr<StdPicture>, 6> loaded;
        for (size_t i = 0; i < loaded.size(); ++i)
            loaded[i] = LoadResPicture(QLatin1String(prefixes[s]) + QString::number(i + 1));
        q->Surface().Cls();
        glyphs = loaded;
        paint();
    }

    void sizeToCaption()
    {
        // Setting the width or height below can raise UserControl_Resize, which calls this method
        // again; the flag ends that nested call.
        if (sizing)
            return;
        sizing = true;
        label->Left(310);
        // The caption starts at 310, so 130 remains to its right. A label of 1000 by 200 makes a
        // control of 1440 by 300, with the label's top at 150 - 100 + 5 = 55.
        const float width = label->Width() + 440, height = label->Height() + 100;
        if (q->Surface().Width() != width)
            q->Surface().Width(width);
        if (q->Surface().Height() != height)
            q->Surface().Height(height);
        label->Top(q->Surface().Height() / 2 - label->Height() / 2 + 5);
        sizing = false;
        paint();
    }

    void tick()
    {
        DoEvents();
        if (mouseIsOverControl()) {
            // The hot glyph is drawn once on entry, not at every tick.
            if (!mouseIsOver) {
                drawGlyph(Look::Hot);
                mouseIsOver = true;
            }
        } else {
            drawGlyph(Look::Normal);
            mouseIsOver = false;
            timer->Enabled(false);
        }
    }

    void toggle()
    {
        // The value changes and is drawn before Click, so a handler reads the new state.
        value = checked() ? Value::Unchecked : Value::Checked;
        drawGlyph(Look::Normal);
        emit q->Click();
        // Cleared so that the next tick with the cursor still over the control draws the hot look
        // again, over the normal one drawn above.
        mouseIsOver = false;
    }

    KestCheckBox* const q;
    Label* label = nullptr;
    TimerControl* timer = nullptr;
    std::array<std::shared_ptr<StdPicture>, 6> glyphs;
    // May hold any number until paint reduces it to 0 or 1.
    KestControls::Value value = Value::Unchecked;
    KestCheckBoxStyles style = KestCheckBoxStyles::kcbDefault;
    bool enabled = true;
    bool mouseIsOver = false;
    bool sizing = false;
    // Set by a plain Space press and cleared by its release or by losing the focus.
    bool spaceDown = false;
};

KestCheckBox::KestCheckBox(QWidget* parent, Creation how)
    : UserControl(parent)
    , d(std::make_unique<Private>(this))
{
    // The size a new check box has before its caption is measured.
    Surface().Width(525);
    Surface().Height(225);
    d->loadGlyphs(KestCheckBoxStyles::kcbDefault);
    initialize(how);
}

KestCheckBox::~KestCheckBox()
{
    // Called here because d and this class's overrides still exist; by the time the base
    // destructor runs, both are gone.
    terminate();
}

QString KestCheckBox::Caption() const
{
    return d->label->Caption();
}
void KestCheckBox::Caption(const QString& caption)
{
    d->label->Caption(caption);
    // Handlers run before the control is resized: they see the new caption but the old size.
    emit PropertyChanged(key("Caption"));
    d->sizeToCaption();
}

OLE_COLOR KestCheckBox::CaptionForeColor() const
{
    return d->label->ForeColor();
}
void KestCheckBox::CaptionForeColor(OLE_COLOR color)
{
    d->label->ForeColor(color);
    emit PropertyChanged(key("CaptionForeColor"));
    d->paint();
}

OLE_COLOR KestCheckBox::CaptionBackColor() const
{
    return Surface().BackColor();
}
void KestCheckBox::CaptionBackColor(OLE_COLOR color)
{
    // One colour serves the whole control: the label is transparent, and drawGlyph fills the
    // glyph's cell with it.
    Surface().BackColor(color);
    emit PropertyChanged(key("CaptionBackColor"));
    d->paint();
}

std::shared_ptr<StdFont> KestCheckBox::Font() const
{
    return d->label->Font();
}
void KestCheckBox::Font(const std::shared_ptr<StdFont>& font)
{
    // The old font may live on elsewhere, and its changes must no longer resize this control. It
    // also keeps a font that is set twice from being connected twice.
    if (auto old = d->label->Font())
        disconnect(old.get(), nullptr, this, nullptr);
    d->label->Font(font);
    if (font)
        connect(font.get(), &StdFont::FontChanged, this, [this] { d->sizeToCaption(); });
    emit PropertyChanged(key("Font"));
    d->sizeToCaption();
}

KestControls::Value KestCheckBox::Value() const
{
    return d->value;
}
void KestCheckBox::Value(KestControls::Value value)
{
    d->value = value;
    // Raised before paint reduces the number, so a handler that reads Value after a 2 was set
    // still gets 2.
    emit PropertyChanged(key("Value"));
    d->paint();
}

KestCheckBoxStyles KestCheckBox::CheckStyle() const
{
    return d->style;
}
void KestCheckBox::CheckStyle(KestCheckBoxStyles style)
{
    // The style is kept only with its pictures, so that a saved style always reads back.
    try {
        d->loadGlyphs(style);
    } catch (const KestError& error) {
        raiseError(error);
        return;
    }
    d->style = style;
    emit PropertyChanged(key("CheckStyle"));
}

bool KestCheckBox::Enabled() const
{
    return d->enabled;
}
void KestCheckBox::Enabled(bool enabled)
{
    d->enabled = enabled;
    emit PropertyChanged(key("Enabled"));
    setEnabled(enabled);
    // Only the label is told; the glyphs have no disabled look, so the box keeps its picture.
    d->label->Enabled(enabled);
}

Label& KestCheckBox::lblCaption() const
{
    return *d->label;
}
TimerControl& KestCheckBox::tmrMouseOver() const
{
    return *d->timer;
}
std::shared_ptr<StdPicture> KestCheckBox::glyph(int index) const
{
    return index >= 0 && index < 6 ? d->glyphs[size_t(index)] : nullptr;
}
bool KestCheckBox::MouseIsOver() const
{
    return d->mouseIsOver;
}

void KestCheckBox::UserControl_InitProperties()
{
    // Font and Caption each measure again, so after the last call the size fits both.
    CaptionBackColor(Ambient().BackColor());
    CaptionForeColor(Ambient().ForeColor());
    Font(Ambient().Font());
    Caption(Ambient().DisplayName());
}

void KestCheckBox::UserControl_ReadProperties(PropertyBag& bag)
{
    Caption(bag.ReadProperty(key("Caption"), QString()));
    CaptionForeColor(bag.ReadProperty(key("CaptionForeColor"), Ambient().ForeColor()));
    CaptionBackColor(bag.ReadProperty(key("CaptionBackColor"), Ambient().BackColor()));
    Font(bag.ReadProperty(key("Font"), Ambient().Font()));
    Value(KestControls::Value(bag.ReadProperty(key("Value"), int32_t(0))));
    Enabled(bag.ReadProperty(key("Enabled"), true));
    // Comes last, so the other properties are already in place if a stored style is refused.
    CheckStyle(KestCheckBoxStyles(bag.ReadProperty(key("CheckStyle"), int32_t(0))));
}

void KestCheckBox::UserControl_WriteProperties(PropertyBag& bag)
{
    // The defaults here must match those in UserControl_ReadProperties, which apply when the bag
    // has no entry.
    bag.WriteProperty(key("CaptionBackColor"), CaptionBackColor(), Ambient().BackColor());
    bag.WriteProperty(key("Caption"), Caption(), QString());
    bag.WriteProperty(key("CaptionForeColor"), CaptionForeColor(), Ambient().ForeColor());
    bag.WriteProperty(key("Font"), Font(), Ambient().Font());
    bag.WriteProperty(key("Value"), int32_t(d->value), int32_t(0));
    bag.WriteProperty(key("Enabled"), d->enabled, true);
    bag.WriteProperty(key("CheckStyle"), int32_t(d->style), int32_t(0));
}

void KestCheckBox::UserControl_Resize()
{
    // A size given from outside does not last: the control returns to the size of its caption.
    d->sizeToCaption();
}

void KestCheckBox::UserControl_Show()
{
    d->paint();
    // The setters are called with the stored values, so showing the control raises PropertyChanged
    // for Enabled and Value even when nothing changed.
    Enabled(d->enabled);
    Value(d->value);
    d->loadGlyphs(d->style);
    d->paint();
}

void KestCheckBox::UserControl_Paint()
{
    d->drawGlyph(Look::Normal);
    if (!hasFocus())
        return;
    // The focus: a dotted frame one pixel round the caption.
    const QRect around = d->label->geometry().adjusted(-1, -1, 1, 1);
    gdi::paintOnDC(Surface().hDC(), [around](QPainter& painter) {
        const QColor ink(0, 0, 0);
        // QRect's right and bottom are inclusive. A label 50 wide at x = 20 gives a frame from 19
        // to 70, with dots at 19, 21 and so on to 69; the loop below draws column 70.
        for (int x = around.left(); x <= around.right(); x += 2) {
            painter.fillRect(QRect(x, around.top(), 1, 1), ink);
            painter.fillRect(QRect(x, around.bottom(), 1, 1), ink);
        }
        for (int y = around.top(); y <= around.bottom(); y += 2) {
            painter.fillRect(QRect(around.left(), y, 1, 1), ink);
            painter.fillRect(QRect(around.right(), y, 1, 1), ink);
        }
    });
}

void KestCheckBox::UserControl_MouseDown(int16_t, int16_t, float, float)
{
    // Only the look changes here; the value waits for the release.
    if (d->mouseIsOverControl())
        d->drawGlyph(Look::Pressed);
}

void KestCheckBox::UserControl_MouseMove(int16_t, int16_t, float, float)
{
    d->timer->Enabled(true);
}

void KestCheckBox::UserControl_MouseUp(int16_t, int16_t, float, float)
{
    // Releasing outside the control cancels the press.
    if (d->mouseIsOverControl())
        d->toggle();
}

// The second press of a double click arrives as a double click: it presses the box like the
// first, so the release that follows toggles again.
void KestCheckBox::UserControl_DblClick()
{
    // The arguments are ignored there.
    UserControl_MouseDown(1, 0, 0, 0);
}

void KestCheckBox::UserControl_KeyDown(int16_t& keyCode, int16_t shift)
{
    if (keyCode != vbKeySpace || shift != 0)
        return;
    d->spaceDown = true;
    d->drawGlyph(Look::Pressed);
}

void KestCheckBox::UserControl_KeyUp(int16_t& keyCode, int16_t)
{
    // A Space pressed in another control and released here does not toggle. Shift is not tested,
    // since the press already decided.
    if (keyCode != vbKeySpace || !d->spaceDown)
        return;
    d->spaceDown = false;
    d->toggle();
}

void KestCheckBox::UserControl_GotFocus()
{
    Surface().Refresh();
}
void KestCheckBox::UserControl_LostFocus()
{
    // Cancels a press in progress, so a later release does not toggle.
    d->spaceDown = false;
    Surface().Refresh();
}

// A held Space repeats its press and release; only the last release toggles.
void KestCheckBox::keyReleaseEvent(QKeyEvent* event)
{
    // Without this, each repeated release would reach UserControl_KeyUp and toggle, as the
    // repeated press sets spaceDown again.
    if (event->isAutoRepeat()) {
        event->accept();
        return;
    }
    UserControl::keyReleaseEvent(event);
}

} // namespace KestControls
