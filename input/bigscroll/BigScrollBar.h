// SPDX-License-Identifier: MIT
// The common body of BigHScroll and BigVScroll: a scroll bar with a 32-bit range, made of the
// common-controls slider between two step buttons. The slider holds value and range; it sits
// partly outside the control so that only its channel and thumb show, 240 twips thick. The
// slider takes and shows the focus and answers the keys; the step buttons take no focus. A
// click on a step button moves SmallChange (limited to Min..Max); holding it repeats the step
// on the host's timer, after a pause, as a scroll bar's arrows do.
#pragma once

#include "foundation/core/Types.h"
#include "foundation/host/contract/UserControl.h"

#include <memory>

namespace KestControls {

class CommandButton;
class PictureBox;
class Slider;
class StdPicture;

class KESTCONTROLS_EXPORT BigScrollBar : public UserControl {
    Q_OBJECT
    Q_PROPERTY(int32_t hwnd READ hwnd)
    Q_PROPERTY(int32_t Value READ Value WRITE Value)
    Q_PROPERTY(int32_t LargeChange READ LargeChange WRITE LargeChange)
    Q_PROPERTY(int32_t SmallChange READ SmallChange WRITE SmallChange)
    Q_PROPERTY(int32_t Max READ Max WRITE Max)
    Q_PROPERTY(int32_t Min READ Min WRITE Min)
    Q_PROPERTY(std::shared_ptr<KestControls::StdPicture> MouseIcon READ MouseIcon WRITE MouseIcon)
    Q_PROPERTY(int16_t MousePointer READ MousePointer WRITE MousePointer)
    Q_PROPERTY(bool Enabled READ Enabled WRITE Enabled)

public:
    static constexpr float Thickness = 240;
    // The pause before a held step button repeats, and the repeat's interval (milliseconds).
    static constexpr int32_t RepeatDelay = 500, RepeatInterval = 50;

    ~BigScrollBar() override;

    HWND hwnd() const;
    int32_t Value() const;
    void Value(int32_t value);
    int32_t LargeChange() const;
    void LargeChange(int32_t step);
    int32_t SmallChange() const;
    void SmallChange(int32_t step);
    int32_t Max() const;
    void Max(int32_t value);
    int32_t Min() const;
    void Min(int32_t value);
    std::shared_ptr<StdPicture> MouseIcon() const;
    void MouseIcon(const std::shared_ptr<StdPicture>& icon);
    int16_t MousePointer() const;
    void MousePointer(int16_t pointer);
    bool Enabled() const;
    void Enabled(bool enabled);

    CommandButton& cmdDown() const;
    CommandButton& cmdUp() const;
    KestControls::Slider& Slider() const;
    PictureBox& picTrim() const;

signals:
    void Change();
    void Scroll();

protected:
    BigScrollBar(Qt::Orientation orientation, QWidget* parent);

    void UserControl_ReadProperties(PropertyBag& bag) override;
    void UserControl_WriteProperties(PropertyBag& bag) override;
    void UserControl_Resize() override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
