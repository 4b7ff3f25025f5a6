// Qt's input events in the host's numbers: mouse buttons 1 left, 2 right, 4 middle; shift
// states 1 Shift, 2 Ctrl, 4 Alt; key codes as the platform's virtual keys; typed characters as
// KeyPress codes.
#pragma once

#include "kestcontrols_export.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <cstdint>
#include <memory>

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

// The host's click rule: the left button pressed and then released over the widget is a Click;
// the release that ends a double click is not.
class ClickTracker
{
public:
    void pressed(const QMouseEvent& event) { m_pending = event.button() == Qt::LeftButton; }
    // True when this release completes a click inside `area`.
    bool released(const QMouseEvent& event, const QRect& area)
    {
        const bool click = m_pending && event.button() == Qt::LeftButton && area.contains(event.position().toPoint());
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
