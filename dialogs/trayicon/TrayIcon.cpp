// SPDX-License-Identifier: MIT
#include "dialogs/trayicon/TrayIcon.h"

#include "foundation/gdi/Gdi.h"
#include "foundation/host/children/TimerControl.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/ErrorReport.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/cursor/CursorService.h"
#include "foundation/host/services/notificationarea/NotificationAreaService.h"

#include <QCoreApplication>
#include <QPointer>

namespace KestControls {

namespace {

using NA = NotificationAreaService;

// Keeps one notification-area icon in step with the control's properties and turns the mouse
// messages it sends back into signals. Private holds the record that goes with each request to the
// tray; the setters and UserControl_ReadProperties fill it, then add, modify or delete the icon as
// `visible` and `added` require. Messages return through the record's callback to trayMessage,
// which raises the events and toggles tmrMenu to tell a lone left click from a double one.
// UserControl_Terminate stops that timer and takes the icon out.
const QString kToolTipText = QStringLiteral("ToolTipText");
const QString kIcon = QStringLiteral("Icon");
const QString kVisible = QStringLiteral("Visible");
const QString kSysMenu = QStringLiteral("SysMenu");
const QString kEnabled = QStringLiteral("Enabled");

} // namespace

// `visible` is what the owner asked for, `added` what has been requested of the tray. They may
// differ: in the designer `visible` can be true while `added` stays false.
class TrayIcon::Private {
public:
    explicit Private(TrayIcon* control)
        : q(control)
        , tmrMenu(new TimerControl(control))
    {
        tmrMenu->setObjectName(QStringLiteral("tmrMenu"));
        tmrMenu->Interval(SingleClickMs);
        // Must start stopped: trayMessage flips this state on each left button-up, so the first
        // one has to find it off.
        tmrMenu->Enabled(false);
    }

    // The record as the tray takes it; the icon's messages come back to this control for as
    // long as it lives.
    void fillRecord()
    {
        record.cbSize = 88;
        // The window and uID together name the icon to the tray, so add, modify and delete must
        // all send the same pair.
        record.hWnd = q->Surface().hWnd();
        record.uID = 1;
        record.uFlags = NA::NIF_MESSAGE | NA::NIF_ICON | NA::NIF_TIP;
        record.uCallbackMessage = NA::WM_MOUSEMOVE;
        const QPointer<TrayIcon> alive(q);
        record.callback = [alive](uint32_t message) {
            if (alive)
                ErrorReport::guard([&] { alive->trayMessage(message); });
        };
    }

    void notify(int32_t message)
    {
        NA& area = Services::get<NotificationAreaService>();
        // Said once the event loop runs, so that a form that adds its icon while it loads shows
        // first and the notice does not hold up its showing.
        if (message == NA::NIM_ADD && !area.isAvailable() && area.firstUnavailableNotice())
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    // The lambda captures nothing of the control, so it may still run after the
                    // control is gone.
                    ErrorReport::show(QStringLiteral(
                        "The desktop has no notification area: the tray icon cannot be shown."));
                },
                Qt::QueuedConnection);
        area.Shell_NotifyIcon(message, record); // the flag follows the request either way
    }

    // In the tray at run time only.
    void addOrRemove()
    {
        // Acts only when wish and state differ, so setting the same visibility twice sends one
        // request at most. In the designer it returns with `added` still false, which also keeps
        // modifyIfAdded quiet.
        if (visible && !added) {
            if (!q->Ambient().UserMode())
                return;
            notify(NA::NIM_ADD);
            added = true;
        } else if (!visible && added) {
            notify(NA::NIM_DELETE);
            added = false;
        }
    }

    void modifyIfAdded()
    {
        if (added)
            notify(NA::NIM_MODIFY);
    }

    TrayIcon* const q;
    TimerControl* const tmrMenu;
    NA::NotifyIconData record;
    QString toolTipText;
    std::shared_ptr<StdPicture> icon;
    bool visible = true;
    bool sysMenu = false;
    bool added = false;
};

TrayIcon::TrayIcon(QWidget* parent, Creation how)
    : UserControl(parent)
    , d(std::make_unique<Private>(this))
{
    connect(d->tmrMenu, &TimerControl::Timer, this, [this] { tmrMenu_Timer(); });
    setInvisibleAtRunTime();
    setCanGetFocus(false);
    // Must come before initialize, so that an icon added from a property handler already has its
    // window, id and callback.
    d->fillRecord();
    initialize(how);
}

TrayIcon::~TrayIcon()
{
    // Called here because, once this body ends, `d` is destroyed and virtual calls no longer reach
    // TrayIcon's overrides.
    terminate();
}

TimerControl& TrayIcon::tmrMenu()
{
    return *d->tmrMenu;
}

bool TrayIcon::isAdded() const
{
    return d->added;
}

// ---- Properties ---------------------------------------------------------------------------------

QString TrayIcon::ToolTipText() const
{
    return d->toolTipText;
}

void TrayIcon::ToolTipText(const QString& text)
{
    d->toolTipText = text;
    // Only the record takes the tray's form of the text; toolTipText stays whole for reading back
    // and saving.
    d->record.szTip = NA::tipField(text);
    emit PropertyChanged(kToolTipText);
    d->modifyIfAdded();
}

std::shared_ptr<StdPicture> TrayIcon::Icon() const
{
    return d->icon;
}

void TrayIcon::Icon(const std::shared_ptr<StdPicture>& icon)
{
    d->icon = icon;
    Surface().Picture(icon);
    emit PropertyChanged(kIcon);
    d->record.hIcon = icon;
    d->modifyIfAdded();
}

