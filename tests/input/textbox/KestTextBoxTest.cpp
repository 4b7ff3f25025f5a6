// SPDX-License-Identifier: MIT
// KestTextBox: typing rules driven through the inner line edit, formatting when the field is
// left, the checks and how they report, Esc and Enter, the browse button's layout, the invalid
// values, and the persisted keys.
#include "input/textbox/KestTextBox.h"

#include "foundation/core/KestError.h"
#include "foundation/host/children/CommandButton.h"
#include "foundation/host/children/TextBox.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/App.h"
#include "foundation/host/contract/ErrorReport.h"
#include "foundation/host/contract/ExtenderObject.h"
#include "foundation/host/contract/Form.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/messagebox/MessageBoxDouble.h"
#include "input/textbox/FilterNumericKey.h"
#include "support/ExpectError.h"
#include "testkit/Doubles.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace KestControls;

namespace {

// The line edit innermost in the control, where typed keys, the caret and the selection live.
// Tests send their keys here so that they pass through the control's own key handling.
QLineEdit& edit(KestTextBox& box)
{
    return *box.txtTextBox().lineEdit();
}

// Sends the keys one at a time, so each is judged against the text left by the one before.
// toLatin1 gives 0 for a character outside Latin-1, so the strings must keep to that set. Text set
// through txtTextBox() skips these typing rules.
void type(KestTextBox& box, const QString& keys)
{
    for (const QChar c : keys)
        QTest::keyClick(&edit(box), c.toLatin1());
}

// A key that carries `text` as a platform sends it (an emoji, or two characters at once).
void keyWithText(KestTextBox& box, const QString& text)
{
    QTest::sendKeyEvent(QTest::Press, &edit(box), Qt::Key_unknown, text, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, &edit(box), Qt::Key_unknown, text, Qt::NoModifier);
}

// Every way text enters the field other than a key of its own.
const std::pair<const char*, std::function<void(KestTextBox&, const QString&)>> kWaysIn[] = {
    { "one key", keyWithText },
    { "input method",
        [](KestTextBox& box, const QString& text) {
            QInputMethodEvent event;
            event.setCommitString(text);
            QApplication::sendEvent(&edit(box), &event);
        } },
    { "Ctrl+V",
        [](KestTextBox& box, const QString& text) {
            QApplication::clipboard()->setText(text);
            QTest::keyClick(&edit(box), Qt::Key_V, Qt::ControlModifier);
        } },
    { "context menu",
        [](KestTextBox& box, const QString& text) {
            QApplication::clipboard()->setText(text);
            QContextMenuEvent event(
                QContextMenuEvent::Mouse, QPoint(2, 2), edit(box).mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(&edit(box), &event);
            auto* menu = edit(box).findChild<QMenu*>(QStringLiteral("qt_edit_menu"));
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions())
                if (action->text().startsWith(QLineEdit::tr("&Paste")))
                    action->trigger();
            delete menu;
        } },
};

MessageBoxDouble& messages()
{
    return TestKit::installed<MessageBoxDouble>();
}

// A window with the field and a plain line edit after it in tab order, active so that focus
// moves as it does for a user.
class FocusedField : public ::testing::Test {
protected:
    // The order of creation gives the tab order: the field first, then the line edit, which is
    // moved down so that the two do not lie on top of each other.
    void SetUp() override
    {
        box = new KestTextBox(&window);
        next = new QLineEdit(&window);
        next->move(0, 40);
        window.show();
        QApplication::setActiveWindow(&window);
        // Qt gives keyboard focus to widgets of the active window, so without one the focus tests
        // could not mean anything. Skipping here, in SetUp, keeps the test body from running.
        if (!window.isActiveWindow())
            GTEST_SKIP() << "the platform gives no active window";
        next->setFocus(Qt::OtherFocusReason); // the field starts without the focus
    }

    // Gives the field the focus from the other widget, as a user entering it.
    void enter()
    {
        // setFocus does nothing on a widget that already has the focus. Going to the other widget
        // first makes the next line a true entry, with the selection and the remembered text that
        // belong to it.
        next->setFocus(Qt::OtherFocusReason);
        box->setFocus(Qt::TabFocusReason);
    }

    // Owns box and next as its child widgets, so both plain pointers are valid as long as the
    // fixture and need no delete.
    QWidget window;
    KestTextBox* box = nullptr;
    QLineEdit* next = nullptr;
};

} // namespace

TEST(FilterNumericKey, KeepsDigitsBackspaceAndAllowedCharacters)
{
    const struct {
        char16_t key;
        const char* allowed;
        bool kept;
    } cases[] = {
        { u'0', "", true },
        { u'9', "", true },
        { 8, "", true },
        { u'a', "", false },
        { u'-', "", false },
        { u'-', "-,", true },
        { u',', "-,", true },
        { u'.', "-,", false },
        { 13, "", false },
        { 0, "", false },
        { u'\u20AC', "\u20AC", true }, // a 16-bit code beyond Latin-1
        // A character beyond 16 bits has no code: neither half of its pair is allowed.
        { 0xD83D, "-\U0001F538", false },
        { 0xDD38, "-\U0001F538", false },
    };
    for (const auto& c : cases) {
        int16_t key = int16_t(c.key);
        FilterNumericKey(key, QString::fromUtf8(c.allowed));
        EXPECT_EQ(key, c.kept ? int16_t(c.key) : 0) << int(c.key) << " with \"" << c.allowed << '"';
    }
}

