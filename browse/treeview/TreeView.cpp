// SPDX-License-Identifier: MIT
#include "browse/treeview/TreeView.h"

#include "foundation/commoncontrols/ImageList.h"
#include "foundation/core/KestError.h"
#include "foundation/gdi/Gdi.h"
#include "foundation/gdi/WindowTarget.h"
#include "foundation/host/contract/ErrorReport.h"
#include "foundation/host/contract/HostInput.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"

#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace KestControls {

namespace {

using HostInput::buttonOf;
using HostInput::buttonsOf;
using HostInput::keyCodeOf;
using HostInput::shiftOf;

// Gives the character code that KeyPress reports, or 0 when the key has none, in which case
// keyPressEvent raises no KeyPress. Escape, Return, Enter and Backspace are matched by key, since
// the text test below refuses control characters. Other keys count only when their text is one
// UTF-16 unit from 32 to 0x7FFF: "a" gives 97, a tab gives 0. The upper bound keeps the cast to
// int16_t from turning negative.
int16_t keyAsciiOf(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    default:
        break;
    }
    const QString text = event.text();
    if (text.size() == 1 && text[0].unicode() >= 32 && text[0].unicode() < 0x8000)
        return int16_t(text[0].unicode());
    return 0;
}

// The tree's window in the handle table; drawing through its DC goes nowhere visible (the tree
// paints itself), but the handle identifies the window as the host's handles do.
class TreeWindow final : public gdi::WindowTarget {
public:
    explicit TreeWindow(QWidget* widget)
        : m_widget(widget)
    {
    }
    // The image is made again only when the widget's size changes, so what was drawn stays until
    // then. The size is raised to at least 1 x 1 because a QImage of an empty size is null and
    // could not be painted on.
    QImage* targetImage() override
    {
        const QSize size = m_widget->size().expandedTo(QSize(1, 1));
        if (m_image.size() != size)
            m_image = QImage(size, QImage::Format_RGB32);
        return &m_image;
    }
    void targetChanged(const QRect&) override { }
    QWidget* targetWidget() override { return m_widget; }

private:
    QWidget* m_widget;
    QImage m_image;
};

} // namespace

// Label editing with the host's events, and the drop highlight drawn as a selection.
class TreeViewDelegate final : public QStyledItemDelegate {
public:
    explicit TreeViewDelegate(TreeView* view)
        : QStyledItemDelegate(view)
        , m_view(view)
    {
    }

    // Both ways into an edit, a user's trigger and StartLabelEdit, end up here, so BeforeLabelEdit
    // can stop either. The handler writes to cancel by reference; any non-zero value returns no
    // editor, and the label stays as it is.
    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        int16_t cancel = 0;
        emit m_view->BeforeLabelEdit(cancel);
        if (cancel)
            return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

    // The edited text does not go straight into the model: AfterLabelEdit gets it by reference
    // first, and what the handler leaves in newString is what the node receives. A non-zero cancel
    // keeps the old text.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        auto* line = qobject_cast<QLineEdit*>(editor);
        Node* node = static_cast<Node*>(m_view->itemFromIndex(index));
        if (!line || !node)
            return;
        QString newString = line->text();
        int16_t cancel = 0;
        // A handler may destroy the view, so this guard has to be tested before m_view is used
        // again for the index lookup.
        const QPointer<TreeView> alive(m_view);
        emit m_view->AfterLabelEdit(cancel, newString);
        if (alive && !cancel && m_view->itemFromIndex(index) == node)
            node->Text(newString);
    }

protected:
    // Changes only how rows are painted; the current item is untouched. State_Active makes the
    // style take the active colours even when the view lacks the focus, so the highlight still
    // shows when HideSelection has blended the inactive selection into the background.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (m_view->DropHighlight() && m_view->itemFromIndex(index) == m_view->DropHighlight())
            option->state |= QStyle::State_Selected | QStyle::State_Active;
        else if (m_view->DropHighlight())
            option->state &= ~QStyle::State_Selected; // the highlight is the only one shown
    }

private:
    TreeView* m_view;
};

