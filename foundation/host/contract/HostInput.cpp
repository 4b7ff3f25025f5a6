// SPDX-License-Identifier: MIT
#include "foundation/host/contract/HostInput.h"

#include "foundation/host/contract/ErrorReport.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace KestControls::HostInput {

namespace {

// Held by a window that answers Enter and Escape, as its child.
class WindowKeysHolder final : public QObject {
public:
    WindowKeysHolder(QWidget& window, WindowKeys keys)
        : QObject(&window)
        , keys(std::move(keys))
    {
    }
    const WindowKeys keys;
};

WindowKeysHolder* keysOf(const QWidget& widget)
{
    for (QObject* child : widget.children())
        if (auto* holder = dynamic_cast<WindowKeysHolder*>(child))
            return holder;
    return nullptr;
}

// Sees every key before the widget it is sent to, so the window's answer comes first.
class KeyRouter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::KeyRelease) {
            // The release of an answered key belongs to the answer: it must not reach the
            // control, nor a dialog the button opened (a message box closes on Escape's release).
            if (m_answered == 0 || key->key() != m_answered)
                return false;
            if (!key->isAutoRepeat())
                m_answered = 0;
            key->accept();
            return true;
        }
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter && !key->matches(QKeySequence::Cancel))
            return false;
        if (!key->isAutoRepeat() && key->key() == m_answered)
            m_answered = 0;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !answer(*widget, *key, enter))
            return false;
        key->accept();
        return true;
    }

private:
    bool answer(QWidget& widget, const QKeyEvent& key, bool enter)
    {
        if (enter && key.modifiers() != Qt::NoModifier && key.modifiers() != Qt::KeypadModifier)
            return false;
        const WindowKeysHolder* holder = nullptr;
        for (QWidget* at = &widget; at && !holder; at = at->isWindow() ? nullptr : at->parentWidget())
            holder = keysOf(*at);
        if (!holder || (holder->keys.answering && !holder->keys.answering()))
            return false;
        const WindowKeys& keys = holder->keys;
        QAbstractButton* button = nullptr;
        if (enter)
            button = qobject_cast<QPushButton*>(&widget);
        if (!button) {
            const auto& find = enter ? keys.defaultButton : keys.cancelButton;
            button = find ? find() : nullptr;
        }
        if (!button || !button->isVisible() || !button->isEnabled())
            return false;
        // A widget that takes the key for itself says so as it would to a shortcut.
        QKeyEvent claim(QEvent::ShortcutOverride, key.key(), key.modifiers(), key.text(), key.isAutoRepeat());
        claim.ignore();
        QCoreApplication::sendEvent(&widget, &claim);
        if (claim.isAccepted())
            return false;
        m_answered = key.key();
        ErrorReport::guard([&] { button->click(); });
        return true;
    }

    int m_answered = 0; // the key whose press was answered, until its release
};

} // namespace

void answerEnterAndEscape(QWidget& window, WindowKeys keys)
{
    static QPointer<KeyRouter> router;
    if (!router) {
        router = new KeyRouter(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(router);
    }
    delete keysOf(window);
    new WindowKeysHolder(window, std::move(keys));
}

int16_t buttonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

int16_t buttonsOf(Qt::MouseButtons buttons)
{
    return int16_t((buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0)
        | (buttons & Qt::MiddleButton ? 4 : 0));
}

int16_t shiftOf(Qt::KeyboardModifiers modifiers)
{
    return int16_t((modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
        | (modifiers & Qt::AltModifier ? 4 : 0));
}

int16_t keyCodeOf(const QKeyEvent& event)
{
    const int key = event.key();
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9)
        return int16_t(0x60 + (key - Qt::Key_0));
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return int16_t(key); // the same codes
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return int16_t(0x70 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Clear:
        return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Print:
        return 44;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Help:
        return 47;
    case Qt::Key_Asterisk:
        return keypad ? 0x6A : 0;
    case Qt::Key_Plus:
        return keypad ? 0x6B : 0xBB;
    case Qt::Key_Minus:
        return keypad ? 0x6D : 0xBD;
    case Qt::Key_Period:
        return keypad ? 0x6E : 0xBE;
    case Qt::Key_Slash:
        return keypad ? 0x6F : 0xBF;
    case Qt::Key_NumLock:
        return 0x90;
    case Qt::Key_ScrollLock:
        return 0x91;
    case Qt::Key_Equal:
        return 0xBB;
    case Qt::Key_Semicolon:
        return 0xBA;
    case Qt::Key_Comma:
        return 0xBC;
    case Qt::Key_QuoteLeft:
        return 0xC0;
    case Qt::Key_BracketLeft:
        return 0xDB;
    case Qt::Key_Backslash:
        return 0xDC;
    case Qt::Key_BracketRight:
        return 0xDD;
    case Qt::Key_Apostrophe:
        return 0xDE;
    default:
        return 0;
    }
}

int16_t keyAsciiOf(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.size() != 1)
        return 0;
    const char16_t unit = text.front().unicode();
    // Control characters only for the keys that type them (Backspace, Tab, Enter, Escape,
    // Ctrl+letter); Delete (127) types nothing, and half of a surrogate pair is no character.
    if (unit == 0x7F || QChar::isSurrogate(unit))
        return 0;
    return int16_t(unit);
}

std::unique_ptr<QKeyEvent> afterKeyPress(const QKeyEvent& event, int16_t keyAscii)
{
    if (keyAscii == 0)
        return nullptr;
    const QString text { QChar(char16_t(uint16_t(keyAscii))) };
    if (text == event.text())
        return std::make_unique<QKeyEvent>(event.type(), event.key(), event.modifiers(), event.text(),
            event.isAutoRepeat(), ushort(event.count()));
    // A replaced character: the key of the new character where it has one of its own.
    const QChar c = text.front();
    int key = Qt::Key_unknown;
    if (c.isLetter() && c.toUpper().unicode() >= 'A' && c.toUpper().unicode() <= 'Z')
        key = Qt::Key_A + (c.toUpper().unicode() - 'A');
    else if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
        key = c.unicode();
    else if (c.unicode() == 8)
        key = Qt::Key_Backspace;
    else if (c.unicode() == 13)
        key = Qt::Key_Return;
    return std::make_unique<QKeyEvent>(event.type(), key, event.modifiers() & ~Qt::ShiftModifier, text,
        event.isAutoRepeat(), ushort(event.count()));
}

} // namespace KestControls::HostInput