TEST(KestTextBox, TypingFollowsTheNumericRules)
{
    const struct {
        bool numeric;
        int16_t places;
        const char* symbol;
        const char* before; // the text already there, caret at `caret` (-1: whole text selected)
        int caret;
        const char* keys;
        const char* after;
    } cases[] = {
        { true, 2, ",", "", 0, "12,345", "12,34" }, // the third decimal is dropped
        { true, 2, ",", "12,34", -1, ",", "12,34" }, // the old text has a symbol, even selected
        { true, 2, ".", "", 0, "1.2.3", "1.23" },
        { true, 0, ".", "", 0, "7.5", "75" }, // no symbol with no decimals
        { true, -1, ".", "", 0, "1.23456", "1.23456" },
        { true, 2, ".", "", 0, "ab-1x2", "-12" }, // only digits, "-" and the symbol
        { true, 2, ".", "12", 2, "-3", "12-3" }, // "-" anywhere
        { true, 2, ".", "12345", 1, ".", "12345" }, // more than two characters after the caret
        { true, 2, ".", "1.23", 1, "9", "19.23" }, // before the symbol: any number of digits
        { false, 2, ".", "", 0, "ab.c", "ab.c" },
        { false, 0, ".", "12345", 1, "ab", "1ab2345" }, // the caret stays where typing leaves it
        { true, -1, ".", "12345", 1, "67", "1672345" },
    };
    for (const auto& c : cases) {
        KestTextBox box;
        box.Numeric(c.numeric);
        box.DecimalPlaces(c.places);
        box.DecimalSymbol(QString::fromLatin1(c.symbol));
        box.txtTextBox().Text(QString::fromLatin1(c.before));
        if (c.caret < 0)
            edit(box).selectAll();
        else
            edit(box).setCursorPosition(c.caret);
        type(box, QString::fromLatin1(c.keys));
        EXPECT_EQ(box.Text(), QString::fromLatin1(c.after)) << c.before << " + " << c.keys;
    }
}

TEST(KestTextBox, KeyPressHandlerActsBeforeAnyFilter)
{
    KestTextBox box;
    box.Numeric(true);
    EXPECT_EQ(box.Text(), QStringLiteral("0")); // switching Numeric on formats the text
    // Takes away the "0" from the line above, so that the result consists of the typed characters
    // alone.
    box.txtTextBox().Text(QString());
    std::vector<int16_t> seen;
    QObject::connect(&box, &KestTextBox::KeyPress, [&](int16_t& keyAscii) {
        // The code is recorded before it is changed, so the list shows what the control passed in
        // and not what the handler made of it.
        seen.push_back(keyAscii);
        if (keyAscii == 'x')
            keyAscii = '9'; // replaced: the filter sees the digit
        else if (keyAscii == '5')
            keyAscii = 0; // dropped
    });
    // "x" becomes "9" and passes the filter, "5" is dropped by the handler, "a" reaches the filter
    // and is dropped there, and "1" passes untouched, which leaves "91".
    type(box, QStringLiteral("x5a1"));
    EXPECT_EQ(box.Text(), QStringLiteral("91"));
    EXPECT_EQ(seen, (std::vector<int16_t> { 'x', '5', 'a', '1' })); // raised before filtering

    // Upper-case typing comes last, on the code as the handler left it.
    KestTextBox upper;
    upper.AutoFormat(true);
    // Code 1 is upper case. While typing, "a" becomes "A", the handler's "w" in place of "q"
    // becomes "W", and "z" becomes "Z".
    upper.StringConversion(1);
    QObject::connect(&upper, &KestTextBox::KeyPress, [](int16_t& keyAscii) {
        if (keyAscii == 'q')
            keyAscii = 'w';
    });
    type(upper, QStringLiteral("aqz"));
    EXPECT_EQ(upper.Text(), QStringLiteral("AWZ"));
}

// Typing reports nothing: a run-time error in the handler only ends that step, and the rules
// still apply to the key. Any other exception is a fault and is reported.
TEST(KestTextBox, AKeyPressHandlersRunTimeErrorIsSkippedAndTheRulesStillApply)
{
    KestTextBox box;
    box.Numeric(true);
    box.txtTextBox().Text(QString());
    QObject::connect(&box, &KestTextBox::KeyPress, [](int16_t& keyAscii) {
        if (keyAscii == 'a' || keyAscii == '2')
            throw KestError(ErrorNumber::InvalidPropertyValue);
        if (keyAscii == 'b')
            throw std::logic_error("handler fault");
    });
    type(box, QStringLiteral("1a2"));
    EXPECT_EQ(box.Text(), QStringLiteral("12"));
    EXPECT_TRUE(messages().calls().empty());
    type(box, QStringLiteral("b"));
    EXPECT_EQ(box.Text(), QStringLiteral("12"));
    ASSERT_EQ(messages().calls().size(), 1u);
    EXPECT_EQ(messages().calls()[0].prompt, QStringLiteral("handler fault"));
}

TEST(KestTextBox, EveryWayInFollowsTheNumericRules)
{
    const QString emoji = QString::fromUcs4(U"\U0001F600", 1);
    const struct {
        QString text;
        const char* after;
        size_t keyPresses; // one per character of 16 bits
    } rows[] = {
        { "abc", "", 3 }, // no number: nothing at all
        { "12,345", "12,34", 6 },
        { "1" + emoji + "2", "12", 2 },
        { "-7x", "-7", 3 },
    };
    for (const auto& [way, enter] : kWaysIn) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(way) + ": " + row.text.toStdString());
            KestTextBox box;
            box.Numeric(true);
            box.DecimalPlaces(2);
            box.DecimalSymbol(QStringLiteral(","));
            box.txtTextBox().Text(QString());
            size_t keyPresses = 0;
            QObject::connect(&box, &KestTextBox::KeyPress, [&](int16_t&) { ++keyPresses; });
            enter(box, row.text);
            EXPECT_EQ(box.Text(), QString::fromUtf8(row.after));
            EXPECT_EQ(keyPresses, row.keyPresses);
        }
    }
}

