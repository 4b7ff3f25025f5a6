// SPDX-License-Identifier: MIT
#include "foundation/host/children/TextBox.h"

#include "foundation/core/KestError.h"
#include "foundation/format/FirstCharacter.h"
#include "foundation/gdi/Gdi.h"
#include "foundation/host/contract/ErrorReport.h"
#include "foundation/host/contract/HostInput.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/StdFont.h"

#include <QAction>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <limits>

namespace KestControls {

namespace {

constexpr int kNoLimit = std::numeric_limits<int>::max();

void invalidValue()
{
    throw KestError(ErrorNumber::InvalidPropertyValue);
}

// True when `position` falls between the halves of a surrogate pair, which is no place between
// characters: typing or cutting there would leave half a character on either side.
bool insidePair(const QString& text, qsizetype position)
{
    return position > 0 && position < text.size() && text[position - 1].isHighSurrogate()
        && text[position].isLowSurrogate();
}

float twipsX(const QPointF& at)
{
    return float(at.x()) * Screen::TwipsPerPixelX();
}
float twipsY(const QPointF& at)
{
    return float(at.y()) * Screen::TwipsPerPixelY();
}

} // namespace

// The edit field: turns Qt's input into the host's notifications before the line edit's own
// handling sees it. Whatever enters the field is typed through typeText, one character at a
// time, so KeyPress and the owner's rules see every character.
class TextBox::Edit final : public QLineEdit {
public:
    Edit(TextBox* box)
        : QLineEdit(box)
        , q(box)
    {
        // A drop would insert its text without typing it; the platform's fields take none.
        setAcceptDrops(false);
    }

    // Types `text` as if its characters had been keyed one after another.
    void typeText(const QString& text)
    {
        const QPointer<Edit> alive(this);
        for (qsizetype i = 0; i < text.size() && alive;) {
            const QChar unit = text[i];
            if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                typeWide(QChar::surrogateToUcs4(unit, text[i + 1]));
                i += 2;
                continue;
            }
            if (!unit.isSurrogate()) // half of a pair is no character
                typeCharacter(unit.unicode());
            ++i;
        }
    }

