// SPDX-License-Identifier: MIT
#include "indicators/frame/KestFrame.h"
#include "indicators/frame/KestFramePalette_p.h"

#include "indicators/logobar/LogoBar.h"
#include "indicators/threedline/ThreeDLine.h"

#include "testkit/PixelProbe.h"

#include "foundation/gdi/Gdi.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/Form.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/persistence/FormFile.h"

#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QPainter>
#include <gtest/gtest.h>

using namespace KestControls;
using namespace KestControls::gdi;
using KestControls::TestKit::imageOf;
using KestControls::TestKit::pixelAt;

namespace {

constexpr COLORREF kHeader = RGB(0, 128, 0);
constexpr COLORREF kText = RGB(255, 255, 0);

// The qualified name is needed: inside this namespace a plain imageOf would find this overload
// first and not the one that takes a device context.
QImage imageOf(KestFrame& frame)
{
    return TestKit::imageOf(frame.Surface().hDC());
}

// A frame of w x h pixels, expanded, drawn with one flat colour per band.
struct Flat {
    // Back and fade colour are equal, so the header gradient is flat and text stands out from it
    // by colour alone. A new frame is collapsed, so its final height comes from expanding:
    // ExpandHeight is in twips, 1200 for 80 pixels, and is set before State uses it.
    Flat(int w, int h)
    {
        frame.resize(w, h);
        frame.UseCustomColors(true);
        frame.HeaderBackColor(kHeader);
        frame.HeaderFadeColor(kHeader);
        frame.HeaderTextColor(kText);
        frame.ExpandHeight(h * 15);
        frame.State(HeaderBarStates::eBarExpanded);
    }
    KestFrame frame;
};

} // namespace

TEST(KestFrameTest, BarHeightsFollowTheirSizes)
{
    struct Case {
        int size, header, footer;
    };
    for (const Case c :
        { Case { 0, 18, 12 }, Case { 1, 25, 20 }, Case { 2, 40, 34 }, Case { 3, 0, 0 }, Case { -1, 0, 0 } }) {
        EXPECT_EQ(KestFrame::headerHeight(HeaderFooterStyleSize(c.size)), c.header) << c.size;
        EXPECT_EQ(KestFrame::footerHeight(HeaderFooterStyleSize(c.size)), c.footer) << c.size;
    }
}

// The 25 pixels are the height of a header of size 1. ExpandHeight starts at 375 twips, which is
// the same 25 pixels, so a frame needs a larger value before expanding it can show a body.
TEST(KestFrameTest, ANewFrameIsCollapsedToItsHeaderAndTakesNoFocus)
{
    KestFrame frame;
    EXPECT_EQ(frame.State(), HeaderBarStates::eBarcollapsed);
    EXPECT_EQ(frame.height(), 25);
    EXPECT_EQ(frame.ExpandHeight(), 375);
    EXPECT_EQ(frame.headerTextFlags(), 0u); // no single-line flag until an alignment is set
    EXPECT_FALSE(frame.canGetFocus());
    frame.HeaderTextAlign(TextAlign::xAlignCenterMiddle);
    EXPECT_EQ(frame.headerTextFlags(), 37u);
}

TEST(KestFrameTest, ALargeCollapsedHeaderHasTheChevronNearItsTop)
{
    KestFrame frame;
    frame.resize(200, 100);
    frame.HeaderSize(HeaderFooterStyleSize::Large);
    frame.Expandable(true);
    frame.State(HeaderBarStates::eBarcollapsed);
    ASSERT_EQ(frame.height(), 40);
    EXPECT_TRUE(frame.canGetFocus());
    const QImage image = imageOf(frame);
    // The frame is 200 pixels wide, so column 199 is its last and l is 177. The points checked
    // below span columns 178 to 193 and rows 3 to 16.
    const int l = 199 - 22;
    const COLORREF chevron = frame.palette().chevron;
    for (const auto& [x, y] : { std::pair { l + 1, 3 }, { l + 15, 3 }, { l + 1, 16 }, { l + 16, 10 } })
        EXPECT_EQ(pixelAt(image, x, y), chevron) << x << ", " << y;
    EXPECT_NE(pixelAt(image, l + 1, 17), chevron); // not centred in the 40-pixel bar
    // The hit area includes (178, 3) and (192, 16); one column further right in row 3, or one row
    // lower in column 178, is already a miss. The drawing reaches column 193 in row 10.
    EXPECT_TRUE(frame.chevronHit(l + 1, 3));
    EXPECT_TRUE(frame.chevronHit(l + 15, 16));
    EXPECT_FALSE(frame.chevronHit(l + 16, 3));
    EXPECT_FALSE(frame.chevronHit(l + 1, 17));
}