// The state behind the properties. It is built before the view's own d is assigned, so the
// constructors of nodes and window may keep the view pointer but must not call view members that
// read d.
class TreeView::Private {
public:
    explicit Private(TreeView* view)
        : nodes(view)
        , window(view)
    {
    }

    KestControls::Nodes nodes;
    TreeWindow window;
    HWND hwnd = 0;
    int16_t appearance = 1;
    int16_t borderStyle = 0;
    bool checkboxes = false;
    std::shared_ptr<StdFont> font;
    // Kept so that Font can cut the link to the previous font, which others may still hold and
    // change.
    QMetaObject::Connection fontConnection;
    bool fullRowSelect = false;
    bool hideSelection = true;
    bool hotTracking = false;
    int16_t labelEdit = 0;
    int16_t lineStyle = 0;
    std::shared_ptr<StdPicture> mouseIcon;
    int16_t mousePointer = 0;
    QString pathSeparator = QStringLiteral("\\");
    // Not owned: the pointer turns null by itself when the list is destroyed, and imageOf then
    // finds no pictures.
    QPointer<KestControls::ImageList> imageList;
    // Icons by image key, filled by iconOf (hence mutable, as that method is const) and emptied
    // when ImageList is set.
    mutable QHash<QString, QIcon> icons;
    // A plain pointer to a node the tree owns, so nodeRemoved has to clear it before the node goes
    // away.
    Node* dropHighlight = nullptr;
    bool captured = false;
    // Set by closeEditor when Esc ends a label edit, used up by the matching key release, and
    // reset by the next key press.
    bool escapeReported = false;
};

// Registers the window handle, sets up a single column without a header, brings the widget in line
// with the property defaults and turns the tree's own signals into the host's events. The
// registration is undone in the destructor.
TreeView::TreeView(QWidget* parent)
    : QTreeWidget(parent)
    , d(std::make_unique<Private>(this))
{
    d->hwnd = gdi::registerWindow(&d->window);
    setColumnCount(1);
    setHeaderHidden(true);
    setUniformRowHeights(true); // thousands of children stay cheap to lay out
    setItemDelegate(new TreeViewDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // With stretching off, the column is as wide as its contents, so a long label brings up the
    // horizontal scroll bar instead of being cut at the view's edge.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setFocusPolicy(Qt::StrongFocus);
    // The view does not scroll by itself when a drag nears its edge; lineScroll does it on
    // request.
    setAutoScroll(false);
    // The defaults go through the setters because the fields alone do not reach the widget. A
    // QTreeWidget decorates its roots at first, for example, while a lineStyle of 0 means it
    // should not.
    Appearance(1);
    BorderStyle(0);
    LabelEdit(0);
    LineStyle(0);
    HideSelection(true);

    // The casts from item to Node here and elsewhere hold only as long as nothing but Node items
    // is put into this tree.
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        ErrorReport::guard([&] { emit Expand(static_cast<Node*>(item)); });
    });
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        ErrorReport::guard([&] { emit NodeClick(static_cast<Node*>(item)); });
    });
    // Any change of an item comes here (text, images, colours): only its check box's is a NodeCheck.
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
        auto* node = static_cast<Node*>(item);
        if (!d->checkboxes || node->checkState(0) == node->m_reportedCheck)
            return;
        // Recorded before the event is raised: if the handler changes the node's text, itemChanged
        // comes back here, finds the two states equal and raises no second NodeCheck.
        node->m_reportedCheck = node->checkState(0);
        ErrorReport::guard([&] { emit NodeCheck(node); });
    });
}

// The clearing cannot be left to the base class: by the time its destructor deletes the items, d
// and the collection in it are gone.
TreeView::~TreeView()
{
    gdi::unregisterWindow(d->hwnd);
    d->dropHighlight = nullptr;
    // The items go before the collection that indexes them.
    clear();
}

// ---- Pass-through properties ------------------------------------------------------------------

