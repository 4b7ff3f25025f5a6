// SPDX-License-Identifier: MIT
// Shows a tile's picture behind a tree view's items: while the tile holds a picture, each paint of
// the tree's client area first lays the tiles over the area to paint and then lets the tree draw
// its items over them, so the picture shows where the tree shows its background and the tree's
// own drawing everywhere else. The tiles are anchored to the first root item, so that they
// scroll with the items. Without a picture the tree paints as usual.
#pragma once

#include "browse/treebackground/cTile.h"

#include <QObject>
#include <QPointer>
#include <memory>

namespace KestControls {

class TreeView;

class KESTCONTROLS_EXPORT cTVBackground final : public QObject {
    Q_OBJECT

public:
    explicit cTVBackground(QObject* parent = nullptr);
    ~cTVBackground() override;

    // `owner` is the window kept still while a node expands.
    void Attach(TreeView* treeView, QWidget* owner);
    void Detach();
    cTile& Tile();
    TreeView* attached() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintTiles(const QRect& update);

    QPointer<TreeView> m_tree;
    QPointer<QWidget> m_owner;
    cTile m_tile;
    int m_greatestRootLeft = 0;
};

} // namespace KestControls
