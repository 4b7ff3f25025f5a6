// SPDX-License-Identifier: MIT
#include "browse/treeview/Nodes.h"

#include "browse/treeview/Node.h"
#include "browse/treeview/TreeView.h"
#include "foundation/core/KestError.h"

#include <QSet>
#include <algorithm>

namespace KestControls {

// Keeps the collection of a tree view's nodes: a list in the order of adding, which gives the
// 1-based indexes, and a map from key to node. Adding places a node in the tree and records it in
// both; removing takes a whole subtree out of both before the items are deleted. Between
// beginBatch and endBatch, new children of one parent are recorded at once but join the tree
// together at the end.
Nodes::Nodes(TreeView* view)
    : m_view(view)
{
}

Nodes::~Nodes() = default;

Node& Nodes::Add(Node* relative, int16_t relationship, const QString& key, const QString& text,
    const QString& image, const QString& selectedImage)
{
    // Both checks come before the node is created, so a refused call leaves nothing behind.
    if (relationship < tvwFirst || relationship > tvwChild)
        throw KestError(InvalidRelationship, QStringLiteral("Invalid relationship"));
    if (!key.isEmpty() && m_keys.contains(key))
        throw KestError(KeyNotUnique, QStringLiteral("Key is not unique in collection"));
    auto* node = new Node(m_view, key, text);
    node->m_image = image;
    node->m_selectedImage = selectedImage;
    if (m_view->Checkboxes())
        node->setCheckState(0, Qt::Unchecked);

    // Where the node goes: a parent (nullptr for the roots) and a place among its children.
    QTreeWidgetItem* parent = nullptr;
    int at = -1; // -1: the end
    if (relative) {
        switch (relationship) {
        case tvwChild:
            parent = relative;
            break;
        case tvwFirst:
        case tvwLast:
            parent = relative->parent();
            at = relationship == tvwFirst ? 0 : -1;
            break;
        // Beside a relative at position 2, tvwNext gives 3 and tvwPrevious gives 2, which pushes
        // the relative down.
        case tvwNext:
        case tvwPrevious:
            parent = relative->parent();
            at = (parent ? parent->indexOfChild(relative) : m_view->indexOfTopLevelItem(relative))
                + (relationship == tvwNext ? 1 : 0);
            break;
        default:
            break;
        }
    } else if (relationship == tvwFirst) {
        at = 0;
    }
    // The requested place is ignored in a batch. Until endBatch the node has an index and can be
    // found by key, but its Parent() is null.
    if (parent && parent == m_batchParent) {
        m_pending.append(node);
    } else if (parent) {
        const int count = parent->childCount();
        // A sorted parent overrides the requested place. Adding d to a, c, e: mid 1 (c) moves low
        // to 2, mid 2 (e) moves high to 2, so d goes to position 2. Equal texts go after the
        // existing ones.
        if (static_cast<Node*>(parent)->Sorted()) {
            // Binary search: adding thousands of children in order stays cheap.
            int low = 0, high = count;
            while (low < high) {
                const int mid = (low + high) / 2;
                if (*node < *parent->child(mid))
                    high = mid;
                else
                    low = mid + 1;
            }
            at = low;
        }
        if (at < 0 || at >= count)
            parent->addChild(node);
        else
            parent->insertChild(at, node);
    } else {
        if (at < 0 || at >= m_view->topLevelItemCount())
            m_view->addTopLevelItem(node);
        else
            m_view->insertTopLevelItem(at, node);
    }
    m_order.push_back(node);
    // Taken after the push, so the first node gets 1.
    node->m_index = int32_t(m_order.size());
    if (!key.isEmpty())
        m_keys.insert(key, node);
    return *node;
}

void Nodes::beginBatch(Node* parent)
{
    // An open batch is finished first, unsorted, so its pending nodes still reach their parent.
    endBatch(false);
    m_batchParent = parent;
}

void Nodes::endBatch(bool sort)
{
    if (!m_batchParent)
        return;
    if (sort) {
        // The texts once, not twice per comparison: thousands of children sort in a blink.
        std::vector<std::pair<QString, QTreeWidgetItem*>> keyed;
        keyed.reserve(size_t(m_pending.size()));
        for (QTreeWidgetItem* item : m_pending)
            keyed.emplace_back(item->text(0), item);
        // The same order as Node::operator<, so that later sorted insertions find their place.
        // Only the pending nodes are sorted; they go after the children already there.
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
            const int order = a.first.compare(b.first, Qt::CaseInsensitive);
            return order != 0 ? order < 0 : a.first < b.first;
        });
        for (qsizetype k = 0; k < m_pending.size(); ++k)
            m_pending[k] = keyed[size_t(k)].second;
    }
    m_batchParent->addChildren(m_pending);
    m_pending.clear();
    m_batchParent = nullptr;
}

void Nodes::Remove(int32_t index)
{
    Remove(&Item(index));
}

void Nodes::Remove(const QString& key)
{
    Remove(&Item(key));
}

void Nodes::Remove(Node* node)
{
    if (!node)
        return;
    // Comes before the delete because it reads the keys and children of the subtree. The view is
    // told while the node still exists.
    forget(node);
    m_view->nodeRemoved(node);
    delete node; // takes it out of the view, with its subtree
}

void Nodes::Clear()
{
    // The highlight is dropped while its node is still alive, and the list and map are emptied
    // before the view deletes the items they point to.
    m_view->DropHighlight(nullptr);
    m_order.clear();
    m_keys.clear();
    m_view->clear();
}

Node& Nodes::Item(int32_t index) const
{
    if (index < 1 || index > Count())
        throw KestError(IndexOutOfBounds, QStringLiteral("Index out of bounds"));
    return *m_order[size_t(index - 1)];
}

Node& Nodes::Item(const QString& key) const
{
    const auto found = m_keys.constFind(key);
    if (found == m_keys.constEnd())
        throw KestError(ElementNotFound, QStringLiteral("Element not found"));
    return **found;
}

void Nodes::forget(Node* node)
{
    QSet<const Node*> gone;
    // The lowest position in the subtree, where the clean-up has to start. If node 5 holds a
    // moved-in node 2, first becomes 1, and the remaining nodes 1, 3, 4, 6 are renumbered 1 to 4.
    size_t first = size_t(node->Index() - 1); // a moved-in subtree may hold earlier nodes
    std::vector<Node*> stack { node };
    while (!stack.empty()) {
        Node* next = stack.back();
        stack.pop_back();
        gone.insert(next);
        first = std::min(first, size_t(next->Index() - 1));
        // Frees the key, so a later Add may use it again.
        if (!next->Key().isEmpty())
            m_keys.remove(next->Key());
        for (int i = 0; i < next->childCount(); ++i)
            stack.push_back(static_cast<Node*>(next->child(i)));
    }
    // Keeps the order of the remaining nodes, on which their indexes rest.
    m_order.erase(std::remove_if(m_order.begin() + std::ptrdiff_t(first), m_order.end(),
                      [&](Node* candidate) { return gone.contains(candidate); }),
        m_order.end());
    renumber(first);
}

void Nodes::renumber(size_t from)
{
    // Indexes stay without gaps, so one saved before a removal may afterwards name a different
    // node.
    for (size_t i = from; i < m_order.size(); ++i)
        m_order[i]->m_index = int32_t(i + 1);
}

} // namespace KestControls
