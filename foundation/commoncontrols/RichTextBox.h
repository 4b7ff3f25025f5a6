// SPDX-License-Identifier: MIT
// The host's rich-text box: an editable rich-text area placed in twips like every child.
//
// Text separates paragraphs with CR LF, and SelStart / SelLength count characters of that text,
// so a position found by searching Text selects the same characters in the box. The selection's
// formatting reads as a variant that is Null (invalid) where the selection mixes values, and is
// set for the whole selection (with no selection, for what is typed next).
#pragma once

#include "foundation/host/children/IntrinsicControl.h"
#include "foundation/host/contract/HostTypes.h"

#include <QVariant>
#include <memory>

class QTextEdit;

namespace KestControls {

class StdFont;

class KESTCONTROLS_EXPORT RichTextBox final : public IntrinsicControl {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE Text)
    Q_PROPERTY(int32_t SelStart READ SelStart WRITE SelStart)
    Q_PROPERTY(int32_t SelLength READ SelLength WRITE SelLength)
    Q_PROPERTY(QString SelText READ SelText WRITE SelText)
    Q_PROPERTY(QVariant SelFontName READ SelFontName WRITE SelFontName)
    Q_PROPERTY(QVariant SelFontSize READ SelFontSize WRITE SelFontSize)
    Q_PROPERTY(QVariant SelColor READ SelColor WRITE SelColor)
    Q_PROPERTY(QVariant SelBold READ SelBold WRITE SelBold)
    Q_PROPERTY(QVariant SelItalic READ SelItalic WRITE SelItalic)
    Q_PROPERTY(QVariant SelUnderline READ SelUnderline WRITE SelUnderline)
    Q_PROPERTY(QVariant SelStrikeThru READ SelStrikeThru WRITE SelStrikeThru)
    Q_PROPERTY(QVariant SelBullet READ SelBullet WRITE SelBullet)
    Q_PROPERTY(QVariant SelAlignment READ SelAlignment WRITE SelAlignment)
    Q_PROPERTY(uint32_t BackColor READ BackColor WRITE BackColor)
    Q_PROPERTY(int16_t BorderStyle READ BorderStyle WRITE BorderStyle)
    Q_PROPERTY(int16_t ScrollBars READ ScrollBars WRITE ScrollBars)
    Q_PROPERTY(bool Locked READ Locked WRITE Locked)

public:
    // SelAlignment.
    static constexpr int16_t rtfLeft = 0, rtfRight = 1, rtfCenter = 2;
    // LoadFile's file types.
    static constexpr int16_t rtfRTF = 0, rtfText = 1;
    // BorderStyle.
    static constexpr int16_t rtfNoBorder = 0, rtfFixedSingle = 1;
    // ScrollBars. A vertical bar is always shown, so the wrapping width does not change with the
    // length of the text; a horizontal bar turns word wrap off.
    static constexpr int16_t rtfNone = 0, rtfHorizontal = 1, rtfVertical = 2, rtfBoth = 3;
    // The largest font size the box accepts, in points.
    static constexpr float MaxFontSize = 1638.0f;

    explicit RichTextBox(QWidget* parent = nullptr);
    ~RichTextBox() override;

    // Setting replaces the whole content as plain text; the new text keeps the character format
    // of the old text's start (or of the caret in an empty box), and the caret goes to the start.
    // CR LF, CR and LF each end a paragraph.
    QString Text() const;
    void Text(const QString& text);

    // Setting SelStart places the caret (no selection); SelLength then selects from SelStart.
    // Both are limited to the text; negative values raise 380.
    int32_t SelStart() const;
    void SelStart(int32_t start);
    int32_t SelLength() const;
    void SelLength(int32_t length);
    // Setting replaces the selection (in the format of its start) and leaves the caret after it.
    QString SelText() const;
    void SelText(const QString& text);

    // Font name (a text); an empty name raises 380.
    QVariant SelFontName() const;
    void SelFontName(const QVariant& name);
    // Points; outside 1..MaxFontSize raises 380.
    QVariant SelFontSize() const;
    void SelFontSize(const QVariant& points);
    // An OLE_COLOR; one that names no colour raises 380. Reads as &H00BBGGRR&.
    QVariant SelColor() const;
    void SelColor(const QVariant& color);
    QVariant SelBold() const;
    void SelBold(const QVariant& bold);
    QVariant SelItalic() const;
    void SelItalic(const QVariant& italic);
    QVariant SelUnderline() const;
    void SelUnderline(const QVariant& underline);
    QVariant SelStrikeThru() const;
    void SelStrikeThru(const QVariant& strikeThru);
    // Paragraph properties: every paragraph the selection touches.
    QVariant SelBullet() const;
    void SelBullet(const QVariant& bullet);
    // rtfLeft, rtfRight or rtfCenter; other values raise 380.
    QVariant SelAlignment() const;
    void SelAlignment(const QVariant& alignment);

    // The default font of the text: what carries no font of its own shows in it.
    std::shared_ptr<StdFont> Font() const;
    void Font(const std::shared_ptr<StdFont>& font);
    // Window background by default.
    OLE_COLOR BackColor() const;
    void BackColor(OLE_COLOR color);
    // rtfFixedSingle by default.
    int16_t BorderStyle() const;
    void BorderStyle(int16_t style);
    // rtfNone by default.
    int16_t ScrollBars() const;
    void ScrollBars(int16_t bars);
    // Read-only for the user (the text can still be selected and set by code).
    bool Locked() const;
    void Locked(bool locked);

    // Loads a file: rtfRTF reads rich text (a file that is not RTF is read as plain text),
    // rtfText plain text (UTF-8 or with a byte-order mark; other bytes are read as Latin-1).
    // Errors: 53 when the file is not there, 75 when it cannot be read, 380 for another type.
    void LoadFile(const QString& path, int16_t fileType = rtfRTF);

    // What the native box answers to EM_GETLINECOUNT: the number of lines as laid out at the
    // box's width (wrapped lines count), at least 1.
    int32_t LineCount() const;

    // The editing widget inside the box.
    QTextEdit* editor() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
