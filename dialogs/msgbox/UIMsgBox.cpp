/*
 * Shows a modal message box from stored settings and turns the button clicked into a result code.
 * Show and RenderMsgBox each fill a Settings value and hand it to prepare, which decodes the
 * style, sizes the form, places message, icon and buttons, and tags the buttons it shows. Show
 * then runs the form modally and maps the tag of the last click to a number through resultOf,
 * while RenderMsgBox grabs the form as an image instead. Events are handled while Show runs, so
 * the box or its form may be destroyed midway; both are watched through QPointer and checked
 * before further use.
 */
#include "dialogs/msgbox/UIMsgBox.h"

#include "dialogs/msgbox/MsgBoxMarkup.h"
#include "dialogs/msgbox/MsgBoxPreview_p.h"
#include "dialogs/msgbox/MsgBoxStyleParts_p.h"
#include "dialogs/msgbox/frmKestMsgBox_p.h"
#include "foundation/commoncontrols/RichTextBox.h"
#include "foundation/host/BeepService.h"
#include "foundation/host/CommandButton.h"
#include "foundation/host/Image.h"
#include "foundation/host/KestError.h"
#include "foundation/host/Label.h"
#include "foundation/host/MessageBoxService.h"
#include "foundation/host/Scheduler.h"
#include "foundation/host/Screen.h"
#include "foundation/host/Services.h"
#include "foundation/host/StdFont.h"
#include "foundation/language/UIMod.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <cmath>

