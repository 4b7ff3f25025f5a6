// SPDX-License-Identifier: MIT
#include "browse/treedrag/TreeDragEngine.h"

#include "browse/treeview/TreeView.h"
#include "foundation/core/KestError.h"
#include "foundation/host/children/TimerControl.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/messagebox/MessageBoxService.h"

#include <QLabel>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <cstdlib>

namespace KestControls {

// Turns the mouse, key and timer events of a tree view into a drag of one node onto another. A
// press arms a node, a move past the threshold creates the drag image, later moves track the
// hovered node and switch the two timers, and a release or Esc takes the drag down in two steps.
// The image pointer is the state the handlers test: null means that no drag runs. The mouse
// handlers save the cursor position for the timer ticks, which are given none. Nodes are
// remembered as persistent model indexes, so one removed meanwhile reads as null.
TreeDragOwner::~TreeDragOwner() = default;

namespace {

const QString kRefusal = QStringLiteral("A folder cannot be dropped onto ");

} // namespace

class TreeDragEngine::Private {
public:
    explicit Private(TreeDragOwner& o)
        : owner(o)
    {
    }

    TreeView& tree() { return owner.dragTree(); }
    Node* nodeOf(const QPersistentModelIndex& index)
    {
        return index.isValid() ? tree().nodeOfIndex(index) : nullptr;
    }

    // Runs a trapped step; false when the user chose to leave the procedure.
    template <class Step> bool trap(const char* label, Step&& step)
    {
        // A failed step still gives true when the owner chooses to go on, so true does not mean
        // that the step completed.
        try {
            step();
            return true;
        } catch (const std::exception& error) {
            return owner.reportError(QString::fromLatin1(label), error);
        }
    }

    // Gives the edges near the point as bits: 1 left, 2 top, 4 right, 8 bottom, with two set in a
    // corner. In an area 200 wide from x = 0 with a band of 10, x = 10 sets bit 1 and x = 190 sets
    // bit 4. A point outside the area gives 0, which stops the scrolling.
    int zones(const QPoint& p)
    {
        const QRect area = tree().client()->rect();
        if (!area.contains(p))
            return 0;
        const int band = owner.scrollBand();
        const int right = area.x() + area.width(), bottom = area.y() + area.height();
        return (p.x() <= area.left() + band ? 1 : 0) | (p.x() >= right - band ? 4 : 0)
            | (p.y() <= area.top() + band ? 2 : 0) | (p.y() >= bottom - band ? 8 : 0);
    }

    // Uses the same bits as zones(), so that a bitwise and of the two leaves the edges that can
    // scroll. With min 0, max 99 and page 20 the last position is 80: at 79 the forward bit is
    // still set, at 80 it is not.
    int directions()
    {
        int result = 0;
        const TreeView::ScrollInfo h = tree().scrollInfo(Qt::Horizontal);
        if (h.shown)
            result |= (h.pos > h.min ? 1 : 0) | (h.pos < h.max - h.min - h.page + 1 ? 4 : 0);
        const TreeView::ScrollInfo v = tree().scrollInfo(Qt::Vertical);
        if (v.shown)
            result |= (v.pos > v.min ? 2 : 0) | (v.pos < v.max - v.min - v.page + 1 ? 8 : 0);
        return result;
    }

    void showImage(bool shown)
    {
        if (image)
            image->setVisible(shown);
    }

    void moveImage(const QPoint& cursor)
    {
        if (image)
            image->move(cursor - hotspot);
    }

    void beginDrag(const QPoint& p)
    {
        if (!owner.dragReady())
            return;
        // Both distances must stay below the threshold for the press to remain a click. With 4 by
        // 4, a move of (3, 2) does nothing and one of (4, 0) starts the drag.
        const QSize threshold = owner.dragThresholds();
        if (std::abs(p.x() - downPoint.x()) < threshold.width()
            && std::abs(p.y() - downPoint.y()) < threshold.height())
            return;
        // The test uses the press point, since the cursor may already be over another item. A root
        // has no parent and cannot be dragged.
        const TreeView::Hit hit = tree().hitTest(downPoint);
        if (!(hit.flags & HitDragMask) || !hit.node || !hit.node->Parent())
            return;
        const QImage picture = tree().dragImage(hit.node, dragIcon);
        if (picture.isNull())
            return;
        dragged = tree().indexOfNode(hit.node);
        const QRect label = tree().itemRect(hit.node, true);
        // Lines up the right edges of picture and label, any extra picture width lying to the
        // left. For a label at x = 40, 60 wide, a picture 80 wide and a press at x = 50, the
        // hotspot is 30, so the picture spans 20 to 100.
        hotspot = QPoint(
            downPoint.x() - label.left() + (picture.width() - label.width()), downPoint.y() - label.top());
        tree().setCaptured(true);
        tree().DropHighlight(hit.node);
        image = std::make_unique<QLabel>(tree().client());
        // The label lies under the cursor, so without this it would take the mouse events meant
        // for the tree.
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        image->setAttribute(Qt::WA_TranslucentBackground);
        image->setPixmap(QPixmap::fromImage(picture));
        image->resize(picture.size());
        moveImage(downPoint);
        image->show();
    }

