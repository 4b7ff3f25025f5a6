// SPDX-License-Identifier: MIT
// Button: a small picture button showing a minus or a plus sign, in three looks (up, pressed,
// disabled). It is always 255 x 255 twips, raises Click when a mouse button is released on it
// while enabled, and takes no focus (it shows none). The composite sliders use two as their
// step buttons.
#pragma once

#include "foundation/core/Enums.h"
#include "foundation/host/contract/UserControl.h"

#include <memory>

namespace KestControls {

class Image;

class KESTCONTROLS_EXPORT Button final : public UserControl {
    Q_OBJECT
    Q_PROPERTY(KestControls::SymbolType Symbol READ Symbol WRITE Symbol)
    Q_PROPERTY(bool Enabled READ Enabled WRITE Enabled)

public:
    static constexpr float Size = 255;

    explicit Button(QWidget* parent = nullptr, Creation how = Creation::New);
    ~Button() override;

    // Minus or Plus; another value is kept but changes no picture.
    SymbolType Symbol() const;
    void Symbol(SymbolType symbol);
    bool Enabled() const;
    void Enabled(bool enabled);

    // The shown image and the six stored looks.
    Image& img() const;
    Image& imgMinusUp() const;
    Image& imgMinusDown() const;
    Image& imgMinusDisabled() const;
    Image& imgPlusUp() const;
    Image& imgPlusDown() const;
    Image& imgPlusDisabled() const;

signals:
    void Click();

protected:
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(PropertyBag& bag) override;
    void UserControl_WriteProperties(PropertyBag& bag) override;
    void UserControl_Resize() override;
    void UserControl_MouseDown(int16_t button, int16_t shift, float x, float y) override;
    void UserControl_MouseUp(int16_t button, int16_t shift, float x, float y) override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
