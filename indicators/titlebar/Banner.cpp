// SPDX-License-Identifier: MIT
#include "indicators/titlebar/Banner.h"

#include "foundation/core/KestError.h"
#include "foundation/host/children/Label.h"
#include "foundation/host/children/Line.h"
#include "foundation/host/children/PictureBox.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/persistence/PropertyBag.h"

#include <algorithm>

namespace KestControls {

// Builds a header panel from child controls: a picture box holds an icon box, two labels and two
// lines, and their clicks and the panel's mouse events are raised again as the control's own.
// Fonts, texts, colours and icon are kept in the children that show them; the border has a field
// in Private. A width change travels from the control to the panel, whose Resize signal places
// icon, text and lines, while the height goes the other way, from panel to control.
// UserControl_Initialize has to run before the property callbacks, which use its font.
const QString Banner::DefaultText = QStringLiteral("Copyright \u00A9 The KestControls developers");

namespace {

const QString kDefaultCaption = QStringLiteral("Banner Control");
// With the top bit set, an OLE_COLOR names a system colour by index instead of giving red, green
// and blue, so these three follow the desktop's colours.
constexpr OLE_COLOR kDefaultBackColour = 0x8000000Fu; // button face
constexpr OLE_COLOR kDefaultForeColour = 0x80000012u; // button text
constexpr OLE_COLOR kLightLineColour = 0x80000005u; // window background
// An int32_t, the type in which ReadProperties and WriteProperties exchange the border with the
// bag.
constexpr int32_t kDefaultBorder = 1;
// Design sizes, which Screen::pixelsX and pixelsY turn into pixels. The control starts 1080 high
// and its panel 975; UserControl_Resize then brings the control to the panel's height.
constexpr float kDesignWidth = 4755;
constexpr float kDesignHeight = 1080;
constexpr float kPanelHeight = 975;
constexpr float kIconSide = 480;

// Each call makes a new font object, so no two labels are handed the same one.
std::shared_ptr<StdFont> tahoma(bool bold)
{
    auto font = std::make_shared<StdFont>();
    font->Name(QStringLiteral("Tahoma"));
    font->Size(8.25f);
    font->Bold(bold);
    return font;
}

// A KestError ends the body at the failing statement and skips what is left of it, so independent
// steps belong in separate calls. Other exceptions pass through.
template <class F> void ignoringErrors(F&& body)
{
    try {
        body();
    } catch (const KestError&) {
    }
}

} // namespace

// The child pointers do not own: the panel has the control as its parent and the other children
// have the panel, and Qt deletes children with their parent.
class Banner::Private {
public:
    void picBanner_Resize();
    void applyBorder();

