// SPDX-License-Identifier: MIT
// AnimGif on GIF files the tests build, on virtual time: frame counts, tick intervals and Delay
// clamping, disposal, the transparent-colour repair seen on screen, the 32-pixel composition,
// files that are not GIFs or end early, missing files where no caller can catch the error,
// the persisted keys, no temporary files and no drawing objects left behind.
#include "indicators/animgif/AnimGif.h"

#include "foundation/core/KestError.h"
#include "foundation/gdi/Gdi.h"
#include "foundation/host/children/TimerControl.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/Scheduler.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/messagebox/MessageBoxDouble.h"
#include "support/ExpectError.h"

#include "support/GifBuilder.h"
#include "testkit/Doubles.h"
#include "testkit/GoogleTest.h"
#include "testkit/LiveObjects.h"
#include "testkit/PixelProbe.h"
#include "testkit/VirtualTime.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace KestControls;
using namespace KestTest;
using gdi::RGB;
using KestControls::TestKit::advance;
using KestControls::TestKit::imageOf;
using KestControls::TestKit::LiveObjectsSnapshot;

namespace {

constexpr OLE_COLOR kBack = 0x00302010; // RGB(0x10, 0x20, 0x30)
constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255),
                   kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);
// Indexes into the table below.
constexpr uint8_t iRed = 0, iGreen = 1, iBlue = 2, iWhite = 3;
const std::vector<uint32_t> kTable = { 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF };

GifFrameRecipe solid(int width, int height, uint8_t index, int delay = 10)
{
    GifFrameRecipe frame;
    frame.width = width;
    frame.height = height;
    frame.pixels.assign(size_t(width * height), index);
    frame.delay = delay;
    return frame;
}

GifRecipe screen(int width, int height, std::vector<GifFrameRecipe> frames)
{
    GifRecipe recipe;
    recipe.width = width;
    recipe.height = height;
    recipe.globalTable = kTable;
    recipe.frames = std::move(frames);
    return recipe;
}

MessageBoxDouble& messages()
{
    return *(&TestKit::installed<MessageBoxDouble>());
}

class AnimGifTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        host.resize(200, 100);
        messages().clear();
    }

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // A control 160 x 60 pixels in the BackColor above.
    std::unique_ptr<AnimGif> make(bool userMode = true)
    {
        auto gif = std::make_unique<AnimGif>(&host, Creation::Deferred);
        gif->Ambient().UserMode(userMode);
        gif->initProperties();
        gif->resize(160, 60);
        gif->BackColor(kBack);
        return gif;
    }

    QTemporaryDir dir;
    QWidget host;
};

} // namespace

TEST_F(AnimGifTest, OneFrameRepaintsFrameZeroOnEveryTick)
{
    auto gif = make();
    gif->FileName(write("one.gif", buildGif(screen(32, 4, { solid(32, 4, iRed) }))));
    EXPECT_EQ(gif->NumberofFrames(), 0);
    gif->StartAnim();
    EXPECT_EQ(gif->Timer1().Interval(), 250);
    advance(250);
    EXPECT_PIXEL(imageOf(gif->hdc()), 0, 0, kRed);
    EXPECT_EQ(gif->CurrentFrame(), 0);
    EXPECT_EQ(gif->Timer1().Interval(), 101); // 10 hundredths + Delay 1
    // Drawing over it shows that the next tick paints frame 0 again.
    gdi::FillRect(gif->hdc(), Rect { 0, 0, 160, 60 }, HBRUSH(gdi::GetStockObject(gdi::BLACK_BRUSH)));
    advance(101);
    EXPECT_PIXEL(imageOf(gif->hdc()), 0, 0, kRed);
}

// Frame k appears after the first 250 ms plus the intervals of frames 1..k; each interval is
// the frame's delay x 10 + Delay, or Delay + 100 from 500 hundredths on.
TEST_F(AnimGifTest, FramesFollowEachOtherAfterTheirIntervals)
{
    auto gif = make();
    gif->FileName(write("three.gif",
        buildGif(
            screen(32, 4, { solid(32, 4, iRed, 10), solid(32, 4, iGreen, 20), solid(32, 4, iBlue, 600) }))));
    ASSERT_EQ(gif->NumberofFrames(), 2);
    gif->Delay(5);
    gif->StartAnim();
    struct Step {
        int64_t after;
        COLORREF shown;
        int32_t next;
        int32_t interval;
    };
    const Step steps[] = {
        { 250, kRed, 1, 205 }, // frame 1: 20 x 10 + 5
        { 205, kGreen, 2, 105 }, // frame 2: 600 hundredths: 5 + 100
        { 105, kBlue, 0, 105 }, // frame 0: 10 x 10 + 5
        { 105, kRed, 1, 205 },
    };
    for (const Step& step : steps) {
        advance(step.after - 1);
        EXPECT_EQ(gif->CurrentFrame(), step.next == 0 ? 2 : step.next - 1) << "not yet";
        advance(1);
        EXPECT_PIXEL(imageOf(gif->hdc()), 5, 2, step.shown);
        EXPECT_EQ(gif->CurrentFrame(), step.next);
        EXPECT_EQ(gif->Timer1().Interval(), step.interval);
    }
    gif->StopAnim();
    EXPECT_FALSE(gif->Timer1().Enabled());
    advance(1000);
    EXPECT_EQ(gif->CurrentFrame(), 1);
}

