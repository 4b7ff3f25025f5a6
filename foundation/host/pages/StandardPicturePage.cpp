// SPDX-License-Identifier: MIT
#include "foundation/host/pages/StandardPicturePage.h"

#include "foundation/host/contract/ErrorReport.h"
#include "foundation/host/contract/LoadPicture.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/pages/PropertySheet.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/filedialog/FileDialogService.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMetaProperty>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <map>

namespace KestControls {

namespace {

using PictureRef = std::shared_ptr<StdPicture>;

// Requires a writable property of exactly the PictureRef type. The same test picks the properties
// to list and, on applying, the controls that can take the value.
bool isPictureProperty(const QMetaProperty& property)
{
    return property.isWritable() && property.metaType() == QMetaType::fromType<PictureRef>();
}

// The largest size, in pixels, at which the preview draws a picture.
constexpr QSize kPreviewSize(160, 120);

// Controls list this page by its page type name.
const bool registeredPageType = [] {
    // Registration happens as a side effect of initialising the constant, so the page can be
    // created by name without being called from here.
    PropertySheet::registerPageType(
        QStringLiteral("StandardPicture"), [](QWidget* parent) { return new StandardPicturePage(parent); });
    return true;
}();

} // namespace

// Keeps the control's pictures and the user's edits in two maps under the property name, which is
// also the text of the list row. Reading goes through valueOf, where an edit hides the shown
// picture; applying moves each edit from `edited` into `shown`.
class StandardPicturePage::Private {
public:
    QListWidget* properties = nullptr;
    QLabel* preview = nullptr;
    QPushButton* browse = nullptr;
    QPushButton* clear = nullptr;
    // What the control held when the selection came, and what the user set since (a cleared
    // property is an edit holding nullptr).
    std::map<QString, PictureRef> shown;
    std::map<QString, PictureRef> edited;

    // The chosen property's name, or an empty string when no row is current. The callers treat the
    // empty string as "nothing chosen".
    QString current() const
    {
        const QListWidgetItem* item = properties->currentItem();
        return item ? item->text() : QString();
    }

    // Tells three cases apart: std::nullopt for a name that is not listed, a held nullptr for a
    // property without a picture, and a held picture. After a clear, `edited` holds nullptr, so
    // the search stops there and does not fall back to the old picture in `shown`.
    std::optional<PictureRef> valueOf(const QString& name) const
    {
        if (const auto e = edited.find(name); e != edited.end())
            return e->second;
        if (const auto s = shown.find(name); s != shown.end())
            return s->second;
        return std::nullopt;
    }

