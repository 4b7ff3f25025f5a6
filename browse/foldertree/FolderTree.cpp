// SPDX-License-Identifier: MIT
#include "browse/foldertree/FolderTree.h"

#include "browse/foldertree/FolderReading_p.h"
#include "browse/treebackground/cTVBackground.h"
#include "browse/treecommon/FolderTreeImages.h"
#include "browse/treecommon/TreeCommon.h"
#include "browse/treedrag/TreeDragEngine.h"
#include "browse/treeview/TreeView.h"
#include "foundation/commoncontrols/ImageList.h"
#include "foundation/core/KestError.h"
#include "foundation/host/children/TimerControl.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/filemoves/FileMovesService.h"
#include "foundation/host/services/messagebox/MessageBoxService.h"
#include "foundation/host/services/volumes/VolumesService.h"

#include <QApplication>
#include <QFileInfo>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QProgressDialog>
#include <QScopeGuard>
#include <sys/stat.h>

namespace KestControls {

// Shows the desktop, the personal folder and the mounted volumes as a tree and keeps its nodes in
// step with the disk through renames and drops. Enumerate clears the tree and LoadTree adds the
// fixed top nodes; deeper levels are read only when a node is expanded, a placeholder child
// marking those still to be read. Paths are not stored in nodes but built by climbing to the
// nearest node whose key is a folder. Private holds the state and serves the drag engine, and the
// enumerated flag keeps expanding and dragging off until LoadTree has run.
const QString FolderTree::DesktopText = QStringLiteral("Desktop");
const QString FolderTree::ComputerText = QStringLiteral("Computer");
const QString FolderTree::InvalidNameMessage = QStringLiteral("Error. Enter a valid file name (or Esc).");

namespace {

// Holds the raw bytes of a file name that is not valid UTF-8. Nodes without this data use their
// text as the name; see nativeName.
constexpr int kNativeNameRole = Qt::UserRole + 1;
const QString kDesktopKey = QStringLiteral("Desktop");
const QString kComputerKey = QStringLiteral("MyComputer");

// Returns a key of the tree's image list. The switch has no default label, so a compiler can warn
// when a new drive kind is added; Unknown leaves the switch and gets "hd".
QString imageOfVolume(VolumesService::DriveKind kind)
{
    switch (kind) {
    case VolumesService::DriveKind::Removable:
        return QStringLiteral("rem");
    case VolumesService::DriveKind::Fixed:
        return QStringLiteral("hard drive");
    case VolumesService::DriveKind::Remote:
        return QStringLiteral("rte");
    case VolumesService::DriveKind::Optical:
        return QStringLiteral("cd rom");
    case VolumesService::DriveKind::RamDisk:
        return QStringLiteral("ram");
    case VolumesService::DriveKind::Unknown:
        break;
    }
    return QStringLiteral("hd");
}

// A node whose key is a folder of the file system (a volume or the personal folder).
bool isFolderKey(const QString& key)
{
    // Only top nodes are added with such a key. The entries read from disk get an empty key, and
    // "Desktop" and "MyComputer" do not start with "/".
    return key.startsWith(QLatin1Char('/'));
}

bool entryExists(const QString& path)
{
    // lstat does not follow links, so a link whose target is gone still counts as an entry.
    struct stat info { };
    return ::lstat(path.toUtf8().constData(), &info) == 0;
}

// A label must name one entry inside its folder.
bool isValidName(const QString& name)
{
    // A "/" would make the rename a move into another folder, "." and ".." name folders that
    // already exist, and a zero character would end the path early in system calls.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

} // namespace

// The state of the control, and the view of it that the drag engine works with. The widgets and
// timers are created with the control as their parent, so Qt deletes them with it and the raw
// pointers here own nothing.
class FolderTree::Private final : public TreeDragOwner {
public:
    explicit Private(FolderTree* control)
        : q(control)
        , tv(new TreeView(control))
        , imageList1(new KestControls::ImageList(control))
        , autoScroll(new TimerControl(control))
        , autoExpand(new TimerControl(control))
        , timer2(new TimerControl(control))
        , background(new cTVBackground(control))
        , engine(*this)
    {
        tv->setObjectName(QStringLiteral("TV"));
        imageList1->setObjectName(QStringLiteral("ImageList1"));
        // The short image keys used throughout, such as "cl" and "op" for a folder, are looked up
        // in the list filled here.
        FolderTreeImages::fill(*imageList1);
        autoScroll->setObjectName(QStringLiteral("tmrAutoScroll"));
        autoScroll->Enabled(false);
        autoScroll->Interval(100);
        autoExpand->setObjectName(QStringLiteral("tmrAutoExpand"));
        autoExpand->Enabled(false);
        autoExpand->Interval(1000);
        timer2->setObjectName(QStringLiteral("Timer2"));
        timer2->Enabled(false);
        timer2->Interval(100);
    }

