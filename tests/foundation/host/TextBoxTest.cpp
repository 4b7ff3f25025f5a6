// The host's text box and command button, and key injection: KeyPress replacing or dropping the
// character, KeyDown cancelling a key that types nothing, the typing limit that never cuts a
// text already there, the selection members, Click, and "{TAB}" moving the focus.
#include "foundation/host/TextBox.h"
#include "foundation/host/CommandButton.h"
#include "foundation/host/KestError.h"
#include "foundation/host/SendKeys.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace KestControls;

TEST(TextBox, KeyPressReplacesOrDropsTheCharacter)
{
    TextBox box;
    std::vector<int16_t> downs;
    int changes = 0;
    // The key code arrives by reference and is logged before the handler alters it, so downs also
    // records keys that are then cancelled.
    QObject::connect(&box, &TextBox::KeyDown, [&](int16_t& keyCode, int16_t) {
        downs.push_back(keyCode);
        if (keyCode == 46)
            keyCode = 0; // Delete cancelled
    });
    // Writing to the reference decides what is typed: another code replaces the character, and 0
    // drops it.
    QObject::connect(&box, &TextBox::KeyPress, [](int16_t& keyAscii) {
        if (keyAscii == 'a')
            keyAscii = 'b';
        else if (keyAscii == 'x')
            keyAscii = 0;
    });
    QObject::connect(&box, &TextBox::Change, [&] { ++changes; });
    // The "a" is typed as "b", the "x" is dropped and the "c" passes, giving "bc". The dropped key
    // raises no Change, hence two changes for three keys. KeyDown still reports all three, by key
    // and not by character, so the codes are those of the capitals.
    QTest::keyClicks(box.lineEdit(), QStringLiteral("axc"));
    EXPECT_EQ(box.Text(), QStringLiteral("bc"));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(downs, (std::vector<int16_t> { 'A', 'X', 'C' }));

    // The caret goes before "b" so that Delete has something to remove; without the cancellation
    // the text would become "c".
    box.SelStart(0);
    QTest::keyClick(box.lineEdit(), Qt::Key_Delete);
    EXPECT_EQ(box.Text(), QStringLiteral("bc"));
    QTest::keyClick(box.lineEdit(), Qt::Key_Backspace); // nothing before the caret
    QTest::keyClick(box.lineEdit(), Qt::Key_End);
    QTest::keyClick(box.lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(box.Text(), QStringLiteral("b"));
}

TEST(TextBox, MaxLengthLimitsTypingOnly)
{
    TextBox box;
    box.Text(QStringLiteral("abcdef"));
    box.MaxLength(3);
    EXPECT_EQ(box.Text(), QStringLiteral("abcdef")); // kept
    // End puts the caret after the sixth character, and with six already above the limit of 3 the
    // "g" is refused without trimming the rest.
    QTest::keyClick(box.lineEdit(), Qt::Key_End);
    QTest::keyClicks(box.lineEdit(), QStringLiteral("g"));
    EXPECT_EQ(box.Text(), QStringLiteral("abcdef"));
    box.Text(QStringLiteral("a"));
    QTest::keyClick(box.lineEdit(), Qt::Key_End);
    // One character is there already, so "b" and "c" fill the limit of 3 and "d" and "e" are
    // refused.
    QTest::keyClicks(box.lineEdit(), QStringLiteral("bcde"));
    EXPECT_EQ(box.Text(), QStringLiteral("abc"));
    // Zero lifts the limit. The caret still stands after "abc", so the new characters are
    // appended.
    box.MaxLength(0);
    QTest::keyClicks(box.lineEdit(), QStringLiteral("de"));
    EXPECT_EQ(box.Text(), QStringLiteral("abcde"));
    EXPECT_THROW(box.MaxLength(-1), KestError);
}

TEST(TextBox, SelectionMembers)
{
    TextBox box;
    box.Text(QStringLiteral("hello world"));
    // Positions count from 0, so 6 is the "w". From there five characters remain, and a length of
    // 99 comes down to those five.
    box.SelStart(6);
    box.SelLength(99); // clamped to the text
    EXPECT_EQ(box.SelText(), QStringLiteral("world"));
    // Assigning the selected text replaces the selection in place and leaves "hello " before it
    // untouched.
    box.SelText(QStringLiteral("there"));
    EXPECT_EQ(box.Text(), QStringLiteral("hello there"));
    // A start beyond the end stops at the text's length, 11, and leaves nothing selected. Negative
    // values are not clamped like this but throw.
    box.SelStart(99);
    EXPECT_EQ(box.SelStart(), 11);
    EXPECT_EQ(box.SelLength(), 0);
    EXPECT_THROW(box.SelStart(-1), KestError);
    EXPECT_THROW(box.SelLength(-1), KestError);

    // Only the first character is kept. Having one switches the inner line edit to password
    // display, and an empty string switches it back.
    box.PasswordChar(QStringLiteral("*x"));
    EXPECT_EQ(box.PasswordChar(), QStringLiteral("*"));
    EXPECT_EQ(box.lineEdit()->echoMode(), QLineEdit::Password);
    box.PasswordChar(QString());
    EXPECT_EQ(box.lineEdit()->echoMode(), QLineEdit::Normal);
}

TEST(CommandButton, ClickAndFlags)
{
    CommandButton button;
    int clicks = 0;
    QObject::connect(&button, &CommandButton::Click, [&] { ++clicks; });
    button.Caption(QStringLiteral("OK"));
    button.resize(60, 20);
    QTest::mouseClick(button.pushButton(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.pushButton()->text(), QStringLiteral("OK"));
    EXPECT_TRUE(button.CausesValidation());
    button.Default(true);
    EXPECT_TRUE(button.pushButton()->isDefault());
    button.Enabled(false);
    // The disabled button swallows the click, so the count stays at the one from before.
    QTest::mouseClick(button.pushButton(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST(SendKeys, TabMovesTheFocusAndTextIsTyped)
{
    QWidget window;
    // The window owns both boxes. Qt's tab order follows creation order, so the first box must be
    // created first for Tab to lead to the second.
    auto* first = new TextBox(&window);
    auto* second = new TextBox(&window);
    second->move(0, 40);
    window.show();
    QApplication::setActiveWindow(&window);
    // Qt gives keyboard focus only within an active window, so without one the checks below would
    // fail for reasons unrelated to the controls.
    if (!window.isActiveWindow())
        GTEST_SKIP() << "the platform gives no active window";

    int lost = 0;
    int got = 0;
    QObject::connect(first, &TextBox::LostFocus, [&] { ++lost; });
    QObject::connect(second, &TextBox::GotFocus, [&] { ++got; });
    first->SetFocus();
    // "ab" goes to the first box, "{TAB}" moves on, and the rest goes to the second, where "{{}"
    // stands for one literal brace.
    SendKeys(QStringLiteral("ab{TAB}c{{}"));
    EXPECT_EQ(first->Text(), QStringLiteral("ab"));
    EXPECT_EQ(second->Text(), QStringLiteral("c{"));
    EXPECT_TRUE(second->lineEdit()->hasFocus());
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(got, 1);
    EXPECT_EQ(second->SelLength(), 0); // entering by Tab selects nothing by itself

    // A bad sequence is refused before anything is typed.
    for (const char* bad : { "x{NOPE}", "x{TAB" }) {
        // Both sequences begin with a valid "x". If keys were sent while the string was still
        // being parsed, that "x" would reach the second box and break the last check.
        try {
            SendKeys(QString::fromLatin1(bad));
            ADD_FAILURE() << bad;
        } catch (const KestError& error) {
            EXPECT_EQ(error.Number(), 5) << bad;
        }
    }
    EXPECT_EQ(second->Text(), QStringLiteral("c{"));
}
