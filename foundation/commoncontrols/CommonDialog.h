// SPDX-License-Identifier: MIT
// The host's common dialog: the platform's file open and save dialogs behind the properties a
// form sets before calling ShowOpen or ShowSave. It is a child without a window, like the timer.
//
// Filter holds pairs of a description and patterns, "Text (*.txt)|*.txt|All files (*.*)|*.*";
// FilterIndex (1-based) picks the pair shown first and reads back the one the user chose last.
// A chosen file sets FileName (full path). A cancelled dialog raises 32755 ("Cancel was
// selected.") when CancelError is true; otherwise it returns quietly and FileName keeps what it
// held before, so a caller that cleared FileName first reads an empty name after a cancel.
#pragma once

#include "foundation/host/services/filedialog/FileDialogService.h"

#include <QObject>
#include <memory>

namespace KestControls {

class KESTCONTROLS_EXPORT CommonDialog final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString DialogTitle READ DialogTitle WRITE DialogTitle)
    Q_PROPERTY(QString Filter READ Filter WRITE Filter)
    Q_PROPERTY(int16_t FilterIndex READ FilterIndex WRITE FilterIndex)
    Q_PROPERTY(QString DefaultExt READ DefaultExt WRITE DefaultExt)
    Q_PROPERTY(QString FileName READ FileName WRITE FileName)
    Q_PROPERTY(QString InitDir READ InitDir WRITE InitDir)
    Q_PROPERTY(int32_t Flags READ Flags WRITE Flags)
    Q_PROPERTY(bool CancelError READ CancelError WRITE CancelError)

public:
    // The error a cancelled dialog raises when CancelError is set.
    static constexpr int32_t cdlCancel = 32755;

    explicit CommonDialog(QObject* parent = nullptr);
    ~CommonDialog() override;

    QString Name() const { return objectName(); }

    // Empty: the dialog's own title.
    QString DialogTitle() const;
    void DialogTitle(const QString& title);
    QString Filter() const;
    void Filter(const QString& filter);
    // 1-based; a value outside the filter list shows the first filter.
    int16_t FilterIndex() const;
    void FilterIndex(int16_t index);
    QString DefaultExt() const;
    void DefaultExt(const QString& extension);
    QString FileName() const;
    void FileName(const QString& fileName);
    QString InitDir() const;
    void InitDir(const QString& folder);
    // FileDialogFlags values or-ed together.
    int32_t Flags() const;
    void Flags(int32_t flags);
    bool CancelError() const;
    void CancelError(bool cancelError);

    Q_INVOKABLE void ShowOpen();
    Q_INVOKABLE void ShowSave();

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
