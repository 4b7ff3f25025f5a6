// SPDX-License-Identifier: MIT
#include "indicators/logobar/LogoBar.h"

#include "indicators/logobar/ILogo_p.h"

#include "foundation/host/children/PictureBox.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/persistence/PropertyBag.h"

namespace KestControls {

namespace {

// Implements the control as a thin shell around one child picture box that carries the picture.
// Caption and gradient colours live in the private part, while border, font and caption colour are
// held by the box and read back from it. Most changes go through Private::repaint(), which hands
// this state to a short-lived ILogo. Mouse input on the box is passed on as the control's own
// signals.
const QString kDefaultCaption = QStringLiteral("Kest Controls");
constexpr OLE_COLOR kDefaultStartColor = 0xFF0000u; // blue
constexpr OLE_COLOR kDefaultEndColor = 0;
constexpr OLE_COLOR kDefaultCaptionColor = 0x80000005u; // window background
constexpr float kDesignWidth = 270;
constexpr float kDesignHeight = 3600;

} // namespace

class LogoBar::Private {
public:
    explicit Private(LogoBar* q)
        : q(q)
    {
    }

    void repaint()
    {
        // A fresh painter each time, so nothing of an earlier paint is carried over.
        ILogo logo;
        logo.Caption(caption);
        // The colours are set before the box, as ILogo repaints on a colour change once it has
        // one. This order leaves a single paint, made by ShowLogoBar().
        logo.StartColor(startColor);
        logo.EndColor(endColor);
        logo.DrawingObject(picLogo);
        // The null box and empty caption mean "keep what was set above", so an empty caption stays
        // empty and no text is drawn.
        logo.ShowLogoBar(nullptr, QString());
    }

    // Repaints when the given font object is changed in place. The previous connection is dropped
    // first, so a replaced font no longer triggers paints; a null font just ends the following.
    void follow(const std::shared_ptr<StdFont>& font)
    {
        QObject::disconnect(fontConnection);
        if (font)
            fontConnection = QObject::connect(font.get(), &StdFont::FontChanged, q, [this] { repaint(); });
    }

