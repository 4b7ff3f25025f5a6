// SPDX-License-Identifier: MIT
// The items of a list view, in the order they are shown, 1-based.
#pragma once

#include "browse/listview/ListItem.h"

#include <memory>
#include <optional>

namespace KestControls {

class KESTCONTROLS_EXPORT ListItems {
public:
    static constexpr int32_t IndexOutOfBounds = 35600;
    static constexpr int32_t ElementNotFound = 35601;
    static constexpr int32_t KeyNotUnique = 35602;

    ~ListItems();
    ListItems(const ListItems&) = delete;
    ListItems& operator=(const ListItems&) = delete;

    // Inserted before `index` (1 to Count + 1), or at the end; a sorted list puts it in its
    // place. A key already used raises 35602, an index outside the range 35600.
    ListItem& Add(std::optional<int32_t> index = {}, const QString& key = {}, const QString& text = {},
        const QString& icon = {}, const QString& smallIcon = {});
    int32_t Count() const;
    ListItem& Item(int32_t index) const;
    ListItem& Item(const QString& key) const;
    ListItem& operator()(int32_t index) const { return Item(index); }
    void Remove(int32_t index);
    void Clear();

private:
    friend class ListView;
    explicit ListItems(ListView* view)
        : m_view(view)
    {
    }
    ListView* m_view;
};

} // namespace KestControls
