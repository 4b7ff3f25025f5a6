// SPDX-License-Identifier: MIT
#include "browse/networktree/NetworkTree.h"

#include "browse/network/NetworkResource.h"
#include "browse/treecommon/FolderTreeImages.h"
#include "browse/treecommon/TreeCommon.h"
#include "browse/treedrag/TreeDragEngine.h"
#include "browse/treeview/TreeView.h"
#include "foundation/core/KestError.h"
#include "foundation/host/children/TimerControl.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/messagebox/MessageBoxService.h"
#include "foundation/host/services/network/NetworkService.h"
#include "foundation/host/services/volumes/VolumesService.h"

#include <QApplication>
#include <QScopeGuard>
#include <sys/stat.h>

namespace KestControls {

const QString NetworkTree::RootText = QStringLiteral("Entire Network");

namespace {

const QString kRootKey = QStringLiteral("Network");
const QString kFake = QStringLiteral("_FAKE");
const QString kShare = QStringLiteral("share");
const QString kFolder = QStringLiteral("folder");
const QString kBackslash = QStringLiteral("\\");

QString withBackslash(const QString& path)
{
    return path.endsWith(QLatin1Char('\\')) ? path : path + QLatin1Char('\\');
}

// A folder name as a part of a network path.
bool isFolderName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

} // namespace

class NetworkTree::Private final : public TreeDragOwner {
public:
    explicit Private(NetworkTree* control)
        : q(control)
        , tv(new TreeView(control))
        , imageList1(new KestControls::ImageList(control))
        , nwImages(new KestControls::ImageList(control))
        , autoScroll(new TimerControl(control))
        , autoExpand(new TimerControl(control))
        , timer2(new TimerControl(control))
        , engine(*this)
    {
        tv->setObjectName(QStringLiteral("TV"));
        imageList1->setObjectName(QStringLiteral("ImageList1"));
        nwImages->setObjectName(QStringLiteral("imlNWImages"));
        FolderTreeImages::fill(*imageList1);
        FolderTreeImages::fillNetwork(*nwImages);
        for (TimerControl* timer : { autoScroll, autoExpand, timer2 })
            timer->Enabled(false);
        autoScroll->setObjectName(QStringLiteral("tmrAutoScroll"));
        autoScroll->Interval(100);
        autoExpand->setObjectName(QStringLiteral("tmrAutoExpand"));
        autoExpand->Interval(1000);
        timer2->setObjectName(QStringLiteral("Timer2"));
        timer2->Interval(100);
    }

    // ---- TreeDragOwner --------------------------------------------------------------------------
    // Network names are not moved: the engine is present but no drag starts.
    TreeView& dragTree() override { return *tv; }
    TimerControl& autoScrollTimer() override { return *autoScroll; }
    TimerControl& autoExpandTimer() override { return *autoExpand; }
    bool dragEnabled() const override { return keys.dragDropEnable; }
    bool dragReady() const override { return false; }
    int scrollBand() const override { return 32; }
    QSize dragThresholds() const override
    {
        const int distance = QApplication::startDragDistance();
        return { distance, distance };
    }
    QString dragIconKey(const Node&) const override { return QStringLiteral("cl"); }
    bool reportError(const QString& label, const std::exception& error) override
    {
        return TreeCommon::reportError(label, error);
    }
    void dropNode(Node&, Node&) override { }

    template <class Step> bool step(const char* label, Step&& body)
    {
        try {
            body();
            return true;
        } catch (const std::exception& error) {
            return reportError(QString::fromLatin1(label), error);
        }
    }

    // The image of a resource: its type's name in lower case, or the network's picture for a
    // type the list has no picture of.
    QString imageOf(const NetworkResource& resource) const
    {
        const QString key = resource.ResourceTypeName().toLower();
        return !key.isEmpty() && imageList1->ListImages().exists(key) ? key : QStringLiteral("network");
    }

    // A node for a resource below `parent`, unread, with its placeholder. A name the tree holds
    // already (a server listed in two workgroups) is shown once.
    void addResource(Node* parent, const NetworkResource& resource)
    {
        const QString key = resource.RemoteName();
        if (key.isEmpty() || tv->Nodes().exists(key))
            return;
        const QString image = imageOf(resource);
        Node& node = tv->Nodes().Add(parent, Nodes::tvwChild, key, resource.ShortName(), image, image);
        node.Tag(QStringLiteral("N"));
        tv->Nodes().Add(&node, Nodes::tvwChild, key + kFake, QStringLiteral("FAKE"), QStringLiteral("server"),
            QStringLiteral("server"));
    }

