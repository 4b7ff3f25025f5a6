// SPDX-License-Identifier: MIT
// Switch: a lock that toggles between unlocked and locked with each press of a mouse button on
// it (or Space while it has the focus), with a greyed picture while disabled. A disabled
// switch keeps its state but still raises Click; it is no Tab stop and takes no focus.
#pragma once

#include "foundation/host/contract/UserControl.h"

#include <memory>

namespace KestControls {

class Image;

class KESTCONTROLS_EXPORT Switch final : public UserControl {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE Enabled)
    Q_PROPERTY(bool Locked READ Locked WRITE Locked)

public:
    static constexpr float Width = 375, Height = 345;

    explicit Switch(QWidget* parent = nullptr, Creation how = Creation::New);
    ~Switch() override;

    bool Enabled() const;
    void Enabled(bool enabled);
    // Ignored while disabled.
    bool Locked() const;
    void Locked(bool locked);

    // The shown picture and the three stored ones.
    Image& img() const;
    Image& imgEnabled() const;
    Image& imgLocked() const;
    Image& imgDisabled() const;

signals:
    void Click();
    void StateChanged(bool& blnLocked);

protected:
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(PropertyBag& bag) override;
    void UserControl_WriteProperties(PropertyBag& bag) override;
    void UserControl_Resize() override;
    void UserControl_MouseDown(int16_t button, int16_t shift, float x, float y) override;
    void UserControl_Click() override;
    void UserControl_KeyDown(int16_t& keyCode, int16_t shift) override;
    void UserControl_GotFocus() override;
    void UserControl_LostFocus() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
