// SPDX-License-Identifier: MIT
// UIGlobals: KestMsgBox with a prompt alone shows the information icon and one OK; KestInputBox
// changes the input box's colours and font only when they are passed, returns the response as
// a number and the accepted text, and refuses a colour that is no number before showing.
#include "dialogs/kestmsgbox/UIGlobals.h"

#include "dialogs/inputbox/UIInputBox.h"
#include "dialogs/inputbox/frmKestInputBox_p.h"
#include "dialogs/msgbox/frmKestMsgBox_p.h"
#include "foundation/core/KestError.h"
#include "foundation/host/children/CommandButton.h"
#include "foundation/host/children/Image.h"
#include "foundation/host/children/Label.h"
#include "foundation/host/children/TextBox.h"
#include "foundation/host/contract/StdFont.h"

#include "support/ExpectError.h"
#include "testkit/TestWorld.h"

#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

using namespace KestControls;

namespace {

// Each call blocks in a modal showing, so the test answers from inside it: setModalHook registers
// a callback that receives the shown form, reads what it displays and clicks a button, which lets
// the call return. Both the singleton's method and the free function are driven this way and must
// behave alike.
TEST(UIGlobalsTest, KestMsgBoxWithAPromptAloneShowsTheInformationIconAndOneOk)
{
    using Call = std::function<MsgBoxResult()>;
    const Call calls[] = {
        [] { return UIGlobals::instance().KestMsgBox(QStringLiteral("Saved.")); },
        [] { return Globals::KestMsgBox(QStringLiteral("Saved.")); },
    };
    for (const Call& call : calls) {
        // Both flags start at the opposite of what is expected, so the checks fail if the hook did
        // not run.
        bool information = false, otherIcon = true;
        QStringList buttons;
        Form::setModalHook([&](Form& form) {
            auto& box = dynamic_cast<frmKestMsgBox&>(form);
            information = box.imgInformation().Visible();
            otherIcon = box.imgCritical().Visible() || box.imgQuestion().Visible()
                || box.imgExclaimation().Visible();
            for (int16_t i = 0; i < 4; ++i)
                if (box.cmdButton(i).Visible())
                    buttons << box.cmdButton(i).Caption();
            box.cmdButton(0).pushButton()->click();
        });
        EXPECT_EQ(call(), MsgBoxResult::vbOK);
        EXPECT_TRUE(information);
        EXPECT_FALSE(otherIcon);
        EXPECT_EQ(buttons, QStringList { QStringLiteral("OK") });
    }
}

TEST(UIGlobalsTest, KestInputBoxChangesColoursAndFontOnlyWhenPassed)
{
    // The design colours are read from a fresh control, so the rows that pass no colour follow the
    // control's own defaults.
    const OLE_COLOR designBack = UIInputBox().BackColor();
    const OLE_COLOR designFore = UIInputBox().ForeColor();
    // If the design colour were already 0x0000FF, the row passing 255 could not tell a changed
    // colour from an untouched one.
    ASSERT_NE(designBack, 0x0000FFu);

    struct Case {
        const char* name;
        QVariant back, fore;
        OLE_COLOR expectedBack, expectedFore;
    };
    // 255 is 0x0000FF. 0x80000005 does not fit a signed int, so as int it turns negative; both
    // forms carry the same 32 bits and must give the same colour.
    const Case cases[] = {
        { "nothing passed", {}, {}, designBack, designFore },
        { "colour numbers", QVariant(255), QVariant(0x00FF00), 0x0000FF, 0x00FF00 },
        { "a system colour as unsigned", QVariant(qulonglong(0x80000005)), {}, 0x80000005, designFore },
        { "a system colour as signed", QVariant(int(0x80000005)), {}, 0x80000005, designFore },
    };
    for (const Case& c : cases) {
        OLE_COLOR back = 0, fore = 0;
        Form::setModalHook([&](Form& form) {
            auto& box = dynamic_cast<frmKestInputBox&>(form);
            back = box.BackColor();
            fore = box.lblmess().ForeColor();
            // Cancel ends the showing with response 0, which the call below expects in each row.
            box.cmdCancel().pushButton()->click();
        });
        EXPECT_EQ(UIGlobals::instance().KestInputBox(QStringLiteral("Name:"), {}, nullptr, std::nullopt,
                      std::nullopt, std::nullopt, c.back, c.fore),
            0)
            << c.name;
        EXPECT_EQ(back, c.expectedBack) << c.name;
        EXPECT_EQ(fore, c.expectedFore) << c.name;
    }

    // A font is passed on; OK returns 1 and the text typed.
    const auto font = StdFont::fromQFont(QFont(QStringLiteral("DejaVu Serif"), 15));
    QString fontName;
    Form::setModalHook([&](Form& form) {
        auto& box = dynamic_cast<frmKestInputBox&>(form);
        // The font is read while the box is up, since the form is reached through the hook's
        // argument.
        fontName = box.lblmess().Font()->Name();
        box.txtValue().Text(QStringLiteral("Ada"));
        box.cmdOk().pushButton()->click();
    });
    QString value = QStringLiteral("guest");
    // The two empty variants leave the colours alone, so the font is the one optional look setting
    // passed here.
    EXPECT_EQ(Globals::KestInputBox(QStringLiteral("Name:"), QStringLiteral("Sign in"), &value, std::nullopt,
                  std::nullopt, std::nullopt, {}, {}, font),
        1);
    // The string passed by pointer is overwritten on OK: "guest" gives way to the text entered in
    // the box.
    EXPECT_EQ(value, QStringLiteral("Ada"));
    EXPECT_EQ(fontName, QStringLiteral("DejaVu Serif"));
}

TEST(UIGlobalsTest, KestInputBoxRefusesAColourThatIsNoNumberBeforeShowing)
{
    bool shown = false;
    // Closing the form keeps the test from waiting in a modal loop should a box appear after all.
    Form::setModalHook([&](Form& form) {
        shown = true;
        form.close();
    });
    // "red" does not convert to a number. 5e9 lies above 4294967295 and -3e9 below -2147483648, so
    // neither fits 32 bits, and they raise a different error from the text.
    const struct {
        QVariant color;
        int32_t error;
    } cases[] = { { QVariant(QStringLiteral("red")), 13 }, { QVariant(5e9), 6 }, { QVariant(-3e9), 6 } };
    for (const auto& c : cases)
        EXPECT_RAISES(c.error,
            Globals::KestInputBox(
                QStringLiteral("Name:"), {}, nullptr, std::nullopt, std::nullopt, std::nullopt, c.color))
            << "for " << c.color.toString().toStdString();
    EXPECT_FALSE(shown);
    // No showing used up the hook, and it refers to the local flag, so it is removed before that
    // flag goes out of scope.
    Form::setModalHook({});
}

} // namespace
