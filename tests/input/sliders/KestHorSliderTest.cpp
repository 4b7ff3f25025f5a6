// SPDX-License-Identifier: MIT
// KestHorSlider, KestVerSlider and Button: currency Min and Max and the variant Value with their
// rounding and overflow, the buttons' steps and events in order, the layouts with and without
// buttons, a disabled composite, the vertical control keeping its slider's Click, the button's
// three looks, and the persisted keys.
#include "input/sliders/KestHorSlider.h"
#include "input/sliders/Button.h"
#include "input/sliders/HorSlider.h"
#include "input/sliders/KestVerSlider.h"
#include "input/sliders/VerSlider.h"

#include "foundation/core/KestError.h"
#include "foundation/host/children/Image.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/ExtenderObject.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/persistence/PropertyBag.h"

#include <QApplication>
#include <QJsonArray>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace KestControls;

namespace {

// Tests the controls that join a slider with a minus and a plus button, and the button on its own.
// Numbers go in through the composite and are checked on the inner slider, while clicks go to the
// inner widgets and are checked by what the composite raises. Log writes the signals as text into
// a single list, so the order between different signals can be compared. The fixture puts a
// horizontal and a vertical composite side by side on one shown host, both with the range 0 to 100
// and their buttons off until a test turns them on.
struct Log {
    explicit Log(SliderComposite& control)
    {
        QObject::connect(&control, &SliderComposite::Changed, &context,
            [this](int32_t& v) { events.push_back("Changed(" + std::to_string(v) + ")"); });
        QObject::connect(
            &control, &SliderComposite::MinusClicked, &context, [this] { events.push_back("MinusClicked"); });
        QObject::connect(
            &control, &SliderComposite::PlusClicked, &context, [this] { events.push_back("PlusClicked"); });
        QObject::connect(&control, &SliderComposite::Click, &context, [this] { events.push_back("Click"); });
    }
    std::vector<std::string> events;
    // Declared after the list, so it is destroyed first and no signal can reach a list that is
    // already gone.
    QObject context;
};

void click(QWidget& widget)
{
    // Pixel 5, 5 lies inside both a 17 pixel wide button and the slider's knob, so the helper
    // serves for either.
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(5, 5));
}

// Gives the number of the KestError that the body throws, or 0 when it throws none. Other
// exceptions pass through and fail the test.
int32_t errorOf(const std::function<void()>& body)
{
    try {
        body();
    } catch (const KestError& error) {
        return error.Number();
    }
    return 0;
}

class CompositeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(600, 400);
        hor = new KestHorSlider(host.get());
        hor->Surface().Width(3000);
        ver = new KestVerSlider(host.get());
        // 4000 twips is past the right edge of the 3000 wide horizontal control, so neither covers
        // the other.
        ver->Extender().Move(4000, 0, 240, 3000);
        host->show();
    }
    std::unique_ptr<QWidget> host;
    KestHorSlider* hor = nullptr;
    KestVerSlider* ver = nullptr;
};

// Currency is a whole number of ten-thousandths, so 25000 is 2.5. Halves go to the even neighbour,
// 2.5 to 2 and 3.5 to 4, while 25001 is over the half and gives 3. The fraction is lost in
// storing: 25000 reads back as 20000.
TEST_F(CompositeTest, MinAndMaxRoundCurrencyHalvesToEvenAndRefuseBeyond32Bits)
{
    struct Case {
        int64_t currency;
        int32_t whole;
    };
    const Case cases[] = { { 25000, 2 }, { 35000, 4 }, { -25000, -2 }, { -35000, -4 }, { 25001, 3 },
        { 24999, 2 }, { int64_t(2147483647) * 10000, 2147483647 },
        { int64_t(-2147483647 - 1) * 10000, -2147483647 - 1 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currency);
        // The lowest Min comes first so that Max is not lifted above an old Min. Min may then be
        // set equal to Max, as it is stored without regard to it.
        hor->Min(int64_t(-2147483647 - 1) * 10000);
        hor->Max(c.currency);
        hor->Min(c.currency);
        EXPECT_EQ(hor->Slider().Min(), c.whole);
        EXPECT_EQ(hor->Min(), int64_t(c.whole) * 10000);
    }
    hor->Min(0);
    EXPECT_EQ(errorOf([&] { hor->Max(int64_t(2147483648) * 10000); }), 6);
    EXPECT_EQ(errorOf([&] { hor->Min(int64_t(2147483647) * 10000 + 5000); }), 6); // rounds up past 2^31 - 1
    // A refused number leaves the slider as it was.
    EXPECT_EQ(hor->Slider().Min(), 0);
}

