#include "browse/treebackground/cTile.h"

#include "foundation/core/KestError.h"
#include "foundation/host/contract/LoadPicture.h"
#include "foundation/host/services/messagebox/MessageBoxService.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/contract/StdPicture.h"

#include <QPainter>

namespace KestControls {

cTile::cTile() = default;
cTile::~cTile() = default;

QString cTile::FileName() const
{
    return m_fileName;
}

void cTile::FileName(const QString& fileName)
{
    if (fileName == m_fileName)
        return;
    release();
    if (fileName.isEmpty())
        return;
    try {
        m_picture = LoadPicture(fileName);
    } catch (const KestError& error) {
        Services::get<MessageBoxService>().show(
            QStringLiteral("Error: Load Picture Failed: %1, 0").arg(error.Description()),
            MsgBoxStyleBits::Exclamation, QString());
        m_picture.reset();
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
        int32_t px = x, sx = sx0, pieceWidth = w - sx0;
        while (px < x + width) {
            pieceWidth = std::min(pieceWidth, x + width - px);
            painter.drawImage(QPoint(px, y), m_copy, QRect(sx, sy, pieceWidth, rowHeight));
            px += pieceWidth;
            sx = 0;
            pieceWidth = w;
        }
        y += rowHeight;
        sy = 0;
        rowHeight = h;
    }
}

void cTile::release()
{
    m_fileName.clear();
    m_copy = QImage();
}

void cTile::makeCopy()
{
    if (!m_picture || m_picture->image().isNull()) {
        Services::get<MessageBoxService>().show(QStringLiteral("Error: Unable to create compatible DC, 1"),
            MsgBoxStyleBits::Exclamation, QString());
        m_copy = QImage();
        return;
    }
    m_copy = m_picture->image().convertToFormat(QImage::Format_RGB32);
}

} // namespace KestControls
