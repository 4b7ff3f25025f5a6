// SPDX-License-Identifier: MIT
#include "dialogs/kestmsgbox/KestMsgBox.h"

#include "dialogs/msgbox/UIMsgBox.h"
#include "foundation/host/children/Image.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/persistence/PropertyBag.h"

#include <QImage>
#include <QPainter>
#include <QPointer>

namespace KestControls {

namespace {

// The designer's picture: a little dialog window with a title bar and an information mark.
std::shared_ptr<StdPicture> controlPicture()
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter painter(&image);
    painter.fillRect(QRect(2, 4, 28, 24), Qt::white);
    painter.fillRect(QRect(2, 4, 28, 6), QColor(0x00, 0x00, 0x80));
    painter.setPen(Qt::black);
    painter.drawRect(QRect(2, 4, 27, 23));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x00, 0x40, 0xC0));
    painter.drawEllipse(QRect(6, 13, 11, 11));
    painter.fillRect(QRect(11, 15, 2, 2), Qt::white);
    painter.fillRect(QRect(11, 18, 2, 4), Qt::white);
    painter.fillRect(QRect(20, 20, 7, 5), QColor(0x80, 0x80, 0x80));
    painter.end();
    return StdPicture::fromImage(image, StdPicture::PictureType::Icon);
}

} // namespace

// State behind the properties. The initial values hold until InitProperties or ReadProperties
// replaces them.
class KestMsgBox::Private {
public:
    explicit Private(KestMsgBox* control)
        : imgControl(new Image(control))
    {
        imgControl->setObjectName(QStringLiteral("imgControl"));
        // The picture is 32 pixels square, but 300 twips are only 20 pixels at 96 dpi, so it has
        // to be scaled to fit.
        imgControl->Stretch(true);
        imgControl->Picture(controlPicture());
        imgControl->Move(0, 0, FixedWidth, FixedHeight);
    }

    Image* const imgControl;
    UILanguage language = UILanguage::USEnglish;
    // Null until InitProperties or ReadProperties supplies one, and null again after
    // UserControl_Terminate.
    std::shared_ptr<StdFont> font;
    OLE_COLOR foreColor = DefaultForeColor;
    OLE_COLOR backColor = DefaultBackColor;
    int32_t autoCloseAfterSecs = 0;
    MsgBoxStyle buttons = MsgBoxStyle::vbOKOnly;
    QString prompt;
    QString title;
    QString helpFile;
    int32_t contextID = 0;
    bool richText = false;
    // Holds the number of a MsgBoxResult although its type is MsgBoxStyle; the cast in Show
    // carries the value across.
    MsgBoxStyle result = MsgBoxStyle(0);
    float boxHeight = 0;
    float boxWidth = 0;
};

KestMsgBox::KestMsgBox(QWidget* parent, Creation how)
    : UserControl(parent)
    , d(std::make_unique<Private>(this))
{
    setInvisibleAtRunTime();
    setCanGetFocus(false); // its designer icon shows no focus
    initialize(how);
}

// terminate is called from this body because d and this class's overrides still exist here. In the
// base destructor a virtual call would no longer reach UserControl_Terminate below, and d would
// already be gone.
KestMsgBox::~KestMsgBox()
{
    terminate();
}

Image& KestMsgBox::imgControl() const
{
    return *d->imgControl;
}

// ---- Properties ---------------------------------------------------------------------------------

UILanguage KestMsgBox::Language() const
{
    return d->language;
}
// Like the setters below, stores first and emits second, so a listener that reads the property
// back sees the new value. There is no comparison with the old value: setting the same one again
// still emits.
void KestMsgBox::Language(UILanguage language)
{
    d->language = language;
    emit PropertyChanged(QStringLiteral("Language"));
}

std::shared_ptr<StdFont> KestMsgBox::Font() const
{
    return d->font;
}
// Only replacing the font passes through here; a change made inside the shared object emits
// nothing from this control.
void KestMsgBox::Font(const std::shared_ptr<StdFont>& font)
{
    d->font = font;
    emit PropertyChanged(QStringLiteral("Font"));
}

OLE_COLOR KestMsgBox::ForeColor() const
{
    return d->foreColor;
}
void KestMsgBox::ForeColor(OLE_COLOR color)
{
    d->foreColor = color;
    emit PropertyChanged(QStringLiteral("ForeColor"));
}

OLE_COLOR KestMsgBox::BackColor() const
{
    return d->backColor;
}
void KestMsgBox::BackColor(OLE_COLOR color)
{
    d->backColor = color;
    emit PropertyChanged(QStringLiteral("BackColor"));
}

