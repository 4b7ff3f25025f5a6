// SPDX-License-Identifier: MIT
// The notification area for tests: records every call with a copy of its record, keeps the
// icons added and not removed, and lets a test play the user's mouse messages on an icon. The
// tray is there unless a test says otherwise.
#pragma once

#include "foundation/host/services/notificationarea/NotificationAreaService.h"
#include "kestcontrols_testkit_export.h"

#include <map>
#include <utility>
#include <vector>

namespace KestControls {

class KESTCONTROLS_TESTKIT_EXPORT NotificationAreaDouble final : public NotificationAreaService {
public:
    struct Call {
        int32_t message;
        NotifyIconData data;
    };
    struct MenuCall {
        QWidget* window;
        QPoint at;
    };

    bool isAvailable() override;
    bool Shell_NotifyIcon(int32_t message, const NotifyIconData& data) override;
    void trackSystemMenu(QWidget* window, const QPoint& globalPos) override;

    void scriptAvailable(bool available) { m_available = available; }

    const std::vector<Call>& calls() const { return m_calls; }
    const std::vector<MenuCall>& menus() const { return m_menus; }
    // The icons in the tray now, by (hWnd, uID), each as last added or changed.
    const std::map<std::pair<HWND, uint32_t>, NotifyIconData>& icons() const { return m_icons; }
    // The user acts on an icon: its record's callback gets each message in turn. False when no
    // such icon is in the tray.
    bool send(HWND hwnd, uint32_t id, std::initializer_list<uint32_t> messages);
    void clear();

private:
    bool m_available = true;
    std::vector<Call> m_calls;
    std::vector<MenuCall> m_menus;
    std::map<std::pair<HWND, uint32_t>, NotifyIconData> m_icons;
};

} // namespace KestControls
