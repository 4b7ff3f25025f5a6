// SPDX-License-Identifier: MIT
// The platform's folder-browsing dialog: the user picks a folder below a root, starting at an
// initial selection, with an optional status line that follows the current folder.
#pragma once

#include "kestcontrols_export.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace KestControls {

// The flags of the folder dialog, with the platform's values.
namespace BrowseFlags {
constexpr int32_t ReturnOnlyFSDirs = 0x1;
constexpr int32_t DontGoBelowDomain = 0x2;
constexpr int32_t StatusText = 0x4;
constexpr int32_t ReturnFSAncestors = 0x8;
} // namespace BrowseFlags

class KESTCONTROLS_EXPORT FolderBrowsingService {
public:
    using Service = FolderBrowsingService;
    static std::unique_ptr<FolderBrowsingService> makeDefault(); // QFileDialog

    struct Request {
        QString title; // shown with the dialog; empty: its own
        int32_t flags = 0; // BrowseFlags
        QString root; // the topmost folder: the dialog does not go above it
        QString initialSelection; // where it opens; empty or missing: the root
        // The status line for the folder the user is on (with BrowseFlags::StatusText); the
        // caller decides its form. Without it the path itself is shown.
        std::function<QString(const QString& path)> statusText;
    };

    virtual ~FolderBrowsingService();

    // Runs the dialog modally over `owner` (may be nullptr). Nothing when cancelled; an empty
    // text when the chosen item has no file-system path (a virtual folder).
    virtual std::optional<QString> browse(const Request& request, QWidget* owner) = 0;
};

} // namespace KestControls