TEST(KestFrameTest, TheChevronAndEscExpandAndCollapse)
{
    KestFrame frame;
    frame.resize(200, 25);
    frame.ExpandHeight(1500);
    frame.Expandable(true);
    std::vector<std::string> events;
    // Expanded and Collapsed come once the height has changed; the mouse and key events come
    // before the frame acts on them.
    QObject::connect(&frame, &KestFrame::Expanded,
        [&] { events.push_back("Expanded " + std::to_string(frame.height())); });
    QObject::connect(&frame, &KestFrame::Collapsed,
        [&] { events.push_back("Collapsed " + std::to_string(frame.height())); });
    QObject::connect(&frame, &KestFrame::OnChevron, [&](int16_t&, int16_t&) { events.push_back("On"); });
    QObject::connect(&frame, &KestFrame::OffChevron, [&](int16_t&, int16_t&) { events.push_back("Off"); });
    QObject::connect(&frame, &KestFrame::MouseMove,
        [&](int16_t&, int16_t&, float&, float&) { events.push_back("MouseMove"); });
    QObject::connect(&frame, &KestFrame::MouseDown,
        [&](int16_t&, int16_t&, float&, float&) { events.push_back("MouseDown"); });
    QObject::connect(&frame, &KestFrame::KeyUp,
        [&](int16_t& key, int16_t&) { events.push_back("KeyUp " + std::to_string(key)); });
    frame.show();

    const QPoint chevron(199 - 22 + 8, 2 + 8);
    QMouseEvent move(QEvent::MouseMove, chevron, chevron, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&frame, &move);
    QMouseEvent away(
        QEvent::MouseMove, QPoint(5, 5), QPoint(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&frame, &away);
    QMouseEvent press(
        QEvent::MouseButtonPress, chevron, chevron, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&frame, &press);
    EXPECT_EQ(frame.State(), HeaderBarStates::eBarExpanded);
    EXPECT_EQ(frame.height(), 100);

    QKeyEvent escape(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&frame, &escape);
    EXPECT_EQ(frame.State(), HeaderBarStates::eBarcollapsed);
    EXPECT_EQ(frame.height(), 25);
    EXPECT_EQ(events,
        (std::vector<std::string> { "MouseMove", "On", "MouseMove", "Off", "MouseDown", "Expanded 100",
            "KeyUp 27", "Collapsed 25" }));

    // Esc does nothing more once collapsed.
    QApplication::sendEvent(&frame, &escape);
    // Eight events came before, so a ninth that is KeyUp again means that no second Collapsed was
    // raised.
    EXPECT_EQ(events.size(), 9u);
    EXPECT_EQ(events.back(), "KeyUp 27");
}

TEST(KestFrameTest, SpacePressesTheFocusedChevronOncePerPress)
{
    KestFrame frame;
    frame.resize(200, 25);
    frame.ExpandHeight(1500);
    frame.Expandable(true);
    frame.show();
    // Each call sends a press and a release with the same repeat flag. Pairs marked as repeats
    // must not toggle the frame, or holding Space down would flip it open and shut.
    const auto space = [&](bool repeat) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), repeat);
        QApplication::sendEvent(&frame, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), repeat);
        QApplication::sendEvent(&frame, &release);
    };
    space(false);
    EXPECT_EQ(frame.State(), HeaderBarStates::eBarExpanded);
    space(true); // held down
    EXPECT_EQ(frame.State(), HeaderBarStates::eBarExpanded);
    space(false);
    EXPECT_EQ(frame.State(), HeaderBarStates::eBarcollapsed);

    // Without a chevron Space does nothing.
    frame.Expandable(false);
    space(false);
    EXPECT_EQ(frame.State(), HeaderBarStates::eBarcollapsed);
}

