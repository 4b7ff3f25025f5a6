// SPDX-License-Identifier: MIT
#include "foundation/host/children/OptionButton.h"

#include "foundation/core/KestError.h"
#include "foundation/host/children/ChildAppearance_p.h"
#include "foundation/host/children/ChildPaint.h"
#include "foundation/host/children/FollowedFont_p.h"
#include "foundation/host/contract/ErrorReport.h"
#include "foundation/host/contract/StdFont.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace KestControls {

// Implements a radio button whose group is found afresh, by searching the parent's direct
// children, so there is no group list to maintain. The mouse, Space, the arrow keys and calling
// code all select through the Value setter, which clears the siblings and raises Click only when
// the button goes from clear to selected. Caption, colours and font live in a ChildAppearance,
// which is given a callback for repainting the button.
class OptionButton::Private {
public:
    bool value = false;
    ChildAppearance appearance;
    bool pressed = false;
};

OptionButton::OptionButton(QWidget* parent)
    : IntrinsicControl(parent)
    , d(std::make_unique<Private>())
{
    setFocusPolicy(Qt::StrongFocus);
    d->appearance.attach(this, [this] { update(); });
}

OptionButton::~OptionButton() = default;

bool OptionButton::Value() const
{
    return d->value;
}
void OptionButton::Value(bool value)
{
    // Must be worked out before the new value is stored. Setting True on a selected button
    // therefore raises no Click, and setting False clears this button alone, which can leave the
    // group with no selection.
    const bool becomesSelected = value && !d->value;
    d->value = value;
    if (value && parentWidget()) {
        // Only the direct children of the same container form the group.
        for (auto* other : parentWidget()->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly)) {
            // Siblings are cleared through the field, without a signal, and only the one that
            // changes is repainted.
            if (other != this && other->d->value) {
                other->d->value = false;
                other->update();
            }
        }
    }
    update();
    // Raised last, so a handler finds the group already settled, with the old selection cleared.
    if (becomesSelected)
        ErrorReport::guard([this] { emit Click(); });
}

QString OptionButton::Caption() const
{
    return d->appearance.caption();
}
void OptionButton::Caption(const QString& caption)
{
    d->appearance.setCaption(caption);
}

OLE_COLOR OptionButton::BackColor() const
{
    return d->appearance.backColor();
}
void OptionButton::BackColor(OLE_COLOR color)
{
    d->appearance.setBackColor(color);
}
OLE_COLOR OptionButton::ForeColor() const
{
    return d->appearance.foreColor();
}
void OptionButton::ForeColor(OLE_COLOR color)
{
    d->appearance.setForeColor(color);
}

std::shared_ptr<StdFont> OptionButton::Font() const
{
    return d->appearance.font();
}
void OptionButton::Font(const std::shared_ptr<StdFont>& font)
{
    d->appearance.setFont(font);
}

void OptionButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), d->appearance.paintedBackColor());
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= d->value ? QStyle::State_On : QStyle::State_Off;
    option.text = d->appearance.caption();
    d->appearance.applyForeColor(option.palette);
    style()->drawControl(QStyle::CE_RadioButton, &option, &painter, this);
}

void OptionButton::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // Pressing another button while the left one is held resets this, so the left release that
    // follows makes no click.
    d->pressed = event->button() == Qt::LeftButton;
}

void OptionButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // Needs a left press and a left release inside the button; dragging off before letting go
    // cancels the click.
    const bool click
        = d->pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    d->pressed = false;
    if (click)
        ErrorReport::guard([this] { Value(true); });
}

void OptionButton::keyPressEvent(QKeyEvent* event)
{
    // Selects on the press, not the release. Key repeat raises no further Click, since the button
    // is already selected.
    if (event->key() == Qt::Key_Space) {
        ErrorReport::guard([this] { Value(true); });
        return;
    }
    const bool forward = event->key() == Qt::Key_Down || event->key() == Qt::Key_Right;
    const bool backward = event->key() == Qt::Key_Up || event->key() == Qt::Key_Left;
    if ((forward || backward) && parentWidget()) {
        // The arrows move the selection through the group, wrapping at its ends, as a keyboard
        // user of an option group expects; options that cannot take the focus are passed over.
        const auto group = parentWidget()->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly);
        const auto count = group.size();
        const auto at = group.indexOf(this);
        for (qsizetype step = 1; at >= 0 && step < count; ++step) {
            // Going backward adds count - step rather than subtracting, which keeps the index from
            // turning negative: in a group of 4, from index 0, step 1 gives (0 + 3) % 4 = 3. Steps
            // stop short of count, so the search never comes back to this button.
            OptionButton* next = group.at((at + (forward ? step : count - step)) % count);
            if (next->isEnabled() && next->isVisibleTo(parentWidget())) {
                // Focus is requested before the selection, so that the Click handler runs after
                // the move.
                next->setFocus(Qt::TabFocusReason);
                ErrorReport::guard([next] { next->Value(true); });
                break;
            }
        }
        // The arrow is used up even when no other option could take the selection, and does not
        // reach the base class.
        event->accept();
        return;
    }
    IntrinsicControl::keyPressEvent(event);
}

} // namespace KestControls
