// SPDX-License-Identifier: MIT
// TrayIcon: an icon with a tooltip in the desktop's notification area while the application
// runs. The user's mouse actions on the icon come back as events, a single click told from a
// double click by waiting half a second; a right click may open the form's window menu instead.
// On its form the control is a 480 by 480 twips square showing the icon in the designer, and
// invisible while the form runs. The icon goes into the tray at run time only.
#pragma once

#include "foundation/host/contract/UserControl.h"

#include <memory>

namespace KestControls {

class StdPicture;
class TimerControl;

class KESTCONTROLS_EXPORT TrayIcon final : public UserControl {
    Q_OBJECT
    Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE ToolTipText)
    Q_PROPERTY(std::shared_ptr<KestControls::StdPicture> Icon READ Icon WRITE Icon)
    Q_PROPERTY(bool Visible READ Visible WRITE Visible)
    Q_PROPERTY(bool SysMenu READ SysMenu WRITE SysMenu)
    Q_PROPERTY(bool Enabled READ Enabled WRITE Enabled)

public:
    // The control's fixed size, in twips.
    static constexpr float FixedSize = 480;
    // How long a left click waits for a second one before it counts as a single click.
    static constexpr int SingleClickMs = 500;

    explicit TrayIcon(QWidget* parent = nullptr, Creation how = Creation::New);
    ~TrayIcon() override;

    // Kept whole; the tray shows its first 63 characters.
    QString ToolTipText() const;
    void ToolTipText(const QString& text);
    // The tray's icon, also the control's own picture. A change shows in the tray at once.
    std::shared_ptr<StdPicture> Icon() const;
    void Icon(const std::shared_ptr<StdPicture>& icon);
    // Whether the icon is in the tray (at run time; in the designer it never is).
    bool Visible() const;
    void Visible(bool visible);
    // A right click opens the form's window menu instead of raising events.
    bool SysMenu() const;
    void SysMenu(bool sysMenu);
    // While false the control raises no events.
    bool Enabled() const;
    void Enabled(bool enabled);

    // Opens the window menu of `hwnd` (the control's form when 0) at the mouse pointer.
    Q_INVOKABLE void ShowSysMenu(int32_t hwnd = 0);

    // Whether the icon is in the tray now.
    bool isAdded() const;
    TimerControl& tmrMenu();

signals:
    void MouseMove();
    void MouseDown(int16_t Button);
    void MouseUp(int16_t Button);
    void DblClick(int16_t Button);
    void Click(int16_t Button);
    void SingleClick(int16_t Button);

protected:
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(PropertyBag& bag) override;
    void UserControl_WriteProperties(PropertyBag& bag) override;
    void UserControl_Resize() override;
    void UserControl_MouseUp(int16_t button, int16_t shift, float x, float y) override;
    void UserControl_Terminate() override;

private:
    // A mouse message of the tray icon, numbered as the tray numbers them.
    void trayMessage(uint32_t message);
    void tmrMenu_Timer();

    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
