// SPDX-License-Identifier: MIT
#include "dialogs/msgbox/UIMsgBox.h"

#include "dialogs/msgbox/MsgBoxMarkup.h"
#include "dialogs/msgbox/MsgBoxPreview.h"
#include "dialogs/msgbox/MsgBoxStyleParts.h"
#include "dialogs/msgbox/frmKestMsgBox_p.h"
#include "foundation/commoncontrols/RichTextBox.h"
#include "foundation/core/KestError.h"
#include "foundation/host/children/CommandButton.h"
#include "foundation/host/children/Image.h"
#include "foundation/host/children/Label.h"
#include "foundation/host/contract/Scheduler.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/beep/BeepService.h"
#include "foundation/host/services/messagebox/MessageBoxService.h"
#include "foundation/language/UIMod.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <cmath>
#include <optional>

namespace KestControls {

namespace {

// Replaces a back colour of 0 in prepare, so 0 cannot be used to ask for a black background.
constexpr OLE_COLOR kButtonFace = 0x8000000Fu;
// In twips. Each dimension is replaced on its own when it is 0: a width of 6000 with a height of 0
// gives 6000 by 800.
constexpr float kRichWidth = 4260, kRichHeight = 800;
constexpr int32_t kHelpResult = 9;

struct Answer {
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

MsgBoxResult resultOf(const QString& tag)
{
    using namespace MsgBoxResultValue;
    static const std::pair<const char*, int32_t> kResults[] = {
        { "OK", OK },
        { "Cancel", Cancel },
        { "Yes", Yes },
        { "No", No },
        { "Retry", Retry },
        { "Ignore", Ignore },
        { "Abort", Abort },
        { "Help", kHelpResult },
    };
    for (const auto& [name, value] : kResults)
        if (tag == QLatin1String(name))
            return MsgBoxResult(value);
    return MsgBoxResult(0);
}

// What a showing is laid out from.
struct Settings {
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

constexpr int32_t bits(MsgBoxStyle style)
{
    return int32_t(style);
}

// The layout of one showing, worked out in twips so that the arithmetic is exact (the form
// itself holds whole pixels). The form's size is its outer size, title bar and frame included,
// as the placement arithmetic expects.
struct Layout {
    float formWidth = 0;
    float formHeight = 0;
    float buttonTop = frmKestMsgBox::ButtonTop;
    float txtLeft = frmKestMsgBox::MessageLeft;
    float txtWidth = frmKestMsgBox::MessageWidth;
    float txtHeight = frmKestMsgBox::MessageHeight;
    bool wraps = false; // the plain message wraps
};

void applyColours(frmKestMsgBox& form, const Settings& s)
{
    form.BackColor(s.backColor == 0 ? kButtonFace : s.backColor);
    form.lblMessage().ForeColor(s.foreColor);
    skipOnError([&] { form.txtMessage().SelColor(s.foreColor); });
}

// What the form needs for its own events: the automatic close, help, and the message font.
void handOverSettings(frmKestMsgBox& form, const Settings& s)
{
    form.AutoCloseAfterSecs(s.autoCloseAfterSecs);
    form.HelpFile(s.helpFile);
    form.ContextID(s.contextId);
    if (s.messageFont)
        form.MessageFont(s.messageFont);
}

// The Help button, system modality and the tab order that the default button asks for.
void applyStyleFlags(frmKestMsgBox& form, const MsgBoxStyleParts& style, UILanguage language)
{
    if (style.help) {
        CommandButton& button = form.cmdButton(frmKestMsgBox::HelpButton);
        button.Visible(true);
        skipOnError([&] { button.Caption(UIMod::TranslateCaption(UICaption::Help, language)); });
        button.Tag(QStringLiteral("Help"));
    }
    if (style.systemModal)
        form.SystemModal(true);
    switch (style.defaultButton) {
    case bits(MsgBoxStyle::vbDefaultButton1):
        form.buttonTabOrder({ 0, 1, 2, 3 });
        break;
    case bits(MsgBoxStyle::vbDefaultButton2):
        form.buttonTabOrder({ 3, 0, 1, 2 });
        break;
    case bits(MsgBoxStyle::vbDefaultButton3):
        form.buttonTabOrder({ 2, 3, 0, 1 });
        break;
    case bits(MsgBoxStyle::vbDefaultButton4):
        form.buttonTabOrder({ 1, 2, 3, 0 });
        break;
    default:
        break; // the design order stands
    }
}

// Rich-text display: the message area takes the box's size, and the form and the buttons follow
// its bottom b.
void layOutRichText(frmKestMsgBox& form, const Settings& s, Layout& layout)
{
    RichTextBox& txt = form.txtMessage();
    txt.Text(s.prompt);
    MsgBoxMarkup::apply(txt);
    layout.txtWidth = s.boxWidth;
    layout.txtHeight = s.boxHeight;
    skipOnError([&] { txt.Move(layout.txtLeft, txt.Top(), layout.txtWidth, layout.txtHeight); });
    const float b = std::nearbyint(txt.Top() + layout.txtHeight);
    layout.formWidth = s.boxWidth + 1100;
    layout.buttonTop = b + 225;
    layout.formHeight = b + 1100;
}

// Plain display: the label sizes itself to the prompt. A label that would make the form 640
// pixels wide or wider wraps at 8500 twips; a label taller than the message area makes the form
// that much taller and moves the buttons down.
void layOutPlainText(frmKestMsgBox& form, const Settings& s, Layout& layout)
{
    RichTextBox& txt = form.txtMessage();
    Label& lbl = form.lblMessage();
    lbl.Caption(s.prompt);
    const float widest = 640 * Screen::TwipsPerPixelX();
    if (lbl.Width() + 1200 < widest) {
        layout.formWidth = lbl.Width() + 1200;
    } else {
        lbl.Width(8500);
        lbl.WordWrap(true);
        layout.wraps = true;
        layout.formWidth = widest;
    }
    if (lbl.Height() > txt.Height()) {
        const float grown = std::nearbyint(lbl.Height() - txt.Height());
        layout.formHeight += grown;
        layout.buttonTop += grown;
    }
    lbl.Visible(true);
    txt.Visible(false);
}

// The icon of the style (without one the message area takes its place) and the answer buttons
// of its button set; returns the type of message sound to make.
uint32_t showIconAndAnswers(
    frmKestMsgBox& form, const MsgBoxStyleParts& style, UILanguage language, Layout& layout)
{
    // The critical and exclamation icons sound the information beep (64); the others the default.
    constexpr uint32_t kInformationSound = 64;
    uint32_t sound = 0;
    switch (style.icon) {
    case 0: {
        RichTextBox& txt = form.txtMessage();
        layout.txtLeft = 200;
        layout.txtWidth = layout.formWidth - 400;
        skipOnError([&] { txt.Move(layout.txtLeft, txt.Top(), layout.txtWidth); });
        break;
    }
    case bits(MsgBoxStyle::vbCritical):
        form.imgCritical().Visible(true);
        sound = kInformationSound;
        break;
    case bits(MsgBoxStyle::vbQuestion):
        form.imgQuestion().Visible(true);
        break;
    case bits(MsgBoxStyle::vbExclamation):
        form.imgExclaimation().Visible(true);
        sound = kInformationSound;
        break;
    default:
        form.imgInformation().Visible(true);
        break;
    }
    const std::vector<Answer>& answers = buttonSet(style.buttonSet);
    for (size_t i = 0; i < answers.size(); ++i) {
        CommandButton& button = form.cmdButton(int16_t(i));
        button.Visible(true);
        skipOnError([&] { button.Caption(UIMod::TranslateCaption(answers[i].caption, language)); });
        button.Tag(QLatin1String(answers[i].tag));
    }
    return sound;
}

// A row of the button placement: the form's minimum width in plain display, and the first
// button's left measured from the middle of the form.
struct ButtonRow {
    float minimumWidth;
    float leftOfMiddle;
};

std::optional<ButtonRow> buttonRow(size_t answers, bool help, bool richText)
{
    constexpr float w = frmKestMsgBox::ButtonWidth;
    // A Help button alone stands where a single answer button would.
    if (help && answers == 0) {
        answers = 1;
        help = false;
    }
    switch (answers) {
    case 1:
        if (help)
            return ButtonRow { 2 * w + 500, -w - 100 };
        return ButtonRow { w + 400, richText ? -w / 2 : -w / 2 - 30 };
    case 2:
        if (help)
            return ButtonRow { 3 * w + 700, -1.5f * w - 125 };
        return ButtonRow { 2 * w + 500, -w - 100 };
    case 3:
        if (help)
            return ButtonRow { 4 * w + 800, -2.125f * w - 50 };
        return ButtonRow { 3 * w + 600, -1.5f * w - 150 };
    default:
        return std::nullopt;
    }
}

// The visible buttons side by side, w + 100 apart (the Help button last). In plain display the
// form is first widened to the row's minimum; the rich-text display keeps its width.
void placeButtons(frmKestMsgBox& form, const MsgBoxStyleParts& style, bool richText, Layout& layout)
{
    const std::optional<ButtonRow> row = buttonRow(buttonSet(style.buttonSet).size(), style.help, richText);
    if (row && !richText && layout.formWidth < row->minimumWidth)
        layout.formWidth = row->minimumWidth;
    float left = row ? layout.formWidth / 2 + row->leftOfMiddle : 0;
    bool first = true;
    // A place the button refuses (a size that is no number) leaves it where it stands.
    for (int16_t index = 0; index < 4; ++index) {
        CommandButton& button = form.cmdButton(index);
        skipOnError([&] { button.Top(layout.buttonTop); });
        if (button.isHidden())
            continue;
        if (!first)
            left += frmKestMsgBox::ButtonWidth + 100;
        first = false;
        skipOnError([&] { button.Left(left); });
    }
}

// A message of one or two lines moves down towards the middle of its area.
void centreShortMessage(frmKestMsgBox& form, bool richText, const Layout& layout)
{
    if (richText) {
        RichTextBox& txt = form.txtMessage();
        const int32_t lines = txt.LineCount();
        const float shift = lines == 1 ? 150 : lines == 2 ? 75 : 0;
        if (shift > 0)
            skipOnError([&] {
                txt.Move(layout.txtLeft, txt.Top() + shift, layout.txtWidth, layout.txtHeight - shift);
            });
    } else if (!layout.wraps) {
        Label& lbl = form.lblMessage();
        const qsizetype parts = lbl.Caption().split(QStringLiteral("\r\n")).size();
        if (parts == 1)
            lbl.Top(lbl.Top() + 150);
        else if (parts == 2)
            lbl.Top(lbl.Top() + 75);
    }
}

// The form at its outer size, fixed, and centred on the screen (the dialog has no owner).
void sizeAndCentre(frmKestMsgBox& form, const Layout& layout)
{
    form.Width(layout.formWidth);
    form.Height(layout.formHeight);
    form.setFixedSize(form.size());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QPoint middle = screen->availableGeometry().center();
        form.move(middle - QPoint(Screen::pixelsX(form.Width()) / 2, Screen::pixelsY(form.Height()) / 2));
    }
}

// Loads the form and lays it out for `s`; returns the type of message sound to make.
uint32_t prepare(frmKestMsgBox& form, const Settings& s)
{
    form.Load();
    applyColours(form, s);
    handOverSettings(form, s);
    const MsgBoxStyleParts style = decodeMsgBoxStyle(s.buttons);
    applyStyleFlags(form, style, s.language);

    Layout layout;
    layout.formWidth = form.Width();
    layout.formHeight = form.Height();
    if (s.richText)
        layOutRichText(form, s, layout);
    else
        layOutPlainText(form, s, layout);
    const uint32_t sound = showIconAndAnswers(form, style, s.language, layout);
    placeButtons(form, style, s.richText, layout);
    centreShortMessage(form, s.richText, layout);
    form.Caption(s.title.isEmpty() ? QStringLiteral(" ") : s.title);
    sizeAndCentre(form, layout);
    return sound;
}

} // namespace

class UIMsgBox::Private {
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
{
}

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
    if (d->richText) {
        if (d->boxWidth == 0)
            d->boxWidth = kRichWidth;
        if (d->boxHeight == 0)
            d->boxHeight = kRichHeight;
    }
    const Settings s = d->settings();

    QPointer<UIMsgBox> self(this);
    const QPointer<frmKestMsgBox> outer = d->form;
    // Unloads and releases the showing's form on every way out, unless the box's end already
    // took it.
    struct Release {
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

    Services::get<BeepService>().MessageBeep(sound);
    DoEvents();
    if (showing.form && self)
        form->Show(Form::vbModal);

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

QImage UIMsgBox::renderPreview() const
{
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
    return renderMsgBox(arguments);
}

QImage renderMsgBox(const MsgBoxPreviewArguments& arguments)
{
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
    form.applyMessageLook();
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.show();
    QImage image = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    form.hide();
    return image;
}

} // namespace KestControls
