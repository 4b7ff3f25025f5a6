// SPDX-License-Identifier: MIT
// NetworkTree: the network neighbourhood as a tree. "Entire Network" holds the network's
// providers; each node lists its domains, servers or shares when first expanded, and a share
// lists its folders. A node's key is its network name ("\\server\share\folder" for a folder), so
// GetSelectedPath gives the chosen location. Until the first Enumerate (or the first click) the
// tree shows a placeholder look and never touches the network. Network names cannot be renamed
// or moved: label editing and dropping are refused.
#pragma once

#include "browse/treeview/Node.h"
#include "foundation/commoncontrols/ImageList.h"
#include "foundation/core/Enums.h"
#include "foundation/host/contract/UserControl.h"

#include <QSize>
#include <memory>

namespace KestControls {

class StdFont;
class StdPicture;
class TimerControl;
class TreeDragEngine;
class TreeView;

class KESTCONTROLS_EXPORT NetworkTree final : public UserControl {
    Q_OBJECT
    Q_PROPERTY(KestControls::ImageList* ImageList READ imageListForMeta WRITE ImageList)
    Q_PROPERTY(int32_t hwnd READ hwnd WRITE hwnd)
    Q_PROPERTY(KestControls::AppearanceConstants Appearance READ Appearance WRITE Appearance)
    Q_PROPERTY(KestControls::BorderStyleConstants BorderStyle READ BorderStyle WRITE BorderStyle)
    Q_PROPERTY(bool Checkboxes READ Checkboxes WRITE Checkboxes)
    Q_PROPERTY(bool Enabled READ Enabled WRITE Enabled)
    Q_PROPERTY(std::shared_ptr<KestControls::StdFont> Font READ Font WRITE Font)
    Q_PROPERTY(bool FullRowSelect READ FullRowSelect WRITE FullRowSelect)
    Q_PROPERTY(bool HideSelection READ HideSelection WRITE HideSelection)
    Q_PROPERTY(bool HotTracking READ HotTracking WRITE HotTracking)
    Q_PROPERTY(KestControls::LabelEditConstants LabelEdit READ LabelEdit WRITE LabelEdit)
    Q_PROPERTY(KestControls::TreeLineStyleConstants LineStyle READ LineStyle WRITE LineStyle)
    Q_PROPERTY(std::shared_ptr<KestControls::StdPicture> MouseIcon READ MouseIcon WRITE MouseIcon)
    Q_PROPERTY(int16_t MousePointer READ MousePointer WRITE MousePointer)
    Q_PROPERTY(QString PathSeparator READ PathSeparator WRITE PathSeparator)
    Q_PROPERTY(QString FileFilter READ FileFilter WRITE FileFilter)
    Q_PROPERTY(std::shared_ptr<KestControls::StdPicture> Picture READ Picture WRITE Picture)
    Q_PROPERTY(bool DragDropEnable READ DragDropEnable WRITE DragDropEnable)
    Q_PROPERTY(uint32_t BackColor READ BackColor WRITE BackColor)
    Q_PROPERTY(QString Path READ Path WRITE Path)
    Q_PROPERTY(bool ItemSelected READ ItemSelected)
    Q_PROPERTY(KestControls::Node* SelectedItem READ SelectedItem)

public:
    static constexpr float DesignWidth = 2910, DesignHeight = 4575;
    static constexpr OLE_COLOR SurfaceColor = 0x00C0C0C0;
    static constexpr const char* DefaultFileFilter = "*.ace;*.cab;*.rar;*.zip";
    static const QString RootText; // "Entire Network"

    explicit NetworkTree(QWidget* parent = nullptr, Creation how = Creation::New);
    ~NetworkTree() override;