TEST(KestTextBox, ClipboardCommandsWorkInANumericField)
{
    KestTextBox box;
    box.Numeric(true);
    box.DecimalPlaces(2);
    box.DecimalSymbol(QStringLiteral(","));
    box.txtTextBox().Text(QStringLiteral("12,5"));
    QTest::keyClick(&edit(box), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box.SelLength(), 4);
    QApplication::clipboard()->clear();
    QTest::keyClick(&edit(box), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12,5"));
    QTest::keyClick(&edit(box), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), QString());
    QTest::keyClick(&edit(box), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), QStringLiteral("12,5"));
}

TEST(KestTextBox, FirstCharacterRulesKeepAWholeCharacter)
{
    const QString symbol = QString::fromUcs4(U"\U0001F538", 1); // beyond 16 bits
    const QString high = symbol.left(1), low = symbol.mid(1); // halves of a pair: no character
    const QString replacement(QChar::ReplacementCharacter);
    const struct {
        const char* name;
        QString given;
        QString kept;
    } rows[] = {
        { "empty", "", "" },
        { "comma", ",", "," },
        { "comma and more", ",x", "," },
        { "beyond 16 bits", symbol + "x", symbol },
        { "first half of a pair", high, replacement },
        { "first half and more", high + "x", replacement },
        { "second half", low + symbol, replacement },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        KestTextBox box;
        box.DecimalSymbol(row.given);
        EXPECT_EQ(box.DecimalSymbol(), row.kept);

        // The fixing step gives the caller's variable its symbol ("." for none).
        const QString used = row.kept.isEmpty() ? QStringLiteral(".") : row.kept;
        double value = 3.14159;
        int16_t places = 2;
        QString passed = row.given;
        const QString shown = box.FixDecimalPlace(value, places, passed);
        EXPECT_EQ(shown, "3" + used + "14");
        EXPECT_EQ(passed, used);

        // The formatted text of a numeric field.
        box.Numeric(true);
        box.DecimalPlaces(2);
        box.Text("1" + used + "5");
        EXPECT_EQ(box.Text(), "1" + used + "50");
        EXPECT_TRUE(box.Text().isValidUtf16());

        // Read from a form, and the password character of the text box.
        PropertyBag bag;
        bag.WriteProperty(QStringLiteral("DecimalSymbol"), row.given, QStringLiteral("."));
        bag.WriteProperty(QStringLiteral("PasswordChar"), row.given, QString());
        KestTextBox read(nullptr, Creation::Deferred);
        read.readProperties(bag);
        EXPECT_EQ(read.DecimalSymbol(), row.kept);
        EXPECT_EQ(read.PasswordChar(), row.kept);
        box.PasswordChar(row.given);
        EXPECT_EQ(box.PasswordChar(), row.kept);
    }

    // Typed in a numeric field, a symbol beyond 16 bits follows the decimal symbol's rules.
    KestTextBox box;
    box.DecimalSymbol(symbol);
    box.Numeric(true);
    box.DecimalPlaces(2);
    box.txtTextBox().Text(QString());
    type(box, QStringLiteral("1"));
    keyWithText(box, symbol);
    type(box, QStringLiteral("25"));
    keyWithText(box, symbol); // a second one
    type(box, QStringLiteral("9")); // a third decimal
    EXPECT_EQ(box.Text(), QStringLiteral("1") + symbol + QStringLiteral("25"));
    EXPECT_EQ(box.Value(), 1.25);
    box.DecimalPlaces(0);
    box.txtTextBox().Text(QStringLiteral("7"));
    edit(box).end(false);
    keyWithText(box, symbol); // no decimals at all
    EXPECT_EQ(box.Text(), QStringLiteral("7"));
}

// The table runs whole texts through the control's Text property, and the second part calls
// FixDecimalPlace directly with its own symbol and number of places.
TEST(KestTextBox, FormatTextAndFixDecimalPlace)
{
    const struct {
        bool numeric;
        int16_t places;
        const char* symbol;
        bool suppressZero;
        const char* formatString;
        bool autoFormat;
        // As the rows show, 1 gives upper case and 3 capitalises each word. With autoFormat off
        // the conversion is not applied, so even the blanks around "as typed" remain.
        int32_t conversion;
        bool autoTrim;
        const char* text;
        const char* shown;
    } cases[] = {
        { true, 2, ",", false, "", false, 3, false, "", "0,00" }, // an empty field becomes zero
        { true, 0, ".", false, "", false, 3, false, "", "0" },
        { true, 0, ".", true, "", false, 3, false, "", "" }, // unless zero is suppressed
        { true, 2, ",", true, "", false, 3, false, "0,0", "0.0" }, // a zero stays as typed
        { true, 0, ".", false, "", false, 3, false, "-0.5", "-1" }, // halves away from zero
        { true, 2, ",", false, "", false, 3, false, "3,14159", "3,14" },
        { true, 2, ",", false, "", false, 3, false, "12,34", "12,34" },
        { true, -1, ",", false, "", false, 3, false, "1.5", "1,5" }, // only the symbol swapped
        { true, 2, ".", false, "Currency", false, 3, false, "5", "5.00" }, // numeric wins
        { true, 2, ".", false, "", false, 3, false, "abc", "0.00" },
        { false, 0, ".", false, "0.00", false, 3, false, "3.14159", "3.14" },
        { false, 0, ".", false, "", true, 3, true, "  hello wORLD  ", "Hello World" },
        { false, 0, ".", false, "", true, 1, false, "abc", "ABC" },
        { false, 0, ".", false, "", true, 99, false, "abc", "abc" }, // a refused code: as typed
        { false, 0, ".", false, "", false, 3, false, "  as typed ", "  as typed " },
    };
    for (const auto& c : cases) {
        KestTextBox box;
        box.Numeric(c.numeric);
        box.DecimalPlaces(c.places);
        box.DecimalSymbol(QString::fromLatin1(c.symbol));
        box.SuppressZero(c.suppressZero);
        box.FormatString(QString::fromLatin1(c.formatString));
        box.AutoFormat(c.autoFormat);
        box.StringConversion(c.conversion);
        box.AutoTrim(c.autoTrim);
        // Set last, so that the settings above are all in force when the text is formatted. Unlike
        // txtTextBox().Text(), the control's own Text applies the formatting.
        box.Text(QString::fromLatin1(c.text));
        EXPECT_EQ(box.Text(), QString::fromLatin1(c.shown)) << '"' << c.text << '"';
    }

    KestTextBox box;
    const struct {
        double value;
        int16_t places;
        const char* symbol;
        const char* shown;
        const char* symbolAfter;
    } fixes[] = {
        { 3.14159, 2, ",", "3,14", "," },
        { -0.5, 0, "", "-1", "." }, // an empty symbol becomes "." for the caller too
        { 2.5, -3, "ab", "3", "a" }, { 1234567.125, 2, ".", "1234567.13", "." }, // no grouping
    };
    for (const auto& f : fixes) {
        // The arguments are copied into variables because the function can write back to its
        // caller, as the check of the symbol afterwards shows.
        double value = f.value;
        int16_t places = f.places;
        QString symbol = QString::fromLatin1(f.symbol);
        // A negative number of places counts as 0, so 2.5 with -3 gives "3", the half going away
        // from zero. Of the symbol "ab" only the first character is used and handed back.
        EXPECT_EQ(box.FixDecimalPlace(value, places, symbol), QString::fromLatin1(f.shown)) << f.value;
        EXPECT_EQ(symbol, QString::fromLatin1(f.symbolAfter));
    }
    double value = 1;
    int16_t places = 2;
    // The symbol may be left out; the result then has a point.
    EXPECT_EQ(box.FixDecimalPlace(value, places), QStringLiteral("1.00"));
}

