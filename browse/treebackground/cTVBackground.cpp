#include "browse/treebackground/cTVBackground.h"

#include "browse/treeview/TreeView.h"

#include <QPaintEvent>
#include <QPainter>

namespace KestControls {

cTVBackground::cTVBackground(QObject* parent)
    : QObject(parent)
{
}

cTVBackground::~cTVBackground()
{
    Detach();
}

void cTVBackground::Attach(TreeView* treeView, QWidget* owner)
{
    Detach();
    m_tree = treeView;
    m_owner = owner;
    if (m_tree)
        m_tree->client()->installEventFilter(this);
}

void cTVBackground::Detach()
{
    if (m_tree)
        m_tree->client()->removeEventFilter(this);
    m_tree = nullptr;
    m_owner = nullptr;
}

cTile& cTVBackground::Tile()
{
    return m_tile;
}

TreeView* cTVBackground::attached() const
{
    return m_tree.data();
}

bool cTVBackground::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_tree || watched != m_tree->client() || m_tile.FileName().isEmpty())
        return false;
    if (event->type() == QEvent::Paint && !m_painting)
        return paint(static_cast<QPaintEvent*>(event)->rect());
    return false;
}

QImage cTVBackground::compose(const QImage& treeDrawing, uint32_t background, const QRect& update)
{
    QImage result = treeDrawing.copy(update);
    if (m_tile.image().isNull())
        return result;
    QImage tiles(update.size(), QImage::Format_RGB32);
    {
        QPainter painter(&tiles);
        painter.translate(-update.topLeft());
        m_tile.TileArea(painter, update.x(), update.y(), update.width(), update.height());
    }
    // Where the tree shows its background the tiles show; its own drawing stays elsewhere.
    for (int y = 0; y < result.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        const auto* tile = reinterpret_cast<const QRgb*>(tiles.constScanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if ((out[x] & 0xFFFFFF) == (background & 0xFFFFFF))
                out[x] = tile[x];
    }
    return result;
}

bool cTVBackground::paint(const QRect& update)
{
    QWidget* client = m_tree->client();
    m_painting = true;
    // The tree paints itself into the first surface: render() sends the client a paint event of
    // its own, which passes this filter while the flag is set.
    const QSize size = client->size();
    if (m_surface1.width() < size.width() || m_surface1.height() < size.height())
        m_surface1 = QImage(size, QImage::Format_RGB32);
    const QColor background = client->palette().color(QPalette::Base);
    m_surface1.fill(background);
    client->render(&m_surface1, QPoint(), QRegion(client->rect()), QWidget::DrawChildren);

    // The tiles are anchored to the first root item, so they scroll with the items.
    if (m_tree->topLevelItemCount() > 0) {
        const QRect root = m_tree->itemRect(static_cast<Node*>(m_tree->topLevelItem(0)), true);
        m_greatestRootLeft = std::max(m_greatestRootLeft, root.left());
        m_tile.XOriginOffset(m_greatestRootLeft - root.left());
        m_tile.YOriginOffset(-root.top());
    }
    const QImage composed = compose(m_surface1, background.rgb(), update);
    QPainter painter(client);
    painter.drawImage(update.topLeft(), composed);
    m_painting = false;
    return true;
}

} // namespace KestControls
