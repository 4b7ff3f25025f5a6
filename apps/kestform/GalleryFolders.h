// SPDX-License-Identifier: MIT
// The folders the gallery's folder trees and lists show: a small tree made afresh in a temporary
// folder when the gallery first opens (a personal folder, one volume, and a folder of files with
// the same sizes and modification times on every machine), removed when the program ends. The
// views look the same everywhere, and renaming and dragging in the demo touch nothing of the
// user's.
#pragma once

#include <QString>

namespace KestControls {
class Form;
}

namespace KestForm {

class GalleryFolders {
public:
    // Points the volumes service and every FolderTree and FolderList of the form at the folders.
    static void fill(KestControls::Form& form);
    // The folder the lists show, made on first use; "" when it could not be made.
    static QString listed();

    GalleryFolders() = delete;
};

} // namespace KestForm