bool TrayIcon::Visible() const
{
    return d->visible;
}

void TrayIcon::Visible(bool visible)
{
    d->visible = visible;
    emit PropertyChanged(kVisible);
    d->addOrRemove();
}

bool TrayIcon::SysMenu() const
{
    return d->sysMenu;
}

void TrayIcon::SysMenu(bool sysMenu)
{
    d->sysMenu = sysMenu;
    emit PropertyChanged(kSysMenu);
}

bool TrayIcon::Enabled() const
{
    return Surface().Enabled();
}

void TrayIcon::Enabled(bool enabled)
{
    Surface().Enabled(enabled);
    emit PropertyChanged(kEnabled);
}

void TrayIcon::ShowSysMenu(int32_t hwnd)
{
    QWidget* window = nullptr;
    if (hwnd == 0) {
        window = this->window();
    } else if (QWidget* widget = gdi::widgetFromHandle(hwnd)) {
        window = widget->window();
    }
    // Still null when a nonzero hwnd matches no widget; the call then does nothing rather than
    // fall back to the control's own form.
    if (!window)
        return;
    NA& area = Services::get<NotificationAreaService>();
    area.trackSystemMenu(window, Services::get<CursorService>().GetCursorPos());
}

// ---- Mouse messages -----------------------------------------------------------------------------

void TrayIcon::trayMessage(uint32_t message)
{
    if (!Enabled())
        return;
    switch (message) {
    case NA::WM_MOUSEMOVE:
        emit MouseMove();
        break;
    case NA::WM_LBUTTONDOWN:
        emit MouseDown(1);
        break;
    // A double click comes as down, up, double-click, up. MouseUp and Click are thus raised twice
    // and DblClick once, and no SingleClick follows when the second up comes before the 500 ms
    // have run out.
    case NA::WM_LBUTTONUP: {
        // A connected slot may delete the control during either signal. The pointer then reads
        // null, and `d` must not be touched any more.
        const QPointer<TrayIcon> alive(this);
        emit MouseUp(1);
        if (!alive)
            return;
        emit Click(1);
        if (!alive)
            return;
        // The first button-up starts the wait for a single click, the second (of a double
        // click) ends it.
        d->tmrMenu->Enabled(!d->tmrMenu->Enabled());
        break;
    }
    case NA::WM_LBUTTONDBLCLK:
        emit DblClick(1);
        break;
    case NA::WM_RBUTTONDOWN:
        emit MouseDown(2);
        break;
    case NA::WM_RBUTTONUP:
        // The menu replaces only MouseUp(2) and Click(2); the press and a right double click still
        // raise their events.
        if (d->sysMenu) {
            ShowSysMenu();
        } else {
            const QPointer<TrayIcon> alive(this);
            emit MouseUp(2);
            if (alive)
                emit Click(2);
        }
        break;
    case NA::WM_RBUTTONDBLCLK:
        emit DblClick(2);
        break;
    default:
        break;
    }
}

void TrayIcon::tmrMenu_Timer()
{
    // Stopped before the signal for two reasons: the wait fires once, leaving the timer off for
    // the next click's toggle, and a slot that deletes the control leaves nothing to touch
    // afterwards.
    d->tmrMenu->Enabled(false);
    emit SingleClick(1);
}

// ---- Lifecycle ----------------------------------------------------------------------------------

void TrayIcon::UserControl_InitProperties()
{
    d->visible = true;
    d->sysMenu = false;
}

void TrayIcon::UserControl_ReadProperties(PropertyBag& bag)
{
    d->toolTipText = bag.ReadProperty(kToolTipText, QString());
    d->record.szTip = NA::tipField(d->toolTipText);
    d->icon = bag.ReadProperty(kIcon, std::shared_ptr<StdPicture>());
    Surface().Picture(d->icon);
    d->record.hIcon = d->icon;
    d->visible = bag.ReadProperty(kVisible, true);
    // The default here is true although UserControl_InitProperties starts a new control with
    // false. It has to match the default given in UserControl_WriteProperties, or a saved value
    // could come back changed.
    d->sysMenu = bag.ReadProperty(kSysMenu, true);
    Surface().Enabled(bag.ReadProperty(kEnabled, true));
    // Last, so that an add carries the tooltip and picture just read.
    d->addOrRemove();
}

void TrayIcon::UserControl_WriteProperties(PropertyBag& bag)
{
    bag.WriteProperty(kToolTipText, d->toolTipText, QString());
    bag.WriteProperty(kIcon, d->icon);
    bag.WriteProperty(kVisible, d->visible, true);
    bag.WriteProperty(kSysMenu, d->sysMenu, true);
    bag.WriteProperty(kEnabled, Enabled(), true);
}

void TrayIcon::UserControl_Resize()
{
    Surface().Width(FixedSize);
    Surface().Height(FixedSize);
}

void TrayIcon::UserControl_MouseUp(int16_t button, int16_t /*shift*/, float /*x*/, float /*y*/)
{
    // For a button released on the control itself rather than on the tray icon: it raises MouseUp
    // alone, with no Click and no single-click wait.
    if (Enabled())
        emit MouseUp(button);
}

void TrayIcon::UserControl_Terminate()
{
    d->tmrMenu->Enabled(false);
    if (d->added) {
        d->notify(NotificationAreaService::NIM_DELETE);
        // Cleared so that a later pass cannot ask for the same icon to be deleted again.
        d->added = false;
    }
}

} // namespace KestControls