TEST(KestTextBox, ValueReadsTheDecimalSymbol)
{
    KestTextBox box;
    box.Numeric(true);
    // -1 means no limit on the decimals, so nothing is rounded away.
    box.DecimalPlaces(-1);
    box.DecimalSymbol(QStringLiteral(","));
    // The blanks are ignored and the comma is read as the decimal symbol, which gives 12.34.
    box.txtTextBox().Text(QStringLiteral(" 12,34 "));
    EXPECT_DOUBLE_EQ(box.Value(), 12.34);
    box.txtTextBox().Text(QStringLiteral("7-3"));
    EXPECT_DOUBLE_EQ(box.Value(), 7); // up to the first character that is no part of a number
}

TEST(KestTextBox, MandatoryReportsByEventOrByMessage)
{
    KestTextBox box;
    box.Mandatory(true);
    // The colour changes as soon as Mandatory is set, before any check has run, and goes back to
    // the normal one when it is switched off at the end.
    EXPECT_EQ(box.BackColor(), KestTextBox::MandatoryBackColor);
    box.DialogCaption(QStringLiteral("Entry"));
    std::vector<QString> errors;
    // The lambda takes the text by reference, as the signal passes it, but only copies it.
    QObject::connect(&box, &KestTextBox::ValidationError, [&](QString& error) { errors.push_back(error); });

    EXPECT_FALSE(box.ValidateField());
    EXPECT_EQ(errors, std::vector<QString> { QStringLiteral("Mandatory") });
    EXPECT_TRUE(messages().calls().empty());
    // A failed check leaves the field marked as having the focus, even here where no window is
    // shown.
    EXPECT_TRUE(box.GotFocus());

    errors.clear();
    // VisibleErrors chooses between the two ways of reporting: with it on, the same failure shows
    // a message box and raises no event.
    box.VisibleErrors(true);
    EXPECT_FALSE(box.ValidateField());
    EXPECT_TRUE(errors.empty());
    // The test ends here on a wrong count, since the next lines read the first call by index.
    ASSERT_EQ(messages().calls().size(), 1u);
    EXPECT_EQ(messages().calls()[0].prompt, QStringLiteral("This is a Mandatory Field."));
    EXPECT_EQ(messages().calls()[0].style, 1 + 64); // OK and Cancel, information
    EXPECT_EQ(messages().calls()[0].title, QStringLiteral("Entry"));

    box.txtTextBox().Text(QStringLiteral("x"));
    EXPECT_TRUE(box.ValidateField());
    box.Mandatory(false);
    EXPECT_EQ(box.BackColor(), KestTextBox::NormalBackColor);
}

TEST(KestTextBox, RangeCheckRoundsHalvesToEvenAndRestores)
{
    const struct {
        const char* text;
        // The limits are whole numbers, so the value is rounded to a whole number before it is
        // compared: 10.5 goes to the even 10 and passes, 10.6 goes to 11 and fails, and 1.5 goes
        // to 2.
        int32_t minValue, maxValue;
        bool passes;
    } cases[] = {
        { "10.6", 1, 10, false }, // taken as 11
        { "10.5", 1, 10, true }, // taken as 10
        { "0.5", 1, 10, false }, // taken as 0
        { "1.5", 1, 10, true },
        { "5-20", 1, 10, true }, // read up to the "-"
        { "-6", -5, 10, false },
    };
    for (const auto& c : cases) {
        KestTextBox box;
        box.Numeric(true);
        box.DecimalPlaces(-1);
        box.MinValue(c.minValue);
        box.MaxValue(c.maxValue);
        std::vector<QString> errors;
        QObject::connect(
            &box, &KestTextBox::ValidationError, [&](QString& error) { errors.push_back(error); });
        // Put in behind the control's formatting, so ValidateField sees the raw text, including
        // "5-20", of which 5 is the part that is read.
        box.txtTextBox().Text(QString::fromLatin1(c.text));
        EXPECT_EQ(box.ValidateField(), c.passes) << c.text;
        EXPECT_EQ(errors.size(), c.passes ? 0u : 1u) << c.text;
        // A value out of range gives way to the text of the moment the field was entered.
        EXPECT_EQ(box.Text(), c.passes ? QString::fromLatin1(c.text) : QString()) << c.text;
        // errors[0] exists only when the check failed.
        if (!c.passes) {
            EXPECT_EQ(errors[0], QStringLiteral("Value out of range"));
        }
    }

    KestTextBox box;
    box.Numeric(true);
    box.MinValue(-5);
    box.MaxValue(10);
    box.VisibleErrors(true);
    box.txtTextBox().Text(QStringLiteral("11"));
    EXPECT_FALSE(box.ValidateField());
    ASSERT_EQ(messages().calls().size(), 1u);
    EXPECT_EQ(messages().calls()[0].prompt,
        QStringLiteral("The Maximum value for this field is 10 and the Minimum value is -5."));
    EXPECT_EQ(messages().calls()[0].style, 1 + 64);
    // No DialogCaption was set here, so the title is the default one.
    EXPECT_EQ(messages().calls()[0].title, QStringLiteral("Error"));
}

