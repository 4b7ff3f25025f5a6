// SPDX-License-Identifier: MIT
#include "indicators/titlebar/TitleBar.h"

#include "indicators/titlebar/TitleBarLayout_p.h"

#include "foundation/core/KestError.h"
#include "foundation/host/children/Image.h"
#include "foundation/host/children/Label.h"
#include "foundation/host/children/PictureBox.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/persistence/PropertyBag.h"

#include <QImage>
#include <QPainter>

namespace KestControls {

namespace {

// Builds a caption bar from a panel with a title label, an icon and a cancel mark, and raises the
// mouse events of the label and of the control itself as its own. Caption, colours, font, border
// and icon are kept in the children, while the two alignments and the cancel switch live in
// Private, since the layout needs them. Resizing the control or setting one of those three runs
// Private::layOut(), which places all the children anew. The children have to exist before
// initialize() is called, because the property callbacks write straight to them.
const QString kDefaultCaption = QStringLiteral("Title Bar");
// The top bit makes this a system colour index that follows the desktop's colours; the title's
// default below is a fixed white.
constexpr OLE_COLOR kDefaultBackColor = 0x80000010u; // button shadow
constexpr OLE_COLOR kDefaultForeColor = 0xFFFFFFu;
constexpr float kDesignWidth = 9000;
constexpr float kDesignHeight = 405;
// layOut() sets the title's top, left and width but not its height, so this height stays in use
// when the title is centred or put at the bottom.
constexpr float kLabelDesignHeight = 360;

// The cancel mark: a white cross on a dark red square with a light rim.
std::shared_ptr<StdPicture> cancelPicture()
{
    // 13 pixels a side, numbered 0 to 12. The one-pixel rim therefore takes a rectangle of 12 by
    // 12, because drawRect covers one pixel more than the size it is given.
    QImage image(13, 13, QImage::Format_RGB32);
    image.fill(QColor(160, 30, 30));
    QPainter painter(&image);
    painter.setPen(QColor(230, 230, 230));
    painter.drawRect(0, 0, 12, 12);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawLine(3, 3, 9, 9);
    painter.drawLine(9, 3, 3, 9);
    // Ends the painting before the image is passed on, so no painter is still at work on it.
    painter.end();
    return StdPicture::fromImage(image);
}

// Each child assignment stands alone: one that the host refuses leaves the rest of the layout
// to go on.
template <class F> void tryAssign(F&& assign)
{
    // Only KestError is swallowed; any other exception leaves layOut() midway.
    try {
        assign();
    } catch (const KestError&) {
    }
}

} // namespace

// Centres an item in the bar: 405 and 360 give 22.5. An item as high as the bar or higher would
// give 0 or less, and then the fallback is used.
float centredTop(float bar, float item, float fallback)
{
    const float top = (bar - item) / 2;
    return top > 0 ? top : fallback;
}

// Puts an item against the lower edge: 405 and 360 give 45. As in centredTop(), a result of 0 or
// less is replaced by the fallback.
float bottomTop(float bar, float item, float fallback)
{
    const float top = bar - item;
    return top > 0 ? top : fallback;
}

// The child pointers do not own: Qt deletes the panel with the control and the other children with
// the panel.
class TitleBar::Private {
public:
    void layOut(TitleBar& q);

