// SPDX-License-Identifier: MIT
#include "indicators/animgif/AnimGif.h"

#include "foundation/core/KestError.h"
#include "foundation/gdi/Gdi.h"
#include "foundation/host/children/TimerControl.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/ErrorReport.h"
#include "foundation/host/contract/LoadPicture.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "indicators/animgif/FileExists_p.h"
#include "indicators/animgif/GifSplitter_p.h"

#include <QFile>
#include <algorithm>
#include <vector>

namespace KestControls {

using namespace gdi;

namespace {

constexpr OLE_COLOR kDefaultBackColor = 0x8000000Fu; // button face
constexpr int16_t kDefaultBorderStyle = 0;
constexpr int32_t kDefaultDelay = 1;
constexpr int16_t kHourglass = 11;

QString noFileText()
{
    return QStringLiteral("Sorry, you must first select an Animated Gif file to Load");
}

QString notGifText()
{
    return QStringLiteral("Not a Valid Animated Gif File!");
}

// The error every failure of the control reports: 380 with the text after the standard words.
KestError invalidValue(const QString& text)
{
    return KestError(ErrorNumber::InvalidPropertyValue,
        text.isEmpty() ? QStringLiteral("Invalid Property Value")
                       : QStringLiteral("Invalid Property Value - ") + text);
}

} // namespace

class AnimGif::Private {
public:
    explicit Private(AnimGif* q)
        : q(q)
    {
    }

    // Raised to the caller while the form runs, shown in the designer.
    void raise(const QString& text) const { ErrorReport::raise(q->Ambient().UserMode(), invalidValue(text)); }
    // A missing file found where no caller can handle the error (Show, Resize, a tick): shown
    // once through the host's error report, until FileName is set again.
    void reportMissing()
    {
        if (missingReported)
            return;
        missingReported = true;
        const KestError error = invalidValue(noFileText());
        ErrorReport::show(error);
    }

    void fill(HDC target, int width, int height) const;
    void load();
    void parseAndSplit();
    void reset();
    void releaseComposition();
    void showStep();
    void paintFrame(int32_t f);
    void maskedCopy(HDC frameDC, int x, int y, int w, int h, COLORREF key) const;
    int32_t intervalBefore(int32_t frame) const;

    AnimGif* const q;
    TimerControl* timer1 = nullptr;
    QString fileName;
    int32_t delay = kDefaultDelay;
    int32_t numberOfFrames = 0;
    int32_t currentFrame = 0;
    bool stopped = true;
    bool loadPending = false;
    bool missingReported = false;

