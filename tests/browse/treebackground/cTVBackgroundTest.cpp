// SPDX-License-Identifier: MIT
// The tiled background by pixel probes: tiles where the tree shows its background, the tree's
// own drawing elsewhere, tiles scrolling with the items, nothing changed without a picture; and
// cTile's tiling from a shifted origin.
#include "browse/treebackground/cTVBackground.h"

#include "browse/foldertree/FolderTree.h"
#include "browse/treebackground/cTile.h"
#include "browse/treeview/TreeView.h"
#include "foundation/host/contract/StdPicture.h"

#include "foundation/host/services/messagebox/MessageBoxDouble.h"
#include "testkit/Doubles.h"
#include "testkit/PixelProbe.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace KestControls;

namespace {

// Rows 0 to 63 keep every channel within a byte: row 10 gives (40, 215, 128), row 63 gives (252,
// 3, 128). A picture higher than 64 rows would run past 255 and repeat colours.
QRgb rowColour(int row)
{
    return qRgb(row * 4, 255 - row * 4, 128);
}

// 16 wide, 64 high: every row its own colour, so a probe tells which row of the picture shows.
std::shared_ptr<StdPicture> rowsPicture()
{
    QImage image(16, 64, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, rowColour(y));
    return StdPicture::fromImage(image);
}

// A tree whose nodes are all loaded, without files or folders on disk.
std::unique_ptr<FolderTree> treeWithNodes(int count)
{
    // The nodes are added by hand below the first node and the root is then expanded. The order of
    // the closing steps matters for the probes that follow.
    auto tree = std::make_unique<FolderTree>();
    tree->resize(200, 150);
    tree->show();
    Nodes& nodes = tree->TV().Nodes();
    Node& root = nodes(1);
    for (int i = 0; i < count; ++i)
        nodes.Add(&root, Nodes::tvwChild, QString(), QStringLiteral("node %1").arg(i), QStringLiteral("cl"));
    root.Expanded(true);
    // A selected row would paint its highlight where the tests look for tiles or plain background.
    tree->TV().SelectedItem(nullptr);
    // Item views put their layout off until later; forcing it here makes itemRect valid as soon as
    // the function returns.
    tree->TV().doItemsLayout();
    return tree;
}

// Each call renders the viewport anew, so it shows the state of that moment. Setting the alpha
// bits makes the pixel comparable with qRgb values, which are always opaque.
QRgb probe(FolderTree& tree, QPoint at)
{
    return tree.TV().viewport()->grab().toImage().pixel(at) | 0xFF000000;
}

TEST(cTVBackground, WithoutAPictureTheTreePaintsAsUsual)
{
    auto tree = treeWithNodes(3);
    // Three pixels in from the bottom right corner is clear of the few short rows.
    const QPoint empty(tree->TV().viewport()->width() - 3, tree->TV().viewport()->height() - 3);
    EXPECT_EQ(probe(*tree, empty), tree->TV().viewport()->palette().color(QPalette::Base).rgb());
    // The background is tied to the tree view even while it has no picture, so setting one later
    // needs no further step.
    EXPECT_EQ(tree->background().attached(), &tree->TV());
    EXPECT_TRUE(tree->background().Tile().FileName().isEmpty());
}

TEST(cTVBackground, TilesShowWhereTheTreeShowsBackgroundAndItsDrawingStaysElsewhere)
{
    auto tree = treeWithNodes(3);
    tree->Picture(rowsPicture());
    // A picture handed over as an object has no path, and the tile reports this fixed word in its
    // place. An empty name means no picture.
    EXPECT_EQ(tree->background().Tile().FileName(), QStringLiteral("PICTURE"));
    const QImage shot = tree->TV().viewport()->grab().toImage();
    const QPoint empty(shot.width() - 3, shot.height() - 3);
    const int rootTop = tree->TV().itemRect(&tree->TV().Nodes()(1), true).top();
    // The tiles start at the top of the root's row and repeat every 64 pixels. With that top at 0,
    // a probe at y = 140 shows picture row 140 % 64 = 12.
    EXPECT_EQ(shot.pixel(empty) | 0xFF000000, rowColour((empty.y() - rootTop) % 64));

    // The selected row keeps its highlight; a label keeps its text.
    Node& selected = tree->TV().Nodes()(2);
    selected.Selected(true);
    // Styles may paint a selection differently without the focus, so the tree gets it before the
    // picture is taken.
    tree->TV().setFocus();
    const QImage withSelection = tree->TV().viewport()->grab().toImage();
    const QRect label = tree->TV().itemRect(&selected, true);
    const QColor highlight = tree->TV().viewport()->palette().color(QPalette::Highlight);
    // Only one pixel line near the label's top is counted, where little text gets in the way. More
    // than half of it must be highlight, which leaves room for frames and glyphs.
    int highlighted = 0;
    for (int x = label.left(); x <= label.right(); ++x)
        if ((withSelection.pixel(x, label.top() + 1) & 0xFFFFFF) == (highlight.rgb() & 0xFFFFFF))
            ++highlighted;
    EXPECT_GT(highlighted, label.width() / 2);
    const QRect other = tree->TV().itemRect(&tree->TV().Nodes()(3), true);
    // Every colour of the test picture has a blue part of 128, so a pure black pixel cannot come
    // from a tile and must belong to the text.
    int text = 0;
    for (int y = other.top(); y <= other.bottom(); ++y)
        for (int x = other.left(); x <= other.right(); ++x)
            if ((withSelection.pixel(x, y) & 0xFFFFFF) == 0)
                ++text;
    EXPECT_GT(text, 10) << TestKit::saveArtifact(withSelection, "tvbackground").toStdString();
}

TEST(cTVBackground, TheTilesScrollWithTheItems)
{
    auto tree = treeWithNodes(40);
    tree->Picture(rowsPicture());
    QScrollBar* bar = tree->TV().verticalScrollBar();
    // Forty rows have to overflow the small viewport, or the scroll below would do nothing and
    // prove nothing.
    ASSERT_GT(bar->maximum(), 2);
    bar->setValue(0);
    QCoreApplication::sendPostedEvents(); // the scroll bar takes its place
    (void)probe(*tree, QPoint());
    const QPoint empty(tree->TV().viewport()->width() - 3, tree->TV().viewport()->height() / 2);
    const int rowHeight = tree->TV().itemRect(&tree->TV().Nodes()(1), true).height();
    // The root's top is measured before scrolling and kept, since the second expectation counts
    // from the old position.
    const int rootTop = tree->TV().itemRect(&tree->TV().Nodes()(1), true).top();
    EXPECT_EQ(probe(*tree, empty), rowColour((empty.y() - rootTop) % 64));
    bar->setValue(1);
    // One step of the bar moves the items up by one row, and the tiles must go with them. With
    // rows 17 high, a top of 0 and y = 75, the picture row goes from 11 to 92 % 64 = 28.
    EXPECT_EQ(probe(*tree, empty), rowColour((empty.y() - rootTop + rowHeight) % 64));
    tree->Picture(nullptr);
    EXPECT_TRUE(tree->background().Tile().FileName().isEmpty());
}

TEST(cTile, TilesFromAShiftedOrigin)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    // All six pixels differ, and the blue part of 7 keeps each apart from the black that fills the
    // target.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            picture.setPixel(x, y, qRgb(x * 80, y * 200, 7));
    cTile tile;
    const auto object = StdPicture::fromImage(picture);
    tile.Picture(object);
    EXPECT_EQ(tile.FileName(), QStringLiteral("PICTURE"));
    EXPECT_EQ(tile.Palette(), object);
    EXPECT_EQ(tile.BitmapWidth(), 3);
    EXPECT_EQ(tile.BitmapHeight(), 2);
    // No shift, a positive shift and one with a negative part; the last checks that the pattern
    // also wraps correctly below zero.
    for (const QPoint origin : { QPoint(0, 0), QPoint(1, 1), QPoint(-4, 5) }) {
        tile.XOriginOffset(origin.x());
        tile.YOriginOffset(origin.y());
        QImage target(9, 7, QImage::Format_RGB32);
        target.fill(Qt::black);
        {
            // The painter ends with this block, before the target's pixels are read.
            QPainter painter(&target);
            tile.TileArea(painter, 1, 2, 7, 4);
        }
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 9; ++x) {
                const bool inside = x >= 1 && x < 8 && y >= 2 && y < 6;
                // The pattern is counted from the target's corner, not from the area's: without a
                // shift, x = 1 shows column 1. C++ keeps the sign in a remainder, hence the second
                // modulo: x = 2 with origin -4 gives -2, then 1.
                const int sx = (((x + origin.x()) % 3) + 3) % 3, sy = (((y + origin.y()) % 2) + 2) % 2;
                EXPECT_EQ(target.pixel(x, y), inside ? picture.pixel(sx, sy) : qRgb(0, 0, 0))
                    << x << "," << y << " origin " << origin.x() << "," << origin.y();
            }
    }
}