    // Clipboard text is typed up to its first line break (the field holds one line), without
    // control characters, which would act as keys (Enter, Escape, Backspace).
    void pasteTyped(QClipboard::Mode mode = QClipboard::Clipboard)
    {
        if (isReadOnly())
            return;
        QString text = QGuiApplication::clipboard()->text(mode);
        const auto lineBreak = std::find_if(text.cbegin(), text.cend(),
            [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); });
        text.truncate(lineBreak - text.cbegin());
        text.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
        typeText(text);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const QPointer<Edit> alive(this);
        const int16_t original = HostInput::keyCodeOf(*event);
        int16_t keyCode = original;
        const int16_t shift = HostInput::shiftOf(event->modifiers());
        ErrorReport::guard([&] { emit q->KeyDown(keyCode, shift); });
        if (!alive)
            return;
        const bool cancelled = original != 0 && keyCode == 0;
        if (isEditingCommand(*event)) {
            if (cancelled)
                event->accept();
            else if (event->matches(QKeySequence::Paste))
                pasteTyped();
            else
                QLineEdit::keyPressEvent(event);
            return;
        }
        if (event->text().size() > 1) {
            // Several characters, or one beyond 16 bits, in one key.
            event->accept();
            typeText(event->text());
            return;
        }
        int16_t keyAscii = HostInput::keyAsciiOf(*event);
        if (keyAscii == 0) {
            // Keys that type nothing (Delete, arrows) are cancelled through KeyDown.
            if (cancelled)
                event->accept();
            else
                QLineEdit::keyPressEvent(event);
            return;
        }
        ErrorReport::guard([&] { emit q->KeyPress(keyAscii); });
        if (!alive)
            return;
        auto typed = HostInput::afterKeyPress(*event, keyAscii);
        if (!typed) {
            event->accept();
            return;
        }
        deliver(*typed);
        event->setAccepted(typed->isAccepted());
    }

    // Committed text is typed. The composition is ended first (with any text it replaces), and
    // what the input method goes on composing is shown again after the typed characters.
    void inputMethodEvent(QInputMethodEvent* event) override
    {
        if (event->commitString().isEmpty() || isReadOnly()) {
            QLineEdit::inputMethodEvent(event);
            return;
        }
        QInputMethodEvent ending;
        ending.setCommitString(QString(), event->replacementStart(), event->replacementLength());
        QLineEdit::inputMethodEvent(&ending);
        const QPointer<Edit> alive(this);
        typeText(event->commitString());
        if (alive && !event->preeditString().isEmpty()) {
            QInputMethodEvent composing(event->preeditString(), event->attributes());
            QLineEdit::inputMethodEvent(&composing);
        }
        event->accept();
    }

    // The standard menu, with Paste typing the clipboard and without the submenu of control
    // characters, which inserts its characters directly.
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        QMenu* menu = createStandardContextMenu();
        for (QAction* action : menu->actions()) {
            if (action->menu()) {
                menu->removeAction(action);
            } else if (action->objectName() == QLatin1String("edit-paste")
                || action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste")) {
                disconnect(action, nullptr, this, nullptr);
                connect(action, &QAction::triggered, this, [this] { pasteTyped(); });
            }
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }

    void keyReleaseEvent(QKeyEvent* event) override
    {
        int16_t keyCode = HostInput::keyCodeOf(*event);
        ErrorReport::guard([&] { emit q->KeyUp(keyCode, HostInput::shiftOf(event->modifiers())); });
        QLineEdit::keyReleaseEvent(event);
    }

    // Switching to another window and back, or a context menu, moves no focus between fields.
    // Entering by Tab selects nothing by itself: callers decide what to select.
    void focusInEvent(QFocusEvent* event) override
    {
        const bool returning = heldWhileAway
            && (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason);
        heldWhileAway = false;
        const bool byTab = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
        QFocusEvent plain(QEvent::FocusIn, byTab ? Qt::OtherFocusReason : event->reason());
        QLineEdit::focusInEvent(&plain);
        if (!returning)
            ErrorReport::guard([this] { emit q->GotFocus(); });
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) {
            heldWhileAway = true;
            return;
        }
        ErrorReport::guard([this] { emit q->LostFocus(); });
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        clicks.pressed(*event);
        const QPointF at = event->position();
        const QPointer<Edit> alive(this);
        ErrorReport::guard([&] {
            emit q->MouseDown(HostInput::buttonOf(event->button()), HostInput::shiftOf(event->modifiers()),
                twipsX(at), twipsY(at));
        });
        if (alive)
            QLineEdit::mousePressEvent(event);
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        const QPointF at = event->position();
        const QPointer<Edit> alive(this);
        ErrorReport::guard([&] {
            emit q->MouseMove(HostInput::buttonsOf(event->buttons()), HostInput::shiftOf(event->modifiers()),
                twipsX(at), twipsY(at));
        });
        if (alive)
            QLineEdit::mouseMoveEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const QPointF at = event->position();
        const QPointer<Edit> alive(this);
        if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
            // The selection's middle-click paste is typed too.
            event->accept();
            if (!isReadOnly()) {
                deselect();
                pasteTyped(QClipboard::Selection);
            }
        } else {
            QLineEdit::mouseReleaseEvent(event);
        }
        if (!alive)
            return;
        ErrorReport::guard([&] {
            emit q->MouseUp(HostInput::buttonOf(event->button()), HostInput::shiftOf(event->modifiers()),
                twipsX(at), twipsY(at));
        });
        if (!alive)
            return;
        if (clicks.released(*event, rect()))
            ErrorReport::guard([this] { emit q->Click(); });
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        const bool left = clicks.doubleClicked(*event);
        const QPointer<Edit> alive(this);
        QLineEdit::mouseDoubleClickEvent(event);
        if (alive && left)
            ErrorReport::guard([this] { emit q->DblClick(); });
    }