namespace {

// The appearance matters only with a border: style 0 gives no frame for either appearance, style 1
// gives a flat box for 0 and a sunken panel for 1. Both setters pass both stored values, so they
// may be called in either order.
void applyFrame(QFrame* frame, int16_t appearance, int16_t borderStyle)
{
    if (borderStyle == 0) {
        frame->setFrameStyle(QFrame::NoFrame);
        return;
    }
    frame->setFrameStyle(
        appearance == 0 ? (QFrame::Box | QFrame::Plain) : (QFrame::StyledPanel | QFrame::Sunken));
    frame->setLineWidth(1);
}

} // namespace

int16_t TreeView::Appearance() const
{
    return d->appearance;
}

void TreeView::Appearance(int16_t appearance)
{
    if (appearance < 0 || appearance > 1)
        throw KestError(ErrorNumber::InvalidPropertyValue);
    d->appearance = appearance;
    applyFrame(this, d->appearance, d->borderStyle);
}

int16_t TreeView::BorderStyle() const
{
    return d->borderStyle;
}

void TreeView::BorderStyle(int16_t style)
{
    if (style < 0 || style > 1)
        throw KestError(ErrorNumber::InvalidPropertyValue);
    d->borderStyle = style;
    applyFrame(this, d->appearance, d->borderStyle);
}

bool TreeView::Checkboxes() const
{
    return d->checkboxes;
}

// Switching in either direction leaves the nodes unchecked, with m_reportedCheck to match, so the
// next tick by the user differs from it and is reported.
void TreeView::Checkboxes(bool checkboxes)
{
    d->checkboxes = checkboxes;
    // Setting the check state changes the item and would send itemChanged for node after node.
    // Only the widget's signals are blocked; the model still tells the view what to repaint.
    const QSignalBlocker quiet(this);
    for (int i = 1; i <= d->nodes.Count(); ++i) {
        Node& node = d->nodes.Item(i);
        // Taking the box away needs an empty value for the role, since Qt::Unchecked would still
        // draw an empty box.
        if (checkboxes)
            node.setCheckState(0, Qt::Unchecked);
        else
            node.setData(0, Qt::CheckStateRole, QVariant());
        node.m_reportedCheck = Qt::Unchecked;
    }
}

std::shared_ptr<StdFont> TreeView::Font() const
{
    return d->font;
}

// The view shares the font object and follows later changes to it through FontChanged. A null font
// ends that link but leaves the widget with the font it last had.
void TreeView::Font(const std::shared_ptr<StdFont>& font)
{
    QObject::disconnect(d->fontConnection);
    d->font = font;
    if (!font)
        return;
    setFont(font->toQFont());
    d->fontConnection = connect(font.get(), &StdFont::FontChanged, this, [this] {
        if (d->font)
            setFont(d->font->toQFont());
    });
}

bool TreeView::FullRowSelect() const
{
    return d->fullRowSelect;
}

// The only column is also the last one, so stretching it takes the row, and with it the highlight,
// to the right edge of the view.
void TreeView::FullRowSelect(bool fullRow)
{
    d->fullRowSelect = fullRow;
    setAllColumnsShowFocus(fullRow);
    header()->setStretchLastSection(fullRow);
}

bool TreeView::HideSelection() const
{
    return d->hideSelection;
}

// The selection is never dropped, only painted differently while the view is inactive: hidden
// means the highlight takes the ordinary background and text colours. The colours are read from
// the application's palette, not from the view's own changed one, so switching back restores the
// normal highlight.
void TreeView::HideSelection(bool hide)
{
    d->hideSelection = hide;
    QPalette colors = palette();
    const QPalette standard = QApplication::palette(this);
    colors.setColor(QPalette::Inactive, QPalette::Highlight,
        hide ? standard.color(QPalette::Active, QPalette::Base)
             : standard.color(QPalette::Active, QPalette::Highlight));
    colors.setColor(QPalette::Inactive, QPalette::HighlightedText,
        hide ? standard.color(QPalette::Active, QPalette::Text)
             : standard.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(colors);
}

bool TreeView::HotTracking() const
{
    return d->hotTracking;
}

// Mouse tracking goes on for either value, so that MouseMove also comes with no button held; only
// the hover effect follows the property.
void TreeView::HotTracking(bool hot)
{
    d->hotTracking = hot;
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover, hot);
}

