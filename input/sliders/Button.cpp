// SPDX-License-Identifier: MIT
#include "input/sliders/Button.h"

#include "foundation/host/children/Image.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "input/sliders/SliderPictures_p.h"

namespace KestControls {

using SliderPictures::Look;

// Shows a button by copying pictures between images: six hidden ones keep the looks, and a single
// visible one receives the look that fits the symbol and state. Property setters and mouse
// handlers change the state kept here and then call show(), which finds the source image through
// look(). The private part must exist before initialize() runs, because the property and mouse
// handlers work through it.
class Button::Private {
public:
    explicit Private(Button* control)
        : q(control)
    {
        img = store("img");
        // store() hides what it creates, so the displayed image has to be made visible again.
        img->Visible(true);
        // The button itself takes the mouse, so the whole square is one target with one cursor.
        img->setAttribute(Qt::WA_TransparentForMouseEvents);
        minusUp = store("imgMinusUp");
        minusUp->Picture(SliderPictures::button(false, Look::Up));
        minusDown = store("imgMinusDown");
        minusDown->Picture(SliderPictures::button(false, Look::Down));
        minusDisabled = store("imgMinusDisabled");
        minusDisabled->Picture(SliderPictures::button(false, Look::Disabled));
        plusUp = store("imgPlusUp");
        plusUp->Picture(SliderPictures::button(true, Look::Up));
        plusDown = store("imgPlusDown");
        plusDown->Picture(SliderPictures::button(true, Look::Down));
        plusDisabled = store("imgPlusDisabled");
        plusDisabled->Picture(SliderPictures::button(true, Look::Disabled));
        // Sibling widgets created later lie on top in Qt, so the displayed image, created first,
        // is brought to the front.
        img->raise();
        // The member initializers have already run, so this shows the minus sign in its up look.
        show(Look::Up);
    }

    // The image gets the button as its parent, and Qt deletes children with their parent, so the
    // plain pointers kept here need no delete.
    Image* store(const char* name)
    {
        auto* image = new Image(q);
        image->setObjectName(QLatin1String(name));
        image->Move(0, 0, Size, Size);
        image->Visible(false);
        return image;
    }

    // The picture of the current symbol in one look; none for a symbol that is neither.
    Image* look(Look which) const
    {
        // Compared as a number because a stored value is cast to SymbolType unchecked. A 5, for
        // example, yields nullptr here, and show() then leaves the old picture standing.
        const int32_t s = int32_t(symbol);
        if (s != 0 && s != 1)
            return nullptr;
        const bool plus = s == 1;
        switch (which) {
        case Look::Up:
            return plus ? plusUp : minusUp;
        case Look::Down:
            return plus ? plusDown : minusDown;
        case Look::Disabled:
            return plus ? plusDisabled : minusDisabled;
        }
        return nullptr;
    }

    void show(Look which)
    {
        if (Image* source = look(which))
            img->Picture(source->Picture());
    }

    Button* const q;
    Image* img = nullptr;
    Image *minusUp = nullptr, *minusDown = nullptr, *minusDisabled = nullptr;
    Image *plusUp = nullptr, *plusDown = nullptr, *plusDisabled = nullptr;
    SymbolType symbol = SymbolType::Minus;
    bool enabled = true;
};

Button::Button(QWidget* parent, Creation how)
    : UserControl(parent)
    , d(std::make_unique<Private>(this))
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    // Comes last, when d is set and virtual calls reach this class's overrides.
    initialize(how);
}

Button::~Button()
{
    // Called here rather than left to the base destructor: d is still alive and virtual calls
    // still reach this class.
    terminate();
}

SymbolType Button::Symbol() const
{
    return d->symbol;
}
void Button::Symbol(SymbolType symbol)
{
    d->symbol = symbol;
    emit PropertyChanged(QStringLiteral("Symbol"));
    d->show(Look::Up);
}

bool Button::Enabled() const
{
    return d->enabled;
}
// The cursor changes along with the look: a hand while enabled, an arrow while disabled.
void Button::Enabled(bool enabled)
{
    d->enabled = enabled;
    emit PropertyChanged(QStringLiteral("Enabled"));
    setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    d->show(enabled ? Look::Up : Look::Disabled);
}

Image& Button::img() const
{
    return *d->img;
}
Image& Button::imgMinusUp() const
{
    return *d->minusUp;
}
Image& Button::imgMinusDown() const
{
    return *d->minusDown;
}
Image& Button::imgMinusDisabled() const
{
    return *d->minusDisabled;
}
Image& Button::imgPlusUp() const
{
    return *d->plusUp;
}
Image& Button::imgPlusDown() const
{
    return *d->plusDown;
}
Image& Button::imgPlusDisabled() const
{
    return *d->plusDisabled;
}

void Button::UserControl_InitProperties()
{
    Symbol(SymbolType::Minus);
    Enabled(true);
}

void Button::UserControl_ReadProperties(PropertyBag& bag)
{
    // Symbol goes first because its setter ends by showing the up look. Enabled then chooses the
    // final look; in the reverse order a button stored as disabled would come up looking enabled.
    Symbol(SymbolType(bag.ReadProperty(QStringLiteral("Symbol"), int32_t(0))));
    Enabled(bag.ReadProperty(QStringLiteral("Enabled"), true));
}

void Button::UserControl_WriteProperties(PropertyBag& bag)
{
    // The last arguments are the defaults and must stay equal to those in
    // UserControl_ReadProperties, 0 and true.
    bag.WriteProperty(QStringLiteral("Symbol"), int32_t(d->symbol), int32_t(0));
    bag.WriteProperty(QStringLiteral("Enabled"), d->enabled, true);
}

void Button::UserControl_Resize()
{
    // Written only when different, so a resize caused by the correction itself finds nothing left
    // to do: a width of 300 becomes 255, and the next pass skips it.
    if (Surface().Width() != Size)
        Surface().Width(Size);
    if (Surface().Height() != Size)
        Surface().Height(Size);
}

void Button::UserControl_MouseDown(int16_t, int16_t, float, float)
{
    if (d->enabled)
        d->show(Look::Down);
}

void Button::UserControl_MouseUp(int16_t, int16_t, float, float)
{
    // A button disabled between press and release keeps its disabled look and raises no Click.
    if (!d->enabled)
        return;
    // The up look is restored before Click, so a handler that disables the button has the last
    // word on its picture.
    d->show(Look::Up);
    emit Click();
}

} // namespace KestControls
