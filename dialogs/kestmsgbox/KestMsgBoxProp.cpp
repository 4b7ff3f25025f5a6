// SPDX-License-Identifier: MIT
#include "dialogs/kestmsgbox/KestMsgBoxProp.h"

#include "dialogs/kestmsgbox/KestMsgBox.h"
#include "dialogs/msgbox/MsgBoxStyleParts.h"
#include "foundation/commoncontrols/CommonDialog.h"
#include "foundation/commoncontrols/RichTextBox.h"
#include "foundation/core/KestError.h"
#include "foundation/format/LeadingNumber.h"
#include "foundation/host/children/CheckBox.h"
#include "foundation/host/children/ComboBox.h"
#include "foundation/host/children/CommandButton.h"
#include "foundation/host/children/Frame.h"
#include "foundation/host/children/Label.h"
#include "foundation/host/children/TextBox.h"
#include "foundation/host/contract/Screen.h"
#include "input/textbox/FilterNumericKey.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <limits>

namespace KestControls {

namespace {

// Apply ORs these two bits into the icon value. They lie above every value in the three lists
// below (0 to 5, 16 to 64, 0 to 768), so the OR and the later sum cannot disturb one another.
constexpr int32_t kHelpFlag = 16384, kSystemModalFlag = 4096;

// One row of a drop-down list: the caption the user sees and the style value stored with it as
// item data.
struct Entry {
    const char* text;
    int32_t data;
};
// The rows are in name order, not value order, so a position says nothing about the value:
// vbOKOnly stands at index 2 but carries 0. Code that reads or sets these lists has to go through
// the item data.
constexpr Entry kButtonEntries[] = { { "vbAbortRetryIgnore", 2 }, { "vbOKCancel", 1 }, { "vbOKOnly", 0 },
    { "vbRetryCancel", 5 }, { "vbYesNo", 4 }, { "vbYesNoCancel", 3 } };
// No row here carries 0. A style without an icon corresponds to a list with nothing selected,
// which selectedData turns into 0.
constexpr Entry kStyleEntries[]
    = { { "vbCritical", 16 }, { "vbInformation", 64 }, { "vbExclamation", 48 }, { "vbQuestion", 32 } };
constexpr Entry kDefaultEntries[] = { { "vbDefaultButton1", 0 }, { "vbDefaultButton2", 256 },
    { "vbDefaultButton3", 512 }, { "vbDefaultButton4", 768 } };

// Leading and trailing blanks (spaces) only, as the host's Trim removes them.
QString trimBlanks(const QString& text)
{
    // Both ends move inwards over spaces and stop at anything else, so tabs and line breaks stay.
    // For two spaces, "a b" and one space, first becomes 2 and last 5, and three characters are
    // kept. In a text of spaces alone first meets last, the second loop does not run, and the
    // result is empty.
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
    // Rounding comes before the range test. In the default rounding mode halves go to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double whole = std::nearbyint(Val(text));
    // The condition is written as a negated "in range" so that a NaN, which fails every
    // comparison, also raises. Both limits are exact as doubles, and the cast below would be
    // undefined for a value outside them.
    if (!(whole >= double(std::numeric_limits<int32_t>::min())
            && whole <= double(std::numeric_limits<int32_t>::max())))
        throw KestError(ErrorNumber::Overflow);
    return int32_t(whole);
}

// Seven significant digits hide the noise of widening a float to double: 0.1f shows as 0.1, not
// 0.100000001. Trailing zeros are dropped, and from ten million upwards the text switches to
// exponent form.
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

// With nothing selected the result is 0, which adds nothing to the style sum: it is the vbOKOnly
// button set, the first default button, or no icon.
int32_t selectedData(const ComboBox& list)
{
    const int16_t index = list.ListIndex();
    return index < 0 ? 0 : list.ItemData(index);
}

} // namespace

// Builds, names, places and fills the page's children, and keeps the one flag that separates the
// user's edits from the page's own. It deletes none of the children: each is created with the page
// or one of its frames as parent.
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
        const auto name = [](IntrinsicControl* child, const char* objectName) {
            child->setObjectName(QLatin1String(objectName));
        };
        const auto label = [&](Label* child, const char* objectName, const char* caption) {
            name(child, objectName);
            child->Caption(QString::fromUtf8(caption));
        };
        const auto check = [&](CheckBox* child, const char* objectName, const char* caption) {
            name(child, objectName);
            child->Caption(QString::fromUtf8(caption));
        };