int32_t KestMsgBox::AutoCloseAfterSecs() const
{
    return d->autoCloseAfterSecs;
}
// No range is enforced here. The property page is what turns seconds at or below 0 into 0.
void KestMsgBox::AutoCloseAfterSecs(int32_t seconds)
{
    d->autoCloseAfterSecs = seconds;
    emit PropertyChanged(QStringLiteral("AutoCloseAfterSecs"));
}

MsgBoxStyle KestMsgBox::Buttons() const
{
    return d->buttons;
}
void KestMsgBox::Buttons(MsgBoxStyle style)
{
    d->buttons = style;
    emit PropertyChanged(QStringLiteral("Buttons"));
}

QString KestMsgBox::Prompt() const
{
    return d->prompt;
}
void KestMsgBox::Prompt(const QString& prompt)
{
    d->prompt = prompt;
    emit PropertyChanged(QStringLiteral("Prompt"));
}

QString KestMsgBox::Title() const
{
    return d->title;
}
void KestMsgBox::Title(const QString& title)
{
    d->title = title;
    emit PropertyChanged(QStringLiteral("Title"));
}

QString KestMsgBox::HelpFile() const
{
    return d->helpFile;
}
void KestMsgBox::HelpFile(const QString& path)
{
    d->helpFile = path;
    emit PropertyChanged(QStringLiteral("HelpFile"));
}

int32_t KestMsgBox::ContextID() const
{
    return d->contextID;
}
void KestMsgBox::ContextID(int32_t context)
{
    d->contextID = context;
    emit PropertyChanged(QStringLiteral("ContextID"));
}

bool KestMsgBox::RichText() const
{
    return d->richText;
}
void KestMsgBox::RichText(bool richText)
{
    d->richText = richText;
    emit PropertyChanged(QStringLiteral("RichText"));
}

// Has no setter: Show, InitProperties and ReadProperties write the field directly, and none of
// them emits PropertyChanged for it.
MsgBoxStyle KestMsgBox::Result() const
{
    return d->result;
}

float KestMsgBox::BoxHeight() const
{
    return d->boxHeight;
}
void KestMsgBox::BoxHeight(float twips)
{
    d->boxHeight = twips;
    emit PropertyChanged(QStringLiteral("BoxHeight"));
}

float KestMsgBox::BoxWidth() const
{
    return d->boxWidth;
}
void KestMsgBox::BoxWidth(float twips)
{
    d->boxWidth = twips;
    emit PropertyChanged(QStringLiteral("BoxWidth"));
}

// ---- Methods ------------------------------------------------------------------------------------

MsgBoxResult KestMsgBox::Show()
{
    // The engine gets copies: a handler running during the modal loop may change the settings,
    // or even release this control, without touching the showing under way.
    const QPointer<KestMsgBox> alive(this);
    MsgBoxResult answer;
    {
        // The inner block destroys the box as soon as the answer is known, before this control's
        // own state is looked at again.
        UIMsgBox box;
        answer
            = box.KestMsgBox(d->prompt, d->buttons, d->title, d->font, d->richText, d->boxWidth, d->boxHeight,
                d->backColor, d->foreColor, d->autoCloseAfterSecs, d->helpFile, d->contextID, d->language);
    }
    // The QPointer turns null if the control was deleted during the modal loop, and d must not be
    // touched then. The answer is a local, so the caller still gets it.
    if (alive)
        d->result = MsgBoxStyle(int32_t(answer));
    return answer;
}

// ---- Lifecycle ----------------------------------------------------------------------------------

void KestMsgBox::UserControl_InitProperties()
{
    // A new control starts with its container's font. The fields are set directly, so nothing is
    // emitted. A default changed here must change in ReadProperties and WriteProperties too, or
    // new and reloaded controls would differ.
    d->font = Ambient().Font();
    d->foreColor = DefaultForeColor;
    d->backColor = DefaultBackColor;
    d->language = UILanguage::USEnglish;
    d->autoCloseAfterSecs = 0;
    d->buttons = MsgBoxStyle::vbOKOnly;
    d->prompt.clear();
    d->title.clear();
    d->helpFile.clear();
    d->contextID = 0;
    d->richText = false;
    d->result = MsgBoxStyle(0);
    d->boxHeight = 0;
    d->boxWidth = 0;
}

