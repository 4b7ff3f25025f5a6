// SPDX-License-Identifier: MIT
// The host's common-controls slider: a QSlider placed in twips like every child, with a 32-bit
// range (the whole of it: every step is computed in 64 bits and limited to Min..Max). Change is
// raised after the value changed, by code or by the user (once, when the thumb is let go after a
// drag); Scroll while the thumb is being dragged. The arrow keys step by SmallChange, Page Up and
// Page Down and clicks in the channel by LargeChange, Home and End go to the ends. An upright
// slider has Min at the top; Down and Page Down increase its value.
#pragma once

#include "foundation/host/children/IntrinsicControl.h"

#include <memory>

class QSlider;

namespace KestControls {

class KESTCONTROLS_EXPORT Slider final : public IntrinsicControl {
    Q_OBJECT
    Q_PROPERTY(int32_t Min READ Min WRITE Min)
    Q_PROPERTY(int32_t Max READ Max WRITE Max)
    Q_PROPERTY(int32_t Value READ Value WRITE Value)
    Q_PROPERTY(int32_t SmallChange READ SmallChange WRITE SmallChange)
    Q_PROPERTY(int32_t LargeChange READ LargeChange WRITE LargeChange)

public:
    explicit Slider(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~Slider() override;

    // New slider: 0..10, value 0, small change 1, large change 5. A Min above Max raises Max to
    // it, a Max below Min lowers Min; Value is limited to the range.
    int32_t Min() const;
    void Min(int32_t value);
    int32_t Max() const;
    void Max(int32_t value);
    int32_t Value() const;
    void Value(int32_t value);
    int32_t SmallChange() const;
    void SmallChange(int32_t step);
    int32_t LargeChange() const;
    void LargeChange(int32_t step);
    // Both ends at once, for a range read from a form.
    void setRange(int32_t min, int32_t max);
    // Value plus or minus SmallChange, limited to Min..Max.
    void Increment();
    void Decrement();

    QSlider* slider() const;

signals:
    void Scroll();
    void Change();

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
