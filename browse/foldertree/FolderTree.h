// SPDX-License-Identifier: MIT
// FolderTree: the desktop, the personal folder and the computer with one node per mounted
// volume, and below them the folders (and the files matching FileFilter) read lazily, one level
// when a node first expands. Clicking a node sets Path; writing Path selects the loaded node of an
// existing entry. Labels rename folders on disk (never over an existing entry, never to a name
// that is a path); folders move by dragging one onto another. A tree view fills the control.
#pragma once

#include "foundation/commoncontrols/ImageList.h"
#include "foundation/core/Enums.h"
#include "foundation/host/contract/UserControl.h"

#include <QByteArray>
#include <QSize>
#include <QStringList>
#include <memory>

namespace KestControls {

class Node;
class StdFont;
class StdPicture;
class TimerControl;
class TreeDragEngine;
class TreeView;
class cTVBackground;

class KESTCONTROLS_EXPORT FolderTree final : public UserControl {
    Q_OBJECT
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
    Q_PROPERTY(KestControls::ImageList* ImageList READ imageListForMeta WRITE ImageList)

public:
    // The design size in twips and the surface colour.
    static constexpr float DesignWidth = 2880, DesignHeight = 4575;
    static constexpr OLE_COLOR SurfaceColor = 0x00C0C0C0;
    static constexpr const char* DefaultFileFilter = "*.ace;*.cab;*.rar;*.zip";
    // The texts of the desktop and computer nodes.
    static const QString DesktopText;
    static const QString ComputerText;
    static const QString InvalidNameMessage;

    explicit FolderTree(QWidget* parent = nullptr, Creation how = Creation::New);
    ~FolderTree() override;

    // ---- Methods ------------------------------------------------------------------------------
    // Clears the tree, takes the filter list from FileFilter and loads the tree again.
    Q_INVOKABLE void Enumerate();
    // Selects and shows the loaded node whose path is Path.
    Q_INVOKABLE void SetNodeVisible();
    Q_INVOKABLE void Clear();
    Q_INVOKABLE void Refresh();
    void ImageList(KestControls::ImageList* images);

    // ---- Properties ---------------------------------------------------------------------------
    // Writing at run time raises 382.
    int32_t hwnd() const;
    void hwnd(int32_t handle);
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
    // The surface's own picture; it also feeds the tree's tiled background.
    std::shared_ptr<StdPicture> Picture() const;
    void Picture(const std::shared_ptr<StdPicture>& picture);
    bool DragDropEnable() const;
    void DragDropEnable(bool enable);
    OLE_COLOR BackColor() const;
    void BackColor(OLE_COLOR color);
    // Writing accepts only the path of an existing entry (then the loaded node of that path is
    // selected); anything else leaves Path as it was.
    QString Path() const;
    void Path(const QString& path);

    // ---- The children -------------------------------------------------------------------------
    TreeView& TV() const;
    KestControls::ImageList& ImageList1() const;
    TimerControl& tmrAutoScroll() const;
    TimerControl& tmrAutoExpand() const;
    TimerControl& Timer2() const;
    cTVBackground& background() const;
    TreeDragEngine& dragEngine() const;

    // ---- The tree's procedures (shared with the other trees) ----------------------------------
    // The file-system path of a node: a folder's ends in "/", a file's (a name with an extension
    // of the filter list) does not; the desktop and computer nodes give their tree path.
    QString BuildFullPath(const Node* node) const;
    // The same path in the file system's own bytes (names that are not UTF-8 stay as they are).
    QByteArray nativePath(const Node* node) const;
    // Reads the folder of a node into child nodes (folders, and files matching the filter list).
    void EnumFilesUnder(Node* node);
    // True at the first folder or matching file inside `folder` (which ends in "/").
    bool hasSubDirectory(const QByteArray& folder) const;
    // The same for the folder `name` inside the open folder `parent` (-1: use `folder` alone).
    bool hasSubDirectoryAt(int parent, const QByteArray& name, const QByteArray& folder) const;
    // The text after the last ".", lower-cased; "" without one or when it ends the name.
    static QString GetExt(const QString& name);
    // The host's pattern match: "*" any run, "?" one character, "#" one digit, "[list]" and
    // "[!list]" (with ranges such as "a-z"); compared without regard to case.
    static bool matchesPattern(const QString& name, const QString& pattern);
    // The file system's bytes of a node's own name.
    static QByteArray nativeName(const Node* node);
    // "Error: " + number + ". " + description, Retry and Cancel; true for Retry.
    bool ReportError(const QString& label, int32_t number, const QString& description);

signals:
    void Click();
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
    void TV_BeforeLabelEdit(int16_t& cancel);
    void TV_AfterLabelEdit(int16_t& cancel, QString& newString);
    void TV_KeyUp(int16_t& keyCode, int16_t shift);
    void Timer2_Timer();
    void LoadTree();

    class Private;
    friend class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
