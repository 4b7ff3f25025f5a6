// SPDX-License-Identifier: MIT
// Qt's input events in the host's numbers: mouse buttons 1 left, 2 right, 4 middle; shift
// states 1 Shift, 2 Ctrl, 4 Alt; key codes as the platform's virtual keys; typed characters as
// KeyPress codes.
#pragma once

#include "kestcontrols_export.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <cstdint>
#include <functional>
#include <memory>

class QAbstractButton;
class QWidget;

namespace KestControls::HostInput {

KESTCONTROLS_TEST_EXPORT int16_t buttonOf(Qt::MouseButton button);
KESTCONTROLS_TEST_EXPORT int16_t buttonsOf(Qt::MouseButtons buttons);
KESTCONTROLS_TEST_EXPORT int16_t shiftOf(Qt::KeyboardModifiers modifiers);
// The virtual-key code of a key event (0 for a key the host has no code for).
KESTCONTROLS_TEST_EXPORT int16_t keyCodeOf(const QKeyEvent& event);
// The character a key press types, as KeyPress receives it (0 when it types none).
KESTCONTROLS_TEST_EXPORT int16_t keyAsciiOf(const QKeyEvent& event);
// The key press to deliver after a KeyPress handler left `keyAscii`: the original event when
// unchanged, one typing the replacement otherwise, nullptr when the handler dropped it (0).
KESTCONTROLS_TEST_EXPORT std::unique_ptr<QKeyEvent> afterKeyPress(const QKeyEvent& event, int16_t keyAscii);

// Enter and Escape belong to a window before the control with the focus, as on the classic host:
// a window with a default or cancel button answers them first, so no key filter of a field
// (KeyDown, KeyPress) can swallow them, and the field sees neither the press nor its release.
// Enter typed on a push button clicks that button, elsewhere the default button; Escape clicks
// the cancel button; each only while the button is visible and enabled. Otherwise the key goes
// to the control as before. A widget that needs the key itself keeps it by accepting its
// ShortcutOverride (a multi-line editor keeps Enter); Enter with Ctrl, Alt or Shift is never
// taken.
struct WindowKeys {
    // False while the window leaves both keys to its controls (a form being designed); none
    // means always true.
    std::function<bool()> answering;
    std::function<QAbstractButton*()> defaultButton;
    std::function<QAbstractButton*()> cancelButton;
};
// Makes `window` answer Enter and Escape so for the widgets placed on it. A key goes to the
// nearest such ancestor of the widget it is typed on, within that widget's window.
KESTCONTROLS_EXPORT void answerEnterAndEscape(QWidget& window, WindowKeys keys);

// The host's click rule: the left button pressed and then released over the widget is a Click;
// the release that ends a double click is not.
class ClickTracker {
public:
    void pressed(const QMouseEvent& event) { m_pending = event.button() == Qt::LeftButton; }
    // True when this release completes a click inside `area`.
    bool released(const QMouseEvent& event, const QRect& area)
    {
        const bool click
            = m_pending && event.button() == Qt::LeftButton && area.contains(event.position().toPoint());
        m_pending = false;
        return click;
    }
    // True when it is the left button's double click (which DblClick reports).
    bool doubleClicked(const QMouseEvent& event)
    {
        m_pending = false;
        return event.button() == Qt::LeftButton;
    }

private:
    bool m_pending = false;
};

} // namespace KestControls::HostInput