    PictureBox* picBanner = nullptr;
    PictureBox* picIcon = nullptr;
    Line* lnLower = nullptr;
    Line* lnLower2 = nullptr;
    Label* lblText = nullptr;
    Label* lblCaption = nullptr;
    BorderStyleENUM border = BorderStyleENUM::FixedSingle;
    std::shared_ptr<StdFont> defaultFont; // from Initialize to Terminate
};

// Runs on each Resize of the panel and once from the constructor. Icon and lines are placed in
// separate guarded blocks, so a failure in the first still lets the lines follow the panel.
void Banner::Private::picBanner_Resize()
{
    const float w = picBanner->Width();
    const float h = picBanner->Height();
    ignoringErrors([&] {
        // Keeps 120 free at the right, but never goes left of 60. With a width of 4755 and an icon
        // of 480 the icon lands at 4155, and a text starting at 180 becomes 3975 wide. With a
        // width of 500 the icon stops at 60 and the text width is held at 0 instead of turning
        // negative.
        const float iconLeft = std::max(60.0f, w - picIcon->Width() - 120);
        picIcon->Left(iconLeft);
        lblText->Width(std::max(0.0f, iconLeft - lblText->Left()));
    });
    ignoringErrors([&] {
        // The two lines lie 30 and 10 above the lower edge: at 945 and 965 for a panel 975 high.
        lnLower->X1(0);
        lnLower->Y1(h - 30);
        lnLower->X2(w);
        lnLower->Y2(h - 30);
        lnLower2->X1(0);
        lnLower2->Y1(h - 10);
        lnLower2->X2(w);
        lnLower2->Y2(h - 10);
    });
}

// Frame and base lines exclude each other: FixedSingle gives the frame, BaseLine the two lines,
// and any other value neither.
void Banner::Private::applyBorder()
{
    picBanner->BorderStyle(border == BorderStyleENUM::FixedSingle ? 1 : 0);
    const bool lines = border == BorderStyleENUM::BaseLine;
    lnLower->Visible(lines);
    lnLower2->Visible(lines);
}

// Builds the children first, then connects them, and calls initialize() last, because the
// overrides of the UserControl callbacks reach the children through d without checking for null.
Banner::Banner(QWidget* parent, Creation how)
    : UserControl(parent)
    , d(std::make_unique<Private>())
{
    d->picBanner = new PictureBox(this);
    d->picBanner->setObjectName(QStringLiteral("picBanner"));
    d->picBanner->Font(tahoma(false));
    d->picBanner->Move(0, 0, kDesignWidth, kPanelHeight);
    d->picIcon = new PictureBox(d->picBanner);
    d->picIcon->setObjectName(QStringLiteral("picIcon"));
    d->picIcon->BorderStyle(0);
    d->picIcon->Move(kDesignWidth - kIconSide - 120, 120, kIconSide, kIconSide);
    d->lnLower = new Line(d->picBanner);
    d->lnLower->setObjectName(QStringLiteral("lnLower"));
    d->lnLower2 = new Line(d->picBanner);
    d->lnLower2->setObjectName(QStringLiteral("lnLower2"));
    d->lnLower2->BorderColor(kLightLineColour);
    d->lblText = new Label(d->picBanner);
    d->lblText->setObjectName(QStringLiteral("lblText"));
    d->lblText->Caption(QStringLiteral("Text"));
    d->lblText->WordWrap(true);
    d->lblText->BackStyle(Label::Transparent);
    d->lblText->Font(tahoma(false));
    d->lblText->Move(180, 420, 3900, 480);
    d->lblCaption = new Label(d->picBanner);
    d->lblCaption->setObjectName(QStringLiteral("lblCaption"));
    d->lblCaption->Caption(QStringLiteral("Caption"));
    d->lblCaption->AutoSize(true);
    d->lblCaption->BackStyle(Label::Transparent);
    d->lblCaption->Font(tahoma(true));
    d->lblCaption->Move(180, 120);
    resize(Screen::pixelsX(kDesignWidth), Screen::pixelsY(kDesignHeight));

    connect(d->picBanner, &PictureBox::Resize, this, [this] { d->picBanner_Resize(); });
    // The panel got its size before the connection above existed, so the first layout is run by
    // hand.
    d->picBanner_Resize();
    for (Label* label : { d->lblText, d->lblCaption }) {
        connect(label, &Label::Click, this, &Banner::Click);
        connect(label, &Label::DblClick, this, &Banner::DblClick);
    }
    for (PictureBox* box : { d->picIcon, d->picBanner }) {
        connect(box, &PictureBox::Click, this, &Banner::Click);
        connect(box, &PictureBox::DblClick, this, &Banner::DblClick);
    }
    // Turns a pointer to one of the signals into a slot. The signals take references, while the
    // slot receives plain values; its own parameters serve as the variables referred to, so what a
    // receiver changes in them ends with the call.
    const auto forward = [this](void (Banner::*event)(int16_t&, int16_t&, float&, float&)) {
        return [this, event](
                   int16_t button, int16_t shift, float x, float y) { (this->*event)(button, shift, x, y); };
    };
    connect(d->picBanner, &PictureBox::MouseDown, this, forward(&Banner::MouseDown));
    connect(d->picBanner, &PictureBox::MouseMove, this, forward(&Banner::MouseMove));
    connect(d->picBanner, &PictureBox::MouseUp, this, forward(&Banner::MouseUp));

    setCanGetFocus(false); // a header panel shows no focus
    initialize(how);
}

Banner::~Banner()
{
    // This has to happen here: after this body d is destroyed, and a base destructor can no longer
    // reach the overrides of this class.
    terminate();
}

void Banner::UserControl_Initialize()
{
    // UserControl_InitProperties and UserControl_ReadProperties dereference this font unchecked,
    // so it must exist before either runs.
    d->defaultFont = std::make_shared<StdFont>();
}

void Banner::UserControl_InitProperties()
{
    d->defaultFont->Name(QStringLiteral("Tahoma"));
    d->defaultFont->Size(8);
    d->defaultFont->Bold(true);
    d->defaultFont->Italic(false);
    d->defaultFont->Underline(false);
    d->defaultFont->Strikethrough(false);
    d->border = BorderStyleENUM(kDefaultBorder);
    d->applyBorder();
}

void Banner::UserControl_ReadProperties(PropertyBag& bag)
{
    // Each read stands alone: a value the bag cannot give leaves that property as it was.
    const auto read = [](auto&& body) {
        // Catches every std::exception, whereas ignoringErrors stops only KestError.
        try {
            body();
        } catch (const std::exception&) {
        }
    };
    d->defaultFont->Name(QStringLiteral("Tahoma"));
    d->defaultFont->Size(8);
    d->defaultFont->Bold(true);
    // The text's default is the same font without bold. Both fonts go out as clones, so
    // defaultFont itself is never handed to a label.
    auto textDefault = d->defaultFont->clone();
    textDefault->Bold(false);
    read([&] { CaptionFont(bag.ReadProperty(QStringLiteral("CaptionFont"), d->defaultFont->clone())); });
    read([&] { TextFont(bag.ReadProperty(QStringLiteral("TextFont"), textDefault)); });
    read([&] { Caption(bag.ReadProperty(QStringLiteral("Caption"), kDefaultCaption)); });
    read([&] { Text(bag.ReadProperty(QStringLiteral("Text"), DefaultText)); });
    read([&] { Icon(bag.ReadProperty(QStringLiteral("Icon"), std::shared_ptr<StdPicture>())); });
    read([&] { Border(BorderStyleENUM(bag.ReadProperty(QStringLiteral("Border"), kDefaultBorder))); });
    read([&] { BackColour(bag.ReadProperty(QStringLiteral("BackColour"), kDefaultBackColour)); });
    // Sets each label directly and in its own guarded read, so one label can still get the colour
    // when the other fails. ForeColour() would set both and raise PropertyChanged.
    read([&] {
        d->lblCaption->ForeColor(bag.ReadProperty(QStringLiteral("ForeColour"), kDefaultForeColour));
    });
    read([&] { d->lblText->ForeColor(bag.ReadProperty(QStringLiteral("ForeColour"), kDefaultForeColour)); });
    read([&] { Enabled(bag.ReadProperty(QStringLiteral("Enabled"), true)); });
}

// The names and types have to match those in ReadProperties; the border is therefore written as
// int32_t. Only Enabled passes a default along.
void Banner::UserControl_WriteProperties(PropertyBag& bag)
{
    bag.WriteProperty(QStringLiteral("CaptionFont"), CaptionFont());
    bag.WriteProperty(QStringLiteral("TextFont"), TextFont());
    bag.WriteProperty(QStringLiteral("Caption"), Caption());
    bag.WriteProperty(QStringLiteral("Text"), Text());
    bag.WriteProperty(QStringLiteral("Icon"), Icon());
    bag.WriteProperty(QStringLiteral("Border"), int32_t(Border()));
    bag.WriteProperty(QStringLiteral("BackColour"), BackColour());
    bag.WriteProperty(QStringLiteral("ForeColour"), ForeColour());
    bag.WriteProperty(QStringLiteral("Enabled"), Enabled(), true);
}

void Banner::UserControl_Resize()
{
    ignoringErrors([&] {
        // Only the width is given. If it changes, the panel's Resize signal leads to
        // picBanner_Resize(). The comparison below keeps a control that already has the right
        // height from being resized again from within its own resize.
        d->picBanner->Move(0, 0, Surface().ScaleWidth());
        // The banner is as high as its panel, whatever height it is given.
        if (Surface().Height() != d->picBanner->Height())
            Surface().Height(d->picBanner->Height());
    });
}

void Banner::UserControl_Terminate()
{
    d->defaultFont.reset();
}

void Banner::UserControl_Click()
{
    emit Click();
}
void Banner::UserControl_DblClick()
{
    emit DblClick();
}
void Banner::UserControl_MouseDown(int16_t button, int16_t shift, float x, float y)
{
    emit MouseDown(button, shift, x, y);
}
void Banner::UserControl_MouseMove(int16_t button, int16_t shift, float x, float y)
{
    emit MouseMove(button, shift, x, y);
}
void Banner::UserControl_MouseUp(int16_t button, int16_t shift, float x, float y)
{
    emit MouseUp(button, shift, x, y);
}

int32_t Banner::hwnd() const
{
    return Surface().hWnd();
}

std::shared_ptr<StdFont> Banner::CaptionFont() const
{
    return d->lblCaption->Font();
}
void Banner::CaptionFont(const std::shared_ptr<StdFont>& font)
{
    // The label is changed before the signal goes out, so a receiver that reads the property gets
    // the new value. The other setters keep this order.
    d->lblCaption->Font(font);
    emit PropertyChanged(QStringLiteral("CaptionFont"));
}

std::shared_ptr<StdFont> Banner::TextFont() const
{
    return d->lblText->Font();
}
void Banner::TextFont(const std::shared_ptr<StdFont>& font)
{
    d->lblText->Font(font);
    emit PropertyChanged(QStringLiteral("TextFont"));
}

QString Banner::Caption() const
{
    return d->lblCaption->Caption();
}
void Banner::Caption(const QString& caption)
{
    d->lblCaption->Caption(caption);
    emit PropertyChanged(QStringLiteral("Caption"));
}

QString Banner::Text() const
{
    return d->lblText->Caption();
}
void Banner::Text(const QString& text)
{
    d->lblText->Caption(text);
    emit PropertyChanged(QStringLiteral("Text"));
}

std::shared_ptr<StdPicture> Banner::Icon() const
{
    return d->picIcon->Picture();
}
void Banner::Icon(const std::shared_ptr<StdPicture>& icon)
{
    d->picIcon->Picture(icon);
    emit PropertyChanged(QStringLiteral("Icon"));
}

BorderStyleENUM Banner::Border() const
{
    return d->border;
}
void Banner::Border(BorderStyleENUM border)
{
    d->border = border;
    d->applyBorder();
    emit PropertyChanged(QStringLiteral("Border"));
}

OLE_COLOR Banner::BackColour() const
{
    return d->picBanner->BackColor();
}
void Banner::BackColour(OLE_COLOR colour)
{
    d->picBanner->BackColor(colour);
    // The icon sits on the panel: no square of another colour around it.
    d->picIcon->BackColor(colour);
    d->picIcon->Refresh();
    emit PropertyChanged(QStringLiteral("BackColour"));
}

// Answers for both labels with the caption's colour; the setter keeps the two equal.
OLE_COLOR Banner::ForeColour() const
{
    return d->lblCaption->ForeColor();
}
void Banner::ForeColour(OLE_COLOR colour)
{
    d->lblCaption->ForeColor(colour);
    d->lblText->ForeColor(colour);
    emit PropertyChanged(QStringLiteral("ForeColour"));
}

bool Banner::Enabled() const
{
    return Surface().Enabled();
}
void Banner::Enabled(bool enabled)
{
    // Held by the control's surface, not by one of the children.
    Surface().Enabled(enabled);
    emit PropertyChanged(QStringLiteral("Enabled"));
}

PictureBox& Banner::picBanner() const
{
    return *d->picBanner;
}
PictureBox& Banner::picIcon() const
{
    return *d->picIcon;
}
Line& Banner::lnLower() const
{
    return *d->lnLower;
}
Line& Banner::lnLower2() const
{
    return *d->lnLower2;
}
Label& Banner::lblText() const
{
    return *d->lblText;
}
Label& Banner::lblCaption() const
{
    return *d->lblCaption;
}

} // namespace KestControls
