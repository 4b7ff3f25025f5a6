// SPDX-License-Identifier: MIT
// FolderList: the contents of one folder in a list view, one row per subfolder and file with
// its name, size, type, creation and modification time and an icon by type; hidden entries
// dimmed, system entries (sockets, devices, pipes) bold red. The host sets Path and calls
// Populate; clicking the name, size or type header sorts by that column, a second click the
// other way. Most appearance properties pass straight to the list view (ListView).
#pragma once

#include "browse/listview/ListView.h"
#include "foundation/commoncontrols/ImageList.h"
#include "foundation/core/Enums.h"
#include "foundation/host/contract/UserControl.h"

#include <QDateTime>
#include <QVariant>
#include <memory>

class QMenu;

namespace KestControls {

class StdFont;
class StdPicture;

class KESTCONTROLS_EXPORT FolderList final : public UserControl {
    Q_OBJECT
    Q_PROPERTY(QDateTime OpenTimeStamp READ OpenTimeStamp WRITE OpenTimeStamp)
    Q_PROPERTY(int32_t OpenFolderSize READ OpenFolderSize WRITE OpenFolderSize)
    Q_PROPERTY(QString RootFolder READ RootFolder WRITE RootFolder)
    Q_PROPERTY(bool Cancel READ Cancel WRITE Cancel)
    Q_PROPERTY(bool IsLoading READ IsLoading WRITE IsLoading)
    Q_PROPERTY(int32_t SelectedIndex READ SelectedIndex)
    Q_PROPERTY(QString SelectedItem READ SelectedItem)
    Q_PROPERTY(QString SelectedFile READ SelectedFile)
    Q_PROPERTY(QString SelectedPath READ SelectedPath)
    Q_PROPERTY(int32_t SelectedID READ SelectedID)
    Q_PROPERTY(int32_t ListCount READ ListCount)
    Q_PROPERTY(QString RecyclePath READ RecyclePath WRITE RecyclePath)
    Q_PROPERTY(bool ShowHiddenFiles READ ShowHiddenFiles WRITE ShowHiddenFiles)
    Q_PROPERTY(bool ShowSystemFiles READ ShowSystemFiles WRITE ShowSystemFiles)
    Q_PROPERTY(QString HideFileTypes READ HideFileTypes WRITE HideFileTypes)
    Q_PROPERTY(uint32_t BackColor READ BackColor WRITE BackColor)
    Q_PROPERTY(uint32_t ForeColor READ ForeColor WRITE ForeColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE Enabled)
    Q_PROPERTY(std::shared_ptr<KestControls::StdFont> Font READ Font WRITE Font)
    Q_PROPERTY(bool AllowColumnReorder READ AllowColumnReorder WRITE AllowColumnReorder)
    Q_PROPERTY(KestControls::ListArrangeConstants Arrange READ Arrange WRITE Arrange)
    Q_PROPERTY(bool AutoRedraw READ AutoRedraw WRITE AutoRedraw)
    Q_PROPERTY(bool Checkboxes READ Checkboxes WRITE Checkboxes)
    Q_PROPERTY(KestControls::ImageList* ColumnHeaderIcons READ ColumnHeaderIcons WRITE ColumnHeaderIcons)
    Q_PROPERTY(KestControls::ColumnHeaders* ColumnHeaders READ columnHeadersObject)
    Q_PROPERTY(bool FullRowSelect READ FullRowSelect WRITE FullRowSelect)
    Q_PROPERTY(bool GridLines READ GridLines WRITE GridLines)
    Q_PROPERTY(bool HideColumnHeaders READ HideColumnHeaders WRITE HideColumnHeaders)
    Q_PROPERTY(bool HideSelection READ HideSelection WRITE HideSelection)
    Q_PROPERTY(bool HotTracking READ HotTracking WRITE HotTracking)
    Q_PROPERTY(bool HoverSelection READ HoverSelection WRITE HoverSelection)
    Q_PROPERTY(KestControls::ListLabelEditConstants LabelEdit READ LabelEdit WRITE LabelEdit)
    Q_PROPERTY(bool LabelWrap READ LabelWrap WRITE LabelWrap)
    Q_PROPERTY(bool Sorted READ Sorted WRITE Sorted)
    Q_PROPERTY(KestControls::ListSortOrderConstants SortOrder READ SortOrder WRITE SortOrder)
    Q_PROPERTY(QString Path READ Path WRITE Path)
    Q_PROPERTY(KestControls::UILanguage Language READ Language WRITE Language)
    Q_PROPERTY(KestControls::ListView* ListView READ listViewObject WRITE setListViewObject)
    Q_PROPERTY(KestControls::ListViewConstants View READ View WRITE View)
    Q_PROPERTY(KestControls::OLEDropConstants OLEDropMode READ OLEDropMode WRITE OLEDropMode)
    Q_PROPERTY(KestControls::OLEDragConstants OLEDragMode READ OLEDragMode WRITE OLEDragMode)
    Q_PROPERTY(std::shared_ptr<KestControls::StdPicture> Picture READ Picture WRITE Picture)
    Q_PROPERTY(KestControls::ListItems* ListItems READ listItemsObject)

public:
    explicit FolderList(QWidget* parent = nullptr, Creation how = Creation::New);
    ~FolderList() override;

