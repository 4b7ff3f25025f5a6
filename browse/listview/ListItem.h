// SPDX-License-Identifier: MIT
// One row of a list view: its text, sub-items (columns 2 on), tag, icon keys, look, selection
// and check state. Items belong to their list view's ListItems and live as long as they are in
// it.
#pragma once

#include "foundation/host/contract/HostTypes.h"
#include "kestcontrols_export.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace KestControls {

class ListView;

class KESTCONTROLS_EXPORT ListItem {
public:
    QString Text() const { return m_text; }
    void Text(const QString& text);
    QString Key() const { return m_key; }
    // SubItems(1) is the second column. Reading past the set sub-items gives "".
    QString SubItems(int32_t index) const;
    void SubItems(int32_t index, const QString& text);
    QString Tag() const { return m_tag; }
    void Tag(const QString& tag) { m_tag = tag; }
    // Keys into the list view's Icons and SmallIcons image lists ("" for none).
    QString Icon() const { return m_icon; }
    void Icon(const QString& key);
    QString SmallIcon() const { return m_smallIcon; }
    void SmallIcon(const QString& key);
    bool Bold() const { return m_bold; }
    void Bold(bool bold);
    // 0x80000008 (window text) until set.
    OLE_COLOR ForeColor() const { return m_foreColor; }
    void ForeColor(OLE_COLOR color);
    // Dimmed, as a cut or hidden item.
    bool Ghosted() const { return m_ghosted; }
    void Ghosted(bool ghosted);
    bool Selected() const;
    void Selected(bool selected);
    bool Checked() const { return m_checked; }
    void Checked(bool checked);
    // 1-based place in the list as it is shown (it changes when the list sorts).
    int32_t Index() const { return m_index; }
    void EnsureVisible();

    // ---- For the owner of the list -----------------------------------------------------------
    // A number the owner keeps with the row (its own record of the row, say).
    uint64_t rowData() const { return m_rowData; }
    void setRowData(uint64_t data) { m_rowData = data; }

private:
    friend class ListItems;
    friend class ListView;
    explicit ListItem(ListView* view)
        : m_view(view)
    {
    }
    void changed(int column = -1);

    ListView* m_view;
    QString m_text;
    QString m_key;
    QString m_tag;
    QString m_icon;
    QString m_smallIcon;
    // Sub-items filled in so far; the list's sub-item source fills in the others when asked.
    mutable std::vector<QString> m_subItems;
    mutable uint32_t m_filled = 0;
    uint64_t m_rowData = 0;
    int32_t m_index = 0;
    OLE_COLOR m_foreColor = 0x80000008;
    bool m_bold = false;
    bool m_ghosted = false;
    bool m_checked = false;
};

} // namespace KestControls
