// SPDX-License-Identifier: MIT
// The tree view the browsing controls are built on: a QTreeWidget holding Node items, with the
// members the controls rely on (appearance pass-throughs, Nodes, HitTest, label editing) and the
// lower-level operations a drag needs (hit test with hit flags, a drop highlight, item
// rectangles, scroll information and line scrolling). Positions the host sees are twips of the
// view's client area.
#pragma once

#include "browse/treeview/Node.h"
#include "browse/treeview/Nodes.h"
#include "foundation/core/Types.h"

#include <QImage>
#include <QTreeWidget>
#include <functional>
#include <memory>

namespace KestControls {

class ImageList;
class StdFont;
class StdPicture;

class KESTCONTROLS_EXPORT TreeView final : public QTreeWidget {
    Q_OBJECT

public:
    // Hit-test flags, as the native tree view reports them.
    static constexpr int HtNowhere = 0x1, HtOnItemIcon = 0x2, HtOnItemLabel = 0x4, HtOnItemIndent = 0x8,
                         HtOnItemButton = 0x10, HtOnItemRight = 0x20, HtOnItemStateIcon = 0x40,
                         HtAbove = 0x100, HtBelow = 0x200, HtToRight = 0x400, HtToLeft = 0x800;

    explicit TreeView(QWidget* parent = nullptr);
    ~TreeView() override;

    // ---- Pass-through properties ------------------------------------------------------------
    int16_t Appearance() const; // 0 flat, 1 3-D
    void Appearance(int16_t appearance);
    int16_t BorderStyle() const; // 0 none, 1 fixed single
    void BorderStyle(int16_t style);
    bool Checkboxes() const;
    void Checkboxes(bool checkboxes);
    bool Enabled() const { return isEnabled(); }
    void Enabled(bool enabled) { setEnabled(enabled); }
    std::shared_ptr<StdFont> Font() const;
    void Font(const std::shared_ptr<StdFont>& font);
    bool FullRowSelect() const;
    void FullRowSelect(bool fullRow);
    bool HideSelection() const;
    void HideSelection(bool hide);
    bool HotTracking() const;
    void HotTracking(bool hot);
    int16_t LabelEdit() const; // 0 automatic, 1 manual
    void LabelEdit(int16_t mode);
    int16_t LineStyle() const; // 0 tree lines, 1 root lines
    void LineStyle(int16_t style);
    std::shared_ptr<StdPicture> MouseIcon() const;
    void MouseIcon(const std::shared_ptr<StdPicture>& icon);
    int16_t MousePointer() const;
    void MousePointer(int16_t pointer);
    QString PathSeparator() const;
    void PathSeparator(const QString& separator);
    KestControls::ImageList* ImageList() const;
    void ImageList(KestControls::ImageList* images);
    bool Visible() const { return isVisible(); }
    void Visible(bool visible) { setVisible(visible); }
    HWND hWnd() const;

    // ---- Nodes and methods ------------------------------------------------------------------
    KestControls::Nodes& Nodes();
    const KestControls::Nodes& Nodes() const;
    Node* SelectedItem() const;
    void SelectedItem(Node* node);
    Node* DropHighlight() const;
    void DropHighlight(Node* node);
    // The node at a point in twips of the client area, or nullptr.
    Node* HitTest(float x, float y) const;
    void StartLabelEdit();
    void Refresh();
    void Move(float left, float top, float width, float height);

    // ---- What a drag engine uses (client pixels) --------------------------------------------
    struct Hit {
        Node* node = nullptr;
        int flags = HtNowhere;
    };
    Hit hitTest(const QPoint& client) const;
    // The node's label (text only) or whole row part (icon and label) in client pixels.
    QRect itemRect(const Node* node, bool textOnly) const;
    struct ScrollInfo {
        bool shown = false;
        int min = 0, max = 0, page = 0, pos = 0;
    };
    ScrollInfo scrollInfo(Qt::Orientation orientation) const;
    // One line left/up (-1) or right/down (+1); true when the position changed.
    bool lineScroll(Qt::Orientation orientation, int direction);
    // The picture of a node's icon and label, as a drag shows it, with the image of `imageKey`.
    QImage dragImage(const Node* node, const QString& imageKey) const;
    // The image list's picture of a key, at the list's size (a null image when there is none).
    QImage imageOf(const QString& key) const;
    // While captured, mouse moves and releases reach only the host events (a drag owns them).
    void setCaptured(bool captured);
    bool captured() const;
    // Model indexes of nodes, for references that survive the node's removal.
    QModelIndex indexOfNode(const Node* node) const { return indexFromItem(const_cast<Node*>(node)); }
    Node* nodeOfIndex(const QModelIndex& index) const { return static_cast<Node*>(itemFromIndex(index)); }
    // The client area as a widget (the viewport).
    QWidget* client() const { return viewport(); }

signals:
    void BeforeLabelEdit(int16_t& Cancel);
    void AfterLabelEdit(int16_t& Cancel, QString& NewString);
    void Expand(KestControls::Node* Node);
    void NodeClick(KestControls::Node* Node);
    void NodeCheck(KestControls::Node* Node);
    void Click();
    void DblClick();
    void KeyDown(int16_t& KeyCode, int16_t Shift);
    void KeyPress(int16_t& KeyAscii);
    void KeyUp(int16_t& KeyCode, int16_t Shift);
    void MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void MouseUp(int16_t Button, int16_t Shift, float X, float Y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class Node;
    friend class KestControls::Nodes;
    friend class TreeViewDelegate;
    QIcon iconOf(const QString& key) const;
    void nodeRemoved(Node* node);

    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
