// SPDX-License-Identifier: MIT
#include "testkit/TestWorld.h"

#include "foundation/host/contract/Form.h"
#include "testkit/Doubles.h"
#include "testkit/VirtualTime.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLocale>
#include <QPalette>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <cstdlib>
#include <ctime>

namespace KestControls::TestKit {

namespace {

// Fixes what tests would otherwise take from the machine. pinEnvironment() sets variables that Qt
// reads while the application object is built, so it must run first; pinApplication() then needs
// that object for its style, palette and font. resetWorld() repeats only the clock and the doubles
// and clears the modal hook. The private home folder and the failure handler are shared by the
// whole process and outlast a reset.
QTemporaryDir* g_home = nullptr;

std::function<void(const QString&)>& failureHandler()
{
    // Built on first use, so a handler can be set at any time, even before pinApplication().
    static std::function<void(const QString&)> handler;
    return handler;
}

void setEnv(const char* name, const QByteArray& value)
{
    ::setenv(name, value.constData(), 1);
}

} // namespace

QDateTime startOfTime()
{
    // A Thursday in a leap year, mid-morning: far from midnight and month ends.
    return QDateTime(QDate(2004, 2, 12), QTime(10, 0, 0), Qt::LocalTime);
}

QString artifactDir()
{
    const QString dir = g_home ? g_home->filePath(QStringLiteral("artifacts")) : QDir::tempPath();
    QDir().mkpath(dir);
    return dir;
}

void pinEnvironment()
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
    // Makes the local time of startOfTime() the same moment on every machine.
    setEnv("TZ", "UTC");
    ::tzset();

    // Kept for the whole run; removed when the program ends.
    if (!g_home) {
        g_home = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/kesttest-XXXXXX"));
        // Null again after deletion, so a later artifactDir() falls back to the system's folder.
        std::atexit([] {
            delete g_home;
            g_home = nullptr;
        });
    }
    const QByteArray home = g_home->path().toLocal8Bit();
    setEnv("HOME", home);
    for (const char* var :
        { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR" }) {
        const QByteArray dir = home + "/" + QByteArray(var).toLower();
        QDir().mkpath(QString::fromLocal8Bit(dir));
        // The runtime folder is expected to be open to its owner alone; the others get the same.
        QFile::setPermissions(QString::fromLocal8Bit(dir),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        setEnv(var, dir);
    }
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void pinApplication()
{
    // Set before the palette, which is read from the style in force.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Fusion's own palette, fixed: never the desktop's.
    QApplication::setPalette(QApplication::style()->standardPalette());
    QFont font(QStringLiteral("DejaVu Sans"), 8);
    font.setStyleStrategy(QFont::NoAntialias);
    QApplication::setFont(font);
    installVirtualTime(startOfTime());
    installDoubles();
    // A modal form still open after its test hook has been closed by the host: the test failed.
    Form::setLeftOpenHandler([](Form& form) {
        const QString message
            = QStringLiteral("modal form \"%1\" (%2) was left open by the test's modal hook")
                  .arg(form.windowTitle(), QString::fromUtf8(form.metaObject()->className()));
        // Looked up when a form is reported, so a handler set after this call still counts.
        if (failureHandler())
            failureHandler()(message);
        else
            qWarning("%s", qUtf8Printable(message));
    });
}

void resetWorld()
{
    installVirtualTime(startOfTime());
    installDoubles();
    // An unused hook would otherwise answer a modal form of the next test.
    Form::setModalHook({});
}

void setFailureHandler(std::function<void(const QString& message)> handler)
{
    failureHandler() = std::move(handler);
}

} // namespace KestControls::TestKit
