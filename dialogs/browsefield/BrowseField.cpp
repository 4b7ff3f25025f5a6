// SPDX-License-Identifier: MIT
#include "dialogs/browsefield/BrowseField.h"

#include "foundation/gdi/Gdi.h"
#include "foundation/gdi/ScopedObject.h"
#include "foundation/host/children/TextBox.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/ExtenderObject.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"

#include <QRect>
#include <cmath>

namespace KestControls {

using namespace gdi;

namespace {

constexpr int16_t kKeyDown = 40, kAltMask = 4, kLeftButton = 1;

// A memory surface for one scope.
struct ScopedDC {
    // Creation can fail and leave hdc at 0; users of the struct test it, and the destructor then
    // has nothing to delete.
    explicit ScopedDC(HDC compatible)
        : hdc(CreateCompatibleDC(compatible))
    {
    }
    ~ScopedDC()
    {
        if (hdc)
            DeleteDC(hdc);
    }
    ScopedDC(const ScopedDC&) = delete;
    ScopedDC& operator=(const ScopedDC&) = delete;
    HDC hdc;
};

} // namespace

class BrowseField::Private {
public:
    Private(BrowseField* control, int minimum)
        : q(control)
        , text(new TextBox(control))
        , minimumWidth(minimum)
    {
    }

    // Pixels of the control as the container's position units.
    float containerX(float pixels) const
    {
        return q->Surface().ScaleX(pixels, ControlSurface::vbPixels, ControlSurface::vbContainerPosition);
    }
    float containerY(float pixels) const
    {
        return q->Surface().ScaleY(pixels, ControlSurface::vbPixels, ControlSurface::vbContainerPosition);
    }

    // Fits the control to its font and the text box to the control. Setting the height or width
    // can bring another resize, which calls back in here; the laying flag ends that inner call at
    // once.
    void layout()
    {
        if (laying)
            return;
        laying = true;
        ControlSurface& surface = q->Surface();
        // The height is dictated by the font. A text 13 pixels high gives a control of 21, in
        // which the box gets 21 - 6 = 15 with a margin of 3 above and below.
        const int h = int(std::nearbyint(surface.TextHeight(QStringLiteral("Dummy")) + 8));
        if (q->height() != h)
            surface.Height(Screen::twipsY(h));
        int w = q->width();
        // The box below starts at 3 and is 18 narrower than the control, so it ends 15 pixels
        // before the right edge and leaves that strip to the button.
        if (w < minimumWidth) {
            surface.Width(Screen::twipsX(minimumWidth));
            w = minimumWidth;
        }
        // A field too small for its box keeps the box where it was.
        if (w - 18 >= 0 && h - 6 >= 0)
            text->Move(Screen::twipsX(3), Screen::twipsY(3), Screen::twipsX(w - 18), Screen::twipsY(h - 6));
        laying = false;
    }

    // Takes pixels of the control and raises one of its mouse events in the container's units. The
    // signal takes references, so it is given local copies, and what a listener writes into them
    // goes no further.
    void forwardMouse(void (BrowseField::*signal)(int16_t&, int16_t&, float&, float&), int16_t button,
        int16_t shift, float xPixels, float yPixels)
    {
        float x = containerX(xPixels);
        float y = containerY(yPixels);
        emit(q->*signal)(button, shift, x, y);
    }

    // The text box reports twips of its own; the control's events are relative to the control.
    void forwardBoxMouse(void (BrowseField::*signal)(int16_t&, int16_t&, float&, float&), int16_t button,
        int16_t shift, float xTwips, float yTwips)
    {
        // Twips become pixels, then the box's own position is added: at 15 twips a pixel, 150
        // twips in a box at 3 is pixel 13 of the control.
        forwardMouse(signal, button, shift, xTwips / Screen::TwipsPerPixelX() + float(text->x()),
            yTwips / Screen::TwipsPerPixelY() + float(text->y()));
    }