// Text is read as a number first and then follows the same rules: 12.5 gives 12 and 13.5 gives 14.
// A number too large for 32 bits is error 6, even as text such as 1e12, while text that is no
// number at all is error 13.
TEST_F(CompositeTest, ValueTakesNumbersAndNumericTextAndReadsAs32BitInteger)
{
    hor->Value(QVariant(QStringLiteral("42")));
    EXPECT_EQ(hor->Slider().Value(), 42);
    EXPECT_EQ(hor->Value().typeId(), QMetaType::Int);
    EXPECT_EQ(hor->Value().toInt(), 42);
    hor->Value(QVariant(12.5));
    EXPECT_EQ(hor->Slider().Value(), 12);
    hor->Value(QVariant(13.5f));
    EXPECT_EQ(hor->Slider().Value(), 14);
    hor->Value(QVariant(qlonglong(77)));
    EXPECT_EQ(hor->Slider().Value(), 77);
    EXPECT_EQ(errorOf([&] { hor->Value(QVariant(3e9)); }), 6);
    EXPECT_EQ(errorOf([&] { hor->Value(QVariant(QStringLiteral("1e12"))); }), 6);
    EXPECT_EQ(errorOf([&] { hor->Value(QVariant(qlonglong(1) << 40)); }), 6);
    EXPECT_EQ(errorOf([&] { hor->Value(QVariant(QStringLiteral("forty"))); }), 13);
    // The last good value is still there after four refused ones.
    EXPECT_EQ(hor->Slider().Value(), 77);
    // The host's own texts for both.
    const auto texts = [&](const QVariant& value) {
        try {
            hor->Value(value);
        } catch (const KestError& error) {
            return error.Description();
        }
        return QString();
    };
    EXPECT_EQ(texts(QVariant(3e9)), QStringLiteral("Overflow"));
    EXPECT_EQ(texts(QVariant(QStringLiteral("forty"))), QStringLiteral("Type mismatch"));
}

// The slider has already moved when the click signal comes, so a handler of PlusClicked reads the
// new value. From 55, two minus clicks give 50 and then 45.
TEST_F(CompositeTest, APlusClickStepsFirstThenRaisesPlusClicked)
{
    hor->Buttons(true);
    hor->Value(50);
    Log log(*hor);
    click(hor->cmdUp());
    EXPECT_EQ(log.events, (std::vector<std::string> { "Changed(55)", "PlusClicked" }));
    click(hor->cmdDown());
    click(hor->cmdDown());
    EXPECT_EQ(hor->Slider().Value(), 45);
    EXPECT_EQ(log.events.back(), "MinusClicked");

    ver->Buttons(true);
    ver->Value(0);
    Log vlog(*ver);
    click(ver->cmdDown()); // at the top, where the value is smallest
    click(ver->cmdUp());
    // The minus click at 0 cannot go lower but still reports Changed(0), just as an arrow key does
    // at the end of the range.
    EXPECT_EQ(vlog.events,
        (std::vector<std::string> { "Changed(0)", "MinusClicked", "Changed(5)", "PlusClicked" }));
}

TEST_F(CompositeTest, OnlyTheHorizontalControlPassesOnItsSlidersClick)
{
    Log hlog(*hor), vlog(*ver);
    // A press and release on the knob without a move raises the slider's Click and changes no
    // value, so Click is the sole entry in the horizontal log.
    click(hor->Slider().knob());
    click(ver->Slider().knob());
    EXPECT_EQ(hlog.events, std::vector<std::string> { "Click" });
    EXPECT_TRUE(vlog.events.empty());
}

