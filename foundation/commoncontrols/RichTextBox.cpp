// SPDX-License-Identifier: MIT
#include "foundation/commoncontrols/RichTextBox.h"

#include "foundation/commoncontrols/RtfReader_p.h"
#include "foundation/core/KestError.h"
#include "foundation/gdi/Gdi.h"
#include "foundation/host/contract/StdFont.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <cmath>

namespace KestControls {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

[[noreturn]] void invalidValue()
{
    throw KestError(ErrorNumber::InvalidPropertyValue);
}

// A colour property refuses a value that cannot be translated.
QColor checkedColor(OLE_COLOR color)
{
    const QColor translated = gdi::toQColor(color);
    if (!translated.isValid())
        invalidValue();
    return translated;
}

// Red goes in the lowest byte: red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023, or
// &H80FF&.
OLE_COLOR toOleColor(const QColor& color)
{
    return OLE_COLOR(color.red()) | (OLE_COLOR(color.green()) << 8) | (OLE_COLOR(color.blue()) << 16);
}

// Null is refused, so the value read from a mixed selection cannot be written back as a setting.
bool toBool(const QVariant& value)
{
    if (!value.isValid() || value.isNull() || !value.canConvert<bool>())
        invalidValue();
    return value.toBool();
}

QString decodedText(const QByteArray& bytes)
{
    // A byte-order mark settles the encoding; without one the bytes are tried as UTF-8 below.
    if (const auto encoding = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*encoding);
        return decoder.decode(bytes);
    }
    // Stateless makes a sequence cut off at the end of the data count as an error, as no further
    // call will complete it. The bytes 63 61 66 E9 therefore fail as UTF-8 and are read as
    // Latin-1.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The decoder does its work when the result turns into a QString, so this has to be a QString,
    // and has to come before hasError().
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

} // namespace

class RichTextBox::Private {
public:
    explicit Private(RichTextBox* box)
        : q(box)
        , edit(new QTextEdit(box))
    {
        edit->setObjectName(QStringLiteral("editor"));
        // Pasted or dropped content arrives as plain text; formatting comes through the Sel
        // properties and LoadFile.
        edit->setAcceptRichText(false);
        // Tab moves on to the next control instead of typing a tab character.
        edit->setTabChangesFocus(true);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->document()->setDocumentMargin(1);
        // These two read borderStyle, scrollBars and backColor, whose default values are in place
        // before the constructor's body runs.
        applyBorder();
        applyBackColor();
    }

    QTextDocument* doc() const { return edit->document(); }

    // Positions in Text count two characters (CR LF) for each paragraph end, the document one.
    int textLength() const { return doc()->characterCount() - 1 + doc()->blockCount() - 1; }
    // Each earlier paragraph adds one character, so the block number is the difference. For the
    // paragraphs "ab" and "cd", the c is at 3 in the document and at 3 + 1 = 4 in Text. The final
    // paragraph mark, which characterCount() includes, is not part of Text, so textLength() gives
    // 6 - 1 + 2 - 1 = 6.
    int toTextPosition(int documentPosition) const
    {
        return documentPosition + doc()->findBlock(documentPosition).blockNumber();
    }
    // The reverse of toTextPosition(), by binary search over the paragraphs. With "ab" and "cd",
    // position 6 falls in the second paragraph, which starts at 3 + 1 = 4, so the offset is 2 and
    // the result 5. Position 3 lies inside the line break: the offset 3 in the first paragraph
    // gives 3, where c stands.
    int toDocumentPosition(int textPosition) const
    {
        textPosition = std::clamp(textPosition, 0, textLength());
        // The last paragraph that starts at or before the position.
        int low = 0;
        int high = doc()->blockCount() - 1;
        while (low < high) {
            // Rounded up, since with low 0 and high 1 a middle of 0 would leave low unchanged and
            // the loop would not end.
            const int middle = (low + high + 1) / 2;
            const QTextBlock block = doc()->findBlockByNumber(middle);
            if (block.position() + middle <= textPosition)
                low = middle;
            else
                high = middle - 1;
        }
        const QTextBlock block = doc()->findBlockByNumber(low);
        const int offset = textPosition - (block.position() + low);
        // Between CR and LF: the next paragraph's start.
        return block.position() + std::min(offset, block.length());
    }

