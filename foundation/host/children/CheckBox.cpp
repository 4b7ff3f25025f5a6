// SPDX-License-Identifier: MIT
#include "foundation/host/children/CheckBox.h"

#include "foundation/core/KestError.h"
#include "foundation/host/children/ChildAppearance_p.h"
#include "foundation/host/children/ChildPaint.h"
#include "foundation/host/children/FollowedFont_p.h"
#include "foundation/host/contract/ErrorReport.h"
#include "foundation/host/contract/HostInput.h"
#include "foundation/host/contract/StdFont.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace KestControls {

class CheckBox::Private {
public:
    int16_t value = vbUnchecked;
    ChildAppearance appearance;
    // True between a left press on the box and the following release; mouseReleaseEvent needs it
    // to tell a full click from a stray release.
    bool pressed = false;
};

CheckBox::CheckBox(QWidget* parent)
    : IntrinsicControl(parent)
    , d(std::make_unique<Private>())
{
    setFocusPolicy(Qt::StrongFocus);
    // This callback serves caption and font changes. Colour changes repaint the box without it.
    d->appearance.attach(this, [this] { update(); });
}

CheckBox::~CheckBox() = default;

int16_t CheckBox::Value() const
{
    return d->value;
}
void CheckBox::Value(int16_t value)
{
    // Checked before anything is stored, so a refused value such as -1 or 3 leaves the box as it
    // was and raises no Click.
    if (value < vbUnchecked || value > vbGrayed)
        throw KestError(ErrorNumber::InvalidPropertyValue);
    // Compared before the assignment. Storing the same value again still repaints but stays
    // silent.
    const bool changed = value != d->value;
    d->value = value;
    update();
    // The new value is already in place, so a handler that reads Value gets the state after the
    // change.
    if (changed)
        ErrorReport::guard([this] { emit Click(); });
}

QString CheckBox::Caption() const
{
    return d->appearance.caption();
}
void CheckBox::Caption(const QString& caption)
{
    d->appearance.setCaption(caption);
}

OLE_COLOR CheckBox::BackColor() const
{
    return d->appearance.backColor();
}
void CheckBox::BackColor(OLE_COLOR color)
{
    d->appearance.setBackColor(color);
}
OLE_COLOR CheckBox::ForeColor() const
{
    return d->appearance.foreColor();
}
void CheckBox::ForeColor(OLE_COLOR color)
{
    d->appearance.setForeColor(color);
}

std::shared_ptr<StdFont> CheckBox::Font() const
{
    return d->appearance.font();
}
void CheckBox::Font(const std::shared_ptr<StdFont>& font)
{
    d->appearance.setFont(font);
}

void CheckBox::SetFocus()
{
    setFocus(Qt::OtherFocusReason);
}

// Mouse and space bar both come through here, and going through Value gives them the same repaint
// and Click as a change made by code.
void CheckBox::toggle()
{
    // Greyed counts as not ticked: repeated clicks on a greyed box go 2, 1, 0, 1. Only a call to
    // Value can bring the greyed state back.
    Value(d->value == vbChecked ? vbUnchecked : vbChecked);
}

void CheckBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), d->appearance.paintedBackColor());
    QStyleOptionButton option;
    option.initFrom(this);
    // Greyed maps to the style's third state, which is neither on nor off.
    option.state |= d->value == vbChecked ? QStyle::State_On
        : d->value == vbGrayed            ? QStyle::State_NoChange
                                          : QStyle::State_Off;
    option.text = d->appearance.caption();
    d->appearance.applyForeColor(option.palette);
    style()->drawControl(QStyle::CE_CheckBox, &option, &painter, this);
}

void CheckBox::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    d->pressed = event->button() == Qt::LeftButton;
}

void CheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // Dragging off the box before letting go cancels the click, since the release is still
    // delivered here but its position lies outside.
    const bool click
        = d->pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Reset whether or not this was a click, and before toggle() can run a handler.
    d->pressed = false;
    if (click)
        ErrorReport::guard([this] { toggle(); });
}

void CheckBox::keyPressEvent(QKeyEvent* event)
{
    // Holding the space bar would otherwise flip the box again and again. The repeats go on to the
    // base class like other keys.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        ErrorReport::guard([this] { toggle(); });
        return;
    }
    IntrinsicControl::keyPressEvent(event);
}

void CheckBox::keyReleaseEvent(QKeyEvent* event)
{
    // Kept in a local variable because KeyUp takes the code by reference. The base class receives
    // the event whatever the handler does.
    int16_t keyCode = HostInput::keyCodeOf(*event);
    ErrorReport::guard([&] { emit KeyUp(keyCode, HostInput::shiftOf(event->modifiers())); });
    IntrinsicControl::keyReleaseEvent(event);
}

} // namespace KestControls
