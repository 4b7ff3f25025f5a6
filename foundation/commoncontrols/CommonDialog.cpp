// SPDX-License-Identifier: MIT
#include "foundation/commoncontrols/CommonDialog.h"

#include "foundation/core/KestError.h"
#include "foundation/host/services/Services.h"

#include <QWidget>

namespace KestControls {

// Holds the dialog's properties and runs one showing from them. The setters only store values;
// ShowOpen and ShowSave differ just in the kind they pass to show, which copies the values into a
// request, hands it to the file dialog service and writes the answer back. FileName and
// FilterIndex are both input and result, so the next showing starts from the last choice.
class CommonDialog::Private {
public:
    QString title;
    QString filter;
    int16_t filterIndex = 0;
    QString defaultExt;
    QString fileName;
    QString initDir;
    int32_t flags = 0;
    bool cancelError = false;

    void show(CommonDialog* q, FileDialogService::Kind kind)
    {
        FileDialogService::Request request;
        request.kind = kind;
        request.title = title;
        const FileDialogService::NameFilters named = FileDialogService::filtersFromList(filter);
        request.filters = named.filters;
        // FilterIndex counts description and pattern pairs from 1, the service's list from 0:
        // FilterIndex 2 asks filterOf for pair 1. Pairs and filters are numbered separately, hence
        // the mapping both ways.
        request.filterIndex = named.filterOf(filterIndex - 1);
        request.defaultExt = defaultExt;
        request.fileName = fileName;
        request.initialFolder = initDir;
        request.flags = flags;

        // The dialog belongs to the window of the widget this dialog sits on.
        QWidget* owner = nullptr;
        // Climbs the parents to the nearest widget, passing over plain objects; with none, the
        // owner stays null.
        for (QObject* parent = q->parent(); parent && !owner; parent = parent->parent())
            owner = qobject_cast<QWidget*>(parent);

        const std::optional<FileDialogService::Answer> answer
            = Services::get<FileDialogService>().show(request, owner);
        // Both ways out come before any write, so a cancel leaves fileName and filterIndex as they
        // were.
        if (!answer) {
            if (cancelError)
                throw KestError(cdlCancel, QStringLiteral("Cancel was selected."));
            return;
        }
        fileName = answer->fileName;
        // Without filters the answer's index has no pair to map to, so the caller's FilterIndex is
        // kept.
        if (!request.filters.isEmpty())
            filterIndex = int16_t(named.pairOf(answer->filterIndex) + 1);
    }
};

CommonDialog::CommonDialog(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
}

CommonDialog::~CommonDialog() = default;

QString CommonDialog::DialogTitle() const
{
    return d->title;
}
void CommonDialog::DialogTitle(const QString& title)
{
    d->title = title;
}
QString CommonDialog::Filter() const
{
    return d->filter;
}
void CommonDialog::Filter(const QString& filter)
{
    d->filter = filter;
}
int16_t CommonDialog::FilterIndex() const
{
    return d->filterIndex;
}
void CommonDialog::FilterIndex(int16_t index)
{
    d->filterIndex = index;
}
QString CommonDialog::DefaultExt() const
{
    return d->defaultExt;
}
void CommonDialog::DefaultExt(const QString& extension)
{
    d->defaultExt = extension;
}
QString CommonDialog::FileName() const
{
    return d->fileName;
}
void CommonDialog::FileName(const QString& fileName)
{
    d->fileName = fileName;
}
QString CommonDialog::InitDir() const
{
    return d->initDir;
}
void CommonDialog::InitDir(const QString& folder)
{
    d->initDir = folder;
}
int32_t CommonDialog::Flags() const
{
    return d->flags;
}
void CommonDialog::Flags(int32_t flags)
{
    d->flags = flags;
}
bool CommonDialog::CancelError() const
{
    return d->cancelError;
}
void CommonDialog::CancelError(bool cancelError)
{
    d->cancelError = cancelError;
}

void CommonDialog::ShowOpen()
{
    d->show(this, FileDialogService::Kind::Open);
}
void CommonDialog::ShowSave()
{
    d->show(this, FileDialogService::Kind::Save);
}

} // namespace KestControls
