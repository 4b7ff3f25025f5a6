// SPDX-License-Identifier: MIT
// The host's Collection: an ordered list of items, 1-based, each with an optional key. Keys are
// unique and match without regard to letter case. Errors are the host's: 9 for a position
// outside the list, 5 for an unknown key or a bad place to insert, 457 for a key in use.
#pragma once

#include "foundation/core/KestError.h"

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace KestControls {

template <class T> class Collection {
public:
    static constexpr int32_t SubscriptOutOfRange = 9;
    static constexpr int32_t KeyInUse = 457;

    int32_t Count() const { return int32_t(m_entries.size()); }

    // Adds at the end, or before the item at position `before` (1..Count) when it is above 0.
    // Nothing changes when it raises.
    void Add(T item, const QString& key = {}, int32_t before = 0)
    {
        if (!key.isEmpty() && find(key) >= 0)
            throw KestError(KeyInUse,
                QStringLiteral("This key is already associated with an element of this collection"));
        if (before < 0 || before > Count())
            throw KestError(ErrorNumber::InvalidProcedureCall);
        const auto at = before > 0 ? m_entries.begin() + (before - 1) : m_entries.end();
        m_entries.insert(at, Entry { std::move(item), key });
    }

    T& Item(int32_t index) { return m_entries[checked(index)].item; }
    const T& Item(int32_t index) const { return m_entries[checked(index)].item; }
    T& Item(const QString& key) { return m_entries[checked(key)].item; }
    const T& Item(const QString& key) const { return m_entries[checked(key)].item; }

    bool contains(const QString& key) const { return !key.isEmpty() && find(key) >= 0; }
    // The item's 1-based position, or 0.
    int32_t indexOf(const QString& key) const { return key.isEmpty() ? 0 : int32_t(find(key) + 1); }
    QString Key(int32_t index) const { return m_entries[checked(index)].key; }

    void Remove(int32_t index) { m_entries.erase(m_entries.begin() + checked(index)); }
    void Remove(const QString& key) { m_entries.erase(m_entries.begin() + checked(key)); }
    void Clear() { m_entries.clear(); }

private:
    struct Entry {
        T item;
        QString key;
    };

    qsizetype find(const QString& key) const
    {
        for (size_t i = 0; i < m_entries.size(); ++i)
            if (m_entries[i].key.compare(key, Qt::CaseInsensitive) == 0)
                return qsizetype(i);
        return -1;
    }
    size_t checked(int32_t index) const
    {
        if (index < 1 || index > Count())
            throw KestError(SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
        return size_t(index - 1);
    }
    size_t checked(const QString& key) const
    {
        const qsizetype at = key.isEmpty() ? -1 : find(key);
        if (at < 0)
            throw KestError(ErrorNumber::InvalidProcedureCall);
        return size_t(at);
    }

    std::vector<Entry> m_entries;
};

} // namespace KestControls
