// SPDX-License-Identifier: MIT
#include "apps/kestform/FormDesigner.h"

#include "foundation/host/contract/ExtenderObject.h"
#include "foundation/host/contract/Form.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/UserControl.h"
#include "foundation/host/pages/PropertySheet.h"
#include "foundation/host/persistence/FormFile.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/filedialog/FileDialogService.h"
#include "foundation/host/services/messagebox/MessageBoxService.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>

#include <algorithm>

namespace KestForm {

using KestControls::Form;
using KestControls::FormFile;
using KestControls::FormFileError;
using KestControls::PropertySheet;
using KestControls::Services;
using KestControls::UserControl;

namespace {

const QString kTitle = QStringLiteral("kestform");
// Pairs of description and pattern separated by bars; SaveAs has them split into the dialog's
// filters.
const QString kFormFilter = QStringLiteral("Form files (*.kfm)|*.kfm|All files (*.*)|*.*");
// Odd, so that a handle has a middle pixel: kHandle / 2 is 2, which leaves two pixels on either
// side of the frame line.
constexpr int kHandle = 5; // grab handles, in pixels

} // namespace

// The layer over the whole form. It is the form's topmost child and draws nothing but the
// selection, so the controls show through while their input comes here instead.
class DesignShield final : public QWidget {
public:
    // Being a child of the form, the shield is deleted with it. It must be created after the
    // controls are loaded, since raise() puts it above only the siblings that exist by then. Later
    // size changes reach it through FormDesigner::eventFilter.
    DesignShield(Form* form, FormDesigner* designer)
        : QWidget(form)
        , m_designer(designer)
    {
        setObjectName(QStringLiteral("designShield"));
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::ArrowCursor);
        setGeometry(form->rect());
        raise();
        show();
    }

protected:
    bool event(QEvent* event) override
    {
        // A key that would trigger a shortcut of a control (a button's mnemonic, say) is taken
        // here as a plain key press; only the designer's own shortcuts stay shortcuts.
        if (event->type() == QEvent::ShortcutOverride) {
            const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
            for (QAction* action : { m_designer->saveAction(), m_designer->saveAsAction(),
                     m_designer->propertiesAction(), m_designer->closeAction() })
                if (action->shortcuts().contains(pressed))
                    return QWidget::event(event);
            event->accept();
            return true;
        }
        return QWidget::event(event);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
            m_designer->select(m_designer->controlAt(event->position().toPoint()));
        // The left button drags the control it selected.
        m_pressed = event->button() == Qt::LeftButton && m_designer->selected();
        m_dragging = false;
        m_pressedAt = event->position().toPoint();
        m_movedBy = QPoint();
        setFocus(Qt::MouseFocusReason);
        event->accept();
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton) {
            m_designer->select(m_designer->controlAt(event->position().toPoint()));
            m_designer->showProperties();
        }
        event->accept();
    }
    // Moves and releases go nowhere: a control under the shield must not see a drag either.
    void mouseMoveEvent(QMouseEvent* event) override
    {
        event->accept();
        if (!m_pressed || !(event->buttons() & Qt::LeftButton))
            return;
        const QPoint by = event->position().toPoint() - m_pressedAt;
        if (!m_dragging && by.manhattanLength() < QApplication::startDragDistance())
            return;
        m_dragging = true;
        m_designer->moveSelected(by - m_movedBy);
        m_movedBy = by;
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            m_pressed = m_dragging = false;
        event->accept();
    }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }

    // The menu borrows the designer's own actions, so their enabled state and shortcuts are the
    // same as in the menu bar. exec() returns only when the menu has closed.
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        QMenu menu(this);
        menu.addAction(m_designer->propertiesAction());
        menu.addSeparator();
        menu.addAction(m_designer->saveAction());
        menu.addAction(m_designer->saveAsAction());
        menu.exec(event->globalPos());
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            m_designer->showProperties();
            break;
        case Qt::Key_Escape:
            m_designer->select(nullptr);
            break;
        // The arrows move the selected control a pixel at a time.
        case Qt::Key_Left:
            m_designer->moveSelected(QPoint(-1, 0));
            break;
        case Qt::Key_Right:
            m_designer->moveSelected(QPoint(1, 0));
            break;
        case Qt::Key_Up:
            m_designer->moveSelected(QPoint(0, -1));
            break;
        case Qt::Key_Down:
            m_designer->moveSelected(QPoint(0, 1));
            break;
        default:
            // Keys the designer has no use for go no further either: the form would hand them
            // to its default or cancel button.
            break;
        }
        event->accept();
    }

    // Tab and Shift+Tab step through the controls instead of moving the focus to them.
    bool focusNextPrevChild(bool next) override
    {
        const std::vector<UserControl*> controls = m_designer->controls();
        if (controls.empty())
            return true;
        const auto at = std::find(controls.begin(), controls.end(), m_designer->selected());
        const qsizetype count = qsizetype(controls.size());
        qsizetype index = at == controls.end() ? (next ? -1 : count) : qsizetype(at - controls.begin());
        index = (index + (next ? 1 : -1) + count) % count;
        m_designer->select(controls[size_t(index)]);
        return true;
    }

    // Control geometry is relative to the form and so fits the shield's painter unchanged. Select
    // has to call update() on the shield for the frame to move.
    void paintEvent(QPaintEvent*) override
    {
        UserControl* control = m_designer->selected();
        if (!control)
            return;
        QPainter painter(this);
        const QColor color = palette().color(QPalette::Highlight);
        // A frame just outside the control, filled rather than outlined so it is exactly one
        // pixel wide, and the eight grab handles centred on it.
        const QRect frame = control->geometry().adjusted(-1, -1, 1, 1);
        painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), 1), color);
        painter.fillRect(QRect(frame.left(), frame.bottom(), frame.width(), 1), color);
        painter.fillRect(QRect(frame.left(), frame.top(), 1, frame.height()), color);
        painter.fillRect(QRect(frame.right(), frame.top(), 1, frame.height()), color);
        // right() and bottom() are the last pixels inside the rectangle. A control at 10,20 of
        // size 40 by 20 has a frame at 9,19 of size 42 by 22, which gives xs of 9, 30, 50 and ys
        // of 19, 30, 40; the first handle covers the pixels 7 to 11 across.
        const int xs[] = { frame.left(), frame.left() + frame.width() / 2, frame.right() };
        const int ys[] = { frame.top(), frame.top() + frame.height() / 2, frame.bottom() };
        // The middle of the three by three grid is left out, which leaves the eight handles on the
        // edge.
        for (int yi = 0; yi < 3; ++yi)
            for (int xi = 0; xi < 3; ++xi)
                if (xi != 1 || yi != 1)
                    painter.fillRect(
                        QRect(xs[xi] - kHandle / 2, ys[yi] - kHandle / 2, kHandle, kHandle), color);
    }

