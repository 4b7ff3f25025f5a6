// SPDX-License-Identifier: MIT
// Feeds arbitrary prompts to the message box's markup reader: whatever the prompt holds, the
// reader must stay within the text, never crash or hang, and only ever remove characters.
#include "dialogs/msgbox/MsgBoxMarkup.h"
#include "foundation/commoncontrols/RichTextBox.h"
#include "testkit/VirtualTime.h"

#include <QApplication>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Lives for the whole run: the box is a widget.
    new QApplication(*argc, *argv);
    KestControls::TestKit::installVirtualTime(QDateTime(QDate(2004, 2, 12), QTime(10, 0)));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString prompt
        = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    KestControls::RichTextBox box;
    box.Move(0, 0, 4260, 800);
    box.Text(prompt);
    const QString before = box.Text();
    KestControls::MsgBoxMarkup::apply(box);
    // Tags are only ever taken out.
    if (box.Text().size() > before.size() || box.SelStart() != 0)
        std::abort();
    return 0;
}
