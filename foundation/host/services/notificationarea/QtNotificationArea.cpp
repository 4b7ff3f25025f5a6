// SPDX-License-Identifier: MIT
#include "foundation/host/services/notificationarea/QtNotificationArea_p.h"

#include "foundation/host/contract/StdPicture.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QWidget>

namespace KestControls {

namespace {

// Out of the tray at once; deleted later, as the removal may come from the icon's own signal.
void release(QSystemTrayIcon* icon)
{
    if (!icon)
        return;
    icon->hide();
    icon->deleteLater();
}

} // namespace

QtNotificationArea::QtNotificationArea()
{
    // The connection uses m_context as its receiver, so it ends with this object and the lambda
    // cannot run on a destroyed service. Without an application object, only the destructor
    // removes the icons.
    if (QCoreApplication* app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, &m_context, [this] { removeAll(); });
}

QtNotificationArea::~QtNotificationArea()
{
    // After a quit has emptied the map this does nothing. Icons the application object has already
    // deleted read as null through their QPointer, and release() skips them.
    removeAll();
}

bool QtNotificationArea::offScreen()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

bool QtNotificationArea::isAvailable()
{
    // Off-screen counts as available, so NIM_ADD still succeeds and keeps its record there.
    return offScreen() || QSystemTrayIcon::isSystemTrayAvailable();
}

void QtNotificationArea::apply(QSystemTrayIcon& icon, const NotifyIconData& data)
{
    // Only flagged fields reach the icon: a change that carries just NIF_TIP leaves the picture as
    // it was.
    if (data.uFlags & NIF_ICON) {
        // A tray icon without a picture would show nothing to click: the application's icon,
        // or the style's, stands in.
        QIcon shown;
        if (data.hIcon)
            shown = QIcon(QPixmap::fromImage(data.hIcon->image()));
        if (shown.isNull())
            shown = QApplication::windowIcon();
        if (shown.isNull())
            shown = QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
        icon.setIcon(shown);
    }
    if (data.uFlags & NIF_TIP)
        icon.setToolTip(data.szTip);
}

bool QtNotificationArea::Shell_NotifyIcon(int32_t message, const NotifyIconData& data)
{
    // Window and id together identify an icon, so two windows may both use id 1, while adding the
    // same pair twice fails.
    const auto key = std::pair(data.hWnd, data.uID);
    const auto found = m_icons.find(key);
    switch (message) {
    case NIM_ADD: {
        if (found != m_icons.end() || !isAvailable())
            return false;
        Entry& entry = m_icons[key];
        // The record is stored before the off-screen return, so later changes and deletions find
        // it even though its icon stays null.
        entry.data = data;
        if (offScreen())
            return true;
        entry.icon = new QSystemTrayIcon(QCoreApplication::instance());
        apply(*entry.icon, data);
        // Qt tells the reason, not the button's way down and up: each reason stands for the
        // messages a tray sends for it.
        QObject::connect(entry.icon.data(), &QSystemTrayIcon::activated, &m_context,
            [this, key](QSystemTrayIcon::ActivationReason reason) {
                // The lambda holds the key, not the entry, and looks the record up at each
                // activation. It therefore uses the callback of the latest NIM_MODIFY and does
                // nothing once the record is gone.
                const auto current = m_icons.find(key);
                if (current == m_icons.end() || !(current->second.data.uFlags & NIF_MESSAGE))
                    return;
                // This is a copy because the callback may itself delete the icon. With a
                // reference, erasing the entry during the first message would leave the second
                // call on a destroyed object.
                const auto callback = current->second.data.callback;
                if (!callback)
                    return;
                switch (reason) {
                case QSystemTrayIcon::Trigger:
                    callback(WM_LBUTTONDOWN);
                    callback(WM_LBUTTONUP);
                    break;
                case QSystemTrayIcon::DoubleClick:
                    callback(WM_LBUTTONDBLCLK);
                    callback(WM_LBUTTONUP);
                    break;
                case QSystemTrayIcon::Context:
                    callback(WM_RBUTTONDOWN);
                    callback(WM_RBUTTONUP);
                    break;
                default:
                    break;
                }
            });
        entry.icon->show();
        return true;
    }
    case NIM_MODIFY:
        if (found == m_icons.end())
            return false;
        found->second.data = data;
        if (found->second.icon)
            apply(*found->second.icon, data);
        return true;
    case NIM_DELETE:
        if (found == m_icons.end())
            return false;
        // Release comes before the erase: the application object owns the icon, so dropping the
        // entry alone would leave it in the tray.
        release(found->second.icon);
        m_icons.erase(found);
        return true;
    default:
        return false;
    }
}

void QtNotificationArea::removeAll()
{
    for (auto& [key, entry] : m_icons)
        release(entry.icon);
    m_icons.clear();
}

void QtNotificationArea::trackSystemMenu(QWidget* window, const QPoint& globalPos)
{
    if (!window)
        return;
    auto* menu = new QMenu(window);
    // popup() returns at once, so the menu must outlive this function; it deletes itself when
    // closed, or goes with its parent window.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<QWidget> target(window);
    const Qt::WindowStates state = window->windowState();
    QAction* restore = menu->addAction(QObject::tr("&Restore"), menu, [target] {
        if (target)
            target->showNormal();
    });
    // A hidden window can be restored whatever its state. A visible maximized window gets Restore
    // but not Maximize; a visible normal one gets the reverse.
    restore->setEnabled(state & (Qt::WindowMinimized | Qt::WindowMaximized) || !window->isVisible());
    menu->addAction(QObject::tr("Mi&nimize"), menu, [target] {
        if (target)
            target->showMinimized();
    });
    QAction* maximize = menu->addAction(QObject::tr("Ma&ximize"), menu, [target] {
        if (target)
            target->showMaximized();
    });
    maximize->setEnabled(!(state & Qt::WindowMaximized));
    menu->addSeparator();
    menu->addAction(QObject::tr("&Close"), menu, [target] {
        if (target)
            target->close();
    });
    menu->popup(globalPos);
}

std::unique_ptr<NotificationAreaService> NotificationAreaService::makeDefault()
{
    return std::make_unique<QtNotificationArea>();
}

} // namespace KestControls