private:
    FormDesigner* m_designer;
    // A left button press on a control, and how far a drag has moved it.
    bool m_pressed = false;
    bool m_dragging = false;
    QPoint m_pressedAt;
    QPoint m_movedBy;
};

class FormDesigner::Private {
public:
    explicit Private(FormDesigner* designer)
        : q(designer)
    {
    }

    void buildWindow()
    {
        window = std::make_unique<QMainWindow>();
        window->setObjectName(QStringLiteral("designerWindow"));
        list = new QListWidget(window.get());
        list->setObjectName(QStringLiteral("controlList"));
        window->setCentralWidget(list);
        // The hint is a widget of the status bar, not its message: hovering a menu entry shows
        // the entry's status tip as the message (an empty one for ours), which would wipe it.
        // Its width is the bar's least and the window's, so it is never cut.
        hint
            = new QLabel(QStringLiteral("Click a control to select it; double-click it for its properties."));
        hint->setObjectName(QStringLiteral("designHint"));
        hint->setMinimumWidth(hint->sizeHint().width());
        window->statusBar()->addWidget(hint, 1);
        window->setMinimumWidth(window->statusBar()->minimumSizeHint().width());

        saveAction = new QAction(QStringLiteral("&Save"), window.get());
        saveAction->setShortcut(QKeySequence::Save);
        saveAsAction = new QAction(QStringLiteral("Save &As..."), window.get());
        saveAsAction->setShortcut(QKeySequence::SaveAs);
        propertiesAction = new QAction(QStringLiteral("&Properties..."), window.get());
        propertiesAction->setShortcut(Qt::Key_F4);
        closeAction = new QAction(QStringLiteral("&Close"), window.get());
        closeAction->setShortcut(QKeySequence::Close);

        QMenu* file = window->menuBar()->addMenu(QStringLiteral("&File"));
        file->addAction(saveAction);
        file->addAction(saveAsAction);
        file->addSeparator();
        file->addAction(closeAction);
        window->menuBar()->addMenu(QStringLiteral("&Edit"))->addAction(propertiesAction);

        QObject::connect(saveAction, &QAction::triggered, q, [this] { q->save(); });
        QObject::connect(saveAsAction, &QAction::triggered, q, [this] { q->saveAs(); });
        QObject::connect(propertiesAction, &QAction::triggered, q, [this] { q->showProperties(); });
        QObject::connect(closeAction, &QAction::triggered, window.get(), &QWidget::close);
        QObject::connect(list, &QListWidget::currentRowChanged, q, [this](int row) {
            const std::vector<UserControl*> controls = q->controls();
            q->select(row >= 0 && row < int(controls.size()) ? controls[size_t(row)] : nullptr);
        });
        QObject::connect(list, &QListWidget::itemActivated, q, [this] { q->showProperties(); });
        window->installEventFilter(q);
        updateState();
    }