    void doDrag(const QPoint& p)
    {
        const TreeView::Hit hit = tree().hitTest(p);
        tree().DropHighlight(hit.node);
        moveImage(p);
        if (hit.node)
            tree().client()->unsetCursor();
        // Must be read before previousHover is overwritten below: the expand timer runs only when
        // two moves in a row hit the same collapsed node with children.
        Node* previous = nodeOf(previousHover);
        const bool expandable = hit.node && hit.node == previous && (hit.flags & HitExpandMask)
            && !hit.node->Expanded() && hit.node->Children() > 0;
        owner.autoExpandTimer().Enabled(expandable);
        previousHover
            = hit.node ? QPersistentModelIndex(tree().indexOfNode(hit.node)) : QPersistentModelIndex();
        owner.autoScrollTimer().Enabled((zones(p) & directions()) != 0);
    }

    // First half of the end: releases the mouse, removes the image and stops both timers. The drop
    // highlight and the dragged node stay, because mouseUp still reads them to decide on the drop.
    void endDrag1()
    {
        if (!image)
            return;
        tree().setCaptured(false);
        tree().client()->unsetCursor();
        image.reset();
        owner.autoScrollTimer().Enabled(false);
        owner.autoExpandTimer().Enabled(false);
    }

    // Second half, run after the drop has been decided, since it forgets the dragged node and the
    // target's highlight.
    void endDrag2()
    {
        tree().DropHighlight(nullptr);
        tree().Refresh();
        dragged = QPersistentModelIndex();
        armed = QPersistentModelIndex();
        previousHover = QPersistentModelIndex();
    }

    // The walk starts at the parent, so a node is not its own descendant; mouseUp tests that case
    // separately.
    static bool isDescendant(const Node* node, const Node* ancestor)
    {
        for (const Node* up = node ? node->Parent() : nullptr; up; up = up->Parent())
            if (up == ancestor)
                return true;
        return false;
    }

