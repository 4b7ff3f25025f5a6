// SPDX-License-Identifier: MIT
// The folder the gallery's folder lists show: made afresh in a temporary folder each time the
// gallery opens, with the same entries, sizes and modification times on every machine, and
// removed when the program ends.
#pragma once

#include <QString>

namespace KestControls {
class Form;
}

namespace KestForm {

class GalleryFolder {
public:
    // Creates the folder (once per run) and lists it in every FolderList of the form.
    static void fill(KestControls::Form& form);
    // The folder's path, created on first use; "" when it could not be made.
    static QString path();

    GalleryFolder() = delete;
};

} // namespace KestForm
