// SPDX-License-Identifier: MIT
#include "browse/filesystem/FileSystemMod.h"

#include "foundation/host/services/Services.h"
#include "foundation/host/services/folderbrowsing/FolderBrowsingService.h"
#include "foundation/host/services/volumes/VolumesService.h"

#include <QDir>

namespace KestControls::FileSystemMod {

namespace {

// Builds a request for the folder-browsing service and returns the chosen path, or an empty string
// when nothing was chosen. The root is settled first, because an empty initial selection falls
// back to it.
constexpr int32_t kDesktop = 0;

QString desktop()
{
    const QString folder = Services::get<VolumesService>().specialFolder(kDesktop);
    return folder.isEmpty() ? QDir::homePath() : folder;
}

QString rootFolder(const std::variant<int32_t, QString>& root)
{
    QString folder;
    // The desktop number skips the lookup and stays empty, so desktop() supplies the folder below,
    // with its fallback to the home folder. An empty path or an empty lookup takes the same route.
    if (const auto* number = std::get_if<int32_t>(&root))
        folder = *number == kDesktop ? QString() : Services::get<VolumesService>().specialFolder(*number);
    else
        folder = std::get<QString>(root);
    return folder.isEmpty() ? desktop() : folder;
}

} // namespace

QString BrowseForFolder(QWidget* owner, int32_t flags, const QString& title, const QString& initialSelection,
    const std::variant<int32_t, QString>& root, bool proper)
{
    FolderBrowsingService::Request request;
    request.title = title;
    request.flags = flags;
    request.root = rootFolder(root);
    request.initialSelection = initialSelection.isEmpty() ? request.root : initialSelection;
    // `proper` is captured by value, so the callback needs nothing from this call's stack.
    request.statusText = [proper](const QString& path) { return proper ? ProperPath(path) : path; };
    const std::optional<QString> chosen = Services::get<FolderBrowsingService>().browse(request, owner);
    return chosen.value_or(QString());
}

} // namespace KestControls::FileSystemMod