    TreeDragOwner& owner;
    int16_t pressedButton = 0;
    QPoint downPoint;
    QPersistentModelIndex armed; // the drag node: under the cursor at the mouse-down
    QString dragIcon;
    QPersistentModelIndex dragged;
    std::unique_ptr<QLabel> image; // set exactly while a drag runs
    QPoint hotspot;
    QPersistentModelIndex previousHover;
    QPoint cursor; // the last position the tree reported
};

TreeDragEngine::TreeDragEngine(TreeDragOwner& owner)
    : d(std::make_unique<Private>(owner))
{
}

TreeDragEngine::~TreeDragEngine() = default;

bool TreeDragEngine::mouseDown(int16_t button, const QPoint& client)
{
    return d->trap("TV_MouseDown", [&] {
        d->cursor = client;
        // A further press during a drag must not replace the button, press point and armed node
        // the drag began with.
        if (d->image || button == 0)
            return;
        d->pressedButton = button;
        d->downPoint = client;
        const TreeView::Hit hit = d->tree().hitTest(client);
        Node* node = (hit.flags & HitDragMask) ? hit.node : nullptr;
        d->armed = node ? QPersistentModelIndex(d->tree().indexOfNode(node)) : QPersistentModelIndex();
        if (node)
            d->dragIcon = d->owner.dragIconKey(*node);
    });
}

bool TreeDragEngine::mouseMove(int16_t button, const QPoint& client)
{
    return d->trap("TV_MouseMove", [&] {
        d->cursor = client;
        // A move counts only with the button that made the press, so another button neither starts
        // nor advances a drag.
        if (!d->owner.dragEnabled() || button != d->pressedButton)
            return;
        if (d->image)
            d->trap("DoDrag", [&] { d->doDrag(client); });
        else if (d->nodeOf(d->armed))
            d->trap("BeginDrag", [&] { d->beginDrag(client); });
    });
}

bool TreeDragEngine::mouseUp(const QPoint& client)
{
    return d->trap("TV_MouseUp", [&] {
        d->cursor = client;
        if (!d->image)
            return;
        if (!d->trap("EndDrag1", [&] { d->endDrag1(); }))
            return;
        // The target is the node highlighted by the last move or timer tick, not a new hit test.
        // It is null when that was over empty space, and then nothing is dropped.
        Node* target = d->tree().DropHighlight();
        Node* dragged = d->nodeOf(d->dragged);
        if (target && dragged) {
            QString refusal;
            if (target == dragged)
                refusal = kRefusal + QStringLiteral("itself.");
            else if (target == dragged->Parent())
                refusal = kRefusal + QStringLiteral("its parent folder.");
            else if (Private::isDescendant(target, dragged))
                refusal = kRefusal + QStringLiteral("a subfolder of itself.");
            // Cleared before the message or the drop, so no highlight remains while either runs.
            d->tree().DropHighlight(nullptr);
            if (!refusal.isEmpty())
                Services::get<MessageBoxService>().show(refusal, 0, QString());
            else
                d->owner.dropNode(*dragged, *target);
        }
        d->trap("EndDrag2", [&] { d->endDrag2(); });
    });
}

bool TreeDragEngine::keyPress(int16_t& keyAscii)
{
    return d->trap("TV_KeyPress", [&] {
        if (keyAscii != 27 || !d->image)
            return;
        // Both halves run with no drop between them, which makes Esc a cancel.
        d->trap("EndDrag1", [&] { d->endDrag1(); });
        d->trap("EndDrag2", [&] { d->endDrag2(); });
        keyAscii = 0;
    });
}

void TreeDragEngine::autoScrollTick()
{
    d->trap("tmrAutoScroll_Timer", [&] {
        d->trap("DoDragScroll", [&] {
            const int zones = d->zones(d->cursor);
            bool scrolled = false;
            if (zones != 0 && d->image) {
                // The image is a child of the scrolled widget, so it is hidden while the content
                // moves beneath it.
                d->showImage(false);
                const int directions = d->directions();
                // An edge scrolls when the cursor is in its band and there is room left. In the
                // bottom right corner zones is 12; if directions is 8, only the vertical scroll
                // runs.
                const auto both = [&](int bit) { return (zones & bit) && (directions & bit); };
                if (both(1))
                    scrolled |= d->tree().lineScroll(Qt::Horizontal, -1);
                if (both(4))
                    scrolled |= d->tree().lineScroll(Qt::Horizontal, +1);
                if (both(2))
                    scrolled |= d->tree().lineScroll(Qt::Vertical, -1);
                if (both(8))
                    scrolled |= d->tree().lineScroll(Qt::Vertical, +1);
                // The content moved under a cursor that did not, so another node may now be the
                // target.
                if (scrolled)
                    d->tree().DropHighlight(d->tree().hitTest(d->cursor).node);
                d->showImage(true);
            }
            // Stops the timer once nothing scrolled; the next move in doDrag can start it again.
            d->owner.autoScrollTimer().Enabled(scrolled);
        });
    });
}

void TreeDragEngine::autoExpandTick()
{
    d->trap("tmrAutoExpand_Timer", [&] {
        const TreeView::Hit hit = d->tree().hitTest(d->cursor);
        Node* node = hit.node;
        // Switched off before the checks, so one hover expands at most one node, even when the
        // tick returns early.
        d->owner.autoExpandTimer().Enabled(false);
        if (!d->image || !node || !(hit.flags & HitExpandMask) || node->Expanded() || node->Children() == 0)
            return;
        d->showImage(false);
        node->Expanded(true);
        d->tree().DropHighlight(d->tree().hitTest(d->cursor).node);
        d->showImage(true);
    });
}

bool TreeDragEngine::dragging() const
{
    return d->image != nullptr;
}

Node* TreeDragEngine::dragNode() const
{
    // Still gives the node while dropNode runs, when dragging() is already false, because endDrag2
    // clears it later.
    return d->nodeOf(d->dragged);
}

QLabel* TreeDragEngine::dragImageWidget() const
{
    return d->image.get();
}

} // namespace KestControls
