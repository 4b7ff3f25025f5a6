// SPDX-License-Identifier: MIT
// Labels: an opaque label fills its back, a transparent one lets the container show; AutoSize
// fits the caption; clicks and double clicks; a line covers its two end points.
#include "foundation/host/children/Label.h"

#include "foundation/core/KestError.h"
#include "foundation/gdi/Gdi.h"
#include "foundation/host/children/Line.h"
#include "foundation/host/contract/Screen.h"

#include "support/ExpectError.h"
#include "testkit/TestWorld.h"

#include <QFontMetrics>
#include <QPalette>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

using namespace KestControls;

namespace {

TEST(LabelTest, BackStyleDecidesWhatShows)
{
    QWidget container;
    container.resize(100, 50);
    container.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0, 0, 255));
    container.setPalette(palette);
    Label label(&container);
    label.Move(0, 0, 600, 300);
    label.BackColor(0x0000FF); // red
    label.Caption(QString());
    for (int16_t style : { Label::Opaque, Label::Transparent }) {
        label.BackStyle(style);
        const QImage image = container.grab().toImage();
        EXPECT_EQ(image.pixelColor(5, 5), style == Label::Opaque ? QColor(255, 0, 0) : QColor(0, 0, 255))
            << style;
    }
    EXPECT_RAISES(ErrorNumber::InvalidPropertyValue, label.BackStyle(2));
    EXPECT_RAISES(ErrorNumber::InvalidPropertyValue, label.Alignment(3));
}

// A disabled caption is drawn engraved in the system's shadow and highlight colours, whatever
// its own colour; enabled again, it takes its colour back.
TEST(LabelTest, ADisabledCaptionIsEngraved)
{
    QWidget container;
    container.resize(120, 40);
    Label label(&container);
    label.Move(0, 0, 1800, 600);
    label.BackColor(0xFFFFFF);
    label.ForeColor(0x0000FF); // red
    label.Caption(QStringLiteral("MMMM"));
    const auto colours = [&] {
        const QImage image = label.grab().toImage();
        std::set<QRgb> seen;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                seen.insert(image.pixel(x, y) | 0xFF000000u);
        return seen;
    };
    const QRgb red = qRgb(255, 0, 0);
    const QRgb shadow = gdi::toQColor(gdi::GetSysColor(gdi::COLOR_BTNSHADOW)).rgb();
    EXPECT_TRUE(colours().count(red));
    label.Enabled(false);
    std::set<QRgb> disabled = colours();
    EXPECT_FALSE(disabled.count(red));
    EXPECT_TRUE(disabled.count(shadow));
    label.Enabled(true);
    EXPECT_TRUE(colours().count(red));
}

TEST(LabelTest, AutoSizeFitsTheCaption)
{
    Label label;
    label.Move(0, 0, 3000, 1000);
    label.AutoSize(true);
    label.Caption(QStringLiteral("Select Language:"));
    const QFontMetrics metrics(label.font());
    EXPECT_EQ(label.width(), metrics.horizontalAdvance(QStringLiteral("Select Language:")));
    EXPECT_EQ(label.height(), metrics.height());

    label.WordWrap(true);
    label.Width(600);
    label.Caption(QStringLiteral("one two three four five six seven"));
    EXPECT_EQ(label.width(), Screen::pixelsX(600));
    EXPECT_GT(label.height(), 2 * metrics.height());
}

TEST(LabelTest, ClickThenDoubleClick)
{
    QWidget container;
    container.resize(100, 50);
    Label label(&container);
    label.Move(0, 0, 600, 300);
    container.show();
    std::vector<std::string> events;
    QObject::connect(&label, &Label::Click, [&] { events.push_back("Click"); });
    QObject::connect(&label, &Label::DblClick, [&] { events.push_back("DblClick"); });
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseDClick(&label, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(&label, Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_EQ(events, (std::vector<std::string> { "Click", "DblClick" }));
}

// A label used as a step button counts every quick click: the press that arrives as a double
// click is a press, so its release is one more Click, and there is no DblClick.
TEST(LabelTest, AStepLabelCountsEveryQuickClick)
{
    QWidget container;
    container.resize(100, 50);
    for (const bool everyClick : { false, true }) {
        SCOPED_TRACE(everyClick ? "every click counts" : "host's rule");
        Label label(&container);
        label.Move(0, 0, 600, 300);
        label.setEveryClickCounts(everyClick);
        container.show();
        std::vector<std::string> events;
        QObject::connect(&label, &Label::Click, [&] { events.push_back("Click"); });
        QObject::connect(&label, &Label::DblClick, [&] { events.push_back("DblClick"); });
        // Four quick clicks as they arrive: the second and the fourth press as double clicks.
        for (int pair = 0; pair < 2; ++pair) {
            QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(2, 2));
            QTest::mouseDClick(&label, Qt::LeftButton, {}, QPoint(2, 2));
            QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(2, 2));
        }
        // A double click whose button is released outside is no click.
        QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseDClick(&label, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(300, 2));
        const std::vector<std::string> expected = everyClick
            ? std::vector<std::string>(5, "Click")
            : std::vector<std::string> { "Click", "DblClick", "Click", "DblClick", "Click", "DblClick" };
        EXPECT_EQ(events, expected);
    }
}

TEST(LabelTest, LineCoversItsEndPoints)
{
    QWidget container;
    Line line(&container);
    line.X1(45);
    line.Y1(630);
    line.X2(2895);
    line.Y2(630);
    EXPECT_TRUE(line.geometry().contains(QPoint(3, 42)));
    EXPECT_TRUE(line.geometry().contains(QPoint(193, 42)));
    EXPECT_TRUE(line.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_RAISES(ErrorNumber::InvalidPropertyValue, line.BorderWidth(0));
}

} // namespace
