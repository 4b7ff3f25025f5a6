// SPDX-License-Identifier: MIT
// The common body of the two internal sliders, HorSlider and VerSlider: a knob that moves along
// a grooved track between Min and Max, with optional snapping to a number of steps, optional
// tick marks, keyboard and mouse control, and a locked state with a knob picture of its own.
// Everything is in twips. The two sliders differ only in their axis (and VerSlider persists its
// border and appearance too); the composites KestHorSlider and KestVerSlider drive them.
#pragma once

#include "foundation/core/Types.h"
#include "foundation/host/contract/HostTypes.h"
#include "foundation/host/contract/UserControl.h"

#include <memory>

namespace KestControls {

class Image;
class Line;

class KESTCONTROLS_EXPORT SliderControl : public UserControl {
    Q_OBJECT
    Q_PROPERTY(int32_t Value READ Value WRITE Value)
    Q_PROPERTY(int32_t Min READ Min WRITE Min)
    Q_PROPERTY(int32_t Max READ Max WRITE Max)
    Q_PROPERTY(int16_t Steps READ Steps WRITE Steps)
    Q_PROPERTY(int16_t Ticks READ Ticks WRITE Ticks)
    Q_PROPERTY(bool Locked READ Locked WRITE Locked)
    Q_PROPERTY(bool Enabled READ Enabled WRITE Enabled)
    Q_PROPERTY(uint32_t BackColor READ BackColor WRITE BackColor)
    Q_PROPERTY(bool TramLine READ TramLine WRITE TramLine)
    Q_PROPERTY(int16_t KnobPosition READ KnobPosition)

public:
    // The knob along the axis and across it, in twips.
    static constexpr float KnobLength = 420, KnobThickness = 240;
    static constexpr OLE_COLOR DefaultBackColor = 0x8000000F;

    ~SliderControl() override;

    // Limited to Min..Max; no Changed.
    int32_t Value() const;
    void Value(int32_t value);
    // Stored as given, even when not below Max (Min is loaded before Max).
    int32_t Min() const;
    void Min(int32_t value);
    // At least Min + 1.
    int32_t Max() const;
    void Max(int32_t value);
    // Snap positions; 0 or 1 snaps nowhere, negative becomes 0.
    int16_t Steps() const;
    void Steps(int16_t steps);
    // Tick marks along the track; 0 or less shows none, 1 shows one at the track's start.
    int16_t Ticks() const;
    void Ticks(int16_t ticks);
    bool Locked() const;
    void Locked(bool locked);
    bool Enabled() const;
    void Enabled(bool enabled);
    OLE_COLOR BackColor() const;
    void BackColor(OLE_COLOR color);
    bool TramLine() const;
    void TramLine(bool shown);
    // The knob's centre along the axis, in whole twips; beyond 16 bits raises overflow (6).
    int16_t KnobPosition() const;

    // One step towards Max or Min, as the arrow keys do.
    Q_INVOKABLE void Increment();
    Q_INVOKABLE void Decrement();
    // Copies a rectangle of `hdcSource` (twips) to the origin of this control's surface.
    Q_INVOKABLE void SetPicture(HDC hdcSource, int32_t x, int32_t y, int32_t width, int32_t height);

    // The children, as the control's code names them.
    Image& knob() const;
    Image& imgOn() const;
    Image& imgOff() const;
    Line& lneHor1() const;
    Line& lneHor2() const;
    // Tick i, 0 <= i < Ticks.
    Line& lneTick(int16_t index) const;
    int tickCount() const;

    // The position-to-value step of a drag, with the knob's left (top) edge at `pos` twips.
    void MoveKnobTo(int32_t pos);
    // The knob's left (top) edge, in twips.
    double knobLeft() const;

signals:
    void Click();
    void Changed(int32_t& Value);
    void KnobMoved(float& Position);

protected:
    enum class Axis { Horizontal, Vertical };
    SliderControl(Axis axis, QWidget* parent);

    void UserControl_Initialize() override;
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(PropertyBag& bag) override;
    void UserControl_WriteProperties(PropertyBag& bag) override;
    void UserControl_Resize() override;
    void UserControl_Paint() override;
    void UserControl_KeyDown(int16_t& keyCode, int16_t shift) override;
    void UserControl_MouseDown(int16_t button, int16_t shift, float x, float y) override;
    void UserControl_MouseMove(int16_t button, int16_t shift, float x, float y) override;
    void UserControl_MouseUp(int16_t button, int16_t shift, float x, float y) override;
    void UserControl_Click() override;
    void UserControl_GotFocus() override;
    void UserControl_LostFocus() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Private;
    friend class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
