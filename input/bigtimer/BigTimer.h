// SPDX-License-Identifier: MIT
// BigTimer: a one-shot countdown of whole seconds, as long as a 32-bit count allows. A child
// timer ticks every second and the elapsed time is measured against the clock, so the count
// does not drift with the ticks. TimeLeft reports the seconds still to go when the countdown
// starts and after every tick; when the interval has passed, TimeLeft(0) and then Timer are
// raised once and the countdown stops. The control has a fixed size, shows a small timer
// picture in the designer, and is invisible while the form runs.
#pragma once

#include "foundation/host/contract/UserControl.h"

#include <memory>

namespace KestControls {

class Image;
class TimerControl;

class KESTCONTROLS_EXPORT BigTimer final : public UserControl {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE Enabled)
    Q_PROPERTY(int32_t Interval READ Interval WRITE Interval)

public:
    // The fixed size, and the place of the timer picture, in twips.
    static constexpr float FixedWidth = 250, FixedHeight = 390;
    static constexpr float PictureLeft = -60, PictureTop = -15, PictureWidth = 390, PictureHeight = 420;

    explicit BigTimer(QWidget* parent = nullptr, Creation how = Creation::New);
    ~BigTimer() override;

    // Setting True starts the countdown from the full Interval (again, when one runs); False
    // stops it without raising anything. Pending messages are processed first, so handlers may
    // run before the setter goes on; a countdown started or stopped by them meanwhile stands.
    bool Enabled() const;
    void Enabled(bool enabled);
    // Seconds. A running countdown is not restarted: the next tick measures against the new
    // value. 0 or less runs out at the first tick.
    int32_t Interval() const;
    void Interval(int32_t seconds);

    // The one-second child timer, and the image showing the timer picture.
    TimerControl& Timer1();
    Image& imgTimer();

signals:
    void Timer();
    // The seconds left; a handler's change to the value has no effect.
    void TimeLeft(int32_t& lngSecondsLeft);

protected:
    void UserControl_ReadProperties(PropertyBag& bag) override;
    void UserControl_WriteProperties(PropertyBag& bag) override;
    void UserControl_Resize() override;

private:
    void Timer1_Timer();

    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