namespace KestControls {

namespace {

// Replaces a back colour of 0 in prepare, so 0 cannot be used to ask for a black background.
constexpr OLE_COLOR kButtonFace = 0x8000000Fu;
// In twips. Each dimension is replaced on its own when it is 0: a width of 6000 with a height of 0
// gives 6000 by 800.
constexpr float kRichWidth = 4260, kRichHeight = 800;
constexpr int32_t kHelpResult = 9;

struct Answer
{
    UICaption caption;
    // Fixed key that resultOf looks up. The caption is translated, so it cannot identify the
    // answer.
    const char* tag;
};

// The answer buttons of each button set, left to right.
const std::vector<Answer>& buttonSet(int32_t set)
{
    static const std::vector<Answer> kSets[] = {
        { { UICaption::OK, "OK" } },
        { { UICaption::OK, "OK" }, { UICaption::Cancel, "Cancel" } },
        { { UICaption::Abort, "Abort" }, { UICaption::Retry, "Retry" }, { UICaption::Ignore, "Ignore" } },
        { { UICaption::Yes, "Yes" }, { UICaption::No, "No" }, { UICaption::Cancel, "Cancel" } },
        { { UICaption::Yes, "Yes" }, { UICaption::No, "No" } },
        { { UICaption::Retry, "Retry" }, { UICaption::Cancel, "Cancel" } },
    };
    static const std::vector<Answer> kNone;
    // The style's set number is the index: 4 gives Yes and No. The range test keeps other numbers
    // from reading past the table, and the empty list is static because a reference to it is
    // returned.
    return set >= 0 && set <= 5 ? kSets[set] : kNone;
}

// Compares the whole tag, case included; one that is not in the table gives 0. A new answer
// therefore needs an entry here as well as in buttonSet.
MsgBoxResult resultOf(const QString& tag)
{
    using namespace MsgBoxResultValue;
    static const std::pair<const char*, int32_t> kResults[] = {
        { "OK", OK }, { "Cancel", Cancel }, { "Yes", Yes }, { "No", No },
        { "Retry", Retry }, { "Ignore", Ignore }, { "Abort", Abort }, { "Help", kHelpResult },
    };
    for (const auto& [name, value] : kResults)
        if (tag == QLatin1String(name))
            return MsgBoxResult(value);
    return MsgBoxResult(0);
}

// What a showing is laid out from.
struct Settings
{
    // The combined style value, still undivided; prepare splits it with DecodeMsgBoxStyle.
    int32_t buttons = 0;
    QString prompt;
    QString title;
    bool richText = false;
    float boxWidth = 0; // 0 already replaced by the default size
    float boxHeight = 0;
    UILanguage language = UILanguage::USEnglish;
    OLE_COLOR backColor = 0;
    OLE_COLOR foreColor = 0;
    int32_t autoCloseAfterSecs = 0;
    QString helpFile;
    int32_t contextId = 0;
    // Null leaves the form with the font it was built with.
    std::shared_ptr<StdFont> messageFont;
};

// Loads the form and lays it out for `s`; returns the type of message sound to make.
uint32_t prepare(frmKestMsgBox& form, const Settings& s)
{
    // Must come first: the form's load step turns on the label's AutoSize, and the plain-text
    // layout below measures the label after setting its caption.
    form.Load();

    // Colours.
    form.BackColor(s.backColor == 0 ? kButtonFace : s.backColor);
    form.lblMessage().ForeColor(s.foreColor);
    SkipOnError([&] { form.txtMessage().SelColor(s.foreColor); });

    form.AutoCloseAfterSecs(s.autoCloseAfterSecs);
    form.HelpFile(s.helpFile);
    form.ContextID(s.contextId);
    if (s.messageFont)
        form.MessageFont(s.messageFont);

    // The style: Help button, system modality, default button; icon and button set below.
    const MsgBoxStyleParts style = DecodeMsgBoxStyle(s.buttons);
    const bool help = style.help;
    if (help) {
        CommandButton& button = form.cmdButton(frmKestMsgBox::HelpButton);
        button.Visible(true);
        SkipOnError([&] { button.Caption(UIMod::TranslateCaption(UICaption::Help, s.language)); });
        button.Tag(QStringLiteral("Help"));
    }
    if (style.systemModal)
        form.SystemModal(true);
    // Each array gives the tab position of buttons 0 to 3, not a list of buttons. For 256, { 3, 0,
    // 1, 2 } puts button 1 at position 0, followed by 2, 3 and 0. The form focuses the first
    // visible button in that order, so a default that is not shown falls through to the next one.
    switch (style.defaultButton) {
    case 0:
        form.ButtonTabOrder({ 0, 1, 2, 3 });
        break;
    case 256:
        form.ButtonTabOrder({ 3, 0, 1, 2 });
        break;
    case 512:
        form.ButtonTabOrder({ 2, 3, 0, 1 });
        break;
    case 768:
        form.ButtonTabOrder({ 1, 2, 3, 0 });
        break;
    default:
        break; // the design order stands
    }

    // The message. The form's size is kept in twips here so that the arithmetic is exact; the
    // form itself only holds whole pixels.
    RichTextBox& txt = form.txtMessage();
    Label& lbl = form.lblMessage();
    float formWidth = frmKestMsgBox::DesignWidth;
    float formHeight = frmKestMsgBox::DesignHeight;
    float buttonTop = frmKestMsgBox::ButtonTop;
    float txtLeft = frmKestMsgBox::MessageLeft;
    float txtWidth = frmKestMsgBox::MessageWidth;
    float txtHeight = frmKestMsgBox::MessageHeight;
    bool wraps = false;
    if (s.richText) {
        txt.Text(s.prompt);
        // Has to run before LineCount is read further down, because the markup is part of the text
        // until it is applied.
        MsgBoxMarkup::Apply(txt);
        txtWidth = s.boxWidth;
        txtHeight = s.boxHeight;
        SkipOnError([&] { txt.Move(txtLeft, txt.Top(), txtWidth, txtHeight); });
        // The bottom edge of the text fixes everything beneath it. With a top of 200 and a height
        // of 800, b is 1000, the buttons go to 1225 and the form becomes 2100 high.
        const float b = std::nearbyint(txt.Top() + txtHeight);
        formWidth = s.boxWidth + 1100;
        buttonTop = b + 225;
        formHeight = b + 1100;
    } else {
        lbl.Caption(s.prompt);
        // At 15 twips per pixel the limit is 9600. A label 8000 wide gives a form of 9200; one of
        // 8400 reaches the limit, so it is wrapped at 8500 in a form of 9600.
        const float widest = 640 * Screen::TwipsPerPixelX();
        if (lbl.Width() + 1200 < widest) {
            formWidth = lbl.Width() + 1200;
        } else {
            lbl.Width(8500);
            lbl.WordWrap(true);
            wraps = true;
            formWidth = widest;
        }
        // The text box is hidden for plain text, but its height still serves as the room the
        // design allows. A label 300 twips taller pushes both the buttons and the form's bottom
        // edge down by 300.
        if (lbl.Height() > txt.Height()) {
            const float grown = std::nearbyint(lbl.Height() - txt.Height());
            formHeight += grown;
            buttonTop += grown;
        }
        lbl.Visible(true);
        txt.Visible(false);
    }

    // Icon and button set.
    // The critical and exclamation icons sound the information beep (64); the others the default.
    constexpr uint32_t kInformationSound = 64;
    uint32_t sound = 0;
    switch (style.icon) {
    case 0:
        // Without an icon the rich text takes over the icon's space: the default form width of
        // 5360 leaves 4960 for it. Both values are kept in variables because the centring step
        // moves the box with them again.
        txtLeft = 200;
        txtWidth = formWidth - 400;
        SkipOnError([&] { txt.Move(txtLeft, txt.Top(), txtWidth); });
        break;
    case 16:
        form.imgCritical().Visible(true);
        sound = kInformationSound;
        break;
    case 32:
        form.imgQuestion().Visible(true);
        break;
    case 48:
        form.imgExclaimation().Visible(true);
        sound = kInformationSound;
        break;
    default:
        form.imgInformation().Visible(true);
        break;
    }
    const std::vector<Answer>& answers = buttonSet(style.buttonSet);
    // Answers fill the button array from index 0, so index order is also the order from left to
    // right.
    for (size_t i = 0; i < answers.size(); ++i) {
        CommandButton& button = form.cmdButton(int16_t(i));
        button.Visible(true);
        SkipOnError([&] { button.Caption(UIMod::TranslateCaption(answers[i].caption, s.language)); });
        button.Tag(QLatin1String(answers[i].tag));
    }

    // Button placement.
    const float w = frmKestMsgBox::ButtonWidth;
    // A Help button alone stands where a single answer button would.
    const int count = int(answers.size()) + (help && answers.empty() ? 1 : 0);
    const bool withHelp = help && !answers.empty();
    float minimum = 0;
    float left = 0;
    // The key is twice the button count, plus one when Help stands beside answers: Yes and No with
    // Help give 5. Help alone is counted as an answer and gives 2, like a single OK. With no
    // buttons the key is 0 and nothing is reserved.
    switch (count * 2 + (withHelp ? 1 : 0)) {
    case 2:
        minimum = w + 400;
        break;
    case 3:
    case 4:
        minimum = 2 * w + 500;
        break;
    case 5:
        minimum = 3 * w + 700;
        break;
    case 6:
        minimum = 3 * w + 600;
        break;
    case 7:
        minimum = 4 * w + 800;
        break;
    default:
        break;
    }
    // Only a plain box is widened to hold its buttons; a rich-text box keeps the width derived
    // from boxWidth. This has to precede the next switch, which places the row relative to the
    // final width.
    if (!s.richText && formWidth < minimum)
        formWidth = minimum;
    const float W = formWidth;
    // Finds the left edge of the first visible button, measured back from the middle of the form;
    // the loop below steps on from there.
    switch (count * 2 + (withHelp ? 1 : 0)) {
    case 2:
        left = s.richText ? W / 2 - w / 2 : W / 2 - w / 2 - 30;
        break;
    case 3:
    case 4:
        left = W / 2 - w - 100;
        break;
    case 5:
        left = W / 2 - 1.5f * w - 125;
        break;
    case 6:
        left = W / 2 - 1.5f * w - 150;
        break;
    case 7:
        left = W / 2 - 2.125f * w - 50;
        break;
    default:
        break;
    }
    bool first = true;
    for (int16_t index = 0; index < 4; ++index) {
        CommandButton& button = form.cmdButton(index);
        button.Top(buttonTop);
        // The form is not shown yet, so the button's own hidden flag is what counts here; Qt's
        // isVisible would be false for all of them. Skipped buttons do not advance left, so they
        // leave no gap in the row.
        if (button.isHidden())
            continue;
        if (!first)
            left += w + 100;
        first = false;
        button.Left(left);
    }

    // Vertical centring of short messages.
    if (s.richText) {
        // Counted only now, since the icon step may have changed the width and with it the
        // wrapping.
        const int32_t lines = txt.LineCount();
        // The shift is added to the top and taken from the height, so the bottom edge stays put:
        // one line in a box 800 high moves down 150 and leaves 650.
        const float shift = lines == 1 ? 150 : lines == 2 ? 75 : 0;
        if (shift > 0)
            SkipOnError([&] { txt.Move(txtLeft, txt.Top() + shift, txtWidth, txtHeight - shift); });
    } else if (!wraps) {
        // Only CR LF pairs count as line breaks here. Wrapped labels are left out because their
        // visible lines no longer match the breaks in the caption.
        const qsizetype parts = lbl.Caption().split(QStringLiteral("\r\n")).size();
        if (parts == 1)
            lbl.Top(lbl.Top() + 150);
        else if (parts == 2)
            lbl.Top(lbl.Top() + 75);
    }

    form.Caption(s.title.isEmpty() ? QStringLiteral(" ") : s.title);

    // A fixed frame, centred on the screen (the dialog has no owner).
    form.Width(formWidth);
    form.Height(formHeight);
    // Freezes the pixel size that Width and Height have just produced. The centring below reads
    // the same size, so it must follow.
    form.setFixedSize(form.size());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The available area leaves out space reserved by the desktop, such as a task bar. Without
        // a primary screen the form keeps its position.
        const QRect area = screen->availableGeometry();
        form.move(area.center() - QPoint(form.width() / 2, form.height() / 2));
    }
    return sound;
}

} // namespace

