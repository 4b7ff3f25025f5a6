// SPDX-License-Identifier: MIT
// The dialogs of the library as the demo shows them: one sample message box, one input box,
// a round through the global functions and the About dialog, each behind a button on the gallery, and
// pictures of the first two for machines without a display.
#pragma once

#include <QString>

class QTextStream;

namespace KestControls {
class Form;
}

namespace KestForm {

class DemoDialogs {
public:
    // Rich text with markup, an icon, three buttons and Help, in the message box.
    static int showMessageBox();
    // A prompt, an icon and a value, in the input box; the answer is echoed in a message box.
    static int showInputBox();
    // The global functions: an input box, then a message box with what was typed.
    static int showGlobals();

    // ISetup's About dialog.
    static int showAbout();

    // A row of buttons along the gallery's bottom edge that open the four, and one that pops
    // a balloon.
    static void addButtons(KestControls::Form& gallery);

    // msgbox.png and inputbox.png in `folder`; 0 when both were written.
    static int renderPictures(const QString& folder, QTextStream& err);

    DemoDialogs() = delete;
};

} // namespace KestForm
