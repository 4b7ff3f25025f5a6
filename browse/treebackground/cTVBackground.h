// Shows a tile's picture behind a tree view's items: while the tile holds a picture, each paint of
// the tree's client area is composed from the tree's own drawing (where it draws items) and the
// tiled picture (where it shows its background colour), with the tiles anchored to the first
// root item so that they scroll with the items. Without a picture the tree paints as usual.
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

    // The composition of one paint: `treeDrawing` is what the tree drew, `background` the colour
    // it draws where it shows no item; the result shows the tiles there.
    QImage compose(const QImage& treeDrawing, uint32_t background, const QRect& update);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool paint(const QRect& update);

    QPointer<TreeView> m_tree;
    QPointer<QWidget> m_owner;
    cTile m_tile;
    QImage m_surface1; // the tree's own drawing, kept from one paint to the next
    int m_greatestRootLeft = 0;
    bool m_painting = false;
};

} // namespace KestControls