void KestMsgBox::UserControl_ReadProperties(PropertyBag& bag)
{
    // Enumerations are kept as 32-bit numbers and cast back without a range check. Going through
    // the setters means that loading emits PropertyChanged for each property set this way.
    Language(UILanguage(bag.ReadProperty(QStringLiteral("Language"), int32_t(0))));
    Font(bag.ReadProperty(QStringLiteral("Font"), Ambient().Font()));
    ForeColor(bag.ReadProperty(QStringLiteral("ForeColor"), DefaultForeColor));
    BackColor(bag.ReadProperty(QStringLiteral("BackColor"), DefaultBackColor));
    AutoCloseAfterSecs(bag.ReadProperty(QStringLiteral("AutoCloseAfterSecs"), int32_t(0)));
    Buttons(MsgBoxStyle(bag.ReadProperty(QStringLiteral("Buttons"), int32_t(0))));
    Prompt(bag.ReadProperty(QStringLiteral("Prompt"), QString()));
    Title(bag.ReadProperty(QStringLiteral("Title"), QString()));
    HelpFile(bag.ReadProperty(QStringLiteral("HelpFile"), QString()));
    ContextID(bag.ReadProperty(QStringLiteral("ContextID"), int32_t(0)));
    RichText(bag.ReadProperty(QStringLiteral("RichText"), false));
    // Read-only for code, but kept with the form like the rest.
    d->result = MsgBoxStyle(bag.ReadProperty(QStringLiteral("Result"), int32_t(0)));
    BoxHeight(bag.ReadProperty(QStringLiteral("BoxHeight"), 0.0f));
    BoxWidth(bag.ReadProperty(QStringLiteral("BoxWidth"), 0.0f));
}

void KestMsgBox::UserControl_WriteProperties(PropertyBag& bag)
{
    // Names, types and defaults have to match those in ReadProperties, since a value is found
    // again by its name and a missing one takes the default given there.
    bag.WriteProperty(QStringLiteral("Language"), int32_t(d->language), int32_t(0));
    bag.WriteProperty(QStringLiteral("Font"), d->font, Ambient().Font());
    bag.WriteProperty(QStringLiteral("ForeColor"), d->foreColor, DefaultForeColor);
    bag.WriteProperty(QStringLiteral("BackColor"), d->backColor, DefaultBackColor);
    bag.WriteProperty(QStringLiteral("AutoCloseAfterSecs"), d->autoCloseAfterSecs, int32_t(0));
    bag.WriteProperty(QStringLiteral("Buttons"), int32_t(d->buttons), int32_t(0));
    bag.WriteProperty(QStringLiteral("Prompt"), d->prompt, QString());
    bag.WriteProperty(QStringLiteral("Title"), d->title, QString());
    bag.WriteProperty(QStringLiteral("HelpFile"), d->helpFile, QString());
    bag.WriteProperty(QStringLiteral("ContextID"), d->contextID, int32_t(0));
    bag.WriteProperty(QStringLiteral("RichText"), d->richText, false);
    bag.WriteProperty(QStringLiteral("Result"), int32_t(d->result), int32_t(0));
    bag.WriteProperty(QStringLiteral("BoxHeight"), d->boxHeight, 0.0f);
    bag.WriteProperty(QStringLiteral("BoxWidth"), d->boxWidth, 0.0f);
}

void KestMsgBox::UserControl_Resize()
{
    // Puts any other size back, so 600 by 450 becomes 300 by 300. The test also ends the matter
    // should setting the size raise another resize.
    if (Surface().Width() != FixedWidth || Surface().Height() != FixedHeight) {
        Surface().Width(FixedWidth);
        Surface().Height(FixedHeight);
    }
    d->imgControl->Move(0, 0, FixedWidth, FixedHeight);
}

// Only ever hides the picture; showing it again when the form goes back to design mode is left to
// UserControl_AmbientChanged.
void KestMsgBox::UserControl_Show()
{
    if (Ambient().UserMode())
        d->imgControl->Visible(false);
}

// Gives up this control's share of the font; the object lives on while others hold it.
void KestMsgBox::UserControl_Terminate()
{
    d->font.reset();
}

void KestMsgBox::UserControl_AmbientChanged(const QString& propertyName)
{
    // Works in both directions: the picture is visible exactly while UserMode is false. Other
    // ambient properties are ignored here, so a later change of the ambient font does not reach
    // the stored one.
    if (propertyName == QLatin1String("UserMode"))
        d->imgControl->Visible(!Ambient().UserMode());
}

} // namespace KestControls
