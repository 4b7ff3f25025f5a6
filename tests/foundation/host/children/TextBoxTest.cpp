// SPDX-License-Identifier: MIT
// The host's text box and command button, and key injection: KeyPress replacing or dropping the
// character, KeyDown cancelling a key that types nothing, every way text enters the field typed
// through KeyPress, the caret staying where typing leaves it, the typing limit that never cuts a
// text already there, the selection members, Click, and "{TAB}" moving the focus.
#include "foundation/host/children/TextBox.h"
#include "foundation/core/KestError.h"
#include "foundation/host/children/CommandButton.h"
#include "foundation/host/contract/SendKeys.h"
#include "support/ExpectError.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace KestControls;

namespace {

// A key that carries `text` as a platform sends it (an emoji, or two characters at once).
void keyWithText(QWidget* edit, const QString& text)
{
    QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, text, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, text, Qt::NoModifier);
}

void commitText(QWidget* edit, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(edit, &event);
}

// Chooses Paste in the field's context menu.
void pasteFromMenu(QLineEdit* edit)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), edit->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(edit, &event);
    auto* menu = edit->findChild<QMenu*>(QStringLiteral("qt_edit_menu"));
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QLineEdit::tr("&Paste")))
            paste = action;
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    delete menu;
}

// Every way text enters a field other than a key of its own.
const std::pair<const char*, std::function<void(QLineEdit*, const QString&)>> kWaysIn[] = {
    { "one key", [](QLineEdit* edit, const QString& text) { keyWithText(edit, text); } },
    { "input method", [](QLineEdit* edit, const QString& text) { commitText(edit, text); } },
    { "Ctrl+V",
        [](QLineEdit* edit, const QString& text) {
            QApplication::clipboard()->setText(text);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } },
    { "Shift+Insert",
        [](QLineEdit* edit, const QString& text) {
            QApplication::clipboard()->setText(text);
            QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        } },
    { "context menu",
        [](QLineEdit* edit, const QString& text) {
            QApplication::clipboard()->setText(text);
            pasteFromMenu(edit);
        } },
};

} // namespace

TEST(TextBox, KeyPressReplacesOrDropsTheCharacter)
{
    TextBox box;
    std::vector<int16_t> downs;
    int changes = 0;
    QObject::connect(&box, &TextBox::KeyDown, [&](int16_t& keyCode, int16_t) {
        downs.push_back(keyCode);
        if (keyCode == 46)
            keyCode = 0; // Delete cancelled
    });
    QObject::connect(&box, &TextBox::KeyPress, [](int16_t& keyAscii) {
        if (keyAscii == 'a')
            keyAscii = 'b';
        else if (keyAscii == 'x')
            keyAscii = 0;
    });
    QObject::connect(&box, &TextBox::Change, [&] { ++changes; });
    QTest::keyClicks(box.lineEdit(), QStringLiteral("axc"));
    EXPECT_EQ(box.Text(), QStringLiteral("bc"));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(downs, (std::vector<int16_t> { 'A', 'X', 'C' }));

    box.SelStart(0);
    QTest::keyClick(box.lineEdit(), Qt::Key_Delete);
    EXPECT_EQ(box.Text(), QStringLiteral("bc"));
    QTest::keyClick(box.lineEdit(), Qt::Key_Backspace); // nothing before the caret
    QTest::keyClick(box.lineEdit(), Qt::Key_End);
    QTest::keyClick(box.lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(box.Text(), QStringLiteral("b"));
}

TEST(TextBox, EveryWayInTypesEachCharacterThroughKeyPress)
{
    const QString emoji = QString::fromUcs4(U"\U0001F600", 1);
    for (const auto& [way, enter] : kWaysIn) {
        SCOPED_TRACE(way);
        TextBox box;
        std::vector<int16_t> seen;
        QObject::connect(&box, &TextBox::KeyPress, [&](int16_t& keyAscii) {
            seen.push_back(keyAscii);
            if (keyAscii == 'a')
                keyAscii = 'b';
            else if (keyAscii == 'x')
                keyAscii = 0;
        });
        box.Text(QStringLiteral("12"));
        box.SelStart(1);
        enter(box.lineEdit(), QStringLiteral("ax") + emoji + QStringLiteral("c"));
        // The emoji has no 16-bit code: no KeyPress, and typed without a filter.
        EXPECT_EQ(seen, (std::vector<int16_t> { 'a', 'x', 'c' }));
        EXPECT_EQ(box.Text(), QStringLiteral("1b") + emoji + QStringLiteral("c2"));
        EXPECT_EQ(box.SelStart(), 5);

        // The owner's filter decides about characters beyond 16 bits.
        std::vector<char32_t> asked;
        box.setWideCharacterFilter([&](char32_t c) {
            asked.push_back(c);
            return false;
        });
        box.Text(QString());
        enter(box.lineEdit(), emoji + QStringLiteral("d"));
        EXPECT_EQ(box.Text(), QStringLiteral("d"));
        EXPECT_EQ(asked, std::vector<char32_t> { U'\U0001F600' });
    }

    // Pasted text ends at its first line break, and its control characters are no keys.
    TextBox box;
    std::vector<int16_t> seen;
    QObject::connect(&box, &TextBox::KeyPress, [&](int16_t& keyAscii) { seen.push_back(keyAscii); });
    QApplication::clipboard()->setText(QStringLiteral("a\tb\r\nc"));
    QTest::keyClick(box.lineEdit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), QStringLiteral("ab"));
    EXPECT_EQ(seen, (std::vector<int16_t> { 'a', 'b' }));
}