    // ---- TreeDragOwner --------------------------------------------------------------------------
    TreeView& dragTree() override { return *tv; }
    TimerControl& autoScrollTimer() override { return *autoScroll; }
    TimerControl& autoExpandTimer() override { return *autoExpand; }
    bool dragEnabled() const override { return keys.dragDropEnable; }
    // Dragging waits for LoadTree: before it the tree holds only placeholder content, and the band
    // and thresholds are still unset.
    bool dragReady() const override { return enumerated; }
    int scrollBand() const override { return band; }
    QSize dragThresholds() const override { return thresholds; }
    QString dragIconKey(const Node& node) const override
    {
        return node.Text().endsWith(QLatin1String(".zip"), Qt::CaseInsensitive) ? QStringLiteral("zip")
                                                                                : QStringLiteral("cl");
    }
    bool reportError(const QString& label, const std::exception& error) override
    {
        return TreeCommon::reportError(label, error);
    }
    void dropNode(Node& dragged, Node& target) override;

    // ---- Helpers --------------------------------------------------------------------------------
    // Runs a trapped step: true to go on (it worked, or the user chose Retry), false to leave.
    template <class Step> bool step(const char* label, Step&& body)
    {
        // Retry does not run the body again; the caller just goes on with its next statement. The
        // body may therefore have been left half done even when this returns true. Exceptions that
        // do not derive from std::exception pass through.
        try {
            body();
            return true;
        } catch (const std::exception& error) {
            return reportError(QString::fromLatin1(label), error);
        }
    }

    // The nearest node, from `node` up, that stands for a folder of the file system.
    static const Node* anchorOf(const Node* node)
    {
        // The climb starts at the node itself, so a volume is its own anchor. The Desktop and
        // Computer nodes have none and give null.
        for (const Node* up = node; up; up = up->Parent())
            if (isFolderKey(up->Key()))
                return up;
        return nullptr;
    }

    bool isFileName(const QString& text) const
    {
        // Decides by extension alone, without looking at the disk: with the filter "*.txt;*.zip",
        // "notes.TXT" counts as a file and "notes" does not. The path functions use this to choose
        // whether a path ends in "/".
        const QString ext = GetExt(text);
        if (ext.isEmpty())
            return false;
        for (const QString& pattern : filters)
            if (GetExt(pattern) == ext)
                return true;
        return false;
    }

    bool matchesFilter(const QString& name) const
    {
        for (const QString& pattern : filters)
            if (matchesPattern(name, pattern))
                return true;
        return false;
    }

    static bool notYetRead(const Node* node)
    {
        // A placeholder is a single child without children. A folder already read whose only child
        // has no children looks the same and is simply read again, so callers must not take true
        // as proof that nothing was read.
        return node->Children() == 1 && node->Child()->Children() == 0;
    }

    // The empty child gives the node something to expand, which is what later brings the call to
    // TV_Expand.
    void addPlaceholder(Node* node) { tv->Nodes().Add(node, Nodes::tvwChild); }

    void showError(const FileMovesService::Outcome& outcome)
    {
        Services::get<MessageBoxService>().show(
            QStringLiteral("Error %1: %2").arg(outcome.error).arg(outcome.message), MsgBoxStyleBits::Critical,
            QString());
    }

    // The index is persistent, so it turns invalid when its node is removed and this then gives
    // null instead of a dead node.
    Node* editNode() const { return editing.isValid() ? tv->nodeOfIndex(editing) : nullptr; }

    FolderTree* q;
    TreeView* const tv;
    KestControls::ImageList* const imageList1;
    TimerControl* const autoScroll;
    TimerControl* const autoExpand;
    TimerControl* const timer2;
    cTVBackground* const background;
    // Built with a reference to this object before the members below it exist, so its constructor
    // must not ask for dragEnabled() or dragReady(), which read them.
    TreeDragEngine engine;

