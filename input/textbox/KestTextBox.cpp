// SPDX-License-Identifier: MIT
#include "input/textbox/KestTextBox.h"

#include "foundation/core/KestError.h"
#include "foundation/format/FirstCharacter.h"
#include "foundation/format/Format.h"
#include "foundation/format/LeadingNumber.h"
#include "foundation/host/children/CommandButton.h"
#include "foundation/host/children/TextBox.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/ErrorReport.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/SendKeys.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/messagebox/MessageBoxService.h"
#include "input/textbox/FilterNumericKey.h"

#include <QLocale>
#include <cmath>

namespace KestControls {

namespace {

// Wraps a text field and an optional button into one control that filters typing, formats its text
// and checks it when the field is left. Signals of the two children are forwarded or handled here.
// A key goes first to the KeyPress signal, then through the numeric rules, then through the
// Escape, Enter and upper-case handling. Receiving the focus saves the text; losing it formats the
// text through FormatText and then, with Validation on, runs ValidateField, which may put the
// saved text and the focus back. Settings live in Private, while text, font, colours and selection
// live in the child field.
constexpr int16_t kBackspace = 8, kEnter = 13, kEscape = 27;

// Leading and trailing spaces (code 32) only.
QString trimSpaces(const QString& text)
{
    // `first` and `last` bound a half-open range. For "  ab " they end at 2 and 4, which gives
    // mid(2, 2), "ab".
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    // Testing against `first` stops the loop for a text of spaces alone, which comes out empty.
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

// The number with `places` decimals (none when 0 or less), halves away from zero, "." swapped
// for `symbol`; an empty symbol becomes "." and a longer one its first character.
QString fixDecimalPlace(double value, int16_t places, QString& symbol)
{
    // `symbol` is in and out: the caller gets back the symbol that was really used. Filling in "."
    // comes first, so the cut to one character has something to work on.
    if (symbol.isEmpty())
        symbol = QStringLiteral(".");
    symbol = FirstCharacter(symbol);
    const QString pattern
        = places <= 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(places, QLatin1Char('0'));
    // The C locale: "." as the decimal point and no grouping, whatever the user's settings.
    QString shown = Formatter::Format(value, pattern, QLocale::c());
    // With 1.5, two places and ",", the pattern is "0.00", the formatted text "1.50" and the
    // result "1,50". The pattern has no grouping, so the only "." to swap is the decimal point.
    return shown.replace(QLatin1Char('.'), symbol);
}

} // namespace

class KestTextBox::Private {
public:
    // Both children are handed the control when they are made; Private keeps plain pointers and
    // does not delete them.
    explicit Private(KestTextBox* control)
        : text(new TextBox(control))
        , button(new CommandButton(control))
    {
        text->setObjectName(QStringLiteral("txtTextBox"));
        button->setObjectName(QStringLiteral("cmdButton"));
    }

    TextBox* const text;
    CommandButton* const button;

    bool numeric = false;
    bool visibleErrors = false;
    bool mandatory = false;
    bool autoHighlight = true;
    bool autoTab = true;
    bool autoRestore = true;
    // When not empty it takes precedence over autoFormat in FormatText.
    QString formatString;
    // A range check is made only if maxValue and minValue are not both 0.
    int32_t maxValue = 0;
    int32_t minValue = 0;
    // Used only with autoFormat on: by FormatText for the whole text and, for UpperCase, by the
    // key handler as each character is typed.
    int32_t stringConversion = Formatter::ProperCase;
    // Least number of characters, spaces at the ends not counted. 0 turns the check off, and -1,
    // the least value the setter takes, is met by every text.
    int16_t requiredLength = 0;
    bool suppressZero = false;
    bool autoFormat = false;
    // Whether the button is wanted. `button` without the underscore is the child itself, whose
    // visibility is set from this flag.
    bool button_ = false;
    // -1 leaves the decimals as typed, 0 means none, and a higher number is the fixed count that
    // FormatText rounds or pads to.
    int16_t decimalPlaces = 0;
    bool autoTrim = false;
    QString decimalSymbol = QStringLiteral(".");
    QString toolTips;
    bool validation = false;
    KestTextBoxButtonAlign buttonAlign = KestTextBoxButtonAlign::ButtonRight;
    QString dialogCaption = QStringLiteral("Error");
    // The text as it was when the field last received the focus. Escape, a failed range check and
    // a run-time error during the check put it back.
    QString savedText;
    // What the GotFocus property reports. It is kept by the focus handlers and ValidateField, not
    // asked from the child.
    bool hasFocus = false;
    // Set when the field receives the focus again while it is being left (a failed check).
    bool reentered = false;

    // The decimal symbol is refused with no decimals, when the text has one already, or with
    // more characters after the caret than decimals allowed.
    bool refusesDecimalSymbol(const QString& current, qsizetype caret) const
    {
        // With 2 places and "12345", a symbol typed at caret 2 would leave three decimals and is
        // refused; at caret 3 it gives "123,45" and is taken. With -1 places the count does not
        // matter, but a second symbol is still refused.
        return decimalPlaces == 0 || current.contains(decimalSymbol)
            || (decimalPlaces != -1 && current.size() - caret > decimalPlaces);
    }