    // Wrapping at a width of our own, so line counts do not wait for the widget to be shown.
    void updateWrap()
    {
        if (scrollBars & rtfHorizontal) {
            edit->setLineWrapMode(QTextEdit::NoWrap);
            return;
        }
        // An editor 200 wide with a frame of 1 and a vertical bar of 15 wraps at 200 - 2 - 15 =
        // 183. The bar's size hint is used because its real size is not settled before layout.
        int width = edit->width() - 2 * edit->frameWidth();
        if (scrollBars & rtfVertical)
            width -= edit->verticalScrollBar()->sizeHint().width();
        edit->setLineWrapMode(QTextEdit::FixedPixelWidth);
        // A box narrower than its frame and bar would give zero or less, so the width is held at
        // 1.
        edit->setLineWrapColumnOrWidth(std::max(width, 1));
    }

    void applyBorder()
    {
        edit->setFrameStyle(
            borderStyle == rtfFixedSingle ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
        // The frame width has changed, and the wrapping width is computed from it.
        updateWrap();
    }

    void applyBackColor()
    {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, checkedColor(backColor));
        edit->setPalette(palette);
    }

    void applyFont()
    {
        // Without a font object the document keeps the default font it already has.
        if (font)
            doc()->setDefaultFont(font->toQFont());
        updateWrap();
    }

    // Fills whatever the format leaves open from the document's default font, so text without
    // formatting of its own still reports a real name, size and style.
    QFont effectiveFont(const QTextCharFormat& format) const
    {
        return format.font().resolve(doc()->defaultFont());
    }

