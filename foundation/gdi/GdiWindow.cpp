// SPDX-License-Identifier: MIT
// Windows registered with the handle table, their DCs and their shapes.
#include "foundation/gdi/GdiObjects_p.h"

#include "foundation/gdi/WindowTarget.h"

#include <QWidget>

namespace KestControls::gdi {

namespace {

HandleTable& table()
{
    return HandleTable::instance();
}

// A region serving as a shape belongs to its window, and DeleteObject refuses it while ownerWindow
// is set. It is therefore taken out of the table directly, and its handle is dead from then on.
void dropShape(WindowObject& window)
{
    if (auto* shape = table().get<RegionObject>(window.shape)) {
        shape->ownerWindow = 0;
        table().remove(window.shape);
    }
    window.shape = 0;
}

} // namespace

WindowTarget::~WindowTarget() = default;

HWND registerWindow(WindowTarget* target)
{
    // The table keeps a bare pointer, so the target has to be unregistered before it is destroyed.
    // Refusing null here lets the functions below use target without a check.
    if (!target)
        return 0;
    auto window = std::make_unique<WindowObject>();
    window->target = target;
    return table().add(ObjectType::Window, std::move(window));
}

void unregisterWindow(HWND hwnd)
{
    // The widget may be half destroyed by now: only the table is touched, never the widget.
    if (auto* window = table().get<WindowObject>(hwnd)) {
        // The shape goes first, because remove destroys the WindowObject that dropShape reads. DCs
        // still open on the window stay in the table, but dcImage gives null for them.
        dropShape(*window);
        table().remove(hwnd);
    }
}

bool IsWindow(HWND hwnd)
{
    return table().get<WindowObject>(hwnd) != nullptr;
}

QWidget* widgetFromHandle(HWND hwnd)
{
    const auto* window = table().get<WindowObject>(hwnd);
    return window ? window->target->targetWidget() : nullptr;
}

bool GetClientRect(HWND hwnd, Rect* rect)
{
    const QWidget* widget = widgetFromHandle(hwnd);
    if (!widget || !rect)
        return false;
    *rect = Rect { 0, 0, widget->width(), widget->height() };
    return true;
}

HDC GetDC(HWND hwnd)
{
    if (hwnd != 0 && !IsWindow(hwnd))
        return 0;
    return createWindowDc(hwnd);
}

int ReleaseDC(HWND hwnd, HDC hdc)
{
    const auto* dc = table().get<DcObject>(hdc);
    // The window is compared by handle and not looked up, so a DC can still be released after its
    // window was unregistered.
    if (!dc || dc->window != hwnd)
        return 0;
    return deleteDc(hdc, true) ? 1 : 0;
}

int SetWindowRgn(HWND hwnd, HRGN region, bool /*redraw: Qt repaints a reshaped widget itself*/)
{
    auto* window = table().get<WindowObject>(hwnd);
    if (!window)
        return 0;
    auto* shape = table().get<RegionObject>(region);
    if (region != 0 && (!shape || (shape->ownerWindow != 0 && shape->ownerWindow != hwnd)))
        return 0;
    // Setting the current shape again keeps the region and applies its mask anew. Another value, 0
    // included, destroys the old shape. The refusals come earlier, so a failed call changes
    // nothing.
    if (region != window->shape)
        dropShape(*window);
    QWidget* widget = window->target->targetWidget();
    if (shape) {
        shape->ownerWindow = hwnd;
        window->shape = region;
        if (widget)
            widget->setMask(shape->region);
    } else if (widget) {
        widget->clearMask();
    }
    return 1;
}

} // namespace KestControls::gdi
