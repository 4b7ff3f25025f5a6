// SPDX-License-Identifier: MIT
// A picture tiled over rectangles, from an origin that can be shifted (so that the tiles move
// with what scrolls over them).
#pragma once

#include "kestcontrols_export.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>

class QPainter;

namespace KestControls {

class StdPicture;

class KESTCONTROLS_EXPORT cTile {
public:
    cTile();
    ~cTile();

    // "" without a picture; the file's name for a picture loaded from a file; "PICTURE" for one
    // given as an object. Setting a name loads that file (a failure is shown and leaves no picture).
    QString FileName() const;
    void FileName(const QString& fileName);
    std::shared_ptr<StdPicture> Picture() const;
    void Picture(const std::shared_ptr<StdPicture>& picture);
    // The picture object the tiles are taken from.
    std::shared_ptr<StdPicture> Palette() const;
    int32_t BitmapWidth() const;
    int32_t BitmapHeight() const;
    int32_t XOriginOffset() const;
    void XOriginOffset(int32_t offset);
    int32_t YOriginOffset() const;
    void YOriginOffset(int32_t offset);
    // Tiles the picture over the rectangle of `painter`'s device.
    void TileArea(QPainter& painter, int32_t x, int32_t y, int32_t width, int32_t height) const;

    // The copy the tiles come from (Format_RGB32).
    const QImage& image() const;

private:
    void release();
    void makeCopy();

    QString m_fileName;
    std::shared_ptr<StdPicture> m_picture;
    QImage m_copy;
    int32_t m_xOrigin = 0;
    int32_t m_yOrigin = 0;
};

} // namespace KestControls