    // Set by each population: the folder's own modification time, local.
    QDateTime OpenTimeStamp() const;
    void OpenTimeStamp(const QDateTime& value);
    int32_t OpenFolderSize() const;
    void OpenFolderSize(int32_t value);
    // GoBack lists this folder again rather than climbing above it.
    QString RootFolder() const;
    void RootFolder(const QString& value);

    // Path's total size in megabytes (hidden and system files included), 0 when Path is "" or
    // does not exist.
    Q_INVOKABLE int32_t GetSize();
    // The folder of a shell folder number (0 desktop, 5 documents, 13 music, 14 videos,
    // 39 pictures, 40 home, ...); "" for numbers the platform has no folder for.
    Q_INVOKABLE QString FolderLocation(int32_t& lFolder);
    Q_INVOKABLE void SetFolderLocation(int32_t lFolder);
    Q_INVOKABLE void StopLoad();
    bool Cancel() const;
    void Cancel(bool value);
    bool IsLoading() const;
    void IsLoading(bool value);
    int32_t SelectedIndex() const;
    QString SelectedItem() const;
    // Path and name of the selected entry; "" when none, and for a name the file system holds
    // in bytes that are not valid UTF-8 (no text would name that entry again).
    QString SelectedFile() const;
    QString SelectedPath() const;
    Q_INVOKABLE bool ItemSelected() const;
    int32_t SelectedID() const;
    Q_INVOKABLE int32_t ItemsSelectedCount() const;
    int32_t ListCount() const;
    Q_INVOKABLE void SelectAllInList();
    QString RecyclePath() const;
    void RecyclePath(const QString& value);
    bool ShowHiddenFiles() const;
    void ShowHiddenFiles(bool value);
    bool ShowSystemFiles() const;
    void ShowSystemFiles(bool value);
    // Extensions (".txt.log") whose files are left out of the next population.
    QString HideFileTypes() const;
    void HideFileTypes(const QString& value);
    OLE_COLOR BackColor() const;
    void BackColor(OLE_COLOR value);
    OLE_COLOR ForeColor() const;
    void ForeColor(OLE_COLOR value);
    bool Enabled() const;
    void Enabled(bool value);
    std::shared_ptr<StdFont> Font() const;
    void Font(const std::shared_ptr<StdFont>& value);
    Q_INVOKABLE void Refresh();
    bool AllowColumnReorder() const;
    void AllowColumnReorder(bool value);
    ListArrangeConstants Arrange() const;
    void Arrange(ListArrangeConstants value);
    bool AutoRedraw() const;
    void AutoRedraw(bool value);
    bool Checkboxes() const;
    void Checkboxes(bool value);
    KestControls::ImageList* ColumnHeaderIcons() const;
    void ColumnHeaderIcons(KestControls::ImageList* value);
    KestControls::ColumnHeaders& ColumnHeaders();
    bool FullRowSelect() const;
    void FullRowSelect(bool value);
    bool GridLines() const;
    void GridLines(bool value);
    bool HideColumnHeaders() const;
    void HideColumnHeaders(bool value);
    bool HideSelection() const;
    void HideSelection(bool value);
    bool HotTracking() const;
    void HotTracking(bool value);
    bool HoverSelection() const;
    void HoverSelection(bool value);
    ListLabelEditConstants LabelEdit() const;
    void LabelEdit(ListLabelEditConstants value);
    bool LabelWrap() const;
    void LabelWrap(bool value);
    // Shows the menu at (X, Y) in twips of the control (its top left when omitted).
    Q_INVOKABLE void PopupMenu(QMenu* Menu, const QVariant& flags = {}, const QVariant& X = {},
        const QVariant& Y = {}, const QVariant& DefaultMenu = {});
    bool Sorted() const;
    void Sorted(bool value);
    ListSortOrderConstants SortOrder() const;
    void SortOrder(ListSortOrderConstants value);
    // Stored as given; a population adds the trailing separator.
    QString Path() const;
    void Path(const QString& value);
    // Lists Path; always false.
    Q_INVOKABLE bool Populate();
    Q_INVOKABLE bool Populate(bool& NoHistory);
    UILanguage Language() const;
    void Language(UILanguage value);
    KestControls::ListView& ListView();
    // Assigning to the list view's default member: nothing of the list changes; the host is told.
    void ListView(const QVariant& value);
    ListViewConstants View() const;
    void View(ListViewConstants value);
    OLEDropConstants OLEDropMode() const;
    void OLEDropMode(OLEDropConstants value);
    OLEDragConstants OLEDragMode() const;
    void OLEDragMode(OLEDragConstants value);
    Q_INVOKABLE void OLEDrag();
    std::shared_ptr<StdPicture> Picture() const;
    void Picture(const std::shared_ptr<StdPicture>& value);
    Q_INVOKABLE bool IsDirectory() const;
    KestControls::ListItems& ListItems();
    Q_INVOKABLE void GoBack();
    Q_INVOKABLE QString GetOrginalFileName(QString& RecycledFile) const;