        name(fraOptions, "fraOptions");
        fraOptions->Caption(QStringLiteral("Options:"));
        label(label5, "Label5", "Enter Title:");
        name(txtTitle, "txtTitle");
        label(label8, "Label8", "Prompt:");
        name(txtPrompt, "txtPrompt");
        name(cmdOpen, "cmdOpen");
        cmdOpen->pushButton()->setIcon(cmdOpen->style()->standardIcon(QStyle::SP_DirOpenIcon));
        cmdOpen->ToolTipText(QStringLiteral("Open File"));
        check(chkRichText, "chkRichText", "Rich Text");

        name(fraStyle, "fraStyle");
        fraStyle->Caption(QStringLiteral("Style:"));
        label(label1, "Label1", "Buttons:");
        name(cboButtons, "cboButtons");
        label(label2, "Label2", "Icon:");
        name(cboStyle, "cboStyle");
        label(label3, "Label3", "Default:");
        name(cboDefault, "cboDefault");
        check(chkSystemModal, "chkSystemModal", "System Modal");
        check(chkHelpButton, "chkHelpButton", "Include help button ");
        label(label6, "Label6", "Help File:");
        name(txtHelpFile, "txtHelpFile");
        label(label7, "Label7", "Context ID:");
        name(txtContextID, "txtContextID");

        name(fraAdvanced, "fraAdvanced");
        fraAdvanced->Caption(QStringLiteral("Advanced"));
        check(chkAutoClose, "chkAutoClose", "Auto Close after ");
        name(txtAutoCloseAfterSecs, "txtAutoCloseAfterSecs");
        label(label4, "Label4", "Sec(s)");
        label(label9, "Label9", "Height");
        name(txtHeight, "txtHeight");
        label(label10, "Label10", "Width");
        name(txtWidth, "txtWidth");
        // The three boxes for seconds, height and width stop at five characters. The context ID
        // box gets no such limit here, so its text can reach the overflow test in wholeNumberOf.
        for (TextBox* box : { txtAutoCloseAfterSecs, txtHeight, txtWidth })
            box->MaxLength(5);
        // This must follow the captions above, because the widths are measured from them, and it
        // also sets pageSize, which the page's constructor reads. The lists may be filled
        // afterwards, since no width depends on their rows.
        arrange();

        commonDialog->setObjectName(QStringLiteral("CommonDialog"));

