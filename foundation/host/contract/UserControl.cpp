// SPDX-License-Identifier: MIT
#include "foundation/host/contract/UserControl.h"

#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/ErrorReport.h"
#include "foundation/host/contract/ExtenderObject.h"
#include "foundation/host/contract/HostInput.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHideEvent>
#include <QPainter>
#include <QShowEvent>

namespace KestControls {

class UserControl::Private {
public:
    explicit Private(UserControl* control)
        : q(control)
        , surface(control)
        , extender(control)
    {
    }

    bool live() const { return propertiesDone && !terminated; }

    // Resize follows the widget's size, whether or not it is shown; Paint follows a resize of a
    // surface already shown.
    void syncSize()
    {
        surface.syncImageSize();
        if (!live() || q->size() == announcedSize)
            return;
        announcedSize = q->size();
        ErrorReport::guard([this] { q->UserControl_Resize(); });
        if (everShown && q->isVisible() && !terminated)
            paint();
    }

    void paint() { surface.raisePaint(); }

    void propertiesRead()
    {
        propertiesDone = true;
        syncSize();
        showForMode();
    }

    // Hidden while the form runs, shown in the designer (inside a container).
    void showForMode()
    {
        if (!invisibleAtRunTime)
            return;
        if (ambient.UserMode())
            q->hide();
        else if (q->parentWidget())
            q->show();
    }

    bool contains(const QWidget* widget) const { return widget && (widget == q || q->isAncestorOf(widget)); }

    void focusChanged(QWidget* now)
    {
        // No focus widget at all: the application lost the active window, which moves no focus
        // between controls.
        if (!live() || !now)
            return;
        const bool inside = contains(now);
        if (inside && !entered) {
            entered = true;
            ErrorReport::guard([this] { q->UserControl_EnterFocus(); });
        } else if (!inside && entered) {
            entered = false;
            ErrorReport::guard([this] { q->UserControl_ExitFocus(); });
        }
    }

    float x(const QPointF& position) const { return float(surface.toScaleUnits(position).x()); }
    float y(const QPointF& position) const { return float(surface.toScaleUnits(position).y()); }

    UserControl* q;
    ControlSurface surface;
    AmbientProperties ambient;
    ExtenderObject extender;
    QMetaObject::Connection focusConnection;
    QSize announcedSize { -1, -1 };
    bool initialized = false;
    bool propertiesDone = false;
    bool terminated = false;
    bool invisibleAtRunTime = false;
    bool shown = false;
    bool everShown = false;
    bool entered = false;
    HostInput::ClickTracker clicks;
    bool heldWhileInactive = false;
};

UserControl::UserControl(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<Private>(this))
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    d->surface.setPaintHandler([this] { ErrorReport::guard([this] { UserControl_Paint(); }); });
    d->ambient.setDefaultName([this] { return objectName(); });
    // Before its properties are given, a control takes the ambient values as they are.
    d->ambient.setChangeHandler([this](const QString& name) {
        if (!d->live())
            return;
        if (name == QLatin1String("UserMode"))
            d->showForMode();
        ErrorReport::guard([this, &name] { UserControl_AmbientChanged(name); });
    });
    d->focusConnection = connect(
        qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { d->focusChanged(now); });
}

UserControl::~UserControl()
{
    // A derived destructor that forgot terminate() leaves it to here, where only the host's own
    // part is left: Terminate is then the base's and still raised once.
    terminate();
    disconnect(d->focusConnection);
}

ControlSurface& UserControl::Surface()
{
    return d->surface;
}
const ControlSurface& UserControl::Surface() const
{
    return d->surface;
}
AmbientProperties& UserControl::Ambient()
{
    return d->ambient;
}
const AmbientProperties& UserControl::Ambient() const
{
    return d->ambient;
}
ExtenderObject& UserControl::Extender()
{
    return d->extender;
}
const ExtenderObject& UserControl::Extender() const
{
    return d->extender;
}

void UserControl::raiseError(const KestError& error, const QString& designText) const
{
    ErrorReport::raise(d->ambient.UserMode(), error, designText);
}

void UserControl::setInvisibleAtRunTime()
{
    d->invisibleAtRunTime = true;
    hide();
}

void UserControl::setCanGetFocus(bool canGetFocus)
{
    setFocusPolicy(canGetFocus ? Qt::StrongFocus : Qt::NoFocus);
    if (!canGetFocus && hasFocus())
        clearFocus();
}

bool UserControl::canGetFocus() const
{
    return focusPolicy() != Qt::NoFocus || focusProxy() != nullptr;
}

void UserControl::setVisible(bool visible)
{
    QWidget::setVisible(visible && !(d->invisibleAtRunTime && d->ambient.UserMode()));
}

// ---- Lifecycle --------------------------------------------------------------------------------

void UserControl::initialize(Creation how)
{
    if (d->initialized)
        return;
    d->initialized = true;
    UserControl_Initialize();
    if (how == Creation::New)
        initProperties();
}