    // The value `of` gives for every character of the selection, or Null when they differ.
    // Without a selection: the value for the character format at the caret.
    template <class Of> QVariant characterValue(Of of) const
    {
        const QTextCursor cursor = edit->textCursor();
        if (!cursor.hasSelection())
            return of(cursor.charFormat());
        const int start = cursor.selectionStart();
        const int end = cursor.selectionEnd();
        QVariant common;
        bool first = true;
        // Stops at a block that starts at the selection's end, as none of its characters are
        // selected.
        for (QTextBlock block = doc()->findBlock(start); block.isValid() && block.position() < end;
             block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                // Skips fragments that merely touch the selection. For a selection from 3 to 8, a
                // fragment covering 0 to 3 and one starting at 8 are both left out.
                if (fragment.position() + fragment.length() <= start || fragment.position() >= end)
                    continue;
                const QVariant value = of(fragment.charFormat());
                if (first) {
                    common = value;
                    first = false;
                } else if (value != common) {
                    return QVariant();
                }
            }
        }
        // Paragraph ends belong to no fragment, so a selection of just a line break finds none and
        // falls back to the caret's format.
        return first ? of(cursor.charFormat()) : common;
    }

    // The same for the paragraphs the selection touches.
    template <class Of> QVariant paragraphValue(Of of) const
    {
        const QTextCursor cursor = edit->textCursor();
        // A selection that ends at the very start of a paragraph counts that paragraph too, unlike
        // in characterValue(). Without a selection, first and last are both the caret's paragraph.
        const QTextBlock last = doc()->findBlock(cursor.selectionEnd());
        QVariant common;
        bool first = true;
        for (QTextBlock block = doc()->findBlock(cursor.selectionStart()); block.isValid();
             block = block.next()) {
            const QVariant value = of(block);
            if (first) {
                common = value;
                first = false;
            } else if (value != common) {
                return QVariant();
            }
            if (block == last)
                break;
        }
        return common;
    }

    // Merging changes just the properties set in the format, so making text bold keeps its colour
    // and size.
    void mergeSelection(const QTextCharFormat& format)
    {
        QTextCursor cursor = edit->textCursor();
        cursor.mergeCharFormat(format);
        // textCursor() returned a copy, so a format meant for text not yet typed has to be given
        // to the editor itself.
        if (!cursor.hasSelection())
            edit->mergeCurrentCharFormat(format);
        else
            edit->setTextCursor(cursor);
    }

    void setBullet(bool bullet)
    {
        QTextCursor cursor = edit->textCursor();
        const QTextBlock last = doc()->findBlock(cursor.selectionEnd());
        QTextList* list = nullptr;
        // Groups the changes to all the paragraphs into one undo step.
        cursor.beginEditBlock();
        for (QTextBlock block = doc()->findBlock(cursor.selectionStart()); block.isValid();
             block = block.next()) {
            if (bullet) {
                // Paragraphs already in a list keep it. The first one without a list starts a new
                // list, and later ones join that, so paragraphs 1 and 3 share a list even if 2
                // belongs to another.
                if (!block.textList()) {
                    if (!list) {
                        QTextCursor at(block);
                        QTextListFormat format;
                        format.setStyle(QTextListFormat::ListDisc);
                        list = at.createList(format);
                    } else {
                        list->add(block);
                    }
                }
            } else if (QTextList* in = block.textList()) {
                in->remove(block);
                QTextCursor at(block);
                // Read after the removal, so the format no longer ties the paragraph to the list.
                // Writing it back keeps the alignment and drops the indent that Qt leaves on a
                // paragraph taken out of a list.
                QTextBlockFormat format = block.blockFormat();
                format.setIndent(0);
                at.setBlockFormat(format);
            }
            if (block == last)
                break;
        }
        cursor.endEditBlock();
    }

    RichTextBox* q;
    QTextEdit* edit;
    std::shared_ptr<StdFont> font;
    QMetaObject::Connection fontConnection;
    OLE_COLOR backColor = 0x80000005u; // window background
    int16_t borderStyle = rtfFixedSingle;
    int16_t scrollBars = rtfNone;
};

RichTextBox::RichTextBox(QWidget* parent)
    : IntrinsicControl(parent)
    , d(std::make_unique<Private>(this))
{
    // Focus given to the box goes on to the editor, which handles the keys.
    setFocusProxy(d->edit);
}

RichTextBox::~RichTextBox()
{
    // The font is shared and can outlive the box. Qt would cut the connection in the QObject base
    // destructor, but d is gone by then and the connected lambda uses it.
    QObject::disconnect(d->fontConnection);
}

QTextEdit* RichTextBox::editor() const
{
    return d->edit;
}

void RichTextBox::resizeEvent(QResizeEvent* event)
{
    IntrinsicControl::resizeEvent(event);
    // The editor is in no layout, so it is sized by hand, and before updateWrap(), which reads its
    // width.
    d->edit->setGeometry(rect());
    d->updateWrap();
}

// ---- Text and selection ---------------------------------------------------------------------

QString RichTextBox::Text() const
{
    // Raw text keeps characters such as non-breaking spaces, which toPlainText() would replace.
    // Each separator becomes two characters, matching the count in textLength().
    QString text = d->doc()->toRawText();
    text.replace(QChar::ParagraphSeparator, kLineBreak);
    return text;
}

void RichTextBox::Text(const QString& text)
{
    // Taken before the old text is replaced. At position 0 of a non-empty paragraph, charFormat()
    // gives the format of the character that follows.
    const QTextCharFormat format
        = d->doc()->isEmpty() ? d->edit->currentCharFormat() : QTextCursor(d->doc()).charFormat();
    d->edit->setPlainText(text);
    QTextCursor all(d->doc());
    all.select(QTextCursor::Document);
    all.setCharFormat(format);
    d->edit->setTextCursor(QTextCursor(d->doc()));
    // Comes after the cursor is set, since moving the caret brings its own format along. If the
    // new text is empty, the selection above covers nothing, and this line alone carries the
    // format over.
    d->edit->setCurrentCharFormat(format);
}

