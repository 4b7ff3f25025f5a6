// SPDX-License-Identifier: MIT
#include "foundation/host/contract/Form.h"

#include "foundation/core/KestError.h"
#include "foundation/gdi/Gdi.h"
#include "foundation/host/children/ChildPaint.h"
#include "foundation/host/children/CommandButton.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/ErrorReport.h"
#include "foundation/host/contract/HostInput.h"
#include "foundation/host/contract/Scheduler.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/UserControl.h"
#include "foundation/host/persistence/TypeRegistry.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QWindow>
#include <algorithm>

namespace KestControls {

namespace {

Form::ModalHook& pendingHook()
{
    static Form::ModalHook hook;
    return hook;
}

std::function<void(Form&)>& leftOpenHandler()
{
    static std::function<void(Form&)> handler;
    return handler;
}

// The form whose ambient properties a control sees: its nearest form or control ancestor,
// when that is a form.
const Form* containerOf(const QWidget* control)
{
    for (const QWidget* parent = control->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* form = qobject_cast<const Form*>(parent))
            return form;
        if (qobject_cast<const UserControl*>(parent))
            return nullptr;
    }
    return nullptr;
}

// The form a widget is placed on: its nearest form ancestor.
const Form* formOf(const QWidget* widget)
{
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* form = qobject_cast<const Form*>(parent))
            return form;
    return nullptr;
}

QAbstractButton* pushButtonOf(CommandButton* button)
{
    return button ? button->pushButton() : nullptr;
}

} // namespace

class Form::Private {
public:
    explicit Private(Form* form)
        : q(form)
    {
    }

    void fillBackground()
    {
        QPalette palette = q->palette();
        palette.setColor(QPalette::Window, gdi::toQColor(backColor, Qt::black));
        q->setPalette(palette);
        q->setAutoFillBackground(true);
    }

    void pushAmbient()
    {
        for (UserControl* control : q->findChildren<UserControl*>())
            if (containerOf(control) == q)
                q->applyAmbient(*control);
    }

    // The window's frame around its inside, in pixels: the window system's once the window is
    // on a screen and the system has told it; otherwise (before showing, and off-screen, where
    // no real frame is drawn) the style's title bar and frame.
    QMargins frame() const
    {
        if (!q->isWindow() || q->windowFlags().testFlag(Qt::FramelessWindowHint))
            return {};
        const QString platform = QGuiApplication::platformName();
        const bool onScreen = platform != QLatin1String("offscreen") && platform != QLatin1String("minimal")
            && !q->testAttribute(Qt::WA_DontShowOnScreen);
        if (onScreen && q->isVisible()) {
            if (const QWindow* window = q->windowHandle()) {
                const QMargins margins = window->frameMargins();
                if (!margins.isNull())
                    return margins;
            }
        }
        const QStyle* style = q->style();
        const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, q);
        const int titleBar = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, q);
        return { border, border + titleBar, border, border };
    }

    // The button Enter (Default) or Escape (Cancel) clicks: the first of the form's own
    // command buttons with that flag set that the user could click.
    CommandButton* commandButton(bool (CommandButton::*flag)() const) const
    {
        for (CommandButton* button : q->findChildren<CommandButton*>()) {
            if ((button->*flag)() && formOf(button) == q && button->isVisible() && button->isEnabled())
                return button;
        }
        return nullptr;
    }
    CommandButton* cancelButton() const { return commandButton(&CommandButton::Cancel); }

    // QueryUnload, then Unload; true when neither cancelled.
    bool askUnload(int16_t mode)
    {
        int16_t cancel = 0;
        q->Form_QueryUnload(cancel, mode);
        if (cancel != 0)
            return false;
        q->Form_Unload(cancel);
        return cancel == 0;
    }

    Form* q;
    bool loaded = false;
    bool userMode = true;
    bool unloading = false;
    OLE_COLOR backColor = 0x8000000F;
    OLE_COLOR foreColor = 0x80000012;
    std::shared_ptr<StdFont> font;
    QEventLoop* modalLoop = nullptr;
};

Form::Form(QWidget* parent)
    : QDialog(parent)
    , d(std::make_unique<Private>(this))
{
    d->fillBackground();
    // Enter and Escape reach the Default and Cancel buttons before the control with the focus,
    // while the form runs (in the designer, its keys are the designer's).
    HostInput::answerEnterAndEscape(*this,
        { [this] { return d->userMode; },
            [this] { return pushButtonOf(d->commandButton(&CommandButton::Default)); },
            [this] { return pushButtonOf(d->cancelButton()); } });
}

Form::~Form()
{
    if (d->modalLoop)
        d->modalLoop->exit();
}

void Form::setModalHook(ModalHook hook)
{
    pendingHook() = std::move(hook);
}
void Form::setLeftOpenHandler(std::function<void(Form&)> handler)
{
    leftOpenHandler() = std::move(handler);
}

// ---- Lifecycle --------------------------------------------------------------------------------

void Form::Load()
{
    if (d->loaded)
        return;
    d->loaded = true;
    Form_Load();
}

