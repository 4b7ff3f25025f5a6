#include "dialogs/kestmsgbox/KestMsgBoxProp.h"

#include "dialogs/kestmsgbox/KestMsgBox.h"
#include "dialogs/msgbox/MsgBoxStyleParts.h"
#include "foundation/commoncontrols/CommonDialog.h"
#include "foundation/commoncontrols/RichTextBox.h"
#include "foundation/format/LeadingNumber.h"
#include "foundation/host/children/CheckBox.h"
#include "foundation/host/children/ComboBox.h"
#include "foundation/host/children/CommandButton.h"
#include "foundation/host/children/Frame.h"
#include "foundation/core/KestError.h"
#include "foundation/host/children/Label.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/children/TextBox.h"
#include "input/textbox/FilterNumericKey.h"

#include <QEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTextEdit>
#include <cmath>
#include <limits>

namespace KestControls {

namespace {

constexpr float kPageWidth = 6060, kPageHeight = 5400;
constexpr int32_t kHelpFlag = 16384, kSystemModalFlag = 4096;

struct Entry {
    const char* text;
    int32_t data;
};
constexpr Entry kButtonEntries[] = { { "vbAbortRetryIgnore", 2 }, { "vbOKCancel", 1 }, { "vbOKOnly", 0 },
    { "vbRetryCancel", 5 }, { "vbYesNo", 4 }, { "vbYesNoCancel", 3 } };
constexpr Entry kStyleEntries[]
    = { { "vbCritical", 16 }, { "vbInformation", 64 }, { "vbExclamation", 48 }, { "vbQuestion", 32 } };
constexpr Entry kDefaultEntries[] = { { "vbDefaultButton1", 0 }, { "vbDefaultButton2", 256 },
    { "vbDefaultButton3", 512 }, { "vbDefaultButton4", 768 } };

// Leading and trailing blanks (spaces) only, as the host's Trim removes them.
QString trimBlanks(const QString& text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

// A box's number rounded to a 32-bit whole number; beyond that range it overflows (6).
int32_t wholeNumberOf(const QString& text)
{
    const double whole = std::nearbyint(Val(text));
    if (!(whole >= double(std::numeric_limits<int32_t>::min())
            && whole <= double(std::numeric_limits<int32_t>::max())))
        throw KestError(ErrorNumber::Overflow);
    return int32_t(whole);
}

QString singleText(float value)
{
    return QString::number(double(value), 'g', 7);
}

// The entry with the value as item data, scanning from the top; none keeps the selection.
void selectByData(ComboBox& list, int32_t value)
{
    for (int16_t i = 0; i < list.ListCount(); ++i) {
        if (list.ItemData(i) == value) {
            list.ListIndex(i);
            return;
        }
    }
}

int32_t selectedData(const ComboBox& list)
{
    const int16_t index = list.ListIndex();
    return index < 0 ? 0 : list.ItemData(index);
}

} // namespace

class KestMsgBoxProp::Private {
public:
    explicit Private(KestMsgBoxProp* page)
        : fraOptions(new Frame(page))
        , label5(new Label(fraOptions))
        , txtTitle(new TextBox(fraOptions))
        , label8(new Label(fraOptions))
        , txtPrompt(new RichTextBox(fraOptions))
        , cmdOpen(new CommandButton(fraOptions))
        , chkRichText(new CheckBox(fraOptions))
        , fraStyle(new Frame(page))
        , label1(new Label(fraStyle))
        , cboButtons(new ComboBox(fraStyle))
        , label2(new Label(fraStyle))
        , cboStyle(new ComboBox(fraStyle))
        , label3(new Label(fraStyle))
        , cboDefault(new ComboBox(fraStyle))
        , chkSystemModal(new CheckBox(fraStyle))
        , chkHelpButton(new CheckBox(fraStyle))
        , label6(new Label(fraStyle))
        , txtHelpFile(new TextBox(fraStyle))
        , label7(new Label(fraStyle))
        , txtContextID(new TextBox(fraStyle))
        , fraAdvanced(new Frame(page))
        , chkAutoClose(new CheckBox(fraAdvanced))
        , txtAutoCloseAfterSecs(new TextBox(fraAdvanced))
        , label4(new Label(fraAdvanced))
        , label9(new Label(fraAdvanced))
        , txtHeight(new TextBox(fraAdvanced))
        , label10(new Label(fraAdvanced))
        , txtWidth(new TextBox(fraAdvanced))
        , commonDialog(new CommonDialog(page))
    {
        const auto place = [](IntrinsicControl* child, const char* name, float left, float top, float width,
                               float height) {
            child->setObjectName(QLatin1String(name));
            child->Move(left, top, width, height);
        };
        const auto label
            = [&](Label* child, const char* name, const char* caption, float left, float top, float width) {
                  place(child, name, left, top, width, 255);
                  child->Caption(QString::fromUtf8(caption));
              };
        const auto check = [&](CheckBox* child, const char* name, const char* caption, float left, float top,
                               float width) {
            place(child, name, left, top, width, 255);
            child->Caption(QString::fromUtf8(caption));
        };

        place(fraOptions, "fraOptions", 120, 120, 5820, 2280);
        fraOptions->Caption(QStringLiteral("Options:"));
        label(label5, "Label5", "Enter Title:", 120, 300, 1140);
        place(txtTitle, "txtTitle", 1320, 270, 4380, 315);
        label(label8, "Label8", "Prompt:", 120, 700, 1140);
        place(txtPrompt, "txtPrompt", 1320, 660, 3900, 1080);
        place(cmdOpen, "cmdOpen", 5340, 660, 360, 360);
        cmdOpen->pushButton()->setIcon(cmdOpen->style()->standardIcon(QStyle::SP_DirOpenIcon));
        cmdOpen->ToolTipText(QStringLiteral("Open File"));
        check(chkRichText, "chkRichText", "Rich Text", 1320, 1860, 1800);

        place(fraStyle, "fraStyle", 120, 2520, 3420, 2760);
        fraStyle->Caption(QStringLiteral("Style:"));
        label(label1, "Label1", "Buttons:", 120, 300, 900);
        place(cboButtons, "cboButtons", 1080, 270, 2220, 315);
        label(label2, "Label2", "Icon:", 120, 700, 900);
        place(cboStyle, "cboStyle", 1080, 670, 2220, 315);
        label(label3, "Label3", "Default:", 120, 1100, 900);
        place(cboDefault, "cboDefault", 1080, 1070, 2220, 315);
        check(chkSystemModal, "chkSystemModal", "System Modal", 120, 1500, 1440);
        check(chkHelpButton, "chkHelpButton", "Include help button ", 1620, 1500, 1740);
        label(label6, "Label6", "Help File:", 120, 1920, 900);
        place(txtHelpFile, "txtHelpFile", 1080, 1890, 2220, 315);
        label(label7, "Label7", "Context ID:", 120, 2340, 900);
        place(txtContextID, "txtContextID", 1080, 2310, 1080, 315);

        place(fraAdvanced, "fraAdvanced", 3660, 2520, 2280, 2760);
        fraAdvanced->Caption(QStringLiteral("Advanced"));
        check(chkAutoClose, "chkAutoClose", "Auto Close after ", 120, 300, 2040);
        place(txtAutoCloseAfterSecs, "txtAutoCloseAfterSecs", 120, 640, 720, 315);
        label(label4, "Label4", "Sec(s)", 900, 670, 900);
        label(label9, "Label9", "Height", 120, 1140, 780);
        place(txtHeight, "txtHeight", 960, 1110, 960, 315);
        label(label10, "Label10", "Width", 120, 1560, 780);
        place(txtWidth, "txtWidth", 960, 1530, 960, 315);
        for (TextBox* box : { txtAutoCloseAfterSecs, txtHeight, txtWidth })
            box->MaxLength(5);

        commonDialog->setObjectName(QStringLiteral("CommonDialog"));

        const auto fill = [](ComboBox* list, const auto& entries) {
            for (const Entry& entry : entries) {
                list->AddItem(QLatin1String(entry.text));
                list->ItemData(int16_t(list->ListCount() - 1), entry.data);
            }
        };
        fill(cboButtons, kButtonEntries);
        fill(cboStyle, kStyleEntries);
        fill(cboDefault, kDefaultEntries);
    }

