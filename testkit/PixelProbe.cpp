// SPDX-License-Identifier: MIT
#include "testkit/PixelProbe.h"

#include "foundation/gdi/Gdi.h"
#include "testkit/TestWorld.h"

#include <QAtomicInt>
#include <QDir>
#include <QRegularExpression>
#include <cstdio>

namespace KestControls::TestKit {

// Reads single pixels from an image or a device context, and turns images and colours into
// something a failure message can show.
COLORREF pixelAt(const QImage& image, int x, int y)
{
    if (!image.valid(x, y))
        return 0xFFFFFFFFu;
    const QRgb rgb = image.pixel(x, y);
    return gdi::RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

QImage imageOf(HDC hdc)
{
    const QImage* image = gdi::dcImage(hdc);
    return image ? image->copy() : QImage();
}

COLORREF pixelAt(HDC hdc, int x, int y)
{
    // Copies the whole image for one pixel; for many, call imageOf() once.
    return pixelAt(imageOf(hdc), x, y);
}

QString saveArtifact(const QImage& image, const QString& name)
{
    static QAtomicInt counter;
    QString dir = qEnvironmentVariable("KEST_ARTIFACT_DIR");
    if (dir.isEmpty())
        dir = artifactDir();
    QDir().mkpath(dir);
    QString safe = name;
    safe.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    // The counter keeps two pictures of one name apart within a run: "a b" gives "a_b-0.png", then
    // "a_b-1.png".
    const QString path = QStringLiteral("%1/%2-%3.png").arg(dir, safe).arg(counter.fetchAndAddRelaxed(1));
    image.save(path);
    return path;
}

std::string colorText(COLORREF color)
{
    if (color == 0xFFFFFFFFu)
        return "(outside)";
    char text[16];
    // Red sits in the low byte: 0x00FF8000 prints as "#0080FF".
    std::snprintf(
        text, sizeof text, "#%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    return text;
}

} // namespace KestControls::TestKit