    BrowseField* const q;
    TextBox* const text;
    const int minimumWidth;
    // Changed only by drawDropButton, so it agrees with the face last drawn.
    bool pressed = false;
    // Set while the button is drawn. Until the first drawing it is empty and contains no point.
    QRect button;
    bool laying = false;
    std::shared_ptr<StdFont> font;
    // The link to the current font's change signal, kept so that it can be cut when another font
    // object takes over.
    QMetaObject::Connection fontChanged;
    std::shared_ptr<StdPicture> picture;
    OLE_COLOR maskColor = DefaultMaskColor;
    QString caption;
    bool proper = false;
};

BrowseField::BrowseField(QWidget* parent, const QString& textBoxName, int minimumWidth)
    : UserControl(parent)
    , d(std::make_unique<Private>(this, minimumWidth))
{
    TextBox* text = d->text;
    text->setObjectName(textBoxName);
    text->Visible(true);
    // Focus given to the control goes to the box, so the user can type at once.
    setFocusProxy(text);
    // The surface works in pixels, which is what layout, the drawing code and forwardMouse count
    // in.
    Surface().ScaleMode(ControlSurface::vbPixels);

    // Alt+Down typed in the box is not the box's: it goes on to the control, which opens the dialog.
    connect(text, &TextBox::KeyDown, this,
        [this](int16_t& keyCode, int16_t shift) { emit KeyDown(keyCode, shift); });
    // The key is handed on by reference, so a listener's change to it gets back to the box's own
    // signal argument.
    connect(text, &TextBox::KeyPress, this, [this](int16_t& keyAscii) { emit KeyPress(keyAscii); });
    connect(
        text, &TextBox::KeyUp, this, [this](int16_t& keyCode, int16_t shift) { emit KeyUp(keyCode, shift); });
    connect(text, &TextBox::MouseDown, this, [this](int16_t button, int16_t shift, float x, float y) {
        d->forwardBoxMouse(&BrowseField::MouseDown, button, shift, x, y);
    });
    connect(text, &TextBox::MouseMove, this, [this](int16_t button, int16_t shift, float x, float y) {
        d->forwardBoxMouse(&BrowseField::MouseMove, button, shift, x, y);
    });
    connect(text, &TextBox::MouseUp, this, [this](int16_t button, int16_t shift, float x, float y) {
        d->forwardBoxMouse(&BrowseField::MouseUp, button, shift, x, y);
    });
    // Entering the field selects its whole text, so that typing replaces it.
    connect(text, &TextBox::GotFocus, this, [this] {
        d->text->SelStart(0);
        d->text->SelLength(int32_t(d->text->Text().size()));
    });
    connect(text, &TextBox::Change, this, [this] { boxTextChanged(d->text->Text()); });
}

BrowseField::~BrowseField() = default;

TextBox& BrowseField::textBox()
{
    return *d->text;
}

bool BrowseField::buttonPressed() const
{
    return d->pressed;
}

QRect BrowseField::buttonRect() const
{
    return d->button;
}

// ---- Properties ---------------------------------------------------------------------------------

OLE_COLOR BrowseField::BackColor() const
{
    return d->text->BackColor();
}
// The surface gets the colour too, because it shows in the margin around the box.
void BrowseField::BackColor(OLE_COLOR color)
{
    d->text->BackColor(color);
    Surface().BackColor(color);
    Refresh();
    emit PropertyChanged(QStringLiteral("BackColor"));
}

bool BrowseField::Enabled() const
{
    return Surface().Enabled();
}
void BrowseField::Enabled(bool enabled)
{
    Surface().Enabled(enabled);
    emit PropertyChanged(QStringLiteral("Enabled"));
}

OLE_COLOR BrowseField::ForeColor() const
{
    return d->text->ForeColor();
}
void BrowseField::ForeColor(OLE_COLOR color)
{
    d->text->ForeColor(color);
    emit PropertyChanged(QStringLiteral("ForeColor"));
}

std::shared_ptr<StdFont> BrowseField::Font() const
{
    return d->font;
}
// Null is ignored and the current font stays. The change signal is connected only for a different
// object; assigning the same one again would otherwise make each later change apply twice.
void BrowseField::Font(const std::shared_ptr<StdFont>& font)
{
    if (!font)
        return;
    if (font != d->font) {
        disconnect(d->fontChanged);
        d->font = font;
        d->fontChanged = connect(font.get(), &StdFont::FontChanged, this, [this] { applyFont(); });
    }
    // Applied at once whether the form runs or not: a font assigned at run time shows at once.
    applyFont();
    emit PropertyChanged(QStringLiteral("Font"));
}

void BrowseField::applyFont()
{
    if (!d->font)
        return;
    // The surface needs the font before layout runs, since layout measures the text height on the
    // surface.
    Surface().Font(d->font);
    d->text->Font(d->font);
    d->layout();
    Refresh();
}

QString BrowseField::Caption() const
{
    return d->caption;
}
void BrowseField::Caption(const QString& caption)
{
    d->caption = caption;
    emit PropertyChanged(QStringLiteral("Caption"));
}

bool BrowseField::Proper() const
{
    return d->proper;
}
void BrowseField::Proper(bool proper)
{
    // The value is stored before the signal, so a listener that reads Proper sees the new one;
    // properChanged acts last.
    storeProper(proper);
    emit PropertyChanged(QStringLiteral("Proper"));
    properChanged();
}
// Sets the value without the signal and without properChanged.
void BrowseField::storeProper(bool proper)
{
    d->proper = proper;
}

bool BrowseField::Locked() const
{
    return d->text->Locked();
}
void BrowseField::Locked(bool locked)
{
    d->text->Locked(locked);
    emit PropertyChanged(QStringLiteral("Locked"));
}

QString BrowseField::ToolTipText() const
{
    return d->text->ToolTipText();
}
void BrowseField::ToolTipText(const QString& text)
{
    d->text->ToolTipText(text);
    emit PropertyChanged(QStringLiteral("ToolTipText"));
}

// The selection lives in the text box alone; these properties keep no copy, so they also reflect
// what the user selects.
int32_t BrowseField::SelLength() const
{
    return d->text->SelLength();
}
void BrowseField::SelLength(int32_t length)
{
    d->text->SelLength(length);
    emit PropertyChanged(QStringLiteral("SelLength"));
}
int32_t BrowseField::SelStart() const
{
    return d->text->SelStart();
}
void BrowseField::SelStart(int32_t start)
{
    d->text->SelStart(start);
    emit PropertyChanged(QStringLiteral("SelStart"));
}
QString BrowseField::SelText() const
{
    return d->text->SelText();
}
void BrowseField::SelText(const QString& text)
{
    d->text->SelText(text);
    emit PropertyChanged(QStringLiteral("SelText"));
}

std::shared_ptr<StdPicture> BrowseField::DropdownPicture() const
{
    return d->picture;
}
// Null is allowed and brings back the drawn arrow.
void BrowseField::DropdownPicture(const std::shared_ptr<StdPicture>& picture)
{
    d->picture = picture;
    drawDropButton();
    emit PropertyChanged(QStringLiteral("DropdownPicture"));
}

OLE_COLOR BrowseField::MaskColor() const
{
    return d->maskColor;
}
void BrowseField::MaskColor(OLE_COLOR color)
{
    d->maskColor = color;
    emit PropertyChanged(QStringLiteral("MaskColor"));
}

void BrowseField::Refresh()
{
    Surface().Refresh();
}

void BrowseField::writeBox(const QString& text)
{
    TextBox& box = *d->text;
    // Equal text is not written again. This also ends the round when boxTextChanged writes back a
    // text the box already holds.
    if (box.Text() == text)
        return;
    // The caret is put back only if the length is unchanged, as when "abc" becomes "Abc" with the
    // caret at 2. With another length the old position could point to a different place in the
    // text.
    const bool sameLength = box.Text().size() == text.size();
    const int32_t caret = box.SelStart();
    box.Text(text);
    if (sameLength)
        box.SelStart(caret);
}

// ---- Drawing ------------------------------------------------------------------------------------

void BrowseField::drawDropButton(std::optional<bool> pressed)
{
    // Without a value the button is redrawn in its current state, as painting needs. With one, it
    // is drawn only when the state changes, so a stream of mouse moves does not repaint it each
    // time.
    if (pressed) {
        if (*pressed == d->pressed)
            return;
        d->pressed = *pressed;
    }
    const HDC hdc = Surface().hDC();
    const QRect client = Surface().clientRect();
    const int W = client.width();
    const int H = client.height();
    const int left = W - ButtonWidth, top = 2, right = W - 2, bottom = H - 2;
    const int m = (H - 2) / 2;
    const int e = H - 3;
    // QRect's second corner is its last pixel, whereas the Rect below excludes its right and
    // bottom, hence the - 1 on both.
    d->button = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));

    Rect box { left, top, right, bottom };
    if (d->pressed)
        DrawEdge(hdc, &box, EDGE_SUNKEN, BF_FLAT | BF_RECT);
    else
        DrawEdge(hdc, &box, EDGE_RAISED, BF_RECT);
    FillRect(hdc, Rect { left + 2, top + 2, right - 3, bottom - 3 }, GetSysColorBrush(COLOR_BTNFACE));

    if (!d->picture || !d->picture->Handle()) {
        const ScopedObject pen(hdc, CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNTEXT)), Ownership::Owned);
        const int shift = d->pressed ? 1 : 0;
        // LineTo leaves out its end point, so the rows are 5, 3 and 1 pixels long: from left + 4
        // up to left + 9, then 5 to 8, then 6 to 7. That makes an arrow pointing down, moved by 1
        // pixel both ways when pressed.
        for (int row = 0; row < 3; ++row) {
            MoveToEx(hdc, left + 4 + row + shift, m + row + shift);
            LineTo(hdc, left + 9 - row + shift, m + row + shift);
        }
        return;
    }
    int w = 0, h = 0;
    if (!GetBitmapSize(d->picture->Handle(), &w, &h))
        return;
    int x = left + (14 - w) / 2;
    int y = top + (e - h) / 2;
    // Pressed lies one pixel right of and below released, for odd and even heights alike. With H =
    // 21, e is 18: a picture 9 high gets y = 6, drawn at 7 pressed and 6 released; one 10 high
    // also gets 6, drawn at 6 pressed and 5 released.
    if (d->pressed) {
        if (h % 2 != 0)
            y += 1;
    } else {
        x -= 1;
        if (h % 2 == 0)
            y -= 1;
    }
    // TransparentBlt takes the surface by reference, so it needs a variable that is not const.
    int32_t dest = hdc;
    TransparentBlt(dest, d->picture->Handle(), x, y, int32_t(translateColor(d->maskColor)));
}