    void fillList()
    {
        const QSignalBlocker blocker(list);
        list->clear();
        for (UserControl* control : q->controls())
            list->addItem(
                QStringLiteral("%1 (%2)").arg(control->objectName(), control->Extender().typeName()));
        list->setCurrentRow(-1);
    }

    // Accepts nullptr and answers false for it, so callers can pass the selection as it is.
    bool hasPages(const UserControl* control) const
    {
        return control && PropertySheet::pageCount(PropertySheet::typeNameOf(*control)) > 0;
    }

    void updateState()
    {
        const QString name = path.isEmpty() ? QStringLiteral("(no form)") : QFileInfo(path).fileName();
        window->setWindowTitle(QStringLiteral("%1 design - %2[*]").arg(kTitle, name));
        window->setWindowModified(modified);
        saveAction->setEnabled(form != nullptr);
        saveAsAction->setEnabled(form != nullptr);
        // With a control selected the command answers, if only to say it has no pages.
        propertiesAction->setEnabled(selected != nullptr);
    }

    // Change the flag through here rather than directly, or the title will not follow.
    void setModified(bool value)
    {
        modified = value;
        updateState();
    }

    // A note in the status bar (over the hint) until the selection changes.
    void note(const QString& text) const { window->statusBar()->showMessage(text); }

    void report(const QString& text) const
    {
        Services::get<KestControls::MessageBoxService>().show(
            text, KestControls::MsgBoxStyleBits::Critical, kTitle);
    }

    // Closing with unsaved changes asks first; false keeps the form open.
    bool confirmClose()
    {
        if (!modified)
            return true;
        using namespace KestControls::MsgBoxResultValue;
        const int32_t answer = Services::get<KestControls::MessageBoxService>().show(
            QStringLiteral("Save the changes to %1?").arg(QFileInfo(path).fileName()),
            3 + KestControls::MsgBoxStyleBits::Exclamation, kTitle);
        if (answer == Yes)
            return q->save();
        return answer == No;
    }

    FormDesigner* q;
    std::unique_ptr<Form> form;
    DesignShield* shield = nullptr;
    QString path;
    QPointer<UserControl> selected;
    QPointer<PropertySheet> sheet;
    bool modified = false;
    // The form is being shown.
    bool showing = false;
    // The form is being released: no questions, no closing of the window.
    bool releasing = false;
    // The window is closing and takes the form with it.
    bool windowClosing = false;
    std::unique_ptr<QMainWindow> window;
    QListWidget* list = nullptr;
    QLabel* hint = nullptr;
    QAction* saveAction = nullptr;
    QAction* saveAsAction = nullptr;
    QAction* propertiesAction = nullptr;
    QAction* closeAction = nullptr;
};

FormDesigner::FormDesigner(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>(this))
{
    // Called from the body, when d is already set: buildWindow installs this object as an event
    // filter and then changes the window title, which sends an event straight into eventFilter,
    // and that reads d.
    d->buildWindow();
}

FormDesigner::~FormDesigner()
{
    // The sheet and the form go before the window that owns the actions they use.
    d->releasing = true;
    d->window->removeEventFilter(this);
    delete d->sheet.data();
    if (d->form)
        d->form->removeEventFilter(this);
    d->form.reset();
}

