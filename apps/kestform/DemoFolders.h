// SPDX-License-Identifier: MIT
// The folders the gallery's folder trees browse: a small tree made in a temporary folder when the
// gallery opens, with a personal folder and one volume, so that the trees look the same on every
// machine and renaming and dragging in the demo touch nothing of the user's.
#pragma once

namespace KestControls {
class Form;
}

namespace KestForm {

class DemoFolders {
public:
    // Makes the folders (once per run), points the volumes service at them and loads every
    // folder tree of the gallery.
    static void root(KestControls::Form& gallery);

    DemoFolders() = delete;
};

} // namespace KestForm
