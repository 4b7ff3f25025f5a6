// SPDX-License-Identifier: MIT
// The Language page in the property sheet: it opens on the first selected control's language,
// a click on an option marks it changed (enabling Apply), and applying writes the chosen
// language to that control only; OK applies, Cancel does not.
#include "foundation/language/LanguagePage.h"

#include "foundation/host/children/OptionButton.h"
#include "foundation/host/children/PictureBox.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/pages/PropertySheet.h"
#include "input/datepicker/DatePicker.h"

#include "testkit/TestWorld.h"

#include <QAbstractButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace KestControls;

namespace {

// Clicks close to the top left corner; without a point QTest would click the centre of the widget.
void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(3, 3));
}

// Finds the page by its type, so its position in the sheet does not matter. The result is null
// when no page matches.
LanguagePage* languagePageOf(const PropertySheet& sheet)
{
    for (auto* page : sheet.pages())
        if (auto* language = qobject_cast<LanguagePage*>(page))
            return language;
    return nullptr;
}

TEST(LanguagePageTest, OpensOnGermanAndAppliesItalian)
{
    // The two controls start with different languages, which shows whose value the page reads and
    // whose it writes.
    DatePicker first, second;
    first.Language(UILanguage::German);
    second.Language(UILanguage::French);
    PropertySheet sheet({ &first, &second });
    sheet.show();
    LanguagePage* page = languagePageOf(sheet);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Caption(), "Language");

    // An option's index is the number of its language, so German is option 3 and the other five
    // must be off.
    for (int16_t i = 0; i < LanguagePage::LanguageCount; ++i)
        EXPECT_EQ(page->optLanguage(i).Value(), i == 3) << i;
    EXPECT_FALSE(page->Changed()); // showing the value is no edit
    EXPECT_FALSE(sheet.applyButton()->isEnabled());

    click(&page->optLanguage(4));
    // The options exclude each other: choosing 4 has to clear 3.
    EXPECT_TRUE(page->optLanguage(4).Value());
    EXPECT_FALSE(page->optLanguage(3).Value());
    EXPECT_TRUE(page->Changed());
    EXPECT_TRUE(sheet.applyButton()->isEnabled());
    EXPECT_EQ(first.Language(), UILanguage::German); // nothing written before Apply

    click(sheet.applyButton());
    EXPECT_EQ(first.Language(), UILanguage::Italian);
    EXPECT_EQ(second.Language(), UILanguage::French); // only the first is written
    // Once the change is written nothing is pending, so Apply is disabled again.
    EXPECT_FALSE(sheet.applyButton()->isEnabled());
}

TEST(LanguagePageTest, OkAppliesAndCancelDoesNot)
{
    struct Case {
        bool ok;
        UILanguage expected;
    };
    // The picker starts on option 1 and the click chooses option 5, so the language left at the
    // end tells whether the page was applied. Each round builds its own picker and sheet, because
    // either button closes the sheet.
    for (const Case c : { Case { true, UILanguage::Spanish }, Case { false, UILanguage::UKEnglish } }) {
        DatePicker picker;
        picker.Language(UILanguage::UKEnglish);
        PropertySheet sheet({ &picker });
        sheet.show();
        click(&languagePageOf(sheet)->optLanguage(5));
        click(c.ok ? sheet.okButton() : sheet.cancelButton());
        EXPECT_EQ(picker.Language(), c.expected);
        EXPECT_FALSE(sheet.isVisible());
    }
}

TEST(LanguagePageTest, ALanguageWithoutAnOptionSelectsNone)
{
    // 65539 and 65536 would read as German and US English if cut to 16 bits.
    for (const int32_t value : { 7, -1, 65539, 65536 }) {
        SCOPED_TRACE(value);
        DatePicker picker;
        picker.Language(UILanguage(value));
        LanguagePage page;
        page.optLanguage(2).Value(true);
        page.SelectedControls({ &picker });
        for (int16_t i = 0; i < LanguagePage::LanguageCount; ++i)
            EXPECT_FALSE(page.optLanguage(i).Value()) << i;
        page.apply(); // nothing chosen: nothing written
        EXPECT_EQ(picker.Language(), UILanguage(value));
    }
}

TEST(LanguagePageTest, OptionsAndFlagsStandInLanguageOrder)
{
    LanguagePage page;
    // The steps between rows are uneven (450, 480, 480, 450, 480), so the positions are listed and
    // not computed. Each flag shares the top of its option, and with a height of 300 it ends
    // before the next row begins.
    const float tops[] = { 1500, 1950, 2430, 2910, 3360, 3840 };
    const char* captions[] = { "US English", "UK English", "French", "German", "Italian", "Spanish" };
    for (int16_t i = 0; i < LanguagePage::LanguageCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(page.optLanguage(i).Caption(), captions[i]);
        EXPECT_EQ(page.optLanguage(i).Index(), i);
        EXPECT_EQ(page.optLanguage(i).Top(), tops[i]);
        EXPECT_EQ(page.picFlag(i).Top(), tops[i]);
        EXPECT_EQ(page.picFlag(i).Width(), 540);
        EXPECT_EQ(page.picFlag(i).Height(), 300);
        // The flag has to end before its option starts, so the two never overlap.
        EXPECT_LT(page.picFlag(i).Left() + page.picFlag(i).Width(), page.optLanguage(i).Left());
        EXPECT_EQ(page.picFlag(i).BorderStyle(), 0);
    }
    // Germany: black over red over gold; France: blue, white, red side by side.
    const QImage german = page.picFlag(3).Picture()->image();
    // The probes sit one pixel in from the edge, which is still well inside the outer bands of the
    // flag.
    EXPECT_EQ(german.pixel(german.width() / 2, 1), qRgb(0, 0, 0));
    EXPECT_EQ(german.pixel(german.width() / 2, german.height() - 2), qRgb(0xFF, 0xCE, 0x00));
    const QImage french = page.picFlag(2).Picture()->image();
    EXPECT_EQ(french.pixel(1, french.height() / 2), qRgb(0x00, 0x23, 0x95));
    EXPECT_EQ(french.pixel(french.width() - 2, french.height() / 2), qRgb(0xED, 0x29, 0x39));
}

} // namespace
