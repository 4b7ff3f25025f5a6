// SPDX-License-Identifier: MIT
#include "foundation/host/children/IntrinsicControl.h"

#include "foundation/host/contract/ExtenderObject.h"
#include "foundation/host/contract/Screen.h"

namespace KestControls {

// Maps the host's common properties onto a QWidget. The four place setters all end in Move, which
// hands the work to an ExtenderObject; Left and Top are read through one too, Width and Height
// from the widget's pixel size through Screen. Tag and index are stored here, the other properties
// in the QWidget itself.
class IntrinsicControl::Private {
public:
    QString tag;
    int16_t index = -1;
};

IntrinsicControl::IntrinsicControl(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<Private>())
{
}

IntrinsicControl::~IntrinsicControl() = default;

void IntrinsicControl::takeFocusThrough(QWidget* inner)
{
    setFocusProxy(inner);
    // The policy is read once, so a later change on the inner widget is not copied to the child.
    setFocusPolicy(inner->focusPolicy());
}

float IntrinsicControl::Left() const
{
    return ExtenderObject(const_cast<IntrinsicControl*>(this)).Left();
}
void IntrinsicControl::Left(float twips)
{
    Move(twips);
}
float IntrinsicControl::Top() const
{
    return ExtenderObject(const_cast<IntrinsicControl*>(this)).Top();
}
void IntrinsicControl::Top(float twips)
{
    // Move cannot skip its left argument, so the current value is passed back in; the size is left
    // out and stays.
    Move(Left(), twips);
}
float IntrinsicControl::Width() const
{
    return Screen::twipsX(width());
}
void IntrinsicControl::Width(float twips)
{
    Move(Left(), Top(), twips);
}
float IntrinsicControl::Height() const
{
    return Screen::twipsY(height());
}
void IntrinsicControl::Height(float twips)
{
    Move(Left(), Top(), Width(), twips);
}

void IntrinsicControl::Move(
    float left, std::optional<float> top, std::optional<float> width, std::optional<float> height)
{
    ExtenderObject(this).Move(left, top, width, height);
}

bool IntrinsicControl::Visible() const
{
    // isHidden looks at the widget's own state, whereas isVisible would also be false while a
    // parent is hidden.
    return !isHidden();
}
void IntrinsicControl::Visible(bool visible)
{
    setVisible(visible);
}
bool IntrinsicControl::Enabled() const
{
    return isEnabled();
}
void IntrinsicControl::Enabled(bool enabled)
{
    setEnabled(enabled);
}
QString IntrinsicControl::ToolTipText() const
{
    return toolTip();
}
void IntrinsicControl::ToolTipText(const QString& text)
{
    setToolTip(text);
}
QString IntrinsicControl::Tag() const
{
    return d->tag;
}
void IntrinsicControl::Tag(const QString& tag)
{
    d->tag = tag;
}

int16_t IntrinsicControl::Index() const
{
    return d->index;
}
void IntrinsicControl::setIndex(int16_t index)
{
    d->index = index;
}

} // namespace KestControls
