// SPDX-License-Identifier: MIT
// The host message box: what a style value asks for, and the double's scripted answers.
#include "foundation/host/services/messagebox/MessageBoxService.h"

#include "foundation/host/services/Services.h"
#include "foundation/host/services/beep/BeepDouble.h"
#include "foundation/host/services/messagebox/MessageBoxDouble.h"
#include "testkit/Doubles.h"

#include <gtest/gtest.h>

using namespace KestControls;
using namespace KestControls::MsgBoxResultValue;

// Checks how a style number is split into buttons, icon, default and escape results and flags,
// then how the installed double answers show calls. The second test reaches the double through the
// service lookup, as calling code would, and counts on it starting with no recorded calls or
// beeps.
TEST(MessageBoxService, DecodesTheStyleValue)
{
    struct Case {
        int32_t style;
        std::vector<int32_t> buttons;
        int32_t icon;
        int32_t defaultResult;
        // 0 stands for no escape answer: the sets without Cancel have none, except a lone OK,
        // which answers itself.
        int32_t escapeResult;
        bool help;
    };
    // Each style is a sum of independent parts. 2 + 48 + 512 gives button set 2, icon 48 and the
    // third button as default, hence Ignore; 256 would pick the second.
    const Case cases[] = {
        { 0, { OK }, 0, OK, OK, false }, { 1 + 32, { OK, Cancel }, 32, OK, Cancel, false },
        { 2 + 48 + 512, { Abort, Retry, Ignore }, 48, Ignore, 0, false },
        { 3 + 64 + 256, { Yes, No, Cancel }, 64, No, Cancel, false },
        { 4 + 768, { Yes, No }, 0, Yes, 0, false }, // a fourth button that is not there: the first
        { 5 + 16 + 16384, { Retry, Cancel }, 16, Retry, Cancel, true },
        { 6 + 80, { OK }, 0, OK, OK, false }, // unknown button set and icon
    };
    for (const Case& c : cases) {
        const auto decoded = MessageBoxService::decode(c.style);
        EXPECT_EQ(decoded.buttons, c.buttons) << c.style;
        EXPECT_EQ(decoded.icon, c.icon) << c.style;
        EXPECT_EQ(decoded.defaultResult, c.defaultResult) << c.style;
        EXPECT_EQ(decoded.escapeResult, c.escapeResult) << c.style;
        EXPECT_EQ(decoded.help, c.help) << c.style;
    }
    EXPECT_TRUE(MessageBoxService::decode(4096).systemModal);
}

TEST(MessageBoxService, TheDoubleRecordsCallsAndAnswersFromItsScript)
{
    MessageBoxDouble* box = &TestKit::installed<MessageBoxDouble>();
    ASSERT_EQ(&Services::get<MessageBoxService>(), box);
    // Style 4 offers Yes and No with Yes as default, so a No can only come from the script. The
    // single answer is then used up, and the next call falls back to its default, the third button
    // of set 3.
    box->scriptAnswer(No);
    EXPECT_EQ(
        Services::get<MessageBoxService>().show(QStringLiteral("Save?"), 4, QStringLiteral("Editor")), No);
    EXPECT_EQ(Services::get<MessageBoxService>().show(QStringLiteral("Sure?"), 3 + 512, QString()),
        Cancel); // the default
    ASSERT_EQ(box->calls().size(), 2u);
    EXPECT_EQ(box->calls()[0].prompt, QStringLiteral("Save?"));
    EXPECT_EQ(box->calls()[0].style, 4);
    EXPECT_EQ(box->calls()[0].title, QStringLiteral("Editor"));

    Services::get<BeepService>().beep();
    EXPECT_EQ(TestKit::installed<BeepDouble>().beeps(), 1);
}
