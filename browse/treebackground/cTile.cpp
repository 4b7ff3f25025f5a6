// SPDX-License-Identifier: MIT
#include "browse/treebackground/cTile.h"

#include "foundation/core/KestError.h"
#include "foundation/host/contract/LoadPicture.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/messagebox/MessageBoxService.h"

#include <QPainter>

#include <new>

namespace KestControls {

namespace {

// Holds a picture, loaded from a file or given as an object, and paints an RGB copy of it
// repeatedly over a rectangle. Both setters call release, store the picture and let makeCopy build
// the copy; the name is set last and only if the copy exists, so a non-empty FileName means that
// TileArea has something to draw. Failures go to the user through showFailure, not to the caller.
void showFailure(const QString& description, int number)
{
    Services::get<MessageBoxService>().show(QStringLiteral("Error: %1, %2").arg(description).arg(number),
        MsgBoxStyleBits::Exclamation, QString());
}

} // namespace

cTile::cTile() = default;
cTile::~cTile() = default;

QString cTile::FileName() const
{
    return m_fileName;
}

void cTile::FileName(const QString& fileName)
{
    // Setting the name already held does not read the file again.
    if (fileName == m_fileName)
        return;
    release();
    if (fileName.isEmpty())
        return;
    try {
        m_picture = LoadPicture(fileName);
    } catch (const KestError& error) {
        showFailure(QStringLiteral("Load Picture Failed: ") + error.Description(), 0);
        m_picture.reset();
        return;
    } catch (const std::bad_alloc&) {
        // Falls through to the check below, so running out of memory and a null result give the
        // same message.
        m_picture.reset();
    }
    if (!m_picture) {
        showFailure(QStringLiteral("Unable to allocate memory for picture object."), 3);
        return;
    }
    makeCopy();
    if (!m_copy.isNull())
        m_fileName = fileName;
}

std::shared_ptr<StdPicture> cTile::Picture() const
{
    return m_picture;
}

void cTile::Picture(const std::shared_ptr<StdPicture>& picture)
{
    release();
    if (!picture)
        return;
    m_picture = picture;
    makeCopy();
    if (!m_copy.isNull())
        m_fileName = QStringLiteral("PICTURE");
}

std::shared_ptr<StdPicture> cTile::Palette() const
{
    return m_picture;
}

int32_t cTile::BitmapWidth() const
{
    return m_copy.width();
}

int32_t cTile::BitmapHeight() const
{
    return m_copy.height();
}

int32_t cTile::XOriginOffset() const
{
    return m_xOrigin;
}

void cTile::XOriginOffset(int32_t offset)
{
    m_xOrigin = offset;
}

int32_t cTile::YOriginOffset() const
{
    return m_yOrigin;
}

void cTile::YOriginOffset(int32_t offset)
{
    m_yOrigin = offset;
}

const QImage& cTile::image() const
{
    return m_copy;
}

void cTile::TileArea(QPainter& painter, int32_t x, int32_t y, int32_t width, int32_t height) const
{
    const int32_t w = m_copy.width(), h = m_copy.height();
    // Also keeps wrap from dividing by zero when there is no copy.
    if (w <= 0 || h <= 0)
        return;
    const int32_t bottom = y + height;
    // Non-negative remainders: an origin shifted left or up still starts inside the picture.
    const auto wrap = [](int32_t value, int32_t size) { return ((value % size) + size) % size; };
    const int32_t sx0 = wrap(x + m_xOrigin, w);
    int32_t sy = wrap(y + m_yOrigin, h);
    int32_t rowHeight = h - sy;
    while (y < bottom) {
        rowHeight = std::min(rowHeight, bottom - y);
        // The first piece may start inside the picture, later ones start at its left edge. With a
        // picture 10 wide, x 3, width 25 and origin -5, sx0 is 8 and the pieces are 2, 10, 10 and
        // 3 wide.
        int32_t px = x, sx = sx0, pieceWidth = w - sx0;
        while (px < x + width) {
            pieceWidth = std::min(pieceWidth, x + width - px);
            painter.drawImage(QPoint(px, y), m_copy, QRect(sx, sy, pieceWidth, rowHeight));
            px += pieceWidth;
            sx = 0;
            pieceWidth = w;
        }
        y += rowHeight;
        // Only the first row can start part-way down the picture.
        sy = 0;
        rowHeight = h;
    }
}

void cTile::release()
{
    m_fileName.clear();
    m_copy = QImage();
}

// Relies on release having emptied m_copy: a picture that is not a bitmap skips the conversion and
// is caught by the same null check as a failed one.
void cTile::makeCopy()
{
    if (!m_picture || m_picture->image().isNull()) {
        showFailure(QStringLiteral("Unable to create compatible DC"), 1);
        m_copy = QImage();
        return;
    }
    // Only a bitmap can be copied from: an icon has no bitmap of its own to take the copy from.
    // A copy that cannot be allocated fails the same way.
    if (m_picture->Type() == StdPicture::PictureType::Bitmap)
        m_copy = m_picture->image().convertToFormat(QImage::Format_RGB32);
    if (m_copy.isNull()) {
        showFailure(QStringLiteral("Unable to select bitmap into DC"), 2);
        m_picture.reset();
    }
}

} // namespace KestControls
