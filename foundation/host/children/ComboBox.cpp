// SPDX-License-Identifier: MIT
#include "foundation/host/children/ComboBox.h"

#include "foundation/core/KestError.h"
#include "foundation/gdi/Gdi.h"
#include "foundation/host/children/ChildPaint.h"
#include "foundation/host/children/FollowedFont_p.h"
#include "foundation/host/contract/ErrorReport.h"
#include "foundation/host/contract/HostInput.h"
#include "foundation/host/contract/StdFont.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace KestControls {

namespace {
// One past Qt::UserRole, which QComboBox uses by default for item data, so the numbers kept here
// do not mix with it.
constexpr int kItemDataRole = Qt::UserRole + 1;
// Used by the List setter and by ItemData. AddItem and RemoveItem report a bad index as
// InvalidProcedureCall, and ListIndex as InvalidPropertyValue.
constexpr int32_t kInvalidArrayIndex = 381;
} // namespace

class ComboBox::Private {
public:
    explicit Private(ComboBox* box)
        : q(box)
        , list(new QComboBox(box))
    {
        list->setEditable(false);
        // The inner list receives the key presses, so the outer control has to filter them to
        // raise its own key events first.
        list->installEventFilter(box);
    }

    void applyColors()
    {
        // Starting from the current palette keeps the roles that are not set below.
        QPalette palette = list->palette();
        const QColor back = gdi::toQColor(backColor, Qt::black), fore = gdi::toQColor(foreColor, Qt::black);
        for (auto role : { QPalette::Base, QPalette::Button, QPalette::Window })
            palette.setColor(role, back);
        for (auto role : { QPalette::Text, QPalette::ButtonText, QPalette::WindowText })
            palette.setColor(role, fore);
        list->setPalette(palette);
    }

    // QComboBox selects the first entry added to an empty list; a drop-down list does not.
    void keepSelection(int16_t selected)
    {
        if (list->currentIndex() == selected)
            return;
        const QScopedValueRollback quietly(quiet, true);
        list->setCurrentIndex(selected);
    }

    bool inList(int16_t index) const { return index >= 0 && index < list->count(); }

    ComboBox* q;
    // A Qt child of the box, which deletes it; this pointer does not own it.
    QComboBox* list;
    OLE_COLOR backColor = 0x80000005;
    OLE_COLOR foreColor = 0x80000008;
    FollowedFont font;
    // While true, changes of the current index raise no Click. It is set through
    // QScopedValueRollback, so it returns to its old value even when a scope is left by an
    // exception.
    bool quiet = false;
};

ComboBox::ComboBox(QWidget* parent)
    : IntrinsicControl(parent)
    , d(std::make_unique<Private>(this))
{
    // The font is attached to the inner list, the widget that shows the text, and no callback is
    // needed.
    d->font.attach(d->list, {});
    takeFocusThrough(d->list);
    // Fires for a user's choice and for a ListIndex set by code alike, but only when the index
    // really changes.
    connect(d->list, &QComboBox::currentIndexChanged, this, [this] {
        if (!d->quiet)
            ErrorReport::guard([this] { emit Click(); });
    });
    d->applyColors();
}

ComboBox::~ComboBox() = default;

void ComboBox::AddItem(const QString& item, std::optional<int16_t> index)
{
    // Without an index the entry goes to the end. An index equal to the count is valid too: with
    // three entries, 0 to 3 are accepted.
    const int16_t at = index.value_or(ListCount());
    if (at < 0 || at > ListCount())
        throw KestError(ErrorNumber::InvalidProcedureCall);
    // Read before the insertion, because QComboBox may move its current index while entries are
    // added.
    const int16_t selected = ListIndex();
    {
        const QScopedValueRollback quietly(d->quiet, true);
        d->list->insertItem(at, item);
        // Gives each new entry a number from the start, so ItemData reads 0 until one is set.
        d->list->setItemData(at, 0, kItemDataRole);
    }
    // The selection follows its entry, not its position. With entry 2 selected, inserting at 1
    // makes it 3 and inserting at 3 leaves it at 2; no selection (-1) stays no selection.
    d->keepSelection(selected >= at && selected >= 0 ? int16_t(selected + 1) : selected);
}

