// SPDX-License-Identifier: MIT
#include "browse/listview/ListView.h"

#include "browse/listview/ListView_p.h"
#include "foundation/commoncontrols/ImageList.h"
#include "foundation/core/KestError.h"
#include "foundation/format/LeadingNumber.h"
#include "foundation/gdi/Gdi.h"
#include "foundation/host/contract/HostInput.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"

#include <QCoreApplication>
#include <QDrag>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QTreeView>
#include <algorithm>
#include <numeric>

namespace KestControls {

namespace {

// Runs a list control on two Qt views, a tree view for the report and a list view for the other
// modes, which share one model and one selection. Items and columns live in the private part;
// setters change them there, then notify the model or repaint, and the views read them back
// through the model. Mouse and key input passes eventFilter() and leaves as the control's signals,
// while label edits pass the delegate to reach the model. Between beginUpdate() and endUpdate()
// single notices and sorting are held back, and one reset closes the batch.
QColor colorOf(OLE_COLOR color)
{
    COLORREF rgb = 0;
    // A colour that cannot be translated becomes black.
    if (!gdi::OleTranslateColor(color, &rgb))
        rgb = 0;
    // A COLORREF keeps red in its lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255.
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

// Vertical centring is part of each result because the value replaces the whole default alignment;
// a horizontal flag alone would leave the text at the top of the cell.
Qt::Alignment alignmentOf(int16_t alignment)
{
    switch (alignment) {
    case ColumnHeader::lvwColumnRight:
        return Qt::AlignRight | Qt::AlignVCenter;
    case ColumnHeader::lvwColumnCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// No list, an empty key and a key the list lacks all give a null icon, so callers need no test of
// their own. The key is turned into an index first, as Image() is called with one.
QIcon iconFrom(ImageList* list, const QString& key)
{
    if (!list || key.isEmpty() || !list->ListImages().exists(key))
        return {};
    return QIcon(QPixmap::fromImage(list->Image(list->ListImages().Item(key).Index())));
}

} // namespace

// ---- ListItem ---------------------------------------------------------------------------------

void ListItem::changed(int column)
{
    if (m_view)
        m_view->d->itemChanged(*this, column);
}

void ListItem::Text(const QString& text)
{
    m_text = text;
    changed(0);
}

// Answers from the stored texts if it can; otherwise it asks the list's source once and keeps the
// answer. Only sub-items 1 to 31 have a bit in m_filled, so from 32 on the source is never asked
// and only text set before is found.
QString ListItem::SubItems(int32_t index) const
{
    if (index < 1)
        return {};
    // Index 3 gives bit 8; 0 stands for an index that has no bit.
    const uint32_t bit = index < 32 ? (1u << index) : 0;
    // Being inside the vector is not enough. Filling sub-item 5 first also creates empty slots 1
    // to 4, and their clear bits show that the source still has to be asked for them.
    if (size_t(index) < m_subItems.size() && (bit == 0 || (m_filled & bit)))
        return m_subItems[size_t(index)];
    if (m_view && m_view->d->subItemSource && bit) {
        if (m_subItems.size() <= size_t(index))
            m_subItems.resize(size_t(index) + 1);
        m_subItems[size_t(index)] = m_view->d->subItemSource(*this, index);
        // From here on the stored text is used, even if the source would now answer differently;
        // setting SubItems replaces it.
        m_filled |= bit;
        return m_subItems[size_t(index)];
    }
    return {};
}

void ListItem::SubItems(int32_t index, const QString& text)
{
    if (index < 1)
        throw KestError(ErrorNumber::InvalidPropertyValue);
    // Slot 0 is created but stays unused, since column 0 shows m_text.
    if (m_subItems.size() <= size_t(index))
        m_subItems.resize(size_t(index) + 1);
    m_subItems[size_t(index)] = text;
    // Marks the text as filled, so that a text set by code, even an empty one, wins over the
    // source.
    if (index < 32)
        m_filled |= 1u << index;
    changed(index);
}

void ListItem::Icon(const QString& key)
{
    m_icon = key;
    changed(0);
}

void ListItem::SmallIcon(const QString& key)
{
    m_smallIcon = key;
    changed(0);
}

void ListItem::Bold(bool bold)
{
    m_bold = bold;
    // Without a column the notice covers the whole row, because the bold font applies to each of
    // its cells.
    changed();
}

void ListItem::ForeColor(OLE_COLOR color)
{
    m_foreColor = color;
    changed();
}

void ListItem::Ghosted(bool ghosted)
{
    m_ghosted = ghosted;
    changed();
}

bool ListItem::Selected() const
{
    // The item keeps no flag of its own: the selection shared by both views is the single record.
    // Rows count from 0 and m_index from 1.
    return m_view && m_view->d->selection->isRowSelected(m_index - 1, QModelIndex());
}

void ListItem::Selected(bool selected)
{
    if (!m_view)
        return;
    ListView::Private& d = *m_view->d;
    const QModelIndex index = d.model.index(m_index - 1, 0);
    if (!selected) {
        // This leaves the current index where it is, so an item can be current without being
        // selected; SelectedItem() allows for that.
        d.selection->select(index, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        return;
    }
    // With multiple selection the row joins those already selected; otherwise it replaces them.
    // Either way it also becomes the current row.
    const auto flags = d.multiSelect ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect;
    d.selection->setCurrentIndex(index, flags | QItemSelectionModel::Rows);
}

// Setting the state by code raises no ItemCheck; only ListModel::setData(), which the views call,
// does that.
void ListItem::Checked(bool checked)
{
    m_checked = checked;
    changed(0);
}

void ListItem::EnsureVisible()
{
    if (m_view)
        m_view->d->current()->scrollTo(m_view->d->model.index(m_index - 1, 0));
}

// ---- ColumnHeader -----------------------------------------------------------------------------

void ColumnHeader::Text(const QString& text)
{
    m_text = text;
    if (m_view)
        m_view->d->applyColumns();
}

void ColumnHeader::Width(float twips)
{
    // A negative width counts as 0.
    m_width = std::max(0.0f, twips);
    if (m_view)
        m_view->d->applyColumns();
}

void ColumnHeader::Alignment(int16_t alignment)
{
    m_alignment = alignment;
    if (m_view)
        m_view->d->applyColumns();
}

// ---- The model --------------------------------------------------------------------------------

int ListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: only the invisible root, an invalid index, has rows.
    return parent.isValid() ? 0 : int(m_owner->rows.size());
}

int ListModel::columnCount(const QModelIndex& parent) const
{
    // At least one column, so that items appear even before a header has been added.
    return parent.isValid() ? 0 : std::max(1, int(m_owner->headers.size()));
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    const ListItem* item = m_owner->itemAt(index.row());
    if (!item)
        return {};
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // A view asks only for the cells it needs, and SubItems() may fetch the text at that
        // moment, so sub-items that are not asked for need not be computed.
        return column == 0 ? item->Text() : item->SubItems(column);
    case Qt::DecorationRole:
        return column == 0 ? QVariant(m_owner->iconOf(*item)) : QVariant();
    case Qt::FontRole:
        if (item->Bold()) {
            QFont font = m_owner->current()->font();
            font.setBold(true);
            return font;
        }
        // An empty value lets the view use its own font.
        return {};
    case Qt::ForegroundRole:
        // Tested before the item's own colour, so a ghosted item is dimmed even if it has one.
        if (item->Ghosted()) {
            // Dimmed: halfway between the text and the background, whatever the palette.
            const QPalette& palette = m_owner->current()->palette();
            const QColor text = palette.color(QPalette::Text), base = palette.color(QPalette::Base);
            // Black text on a white base gives 127 for each part, as the division drops the
            // remainder.
            return QColor((text.red() + base.red()) / 2, (text.green() + base.green()) / 2,
                (text.blue() + base.blue()) / 2);
        }
        // An item with the default colour or the list's own gets no colour here; the view then
        // draws it with the palette text colour that applyPalette() sets.
        if (item->ForeColor() != m_owner->foreColor && item->ForeColor() != 0x80000008)
            return colorOf(item->ForeColor());
        return {};
    case Qt::TextAlignmentRole:
        // The other modes have no columns to align to, so they keep the view's default.
        if (size_t(column) < m_owner->headers.size() && m_owner->view == ListView::lvwReport)
            return QVariant::fromValue(alignmentOf(m_owner->headers[size_t(column)]->Alignment()));
        return {};
    case Qt::CheckStateRole:
        // A cell gets a check box as soon as this role returns a value, so it has to stay empty
        // while check boxes are off.
        if (column == 0 && m_owner->checkboxes)
            return item->Checked() ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

bool ListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    ListItem* item = m_owner->itemAt(index.row());
    if (!item || index.column() != 0)
        return false;
    if (role == Qt::CheckStateRole) {
        // Checked() sends the change notice, so both views are up to date before a handler of
        // ItemCheck runs.
        item->Checked(value.toInt() == Qt::Checked);
        emit m_owner->q->ItemCheck(item);
        return true;
    }
    if (role == Qt::EditRole) {
        item->Text(value.toString());
        return true;
    }
    return false;
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Without headers the model still has one column, so section 0 can be asked for when no header
    // exists.
    if (orientation != Qt::Horizontal || section < 0 || size_t(section) >= m_owner->headers.size())
        return {};
    const ColumnHeader& header = *m_owner->headers[size_t(section)];
    if (role == Qt::DisplayRole)
        return header.Text();
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignmentOf(header.Alignment()));
    return {};
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Telling the views that rows have no children saves them from asking for any.
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    if (index.column() == 0) {
        flags |= Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
        // Drawing the box needs a value from data(); toggling it by mouse or key needs this flag
        // as well.
        if (m_owner->checkboxes)
            flags |= Qt::ItemIsUserCheckable;
    }
    return flags;
}

// ---- The delegate -----------------------------------------------------------------------------

void ListDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Without full-row selection only the item's own text shows as selected.
    if (!m_owner->fullRowSelect && index.column() > 0)
        option->state &= ~QStyle::State_Selected;
    // Only the painting changes; the selection itself stays and shows again with the focus. The
    // base call above has to come first, since it fills in the option.
    if (m_owner->hideSelection && !m_owner->current()->hasFocus())
        option->state &= ~QStyle::State_Selected;
}

void ListDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    // Drawn after the cell, or its background would cover the lines. Each cell draws just its
    // bottom and right edges, so neighbours do not draw one line twice; the space below the last
    // row gets none.
    if (m_owner->gridLines && m_owner->view == ListView::lvwReport) {
        painter->save();
        painter->setPen(option.palette.color(QPalette::Mid));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->restore();
    }
}

QWidget* ListDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.column() != 0)
        return nullptr;
    // The signal's handler can change this variable. A value other than 0 means that no editor
    // opens, because a null editor ends the attempt.
    int16_t cancel = 0;
    emit m_owner->q->BeforeLabelEdit(cancel);
    if (cancel != 0)
        return nullptr;
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void ListDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line)
        return;
    QString text = line->text();
    int16_t cancel = 0;
    // The handler can replace the text as well as cancel. What it leaves in the variable is
    // stored, not what was typed; after a cancel the item keeps its old text.
    emit m_owner->q->AfterLabelEdit(cancel, text);
    if (cancel == 0)
        model->setData(index, text, Qt::EditRole);
}

