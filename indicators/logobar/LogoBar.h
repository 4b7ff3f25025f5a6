// SPDX-License-Identifier: MIT
// LogoBar: a tall, narrow strip filled with a vertical gradient (StartColor at the bottom,
// EndColor at the top) and a caption written upwards along its left edge, like the side band of
// an installer. It takes no focus.
#pragma once

#include "foundation/core/Enums.h"
#include "foundation/host/contract/UserControl.h"

#include <memory>

namespace KestControls {

// Declares the control's public face: properties for Qt's meta-object system, signals for the host
// and overrides for the events the base class delivers. Getter and setter share one name and
// differ only in signature, so taking the address of one needs a cast or a typed target. State and
// drawing stay behind the private class, which lets users of this header do without the painter.
class PictureBox;
class StdFont;

class KESTCONTROLS_EXPORT LogoBar final : public UserControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE Caption)
    Q_PROPERTY(uint32_t StartColor READ StartColor WRITE StartColor)
    Q_PROPERTY(uint32_t EndColor READ EndColor WRITE EndColor)
    Q_PROPERTY(KestControls::LogoBarBorderStyleENUM BorderStyle READ BorderStyle WRITE BorderStyle)
    Q_PROPERTY(std::shared_ptr<KestControls::StdFont> Font READ Font WRITE Font)
    Q_PROPERTY(uint32_t CaptionColor READ CaptionColor WRITE CaptionColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE Enabled)

public:
    explicit LogoBar(QWidget* parent = nullptr, Creation how = Creation::New);
    // Defined in the source file, because the unique_ptr can delete Private only where that class
    // is complete.
    ~LogoBar() override;

    Q_INVOKABLE void Refresh();

    QString Caption() const;
    void Caption(const QString& caption);
    OLE_COLOR StartColor() const;
    void StartColor(OLE_COLOR color);
    OLE_COLOR EndColor() const;
    void EndColor(OLE_COLOR color);
    LogoBarBorderStyleENUM BorderStyle() const;
    void BorderStyle(LogoBarBorderStyleENUM style);
    std::shared_ptr<StdFont> Font() const;
    void Font(const std::shared_ptr<StdFont>& font);
    OLE_COLOR CaptionColor() const;
    void CaptionColor(OLE_COLOR color);
    bool Enabled() const;
    void Enabled(bool enabled);

    // Gives access to the child box that carries the gradient; the bar keeps ownership.
    PictureBox& picLogo() const;

signals:
    void Click();
    void DblClick();
    // The arguments are references to copies local to each emission, so a directly connected
    // handler may write to them without affecting the bar.
    void MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y);

protected:
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(PropertyBag& bag) override;
    void UserControl_WriteProperties(PropertyBag& bag) override;
    void UserControl_Resize() override;
    void UserControl_Click() override;
    void UserControl_DblClick() override;
    void UserControl_MouseDown(int16_t button, int16_t shift, float x, float y) override;
    void UserControl_MouseMove(int16_t button, int16_t shift, float x, float y) override;
    void UserControl_MouseUp(int16_t button, int16_t shift, float x, float y) override;

private:
    class Private;
    // The pointer is const but what it points to is not, so const methods can still reach and
    // change the state.
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