void FormDesigner::open(const QString& path)
{
    std::unique_ptr<Form> loaded = FormFile::load(path, KestControls::FormLoadOptions { false });
    delete d->sheet.data();
    d->selected = nullptr;
    if (d->form) {
        const QScopedValueRollback releasing(d->releasing, true);
        d->form->removeEventFilter(this);
        d->form.reset();
    }
    d->form = std::move(loaded);
    d->path = path;
    d->shield = new DesignShield(d->form.get(), this);
    d->form->installEventFilter(this);
    // The actions' shortcuts work while the form is the active window too.
    d->form->addActions({ d->saveAction, d->saveAsAction, d->propertiesAction, d->closeAction });
    for (UserControl* control : controls())
        connect(control, &UserControl::PropertyChanged, this, [this] {
            if (!d->showing)
                d->setModified(true);
        });
    d->fillList();
    d->setModified(false);
    emit selectionChanged(nullptr);
}

void FormDesigner::show()
{
    if (!d->form)
        return;
    {
        // Controls that set their properties again as they are first shown change nothing of
        // the file's.
        const QScopedValueRollback showing(d->showing, true);
        d->form->Show(Form::vbModeless);
    }
    d->window->resize(260, 320);
    d->window->show();
    // Beside the form, or as near as the screen allows: a wide form leaves no room beside it.
    // Placed once shown, when the window has taken the least size of its layout.
    QPoint at = d->form->frameGeometry().topRight() + QPoint(12, 0);
    if (const QScreen* screen = d->form->screen()) {
        const QRect room = screen->availableGeometry();
        const QSize frame = d->window->frameGeometry().size();
        at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - frame.width())));
        at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - frame.height())));
    }
    d->window->move(at);
    d->form->activateWindow();
    d->shield->setFocus(Qt::OtherFocusReason);
}

Form* FormDesigner::form() const
{
    return d->form.get();
}
QString FormDesigner::filePath() const
{
    return d->path;
}
QWidget* FormDesigner::shield() const
{
    return d->shield;
}
QMainWindow* FormDesigner::window() const
{
    return d->window.get();
}
QListWidget* FormDesigner::controlList() const
{
    return d->list;
}
QAction* FormDesigner::saveAction() const
{
    return d->saveAction;
}
QAction* FormDesigner::saveAsAction() const
{
    return d->saveAsAction;
}
QAction* FormDesigner::propertiesAction() const
{
    return d->propertiesAction;
}
QAction* FormDesigner::closeAction() const
{
    return d->closeAction;
}

// Looks at direct children only, so a control nested in another is not listed; the shield drops
// out because it is no UserControl. Hidden controls are included, so Tab and the list can reach
// controls that a click cannot.
std::vector<UserControl*> FormDesigner::controls() const
{
    std::vector<UserControl*> controls;
    if (d->form)
        for (QObject* child : d->form->children())
            if (auto* control = qobject_cast<UserControl*>(child))
                controls.push_back(control);
    return controls;
}

// Goes from the topmost child down and takes the first hit on the bounding rectangle. isVisibleTo
// ignores whether the form itself is shown, so this also works before Show.
UserControl* FormDesigner::controlAt(const QPoint& formPoint) const
{
    if (!d->form)
        return nullptr;
    // Children are in stacking order, the topmost last.
    const QObjectList& children = d->form->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* control = qobject_cast<UserControl*>(*it);
        if (control && control->isVisibleTo(d->form.get()) && control->geometry().contains(formPoint))
            return control;
    }
    return nullptr;
}

UserControl* FormDesigner::selected() const
{
    return d->selected;
}

void FormDesigner::select(UserControl* control)
{
    if (control && (!d->form || control->parent() != d->form.get()))
        return;
    if (control == d->selected)
        return;
    d->selected = control;
    d->window->statusBar()->clearMessage();
    {
        const std::vector<UserControl*> all = controls();
        const auto at = std::find(all.begin(), all.end(), control);
        const QSignalBlocker blocker(d->list);
        d->list->setCurrentRow(at == all.end() ? -1 : int(at - all.begin()));
    }
    d->updateState();
    if (d->shield)
        d->shield->update();
    emit selectionChanged(control);
}