void ComboBox::RemoveItem(int16_t index)
{
    if (!d->inList(index))
        throw KestError(ErrorNumber::InvalidProcedureCall);
    const int16_t selected = ListIndex();
    {
        const QScopedValueRollback quietly(d->quiet, true);
        d->list->removeItem(index);
    }
    // Removing the selected entry leaves nothing selected, where QComboBox would pick a neighbour.
    // With entry 3 selected, removing 1 moves the selection to 2. No Click is raised in either
    // case.
    d->keepSelection(selected == index ? int16_t(-1) : selected > index ? int16_t(selected - 1) : selected);
}

void ComboBox::Clear()
{
    // Emptying the list drops the selection without a Click.
    const QScopedValueRollback quietly(d->quiet, true);
    d->list->clear();
}

QString ComboBox::List(int16_t index) const
{
    // Reading outside the list gives an empty string, while writing there raises an error.
    return d->inList(index) ? d->list->itemText(index) : QString();
}
void ComboBox::List(int16_t index, const QString& text)
{
    if (!d->inList(index))
        throw KestError(kInvalidArrayIndex);
    d->list->setItemText(index, text);
}

int16_t ComboBox::ListCount() const
{
    return int16_t(d->list->count());
}

int16_t ComboBox::ListIndex() const
{
    return int16_t(d->list->currentIndex());
}
void ComboBox::ListIndex(int16_t index)
{
    // -1 is allowed and clears the selection.
    if (index != -1 && !d->inList(index))
        throw KestError(ErrorNumber::InvalidPropertyValue);
    // Not silenced, unlike the changes in AddItem and RemoveItem, so moving to a different entry
    // raises Click.
    d->list->setCurrentIndex(index);
}

int32_t ComboBox::ItemData(int16_t index) const
{
    if (!d->inList(index))
        throw KestError(kInvalidArrayIndex);
    return d->list->itemData(index, kItemDataRole).toInt();
}
void ComboBox::ItemData(int16_t index, int32_t value)
{
    if (!d->inList(index))
        throw KestError(kInvalidArrayIndex);
    d->list->setItemData(index, value, kItemDataRole);
}

QString ComboBox::Text() const
{
    return d->list->currentIndex() < 0 ? QString() : d->list->currentText();
}

OLE_COLOR ComboBox::BackColor() const
{
    return d->backColor;
}
void ComboBox::BackColor(OLE_COLOR color)
{
    d->backColor = color;
    d->applyColors();
}
OLE_COLOR ComboBox::ForeColor() const
{
    return d->foreColor;
}
void ComboBox::ForeColor(OLE_COLOR color)
{
    d->foreColor = color;
    d->applyColors();
}

std::shared_ptr<StdFont> ComboBox::Font() const
{
    return d->font.get();
}
void ComboBox::Font(const std::shared_ptr<StdFont>& font)
{
    d->font.set(font);
}

void ComboBox::SetFocus()
{
    // Focus goes straight to the inner list, which is the widget that handles the keys.
    d->list->setFocus(Qt::OtherFocusReason);
}

QWidget* ComboBox::listWidget() const
{
    return d->list;
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on the inner list are handled here; the base class decides about everything
    // else.
    if (watched != d->list || event->type() != QEvent::KeyPress)
        return IntrinsicControl::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    int16_t keyCode = HostInput::keyCodeOf(*key);
    ErrorReport::guard([&] { emit KeyDown(keyCode, HostInput::shiftOf(key->modifiers())); });
    // KeyDown takes the code by reference, so a handler can set it to 0 to swallow the key. The
    // list then never sees it, and KeyPress is not raised.
    if (keyCode == 0)
        return true;
    int16_t keyAscii = HostInput::keyAsciiOf(*key);
    // Keys for which keyAsciiOf gives 0 skip KeyPress and go on to the list. For the others, a
    // handler that sets the value to 0 swallows the key at this second stage.
    if (keyAscii != 0) {
        ErrorReport::guard([&] { emit KeyPress(keyAscii); });
        if (keyAscii == 0)
            return true;
    }
    // Lets QComboBox process the key. Any Click from a selection it moves therefore comes after
    // KeyDown and KeyPress.
    return false;
}

void ComboBox::resizeEvent(QResizeEvent*)
{
    // No layout manages the inner list, so it is stretched over the whole control by hand on each
    // resize.
    d->list->setGeometry(rect());
}

} // namespace KestControls
