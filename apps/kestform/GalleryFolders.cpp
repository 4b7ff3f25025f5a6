// SPDX-License-Identifier: MIT
#include "apps/kestform/GalleryFolders.h"

#include "browse/folderlist/FolderList.h"
#include "browse/foldertree/FolderTree.h"
#include "foundation/host/contract/Form.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/volumes/VolumesService.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

namespace KestForm {

namespace {

using KestControls::VolumesService;

// Gives the gallery's folder views a private set of folders to show. root() makes a temporary
// directory once and has makeFiles populate it; fill then installs this class as the volumes
// service, so that trees find their personal folder and single disk under that root, and gives the
// lists the separate folder named by listed(). The static directory in root() is shared by all of
// these and lasts until program exit, so the paths handed out stay valid for the run.
class GalleryVolumes final : public VolumesService {
public:
    explicit GalleryVolumes(const QString& root)
        : m_root(root)
    {
    }
    QString personalFolder() override { return m_root + QStringLiteral("/Documents"); }
    std::vector<Volume> volumes() override
    {
        return { { m_root + QStringLiteral("/Disk/"), QStringLiteral("Gallery disk"), DriveKind::Fixed } };
    }

private:
    QString m_root;
};

struct Entry {
    const char* name;
    qint64 size; // -1 for a folder
};

// What the lists show: sizes that show each unit; the files are sparse, so they cost no disk.
constexpr Entry kListed[] = {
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

constexpr char kListedFolder[] = "/KestControls gallery";

void makeFiles(const QString& root)
{
    // mkpath also makes the missing parents, so "Disk/Music/Live" gives Disk and Disk/Music too.
    // These folders come before the files below, because opening a file for writing does not
    // create its folder: tools.cab needs Disk/Setup.
    for (const char* folder : { "Documents/Letters", "Documents/Photos/2004", "Disk/Music/Live",
             "Disk/Projects/KestControls/forms", "Disk/Projects/Notes", "Disk/Pictures", "Disk/Setup" })
        QDir().mkpath(root + QLatin1Char('/') + QString::fromLatin1(folder));
    for (const char* file :
        { "Disk/archive.zip", "Disk/backup.rar", "Disk/readme.txt", "Disk/Setup/tools.cab" }) {
        QFile out(root + QLatin1Char('/') + QString::fromLatin1(file));
        if (out.open(QIODevice::WriteOnly))
            out.write("demo");
    }

    const QString listed = root + QString::fromLatin1(kListedFolder);
    QDir().mkpath(listed);
    const QDateTime stamp(QDate(2024, 1, 15), QTime(10, 30), Qt::UTC);
    int minute = 0;
    for (const Entry& entry : kListed) {
        const QString path = listed + QLatin1Char('/') + QString::fromLatin1(entry.name);
        if (entry.size < 0) {
            QDir().mkpath(path);
        } else {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.resize(entry.size);
        }
        QFile touched(path);
        // Only entries that open as files take a stamp and advance minute; folders keep the time
        // they were made. The nine files thus run from 10:30 for readme.txt to 10:38 for .profile.
        if (touched.open(QIODevice::ReadOnly))
            touched.setFileTime(stamp.addSecs(60 * minute++), QFileDevice::FileModificationTime);
    }
}

// The folders' root, made once per run; "" when it could not be made.
QString root()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/kestform-gallery-XXXXXX"));
    // Depends on dir, so it must stay below it. The comma expression runs makeFiles and then
    // yields true; being a static initializer, it runs on the first call only, and later calls
    // just read the result.
    static const bool made = dir.isValid() ? (makeFiles(dir.path()), true) : false;
    return made ? dir.path() : QString();
}

} // namespace

QString GalleryFolders::listed()
{
    const QString folders = root();
    return folders.isEmpty() ? QString() : folders + QString::fromLatin1(kListedFolder);
}

void GalleryFolders::fill(KestControls::Form& form)
{
    const auto trees = form.findChildren<KestControls::FolderTree*>();
    const auto lists = form.findChildren<KestControls::FolderList*>();
    // The test for views comes first, so a form with neither trees nor lists never causes the
    // folders to be made.
    if ((trees.isEmpty() && lists.isEmpty()) || root().isEmpty())
        return;
    if (!trees.isEmpty()) {
        // Installed before the loop, so that the service is in place when each tree enumerates.
        KestControls::Services::install(std::make_unique<GalleryVolumes>(root()));
        for (KestControls::FolderTree* tree : trees)
            tree->Enumerate();
    }
    for (KestControls::FolderList* list : lists) {
        list->Path(listed());
        list->Populate();
    }
}

} // namespace KestForm
