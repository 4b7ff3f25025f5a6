// SPDX-License-Identifier: MIT
// BrowseFile: an edit field for a file name with a drop-down button that opens the platform's
// file-open or file-save dialog. The chosen file fills `file`, `Path` and `FileName`, and the
// field shows the full name or the name alone (IncludePath).
//
// ![BrowseFile](docs/pics/browsefile.png)
#pragma once

#include "dialogs/browsefield/BrowseField.h"
#include "foundation/core/Enums.h"

namespace KestControls {

class KESTCONTROLS_EXPORT BrowseFile final : public BrowseField {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE Text)
    Q_PROPERTY(KestControls::DialogType FileDialogType READ FileDialogType WRITE FileDialogType)
    Q_PROPERTY(QString Filter READ Filter WRITE Filter)
    Q_PROPERTY(QString Path READ Path WRITE Path)
    Q_PROPERTY(QString FileName READ FileName WRITE FileName)
    Q_PROPERTY(int32_t FilterIndex READ FilterIndex WRITE FilterIndex)
    Q_PROPERTY(bool IncludePath READ IncludePath WRITE IncludePath)
    Q_PROPERTY(QString file READ file WRITE file)

public:
    static constexpr int MinimumWidth = 100;
    static inline const QString DefaultFilter = QStringLiteral("All Files (*.*) | *.*");
    static inline const QString DefaultCaption = QStringLiteral("Select a file");

    explicit BrowseFile(QWidget* parent = nullptr, Creation how = Creation::New);
    ~BrowseFile() override;

    QString Text() const;
    void Text(const QString& text);
    DialogType FileDialogType() const;
    void FileDialogType(DialogType type);
    // A "|" is added at the end when missing; FilterIndex is lowered to the number of pairs.
    QString Filter() const;
    void Filter(const QString& filter);
    QString Path() const;
    void Path(const QString& path);
    QString FileName() const;
    void FileName(const QString& fileName);
    // 1-based; never above the number of pairs of Filter.
    int32_t FilterIndex() const;
    void FilterIndex(int32_t index);
    bool IncludePath() const;
    void IncludePath(bool includePath);
    QString file() const;
    void file(const QString& fullName);

    // Raises Dropdown, then runs the open or save dialog; a chosen file is applied (Click).
    void openDialog();

signals:
    void Click(QString& file, QString& Path, QString& FileName);
    void Change(QString& Text);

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
    void applySelection(QString fullName, QString path, QString fileName);
    int32_t filterPairs() const;

    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
