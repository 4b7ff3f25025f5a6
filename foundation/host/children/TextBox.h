// SPDX-License-Identifier: MIT
// The host's text box: a single-line edit field (a QLineEdit inside) with the members controls
// use. The field holds the text, the selection, the font, colours, appearance, border,
// alignment, locked state, maximum length and password character.
//
// Keys: KeyDown comes first; a key that types a character then raises KeyPress, whose code the
// handler may replace (the replacement is typed) or set to 0 (nothing is typed); KeyUp follows
// the release. A key that types nothing is dropped when a KeyDown handler sets its code to 0.
// Tab moves the focus and raises none of them.
//
// Every character that enters the field is typed this way, one at a time: a key carrying
// several characters, text committed by an input method, and pasted text (Ctrl+V, Shift+Insert,
// the context menu, the selection's middle click). A character beyond 16 bits has no KeyPress
// code; the owner's wide-character filter decides whether it is typed. The editing commands
// (copy, cut, paste, select all, undo, redo) type nothing and raise no KeyPress.
#pragma once

#include "foundation/host/children/IntrinsicControl.h"
#include "foundation/host/contract/HostTypes.h"

#include <functional>
#include <memory>

class QLineEdit;

namespace KestControls {

class StdFont;

class KESTCONTROLS_EXPORT TextBox : public IntrinsicControl {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE Text)
    Q_PROPERTY(int32_t SelStart READ SelStart WRITE SelStart)
    Q_PROPERTY(int32_t SelLength READ SelLength WRITE SelLength)
    Q_PROPERTY(QString SelText READ SelText WRITE SelText)
    Q_PROPERTY(std::shared_ptr<KestControls::StdFont> Font READ Font WRITE Font)
    Q_PROPERTY(uint32_t BackColor READ BackColor WRITE BackColor)
    Q_PROPERTY(uint32_t ForeColor READ ForeColor WRITE ForeColor)
    Q_PROPERTY(int16_t Appearance READ Appearance WRITE Appearance)
    Q_PROPERTY(int16_t BorderStyle READ BorderStyle WRITE BorderStyle)
    Q_PROPERTY(int16_t Alignment READ Alignment WRITE Alignment)
    Q_PROPERTY(bool Locked READ Locked WRITE Locked)
    Q_PROPERTY(int32_t MaxLength READ MaxLength WRITE MaxLength)
    Q_PROPERTY(QString PasswordChar READ PasswordChar WRITE PasswordChar)
    Q_PROPERTY(int16_t ScrollBars READ ScrollBars)
    Q_PROPERTY(bool MultiLine READ MultiLine)

public:
    static constexpr OLE_COLOR DefaultBackColor = 0x80000005; // window background
    static constexpr OLE_COLOR DefaultForeColor = 0x80000008; // window text

    explicit TextBox(QWidget* parent = nullptr);
    ~TextBox() override;

    QString Text() const;
    void Text(const QString& text);
    // The selection in UTF-16 units. Setting SelStart puts the caret there (clamped to the text)
    // with nothing selected; SelLength selects from SelStart (clamped). Neither ends inside a
    // surrogate pair: the caret goes before the character, the selection takes it whole.
    // Negative values raise 380.
    int32_t SelStart() const;
    void SelStart(int32_t start);
    int32_t SelLength() const;
    void SelLength(int32_t length);
    // Setting replaces the selection (or inserts at the caret).
    QString SelText() const;
    void SelText(const QString& text);

    std::shared_ptr<StdFont> Font() const;
    void Font(const std::shared_ptr<StdFont>& font);
    OLE_COLOR BackColor() const;
    void BackColor(OLE_COLOR color);
    OLE_COLOR ForeColor() const;
    void ForeColor(OLE_COLOR color);
    // 0 flat, 1 3D (the default).
    int16_t Appearance() const;
    void Appearance(int16_t appearance);
    // 0 none, 1 fixed single (the default).
    int16_t BorderStyle() const;
    void BorderStyle(int16_t style);
    // 0 left, 1 right, 2 centre; other values raise 380.
    int16_t Alignment() const;
    void Alignment(int16_t alignment);
    bool Locked() const;
    void Locked(bool locked);
    // 0 means no limit; a negative value raises 380. Typing stops at the limit; a longer text
    // set by code is kept.
    int32_t MaxLength() const;
    void MaxLength(int32_t length);
    // The first character is shown for every character typed; empty shows the text.
    QString PasswordChar() const;
    void PasswordChar(const QString& character);
    // A single-line field without scroll bars.
    int16_t ScrollBars() const { return 0; }
    bool MultiLine() const { return false; }

    void SetFocus();

    // The edit field itself, for the host (tab order, focus) and for tests that type into it.
    QLineEdit* lineEdit() const;
    // Decides whether a typed character beyond 16 bits (which no KeyPress can carry) is typed;
    // without a filter every such character is.
    void setWideCharacterFilter(std::function<bool(char32_t)> accepts);

signals:
    void Change();
    void Click();
    void DblClick();
    void GotFocus();
    void LostFocus();
    void KeyDown(int16_t& KeyCode, int16_t Shift);
    void KeyPress(int16_t& KeyAscii);
    void KeyUp(int16_t& KeyCode, int16_t Shift);
    void MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void MouseUp(int16_t Button, int16_t Shift, float X, float Y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Edit;
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
