// SPDX-License-Identifier: MIT
#include "foundation/host/services/folderbrowsing/QtFolderBrowsing_p.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QUrl>

namespace KestControls {

namespace {

// Runs a modal folder dialog that is held at or below a root folder. Paths pass through
// cleanFolder before within compares them as text, which relies on both being absolute and in the
// same cleaned form. The browse method settles the root and the start folder, feeds an optional
// status label from the dialog's signals, and checks the chosen folder against the root again
// before returning it.
QString cleanFolder(const QString& path)
{
    return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Whether `path` is `root` or lies below it.
bool within(const QString& path, const QString& root)
{
    // Adding a slash to "/" would give "//", which no cleaned local path starts with.
    if (root.isEmpty() || root == QLatin1String("/"))
        return true;
    // The added slash keeps "/data/ab" from passing as part of "/data/a".
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

} // namespace

FolderBrowsingService::~FolderBrowsingService() = default;

std::unique_ptr<FolderBrowsingService> FolderBrowsingService::makeDefault()
{
    return std::make_unique<QtFolderBrowsing>();
}

std::optional<QString> QtFolderBrowsing::browse(const Request& request, QWidget* owner)
{
    QString root = cleanFolder(request.root);
    // An unusable root widens to the whole file system. This must be settled before the start
    // folder, which is checked against it and replaced by it when outside.
    if (root.isEmpty() || !QFileInfo(root).isDir())
        root = QDir::rootPath();
    QString start = cleanFolder(request.initialSelection);
    if (start.isEmpty() || !QFileInfo(start).isDir() || !within(start, root))
        start = root;

    QFileDialog dialog(owner ? owner->window() : nullptr);
    // Qt's own dialog has a grid layout that can take the status label below; a native one would
    // not show it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setWindowTitle(request.title.isEmpty() ? QStringLiteral("Browse for Folder") : request.title);
    dialog.setSidebarUrls({ QUrl::fromLocalFile(root) });
    dialog.setDirectory(start);

    QLabel* status = nullptr;
    if (request.flags & BrowseFlags::StatusText) {
        status = new QLabel(&dialog);
        status->setObjectName(QStringLiteral("statusText"));
        status->setTextFormat(Qt::PlainText);
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
            grid->addWidget(status, grid->rowCount(), 0, 1, grid->columnCount());
    }
    const auto showStatus = [&](const QString& path) {
        if (!status || path.isEmpty())
            return;
        status->setText(request.statusText ? request.statusText(path) : path);
    };
    // The root is the top: a step above it goes back to it.
    QObject::connect(&dialog, &QFileDialog::directoryEntered, &dialog, [&](const QString& entered) {
        const QString folder = cleanFolder(entered);
        if (!within(folder, root)) {
            dialog.setDirectory(root);
            showStatus(root);
            return;
        }
        showStatus(folder);
    });
    QObject::connect(&dialog, &QFileDialog::currentChanged, &dialog, [&](const QString& current) {
        showStatus(current.isEmpty() ? dialog.directory().absolutePath() : cleanFolder(current));
    });
    showStatus(start);

    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = cleanFolder(dialog.selectedFiles().front());
    // An accepted choice outside the root, or one that is no folder, gives an empty string, which
    // callers can tell from the nullopt of a cancel.
    if (!within(chosen, root) || !QFileInfo(chosen).isDir())
        return QString();
    return chosen;
}

} // namespace KestControls