        const auto fill = [](ComboBox* list, const auto& entries) {
            for (const Entry& entry : entries) {
                list->AddItem(QLatin1String(entry.text));
                // The value goes to the last row, so this relies on AddItem appending. In a list
                // that sorted its rows, the data would land on the wrong entry.
                list->ItemData(int16_t(list->ListCount() - 1), entry.data);
            }
        };
        fill(cboButtons, kButtonEntries);
        fill(cboStyle, kStyleEntries);
        fill(cboDefault, kDefaultEntries);
    }

    // Places the children. The design's sizes (in pixels at 15 twips each) are minimums: a label
    // column, a check box, a frame and the page itself grow where a caption needs more room in
    // the font the children were made with, so that every caption shows whole.
    void arrange()
    {
        constexpr int kMargin = 8; // frame edges and the space between frames
        constexpr int kGap = 4; // between a label and its field
        const auto lineHeight = [](const QWidget* child) { return QFontMetrics(child->font()).height(); };
        const auto textWidth = [](const QWidget* child, const QString& text) {
            return QFontMetrics(child->font()).horizontalAdvance(text);
        };
        const auto labelWidth = [&](int design, std::initializer_list<const Label*> labels) {
            int width = design;
            for (const Label* child : labels)
                width = std::max(width, textWidth(child, child->Caption()));
            return width;
        };
        // The box, its spacing and the caption, as the style draws a check box.
        const auto checkWidth = [&](int design, CheckBox* box) {
            // The style is asked where the caption would go in a box 1000 pixels wide; what lies
            // left and right of that area is the indicator and its spacing. If the caption area
            // runs from 20 to the right edge at 999 and the caption takes 90, the result is 20 +
            // 90 + 0 = 110. The 1000 cancels out, and the sum also holds when the indicator is on
            // the right.
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->Caption();
            option.rect = QRect(0, 0, 1000, lineHeight(box));
            const QRect room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            return std::max(
                design, room.left() + textWidth(box, box->Caption()) + option.rect.right() - room.right());
        };
        const auto place = [](IntrinsicControl* child, int left, int top, int width, int height) {
            // The arithmetic in arrange is all in pixels; this is the one place where it becomes
            // the twips that Move takes.
            child->Move(
                Screen::twipsX(left), Screen::twipsY(top), Screen::twipsX(width), Screen::twipsY(height));
        };
        // A label beside its field, centred on the field's height.
        const int fieldHeight = std::max(21, lineHeight(txtTitle) + 8);
        // The label is never lower than its own line of text. With a field of 21 and a label of 17
        // it starts 2 pixels below the field's top.
        const auto placeLabel = [&](Label* child, int left, int fieldTop, int width) {
            const int height = std::max(17, lineHeight(child));
            place(child, left, fieldTop + (fieldHeight - height) / 2, width, height);
        };
        // Measured on chkRichText alone but used for all four check boxes, so they are expected to
        // share its font and style.
        const int checkHeight = std::max({ 17, lineHeight(chkRichText),
            chkRichText->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, chkRichText) });
        const int step = fieldHeight + 6; // from one field to the next
        const int wideStep = fieldHeight + 7;
        // The first field of a frame, clear of the frame's caption.
        const auto firstTop = [&](const Frame* frame) { return std::max(18, lineHeight(frame) + 2); };

        // Style: the button set, icon and default lists, the two flags, the help file and topic.
        const int styleLabels = labelWidth(60, { label1, label2, label3, label6, label7 });
        const int styleFields = kMargin + styleLabels + kGap;
        const int systemModalWidth = checkWidth(96, chkSystemModal);
        const int helpButtonWidth = checkWidth(116, chkHelpButton);
        // The widest of three needs wins: the design, a label column with a 148-pixel field, and
        // the two check boxes side by side. With every part at its minimum all three come to 228:
        // 72 + 148 + 8, and 8 + 96 + 4 + 116 + 4. Whatever is gained beyond that goes to the
        // fields through listWidth.
        const int styleWidth = std::max(
            { 228, styleFields + 148 + kMargin, kMargin + systemModalWidth + kGap + helpButtonWidth + kGap });
        const int listWidth = styleWidth - kMargin - styleFields;
        int y = firstTop(fraStyle);
        // The first pair spells out its type so that the list's element type can be deduced, with
        // the combo boxes taken as IntrinsicControl pointers. At minimum sizes the three rows
        // start at 18, 45 and 72, and y leaves the loop at 99.
        for (auto [caption, field] : { std::pair<Label*, IntrinsicControl*> { label1, cboButtons },
                 { label2, cboStyle }, { label3, cboDefault } }) {
            placeLabel(caption, kMargin, y, styleLabels);
            place(field, styleFields, y, listWidth, fieldHeight);
            y += step;
        }
        const int checkTop = y + (fieldHeight - checkHeight) / 2;
        place(chkSystemModal, kMargin, checkTop, systemModalWidth, checkHeight);
        place(chkHelpButton, kMargin + systemModalWidth + kGap, checkTop, helpButtonWidth, checkHeight);
        // The step grows with the check boxes as well as the fields, so a tall indicator cannot
        // run into the help file row. At minimum sizes both terms are 28 and y goes from 99 to
        // 127; the context ID row then starts at 155, and styleHeight becomes 155 + 21 + 8 = 184.
        y += std::max(wideStep, checkHeight + 11);
        placeLabel(label6, kMargin, y, styleLabels);
        place(txtHelpFile, styleFields, y, listWidth, fieldHeight);
        y += wideStep;
        placeLabel(label7, kMargin, y, styleLabels);
        place(txtContextID, styleFields, y, 72, fieldHeight);
        const int styleHeight = y + fieldHeight + 8;

        // Advanced: the automatic close with its seconds, the message area's height and width.
        const int autoCloseWidth = checkWidth(136, chkAutoClose);
        y = firstTop(fraAdvanced) + 2;
        place(chkAutoClose, kMargin, y, autoCloseWidth, checkHeight);
        y += checkHeight + 6;
        place(txtAutoCloseAfterSecs, kMargin, y, 48, fieldHeight);
        const int secondsWidth = labelWidth(60, { label4 });
        placeLabel(label4, kMargin + 48 + kGap, y, secondsWidth);
        y += fieldHeight + 10;
        const int sizeLabels = labelWidth(52, { label9, label10 });
        const int sizeFields = kMargin + sizeLabels + kGap;
        placeLabel(label9, kMargin, y, sizeLabels);
        place(txtHeight, sizeFields, y, 64, fieldHeight);
        y += wideStep;
        placeLabel(label10, kMargin, y, sizeLabels);
        place(txtWidth, sizeFields, y, 64, fieldHeight);
        const int advancedHeight = y + fieldHeight + 9;
        // The widest of the three rows decides. At minimum sizes it is the check box row, 8 + 136
        // + 8 = 152, against 128 for the seconds and 136 for the sizes.
        int advancedWidth = std::max({ 152, kMargin + autoCloseWidth + kMargin,
            kMargin + 48 + kGap + secondsWidth + kMargin, sizeFields + 64 + kMargin });

        // Options, across the top: title, prompt with its open button, rich text.
        const int optionLabels = labelWidth(76, { label5, label8 });
        const int optionFields = kMargin + optionLabels + kGap;
        const int richTextWidth = checkWidth(120, chkRichText);
        // The top frame must span both lower frames and the gap between them, so this has to be
        // computed after their widths. At minimum sizes 228 + 8 + 152 gives the design's 388.
        const int optionsWidth = std::max({ 388, styleWidth + kMargin + advancedWidth,
            optionFields + 120 + kMargin + 24 + kMargin, optionFields + richTextWidth + kMargin });
        // This can only widen the Advanced frame, because optionsWidth is at least the sum it is
        // subtracted from. Its children were placed from the left and need no second pass.
        advancedWidth = optionsWidth - styleWidth - kMargin; // the right edges line up
        y = firstTop(fraOptions);
        placeLabel(label5, kMargin, y, optionLabels);
        place(txtTitle, optionFields, y, optionsWidth - kMargin - optionFields, fieldHeight);
        y += fieldHeight + 5;
        placeLabel(label8, kMargin, y, optionLabels);
        place(txtPrompt, optionFields, y, optionsWidth - kMargin - 24 - kMargin - optionFields, 72);
        place(cmdOpen, optionsWidth - kMargin - 24, y, 24, 24);
        y += 72 + 8;
        place(chkRichText, optionFields, y, richTextWidth, checkHeight);
        const int optionsHeight = y + checkHeight + 11;

        const int lowerTop = kMargin + optionsHeight + kMargin;
        // Both lower frames take the height of the taller one, so their bottom edges line up.
        const int lowerHeight = std::max({ 184, styleHeight, advancedHeight });
        place(fraOptions, kMargin, kMargin, optionsWidth, optionsHeight);
        place(fraStyle, kMargin, lowerTop, styleWidth, lowerHeight);
        place(fraAdvanced, kMargin + styleWidth + kMargin, lowerTop, advancedWidth, lowerHeight);
        // At minimum sizes this is 404 by 360: 8 + 388 + 8 across, and 168 + 184 + 8 down.
        pageSize = QSize(kMargin + optionsWidth + kMargin, lowerTop + lowerHeight + kMargin);
    }

    // Anything the user does marks the page changed; what the page itself shows does not.
    void edited(KestMsgBoxProp& page)
    {
        // Setting a control from code raises the same signals as typing, so without this test
        // merely showing a selection would mark the page changed.
        if (!showingSelection)
            page.Changed(true);
    }

    void chkAutoClose_Click()
    {
        // Any state other than checked counts as off. The seconds are then reset to 0, so an
        // earlier number does not come back when the box is checked again.
        if (chkAutoClose->Value() == CheckBox::vbChecked) {
            txtAutoCloseAfterSecs->Enabled(true);
        } else {
            txtAutoCloseAfterSecs->Enabled(false);
            txtAutoCloseAfterSecs->Text(QStringLiteral("0"));
        }
    }

    // Members are initialised in the order they are declared here, whatever the constructor's list
    // says. Each frame must therefore stand before the children that receive it as parent.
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
    // What the arranged children need.
    QSize pageSize;
    // True only while PropertyPage_SelectionChanged fills the controls; edited does nothing during
    // that time.
    bool showingSelection = false;
};