TEST(KestFrameTest, ThemesGiveTheirPalettesIncludingTheBlends)
{
    // The last argument is the weight of the first colour out of 255, the rest going to the
    // second, here black, and the result is rounded to the nearest whole: 90 * 230 / 255 = 81.2
    // gives 81, 11 * 230 / 255 = 9.9 gives 10, and 153 gives exactly 138.
    EXPECT_EQ(blendColor(RGB(90, 90, 90), 0, 230), RGB(81, 81, 81));
    EXPECT_EQ(blendColor(RGB(11, 63, 153), 0, 230), RGB(10, 57, 138));

    KestFrame frame;
    frame.resize(120, 80);
    frame.ExpandHeight(80 * 15);
    frame.State(HeaderBarStates::eBarExpanded);
    frame.Appearence(Theme::xThemeMoney);
    EXPECT_EQ(frame.palette().headerFade, RGB(81, 81, 81));
    frame.Appearence(Theme::xThemeDarkBlue2);
    EXPECT_EQ(frame.palette().headerFade, RGB(10, 57, 138));
    EXPECT_EQ(frame.palette().footerFade, RGB(10, 57, 138));
    EXPECT_EQ(frame.palette().headerText, RGB(255, 0, 0));

    frame.Appearence(Theme::xThemeOrange);
    // At a height of 80 pixels the header takes rows 0 to 24 and a footer of 20 pixels takes rows
    // 60 to 79, which leaves rows 25 to 59 for the body.
    const QImage image = imageOf(frame);
    EXPECT_EQ(pixelAt(image, 0, 40), RGB(139, 0, 0)); // border
    EXPECT_EQ(pixelAt(image, 5, 0), RGB(139, 0, 0)); // the border runs over the header's top row
    EXPECT_EQ(pixelAt(image, 5, 24), RGB(130, 0, 0)); // header fade, its bottom row
    EXPECT_EQ(pixelAt(image, 5, 60), RGB(180, 99, 1)); // footer back, its top row
    EXPECT_EQ(pixelAt(image, 5, 79), RGB(130, 0, 0)); // footer fade, below the border
    // Row 40 is half way between rows 1 and 79, so each channel is the mean of its two ends: (255
    // + 224) / 2 = 239.5 gives 240, (222 + 180) / 2 = 201 and (173 + 97) / 2 = 135. The gradient
    // is measured over the whole frame, not just the rows between the bars.
    EXPECT_EQ(pixelAt(image, 5, 40), RGB(240, 201, 135)); // body: 255,222,173 to 224,180,97 over rows 1..79
    EXPECT_EQ(pixelAt(image, 119, 40), pixelAt(image, 5, 40)); // the right column is body, not border

    // A stored colour shows only with custom colours, and the theme comes back without them.
    const COLORREF themed = pixelAt(image, 5, 12);
    frame.HeaderBackColor(RGB(0, 0, 255));
    EXPECT_EQ(pixelAt(imageOf(frame), 5, 12), themed);
    frame.UseCustomColors(true);
    EXPECT_NE(pixelAt(imageOf(frame), 5, 12), themed);
    frame.UseCustomColors(false);
    EXPECT_EQ(pixelAt(imageOf(frame), 5, 12), themed);

    // An unknown theme leaves the palette as it was.
    frame.Appearence(Theme(12));
    EXPECT_EQ(frame.palette().headerBack, RGB(255, 122, 0));
}

TEST(KestFrameTest, TheRoundedCornersAreNotPartOfTheControl)
{
    QWidget container;
    container.resize(300, 200);
    auto* frame = new KestFrame(&container);
    frame->move(10, 10);
    frame->resize(100, 80);
    frame->ExpandHeight(80 * 15);
    frame->State(HeaderBarStates::eBarExpanded);
    frame->ContainerShapeStyle(ShapeStyle::Rounded);
    // childAt passes over the part of a child that its mask cuts off. The container's (10, 10) is
    // the frame's own top left pixel, which rounding removes, while (60, 50) lies well inside.
    EXPECT_EQ(container.childAt(QPoint(10, 10)), nullptr);
    EXPECT_EQ(container.childAt(QPoint(60, 50)), frame);
    frame->ContainerShapeStyle(ShapeStyle::Squared);
    EXPECT_EQ(container.childAt(QPoint(10, 10)), frame);
}

TEST(KestFrameTest, TextKeepsClearOfTheChevronWhenExpandable)
{
    for (const bool expandable : { false, true }) {
        Flat flat(200, 80);
        flat.frame.HeaderText(QStringLiteral("MMMM"));
        flat.frame.HeaderTextAlign(TextAlign::xAlignRightMiddle);
        if (expandable) {
            flat.frame.Expandable(true);
            flat.frame.State(HeaderBarStates::eBarExpanded);
        }
        const QImage image = imageOf(flat.frame);
        // This stays -1 when no pixel has the text colour, which makes the lower bound below fail,
        // so a header without text cannot pass.
        int right = -1;
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 200; ++x)
                if (pixelAt(image, x, y) == kText)
                    right = std::max(right, x);
        // The text rectangle ends 3 pixels (23 when expandable) before the header's right edge.
        const int edge = expandable ? 200 - 23 : 200 - 2 - 3;
        // The last text column has to lie in 190 to 194 without a chevron and in 172 to 176 with
        // one. The limit of 177 is the same 199 - 22 from which the chevron is measured.
        EXPECT_LT(right, edge) << expandable;
        EXPECT_GE(right, edge - 5) << expandable; // up to the last glyph's side bearing
    }
}

