// SPDX-License-Identifier: MIT
// The host's list view: items with sub-items, icons from two image lists, four views (icons,
// small icons, list, report with column headers), sorting by a column's text, selection (one or
// many), check boxes and label editing. The items live in a model of the list's own, shown by a
// QTreeView (report) or a QListView (the other views), so large lists cost one small record per
// row rather than a widget item per cell. Placed in twips like every child.
#pragma once

#include "browse/listview/ColumnHeaders.h"
#include "browse/listview/ListItems.h"
#include "foundation/host/children/IntrinsicControl.h"
#include "foundation/host/contract/HostTypes.h"

#include <functional>
#include <memory>

class QAbstractItemView;

namespace KestControls {

class ImageList;
class StdFont;
class StdPicture;

class KESTCONTROLS_EXPORT ListView final : public IntrinsicControl {
    Q_OBJECT
    Q_PROPERTY(int32_t View READ View WRITE View)
    Q_PROPERTY(int32_t Arrange READ Arrange WRITE Arrange)
    Q_PROPERTY(int32_t LabelEdit READ LabelEdit WRITE LabelEdit)
    Q_PROPERTY(bool LabelWrap READ LabelWrap WRITE LabelWrap)
    Q_PROPERTY(bool MultiSelect READ MultiSelect WRITE MultiSelect)
    Q_PROPERTY(bool Sorted READ Sorted WRITE Sorted)
    Q_PROPERTY(int16_t SortKey READ SortKey WRITE SortKey)
    Q_PROPERTY(int32_t SortOrder READ SortOrder WRITE SortOrder)
    Q_PROPERTY(bool Checkboxes READ Checkboxes WRITE Checkboxes)
    Q_PROPERTY(bool FullRowSelect READ FullRowSelect WRITE FullRowSelect)
    Q_PROPERTY(bool GridLines READ GridLines WRITE GridLines)
    Q_PROPERTY(bool HideColumnHeaders READ HideColumnHeaders WRITE HideColumnHeaders)
    Q_PROPERTY(bool HideSelection READ HideSelection WRITE HideSelection)
    Q_PROPERTY(bool HotTracking READ HotTracking WRITE HotTracking)
    Q_PROPERTY(bool HoverSelection READ HoverSelection WRITE HoverSelection)
    Q_PROPERTY(bool AllowColumnReorder READ AllowColumnReorder WRITE AllowColumnReorder)
    Q_PROPERTY(uint32_t BackColor READ BackColor WRITE BackColor)
    Q_PROPERTY(uint32_t ForeColor READ ForeColor WRITE ForeColor)
    Q_PROPERTY(int32_t OLEDragMode READ OLEDragMode WRITE OLEDragMode)
    Q_PROPERTY(int32_t OLEDropMode READ OLEDropMode WRITE OLEDropMode)
    Q_PROPERTY(int32_t PictureAlignment READ PictureAlignment WRITE PictureAlignment)

public:
    // View.
    static constexpr int32_t lvwIcon = 0, lvwSmallIcon = 1, lvwList = 2, lvwReport = 3;
    // Arrange.
    static constexpr int32_t lvwNone = 0, lvwAutoLeft = 1, lvwAutoTop = 2;
    // LabelEdit.
    static constexpr int32_t lvwAutomatic = 0, lvwManual = 1;
    // SortOrder.
    static constexpr int32_t lvwAscending = 0, lvwDescending = 1;
    // OLEDragMode, OLEDropMode.
    static constexpr int32_t ccOLEDragManual = 0, ccOLEDragAutomatic = 1;
    static constexpr int32_t ccOLEDropNone = 0, ccOLEDropManual = 1;
    // PictureAlignment: the corners, centre, and tiled.
    static constexpr int32_t lvwTile = 5;

    explicit ListView(QWidget* parent = nullptr);
    ~ListView() override;

    KestControls::ListItems& ListItems();
    KestControls::ColumnHeaders& ColumnHeaders();

