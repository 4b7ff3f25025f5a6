/*
 * Implements a radio button whose group is the option buttons that are direct children of the same
 * parent widget. Mouse and space bar both end in Value(true), which clears the other buttons of
 * the group, repaints and raises Click, so code and user select by the same path. There is no
 * separate group object: the state lives in each button's Private and is brought into line at the
 * moment one is selected.
 */
#include "foundation/host/OptionButton.h"

#include "foundation/gdi/Gdi.h"
#include "foundation/host/ErrorReport.h"
#include "foundation/host/FollowedFont_p.h"
#include "foundation/host/KestError.h"
#include "foundation/host/StdFont.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace KestControls {

class OptionButton::Private {
public:
    bool value = false;
    QString caption;
    OLE_COLOR backColor = 0x8000000F;
    OLE_COLOR foreColor = 0x80000012;
    FollowedFont font;
    // Set by a left press and cleared by the next release, so a release counts as a click only if
    // the press began here.
    bool pressed = false;
};

OptionButton::OptionButton(QWidget* parent)
    : IntrinsicControl(parent)
    , d(std::make_unique<Private>())
{
    setFocusPolicy(Qt::StrongFocus);
    d->font.attach(this, [this] { update(); });
}

OptionButton::~OptionButton() = default;

bool OptionButton::Value() const
{
    return d->value;
}
void OptionButton::Value(bool value)
{
    // Must be read before the assignment below, which would otherwise hide the change. Selecting a
    // button that is already selected raises no Click.
    const bool becomesSelected = value && !d->value;
    d->value = value;
    // Setting false skips this block, so a group can be left with no button selected. Without a
    // parent there is no group to clear.
    if (value && parentWidget()) {
        // Only the direct children of the same container form the group.
        for (auto* other : parentWidget()->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly)) {
            if (other != this && other->d->value) {
                // Written directly instead of through Value(false): the other button only needs
                // its flag and a repaint, and it raises no event.
                other->d->value = false;
                other->update();
            }
        }
    }
    update();
    // Raised last, so a handler already sees this button selected and the rest of the group
    // cleared.
    if (becomesSelected)
        ErrorReport::Guard([this] { emit Click(); });
}

QString OptionButton::Caption() const
{
    return d->caption;
}
void OptionButton::Caption(const QString& caption)
{
    d->caption = caption;
    update();
}

OLE_COLOR OptionButton::BackColor() const
{
    return d->backColor;
}
void OptionButton::BackColor(OLE_COLOR color)
{
    d->backColor = color;
    update();
}
OLE_COLOR OptionButton::ForeColor() const
{
    return d->foreColor;
}
void OptionButton::ForeColor(OLE_COLOR color)
{
    d->foreColor = color;
    update();
}

std::shared_ptr<StdFont> OptionButton::Font() const
{
    return d->font.get();
}
void OptionButton::Font(const std::shared_ptr<StdFont>& font)
{
    d->font.set(font);
}

void OptionButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), gdi::toQColor(d->backColor, Qt::black));
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= d->value ? QStyle::State_On : QStyle::State_Off;
    option.text = d->caption;
    // The colour goes into both text roles, so the caption takes it whichever of the two the style
    // draws with.
    option.palette.setColor(QPalette::WindowText, gdi::toQColor(d->foreColor, Qt::black));
    option.palette.setColor(QPalette::ButtonText, gdi::toQColor(d->foreColor, Qt::black));
    style()->drawControl(QStyle::CE_RadioButton, &option, &painter, this);
}

void OptionButton::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // Pressing any other button resets the flag, which cancels a left click in progress.
    d->pressed = event->button() == Qt::LeftButton;
}

void OptionButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const bool click
        = d->pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared before Value(true) runs, so a Click handler never finds a press still pending.
    d->pressed = false;
    if (click)
        ErrorReport::Guard([this] { Value(true); });
}

void OptionButton::keyPressEvent(QKeyEvent* event)
{
    // Auto-repeat needs no check here: repeated Value(true) calls find the button selected and
    // raise nothing more.
    if (event->key() == Qt::Key_Space) {
        ErrorReport::Guard([this] { Value(true); });
        return;
    }
    IntrinsicControl::keyPressEvent(event);
}

} // namespace KestControls
