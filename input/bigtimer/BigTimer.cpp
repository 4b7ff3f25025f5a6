// SPDX-License-Identifier: MIT
#include "input/bigtimer/BigTimer.h"

#include "foundation/host/children/Image.h"
#include "foundation/host/children/TimerControl.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/Scheduler.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/persistence/PropertyBag.h"

#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <cmath>

namespace KestControls {

namespace {

constexpr int kTickMs = 1000;

// The designer's picture of the control: a small stopwatch on a transparent ground.
std::shared_ptr<StdPicture> stopwatchPicture()
{
    const QSize size(Screen::pixelsX(BigTimer::PictureWidth), Screen::pixelsY(BigTimer::PictureHeight));
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QRect area = image.rect();
    const int crownWidth = std::max(area.width() / 5, 2);
    const int crownHeight = std::max(area.height() / 8, 2);
    const QRect crown(area.center().x() - crownWidth / 2, area.top(), crownWidth, crownHeight);
    const QRect face(
        area.left() + 1, crown.bottom() + 1, area.width() - 2, area.bottom() - crown.bottom() - 1);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(64, 64, 64));
    painter.drawRect(crown);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(face.adjusted(0, 0, -1, -1));
    const QPoint centre = face.center();
    painter.drawLine(centre, QPoint(centre.x(), face.top() + 3));
    painter.setPen(QPen(QColor(192, 0, 0), 1));
    painter.drawLine(centre, QPoint(face.right() - 4, centre.y()));
    painter.end();
    return StdPicture::fromImage(image, StdPicture::PictureType::Icon);
}

} // namespace

class BigTimer::Private {
public:
    explicit Private(BigTimer* control)
        : timer1(new TimerControl(control))
        , imgTimer(new Image(control))
    {
        timer1->setObjectName(QStringLiteral("Timer1"));
        timer1->Enabled(false);
        timer1->Interval(kTickMs);
        imgTimer->setObjectName(QStringLiteral("imgTimer"));
        imgTimer->Stretch(true);
        imgTimer->Picture(stopwatchPicture());
        imgTimer->Move(
            BigTimer::PictureLeft, BigTimer::PictureTop, BigTimer::PictureWidth, BigTimer::PictureHeight);
    }

    static float secondsSinceMidnight() { return float(Scheduler::instance().secondsSinceMidnight()); }

    TimerControl* const timer1;
    Image* const imgTimer;
    bool enabled = false;
    int32_t interval = 0;
    int32_t elapsedSeconds = 0;
    float startTime = 0;
    // Every setting of Enabled starts a new countdown (or ends the old one). Timer1 runs for
    // `ticking`; a tick that finds another countdown current (set by a handler while messages
    // were processed) leaves the timer to the setting that superseded it.
    uint64_t countdown = 0;
    uint64_t ticking = 0;
    bool inTick = false;
};

BigTimer::BigTimer(QWidget* parent, Creation how)
    : UserControl(parent)
    , d(std::make_unique<Private>(this))
{
    connect(d->timer1, &TimerControl::Timer, this, [this] { Timer1_Timer(); });
    setInvisibleAtRunTime();
    setCanGetFocus(false); // its designer icon shows no focus
    initialize(how);
}

BigTimer::~BigTimer()
{
    terminate();
}

TimerControl& BigTimer::Timer1()
{
    return *d->timer1;
}

Image& BigTimer::imgTimer()
{
    return *d->imgTimer;
}

// ---- Properties ---------------------------------------------------------------------------------

bool BigTimer::Enabled() const
{
    return d->enabled;
}

void BigTimer::Enabled(bool enabled)
{
    d->enabled = enabled;
    const uint64_t mine = ++d->countdown;
    const QPointer<BigTimer> alive(this);
    DoEvents();
    if (!alive)
        return;
    emit PropertyChanged(QStringLiteral("Enabled"));
    if (!alive || mine != d->countdown)
        return; // set again meanwhile: that setting holds
    d->elapsedSeconds = 0;
    if (enabled) {
        d->ticking = mine;
        d->timer1->Enabled(true);
        d->startTime = Private::secondsSinceMidnight();
        int32_t secondsLeft = d->interval;
        emit TimeLeft(secondsLeft);
    } else {
        d->timer1->Enabled(false);
    }
}

int32_t BigTimer::Interval() const
{
    return d->interval;
}

void BigTimer::Interval(int32_t seconds)
{
    d->interval = seconds;
    emit PropertyChanged(QStringLiteral("Interval"));
}

// ---- The tick -----------------------------------------------------------------------------------

void BigTimer::Timer1_Timer()
{
    // A tick of a countdown being replaced, or one arriving while a tick's own handlers run,
    // would report the same seconds twice.
    if (d->inTick || d->ticking != d->countdown || !d->enabled)
        return;
    const QPointer<BigTimer> alive(this);
    const uint64_t mine = d->countdown;
    // After handlers have run: the control is still there and nobody set Enabled meanwhile.
    const auto stillCurrent = [&] { return alive && d->countdown == mine; };
    d->inTick = true;
    const auto done = qScopeGuard([&] {
        if (alive)
            d->inTick = false;
    });

    DoEvents();
    if (!stillCurrent())
        return;
    d->timer1->Enabled(false);
    // Single precision, as the clock reading was stored; before the start means midnight has
    // passed.
    const float elapsed = Private::secondsSinceMidnight() - d->startTime;
    d->elapsedSeconds = int32_t(std::nearbyint(elapsed));
    if (d->elapsedSeconds >= d->interval || d->elapsedSeconds < 0) {
        int32_t none = 0;
        emit TimeLeft(none);
        if (stillCurrent())
            emit Timer();
        return;
    }
    int32_t secondsLeft = d->interval - d->elapsedSeconds;
    emit TimeLeft(secondsLeft);
    // The next tick comes a second after this one's handlers have returned.
    if (stillCurrent())
        d->timer1->Enabled(true);
}

// ---- Lifecycle ----------------------------------------------------------------------------------

void BigTimer::UserControl_ReadProperties(PropertyBag& bag)
{
    // The stored flag only: a countdown starts when the host sets Enabled.
    d->enabled = bag.ReadProperty(QStringLiteral("Enabled"), false);
    Interval(bag.ReadProperty(QStringLiteral("Interval"), int32_t(0)));
}

void BigTimer::UserControl_WriteProperties(PropertyBag& bag)
{
    bag.WriteProperty(QStringLiteral("Enabled"), d->enabled, false);
    bag.WriteProperty(QStringLiteral("Interval"), d->interval, int32_t(0));
}

void BigTimer::UserControl_Resize()
{
    Surface().Width(FixedWidth);
    Surface().Height(FixedHeight);
}

} // namespace KestControls
