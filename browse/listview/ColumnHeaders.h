// SPDX-License-Identifier: MIT
// The columns of a list view, 1-based. The first column shows the items' text.
#pragma once

#include "browse/listview/ColumnHeader.h"

#include <optional>

namespace KestControls {

class KESTCONTROLS_EXPORT ColumnHeaders {
public:
    ~ColumnHeaders();
    ColumnHeaders(const ColumnHeaders&) = delete;
    ColumnHeaders& operator=(const ColumnHeaders&) = delete;

    // Width in twips (1440 when omitted); alignment one of ColumnHeader's lvwColumn values.
    ColumnHeader& Add(std::optional<int32_t> index = {}, const QString& key = {}, const QString& text = {},
        std::optional<float> width = {}, int16_t alignment = ColumnHeader::lvwColumnLeft);
    int32_t Count() const;
    // 35600 outside 1..Count, 35601 for an unknown key.
    ColumnHeader& Item(int32_t index) const;
    ColumnHeader& Item(const QString& key) const;
    ColumnHeader& operator()(int32_t index) const { return Item(index); }
    void Remove(int32_t index);
    void Clear();

private:
    friend class ListView;
    explicit ColumnHeaders(ListView* view)
        : m_view(view)
    {
    }
    ListView* m_view;
};

} // namespace KestControls