int32_t RichTextBox::SelStart() const
{
    return d->toTextPosition(d->edit->textCursor().selectionStart());
}

void RichTextBox::SelStart(int32_t start)
{
    if (start < 0)
        invalidValue();
    QTextCursor cursor = d->edit->textCursor();
    cursor.setPosition(d->toDocumentPosition(start));
    d->edit->setTextCursor(cursor);
}

int32_t RichTextBox::SelLength() const
{
    const QTextCursor cursor = d->edit->textCursor();
    // Both ends are converted before subtracting, so a line break inside the selection counts as
    // two. From b to c in "ab" and "cd" the document positions are 1 and 4, and the length is 5 -
    // 1 = 4.
    return d->toTextPosition(cursor.selectionEnd()) - d->toTextPosition(cursor.selectionStart());
}

void RichTextBox::SelLength(int32_t length)
{
    if (length < 0)
        invalidValue();
    const int start = SelStart();
    // Added in 64 bits, because a start of 10 and a length of 2147483647, a way to ask for all the
    // rest, would overflow an int.
    const int end = int(std::min<int64_t>(int64_t(start) + length, d->textLength()));
    QTextCursor cursor = d->edit->textCursor();
    cursor.setPosition(d->toDocumentPosition(start));
    // The anchor stays at the start and the caret goes to the end, so the next SelStart read still
    // gives the same start.
    cursor.setPosition(d->toDocumentPosition(end), QTextCursor::KeepAnchor);
    d->edit->setTextCursor(cursor);
}

QString RichTextBox::SelText() const
{
    QString text = d->edit->textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, kLineBreak);
    return text;
}

void RichTextBox::SelText(const QString& text)
{
    QTextCursor cursor = d->edit->textCursor();
    cursor.insertText(text);
    d->edit->setTextCursor(cursor);
}

// ---- Selection formatting -------------------------------------------------------------------

QVariant RichTextBox::SelFontName() const
{
    return d->characterValue(
        [this](const QTextCharFormat& f) { return QVariant(d->effectiveFont(f).family()); });
}

void RichTextBox::SelFontName(const QVariant& name)
{
    const QString family = name.toString();
    // Null turns into an empty string, so it is refused here as well.
    if (family.isEmpty())
        invalidValue();
    QTextCharFormat format;
    format.setFontFamilies({ family });
    d->mergeSelection(format);
}

QVariant RichTextBox::SelFontSize() const
{
    return d->characterValue(
        [this](const QTextCharFormat& f) { return QVariant(float(d->effectiveFont(f).pointSizeF())); });
}

void RichTextBox::SelFontSize(const QVariant& points)
{
    bool ok = false;
    const float size = points.toFloat(&ok);
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!ok || !(size >= 1.0f && size <= MaxFontSize))
        invalidValue();
    QTextCharFormat format;
    format.setFontPointSize(size);
    d->mergeSelection(format);
}

QVariant RichTextBox::SelColor() const
{
    return d->characterValue([this](const QTextCharFormat& f) {
        // Text without a colour of its own is drawn in the palette's text colour, so that is what
        // is reported.
        const QColor color = f.hasProperty(QTextFormat::ForegroundBrush)
            ? f.foreground().color()
            : d->edit->palette().color(QPalette::Text);
        return QVariant(toOleColor(color));
    });
}

void RichTextBox::SelColor(const QVariant& color)
{
    bool ok = false;
    const qlonglong value = color.toLongLong(&ok);
    // The range covers both readings of a 32-bit value: -2147483643 and 2147483653 are the same
    // bits, 0x80000005.
    if (!ok || value < INT32_MIN || value > qlonglong(UINT32_MAX))
        invalidValue();
    QTextCharFormat format;
    format.setForeground(checkedColor(OLE_COLOR(uint32_t(value))));
    d->mergeSelection(format);
}

