// SPDX-License-Identifier: MIT
// The notification area of the desktop (the system tray): icons with a tip that report the
// user's mouse actions on them. Each icon is described by a record as the tray takes it; mouse
// actions come back as the classic mouse message numbers (512 move, 513/514 left down/up, 515
// left double click, 516/517 right down/up, 518 right double click).
#pragma once

#include "foundation/core/Types.h"
#include "kestcontrols_export.h"

#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace KestControls {

class StdPicture;

class KESTCONTROLS_EXPORT NotificationAreaService {
public:
    using Service = NotificationAreaService;
    static std::unique_ptr<NotificationAreaService> makeDefault();

    // What to do with a record.
    static constexpr int32_t NIM_ADD = 0, NIM_MODIFY = 1, NIM_DELETE = 2;
    // Which fields of the record count.
    static constexpr uint32_t NIF_MESSAGE = 1, NIF_ICON = 2, NIF_TIP = 4;
    // The mouse messages an icon reports.
    static constexpr uint32_t WM_MOUSEMOVE = 512, WM_LBUTTONDOWN = 513, WM_LBUTTONUP = 514,
                              WM_LBUTTONDBLCLK = 515, WM_RBUTTONDOWN = 516, WM_RBUTTONUP = 517,
                              WM_RBUTTONDBLCLK = 518;
    // The tip field holds 64 characters with its terminating zero.
    static constexpr int TipCharacters = 63;

    struct NotifyIconData {
        int32_t cbSize = 88;
        HWND hWnd = 0;
        uint32_t uID = 0;
        uint32_t uFlags = 0;
        uint32_t uCallbackMessage = 0;
        // The icon shown (kept alive while the record refers to it).
        std::shared_ptr<const StdPicture> hIcon;
        // At most TipCharacters UTF-16 units, never ending in half a character.
        QString szTip;
        // Receives the mouse messages of the icon.
        std::function<void(uint32_t message)> callback;
    };

    virtual ~NotificationAreaService();

    // Whether the desktop has a notification area at all.
    virtual bool isAvailable() = 0;
    // Adds, changes or removes the icon named by (hWnd, uID); false when the tray refused.
    virtual bool Shell_NotifyIcon(int32_t message, const NotifyIconData& data) = 0;
    // Opens the window menu of `window` (restore, minimise, maximise, close) at `globalPos`,
    // without waiting for a choice.
    virtual void trackSystemMenu(QWidget* window, const QPoint& globalPos) = 0;

    // The tip field's text: at most TipCharacters units, a surrogate pair never cut in two.
    static QString tipField(const QString& text);

    // True the first time only, for a note that the tray is missing, given once per service.
    bool firstUnavailableNotice();

private:
    bool m_unavailableNoticed = false;
};

} // namespace KestControls