TEST(KestTextBox, LengthCheck)
{
    KestTextBox box;
    box.RequiredLength(3);
    std::vector<QString> errors;
    QObject::connect(&box, &KestTextBox::ValidationError, [&](QString& error) { errors.push_back(error); });

    // Shown whatever VisibleErrors says, with no event; spaces around the text do not count.
    for (const bool visible : { false, true }) {
        // Each round counts its own message, so the one from the round before has to go.
        messages().clear();
        box.VisibleErrors(visible);
        // Four characters with the blanks but two without, so the field falls short of the
        // required three.
        box.txtTextBox().Text(QStringLiteral(" ab "));
        EXPECT_FALSE(box.ValidateField());
        ASSERT_EQ(messages().calls().size(), 1u);
        EXPECT_EQ(
            messages().calls()[0].prompt, QStringLiteral("This field requires that you enter 3 characters."));
        EXPECT_EQ(messages().calls()[0].style, 48); // OK, exclamation
    }
    EXPECT_TRUE(errors.empty());
    box.txtTextBox().Text(QStringLiteral("abc"));
    EXPECT_TRUE(box.ValidateField());

    // A numeric field without a range passes before its length is looked at.
    messages().clear();
    box.Numeric(true);
    // Two characters where three are required. The check still passes, because a numeric field
    // with no MinValue or MaxValue set is accepted first. The text is set after Numeric, which
    // would reformat it.
    box.txtTextBox().Text(QStringLiteral("12"));
    EXPECT_TRUE(box.ValidateField());
    EXPECT_TRUE(messages().calls().empty());
}

TEST(KestTextBox, InvalidPlacesAndLengthsAreRefused)
{
    KestTextBox box;
    box.DecimalPlaces(2);
    box.RequiredLength(4);
    const auto refused = KestTest::raisedError([&] { box.DecimalPlaces(-2); });
    ASSERT_TRUE(refused) << "no error";
    EXPECT_EQ(refused->Number(), 380);
    EXPECT_EQ(refused->Description(), QStringLiteral("Invalid Property Value"));
    EXPECT_EQ(refused->Source(), App::ProductName());
    EXPECT_RAISES(380, box.RequiredLength(-2));
    EXPECT_EQ(box.DecimalPlaces(), 2);
    EXPECT_EQ(box.RequiredLength(), 4);
    box.DecimalPlaces(-1);
    box.RequiredLength(-1);
    EXPECT_EQ(box.DecimalPlaces(), -1);
    EXPECT_EQ(box.RequiredLength(), -1);

    // In the designer: the host's error message instead, and nothing stored.
    box.Ambient().UserMode(false);
    box.RequiredLength(-7);
    box.DecimalPlaces(-7);
    EXPECT_EQ(box.DecimalPlaces(), -1);
    EXPECT_EQ(box.RequiredLength(), -1);
    ASSERT_EQ(messages().calls().size(), 2u);
    for (const auto& call : messages().calls()) {
        EXPECT_EQ(call.prompt, QStringLiteral("Invalid Property Value"));
        EXPECT_EQ(call.style, ErrorReport::Style);
        EXPECT_EQ(call.title, App::ProductName());
    }
}

