// SPDX-License-Identifier: MIT
// The notification area on Qt: one QSystemTrayIcon per added record. Qt's activation reasons
// are reported as the mouse messages a tray sends for them. Every icon is taken out of the tray
// when the application quits or the service goes away, so none is left behind.
#pragma once

#include "foundation/host/services/notificationarea/NotificationAreaService.h"

#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <map>
#include <memory>
#include <utility>

namespace KestControls {

class QtNotificationArea final : public NotificationAreaService {
public:
    QtNotificationArea();
    ~QtNotificationArea() override;

    bool isAvailable() override;
    bool Shell_NotifyIcon(int32_t message, const NotifyIconData& data) override;
    void trackSystemMenu(QWidget* window, const QPoint& globalPos) override;

private:
    // Off-screen nobody sees a tray (nor a note that it is missing): icons are kept as records.
    static bool offScreen();
    void apply(QSystemTrayIcon& icon, const NotifyIconData& data);
    void removeAll();

    struct Entry {
        NotifyIconData data;
        // Owned by the application object, so none outlives it.
        QPointer<QSystemTrayIcon> icon;
    };
    std::map<std::pair<HWND, uint32_t>, Entry> m_icons;
    QObject m_context;
};

} // namespace KestControls
