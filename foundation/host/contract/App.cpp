// SPDX-License-Identifier: MIT
#include "foundation/host/contract/App.h"

#include "ProductInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <dlfcn.h>
#include <optional>
#include <unistd.h>

namespace KestControls {

namespace {

// Answers questions about the product and about the module this code was loaded from. Title and
// HelpFile can be overridden for the whole process, while the product texts and version numbers
// are fixed at compile time. Path, EXEName and hInstance share one cached module lookup, and the
// default HelpFile is built from Path and Title.
std::optional<QString> g_title;
std::optional<QString> g_helpFile;

// The file this code was loaded from.
const Dl_info* moduleInfo()
{
    static Dl_info info {};
    // Runs once, on the first call, and fills info as a side effect; dladdr returns 0 on failure.
    // Later calls reuse the result.
    static const bool found = dladdr(reinterpret_cast<void*>(&moduleInfo), &info) != 0 && info.dli_fname;
    return found ? &info : nullptr;
}

QFileInfo moduleFile()
{
    const Dl_info* info = moduleInfo();
    // In this case Path and EXEName describe the running program instead of the module.
    if (!info)
        return QFileInfo(QCoreApplication::applicationFilePath());
    return QFileInfo(QFile::decodeName(info->dli_fname));
}

} // namespace

QString App::Title()
{
    return g_title.value_or(QStringLiteral(KESTCONTROLS_PRODUCT_NAME));
}
void App::Title(const QString& title)
{
    g_title = title;
}
QString App::ProductName()
{
    return QStringLiteral(KESTCONTROLS_PRODUCT_NAME);
}

QString App::Path()
{
    return QDir::toNativeSeparators(moduleFile().absolutePath());
}

QString App::EXEName()
{
    QString name = moduleFile().fileName();
    if (name.startsWith(QLatin1String("lib")))
        name.remove(0, 3);
    // Cuts at the first dot, so libDemo.so.1 gives Demo.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

int16_t App::Major()
{
    return KESTCONTROLS_VERSION_MAJOR;
}
int16_t App::Minor()
{
    return KESTCONTROLS_VERSION_MINOR;
}
int16_t App::Revision()
{
    return KESTCONTROLS_VERSION_PATCH;
}

QString App::FileDescription()
{
    return QStringLiteral(KESTCONTROLS_DESCRIPTION);
}
QString App::CompanyName()
{
    return QStringLiteral(KESTCONTROLS_COMPANY_NAME);
}
QString App::LegalCopyright()
{
    return QStringLiteral(KESTCONTROLS_LEGAL_COPYRIGHT);
}
QString App::LegalTrademarks()
{
    return QStringLiteral(KESTCONTROLS_LEGAL_TRADEMARKS);
}
QString App::Comments()
{
    return QStringLiteral(KESTCONTROLS_COMMENTS);
}

int32_t App::hInstance()
{
    // A failed lookup gives 0; otherwise the mask clears the sign bit, so the result is never
    // negative.
    const Dl_info* info = moduleInfo();
    // The load address's page number fits 32 bits on every process layout we run on.
    return info ? int32_t((reinterpret_cast<uintptr_t>(info->dli_fbase) >> 12) & 0x7FFFFFFF) : 0;
}

int32_t App::ThreadID()
{
    return int32_t(::gettid());
}

QString App::HelpFile()
{
    // A path set to an empty string counts as set and is returned as it is. Otherwise the default
    // is rebuilt on each call and follows a changed Title: a module in /opt/demo with the title
    // Demo gives /opt/demo/Demo.chm.
    if (g_helpFile)
        return *g_helpFile;
    return Path() + QDir::separator() + Title() + QStringLiteral(".chm");
}

void App::HelpFile(const QString& path)
{
    g_helpFile = path;
}

} // namespace KestControls
