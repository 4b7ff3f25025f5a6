// SPDX-License-Identifier: MIT
// A drawing object held for one scope: selected into a DC while the scope lasts (the DC's
// previous object goes back when it ends) and deleted at the end when the holder made it.
//
//     const gdi::ScopedObject pen(hdc, gdi::CreatePen(gdi::PS_SOLID, 1, color), gdi::Ownership::Owned);
//     gdi::LineTo(hdc, x, y); // drawn with the pen; then the old pen is back and the pen deleted
//
// The previous object is put back before the object is deleted: a selected object cannot be
// deleted. Stock and system-colour objects may be held as owned; deleting them does nothing.
#pragma once

#include "foundation/gdi/Gdi.h"

#include <utility>

namespace KestControls::gdi {

enum class Ownership : uint8_t {
    Borrowed, // someone else deletes the object
    Owned, // the holder deletes it at the end of the scope
};

class ScopedObject {
public:
    // Holds `object` without selecting it (a brush for FillRect, a clipping region).
    ScopedObject(HGDIOBJ object, Ownership ownership)
        : m_object(object)
        , m_ownership(ownership)
    {
    }
    // Selects `object` into `hdc` for the scope. When the selection fails (a stale handle, a
    // bitmap held by another DC) nothing is put back, and an owned object is still deleted.
    ScopedObject(HDC hdc, HGDIOBJ object, Ownership ownership)
        : m_object(object)
        , m_ownership(ownership)
        , m_hdc(hdc)
        , m_previous(SelectObject(hdc, object))
    {
    }
    ~ScopedObject() { release(); }

    ScopedObject(ScopedObject&& other) noexcept
        : m_object(std::exchange(other.m_object, 0))
        , m_ownership(other.m_ownership)
        , m_hdc(std::exchange(other.m_hdc, 0))
        , m_previous(std::exchange(other.m_previous, 0))
    {
    }
    ScopedObject& operator=(ScopedObject&& other) noexcept
    {
        if (this != &other) {
            release();
            m_object = std::exchange(other.m_object, 0);
            m_ownership = other.m_ownership;
            m_hdc = std::exchange(other.m_hdc, 0);
            m_previous = std::exchange(other.m_previous, 0);
        }
        return *this;
    }
    ScopedObject(const ScopedObject&) = delete;
    ScopedObject& operator=(const ScopedObject&) = delete;

    HGDIOBJ get() const { return m_object; }
    // True while the object is selected into the DC it was given.
    bool isSelected() const { return m_previous != 0; }

private:
    void release()
    {
        if (m_previous != 0)
            SelectObject(m_hdc, m_previous);
        if (m_ownership == Ownership::Owned && m_object != 0)
            DeleteObject(m_object);
        m_object = 0;
        m_hdc = 0;
        m_previous = 0;
    }

    HGDIOBJ m_object = 0;
    Ownership m_ownership = Ownership::Borrowed;
    HDC m_hdc = 0;
    HGDIOBJ m_previous = 0;
};

} // namespace KestControls::gdi