TEST(KestFrameTest, AHeaderBitmapIsTransparentWhereItHasItsTopLeftColour)
{
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 255));
    // The unnamed painter is destroyed at the end of this statement, which finishes the painting
    // before the image is used. The black square covers 6 to 9 in both directions and leaves the
    // top left pixel magenta, the colour that becomes transparent.
    QPainter(&picture).fillRect(6, 6, 4, 4, Qt::black);
    Flat flat(200, 80);
    flat.frame.HeaderText(QString());
    flat.frame.HeaderPicture(StdPicture::fromImage(picture));
    const QImage image = imageOf(flat.frame);
    // At x = 4, y = (25 - 16) / 2 = 4.5, rounded to 4.
    EXPECT_EQ(pixelAt(image, 4, 4), kHeader);
    EXPECT_EQ(pixelAt(image, 19, 19), kHeader);
    // The square starts at 4 + 6 = 10, and the pixel to its left is still header. A picture placed
    // at row 5 would start its square at row 11 and fail here.
    EXPECT_EQ(pixelAt(image, 4 + 6, 4 + 6), RGB(0, 0, 0));
    EXPECT_EQ(pixelAt(image, 4 + 5, 4 + 6), kHeader);
}

// ---- The frame as a container in form files ----------------------------------------------------

namespace {

QByteArray formWith(const QString& controls)
{
    return QStringLiteral(
        R"({"format": "kfm", "version": 1, "form": {"caption": "F", "width": 6000, "height": 4000},
        "controls": [%1]})")
        .arg(controls)
        .toUtf8();
}

QString frameHolding(const QString& name, const QString& inner)
{
    // The two-argument form of arg fills both places in one pass, so a %1 or %2 inside the nested
    // text is left alone, which chained calls would not ensure.
    return QStringLiteral(R"({"type": "KestFrame", "name": "%1", "left": 120, "top": 240, "width": 3000,
        "height": 2000, "properties": [["State", 1]], "controls": [%2]})")
        .arg(name, inner);
}

} // namespace

TEST(KestFrameFormFileTest, AFrameKeepsTwoControlsInsideAcrossSaveAndLoad)
{
    const QString inner = QStringLiteral(
        R"({"type": "ThreeDLine", "name": "lnA", "left": 150, "top": 600, "width": 1500, "height": 30},
           {"type": "LogoBar", "name": "logoB", "left": 1800, "top": 450, "width": 300, "height": 1200,
            "properties": [["Caption", "In"]]})");
    const auto form
        = FormFile::loadFromData(formWith(frameHolding(QStringLiteral("fr"), inner)), QStringLiteral("t"));
    // findChild searches all levels, so finding the inner controls by name does not prove the
    // nesting; the parentWidget checks do.
    auto* frame = form->findChild<KestFrame*>(QStringLiteral("fr"));
    ASSERT_NE(frame, nullptr);
    auto* line = form->findChild<UserControl*>(QStringLiteral("lnA"));
    auto* logo = form->findChild<UserControl*>(QStringLiteral("logoB"));
    ASSERT_NE(line, nullptr);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(line->parentWidget(), frame);
    EXPECT_EQ(logo->parentWidget(), frame);
    EXPECT_EQ(line->pos(), QPoint(10, 40)); // in the frame's client pixels
    EXPECT_EQ(logo->pos(), QPoint(120, 30));

    const QByteArray saved = FormFile::saveToData(*form);
    const auto again = FormFile::loadFromData(saved, QStringLiteral("saved"));
    // Saving what was loaded from the saved text must give the same text again, so nothing that is
    // written may be lost or changed on the way back in.
    EXPECT_EQ(QString::fromUtf8(FormFile::saveToData(*again)), QString::fromUtf8(saved));
    const QJsonArray top
        = QJsonDocument::fromJson(saved).object().value(QStringLiteral("controls")).toArray();
    ASSERT_EQ(top.size(), 1);
    const QJsonArray held = top.at(0).toObject().value(QStringLiteral("controls")).toArray();
    ASSERT_EQ(held.size(), 2);
    EXPECT_EQ(held.at(0).toObject().value(QStringLiteral("name")).toString(), "lnA");
    EXPECT_EQ(held.at(1).toObject().value(QStringLiteral("left")).toInt(), 1800);
}

