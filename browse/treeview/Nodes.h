// SPDX-License-Identifier: MIT
// The nodes of a TreeView: added with a relative and a relationship, found by 1-based index (in
// the order of adding) or key, removed with their subtrees.
#pragma once

#include "kestcontrols_export.h"

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <vector>

class QTreeWidgetItem;

namespace KestControls {

class Node;
class TreeView;

class KESTCONTROLS_EXPORT Nodes {
public:
    // Relationships to the relative node.
    static constexpr int16_t tvwFirst = 0, tvwLast = 1, tvwNext = 2, tvwPrevious = 3, tvwChild = 4;
    // Run-time errors of the collection.
    static constexpr int32_t IndexOutOfBounds = 35600;
    static constexpr int32_t ElementNotFound = 35601;
    static constexpr int32_t KeyNotUnique = 35602;
    static constexpr int32_t InvalidRelationship = 35603;

    explicit Nodes(TreeView* view);
    ~Nodes();
    Nodes(const Nodes&) = delete;
    Nodes& operator=(const Nodes&) = delete;

    // Without a relative the node becomes a root (last, or first for tvwFirst). A key already
    // used raises 35602; an empty key is no key.
    Node& Add(Node* relative = nullptr, int16_t relationship = tvwNext, const QString& key = {},
        const QString& text = {}, const QString& image = {}, const QString& selectedImage = {});
    // Removes the node and its subtree; the later nodes move up in the index.
    void Remove(int32_t index);
    void Remove(const QString& key);
    void Remove(Node* node);
    void Clear();
    int32_t Count() const { return int32_t(m_order.size()); }
    // 35600 outside 1..Count; 35601 for an unknown key.
    Node& Item(int32_t index) const;
    Node& Item(const QString& key) const;
    Node& operator()(int32_t index) const { return Item(index); }
    Node& operator()(const QString& key) const { return Item(key); }
    bool exists(const QString& key) const { return m_keys.contains(key); }

    // Children added to `parent` between these two calls reach the view in one insertion (in
    // text order when `sort`), which keeps adding thousands of them cheap. Their index is still
    // the order of adding.
    void beginBatch(Node* parent);
    void endBatch(bool sort);

private:
    friend class Node;
    // Takes the subtree out of the index (the items themselves are deleted by the caller).
    void forget(Node* node);
    void renumber(size_t from);

    TreeView* m_view;
    Node* m_batchParent = nullptr;
    QList<QTreeWidgetItem*> m_pending;
    std::vector<Node*> m_order;
    QHash<QString, Node*> m_keys;
};

} // namespace KestControls
