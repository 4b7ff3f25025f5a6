// SPDX-License-Identifier: MIT
#include "browse/listview/ColumnHeaders.h"

#include "browse/listview/ListView_p.h"
#include "foundation/core/KestError.h"

#include <QTreeView>

namespace KestControls {

// Adds, finds and removes the columns that the list view's private part owns; this class keeps
// only a pointer to the view. A change to the set of columns runs inside a model reset. Adding and
// removing also renumber the columns, then set the widths once the reset is over.
ColumnHeaders::~ColumnHeaders() = default;

ColumnHeader& ColumnHeaders::Add(std::optional<int32_t> index, const QString& key, const QString& text,
    std::optional<float> width, int16_t alignment)
{
    ListView::Private& d = *m_view->d;
    if (index && (*index < 1 || size_t(*index) > d.headers.size() + 1))
        throw KestError(35600, QStringLiteral("Index out of bounds"));
    // Only keys with text must be unique, so many columns can go without one.
    if (!key.isEmpty())
        for (const auto& header : d.headers)
            if (header->m_key == key)
                throw KestError(35602, QStringLiteral("Key is not unique in collection"));
    auto header = std::unique_ptr<ColumnHeader>(new ColumnHeader(m_view));
    header->m_key = key;
    header->m_text = text;
    header->m_width = width ? std::max(0.0f, *width) : 1440.0f;
    header->m_alignment = alignment;
    // Taken before the move below; the object itself stays where it is on the heap, so the
    // reference remains good.
    ColumnHeader& added = *header;
    // Index 1 gives place 0; Count + 1 gives the end.
    const size_t place = index ? size_t(*index - 1) : d.headers.size();
    // Columns change the model's shape: the views take it afresh.
    d.model.beginResetModel();
    d.headers.insert(d.headers.begin() + std::ptrdiff_t(place), std::move(header));
    d.renumberHeaders();
    d.model.endResetModel();
    // Comes after the reset, because the header has a section for the new column only then.
    d.applyColumns();
    return added;
}

int32_t ColumnHeaders::Count() const
{
    return int32_t(m_view->d->headers.size());
}

ColumnHeader& ColumnHeaders::Item(int32_t index) const
{
    const auto& headers = m_view->d->headers;
    if (index < 1 || size_t(index) > headers.size())
        throw KestError(35600, QStringLiteral("Index out of bounds"));
    return *headers[size_t(index - 1)];
}

ColumnHeader& ColumnHeaders::Item(const QString& key) const
{
    for (const auto& header : m_view->d->headers)
        if (!key.isEmpty() && header->m_key == key)
            return *header;
    throw KestError(35601, QStringLiteral("Element not found"));
}

void ColumnHeaders::Remove(int32_t index)
{
    ListView::Private& d = *m_view->d;
    if (index < 1 || size_t(index) > d.headers.size())
        throw KestError(35600, QStringLiteral("Index out of bounds"));
    d.model.beginResetModel();
    d.headers.erase(d.headers.begin() + (index - 1));
    d.renumberHeaders();
    d.model.endResetModel();
    d.applyColumns();
}

void ColumnHeaders::Clear()
{
    ListView::Private& d = *m_view->d;
    d.model.beginResetModel();
    // The model still reports one column when none is left, so items keep showing their text.
    d.headers.clear();
    d.model.endResetModel();
}

} // namespace KestControls