TEST(KestFrameFormFileTest, NestingIsRefusedWhereItCannotBe)
{
    struct Case {
        QByteArray data;
        const char* place;
        const char* reason;
    };
    QString deep = QStringLiteral(
        R"({"type": "ThreeDLine", "name": "ln", "left": 0, "top": 0, "width": 300, "height": 30})");
    // The loop counts from MaxNestingDepth down to 0 and wraps the text once each time, which
    // gives one frame more than the limit: with 8, nine frames from fr0 outside to fr8 inside.
    for (int level = FormFile::MaxNestingDepth; level >= 0; --level)
        deep = frameHolding(QStringLiteral("fr%1").arg(level), deep);
    // The closing brace is left off so that a case can add another field before it closes the
    // object.
    const QString line = QStringLiteral(
        R"({"type": "ThreeDLine", "name": "ln", "left": 0, "top": 0, "width": 300, "height": 30)");
    const Case cases[] = {
        { formWith(deep), "controls[0] \"fr0\"", "containers nested too deep (limit 8)" },
        { formWith(line + QStringLiteral(R"(, "controls": [{"type": "ThreeDLine", "name": "x"}]})")),
            "controls[0] \"ln\" field \"controls\"", "a \"ThreeDLine\" holds no controls" },
        { formWith(frameHolding(QStringLiteral("fr"), QStringLiteral("1"))), "controls[0] \"fr\" controls[0]",
            "expected an object" },
        { formWith(
              frameHolding(QStringLiteral("fr"), line + QStringLiteral("}, ") + line + QStringLiteral("}"))),
            "controls[0] \"fr\" controls[1] \"ln\"", "" }, // one name book for all levels
    };
    for (const Case& c : cases) {
        try {
            // Loading has to throw. If it returns, ADD_FAILURE records that and the remaining
            // cases still run. The place is compared by its beginning only, the reason by a part
            // of it.
            FormFile::loadFromData(c.data, QStringLiteral("hostile.kfm"));
            ADD_FAILURE() << "loaded: " << c.data.toStdString();
        } catch (const FormFileError& error) {
            EXPECT_TRUE(error.place().startsWith(QLatin1String(c.place))) << error.message().toStdString();
            EXPECT_TRUE(error.reason().contains(QLatin1String(c.reason))) << error.message().toStdString();
        }
    }
}

// The frame hands Enabled on to held controls that have that property and leaves its own QWidget
// state alone. Calling setEnabled(false) on the frame would disable all its child widgets, the
// line included.
TEST(KestFrameFormFileTest, DisablingTheFrameDisablesWhatItHoldsButNotItself)
{
    KestFrame frame;
    auto* logo = new LogoBar(&frame);
    auto* line = new ThreeDLine(&frame);
    frame.Enabled(false);
    EXPECT_FALSE(logo->Enabled());
    EXPECT_TRUE(line->isEnabled()); // no Enabled of its own: left alone
    EXPECT_TRUE(frame.isEnabled());
    frame.Enabled(true);
    EXPECT_TRUE(logo->Enabled());
}

TEST(KestFrameFormFileTest, AFrameReadDisabledDisablesWhatItHoldsOnceShown)
{
    const QString inner = QStringLiteral(
        R"({"type": "LogoBar", "name": "logoB", "left": 1800, "top": 450, "width": 300, "height": 1200})");
    const QString frame = QStringLiteral(R"({"type": "KestFrame", "name": "fr", "left": 120, "top": 240,
        "width": 3000, "height": 2000, "properties": [["State", 1], ["Enabled", false]], "controls": [%1]})")
                              .arg(inner);
    const auto form = FormFile::loadFromData(formWith(frame), QStringLiteral("t"));
    auto* logo = form->findChild<LogoBar*>(QStringLiteral("logoB"));
    ASSERT_NE(logo, nullptr);
    // The held control is checked after show(), because the first showing is when the state read
    // from the file has to have reached it.
    form->show();
    EXPECT_FALSE(logo->Enabled());
    EXPECT_FALSE(form->findChild<KestFrame*>(QStringLiteral("fr"))->Enabled());
    // Later showings leave a control the program enabled again alone.
    logo->Enabled(true);
    // The frame itself is still disabled here, so handing its state on at each showing would undo
    // what the program has just set.
    form->hide();
    form->show();
    EXPECT_TRUE(logo->Enabled());
}