TEST(KestTextBox, ButtonStandsOnEitherSide)
{
    KestTextBox box;
    box.resize(98, 22); // 1470 x 330 twips
    // The box is never shown, so isVisible() would be false for every child. isVisibleTo tells
    // whether the button would appear if the box did.
    EXPECT_FALSE(box.cmdButton().isVisibleTo(&box));
    EXPECT_EQ(box.txtTextBox().geometry(), QRect(0, 0, 98, 22));

    int clicks = 0;
    QObject::connect(&box, &KestTextBox::ButtonClick, [&] { ++clicks; });
    box.Button(true);
    EXPECT_TRUE(box.cmdButton().isVisibleTo(&box));
    EXPECT_EQ(box.cmdButton().Caption(), QStringLiteral("..."));
    // Clicking the button must not set off validation.
    EXPECT_FALSE(box.cmdButton().CausesValidation());
    // 255 twips at 15 to the pixel are 17 pixels, which leaves 98 - 17 = 81 for the text box.
    EXPECT_EQ(box.txtTextBox().geometry(), QRect(0, 0, 81, 22)); // the button is 255 twips wide
    // The button's top of 20 twips rounds to 1 pixel, and its height of 330 - 20 = 310 twips
    // rounds to 21.
    EXPECT_EQ(box.cmdButton().geometry(), QRect(81, 1, 17, 21)); // 20 twips lower and shorter

    box.ButtonAlign(KestTextBoxButtonAlign::ButtonLeft);
    EXPECT_EQ(box.cmdButton().geometry(), QRect(0, 1, 17, 21));
    EXPECT_EQ(box.txtTextBox().geometry(), QRect(17, 0, 81, 22));

    // Resizing lays the children out again: the button keeps its 17 pixels and the text box takes
    // the other 133. The height of 450 - 20 = 430 twips rounds to 29.
    ExtenderObject(&box).Move(0, 0, 2250, 450); // 150 x 30 pixels
    EXPECT_EQ(box.txtTextBox().geometry(), QRect(17, 0, 133, 30));
    EXPECT_EQ(box.cmdButton().geometry(), QRect(0, 1, 17, 29));

    QTest::mouseClick(box.cmdButton().pushButton(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    // Enabled is handed on to both children, the button as well as the text box.
    box.Enabled(false);
    EXPECT_FALSE(box.cmdButton().Enabled());
    EXPECT_FALSE(box.txtTextBox().Enabled());
}

TEST_F(FocusedField, EnteringSelectsAndLeavingFormats)
{
    box->Numeric(true);
    box->DecimalPlaces(2);
    box->DecimalSymbol(QStringLiteral(","));
    box->txtTextBox().Text(QStringLiteral("5"));
    // Entering selects the whole text, here one character, so the typing that follows replaces the
    // "5" and does not add to it.
    enter();
    EXPECT_TRUE(box->GotFocus());
    EXPECT_EQ(box->SelLength(), 1); // AutoHighlight
    type(*box, QStringLiteral("12,345"));
    EXPECT_EQ(box->Text(), QStringLiteral("12,34"));

    // A real Tab key takes the same route as a user leaving the field: the text is formatted, the
    // flag cleared and the focus passed to the next widget.
    QTest::keyClick(&edit(*box), Qt::Key_Tab);
    EXPECT_TRUE(next->hasFocus());
    EXPECT_FALSE(box->GotFocus());
    EXPECT_EQ(box->Text(), QStringLiteral("12,34"));
    EXPECT_DOUBLE_EQ(box->Value(), 12.34);

    // An empty field becomes zero when left, unless zero is suppressed; then a mandatory check
    // finds it empty.
    box->txtTextBox().Text(QString());
    enter();
    next->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box->Text(), QStringLiteral("0,00"));

    std::vector<QString> errors;
    QObject::connect(box, &KestTextBox::ValidationError, [&](QString& error) { errors.push_back(error); });
    // Formatting comes before the check when the field is left. Without SuppressZero the empty
    // text would have become "0,00" by then, and the mandatory check would find the field filled.
    box->SuppressZero(true);
    box->Mandatory(true);
    // Validation makes the check run when the field is left; the other settings alone do not.
    box->Validation(true);
    box->txtTextBox().Text(QString());
    enter();
    next->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box->Text(), QString());
    EXPECT_EQ(errors, std::vector<QString> { QStringLiteral("Mandatory") });
}

// A run-time error raised by a handler ends only the step it was raised in; any other exception
// is a fault, and it reaches the host's error report instead of vanishing inside the field.
TEST_F(FocusedField, AHandlersRunTimeErrorSkipsTheStepButAFaultIsReported)
{
    messages().clear();
    box->AutoTab(true);
    enter();
    type(*box, QStringLiteral("a"));
    const auto raising = QObject::connect(
        box, &KestTextBox::CarrageReturn, [] { throw KestError(ErrorNumber::InvalidProcedureCall); });
    QTest::keyClick(&edit(*box), Qt::Key_Return);
    EXPECT_TRUE(edit(*box).hasFocus()) << "the rest of the step, the Tab, is skipped";
    EXPECT_TRUE(messages().calls().empty());

    QObject::disconnect(raising);
    QObject::connect(box, &KestTextBox::CarrageReturn, [] { throw std::logic_error("handler fault"); });
    QTest::keyClick(&edit(*box), Qt::Key_Return);
    ASSERT_EQ(messages().calls().size(), 1u);
    EXPECT_EQ(messages().calls()[0].prompt, QStringLiteral("handler fault"));
}

TEST_F(FocusedField, EscRestoresTheTextOfEntry)
{
    // Has to be set before the field is entered, since the text at that moment is the one Esc
    // brings back.
    box->txtTextBox().Text(QStringLiteral("abc"));
    enter();
    type(*box, QStringLiteral("xyz"));
    EXPECT_EQ(box->Text(), QStringLiteral("xyz"));
    QTest::keyClick(&edit(*box), Qt::Key_Escape);
    EXPECT_EQ(box->Text(), QStringLiteral("abc"));
    // The restored text is selected again, all three characters, as it is on entry. That is why
    // the "q" typed below replaces it.
    EXPECT_EQ(box->SelLength(), 3);

    // Without AutoRestore the key goes to the text box, which leaves the text alone.
    box->AutoRestore(false);
    type(*box, QStringLiteral("q"));
    int16_t seen = 0;
    // Connected after the "q" was typed, so the only key it can record is Esc, code 27.
    QObject::connect(box, &KestTextBox::KeyPress, [&](int16_t& keyAscii) { seen = keyAscii; });
    QTest::keyClick(&edit(*box), Qt::Key_Escape);
    EXPECT_EQ(seen, 27);
    EXPECT_EQ(box->Text(), QStringLiteral("q"));
}

