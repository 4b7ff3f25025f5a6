// SPDX-License-Identifier: MIT
#include "apps/kestform/DemoFolders.h"

#include "browse/foldertree/FolderTree.h"
#include "foundation/host/contract/Form.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/volumes/VolumesService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace KestForm {

namespace {

using KestControls::VolumesService;

// Gives the gallery's folder trees a disposable disk to browse. root() has folders() fill a
// temporary directory on first use, installs this service, which answers with paths inside it, and
// only then loads the trees, since Enumerate() run earlier could not see these volumes. The
// directory is a static object that removes itself when the program exits normally.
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

QTemporaryDir& folders()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/kestform-gallery-XXXXXX"));
    static bool made = false;
    // An invalid directory is returned unfilled, and root() checks for that.
    if (!made && dir.isValid()) {
        made = true;
        // mkpath() also makes the parent folders; this loop comes first because the files below
        // need Disk and Disk/Setup to exist.
        for (const char* folder : { "Documents/Letters", "Documents/Photos/2004", "Disk/Music/Live",
                 "Disk/Projects/KestControls/forms", "Disk/Projects/Notes", "Disk/Pictures", "Disk/Setup" })
            QDir().mkpath(dir.filePath(QString::fromLatin1(folder)));
        for (const char* file :
            { "Disk/archive.zip", "Disk/backup.rar", "Disk/readme.txt", "Disk/Setup/tools.cab" }) {
            QFile out(dir.filePath(QString::fromLatin1(file)));
            if (out.open(QIODevice::WriteOnly))
                out.write("demo");
        }
    }
    return dir;
}

} // namespace

void DemoFolders::root(KestControls::Form& gallery)
{
    const QList<KestControls::FolderTree*> trees = gallery.findChildren<KestControls::FolderTree*>();
    // The order matters: a gallery without trees returns before folders() creates anything on
    // disk.
    if (trees.isEmpty() || !folders().isValid())
        return;
    KestControls::Services::install(std::make_unique<GalleryVolumes>(folders().path()));
    for (KestControls::FolderTree* tree : trees)
        tree->Enumerate();
}

} // namespace KestForm