void Form::Show(int modal)
{
    if (modal != vbModeless && modal != vbModal)
        throw KestError(ErrorNumber::InvalidProcedureCall);
    if (d->modalLoop)
        throw KestError(400, QStringLiteral("Form already displayed; can't show modally"));
    Load();
    if (modal == vbModeless) {
        const bool wasHidden = !isVisible();
        show();
        if (wasHidden)
            Form_Activate();
        return;
    }

    ModalHook hook = std::move(pendingHook());
    pendingHook() = nullptr;
    // Under another time source (a test's virtual time) nobody is there to close the form: it is
    // closed after its hook, and reported when the hook left it open.
    const bool hooked = hook || Scheduler::instance().timeSource() != nullptr;
    setWindowModality(Qt::ApplicationModal);
    show();
    Form_Activate();
    QPointer<Form> self(this);
    if (hooked) {
        // The hook may even release the form: nothing of it is touched once it is gone.
        QMetaObject::invokeMethod(
            this,
            [self, hook = std::move(hook)] {
                if (hook)
                    ErrorReport::guard([&] { hook(*self); });
                if (!self || !self->d->modalLoop || !self->isVisible())
                    return;
                self->Hide();
                if (leftOpenHandler())
                    leftOpenHandler()(*self);
            },
            Qt::QueuedConnection);
    }
    if (isVisible()) {
        QEventLoop loop;
        d->modalLoop = &loop;
        loop.exec(QEventLoop::DialogExec);
        if (self)
            d->modalLoop = nullptr;
    }
    if (self)
        setWindowModality(Qt::NonModal);
}

void Form::Hide()
{
    hide();
    if (d->modalLoop)
        d->modalLoop->exit();
}

bool Form::Unload()
{
    if (!d->loaded)
        return true;
    if (!d->askUnload(vbFormCode))
        return false;
    d->loaded = false;
    d->unloading = true;
    Hide();
    d->unloading = false;
    return true;
}

bool Form::isLoaded() const
{
    return d->loaded;
}
bool Form::isShownModal() const
{
    return d->modalLoop != nullptr;
}

void Form::closeEvent(QCloseEvent* event)
{
    if (d->unloading || !d->loaded) {
        event->accept();
        return;
    }
    bool unload = true;
    ErrorReport::guard([&] { unload = d->askUnload(vbFormControlMenu); });
    if (!unload) {
        event->ignore();
        return;
    }
    d->loaded = false;
    event->accept();
}

void Form::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (d->modalLoop)
        d->modalLoop->exit();
}

void Form::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (d->loaded)
        ErrorReport::guard([this] { Form_Resize(); });
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (!event->matches(QKeySequence::Cancel)) {
        QDialog::keyPressEvent(event);
        return;
    }
    CommandButton* cancel = d->cancelButton();
    if (!cancel) {
        event->ignore();
        return;
    }
    event->accept();
    cancel->pushButton()->click();
}

void Form::reject()
{
    close();
}

// ---- Appearance and ambient ------------------------------------------------------------------

QString Form::Caption() const
{
    return windowTitle();
}
void Form::Caption(const QString& caption)
{
    setWindowTitle(caption);
}

float Form::Left() const
{
    return Screen::twipsX(x());
}
void Form::Left(float twips)
{
    move(Screen::pixelsX(twips), y());
}
float Form::Top() const
{
    return Screen::twipsY(y());
}
void Form::Top(float twips)
{
    move(x(), Screen::pixelsY(twips));
}
float Form::Width() const
{
    const QMargins frame = d->frame();
    return Screen::twipsX(width() + frame.left() + frame.right());
}
void Form::Width(float twips)
{
    const QMargins frame = d->frame();
    resize(std::max(0, Screen::pixelsX(twips) - frame.left() - frame.right()), height());
}
float Form::Height() const
{
    const QMargins frame = d->frame();
    return Screen::twipsY(height() + frame.top() + frame.bottom());
}
void Form::Height(float twips)
{
    const QMargins frame = d->frame();
    resize(width(), std::max(0, Screen::pixelsY(twips) - frame.top() - frame.bottom()));
}
float Form::ScaleWidth() const
{
    return Screen::twipsX(width());
}
float Form::ScaleHeight() const
{
    return Screen::twipsY(height());
}
void Form::setDesignSize(float widthTwips, float heightTwips)
{
    resize(std::max(0, Screen::pixelsX(widthTwips)), std::max(0, Screen::pixelsY(heightTwips)));
}

OLE_COLOR Form::BackColor() const
{
    return d->backColor;
}
void Form::BackColor(OLE_COLOR color)
{
    d->backColor = color;
    d->fillBackground();
    d->pushAmbient();
}

OLE_COLOR Form::ForeColor() const
{
    return d->foreColor;
}
void Form::ForeColor(OLE_COLOR color)
{
    d->foreColor = color;
    d->pushAmbient();
}

std::shared_ptr<StdFont> Form::Font() const
{
    return d->font ? d->font : std::make_shared<StdFont>();
}
void Form::Font(const std::shared_ptr<StdFont>& font)
{
    d->font = font;
    d->pushAmbient();
}

bool Form::UserMode() const
{
    return d->userMode;
}
void Form::UserMode(bool userMode)
{
    d->userMode = userMode;
    d->pushAmbient();
}

void Form::applyAmbient(UserControl& control) const
{
    AmbientProperties& ambient = control.Ambient();
    ambient.UserMode(d->userMode);
    ambient.BackColor(d->backColor);
    ambient.ForeColor(d->foreColor);
    ambient.Font(d->font);
}

UserControl* Form::Add(const QString& typeName, const QString& name)
{
    for (QObject* child : children())
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0 && !name.isEmpty())
            throw KestError(727, QStringLiteral("There is already a control with the name '%1'").arg(name));
    UserControl* control = TypeRegistry::instance().create(typeName, this, Creation::Deferred);
    if (!control)
        return nullptr;
    control->setObjectName(name);
    applyAmbient(*control);
    try {
        control->initProperties();
    } catch (...) {
        delete control;
        throw;
    }
    return control;
}

} // namespace KestControls