TEST_F(FocusedField, EnterMovesOnOnlyWithAutoTabAndAPassingCheck)
{
    int returns = 0;
    QObject::connect(box, &KestTextBox::CarrageReturn, [&] {
        // Checked inside the handler because afterwards the focus has already moved on, and the
        // order of the two could no longer be seen.
        EXPECT_TRUE(box->txtTextBox().lineEdit()->hasFocus()); // raised before the Tab
        ++returns;
    });

    std::vector<QString> errors;
    QObject::connect(box, &KestTextBox::ValidationError, [&](QString& error) { errors.push_back(error); });
    box->Validation(true);
    box->Mandatory(true);

    // Without AutoTab the check still runs, but nothing moves.
    box->AutoTab(false);
    enter();
    // The field is empty and mandatory, so Enter runs the check and one error is logged. The
    // second Enter, after "a", passes the check and still raises no CarrageReturn while AutoTab is
    // off.
    QTest::keyClick(&edit(*box), Qt::Key_Return);
    EXPECT_EQ(errors, std::vector<QString> { QStringLiteral("Mandatory") });
    type(*box, QStringLiteral("a"));
    QTest::keyClick(&edit(*box), Qt::Key_Return);
    EXPECT_EQ(returns, 0);
    EXPECT_TRUE(edit(*box).hasFocus());

    box->AutoTab(true);
    box->txtTextBox().Text(QString());
    QTest::keyClick(&edit(*box), Qt::Key_Return);
    EXPECT_EQ(returns, 0); // the check failed
    // One error from the first Enter and one from this; the Enter on the filled field added none.
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_TRUE(edit(*box).hasFocus());

    type(*box, QStringLiteral("a"));
    QTest::keyClick(&edit(*box), Qt::Key_Return);
    // With AutoTab on and the check passed, the event is raised once and the focus goes to the
    // next widget.
    EXPECT_EQ(returns, 1);
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(box->Text(), QStringLiteral("a"));
}

// On a form, Enter and Escape are the field's while the form has no Default or Cancel button;
// with them, the form's buttons answer first.
TEST(KestTextBoxOnAForm, EnterAndEscapeAreTheFieldsUnlessTheFormHasDefaultAndCancelButtons)
{
    Form form;
    auto* box = new KestTextBox(&form);
    auto* next = new QLineEdit(&form);
    next->move(0, 40);
    auto* ok = new CommandButton(&form);
    auto* cancel = new CommandButton(&form);
    ok->Move(0, 1200, 1200, 375);
    cancel->Move(0, 1650, 1200, 375);
    int returns = 0, oks = 0, cancels = 0;
    QObject::connect(box, &KestTextBox::CarrageReturn, [&] { ++returns; });
    QObject::connect(ok, &CommandButton::Click, [&] { ++oks; });
    QObject::connect(cancel, &CommandButton::Click, [&] { ++cancels; });
    form.Show();
    QApplication::setActiveWindow(&form);
    if (!form.isActiveWindow())
        GTEST_SKIP() << "the platform gives no active window";
    const auto enter = [&] {
        next->setFocus(Qt::OtherFocusReason);
        box->setFocus(Qt::TabFocusReason);
    };

    box->txtTextBox().Text(QStringLiteral("abc"));
    enter();
    type(*box, QStringLiteral("xyz"));
    QTest::keyClick(&edit(*box), Qt::Key_Escape);
    EXPECT_EQ(box->Text(), QStringLiteral("abc"));
    QTest::keyClick(&edit(*box), Qt::Key_Return);
    EXPECT_EQ(returns, 1);
    EXPECT_TRUE(next->hasFocus());

    ok->Default(true);
    cancel->Cancel(true);
    enter();
    type(*box, QStringLiteral("xyz"));
    QTest::keyClick(&edit(*box), Qt::Key_Escape);
    EXPECT_EQ(box->Text(), QStringLiteral("xyz"));
    QTest::keyClick(&edit(*box), Qt::Key_Return);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(form.Unload());
}

TEST_F(FocusedField, AFailedCheckWhenLeavingTakesTheFocusBack)
{
    box->Numeric(true);
    box->DecimalPlaces(0);
    box->MinValue(1);
    box->MaxValue(10);
    box->Validation(true);
    // Becomes the text of entry and so the one to fall back on. Typing "42" replaces it, because
    // entering selects it, and 42 lies above the maximum of 10.
    box->txtTextBox().Text(QStringLiteral("4"));
    enter();
    type(*box, QStringLiteral("42"));
    QTest::keyClick(&edit(*box), Qt::Key_Tab);
    EXPECT_EQ(box->Text(), QStringLiteral("4"));
    // The Tab did move the focus away, but the failed check brings it back, so the user stays in
    // the field with the earlier value.
    EXPECT_TRUE(edit(*box).hasFocus());
    EXPECT_TRUE(box->GotFocus());
}