    TreeCommon::TreeKeys keys { DefaultFileFilter };
    // The file filter split at ";". It is filled by Enumerate and not by the FileFilter setter.
    QStringList filters;
    QString path;
    QString personalFolder;
    QString savedLabel;
    QPersistentModelIndex editing; // the node whose label edit began last, while it runs
    int band = 0;
    QSize thresholds;
    bool enumerated = false;
    std::shared_ptr<StdPicture> picture;
};

FolderTree::FolderTree(QWidget* parent, Creation how)
    : UserControl(parent)
    , d(std::make_unique<Private>(this))
{
    // Keyboard focus given to the control goes to the tree inside it.
    setFocusProxy(d->tv);
    connect(d->tv, &TreeView::Expand, this, [this](Node* node) { TV_Expand(node); });
    connect(d->tv, &TreeView::BeforeLabelEdit, this, [this](int16_t& cancel) { TV_BeforeLabelEdit(cancel); });
    connect(d->tv, &TreeView::AfterLabelEdit, this,
        [this](int16_t& cancel, QString& newString) { TV_AfterLabelEdit(cancel, newString); });
    connect(
        d->tv, &TreeView::KeyUp, this, [this](int16_t& keyCode, int16_t shift) { TV_KeyUp(keyCode, shift); });
    connect(d->tv, &TreeView::KeyDown, this,
        [this](int16_t& keyCode, int16_t shift) { emit KeyDown(keyCode, shift); });
    connect(d->tv, &TreeView::KeyPress, this, [this](int16_t& keyAscii) {
        // The engine sees keys and mouse events first; when it returns false it has used the event
        // and the host is not told.
        if (d->engine.keyPress(keyAscii))
            emit KeyPress(keyAscii);
    });
    connect(d->tv, &TreeView::Click, this, [this] {
        // The path is updated before the signal goes out, so a host that reads Path in its handler
        // gets the node just clicked.
        if (Node* selected = d->tv->SelectedItem())
            d->path = BuildFullPath(selected);
        emit Click();
    });
    connect(d->tv, &TreeView::NodeClick, this, [this](Node* node) {
        d->path = BuildFullPath(node);
        emit NodeClick(node);
    });
    connect(d->tv, &TreeView::NodeCheck, this, [this](Node* node) { emit NodeCheck(node); });
    connect(d->tv, &TreeView::DblClick, this, [this] { emit DblClick(); });
    // The tree reports twips and the engine works in pixels: at 15 twips per pixel, 150 becomes
    // 10. Fractions are cut off.
    const auto pixels = [](float x, float y) {
        return QPoint(int(x / Screen::TwipsPerPixelX()), int(y / Screen::TwipsPerPixelY()));
    };
    connect(
        d->tv, &TreeView::MouseDown, this, [this, pixels](int16_t button, int16_t shift, float x, float y) {
            if (d->engine.mouseDown(button, pixels(x, y)))
                emit MouseDown(button, shift, x, y);
        });
    connect(
        d->tv, &TreeView::MouseMove, this, [this, pixels](int16_t button, int16_t shift, float x, float y) {
            if (d->engine.mouseMove(button, pixels(x, y)))
                emit MouseMove(button, shift, x, y);
        });
    connect(d->tv, &TreeView::MouseUp, this, [this, pixels](int16_t button, int16_t shift, float x, float y) {
        if (d->engine.mouseUp(pixels(x, y)))
            emit MouseUp(button, shift, x, y);
    });
    connect(d->autoScroll, &TimerControl::Timer, this, [this] { d->engine.autoScrollTick(); });
    connect(d->autoExpand, &TimerControl::Timer, this, [this] { d->engine.autoExpandTick(); });
    connect(d->timer2, &TimerControl::Timer, this, [this] { Timer2_Timer(); });
    // Comes last because initialising raises the control's own lifecycle steps, which use d and
    // the connected children.
    initialize(how);
}

FolderTree::~FolderTree()
{
    terminate();
    // The children outlive this part of the object: their signals must not reach it.
    for (QObject* child : { static_cast<QObject*>(d->tv), static_cast<QObject*>(d->autoScroll),
             static_cast<QObject*>(d->autoExpand), static_cast<QObject*>(d->timer2) })
        QObject::disconnect(child, nullptr, this, nullptr);
    d->background->Detach();
}

// ---- Lifecycle ----------------------------------------------------------------------------------

void FolderTree::UserControl_Initialize()
{
    Surface().BackColor(SurfaceColor);
    resize(Screen::pixelsX(DesignWidth), Screen::pixelsY(DesignHeight));
    d->background->Attach(d->tv, this);
    d->tv->ImageList(d->imageList1);
    // The look until the host enumerates.
    TreeCommon::showPlaceholder(*d->tv, objectName());
}

void FolderTree::UserControl_InitProperties()
{
    TreeCommon::namePlaceholder(*d->tv, objectName(), d->enumerated);
    d->path.clear();
    TreeCommon::initProperties(d->keys, *d->tv, Ambient().Font());
}

void FolderTree::UserControl_ReadProperties(PropertyBag& bag)
{
    TreeCommon::namePlaceholder(*d->tv, objectName(), d->enumerated);
    // Picture goes through the setter, so loading it also reaches the surface and the background
    // tile, as setting it from code does.
    TreeCommon::readProperties(
        bag, d->keys, *d->tv, Ambient().Font(),
        [this](const std::shared_ptr<StdPicture>& picture) { Picture(picture); }, Surface());
}

void FolderTree::UserControl_WriteProperties(PropertyBag& bag)
{
    TreeCommon::writeProperties(bag, d->keys, *d->tv, Ambient().Font(), d->picture, Surface());
}

void FolderTree::UserControl_Resize()
{
    d->tv->setGeometry(0, 0, width(), height());
}

// ---- Loading ------------------------------------------------------------------------------------

void FolderTree::Enumerate()
{
    // Clear has to come first: it empties the tree, so that the fixed keys added by LoadTree are
    // free again. The filters must be split before loading, since reading folders already tests
    // names against them.
    Clear();
    d->filters.clear();
    if (!d->keys.fileFilter.isEmpty())
        d->filters = d->keys.fileFilter.split(QLatin1Char(';'));
    LoadTree();
}

void FolderTree::LoadTree()
{
    Nodes& nodes = d->tv->Nodes();
    Node* root = nullptr;
    Node* firstFixed = nullptr;
    // All steps report under the same label. When one returns false the function leaves and keeps
    // the nodes added so far.
    const auto step = [this](auto&& body) { return d->step("LoadTree6", body); };
    if (!step([&] {
            d->tv->ImageList(d->imageList1);
            d->band = 32;
            const int distance = QApplication::startDragDistance();
            d->thresholds = QSize(distance, distance);
            // Must be set before the nodes are expanded at the end, because TV_Expand does nothing
            // while it is false.
            d->enumerated = true;
        }))
        return;
    if (!step([&] {
            root = &nodes.Add(nullptr, Nodes::tvwLast, kDesktopKey, DesktopText, QStringLiteral("dt"));
        }))
        return;
    if (!step([&] {
            d->personalFolder = Services::get<VolumesService>().personalFolder();
            if (d->personalFolder.isEmpty())
                return;
            // Keys of folder nodes need the closing "/", as the path functions put the names of
            // child entries straight after them.
            const QString key = d->personalFolder.endsWith(QLatin1Char('/'))
                ? d->personalFolder
                : d->personalFolder + QLatin1Char('/');
            QString text = QFileInfo(d->personalFolder).fileName();
            if (text.isEmpty())
                text = d->personalFolder;
            Node& personal = nodes.Add(root, Nodes::tvwChild, key, text, QStringLiteral("md"));
            if (hasSubDirectory(key.toUtf8()))
                d->addPlaceholder(&personal);
        }))
        return;
    Node* computer = nullptr;
    if (!step([&] {
            computer = &nodes.Add(root, Nodes::tvwChild, kComputerKey, ComputerText, QStringLiteral("mc"));
        }))
        return;
    for (const VolumesService::Volume& volume : Services::get<VolumesService>().volumes()) {
        if (!step([&] {
                if (nodes.exists(volume.rootPath))
                    return; // the personal folder may be a mount point too
                Node& drive = nodes.Add(computer, Nodes::tvwChild, volume.rootPath, volume.displayName,
                    imageOfVolume(volume.kind));
                // Remembers the first fixed volume in the order the service lists them, to open it
                // at the end.
                if (!firstFixed && volume.kind == VolumesService::DriveKind::Fixed)
                    firstFixed = &drive;
                // Volumes get a placeholder without a look inside, so starting up does not have to
                // read each drive. An empty one loses its placeholder on the first expand.
                d->addPlaceholder(&drive);
            }))
            return;
    }
    step([&] {
        if (firstFixed) {
            firstFixed->Expanded(true);
            firstFixed->EnsureVisible();
        }
        root->EnsureVisible();
        root->Expanded(true);
        computer->Expanded(true);
        d->tv->Refresh();
    });
}

void FolderTree::TV_Expand(Node* node)
{
    Screen::MousePointer(11);
    const auto restore = qScopeGuard([] { Screen::MousePointer(0); });
    d->step("TV_Expand", [&] {
        // Before the first Enumerate the tree only shows its placeholder look.
        if (!d->enumerated || !Private::notYetRead(node))
            return;
        // The placeholder goes before reading, so it does not stay among the real entries. Sorting
        // is off while they are added and is switched on once afterwards, which saves placing each
        // new node in order.
        d->tv->Nodes().Remove(node->Child());
        node->Sorted(false);
        EnumFilesUnder(node);
        node->Sorted(true);
    });
}

void FolderTree::EnumFilesUnder(Node* node)
{
    // No repaint per added node; one at the end.
    d->tv->setUpdatesEnabled(false);
    const auto show = qScopeGuard([this] { d->tv->setUpdatesEnabled(true); });
    QByteArray folder;
    // Nodes without a folder behind them give an empty path, and files give one without the
    // closing "/"; neither has entries to read.
    if (!d->step("EnumFilesUnder", [&] { folder = nativePath(node); }) || !folder.endsWith('/'))
        return;
    Nodes& nodes = d->tv->Nodes();
    nodes.beginBatch(node);
    // Kept open for the whole loop so that each subfolder can be opened relative to it. If it
    // cannot be opened, fd() is -1 and the lookup falls back to the full path.
    const FolderReading::OpenFolder open(folder);
    // Guards run in reverse order: the batch is closed first, then the folder, and painting is
    // switched on last, when the new nodes are in place. This holds on every way out, including an
    // exception.
    const auto attach = qScopeGuard([&] { nodes.endBatch(true); });
    // An unreadable folder simply has no children: nothing to report for each of them.
    FolderReading::forEachEntry(folder, [&](const QByteArray& name, FolderReading::Kind kind) {
        return d->step("EnumFilesUnder", [&] {
            const QString text = QString::fromUtf8(name);
            // Decoding replaces bad bytes, so the text cannot be turned back into the name: a lone
            // byte E9 becomes U+FFFD, which encodes as the three bytes EF BF BD and would name
            // another entry.
            const bool exact = QUtf8StringView(name).isValidUtf8();
            Node* child = nullptr;
            if (kind != FolderReading::Kind::File) {
                child = &nodes.Add(node, Nodes::tvwChild, QString(), text, QStringLiteral("cl"));
                child->ExpandedImage(QStringLiteral("op"));
                // A looped folder gets a node but no placeholder, so it cannot be opened and the
                // tree does not run in circles. An empty folder gets none either and so shows
                // nothing to expand.
                if (kind == FolderReading::Kind::Folder
                    && hasSubDirectoryAt(open.fd(), name, folder + name + '/'))
                    d->addPlaceholder(child);
            } else if (d->matchesFilter(text)) {
                // These four archive types have an image under their own extension; other files
                // that pass the filter share "new".
                const QString ext = GetExt(text);
                const bool known = ext == QLatin1String("zip") || ext == QLatin1String("cab")
                    || ext == QLatin1String("ace") || ext == QLatin1String("rar");
                child
                    = &nodes.Add(node, Nodes::tvwChild, QString(), text, known ? ext : QStringLiteral("new"));
                child->BackColor(0xFF0000);
                child->ForeColor(0xFFFFFF);
            }
            if (child && !exact)
                child->setData(0, kNativeNameRole, name); // the real bytes, for acting on it
        });
    });
}

bool FolderTree::hasSubDirectory(const QByteArray& folder) const
{
    // With -1 as the parent the folder is opened by its full path, and the name is not used.
    return hasSubDirectoryAt(-1, QByteArray(), folder);
}

bool FolderTree::hasSubDirectoryAt(int parent, const QByteArray& name, const QByteArray& folder) const
{
    bool found = false;
    FolderReading::forEachEntryAt(
        parent, name, folder, [&](const QByteArray& entry, FolderReading::Kind kind) {
            // Files that pass the filter count too, since they would become child nodes as well.
            // Returning false at the first hit ends the reading, so a large folder is not read to
            // its end. A folder that cannot be read gives false.
            found = kind != FolderReading::Kind::File || d->matchesFilter(QString::fromUtf8(entry));
            return !found;
        });
    return found;
}

// ---- Paths --------------------------------------------------------------------------------------

QByteArray FolderTree::nativeName(const Node* node)
{
    const QVariant stored = node->data(0, kNativeNameRole);
    return stored.isValid() ? stored.toByteArray() : node->Text().toUtf8();
}

QString FolderTree::BuildFullPath(const Node* node) const
{
    if (!node)
        return {};
    QString result;
    // Example: an anchor with the key "/data/" and nodes "docs" and "old" below it give
    // "/data/docs/old/". The names are joined with "/" whatever PathSeparator is set to; only
    // nodes without an anchor use the tree's own FullPath.
    if (const Node* anchor = Private::anchorOf(node)) {
        QStringList texts;
        for (const Node* up = node; up != anchor; up = up->Parent())
            texts.prepend(up->Text());
        result = anchor->Key() + texts.join(QLatin1Char('/'));
    } else {
        result = node->FullPath();
    }
    // Callers tell files from folders by the last character: "/data/docs/a.txt" is a file when
    // "txt" is among the filter's extensions, and all other paths end in "/". An anchor is always
    // treated as a folder, whatever its text.
    if (node != Private::anchorOf(node) && d->isFileName(node->Text()))
        return result;
    if (!result.endsWith(QLatin1Char('/')))
        result += QLatin1Char('/');
    return result;
}

QByteArray FolderTree::nativePath(const Node* node) const
{
    // The byte counterpart of BuildFullPath, for use with the file system: it takes nativeName for
    // each step, so names that are not valid UTF-8 keep their real bytes. Empty when no anchor is
    // found. Keep the rules for the closing "/" the same in both.
    const Node* anchor = Private::anchorOf(node);
    if (!anchor)
        return {};
    QByteArrayList names;
    for (const Node* up = node; up != anchor; up = up->Parent())
        names.prepend(nativeName(up));
    QByteArray result = anchor->Key().toUtf8() + names.join('/');
    if (node != anchor && d->isFileName(node->Text()))
        return result;
    if (!result.endsWith('/'))
        result += '/';
    return result;
}

QString FolderTree::GetExt(const QString& name)
{
    // Gives the part after the last dot in lower case, without the dot: "a.tar.GZ" gives "gz", and
    // both "name" and "name." give an empty text.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot == name.size() - 1)
        return {};
    return name.mid(dot + 1).toLower();
}

bool FolderTree::matchesPattern(const QString& name, const QString& pattern)
{
    // Iterative match with one saved "*" position: linear for ordinary patterns.
    qsizetype n = 0, p = 0, starP = -1, starN = 0;
    // Case folding makes letters match whatever their case, in plain text and inside brackets.
    const auto same = [](QChar a, QChar b) { return a.toCaseFolded() == b.toCaseFolded(); };
    // Matches the bracket class at pattern[p] against c; `end` gets the position after "]".
    const auto matchClass = [&](qsizetype at, QChar c, qsizetype& end) {
        qsizetype i = at + 1;
        bool negate = false;
        if (i < pattern.size() && pattern[i] == QLatin1Char('!')) {
            negate = true;
            ++i;
        }
        bool hit = false;
        const qsizetype start = i;
        // A "]" directly after "[" or "[!" is an ordinary character, not the end, so "[]a]"
        // matches "]" or "a".
        while (i < pattern.size() && (pattern[i] != QLatin1Char(']') || i == start)) {
            // Three characters such as "a-f" form a range. A "-" directly before the closing "]"
            // does not, so "[a-]" matches "a" or "-".
            if (i + 2 < pattern.size() && pattern[i + 1] == QLatin1Char('-')
                && pattern[i + 2] != QLatin1Char(']')) {
                const QChar low = pattern[i].toCaseFolded(), high = pattern[i + 2].toCaseFolded();
                const QChar folded = c.toCaseFolded();
                hit = hit || (folded >= low && folded <= high);
                i += 3;
            } else {
                hit = hit || same(pattern[i], c);
                ++i;
            }
        }
        if (i >= pattern.size()) {
            end = -1; // no closing bracket: the pattern is malformed and matches nothing
            return false;
        }
        end = i + 1;
        // With "[!a-c]" and "d" there is no hit but negate is set, so the class matches; with "b"
        // both are true and it does not.
        return hit != negate;
    };
    while (n < name.size()) {
        bool advanced = false;
        if (p < pattern.size()) {
            const QChar c = pattern[p];
            if (c == QLatin1Char('*')) {
                // The star first stands for no characters at all; the saved positions allow it to
                // take more when the rest does not fit.
                starP = p++;
                starN = n;
                continue;
            }
            if (c == QLatin1Char('?')) {
                advanced = true;
                ++p;
            } else if (c == QLatin1Char('#')) {
                if (name[n].isDigit()) {
                    advanced = true;
                    ++p;
                }
            } else if (c == QLatin1Char('[')) {
                qsizetype end = 0;
                if (matchClass(p, name[n], end)) {
                    advanced = true;
                    p = end;
                } else if (end < 0) {
                    // An unclosed bracket ends the whole match here, as trying again from the last
                    // star would only meet it again.
                    return false;
                }
            } else if (same(c, name[n])) {
                advanced = true;
                ++p;
            }
        }
        if (advanced) {
            ++n;
        } else if (starP >= 0) {
            // On a mismatch the last star takes one more character and the rest is tried again.
            // For "*.txt" and "a.b.txt": "a" fails against ".", so the star takes it; "." fits,
            // "b" fails against "t", and the star grows over "." and then "b"; from position 3 on
            // ".txt" fits to the end. Earlier stars need no second try, because the last one can
            // take up any difference.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left over can stand for nothing, so "a*" matches "a". Anything else left in the
    // pattern means no match.
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

// ---- Paths and clicks ---------------------------------------------------------------------------

QString FolderTree::Path() const
{
    return d->path;
}

void FolderTree::Path(const QString& path)
{
    // A bare root or a text ending in a separator names no entry, as a search for it finds none.
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')) || path.contains(QChar(0)) || !entryExists(path))
        return;
    // A path that fails the test above leaves the old value and raises no signal. One that passes
    // is kept even if no node for it is found afterwards.
    d->path = path;
    emit PropertyChanged(QStringLiteral("Path"));
    SetNodeVisible();
}

void FolderTree::SetNodeVisible()
{
    QString target = d->path;
    if (!target.endsWith(QLatin1Char('/')))
        target += QLatin1Char('/');
    Nodes& nodes = d->tv->Nodes();
    // Items count from 1. Only nodes already in the tree are compared, so a folder below one that
    // was not expanded yet is not found and the selection stays as it was.
    for (int32_t i = 1; i <= nodes.Count(); ++i) {
        Node& node = nodes.Item(i);
        // File names differ by case here: the comparison is exact.
        if (BuildFullPath(&node) == target) {
            node.EnsureVisible();
            node.Selected(true);
            d->tv->Refresh();
            return;
        }
    }
}

// ---- Renaming -----------------------------------------------------------------------------------

void FolderTree::TV_BeforeLabelEdit(int16_t& cancel)
{
    d->step("TV_BeforeLabelEdit", [&] {
        Node* selected = d->tv->SelectedItem();
        // Only entries of the file system can be renamed.
        if (!selected || !Private::anchorOf(selected) || Private::anchorOf(selected) == selected) {
            // Refuses the top nodes as well: a volume or the personal folder is its own anchor,
            // and Desktop and Computer have none.
            cancel = 1;
            return;
        }
        // TV_KeyUp puts this text back on Esc. An empty label does not overwrite it, so the last
        // usable name is kept.
        if (!selected->Text().isEmpty())
            d->savedLabel = selected->Text();
        d->editing = d->tv->indexOfNode(selected);
    });
}

void FolderTree::TV_AfterLabelEdit(int16_t& cancel, QString& newString)
{
    // Asks for a valid name and edits the label again 100 ms later.
    const auto restart = [this] {
        // The label cannot be edited again from inside the handler that is ending the edit, so a
        // timer starts the next one after this has returned.
        Services::get<MessageBoxService>().show(InvalidNameMessage, 0, QString());
        d->timer2->Interval(100);
        d->timer2->Enabled(true);
    };
    d->step("TV_AfterLabelEdit", [&] {
        Node* node = d->tv->SelectedItem();
        if (!isValidName(newString)) {
            cancel = 1; // the label keeps its old text until a valid one or Esc
            restart();
            return;
        }
        if (!node || newString == node->Text()) {
            d->editing = QPersistentModelIndex();
            return;
        }
        // The node still has its old text here, so this is the present path. For "/data/docs/old/"
        // the source becomes "/data/docs/old", the parent "/data/docs/", and the new name "new"
        // gives "/data/docs/new".
        QByteArray source = nativePath(node);
        if (source.endsWith('/'))
            source.chop(1);
        const QByteArray parent = source.left(source.lastIndexOf('/') + 1);
        const QByteArray destination = parent + newString.toUtf8();
        const FileMovesService::Outcome outcome
            = Services::get<FileMovesService>().rename(source, destination);
        if (outcome.status == FileMovesService::Status::Cancelled) {
            cancel = 1;
            Services::get<MessageBoxService>().show(
                QStringLiteral("Operation Failed"), MsgBoxStyleBits::Critical, QString());
            restart();
            return;
        }
        if (!outcome.ok()) {
            // Nothing was renamed: the label stays as the disk has it.
            cancel = 1;
            d->showError(outcome);
            d->editing = QPersistentModelIndex();
            return;
        }
        // Bytes left from the old name would be used by nativeName in place of the new text, and
        // later paths would point to an entry that is gone.
        node->setData(0, kNativeNameRole, QVariant()); // the new name is the text's own bytes
        d->editing = QPersistentModelIndex();
    });
}

void FolderTree::Timer2_Timer()
{
    // Switched off first so that it fires once; left on, it would start the edit again every 100
    // ms.
    d->timer2->Enabled(false);
    d->tv->StartLabelEdit();
}

void FolderTree::TV_KeyUp(int16_t& keyCode, int16_t shift)
{
    const bool go = d->step("TV_KeyUp", [&] {
        // 27 is Esc. It also ends a waiting restart: the old label comes back, the edit is
        // forgotten and the timer stops. Without an edit in progress Esc changes nothing here, and
        // KeyUp goes to the host either way.
        if (keyCode != 27)
            return;
        if (Node* node = d->editNode()) {
            node->Text(d->savedLabel);
            d->editing = QPersistentModelIndex();
            d->timer2->Enabled(false);
        }
    });
    if (go)
        emit KeyUp(keyCode, shift);
}

// ---- Dropping -----------------------------------------------------------------------------------

void FolderTree::Private::dropNode(Node& dragged, Node& target)
{
    // The dragged node must lie below an anchor and not be one, while the target may be an anchor
    // itself: a folder can be dropped onto a volume.
    const Node* from = anchorOf(&dragged);
    if (!from || from == &dragged || !anchorOf(&target)) {
        Services::get<MessageBoxService>().show(
            QStringLiteral("Only folders inside a volume or the personal folder can be moved."), 0,
            QString());
        return;
    }
    const QString source = q->BuildFullPath(&dragged);
    const QString destination = q->BuildFullPath(&target);
    const bool draggedFile = !source.endsWith(QLatin1Char('/'));
    const bool targetFile = !destination.endsWith(QLatin1Char('/'));
    if (targetFile) {
        Services::get<MessageBoxService>().show(draggedFile
                ? QStringLiteral("A File cannot be dropped onto another File.")
                : QStringLiteral("A folder cannot be dropped onto a File."),
            0, QString());
        return;
    }
    // The texts above serve messages and the file test; the move itself uses bytes. The source
    // loses its "/" and the target keeps it, so moving "/data/a/" onto "/data/b/" gives "/data/a"
    // and "/data/b/a".
    QByteArray nativeSource = q->nativePath(&dragged);
    if (nativeSource.endsWith('/'))
        nativeSource.chop(1);
    const QByteArray nativeDestination = q->nativePath(&target) + nativeName(&dragged);

    // A long copy to another volume shows its progress and can be cancelled.
    std::unique_ptr<QProgressDialog> progress;
    // The dialog is made on the first report, so a move that reports nothing shows none. Progress
    // is scaled to 1000 steps: 3 of 4 GB gives 750, and an unknown total gives 0. Events are
    // processed here so that the dialog repaints and its Cancel button works; returning false asks
    // the service to stop.
    const auto report = [&](int64_t done, int64_t total) {
        if (!progress) {
            progress = std::make_unique<QProgressDialog>(
                QStringLiteral("Moving ") + source, QStringLiteral("Cancel"), 0, 1000, q);
            progress->setWindowModality(Qt::WindowModal);
        }
        progress->setValue(total > 0 ? int(done * 1000 / total) : 0);
        QApplication::processEvents();
        return !progress->wasCanceled();
    };
    const FileMovesService::Outcome outcome
        = Services::get<FileMovesService>().move(nativeSource, nativeDestination, report);
    // Closed before any message box appears. The tree is changed only after the move has
    // succeeded, so after an error it still shows the old place.
    progress.reset();
    if (!outcome.ok()) {
        showError(outcome);
        return;
    }
    if (notYetRead(&target)) {
        // The target's one child may be a placeholder: it reads what arrived from disk instead.
        const QString name = dragged.Text();
        // The name was copied above because the dragged node must not be used after this. The
        // moved entry is found again by its text among the nodes that are read anew.
        tv->Nodes().Remove(&dragged);
        // Closing first makes sure that the next line is a real change and so brings the call to
        // TV_Expand, which reads the folder.
        target.Expanded(false);
        target.Expanded(true);
        for (int i = 0; i < target.childCount(); ++i) {
            auto* moved = static_cast<Node*>(target.child(i));
            if (moved->Text() == name) {
                moved->Selected(true);
                moved->EnsureVisible();
                break;
            }
        }
    } else {
        // The target's children are already loaded or it has none, so the node is moved as it is,
        // together with whatever was read below it.
        dragged.Parent(&target);
        dragged.Selected(true);
        dragged.EnsureVisible();
    }
    Services::get<MessageBoxService>().show(QStringLiteral("Successful drop of folder ") + source + QChar(13)
            + QStringLiteral("onto ") + destination,
        0, QString());
}

// ---- ReportError --------------------------------------------------------------------------------

bool FolderTree::ReportError(const QString& label, int32_t number, const QString& description)
{
    return TreeCommon::reportError(label, number, description);
}

// ---- Properties ---------------------------------------------------------------------------------

void FolderTree::Clear()
{
    d->tv->hide();
    d->tv->Nodes().Clear();
    d->editing = QPersistentModelIndex();
    // Until LoadTree sets this again, expanding a node reads nothing and dragging is refused.
    d->enumerated = false;
    d->tv->show();
}

void FolderTree::Refresh()
{
    d->tv->Refresh();
}

void FolderTree::ImageList(KestControls::ImageList* images)
{
    // Lasts until the next Enumerate, because LoadTree puts the control's own list back.
    d->tv->ImageList(images);
}

KestControls::ImageList* FolderTree::imageListForMeta() const
{
    return d->tv->ImageList();
}

int32_t FolderTree::hwnd() const
{
    return int32_t(d->tv->hWnd());
}

void FolderTree::hwnd(int32_t handle)
{
    if (Ambient().UserMode())
        raiseError(KestError(ErrorNumber::ReadOnlyAtRunTime));
    // Outside run time the handle is only kept with the stored properties; the getter asks the
    // tree for its real one.
    d->keys.storedHwnd = handle;
    emit PropertyChanged(QStringLiteral("hWnd"));
}

KEST_TREE_VIEW_PROPERTIES(FolderTree)

std::shared_ptr<StdFont> FolderTree::Font() const
{
    return d->tv->Font();
}

void FolderTree::Font(const std::shared_ptr<StdFont>& font)
{
    d->tv->Font(font);
    emit PropertyChanged(QStringLiteral("Font"));
}

std::shared_ptr<StdPicture> FolderTree::MouseIcon() const
{
    return d->tv->MouseIcon();
}

void FolderTree::MouseIcon(const std::shared_ptr<StdPicture>& icon)
{
    d->tv->MouseIcon(icon);
    emit PropertyChanged(QStringLiteral("MouseIcon"));
}

QString FolderTree::PathSeparator() const
{
    return d->tv->PathSeparator();
}

void FolderTree::PathSeparator(const QString& separator)
{
    d->tv->PathSeparator(separator);
    emit PropertyChanged(QStringLiteral("PathSeparator"));
}

QString FolderTree::FileFilter() const
{
    return d->keys.fileFilter;
}

void FolderTree::FileFilter(const QString& filter)
{
    // The tree does not change yet: the new filter is split and applied by the next Enumerate.
    d->keys.fileFilter = filter;
    emit PropertyChanged(QStringLiteral("FileFilter"));
}

std::shared_ptr<StdPicture> FolderTree::Picture() const
{
    return d->picture;
}

void FolderTree::Picture(const std::shared_ptr<StdPicture>& picture)
{
    // The picture is kept in three places: here for saving, on the surface, and in the tile drawn
    // behind the tree. A null picture also empties the tile's file name.
    d->picture = picture;
    Surface().Picture(picture);
    d->background->Tile().Picture(picture);
    if (!picture)
        d->background->Tile().FileName(QString());
    d->tv->Refresh();
    emit PropertyChanged(QStringLiteral("Picture"));
}

bool FolderTree::DragDropEnable() const
{
    return d->keys.dragDropEnable;
}

void FolderTree::DragDropEnable(bool enable)
{
    d->keys.dragDropEnable = enable;
    emit PropertyChanged(QStringLiteral("DragDropEnable"));
}

OLE_COLOR FolderTree::BackColor() const
{
    return Surface().BackColor();
}

void FolderTree::BackColor(OLE_COLOR color)
{
    // This colours the control's surface and is read back from there; no copy is kept in d.
    Surface().BackColor(color);
    emit PropertyChanged(QStringLiteral("BackColor"));
}

// ---- Children -----------------------------------------------------------------------------------

TreeView& FolderTree::TV() const
{
    return *d->tv;
}

ImageList& FolderTree::ImageList1() const
{
    return *d->imageList1;
}

TimerControl& FolderTree::tmrAutoScroll() const
{
    return *d->autoScroll;
}

TimerControl& FolderTree::tmrAutoExpand() const
{
    return *d->autoExpand;
}

TimerControl& FolderTree::Timer2() const
{
    return *d->timer2;
}

cTVBackground& FolderTree::background() const
{
    return *d->background;
}

TreeDragEngine& FolderTree::dragEngine() const
{
    return d->engine;
}

} // namespace KestControls