KestMsgBoxProp::KestMsgBoxProp(QWidget* parent)
    : PropertyPage(parent)
    , d(std::make_unique<Private>(this))
{
    Caption(QStringLiteral("General"));
    // The children keep the fixed places arrange gave them, so a smaller page would cut them off.
    setMinimumSize(d->pageSize);

    // The lambda takes no arguments, which lets it serve signals with different parameters; Qt
    // drops the ones it does not accept.
    const auto edited = [this] { d->edited(*this); };
    for (ComboBox* list : { d->cboButtons, d->cboStyle, d->cboDefault }) {
        connect(list, &ComboBox::Click, this, edited);
        // Keys pressed in the list are watched through eventFilter, in addition to the Click
        // signal.
        list->listWidget()->installEventFilter(this);
    }
    for (CheckBox* box : { d->chkRichText, d->chkSystemModal, d->chkHelpButton, d->chkAutoClose }) {
        connect(box, &CheckBox::Click, this, edited);
        // Any key released on a check box marks the page changed, even one that leaves its value
        // alone.
        connect(box, &CheckBox::KeyUp, this, edited);
    }
    connect(d->chkAutoClose, &CheckBox::Click, this, [this] { d->chkAutoClose_Click(); });

    for (TextBox* box : { d->txtTitle, d->txtHelpFile, d->txtContextID, d->txtAutoCloseAfterSecs,
             d->txtHeight, d->txtWidth }) {
        // Connected before the numeric filter below, so it runs first: a key that the filter then
        // rejects has already marked the page changed.
        connect(box, &TextBox::KeyPress, this, edited);
        // Keys that type nothing (Delete) and pasting change the text too: such an edit must
        // not be lost when the sheet's OK applies only changed pages.
        connect(box, &TextBox::Change, this, edited);
    }
    for (TextBox* box : { d->txtAutoCloseAfterSecs, d->txtContextID, d->txtHeight, d->txtWidth }) {
        // The key code arrives by reference so that the filter can alter it in place before the
        // box uses it. That works only with a direct connection, which Qt makes by default within
        // one thread.
        connect(
            box, &TextBox::KeyPress, this, [](int16_t& keyAscii) { FilterNumericKey(keyAscii, QString()); });
        // No digit lies beyond 16 bits.
        box->setWideCharacterFilter([](char32_t) { return false; });
    }
    // The filter sits on the inner editor, the widget that receives the keys. The textChanged
    // connection beside it also catches pasted and loaded text.
    d->txtPrompt->editor()->installEventFilter(this);
    connect(d->txtPrompt->editor(), &QTextEdit::textChanged, this, edited);

    connect(d->cmdOpen, &CommandButton::Click, this, [this] { cmdOpen_Click(); });
}