void UserControl::initProperties()
{
    if (!d->initialized || d->propertiesDone || d->terminated)
        return;
    try {
        UserControl_InitProperties();
    } catch (...) {
        d->propertiesRead();
        throw;
    }
    d->propertiesRead();
}

void UserControl::readProperties(PropertyBag& bag)
{
    if (!d->initialized || d->propertiesDone || d->terminated)
        return;
    try {
        UserControl_ReadProperties(bag);
    } catch (...) {
        d->propertiesRead();
        throw;
    }
    d->propertiesRead();
}

void UserControl::writeProperties(PropertyBag& bag)
{
    if (d->initialized && !d->terminated)
        UserControl_WriteProperties(bag);
}

void UserControl::terminate()
{
    if (d->terminated)
        return;
    d->terminated = true;
    if (!d->initialized)
        return;
    if (d->shown) {
        d->shown = false;
        ErrorReport::guard([this] { UserControl_Hide(); });
    }
    ErrorReport::guard([this] { UserControl_Terminate(); });
}

bool UserControl::isInitialized() const
{
    return d->initialized;
}
bool UserControl::isTerminated() const
{
    return d->terminated;
}

// ---- Qt's side ------------------------------------------------------------------------------

bool UserControl::event(QEvent* event)
{
    return QWidget::event(event);
}

void UserControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    d->surface.paint(painter);
}

void UserControl::resizeEvent(QResizeEvent*)
{
    d->syncSize();
}

void UserControl::showEvent(QShowEvent* event)
{
    if (event->spontaneous() || !d->live() || d->shown)
        return;
    d->syncSize();
    d->shown = true;
    ErrorReport::guard([this] { UserControl_Show(); });
    if (!d->everShown && !d->terminated) {
        d->everShown = true;
        d->paint();
    }
}

void UserControl::hideEvent(QHideEvent* event)
{
    if (event->spontaneous() || !d->live() || !d->shown)
        return;
    d->shown = false;
    ErrorReport::guard([this] { UserControl_Hide(); });
}

void UserControl::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (!d->live())
        return;
    d->clicks.pressed(*event);
    const QPointF at = event->position();
    ErrorReport::guard([&] {
        UserControl_MouseDown(
            HostInput::buttonOf(event->button()), HostInput::shiftOf(event->modifiers()), d->x(at), d->y(at));
    });
}

void UserControl::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!d->live())
        return;
    const QPointF at = event->position();
    ErrorReport::guard([&] {
        UserControl_MouseMove(HostInput::buttonsOf(event->buttons()), HostInput::shiftOf(event->modifiers()),
            d->x(at), d->y(at));
    });
}

void UserControl::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!d->live())
        return;
    const QPointF at = event->position();
    ErrorReport::guard([&] {
        UserControl_MouseUp(
            HostInput::buttonOf(event->button()), HostInput::shiftOf(event->modifiers()), d->x(at), d->y(at));
    });
    if (d->clicks.released(*event, rect()) && !d->terminated)
        ErrorReport::guard([this] { UserControl_Click(); });
}

void UserControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (!d->live())
        return;
    if (d->clicks.doubleClicked(*event))
        ErrorReport::guard([this] { UserControl_DblClick(); });
}

void UserControl::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    if (!d->live())
        return;
    int16_t keyCode = HostInput::keyCodeOf(*event);
    ErrorReport::guard([&] { UserControl_KeyDown(keyCode, HostInput::shiftOf(event->modifiers())); });
    int16_t keyAscii = HostInput::keyAsciiOf(*event);
    if (keyAscii == 0 || d->terminated)
        return;
    ErrorReport::guard([&] { UserControl_KeyPress(keyAscii); });
    // The control itself types nothing: what the handler left goes to Qt's own handling.
    if (auto typed = HostInput::afterKeyPress(*event, keyAscii)) {
        QWidget::keyPressEvent(typed.get());
        event->accept();
    }
}

void UserControl::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
    if (!d->live())
        return;
    int16_t keyCode = HostInput::keyCodeOf(*event);
    ErrorReport::guard([&] { UserControl_KeyUp(keyCode, HostInput::shiftOf(event->modifiers())); });
}

// Switching to another application and back moves no focus between controls: the focus a
// control keeps while its window is inactive raises nothing.
void UserControl::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    const bool returning = d->heldWhileInactive && event->reason() == Qt::ActiveWindowFocusReason;
    d->heldWhileInactive = false;
    if (!d->live() || returning)
        return;
    d->focusChanged(this);
    ErrorReport::guard([this] { UserControl_GotFocus(); });
}

void UserControl::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    if (!d->live())
        return;
    if (event->reason() == Qt::ActiveWindowFocusReason) {
        d->heldWhileInactive = true;
        return;
    }
    ErrorReport::guard([this] { UserControl_LostFocus(); });
    d->focusChanged(QApplication::focusWidget());
}

} // namespace KestControls
