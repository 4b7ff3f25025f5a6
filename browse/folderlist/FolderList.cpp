// SPDX-License-Identifier: MIT
#include "browse/folderlist/FolderList.h"

#include "browse/filesystem/DirRecurse.h"
#include "browse/filesystem/DirectoryReader.h"
#include "browse/filesystem/FileSystemMod.h"
#include "browse/filesystem/file.h"
#include "browse/folderlist/FolderListTable_p.h"
#include "foundation/commoncontrols/ListImages.h"
#include "foundation/format/LeadingNumber.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/fileicons/FileIconService.h"
#include "foundation/host/services/volumes/VolumesService.h"

#include <QAbstractItemView>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <cmath>
#include <functional>
#include <vector>

namespace KestControls {

namespace {

// Shows one folder as a report list with name, size, type and two times, and passes most list
// properties and events through to the host. Setting a path or a filter only stores it; Populate()
// reads the folder, filters the entries and adds one list item and one Row for each entry kept.
// Items carry their Row's index, so sorting the list does not disturb the link, and items and rows
// have to be cleared together. BuildColumns() empties the list as well, so a language change needs
// another Populate(). Most steps run inside tolerant(), which drops exceptions.
constexpr float kDesignWidth = 5535, kDesignHeight = 5310;
// The design size less this size leaves margins of 30 and 45 units, which layout() carries along
// as the control is resized.
constexpr float kListWidth = 5505, kListHeight = 5265;
constexpr OLE_COLOR kDefaultBackColor = 0x80000005; // window background
constexpr OLE_COLOR kDefaultForeColor = 0x80000008; // window text
constexpr OLE_COLOR kSystemColor = 0x000000FF; // red
constexpr int16_t kHourglass = 11;
// A list saved without a path lists the file system's root.
const QString kDefaultPath = QStringLiteral("/");

// What a row keeps besides the list item's texts: the times, formatted only when shown, and the
// name's bytes when they are not valid UTF-8.
struct Row {
    int64_t created = -1;
    int64_t modified = -1;
    QByteArray rawName; // empty when the text names the entry
};

// Runs a step, ignoring its failure: reading, writing and laying out go on with the next.
template <class Step> void tolerant(Step&& step)
{
    // Nothing is rolled back: a step that throws halfway keeps what it had already changed.
    try {
        step();
    } catch (...) {
    }
}

} // namespace

class FolderList::Private {
public:
    explicit Private(FolderList* q)
        : q(q)
        , lsvItems(new KestControls::ListView(q))
        , large(new ImageList(q))
        , small(new ImageList(q))
    {
        lsvItems->setObjectName(QStringLiteral("lsvItems"));
        large->setObjectName(QStringLiteral("LargeIcons"));
        small->setObjectName(QStringLiteral("SmallIcons"));
    }

    FolderList* q;
    // The list and both image lists are created with the control as parent, so Private holds plain
    // pointers and does not delete them.
    KestControls::ListView* lsvItems;
    ImageList* large;
    ImageList* small;
    std::vector<Row> rows;
    QDateTime openTimeStamp;
    QString path;
    QString recyclePath;
    QString rootFolder;
    QString hideFileTypes;
    // The control's size at the last layout. It starts at the design size to match the list's
    // initial size, since layout() works from differences.
    float previousWidth = kDesignWidth;
    float previousHeight = kDesignHeight;
    int32_t openFolderSize = 0;
    UILanguage language = UILanguage::USEnglish;
    bool showHidden = false;
    bool showSystem = false;
    // Polled by populate() before each entry and cleared when it starts, so a value set before a
    // listing has no effect on it.
    bool cancel = false;
    bool isLoading = false;