    PictureBox* picTitleBar = nullptr;
    Label* lblTitle = nullptr;
    Image* imgIcon = nullptr;
    Image* imgCancel = nullptr;
    CaptionAlignENUM alignCaption = CaptionAlignENUM::AlignTop;
    AlignIconENUM alignIcon = AlignIconENUM::AlignLeft;
    bool cancelButton = false;
};

// Sizes the panel and the icon first, then sets the tops, then the left edges and the title's
// width, since each step reads sizes set by the one before. The cancel mark comes last and lies
// over the rest.
void TitleBar::Private::layOut(TitleBar& q)
{
    const float w = q.Surface().Width();
    const float h = q.Surface().Height();
    tryAssign([&] { picTitleBar->Move(0, 0, w, h); });
    tryAssign([&] { imgIcon->Height(h - 100); });
    // Takes the height as the icon now has it, so the icon stays square even if the height was
    // refused.
    tryAssign([&] { imgIcon->Width(imgIcon->Height()); });

    // Read back from the panel, so the tops follow the height it really has.
    const float bar = picTitleBar->Height();
    // There is no default case: a value outside the enumeration leaves both tops where they were.
    switch (alignCaption) {
    case CaptionAlignENUM::AlignTop:
        tryAssign([&] { lblTitle->Top(30); });
        tryAssign([&] { imgIcon->Top(60); });
        break;
    case CaptionAlignENUM::AlignMiddle:
        tryAssign([&] { lblTitle->Top(centredTop(bar, lblTitle->Height(), 30)); });
        tryAssign([&] { imgIcon->Top(centredTop(bar, imgIcon->Height(), 60)); });
        break;
    case CaptionAlignENUM::AlignBottom:
        tryAssign([&] { lblTitle->Top(bottomTop(bar, lblTitle->Height(), 30)); });
        tryAssign([&] { imgIcon->Top(bottomTop(bar, imgIcon->Height(), 60)); });
        break;
    }

    if (alignIcon == AlignIconENUM::AlignRight) {
        // With a width of 9000 and an icon of 305, the icon starts at 8635. The title runs from 60
        // over 8575, so it ends just where the icon begins.
        tryAssign([&] { imgIcon->Left(w - imgIcon->Width() - 60); });
        tryAssign([&] { lblTitle->Left(60); });
    } else {
        // Every value but AlignRight lands here. With the same sizes the title starts at 425 and,
        // 8575 wide, ends at the bar's right edge of 9000.
        tryAssign([&] { imgIcon->Left(60); });
        tryAssign([&] { lblTitle->Left(imgIcon->Width() + 120); });
    }
    tryAssign([&] { lblTitle->Width(w - imgIcon->Width() - 120); });

    if (cancelButton) {
        // The mark is 200 wide and 50 from the right edge: from 8750 to 8950 in a bar of 9000. The
        // title's width makes no room for it.
        tryAssign([&] { imgCancel->Move(w - 200 - 50, 50, 200, h - 100); });
        // Once hidden for the cancel mark, the icon stays hidden until the bar is loaded anew.
        if (alignIcon == AlignIconENUM::AlignRight)
            imgIcon->Visible(false);
        // Brings the mark in front of its siblings, so the title, which can reach under it, does
        // not take its clicks.
        imgCancel->raise();
    }
}

// Creates the children, gives them their design look, connects them and only then calls
// initialize(). Later children are built with the panel as parent, so the panel comes first.
TitleBar::TitleBar(QWidget* parent, Creation how)
    : UserControl(parent)
    , d(std::make_unique<Private>())
{
    d->picTitleBar = new PictureBox(this);
    d->picTitleBar->setObjectName(QStringLiteral("picTitleBar"));
    d->picTitleBar->BorderStyle(0);
    d->picTitleBar->BackColor(kDefaultBackColor);
    d->lblTitle = new Label(d->picTitleBar);
    d->lblTitle->setObjectName(QStringLiteral("lblTitle"));
    d->lblTitle->Caption(kDefaultCaption);
    d->lblTitle->ForeColor(kDefaultForeColor);
    d->lblTitle->BackStyle(Label::Transparent);
    auto font = std::make_shared<StdFont>();
    font->Name(QStringLiteral("MS Sans Serif"));
    font->Size(13.5f);
    d->lblTitle->Font(font);
    d->lblTitle->Height(kLabelDesignHeight);
    d->imgIcon = new Image(d->picTitleBar);
    d->imgIcon->setObjectName(QStringLiteral("imgIcon"));
    d->imgIcon->Stretch(true);
    d->imgCancel = new Image(d->picTitleBar);
    d->imgCancel->setObjectName(QStringLiteral("imgCancel"));
    d->imgCancel->Stretch(true);
    d->imgCancel->Picture(cancelPicture());
    d->imgCancel->ToolTipText(QStringLiteral("Click here to cancel"));
    d->imgCancel->setCursor(Qt::PointingHandCursor);
    d->imgCancel->Visible(false);
    resize(Screen::pixelsX(kDesignWidth), Screen::pixelsY(kDesignHeight));

    connect(d->lblTitle, &Label::Click, this, &TitleBar::Click);
    connect(d->lblTitle, &Label::DblClick, this, &TitleBar::DblClick);
    // Makes a slot out of a signal that takes references. The label's values arrive as copies in
    // the slot's parameters, so changes a receiver makes to them go no further.
    const auto forward = [this](void (TitleBar::*event)(int16_t&, int16_t&, float&, float&)) {
        return [this, event](
                   int16_t button, int16_t shift, float x, float y) { (this->*event)(button, shift, x, y); };
    };
    connect(d->lblTitle, &Label::MouseDown, this, forward(&TitleBar::MouseDown));
    connect(d->lblTitle, &Label::MouseMove, this, forward(&TitleBar::MouseMove));
    connect(d->lblTitle, &Label::MouseUp, this, forward(&TitleBar::MouseUp));
    // A click on the mark raises Cancel and not Click, and only while the cancel button is
    // switched on.
    connect(d->imgCancel, &Image::Click, this, [this] {
        if (d->cancelButton)
            emit Cancel();
    });

    setCanGetFocus(false); // a caption bar shows no focus
    initialize(how);
}

TitleBar::~TitleBar()
{
    // Must be called while d and this class's overrides still exist, which is no longer so in the
    // base destructor.
    terminate();
}

// Writes the fields directly, so neither a layout nor PropertyChanged follows from here.
void TitleBar::UserControl_InitProperties()
{
    d->alignCaption = CaptionAlignENUM::AlignTop;
    d->alignIcon = AlignIconENUM::AlignLeft;
    d->cancelButton = false;
    d->imgCancel->Visible(false);
}

// Goes through the public setters, so each value reaches its child and raises PropertyChanged, and
// AlignCaption, AlignIcon and CancelButton each run the layout as well.
void TitleBar::UserControl_ReadProperties(PropertyBag& bag)
{
    Caption(bag.ReadProperty(QStringLiteral("Caption"), kDefaultCaption));
    BackColor(bag.ReadProperty(QStringLiteral("BackColor"), kDefaultBackColor));
    BorderStyle(TitleBarBorderStyleENUM(bag.ReadProperty(QStringLiteral("BorderStyle"), int16_t(0))));
    AlignCaption(CaptionAlignENUM(bag.ReadProperty(QStringLiteral("AlignCaption"), int32_t(0))));
    AlignIcon(AlignIconENUM(bag.ReadProperty(QStringLiteral("AlignIcon"), int32_t(0))));
    Font(bag.ReadProperty(QStringLiteral("Font"), Ambient().Font()));
    CancelButton(bag.ReadProperty(QStringLiteral("CancelButton"), false));
    TitleBarIcon(bag.ReadProperty(QStringLiteral("TitleBarIcon"), std::shared_ptr<StdPicture>()));
    BorderStyle(TitleBarBorderStyleENUM(bag.ReadProperty(QStringLiteral("BorderStyle"), int16_t(0))));
    Enabled(bag.ReadProperty(QStringLiteral("Enabled"), true));
    ForeColor(bag.ReadProperty(QStringLiteral("ForeColor"), kDefaultForeColor));
}

// The defaults have to stay equal to those in ReadProperties, so that a property which was not
// stored reads back with the same value. The integer widths have to agree too: int16_t for the
// border, int32_t for the alignments.
void TitleBar::UserControl_WriteProperties(PropertyBag& bag)
{
    bag.WriteProperty(QStringLiteral("Caption"), Caption(), kDefaultCaption);
    bag.WriteProperty(QStringLiteral("BackColor"), BackColor(), kDefaultBackColor);
    bag.WriteProperty(QStringLiteral("BorderStyle"), int16_t(BorderStyle()), int16_t(0));
    bag.WriteProperty(QStringLiteral("AlignCaption"), int32_t(AlignCaption()), int32_t(0));
    bag.WriteProperty(QStringLiteral("AlignIcon"), int32_t(AlignIcon()), int32_t(0));
    bag.WriteProperty(QStringLiteral("Font"), Font(), Ambient().Font());
    bag.WriteProperty(QStringLiteral("CancelButton"), CancelButton(), false);
    bag.WriteProperty(QStringLiteral("TitleBarIcon"), TitleBarIcon(), std::shared_ptr<StdPicture>());
    bag.WriteProperty(QStringLiteral("BorderStyle"), int16_t(BorderStyle()), int16_t(0));
    bag.WriteProperty(QStringLiteral("Enabled"), Enabled(), true);
    bag.WriteProperty(QStringLiteral("ForeColor"), ForeColor(), kDefaultForeColor);
}

void TitleBar::UserControl_Resize()
{
    d->layOut(*this);
}

void TitleBar::UserControl_Click()
{
    emit Click();
}
void TitleBar::UserControl_DblClick()
{
    emit DblClick();
}
void TitleBar::UserControl_MouseDown(int16_t button, int16_t shift, float x, float y)
{
    emit MouseDown(button, shift, x, y);
}
void TitleBar::UserControl_MouseMove(int16_t button, int16_t shift, float x, float y)
{
    emit MouseMove(button, shift, x, y);
}
void TitleBar::UserControl_MouseUp(int16_t button, int16_t shift, float x, float y)
{
    emit MouseUp(button, shift, x, y);
}

int32_t TitleBar::hwnd() const
{
    return Surface().hWnd();
}

QString TitleBar::Caption() const
{
    return d->lblTitle->Caption();
}
void TitleBar::Caption(const QString& caption)
{
    d->lblTitle->Caption(caption);
    emit PropertyChanged(QStringLiteral("Caption"));
}

OLE_COLOR TitleBar::BackColor() const
{
    return d->picTitleBar->BackColor();
}
void TitleBar::BackColor(OLE_COLOR color)
{
    d->picTitleBar->BackColor(color);
    emit PropertyChanged(QStringLiteral("BackColor"));
}

CaptionAlignENUM TitleBar::AlignCaption() const
{
    return d->alignCaption;
}
void TitleBar::AlignCaption(CaptionAlignENUM align)
{
    // Stored before the layout runs, because layOut() reads the field and not a parameter.
    d->alignCaption = align;
    d->layOut(*this);
    emit PropertyChanged(QStringLiteral("AlignCaption"));
}

AlignIconENUM TitleBar::AlignIcon() const
{
    return d->alignIcon;
}
void TitleBar::AlignIcon(AlignIconENUM align)
{
    d->alignIcon = align;
    d->layOut(*this);
    emit PropertyChanged(QStringLiteral("AlignIcon"));
}

std::shared_ptr<StdFont> TitleBar::Font() const
{
    return d->lblTitle->Font();
}
void TitleBar::Font(const std::shared_ptr<StdFont>& font)
{
    d->lblTitle->Font(font);
    emit PropertyChanged(QStringLiteral("Font"));
}

bool TitleBar::CancelButton() const
{
    return d->cancelButton;
}
void TitleBar::CancelButton(bool cancelButton)
{
    d->cancelButton = cancelButton;
    // Visibility is decided here; layOut() only places the mark, and only while the field is true,
    // so the field has to be set first.
    d->imgCancel->Visible(cancelButton);
    d->layOut(*this);
    emit PropertyChanged(QStringLiteral("CancelButton"));
}

std::shared_ptr<StdPicture> TitleBar::TitleBarIcon() const
{
    return d->imgIcon->Picture();
}
void TitleBar::TitleBarIcon(const std::shared_ptr<StdPicture>& icon)
{
    // The image stretches its picture, so a new icon fills the square that layOut() has set and no
    // new layout is needed.
    d->imgIcon->Picture(icon);
    emit PropertyChanged(QStringLiteral("TitleBarIcon"));
}

TitleBarBorderStyleENUM TitleBar::BorderStyle() const
{
    // The panel holds the style as a number, and the cast turns it back into the enumeration;
    // there is no second copy to keep in step.
    return TitleBarBorderStyleENUM(d->picTitleBar->BorderStyle());
}
void TitleBar::BorderStyle(TitleBarBorderStyleENUM style)
{
    d->picTitleBar->BorderStyle(int16_t(style));
    emit PropertyChanged(QStringLiteral("BorderStyle"));
}

bool TitleBar::Enabled() const
{
    return Surface().Enabled();
}
void TitleBar::Enabled(bool enabled)
{
    // Kept by the control's surface rather than by the panel or the title.
    Surface().Enabled(enabled);
    emit PropertyChanged(QStringLiteral("Enabled"));
}

OLE_COLOR TitleBar::ForeColor() const
{
    return d->lblTitle->ForeColor();
}
void TitleBar::ForeColor(OLE_COLOR color)
{
    d->lblTitle->ForeColor(color);
    emit PropertyChanged(QStringLiteral("ForeColor"));
}

PictureBox& TitleBar::picTitleBar() const
{
    // The reference is valid as long as the control lives, as is the case with the three accessors
    // below; the constructor has set all four pointers.
    return *d->picTitleBar;
}
Label& TitleBar::lblTitle() const
{
    return *d->lblTitle;
}
Image& TitleBar::imgIcon() const
{
    return *d->imgIcon;
}
Image& TitleBar::imgCancel() const
{
    return *d->imgCancel;
}

} // namespace KestControls