// ---- ListView ---------------------------------------------------------------------------------

ListView::Private::Private(ListView* owner)
    : q(owner)
    , items(owner)
    , columns(owner)
    , model(this)
{
}

// Two views exist at all times and this picks the visible one. The cast gives both branches the
// common base type that the conditional needs.
QAbstractItemView* ListView::Private::current() const
{
    return view == lvwReport ? static_cast<QAbstractItemView*>(report) : icons;
}

QIcon ListView::Private::iconOf(const ListItem& item) const
{
    const bool large = view == lvwIcon;
    // Only the icon mode uses the large pictures; the report and the two other modes use the small
    // ones.
    const QString& key = large ? item.Icon() : item.SmallIcon();
    if (key.isEmpty())
        return {};
    auto& cache = large ? largeIconCache : smallIconCache;
    auto it = cache.find(key);
    // A null icon is kept too, so a failed lookup is not repeated. A picture added to the image
    // list later therefore shows only after the cache has been cleared, as Refresh() does.
    if (it == cache.end())
        it = cache.insert(key, iconFrom(large ? largeImages : smallImages, key));
    return *it;
}

QString ListView::Private::keyText(const ListItem& item) const
{
    // Key 0 sorts by the item's text, key 2 by the third column.
    return sortKey == 0 ? item.Text() : item.SubItems(sortKey);
}

