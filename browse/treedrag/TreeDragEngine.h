// SPDX-License-Identifier: MIT
// Dragging a node of a tree view onto another node. A drag starts when the mouse, pressed on an
// item's icon or label, moves past the drag thresholds; an image of the item follows the
// cursor, the item under it is drop-highlighted, the tree scrolls one line per tick of the
// owner's auto-scroll timer while the cursor is in the band along an edge it can scroll
// towards, and a collapsed item with children expands at the auto-expand timer's tick after the
// cursor has moved over it twice. Esc ends the drag. A drop is refused onto the dragged node
// itself, its parent or a node below it; otherwise the owner carries it out.
#pragma once

#include "kestcontrols_export.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>
#include <exception>
#include <memory>

class QLabel;

namespace KestControls {

class Node;
class TimerControl;
class TreeView;

// What the engine needs from the control that holds the tree.
class KESTCONTROLS_EXPORT TreeDragOwner {
public:
    virtual ~TreeDragOwner();
    virtual TreeView& dragTree() = 0;
    virtual TimerControl& autoScrollTimer() = 0;
    virtual TimerControl& autoExpandTimer() = 0;
    // Dragging is allowed (DragDropEnable).
    virtual bool dragEnabled() const = 0;
    // The tree is loaded and the thresholds and band are known: drags may start.
    virtual bool dragReady() const = 0;
    virtual int scrollBand() const = 0;
    virtual QSize dragThresholds() const = 0;
    // The image key the drag image shows for a node.
    virtual QString dragIconKey(const Node& node) const = 0;
    // A failure of a trapped step: true to go on with the next step, false to leave.
    virtual bool reportError(const QString& label, const std::exception& error) = 0;
    // The drop itself, once the engine's own rules let it through.
    virtual void dropNode(Node& dragged, Node& target) = 0;
};

class KESTCONTROLS_EXPORT TreeDragEngine {
public:
    static constexpr int HitRowMask = 0x7E; // any part of an item's row
    static constexpr int HitExpandMask = 0x56; // icon, label, button, state icon
    static constexpr int HitDragMask = 0x46; // icon, label, state icon

    explicit TreeDragEngine(TreeDragOwner& owner);
    ~TreeDragEngine();
    TreeDragEngine(const TreeDragEngine&) = delete;
    TreeDragEngine& operator=(const TreeDragEngine&) = delete;

    // The tree's mouse and key events, in client pixels, before the owner raises its own. Each
    // gives false when a failure was reported and the user chose to leave: the owner then raises
    // nothing.
    bool mouseDown(int16_t button, const QPoint& client);
    bool mouseMove(int16_t button, const QPoint& client);
    bool mouseUp(const QPoint& client);
    // Esc during a drag ends it and swallows the key (KeyAscii becomes 0).
    bool keyPress(int16_t& keyAscii);
    // The timers' ticks.
    void autoScrollTick();
    void autoExpandTick();

    bool dragging() const;
    Node* dragNode() const;
    // The drag image as it shows over the tree (nullptr when no drag runs).
    QLabel* dragImageWidget() const;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
