// SPDX-License-Identifier: MIT
#include "apps/kestform/GalleryFolder.h"

#include "browse/folderlist/FolderList.h"
#include "foundation/host/contract/Form.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <memory>

namespace KestForm {

namespace {

// Builds, once per run, a temporary folder from a fixed table of entries, then points the form's
// folder lists at it. fill asks path for the folder, and path creates it on the first call and
// gives the same answer afterwards. Both depend on the static pointer in folder(), which owns the
// temporary directory until static objects are destroyed at program exit.
struct Entry {
    const char* name;
    qint64 size; // -1 for a folder
};

// Sizes that show each unit; the files are sparse, so they cost no disk.
constexpr Entry kEntries[] = {
    { "Documents", -1 },
    { "Pictures", -1 },
    { "readme.txt", 1536 },
    { "notes", 1023 },
    { "report.doc", 24576 },
    { "photo.jpg", 245760 },
    { "song.mp3", 3500000 },
    { "setup.exe", 1234567 },
    { "archive.zip", 1024000 },
    { "backup.img", qint64(3) << 30 },
    { ".profile", 220 },
};

std::unique_ptr<QTemporaryDir>& folder()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

} // namespace

QString GalleryFolder::path()
{
    auto& dir = folder();
    // A non-null pointer means creation was already tried, so a failed attempt is remembered and
    // yields "" again without a retry.
    if (dir)
        return dir->isValid() ? dir->path() + QStringLiteral("/KestControls gallery") : QString();
    dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kestform-gallery-XXXXXX"));
    if (!dir->isValid())
        return {};
    const QString root = dir->path() + QStringLiteral("/KestControls gallery");
    QDir().mkpath(root);
    const QDateTime stamp(QDate(2024, 1, 15), QTime(10, 30), Qt::UTC);
    int minute = 0;
    for (const Entry& entry : kEntries) {
        const QString path = root + QLatin1Char('/') + QString::fromLatin1(entry.name);
        if (entry.size < 0) {
            QDir().mkpath(path);
        } else {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.resize(entry.size);
        }
        QFile touched(path);
        // The time is set after the writing handle has closed, so the resize cannot overwrite it.
        // A folder does not open as a QFile, so minute counts files only: readme.txt gets 10:30
        // UTC, notes 10:31.
        if (touched.open(QIODevice::ReadOnly))
            touched.setFileTime(stamp.addSecs(60 * minute++), QFileDevice::FileModificationTime);
    }
    return root;
}

void GalleryFolder::fill(KestControls::Form& form)
{
    const auto lists = form.findChildren<KestControls::FolderList*>();
    if (lists.isEmpty())
        return;
    const QString folder = path();
    if (folder.isEmpty())
        return;
    for (KestControls::FolderList* list : lists) {
        list->Path(folder);
        list->Populate();
    }
}

} // namespace KestForm