bool ListView::Private::less(const QString& a, const QString& b) const
{
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    // Descending uses > instead of negating <, so equal texts are not less than each other in
    // either order, as the sorting algorithms require.
    return sortOrder == lvwDescending ? c > 0 : c < 0;
}

// A binary search with less(), which needs the rows to be in that order already. The item goes
// behind its equals: adding "b" to "a", "b", "c" gives place 2.
size_t ListView::Private::sortedPlace(const ListItem& item) const
{
    const QString key = keyText(item);
    const auto it = std::upper_bound(rows.begin(), rows.end(), key,
        [&](const QString& k, const std::unique_ptr<ListItem>& row) { return less(k, keyText(*row)); });
    return size_t(it - rows.begin());
}

// Rows before `from` keep their numbers, so callers pass the first place that changed.
void ListView::Private::renumber(size_t from)
{
    for (size_t i = from; i < rows.size(); ++i)
        rows[i]->m_index = int32_t(i + 1);
}

namespace {

double leadingNumber(QString text, const QString& group)
{
    // Works on a copy of the text. With a comma as separator "1,234 KB" becomes "1234 KB" and
    // counts as 1234, where the comma would have ended the number after the 1.
    if (!group.isEmpty())
        text.remove(group);
    try {
        // A text on which Val() throws counts as 0, so one odd row does not break off the sort.
        return Val(text);
    } catch (...) {
        return 0;
    }
}

} // namespace

