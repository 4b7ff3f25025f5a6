// SPDX-License-Identifier: MIT
// The handle table and the objects behind the drawing layer's handles. Not installed.
//
// A handle is slot index (bits 0-14) + type tag (bits 15-17) + generation (bits 18-30); bit 31
// stays clear so handles fit a signed 32-bit integer, and the tag is never 0, so 0 is "none".
// A freed slot gets a new generation and goes to the back of the free queue, so a stale handle
// is recognised for as long as possible. One thread, no locks.
#pragma once

#include "foundation/gdi/Gdi.h"

#include <QFont>
#include <QImage>
#include <QRegion>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace KestControls::gdi {

// Coordinates are clamped to this magnitude before any arithmetic, far beyond any surface, so
// no caller value can overflow a product of two coordinates.
constexpr int64_t kCoordLimit = int64_t(1) << 28;
inline int clampCoord(int64_t v)
{
    return int(v < -kCoordLimit ? -kCoordLimit : (v > kCoordLimit ? kCoordLimit : v));
}

struct GdiObject {
    virtual ~GdiObject() = default;
};

struct BitmapObject final : GdiObject {
    static constexpr ObjectType kType = ObjectType::Bitmap;
    QImage image; // Format_RGB32, or Format_Mono with the table {black, white}
    bool dib = false;
    HDC selectedInto = 0; // a bitmap lives in at most one DC at a time
};

struct PenObject final : GdiObject {
    static constexpr ObjectType kType = ObjectType::Pen;
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = 0;
    int selections = 0;
};

struct BrushObject final : GdiObject {
    static constexpr ObjectType kType = ObjectType::Brush;
    bool null = false;
    int sysColor = -1; // >= 0: resolved through the system-colour table at each use
    COLORREF color = 0;
    int selections = 0;
};

struct FontObject final : GdiObject {
    static constexpr ObjectType kType = ObjectType::Font;
    std::optional<QFont> font; // empty for the stock fonts: the application font at each use
    int selections = 0;
};

struct RegionObject final : GdiObject {
    static constexpr ObjectType kType = ObjectType::Region;
    QRegion region;
    HWND ownerWindow = 0; // set once the region became a window's shape
};

struct WindowObject final : GdiObject {
    static constexpr ObjectType kType = ObjectType::Window;
    WindowTarget* target = nullptr;
    HRGN shape = 0;
};

struct DcObject final : GdiObject {
    static constexpr ObjectType kType = ObjectType::DC;
    enum class Kind { Memory, Screen, Window } kind = Kind::Memory;
    HWND window = 0; // Kind::Window
    bool fromGetDC = false; // released with ReleaseDC, never deleted
    QImage screenImage; // Kind::Screen: a 1 x 1 surface nothing is ever shown from
    HBITMAP bitmap = 0;
    HPEN pen = 0;
    HBRUSH brush = 0;
    HFONT font = 0;
    COLORREF textColor = 0x000000;
    COLORREF bkColor = 0xFFFFFF;
    int bkMode = OPAQUE;
    Point position;
    std::optional<QRegion> clip;
};

class HandleTable {
public:
    static HandleTable& instance();

    // Adds a counted object (stock = false) or a permanent one; 0 when the table is full.
    int32_t add(ObjectType type, std::unique_ptr<GdiObject> object, bool stock = false);
    // Frees a counted object; false for a stale handle or a stock object.
    bool remove(int32_t handle);

    GdiObject* find(int32_t handle, ObjectType type) const;
    template <class T> T* get(int32_t handle) const { return static_cast<T*>(find(handle, T::kType)); }
    bool isStock(int32_t handle) const;
    static std::optional<ObjectType> typeOf(int32_t handle);

    std::map<ObjectType, int> live() const;

    // The permanent objects: stock objects and one brush per system colour.
    int32_t stock(int which);
    int32_t sysColorBrush(int index);
    int32_t stockBitmap();

private:
    struct Slot {
        std::unique_ptr<GdiObject> object;
        ObjectType type = ObjectType::DC;
        uint32_t generation = 0;
        bool stock = false;
    };
    const Slot* slotOf(int32_t handle) const;

    std::vector<Slot> m_slots;
    std::deque<uint32_t> m_free;
    std::map<int, int32_t> m_stock;
    std::map<int, int32_t> m_sysBrushes;
    int32_t m_stockBitmap = 0;
};

// ---- Shared by the implementation files --------------------------------------------------
inline QRgb toRgb(COLORREF c)
{
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}
inline COLORREF toColorRef(QRgb c)
{
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

// The table every 1-bit bitmap uses: index 0 black, index 1 white.
const QVector<QRgb>& monoColorTable();
QImage newMonoImage(int width, int height);
// A colour drawn into a 1-bit surface: light colours become 1 (white), dark ones 0.
inline bool monoBitOf(QRgb c)
{
    return qGray(c) >= 128;
}

// The colour of a system-colour index, or nothing for an index outside the table.
std::optional<COLORREF> systemColor(int index);
// The brush's colour now, or nothing for the null brush.
std::optional<COLORREF> brushColor(const BrushObject& brush);
QFont fontOf(const FontObject& font);

// A counted DC from GetDC: drawing into the window `hwnd`, or a screen DC for 0.
HDC createWindowDc(HWND hwnd);
// Deletes a DC made by CreateCompatibleDC / CreateDisplayDC (windowDc false) or releases one
// made by GetDC (windowDc true); false for a stale handle or the other kind.
bool deleteDc(HDC hdc, bool windowDc);

} // namespace KestControls::gdi
