// SPDX-License-Identifier: MIT
#include "testkit/ModalForms.h"

#include "foundation/host/contract/Form.h"

#include <QAbstractButton>

namespace KestControls::TestKit {

namespace {

// Reads the buttons of the next modal form from inside a hook kept by Form, reports them and
// clicks the one asked for.
QString withoutMnemonic(QString text)
{
    // Doubled ampersands are parked first, so "R&&D &Yes" becomes "R&D Yes".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

} // namespace

void answerNextModal(const QString& caption, ModalSeen* seen)
{
    // The hook keeps the pointer itself, so `seen` must outlive it.
    Form::setModalHook([caption, seen](Form& form) {
        QAbstractButton* chosen = nullptr;
        ModalSeen shown { form.windowTitle(), {} };
        for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(&form))
                continue;
            const QString text = withoutMnemonic(button->text());
            shown.buttons << text;
            if (!chosen && text == caption && button->isEnabled())
                chosen = button;
        }
        // Filled before the click, whose handlers may already read it.
        if (seen)
            *seen = shown;
        if (chosen)
            chosen->click();
    });
}

} // namespace KestControls::TestKit
