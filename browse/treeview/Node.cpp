// SPDX-License-Identifier: MIT
#include "browse/treeview/Node.h"

#include "browse/treeview/TreeView.h"
#include "foundation/core/KestError.h"
#include "foundation/gdi/Gdi.h"

#include <QBrush>
#include <QColor>

namespace KestControls {

namespace {

// Implements a tree node as a Qt tree item that keeps its own key, image keys and colours and asks
// its view for the rest, such as selection, icons and the path separator. Setters store the value
// and then notify Qt or set the matching item property, and data() picks the icon when Qt asks for
// it. Moving a node and sorting children share one text order, defined by operator<.
QColor colorOf(OLE_COLOR color)
{
    COLORREF rgb = 0;
    gdi::OleTranslateColor(color, &rgb);
    // The low byte is red: 0x00FF8000 becomes red 0, green 128, blue 255.
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

} // namespace

// The new item is not yet in the tree; Nodes::Add gives it its place, index and images.
Node::Node(TreeView* view, const QString& key, const QString& text)
    : QTreeWidgetItem(QTreeWidgetItem::UserType)
    , m_view(view)
    , m_key(key)
{
    setText(0, text);
    setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
}

Node::~Node() = default;

QString Node::FullPath() const
{
    QStringList texts;
    // Walks upwards and prepends, so nodes a, b and c with the separator "/" give "a/b/c".
    for (const Node* node = this; node; node = node->Parent())
        texts.prepend(node->Text());
    return texts.join(m_view->PathSeparator());
}

Node* Node::Child() const
{
    return childCount() ? static_cast<Node*>(child(0)) : nullptr;
}

Node* Node::Parent() const
{
    return static_cast<Node*>(parent());
}

void Node::Parent(Node* newParent)
{
    // Starts at the new parent itself, so a node cannot become its own parent either. The check
    // comes before the detaching, so a refused move leaves the tree as it was.
    for (const Node* up = newParent; up; up = up->Parent())
        if (up == this)
            throw KestError(35605, QStringLiteral("Invalid object: a node cannot move below itself"));
    // Read before the node is taken out, because the view cannot keep an item that has left it as
    // current.
    const bool wasSelected = Selected();
    QTreeWidgetItem* oldParent = parent();
    if (oldParent)
        oldParent->removeChild(this);
    else
        m_view->takeTopLevelItem(m_view->indexOfTopLevelItem(this));
    if (newParent) {
        int at = newParent->childCount();
        // Stops at the first child that sorts after this node, so equal texts keep the moved node
        // last. Moving b below a and c gives position 1.
        if (newParent->Sorted()) {
            at = 0;
            while (at < newParent->childCount() && !(*this < *newParent->child(at)))
                ++at;
        }
        newParent->insertChild(at, this);
    } else {
        m_view->addTopLevelItem(this);
    }
    if (wasSelected)
        Selected(true);
}

void Node::Expanded(bool expanded)
{
    // The view raises Expand from its expanded signal, for the user and for code alike.
    setExpanded(expanded);
}

void Node::Image(const QString& key)
{
    m_image = key;
    // The icon is worked out in data(), so the view must be told to ask again.
    emitDataChanged();
}

void Node::ExpandedImage(const QString& key)
{
    m_expandedImage = key;
    emitDataChanged();
}

void Node::SelectedImage(const QString& key)
{
    m_selectedImage = key;
    emitDataChanged();
}

bool Node::Selected() const
{
    return m_view->currentItem() == this;
}

void Node::Selected(bool selected)
{
    if (selected)
        m_view->setCurrentItem(const_cast<Node*>(this));
    else if (Selected())
        m_view->setCurrentItem(nullptr);
}

void Node::Sorted(bool sorted)
{
    m_sorted = sorted;
    if (!sorted || childCount() < 2)
        return;
    // Children added in order (a folder just read) need no sorting again.
    QString previous = child(0)->text(0);
    for (int i = 1; i < childCount(); ++i) {
        const QString current = child(i)->text(0);
        const int order = current.compare(previous, Qt::CaseInsensitive);
        // Must match operator<, which sortChildren uses; otherwise a list could pass as sorted
        // here and still break the insertion searches.
        if (order < 0 || (order == 0 && current < previous)) {
            sortChildren(0, Qt::AscendingOrder);
            return;
        }
        previous = current;
    }
}

void Node::EnsureVisible()
{
    // Opens the ancestors but leaves the node's own expansion alone.
    for (Node* up = Parent(); up; up = up->Parent())
        if (!up->isExpanded())
            up->setExpanded(true);
    m_view->scrollToItem(this);
}

void Node::BackColor(OLE_COLOR color)
{
    // Keeps the colour as given, so the getter returns the same value and not the translated one.
    m_backColor = color;
    setBackground(0, QBrush(colorOf(color)));
}

void Node::ForeColor(OLE_COLOR color)
{
    m_foreColor = color;
    setForeground(0, QBrush(colorOf(color)));
}

TreeView* Node::view() const
{
    return m_view;
}

QVariant Node::data(int column, int role) const
{
    if (role == Qt::DecorationRole && column == 0) {
        // Later choices win: the selected image over the expanded one, and that over the plain
        // one. An empty key falls back to the choice before it.
        QString key = m_image;
        if (isExpanded() && !m_expandedImage.isEmpty())
            key = m_expandedImage;
        if (Selected() && !m_selectedImage.isEmpty())
            key = m_selectedImage;
        if (key.isEmpty())
            return {};
        return m_view->iconOf(key);
    }
    return QTreeWidgetItem::data(column, role);
}

bool Node::operator<(const QTreeWidgetItem& other) const
{
    // Texts that differ only in case are ordered by code point, so "Abc" comes before "abc" and
    // the order does not depend on insertion.
    const int order = text(0).compare(other.text(0), Qt::CaseInsensitive);
    return order != 0 ? order < 0 : text(0) < other.text(0);
}

} // namespace KestControls