// Draws a bitmap so that the pixels of TransColor let the destination show through, using two
// complementary masks. An unreadable or empty bitmap, or a memory surface that cannot be created,
// leaves the destination untouched.
void BrowseField::TransparentBlt(
    int32_t& DestDC, int32_t SrcBmp, int32_t DestX, int32_t DestY, int32_t TransColor)
{
    int w = 0, h = 0;
    if (!GetBitmapSize(SrcBmp, &w, &h) || w <= 0 || h <= 0)
        return;
    const HDC dest = DestDC;
    const ScopedDC source(dest), saved(dest), mask(dest), inverse(dest), work(dest);
    if (!source.hdc || !saved.hdc || !mask.hdc || !inverse.hdc || !work.hdc)
        return;
    // The bitmap belongs to the caller and is only borrowed; the four made here are owned. All are
    // declared after their surfaces, so C++ destroys them first, while those surfaces still exist.
    const ScopedObject sourceBitmap(source.hdc, SrcBmp, Ownership::Borrowed);
    const ScopedObject savedBitmap(saved.hdc, CreateCompatibleBitmap(dest, w, h), Ownership::Owned);
    const ScopedObject maskBitmap(mask.hdc, CreateBitmap(w, h, 1), Ownership::Owned);
    const ScopedObject inverseBitmap(inverse.hdc, CreateBitmap(w, h, 1), Ownership::Owned);
    const ScopedObject workBitmap(work.hdc, CreateCompatibleBitmap(dest, w, h), Ownership::Owned);

    // Keeps the original pixels, since the source itself is blackened in places further down.
    BitBlt(saved.hdc, 0, 0, w, h, source.hdc, 0, 0, SRCCOPY);
    // Transparent pixels become white (1) in the mask, the others black.
    const COLORREF background = SetBkColor(source.hdc, COLORREF(TransColor));
    BitBlt(mask.hdc, 0, 0, w, h, source.hdc, 0, 0, SRCCOPY);
    SetBkColor(source.hdc, background);
    BitBlt(inverse.hdc, 0, 0, w, h, mask.hdc, 0, 0, NOTSRCCOPY);

    // A mask copied into colour gives white for 1 and black for 0.
    for (HDC colour : { work.hdc, source.hdc }) {
        SetBkColor(colour, RGB(255, 255, 255));
        SetTextColor(colour, RGB(0, 0, 0));
    }
    // For a transparent pixel the mask is white: work keeps the destination, the source turns
    // black, and OR leaves the destination. For an opaque one the mask is black: work turns black,
    // the source survives, and OR gives the source.
    BitBlt(work.hdc, 0, 0, w, h, dest, DestX, DestY, SRCCOPY);
    BitBlt(work.hdc, 0, 0, w, h, mask.hdc, 0, 0, SRCAND);
    BitBlt(source.hdc, 0, 0, w, h, inverse.hdc, 0, 0, SRCAND);
    BitBlt(work.hdc, 0, 0, w, h, source.hdc, 0, 0, SRCPAINT);
    // The result is put together off screen, so the destination changes in one step without
    // flicker.
    BitBlt(dest, DestX, DestY, w, h, work.hdc, 0, 0, SRCCOPY);
    // The source bitmap is the caller's: its pixels go back as they were.
    BitBlt(source.hdc, 0, 0, w, h, saved.hdc, 0, 0, SRCCOPY);
    SetBkColor(source.hdc, background);
}

