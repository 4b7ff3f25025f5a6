// SPDX-License-Identifier: MIT
// The platform's file open and save dialogs. A request carries what the common dialog passes
// (title, filters, default extension, initial file name and folder, the OFN_* flags); the answer
// is the chosen file with its full path, or nothing when the user cancelled.
#pragma once

#include "kestcontrols_export.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

class QWidget;

namespace KestControls {

// The flags of the open and save dialogs, with the platform's values.
namespace FileDialogFlags {
constexpr int32_t ReadOnly = 0x1;
constexpr int32_t OverwritePrompt = 0x2;
constexpr int32_t HideReadOnly = 0x4;
constexpr int32_t NoChangeDir = 0x8;
constexpr int32_t HelpButton = 0x10;
constexpr int32_t NoValidate = 0x100;
constexpr int32_t AllowMultiselect = 0x200;
constexpr int32_t ExtensionDifferent = 0x400;
constexpr int32_t PathMustExist = 0x800;
constexpr int32_t FileMustExist = 0x1000;
constexpr int32_t CreatePrompt = 0x2000;
constexpr int32_t ShareAware = 0x4000;
constexpr int32_t NoReadOnlyReturn = 0x8000;
constexpr int32_t NoLongNames = 0x40000;
constexpr int32_t Explorer = 0x80000;
constexpr int32_t NoDereferenceLinks = 0x100000;
constexpr int32_t LongNames = 0x200000;
} // namespace FileDialogFlags

class KESTCONTROLS_EXPORT FileDialogService {
public:
    using Service = FileDialogService;
    static std::unique_ptr<FileDialogService> makeDefault(); // QFileDialog

    enum class Kind { Open, Save };

    struct Request {
        Kind kind = Kind::Open;
        QString title; // empty: the dialog's own ("Open", "Save As")
        // Qt name filters ("Text (*.txt)"), as filtersFromList makes them; empty for all files.
        QStringList filters;
        int filterIndex = 0; // 0-based into filters
        QString defaultExt; // appended to a typed name without an extension
        QString fileName; // the name shown at first; it may hold a folder
        QString initialFolder; // where the dialog starts when fileName names no folder
        int32_t flags = 0; // FileDialogFlags
    };

    struct Answer {
        QString fileName; // absolute
        int filterIndex = 0; // the filter chosen last, 0-based
    };

    virtual ~FileDialogService();

    // Runs the dialog modally over `owner` (may be nullptr); nothing when cancelled.
    virtual std::optional<Answer> show(const Request& request, QWidget* owner) = 0;

    // The common dialog's filter text, "Text (*.txt)|*.txt|All files (*.*)|*.*" (pairs of a
    // description and patterns separated by ";"), as Qt name filters. A pair without patterns
    // is left out; a description that is empty takes the patterns. "*.*" means every file, so it
    // becomes "*" (a name without a dot has no extension to match). The patterns are given after
    // the description in parentheses, where Qt reads them; a description that already ends with
    // its patterns in parentheses shows them once. Each filter keeps the place of its pair in
    // the text, which is what a filter index counts.
    struct NameFilters {
        QStringList filters;
        QList<int> pairs; // for each filter, its pair in the text, 0-based

        // The filter of `pair` (0-based); the first one when that pair was left out.
        int filterOf(int pair) const;
        // The pair that the filter at `index` comes from.
        int pairOf(int index) const;
    };
    static NameFilters filtersFromList(const QString& filter);
};

} // namespace KestControls
