// SPDX-License-Identifier: MIT
#include "browse/treecommon/FolderTreeImages.h"

#include "foundation/commoncontrols/ImageList.h"
#include "foundation/host/contract/StdPicture.h"

#include <QPainter>

namespace KestControls::FolderTreeImages {

namespace {

// Draws the trees' image lists in code from two tables that pair a key with a shape and a colour.
// The key functions and the fill functions walk the same table, so the keys come out in the order
// of the pictures. draw turns one row into a 16 x 16 image, and rows that share a shape differ by
// colour alone.
enum class Shape { Folder, OpenFolder, Drive, Disc, Desktop, Computer, Document, Archive, Network, Chip };

struct Look {
    const char* key;
    Shape shape;
    // Written as 0xRRGGBB with no alpha: 0xE0C040 is red 224, green 192, blue 64. QColor::fromRgb
    // ignores the alpha byte, so the fill is opaque all the same.
    QRgb colour;
};

// The row order is the list order, so inserting a row moves the position of those after it.
// TreeCommon's placeholder nodes ask for "dt" and "zip" by key, so those two must stay.
constexpr Look kLooks[] = {
    { "hd", Shape::Drive, 0x808080 },
    { "dt", Shape::Desktop, 0x008080 },
    { "ram", Shape::Chip, 0x008000 },
    { "mc", Shape::Computer, 0x000080 },
    { "cl", Shape::Folder, 0xE0C040 },
    { "cd", Shape::Disc, 0xC0C0C0 },
    { "f35", Shape::Drive, 0x404040 },
    { "rte", Shape::Network, 0x808080 },
    { "op", Shape::OpenFolder, 0xE0C040 },
    { "new", Shape::Document, 0xFFFFFF },
    { "cab", Shape::Archive, 0xC08040 },
    { "rem", Shape::Drive, 0x4080C0 },
    { "rar", Shape::Archive, 0x800080 },
    { "md", Shape::Folder, 0x4060C0 },
    { "ace", Shape::Archive, 0x008000 },
    { "cp", Shape::Computer, 0x808000 },
    { "floppy drive", Shape::Drive, 0x202020 },
    { "hard drive", Shape::Drive, 0xA0A0A0 },
    { "cd rom", Shape::Disc, 0xD0D0D0 },
    { "network disk", Shape::Network, 0xA0A0A0 },
    { "zip", Shape::Archive, 0xC0A000 },
    { "lt", Shape::Document, 0xFFFFC0 },
};

// The network tree's own images, in its list's order.
constexpr Look kNetworkLooks[] = {
    { "root", Shape::Network, 0x008080 },
    { "group", Shape::Computer, 0x808000 },
    { "ndscontainer", Shape::Folder, 0x808080 },
    { "network", Shape::Network, 0x4080C0 },
    { "server", Shape::Computer, 0x000080 },
    { "tree", Shape::Folder, 0x008000 },
    { "domain", Shape::Network, 0x800080 },
    { "directory", Shape::Folder, 0xC0A040 },
    { "share", Shape::Drive, 0x4060C0 },
    { "printer", Shape::Document, 0xC0C0C0 },
    { "adminshare", Shape::Drive, 0xC04040 },
    { "file", Shape::Document, 0xFFFFFF },
    { "folder", Shape::Folder, 0xE0C040 },
    { "lt", Shape::Document, 0xFFFFC0 },
};

// Coordinates allow for the outline: with a one-pixel pen and no antialiasing, drawRect covers one
// pixel more than its width and height. The folder's 13 x 9 body at (1, 4) therefore fills columns
// 1 to 14 and rows 4 to 13, inside the 16 x 16 image.
QImage draw(const Look& look)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so the background must be cleared before drawing.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor fill = QColor::fromRgb(look.colour);
    p.setPen(QColor(Qt::black));
    p.setBrush(fill);
    // There is no default case, which lets compilers warn about a Shape without a drawing; such a
    // shape would give a fully transparent picture.
    switch (look.shape) {
    case Shape::Folder:
        p.drawRect(1, 4, 13, 9);
        p.drawRect(1, 2, 5, 2);
        break;
    case Shape::OpenFolder:
        p.drawRect(1, 4, 13, 9);
        p.setBrush(fill.lighter(130));
        p.drawPolygon(QPolygon({ QPoint(3, 7), QPoint(15, 7), QPoint(13, 13), QPoint(1, 13) }));
        break;
    case Shape::Drive:
        p.drawRect(1, 5, 13, 6);
        // The pen turns green only after the body is outlined in black.
        p.setPen(QColor(0, 192, 0));
        p.drawPoint(12, 9);
        break;
    case Shape::Disc:
        p.drawEllipse(1, 1, 13, 13);
        p.setBrush(Qt::white);
        p.drawEllipse(6, 6, 3, 3);
        break;
    case Shape::Desktop:
        p.drawRect(1, 2, 13, 9);
        p.drawLine(7, 11, 7, 13);
        p.drawLine(4, 14, 11, 14);
        break;
    case Shape::Computer:
        p.drawRect(2, 1, 11, 8);
        p.setBrush(QColor(192, 192, 192));
        p.drawRect(1, 11, 13, 3);
        break;
    case Shape::Document:
        p.drawRect(3, 1, 9, 13);
        p.drawLine(5, 5, 10, 5);
        p.drawLine(5, 8, 10, 8);
        break;
    case Shape::Archive:
        p.drawRect(2, 2, 11, 11);
        p.setBrush(Qt::white);
        p.drawRect(7, 2, 1, 11);
        break;
    case Shape::Network:
        p.drawRect(1, 3, 13, 6);
        p.drawLine(7, 9, 7, 13);
        p.drawLine(2, 13, 13, 13);
        break;
    case Shape::Chip:
        p.drawRect(3, 3, 9, 9);
        // Gives three pins on each side, at columns 4, 7 and 10, above and below the body.
        for (int i = 4; i < 12; i += 3) {
            p.drawLine(i, 1, i, 2);
            p.drawLine(i, 13, i, 14);
        }
        break;
    }
    return image;
}

} // namespace

QStringList keys()
{
    QStringList result;
    for (const Look& look : kLooks)
        result << QString::fromLatin1(look.key);
    return result;
}

void fill(ImageList& list)
{
    // Emptied first, so filling a list again replaces its pictures instead of adding a second set.
    list.ListImages().Clear();
    for (const Look& look : kLooks)
        list.ListImages().Add(QString::fromLatin1(look.key), StdPicture::fromImage(draw(look)));
}

QStringList networkKeys()
{
    QStringList result;
    for (const Look& look : kNetworkLooks)
        result << QString::fromLatin1(look.key);
    return result;
}

void fillNetwork(ImageList& list)
{
    list.ListImages().Clear();
    for (const Look& look : kNetworkLooks)
        list.ListImages().Add(QString::fromLatin1(look.key), StdPicture::fromImage(draw(look)));
}

} // namespace KestControls::FolderTreeImages