TEST(KestTextBox, PersistedKeysRoundTrip)
{
    KestTextBox box;
    box.Numeric(true);
    box.DecimalPlaces(2);
    box.DecimalSymbol(QStringLiteral(","));
    box.Mandatory(true);
    box.MaxValue(500);
    box.MinValue(-20);
    box.Button(true);
    box.ButtonAlign(KestTextBoxButtonAlign::ButtonLeft);
    box.ToolTips(QStringLiteral("Amount"));
    box.Validation(true);
    box.VisibleErrors(true);
    box.RequiredLength(2);
    box.StringConversion(1);
    box.DialogCaption(QStringLiteral("Check"));
    box.Alignment(KestTextBoxAlign::AlignRight);
    box.Appearance(KestTextBoxAppearance::Flat);
    box.Maxlength(12);
    box.Tag(QStringLiteral("t"));
    box.FontName(QStringLiteral("Arial"));
    box.FontSize(10);
    box.FontBold(true);
    box.Text(QStringLiteral("12,5"));
    box.SelStart(1);
    box.SelLength(2);
    box.Enabled(false);

    PropertyBag bag;
    box.writeProperties(bag);
    QStringList keys;
    for (const auto& pair : bag.toJson())
        keys << pair.toArray().at(0).toString();
    // The listed order, defaults left out, "MaxValue" before "MinValue".
    EXPECT_EQ(keys,
        (QStringList { "BackColor", "FontBold", "Text", "Font", "Enabled", "Maxlength", "Tag", "Mandatory",
            "Numeric", "MaxValue", "MinValue", "StringConversion", "VisibleErrors", "RequiredLength",
            "Appearance", "Alignment", "Button", "DecimalPlaces", "DecimalSymbol", "ToolTips", "Validation",
            "ButtonAlign", "DialogCaption", "SelLength", "SelStart", "SelText" }));

    KestTextBox copy(nullptr, Creation::Deferred);
    copy.readProperties(bag);
    EXPECT_EQ(copy.Text(), QStringLiteral("12,50")); // read as stored, not formatted again
    EXPECT_EQ(copy.SelStart(), 1);
    EXPECT_EQ(copy.SelLength(), 2);
    EXPECT_EQ(copy.BackColor(), KestTextBox::MandatoryBackColor);
    EXPECT_TRUE(copy.Numeric());
    EXPECT_EQ(copy.DecimalPlaces(), 2);
    EXPECT_EQ(copy.DecimalSymbol(), QStringLiteral(","));
    EXPECT_TRUE(copy.Mandatory());
    EXPECT_EQ(copy.MaxValue(), 500);
    EXPECT_EQ(copy.MinValue(), -20);
    EXPECT_TRUE(copy.Button());
    EXPECT_EQ(copy.ButtonAlign(), KestTextBoxButtonAlign::ButtonLeft);
    EXPECT_EQ(copy.ToolTips(), QStringLiteral("Amount"));
    EXPECT_EQ(copy.cmdButton().ToolTipText(), QStringLiteral("Amount"));
    EXPECT_TRUE(copy.cmdButton().isVisibleTo(&copy));
    EXPECT_FALSE(copy.cmdButton().Enabled()); // "Enabled" read for the button too
    EXPECT_FALSE(copy.Enabled());
    EXPECT_TRUE(copy.Validation());
    EXPECT_TRUE(copy.VisibleErrors());
    EXPECT_EQ(copy.RequiredLength(), 2);
    EXPECT_EQ(copy.StringConversion(), 1);
    EXPECT_EQ(copy.DialogCaption(), QStringLiteral("Check"));
    EXPECT_EQ(copy.Alignment(), KestTextBoxAlign::AlignRight);
    EXPECT_EQ(copy.Appearance(), KestTextBoxAppearance::Flat);
    EXPECT_EQ(copy.BorderStyle(), KestTextBoxBorder::FixedSingle);
    EXPECT_EQ(copy.Maxlength(), 12);
    EXPECT_EQ(copy.Tag(), QStringLiteral("t"));
    EXPECT_TRUE(copy.FontBold());
    EXPECT_TRUE(copy.AutoTab());

    EXPECT_EQ(copy.SelText(), QStringLiteral("2,")); // the selection again, the text not doubled

    PropertyBag defaults;
    KestTextBox fresh(nullptr, Creation::Deferred);
    fresh.readProperties(defaults);
    EXPECT_EQ(fresh.DialogCaption(), QStringLiteral("Error"));
    EXPECT_EQ(fresh.DecimalSymbol(), QStringLiteral("."));
    EXPECT_EQ(fresh.StringConversion(), 3);
    EXPECT_TRUE(fresh.AutoHighlight());
    EXPECT_TRUE(fresh.AutoRestore());
    EXPECT_EQ(fresh.BackColor(), KestTextBox::NormalBackColor);
}

// Change follows every change of the text: typing, Text, the formatting on leaving and Esc
// restoring; the keys and the mouse of the text box reach the host in order, in its own place.
TEST_F(FocusedField, ChangeAndTheTextBoxsKeyAndMouseEventsReachTheHost)
{
    std::vector<std::string> events;
    QObject::connect(box, &KestTextBox::Change, [&] { events.push_back("Change"); });
    QObject::connect(box, &KestTextBox::KeyDown,
        [&](int16_t& key, int16_t&) { events.push_back("KeyDown " + std::to_string(key)); });
    QObject::connect(box, &KestTextBox::KeyPress,
        [&](int16_t& key) { events.push_back("KeyPress " + std::to_string(key)); });
    QObject::connect(box, &KestTextBox::KeyUp,
        [&](int16_t& key, int16_t&) { events.push_back("KeyUp " + std::to_string(key)); });
    QObject::connect(box, &KestTextBox::Click, [&] { events.push_back("Click"); });
    QObject::connect(box, &KestTextBox::MouseDown, [&](int16_t& button, int16_t&, float& x, float& y) {
        events.push_back("MouseDown " + std::to_string(button) + " " + std::to_string(int(x)) + ","
            + std::to_string(int(y)));
    });
    QObject::connect(
        box, &KestTextBox::MouseUp, [&](int16_t&, int16_t&, float&, float&) { events.push_back("MouseUp"); });

    box->Text(QStringLiteral("5"));
    EXPECT_EQ(events, std::vector<std::string> { "Change" });
    events.clear();
    enter();
    QTest::keyClick(&edit(*box), Qt::Key_A);
    EXPECT_EQ(events, (std::vector<std::string> { "KeyDown 65", "KeyPress 97", "Change", "KeyUp 65" }));
    events.clear();
    QTest::keyClick(&edit(*box), Qt::Key_Escape);
    EXPECT_EQ(events.front(), "KeyDown 27");
    EXPECT_NE(std::find(events.begin(), events.end(), "Change"), events.end()) << "Esc restores the text";
    EXPECT_EQ(box->Text(), QStringLiteral("5"));
    events.clear();

    const QPoint at(4, 3);
    QTest::mouseClick(&edit(*box), Qt::LeftButton, {}, at);
    // In the text box's own place, in the units it reports in.
    const QPoint twips(int(Screen::twipsX(at.x())), int(Screen::twipsY(at.y())));
    EXPECT_EQ(events,
        (std::vector<std::string> {
            "MouseDown 1 " + std::to_string(twips.x()) + "," + std::to_string(twips.y()), "MouseUp",
            "Click" }));
}