TEST_F(AnimGifTest, DelayIsClampedToOneThroughAThousand)
{
    auto gif = make();
    for (const auto& [set, read] :
        { std::pair { 5000, 1000 }, { 1000, 1000 }, { 0, 1 }, { -3, 1 }, { 250, 250 } }) {
        gif->Delay(set);
        EXPECT_EQ(gif->Delay(), read) << set;
    }
}

// Disposal 2 clears the composition to BackColor before its frame is drawn; 0 keeps it.
TEST_F(AnimGifTest, DisposalTwoClearsBeforeTheFrame)
{
    for (const int disposal : { 0, 2 }) {
        auto gif = make();
        GifFrameRecipe dot = solid(2, 2, iBlue);
        dot.left = 4;
        dot.top = 1;
        dot.disposal = disposal;
        gif->FileName(write("disposal.gif", buildGif(screen(32, 4, { solid(32, 4, iRed), dot }))));
        gif->PaintGif(0);
        gif->PaintGif(1);
        const QImage shown = imageOf(gif->hdc());
        EXPECT_PIXEL(shown, 4, 1, kBlue) << disposal;
        EXPECT_PIXEL(shown, 5, 2, kBlue) << disposal;
        EXPECT_PIXEL(shown, 0, 0, disposal == 2 ? kBack : kRed) << disposal;
    }
}

// Black is the transparent entry and also an opaque one: the repair gives the transparent
// entry another colour, so the frame's black pixels cover what is below and only its
// transparent ones let it through.
TEST_F(AnimGifTest, TransparentFramesKeepTheirOpaquePixelsOfTheKeyColour)
{
    auto gif = make();
    GifRecipe recipe = screen(32, 1, { solid(32, 1, 3) });
    recipe.globalTable = { 0x000000, 0x000000, 0x0000FF, 0xFFFFFF }; // 0 transparent, 1 black
    GifFrameRecipe over = solid(4, 1, 0);
    over.pixels = { 0, 1, 2, 0 };
    over.transparency = true;
    over.transparentIndex = 0;
    recipe.frames.push_back(over);
    gif->FileName(write("repair.gif", buildGif(recipe)));
    gif->PaintGif(0);
    gif->PaintGif(1);
    const QImage shown = imageOf(gif->hdc());
    EXPECT_PIXEL(shown, 0, 0, kWhite); // transparent: frame 0 shows through
    EXPECT_PIXEL(shown, 1, 0, kBlack);
    EXPECT_PIXEL(shown, 2, 0, kBlue);
    EXPECT_PIXEL(shown, 3, 0, kWhite);
    EXPECT_PIXEL(shown, 4, 0, kWhite);
}

TEST_F(AnimGifTest, TheCompositionIsAMultipleOf32Wide)
{
    auto gif = make();
    gif->FileName(write("wide.gif", buildGif(screen(100, 3, { solid(100, 3, iGreen) }))));
    gif->PaintGif(0);
    const QImage shown = imageOf(gif->hdc());
    EXPECT_PIXEL(shown, 99, 1, kGreen);
    EXPECT_PIXEL(shown, 100, 1, kBack);
    EXPECT_PIXEL(shown, 127, 1, kBack);
    EXPECT_PIXEL(shown, 0, 2, kGreen);
}

TEST_F(AnimGifTest, AFileThatIsNotAGifIsReportedAndClearedOnlyInTheDesigner)
{
    const QString path = write("note.gif", "GIF7 is not a picture");
    auto running = make(true);
    EXPECT_NO_THROW(running->FileName(path));
    EXPECT_EQ(running->FileName(), path);
    EXPECT_EQ(running->NumberofFrames(), -1);
    EXPECT_TRUE(messages().calls().empty());

    auto designed = make(false);
    designed->FileName(path);
    ASSERT_EQ(messages().calls().size(), 1u);
    EXPECT_EQ(messages().calls()[0].prompt,
        QStringLiteral("Invalid Property Value - Not a Valid Animated Gif File!"));
    EXPECT_EQ(messages().calls()[0].style, 16 + 16384);
    EXPECT_EQ(messages().calls()[0].title, QStringLiteral("KestControls"));
    EXPECT_EQ(designed->FileName(), QString());
}

