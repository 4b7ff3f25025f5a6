// SPDX-License-Identifier: MIT
// The host's colour and font pages: what they list, what applying writes, and what a refused or
// cancelled edit leaves behind.
#include "foundation/host/pages/StandardColorPage.h"
#include "foundation/host/pages/StandardFontPage.h"

#include "foundation/core/KestError.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/pages/PropertySheet.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/messagebox/MessageBoxDouble.h"
#include "testkit/Doubles.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace KestControls;

namespace {

using FontRef = std::shared_ptr<StdFont>;

// A control type of this test only: three colour properties, plus look-alikes the colour page
// must leave out (read-only, not a colour value), and a font.
class PaintTarget final : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint32_t BackColor MEMBER back)
    Q_PROPERTY(uint32_t ForeColor MEMBER fore)
    Q_PROPERTY(uint32_t BarColor READ barColor WRITE setBarColor)
    Q_PROPERTY(uint32_t HoverColor READ hoverColor)
    Q_PROPERTY(QString FavouriteColor MEMBER favourite)
    Q_PROPERTY(std::shared_ptr<KestControls::StdFont> Font MEMBER font)
public:
    // The high bit marks a system colour and the low part is its index: 0x8000000F is index 15,
    // Button Face, the row the listing test expects to be current at the start.
    uint32_t back = 0x8000000F;
    uint32_t fore = 0x80000012;
    // Without the high bit this is a plain colour with red in the lowest byte, so 0x00FF0000 is
    // pure blue and matches no row of the system colour list.
    uint32_t bar = 0x00FF0000;
    QString favourite;
    // Each target makes its own font, so two selected targets start with different objects.
    FontRef font = std::make_shared<StdFont>();

    uint32_t barColor() const { return bar; }
    // Refuses an unknown system colour, as controls do.
    void setBarColor(uint32_t color)
    {
        // The check comes before the assignment, so a refused colour leaves bar as it was.
        // 0x80000018 is index 24 and passes, 0x80000040 is index 64 and throws, and a plain colour
        // skips the index test.
        if ((color & 0x80000000u) && (color & 0xFFFFu) > 24)
            throw KestError(ErrorNumber::InvalidPropertyValue);
        bar = color;
    }
    // Served by a property without WRITE, so the page must not list HoverColor although its type
    // is right.
    uint32_t hoverColor() const { return 0; }
};

// Another type, without BarColor, to show a mixed selection.
class PlainTarget final : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint32_t BackColor MEMBER back)
public:
    // Differs from PaintTarget's default, so the two types start with unequal values for the
    // property they share.
    uint32_t back = 0x80000005;
};

// The initialiser runs before the tests do. It names one page for the type, which is why the sheet
// in CancelWritesNothing has a single page although PaintTarget also has a font.
const bool registered = [] {
    PropertySheet::setPageTypes(QStringLiteral("PaintTarget"), { QStringLiteral("StandardColor") });
    return true;
}();

// Keeps the row order, so comparing the result checks the order of the list as well as its
// contents.
QStringList itemsOf(const QListWidget& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.item(i)->text();
    return items;
}

void chooseProperty(StandardColorPage& page, const QString& name)
{
    // A failed ASSERT leaves just this helper, not the calling test, which then goes on with
    // whatever property was chosen before.
    const auto found = page.propertyList()->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    page.propertyList()->setCurrentItem(found.front());
}

// Returns -1 for an unknown name, which is also the row number QListWidget uses for no current
// row.
int systemRowOf(const QString& name)
{
    for (int i = 0; i < StandardColorPage::systemColorCount(); ++i)
        if (StandardColorPage::systemColorName(i) == name)
            return i;
    return -1;
}

TEST(StandardColorPageTest, ListsTheWritableColourPropertiesAndShowsTheChosenValue)
{
    PaintTarget target;
    StandardColorPage page;
    page.SelectedControls({ &target });

    EXPECT_EQ(page.Caption(), QStringLiteral("Color"));
    EXPECT_EQ(itemsOf(*page.propertyList()), (QStringList { "BackColor", "ForeColor", "BarColor" }));
    EXPECT_FALSE(page.Changed());
    // The first property is chosen without a click: BackColor's value shows right after
    // SelectedControls, as &H, eight hex digits and a closing &.
    EXPECT_EQ(page.valueLabel()->text(), QStringLiteral("&H8000000F&"));
    EXPECT_EQ(page.systemColorList()->currentRow(), systemRowOf(QStringLiteral("Button Face")));

    chooseProperty(page, QStringLiteral("BarColor"));
    EXPECT_EQ(page.valueLabel()->text(), QStringLiteral("&H00FF0000&"));
    EXPECT_EQ(page.systemColorList()->currentRow(), -1); // not a system colour
    EXPECT_FALSE(page.Changed()); // showing is not editing
}

