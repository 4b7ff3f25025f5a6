#include "testkit/TestWorld.h"

#include "foundation/host/contract/Form.h"
#include "foundation/host/contract/Scheduler.h"
#include "foundation/host/services/Services.h"
#include "testkit/Doubles.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLocale>
#include <QPalette>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdlib>
#include <ctime>

namespace KestTest {

namespace {

QTemporaryDir* g_home = nullptr;

void setEnv(const char* name, const QByteArray& value) { ::setenv(name, value.constData(), 1); }

} // namespace

QDateTime StartOfTime()
{
    // A Thursday in a leap year, mid-morning: far from midnight and month ends.
    return QDateTime(QDate(2004, 2, 12), QTime(10, 0, 0), Qt::LocalTime);
}

QString ArtifactDir()
{
    const QString dir = g_home ? g_home->filePath(QStringLiteral("artifacts")) : QDir::tempPath();
    QDir().mkpath(dir);
    return dir;
}

void PinEnvironment(const char* /*argv0*/)
{
    setEnv("QT_QPA_PLATFORM", "offscreen");
    setEnv("QT_ENABLE_HIGHDPI_SCALING", "0");
    setEnv("QT_FONT_DPI", "96");
    ::unsetenv("QT_SCALE_FACTOR");
    ::unsetenv("QT_SCREEN_SCALE_FACTORS");
    ::unsetenv("QT_STYLE_OVERRIDE");
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    setEnv("LC_ALL", "C");
    setEnv("LANG", "C");
    setEnv("TZ", "UTC");
    ::tzset();

    // Kept for the whole run; removed when the program ends.
    g_home = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/kesttest-XXXXXX"));
    const QByteArray home = g_home->path().toLocal8Bit();
    setEnv("HOME", home);
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                            "XDG_RUNTIME_DIR"}) {
        const QByteArray dir = home + "/" + QByteArray(var).toLower();
        QDir().mkpath(QString::fromLocal8Bit(dir));
        QFile::setPermissions(QString::fromLocal8Bit(dir),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        setEnv(var, dir);
    }
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    std::atexit([] { delete g_home; g_home = nullptr; });
}

void PinApplication()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Fusion's own palette, fixed: never the desktop's.
    QApplication::setPalette(QApplication::style()->standardPalette());
    QFont font(QStringLiteral("DejaVu Sans"), 8);
    font.setStyleStrategy(QFont::NoAntialias);
    QApplication::setFont(font);
    KestControls::Scheduler::instance().InstallVirtualTime(StartOfTime());
    KestControls::TestKit::installDoubles();
    // A modal form still open after its test hook has been closed by the host: the test failed.
    KestControls::Form::SetLeftOpenHandler([](KestControls::Form& form) {
        ADD_FAILURE() << "modal form \"" << form.windowTitle().toStdString() << "\" (" << form.metaObject()->className()
                      << ") was left open by the test's modal hook";
    });
}

void ResetBetweenTests()
{
    KestControls::Scheduler::instance().InstallVirtualTime(StartOfTime());
    KestControls::TestKit::installDoubles();
    KestControls::Form::SetModalHook({});
}

} // namespace KestTest