// Every way a picture can fail to load leaves the tile without one and says why, once.
TEST(cTile, ALoadFailureIsShownAndLeavesNoPicture)
{
    auto& box = TestKit::installed<MessageBoxDouble>();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The name promises an image but the content is plain text, so the load fails on the content.
    // The inner block closes the file before the tile opens it.
    const QString notAPicture = dir.filePath(QStringLiteral("text.png"));
    {
        QFile file(notAPicture);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    QImage pixels(4, 4, QImage::Format_ARGB32);
    pixels.fill(Qt::red);
    const struct {
        std::function<void(cTile&)> load;
        QString message;
    } cases[] = {
        { [&](cTile& tile) { tile.FileName(notAPicture); },
            QStringLiteral("Error: Load Picture Failed: Invalid picture, 0") },
        { [&](cTile& tile) { tile.Picture(StdPicture::fromImage(pixels, StdPicture::PictureType::Icon)); },
            QStringLiteral("Error: Unable to select bitmap into DC, 2") },
    };
    for (const auto& c : cases) {
        box.clear();
        cTile tile;
        c.load(tile);
        // The size is asserted first because the next lines index the first call. It also proves
        // that one failure gives one message, not several.
        ASSERT_EQ(box.calls().size(), 1u) << c.message.toStdString();
        EXPECT_EQ(box.calls()[0].prompt, c.message);
        EXPECT_EQ(box.calls()[0].style, MsgBoxStyleBits::Exclamation);
        EXPECT_TRUE(tile.FileName().isEmpty());
        EXPECT_EQ(tile.BitmapWidth(), 0);
    }
    box.clear();
}

} // namespace