// A file that ends inside its blocks keeps nothing of itself: no frame, no composition, no
// error; the previous file's frames are gone and painting reads nothing.
TEST_F(AnimGifTest, ATruncatedFileLeavesNoFrames)
{
    auto gif = make();
    const QByteArray whole = buildGif(screen(32, 4, { solid(32, 4, iRed), solid(32, 4, iGreen) }));
    gif->FileName(write("whole.gif", whole));
    ASSERT_EQ(gif->NumberofFrames(), 1);
    for (const qsizetype cut : { qsizetype(8), qsizetype(20), whole.size() / 2, whole.size() - 3 }) {
        const QString path = write(QStringLiteral("cut%1.gif").arg(cut), whole.left(cut));
        EXPECT_NO_THROW(gif->FileName(path)) << cut;
        EXPECT_EQ(gif->NumberofFrames(), -1) << cut;
        gif->BackColor(kBack);
        gif->PaintGif(0);
        EXPECT_PIXEL(imageOf(gif->hdc()), 40, 2, kBack) << cut;
        gif->StartAnim();
        advance(2000);
        gif->StopAnim();
    }
    EXPECT_TRUE(messages().calls().empty());
}

TEST_F(AnimGifTest, AMissingFileRaises380ToTheCaller)
{
    auto gif = make();
    const QString missing = dir.filePath("missing.gif");
    try {
        gif->FileName(missing);
        FAIL() << "no error";
    } catch (const KestError& error) {
        EXPECT_EQ(error.Number(), 380);
        EXPECT_EQ(error.Description(),
            QStringLiteral(
                "Invalid Property Value - Sorry, you must first select an Animated Gif file to Load"));
        EXPECT_EQ(error.Source(), QStringLiteral("KestControls"));
    }
    EXPECT_EQ(gif->FileName(), missing); // stored before the check
    const auto painted = KestTest::raisedError([&] { gif->PaintGif(0); });
    ASSERT_TRUE(painted);
    EXPECT_EQ(painted->Number(), 380);
    EXPECT_EQ(painted->Description(),
        QStringLiteral("Invalid Property Value - Sorry, you must first select an Animated Gif file to Load"));

    auto designed = make(false);
    designed->FileName(missing);
    ASSERT_EQ(messages().calls().size(), 1u);
    EXPECT_EQ(messages().calls()[0].prompt,
        QStringLiteral("Invalid Property Value - Sorry, you must first select an Animated Gif file to Load"));
}

// Where no caller can take the error (Show, a tick), a missing file is reported once through
// the host's error report and the host goes on; a tick that finds the file gone also stops.
TEST_F(AnimGifTest, AMissingFileInShowOrOnATickIsReportedOnce)
{
    const QString path
        = write("gone.gif", buildGif(screen(32, 4, { solid(32, 4, iRed), solid(32, 4, iGreen) })));
    auto gif = make();
    gif->FileName(path);
    host.show();
    gif->show();
    EXPECT_TRUE(gif->Timer1().Enabled()); // Show started it
    advance(250);
    ASSERT_TRUE(QFile::remove(path));
    advance(101);
    EXPECT_FALSE(gif->Timer1().Enabled());
    advance(1000);
    ASSERT_EQ(messages().calls().size(), 1u);
    EXPECT_EQ(messages().calls()[0].prompt,
        QStringLiteral("Invalid Property Value - Sorry, you must first select an Animated Gif file to Load"));

    // A form saved with a file that has gone since.
    messages().clear();
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("FileName"), path, QString());
    AnimGif shown(&host, Creation::Deferred);
    shown.readProperties(bag);
    EXPECT_NO_THROW(shown.show());
    shown.resize(50, 50);
    shown.resize(60, 60);
    EXPECT_EQ(messages().calls().size(), 1u);
    EXPECT_FALSE(shown.Timer1().Enabled());
}