int16_t TreeView::LabelEdit() const
{
    return d->labelEdit;
}

// Mode 0 lets a click on the selected node or the platform's edit key start an edit. Mode 1
// removes these triggers, and StartLabelEdit still works because editItem does not depend on them.
void TreeView::LabelEdit(int16_t mode)
{
    if (mode < 0 || mode > 1)
        throw KestError(ErrorNumber::InvalidPropertyValue);
    d->labelEdit = mode;
    setEditTriggers(mode == 0 ? (QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed)
                              : QAbstractItemView::NoEditTriggers);
}

int16_t TreeView::LineStyle() const
{
    return d->lineStyle;
}

void TreeView::LineStyle(int16_t style)
{
    if (style < 0 || style > 1)
        throw KestError(ErrorNumber::InvalidPropertyValue);
    d->lineStyle = style;
    setRootIsDecorated(style == 1);
}

std::shared_ptr<StdPicture> TreeView::MouseIcon() const
{
    return d->mouseIcon;
}

// The pointer is applied again because an icon set while the pointer is 99 has to show at once.
void TreeView::MouseIcon(const std::shared_ptr<StdPicture>& icon)
{
    d->mouseIcon = icon;
    MousePointer(d->mousePointer);
}

int16_t TreeView::MousePointer() const
{
    return d->mousePointer;
}

// Accepts 0 to 15 and 99. The cursor goes on the viewport, which covers the area where the nodes
// are.
void TreeView::MousePointer(int16_t pointer)
{
    static const QHash<int, Qt::CursorShape> shapes {
        { 1, Qt::ArrowCursor },
        { 2, Qt::CrossCursor },
        { 3, Qt::IBeamCursor },
        { 5, Qt::SizeAllCursor },
        { 6, Qt::SizeBDiagCursor },
        { 7, Qt::SizeVerCursor },
        { 8, Qt::SizeFDiagCursor },
        { 9, Qt::SizeHorCursor },
        { 10, Qt::UpArrowCursor },
        { 11, Qt::WaitCursor },
        { 12, Qt::ForbiddenCursor },
        { 13, Qt::BusyCursor },
        { 14, Qt::WhatsThisCursor },
        { 15, Qt::SizeAllCursor },
    };
    if ((pointer < 0 || pointer > 15) && pointer != 99)
        throw KestError(ErrorNumber::InvalidPropertyValue);
    d->mousePointer = pointer;
    // 99 shows the icon, with the hot spot at its centre as QCursor does by default. Values
    // without a shape (0, 4, and 99 when no icon is set) drop the view's own cursor, so the
    // parent's is used.
    if (pointer == 99 && d->mouseIcon)
        viewport()->setCursor(QCursor(QPixmap::fromImage(d->mouseIcon->image())));
    else if (shapes.contains(pointer))
        viewport()->setCursor(shapes.value(pointer));
    else
        viewport()->unsetCursor();
}

QString TreeView::PathSeparator() const
{
    return d->pathSeparator;
}

void TreeView::PathSeparator(const QString& separator)
{
    d->pathSeparator = separator;
}

ImageList* TreeView::ImageList() const
{
    return d->imageList.data();
}

// The cached icons came from the previous list and must go. Without a list, or with one that has
// no image width yet, the icon size stays as it was.
void TreeView::ImageList(KestControls::ImageList* images)
{
    d->imageList = images;
    d->icons.clear();
    if (images && images->ImageWidth() > 0)
        setIconSize(QSize(images->ImageWidth(), images->ImageHeight()));
    viewport()->update();
}

HWND TreeView::hWnd() const
{
    return d->hwnd;
}

// ---- Nodes and methods ------------------------------------------------------------------------

Nodes& TreeView::Nodes()
{
    return d->nodes;
}

const Nodes& TreeView::Nodes() const
{
    return d->nodes;
}

Node* TreeView::SelectedItem() const
{
    return static_cast<Node*>(currentItem());
}

void TreeView::SelectedItem(Node* node)
{
    setCurrentItem(node);
}

Node* TreeView::DropHighlight() const
{
    return d->dropHighlight;
}