QVariant RichTextBox::SelBold() const
{
    return d->characterValue(
        [this](const QTextCharFormat& f) { return QVariant(d->effectiveFont(f).bold()); });
}

void RichTextBox::SelBold(const QVariant& bold)
{
    QTextCharFormat format;
    format.setFontWeight(toBool(bold) ? QFont::Bold : QFont::Normal);
    d->mergeSelection(format);
}

QVariant RichTextBox::SelItalic() const
{
    return d->characterValue(
        [this](const QTextCharFormat& f) { return QVariant(d->effectiveFont(f).italic()); });
}

void RichTextBox::SelItalic(const QVariant& italic)
{
    QTextCharFormat format;
    format.setFontItalic(toBool(italic));
    d->mergeSelection(format);
}

QVariant RichTextBox::SelUnderline() const
{
    return d->characterValue(
        [this](const QTextCharFormat& f) { return QVariant(d->effectiveFont(f).underline()); });
}

void RichTextBox::SelUnderline(const QVariant& underline)
{
    QTextCharFormat format;
    format.setFontUnderline(toBool(underline));
    d->mergeSelection(format);
}

QVariant RichTextBox::SelStrikeThru() const
{
    return d->characterValue(
        [this](const QTextCharFormat& f) { return QVariant(d->effectiveFont(f).strikeOut()); });
}

void RichTextBox::SelStrikeThru(const QVariant& strikeThru)
{
    QTextCharFormat format;
    format.setFontStrikeOut(toBool(strikeThru));
    d->mergeSelection(format);
}

QVariant RichTextBox::SelBullet() const
{
    return d->paragraphValue([](const QTextBlock& block) { return QVariant(block.textList() != nullptr); });
}

void RichTextBox::SelBullet(const QVariant& bullet)
{
    d->setBullet(toBool(bullet));
}

QVariant RichTextBox::SelAlignment() const
{
    return d->paragraphValue([](const QTextBlock& block) {
        const Qt::Alignment alignment = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        if (alignment & (Qt::AlignRight))
            return QVariant(rtfRight);
        if (alignment & Qt::AlignHCenter)
            return QVariant(rtfCenter);
        // Covers paragraphs with no alignment set and justified ones as well.
        return QVariant(rtfLeft);
    });
}

void RichTextBox::SelAlignment(const QVariant& alignment)
{
    bool ok = false;
    const int value = alignment.toInt(&ok);
    if (!ok || value < rtfLeft || value > rtfCenter)
        invalidValue();
    // Indexed by the property value, so the order has to follow rtfLeft, rtfRight, rtfCenter.
    // AlignAbsolute keeps left and right as physical sides in right-to-left text.
    static constexpr Qt::Alignment kAlignments[]
        = { Qt::AlignLeft | Qt::AlignAbsolute, Qt::AlignRight | Qt::AlignAbsolute, Qt::AlignHCenter };
    QTextCursor cursor = d->edit->textCursor();
    QTextBlockFormat format;
    format.setAlignment(kAlignments[value]);
    // Edits the document directly, so the editor's own cursor need not be set again.
    cursor.mergeBlockFormat(format);
}

// ---- Appearance -----------------------------------------------------------------------------

std::shared_ptr<StdFont> RichTextBox::Font() const
{
    // Until a font is set, the result is made from the document's default font and is not stored
    // or connected here.
    return d->font ? d->font : StdFont::fromQFont(d->doc()->defaultFont());
}

void RichTextBox::Font(const std::shared_ptr<StdFont>& font)
{
    // Done first, so the previous font no longer triggers applyFont(), and setting the same font
    // twice leaves one connection.
    QObject::disconnect(d->fontConnection);
    d->font = font;
    if (font)
        d->fontConnection = connect(font.get(), &StdFont::FontChanged, this, [this] { d->applyFont(); });
    d->applyFont();
}