    std::vector<GifSplitter::Frame> table;
    std::vector<std::shared_ptr<StdPicture>> frames;
    HDC composition = 0;
    HBITMAP compositionBitmap = 0;
    HGDIOBJ compositionPrevious = 0;
    int compositionWidth = 0;
    int compositionHeight = 0;
};

void AnimGif::Private::fill(HDC target, int width, int height) const
{
    COLORREF rgb = 0;
    if (!target || !OleTranslateColor(q->Surface().BackColor(), &rgb))
        return;
    const HBRUSH brush = CreateSolidBrush(rgb);
    FillRect(target, Rect { 0, 0, width, height }, brush);
    DeleteObject(brush);
}

void AnimGif::Private::releaseComposition()
{
    if (!compositionBitmap)
        return;
    SelectObject(composition, compositionPrevious);
    DeleteObject(compositionBitmap);
    compositionBitmap = 0;
    compositionPrevious = 0;
    compositionWidth = compositionHeight = 0;
}

void AnimGif::Private::reset()
{
    frames.clear();
    table.clear();
    currentFrame = 0;
    // The previous file's composition goes too: a file that fails to split never paints on a
    // surface of another file's size.
    releaseComposition();
}

// Each step that fails ends there and the next one runs; nothing leaves Load.
void AnimGif::Private::load()
{
    skipOnError([&] { q->StopAnim(); });
    skipOnError(
        [&] { fill(q->Surface().hDC(), int(q->Surface().ScaleWidth()), int(q->Surface().ScaleHeight())); });
    skipOnError([&] { reset(); });
    // The mouse stays with the control while it reads the file, so no click lands elsewhere
    // meanwhile; the capture goes back whatever the reading did.
    skipOnError([&] {
        if (q->isVisible())
            q->grabMouse();
        q->Surface().MousePointer(kHourglass);
    });
    skipOnError([&] { parseAndSplit(); });
    skipOnError([&] { q->Surface().MousePointer(0); });
    if (QWidget::mouseGrabber() == q)
        q->releaseMouse();
    skipOnError([&] {
        if (!fileName.isEmpty() && animgif::fileExists(fileName))
            q->Surface().Picture(LoadPicture(fileName));
    });
}

void AnimGif::Private::parseAndSplit()
{
    // Until the split completes, the count names only frames that exist.
    numberOfFrames = -1;
    const GifSplitter::Limits limits;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw KestError(ErrorNumber::PathFileAccessError);
    const QByteArray bytes = file.read(limits.maxFileBytes + 1);
    GifSplitter splitter(limits);
    const GifSplitter::Outcome outcome = splitter.parse(bytes);
    if (outcome == GifSplitter::Outcome::NotGif) {
        raise(notGifText());
        q->FileName(QString());
        return;
    }
    if (outcome != GifSplitter::Outcome::Complete)
        return;
    table = splitter.frames();
    // At the resolution of every new surface, the picture's bitmap shares the picture's pixels
    // rather than holding a second copy of each frame.
    const QImage reference(1, 1, QImage::Format_RGB32);
    for (int k = 0; k < int(table.size()); ++k) {
        QImage image = splitter.decodeFrame(k);
        if (image.isNull())
            return;
        image.setDotsPerMeterX(reference.dotsPerMeterX());
        image.setDotsPerMeterY(reference.dotsPerMeterY());
        frames.push_back(StdPicture::fromImage(image));
        numberOfFrames = k;
    }
    numberOfFrames = int32_t(table.size()) - 1;

    const int width = (splitter.screen().width + 31) / 32 * 32;
    const int height = splitter.screen().height;
    const HBITMAP bitmap = CreateCompatibleBitmap(q->Surface().hDC(), width, height);
    if (!bitmap)
        return;
    compositionBitmap = bitmap;
    compositionPrevious = SelectObject(composition, bitmap);
    compositionWidth = width;
    compositionHeight = height;
    fill(composition, width, height);
}

void AnimGif::Private::showStep()
{
    if (fileName.isEmpty())
        return;
    if (loadPending) {
        loadPending = false;
        load();
    } else if (!animgif::fileExists(fileName)) {
        reportMissing();
    } else {
        q->PaintGif(0);
    }
}

void AnimGif::Private::paintFrame(int32_t f)
{
    if (stopped || !compositionBitmap || f < 0 || f >= int32_t(frames.size()))
        return;
    const GifSplitter::Frame& row = table[size_t(f)];
    // A transparent index outside the frame's table gives no key colour: the frame is left out.
    if (row.transparency && !row.keyValid)
        return;
    const HDC target = q->Surface().hDC();
    const HDC frameDC = CreateCompatibleDC(target);
    const HGDIOBJ previous = SelectObject(frameDC, frames[size_t(f)]->Handle());
    // Disposal 2 clears the composition before the frame is drawn.
    if (row.disposal == 2)
        fill(composition, compositionWidth, compositionHeight);
    if (!row.transparency)
        BitBlt(composition, row.left, row.top, row.width, row.height, frameDC, 0, 0, SRCCOPY);
    else
        maskedCopy(frameDC, row.left, row.top, row.width, row.height, row.keyColor);
    BitBlt(target, 0, 0, compositionWidth, compositionHeight, composition, 0, 0, SRCCOPY);
    SelectObject(frameDC, previous);
    DeleteDC(frameDC);
}

// Leaves the composition where the frame shows the key colour and takes the frame elsewhere:
// B = composition; B ^= frame; B &= mask (1 where the frame is the key); B ^= frame.
void AnimGif::Private::maskedCopy(HDC frameDC, int x, int y, int w, int h, COLORREF key) const
{
    const HDC target = q->Surface().hDC();
    const HDC maskDC = CreateCompatibleDC(target);
    const HBITMAP mask = CreateBitmap(w, h, 1);
    const HGDIOBJ maskPrevious = SelectObject(maskDC, mask);
    const HDC workDC = CreateCompatibleDC(target);
    const HBITMAP work = CreateCompatibleBitmap(target, w, h);
    const HGDIOBJ workPrevious = SelectObject(workDC, work);

    const COLORREF frameBack = SetBkColor(frameDC, key);
    BitBlt(maskDC, 0, 0, w, h, frameDC, 0, 0, SRCCOPY);
    SetBkColor(frameDC, frameBack);
    BitBlt(workDC, 0, 0, w, h, composition, x, y, SRCCOPY);
    BitBlt(workDC, 0, 0, w, h, frameDC, 0, 0, SRCINVERT);
    SetBkColor(workDC, RGB(255, 255, 255));
    SetTextColor(workDC, RGB(0, 0, 0));
    BitBlt(workDC, 0, 0, w, h, maskDC, 0, 0, SRCAND);
    BitBlt(workDC, 0, 0, w, h, frameDC, 0, 0, SRCINVERT);
    BitBlt(composition, x, y, w, h, workDC, 0, 0, SRCCOPY);

    SelectObject(workDC, workPrevious);
    DeleteObject(work);
    DeleteDC(workDC);
    SelectObject(maskDC, maskPrevious);
    DeleteObject(mask);
    DeleteDC(maskDC);
}

// Frame delays up to 499 hundredths count in full; longer ones are cut to 100 ms. The timer
// takes 1..65535 ms, which a Delay read unchecked from a form could leave.
int32_t AnimGif::Private::intervalBefore(int32_t frame) const
{
    const int64_t d = table[size_t(frame)].delay;
    const int64_t interval = d <= 499 ? d * 10 + delay : int64_t(delay) + 100;
    return int32_t(std::clamp<int64_t>(interval, 1, TimerControl::MaxInterval));
}

// ---- Construction and lifecycle ---------------------------------------------------------------

AnimGif::AnimGif(QWidget* parent, Creation how)
    : UserControl(parent)
    , d(std::make_unique<Private>(this))
{
    d->timer1 = new TimerControl(this);
    d->timer1->setObjectName(QStringLiteral("Timer1"));
    d->timer1->Enabled(false);
    connect(
        d->timer1, &TimerControl::Timer, this, [this] { ErrorReport::guard([this] { Timer1_Timer(); }); });
    setCanGetFocus(false); // a picture shows no focus
    initialize(how);
}

AnimGif::~AnimGif()
{
    terminate();
}

void AnimGif::UserControl_Initialize()
{
    Surface().ScaleMode(ControlSurface::vbPixels);
    d->composition = CreateCompatibleDC(Surface().hDC());
}

void AnimGif::UserControl_InitProperties()
{
    d->fileName.clear();
    d->delay = kDefaultDelay;
}

void AnimGif::UserControl_ReadProperties(PropertyBag& bag)
{
    Surface().BackColor(bag.ReadProperty(QStringLiteral("BackColor"), kDefaultBackColor));
    Surface().BorderStyle(bag.ReadProperty(QStringLiteral("BorderStyle"), kDefaultBorderStyle));
    d->fileName = bag.ReadProperty(QStringLiteral("FileName"), QString());
    d->delay = bag.ReadProperty(QStringLiteral("Delay"), kDefaultDelay);
    if (animgif::fileExists(d->fileName))
        d->loadPending = true;
}

void AnimGif::UserControl_WriteProperties(PropertyBag& bag)
{
    bag.WriteProperty(QStringLiteral("BackColor"), Surface().BackColor(), kDefaultBackColor);
    bag.WriteProperty(QStringLiteral("BorderStyle"), Surface().BorderStyle(), kDefaultBorderStyle);
    bag.WriteProperty(QStringLiteral("FileName"), d->fileName, QString());
    bag.WriteProperty(QStringLiteral("Delay"), d->delay, kDefaultDelay);
}

void AnimGif::UserControl_Resize()
{
    d->showStep();
    emit Resize();
}

void AnimGif::UserControl_Show()
{
    d->showStep();
    if (Ambient().UserMode())
        StartAnim();
}

void AnimGif::UserControl_Paint()
{
    emit Paint();
}

void AnimGif::UserControl_Terminate()
{
    d->timer1->Enabled(false);
    d->frames.clear();
    d->table.clear();
    d->releaseComposition();
    if (d->composition)
        DeleteDC(d->composition);
    d->composition = 0;
}

void AnimGif::UserControl_Click()
{
    emit Click();
}

void AnimGif::UserControl_DblClick()
{
    emit DblClick();
}

void AnimGif::UserControl_MouseDown(int16_t button, int16_t shift, float x, float y)
{
    emit MouseDown(button, shift, x, y);
}

void AnimGif::UserControl_MouseMove(int16_t button, int16_t shift, float x, float y)
{
    emit MouseMove(button, shift, x, y);
}

void AnimGif::UserControl_MouseUp(int16_t button, int16_t shift, float x, float y)
{
    emit MouseUp(button, shift, x, y);
}

void AnimGif::Timer1_Timer()
{
    if (d->stopped)
        return;
    // The file may have gone while the animation ran: said once, and the animation stops
    // rather than failing on every tick.
    if (!animgif::fileExists(d->fileName)) {
        StopAnim();
        d->reportMissing();
        return;
    }
    PaintGif(d->currentFrame);
    d->currentFrame = d->currentFrame + 1;
    if (d->currentFrame > d->numberOfFrames)
        d->currentFrame = 0;
    if (d->currentFrame < int32_t(d->table.size()))
        d->timer1->Interval(d->intervalBefore(d->currentFrame));
}

// ---- Properties ---------------------------------------------------------------------------------

int32_t AnimGif::Delay() const
{
    return d->delay;
}
void AnimGif::Delay(int32_t value)
{
    d->delay = std::clamp(value, 1, 1000);
}

int32_t AnimGif::NumberofFrames() const
{
    return d->numberOfFrames;
}
int32_t AnimGif::CurrentFrame() const
{
    return d->currentFrame;
}

OLE_COLOR AnimGif::BackColor() const
{
    return Surface().BackColor();
}
void AnimGif::BackColor(OLE_COLOR value)
{
    Surface().BackColor(value);
    emit PropertyChanged(QStringLiteral("BackColor"));
}

AnimGifBorderStyle AnimGif::BorderStyle() const
{
    return AnimGifBorderStyle(Surface().BorderStyle());
}
void AnimGif::BorderStyle(AnimGifBorderStyle value)
{
    Surface().BorderStyle(int16_t(value));
    emit PropertyChanged(QStringLiteral("BorderStyle"));
}

HWND AnimGif::hwnd() const
{
    return Surface().hWnd();
}
HDC AnimGif::hdc() const
{
    return Surface().hDC();
}

QString AnimGif::FileName() const
{
    return d->fileName;
}
void AnimGif::FileName(const QString& value)
{
    d->fileName = value;
    d->missingReported = false;
    emit PropertyChanged(QStringLiteral("FileName"));
    if (value.isEmpty()) {
        Surface().Picture(nullptr);
        return;
    }
    if (!animgif::fileExists(value)) {
        d->raise(noFileText());
        return;
    }
    d->load();
}

// ---- Methods ----------------------------------------------------------------------------------

void AnimGif::Refresh()
{
    Surface().Refresh();
}

QVariant AnimGif::PaintGif(int32_t Frame)
{
    if (!animgif::fileExists(d->fileName)) {
        d->raise(noFileText());
        return {};
    }
    d->stopped = false;
    d->paintFrame(Frame);
    return {};
}

void AnimGif::StartAnim()
{
    if (!animgif::fileExists(d->fileName))
        return;
    d->stopped = false;
    d->timer1->Enabled(true);
    d->timer1->Interval(250);
}

void AnimGif::StopAnim()
{
    d->stopped = true;
    d->timer1->Enabled(false);
    d->timer1->Interval(0);
}

TimerControl& AnimGif::Timer1()
{
    return *d->timer1;
}

} // namespace KestControls