// A button is 255 twips wide, so with both shown the slider starts at 255 and keeps 3000 - 510 =
// 2490. Without them it fills the whole length, and the buttons are hidden and moved outside the
// control.
TEST_F(CompositeTest, LayoutsPlaceTheButtonsAtTheEndsOrParkThemOutside)
{
    EXPECT_FLOAT_EQ(hor->Surface().Height(), 240);
    EXPECT_FALSE(hor->cmdUp().isVisible());
    // Positions fall on whole pixels of 15 twips, so -500 may be off by up to half a pixel, 7.5.
    EXPECT_NEAR(hor->cmdUp().Extender().Left(), -500, 7.5); // whole pixels
    EXPECT_FLOAT_EQ(hor->Slider().Extender().Left(), 0);
    EXPECT_FLOAT_EQ(hor->Slider().Surface().Width(), 3000);
    hor->Buttons(true);
    EXPECT_TRUE(hor->cmdUp().isVisible());
    EXPECT_FLOAT_EQ(hor->cmdDown().Extender().Left(), 0);
    EXPECT_FLOAT_EQ(hor->cmdUp().Extender().Left(), 3000 - 255);
    EXPECT_FLOAT_EQ(hor->Slider().Extender().Left(), 255);
    EXPECT_FLOAT_EQ(hor->Slider().Surface().Width(), 3000 - 510);

    EXPECT_FLOAT_EQ(ver->Surface().Width(), 240);
    ver->Buttons(true);
    EXPECT_FLOAT_EQ(ver->cmdUp().Extender().Top(), 3000 - 255);
    EXPECT_FLOAT_EQ(ver->Slider().Extender().Top(), 255);
    EXPECT_FLOAT_EQ(ver->Slider().Surface().Height(), 3000 - 510);
    EXPECT_FLOAT_EQ(ver->Slider().Surface().Width(), 240);
}

// Disabling the composite reaches both buttons and the slider, and the buttons change to their
// disabled pictures. A click then neither steps nor raises anything.
TEST_F(CompositeTest, ADisabledCompositeDisablesItsButtonsWhichIgnoreTheMouse)
{
    hor->Buttons(true);
    hor->Value(50);
    hor->Enabled(false);
    EXPECT_FALSE(hor->cmdUp().Enabled());
    EXPECT_FALSE(hor->cmdDown().Enabled());
    EXPECT_FALSE(hor->Slider().Enabled());
    EXPECT_EQ(hor->cmdUp().img().Picture(), hor->cmdUp().imgPlusDisabled().Picture());
    EXPECT_EQ(hor->cmdDown().img().Picture(), hor->cmdDown().imgMinusDisabled().Picture());
    Log log(*hor);
    click(hor->cmdUp());
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(hor->Slider().Value(), 50);
}

// Focus given to the composite ends up on its slider, so the arrow keys work at once.
TEST_F(CompositeTest, TheFocusGoesToTheSliderNeverToTheButtons)
{
    hor->Buttons(true);
    hor->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(hor->Slider().hasFocus());
    EXPECT_EQ(hor->cmdUp().focusPolicy(), Qt::NoFocus);
    QTest::keyClick(&hor->Slider(), Qt::Key_Right);
    EXPECT_EQ(hor->Slider().Value(), 5);
}

// A click on a step button leaves the keyboard with the slider it stepped, so the arrows go on
// where the mouse left off instead of moving whatever had the focus.
TEST_F(CompositeTest, AStepButtonClickGivesTheSliderTheFocus)
{
    QApplication::setActiveWindow(host.get());
    for (SliderComposite* composite :
        { static_cast<SliderComposite*>(hor), static_cast<SliderComposite*>(ver) }) {
        composite->Buttons(true);
        QApplication::processEvents();
    }
    // The other control holds the focus first, so the click has to take it away and cannot pass by
    // finding it already there.
    ver->setFocus();
    ASSERT_TRUE(ver->Slider().hasFocus());
    click(hor->cmdUp());
    EXPECT_TRUE(hor->Slider().hasFocus());
    EXPECT_EQ(hor->Slider().Value(), 5);
    // At value 0 this step changes nothing, yet the focus still moves.
    click(ver->cmdDown());
    EXPECT_TRUE(ver->Slider().hasFocus());
}

