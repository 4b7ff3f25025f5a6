// SPDX-License-Identifier: MIT
// Draws the check box's eighteen 16 x 16 glyph bitmaps: three styles (DEF square, DIA diamond,
// ROU round), each checked and unchecked in a normal, hot and pressed look (numbers 1 to 6).
// Pixels outside the shape are the key colour RGB(236, 233, 216), which the check box leaves
// out when it draws a glyph.
//
//     kest_draw_glyphs DIR          writes DEF1.bmp ... ROU6.bmp (24-bit) into DIR
//     kest_draw_glyphs --check DIR  exits 1 unless the bitmaps in DIR are what this draws
//
// The bitmaps in this folder are its output, compiled into the library as resources; a test
// runs the check, so a change here and a stale bitmap cannot both land.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

constexpr QRgb kKey = qRgb(236, 233, 216);
constexpr QRgb kBorder = qRgb(28, 81, 128);
constexpr QRgb kFace = qRgb(255, 255, 255);
constexpr QRgb kHot = qRgb(248, 179, 48);
constexpr QRgb kPressed = qRgb(188, 188, 178);
constexpr QRgb kMark = qRgb(33, 161, 33);

enum class Look { Normal, Hot, Pressed };

// One shape: which pixels are inside it, on its edge ring, on its inner (hot) ring, and on the
// mark that shows it checked.
struct Shape {
    const char* prefix;
    std::function<bool(int, int)> inside, border, ring, mark;
};

QImage draw(const Shape& shape, bool checked, Look look)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(kKey);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (!shape.inside(x, y))
                continue;
            QRgb c = look == Look::Pressed ? kPressed : kFace;
            if (look == Look::Hot && shape.ring(x, y))
                c = kHot;
            if (shape.border(x, y))
                c = kBorder;
            else if (checked && shape.mark(x, y))
                c = kMark;
            image.setPixel(x, y, c);
        }
    }
    return image;
}

int manhattan(int x, int y)
{
    return std::abs(x - 7) + std::abs(y - 7);
}
int squared(int x, int y)
{
    return (x - 7) * (x - 7) + (y - 7) * (y - 7);
}

const Shape kShapes[] = {
    { "DEF", [](int x, int y) { return x >= 1 && x <= 13 && y >= 1 && y <= 13; },
        [](int x, int y) { return x == 1 || x == 13 || y == 1 || y == 13; },
        [](int x, int y) {
            return x == 2 || x == 3 || x == 11 || x == 12 || y == 2 || y == 3 || y == 11 || y == 12;
        },
        [](int x, int y) {
            // A tick: down from the left, then up to the right, three pixels thick.
            static constexpr int top[] = { 6, 7, 8, 7, 6, 5, 4 };
            return x >= 4 && x <= 10 && y >= top[x - 4] && y <= top[x - 4] + 2;
        } },
    { "DIA", [](int x, int y) { return manhattan(x, y) <= 7; },
        [](int x, int y) { return manhattan(x, y) == 7; }, [](int x, int y) { return manhattan(x, y) >= 5; },
        [](int x, int y) { return manhattan(x, y) <= 3; } },
    { "ROU", [](int x, int y) { return squared(x, y) <= 42; },
        [](int x, int y) { return squared(x, y) > 30; }, [](int x, int y) { return squared(x, y) > 18; },
        [](int x, int y) { return squared(x, y) <= 6; } },
};

// Calls `each` with every glyph's name and picture.
bool forEachGlyph(const std::function<bool(const QString&, const QImage&)>& each)
{
    for (const Shape& shape : kShapes) {
        int number = 1;
        for (bool checked : { true, false })
            for (Look look : { Look::Normal, Look::Hot, Look::Pressed })
                if (!each(QString::fromLatin1(shape.prefix) + QString::number(number++),
                        draw(shape, checked, look)))
                    return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const bool check = argc == 3 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--check");
    if (argc != 2 && !check) {
        std::fprintf(stderr, "usage: kest_draw_glyphs [--check] DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[argc - 1]));
    const bool ok = forEachGlyph([&](const QString& name, const QImage& image) {
        const QString path = dir.filePath(name + QLatin1String(".bmp"));
        if (!check) {
            if (image.convertToFormat(QImage::Format_RGB888).save(path, "BMP"))
                return true;
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
        const QImage stored(path);
        if (!stored.isNull() && stored.convertToFormat(QImage::Format_RGB32) == image)
            return true;
        std::fprintf(stderr, "%s is not what DrawGlyphs.cpp draws: run kest_draw_glyphs %s\n",
            qPrintable(path), qPrintable(dir.path()));
        return false;
    });
    return ok ? 0 : 1;
}