    // Anything the user does marks the page changed; what the page itself shows does not.
    void edited(KestMsgBoxProp& page)
    {
        if (!showingSelection)
            page.Changed(true);
    }

    void chkAutoClose_Click()
    {
        if (chkAutoClose->Value() == CheckBox::vbChecked) {
            txtAutoCloseAfterSecs->Enabled(true);
        } else {
            txtAutoCloseAfterSecs->Enabled(false);
            txtAutoCloseAfterSecs->Text(QStringLiteral("0"));
        }
    }

    Frame* const fraOptions;
    Label* const label5;
    TextBox* const txtTitle;
    Label* const label8;
    RichTextBox* const txtPrompt;
    CommandButton* const cmdOpen;
    CheckBox* const chkRichText;
    Frame* const fraStyle;
    Label* const label1;
    ComboBox* const cboButtons;
    Label* const label2;
    ComboBox* const cboStyle;
    Label* const label3;
    ComboBox* const cboDefault;
    CheckBox* const chkSystemModal;
    CheckBox* const chkHelpButton;
    Label* const label6;
    TextBox* const txtHelpFile;
    Label* const label7;
    TextBox* const txtContextID;
    Frame* const fraAdvanced;
    CheckBox* const chkAutoClose;
    TextBox* const txtAutoCloseAfterSecs;
    Label* const label4;
    Label* const label9;
    TextBox* const txtHeight;
    Label* const label10;
    TextBox* const txtWidth;
    CommonDialog* const commonDialog;
    bool showingSelection = false;
};

KestMsgBoxProp::KestMsgBoxProp(QWidget* parent)
    : PropertyPage(parent)
    , d(std::make_unique<Private>(this))
{
    Caption(QStringLiteral("General"));
    setMinimumSize(Screen::pixelsX(kPageWidth), Screen::pixelsY(kPageHeight));

    const auto edited = [this] { d->edited(*this); };
    for (ComboBox* list : { d->cboButtons, d->cboStyle, d->cboDefault }) {
        connect(list, &ComboBox::Click, this, edited);
        list->listWidget()->installEventFilter(this);
    }
    for (CheckBox* box : { d->chkRichText, d->chkSystemModal, d->chkHelpButton, d->chkAutoClose }) {
        connect(box, &CheckBox::Click, this, edited);
        connect(box, &CheckBox::KeyUp, this, edited);
    }
    connect(d->chkAutoClose, &CheckBox::Click, this, [this] { d->chkAutoClose_Click(); });

    for (TextBox* box : { d->txtTitle, d->txtHelpFile, d->txtContextID, d->txtAutoCloseAfterSecs,
             d->txtHeight, d->txtWidth }) {
        connect(box, &TextBox::KeyPress, this, edited);
        // Keys that type nothing (Delete) and pasting change the text too: such an edit must
        // not be lost when the sheet's OK applies only changed pages.
        connect(box, &TextBox::Change, this, edited);
    }
    for (TextBox* box : { d->txtAutoCloseAfterSecs, d->txtContextID, d->txtHeight, d->txtWidth }) {
        connect(
            box, &TextBox::KeyPress, this, [](int16_t& keyAscii) { FilterNumericKey(keyAscii, QString()); });
        // No digit lies beyond 16 bits.
        box->setWideCharacterFilter([](char32_t) { return false; });
    }
    d->txtPrompt->editor()->installEventFilter(this);
    connect(d->txtPrompt->editor(), &QTextEdit::textChanged, this, edited);

    connect(d->cmdOpen, &CommandButton::Click, this, [this] { cmdOpen_Click(); });
}

KestMsgBoxProp::~KestMsgBoxProp() = default;

bool KestMsgBoxProp::eventFilter(QObject* watched, QEvent* event)
{
    const bool list = watched == d->cboButtons->listWidget() || watched == d->cboStyle->listWidget()
        || watched == d->cboDefault->listWidget();
    if ((list && event->type() == QEvent::KeyRelease)
        || (watched == d->txtPrompt->editor() && event->type() == QEvent::KeyPress))
        d->edited(*this);
    return PropertyPage::eventFilter(watched, event);
}

void KestMsgBoxProp::cmdOpen_Click()
{
    CommonDialog& dialog = *d->commonDialog;
    try {
        dialog.CancelError(true);
        dialog.Flags(FileDialogFlags::LongNames | FileDialogFlags::FileMustExist);
        dialog.DialogTitle(QStringLiteral("Open File"));
        dialog.FileName(QString());
        dialog.Filter(QStringLiteral("RTF Files (*.rtf)|*.rtf|All Files (*.*)|*.*"));
        dialog.DefaultExt(QStringLiteral("ini"));
        dialog.ShowOpen();
        const int16_t type
            = d->chkRichText->Value() == CheckBox::vbChecked ? RichTextBox::rtfRTF : RichTextBox::rtfText;
        // A file that cannot be read raises before the box changes.
        d->txtPrompt->LoadFile(dialog.FileName(), type);
    } catch (const KestError&) {
        return; // cancelled, or not loaded: everything stays as it was
    }
    d->txtPrompt->update();
    Changed(true);
}

void KestMsgBoxProp::PropertyPage_SelectionChanged()
{
    auto* control = qobject_cast<KestMsgBox*>(firstSelected());
    if (!control)
        return;
    const QScopedValueRollback showing(d->showingSelection, true);

    SkipOnError([&] {
        const MsgBoxStyleParts style = DecodeMsgBoxStyle(int32_t(control->Buttons()));
        d->chkHelpButton->Value(style.help ? CheckBox::vbChecked : CheckBox::vbUnchecked);
        d->chkSystemModal->Value(style.systemModal ? CheckBox::vbChecked : CheckBox::vbUnchecked);
        selectByData(*d->cboDefault, style.defaultButton);
        if (style.icon != 0)
            selectByData(*d->cboStyle, style.icon);
        selectByData(*d->cboButtons, style.buttonSet);
    });
    SkipOnError([&] { d->txtTitle->Text(control->Title()); });
    SkipOnError([&] { d->txtPrompt->Text(control->Prompt()); });
    SkipOnError([&] { d->txtHelpFile->Text(control->HelpFile()); });
    SkipOnError([&] { d->txtContextID->Text(QString::number(control->ContextID())); });
    SkipOnError(
        [&] { d->chkRichText->Value(control->RichText() ? CheckBox::vbChecked : CheckBox::vbUnchecked); });
    SkipOnError([&] {
        const int32_t seconds = control->AutoCloseAfterSecs();
        if (seconds > 0) {
            d->chkAutoClose->Value(CheckBox::vbChecked);
            d->txtAutoCloseAfterSecs->Enabled(true);
            d->txtAutoCloseAfterSecs->Text(QString::number(seconds));
        } else {
            d->chkAutoClose->Value(CheckBox::vbUnchecked);
            d->txtAutoCloseAfterSecs->Enabled(false);
            d->txtAutoCloseAfterSecs->Text(QStringLiteral("0"));
        }
    });
    SkipOnError([&] { d->txtHeight->Text(singleText(control->BoxHeight())); });
    SkipOnError([&] { d->txtWidth->Text(singleText(control->BoxWidth())); });
    Changed(false);
}

void KestMsgBoxProp::PropertyPage_ApplyChanges()
{
    auto* control = qobject_cast<KestMsgBox*>(firstSelected());
    if (!control)
        return;

    SkipOnError([&] {
        int32_t icon = selectedData(*d->cboStyle);
        if (d->chkHelpButton->Value() == CheckBox::vbChecked)
            icon |= kHelpFlag;
        if (d->chkSystemModal->Value() == CheckBox::vbChecked)
            icon |= kSystemModalFlag;
        control->Buttons(MsgBoxStyle(selectedData(*d->cboButtons) + icon + selectedData(*d->cboDefault)));
    });
    SkipOnError([&] { control->Title(trimBlanks(d->txtTitle->Text())); });
    SkipOnError([&] { control->Prompt(trimBlanks(d->txtPrompt->Text())); });
    SkipOnError([&] { control->HelpFile(trimBlanks(d->txtHelpFile->Text())); });
    SkipOnError([&] { control->ContextID(wholeNumberOf(d->txtContextID->Text())); });
    SkipOnError([&] { control->RichText(d->chkRichText->Value() == CheckBox::vbChecked); });
    SkipOnError([&] {
        const int32_t seconds = wholeNumberOf(d->txtAutoCloseAfterSecs->Text());
        control->AutoCloseAfterSecs(
            d->chkAutoClose->Value() == CheckBox::vbChecked && seconds > 0 ? seconds : 0);
    });
    // An empty or zero size keeps the control's own.
    SkipOnError([&] {
        const double height = Val(d->txtHeight->Text());
        if (height > 0)
            control->BoxHeight(float(height));
    });
    SkipOnError([&] {
        const double width = Val(d->txtWidth->Text());
        if (width > 0)
            control->BoxWidth(float(width));
    });
}

// ---- Children -----------------------------------------------------------------------------------

Frame& KestMsgBoxProp::fraOptions() const
{
    return *d->fraOptions;
}
Label& KestMsgBoxProp::Label5() const
{
    return *d->label5;
}
TextBox& KestMsgBoxProp::txtTitle() const
{
    return *d->txtTitle;
}
Label& KestMsgBoxProp::Label8() const
{
    return *d->label8;
}
RichTextBox& KestMsgBoxProp::txtPrompt() const
{
    return *d->txtPrompt;
}
CommandButton& KestMsgBoxProp::cmdOpen() const
{
    return *d->cmdOpen;
}
CheckBox& KestMsgBoxProp::chkRichText() const
{
    return *d->chkRichText;
}
Frame& KestMsgBoxProp::fraStyle() const
{
    return *d->fraStyle;
}
Label& KestMsgBoxProp::Label1() const
{
    return *d->label1;
}
ComboBox& KestMsgBoxProp::cboButtons() const
{
    return *d->cboButtons;
}
Label& KestMsgBoxProp::Label2() const
{
    return *d->label2;
}
ComboBox& KestMsgBoxProp::cboStyle() const
{
    return *d->cboStyle;
}
Label& KestMsgBoxProp::Label3() const
{
    return *d->label3;
}
ComboBox& KestMsgBoxProp::cboDefault() const
{
    return *d->cboDefault;
}
CheckBox& KestMsgBoxProp::chkSystemModal() const
{
    return *d->chkSystemModal;
}
CheckBox& KestMsgBoxProp::chkHelpButton() const
{
    return *d->chkHelpButton;
}
Label& KestMsgBoxProp::Label6() const
{
    return *d->label6;
}
TextBox& KestMsgBoxProp::txtHelpFile() const
{
    return *d->txtHelpFile;
}
Label& KestMsgBoxProp::Label7() const
{
    return *d->label7;
}
TextBox& KestMsgBoxProp::txtContextID() const
{
    return *d->txtContextID;
}
Frame& KestMsgBoxProp::fraAdvanced() const
{
    return *d->fraAdvanced;
}
CheckBox& KestMsgBoxProp::chkAutoClose() const
{
    return *d->chkAutoClose;
}
TextBox& KestMsgBoxProp::txtAutoCloseAfterSecs() const
{
    return *d->txtAutoCloseAfterSecs;
}
Label& KestMsgBoxProp::Label4() const
{
    return *d->label4;
}
Label& KestMsgBoxProp::Label9() const
{
    return *d->label9;
}
TextBox& KestMsgBoxProp::txtHeight() const
{
    return *d->txtHeight;
}
Label& KestMsgBoxProp::Label10() const
{
    return *d->label10;
}
TextBox& KestMsgBoxProp::txtWidth() const
{
    return *d->txtWidth;
}
CommonDialog& KestMsgBoxProp::commonDialog() const
{
    return *d->commonDialog;
}

} // namespace KestControls
