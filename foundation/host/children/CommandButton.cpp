// SPDX-License-Identifier: MIT
#include "foundation/host/children/CommandButton.h"

#include "foundation/host/contract/ErrorReport.h"

#include <QPushButton>

namespace KestControls {

// Wraps a QPushButton that fills the control and does the drawing, input and focus work. Caption
// and Default are stored in that button alone, while Cancel and CausesValidation are plain flags
// kept here that change nothing on the button. A click travels from the button's clicked signal to
// Click.
class CommandButton::Private {
public:
    explicit Private(CommandButton* owner)
        : button(new QPushButton(owner))
    {
    }

    QPushButton* const button;
    bool cancel = false;
    bool causesValidation = true;
};

CommandButton::CommandButton(QWidget* parent)
    : IntrinsicControl(parent)
    , d(std::make_unique<Private>(this))
{
    takeFocusThrough(d->button);
    // Inside a QDialog an auto-default button takes over the default role when it gets the focus,
    // which would override what Default was set to.
    d->button->setAutoDefault(false);
    d->button->setGeometry(rect());
    // Handlers run synchronously inside the emit, and Qt does not support exceptions thrown
    // through its event delivery, so the emit stays inside the guard.
    connect(d->button, &QPushButton::clicked, this, [this] { ErrorReport::guard([this] { emit Click(); }); });
}

CommandButton::~CommandButton() = default;

QPushButton* CommandButton::pushButton() const
{
    return d->button;
}

QString CommandButton::Caption() const
{
    return d->button->text();
}
void CommandButton::Caption(const QString& caption)
{
    d->button->setText(caption);
}
bool CommandButton::Default() const
{
    return d->button->isDefault();
}
void CommandButton::Default(bool isDefault)
{
    d->button->setDefault(isDefault);
}
bool CommandButton::Cancel() const
{
    return d->cancel;
}
void CommandButton::Cancel(bool isCancel)
{
    d->cancel = isCancel;
}
bool CommandButton::CausesValidation() const
{
    return d->causesValidation;
}
void CommandButton::CausesValidation(bool causes)
{
    d->causesValidation = causes;
}

void CommandButton::SetFocus()
{
    d->button->setFocus(Qt::OtherFocusReason);
}

void CommandButton::resizeEvent(QResizeEvent*)
{
    d->button->setGeometry(rect());
}

} // namespace KestControls