    LogoBar* const q;
    PictureBox* picLogo = nullptr;
    QString caption = kDefaultCaption;
    OLE_COLOR startColor = kDefaultStartColor;
    OLE_COLOR endColor = kDefaultEndColor;
    QMetaObject::Connection fontConnection;
};

LogoBar::LogoBar(QWidget* parent, Creation how)
    : UserControl(parent)
    , d(std::make_unique<Private>(this))
{
    d->picLogo = new PictureBox(this);
    d->picLogo->setObjectName(QStringLiteral("picLogo"));
    // The box has to keep what is drawn on it, since the bar paints on changes of state or size
    // and has no paint handler of its own.
    d->picLogo->AutoRedraw(true);
    d->picLogo->BorderStyle(0);
    d->picLogo->ForeColor(kDefaultCaptionColor);
    auto font = std::make_shared<StdFont>();
    font->Name(QStringLiteral("Arial"));
    font->Size(9.75f);
    font->Bold(true);
    d->picLogo->Font(font);
    d->follow(font);
    resize(Screen::pixelsX(kDesignWidth), Screen::pixelsY(kDesignHeight));

    // The bar's mouse signals take references, so the lambda's by-value parameters give them
    // something to bind to. What a handler writes there ends with the copy and does not reach the
    // box.
    const auto forward = [this](void (LogoBar::*event)(int16_t&, int16_t&, float&, float&)) {
        return [this, event](
                   int16_t button, int16_t shift, float x, float y) { (this->*event)(button, shift, x, y); };
    };
    connect(d->picLogo, &PictureBox::Click, this, &LogoBar::Click);
    connect(d->picLogo, &PictureBox::DblClick, this, &LogoBar::DblClick);
    connect(d->picLogo, &PictureBox::MouseDown, this, forward(&LogoBar::MouseDown));
    connect(d->picLogo, &PictureBox::MouseMove, this, forward(&LogoBar::MouseMove));
    connect(d->picLogo, &PictureBox::MouseUp, this, forward(&LogoBar::MouseUp));

    setCanGetFocus(false); // a decoration shows no focus
    // Comes last because the UserControl_ handlers use d->picLogo, which has to be set up before
    // one of them runs. It is called from this constructor, not the base one, where virtual calls
    // would not yet reach LogoBar.
    initialize(how);
}

LogoBar::~LogoBar()
{
    // Must run while this is still a LogoBar, as virtual calls made from the base destructor no
    // longer reach the overrides here.
    terminate();
    // The font is shared and may outlive the bar. The lambda uses d, which is destroyed before
    // QObject would drop the connection by itself.
    QObject::disconnect(d->fontConnection);
}

void LogoBar::UserControl_InitProperties()
{
    d->caption = kDefaultCaption;
    d->startColor = kDefaultStartColor;
    d->endColor = kDefaultEndColor;
    d->repaint();
}

// Writes the fields and the box directly instead of using the setters, so loading emits no
// PropertyChanged and does not paint for each value. What was read shows at the next repaint, such
// as the one in UserControl_Resize().
void LogoBar::UserControl_ReadProperties(PropertyBag& bag)
{
    d->caption = bag.ReadProperty(QStringLiteral("Caption"), kDefaultCaption);
    d->startColor = bag.ReadProperty(QStringLiteral("StartColor"), kDefaultStartColor);
    d->endColor = bag.ReadProperty(QStringLiteral("EndColor"), kDefaultEndColor);
    d->picLogo->BorderStyle(bag.ReadProperty(QStringLiteral("BorderStyle"), int16_t(0)));
    const auto font = bag.ReadProperty(QStringLiteral("Font"), Ambient().Font());
    d->picLogo->Font(font);
    // The box now holds another font object than the one followed since construction.
    d->follow(font);
    d->picLogo->ForeColor(bag.ReadProperty(QStringLiteral("CaptionColor"), kDefaultCaptionColor));
    Surface().Enabled(bag.ReadProperty(QStringLiteral("Enabled"), true));
}

// Keys and defaults must stay the same as in UserControl_ReadProperties(), so that a value missing
// from the bag is restored as it was.
void LogoBar::UserControl_WriteProperties(PropertyBag& bag)
{
    bag.WriteProperty(QStringLiteral("Caption"), d->caption, kDefaultCaption);
    bag.WriteProperty(QStringLiteral("StartColor"), d->startColor, kDefaultStartColor);
    bag.WriteProperty(QStringLiteral("EndColor"), d->endColor, kDefaultEndColor);
    bag.WriteProperty(QStringLiteral("BorderStyle"), d->picLogo->BorderStyle(), int16_t(0));
    bag.WriteProperty(QStringLiteral("Font"), d->picLogo->Font(), Ambient().Font());
    bag.WriteProperty(QStringLiteral("CaptionColor"), d->picLogo->ForeColor(), kDefaultCaptionColor);
    bag.WriteProperty(QStringLiteral("Enabled"), Surface().Enabled(), true);
}

void LogoBar::UserControl_Resize()
{
    // The box is sized first because the painter measures the box, not the control.
    d->picLogo->Move(0, 0, Surface().ScaleWidth(), Surface().ScaleHeight());
    d->repaint();
}

// These handlers serve input that arrives at the control's own surface; input on the box comes
// through the connections made in the constructor.
void LogoBar::UserControl_Click()
{
    emit Click();
}
void LogoBar::UserControl_DblClick()
{
    emit DblClick();
}
void LogoBar::UserControl_MouseDown(int16_t button, int16_t shift, float x, float y)
{
    emit MouseDown(button, shift, x, y);
}
void LogoBar::UserControl_MouseMove(int16_t button, int16_t shift, float x, float y)
{
    emit MouseMove(button, shift, x, y);
}
void LogoBar::UserControl_MouseUp(int16_t button, int16_t shift, float x, float y)
{
    emit MouseUp(button, shift, x, y);
}

void LogoBar::Refresh()
{
    d->repaint();
    Surface().Refresh();
}

QString LogoBar::Caption() const
{
    return d->caption;
}
void LogoBar::Caption(const QString& caption)
{
    // Stored before the repaint, which reads it from d. The same caption again still repaints and
    // notifies.
    d->caption = caption;
    d->repaint();
    emit PropertyChanged(QStringLiteral("Caption"));
}

OLE_COLOR LogoBar::StartColor() const
{
    return d->startColor;
}
void LogoBar::StartColor(OLE_COLOR color)
{
    d->startColor = color;
    d->repaint();
    emit PropertyChanged(QStringLiteral("StartColor"));
}

OLE_COLOR LogoBar::EndColor() const
{
    return d->endColor;
}
void LogoBar::EndColor(OLE_COLOR color)
{
    d->endColor = color;
    d->repaint();
    emit PropertyChanged(QStringLiteral("EndColor"));
}

LogoBarBorderStyleENUM LogoBar::BorderStyle() const
{
    return LogoBarBorderStyleENUM(d->picLogo->BorderStyle());
}
void LogoBar::BorderStyle(LogoBarBorderStyleENUM style)
{
    d->picLogo->BorderStyle(int16_t(style));
    emit PropertyChanged(QStringLiteral("BorderStyle"));
}

std::shared_ptr<StdFont> LogoBar::Font() const
{
    return d->picLogo->Font();
}
// With no font the painter falls back to a default one at 8 points, normal weight.
void LogoBar::Font(const std::shared_ptr<StdFont>& font)
{
    d->picLogo->Font(font);
    d->follow(font);
    d->repaint();
    emit PropertyChanged(QStringLiteral("Font"));
}

OLE_COLOR LogoBar::CaptionColor() const
{
    return d->picLogo->ForeColor();
}
void LogoBar::CaptionColor(OLE_COLOR color)
{
    d->picLogo->ForeColor(color);
    d->repaint();
    emit PropertyChanged(QStringLiteral("CaptionColor"));
}

bool LogoBar::Enabled() const
{
    return Surface().Enabled();
}
void LogoBar::Enabled(bool enabled)
{
    Surface().Enabled(enabled);
    emit PropertyChanged(QStringLiteral("Enabled"));
}

// Valid for the bar's whole life, as the pointer is set once in the constructor. Anything drawn on
// the box is covered by the next repaint.
PictureBox& LogoBar::picLogo() const
{
    return *d->picLogo;
}

} // namespace KestControls
