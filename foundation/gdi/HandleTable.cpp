// SPDX-License-Identifier: MIT
#include "foundation/gdi/GdiObjects_p.h"

#include "foundation/gdi/WindowTarget.h"

#include <QApplication>
#include <algorithm>
#include <utility>

namespace KestControls::gdi {

namespace {

// A handle packs the slot (bits 0 to 14), the type tag (15 to 17) and the generation (18 to 30).
// That gives 32768 slots, and 8192 generations per slot before the count starts over.
constexpr uint32_t kSlotBits = 15;
constexpr uint32_t kTagBits = 3;
constexpr uint32_t kGenerationBits = 13;
constexpr uint32_t kSlotMask = (1u << kSlotBits) - 1;
constexpr uint32_t kTagMask = (1u << kTagBits) - 1;
constexpr uint32_t kGenerationMask = (1u << kGenerationBits) - 1;
static_assert(kSlotBits + kTagBits + kGenerationBits == 31, "bit 31 stays clear");

// Slot 5, tag 3 and generation 2 give 5 + 3 × 32768 + 2 × 262144 = 622597. With bit 31 clear the
// result is not negative, which is why typeOf can turn away negative values at once.
int32_t encode(uint32_t slot, ObjectType type, uint32_t generation)
{
    return int32_t(slot | (uint32_t(type) << kSlotBits) | (generation << (kSlotBits + kTagBits)));
}

} // namespace

HandleTable& HandleTable::instance()
{
    // Never destroyed: objects still alive at exit must not be torn down after Qt is gone.
    static HandleTable* table = new HandleTable;
    return *table;
}

// Reads the tag bits without looking at any slot, so getting a type back does not mean the object
// still exists. Callers have to look the handle up as well.
std::optional<ObjectType> HandleTable::typeOf(int32_t handle)
{
    if (handle <= 0)
        return std::nullopt;
    const uint32_t tag = (uint32_t(handle) >> kSlotBits) & kTagMask;
    // DC is taken as the lowest tag and Window as the highest; a type numbered outside that range
    // would be refused here.
    if (tag < uint32_t(ObjectType::DC) || tag > uint32_t(ObjectType::Window))
        return std::nullopt;
    return ObjectType(tag);
}

// Takes ownership of the object and returns its handle, or 0 when all slots are in use; the object
// is then destroyed with the parameter. Slots hold objects through unique_ptr, so pointers to the
// objects survive growth of the slot list.
int32_t HandleTable::add(ObjectType type, std::unique_ptr<GdiObject> object, bool stock)
{
    uint32_t slot;
    // Freed slots come back oldest first. This spreads reuse over the free slots and delays the
    // moment a generation wraps round and an old handle could match again.
    if (!m_free.empty()) {
        slot = m_free.front();
        m_free.pop_front();
    } else {
        if (m_slots.size() > kSlotMask)
            return 0;
        slot = uint32_t(m_slots.size());
        m_slots.emplace_back();
    }
    Slot& s = m_slots[slot];
    s.object = std::move(object);
    s.type = type;
    s.stock = stock;
    return encode(slot, type, s.generation);
}

const HandleTable::Slot* HandleTable::slotOf(int32_t handle) const
{
    const auto type = typeOf(handle);
    if (!type)
        return nullptr;
    const uint32_t slot = uint32_t(handle) & kSlotMask;
    if (slot >= m_slots.size())
        return nullptr;
    const Slot& s = m_slots[slot];
    // Encoding again compares the generation too. If slot 5 was freed at generation 2 and filled
    // at generation 3, the old handle still carries 2 and is refused, even when the new object has
    // the same type.
    if (!s.object || s.type != *type || encode(slot, *type, s.generation) != handle)
        return nullptr;
    return &s;
}

GdiObject* HandleTable::find(int32_t handle, ObjectType type) const
{
    const Slot* s = slotOf(handle);
    return s && s->type == type ? s->object.get() : nullptr;
}

bool HandleTable::isStock(int32_t handle) const
{
    const Slot* s = slotOf(handle);
    return s && s->stock;
}

// Does not ask whether the object is still selected or owned: callers settle that first, as
// DeleteObject and deleteDc do. Stock objects are refused.
bool HandleTable::remove(int32_t handle)
{
    const Slot* found = slotOf(handle);
    if (!found || found->stock)
        return false;
    const uint32_t slot = uint32_t(handle) & kSlotMask;
    Slot& s = m_slots[slot];
    // Move the object out first: its destructor must not see a half-cleared slot.
    std::unique_ptr<GdiObject> dying = std::move(s.object);
    // Raising the generation here makes the old handle stale before the slot can be handed out
    // again. After 8191 comes 0.
    s.generation = (s.generation + 1) & kGenerationMask;
    m_free.push_back(slot);
    return true;
}

std::map<ObjectType, int> HandleTable::live() const
{
    std::map<ObjectType, int> counts;
    for (const Slot& s : m_slots) {
        // Stock objects are made on demand and remove refuses them, so counting them would make
        // the totals depend on which ones had been asked for.
        if (s.object && !s.stock)
            ++counts[s.type];
    }
    return counts;
}

// Creates a stock object on the first request and remembers its handle, so later calls give the
// same one. An unsupported number returns 0.
int32_t HandleTable::stock(int which)
{
    if (auto it = m_stock.find(which); it != m_stock.end())
        return it->second;
    auto brush = [](COLORREF color, bool null = false) {
        auto b = std::make_unique<BrushObject>();
        b->color = color;
        b->null = null;
        return b;
    };
    auto pen = [](int style, COLORREF color) {
        auto p = std::make_unique<PenObject>();
        p->style = style;
        p->color = color;
        return p;
    };
    std::unique_ptr<GdiObject> object;
    ObjectType type = ObjectType::Brush;
    switch (which) {
    // The brush colours here are greys with three equal bytes, so the byte order of COLORREF makes
    // no difference.
    case WHITE_BRUSH:
        object = brush(0xFFFFFF);
        break;
    case LTGRAY_BRUSH:
        object = brush(0xC0C0C0);
        break;
    case GRAY_BRUSH:
        object = brush(0x808080);
        break;
    case DKGRAY_BRUSH:
        object = brush(0x404040);
        break;
    case BLACK_BRUSH:
        object = brush(0x000000);
        break;
    case NULL_BRUSH:
        // The colour does not matter here, because brushColor tests null first and returns
        // nothing.
        object = brush(0, true);
        break;
    case WHITE_PEN:
        object = pen(PS_SOLID, 0xFFFFFF);
        type = ObjectType::Pen;
        break;
    case BLACK_PEN:
        object = pen(PS_SOLID, 0x000000);
        type = ObjectType::Pen;
        break;
    case NULL_PEN:
        object = pen(PS_NULL, 0x000000);
        type = ObjectType::Pen;
        break;
    case SYSTEM_FONT:
    case DEFAULT_GUI_FONT:
        // No font is set, so fontOf falls back to the application font at the time of use. The two
        // numbers get separate objects, since m_stock is keyed by number.
        object = std::make_unique<FontObject>();
        type = ObjectType::Font;
        break;
    default:
        return 0;
    }
    const int32_t handle = add(type, std::move(object), true);
    m_stock[which] = handle;
    return handle;
}

// The brush records the index, not a colour, and brushColor asks systemColor each time it is
// called. There is one brush per index, flagged as stock so that callers' DeleteObject leaves it
// in place for the others.
int32_t HandleTable::sysColorBrush(int index)
{
    if (!systemColor(index))
        return 0;
    if (auto it = m_sysBrushes.find(index); it != m_sysBrushes.end())
        return it->second;
    auto brush = std::make_unique<BrushObject>();
    brush->sysColor = index;
    const int32_t handle = add(ObjectType::Brush, std::move(brush), true);
    m_sysBrushes[index] = handle;
    return handle;
}

// One 1 × 1 mono bitmap is shared by all memory DCs as their first selection, which is why
// SelectObject exempts stock bitmaps from the rule of one DC at a time.
int32_t HandleTable::stockBitmap()
{
    if (!m_stockBitmap) {
        auto bitmap = std::make_unique<BitmapObject>();
        bitmap->image = newMonoImage(1, 1);
        m_stockBitmap = add(ObjectType::Bitmap, std::move(bitmap), true);
    }
    return m_stockBitmap;
}

// ---- Helpers ---------------------------------------------------------------------------------

const QVector<QRgb>& monoColorTable()
{
    static const QVector<QRgb> table { qRgb(0, 0, 0), qRgb(255, 255, 255) };
    return table;
}

// Does not test against kCoordLimit; CreateBitmap and CreateCompatibleBitmap do that before
// calling. An empty size or a failed allocation gives a null image, which addBitmap turns into
// handle 0.
QImage newMonoImage(int width, int height)
{
    QImage image(width, height, QImage::Format_Mono);
    if (image.isNull())
        return image;
    image.setColorTable(monoColorTable());
    // QImage leaves new pixels uninitialised. Index 0 is black in monoColorTable.
    image.fill(0);
    return image;
}

// An empty result means there is no colour to paint with. The null flag wins over a system colour,
// which wins over the brush's own colour.
std::optional<COLORREF> brushColor(const BrushObject& brush)
{
    if (brush.null)
        return std::nullopt;
    if (brush.sysColor >= 0)
        return systemColor(brush.sysColor);
    return brush.color;
}

QFont fontOf(const FontObject& font)
{
    QFont f = font.font ? *font.font : QApplication::font();
    // PreferAntialias is cleared before NoAntialias is set because the two contradict each other.
    // The other strategy flags stay as they were.
    f.setStyleStrategy(
        QFont::StyleStrategy((f.styleStrategy() & ~QFont::PreferAntialias) | QFont::NoAntialias));
    return f;
}

namespace {

HandleTable& table()
{
    return HandleTable::instance();
}

HBITMAP addBitmap(QImage image, bool dib = false)
{
    if (image.isNull())
        return 0;
    auto bitmap = std::make_unique<BitmapObject>();
    bitmap->image = std::move(image);
    bitmap->dib = dib;
    return table().add(ObjectType::Bitmap, std::move(bitmap));
}

QImage newColorImage(int width, int height)
{
    // Sizes from 1 to kCoordLimit pass. Others give a null image, so callers that hand the result
    // to addBitmap get 0 without a test of their own.
    if (width <= 0 || height <= 0 || width > kCoordLimit || height > kCoordLimit)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    // RGB32 expects its top byte to be 0xFF, so the fill is opaque black rather than plain 0.
    if (!image.isNull())
        image.fill(0xFF000000u);
    return image;
}

// Gives a new DC its first selection of stock objects. No selection counts are raised for them:
// DeleteObject answers for stock objects before it reads a count. Window and screen DCs hold no
// bitmap, so their field is 0.
HDC addDc(std::unique_ptr<DcObject> dc)
{
    auto& t = table();
    dc->bitmap = dc->kind == DcObject::Kind::Memory ? t.stockBitmap() : 0;
    dc->pen = t.stock(BLACK_PEN);
    dc->brush = t.stock(WHITE_BRUSH);
    dc->font = t.stock(SYSTEM_FONT);
    const HDC handle = t.add(ObjectType::DC, std::move(dc));
    return handle;
}

// Lets go of everything a dying DC holds selected.
void releaseSelections(const DcObject& dc)
{
    // Without this, DeleteObject would go on refusing the caller's bitmap, pen, brush and font
    // after the DC is gone.
    auto& t = table();
    if (auto* bitmap = t.get<BitmapObject>(dc.bitmap))
        bitmap->selectedInto = 0;
    if (auto* pen = t.get<PenObject>(dc.pen))
        --pen->selections;
    if (auto* brush = t.get<BrushObject>(dc.brush))
        --brush->selections;
    if (auto* font = t.get<FontObject>(dc.font))
        --font->selections;
}

bool isColorDc(const DcObject& dc)
{
    // Window and screen DCs count as colour without a look at their surface; a memory DC is judged
    // by the bitmap selected in it.
    if (dc.kind != DcObject::Kind::Memory)
        return true;
    const auto* bitmap = table().get<BitmapObject>(dc.bitmap);
    return bitmap && bitmap->image.depth() != 1;
}

} // namespace

// Only for the window layer: a DC drawing into a window.
HDC createWindowDc(HWND hwnd)
{
    auto dc = std::make_unique<DcObject>();
    dc->kind = hwnd ? DcObject::Kind::Window : DcObject::Kind::Screen;
    dc->window = hwnd;
    // Decides how the DC ends: deleteDc accepts it from ReleaseDC and refuses it from DeleteDC.
    dc->fromGetDC = true;
    // A screen DC has no window behind it, so it carries a 1 × 1 image of its own for dcImage to
    // return.
    if (!hwnd)
        dc->screenImage = newColorImage(1, 1);
    return addDc(std::move(dc));
}

bool deleteDc(HDC hdc, bool windowDc)
{
    auto* dc = table().get<DcObject>(hdc);
    if (!dc)
        return false;
    // Memory and display DCs are deleted, window and screen DCs released: never the other way.
    if (windowDc != dc->fromGetDC)
        return false;
    // Has to run before remove, which destroys the DcObject whose handles are read here.
    releaseSelections(*dc);
    return table().remove(hdc);
}

// ---- Device contexts ------------------------------------------------------------------------

HDC CreateDisplayDC()
{
    auto dc = std::make_unique<DcObject>();
    dc->kind = DcObject::Kind::Screen;
    dc->screenImage = newColorImage(1, 1);
    return addDc(std::move(dc));
}

HDC CreateCompatibleDC(HDC hdc)
{
    // The given DC is checked but nothing is copied from it. The new DC starts with the mono stock
    // bitmap, whatever the format of the given one.
    if (hdc != 0 && !table().get<DcObject>(hdc))
        return 0;
    auto dc = std::make_unique<DcObject>();
    dc->kind = DcObject::Kind::Memory;
    return addDc(std::move(dc));
}

bool DeleteDC(HDC hdc)
{
    return deleteDc(hdc, false);
}

// For bitmaps, pens, brushes and fonts the result is the handle selected before, which the caller
// selects back before deleting its own object. Their checks come before the first change, so a
// refused call leaves the DC as it was.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object)
{
    auto& t = table();
    auto* dc = t.get<DcObject>(hdc);
    const auto type = HandleTable::typeOf(object);
    if (!dc || !type)
        return 0;
    switch (*type) {
    case ObjectType::Bitmap: {
        auto* bitmap = t.get<BitmapObject>(object);
        if (!bitmap || dc->kind != DcObject::Kind::Memory)
            return 0;
        // Has to come before the next test: a caller's bitmap already in this DC has selectedInto
        // set and would be refused.
        if (object == dc->bitmap)
            return object;
        // A bitmap can be selected into one DC at a time.
        if (bitmap->selectedInto != 0 && !t.isStock(object))
            return 0;
        if (auto* previous = t.get<BitmapObject>(dc->bitmap))
            previous->selectedInto = 0;
        // Selecting bitmap B into a new memory DC sets its selectedInto to hdc and returns the
        // stock bitmap. Selecting that one back clears the field, and DeleteObject then accepts B.
        // The stock bitmap is not marked, since many DCs can hold it together.
        if (!t.isStock(object))
            bitmap->selectedInto = hdc;
        const HGDIOBJ previous = dc->bitmap;
        dc->bitmap = object;
        return previous;
    }
    case ObjectType::Pen: {
        auto* pen = t.get<PenObject>(object);
        if (!pen)
            return 0;
        // Pens, brushes and fonts may sit in several DCs at once, so they are counted instead of
        // tied to one. Selecting the current pen again lowers and raises the same count, leaving
        // it unchanged.
        if (auto* previous = t.get<PenObject>(dc->pen))
            --previous->selections;
        ++pen->selections;
        return std::exchange(dc->pen, object);
    }
    case ObjectType::Brush: {
        auto* brush = t.get<BrushObject>(object);
        if (!brush)
            return 0;
        if (auto* previous = t.get<BrushObject>(dc->brush))
            --previous->selections;
        ++brush->selections;
        return std::exchange(dc->brush, object);
    }
    case ObjectType::Font: {
        auto* font = t.get<FontObject>(object);
        if (!font)
            return 0;
        if (auto* previous = t.get<FontObject>(dc->font))
            --previous->selections;
        ++font->selections;
        return std::exchange(dc->font, object);
    }
    // The result is whatever SelectClipRgn returns, not a previous handle, so it cannot be used to
    // restore the old clip region.
    case ObjectType::Region:
        // As on the platform: selecting a region sets a copy of it as the clip region.
        return SelectClipRgn(hdc, object);
    default:
        return 0;
    }
}

HGDIOBJ GetCurrentObject(HDC hdc, ObjectType type)
{
    const auto* dc = table().get<DcObject>(hdc);
    if (!dc)
        return 0;
    switch (type) {
    case ObjectType::Bitmap:
        return dc->bitmap;
    case ObjectType::Pen:
        return dc->pen;
    case ObjectType::Brush:
        return dc->brush;
    case ObjectType::Font:
        return dc->font;
    default:
        return 0;
    }
}

// The setters below mask colours to 24 bits, so a colour stored by them cannot be mistaken for
// this failure value.
constexpr COLORREF kInvalidColor = 0xFFFFFFFFu;

COLORREF SetTextColor(HDC hdc, COLORREF color)
{
    auto* dc = table().get<DcObject>(hdc);
    return dc ? std::exchange(dc->textColor, color & 0xFFFFFF) : kInvalidColor;
}

COLORREF SetBkColor(HDC hdc, COLORREF color)
{
    auto* dc = table().get<DcObject>(hdc);
    return dc ? std::exchange(dc->bkColor, color & 0xFFFFFF) : kInvalidColor;
}

int SetBkMode(HDC hdc, int mode)
{
    auto* dc = table().get<DcObject>(hdc);
    // An unknown mode is refused before the DC is touched, so the old mode stays in force.
    if (!dc || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    return std::exchange(dc->bkMode, mode);
}

// ---- Objects ---------------------------------------------------------------------------------

bool DeleteObject(HGDIOBJ object)
{
    auto& t = table();
    const auto type = HandleTable::typeOf(object);
    // DCs end through deleteDc and windows through unregisterWindow, which also let go of the
    // selections or the shape they hold.
    if (!type || *type == ObjectType::DC || *type == ObjectType::Window)
        return false;
    // The lookup matches the stored type against the handle's tag, and the static_casts below
    // depend on that match.
    GdiObject* found = t.find(object, *type);
    if (!found)
        return false;
    // Stock and system-colour objects are never deleted; asking is harmless.
    if (t.isStock(object))
        return true;
    // An object still selected into a DC, or a window's shape, stays alive and the call fails.
    switch (*type) {
    case ObjectType::Bitmap:
        if (static_cast<BitmapObject*>(found)->selectedInto != 0)
            return false;
        break;
    case ObjectType::Pen:
        if (static_cast<PenObject*>(found)->selections > 0)
            return false;
        break;
    case ObjectType::Brush:
        if (static_cast<BrushObject*>(found)->selections > 0)
            return false;
        break;
    case ObjectType::Font:
        if (static_cast<FontObject*>(found)->selections > 0)
            return false;
        break;
    case ObjectType::Region:
        // A region given to SetWindowRgn goes away when its window takes another shape or is
        // unregistered.
        if (static_cast<RegionObject*>(found)->ownerWindow != 0)
            return false;
        break;
    default:
        break;
    }
    return t.remove(object);
}

HGDIOBJ GetStockObject(int which)
{
    return table().stock(which);
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height)
{
    const auto* dc = table().get<DcObject>(hdc);
    if (hdc != 0 && !dc)
        return 0;
    // As on the platform, a bitmap compatible with a memory DC takes the format of the bitmap
    // selected in it: a new memory DC still holds its 1-bit stock bitmap.
    if (dc && !isColorDc(*dc)) {
        if (width <= 0 || height <= 0 || width > kCoordLimit || height > kCoordLimit)
            return 0;
        return addBitmap(newMonoImage(width, height));
    }
    // Also reached with hdc 0, which therefore gives a 32-bit bitmap.
    return addBitmap(newColorImage(width, height));
}

HBITMAP CreateBitmap(int width, int height, int bitsPerPixel)
{
    if (bitsPerPixel == 32)
        return addBitmap(newColorImage(width, height));
    // The limits are tested here because newMonoImage has none; newColorImage above does its own
    // test. Depths other than 1 and 32 give 0.
    if (bitsPerPixel == 1 && width > 0 && height > 0 && width <= kCoordLimit && height <= kCoordLimit)
        return addBitmap(newMonoImage(width, height));
    return 0;
}

HBITMAP CreateDIBSection(int width, int height, uint8_t** bits)
{
    const HBITMAP handle = addBitmap(newColorImage(width, height), true);
    // The image was moved into the table, so its pixels are fetched through the new handle. The
    // pointer leads into the bitmap's own memory at 4 bytes per pixel and must not be used once
    // the bitmap is deleted. On failure it is set to null.
    if (bits)
        *bits = handle ? table().get<BitmapObject>(handle)->image.bits() : nullptr;
    return handle;
}

bool GetBitmapSize(HBITMAP bitmap, int* width, int* height)
{
    const auto* b = table().get<BitmapObject>(bitmap);
    if (!b)
        return false;
    // Either pointer may be null when the caller wants only one of the dimensions.
    if (width)
        *width = b->image.width();
    if (height)
        *height = b->image.height();
    return true;
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    auto brush = std::make_unique<BrushObject>();
    brush->color = color & 0xFFFFFF;
    return table().add(ObjectType::Brush, std::move(brush));
}

HBRUSH GetSysColorBrush(int index)
{
    return table().sysColorBrush(index);
}

HPEN CreatePen(int style, int width, COLORREF color)
{
    // Relies on the style constants being numbered in one run from PS_SOLID to PS_NULL.
    if (style < PS_SOLID || style > PS_NULL)
        return 0;
    auto pen = std::make_unique<PenObject>();
    pen->style = style;
    // A width of 0 or less becomes 1, and 5000 becomes 1024.
    pen->width = std::clamp(width, 1, 1024);
    pen->color = color & 0xFFFFFF;
    return table().add(ObjectType::Pen, std::move(pen));
}

HFONT createFontFromQFont(const QFont& font)
{
    auto object = std::make_unique<FontObject>();
    object->font = font;
    // The font is stored with antialiasing already switched off. Since a font is set, this object
    // does not follow the application font as the stock fonts do.
    object->font = fontOf(*object);
    return table().add(ObjectType::Font, std::move(object));
}

// ---- Bridges ---------------------------------------------------------------------------------

QImage* bitmapImage(HBITMAP bitmap)
{
    auto* b = table().get<BitmapObject>(bitmap);
    // The table still owns the image: the pointer is good only until the bitmap is removed, so
    // callers should fetch it again rather than keep it.
    return b ? &b->image : nullptr;
}

// Finds the surface a DC draws on: the selected bitmap, the DC's own image, or the window target's
// image. The window is looked up by handle on each call, so a DC that outlives its window gets
// null instead of a dangling target.
QImage* dcImage(HDC hdc)
{
    auto* dc = table().get<DcObject>(hdc);
    if (!dc)
        return nullptr;
    switch (dc->kind) {
    case DcObject::Kind::Memory:
        return bitmapImage(dc->bitmap);
    case DcObject::Kind::Screen:
        return &dc->screenImage;
    case DcObject::Kind::Window: {
        auto* window = table().get<WindowObject>(dc->window);
        return window && window->target ? window->target->targetImage() : nullptr;
    }
    }
    return nullptr;
}

HBITMAP createBitmapFromImage(const QImage& image)
{
    if (image.isNull())
        return 0;
    if (image.depth() == 1) {
        QImage mono = image.convertToFormat(QImage::Format_Mono, monoColorTable());
        return addBitmap(std::move(mono));
    }
    QImage color = image.convertToFormat(QImage::Format_RGB32);
    // Text drawn on the bitmap is scaled like text on any other surface, whatever resolution
    // the picture file stated.
    const QImage reference(1, 1, QImage::Format_RGB32);
    // The resolution is read from a fresh QImage, so it equals what newColorImage bitmaps start
    // with.
    color.setDotsPerMeterX(reference.dotsPerMeterX());
    color.setDotsPerMeterY(reference.dotsPerMeterY());
    // With a ratio of 2, Qt would treat a 200-pixel-wide picture as 100 units wide when painting.
    // A ratio of 1 keeps one unit equal to one pixel.
    color.setDevicePixelRatio(1.0);
    return addBitmap(std::move(color));
}

bool fontOf(HFONT font, QFont* out)
{
    const auto* f = table().get<FontObject>(font);
    if (!f)
        return false;
    // With a null out, the call just tells whether the handle is a live font.
    if (out)
        *out = fontOf(*f);
    return true;
}

// ---- Live objects ----------------------------------------------------------------------------

std::map<ObjectType, int> liveObjects()
{
    return table().live();
}

// Adds up all types, leaving out stock objects. A registered window with a shape and one open DC
// counts as 3, and releasing the DC and unregistering the window brings that back to 0.
int liveObjectCount()
{
    int total = 0;
    for (const auto& [type, count] : table().live())
        total += count;
    return total;
}

const char* objectTypeName(ObjectType type)
{
    switch (type) {
    case ObjectType::DC:
        return "DC";
    case ObjectType::Bitmap:
        return "Bitmap";
    case ObjectType::Font:
        return "Font";
    case ObjectType::Pen:
        return "Pen";
    case ObjectType::Brush:
        return "Brush";
    case ObjectType::Region:
        return "Region";
    case ObjectType::Window:
        return "Window";
    }
    // Reached only for a value outside the enumerators above. The names are string literals, so
    // callers must not free them.
    return "?";
}

} // namespace KestControls::gdi
