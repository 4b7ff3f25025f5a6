// SPDX-License-Identifier: MIT
#include "foundation/host/services/filedialog/QtFileDialog_p.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace KestControls {

// Fills a modal QFileDialog from a request, runs it, and turns the result into an answer holding
// an absolute path and a filter index. The dialog lives for a single show call, and nothing is
// kept between calls.
std::unique_ptr<FileDialogService> FileDialogService::makeDefault()
{
    return std::make_unique<QtFileDialog>();
}

std::optional<FileDialogService::Answer> QtFileDialog::show(const Request& request, QWidget* owner)
{
    using namespace FileDialogFlags;
    const bool save = request.kind == Kind::Save;
    QFileDialog dialog(owner ? owner->window() : nullptr);
    dialog.setWindowTitle(request.title.isEmpty()
            ? (save ? QStringLiteral("Save As") : QStringLiteral("Open"))
            : request.title);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(
        !save && (request.flags & FileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.flags & OverwritePrompt));
    if (!request.filters.isEmpty()) {
        dialog.setNameFilters(request.filters);
        // An index outside the list falls back to the first filter: with three filters, 5 or -1
        // selects entry 0.
        const int index = request.filterIndex >= 0 && request.filterIndex < request.filters.size()
            ? request.filterIndex
            : 0;
        dialog.selectNameFilter(request.filters[index]);
    }
    if (!request.defaultExt.isEmpty())
        dialog.setDefaultSuffix(request.defaultExt);

    const QFileInfo named(request.fileName);
    // A folder inside the file name wins over the initial folder: "/a/b/c.txt" opens /a/b with
    // c.txt selected, while a bare "c.txt" leaves the choice to initialFolder.
    if (!request.fileName.isEmpty() && request.fileName.contains(QDir::separator())) {
        dialog.setDirectory(named.absolutePath());
    } else if (!request.initialFolder.isEmpty()) {
        dialog.setDirectory(request.initialFolder);
    }
    if (!request.fileName.isEmpty())
        dialog.selectFile(named.fileName());

    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // indexOf gives -1 when the dialog's filter is not in the list; the caller's own index then
    // goes back unchanged.
    const int chosen = int(request.filters.indexOf(dialog.selectedNameFilter()));
    return Answer { QFileInfo(dialog.selectedFiles().front()).absoluteFilePath(),
        chosen >= 0 ? chosen : request.filterIndex };
}

} // namespace KestControls