void FormDesigner::moveSelected(const QPoint& by)
{
    if (!d->selected || by.isNull())
        return;
    KestControls::ExtenderObject& place = d->selected->Extender();
    place.Move(place.Left() + KestControls::Screen::twipsX(by.x()),
        place.Top() + KestControls::Screen::twipsY(by.y()));
    d->setModified(true);
    if (d->shield)
        d->shield->update();
}

PropertySheet* FormDesigner::showProperties()
{
    if (!d->selected)
        return nullptr;
    if (!d->hasPages(d->selected)) {
        d->note(QStringLiteral("%1 (%2) has no property pages.")
                    .arg(d->selected->objectName(), d->selected->Extender().typeName()));
        return nullptr;
    }
    if (d->sheet) {
        d->sheet->raise();
        d->sheet->activateWindow();
        return d->sheet;
    }
    // Not a child of the form: controls on the pages must not take the designed form's
    // ambient properties (its UserMode is false).
    auto* sheet = new PropertySheet({ d->selected.data() }, d->window.get());
    sheet->setObjectName(QStringLiteral("propertySheet"));
    sheet->setWindowModality(Qt::ApplicationModal);
    connect(sheet, &QDialog::finished, this, [this, sheet] {
        sheet->deleteLater();
        if (d->shield)
            d->shield->update(); // the control may have changed its size
        if (d->shield && d->form && d->form->isVisible())
            d->shield->setFocus(Qt::OtherFocusReason);
    });
    d->sheet = sheet;
    sheet->show();
    return sheet;
}

PropertySheet* FormDesigner::propertySheet() const
{
    return d->sheet;
}

bool FormDesigner::isModified() const
{
    return d->modified;
}

bool FormDesigner::save()
{
    if (!d->form)
        return false;
    try {
        FormFile::save(*d->form, d->path);
    } catch (const FormFileError& error) {
        d->report(error.message());
        return false;
    } catch (const std::exception& error) {
        d->report(QStringLiteral("%1: %2").arg(d->path, QString::fromLocal8Bit(error.what())));
        return false;
    }
    d->setModified(false);
    return true;
}

bool FormDesigner::saveAs()
{
    if (!d->form)
        return false;
    using namespace KestControls::FileDialogFlags;
    KestControls::FileDialogService::Request request;
    request.kind = KestControls::FileDialogService::Kind::Save;
    request.title = QStringLiteral("Save Form As");
    request.filters = KestControls::FileDialogService::filtersFromList(kFormFilter).filters;
    request.defaultExt = QStringLiteral("kfm");
    request.fileName = d->path;
    request.flags = OverwritePrompt | HideReadOnly | PathMustExist;
    const auto answer = Services::get<KestControls::FileDialogService>().show(request, d->form.get());
    return answer && saveAs(answer->fileName);
}

bool FormDesigner::saveAs(const QString& path)
{
    if (!d->form)
        return false;
    const QString previous = d->path;
    d->path = path;
    if (save())
        return true;
    d->path = previous;
    d->updateState();
    return false;
}

// Links the two windows. Closing the form asks about changes, and its Hide then closes the list
// window. Closing the list window closes the form first, which asks the same question through the
// form's Close event. Returning true withholds a refused event from its receiver.
bool FormDesigner::eventFilter(QObject* watched, QEvent* event)
{
    if (d->releasing)
        return QObject::eventFilter(watched, event);
    if (d->form && watched == d->form.get()) {
        switch (event->type()) {
        case QEvent::Resize:
            // Keeps the whole form covered; a strip left bare after a resize would let clicks
            // through to the controls.
            d->shield->setGeometry(d->form->rect());
            break;
        case QEvent::Close:
            if (!d->confirmClose()) {
                event->ignore();
                return true;
            }
            break;
        case QEvent::Hide:
            // The form closed (not merely minimised): the designer's window goes with it.
            if (!event->spontaneous() && !d->windowClosing && d->window->isVisible())
                d->window->close();
            break;
        default:
            break;
        }
    } else if (watched == d->window.get() && event->type() == QEvent::Close && d->form
        && d->form->isVisible()) {
        // While set, the form's Hide event does not call close() on the window that is already
        // closing.
        const QScopedValueRollback closing(d->windowClosing, true);
        if (!d->form->close()) {
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace KestForm