    // The children.
    KestControls::ImageList& LargeIcons();
    KestControls::ImageList& SmallIcons();
    // Makes the five columns afresh (emptying the list).
    void BuildColumns();
    void FitColumns();

signals:
    void Click();
    void DblClick();
    void KeyDown(int16_t& KeyCode, int16_t Shift);
    void KeyUp(int16_t& KeyCode, int16_t Shift);
    void KeyPress(int16_t& KeyAscii);
    void MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void AfterLabelEdit(int16_t& Cancel, QString& NewString);
    void BeforeLabelEdit(int16_t& Cancel);
    void Change();
    void ColumnClick(KestControls::ColumnHeader* ColumnHeader);
    void ItemCheck(KestControls::ListItem* Item);
    void ItemClick(KestControls::ListItem* Item);
    // After GoBack listed the parent folder; a handler may change Path.
    void PathChanged(QString& Path);

protected:
    void UserControl_Initialize() override;
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(PropertyBag& bag) override;
    void UserControl_WriteProperties(PropertyBag& bag) override;
    void UserControl_Resize() override;
    void UserControl_Terminate() override;

private:
    KestControls::ColumnHeaders* columnHeadersObject() { return &ColumnHeaders(); }
    KestControls::ListView* listViewObject() { return &ListView(); }
    void setListViewObject(KestControls::ListView* value)
    {
        ListView(QVariant::fromValue(static_cast<QObject*>(value)));
    }
    KestControls::ListItems* listItemsObject() { return &ListItems(); }

    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