private:
    static bool isEditingCommand(const QKeyEvent& event)
    {
        for (const auto command : { QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
                 QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo }) {
            if (event.matches(command))
                return true;
        }
        return false;
    }

    // One character of 16 bits: KeyPress, then the character as the handler left it.
    void typeCharacter(char16_t code)
    {
        const QPointer<Edit> alive(this);
        int16_t keyAscii = int16_t(code);
        ErrorReport::guard([&] { emit q->KeyPress(keyAscii); });
        if (!alive)
            return;
        const QKeyEvent untyped(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString());
        if (auto typed = HostInput::afterKeyPress(untyped, keyAscii))
            deliver(*typed);
    }

    // A character beyond 16 bits: no KeyPress can carry it, so the owner's filter decides.
    void typeWide(char32_t character);
    // Hands a typed key to the line edit, unless it would insert a character the field has no
    // room for.
    void deliver(QKeyEvent& typed);

    TextBox* const q;
    bool heldWhileAway = false;
    HostInput::ClickTracker clicks;
};

class TextBox::Private {
public:
    explicit Private(TextBox* box)
        : q(box)
        , edit(new Edit(box))
    {
    }

    void applyColors()
    {
        QPalette palette = edit->palette();
        const QColor back = gdi::toQColor(backColor);
        const QColor fore = gdi::toQColor(foreColor);
        if (back.isValid())
            palette.setColor(QPalette::Base, back);
        if (fore.isValid())
            palette.setColor(QPalette::Text, fore);
        edit->setPalette(palette);
    }

    // A flat field with a border gets a one-pixel line drawn by the box around the edit.
    void applyFrame()
    {
        const bool flatBorder = borderStyle == 1 && appearance == 0;
        edit->setFrame(borderStyle == 1 && appearance != 0);
        edit->setGeometry(flatBorder ? q->rect().adjusted(1, 1, -1, -1) : q->rect());
        q->update();
    }

    void applyFont()
    {
        if (font)
            edit->setFont(font->toQFont());
    }

    TextBox* const q;
    Edit* const edit;
    std::shared_ptr<StdFont> font;
    QMetaObject::Connection fontConnection;
    OLE_COLOR backColor = DefaultBackColor;
    OLE_COLOR foreColor = DefaultForeColor;
    int16_t appearance = 1;
    int16_t borderStyle = 1;
    int16_t alignment = 0;
    int32_t maxLength = 0;
    QString passwordChar;
    std::function<bool(char32_t)> wideFilter;
};

void TextBox::Edit::typeWide(char32_t character)
{
    bool accepted = true;
    if (q->d->wideFilter)
        ErrorReport::guard([&] { accepted = q->d->wideFilter(character); });
    if (!accepted)
        return;
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&character, 1));
    deliver(typed);
}

// The limit is the field's own: the line edit's would cut a longer text set by code, and setting
// it again on every change would reset the caret and the undo history.
void TextBox::Edit::deliver(QKeyEvent& typed)
{
    const QString text = typed.text();
    const bool inserts = !text.isEmpty() && text.front().unicode() >= 0x20 && text.front().unicode() != 0x7F;
    const int32_t limit = q->d->maxLength;
    if (inserts && limit > 0 && this->text().size() - selectedText().size() + text.size() > limit) {
        typed.accept();
        return;
    }
    QLineEdit::keyPressEvent(&typed);
}

TextBox::TextBox(QWidget* parent)
    : IntrinsicControl(parent)
    , d(std::make_unique<Private>(this))
{
    takeFocusThrough(d->edit);
    d->edit->setMaxLength(kNoLimit);
    d->applyColors();
    d->applyFrame();
    Font(StdFont::fromQFont(d->edit->font()));
    connect(
        d->edit, &QLineEdit::textChanged, this, [this] { ErrorReport::guard([this] { emit Change(); }); });
}

TextBox::~TextBox()
{
    disconnect(d->fontConnection);
}

QLineEdit* TextBox::lineEdit() const
{
    return d->edit;
}

void TextBox::setWideCharacterFilter(std::function<bool(char32_t)> accepts)
{
    d->wideFilter = std::move(accepts);
}

QString TextBox::Text() const
{
    return d->edit->text();
}
void TextBox::Text(const QString& text)
{
    d->edit->setText(text);
}