// Only a repaint is needed, as the delegate reads the highlight while painting. The early return
// spares that repaint when a drag moves about within one node.
void TreeView::DropHighlight(Node* node)
{
    if (d->dropHighlight == node)
        return;
    d->dropHighlight = node;
    viewport()->update();
}

// Stricter than hitTest: a point on the expand button, in the indent or right of the label gives
// nullptr, although hitTest names the node there. At 15 twips to a pixel, for example, x = 300 is
// tested as pixel 20.
Node* TreeView::HitTest(float x, float y) const
{
    const Hit hit = hitTest(QPoint(int(x / Screen::TwipsPerPixelX()), int(y / Screen::TwipsPerPixelY())));
    return (hit.flags & (HtOnItemIcon | HtOnItemLabel | HtOnItemStateIcon)) ? hit.node : nullptr;
}

void TreeView::StartLabelEdit()
{
    if (QTreeWidgetItem* item = currentItem())
        editItem(item, 0);
}

void TreeView::Refresh()
{
    viewport()->update();
}

void TreeView::Move(float left, float top, float width, float height)
{
    setGeometry(Screen::pixelsX(left), Screen::pixelsY(top), Screen::pixelsX(width), Screen::pixelsY(height));
}

// ---- Drag support -----------------------------------------------------------------------------

TreeView::Hit TreeView::hitTest(const QPoint& client) const
{
    Hit hit;
    const QRect area = viewport()->rect();
    if (!area.contains(client)) {
        // The initial HtNowhere is dropped so that the directions can be combined: a point above
        // and to the left of the area gives 0x100 | 0x800 = 0x900.
        hit.flags = 0;
        if (client.y() < area.top())
            hit.flags |= HtAbove;
        if (client.y() > area.bottom())
            hit.flags |= HtBelow;
        if (client.x() < area.left())
            hit.flags |= HtToLeft;
        if (client.x() > area.right())
            hit.flags |= HtToRight;
        return hit;
    }
    QModelIndex index = indexAt(client);
    if (!index.isValid()) {
        // Right of the column: still the row's item.
        index = indexAt(QPoint(columnViewportPosition(0), client.y()));
        if (index.isValid()) {
            hit.node = static_cast<Node*>(itemFromIndex(index));
            hit.flags = HtOnItemRight;
        }
        // Below the last row there is no item at that height either, and the result stays
        // HtNowhere without a node.
        return hit;
    }
    Node* node = static_cast<Node*>(itemFromIndex(index));
    if (!node)
        return hit;
    hit.node = node;
    // A tree row's rectangle starts after its indentation, so anything left of it belongs to the
    // branch area.
    const QRect row = visualRect(index);
    if (client.x() < row.left()) {
        // The button takes the last indentation step before the row, and only a node with children
        // has one. With a step of 20 and a row starting at 40, x from 20 to 39 is the button and
        // anything less is indent.
        const bool onButton = client.x() >= row.left() - indentation() && node->childCount() > 0;
        hit.flags = onButton ? HtOnItemButton : HtOnItemIndent;
        return hit;
    }
    const QRect label = itemRect(node, true);
    // What lies between the row's left edge and the label is check box and icon. With check boxes
    // on, the first iconSize().width() / 2 + 8 pixels count as the box, which is 16 for icons 16
    // wide, and the rest as the icon.
    if (client.x() >= label.left())
        hit.flags = client.x() <= label.right() ? HtOnItemLabel : HtOnItemRight;
    else if (d->checkboxes && client.x() < row.left() + iconSize().width() / 2 + 8)
        hit.flags = HtOnItemStateIcon;
    else
        hit.flags = HtOnItemIcon;
    return hit;
}

