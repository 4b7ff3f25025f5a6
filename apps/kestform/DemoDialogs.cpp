// SPDX-License-Identifier: MIT
#include "apps/kestform/DemoDialogs.h"

#include "dialogs/about/ISetup.h"
#include "dialogs/balloon/Balloon.h"
#include "dialogs/inputbox/InputBoxPreview.h"
#include "dialogs/inputbox/UIInputBox.h"
#include "dialogs/kestmsgbox/UIGlobals.h"
#include "dialogs/msgbox/MsgBoxPreview.h"
#include "dialogs/msgbox/UIMsgBox.h"
#include "foundation/host/children/CommandButton.h"
#include "foundation/host/contract/Form.h"

#include <QDir>
#include <QTextStream>

using namespace KestControls;

namespace KestForm {

namespace {

// Opens the library's sample dialogs from buttons on the gallery form and draws two of them into
// PNG files. addButtons() lays out the row: four buttons run the show functions through a table,
// and a fifth shows a balloon that is created with the row and reused. The show functions hand
// back the dialog's answer as a number, which the buttons ignore. The prompt and button constants
// here serve both showMessageBox() and renderPictures(), so the picture matches the live dialog.
const QString kRichPrompt = QStringLiteral("<B>Warning</B>: the disk is almost <COLOR=255>full</COLOR>.\r\n"
                                           "<I>Free some space</I> or choose another disk.");
constexpr MsgBoxStyle kRichButtons
    = MsgBoxStyle::vbYesNoCancel | MsgBoxStyle::vbExclamation | MsgBoxStyle::vbMsgBoxHelpButton;

} // namespace

int DemoDialogs::showMessageBox()
{
    UIMsgBox box;
    return int(box.KestMsgBox(kRichPrompt, kRichButtons, QStringLiteral("KestControls"), nullptr, true));
}

int DemoDialogs::showInputBox()
{
    UIInputBox box;
    // Goes in as the suggested value and comes back as the typed text, which the echo below
    // quotes.
    QString name = QStringLiteral("Kestrel");
    const auto answer = box.Show(QStringLiteral("Which bird hovers best?"), QStringLiteral("KestControls"),
        &name, {}, {}, KestInputBoxIcon::QuestionIcon);
    if (answer == KestInputBoxResponse::InputOK) {
        UIMsgBox echo;
        echo.KestMsgBox(QStringLiteral("You answered \"%1\".").arg(name));
    }
    // The result is the input box's answer; that of the echo is dropped.
    return int(answer);
}

int DemoDialogs::showGlobals()
{
    QString city;
    const int16_t answer = Globals::KestInputBox(QStringLiteral("Where do you live?"),
        QStringLiteral("Global functions"), &city, std::nullopt, std::nullopt, KestInputBoxIcon::GlobeIcon);
    // Answer 1 means the input was accepted; with anything else the city is not used.
    Globals::KestMsgBox(
        answer == 1 ? QStringLiteral("Greetings to %1.").arg(city) : QStringLiteral("Cancelled."),
        MsgBoxStyle::vbInformation, QStringLiteral("Global functions"), nullptr, false, 0, 0, 0, 0, 5);
    return answer;
}

int DemoDialogs::showAbout()
{
    // The temporary lives until the full expression ends, so it outlasts the call. The 0 below is
    // there because the button table needs functions that return int.
    ISetup().ShowAbout();
    return 0;
}

void DemoDialogs::addButtons(Form& gallery)
{
    struct Entry {
        const char* name;
        QString caption;
        int (*run)();
    };
    const Entry entries[] = {
        { "cmdDemoMsgBox", QStringLiteral("Message box..."), &showMessageBox },
        { "cmdDemoInputBox", QStringLiteral("Input box..."), &showInputBox },
        { "cmdDemoGlobals", QStringLiteral("Global functions..."), &showGlobals },
        { "cmdDemoAbout", QStringLiteral("About..."), &showAbout },
    };
    // Each step of 1920 is a button's width of 1800 plus a gap of 120, so the table's buttons
    // start at 240, 2160, 4080 and 6000, and the balloon's button at 7920.
    float left = 240;
    for (const Entry& entry : entries) {
        auto* button = new CommandButton(&gallery);
        button->setObjectName(QLatin1String(entry.name));
        button->Caption(entry.caption);
        // The top is worked out once from the current ScaleHeight(), so the gallery needs its
        // height before this runs. With a height of 375, 225 units stay free below the button.
        button->Move(left, gallery.ScaleHeight() - 600, 1800, 375);
        // The function pointer is captured by value because the entries array is gone by the time
        // of a click.
        QObject::connect(button, &CommandButton::Click, button, [run = entry.run] { run(); });
        left += 1920;
    }

    // The balloon pops up just above its button, and closes when clicked or after a while.
    auto* button = new CommandButton(&gallery);
    button->setObjectName(QStringLiteral("cmdDemoBalloon"));
    button->Caption(QStringLiteral("Balloon..."));
    button->Move(left, gallery.ScaleHeight() - 600, 1800, 375);
    // Deferred creation leaves room to apply the form's ambient properties before initProperties()
    // runs; the caption, text and other settings follow it so that initialisation cannot overwrite
    // them.
    auto* balloon = new Balloon(&gallery, Creation::Deferred);
    balloon->setObjectName(QStringLiteral("blnDemo"));
    gallery.applyAmbient(*balloon);
    balloon->initProperties();
    balloon->Caption(QStringLiteral("KestControls"));
    balloon->BodyText(QStringLiteral("A balloon: click it to close it, or wait eight seconds."));
    balloon->WhichIcon(BalloonIcon::Information);
    balloon->AutoCloseAfterSecs(8);
    // move() takes pixels while BalloonHeight() is in twips, 15 to a pixel here. A height of 900
    // gives (900 + 60) / 15 = 64, which is 60 pixels of balloon and a gap of 4.
    balloon->move(button->x(), button->y() - (balloon->BalloonHeight() + 60) / 15);
    QObject::connect(button, &CommandButton::Click, balloon, [balloon] { balloon->Show(); });
}

int DemoDialogs::renderPictures(const QString& folder, QTextStream& err)
{
    MsgBoxPreviewArguments message;
    message.Prompt = kRichPrompt;
    message.Buttons = kRichButtons;
    message.Title = QStringLiteral("KestControls");
    message.RichText = true;

    InputBoxArguments input;
    input.Prompt = QStringLiteral("Which bird hovers best?");
    input.Title = QStringLiteral("KestControls");
    input.Value = QStringLiteral("Kestrel");
    input.IconType = KestInputBoxIcon::QuestionIcon;

    const QDir dir(folder);
    // Both images are drawn before the first is saved.
    const std::pair<QString, QImage> pictures[] = {
        { dir.filePath(QStringLiteral("msgbox.png")), renderMsgBox(message) },
        { dir.filePath(QStringLiteral("inputbox.png")), renderInputBox(input) },
    };
    int failed = 0;
    for (const auto& [path, image] : pictures) {
        // A failed picture is reported and counted but does not stop the other one. QImage::save()
        // does not create a missing folder, so that ends here too.
        if (image.isNull() || !image.save(path)) {
            err << "kestform: cannot write " << path << '\n';
            ++failed;
        }
    }
    err.flush();
    return failed == 0 ? 0 : 1;
}

} // namespace KestForm