OLE_COLOR RichTextBox::BackColor() const
{
    return d->backColor;
}
void RichTextBox::BackColor(OLE_COLOR color)
{
    // Called for its check alone, so a refused colour leaves the stored one unchanged.
    checkedColor(color);
    d->backColor = color;
    d->applyBackColor();
}

int16_t RichTextBox::BorderStyle() const
{
    return d->borderStyle;
}
void RichTextBox::BorderStyle(int16_t style)
{
    if (style != rtfNoBorder && style != rtfFixedSingle)
        invalidValue();
    d->borderStyle = style;
    d->applyBorder();
}

int16_t RichTextBox::ScrollBars() const
{
    return d->scrollBars;
}
void RichTextBox::ScrollBars(int16_t bars)
{
    // The values are bit flags, with rtfBoth being 1 + 2, so each value in this range is a valid
    // combination.
    if (bars < rtfNone || bars > rtfBoth)
        invalidValue();
    d->scrollBars = bars;
    d->edit->setHorizontalScrollBarPolicy(
        bars & rtfHorizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    d->edit->setVerticalScrollBarPolicy(bars & rtfVertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    d->updateWrap();
}

bool RichTextBox::Locked() const
{
    return d->edit->isReadOnly();
}
void RichTextBox::Locked(bool locked)
{
    d->edit->setReadOnly(locked);
    // setReadOnly(true) resets the interaction flags, so keyboard selection is added after it.
    // Unlocking needs no such step, as setReadOnly(false) brings back the full editing flags.
    if (locked)
        d->edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

// ---- Files and layout -----------------------------------------------------------------------

void RichTextBox::LoadFile(const QString& path, int16_t fileType)
{
    if (fileType != rtfRTF && fileType != rtfText)
        invalidValue();
    // isFile() is false for a folder too, so a folder's path reports that the file was not found.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        throw KestError(ErrorNumber::FileNotFound);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw KestError(ErrorNumber::PathFileAccessError);
    const QByteArray bytes = file.readAll();
    // readAll() returns what it got before a failure, so the error has to be asked for. Up to here
    // the box's content is untouched.
    if (file.error() != QFileDevice::NoError)
        throw KestError(ErrorNumber::PathFileAccessError);

    if (fileType == rtfText || !RtfReader::isRtf(bytes)) {
        Text(decodedText(bytes));
        return;
    }
    d->edit->clear();
    QTextCursor cursor(d->doc());
    cursor.beginEditBlock();
    // Each run starts from a fresh format and sets bold and the other styles even when they are
    // off, so nothing carries over from the run before.
    for (const RtfReader::Run& run : RtfReader::read(bytes)) {
        QTextCharFormat format;
        format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(run.italic);
        format.setFontUnderline(run.underline);
        format.setFontStrikeOut(run.strikeThru);
        // The size comes in half points: 24 gives 12 points, 1 is raised to 1 point and 4000 is
        // cut to MaxFontSize. Without a positive size the run shows in the default font's size.
        if (run.halfPoints > 0)
            format.setFontPointSize(std::clamp(run.halfPoints / 2.0, 1.0, double(MaxFontSize)));
        cursor.insertText(run.text, format);
    }
    cursor.endEditBlock();
    d->edit->setTextCursor(QTextCursor(d->doc()));
}

int32_t RichTextBox::LineCount() const
{
    // Asking for the size finishes the layout of the whole document.
    (void)d->doc()->documentLayout()->documentSize();
    int32_t lines = 0;
    // Each paragraph counts at least one line, even if it has no lines laid out: paragraphs of 3,
    // 0 and 1 lines give 5.
    for (QTextBlock block = d->doc()->begin(); block.isValid(); block = block.next())
        lines += block.layout() ? std::max(block.layout()->lineCount(), 1) : 1;
    return std::max(lines, 1);
}

} // namespace KestControls