TEST_F(AnimGifTest, AFormReadLoadsAtShowAndAnimatesOnlyWhileTheFormRuns)
{
    const QString path
        = write("read.gif", buildGif(screen(32, 4, { solid(32, 4, iRed), solid(32, 4, iGreen) })));
    for (const bool userMode : { true, false }) {
        PropertyBag bag;
        bag.WriteProperty(QStringLiteral("FileName"), path, QString());
        bag.WriteProperty(QStringLiteral("Delay"), int32_t(5000), int32_t(1)); // read without a check
        bag.WriteProperty(QStringLiteral("BorderStyle"), int16_t(1), int16_t(0));
        AnimGif gif(&host, Creation::Deferred);
        gif.Ambient().UserMode(userMode);
        gif.readProperties(bag);
        EXPECT_EQ(gif.Delay(), 5000);
        EXPECT_EQ(gif.BorderStyle(), AnimGifBorderStyle::FixedSingle);
        EXPECT_EQ(gif.NumberofFrames(), 1); // loaded by the Resize that follows the reading
        host.show();
        gif.show();
        EXPECT_EQ(gif.Timer1().Enabled(), userMode);
        advance(250);
        EXPECT_EQ(gif.CurrentFrame(), userMode ? 1 : 0);
        if (userMode) {
            EXPECT_EQ(gif.Timer1().Interval(), 5100); // 10 x 10 + 5000
        }

        PropertyBag saved;
        gif.writeProperties(saved);
        PropertyBag expected;
        expected.WriteProperty(QStringLiteral("BorderStyle"), int16_t(1), int16_t(0));
        expected.WriteProperty(QStringLiteral("FileName"), path, QString());
        expected.WriteProperty(QStringLiteral("Delay"), int32_t(5000), int32_t(1));
        EXPECT_EQ(saved.toJson(), expected.toJson());
        host.hide();
    }
}

TEST_F(AnimGifTest, LoadingWritesNoFileAndTheControlLeavesNoDrawingObject)
{
    const QByteArray bytes = buildGif(screen(40, 8, { solid(40, 8, iRed), solid(8, 8, iBlue) }));
    const QString path = write("clean.gif", bytes);
    QTemporaryDir temp;
    const QByteArray previousTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    ASSERT_EQ(QDir::tempPath(), QDir(temp.path()).canonicalPath());
    const LiveObjectsSnapshot before;
    {
        auto gif = make();
        gif->FileName(path);
        gif->StartAnim();
        advance(1000);
        EXPECT_EQ(gif->NumberofFrames(), 1);
    }
    EXPECT_TRUE(TestKit::unchanged(before));
    qputenv("TMPDIR", previousTemp);
    EXPECT_TRUE(
        QDir(temp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes); // the repair works on a copy
}

namespace {

// Notes which widget holds the mouse whenever a message is shown.
class GrabberAtMessage final : public MessageBoxService {
public:
    int32_t show(const QString&, int32_t, const QString&) override
    {
        grabbers.push_back(QWidget::mouseGrabber());
        return 1;
    }
    std::vector<QWidget*> grabbers;
};

} // namespace

// The control holds the mouse while it reads a file, and gives it back after a good file and
// after one it refuses.
TEST_F(AnimGifTest, TheMouseIsCapturedWhileAFileLoads)
{
    host.show();
    auto gif = make(false);
    gif->show();
    auto& watcher = Services::install(std::make_unique<GrabberAtMessage>());
    gif->FileName(write("note.gif", "GIF7 is not a picture"));
    const std::vector<QWidget*> grabbers = watcher.grabbers;
    Services::install(std::make_unique<MessageBoxDouble>());
    ASSERT_EQ(grabbers.size(), 1u);
    EXPECT_EQ(grabbers[0], gif.get());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(gif->Surface().MousePointer(), 0);

    gif->FileName(write("two.gif", buildGif(screen(8, 8, { solid(8, 8, iRed), solid(8, 8, iBlue) }))));
    EXPECT_EQ(gif->NumberofFrames(), 1);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

// Resize comes once the control has laid itself out, then the repaint's Paint; the host surface's
// mouse and clicks pass on in order.
TEST_F(AnimGifTest, ResizePaintAndTheMouseReachTheHost)
{
    auto gif = make();
    host.show();
    std::vector<std::string> events;
    QObject::connect(
        gif.get(), &AnimGif::Resize, [&] { events.push_back("Resize " + std::to_string(gif->width())); });
    QObject::connect(gif.get(), &AnimGif::Paint, [&] { events.push_back("Paint"); });
    QObject::connect(gif.get(), &AnimGif::Click, [&] { events.push_back("Click"); });
    QObject::connect(gif.get(), &AnimGif::DblClick, [&] { events.push_back("DblClick"); });
    QObject::connect(gif.get(), &AnimGif::MouseDown, [&](int16_t& button, int16_t&, float&, float&) {
        events.push_back("Down " + std::to_string(button));
    });
    QObject::connect(gif.get(), &AnimGif::MouseUp,
        [&](int16_t& button, int16_t&, float&, float&) { events.push_back("Up " + std::to_string(button)); });
    // The repaint that follows a resize raises Paint after Resize.
    gif->resize(120, 60);
    EXPECT_EQ(events, (std::vector<std::string> { "Resize 120", "Paint" }));
    events.clear();
    const QPointF at(4, 4);
    for (const auto type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
             QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease }) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, gif->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(gif.get(), &event);
    }
    EXPECT_EQ(events, (std::vector<std::string> { "Down 1", "Up 1", "Click", "DblClick", "Up 1" }));
}