    int32_t View() const;
    void View(int32_t view);
    int32_t Arrange() const;
    void Arrange(int32_t arrange);
    int32_t LabelEdit() const;
    void LabelEdit(int32_t mode);
    bool LabelWrap() const;
    void LabelWrap(bool wrap);
    bool MultiSelect() const;
    void MultiSelect(bool multi);
    // With Sorted on, the items are kept in the order of the SortKey column's text (0 is the
    // items' own text), compared without regard to case; equal texts keep their order.
    bool Sorted() const;
    void Sorted(bool sorted);
    int16_t SortKey() const;
    void SortKey(int16_t key);
    int32_t SortOrder() const;
    void SortOrder(int32_t order);
    bool Checkboxes() const;
    void Checkboxes(bool on);
    bool FullRowSelect() const;
    void FullRowSelect(bool on);
    bool GridLines() const;
    void GridLines(bool on);
    bool HideColumnHeaders() const;
    void HideColumnHeaders(bool hide);
    bool HideSelection() const;
    void HideSelection(bool hide);
    bool HotTracking() const;
    void HotTracking(bool on);
    bool HoverSelection() const;
    void HoverSelection(bool on);
    bool AllowColumnReorder() const;
    void AllowColumnReorder(bool on);
    OLE_COLOR BackColor() const;
    void BackColor(OLE_COLOR color);
    OLE_COLOR ForeColor() const;
    void ForeColor(OLE_COLOR color);
    std::shared_ptr<StdFont> Font() const;
    void Font(const std::shared_ptr<StdFont>& font);
    // The background picture, drawn as PictureAlignment says (tiled is the one the list uses).
    std::shared_ptr<StdPicture> Picture() const;
    void Picture(const std::shared_ptr<StdPicture>& picture);
    int32_t PictureAlignment() const;
    void PictureAlignment(int32_t alignment);
    int32_t OLEDragMode() const;
    void OLEDragMode(int32_t mode);
    int32_t OLEDropMode() const;
    void OLEDropMode(int32_t mode);
    // The image lists the views take their icons from (not owned).
    KestControls::ImageList* Icons() const;
    void Icons(KestControls::ImageList* list);
    KestControls::ImageList* SmallIcons() const;
    void SmallIcons(KestControls::ImageList* list);
    KestControls::ImageList* ColumnHeaderIcons() const;
    void ColumnHeaderIcons(KestControls::ImageList* list);

    // The focused item when it is selected, else the first selected one; nullptr when none.
    ListItem* SelectedItem() const;
    ListItem* HitTest(float x, float y) const;
    // Edits the selected item's text (BeforeLabelEdit first).
    void StartLabelEdit();
    void Refresh();
    // Starts dragging the selected items' texts.
    void OLEDrag();

    // ---- For the owner of the list -----------------------------------------------------------
    // Fills in sub-items that were never set, when they are first read or shown: lets an owner
    // with many rows format columns only for the rows someone looks at.
    void setSubItemSource(std::function<QString(const ListItem& item, int32_t subIndex)> source);
    // Many changes at once: no view update and no sorting until the matching endUpdate, which
    // sorts once when Sorted is on.
    void beginUpdate();
    void endUpdate();
    // How a column's texts compare while the list sorts: as text, or by the number each starts
    // with (digit grouping of the locale ignored).
    enum class SortKind { Text, LeadingNumber };
    void setSortKind(int16_t column, SortKind kind);
    // The view showing now (the report's tree view or the icon/list view).
    QAbstractItemView* itemView() const;

signals:
    void Click();
    void DblClick();
    void KeyDown(int16_t& KeyCode, int16_t Shift);
    void KeyPress(int16_t& KeyAscii);
    void KeyUp(int16_t& KeyCode, int16_t Shift);
    void MouseDown(int16_t Button, int16_t Shift, float x, float y);
    void MouseMove(int16_t Button, int16_t Shift, float x, float y);
    void MouseUp(int16_t Button, int16_t Shift, float x, float y);
    void BeforeLabelEdit(int16_t& Cancel);
    void AfterLabelEdit(int16_t& Cancel, QString& NewString);
    void ColumnClick(KestControls::ColumnHeader* ColumnHeader);
    void ItemClick(KestControls::ListItem* Item);
    void ItemCheck(KestControls::ListItem* Item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

public:
    class Private;

private:
    friend class KestControls::ListItems;
    friend class KestControls::ColumnHeaders;
    friend class KestControls::ListItem;
    friend class KestControls::ColumnHeader;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
