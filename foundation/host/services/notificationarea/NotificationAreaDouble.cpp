// SPDX-License-Identifier: MIT
#include "foundation/host/services/notificationarea/NotificationAreaDouble.h"

namespace KestControls {

// Plays the tray in memory: icons live in a map keyed by window and id, which Shell_NotifyIcon
// edits and send looks up to run the callbacks. Refused calls are recorded as well, since
// recording comes before the checks.
bool NotificationAreaDouble::isAvailable()
{
    return m_available;
}

bool NotificationAreaDouble::Shell_NotifyIcon(int32_t message, const NotifyIconData& data)
{
    m_calls.push_back({ message, data });
    const auto key = std::pair(data.hWnd, data.uID);
    switch (message) {
    case NIM_ADD:
        // A second add under the same key is refused and leaves the first record in place.
        if (!m_available || m_icons.count(key))
            return false;
        m_icons[key] = data;
        return true;
    case NIM_MODIFY: {
        const auto found = m_icons.find(key);
        if (found == m_icons.end())
            return false;
        found->second = data;
        return true;
    }
    case NIM_DELETE:
        return m_icons.erase(key) > 0;
    default:
        return false;
    }
}

void NotificationAreaDouble::trackSystemMenu(QWidget* window, const QPoint& globalPos)
{
    m_menus.push_back({ window, globalPos });
}

bool NotificationAreaDouble::send(HWND hwnd, uint32_t id, std::initializer_list<uint32_t> messages)
{
    for (const uint32_t message : messages) {
        // Looked up for every message: a handler may remove the icon meanwhile.
        const auto found = m_icons.find(std::pair(hwnd, id));
        // Messages earlier in the list have already been delivered by then.
        if (found == m_icons.end())
            return false;
        // A copy, so the running function outlives its record if the handler deletes or changes
        // the icon.
        const auto callback = found->second.callback;
        if (callback)
            callback(message);
    }
    return true;
}

void NotificationAreaDouble::clear()
{
    // Only the recordings go; icons and the scripted availability stay.
    m_calls.clear();
    m_menus.clear();
}

} // namespace KestControls