    // The resource of a network node: found from the root resource down the node's ancestors.
    NetworkResource* resourceOf(const Node* node) const
    {
        QList<const Node*> chain;
        for (const Node* up = node; up && up->Key() != kRootKey; up = up->Parent())
            chain.prepend(up);
        NetworkResource* resource = root.get();
        for (const Node* link : chain) {
            if (!resource)
                return nullptr;
            resource = resource->Nodes().Item(link->Key());
        }
        return resource;
    }

    void read(Node* node);

    NetworkTree* q;
    TreeView* const tv;
    KestControls::ImageList* const imageList1;
    KestControls::ImageList* const nwImages;
    TimerControl* const autoScroll;
    TimerControl* const autoExpand;
    TimerControl* const timer2;
    TreeDragEngine engine;

    TreeCommon::TreeKeys keys { DefaultFileFilter };
    QStringList filters;
    QString path;
    std::shared_ptr<StdPicture> picture;
    std::unique_ptr<NetworkResource> root;
    bool enumerated = false;
    bool enumerating = false;
    QSet<const Node*> reading; // nodes waiting for the network: a second expansion is ignored
};

NetworkTree::NetworkTree(QWidget* parent, Creation how)
    : UserControl(parent)
    , d(std::make_unique<Private>(this))
{
    setFocusProxy(d->tv);
    connect(d->tv, &TreeView::Expand, this, [this](Node* node) { TV_Expand(node); });
    connect(d->tv, &TreeView::NodeClick, this, [this](Node* node) { TV_NodeClick(node); });
    // Labels are network names: they are not renamed.
    connect(d->tv, &TreeView::BeforeLabelEdit, this, [](int16_t& cancel) { cancel = 1; });
    connect(d->tv, &TreeView::KeyDown, this,
        [this](int16_t& keyCode, int16_t shift) { emit KeyDown(keyCode, shift); });
    connect(d->tv, &TreeView::KeyUp, this,
        [this](int16_t& keyCode, int16_t shift) { emit KeyUp(keyCode, shift); });
    connect(d->tv, &TreeView::KeyPress, this, [this](int16_t& keyAscii) {
        if (d->engine.keyPress(keyAscii))
            emit KeyPress(keyAscii);
    });
    connect(d->tv, &TreeView::NodeCheck, this, [this](Node* node) { emit NodeCheck(node); });
    connect(d->tv, &TreeView::DblClick, this, [this] { emit DblClick(); });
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
    initialize(how);
}

NetworkTree::~NetworkTree()
{
    terminate();
    for (QObject* child : { static_cast<QObject*>(d->tv), static_cast<QObject*>(d->autoScroll),
             static_cast<QObject*>(d->autoExpand), static_cast<QObject*>(d->timer2) })
        QObject::disconnect(child, nullptr, this, nullptr);
}

// ---- Lifecycle ----------------------------------------------------------------------------------

void NetworkTree::UserControl_Initialize()
{
    Surface().BackColor(SurfaceColor);
    resize(Screen::pixelsX(DesignWidth), Screen::pixelsY(DesignHeight));
    d->tv->ImageList(d->imageList1);
    ListImages& images = d->imageList1->ListImages();
    for (int32_t i = 1; i <= d->nwImages->ListImages().Count(); ++i) {
        const ListImage& image = d->nwImages->ListImages().Item(i);
        if (!images.exists(image.Key()))
            images.Add(image.Key(), image.Picture());
    }
    // The look until the first Enumerate: nothing of the network is asked for yet.
    TreeCommon::showPlaceholder(*d->tv, objectName());
}

void NetworkTree::UserControl_InitProperties()
{
    TreeCommon::namePlaceholder(*d->tv, objectName(), d->enumerated);
    d->path.clear();
    TreeCommon::initProperties(d->keys, *d->tv, Ambient().Font());
}

void NetworkTree::UserControl_ReadProperties(PropertyBag& bag)
{
    TreeCommon::namePlaceholder(*d->tv, objectName(), d->enumerated);
    TreeCommon::readProperties(
        bag, d->keys, *d->tv, Ambient().Font(),
        [this](const std::shared_ptr<StdPicture>& picture) { Picture(picture); }, Surface());
}

void NetworkTree::UserControl_WriteProperties(PropertyBag& bag)
{
    TreeCommon::writeProperties(bag, d->keys, *d->tv, Ambient().Font(), d->picture, Surface());
}

void NetworkTree::UserControl_Resize()
{
    d->tv->setGeometry(0, 0, width(), height());
}

// ---- Loading ------------------------------------------------------------------------------------

void NetworkTree::Enumerate()
{
    if (d->enumerating)
        return;
    d->enumerating = true;
    const auto done = qScopeGuard([this] { d->enumerating = false; });
    Clear();
    d->filters.clear();
    if (!d->keys.fileFilter.isEmpty())
        d->filters = d->keys.fileFilter.split(QLatin1Char(';'));
    Screen::MousePointer(11);
    const auto restore = qScopeGuard([] { Screen::MousePointer(0); });
    // Each step that fails is skipped; the next one runs.
    const auto quietly = [](auto&& body) {
        try {
            body();
        } catch (const std::exception&) {
        }
    };
    quietly([&] { d->root = std::make_unique<NetworkResource>(); });
    Node* root = nullptr;
    quietly([&] {
        root = &d->tv->Nodes().Add(
            nullptr, Nodes::tvwLast, kRootKey, RootText, QStringLiteral("root"), QStringLiteral("root"));
        root->Tag(QStringLiteral("Y"));
    });
    if (d->root && root) {
        for (const auto& resource : d->root->Nodes()) {
            quietly([&] {
                d->addResource(root, *resource);
                if (d->tv->Nodes().exists(resource->RemoteName()))
                    d->tv->Nodes()(resource->RemoteName()).EnsureVisible();
            });
        }
    }
    d->enumerated = true;
}

void NetworkTree::TV_NodeClick(Node* node)
{
    if (!d->enumerated) {
        if (d->enumerating)
            return;
        // The clicked node belongs to the placeholder look, which the network root replaces: the
        // event names the root that now stands in its place.
        Enumerate();
        node = d->tv->Nodes().exists(kRootKey) ? &d->tv->Nodes()(kRootKey) : nullptr;
        if (!node)
            return;
    }
    emit NodeClick(node);
}

void NetworkTree::TV_Expand(Node* node)
{
    if (!d->enumerated || !node || d->reading.contains(node))
        return;
    // Read once: a node already read keeps its children.
    if (node->Tag().compare(QLatin1String("N"), Qt::CaseInsensitive) != 0)
        return;
    Screen::MousePointer(11);
    d->reading.insert(node);
    const auto restore = qScopeGuard([this, node] {
        d->reading.remove(node);
        Screen::MousePointer(0);
    });
    d->read(node);
}

void NetworkTree::Private::read(Node* node)
{
    const QString key = node->Key();
    Nodes& nodes = tv->Nodes();
    if (!step("TV_Expand", [&] {
            if (nodes.exists(key + kFake))
                nodes.Remove(key + kFake);
        }))
        return;
    NetworkService::Folders folders;
    bool opened = false;
    if (node->SelectedImage() == kShare) {
        folders = Services::get<NetworkService>().listFolders(key);
        opened = folders.ok;
    }
    if ((node->SelectedImage() == kShare && opened) || node->SelectedImage() == kFolder) {
        if (!step("TV_Expand", [&] {
                if (node->SelectedImage() == kFolder)
                    folders = Services::get<NetworkService>().listFolders(key);
                node->ExpandedImage(QStringLiteral("op"));
                for (const QString& name : std::as_const(folders.names)) {
                    const QString childKey = key + kBackslash + name;
                    if (!isFolderName(name) || nodes.exists(childKey))
                        continue;
                    Node& child = nodes.Add(node, Nodes::tvwChild, childKey, name, kFolder, kFolder);
                    child.Tag(QStringLiteral("N"));
                    nodes.Add(
                        &child, Nodes::tvwChild, childKey + kFake, QStringLiteral("FAKE"), kFolder, kFolder);
                }
            }))
            return;
    } else {
        if (!step("TV_Expand", [&] {
                if (NetworkResource* resource = resourceOf(node))
                    for (const auto& child : resource->Nodes())
                        addResource(node, *child);
                tv->Refresh();
            }))
            return;
    }
    step("TV_Expand", [&] { node->Tag(QStringLiteral("Y")); });
}

// ---- Paths --------------------------------------------------------------------------------------

void NetworkTree::SetNodeVisible(const QString& path)
{
    const QString target = withBackslash(path.isEmpty() ? d->path : path);
    Nodes& nodes = d->tv->Nodes();
    for (int32_t i = 1; i <= nodes.Count(); ++i) {
        Node& node = nodes.Item(i);
        // A node without a Tag (a placeholder) is known by its place in the tree.
        const QString candidate
            = node.Tag().isEmpty() ? withBackslash(node.FullPath()) : node.Key() + kBackslash;
        if (candidate.compare(target, Qt::CaseInsensitive) == 0) {
            node.EnsureVisible();
            node.Expanded(true);
            node.Selected(true);
            d->tv->Refresh();
            return;
        }
    }
}

QString NetworkTree::Path() const
{
    return d->path;
}

void NetworkTree::Path(const QString& path)
{
    if (path.isEmpty() || path.contains(QChar(0)))
        return;
    bool found = false;
    if (path.startsWith(QLatin1String("\\\\"))) {
        found = Services::get<NetworkService>().listFolders(path).ok;
    } else {
        struct stat info { };
        found = !path.endsWith(QLatin1Char('/')) && ::lstat(path.toUtf8().constData(), &info) == 0;
    }
    if (!found)
        return;
    d->path = path;
    emit PropertyChanged(QStringLiteral("Path"));
    SetNodeVisible();
}

QString NetworkTree::GetSelectedPath() const
{
    const Node* selected = d->tv->SelectedItem();
    return selected ? selected->Key() : QString();
}

bool NetworkTree::ItemSelected() const
{
    return d->tv->SelectedItem() != nullptr;
}

Node* NetworkTree::SelectedItem() const
{
    return d->tv->SelectedItem();
}

QString NetworkTree::FolderLocation(int32_t& lFolder)
{
    return Services::get<VolumesService>().specialFolder(lFolder);
}

// ---- Properties ---------------------------------------------------------------------------------

void NetworkTree::Clear()
{
    d->tv->hide();
    d->tv->Nodes().Clear();
    d->reading.clear();
    d->enumerated = false;
    d->tv->show();
}

void NetworkTree::Refresh()
{
    d->tv->Refresh();
}

void NetworkTree::ImageList(KestControls::ImageList* images)
{
    d->tv->ImageList(images);
}

KestControls::ImageList* NetworkTree::imageListForMeta() const
{
    return d->tv->ImageList();
}

int32_t NetworkTree::hwnd() const
{
    return int32_t(d->tv->hWnd());
}

void NetworkTree::hwnd(int32_t handle)
{
    if (Ambient().UserMode())
        raiseError(KestError(ErrorNumber::ReadOnlyAtRunTime));
    d->keys.storedHwnd = handle;
    emit PropertyChanged(QStringLiteral("hWnd"));
}

KEST_TREE_VIEW_PROPERTIES(NetworkTree)

QString NetworkTree::PathSeparator() const
{
    return d->tv->PathSeparator();
}

void NetworkTree::PathSeparator(const QString& separator)
{
    d->tv->PathSeparator(separator);
    emit PropertyChanged(QStringLiteral("PathSeparator"));
}

std::shared_ptr<StdFont> NetworkTree::Font() const
{
    return d->tv->Font();
}

void NetworkTree::Font(const std::shared_ptr<StdFont>& font)
{
    d->tv->Font(font);
    emit PropertyChanged(QStringLiteral("Font"));
}

std::shared_ptr<StdPicture> NetworkTree::MouseIcon() const
{
    return d->tv->MouseIcon();
}

void NetworkTree::MouseIcon(const std::shared_ptr<StdPicture>& icon)
{
    d->tv->MouseIcon(icon);
    emit PropertyChanged(QStringLiteral("MouseIcon"));
}

QString NetworkTree::FileFilter() const
{
    return d->keys.fileFilter;
}

void NetworkTree::FileFilter(const QString& filter)
{
    d->keys.fileFilter = filter;
    emit PropertyChanged(QStringLiteral("FileFilter"));
}

std::shared_ptr<StdPicture> NetworkTree::Picture() const
{
    return d->picture;
}

void NetworkTree::Picture(const std::shared_ptr<StdPicture>& picture)
{
    d->picture = picture;
    Surface().Picture(picture);
    emit PropertyChanged(QStringLiteral("Picture"));
}

bool NetworkTree::DragDropEnable() const
{
    return d->keys.dragDropEnable;
}

void NetworkTree::DragDropEnable(bool enable)
{
    d->keys.dragDropEnable = enable;
    emit PropertyChanged(QStringLiteral("DragDropEnable"));
}

OLE_COLOR NetworkTree::BackColor() const
{
    return Surface().BackColor();
}

void NetworkTree::BackColor(OLE_COLOR color)
{
    Surface().BackColor(color);
    emit PropertyChanged(QStringLiteral("BackColor"));
}

// ---- Children -----------------------------------------------------------------------------------

TreeView& NetworkTree::TV() const
{
    return *d->tv;
}

ImageList& NetworkTree::ImageList1() const
{
    return *d->imageList1;
}

ImageList& NetworkTree::imlNWImages() const
{
    return *d->nwImages;
}

TimerControl& NetworkTree::tmrAutoScroll() const
{
    return *d->autoScroll;
}

TimerControl& NetworkTree::tmrAutoExpand() const
{
    return *d->autoExpand;
}

TimerControl& NetworkTree::Timer2() const
{
    return *d->timer2;
}

TreeDragEngine& NetworkTree::dragEngine() const
{
    return d->engine;
}

} // namespace KestControls
