#include "testkit/PixelProbe.h"

#include "testkit/TestWorld.h"

#include "foundation/gdi/Gdi.h"

#include <QAtomicInt>
#include <QDir>
#include <QRegularExpression>
#include <cstdio>

namespace KestTest {

using KestControls::COLORREF;

COLORREF PixelAt(const QImage& image, int x, int y)
{
    if (!image.valid(x, y))
        return 0xFFFFFFFFu;
    const QRgb rgb = image.pixel(x, y);
    return KestControls::gdi::RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

QImage ImageOf(KestControls::HDC hdc)
{
    const QImage* image = KestControls::gdi::DcImage(hdc);
    return image ? image->copy() : QImage();
}

COLORREF PixelAt(KestControls::HDC hdc, int x, int y) { return PixelAt(ImageOf(hdc), x, y); }

QString SaveArtifact(const QImage& image, const QString& what)
{
    static QAtomicInt counter;
    QString dir = qEnvironmentVariable("KEST_ARTIFACT_DIR");
    if (dir.isEmpty())
        dir = ArtifactDir();
    QDir().mkpath(dir);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QString name = test ? QStringLiteral("%1.%2").arg(QString::fromUtf8(test->test_suite_name()),
                                                      QString::fromUtf8(test->name()))
                        : QStringLiteral("probe");
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    QString safeWhat = what;
    safeWhat.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    const QString path = QStringLiteral("%1/%2-%3-%4.png").arg(dir, name, safeWhat).arg(counter.fetchAndAddRelaxed(1));
    image.save(path);
    return path;
}

std::string ColorText(COLORREF color)
{
    if (color == 0xFFFFFFFFu)
        return "(outside)";
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    return text;
}

::testing::AssertionResult PixelIs(const char* imageExpr, const char* xExpr, const char* yExpr,
                                   const char* /*colorExpr*/, const QImage& image, int x, int y,
                                   COLORREF expected)
{
    const COLORREF actual = PixelAt(image, x, y);
    if (actual == expected)
        return ::testing::AssertionSuccess();
    const QString saved = SaveArtifact(image, QString::fromUtf8(imageExpr));
    return ::testing::AssertionFailure()
           << "pixel (" << xExpr << ", " << yExpr << ") = (" << x << ", " << y << ") of " << imageExpr
           << " is " << ColorText(actual) << ", expected " << ColorText(expected) << "; picture saved as "
           << saved.toStdString();
}

} // namespace KestTest