void ListView::Private::sort()
{
    // During an update nothing is sorted here, since endUpdate() does it once for all changes.
    if (!sorted || updateDepth > 0 || rows.size() < 2)
        return;
    reorder(true);
}

// Sorts a list of row numbers, then moves the items in one pass. With `notify` it keeps the
// selection and other persistent indexes on their items; without it the caller must be inside a
// model reset.
void ListView::Private::reorder(bool notify)
{
    // A column without an entry sorts as text.
    const SortKind kind = size_t(sortKey) < sortKinds.size() ? sortKinds[size_t(sortKey)] : SortKind::Text;
    const size_t n = rows.size();
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t(0));
    if (kind == SortKind::LeadingNumber) {
        const QString group = QLocale().groupSeparator();
        // Each key is worked out once per row before sorting, because the comparison runs many
        // times and may otherwise parse a number or fetch a sub-item each time.
        std::vector<double> keys(n);
        for (size_t i = 0; i < n; ++i)
            keys[i] = leadingNumber(keyText(*rows[i]), group);
        const bool down = sortOrder == lvwDescending;
        // A stable sort, so rows with equal keys keep their present order in both directions.
        std::stable_sort(order.begin(), order.end(),
            [&](size_t a, size_t b) { return down ? keys[a] > keys[b] : keys[a] < keys[b]; });
    } else {
        std::vector<QString> keys(n);
        for (size_t i = 0; i < n; ++i)
            keys[i] = keyText(*rows[i]);
        std::stable_sort(
            order.begin(), order.end(), [&](size_t a, size_t b) { return less(keys[a], keys[b]); });
    }
    // Has to be sent before a row moves, while the views' indexes still match the rows.
    if (notify)
        emit model.layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> newRowOf(n);
    std::vector<std::unique_ptr<ListItem>> sortedRows(n);
    for (size_t i = 0; i < n; ++i) {
        // order[i] is the old row that goes to place i, and newRowOf is the reverse. Rows c, a, b
        // give order 1, 2, 0, so newRowOf is 2, 0, 1.
        newRowOf[order[i]] = int(i);
        sortedRows[i] = std::move(rows[order[i]]);
    }
    rows = std::move(sortedRows);
    renumber();
    // A reset discards the persistent indexes anyway, so there is nothing to carry over.
    if (!notify)
        return;
    const QModelIndexList from = model.persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    // The i-th new index must belong to the i-th old one, so an invalid index is passed along and
    // not skipped.
    for (const QModelIndex& index : from)
        to.append(index.isValid() ? model.index(newRowOf[size_t(index.row())], index.column()) : index);
    model.changePersistentIndexList(from, to);
    emit model.layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ListView::Private::itemChanged(const ListItem& item, int column)
{
    // A number below 1 means that the item has not been placed in the list yet. In an update the
    // closing reset makes single notices needless.
    if (updateDepth > 0 || item.m_index < 1)
        return;
    const int row = item.m_index - 1;
    const int last = model.columnCount() - 1;
    // Column -1 stands for the whole row, from 0 to the last column.
    emit model.dataChanged(
        model.index(row, column < 0 ? 0 : column), model.index(row, column < 0 ? last : column));
}

void ListView::Private::applyView()
{
    const bool isReport = view == lvwReport;
    report->setVisible(isReport);
    icons->setVisible(!isReport);
    if (!isReport) {
        icons->setViewMode(view == lvwIcon ? QListView::IconMode : QListView::ListMode);
        // The list mode, and the icon mode arranged to the left, fill a column downwards before
        // starting the next; the others fill row by row.
        icons->setFlow(view == lvwList || (view == lvwIcon && arrange == lvwAutoLeft)
                ? QListView::TopToBottom
                : QListView::LeftToRight);
        icons->setWrapping(true);
        icons->setResizeMode(QListView::Adjust);
        icons->setMovement(QListView::Static);
        icons->setWordWrap(labelWrap);
        // Pixels: 32 for the large pictures, 16 for the small ones.
        const int side = view == lvwIcon ? 32 : 16;
        icons->setIconSize(QSize(side, side));
    }
    // Focus given to the control goes on to the visible view, so this has to follow each change of
    // mode.
    q->setFocusProxy(current());
    largeIconCache.clear();
    smallIconCache.clear();
    // Makes both views lay out their items again, as the mode affects sizes, icons and alignment.
    emit model.layoutChanged();
}

void ListView::Private::applyColumns()
{
    QHeaderView* header = report->header();
    // Needs a section for each header, so callers that add or remove columns finish their model
    // reset first.
    for (size_t i = 0; i < headers.size(); ++i)
        header->resizeSection(int(i), Screen::pixelsX(headers[i]->Width()));
    // Text and alignment are read afresh through headerData(). Without headers the range is 0 to
    // 0, the one column that the model always has.
    emit model.headerDataChanged(Qt::Horizontal, 0, std::max(0, int(headers.size()) - 1));
}