// Gives an empty rectangle for no node and for a node that is not laid out, such as one under a
// collapsed parent. Otherwise the style is asked where the text starts, and the width is measured
// from the text, so the label ends with its text even when the column is wider.
QRect TreeView::itemRect(const Node* node, bool textOnly) const
{
    if (!node)
        return {};
    const QModelIndex index = indexFromItem(const_cast<Node*>(node));
    const QRect row = visualRect(index);
    if (!row.isValid())
        return {};
    // The option has to name the same parts the row is painted with. Leaving out the icon or the
    // check box would put the start of the label too far to the left.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = row;
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = node->Text();
    option.index = index;
    if (!node->data(0, Qt::DecorationRole).isNull()) {
        option.features |= QStyleOptionViewItem::HasDecoration;
        option.decorationSize = iconSize();
    }
    if (d->checkboxes)
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect text = style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this);
    // A text 50 pixels wide with a focus margin of 3 gives 50 + 2 * 3 + 2 = 58.
    const int width = fontMetrics().horizontalAdvance(node->Text())
        + 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, this) + 2;
    const QRect label(text.left(), row.top(), width, row.height());
    if (textOnly)
        return label;
    return QRect(QPoint(row.left(), row.top()), label.bottomRight());
}

TreeView::ScrollInfo TreeView::scrollInfo(Qt::Orientation orientation) const
{
    const QScrollBar* bar = orientation == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    ScrollInfo info;
    // A range that can be scrolled counts as shown even while the bar widget itself is not
    // visible.
    info.shown = bar->isVisible() || (bar->maximum() > bar->minimum());
    info.min = bar->minimum();
    info.page = bar->pageStep();
    // With a minimum of 0, a maximum of 90 and a page of 10, max is 99; scrolled to the end, pos
    // is 90 and the page covers 90 to 99.
    info.max = bar->maximum() + bar->pageStep() - 1; // as the native bars count: the page is inside
    info.pos = bar->value();
    return info;
}

// The bar keeps its value within its range, so at either end the position stays put and the result
// is false, which tells a caller that there is nothing more to scroll. A direction of 0 counts as
// right or down.
bool TreeView::lineScroll(Qt::Orientation orientation, int direction)
{
    QScrollBar* bar = orientation == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    const int before = bar->value();
    bar->triggerAction(
        direction < 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
    return bar->value() != before;
}

// The key is checked before Item is called, so a missing list, an empty key or an unknown key
// gives a null image and no lookup is made for it.
QImage TreeView::imageOf(const QString& key) const
{
    if (!d->imageList || key.isEmpty() || !d->imageList->ListImages().exists(key))
        return {};
    return d->imageList->Image(d->imageList->ListImages().Item(key).Index());
}

// The icon stands left of the label with a gap of 2 pixels, and the taller of the two sets the
// height. A 16 x 16 icon and a label of 50 x 18 give an image of 68 x 18 with the icon 1 pixel
// down; without an icon the label starts at 0. The background stays transparent.
QImage TreeView::dragImage(const Node* node, const QString& imageKey) const
{
    if (!node)
        return {};
    const QImage icon = imageOf(imageKey);
    const QRect label = itemRect(node, true);
    const int iconWidth = icon.isNull() ? 0 : icon.width() + 2;
    QImage image(iconWidth + label.width(), std::max(label.height(), icon.height()), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (!icon.isNull())
        painter.drawImage(0, (image.height() - icon.height()) / 2, icon);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QRect(iconWidth, 0, label.width(), image.height()), Qt::AlignVCenter | Qt::AlignLeft,
        QStringLiteral(" ") + node->Text());
    return image;
}

void TreeView::setCaptured(bool captured)
{
    // The press that starts a drag already routes the moves here until the release.
    d->captured = captured;
}

bool TreeView::captured() const
{
    return d->captured;
}

QIcon TreeView::iconOf(const QString& key) const
{
    const auto found = d->icons.constFind(key);
    if (found != d->icons.constEnd())
        return *found;
    const QImage image = imageOf(key);
    const QIcon icon = image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
    // A key without a picture is stored too, as an empty icon, so the image list is asked once for
    // each key until the cache is cleared.
    d->icons.insert(key, icon);
    return icon;
}

// Removing a node takes its subtree along, so the highlight must go when it is the node itself or
// anything below it. The walk goes up from the highlight: with C under B under A, removing A
// passes C and B and matches at A. It needs the parent links, so it has to run before the subtree
// is taken apart.
void TreeView::nodeRemoved(Node* node)
{
    for (const Node* up = d->dropHighlight; up; up = up->Parent())
        if (up == node) {
            d->dropHighlight = nullptr;
            break;
        }
}

// ---- Input ------------------------------------------------------------------------------------

void TreeView::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    // The tree handles the press before the host hears of it, so a MouseDown handler already sees
    // the selection the press has made.
    if (!d->captured)
        QTreeWidget::mousePressEvent(event);
    ErrorReport::guard([&] {
        emit MouseDown(buttonOf(event->button()), shiftOf(event->modifiers()), Screen::twipsX(at.x()),
            Screen::twipsY(at.y()));
    });
}

