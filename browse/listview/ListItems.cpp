// SPDX-License-Identifier: MIT
#include "browse/listview/ListItems.h"

#include "browse/listview/ListView_p.h"
#include "foundation/core/KestError.h"

namespace KestControls {

// Adds, finds and removes the rows that the list view's private part owns, and keeps each row's
// 1-based number in step with its place. Outside an update, each change is announced to the model
// before and after it happens. Inside one, the rows change silently, since the surrounding reset
// covers them.
ListItems::~ListItems() = default;

ListItem& ListItems::Add(std::optional<int32_t> index, const QString& key, const QString& text,
    const QString& icon, const QString& smallIcon)
{
    ListView::Private& d = *m_view->d;
    if (index && (*index < 1 || size_t(*index) > d.rows.size() + 1))
        throw KestError(IndexOutOfBounds, QStringLiteral("Index out of bounds"));
    if (!key.isEmpty()) {
        for (const auto& row : d.rows)
            if (row->m_key == key)
                throw KestError(KeyNotUnique, QStringLiteral("Key is not unique in collection"));
    }
    // The constructor is private, so std::make_unique could not call it; friendship allows this
    // form.
    auto item = std::unique_ptr<ListItem>(new ListItem(m_view));
    item->m_key = key;
    item->m_text = text;
    item->m_icon = icon;
    item->m_smallIcon = smallIcon;
    size_t place = index ? size_t(*index - 1) : d.rows.size();
    // A sorted list overrides the index asked for. During an update the index holds for now, as
    // endUpdate() sorts all rows at once.
    if (d.sorted && d.updateDepth == 0)
        place = d.sortedPlace(*item);
    ListItem& added = *item;
    if (d.updateDepth == 0)
        d.model.beginInsertRows({}, int(place), int(place));
    // Appending numbers only the new row; an insert also shifts the numbers of the rows behind it.
    if (place == d.rows.size()) {
        item->m_index = int32_t(place + 1);
        d.rows.push_back(std::move(item));
    } else {
        d.rows.insert(d.rows.begin() + std::ptrdiff_t(place), std::move(item));
        d.renumber(place);
    }
    if (d.updateDepth == 0)
        d.model.endInsertRows();
    return added;
}

int32_t ListItems::Count() const
{
    return int32_t(m_view->d->rows.size());
}

ListItem& ListItems::Item(int32_t index) const
{
    ListItem* item = m_view->d->itemAt(index - 1);
    if (!item)
        throw KestError(IndexOutOfBounds, QStringLiteral("Index out of bounds"));
    return *item;
}

ListItem& ListItems::Item(const QString& key) const
{
    // An empty key never matches, even though rows without a key hold one.
    for (const auto& row : m_view->d->rows)
        if (!key.isEmpty() && row->m_key == key)
            return *row;
    throw KestError(ElementNotFound, QStringLiteral("Element not found"));
}

void ListItems::Remove(int32_t index)
{
    ListView::Private& d = *m_view->d;
    if (!d.itemAt(index - 1))
        throw KestError(IndexOutOfBounds, QStringLiteral("Index out of bounds"));
    if (d.updateDepth == 0)
        d.model.beginRemoveRows({}, index - 1, index - 1);
    d.rows.erase(d.rows.begin() + (index - 1));
    // Removing row 2 of 4 turns the old rows 3 and 4 into 2 and 3.
    d.renumber(size_t(index - 1));
    if (d.updateDepth == 0)
        d.model.endRemoveRows();
}

void ListItems::Clear()
{
    ListView::Private& d = *m_view->d;
    if (d.updateDepth == 0)
        d.model.beginResetModel();
    d.rows.clear();
    if (d.updateDepth == 0)
        d.model.endResetModel();
}

} // namespace KestControls