void ListView::Private::applyPalette()
{
    for (QAbstractItemView* v :
        { static_cast<QAbstractItemView*>(report), static_cast<QAbstractItemView*>(icons) }) {
        QPalette palette = v->palette();
        // A picture takes the place of the background colour; as a brush it repeats over the whole
        // area. A picture object without an image falls back to the colour.
        if (picture && !picture->image().isNull())
            palette.setBrush(QPalette::Base, QBrush(QPixmap::fromImage(picture->image())));
        else
            palette.setColor(QPalette::Base, colorOf(backColor));
        palette.setColor(QPalette::Text, colorOf(foreColor));
        v->setPalette(palette);
    }
}

ListView::ListView(QWidget* parent)
    : IntrinsicControl(parent)
    , d(std::make_unique<Private>(this))
{
    d->report = new QTreeView(this);
    d->icons = new QListView(this);
    for (QAbstractItemView* v :
        { static_cast<QAbstractItemView*>(d->report), static_cast<QAbstractItemView*>(d->icons) }) {
        v->setModel(&d->model);
        // A delegate of its own: a shared one would tell both views of every editor it closes.
        v->setItemDelegate(new ListDelegate(d.get(), v));
        // The view receives the keys and its viewport the mouse, so both need the filter.
        v->installEventFilter(this);
        v->viewport()->installEventFilter(this);
        v->setSelectionBehavior(QAbstractItemView::SelectRows);
        v->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
        // Without tracking, `entered` and MouseMove would come only while a button is held.
        v->setMouseTracking(true);
        connect(v, &QAbstractItemView::entered, this, [this](const QModelIndex& index) {
            if (d->hoverSelection)
                d->selection->setCurrentIndex(
                    index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        });
    }
    // Comes after setModel(), which gives each view a selection of its own. Sharing one instead
    // keeps the selection when the mode changes.
    d->selection = new QItemSelectionModel(&d->model, this);
    d->report->setSelectionModel(d->selection);
    d->icons->setSelectionModel(d->selection);
    d->report->setRootIsDecorated(false);
    d->report->setItemsExpandable(false);
    // Lets the tree view take one height for all rows and not measure each, which matters in long
    // lists.
    d->report->setUniformRowHeights(true);
    d->report->setAllColumnsShowFocus(true);
    d->report->header()->setSectionsClickable(true);
    d->report->header()->setStretchLastSection(false);
    d->report->header()->setSectionsMovable(false);
    d->icons->setUniformItemSizes(true);
    d->icons->setLayoutMode(QListView::Batched);
    d->icons->setBatchSize(500);
    // Section numbers stay those of the model even if the user has moved columns, so they index
    // the headers directly.
    connect(d->report->header(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (section >= 0 && size_t(section) < d->headers.size())
            emit ColumnClick(d->headers[size_t(section)].get());
    });
    connect(d->report->header(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        // Written to the field and not through Width(), which would resize the sections again.
        // Resizes made by applyColumns() arrive here too, so a width that was set can read back as
        // its size in pixels turned into twips.
        if (section >= 0 && size_t(section) < d->headers.size())
            d->headers[size_t(section)]->m_width = Screen::twipsX(size);
    });
    // The last three calls bring the views in line with the stored defaults, and both views have
    // to exist by then.
    MultiSelect(false);
    d->applyView();
    d->applyPalette();
}

ListView::~ListView()
{
    // The views go first: they watch the model and report their events to this object.
    for (QAbstractItemView* v :
        { static_cast<QAbstractItemView*>(d->report), static_cast<QAbstractItemView*>(d->icons) }) {
        v->removeEventFilter(this);
        v->viewport()->removeEventFilter(this);
    }
    // Left to their parent, the views would be deleted only after `d`, and the model in it, had
    // gone.
    delete d->report;
    delete d->icons;
    // eventFilter() tests for these nulls.
    d->report = nullptr;
    d->icons = nullptr;
}

KestControls::ListItems& ListView::ListItems()
{
    return d->items;
}

KestControls::ColumnHeaders& ListView::ColumnHeaders()
{
    return d->columns;
}

int32_t ListView::View() const
{
    return d->view;
}

void ListView::View(int32_t view)
{
    if (view < lvwIcon || view > lvwReport)
        throw KestError(ErrorNumber::InvalidPropertyValue);
    // Read before the change, because hiding the view takes its focus away; the new view gets it
    // back below.
    const bool focused = d->current()->hasFocus();
    d->view = view;
    d->applyView();
    if (focused)
        d->current()->setFocus();
}

int32_t ListView::Arrange() const
{
    return d->arrange;
}

void ListView::Arrange(int32_t arrange)
{
    if (arrange < lvwNone || arrange > lvwAutoTop)
        throw KestError(ErrorNumber::InvalidPropertyValue);
    d->arrange = arrange;
    d->applyView();
}

int32_t ListView::LabelEdit() const
{
    return d->labelEdit;
}

void ListView::LabelEdit(int32_t mode)
{
    if (mode != lvwAutomatic && mode != lvwManual)
        throw KestError(ErrorNumber::InvalidPropertyValue);
    d->labelEdit = mode;
    // Manual mode stops only the user's ways to start editing; StartLabelEdit() still opens the
    // editor.
    const auto triggers = mode == lvwAutomatic
        ? QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
        : QAbstractItemView::EditTriggers(QAbstractItemView::NoEditTriggers);
    d->report->setEditTriggers(triggers);
    d->icons->setEditTriggers(triggers);
}

bool ListView::LabelWrap() const
{
    return d->labelWrap;
}

void ListView::LabelWrap(bool wrap)
{
    d->labelWrap = wrap;
    d->icons->setWordWrap(wrap);
}

bool ListView::MultiSelect() const
{
    return d->multiSelect;
}

void ListView::MultiSelect(bool multi)
{
    d->multiSelect = multi;
    const auto mode = multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection;
    d->report->setSelectionMode(mode);
    d->icons->setSelectionMode(mode);
}

bool ListView::Sorted() const
{
    return d->sorted;
}

void ListView::Sorted(bool sorted)
{
    d->sorted = sorted;
    // Turning sorting off leaves the rows in the order they have.
    d->sort();
}

int16_t ListView::SortKey() const
{
    return d->sortKey;
}

void ListView::SortKey(int16_t key)
{
    if (key < 0)
        throw KestError(ErrorNumber::InvalidPropertyValue);
    d->sortKey = key;
    d->sort();
}

int32_t ListView::SortOrder() const
{
    return d->sortOrder;
}

void ListView::SortOrder(int32_t order)
{
    if (order != lvwAscending && order != lvwDescending)
        throw KestError(ErrorNumber::InvalidPropertyValue);
    d->sortOrder = order;
    d->sort();
}

bool ListView::Checkboxes() const
{
    return d->checkboxes;
}

void ListView::Checkboxes(bool on)
{
    d->checkboxes = on;
    // A new layout and not just a repaint, since the boxes change the space each item needs.
    emit d->model.layoutChanged();
}

bool ListView::FullRowSelect() const
{
    return d->fullRowSelect;
}

void ListView::FullRowSelect(bool on)
{
    d->fullRowSelect = on;
    // The delegate reads the flag while painting, so a repaint is enough.
    d->report->viewport()->update();
}

bool ListView::GridLines() const
{
    return d->gridLines;
}

void ListView::GridLines(bool on)
{
    d->gridLines = on;
    d->report->viewport()->update();
}

bool ListView::HideColumnHeaders() const
{
    return d->hideColumnHeaders;
}

void ListView::HideColumnHeaders(bool hide)
{
    d->hideColumnHeaders = hide;
    d->report->setHeaderHidden(hide);
}

bool ListView::HideSelection() const
{
    return d->hideSelection;
}

void ListView::HideSelection(bool hide)
{
    d->hideSelection = hide;
    d->current()->viewport()->update();
}

bool ListView::HotTracking() const
{
    return d->hotTracking;
}

void ListView::HotTracking(bool on)
{
    d->hotTracking = on;
}

bool ListView::HoverSelection() const
{
    return d->hoverSelection;
}

void ListView::HoverSelection(bool on)
{
    d->hoverSelection = on;
}

bool ListView::AllowColumnReorder() const
{
    return d->allowColumnReorder;
}

void ListView::AllowColumnReorder(bool on)
{
    d->allowColumnReorder = on;
    // Moving a column changes only where it is drawn; the order of the headers and their numbers
    // stay.
    d->report->header()->setSectionsMovable(on);
}

OLE_COLOR ListView::BackColor() const
{
    return d->backColor;
}

void ListView::BackColor(OLE_COLOR color)
{
    d->backColor = color;
    d->applyPalette();
}

OLE_COLOR ListView::ForeColor() const
{
    return d->foreColor;
}

void ListView::ForeColor(OLE_COLOR color)
{
    d->foreColor = color;
    d->applyPalette();
}

std::shared_ptr<StdFont> ListView::Font() const
{
    return d->font;
}

void ListView::Font(const std::shared_ptr<StdFont>& font)
{
    d->font = font;
    // A null font is stored, but the views go on using the last one.
    if (!font)
        return;
    d->report->setFont(font->toQFont());
    d->icons->setFont(font->toQFont());
}

std::shared_ptr<StdPicture> ListView::Picture() const
{
    return d->picture;
}

void ListView::Picture(const std::shared_ptr<StdPicture>& picture)
{
    d->picture = picture;
    d->applyPalette();
}

int32_t ListView::PictureAlignment() const
{
    return d->pictureAlignment;
}

void ListView::PictureAlignment(int32_t alignment)
{
    if (alignment < 0 || alignment > lvwTile)
        throw KestError(ErrorNumber::InvalidPropertyValue);
    d->pictureAlignment = alignment;
}

int32_t ListView::OLEDragMode() const
{
    return d->dragMode;
}

void ListView::OLEDragMode(int32_t mode)
{
    if (mode != ccOLEDragManual && mode != ccOLEDragAutomatic)
        throw KestError(ErrorNumber::InvalidPropertyValue);
    d->dragMode = mode;
    // In manual mode the views start no drag themselves, and the owner calls OLEDrag().
    d->report->setDragEnabled(mode == ccOLEDragAutomatic);
    d->icons->setDragEnabled(mode == ccOLEDragAutomatic);
}

int32_t ListView::OLEDropMode() const
{
    return d->dropMode;
}

void ListView::OLEDropMode(int32_t mode)
{
    if (mode != ccOLEDropNone && mode != ccOLEDropManual)
        throw KestError(ErrorNumber::InvalidPropertyValue);
    d->dropMode = mode;
    d->report->setAcceptDrops(mode == ccOLEDropManual);
    d->icons->setAcceptDrops(mode == ccOLEDropManual);
}

ImageList* ListView::Icons() const
{
    return d->largeImages;
}

void ListView::Icons(ImageList* list)
{
    d->largeImages = list;
    // The same key may name another picture in the new list, so the cached icons cannot be kept.
    d->largeIconCache.clear();
    d->current()->viewport()->update();
}

ImageList* ListView::SmallIcons() const
{
    return d->smallImages;
}

void ListView::SmallIcons(ImageList* list)
{
    d->smallImages = list;
    d->smallIconCache.clear();
    d->current()->viewport()->update();
}

ImageList* ListView::ColumnHeaderIcons() const
{
    return d->headerImages;
}

void ListView::ColumnHeaderIcons(ImageList* list)
{
    d->headerImages = list;
}

ListItem* ListView::SelectedItem() const
{
    const QModelIndex current = d->selection->currentIndex();
    // The current row comes first, but only if it is really selected. Otherwise the first of the
    // selected rows is taken, and null means that nothing is selected.
    if (current.isValid() && d->selection->isRowSelected(current.row(), QModelIndex()))
        return d->itemAt(current.row());
    const QModelIndexList rows = d->selection->selectedRows();
    return rows.isEmpty() ? nullptr : d->itemAt(rows.front().row());
}

ListItem* ListView::HitTest(float x, float y) const
{
    QAbstractItemView* v = d->current();
    // The position is relative to the control, while indexAt() expects the viewport, which in a
    // report starts below the column headers.
    const QPoint pos = v->viewport()->mapFrom(this, QPoint(Screen::pixelsX(x), Screen::pixelsY(y)));
    // Where there is no item the index is invalid and its row is -1, for which itemAt() gives
    // null.
    return d->itemAt(v->indexAt(pos).row());
}

void ListView::StartLabelEdit()
{
    ListItem* item = SelectedItem();
    if (item)
        d->current()->edit(d->model.index(item->Index() - 1, 0));
}

void ListView::Refresh()
{
    d->largeIconCache.clear();
    d->smallIconCache.clear();
    d->current()->viewport()->update();
}

void ListView::OLEDrag()
{
    QStringList texts;
    // One line per selected row, taken from the item's text and not its sub-items.
    for (const QModelIndex& index : d->selection->selectedRows())
        texts.append(d->itemAt(index.row())->Text());
    if (texts.isEmpty())
        return;
    auto* drag = new QDrag(d->current());
    auto* mime = new QMimeData;
    mime->setText(texts.join(QLatin1Char('\n')));
    drag->setMimeData(mime);
    // Returns only when the drag has ended. Qt then disposes of the drag object, which owns the
    // data given to it.
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

void ListView::setSubItemSource(std::function<QString(const ListItem&, int32_t)> source)
{
    // Texts already stored in the items stay; the new source is asked only for those not filled
    // yet.
    d->subItemSource = std::move(source);
}

void ListView::beginUpdate()
{
    // Calls can be nested, and only the outermost starts the reset. Each needs its endUpdate(), or
    // the views never learn of the changes.
    if (d->updateDepth++ == 0)
        d->model.beginResetModel();
}

void ListView::endUpdate()
{
    // A call without a matching beginUpdate() does nothing. With depth 2 the first call only
    // counts down to 1 and the second goes on.
    if (d->updateDepth == 0 || --d->updateDepth > 0)
        return;
    // Sorted once here rather than item by item, while the views still wait for the reset.
    if (d->sorted && d->rows.size() > 1)
        d->reorder(false);
    d->model.endResetModel();
}

void ListView::setSortKind(int16_t column, SortKind kind)
{
    if (column < 0)
        return;
    // Columns skipped by the growth sort as text. The rows are not sorted again here; the kind
    // counts from the next full sort on.
    if (d->sortKinds.size() <= size_t(column))
        d->sortKinds.resize(size_t(column) + 1, SortKind::Text);
    d->sortKinds[size_t(column)] = kind;
}

QAbstractItemView* ListView::itemView() const
{
    return d->current();
}

void ListView::resizeEvent(QResizeEvent* event)
{
    IntrinsicControl::resizeEvent(event);
    // The hidden view is sized too, so it fits as soon as the mode changes.
    d->report->setGeometry(rect());
    d->icons->setGeometry(rect());
}

// Turns the visible view's input into the control's signals and lets most events go on to the
// view. Returning true keeps an event from it: that happens for a key that a handler cancels and
// for a mouse release, which has been delivered by then.
bool ListView::eventFilter(QObject* watched, QEvent* event)
{
    if (!d->report || !d->icons)
        return IntrinsicControl::eventFilter(watched, event);
    QAbstractItemView* v = d->current();
    const bool onView = watched == v;
    const bool onViewport = watched == v->viewport();
    if (!onView && !onViewport)
        return IntrinsicControl::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (onView) {
            auto* key = static_cast<QKeyEvent*>(event);
            int16_t code = HostInput::keyCodeOf(*key);
            emit KeyDown(code, HostInput::shiftOf(key->modifiers()));
            // A handler cancels the key by setting the code to 0. Asking for the code again tells
            // this from a key that had none to begin with, which has to pass.
            if (code == 0 && HostInput::keyCodeOf(*key) != 0)
                return true;
            int16_t ascii = HostInput::keyAsciiOf(*key);
            if (ascii != 0) {
                emit KeyPress(ascii);
                // Only 0 has an effect; another character put in by a handler does not change what
                // the view receives.
                if (ascii == 0)
                    return true;
            }
        }
        break;
    case QEvent::KeyRelease:
        if (onView) {
            auto* key = static_cast<QKeyEvent*>(event);
            int16_t code = HostInput::keyCodeOf(*key);
            emit KeyUp(code, HostInput::shiftOf(key->modifiers()));
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (onViewport) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // The mouse position is relative to the viewport, but the signals report it relative
            // to the control, in twips.
            const QPointF at = v->viewport()->mapTo(this, mouse->position());
            const float x = Screen::twipsX(at.x()), y = Screen::twipsY(at.y());
            const int16_t shift = HostInput::shiftOf(mouse->modifiers());
            if (event->type() == QEvent::MouseButtonPress) {
                // Kept for the release, where a click on an item requires the same row at both
                // ends.
                d->pressed = v->indexAt(mouse->position().toPoint());
                d->clickPending = mouse->button() == Qt::LeftButton;
                emit MouseDown(HostInput::buttonOf(mouse->button()), shift, x, y);
            } else if (event->type() == QEvent::MouseMove) {
                // A move has no button of its own, so the buttons held down are reported.
                emit MouseMove(HostInput::buttonsOf(mouse->buttons()), shift, x, y);
            } else if (event->type() == QEvent::MouseButtonRelease) {
                // Let the view act on the release first (selection, editing), then report.
                v->viewport()->removeEventFilter(this);
                // The filter is off during this call, or it would receive the same release again
                // without end. The `return true` below then stops Qt from delivering it a second
                // time.
                QCoreApplication::sendEvent(v->viewport(), event);
                v->viewport()->installEventFilter(this);
                emit MouseUp(HostInput::buttonOf(mouse->button()), shift, x, y);
                const QModelIndex index = v->indexAt(mouse->position().toPoint());
                if (d->clickPending && mouse->button() == Qt::LeftButton) {
                    // Releasing over another row raises no ItemClick, but Click still follows, as
                    // it does for empty space.
                    if (index.isValid() && index.row() == d->pressed.row())
                        if (ListItem* item = d->itemAt(index.row()))
                            emit ItemClick(item);
                    emit Click();
                }
                d->clickPending = false;
                return true;
            } else {
                // A double-click ends with a release of its own; clearing the flag keeps that from
                // raising another Click.
                d->clickPending = false;
                emit DblClick();
            }
        }
        break;
    default:
        break;
    }
    return IntrinsicControl::eventFilter(watched, event);
}

} // namespace KestControls