KestMsgBoxProp::~KestMsgBoxProp() = default;

bool KestMsgBoxProp::eventFilter(QObject* watched, QEvent* event)
{
    const bool list = watched == d->cboButtons->listWidget() || watched == d->cboStyle->listWidget()
        || watched == d->cboDefault->listWidget();
    // A list is judged on key release, when its selection has already moved; the prompt on key
    // press, which includes keys that only move the cursor. The event is merely noted: the base
    // class decides the result, so the key still reaches its widget.
    if ((list && event->type() == QEvent::KeyRelease)
        || (watched == d->txtPrompt->editor() && event->type() == QEvent::KeyPress))
        d->edited(*this);
    return PropertyPage::eventFilter(watched, event);
}

void KestMsgBoxProp::cmdOpen_Click()
{
    CommonDialog& dialog = *d->commonDialog;
    try {
        // This must be set before ShowOpen: it turns a cancelled dialog into a KestError, so
        // cancelling and a failed load leave through the same catch and never reach Changed(true).
        // Other exception types pass through.
        dialog.CancelError(true);
        dialog.Flags(FileDialogFlags::LongNames | FileDialogFlags::FileMustExist);
        dialog.DialogTitle(QStringLiteral("Open File"));
        // The same dialog object serves every click, so the name from the previous use is cleared
        // first.
        dialog.FileName(QString());
        dialog.Filter(QStringLiteral("RTF Files (*.rtf)|*.rtf|All Files (*.*)|*.*"));
        dialog.DefaultExt(QStringLiteral("ini"));
        dialog.ShowOpen();
        // The Rich Text check box, not the file's extension, decides how the file is read. With
        // the box unchecked an .rtf file is loaded as plain text, markup included.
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
    // The result is null when nothing is selected or the first selected object is not a
    // KestMsgBox. The page then keeps what it shows, and its changed state is left alone.
    auto* control = qobject_cast<KestMsgBox*>(firstSelected());
    if (!control)
        return;
    // The rollback restores the flag on every way out, an exception included, so later edits by
    // the user are not swallowed.
    const QScopedValueRollback showing(d->showingSelection, true);

    skipOnError([&] {
        // This undoes the sum made in PropertyPage_ApplyChanges. A style of 292, for example, is 4
        // + 32 + 256: vbYesNo, vbQuestion and vbDefaultButton2. The lists are set by those values,
        // not by position.
        const MsgBoxStyleParts style = decodeMsgBoxStyle(int32_t(control->Buttons()));
        d->chkHelpButton->Value(style.help ? CheckBox::vbChecked : CheckBox::vbUnchecked);
        d->chkSystemModal->Value(style.systemModal ? CheckBox::vbChecked : CheckBox::vbUnchecked);
        selectByData(*d->cboDefault, style.defaultButton);
        if (style.icon != 0)
            selectByData(*d->cboStyle, style.icon);
        selectByData(*d->cboButtons, style.buttonSet);
    });
    skipOnError([&] { d->txtTitle->Text(control->Title()); });
    skipOnError([&] { d->txtPrompt->Text(control->Prompt()); });
    skipOnError([&] { d->txtHelpFile->Text(control->HelpFile()); });
    skipOnError([&] { d->txtContextID->Text(QString::number(control->ContextID())); });
    skipOnError(
        [&] { d->chkRichText->Value(control->RichText() ? CheckBox::vbChecked : CheckBox::vbUnchecked); });
    skipOnError([&] {
        const int32_t seconds = control->AutoCloseAfterSecs();
        // Zero and negative seconds both show as off, with the box disabled at 0, the same state
        // chkAutoClose_Click leaves behind.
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
    skipOnError([&] { d->txtHeight->Text(singleText(control->BoxHeight())); });
    skipOnError([&] { d->txtWidth->Text(singleText(control->BoxWidth())); });
    // This comes last, once the controls show the control's settings and there is nothing to
    // apply.
    Changed(false);
}

void KestMsgBoxProp::PropertyPage_ApplyChanges()
{
    auto* control = qobject_cast<KestMsgBox*>(firstSelected());
    if (!control)
        return;

    skipOnError([&] {
        int32_t icon = selectedData(*d->cboStyle);
        if (d->chkHelpButton->Value() == CheckBox::vbChecked)
            icon |= kHelpFlag;
        if (d->chkSystemModal->Value() == CheckBox::vbChecked)
            icon |= kSystemModalFlag;
        // The parts use separate bits, so adding them is the same as combining them. For vbYesNo,
        // vbQuestion, vbDefaultButton2 and system modal the icon part is 32 + 4096 = 4128, and the
        // total 4 + 4128 + 256 = 4388.
        control->Buttons(MsgBoxStyle(selectedData(*d->cboButtons) + icon + selectedData(*d->cboDefault)));
    });
    skipOnError([&] { control->Title(trimBlanks(d->txtTitle->Text())); });
    skipOnError([&] { control->Prompt(trimBlanks(d->txtPrompt->Text())); });
    skipOnError([&] { control->HelpFile(trimBlanks(d->txtHelpFile->Text())); });
    // A number outside 32 bits raises inside wholeNumberOf before the setter is called, so the
    // control keeps its previous context ID.
    skipOnError([&] { control->ContextID(wholeNumberOf(d->txtContextID->Text())); });
    skipOnError([&] { control->RichText(d->chkRichText->Value() == CheckBox::vbChecked); });
    skipOnError([&] {
        // The text is converted whether or not the box is checked. Rounding happens before the
        // test for more than zero, so 0.4 becomes 0 and means no automatic close.
        const int32_t seconds = wholeNumberOf(d->txtAutoCloseAfterSecs->Text());
        control->AutoCloseAfterSecs(
            d->chkAutoClose->Value() == CheckBox::vbChecked && seconds > 0 ? seconds : 0);
    });
    // An empty or zero size keeps the control's own.
    skipOnError([&] {
        // Sizes skip wholeNumberOf and keep their fraction: 1200.5 is stored as 1200.5. A negative
        // number fails the test below and is ignored, as zero is.
        const double height = Val(d->txtHeight->Text());
        if (height > 0)
            control->BoxHeight(float(height));
    });
    skipOnError([&] {
        const double width = Val(d->txtWidth->Text());
        if (width > 0)
            control->BoxWidth(float(width));
    });
}

// ---- Children -----------------------------------------------------------------------------------

Frame& KestMsgBoxProp::fraOptions() const
{
    // This and the accessors below hand out the page's own widgets. The references are valid only
    // as long as the page lives, and the caller must not delete them.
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
    // A change to the editor's text made through this reference marks the page changed, just as
    // typing does.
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
    // The dialog that cmdOpen_Click uses. Each click sets its flags, title, file name, filter and
    // default extension again, so values given to them here do not last beyond the next click.
    return *d->commonDialog;
}

} // namespace KestControls