    // Brings the preview and both buttons in line with the chosen property. It must run after each
    // change to the current row or to either map.
    void showCurrent()
    {
        const std::optional<PictureRef> picture = valueOf(current());
        const bool listed = picture.has_value();
        browse->setEnabled(listed);
        // Clearing is offered only when there is a picture to remove; browsing needs no more than
        // a listed property.
        clear->setEnabled(listed && *picture);
        // The order of the tests matters: the optional is checked before it is dereferenced, and
        // the pointer before image() is called.
        if (!listed || !*picture || (*picture)->image().isNull()) {
            preview->setPixmap(QPixmap());
            preview->setText(listed ? QStringLiteral("(None)") : QString());
            return;
        }
        // With a limit of 160 by 120, a picture of 640 by 240 is reduced by a factor of 4 to 160
        // by 60, and one of 100 by 300 becomes 40 by 120. Only this pixmap is scaled, not the
        // picture that will be applied.
        QPixmap pixmap = QPixmap::fromImage((*picture)->image());
        // Only a picture larger than the view is scaled; a small one is shown at its own size.
        if (pixmap.width() > kPreviewSize.width() || pixmap.height() > kPreviewSize.height())
            pixmap = pixmap.scaled(kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        preview->setPixmap(pixmap);
    }
};

StandardPicturePage::StandardPicturePage(QWidget* parent)
    : PropertyPage(parent)
    , d(std::make_unique<Private>())
{
    Caption(QStringLiteral("Picture"));

    d->properties = new QListWidget(this);
    d->properties->setObjectName(QStringLiteral("lstProperties"));
    d->preview = new QLabel(this);
    d->preview->setObjectName(QStringLiteral("picPreview"));
    d->preview->setFrameShape(QFrame::Box);
    d->preview->setAlignment(Qt::AlignCenter);
    // The two extra pixels each way make room for the one-pixel box frame, so a picture of the
    // full preview size fits inside it.
    d->preview->setMinimumSize(kPreviewSize + QSize(2, 2));
    d->browse = new QPushButton(QStringLiteral("&Browse..."), this);
    d->browse->setObjectName(QStringLiteral("cmdBrowse"));
    d->clear = new QPushButton(QStringLiteral("&Clear"), this);
    d->clear->setObjectName(QStringLiteral("cmdClear"));

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Properties:"), this));
    left->addWidget(d->properties, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(d->browse);
    buttons->addWidget(d->clear);
    buttons->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(d->preview, 1);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right, 2);

    connect(d->properties, &QListWidget::currentRowChanged, this, [this] { d->showCurrent(); });
    // Loading a file can raise an error, so the click runs inside the guard instead of letting the
    // exception leave a slot.
    connect(d->browse, &QAbstractButton::clicked, this, [this] { ErrorReport::guard([this] { browse(); }); });
    connect(d->clear, &QAbstractButton::clicked, this, [this] { clear(); });
    // Nothing is selected yet, so this starts the page with both buttons disabled and an empty
    // preview.
    d->showCurrent();
}

// Private is complete only in this source file, and the std::unique_ptr member needs that to
// destroy it.
StandardPicturePage::~StandardPicturePage() = default;

QListWidget* StandardPicturePage::propertyList() const
{
    return d->properties;
}
QLabel* StandardPicturePage::preview() const
{
    return d->preview;
}
QAbstractButton* StandardPicturePage::browseButton() const
{
    return d->browse;
}
QAbstractButton* StandardPicturePage::clearButton() const
{
    return d->clear;
}

std::optional<std::shared_ptr<StdPicture>> StandardPicturePage::value(const QString& property) const
{
    return d->valueOf(property);
}

// Asks for a file, loads it and passes the picture to choose(). Leaves without any change when no
// property is chosen or the dialog gives no file name. An error from loading passes on to the
// caller; the button's handler has its own guard for it.
void StandardPicturePage::browse()
{
    if (d->current().isEmpty())
        return;
    FileDialogService::Request request;
    request.kind = FileDialogService::Kind::Open;
    request.title = QStringLiteral("Select Picture");
    // The list alternates labels and patterns, separated by "|"; several patterns for one label
    // are joined with ";".
    request.filters = FileDialogService::filtersFromList(
        QStringLiteral(
            "All Picture Files|*.bmp;*.dib;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.cur|All Files (*.*)|*.*"))
                          .filters;
    request.flags
        = FileDialogFlags::FileMustExist | FileDialogFlags::PathMustExist | FileDialogFlags::HideReadOnly;
    const std::optional<FileDialogService::Answer> answer
        = Services::get<FileDialogService>().show(request, this);
    if (!answer || answer->fileName.isEmpty())
        return;
    // Loaded in full before anything changes, so a file that is no picture leaves the edit as it was.
    choose(LoadPicture(answer->fileName));
}

// Does nothing when the property is not listed or already empty, so such a call does not mark the
// page as changed.
void StandardPicturePage::clear()
{
    const std::optional<PictureRef> picture = d->valueOf(d->current());
    if (picture && *picture)
        choose(nullptr);
}

// The one place where edits are recorded, for browse() and clear() alike. A null picture means the
// property is to be emptied. A later edit of the same property replaces the earlier one, and no
// control is touched until applying.
void StandardPicturePage::choose(const std::shared_ptr<StdPicture>& picture)
{
    const QString name = d->current();
    if (name.isEmpty())
        return;
    d->edited[name] = picture;
    d->showCurrent();
    Changed(true);
}

// Starts afresh from the first selected control, discarding edits that were not applied. Both maps
// are emptied before the list is refilled, so no old edit can hide a picture of the new selection.
void StandardPicturePage::PropertyPage_SelectionChanged()
{
    d->shown.clear();
    d->edited.clear();
    d->properties->clear();
    if (const QObject* control = firstSelected()) {
        const QMetaObject* meta = control->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (!isPictureProperty(property))
                continue;
            const QString name = QLatin1String(property.name());
            // A null picture is stored too: its presence in the map is what makes valueOf report
            // the property as listed.
            d->shown[name] = property.read(control).value<PictureRef>();
            d->properties->addItem(name);
        }
    }
    d->properties->setCurrentRow(d->properties->count() > 0 ? 0 : -1);
    // Needed even after setCurrentRow, which emits no signal when the current row stays the same.
    d->showCurrent();
    Changed(false);
}

void StandardPicturePage::PropertyPage_ApplyChanges()
{
    // Each edit leaves the list once written, so after a refusal only the edits not yet written
    // stay pending.
    while (!d->edited.empty()) {
        // Copies the pair instead of referring to it, because the erase at the end of the loop
        // destroys the map element while `name` and `picture` must still be usable.
        const auto [name, picture] = *d->edited.begin();
        const QByteArray key = name.toLatin1();
        for (const QPointer<QObject>& control : SelectedControls()) {
            // A control of another type in the selection may lack the property: it keeps its own.
            if (!control)
                continue;
            // Looked up again for each control, since an index belongs to one class and the
            // selection may mix classes.
            const int index = control->metaObject()->indexOfProperty(key.constData());
            if (index < 0 || !isPictureProperty(control->metaObject()->property(index)))
                continue;
            control->setProperty(key.constData(), QVariant::fromValue(picture));
        }
        // Moves the written value into `shown` before the edit is erased, so valueOf gives the
        // same answer afterwards and the preview stays right without a redraw.
        d->shown[name] = picture;
        d->edited.erase(name);
    }
}

} // namespace KestControls