// Each swatch shows the colour it sets, and nothing else: every pixel inside its frame (the two
// outermost rings are left to the frame and the focus mark).
TEST(StandardColorPageTest, EverySwatchShowsExactlyTheColourItSets)
{
    PaintTarget target;
    StandardColorPage page;
    page.SelectedControls({ &target });
    // The page is sized and shown first, so that its layout gives the swatches their real size
    // before they are grabbed.
    page.resize(page.sizeHint());
    page.show();
    ASSERT_EQ(page.paletteCount(), 16);
    for (int i = 0; i < page.paletteCount(); ++i) {
        QAbstractButton* swatch = page.paletteButton(i);
        ASSERT_NE(swatch, nullptr);
        swatch->click();
        // The click edits BackColor, the property chosen at the start, and value() reads the
        // pending colour back without an apply.
        const std::optional<OLE_COLOR> set = page.value(QStringLiteral("BackColor"));
        ASSERT_TRUE(set.has_value());
        // Red sits in the lowest byte, so 0x000000FF becomes QColor(255, 0, 0).
        const QColor expected(int(*set & 0xFF), int((*set >> 8) & 0xFF), int((*set >> 16) & 0xFF));
        // In RGB32 pixel() reports full alpha, as expected.rgb() does, so the two numbers can be
        // compared directly.
        const QImage image = swatch->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Guards against an empty loop: at a width of 7 the inner pixels are x = 2, 3 and 4.
        ASSERT_GT(image.width(), 6);
        ASSERT_GT(image.height(), 6);
        int wrong = 0;
        QRgb sample = 0;
        for (int y = 2; y < image.height() - 2; ++y) {
            for (int x = 2; x < image.width() - 2; ++x) {
                // The counter moves just for differing pixels, and the post-increment makes the
                // first of them the sample, so a bad swatch gives one message instead of hundreds.
                if (image.pixel(x, y) != expected.rgb() && wrong++ == 0)
                    sample = image.pixel(x, y);
            }
        }
        EXPECT_EQ(wrong, 0) << "swatch " << i << " sets " << expected.name().toStdString() << " but shows "
                            << QColor(sample).name().toStdString();
        // arg() pads to eight digits but writes lower-case hex, hence toUpper(); red reads
        // &H000000FF&.
        EXPECT_EQ(swatch->toolTip(), QStringLiteral("&H%1&").arg(*set, 8, 16, QLatin1Char('0')).toUpper());
    }
}

TEST(StandardColorPageTest, SystemNamesFollowTheSystemColourIndices)
{
    // The samples include both ends of the range; 24 is also the highest index PaintTarget's
    // setter accepts.
    const struct {
        const char* name;
        int index;
    } cases[] = { { "Scroll Bars", 0 }, { "Window Background", 5 }, { "Window Text", 8 }, { "Highlight", 13 },
        { "Button Face", 15 }, { "Button Text", 18 }, { "ToolTip", 24 } };
    for (const auto& c : cases)
        EXPECT_EQ(StandardColorPage::systemColorName(c.index), QLatin1String(c.name)) << c.index;
    EXPECT_EQ(StandardColorPage::systemColorCount(), 25);
    EXPECT_TRUE(StandardColorPage::systemColorName(25).isEmpty());
}

TEST(StandardColorPageTest, ApplyWritesEveryEditToEverySelectedControlThatHasTheProperty)
{
    PaintTarget first, second;
    PlainTarget plain;
    StandardColorPage page;
    page.SelectedControls({ &first, &second, &plain });

    // Button Text is index 18, or 0x12, so BackColor's pending value becomes 0x80000012.
    page.systemColorList()->setCurrentRow(systemRowOf(QStringLiteral("Button Text"))); // BackColor
    EXPECT_TRUE(page.Changed());
    EXPECT_EQ(page.valueLabel()->text(), QStringLiteral("&H80000012&"));
    // Moving to another property must keep the pending BackColor edit, since the one apply below
    // has to write both. BarColor is offered although plain lacks it.
    chooseProperty(page, QStringLiteral("BarColor"));
    page.paletteButton(9)->click(); // red
    EXPECT_EQ(page.value(QStringLiteral("BarColor")), 0x000000FFu);
    EXPECT_EQ(first.back, 0x8000000Fu); // nothing written before Apply

    ASSERT_TRUE(page.apply());
    for (const PaintTarget* target : { &first, &second }) {
        EXPECT_EQ(target->back, 0x80000012u);
        EXPECT_EQ(target->bar, 0x000000FFu);
        EXPECT_EQ(target->fore, 0x80000012u);
    }
    EXPECT_EQ(plain.back, 0x80000012u);
    EXPECT_FALSE(page.Changed());
}