TEST(TextBox, TypingAndCuttingLeaveTheCaretWhereTheyPutIt)
{
    // With or without a limit: applying one must not reset the caret on every change.
    for (const int32_t limit : { 0, 20 }) {
        SCOPED_TRACE(limit);
        TextBox box;
        QLineEdit* edit = box.lineEdit();
        box.MaxLength(limit);
        box.Text(QStringLiteral("12345"));
        box.SelStart(1);
        QTest::keyClicks(edit, QStringLiteral("ab"));
        EXPECT_EQ(box.Text(), QStringLiteral("1ab2345"));
        EXPECT_EQ(box.SelStart(), 3);

        // Cut, then type where the cut text was; the field's undo history is kept.
        box.SelStart(3);
        box.SelLength(2);
        std::vector<int16_t> pressed;
        QObject::connect(&box, &TextBox::KeyPress, [&](int16_t& keyAscii) { pressed.push_back(keyAscii); });
        QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(box.Text(), QStringLiteral("1ab45"));
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("23"));
        EXPECT_EQ(box.SelStart(), 3);
        QTest::keyClicks(edit, QStringLiteral("c"));
        EXPECT_EQ(box.Text(), QStringLiteral("1abc45"));
        EXPECT_TRUE(edit->isUndoAvailable());
        // A selection made by the user survives the keys that move nothing.
        QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
        EXPECT_EQ(box.SelStart(), 2);
        EXPECT_EQ(box.SelLength(), 2);
        // The editing commands type nothing.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(box.SelLength(), 6);
        EXPECT_EQ(pressed, std::vector<int16_t> { 'c' });
    }
}

TEST(TextBox, MaxLengthLimitsTypingOnly)
{
    TextBox box;
    box.Text(QStringLiteral("abcdef"));
    box.MaxLength(3);
    EXPECT_EQ(box.Text(), QStringLiteral("abcdef")); // kept
    QTest::keyClick(box.lineEdit(), Qt::Key_End);
    QTest::keyClicks(box.lineEdit(), QStringLiteral("g"));
    EXPECT_EQ(box.Text(), QStringLiteral("abcdef"));
    box.Text(QStringLiteral("a"));
    QTest::keyClick(box.lineEdit(), Qt::Key_End);
    QTest::keyClicks(box.lineEdit(), QStringLiteral("bcde"));
    EXPECT_EQ(box.Text(), QStringLiteral("abc"));
    // Whatever way the text comes in.
    for (const auto& [way, enter] : kWaysIn) {
        SCOPED_TRACE(way);
        box.Text(QStringLiteral("a"));
        box.SelStart(1);
        enter(box.lineEdit(), QStringLiteral("bcde"));
        EXPECT_EQ(box.Text(), QStringLiteral("abc"));
    }
    box.MaxLength(0);
    QTest::keyClick(box.lineEdit(), Qt::Key_End);
    QTest::keyClicks(box.lineEdit(), QStringLiteral("de"));
    EXPECT_EQ(box.Text(), QStringLiteral("abcde"));
    EXPECT_RAISES(ErrorNumber::InvalidPropertyValue, box.MaxLength(-1));
}