class UIMsgBox::Private
{
public:
    // Copies the current values for one showing, so property changes made by event handlers
    // meanwhile do not alter it. Sizes of 0 are replaced in the copy; the stored ones stay as they
    // are.
    Settings settings() const
    {
        Settings s;
        s.buttons = int32_t(buttons);
        s.prompt = prompt;
        s.title = title;
        s.richText = richText;
        s.boxWidth = boxWidth == 0 ? kRichWidth : boxWidth;
        s.boxHeight = boxHeight == 0 ? kRichHeight : boxHeight;
        s.language = language;
        s.backColor = backColor;
        s.foreColor = foreColor;
        s.autoCloseAfterSecs = autoCloseAfterSecs;
        s.helpFile = helpFile;
        s.contextId = contextId;
        s.messageFont = messageFont;
        return s;
    }

    std::shared_ptr<StdFont> messageFont;
    QString helpFile;
    int32_t contextId = 0;
    MsgBoxStyle buttons = MsgBoxStyle(0);
    QString title;
    QString prompt;
    float boxWidth = 0;
    float boxHeight = 0;
    UILanguage language = UILanguage::USEnglish;
    int32_t autoCloseAfterSecs = 0;
    OLE_COLOR backColor = 0;
    OLE_COLOR foreColor = 0;
    MsgBoxStyle result = MsgBoxStyle(0);
    // Has no property of its own: KestMsgBox sets it, and a direct Show reuses the flag from the
    // last such call.
    bool richText = false;
    // The form of the showing that runs now (the innermost, when showings nest).
    QPointer<frmKestMsgBox> form;
};

