// SPDX-License-Identifier: MIT
// Option groups, images, shapes and frames; fonts followed; children of a bordered container are placed
// inside its border and move with it when the border changes; the tab order of children that pass their focus
// on.
#include "foundation/core/KestError.h"
#include "foundation/host/children/CheckBox.h"
#include "foundation/host/children/ComboBox.h"
#include "foundation/host/children/CommandButton.h"
#include "foundation/host/children/Frame.h"
#include "foundation/host/children/Image.h"
#include "foundation/host/children/Label.h"
#include "foundation/host/children/OptionButton.h"
#include "foundation/host/children/PictureBox.h"
#include "foundation/host/children/ShapeControl.h"
#include "foundation/host/children/TextBox.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"

#include "support/ExpectError.h"
#include "testkit/TestWorld.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace KestControls;

namespace {

TEST(OptionButtonTest, OneSelectedPerContainerAndClickOnlyWhenItBecomesSelected)
{
    QWidget form;
    QWidget otherContainer(&form);
    OptionButton a(&form), b(&form), c(&form), elsewhere(&otherContainer);
    for (OptionButton* option : { &a, &b, &c, &elsewhere })
        option->Move(0, 0, 1200, 255);
    int clicks = 0;
    QObject::connect(&b, &OptionButton::Click, [&] { ++clicks; });
    elsewhere.Value(true);
    a.Value(true);
    b.Value(true);
    EXPECT_FALSE(a.Value());
    EXPECT_TRUE(b.Value());
    EXPECT_TRUE(elsewhere.Value()); // another container is another group
    b.Value(true);
    EXPECT_EQ(clicks, 1);

    form.show();
    QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(c.Value());
    EXPECT_FALSE(b.Value());
}

// The arrow keys move the selection through a group, as the host's option groups do: the
// next option takes the focus and is selected, wrapping at either end and passing over an option
// that cannot take the focus.
TEST(OptionButtonTest, ArrowKeysSelectTheNextOptionOfTheGroup)
{
    QWidget form;
    QWidget otherContainer(&form);
    OptionButton a(&form), b(&form), c(&form), d(&form), elsewhere(&otherContainer);
    for (OptionButton* option : { &a, &b, &c, &d, &elsewhere })
        option->Move(0, 0, 1200, 255);
    c.Enabled(false);
    form.show();
    const struct {
        OptionButton* from;
        Qt::Key key;
        OptionButton* to;
    } cases[] = {
        { &a, Qt::Key_Down, &b },
        { &b, Qt::Key_Right, &d }, // past the disabled option
        { &d, Qt::Key_Down, &a }, // wraps
        { &a, Qt::Key_Up, &d },
        { &d, Qt::Key_Left, &b },
    };
    for (const auto& step : cases) {
        step.from->Value(true);
        step.from->setFocus();
        QTest::keyClick(step.from, step.key);
        EXPECT_TRUE(step.to->Value());
        EXPECT_FALSE(step.from->Value());
        EXPECT_EQ(form.focusWidget(), step.to);
    }
    elsewhere.Value(true);
    elsewhere.setFocus();
    QTest::keyClick(&elsewhere, Qt::Key_Down); // alone in its group: stays
    EXPECT_TRUE(elsewhere.Value());
    EXPECT_TRUE(b.Value());
}

TEST(ImageTest, TakesThePicturesSizeUnlessStretched)
{
    QImage red(4, 3, QImage::Format_RGB32);
    red.fill(Qt::red);
    QWidget form;
    Image image(&form);
    image.Move(0, 0, 600, 600);
    image.Picture(StdPicture::fromImage(red));
    EXPECT_EQ(image.size(), QSize(4, 3));

    image.Stretch(true);
    image.Move(0, 0, 600, 450);
    const QImage shot = image.grab().toImage();
    ASSERT_EQ(shot.size(), QSize(40, 30));
    EXPECT_EQ(shot.pixelColor(39, 29), QColor(Qt::red));
}

// A system colour with no entry in the table cannot be translated; the children paint it black
// rather than leave their surface unpainted.
TEST(ChildColorTest, AnUntranslatableBackColorPaintsBlack)
{
    constexpr OLE_COLOR kNoSuchSystemColor = 0x80000019; // index 25 has no colour
    QWidget form;
    Label label(&form);
    Frame frame(&form);
    CheckBox check(&form);
    OptionButton option(&form);
    label.BackColor(kNoSuchSystemColor);
    frame.BackColor(kNoSuchSystemColor);
    check.BackColor(kNoSuchSystemColor);
    option.BackColor(kNoSuchSystemColor);
    for (QWidget* child : std::initializer_list<QWidget*> { &label, &frame, &check, &option }) {
        child->setGeometry(0, 0, 120, 40);
        const QImage shot = child->grab().toImage();
        EXPECT_EQ(shot.pixelColor(100, 30), QColor(Qt::black)) << child->metaObject()->className();
    }
}

// Shapes are drawn inside their area over whatever lies under them: a square or circle centred
// with the smaller side, the border inside the outline, the figure filled only where asked.
TEST(ShapeTest, DrawsItsFigureInsideItsAreaOverWhatLiesUnder)
{
    QWidget form;
    form.setAutoFillBackground(true);
    QPalette green = form.palette();
    green.setColor(QPalette::Window, Qt::green);
    form.setPalette(green);
    form.resize(60, 30);
    ShapeControl shape(&form);
    shape.Move(0, 0, 600, 300); // 40 by 20 pixels
    EXPECT_EQ(shape.Shape(), ShapeControl::vbShapeRectangle);
    EXPECT_EQ(shape.BorderStyle(), 1);
    EXPECT_EQ(shape.FillStyle(), ShapeControl::vbFSTransparent);
    shape.BorderColor(0x0000FF); // red
    shape.FillColor(0xFF0000); // blue
    const auto at = [&](int x, int y) { return form.grab().toImage().pixelColor(x, y); };
    EXPECT_EQ(at(0, 0), QColor(Qt::red));
    EXPECT_EQ(at(39, 19), QColor(Qt::red));
    EXPECT_EQ(at(20, 10), QColor(Qt::green)); // transparent inside
    EXPECT_EQ(at(45, 10), QColor(Qt::green));

    shape.FillStyle(ShapeControl::vbFSSolid);
    shape.BorderWidth(3);
    EXPECT_EQ(at(2, 2), QColor(Qt::red));
    EXPECT_EQ(at(3, 3), QColor(Qt::blue));
    EXPECT_EQ(at(20, 10), QColor(Qt::blue));

    shape.Shape(ShapeControl::vbShapeCircle); // a circle of 20 pixels centred at (20, 10)
    EXPECT_EQ(at(5, 10), QColor(Qt::green));
    EXPECT_EQ(at(11, 1), QColor(Qt::green));
    EXPECT_EQ(at(10, 10), QColor(Qt::red));
    EXPECT_EQ(at(20, 10), QColor(Qt::blue));

    shape.FillStyle(ShapeControl::vbFSTransparent);
    shape.BackStyle(ShapeControl::vbOpaque);
    shape.BackColor(0x00FFFF); // yellow
    EXPECT_EQ(at(20, 10), QColor(Qt::yellow));
    shape.BorderStyle(0);
    EXPECT_EQ(at(10, 10), QColor(Qt::yellow));

    // Clicks reach what lies under the shape.
    EXPECT_EQ(form.childAt(20, 10), nullptr);

    for (const auto& refused : std::initializer_list<std::function<void()>> { [&] { shape.Shape(6); },
             [&] { shape.BackStyle(2); }, [&] { shape.BorderStyle(7); }, [&] { shape.BorderWidth(0); },
             [&] { shape.FillStyle(8); }, [&] { shape.FillStyle(-1); } })
        EXPECT_RAISES(ErrorNumber::InvalidPropertyValue, refused());
    EXPECT_EQ(shape.Shape(), ShapeControl::vbShapeCircle);
    EXPECT_EQ(shape.BorderWidth(), 3);
}

TEST(FrameTest, ClickOnReleaseInside)
{
    QWidget form;
    Frame frame(&form);
    frame.Move(0, 0, 1500, 1500);
    form.show();
    int clicks = 0;
    QObject::connect(&frame, &Frame::Click, [&] { ++clicks; });
    QTest::mouseClick(&frame, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(clicks, 1);
}

TEST(ContainerBorderTest, ChildrenSitInsideTheBorderAndMoveWithIt)
{
    QWidget form;
    PictureBox box(&form);
    box.Move(0, 0, 1500, 1500);
    box.BorderStyle(0);
    Image child(&box);
    child.Move(150, 300, 300, 300);
    const QPoint inside = child.pos();

    box.BorderStyle(1); // 3-D: two pixels
    EXPECT_EQ(child.pos(), inside + QPoint(2, 2));
    EXPECT_EQ(child.Left(), 150.0f);
    EXPECT_EQ(child.Top(), 300.0f);
    child.Left(0);
    EXPECT_EQ(child.x(), 2);

    box.Appearance(0); // flat: one pixel
    EXPECT_EQ(child.pos(), QPoint(1, 21));
    box.BorderStyle(0);
    EXPECT_EQ(child.pos(), QPoint(0, 20));
}

TEST(ChildFocusTest, ATabOrderSetBetweenChildrenMovesEachWithTheWidgetThatTakesItsFocus)
{
    QWidget window;
    CommandButton button(&window);
    TextBox text(&window);
    ComboBox combo(&window);
    float top = 0;
    for (IntrinsicControl* child : std::initializer_list<IntrinsicControl*> { &button, &text, &combo }) {
        child->Move(0, top, 1200, 315);
        top += 400;
    }
    // The reverse of the order they were made in.
    QWidget::setTabOrder(&combo, &text);
    QWidget::setTabOrder(&text, &button);
    window.show();
    QApplication::setActiveWindow(&window);
    combo.setFocus();

    // Each child is one stop, at the widget inside it; the last wraps to the first.
    const std::vector<QWidget*> cycle { combo.focusProxy(), text.focusProxy(), button.pushButton() };
    ASSERT_EQ(QApplication::focusWidget(), cycle[0]);
    const size_t n = cycle.size();
    for (size_t i = 1; i <= 2 * n; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), cycle[i % n]) << "Tab " << i;
    }
    for (size_t i = 1; i <= 2 * n; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), cycle[(2 * n - i) % n]) << "Shift+Tab " << i;
    }
}

} // namespace

// The font object a child starts with is followed like one set later: a caller that changes it
// sees the change on the child.
TEST(ChildFontTest, TheFirstFontObjectIsFollowedToo)
{
    QWidget form;
    Label label(&form);
    Frame frame(&form);
    OptionButton option(&form);
    CheckBox check(&form);
    ComboBox combo(&form);
    const std::vector<std::pair<std::shared_ptr<StdFont>, QWidget*>> children = {
        { label.Font(), &label },
        { frame.Font(), &frame },
        { option.Font(), &option },
        { check.Font(), &check },
        { combo.Font(), combo.listWidget() },
    };
    for (const auto& [font, widget] : children) {
        font->Bold(true);
        EXPECT_TRUE(widget->font().bold()) << widget->metaObject()->className();
    }
    EXPECT_RAISES(ErrorNumber::InvalidPropertyValue, label.Font(nullptr));
    EXPECT_TRUE(label.font().bold());
}
