// SPDX-License-Identifier: MIT
// The common body of KestHorSlider and KestVerSlider: an internal slider (child Slider) with a
// minus button (cmdDown) and a plus button (cmdUp) at its ends. Properties are handed through to
// the slider, which holds them; the interface speaks currency for Min and Max and a variant for
// Value, while the slider works in whole 32-bit numbers (a value beyond them raises overflow, 6).
// The focus goes to the slider; the buttons take none.
#pragma once

#include "foundation/host/contract/HostTypes.h"
#include "foundation/host/contract/UserControl.h"

#include <QVariant>
#include <memory>

namespace KestControls {

class Button;
class SliderControl;

class KESTCONTROLS_EXPORT SliderComposite : public UserControl {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE Enabled)
    Q_PROPERTY(qint64 Min READ Min WRITE Min)
    Q_PROPERTY(qint64 Max READ Max WRITE Max)
    Q_PROPERTY(QVariant Value READ Value WRITE Value)
    Q_PROPERTY(uint32_t BackColor READ BackColor WRITE BackColor)
    Q_PROPERTY(int16_t Ticks READ Ticks WRITE Ticks)
    Q_PROPERTY(bool Buttons READ Buttons WRITE Buttons)
    Q_PROPERTY(bool TramLine READ TramLine WRITE TramLine)
    Q_PROPERTY(bool Locked READ Locked WRITE Locked)

public:
    ~SliderComposite() override;

    bool Enabled() const;
    void Enabled(bool enabled);
    // Currency (scaled by 10 000); set rounds to a whole number, halves to even.
    int64_t Min() const;
    void Min(int64_t value);
    int64_t Max() const;
    void Max(int64_t value);
    // Reads as a 32-bit integer; set takes numbers (rounded, halves to even) and numeric text.
    QVariant Value() const;
    void Value(const QVariant& value);
    OLE_COLOR BackColor() const;
    void BackColor(OLE_COLOR color);
    int16_t Ticks() const;
    void Ticks(int16_t ticks);
    bool Buttons() const;
    void Buttons(bool shown);
    bool TramLine() const;
    void TramLine(bool shown);
    bool Locked() const;
    void Locked(bool locked);

    Button& cmdDown() const;
    Button& cmdUp() const;
    SliderControl& sliderControl() const;

    // A variant as the slider's whole number: 6 beyond 32 bits, 13 for text that is no number.
    static int32_t wholeNumberOf(const QVariant& value);
    // Currency rounded to a whole number, halves to even; 6 beyond 32 bits.
    static int32_t wholeNumberOfCurrency(int64_t currency);

signals:
    void Click();
    void MinusClicked();
    void PlusClicked();
    void Changed(int32_t& Value);

protected:
    enum class Axis { Horizontal, Vertical };
    SliderComposite(Axis axis, QWidget* parent);

    int16_t borderStyle() const;
    void borderStyle(int16_t style);
    int16_t appearance() const;
    void appearance(int16_t appearance);

    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(PropertyBag& bag) override;
    void UserControl_WriteProperties(PropertyBag& bag) override;
    void UserControl_Resize() override;
    void UserControl_Click() override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
