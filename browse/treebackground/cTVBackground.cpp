// SPDX-License-Identifier: MIT
#include "browse/treebackground/cTVBackground.h"

#include "browse/treeview/TreeView.h"

#include <QPaintEvent>
#include <QPainter>

namespace KestControls {

// Draws a tile's picture beneath a tree view by filtering the events of the tree's client widget.
// Attach installs the filter and Detach removes it; eventFilter passes the rectangle of each paint
// to paintTiles, which sets the tile's origin from the first root item and then tiles.
cTVBackground::cTVBackground(QObject* parent)
    : QObject(parent)
{
}

cTVBackground::~cTVBackground()
{
    Detach();
}

void cTVBackground::Attach(TreeView* treeView, QWidget* owner)
{
    // Frees the previous tree from the filter before m_tree is overwritten.
    Detach();
    m_tree = treeView;
    m_owner = owner;
    if (m_tree)
        m_tree->client()->installEventFilter(this);
}

void cTVBackground::Detach()
{
    if (m_tree)
        m_tree->client()->removeEventFilter(this);
    m_tree = nullptr;
    m_owner = nullptr;
}

cTile& cTVBackground::Tile()
{
    return m_tile;
}

TreeView* cTVBackground::attached() const
{
    return m_tree.data();
}

bool cTVBackground::eventFilter(QObject* watched, QEvent* event)
{
    if (m_tree && watched == m_tree->client() && event->type() == QEvent::Paint
        && !m_tile.FileName().isEmpty())
        paintTiles(static_cast<QPaintEvent*>(event)->rect());
    return false; // the tree then draws its items over the tiles
}

void cTVBackground::paintTiles(const QRect& update)
{
    if (m_tree->topLevelItemCount() > 0) {
        const QRect root = m_tree->itemRect(static_cast<Node*>(m_tree->topLevelItem(0)), true);
        // Keeps the largest left edge seen as the unscrolled position: after 19, a root scrolled
        // to -11 gives an offset of 30.
        m_greatestRootLeft = std::max(m_greatestRootLeft, root.left());
        m_tile.XOriginOffset(m_greatestRootLeft - root.left());
        m_tile.YOriginOffset(-root.top());
    }
    // The client is inside its own paint event here: painting on it is allowed.
    QPainter painter(m_tree->client());
    m_tile.TileArea(painter, update.x(), update.y(), update.width(), update.height());
}

} // namespace KestControls