    // ---- Methods ------------------------------------------------------------------------------
    // Clears the tree and loads the network's root and its providers from a new root resource.
    Q_INVOKABLE void Enumerate();
    // Selects, shows and expands the loaded node whose network path is Path ("" for the stored
    // Path), with or without a trailing "\".
    Q_INVOKABLE void SetNodeVisible(const QString& Path = QString());
    void ImageList(KestControls::ImageList* images);
    Q_INVOKABLE void Clear();
    // The file-system path of a special folder by its shell folder number (5: the personal
    // folder); "" for a number this platform has no folder for.
    Q_INVOKABLE QString FolderLocation(int32_t& lFolder);
    Q_INVOKABLE void Refresh();
    // The selected node's key; "" when none is selected.
    Q_INVOKABLE QString GetSelectedPath() const;

    // ---- Properties ---------------------------------------------------------------------------
    int32_t hwnd() const;
    void hwnd(int32_t handle); // at run time raises 382
    AppearanceConstants Appearance() const;
    void Appearance(AppearanceConstants appearance);
    BorderStyleConstants BorderStyle() const;
    void BorderStyle(BorderStyleConstants style);
    bool Checkboxes() const;
    void Checkboxes(bool checkboxes);
    bool Enabled() const;
    void Enabled(bool enabled);
    std::shared_ptr<StdFont> Font() const;
    void Font(const std::shared_ptr<StdFont>& font);
    bool FullRowSelect() const;
    void FullRowSelect(bool fullRow);
    bool HideSelection() const;
    void HideSelection(bool hide);
    bool HotTracking() const;
    void HotTracking(bool hot);
    LabelEditConstants LabelEdit() const;
    void LabelEdit(LabelEditConstants mode);
    TreeLineStyleConstants LineStyle() const;
    void LineStyle(TreeLineStyleConstants style);
    std::shared_ptr<StdPicture> MouseIcon() const;
    void MouseIcon(const std::shared_ptr<StdPicture>& icon);
    int16_t MousePointer() const;
    void MousePointer(int16_t pointer);
    QString PathSeparator() const;
    void PathSeparator(const QString& separator);
    QString FileFilter() const;
    void FileFilter(const QString& filter);
    std::shared_ptr<StdPicture> Picture() const;
    void Picture(const std::shared_ptr<StdPicture>& picture);
    bool DragDropEnable() const;
    void DragDropEnable(bool enable);
    OLE_COLOR BackColor() const;
    void BackColor(OLE_COLOR color);
    // Writing accepts only the path of an existing entry, then shows its loaded node. Clicks
    // leave Path as it is.
    QString Path() const;
    void Path(const QString& path);
    bool ItemSelected() const;
    Node* SelectedItem() const;

    // ---- The children -------------------------------------------------------------------------
    TreeView& TV() const;
    KestControls::ImageList& ImageList1() const;
    KestControls::ImageList& imlNWImages() const;
    TimerControl& tmrAutoScroll() const;
    TimerControl& tmrAutoExpand() const;
    TimerControl& Timer2() const;
    TreeDragEngine& dragEngine() const;

signals:
    void NodeCheck(KestControls::Node* Node);
    void NodeClick(KestControls::Node* Node);
    // Declared; never raised.
    void AfterLabelEdit(int16_t& Cancel, QString& NewString);
    // Declared; never raised.
    void BeforeLabelEdit(int16_t& Cancel);
    void DblClick();
    void KeyDown(int16_t& KeyCode, int16_t Shift);
    void KeyPress(int16_t& KeyAscii);
    void KeyUp(int16_t& KeyCode, int16_t Shift);
    void MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    // Declared; never raised.
    void HitTest(float X, float Y, int16_t& HitResult);

protected:
    void UserControl_Initialize() override;
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(PropertyBag& bag) override;
    void UserControl_WriteProperties(PropertyBag& bag) override;
    void UserControl_Resize() override;

private:
    KestControls::ImageList* imageListForMeta() const;
    void TV_Expand(Node* node);
    void TV_NodeClick(Node* node);

    class Private;
    friend class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