// ---- Host events --------------------------------------------------------------------------------

void BrowseField::UserControl_Resize()
{
    d->layout();
}

void BrowseField::UserControl_Paint()
{
    const QRect client = Surface().clientRect();
    Rect edge { 0, 0, client.width(), client.height() };
    // The edge is drawn first and the button after it, two pixels in from the top, right and
    // bottom, so that the frame stays visible around it.
    DrawEdge(Surface().hDC(), &edge, EDGE_SUNKEN, BF_RECT);
    drawDropButton();
}

void BrowseField::UserControl_Show()
{
    // The container's tool tip for the control, where it gives one; the field's own otherwise.
    const QString tip = Extender().ToolTipText();
    if (!tip.isEmpty())
        d->text->ToolTipText(tip);
}

void BrowseField::UserControl_AmbientChanged(const QString& propertyName)
{
    // The ambient font goes through the Font property and so raises PropertyChanged, while the
    // ambient text colour is set on the box directly and does not. Names are compared without
    // regard to case.
    if (propertyName.compare(QLatin1String("Font"), Qt::CaseInsensitive) == 0) {
        Font(Ambient().Font());
    } else if (propertyName.compare(QLatin1String("ForeColor"), Qt::CaseInsensitive) == 0) {
        d->text->ForeColor(Ambient().ForeColor());
    }
}

