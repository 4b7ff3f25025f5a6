// SPDX-License-Identifier: MIT
// The host's picture object: a bitmap or an icon with a drawing-layer handle and a size.
#pragma once

#include "foundation/core/Types.h"
#include "kestcontrols_export.h"

#include <QImage>
#include <memory>

namespace KestControls {

class KESTCONTROLS_EXPORT StdPicture {
public:
    enum class PictureType : int16_t { None = 0, Bitmap = 1, Metafile = 2, Icon = 3 };

    // A bitmap (or an icon) holding a copy of `image`; a null image gives no picture.
    static std::shared_ptr<StdPicture> fromImage(const QImage& image, PictureType type = PictureType::Bitmap);
    ~StdPicture();
    StdPicture(const StdPicture&) = delete;
    StdPicture& operator=(const StdPicture&) = delete;

    // The bitmap handle (0 for an empty picture); owned by the picture.
    HBITMAP Handle() const;
    PictureType Type() const;
    // Size in HiMetric units (0.01 mm), as the host's picture objects report it.
    int32_t Width() const;
    int32_t Height() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // The picture's pixels (Format_RGB32 for bitmaps, ARGB32 for icons).
    const QImage& image() const;

private:
    StdPicture(const QImage& image, PictureType type);
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