TEST(TextBox, SelectionMembers)
{
    TextBox box;
    box.Text(QStringLiteral("hello world"));
    box.SelStart(6);
    box.SelLength(99); // clamped to the text
    EXPECT_EQ(box.SelText(), QStringLiteral("world"));
    box.SelText(QStringLiteral("there"));
    EXPECT_EQ(box.Text(), QStringLiteral("hello there"));
    box.SelStart(99);
    EXPECT_EQ(box.SelStart(), 11);
    EXPECT_EQ(box.SelLength(), 0);
    EXPECT_RAISES(ErrorNumber::InvalidPropertyValue, box.SelStart(-1));
    EXPECT_RAISES(ErrorNumber::InvalidPropertyValue, box.SelLength(-1));
}

TEST(TextBox, TheSelectionNeverSplitsACharacter)
{
    const QString wide = QString::fromUcs4(U"\U0001F538", 1);
    const QString text = "a" + wide + "b"; // the pair at 1 and 2
    const struct {
        int32_t start, length;
        int32_t selStart, selLength;
    } rows[] = {
        { 2, 0, 1, 0 }, // the caret goes before the character
        { 0, 2, 0, 3 }, // the selection takes it whole
        { 2, 1, 1, 2 },
        { 1, 2, 1, 2 },
        { 3, 1, 3, 1 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.start << ", " << row.length);
        TextBox box;
        box.Text(text);
        box.SelStart(row.start);
        box.SelLength(row.length);
        EXPECT_EQ(box.SelStart(), row.selStart);
        EXPECT_EQ(box.SelLength(), row.selLength);
        EXPECT_TRUE(box.SelText().isValidUtf16());
        QTest::keyClicks(box.lineEdit(), QStringLiteral("x"));
        EXPECT_TRUE(box.Text().isValidUtf16());
    }
}

TEST(TextBox, PasswordCharKeepsAWholeCharacterAndHidesTheText)
{
    const QString wide = QString::fromUcs4(U"\U0001F512", 1);
    const QChar styleMask(QApplication::style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter));
    const struct {
        const char* name;
        QString given;
        QString kept;
        QChar mask; // shown for each character
    } rows[] = {
        { "the first of several", "*x", "*", u'*' },
        { "beyond 16 bits", wide + "x", wide, styleMask }, // the edit masks with 16 bits only
        { "half of a pair", wide.left(1), QString(QChar::ReplacementCharacter), QChar::ReplacementCharacter },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TextBox box;
        box.Text(QStringLiteral("ab"));
        box.PasswordChar(row.given);
        EXPECT_EQ(box.PasswordChar(), row.kept);
        EXPECT_EQ(box.lineEdit()->echoMode(), QLineEdit::Password);
        EXPECT_EQ(box.lineEdit()->displayText(), QString(2, row.mask));
        box.PasswordChar(QString());
        EXPECT_EQ(box.lineEdit()->echoMode(), QLineEdit::Normal);
        EXPECT_EQ(box.lineEdit()->displayText(), QStringLiteral("ab"));
    }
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
    QTest::mouseClick(button.pushButton(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST(SendKeys, TabMovesTheFocusAndTextIsTyped)
{
    QWidget window;
    auto* first = new TextBox(&window);
    auto* second = new TextBox(&window);
    second->move(0, 40);
    window.show();
    QApplication::setActiveWindow(&window);
    if (!window.isActiveWindow())
        GTEST_SKIP() << "the platform gives no active window";

    int lost = 0;
    int got = 0;
    QObject::connect(first, &TextBox::LostFocus, [&] { ++lost; });
    QObject::connect(second, &TextBox::GotFocus, [&] { ++got; });
    first->SetFocus();
    SendKeys(QStringLiteral("ab{TAB}c{{}"));
    EXPECT_EQ(first->Text(), QStringLiteral("ab"));
    EXPECT_EQ(second->Text(), QStringLiteral("c{"));
    EXPECT_TRUE(second->lineEdit()->hasFocus());
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(got, 1);
    EXPECT_EQ(second->SelLength(), 0); // entering by Tab selects nothing by itself

    // A bad sequence is refused before anything is typed.
    for (const char* bad : { "x{NOPE}", "x{TAB" })
        EXPECT_RAISES(ErrorNumber::InvalidProcedureCall, SendKeys(QString::fromLatin1(bad))) << bad;
    EXPECT_EQ(second->Text(), QStringLiteral("c{"));
}
