// SPDX-License-Identifier: MIT
// BrowseFolder: an edit field for a folder with a drop-down button that opens the platform's
// folder-browsing dialog, rooted at a special folder or a custom path and opening at the folder
// in the field.
//
// ![BrowseFolder](docs/pics/browsefolder.png)
#pragma once

#include "dialogs/browsefield/BrowseField.h"
#include "foundation/core/Enums.h"

namespace KestControls {

class KESTCONTROLS_EXPORT BrowseFolder final : public BrowseField {
    Q_OBJECT
    Q_PROPERTY(KestControls::SpecialFolders RootFolder READ RootFolder WRITE RootFolder)
    Q_PROPERTY(QString CustomRootFolder READ CustomRootFolder WRITE CustomRootFolder)
    Q_PROPERTY(QString Text READ Text WRITE Text)
    Q_PROPERTY(bool Domain READ Domain WRITE Domain)
    Q_PROPERTY(bool ReturnAncestors READ ReturnAncestors WRITE ReturnAncestors)
    Q_PROPERTY(bool ReturnFSDirs READ ReturnFSDirs WRITE ReturnFSDirs)

public:
    static constexpr int MinimumWidth = 35;
    static inline const QString DefaultCaption = QStringLiteral("Select a folder");

    explicit BrowseFolder(QWidget* parent = nullptr, Creation how = Creation::New);
    ~BrowseFolder() override;

    SpecialFolders RootFolder() const;
    void RootFolder(SpecialFolders folder);
    // Used with RootFolder BFCustom; empty roots the dialog at the desktop.
    QString CustomRootFolder() const;
    void CustomRootFolder(const QString& folder);
    QString Text() const;
    void Text(const QString& text);
    bool Domain() const;
    void Domain(bool domain);
    bool ReturnAncestors() const;
    void ReturnAncestors(bool returnAncestors);
    bool ReturnFSDirs() const;
    void ReturnFSDirs(bool returnFSDirs);

    // Opens the dialog at the folder in the field; true when a folder was chosen (Text takes it,
    // then Change and Click are raised).
    Q_INVOKABLE bool Show();

    // The shell folder number the dialog is rooted at for a RootFolder value.
    static int32_t rootFolderNumber(SpecialFolders folder);
    // The flags the dialog gets from Domain, ReturnAncestors and ReturnFSDirs (status text always).
    int32_t browseFlags() const;

signals:
    void Click(QString& SelectedPath);
    void Change(QString& SelectedPath);

protected:
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(PropertyBag& bag) override;
    void UserControl_WriteProperties(PropertyBag& bag) override;

    void buttonClicked() override;
    void altDownPressed() override;
    void boxTextChanged(const QString& boxText) override;
    void properChanged() override;

private:
    void setText(const QString& text, bool write);

    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