TEST_F(CompositeTest, KeysReadInTheirOrderAndWriteTramLineBeforeBorderStyle)
{
    // The keys stand in another order here than they are written in, with Enabled last and
    // BorderStyle before TramLine, so the list below shows the control's own order and not an echo
    // of this one. Min and Max below zero also check that the range survives loading.
    PropertyBag bag = PropertyBag::fromJson(QJsonArray { QJsonArray { "Min", -50 }, QJsonArray { "Max", -10 },
        QJsonArray { "Value", -20 }, QJsonArray { "BackColor", 255 }, QJsonArray { "Ticks", 3 },
        QJsonArray { "Buttons", true }, QJsonArray { "BorderStyle", 1 }, QJsonArray { "Appearance", 1 },
        QJsonArray { "TramLine", false }, QJsonArray { "Locked", true }, QJsonArray { "Enabled", false } });
    KestHorSlider loaded(nullptr, Creation::Deferred);
    loaded.readProperties(bag);
    EXPECT_EQ(loaded.Slider().Min(), -50);
    EXPECT_EQ(loaded.Slider().Max(), -10);
    EXPECT_EQ(loaded.Value().toInt(), -20);
    EXPECT_EQ(loaded.Surface().BackColor(), 255u);
    EXPECT_TRUE(loaded.Buttons());
    EXPECT_EQ(loaded.BorderStyle(), HorSliderBorderStyle::FixedSingle);
    EXPECT_TRUE(loaded.Locked());
    EXPECT_FALSE(loaded.Enabled());
    PropertyBag written;
    loaded.writeProperties(written);
    QStringList keys;
    for (const auto& pair : written.toJson())
        keys << pair.toArray().at(0).toString();
    EXPECT_EQ(keys.join(' '),
        "Enabled Min Max Value BackColor Ticks Buttons TramLine BorderStyle Appearance Locked");
}

TEST(ButtonTest, ShowsItsSymbolInThreeLooksAndClicksOnRelease)
{
    Button button;
    // The button keeps its own size: a width of 600 goes back to 255.
    button.Surface().Width(600);
    EXPECT_FLOAT_EQ(button.Surface().Width(), 255);
    EXPECT_EQ(button.img().Picture(), button.imgMinusUp().Picture());
    button.Symbol(SymbolType::Plus);
    EXPECT_EQ(button.img().Picture(), button.imgPlusUp().Picture());
    int clicks = 0;
    QObject::connect(&button, &Button::Click, [&] { ++clicks; });
    // The right button works like the left: the press shows the down picture, and the release
    // restores the up picture and raises Click.
    QTest::mousePress(&button, Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_EQ(button.img().Picture(), button.imgPlusDown().Picture());
    QTest::mouseRelease(&button, Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_EQ(button.img().Picture(), button.imgPlusUp().Picture());
    EXPECT_EQ(clicks, 1);
    button.Symbol(SymbolType(7)); // changes no picture
    EXPECT_EQ(button.img().Picture(), button.imgPlusUp().Picture());
    button.Symbol(SymbolType::Minus);
    button.Enabled(false);
    EXPECT_EQ(button.img().Picture(), button.imgMinusDisabled().Picture());
    EXPECT_EQ(button.cursor().shape(), Qt::ArrowCursor);
    // A disabled button ignores the mouse, so the count stays at the one click from before.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(clicks, 1);
    // The three looks differ, and each is the button's full size.
    const auto up = button.imgMinusUp().Picture(), down = button.imgMinusDown().Picture();
    // 255 twips at 15 to the pixel is 17 pixels.
    EXPECT_EQ(up->pixelWidth(), 17);
    EXPECT_NE(up->Handle(), down->Handle());
}

} // namespace