void TreeView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    if (!d->captured)
        QTreeWidget::mouseMoveEvent(event);
    ErrorReport::guard([&] {
        emit MouseMove(buttonsOf(event->buttons()), shiftOf(event->modifiers()), Screen::twipsX(at.x()),
            Screen::twipsY(at.y()));
    });
}

// The order is the tree's own handling, which can raise NodeClick, then MouseUp, then Click. A
// handler in any of these may destroy the view, so alive is tested before the view is used again.
// Click comes only for the left button released inside the client area.
void TreeView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    // Read before the events go out, because a MouseUp handler may end the capture, and the
    // release that finishes a drag would then pass for a click.
    const bool wasCaptured = d->captured;
    const QPointer<TreeView> alive(this);
    if (!wasCaptured)
        QTreeWidget::mouseReleaseEvent(event);
    if (!alive)
        return;
    ErrorReport::guard([&] {
        emit MouseUp(buttonOf(event->button()), shiftOf(event->modifiers()), Screen::twipsX(at.x()),
            Screen::twipsY(at.y()));
    });
    if (alive && !wasCaptured && event->button() == Qt::LeftButton
        && viewport()->rect().contains(at.toPoint()))
        ErrorReport::guard([&] { emit Click(); });
}

void TreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        ErrorReport::guard([&] { emit DblClick(); });
}

// Raises KeyDown, then KeyPress for keys with a character, and only then lets the tree act.
// Setting KeyAscii to 0 keeps the key from the tree. Other changes to KeyCode or KeyAscii stay in
// the local copies, as the tree is given the original event.
void TreeView::keyPressEvent(QKeyEvent* event)
{
    // If the release of the Esc that closed an editor never arrived here, the mark would otherwise
    // swallow the release of a later Esc.
    d->escapeReported = false;
    int16_t keyCode = keyCodeOf(*event);
    const QPointer<TreeView> alive(this);
    ErrorReport::guard([&] { emit KeyDown(keyCode, shiftOf(event->modifiers())); });
    if (!alive)
        return;
    int16_t keyAscii = keyAsciiOf(*event);
    if (keyAscii != 0) {
        ErrorReport::guard([&] { emit KeyPress(keyAscii); });
        if (!alive)
            return;
        if (keyAscii == 0) {
            event->accept();
            return; // swallowed
        }
    }
    QTreeWidget::keyPressEvent(event);
}

void TreeView::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && d->escapeReported) {
        d->escapeReported = false; // the Esc that ended a label edit was reported already
        return;
    }
    int16_t keyCode = keyCodeOf(*event);
    ErrorReport::guard([&] { emit KeyUp(keyCode, shiftOf(event->modifiers())); });
    QTreeWidget::keyReleaseEvent(event);
}

// The delegate sends RevertModelCache for Esc, while an edit ended by Enter or by losing the focus
// carries another hint and raises no KeyUp here. The base class goes first, so the editor is
// already closed when the handler runs. The mark is set before the event, and keyReleaseEvent then
// drops the real release, so the host gets one KeyUp for the key.
void TreeView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTreeWidget::closeEditor(editor, hint);
    if (hint == QAbstractItemDelegate::RevertModelCache) {
        // Esc ended the edit inside the editor, which keeps the key; the tree reports it as
        // its own key-up, as the native tree does after a label edit.
        d->escapeReported = true;
        int16_t keyCode = 27;
        ErrorReport::guard([&] { emit KeyUp(keyCode, 0); });
    }
}

} // namespace KestControls
