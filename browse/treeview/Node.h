// SPDX-License-Identifier: MIT
// One node of a TreeView: its key, text and images (by key into the view's image list), colours,
// and its place in the tree. Setting Parent moves the node with its subtree; setting Expanded
// expands it and raises the view's Expand, also when code does it.
#pragma once

#include "foundation/host/contract/HostTypes.h"
#include "kestcontrols_export.h"

#include <QTreeWidgetItem>
#include <cstdint>

namespace KestControls {

class TreeView;

class KESTCONTROLS_EXPORT Node final : public QTreeWidgetItem {
public:
    // A colour that was never set: the view's own.
    static constexpr OLE_COLOR NoColor = 0xFFFFFFFF;

    ~Node() override;

    QString Key() const { return m_key; }
    QString Text() const { return text(0); }
    void Text(const QString& text) { setText(0, text); }
    QString Tag() const { return m_tag; }
    void Tag(const QString& tag) { m_tag = tag; }
    // The texts from the root down to this node, joined by the view's PathSeparator.
    QString FullPath() const;
    int32_t Children() const { return childCount(); }
    Node* Child() const;
    Node* Parent() const;
    // Moves the node and its subtree below `parent` (a root when nullptr), as its last child (or
    // in order when the new parent is Sorted). A node cannot move below itself (error 35605).
    void Parent(Node* parent);
    // 1-based, in the order of adding.
    int32_t Index() const { return m_index; }
    bool Expanded() const { return isExpanded(); }
    void Expanded(bool expanded);
    QString Image() const { return m_image; }
    void Image(const QString& key);
    QString ExpandedImage() const { return m_expandedImage; }
    void ExpandedImage(const QString& key);
    QString SelectedImage() const { return m_selectedImage; }
    void SelectedImage(const QString& key);
    bool Selected() const;
    void Selected(bool selected);
    // Children kept in the order of their texts (case-insensitive).
    bool Sorted() const { return m_sorted; }
    void Sorted(bool sorted);
    void EnsureVisible();
    OLE_COLOR BackColor() const { return m_backColor; }
    void BackColor(OLE_COLOR color);
    OLE_COLOR ForeColor() const { return m_foreColor; }
    void ForeColor(OLE_COLOR color);

    // ---- Qt side ------------------------------------------------------------------------------
    TreeView* view() const;
    QVariant data(int column, int role) const override;
    bool operator<(const QTreeWidgetItem& other) const override;

private:
    friend class Nodes;
    friend class TreeView;
    Node(TreeView* view, const QString& key, const QString& text);

    TreeView* m_view;
    QString m_key;
    QString m_tag;
    QString m_image;
    QString m_expandedImage;
    QString m_selectedImage;
    int32_t m_index = 0;
    bool m_sorted = false;
    OLE_COLOR m_backColor = NoColor;
    OLE_COLOR m_foreColor = NoColor;
    int m_reportedCheck = Qt::Unchecked; // the check state NodeCheck last reported
};

} // namespace KestControls