    // With the caret after the decimal symbol, no key is taken once the decimals are complete
    // (whatever is selected).
    bool decimalsComplete(const QString& current, qsizetype caret) const
    {
        if (decimalPlaces == -1 || decimalSymbol.isEmpty())
            return false;
        const qsizetype at = current.indexOf(decimalSymbol);
        if (at < 0)
            return false;
        const qsizetype after = at + decimalSymbol.size(); // the first place after the symbol
        // In "1,50" with 2 places the symbol is at 1 and `after` is 2, so carets 2 to 4 take no
        // more keys, while carets 0 and 1 still let the whole part grow.
        return caret >= after && current.size() - after >= decimalPlaces;
    }

    // A typed character beyond 16 bits: in a numeric field only a decimal symbol of that size
    // gets through, under the decimal symbol's rules.
    bool acceptsWide(char32_t character) const
    {
        if (!numeric)
            return true;
        // The character is turned into a string so that its surrogate pair is compared as a whole
        // with the symbol.
        if (decimalSymbol != QString::fromUcs4(&character, 1))
            return false;
        const QString current = text->Text();
        const qsizetype caret = text->SelStart();
        return !refusesDecimalSymbol(current, caret) && !decimalsComplete(current, caret);
    }
};

KestTextBox::KestTextBox(QWidget* parent, Creation how)
    : UserControl(parent)
    , d(std::make_unique<Private>(this))
{
    // Focus given to the control goes on to the field, so the focus handlers need to listen to the
    // field alone.
    setFocusProxy(d->text);
    d->text->Move(0, 0, TextBoxWidth, TextBoxHeight);
    d->button->Move(0, 0, ButtonWidth, ButtonHeight);
    d->button->Caption(QStringLiteral("..."));
    d->button->Visible(false);
    d->button->CausesValidation(false);
    // The design size is converted because QWidget::resize takes pixels.
    resize(Screen::pixelsX(DesignWidth), Screen::pixelsY(DesignHeight));

    TextBox* text = d->text;
    // The key is passed by reference all the way from the child, so what the handler writes to it,
    // 0 included, reaches the child.
    connect(text, &TextBox::KeyPress, this, [this](int16_t& keyAscii) { txtTextBox_KeyPress(keyAscii); });
    connect(text, &TextBox::GotFocus, this, [this] { txtTextBox_GotFocus(); });
    connect(text, &TextBox::LostFocus, this, [this] { txtTextBox_LostFocus(); });
    connect(text, &TextBox::KeyDown, this,
        [this](int16_t& keyCode, int16_t shift) { emit KeyDown(keyCode, shift); });
    connect(
        text, &TextBox::KeyUp, this, [this](int16_t& keyCode, int16_t shift) { emit KeyUp(keyCode, shift); });
    connect(text, &TextBox::Change, this, [this] { emit Change(); });
    connect(text, &TextBox::Click, this, [this] { emit Click(); });
    connect(text, &TextBox::DblClick, this, [this] { emit DblClick(); });
    connect(text, &TextBox::MouseDown, this,
        [this](int16_t button, int16_t shift, float x, float y) { emit MouseDown(button, shift, x, y); });
    connect(text, &TextBox::MouseMove, this,
        [this](int16_t button, int16_t shift, float x, float y) { emit MouseMove(button, shift, x, y); });
    connect(text, &TextBox::MouseUp, this,
        [this](int16_t button, int16_t shift, float x, float y) { emit MouseUp(button, shift, x, y); });
    connect(d->button, &CommandButton::Click, this, [this] { emit ButtonClick(); });
    // KeyPress carries a 16-bit code, which cannot hold characters beyond that size. They are
    // checked by this filter instead, under the same decimal rules.
    text->setWideCharacterFilter([this](char32_t character) { return d->acceptsWide(character); });

    // Comes last, when the children, their connections and the filter are in place, since the
    // lifecycle handlers below work on them.
    initialize(how);
}

KestTextBox::~KestTextBox()
{
    // Runs in the destructor's body, while Private and both children still exist; members and
    // child widgets are destroyed after it.
    terminate();
}

TextBox& KestTextBox::txtTextBox()
{
    return *d->text;
}
CommandButton& KestTextBox::cmdButton()
{
    return *d->button;
}

// ---- Properties ---------------------------------------------------------------------------------

bool KestTextBox::GotFocus() const
{
    return d->hasFocus;
}
HWND KestTextBox::hwnd() const
{
    // The handle is that of the control's surface, not of the text field inside it.
    return Surface().hWnd();
}

OLE_COLOR KestTextBox::BackColor() const
{
    return d->text->BackColor();
}
void KestTextBox::BackColor(OLE_COLOR color)
{
    // The child holds the colour and there is no second copy in Private. The other setters follow
    // the same pattern: store first, then announce the property by name.
    d->text->BackColor(color);
    emit PropertyChanged(key("BackColor"));
}

bool KestTextBox::FontBold() const
{
    return d->text->Font()->Bold();
}
void KestTextBox::FontBold(bool bold)
{
    // Changes the field's own font object in place, so the name, size and other styles stay as
    // they are.
    d->text->Font()->Bold(bold);
    emit PropertyChanged(key("FontBold"));
}
bool KestTextBox::FontItalic() const
{
    return d->text->Font()->Italic();
}
void KestTextBox::FontItalic(bool italic)
{
    d->text->Font()->Italic(italic);
    emit PropertyChanged(key("FontItalic"));
}
QString KestTextBox::FontName() const
{
    return d->text->Font()->Name();
}
void KestTextBox::FontName(const QString& name)
{
    d->text->Font()->Name(name);
    emit PropertyChanged(key("FontName"));
}
float KestTextBox::FontSize() const
{
    return d->text->Font()->Size();
}
void KestTextBox::FontSize(float points)
{
    d->text->Font()->Size(points);
    emit PropertyChanged(key("FontSize"));
}
bool KestTextBox::FontUnderline() const
{
    return d->text->Font()->Underline();
}
void KestTextBox::FontUnderline(bool underline)
{
    d->text->Font()->Underline(underline);
    emit PropertyChanged(key("FontUnderline"));
}

OLE_COLOR KestTextBox::ForeColor() const
{
    return d->text->ForeColor();
}
void KestTextBox::ForeColor(OLE_COLOR color)
{
    d->text->ForeColor(color);
    emit PropertyChanged(key("ForeColor"));
}

QString KestTextBox::Text() const
{
    return d->text->Text();
}
void KestTextBox::Text(const QString& text)
{
    // FormatText alters the text it is given, so the caller's constant string is copied first.
    QString value = text;
    // What is read back may differ from what was set: with Numeric on and two places, "3" is
    // stored as "3.00".
    d->text->Text(FormatText(value));
    emit PropertyChanged(key("Text"));
}

std::shared_ptr<StdFont> KestTextBox::Font() const
{
    return d->text->Font();
}
void KestTextBox::Font(const std::shared_ptr<StdFont>& font)
{
    d->text->Font(font);
    emit PropertyChanged(key("Font"));
}

bool KestTextBox::Enabled() const
{
    return d->text->Enabled();
}
void KestTextBox::Enabled(bool enabled)
{
    d->text->Enabled(enabled);
    // The button follows the field, and the getter asks the field alone, so the two must be
    // switched together.
    d->button->Enabled(enabled);
    emit PropertyChanged(key("Enabled"));
}

bool KestTextBox::Locked() const
{
    return d->text->Locked();
}
void KestTextBox::Locked(bool locked)
{
    d->text->Locked(locked);
    emit PropertyChanged(key("Locked"));
}
int32_t KestTextBox::Maxlength() const
{
    return d->text->MaxLength();
}
void KestTextBox::Maxlength(int32_t length)
{
    d->text->MaxLength(length);
    emit PropertyChanged(key("Maxlength"));
}
QString KestTextBox::PasswordChar() const
{
    return d->text->PasswordChar();
}
void KestTextBox::PasswordChar(const QString& character)
{
    d->text->PasswordChar(character);
    emit PropertyChanged(key("PasswordChar"));
}
int16_t KestTextBox::ScrollBars() const
{
    return d->text->ScrollBars();
}
bool KestTextBox::MultiLine() const
{
    return d->text->MultiLine();
}
QString KestTextBox::Tag() const
{
    return d->text->Tag();
}
void KestTextBox::Tag(const QString& tag)
{
    d->text->Tag(tag);
    emit PropertyChanged(key("Tag"));
}

bool KestTextBox::Numeric() const
{
    return d->numeric;
}
void KestTextBox::Numeric(bool numeric)
{
    // The flag must be set before the text is formatted again, since FormatText reads it.
    // Switching it on may change the text for good: with no decimals "3.7" becomes "4", and
    // switching it off does not bring the old text back.
    d->numeric = numeric;
    emit PropertyChanged(key("Numeric"));
    QString text = d->text->Text();
    d->text->Text(FormatText(text));
}

bool KestTextBox::VisibleErrors() const
{
    return d->visibleErrors;
}
void KestTextBox::VisibleErrors(bool visible)
{
    d->visibleErrors = visible;
    emit PropertyChanged(key("VisibleErrors"));
}

bool KestTextBox::Mandatory() const
{
    return d->mandatory;
}
void KestTextBox::Mandatory(bool mandatory)
{
    d->mandatory = mandatory;
    emit PropertyChanged(key("Mandatory"));
    // Replaces whatever BackColor was set before, in both directions. A caller who wants another
    // colour has to set it after Mandatory.
    d->text->BackColor(mandatory ? MandatoryBackColor : NormalBackColor);
}

bool KestTextBox::AutoHighlight() const
{
    return d->autoHighlight;
}
void KestTextBox::AutoHighlight(bool on)
{
    d->autoHighlight = on;
    emit PropertyChanged(key("AutoHighlight"));
}
bool KestTextBox::AutoTab() const
{
    return d->autoTab;
}
void KestTextBox::AutoTab(bool on)
{
    d->autoTab = on;
    emit PropertyChanged(key("AutoTab"));
}
bool KestTextBox::AutoRestore() const
{
    return d->autoRestore;
}
void KestTextBox::AutoRestore(bool on)
{
    d->autoRestore = on;
    emit PropertyChanged(key("AutoRestore"));
}
QString KestTextBox::FormatString() const
{
    return d->formatString;
}
void KestTextBox::FormatString(const QString& format)
{
    d->formatString = format;
    emit PropertyChanged(key("FormatString"));
}
int32_t KestTextBox::MaxValue() const
{
    return d->maxValue;
}
void KestTextBox::MaxValue(int32_t value)
{
    d->maxValue = value;
    emit PropertyChanged(key("MaxValue"));
}
int32_t KestTextBox::MinValue() const
{
    return d->minValue;
}
void KestTextBox::MinValue(int32_t value)
{
    d->minValue = value;
    emit PropertyChanged(key("MinValue"));
}
int32_t KestTextBox::StringConversion() const
{
    return d->stringConversion;
}
void KestTextBox::StringConversion(int32_t conversion)
{
    d->stringConversion = conversion;
    emit PropertyChanged(key("StringConversion"));
}

int16_t KestTextBox::RequiredLength() const
{
    return d->requiredLength;
}
void KestTextBox::RequiredLength(int16_t length)
{
    // A refused value leaves the old one in place and announces no change; the return ensures this
    // even if raiseError comes back. -1 is still allowed.
    if (length < -1) {
        raiseError(KestError(ErrorNumber::InvalidPropertyValue, QStringLiteral("Invalid Property Value")));
        return;
    }
    d->requiredLength = length;
    emit PropertyChanged(key("RequiredLength"));
}

KestTextBoxAppearance KestTextBox::Appearance() const
{
    return KestTextBoxAppearance(d->text->Appearance());
}
void KestTextBox::Appearance(KestTextBoxAppearance appearance)
{
    d->text->Appearance(int16_t(appearance));
    emit PropertyChanged(key("Appearance"));
}
KestTextBoxBorder KestTextBox::BorderStyle() const
{
    return KestTextBoxBorder(d->text->BorderStyle());
}
void KestTextBox::BorderStyle(KestTextBoxBorder style)
{
    d->text->BorderStyle(int16_t(style));
    emit PropertyChanged(key("BorderStyle"));
}

bool KestTextBox::SuppressZero() const
{
    return d->suppressZero;
}
void KestTextBox::SuppressZero(bool on)
{
    d->suppressZero = on;
    emit PropertyChanged(key("SuppressZero"));
}
bool KestTextBox::AutoFormat() const
{
    return d->autoFormat;
}
void KestTextBox::AutoFormat(bool on)
{
    d->autoFormat = on;
    emit PropertyChanged(key("AutoFormat"));
}

bool KestTextBox::Button() const
{
    return d->button_;
}
void KestTextBox::Button(bool shown)
{
    d->button_ = shown;
    emit PropertyChanged(key("Button"));
    // Visibility is set before the layout because LayoutButton asks the button whether it is
    // shown.
    d->button->Visible(shown);
    LayoutButton();
}

int16_t KestTextBox::DecimalPlaces() const
{
    return d->decimalPlaces;
}
void KestTextBox::DecimalPlaces(int16_t places)
{
    if (places < -1) {
        raiseError(KestError(ErrorNumber::InvalidPropertyValue, QStringLiteral("Invalid Property Value")));
        return;
    }
    // Stored before formatting, which reads it. Fewer places round the text itself: "1.5" at 0
    // places becomes "2", and going back to 2 places gives "2.00", not "1.50".
    d->decimalPlaces = places;
    emit PropertyChanged(key("DecimalPlaces"));
    QString text = d->text->Text();
    d->text->Text(FormatText(text));
}

bool KestTextBox::AutoTrim() const
{
    return d->autoTrim;
}
void KestTextBox::AutoTrim(bool on)
{
    d->autoTrim = on;
    emit PropertyChanged(key("AutoTrim"));
}

QString KestTextBox::DecimalSymbol() const
{
    return d->decimalSymbol;
}
void KestTextBox::DecimalSymbol(const QString& symbol)
{
    d->decimalSymbol = FirstCharacter(symbol);
    emit PropertyChanged(key("DecimalSymbol"));
    QString text = d->text->Text();
    d->text->Text(FormatText(text));
}

double KestTextBox::Value() const
{
    QString text = trimSpaces(d->text->Text());
    // Val reads "." as the decimal point, so " 12,5 " with the symbol "," becomes "12.5" and then
    // 12.5. The test is needed because QString::replace with an empty search string would insert a
    // "." around every character.
    if (!d->decimalSymbol.isEmpty())
        text.replace(d->decimalSymbol, QStringLiteral("."));
    return Val(text);
}

KestTextBoxAlign KestTextBox::Alignment() const
{
    return KestTextBoxAlign(d->text->Alignment());
}
void KestTextBox::Alignment(KestTextBoxAlign alignment)
{
    d->text->Alignment(int16_t(alignment));
    emit PropertyChanged(key("Alignment"));
}

QString KestTextBox::ToolTips() const
{
    return d->toolTips;
}
void KestTextBox::ToolTips(const QString& text)
{
    d->toolTips = text;
    emit PropertyChanged(key("ToolTips"));
    // Both children get the text, so the tip is the same over the field and over the button.
    d->text->ToolTipText(text);
    d->button->ToolTipText(text);
}

bool KestTextBox::Validation() const
{
    return d->validation;
}
void KestTextBox::Validation(bool on)
{
    d->validation = on;
    emit PropertyChanged(key("Validation"));
}

KestTextBoxButtonAlign KestTextBox::ButtonAlign() const
{
    return d->buttonAlign;
}
void KestTextBox::ButtonAlign(KestTextBoxButtonAlign align)
{
    d->buttonAlign = align;
    emit PropertyChanged(key("ButtonAlign"));
    // Visibility is set from the flag first, as LayoutButton places the button only when it is
    // visible.
    d->button->Visible(d->button_);
    LayoutButton();
}

QString KestTextBox::DialogCaption() const
{
    return d->dialogCaption;
}
void KestTextBox::DialogCaption(const QString& caption)
{
    d->dialogCaption = caption;
    emit PropertyChanged(key("DialogCaption"));
}

int32_t KestTextBox::SelLength() const
{
    return d->text->SelLength();
}
void KestTextBox::SelLength(int32_t length)
{
    d->text->SelLength(length);
    emit PropertyChanged(key("SelLength"));
}
int32_t KestTextBox::SelStart() const
{
    return d->text->SelStart();
}
void KestTextBox::SelStart(int32_t start)
{
    d->text->SelStart(start);
    emit PropertyChanged(key("SelStart"));
}
QString KestTextBox::SelText() const
{
    return d->text->SelText();
}
void KestTextBox::SelText(const QString& text)
{
    d->text->SelText(text);
    emit PropertyChanged(key("SelText"));
}

// ---- Methods ------------------------------------------------------------------------------------

void KestTextBox::Highlight()
{
    skipOnError([this] {
        // The start is set before the length, the same order in which ReadProperties restores a
        // selection. The length counts UTF-16 units, as QString::size does.
        d->text->SelStart(0);
        d->text->SelLength(int32_t(d->text->Text().size()));
    });
}

// Only strDecimalSymbol can be changed for the caller: an empty one comes back as "." and a longer
// one as its first character. The value and the number of places are passed on by value.
QString KestTextBox::FixDecimalPlace(double& dblValue, int16_t& intDecPlace, QString& strDecimalSymbol)
{
    return fixDecimalPlace(dblValue, intDecPlace, strDecimalSymbol);
}

QString KestTextBox::FixDecimalPlace(double& dblValue, int16_t& intDecPlace)
{
    // An empty symbol makes the helper use "."; what it writes back is dropped with this local.
    QString symbol;
    return FixDecimalPlace(dblValue, intDecPlace, symbol);
}

// Gives the text as the field should show it, and works on `text` itself along the way: trimming
// and the swap of the decimal symbol stay visible to the caller. The steps are separate
// skipOnError blocks, so a run-time error ends one step and the next goes on with what is there.
QString KestTextBox::FormatText(QString& text) const
{
    QString result;
    skipOnError([&] {
        if (d->autoTrim)
            text = trimSpaces(text);
    });
    skipOnError([&] {
        if (!d->formatString.isEmpty()) {
            result = Formatter::Format(text, d->formatString);
        } else if (d->autoFormat) {
            // StrConv may give no value; `result` then stays empty and the text is returned
            // unconverted.
            if (const auto converted = Formatter::StrConv(text, d->stringConversion))
                result = *converted;
        }
    });
    skipOnError([&] {
        if (!d->numeric)
            return;
        // A numeric field overwrites the result of the format string or conversion above. With ","
        // and two places, "1,5" becomes "1.5" in `text`, is read as 1.5 and gives "1,50".
        if (d->decimalPlaces != -1) {
            if (!d->decimalSymbol.isEmpty())
                text.replace(d->decimalSymbol, QStringLiteral("."));
            // A copy, because fixDecimalPlace writes the symbol back and the stored setting must
            // not change in a const method.
            QString symbol = d->decimalSymbol;
            result = fixDecimalPlace(Val(text), d->decimalPlaces, symbol);
        } else {
            // Decimals stay as typed and only the symbol is swapped, on a copy, so that `text`
            // keeps its "." for Val in the next step.
            result = QString(text).replace(QLatin1Char('.'), d->decimalSymbol);
        }
    });
    skipOnError([&] {
        if (d->numeric && d->suppressZero && Val(trimSpaces(text)) == 0)
            result.clear();
    });
    // An empty result stands for "no step produced one": with neither format, conversion nor
    // Numeric in force, the trimmed or untouched text is returned.
    return result.isEmpty() ? text : result;
}

// Checks in turn for a missing entry, the number range and the length, and returns true when the
// text passes. The first failure reports itself and ends the check. A failed range puts the saved
// text back, while an empty or too short entry stays as typed.
bool KestTextBox::ValidateField()
{
    MessageBoxService& messageBox = Services::get<MessageBoxService>();
    try {
        const QString text = d->text->Text();
        // Only a text without characters counts as missing. Spaces fill the field unless AutoTrim
        // has removed them, which LostFocus does before it calls this check.
        if (text.isEmpty() && d->mandatory) {
            // Either the message or the ValidationError signal, not both. The range check below
            // differs: it emits the signal in both cases and adds the message when VisibleErrors
            // is on.
            if (d->visibleErrors) {
                messageBox.show(QStringLiteral("This is a Mandatory Field."),
                    MsgBoxStyleBits::Information + 1, d->dialogCaption);
                d->text->SetFocus();
            } else {
                QString error = QStringLiteral("Mandatory");
                emit ValidationError(error);
                d->hasFocus = true;
            }
            return false;
        }
        if (d->numeric) {
            // The limits are whole numbers, so the value is rounded first, halves going to the
            // even neighbour in the default rounding mode. With a maximum of 10, 10.5 becomes 10
            // and passes, while 10.6 becomes 11 and fails.
            const double value = std::nearbyint(Val(text));
            // Both limits at 0 mean no range, and a numeric field then passes at once without
            // reaching the length check.
            if (d->maxValue == 0 && d->minValue == 0)
                return true;
            if (value > d->maxValue || value < d->minValue) {
                QString error = QStringLiteral("Value out of range");
                emit ValidationError(error);
                if (d->visibleErrors)
                    messageBox.show(
                        QStringLiteral("The Maximum value for this field is %1 and the Minimum value is %2.")
                            .arg(d->maxValue)
                            .arg(d->minValue),
                        MsgBoxStyleBits::Information + 1, d->dialogCaption);
                // The text goes back before the focus, so a GotFocus that follows highlights and
                // saves the restored text, not the rejected one.
                d->text->Text(d->savedText);
                d->text->SetFocus();
                return false;
            }
        }
        // Spaces at the ends do not count: "ab  " has length 2 and fails a required 5.
        if (d->requiredLength == 0 || trimSpaces(text).size() >= d->requiredLength)
            return true;
        messageBox.show(
            QStringLiteral("This field requires that you enter %1 characters.").arg(d->requiredLength),
            MsgBoxStyleBits::Exclamation, d->dialogCaption);
        d->text->SetFocus();
        return false;
    } catch (const KestError&) {
        // A run-time error during the check counts as a failure. Putting the text and focus back
        // is guarded in turn, so a second error does not escape to the caller.
        skipOnError([this] {
            d->text->Text(d->savedText);
            d->text->SetFocus();
        });
        return false;
    }
}

void KestTextBox::LayoutButton()
{
    // The children are placed in twips, while the widget's own size is in pixels, hence the
    // conversion.
    const float width = Screen::twipsX(this->width());
    const float height = Screen::twipsY(this->height());
    TextBox& text = *d->text;
    CommandButton& button = *d->button;
    // Without a button the field takes the whole width. With a control 3000 wide and a button of
    // 300, the field is 2700 wide and starts at 0 for a button on the right, or at 300 for one on
    // the left.
    if (!button.Visible()) {
        text.Move(0, text.Top(), width);
    } else {
        const float buttonWidth = button.Width();
        if (d->buttonAlign == KestTextBoxButtonAlign::ButtonLeft) {
            button.Move(0, text.Top() + ButtonOffset);
            text.Move(buttonWidth, text.Top());
        } else {
            button.Move(width - buttonWidth, text.Top() + ButtonOffset);
            text.Move(0, text.Top());
        }
        // A control narrower than its button would give a negative width, so it stops at 0; the
        // height below is limited in the same way.
        text.Width(std::max(width - buttonWidth, 0.0f));
        button.Height(std::max(height - ButtonOffset, 0.0f));
    }
    // Puts the field above its sibling in the stacking order, so it is the one seen where the two
    // overlap.
    text.raise();
}

// ---- Typing and focus ---------------------------------------------------------------------------

void KestTextBox::txtTextBox_KeyPress(int16_t& keyAscii)
{
    // A handler's run-time error ends only this step; a fault is reported, and the rules below
    // still apply to the key.
    ErrorReport::guard([&] { skipOnError([&] { emit KeyPress(keyAscii); }); });

    // Escape, backspace and Enter skip the number rules; otherwise the filter would drop Escape
    // and Enter before the handling further down sees them.
    if (d->numeric && keyAscii != kEscape && keyAscii != kBackspace && keyAscii != kEnter) {
        skipOnError([&] { FilterNumericKey(keyAscii, QStringLiteral("-") + d->decimalSymbol); });
        // Text and caret are taken as they stand before this key, which is what both decimal rules
        // expect.
        const QString text = d->text->Text();
        const qsizetype start = d->text->SelStart();
        skipOnError([&] {
            // Only a symbol of a single UTF-16 unit can equal a key code. A longer one arrives
            // through acceptsWide, which applies the same rule.
            if (d->decimalSymbol.size() == 1 && keyAscii == int16_t(d->decimalSymbol.front().unicode())
                && d->refusesDecimalSymbol(text, start))
                keyAscii = 0;
        });
        skipOnError([&] {
            // Applies to every key that got this far, "-" and digits included, not just to the
            // decimal symbol.
            if (d->decimalsComplete(text, start))
                keyAscii = 0;
        });
    }

    skipOnError([&] {
        if (keyAscii == kEscape) {
            if (!d->autoRestore)
                return;
            // Setting the key to 0 uses it up. With AutoRestore off the method has returned
            // already and Escape keeps its code.
            keyAscii = 0;
            d->text->Text(d->savedText);
            Highlight();
        } else if (keyAscii == kEnter) {
            // The check runs on every Enter; only AutoTab moves on.
            if ((d->validation && !ValidateField()) || !d->autoTab)
                return;
            // Reached only if the text passed or no check is wanted. Enter is used up,
            // CarrageReturn is emitted, and the Tab that moves on is sent after it. When the check
            // fails or AutoTab is off, the key stays 13.
            keyAscii = 0;
            emit CarrageReturn();
            SendKeys(QStringLiteral("{TAB}"));
        } else if (d->autoFormat && d->stringConversion == Formatter::UpperCase) {
            // The code goes through uint16_t because characters above 32767 arrive as negative
            // numbers. Some capitals need more than one character, such as "SS" for "ß"; these do
            // not fit one key code, so the key is left as typed.
            const QString upper = QString(QChar(char16_t(uint16_t(keyAscii)))).toUpper();
            if (upper.size() == 1)
                keyAscii = int16_t(upper.front().unicode());
        }
    });
}

void KestTextBox::txtTextBox_GotFocus()
{
    if (d->autoHighlight)
        Highlight();
    // Taken anew on every entry, so Escape goes back to the text at the latest entry, not to the
    // first one.
    d->savedText = d->text->Text();
    d->hasFocus = true;
    // Tells a LostFocus that is still running that its check has brought the focus back.
    d->reentered = true;
}

void KestTextBox::txtTextBox_LostFocus()
{
    // Must be cleared before the check, so that a true value afterwards can only come from a
    // GotFocus during this call.
    d->reentered = false;
    // Formatting comes before the check, so ValidateField sees the trimmed, rounded or converted
    // text that the field will show.
    skipOnError([this] {
        QString text = d->text->Text();
        d->text->Text(FormatText(text));
    });
    if (d->validation)
        ValidateField();
    // A failed check that put the focus back has entered the field anew: it has the focus.
    if (!d->reentered)
        d->hasFocus = false;
}

// ---- Lifecycle ----------------------------------------------------------------------------------

void KestTextBox::UserControl_InitProperties()
{
    d->text->Appearance(int16_t(KestTextBoxAppearance::KestTextBoxAppearance3D));
    d->text->BorderStyle(int16_t(KestTextBoxBorder::FixedSingle));
    d->text->Alignment(int16_t(KestTextBoxAlign::AlignLeft));
    // The button's visibility comes before the layout here too, as LayoutButton depends on it.
    d->button->Visible(d->button_);
    LayoutButton();
    d->text->ToolTipText(d->toolTips);
    d->button->ToolTipText(d->toolTips);
}

// Writes to the children and to Private directly, not through the property setters. So
// PropertyChanged is not emitted for the loaded values, and the text is not reformatted while half
// of the settings are still the old ones.
void KestTextBox::UserControl_ReadProperties(PropertyBag& bag)
{
    TextBox& text = *d->text;
    text.BackColor(bag.ReadProperty(key("BackColor"), TextBox::DefaultBackColor));
    const std::shared_ptr<StdFont> font = text.Font();
    font->Bold(bag.ReadProperty(key("FontBold"), false));
    font->Italic(bag.ReadProperty(key("FontItalic"), false));
    font->Name(bag.ReadProperty(key("FontName"), "Arial"));
    font->Size(bag.ReadProperty(key("FontSize"), 10.0f));
    font->Underline(bag.ReadProperty(key("FontUnderline"), false));
    text.ForeColor(bag.ReadProperty(key("ForeColor"), TextBox::DefaultForeColor));
    // Set as stored, without FormatText, because Numeric, DecimalPlaces and the other settings it
    // depends on are read further down.
    text.Text(bag.ReadProperty(key("Text"), ""));
    text.Font(bag.ReadProperty(key("Font"), Ambient().Font()));
    text.Enabled(bag.ReadProperty(key("Enabled"), true));
    // One stored value serves both children, as in the Enabled setter.
    d->button->Enabled(bag.ReadProperty(key("Enabled"), true));
    text.Locked(bag.ReadProperty(key("Locked"), false));
    text.MaxLength(bag.ReadProperty(key("Maxlength"), int32_t(0)));
    text.PasswordChar(bag.ReadProperty(key("PasswordChar"), ""));
    text.Tag(bag.ReadProperty(key("Tag"), ""));
    d->autoHighlight = bag.ReadProperty(key("AutoHighlight"), true);
    d->autoTab = bag.ReadProperty(key("AutoTab"), true);
    d->autoRestore = bag.ReadProperty(key("AutoRestore"), true);
    d->formatString = bag.ReadProperty(key("FormatString"), "");
    // Assigned directly, since the Mandatory setter would replace the stored BackColor that was
    // set above.
    d->mandatory = bag.ReadProperty(key("Mandatory"), false);
    d->numeric = bag.ReadProperty(key("Numeric"), false);
    d->minValue = bag.ReadProperty(key("MinValue"), int32_t(0));
    d->maxValue = bag.ReadProperty(key("MaxValue"), int32_t(0));
    d->stringConversion = bag.ReadProperty(key("StringConversion"), int32_t(Formatter::ProperCase));
    d->visibleErrors = bag.ReadProperty(key("VisibleErrors"), false);
    // A stored value below -1, which the setter would refuse, is raised to -1 without an error.
    // DecimalPlaces is treated the same way below.
    d->requiredLength = std::max<int16_t>(bag.ReadProperty(key("RequiredLength"), int16_t(0)), -1);
    text.Appearance(bag.ReadProperty(key("Appearance"), int16_t(1)));
    text.BorderStyle(bag.ReadProperty(key("BorderStyle"), int16_t(1)));
    text.Alignment(bag.ReadProperty(key("Alignment"), int16_t(0)));
    d->suppressZero = bag.ReadProperty(key("SuppressZero"), false);
    d->autoFormat = bag.ReadProperty(key("AutoFormat"), false);
    d->button_ = bag.ReadProperty(key("Button"), false);
    d->decimalPlaces = std::max<int16_t>(bag.ReadProperty(key("DecimalPlaces"), int16_t(0)), -1);
    d->autoTrim = bag.ReadProperty(key("AutoTrim"), false);
    // Cut to its first character as in the setter, so a longer stored symbol cannot get in this
    // way.
    d->decimalSymbol = FirstCharacter(bag.ReadProperty(key("DecimalSymbol"), "."));
    d->toolTips = bag.ReadProperty(key("ToolTips"), "");
    d->validation = bag.ReadProperty(key("Validation"), false);
    // Only 1 puts the button on the left; every other stored number falls back to the right.
    d->buttonAlign = bag.ReadProperty(key("ButtonAlign"), int32_t(0)) == 1
        ? KestTextBoxButtonAlign::ButtonLeft
        : KestTextBoxButtonAlign::ButtonRight;
    d->dialogCaption = bag.ReadProperty(key("DialogCaption"), "Error");
    // The selection is restored from its start and length. The stored selected text is read
    // but not typed in again: it is already part of the text, and typing it over a caret
    // would duplicate it.
    const int32_t selLength = bag.ReadProperty(key("SelLength"), int32_t(0));
    const int32_t selStart = bag.ReadProperty(key("SelStart"), int32_t(0));
    bag.ReadProperty(key("SelText"), "");
    text.SelStart(selStart);
    text.SelLength(selLength);

    // Follows the reading of Button and ButtonAlign, which decide whether and where the button is
    // placed.
    d->button->Visible(d->button_);
    LayoutButton();
    text.ToolTipText(d->toolTips);
    d->button->ToolTipText(d->toolTips);
}

// Stores the same keys that ReadProperties reads. The third argument is the default and equals the
// fallback given there for the same key, so a default has to be changed in both methods together.
void KestTextBox::UserControl_WriteProperties(PropertyBag& bag)
{
    TextBox& text = *d->text;
    const std::shared_ptr<StdFont> font = text.Font();
    bag.WriteProperty(key("BackColor"), text.BackColor(), TextBox::DefaultBackColor);
    bag.WriteProperty(key("FontBold"), font->Bold(), false);
    bag.WriteProperty(key("FontItalic"), font->Italic(), false);
    bag.WriteProperty(key("FontName"), font->Name(), QStringLiteral("Arial"));
    bag.WriteProperty(key("FontSize"), font->Size(), 10.0f);
    bag.WriteProperty(key("FontUnderline"), font->Underline(), false);
    bag.WriteProperty(key("ForeColor"), text.ForeColor(), TextBox::DefaultForeColor);
    bag.WriteProperty(key("Text"), text.Text(), QString());
    // The default is the surroundings' current font, as when reading, not a fixed one.
    bag.WriteProperty(key("Font"), font, Ambient().Font());
    bag.WriteProperty(key("Enabled"), text.Enabled(), true);
    bag.WriteProperty(key("Locked"), text.Locked(), false);
    bag.WriteProperty(key("Maxlength"), text.MaxLength(), int32_t(0));
    bag.WriteProperty(key("PasswordChar"), text.PasswordChar(), QString());
    bag.WriteProperty(key("Tag"), text.Tag(), QString());
    bag.WriteProperty(key("AutoHighlight"), d->autoHighlight, true);
    bag.WriteProperty(key("AutoTab"), d->autoTab, true);
    bag.WriteProperty(key("AutoRestore"), d->autoRestore, true);
    bag.WriteProperty(key("FormatString"), d->formatString, QString());
    bag.WriteProperty(key("Mandatory"), d->mandatory, false);
    bag.WriteProperty(key("Numeric"), d->numeric, false);
    bag.WriteProperty(key("MaxValue"), d->maxValue, int32_t(0));
    bag.WriteProperty(key("MinValue"), d->minValue, int32_t(0));
    bag.WriteProperty(key("StringConversion"), d->stringConversion, int32_t(Formatter::ProperCase));
    bag.WriteProperty(key("VisibleErrors"), d->visibleErrors, false);
    bag.WriteProperty(key("RequiredLength"), d->requiredLength, int16_t(0));
    bag.WriteProperty(key("Appearance"), text.Appearance(), int16_t(1));
    bag.WriteProperty(key("BorderStyle"), text.BorderStyle(), int16_t(1));
    bag.WriteProperty(key("Alignment"), text.Alignment(), int16_t(0));
    bag.WriteProperty(key("SuppressZero"), d->suppressZero, false);
    bag.WriteProperty(key("AutoFormat"), d->autoFormat, false);
    // The flag is stored, not the child's visibility, which is derived from it on loading.
    bag.WriteProperty(key("Button"), d->button_, false);
    bag.WriteProperty(key("DecimalPlaces"), d->decimalPlaces, int16_t(0));
    bag.WriteProperty(key("AutoTrim"), d->autoTrim, false);
    bag.WriteProperty(key("DecimalSymbol"), d->decimalSymbol, QStringLiteral("."));
    bag.WriteProperty(key("ToolTips"), d->toolTips, QString());
    bag.WriteProperty(key("Validation"), d->validation, false);
    // Written as a 32-bit number, the type in which ReadProperties asks for it before comparing it
    // with 1.
    bag.WriteProperty(key("ButtonAlign"), int32_t(d->buttonAlign), int32_t(0));
    bag.WriteProperty(key("DialogCaption"), d->dialogCaption, QStringLiteral("Error"));
    bag.WriteProperty(key("SelLength"), text.SelLength(), int32_t(0));
    bag.WriteProperty(key("SelStart"), text.SelStart(), int32_t(0));
    bag.WriteProperty(key("SelText"), text.SelText(), QString());
}

void KestTextBox::UserControl_Resize()
{
    skipOnError([this] {
        const float height = Screen::twipsY(this->height());
        // The field takes the control's height and keeps its width for now; LayoutButton sets the
        // width afterwards, depending on the button.
        d->text->Move(0, 0, d->text->Width(), height);
        // Both heights are in pixels. If the field stays taller than the height it was given, the
        // control grows to the field, after which the condition no longer holds and the resizing
        // comes to rest.
        if (d->text->height() > this->height())
            resize(width(), d->text->height());
        LayoutButton();
    });
}

} // namespace KestControls