    void fillImageList(ImageList& list, const FolderListTable::IconKey (&keys)[20], int size);
    void populate();
    void layout();
    void sortListView(int32_t column, bool number);
    void columnClicked(ColumnHeader* header);
    // Null when the item's index lies past the end of the rows. The pointer is good only until
    // rows is next changed.
    const Row* rowOf(const ListItem& item) const
    {
        return item.rowData() < rows.size() ? &rows[size_t(item.rowData())] : nullptr;
    }
    ListItem* selected() const { return lsvItems->SelectedItem(); }
};

void FolderList::Private::fillImageList(ImageList& list, const FolderListTable::IconKey (&keys)[20], int size)
{
    list.ListImages().Clear();
    list.ImageWidth(int16_t(size));
    list.ImageHeight(int16_t(size));
    FileIconService& icons = Services::get<FileIconService>();
    for (const auto& key : keys) {
        // Tries the comma-separated theme names first; the style's standard icon stands in when
        // the theme has none of them. Each image is stored under the key that populate() later
        // uses for an item's large and small icon.
        QImage image = icons.themeIcon(QString::fromLatin1(key.themeNames).split(QLatin1Char(',')), size);
        if (image.isNull())
            image = q->style()->standardIcon(key.fallback).pixmap(size, size).toImage();
        list.ListImages().Add(
            QString::fromLatin1(key.key), StdPicture::fromImage(image, StdPicture::PictureType::Icon));
    }
}

void FolderList::Private::populate()
{
    // An empty path returns before anything is cleared, so the old listing stays on show.
    if (path.isEmpty())
        return;
    lsvItems->ListItems().Clear();
    rows.clear();
    lsvItems->Refresh();
    // Failing to change the pointer must not stop the listing.
    tolerant([] { Screen::MousePointer(kHourglass); });
    cancel = false;
    isLoading = true;
    // The stored path itself gains the trailing separator, so Path() returns "/home/" after
    // "/home" was listed. The item tags below rely on it when they join path and name.
    path = FileSystemMod::AddBackslash(path);

    const QByteArray folder = QFile::encodeName(path);
    // If the folder cannot be opened, next() returns false at once, and the list, already cleared,
    // stays empty with no time stamp.
    DirectoryReader reader(folder);
    // The folder's own last-write time, as the first entry of the classic search (".") gave it.
    openTimeStamp = QDateTime();
    if (reader.isOpen()) {
        const QDateTime modified = QFileInfo(path).lastModified().toLocalTime();
        // Going through whole seconds drops the milliseconds.
        openTimeStamp = QDateTime::fromSecsSinceEpoch(modified.toSecsSinceEpoch()).toLocalTime();
    }

    FolderListTable::TypeCache types;
    const QString hide = hideFileTypes;
    KestControls::ListItems& items = lsvItems->ListItems();
    lsvItems->beginUpdate();
    DirectoryEntry entry;
    while (!cancel && reader.next(entry, DirectoryReader::Detail::Full)) {
        const QString name = QFile::decodeName(entry.name);
        // A name made only of blanks would give a row with nothing to see.
        if (name.trimmed().isEmpty())
            continue;
        const bool isFolder = entry.kind == DirectoryEntry::Kind::Folder;
        const bool hidden = entry.hidden;
        const bool system = entry.kind == DirectoryEntry::Kind::Other;
        // An entry that is both hidden and system needs both switches; one that is only hidden or
        // only system needs just its own. Hidden folders are filtered like files, and a link that
        // points nowhere counts as system.
        if (hidden && system) {
            if (!(showHidden && showSystem))
                continue;
        } else if (system) {
            if (!showSystem)
                continue;
        } else if (hidden && !showHidden) {
            continue;
        }
        // The last dot decides: "a.tar.gz" has the extension "gz", and ".profile" has "profile".
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        const QString extension = dot < 0 ? QString() : name.mid(dot + 1);
        if (!hide.isEmpty() && !isFolder) {
            const QString e = QLatin1Char('.') + extension;
            // The list is searched as one string, so it needs no particular delimiter:
            // "*.tmp;*.bak" hides "a.TMP". Folders are not tested.
            if (hide.contains(e, Qt::CaseInsensitive))
                continue;
        }
        const FolderListTable::FileType& type = isFolder ? types.folder() : types.of(extension);
        ListItem& item = items.Add({}, {}, name, type.iconKey, type.iconKey);
        // The full path is kept on the item, so SelectedPath() still answers for the folder listed
        // if Path is changed before the next Populate().
        item.Tag(path + name);
        if (!isFolder)
            item.SubItems(1, FileSystemMod::fileSizeText(entry.size));
        // Sub-items 3 and 4, the two times, are not set here; the source installed in the
        // constructor formats them from the Row on request.
        item.SubItems(2, type.typeText);
        if (hidden)
            item.Ghosted(true);
        if (system) {
            item.Bold(true);
            item.ForeColor(kSystemColor);
        }
        Row row { entry.birthTime, entry.modificationTime, {} };
        // Decoding can lose bytes that are not valid in the file-name encoding. If encoding the
        // text again gives other bytes, the text no longer names the entry, so the real bytes are
        // kept, and SelectedFile() and SelectedPath() return nothing for it.
        if (QFile::encodeName(name) != entry.name)
            row.rawName = entry.name;
        // The index is taken before the push, when the size of the vector is exactly the position
        // the new row will get.
        item.setRowData(rows.size());
        rows.push_back(std::move(row));
    }
    lsvItems->endUpdate();
    isLoading = false;
    tolerant([] { Screen::MousePointer(0); });
}

void FolderList::Private::layout()
{
    const float width = q->Surface().Width(), height = q->Surface().Height();
    // The list changes by as much as the control did since the last layout: going from 5535 to
    // 6000 wide takes the list from 5505 to 5970. Both sizes stop at zero.
    lsvItems->Move(0, 0, std::max(0.0f, lsvItems->Width() + width - previousWidth),
        std::max(0.0f, lsvItems->Height() + height - previousHeight));
    previousWidth = width;
    previousHeight = height;
    // Comes after the move because the columns are fitted to the list's new width.
    q->FitColumns();
}

void FolderList::Private::sortListView(int32_t column, bool number)
{
    KestControls::ListView& lv = *lsvItems;
    // Columns count from 1 and sort keys from 0, so the Size column, 2, has key 1.
    const int16_t key = int16_t(column - 1);
    // The order and key change together, and the list sorts once, keeping its selection.
    lv.Sorted(false);
    // The numeric kind is in force while the list sorts, so sizes are ordered by the number their
    // text starts with and not by its characters; it goes back to Text afterwards.
    if (number)
        lv.setSortKind(key, KestControls::ListView::SortKind::LeadingNumber);
    // A second click on the same column reverses the order; another column starts ascending.
    if (lv.SortKey() == key) {
        lv.SortOrder(lv.SortOrder() == 0 ? 1 : 0);
    } else {
        lv.SortOrder(0);
        lv.SortKey(key);
    }
    lv.Sorted(true);
    if (number)
        lv.setSortKind(key, KestControls::ListView::SortKind::Text);
}

void FolderList::Private::columnClicked(ColumnHeader* header)
{
    // The host hears of the click before any sorting, and also when there is no header.
    emit q->ColumnClick(header);
    if (!header)
        return;
    tolerant([&] {
        switch (header->Index()) {
        case 1:
            sortListView(1, false);
            break;
        case 2:
            sortListView(2, true);
            break;
        case 3: {
            // Unlike sortListView(), this reverses the order on every click, even when another
            // column was the key before. Starting from BuildColumns(), which leaves key 2
            // ascending, the first click gives descending.
            KestControls::ListView& lv = *lsvItems;
            lv.Sorted(false);
            lv.SortKey(2);
            lv.SortOrder(lv.SortOrder() == 0 ? 1 : 0);
            lv.Sorted(true);
            break;
        }
        // Clicks on the Created and Modified columns, 4 and 5, end here: they raise the event but
        // do not sort.
        default:
            break;
        }
    });
}

FolderList::FolderList(QWidget* parent, Creation how)
    : UserControl(parent)
    , d(std::make_unique<Private>(this))
{
    setFocusPolicy(Qt::StrongFocus);
    KestControls::ListView* lv = d->lsvItems;
    // Asked for sub-item texts, this formats the times from the Row, so a long listing does not
    // pay for date texts that are never shown. An item without a Row gets an empty text.
    lv->setSubItemSource([this](const ListItem& item, int32_t index) -> QString {
        const Row* row = d->rowOf(item);
        if (!row)
            return {};
        if (index == 3)
            return FolderListTable::dateTimeText(row->created);
        if (index == 4)
            return FolderListTable::dateTimeText(row->modified);
        return {};
    });
    connect(lv, &ListView::Click, this, &FolderList::Click);
    connect(lv, &ListView::DblClick, this, &FolderList::DblClick);
    connect(lv, &ListView::KeyDown, this, &FolderList::KeyDown);
    connect(lv, &ListView::KeyUp, this, &FolderList::KeyUp);
    connect(lv, &ListView::KeyPress, this, &FolderList::KeyPress);
    connect(lv, &ListView::MouseDown, this, &FolderList::MouseDown);
    connect(lv, &ListView::MouseMove, this, &FolderList::MouseMove);
    connect(lv, &ListView::MouseUp, this, &FolderList::MouseUp);
    connect(lv, &ListView::AfterLabelEdit, this, &FolderList::AfterLabelEdit);
    connect(lv, &ListView::BeforeLabelEdit, this, &FolderList::BeforeLabelEdit);
    connect(lv, &ListView::ItemCheck, this, &FolderList::ItemCheck);
    connect(lv, &ListView::ItemClick, this, &FolderList::ItemClick);
    // Not relayed directly like the others, because columnClicked() emits the control's own signal
    // itself before it sorts.
    connect(lv, &ListView::ColumnClick, this, [this](ColumnHeader* header) { d->columnClicked(header); });
    // Focus given to the control goes on to the list, which handles the keys.
    setFocusProxy(lv);
    // Has to come last: the set-up steps use the list, its sub-item source and the connections
    // made above.
    initialize(how);
}

FolderList::~FolderList()
{
    // Called here and not left to the base class, because Private and this class's overrides still
    // exist while this body runs.
    terminate();
}

void FolderList::UserControl_Initialize()
{
    d->previousWidth = kDesignWidth;
    d->previousHeight = kDesignHeight;
    // Must come before BuildColumns(), which derives the column widths from the list's width.
    d->lsvItems->Move(0, 0, kListWidth, kListHeight);
    d->fillImageList(*d->large, FolderListTable::kLargeKeys, 32);
    d->fillImageList(*d->small, FolderListTable::kSmallKeys, 16);
    d->lsvItems->PictureAlignment(KestControls::ListView::lvwTile);
    BuildColumns();
}

void FolderList::UserControl_InitProperties()
{
    // The fields are written directly, without the setters, so these defaults raise no
    // PropertyChanged.
    d->language = UILanguage::USEnglish;
    d->showHidden = false;
    d->showSystem = false;
    d->hideFileTypes.clear();
    d->recyclePath.clear();
    tolerant([&] { Font(Ambient().Font()); });
    // The list view as it was laid out; FullRowSelect, sorting and arrangement stay as building
    // the columns left them.
    d->lsvItems->View(KestControls::ListView::lvwReport);
    d->lsvItems->OLEDropMode(KestControls::ListView::ccOLEDropManual);
    d->lsvItems->OLEDragMode(KestControls::ListView::ccOLEDragAutomatic);
    d->lsvItems->HideSelection(false);
}

void FolderList::UserControl_ReadProperties(PropertyBag& bag)
{
    // Language first: writing it rebuilds the columns and resets the list's sorting and
    // arrangement, which the other keys then set as they were saved.
    tolerant([&] { Language(UILanguage(bag.ReadProperty(QStringLiteral("Language"), int32_t(0)))); });
    // Each property has its own tolerant() step, so a value that cannot be read costs only that
    // property. The defaults here must stay the same as those in UserControl_WriteProperties(), or
    // a property left at its default would come back changed.
    tolerant([&] { BackColor(bag.ReadProperty(QStringLiteral("BackColor"), kDefaultBackColor)); });
    tolerant([&] { ForeColor(bag.ReadProperty(QStringLiteral("ForeColor"), kDefaultForeColor)); });
    tolerant([&] { Enabled(bag.ReadProperty(QStringLiteral("Enabled"), true)); });
    tolerant([&] { Font(bag.ReadProperty(QStringLiteral("Font"), Ambient().Font())); });
    tolerant([&] { AllowColumnReorder(bag.ReadProperty(QStringLiteral("AllowColumnReorder"), false)); });
    tolerant([&] { Arrange(ListArrangeConstants(bag.ReadProperty(QStringLiteral("Arrange"), int32_t(0)))); });
    tolerant([&] { AutoRedraw(bag.ReadProperty(QStringLiteral("AutoRedraw"), false)); });
    tolerant([&] { Checkboxes(bag.ReadProperty(QStringLiteral("Checkboxes"), false)); });
    tolerant([&] { FullRowSelect(bag.ReadProperty(QStringLiteral("FullRowSelect"), true)); });
    tolerant([&] { GridLines(bag.ReadProperty(QStringLiteral("GridLines"), false)); });
    tolerant([&] { HideColumnHeaders(bag.ReadProperty(QStringLiteral("HideColumnHeaders"), false)); });
    tolerant([&] { HideSelection(bag.ReadProperty(QStringLiteral("HideSelection"), false)); });
    tolerant([&] { HotTracking(bag.ReadProperty(QStringLiteral("HotTracking"), false)); });
    tolerant([&] { HoverSelection(bag.ReadProperty(QStringLiteral("HoverSelection"), false)); });
    tolerant([&] {
        LabelEdit(ListLabelEditConstants(bag.ReadProperty(QStringLiteral("LabelEdit"), int32_t(0))));
    });
    tolerant([&] { LabelWrap(bag.ReadProperty(QStringLiteral("LabelWrap"), true)); });
    tolerant([&] { Sorted(bag.ReadProperty(QStringLiteral("Sorted"), false)); });
    tolerant([&] {
        SortOrder(ListSortOrderConstants(bag.ReadProperty(QStringLiteral("SortOrder"), int32_t(0))));
    });
    // Only stores the path; no folder is read while properties load, so the filters read further
    // down still apply to the first listing.
    tolerant([&] { Path(bag.ReadProperty(QStringLiteral("Path"), kDefaultPath)); });
    tolerant([&] { View(ListViewConstants(bag.ReadProperty(QStringLiteral("View"), int32_t(3)))); });
    tolerant(
        [&] { OLEDropMode(OLEDropConstants(bag.ReadProperty(QStringLiteral("OLEDropMode"), int32_t(1)))); });
    tolerant(
        [&] { OLEDragMode(OLEDragConstants(bag.ReadProperty(QStringLiteral("OLEDragMode"), int32_t(1)))); });
    tolerant([&] { ShowHiddenFiles(bag.ReadProperty(QStringLiteral("ShowHiddenFiles"), false)); });
    tolerant([&] { ShowSystemFiles(bag.ReadProperty(QStringLiteral("ShowSystemFiles"), false)); });
    tolerant([&] { HideFileTypes(bag.ReadProperty(QStringLiteral("HideFileTypes"), QString())); });
    tolerant([&] { RecyclePath(bag.ReadProperty(QStringLiteral("RecyclePath"), QString())); });
    tolerant([&] { Picture(bag.ReadProperty(QStringLiteral("Picture"), std::shared_ptr<StdPicture>())); });
}

void FolderList::UserControl_WriteProperties(PropertyBag& bag)
{
    tolerant([&] { bag.WriteProperty(QStringLiteral("BackColor"), BackColor(), kDefaultBackColor); });
    tolerant([&] { bag.WriteProperty(QStringLiteral("ForeColor"), ForeColor(), kDefaultForeColor); });
    tolerant([&] { bag.WriteProperty(QStringLiteral("Enabled"), Enabled(), true); });
    tolerant([&] { bag.WriteProperty(QStringLiteral("Font"), Font(), Ambient().Font()); });
    tolerant([&] { bag.WriteProperty(QStringLiteral("AllowColumnReorder"), AllowColumnReorder(), false); });
    tolerant([&] { bag.WriteProperty(QStringLiteral("Arrange"), int32_t(Arrange()), int32_t(0)); });
    tolerant([&] { bag.WriteProperty(QStringLiteral("AutoRedraw"), AutoRedraw(), false); });
    tolerant([&] { bag.WriteProperty(QStringLiteral("Checkboxes"), Checkboxes(), false); });
    tolerant([&] { bag.WriteProperty(QStringLiteral("FullRowSelect"), FullRowSelect(), true); });
    tolerant([&] { bag.WriteProperty(QStringLiteral("GridLines"), GridLines(), false); });
    tolerant([&] { bag.WriteProperty(QStringLiteral("HideColumnHeaders"), HideColumnHeaders(), false); });
    tolerant([&] { bag.WriteProperty(QStringLiteral("HideSelection"), HideSelection(), false); });
    tolerant([&] { bag.WriteProperty(QStringLiteral("HotTracking"), HotTracking(), false); });
    tolerant([&] { bag.WriteProperty(QStringLiteral("HoverSelection"), HoverSelection(), false); });
    tolerant([&] { bag.WriteProperty(QStringLiteral("LabelEdit"), int32_t(LabelEdit()), int32_t(0)); });
    tolerant([&] { bag.WriteProperty(QStringLiteral("LabelWrap"), LabelWrap(), true); });
    tolerant([&] { bag.WriteProperty(QStringLiteral("Sorted"), Sorted(), false); });
    tolerant([&] { bag.WriteProperty(QStringLiteral("SortOrder"), int32_t(SortOrder()), int32_t(0)); });
    tolerant([&] { bag.WriteProperty(QStringLiteral("Path"), Path(), kDefaultPath); });
    tolerant([&] { bag.WriteProperty(QStringLiteral("View"), int32_t(View()), int32_t(3)); });
    tolerant([&] { bag.WriteProperty(QStringLiteral("Language"), int32_t(Language()), int32_t(0)); });
    tolerant([&] { bag.WriteProperty(QStringLiteral("OLEDropMode"), int32_t(OLEDropMode()), int32_t(1)); });
    tolerant([&] { bag.WriteProperty(QStringLiteral("OLEDragMode"), int32_t(OLEDragMode()), int32_t(1)); });
    tolerant([&] { bag.WriteProperty(QStringLiteral("ShowHiddenFiles"), ShowHiddenFiles(), false); });
    tolerant([&] { bag.WriteProperty(QStringLiteral("ShowSystemFiles"), ShowSystemFiles(), false); });
    tolerant([&] { bag.WriteProperty(QStringLiteral("HideFileTypes"), HideFileTypes(), QString()); });
    tolerant([&] { bag.WriteProperty(QStringLiteral("RecyclePath"), RecyclePath(), QString()); });
    tolerant([&] { bag.WriteProperty(QStringLiteral("Picture"), Picture(), std::shared_ptr<StdPicture>()); });
}

void FolderList::UserControl_Resize()
{
    tolerant([&] { d->layout(); });
}

void FolderList::UserControl_Terminate()
{
    // Items go together with their rows, so no item is left holding an index into an empty vector.
    d->lsvItems->ListItems().Clear();
    d->rows.clear();
}

void FolderList::BuildColumns()
{
    KestControls::ListView& lv = *d->lsvItems;
    // Hidden while the columns are rebuilt, so the half-built list is not seen.
    lv.setVisible(false);
    lv.ColumnHeaders().Clear();
    lv.ListItems().Clear();
    d->rows.clear();
    // Five pixels are held back, and the shares below add up to the rest. At 15 units per pixel, a
    // list 5505 wide leaves 5430: 1629 for the name, 1086 for the size, 543 for the type and 1086
    // for each time.
    const float w = std::round(lv.Width() - 5 * Screen::TwipsPerPixelX());
    lv.ColumnHeaders().Add({}, {}, QStringLiteral("File Name"), 0.3f * w, ColumnHeader::lvwColumnLeft);
    lv.ColumnHeaders().Add({}, {}, QStringLiteral("Size"), 0.2f * w, ColumnHeader::lvwColumnRight);
    lv.ColumnHeaders().Add({}, {}, QStringLiteral("Type"), 0.1f * w, ColumnHeader::lvwColumnLeft);
    lv.ColumnHeaders().Add({}, {}, QStringLiteral("Created"), 0.2f * w, ColumnHeader::lvwColumnLeft);
    lv.ColumnHeaders().Add({}, {}, QStringLiteral("Modified"), 0.2f * w, ColumnHeader::lvwColumnLeft);
    lv.FullRowSelect(false);
    lv.Sorted(true);
    // The list starts sorted by Type, ascending, so items added by populate() are grouped by type.
    lv.SortKey(2);
    lv.SortOrder(0);
    lv.Icons(d->large);
    lv.SmallIcons(d->small);
    lv.setVisible(true);
    lv.Arrange(KestControls::ListView::lvwAutoTop);
}

void FolderList::FitColumns()
{
    KestControls::ColumnHeaders& columns = d->lsvItems->ColumnHeaders();
    float total = 0;
    for (int32_t i = 1; i <= columns.Count(); ++i)
        total += std::round(columns(i).Width());
    // Spreads the spare width evenly, keeping 120 units back. A list 5970 wide with columns
    // totalling 5430 has 420 to spare, 84 for each of five columns. A negative result narrows them
    // instead, and at a perfect fit nothing changes, so repeated calls settle.
    float extra = std::nearbyint(d->lsvItems->Width() - total - 120);
    // The count is tested because a host can remove all columns through ColumnHeaders().
    if (columns.Count() > 0)
        extra = std::nearbyint(extra / float(columns.Count()));
    for (int32_t i = 1; i <= columns.Count(); ++i)
        columns(i).Width(columns(i).Width() + extra);
}

QDateTime FolderList::OpenTimeStamp() const
{
    return d->openTimeStamp;
}

void FolderList::OpenTimeStamp(const QDateTime& value)
{
    // Lasts until the next listing, when populate() puts in the folder's own time.
    d->openTimeStamp = value;
}

int32_t FolderList::OpenFolderSize() const
{
    return d->openFolderSize;
}

void FolderList::OpenFolderSize(int32_t value)
{
    // Just a value held for the host; populate() does not update it.
    d->openFolderSize = value;
}

QString FolderList::RootFolder() const
{
    return d->rootFolder;
}

void FolderList::RootFolder(const QString& value)
{
    // Used by GoBack() as the folder it will not go above. It raises no PropertyChanged and is not
    // among the saved properties.
    d->rootFolder = value;
}

int32_t FolderList::GetSize()
{
    if (d->path.isEmpty() || !file::Exists(d->path))
        return 0;
    // A walker of its own, so StopLoad() and Cancel do not reach it. It counts hidden and system
    // files whatever the list's own filters say.
    DirRecurse walk;
    const double megabytes
        = std::nearbyint(walk.GetFolderSize(d->path, true, QStringLiteral("*.*"),
                             DirRecurse::attrHidden | DirRecurse::attrSystem | DirRecurse::attrDirectory)
            / 1048576.0);
    // Limited before the cast, since converting a double beyond the integer's range is undefined.
    return megabytes > double(INT32_MAX) ? INT32_MAX : int32_t(megabytes);
}

QString FolderList::FolderLocation(int32_t& lFolder)
{
    return Services::get<VolumesService>().specialFolder(lFolder);
}

void FolderList::SetFolderLocation(int32_t lFolder)
{
    // Set without the Path setter, so no PropertyChanged is raised. If the lookup gives an empty
    // path, Populate() leaves the previous rows on show.
    d->path = FolderLocation(lFolder);
    Populate();
}

void FolderList::StopLoad()
{
    // The loop in populate() stops at its next check and keeps the rows added so far.
    d->cancel = true;
    d->isLoading = false;
}

bool FolderList::Cancel() const
{
    return d->cancel;
}

void FolderList::Cancel(bool value)
{
    d->cancel = value;
}

bool FolderList::IsLoading() const
{
    return d->isLoading;
}

void FolderList::IsLoading(bool value)
{
    d->isLoading = value;
}

int32_t FolderList::SelectedIndex() const
{
    const ListItem* item = d->selected();
    // 0 stands for no selection.
    return item ? item->Index() : 0;
}

QString FolderList::SelectedItem() const
{
    const ListItem* item = d->selected();
    // Trimmed for display, so it may differ from the real name; SelectedFile() and SelectedPath()
    // give text fit for opening the file.
    return item ? item->Text().trimmed() : QString();
}

QString FolderList::SelectedFile() const
{
    const ListItem* item = d->selected();
    const Row* row = item ? d->rowOf(*item) : nullptr;
    // A name that its text cannot represent gives an empty result, because the text would name a
    // different file or none.
    if (!item || (row && !row->rawName.isEmpty()))
        return {};
    // Not trimmed: blanks at the ends belong to the name, and without them it names another file.
    return FileSystemMod::AddBackslash(d->path) + item->Text();
}

QString FolderList::SelectedPath() const
{
    const ListItem* item = d->selected();
    const Row* row = item ? d->rowOf(*item) : nullptr;
    if (!item || (row && !row->rawName.isEmpty()))
        return {};
    return item->Tag();
}

bool FolderList::ItemSelected() const
{
    return ListCount() > 0 && d->selected() != nullptr;
}

int32_t FolderList::SelectedID() const
{
    const ListItem* item = d->selected();
    if (!item)
        return 0;
    double value = 0;
    tolerant([&] { value = std::nearbyint(Val(item->Tag())); });
    // Anything outside the 32-bit range gives 0, and so does a value that is not a number, since
    // it fails both comparisons.
    return value >= double(INT32_MIN) && value <= double(INT32_MAX) ? int32_t(value) : 0;
}

int32_t FolderList::ItemsSelectedCount() const
{
    QAbstractItemView* view = d->lsvItems->itemView();
    // A view without a selection model counts as nothing selected.
    return view->selectionModel() ? int32_t(view->selectionModel()->selectedRows().size()) : 0;
}

int32_t FolderList::ListCount() const
{
    return d->lsvItems->ListItems().Count();
}

void FolderList::SelectAllInList()
{
    // Without multiple selection the call does nothing.
    if (d->lsvItems->MultiSelect())
        d->lsvItems->itemView()->selectAll();
}

QString FolderList::RecyclePath() const
{
    return d->recyclePath;
}

void FolderList::RecyclePath(const QString& value)
{
    d->recyclePath = value;
    emit PropertyChanged(QStringLiteral("RecyclePath"));
}

bool FolderList::ShowHiddenFiles() const
{
    return d->showHidden;
}

void FolderList::ShowHiddenFiles(bool value)
{
    // Takes effect at the next Populate(); the rows already shown stay as they are.
    d->showHidden = value;
    emit PropertyChanged(QStringLiteral("ShowHiddenFiles"));
}

bool FolderList::ShowSystemFiles() const
{
    return d->showSystem;
}

void FolderList::ShowSystemFiles(bool value)
{
    d->showSystem = value;
    emit PropertyChanged(QStringLiteral("ShowSystemFiles"));
}

QString FolderList::HideFileTypes() const
{
    return d->hideFileTypes;
}

void FolderList::HideFileTypes(const QString& value)
{
    d->hideFileTypes = value;
    emit PropertyChanged(QStringLiteral("HideFileTypes"));
}

// The list view's own properties, passed through and reported to the host.
#define KEST_PASS(Type, Name)                                                                                \
    Type FolderList::Name() const                                                                            \
    {                                                                                                        \
        return d->lsvItems->Name();                                                                          \
    }                                                                                                        \
    void FolderList::Name(Type value)                                                                        \
    {                                                                                                        \
        d->lsvItems->Name(value);                                                                            \
        emit PropertyChanged(QStringLiteral(#Name));                                                         \
    }

// No copy is kept in Private, so these getters also show what BuildColumns() sets on the list
// directly, such as FullRowSelect turning false, for which no PropertyChanged is raised.
KEST_PASS(OLE_COLOR, BackColor)
KEST_PASS(OLE_COLOR, ForeColor)
KEST_PASS(bool, AllowColumnReorder)
KEST_PASS(bool, Checkboxes)
KEST_PASS(bool, FullRowSelect)
KEST_PASS(bool, GridLines)
KEST_PASS(bool, HideColumnHeaders)
KEST_PASS(bool, HideSelection)
KEST_PASS(bool, HotTracking)
KEST_PASS(bool, HoverSelection)
KEST_PASS(bool, LabelWrap)
KEST_PASS(bool, Sorted)
#undef KEST_PASS

#define KEST_PASS_ENUM(Type, Name)                                                                           \
    Type FolderList::Name() const                                                                            \
    {                                                                                                        \
        return Type(d->lsvItems->Name());                                                                    \
    }                                                                                                        \
    void FolderList::Name(Type value)                                                                        \
    {                                                                                                        \
        d->lsvItems->Name(int32_t(value));                                                                   \
        emit PropertyChanged(QStringLiteral(#Name));                                                         \
    }

KEST_PASS_ENUM(ListArrangeConstants, Arrange)
KEST_PASS_ENUM(ListLabelEditConstants, LabelEdit)
KEST_PASS_ENUM(ListSortOrderConstants, SortOrder)
KEST_PASS_ENUM(ListViewConstants, View)
KEST_PASS_ENUM(OLEDropConstants, OLEDropMode)
KEST_PASS_ENUM(OLEDragConstants, OLEDragMode)
#undef KEST_PASS_ENUM

bool FolderList::Enabled() const
{
    return Surface().Enabled();
}

void FolderList::Enabled(bool value)
{
    Surface().Enabled(value);
    emit PropertyChanged(QStringLiteral("Enabled"));
}

std::shared_ptr<StdFont> FolderList::Font() const
{
    return d->lsvItems->Font();
}

void FolderList::Font(const std::shared_ptr<StdFont>& value)
{
    d->lsvItems->Font(value);
    emit PropertyChanged(QStringLiteral("Font"));
}

void FolderList::Refresh()
{
    // Repaints and fits the layout again but does not read the folder; Populate() does that.
    d->lsvItems->Refresh();
    tolerant([&] { d->layout(); });
}

bool FolderList::AutoRedraw() const
{
    return Surface().AutoRedraw();
}

void FolderList::AutoRedraw(bool value)
{
    Surface().AutoRedraw(value);
    emit PropertyChanged(QStringLiteral("AutoRedraw"));
}

ImageList* FolderList::ColumnHeaderIcons() const
{
    return d->lsvItems->ColumnHeaderIcons();
}

void FolderList::ColumnHeaderIcons(ImageList* value)
{
    d->lsvItems->ColumnHeaderIcons(value);
    emit PropertyChanged(QStringLiteral("ColumnHeaderIcons"));
}

ColumnHeaders& FolderList::ColumnHeaders()
{
    return d->lsvItems->ColumnHeaders();
}

void FolderList::PopupMenu(
    QMenu* Menu, const QVariant&, const QVariant& X, const QVariant& Y, const QVariant& DefaultMenu)
{
    if (!Menu)
        return;
    // A missing coordinate counts as 0, so without both the menu opens at the control's top left
    // corner. Given ones are converted to pixels first.
    const QPoint at(
        X.isValid() ? Screen::pixelsX(X.toDouble()) : 0, Y.isValid() ? Screen::pixelsY(Y.toDouble()) : 0);
    if (auto* fallback = DefaultMenu.value<QAction*>())
        Menu->setDefaultAction(fallback);
    // popup() returns at once, so the menu is still open when this method ends and must outlive
    // the call.
    Menu->popup(mapToGlobal(at));
}

QString FolderList::Path() const
{
    return d->path;
}

void FolderList::Path(const QString& value)
{
    d->path = value;
    emit PropertyChanged(QStringLiteral("Path"));
}

bool FolderList::Populate()
{
    tolerant([&] { d->populate(); });
    // Returned whether or not the listing worked: exceptions are dropped above, so the result says
    // nothing about success.
    return false;
}

bool FolderList::Populate(bool&)
{
    // The argument is neither read nor written.
    return Populate();
}

UILanguage FolderList::Language() const
{
    return d->language;
}

void FolderList::Language(UILanguage value)
{
    d->language = value;
    // Rebuilding the columns also empties the list and resets sorting, arrangement and full-row
    // selection; the path is kept.
    tolerant([&] { BuildColumns(); });
    emit PropertyChanged(QStringLiteral("Language"));
}

ListView& FolderList::ListView()
{
    return *d->lsvItems;
}

void FolderList::ListView(const QVariant&)
{
    // The list cannot be replaced: the value is ignored and only the notification is sent.
    emit PropertyChanged(QStringLiteral("ListView"));
}

void FolderList::OLEDrag()
{
    d->lsvItems->OLEDrag();
}

std::shared_ptr<StdPicture> FolderList::Picture() const
{
    return d->lsvItems->Picture();
}

void FolderList::Picture(const std::shared_ptr<StdPicture>& value)
{
    d->lsvItems->Picture(value);
    emit PropertyChanged(QStringLiteral("Picture"));
}

bool FolderList::IsDirectory() const
{
    const QString path = SelectedPath();
    // With a separator at the end, file::Exists() accepts only a folder, so a plain file gives
    // false. It also leaves the last component empty, so "*" or "?" in a folder's name is not
    // taken as a wildcard.
    return !path.isEmpty() && file::Exists(FileSystemMod::AddBackslash(path));
}

ListItems& FolderList::ListItems()
{
    return d->lsvItems->ListItems();
}

namespace {

// The folder above `path`; "" above the root.
QString parentOf(const QString& path)
{
    QString p = path;
    // Trailing separators go first, or the last one would be found as the split point:
    // "/home/user/" gives "/home", not "/home/user".
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    if (p == QLatin1String("/") || p.isEmpty())
        return {};
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    // A separator at the very start means the parent is the root: "/home" gives "/", where cutting
    // before it would leave nothing.
    return slash == 0 ? QStringLiteral("/") : p.left(slash);
}

} // namespace

void FolderList::GoBack()
{
    const QString parent = parentOf(d->path);
    // An empty RootFolder sets no root (with "/" for a separator it would otherwise name "/").
    if (!d->rootFolder.isEmpty()
        && FileSystemMod::AddBackslash(d->path) == FileSystemMod::AddBackslash(d->rootFolder)) {
        d->path = d->rootFolder;
        Populate();
        return;
    }
    // At the top, or when the parent no longer exists, the present path and listing stay.
    if (parent.isEmpty() || !file::Exists(FileSystemMod::AddBackslash(parent)))
        return;
    d->path = parent;
    Populate();
    QString path = d->path;
    emit PathChanged(path);
    // Handlers run after the parent is listed, and the local value is stored once they return. A
    // path that a handler sets through Path() is therefore overwritten here.
    d->path = path;
}

QString FolderList::GetOrginalFileName(QString& RecycledFile) const
{
    const qsizetype dot = RecycledFile.indexOf(QLatin1Char('.'));
    // Drops everything up to the first dot: "12.report.txt" gives "report.txt". A name without a
    // dot comes back whole.
    return dot < 0 ? RecycledFile : RecycledFile.mid(dot + 1);
}

ImageList& FolderList::LargeIcons()
{
    return *d->large;
}

ImageList& FolderList::SmallIcons()
{
    return *d->small;
}

} // namespace KestControls
