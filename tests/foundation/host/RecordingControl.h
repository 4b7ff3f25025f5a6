// SPDX-License-Identifier: MIT
// A small control for the host's tests: it writes every hook it receives into one journal that
// outlives it, so a test can read the order of the lifecycle, destruction included.
#pragma once

#include "foundation/host/contract/UserControl.h"
#include "foundation/host/persistence/PropertyBag.h"

#include <QStringList>
#include <functional>
#include <ostream>

// Readable texts in test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace KestTest {

// The journal is shared by all instances and its entries do not say which control wrote them. They
// pile up until a test clears the list.
class RecordingControl final : public KestControls::UserControl {
    Q_OBJECT

public:
    explicit RecordingControl(
        QWidget* parent = nullptr, KestControls::Creation how = KestControls::Creation::New)
        : UserControl(parent)
    {
        // Called from this constructor because virtual calls made while the base is being
        // constructed would not reach the overrides below.
        initialize(how);
    }
    // For the same reason terminate() runs here: once this destructor has finished, a Terminate
    // hook would no longer reach the override that notes it.
    ~RecordingControl() override { terminate(); }

    // Every hook, in the order received ("Resize", "MouseDown 1 2 150 75", ...).
    static QStringList& journal()
    {
        // Created on first use and kept until the program ends. The reference lets a test clear it
        // as well as read it.
        static QStringList entries;
        return entries;
    }
    static void note(const QString& entry) { journal().append(entry); }

    // As a control that shows no focus does in its constructor.
    void takeNoFocus() { setCanGetFocus(false); }

    // Runs inside the next Paint, Click or KeyPress, when set.
    std::function<void()> onPaint;
    std::function<void()> onClick;
    // Receives the key by reference, so a test can change it from inside the hook.
    std::function<void(int16_t&)> onKeyPress;

protected:
    void UserControl_Initialize() override { note(QStringLiteral("Initialize")); }
    void UserControl_InitProperties() override { note(QStringLiteral("InitProperties")); }
    void UserControl_ReadProperties(KestControls::PropertyBag& bag) override
    {
        // The entry includes the value read, so a bag holding the caption OK gives "ReadProperties
        // OK".
        note(QStringLiteral("ReadProperties ") + bag.ReadProperty(QStringLiteral("Caption"), QString()));
    }
    void UserControl_WriteProperties(KestControls::PropertyBag&) override
    {
        // Notes the call only; nothing is put into the bag.
        note(QStringLiteral("WriteProperties"));
    }
    void UserControl_Resize() override { note(QStringLiteral("Resize")); }
    void UserControl_Show() override { note(QStringLiteral("Show")); }
    void UserControl_Paint() override
    {
        // Noted before the callback runs, so anything the callback journals comes after "Paint".
        note(QStringLiteral("Paint"));
        // Calling an empty std::function throws, hence the test.
        if (onPaint)
            onPaint();
    }
    void UserControl_Hide() override { note(QStringLiteral("Hide")); }
    void UserControl_Terminate() override { note(QStringLiteral("Terminate")); }
    void UserControl_AmbientChanged(const QString& name) override
    {
        note(QStringLiteral("AmbientChanged ") + name);
    }
    void UserControl_MouseDown(int16_t button, int16_t shift, float x, float y) override
    {
        // Each arg() fills the lowest numbered marker left, so the calls must stay in this order.
        // Floats are written in their short form with up to six significant digits: 150.0f becomes
        // "150".
        note(QStringLiteral("MouseDown %1 %2 %3 %4").arg(button).arg(shift).arg(x).arg(y));
    }
    void UserControl_MouseMove(int16_t button, int16_t shift, float x, float y) override
    {
        note(QStringLiteral("MouseMove %1 %2 %3 %4").arg(button).arg(shift).arg(x).arg(y));
    }
    void UserControl_MouseUp(int16_t button, int16_t shift, float x, float y) override
    {
        note(QStringLiteral("MouseUp %1 %2 %3 %4").arg(button).arg(shift).arg(x).arg(y));
    }
    void UserControl_Click() override
    {
        note(QStringLiteral("Click"));
        // The entry is already in the journal here, so it is kept whatever the callback does.
        if (onClick)
            onClick();
    }
    void UserControl_DblClick() override { note(QStringLiteral("DblClick")); }
    void UserControl_KeyDown(int16_t& keyCode, int16_t shift) override
    {
        // The key code arrives by reference but is left as it came.
        note(QStringLiteral("KeyDown %1 %2").arg(keyCode).arg(shift));
    }
    void UserControl_KeyPress(int16_t& keyAscii) override
    {
        // Records the key as received: if onKeyPress turns 97 into 65, the journal still says
        // "KeyPress 97".
        note(QStringLiteral("KeyPress %1").arg(keyAscii));
        if (onKeyPress)
            onKeyPress(keyAscii);
    }
    void UserControl_KeyUp(int16_t& keyCode, int16_t shift) override
    {
        note(QStringLiteral("KeyUp %1 %2").arg(keyCode).arg(shift));
    }
    void UserControl_GotFocus() override { note(QStringLiteral("GotFocus")); }
    void UserControl_LostFocus() override { note(QStringLiteral("LostFocus")); }
    // Kept apart from GotFocus, so a test can check the order in which the two arrive.
    void UserControl_EnterFocus() override { note(QStringLiteral("EnterFocus")); }
    void UserControl_ExitFocus() override { note(QStringLiteral("ExitFocus")); }
};

} // namespace KestTest