UIMsgBox::UIMsgBox(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{}

UIMsgBox::~UIMsgBox()
{
    // Non-null only while a Show of this box is still running, in which case the box is being
    // destroyed from an event handled inside it.
    if (frmKestMsgBox* form = d->form) {
        form->Unload();
        // The showing that runs it still has the form on its stack: release it from the loop.
        form->deleteLater();
    }
}

std::shared_ptr<StdFont> UIMsgBox::MessageFont() const
{
    return d->messageFont;
}
void UIMsgBox::MessageFont(const std::shared_ptr<StdFont>& font)
{
    d->messageFont = font;
}
QString UIMsgBox::HelpFile() const
{
    return d->helpFile;
}
void UIMsgBox::HelpFile(const QString& path)
{
    d->helpFile = path;
}
int32_t UIMsgBox::ContextID() const
{
    return d->contextId;
}
void UIMsgBox::ContextID(int32_t context)
{
    d->contextId = context;
}
MsgBoxStyle UIMsgBox::Buttons() const
{
    return d->buttons;
}
void UIMsgBox::Buttons(MsgBoxStyle style)
{
    d->buttons = style;
}
QString UIMsgBox::Title() const
{
    return d->title;
}
void UIMsgBox::Title(const QString& title)
{
    d->title = title;
}
QString UIMsgBox::Prompt() const
{
    return d->prompt;
}
void UIMsgBox::Prompt(const QString& prompt)
{
    d->prompt = prompt;
}
float UIMsgBox::BoxWidth() const
{
    return d->boxWidth;
}
void UIMsgBox::BoxWidth(float twips)
{
    d->boxWidth = twips;
}
float UIMsgBox::BoxHeight() const
{
    return d->boxHeight;
}
void UIMsgBox::BoxHeight(float twips)
{
    d->boxHeight = twips;
}
UILanguage UIMsgBox::Language() const
{
    return d->language;
}
void UIMsgBox::Language(UILanguage language)
{
    d->language = language;
}
int32_t UIMsgBox::AutoCloseAfterSecs() const
{
    return d->autoCloseAfterSecs;
}
void UIMsgBox::AutoCloseAfterSecs(int32_t seconds)
{
    d->autoCloseAfterSecs = seconds;
}
OLE_COLOR UIMsgBox::BackColor() const
{
    return d->backColor;
}
void UIMsgBox::BackColor(OLE_COLOR color)
{
    d->backColor = color;
}
OLE_COLOR UIMsgBox::ForeColor() const
{
    return d->foreColor;
}
void UIMsgBox::ForeColor(OLE_COLOR color)
{
    d->foreColor = color;
}
MsgBoxStyle UIMsgBox::Result() const
{
    return d->result;
}

MsgBoxResult UIMsgBox::KestMsgBox(const QString& Prompt, MsgBoxStyle Buttons, const QString& Title,
    const std::shared_ptr<StdFont>& MessageFont, bool RichText, float Width, float Height, uint32_t BackColor,
    uint32_t ForeColor, int32_t AutoCloseAfterSecs, const QString& HelpFile, int32_t ContextID,
    UILanguage Language)
{
    // Arguments left out overwrite earlier property values with their defaults. The values stay
    // stored afterwards, so a later Show repeats the same box.
    d->prompt = Prompt;
    d->buttons = Buttons;
    d->title = Title;
    d->messageFont = MessageFont;
    d->richText = RichText;
    d->boxWidth = Width;
    d->boxHeight = Height;
    d->backColor = BackColor;
    d->foreColor = ForeColor;
    d->autoCloseAfterSecs = AutoCloseAfterSecs;
    d->helpFile = HelpFile;
    d->contextId = ContextID;
    d->language = Language;
    return Show();
}

MsgBoxResult UIMsgBox::Show()
{
    // Written back to the properties, for rich text only, and before the copy is taken.
    if (d->richText) {
        if (d->boxWidth == 0)
            d->boxWidth = kRichWidth;
        if (d->boxHeight == 0)
            d->boxHeight = kRichHeight;
    }
    const Settings s = d->settings();

    // The box may be deleted by an event during the showing; after that neither this nor d may be
    // touched.
    QPointer<UIMsgBox> self(this);
    // An event handler may call Show again while a dialog is up. The outer form is remembered so
    // that Hide acts on it again once the inner showing has ended.
    const QPointer<frmKestMsgBox> outer = d->form;
    // Unloads and releases the showing's form on every way out, unless the box's end already
    // took it.
    struct Release
    {
        // Being a destructor, it also runs when prepare or the modal showing throws. The pointer
        // is null if the form has already been deleted, which prevents a second delete.
        ~Release()
        {
            if (form) {
                form->Unload();
                delete form.data();
            }
        }
        QPointer<frmKestMsgBox> form;
    } showing { new frmKestMsgBox };
    frmKestMsgBox* const form = showing.form;
    d->form = form;
    const uint32_t sound = prepare(*form, s);

    Services::beep().MessageBeep(sound);
    DoEvents();
    // The events just handled may have destroyed the form or the box, so both are tested before
    // the modal loop starts.
    if (showing.form && self)
        form->Show(Form::vbModal);

    // The tag is read while the form still exists; Release deletes it only when this function
    // returns.
    const MsgBoxResult result = showing.form ? resultOf(form->SelectedButton()) : MsgBoxResult(0);
    if (self) {
        d->form = outer;
        d->result = MsgBoxStyle(result);
    }
    return result;
}

void UIMsgBox::Hide()
{
    // Ends the innermost showing only. The form is not deleted here, since the Show that runs it
    // still reads its answer and then releases it.
    if (d->form)
        d->form->Hide();
}

QImage UIMsgBox::RenderPreview() const
{
    // Passes the stored sizes on unchanged; RenderMsgBox replaces a 0 in its own Settings, which
    // is how this can stay const.
    MsgBoxPreviewArguments arguments;
    arguments.Prompt = d->prompt;
    arguments.Buttons = d->buttons;
    arguments.Title = d->title;
    arguments.MessageFont = d->messageFont;
    arguments.RichText = d->richText;
    arguments.Width = d->boxWidth;
    arguments.Height = d->boxHeight;
    arguments.BackColor = d->backColor;
    arguments.ForeColor = d->foreColor;
    arguments.Language = d->language;
    return RenderMsgBox(arguments);
}

QImage RenderMsgBox(const MsgBoxPreviewArguments& arguments)
{
    // The help and automatic-close fields keep their defaults, as they do not affect the picture.
    // An autoCloseAfterSecs of 0 also means that the form's timer is not started.
    Settings s;
    s.buttons = int32_t(arguments.Buttons);
    s.prompt = arguments.Prompt;
    s.title = arguments.Title;
    s.richText = arguments.RichText;
    s.boxWidth = arguments.Width == 0 ? kRichWidth : arguments.Width;
    s.boxHeight = arguments.Height == 0 ? kRichHeight : arguments.Height;
    s.language = arguments.Language;
    s.backColor = arguments.BackColor;
    s.foreColor = arguments.ForeColor;
    s.messageFont = arguments.MessageFont;

    frmKestMsgBox form;
    prepare(form, s);
    // A real showing does this in Form_Activate, after the layout. Calling it directly, in the
    // same order, gives the image the same font and background without relying on activation.
    form.applyMessageLook();
    // Must be set before show: Qt then treats the form as shown, so it can be laid out and
    // painted, but puts no window on the screen.
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.show();
    QImage image = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    form.hide();
    return image;
}

} // namespace KestControls