void BrowseField::UserControl_MouseDown(int16_t button, int16_t shift, float x, float y)
{
    // The face changes before the event goes out, so a listener already finds buttonPressed true.
    // The position is not tested here; the next move corrects the face.
    drawDropButton(true);
    d->forwardMouse(&BrowseField::MouseDown, button, shift, x, y);
}

void BrowseField::UserControl_MouseMove(int16_t button, int16_t shift, float x, float y)
{
    // While the left button is held, the face follows the pointer: up when it leaves the button's
    // rectangle, down again when it returns.
    if (button & kLeftButton)
        drawDropButton(d->button.contains(int(std::floor(x)), int(std::floor(y))));
    else
        drawDropButton(false);
    d->forwardMouse(&BrowseField::MouseMove, button, shift, x, y);
}

void BrowseField::UserControl_MouseUp(int16_t button, int16_t shift, float x, float y)
{
    // The button is released before listeners hear of it, wherever the pointer is by then.
    drawDropButton(false);
    d->forwardMouse(&BrowseField::MouseUp, button, shift, x, y);
}

void BrowseField::UserControl_Click()
{
    buttonClicked();
}

void BrowseField::UserControl_KeyDown(int16_t& keyCode, int16_t shift)
{
    // The shift state must be exactly Alt; with Ctrl or Shift held as well, the key does not
    // count.
    if (keyCode == kKeyDown && shift == kAltMask)
        altDownPressed();
}

} // namespace KestControls
