// SPDX-License-Identifier: MIT
// The list view's state, its model and its delegate.
#pragma once

#include "browse/listview/ListView.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <vector>

class QHeaderView;
class QItemSelectionModel;
class QListView;
class QTreeView;

namespace KestControls {

class ListModel final : public QAbstractTableModel {
public:
    explicit ListModel(ListView::Private* owner)
        : m_owner(owner)
    {
    }
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Raised by the owner around its own changes.
    using QAbstractTableModel::beginInsertRows;
    using QAbstractTableModel::beginRemoveRows;
    using QAbstractTableModel::beginResetModel;
    using QAbstractTableModel::changePersistentIndexList;
    using QAbstractTableModel::endInsertRows;
    using QAbstractTableModel::endRemoveRows;
    using QAbstractTableModel::endResetModel;
    using QAbstractTableModel::persistentIndexList;

private:
    ListView::Private* m_owner;
};

class ListDelegate final : public QStyledItemDelegate {
public:
    explicit ListDelegate(ListView::Private* owner, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_owner(owner)
    {
    }
    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    ListView::Private* m_owner;
};

class ListView::Private {
public:
    explicit Private(ListView* q);

    ListView* q;
    KestControls::ListItems items;
    KestControls::ColumnHeaders columns;
    std::vector<std::unique_ptr<ListItem>> rows;
    std::vector<std::unique_ptr<ColumnHeader>> headers;
    ListModel model;
    QTreeView* report = nullptr;
    QListView* icons = nullptr;
    QItemSelectionModel* selection = nullptr;
    std::function<QString(const ListItem&, int32_t)> subItemSource;
    std::vector<ListView::SortKind> sortKinds;
    mutable QHash<QString, QIcon> largeIconCache, smallIconCache;
    ImageList* largeImages = nullptr;
    ImageList* smallImages = nullptr;
    ImageList* headerImages = nullptr;
    std::shared_ptr<StdFont> font;
    std::shared_ptr<StdPicture> picture;
    QPersistentModelIndex pressed;
    int updateDepth = 0;
    int32_t view = lvwIcon;
    int32_t arrange = lvwNone;
    int32_t labelEdit = lvwAutomatic;
    int32_t sortOrder = lvwAscending;
    int32_t dragMode = ccOLEDragManual;
    int32_t dropMode = ccOLEDropNone;
    int32_t pictureAlignment = 0;
    OLE_COLOR backColor = 0x80000005;
    OLE_COLOR foreColor = 0x80000008;
    int16_t sortKey = 0;
    bool labelWrap = true;
    bool multiSelect = false;
    bool sorted = false;
    bool checkboxes = false;
    bool fullRowSelect = false;
    bool gridLines = false;
    bool hideColumnHeaders = false;
    bool hideSelection = true;
    bool hotTracking = false;
    bool hoverSelection = false;
    bool allowColumnReorder = false;
    bool clickPending = false;

    ListItem* itemAt(int row) const
    {
        return row >= 0 && size_t(row) < rows.size() ? rows[size_t(row)].get() : nullptr;
    }
    QAbstractItemView* current() const;
    QIcon iconOf(const ListItem& item) const;
    // The sort position of a new item in a sorted list.
    size_t sortedPlace(const ListItem& item) const;
    void sort();
    // Puts the rows in sort order; with `notify` the views keep their selection and focus.
    void reorder(bool notify);
    void renumber(size_t from = 0);
    void renumberHeaders()
    {
        for (size_t i = 0; i < headers.size(); ++i)
            headers[i]->m_index = int32_t(i + 1);
    }
    void applyView();
    void applyColumns();
    void applyPalette();
    void itemChanged(const ListItem& item, int column);
    bool less(const QString& a, const QString& b) const;
    QString keyText(const ListItem& item) const;
};

} // namespace KestControls