TEST(StandardColorPageTest, ARefusedColourIsReportedAndTheEditKept)
{
    PaintTarget target;
    StandardColorPage page;
    page.SelectedControls({ &target });
    chooseProperty(page, QStringLiteral("BarColor"));
    // The page takes index 64 without complaint; the refusal comes later, from the setter that
    // apply() calls.
    page.choose(0x80000040);

    // The message box double may already hold calls from elsewhere, so the test compares counts
    // instead of expecting exactly one.
    const size_t before = TestKit::installed<MessageBoxDouble>().calls().size();
    EXPECT_FALSE(page.apply());
    EXPECT_EQ(TestKit::installed<MessageBoxDouble>().calls().size(), before + 1);
    EXPECT_EQ(target.bar, 0x00FF0000u);
    // The edit stays pending after the refusal, with the refused value still in the page for the
    // user to correct.
    EXPECT_TRUE(page.Changed());
    EXPECT_EQ(page.value(QStringLiteral("BarColor")), 0x80000040u);
}

TEST(StandardColorPageTest, CancelWritesNothing)
{
    ASSERT_TRUE(registered);
    PaintTarget target;
    PropertySheet sheet({ &target });
    sheet.show();
    ASSERT_EQ(sheet.pages().size(), 1u);
    auto* page = qobject_cast<StandardColorPage*>(sheet.pages().front());
    ASSERT_NE(page, nullptr);
    page->systemColorList()->setCurrentRow(systemRowOf(QStringLiteral("Window Background")));
    // An enabled Apply button shows that the edit made inside the page has reached the sheet.
    EXPECT_TRUE(sheet.applyButton()->isEnabled());

    QTest::mouseClick(sheet.cancelButton(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(target.back, 0x8000000Fu);
}

TEST(StandardFontPageTest, ApplyGivesEachControlANewFontWithTheEdits)
{
    PaintTarget first, second;
    // Only the first font is renamed, so the name seen later tells which control the page was
    // filled from.
    first.font->Name(QStringLiteral("Original"));
    // This reference keeps the old font alive after the control drops it, so its state can still
    // be checked and its address cannot be reused by the new font.
    const FontRef original = first.font;
    StandardFontPage page;
    page.SelectedControls({ &first, &second });

    EXPECT_EQ(page.Caption(), QStringLiteral("Font"));
    EXPECT_EQ(itemsOf(*page.propertyList()), QStringList { "Font" });
    EXPECT_EQ(page.nameBox()->currentText(), QStringLiteral("Original"));
    EXPECT_FALSE(page.Changed());

    page.boldBox()->click();
    page.underlineBox()->click();
    page.sizeBox()->setEditText(QStringLiteral("14"));
    EXPECT_TRUE(page.Changed());
    EXPECT_FALSE(first.font->Bold()); // nothing written before Apply

    ASSERT_TRUE(page.apply());
    // Applying replaces fonts instead of changing them in place: the old object stays plain, and
    // the two controls do not share the new one.
    EXPECT_NE(first.font, original);
    EXPECT_NE(first.font, second.font);
    EXPECT_FALSE(original->Bold());
    for (const PaintTarget* target : { &first, &second }) {
        EXPECT_TRUE(target->font->Bold());
        EXPECT_TRUE(target->font->Underline());
        EXPECT_FALSE(target->font->Italic());
        EXPECT_FLOAT_EQ(target->font->Size(), 14.0f);
        EXPECT_EQ(target->font->Name(), QStringLiteral("Original")); // the first control's
    }
    EXPECT_FALSE(page.Changed());
}

TEST(StandardFontPageTest, ABadSizeIsRefusedAndNothingChanges)
{
    // Not a number, zero, negative and empty, each tried on a fresh target and page.
    for (const char* size : { "abc", "0", "-3", "" }) {
        PaintTarget target;
        const FontRef original = target.font;
        const float points = original->Size();
        StandardFontPage page;
        page.SelectedControls({ &target });
        // A valid edit goes along with the bad size, to show that the refusal holds back the whole
        // font and not just its size.
        page.italicBox()->click();
        page.sizeBox()->setEditText(QLatin1String(size));

        const size_t before = TestKit::installed<MessageBoxDouble>().calls().size();
        EXPECT_FALSE(page.apply()) << size;
        EXPECT_EQ(TestKit::installed<MessageBoxDouble>().calls().size(), before + 1) << size;
        EXPECT_EQ(target.font, original) << size;
        EXPECT_FALSE(original->Italic()) << size;
        EXPECT_FLOAT_EQ(original->Size(), points) << size;
        EXPECT_TRUE(page.Changed()) << size;
    }
}

} // namespace

#include "StandardPagesTest.moc"