int32_t TextBox::SelStart() const
{
    return d->edit->hasSelectedText() ? d->edit->selectionStart() : d->edit->cursorPosition();
}
void TextBox::SelStart(int32_t start)
{
    if (start < 0)
        invalidValue();
    const QString text = d->edit->text();
    qsizetype caret = std::min<qsizetype>(start, text.size());
    if (insidePair(text, caret))
        --caret;
    d->edit->setCursorPosition(int(caret));
}
int32_t TextBox::SelLength() const
{
    return d->edit->selectionLength();
}
void TextBox::SelLength(int32_t length)
{
    if (length < 0)
        invalidValue();
    const int start = SelStart();
    const QString text = d->edit->text();
    qsizetype count = std::min<qsizetype>(length, text.size() - start);
    if (insidePair(text, start + count))
        ++count;
    if (count == 0)
        d->edit->setCursorPosition(start);
    else
        d->edit->setSelection(start, int(count));
}
QString TextBox::SelText() const
{
    return d->edit->selectedText();
}
void TextBox::SelText(const QString& text)
{
    d->edit->insert(text);
}

std::shared_ptr<StdFont> TextBox::Font() const
{
    return d->font;
}
void TextBox::Font(const std::shared_ptr<StdFont>& font)
{
    if (!font)
        invalidValue();
    disconnect(d->fontConnection);
    d->font = font;
    d->fontConnection = connect(font.get(), &StdFont::FontChanged, this, [this] { d->applyFont(); });
    d->applyFont();
}

OLE_COLOR TextBox::BackColor() const
{
    return d->backColor;
}
void TextBox::BackColor(OLE_COLOR color)
{
    if (gdi::translateColor(color) == gdi::CLR_INVALID)
        invalidValue();
    d->backColor = color;
    d->applyColors();
}
OLE_COLOR TextBox::ForeColor() const
{
    return d->foreColor;
}
void TextBox::ForeColor(OLE_COLOR color)
{
    if (gdi::translateColor(color) == gdi::CLR_INVALID)
        invalidValue();
    d->foreColor = color;
    d->applyColors();
}

int16_t TextBox::Appearance() const
{
    return d->appearance;
}
void TextBox::Appearance(int16_t appearance)
{
    if (appearance != 0 && appearance != 1)
        invalidValue();
    d->appearance = appearance;
    d->applyFrame();
}
int16_t TextBox::BorderStyle() const
{
    return d->borderStyle;
}
void TextBox::BorderStyle(int16_t style)
{
    if (style != 0 && style != 1)
        invalidValue();
    d->borderStyle = style;
    d->applyFrame();
}
int16_t TextBox::Alignment() const
{
    return d->alignment;
}
void TextBox::Alignment(int16_t alignment)
{
    static constexpr Qt::Alignment kAlign[] = { Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter };
    if (alignment < 0 || alignment > 2)
        invalidValue();
    d->alignment = alignment;
    d->edit->setAlignment(kAlign[alignment] | Qt::AlignVCenter);
}
bool TextBox::Locked() const
{
    return d->edit->isReadOnly();
}
void TextBox::Locked(bool locked)
{
    d->edit->setReadOnly(locked);
}
int32_t TextBox::MaxLength() const
{
    return d->maxLength;
}
void TextBox::MaxLength(int32_t length)
{
    if (length < 0)
        invalidValue();
    d->maxLength = length;
}
QString TextBox::PasswordChar() const
{
    return d->passwordChar;
}
void TextBox::PasswordChar(const QString& character)
{
    d->passwordChar = FirstCharacter(character);
    if (d->passwordChar.isEmpty()) {
        d->edit->setStyleSheet({});
        d->edit->setEchoMode(QLineEdit::Normal);
        return;
    }
    // The line edit masks with a 16-bit character only: one beyond 16 bits is kept as set, and
    // the text is masked with the style's own character.
    if (d->passwordChar.size() == 1)
        d->edit->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1; }")
                                   .arg(d->passwordChar.front().unicode()));
    else
        d->edit->setStyleSheet({});
    d->edit->setEchoMode(QLineEdit::Password);
}

void TextBox::SetFocus()
{
    d->edit->setFocus(Qt::OtherFocusReason);
}

void TextBox::paintEvent(QPaintEvent*)
{
    if (d->borderStyle != 1 || d->appearance != 0)
        return;
    QPainter painter(this);
    const QColor line = gdi::qColorOf(gdi::GetSysColor(gdi::COLOR_WINDOWTEXT));
    painter.fillRect(rect(), line);
}

void TextBox::resizeEvent(QResizeEvent*)
{
    d->applyFrame();
}

} // namespace KestControls
