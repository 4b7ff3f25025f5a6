// SPDX-License-Identifier: MIT
#include "input/checkbox/CheckGlyph_p.h"

#include "foundation/core/KestError.h"
#include "foundation/gdi/Gdi.h"
#include "foundation/gdi/ScopedObject.h"
#include "foundation/host/contract/StdPicture.h"

#include <QPainter>

namespace KestControls::CheckGlyph {

namespace {

using gdi::Ownership;
using gdi::ScopedObject;

// A memory DC for one scope.
class MemoryDC {
public:
    explicit MemoryDC(HDC like)
        : m_dc(gdi::CreateCompatibleDC(like))
    {
    }
    ~MemoryDC() { gdi::DeleteDC(m_dc); }
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;
    HDC get() const { return m_dc; }

private:
    HDC m_dc;
};

} // namespace

void draw(HDC hdc, int top, const std::shared_ptr<StdPicture>& picture, OLE_COLOR background)
{
    if (!picture)
        return;
    const auto type = picture->Type();
    if (type != StdPicture::PictureType::Bitmap && type != StdPicture::PictureType::Icon)
        throw KestError(ErrorNumber::InvalidPicture);
    const int w = picture->pixelWidth(), h = picture->pixelHeight();

    COLORREF back = 0;
    gdi::OleTranslateColor(background, &back);
    {
        const ScopedObject brush(gdi::CreateSolidBrush(back), Ownership::Owned);
        const Rect cell { 0, top, w, top + h };
        gdi::FillRect(hdc, cell, HBRUSH(brush.get()));
    }

    // The glyph's own copy: the key colour is blanked out of it below, and the picture is shared.
    MemoryDC sprite(hdc);
    const ScopedObject spriteBitmap(sprite.get(), gdi::CreateCompatibleBitmap(hdc, w, h), Ownership::Owned);
    if (type == StdPicture::PictureType::Bitmap) {
        MemoryDC source(hdc);
        const ScopedObject held(source.get(), picture->Handle(), Ownership::Borrowed);
        gdi::BitBlt(sprite.get(), 0, 0, w, h, source.get(), 0, 0, gdi::SRCCOPY);
    } else {
        // An icon is first laid on a bitmap of the key colour, so its clear pixels are left out too.
        gdi::paintOnDC(sprite.get(), [&](QPainter& painter) {
            painter.fillRect(0, 0, w, h, gdi::qColorOf(Key));
            painter.drawImage(0, 0, picture->image());
        });
    }

    // The mask: 1 where the glyph has the key colour.
    MemoryDC mask(hdc);
    const ScopedObject maskBitmap(mask.get(), gdi::CreateBitmap(w, h, 1), Ownership::Owned);
    gdi::SetBkColor(sprite.get(), Key);
    gdi::BitBlt(mask.get(), 0, 0, w, h, sprite.get(), 0, 0, gdi::SRCCOPY);

    // Cut the glyph's shape out of the destination, blank the key out of the glyph, combine.
    const COLORREF white = gdi::RGB(255, 255, 255), black = 0;
    const COLORREF oldBack = gdi::SetBkColor(hdc, white), oldText = gdi::SetTextColor(hdc, black);
    gdi::BitBlt(hdc, 0, top, w, h, mask.get(), 0, 0, gdi::SRCAND);
    gdi::SetBkColor(sprite.get(), white);
    gdi::SetTextColor(sprite.get(), black);
    gdi::BitBlt(sprite.get(), 0, 0, w, h, mask.get(), 0, 0, gdi::DSna);
    gdi::BitBlt(hdc, 0, top, w, h, sprite.get(), 0, 0, gdi::SRCPAINT);
    gdi::SetBkColor(hdc, oldBack);
    gdi::SetTextColor(hdc, oldText);
}

} // namespace KestControls::CheckGlyph
