// SPDX-License-Identifier: MIT
#include "dialogs/inputbox/frmKestInputBox_p.h"

#include "dialogs/inputbox/InputBoxIcons_p.h"
#include "foundation/commoncontrols/ImageList.h"
#include "foundation/host/children/CommandButton.h"
#include "foundation/host/children/Image.h"
#include "foundation/host/children/Label.h"
#include "foundation/host/children/TextBox.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/language/UIMod.h"
#include "input/bigtimer/BigTimer.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace KestControls {

namespace {

// In the order of the enumeration's values 1 to 9; the constructor below pairs key i - 1 with
// picture i.
constexpr const char* kIconKeys[] = {
    "information",
    "critical",
    "exclamation",
    "question",
    "password",
    "windows",
    "globe",
    "user",
    "help",
};

} // namespace

class frmKestInputBox::Private {
public:
    explicit Private(frmKestInputBox* form)
        : imgIcon(new Image(form))
        , lblmess(new Label(form))
        , cmdOk(new CommandButton(form))
        , cmdCancel(new CommandButton(form))
        , txtValue(new TextBox(form))
        , imlIcons(new ImageList(form))
        , tmrAutoClose(new BigTimer(form))
    {
        imgIcon->setObjectName(QStringLiteral("imgIcon"));
        imgIcon->Move(105, 135, 555, 480);

        lblmess->setObjectName(QStringLiteral("lblmess"));
        lblmess->BackStyle(Label::Transparent);
        lblmess->WordWrap(true);
        lblmess->Move(705, 165, 3435, 1005);

        cmdOk->setObjectName(QStringLiteral("cmdOk"));
        cmdOk->Caption(QStringLiteral("&OK"));
        cmdOk->Default(true);
        cmdOk->Move(4275, 225, 950, 345);

        cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
        cmdCancel->Caption(QStringLiteral("&Cancel"));
        cmdCancel->Cancel(true);
        cmdCancel->Move(4275, 660, 950, 345);

        txtValue->setObjectName(QStringLiteral("txtValue"));
        txtValue->BackColor(0x00FFFFFF);
        txtValue->Move(90, 1320, 5130, 300);

        imlIcons->setObjectName(QStringLiteral("imlIcons"));
        imlIcons->ImageWidth(InputBoxIcons::Size);
        imlIcons->ImageHeight(InputBoxIcons::Size);
        for (int i = 1; i <= 9; ++i) {
            const QImage picture = InputBoxIcons::picture(KestInputBoxIcon(i));
            imlIcons->ListImages().Add(QString::fromLatin1(kIconKeys[i - 1]),
                StdPicture::fromImage(picture, StdPicture::PictureType::Icon));
        }

        tmrAutoClose->setObjectName(QStringLiteral("tmrAutoClose"));
        form->applyAmbient(*tmrAutoClose);
    }

    Image* const imgIcon;
    Label* const lblmess;
    CommandButton* const cmdOk;
    CommandButton* const cmdCancel;
    TextBox* const txtValue;
    ImageList* const imlIcons;
    BigTimer* const tmrAutoClose;

    // 1 after OK, otherwise 0. Loading does not reset it, so a form used for a second question
    // would still hold the first answer.
    int32_t response = 0;
    QString returnValue;
    // Set by the Cancel handler only; an automatic close or a Hide from outside leaves it false.
    bool cancelled = false;
    bool systemModal = false;
    int32_t autoCloseAfterSecs = 0;
    UILanguage language = UILanguage::USEnglish;

    // Cleared on loading, so that the setup in Form_Activate runs once for each load and not
    // whenever the window becomes active again.
    bool activated = false;
    // Set by the first painting: from then on the top line is part of what the form shows on
    // every repaint, as a persistent drawing surface keeps it.
    bool topLineKept = false;
};

frmKestInputBox::frmKestInputBox(QWidget* parent)
    : Form(parent)
    , d(std::make_unique<Private>(this))
{
    setObjectName(QStringLiteral("frmKestInputBox"));
    // Fixed dialog border, a close box but no minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setDesignSize(DesignWidth, DesignHeight);
    setFixedSize(size());

    connect(d->cmdOk, &CommandButton::Click, this, [this] { cmdOk_Click(); });
    connect(d->cmdCancel, &CommandButton::Click, this, [this] { cmdCancel_Click(); });
    connect(
        d->txtValue, &TextBox::KeyPress, this, [this](int16_t& KeyAscii) { txtValue_KeyPress(KeyAscii); });
    connect(d->txtValue, &TextBox::KeyUp, this,
        [this](int16_t& KeyCode, int16_t Shift) { txtValue_KeyUp(KeyCode, Shift); });
    connect(d->tmrAutoClose, &BigTimer::Timer, this, [this] { tmrAutoClose_Timer(); });
}

frmKestInputBox::~frmKestInputBox() = default;

// This and the following accessors give out the form's own controls, so the references are valid
// only as long as the form.
Image& frmKestInputBox::imgIcon() const
{
    return *d->imgIcon;
}
Label& frmKestInputBox::lblmess() const
{
    return *d->lblmess;
}
CommandButton& frmKestInputBox::cmdOk() const
{
    return *d->cmdOk;
}
CommandButton& frmKestInputBox::cmdCancel() const
{
    return *d->cmdCancel;
}
TextBox& frmKestInputBox::txtValue() const
{
    return *d->txtValue;
}
ImageList& frmKestInputBox::imlIcons() const
{
    return *d->imlIcons;
}
BigTimer& frmKestInputBox::tmrAutoClose() const
{
    return *d->tmrAutoClose;
}

int32_t frmKestInputBox::Response() const
{
    return d->response;
}
void frmKestInputBox::Response(int32_t response)
{
    d->response = response;
}
QString frmKestInputBox::ReturnValue() const
{
    return d->returnValue;
}
void frmKestInputBox::ReturnValue(const QString& value)
{
    d->returnValue = value;
}
bool frmKestInputBox::Cancelled() const
{
    return d->cancelled;
}
void frmKestInputBox::Cancelled(bool cancelled)
{
    d->cancelled = cancelled;
}
bool frmKestInputBox::SystemModal() const
{
    return d->systemModal;
}
// Takes effect in firstPaint; a change after that does not alter the window.
void frmKestInputBox::SystemModal(bool systemModal)
{
    d->systemModal = systemModal;
}
int32_t frmKestInputBox::AutoCloseAfterSecs() const
{
    return d->autoCloseAfterSecs;
}
// Read once, at activation; a later change does not touch a timer already running. Zero or less
// means no automatic close.
void frmKestInputBox::AutoCloseAfterSecs(int32_t seconds)
{
    d->autoCloseAfterSecs = seconds;
}
UILanguage frmKestInputBox::Language() const
{
    return d->language;
}
void frmKestInputBox::Language(UILanguage language)
{
    d->language = language;
}

// ---- Lifecycle -------------------------------------------------------------------------------

void frmKestInputBox::Form_Load()
{
    d->activated = false;
    // No window icon: an empty picture, since an empty icon would fall back to the application's.
    QPixmap none(16, 16);
    // A new pixmap's contents are undefined until it is filled.
    none.fill(Qt::transparent);
    setWindowIcon(QIcon(none));
}

void frmKestInputBox::Form_Activate()
{
    if (d->activated)
        return;
    d->activated = true;
    // Done here and not on loading, because ApplyInputBoxArguments loads the form first and sets
    // the language last.
    applyCaptions();
    if (d->autoCloseAfterSecs > 0) {
        // The timer is given the seconds as they are, with no conversion to milliseconds.
        d->tmrAutoClose->Interval(d->autoCloseAfterSecs);
        d->tmrAutoClose->Enabled(true);
    }
    // The host paints a newly shown form right after activating it; the form's first painting
    // runs here, once, and its drawing is kept for every repaint after.
    if (!d->topLineKept)
        firstPaint();
}

void frmKestInputBox::applyCaptions()
{
    d->cmdOk->Caption(UIMod::TranslateCaption(UICaption::OK, d->language));
    d->cmdCancel->Caption(UIMod::TranslateCaption(UICaption::Cancel, d->language));
}

void frmKestInputBox::firstPaint()
{
    // Set before the repaint is requested, as paintEvent draws the line only when it finds this
    // flag.
    d->topLineKept = true;
    update();
    d->txtValue->SelStart(0);
    // Selects the whole text, so that typing replaces the proposed value: for "guest" the
    // selection starts at 0 and is 5 long.
    d->txtValue->SelLength(int32_t(d->txtValue->Text().size()));
    d->txtValue->SetFocus();
    if (d->systemModal)
        UIMod::SetTopMost(*this, true);
}

void frmKestInputBox::paintEvent(QPaintEvent* event)
{
    // The base class paints first; in the other order its painting could cover the line.
    Form::paintEvent(event);
    if (!d->topLineKept)
        return;
    // A white one-pixel line along the top of the client area, across its full width.
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), 1), Qt::white);
}

QImage frmKestInputBox::preview()
{
    Load();
    applyCaptions();
    d->topLineKept = true;
    d->txtValue->SelStart(0);
    d->txtValue->SelLength(int32_t(d->txtValue->Text().size()));
    ensurePolished();
    return grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// ---- Answers ---------------------------------------------------------------------------------

void frmKestInputBox::cmdOk_Click()
{
    // The answer is stored before Hide, which ends the modal Show; UIInputBox::Show reads both
    // fields straight afterwards.
    d->response = 1;
    d->returnValue = d->txtValue->Text();
    Hide();
}

// Leaves the response alone, so the caller finds 0 and not 1.
void frmKestInputBox::cmdCancel_Click()
{
    d->cancelled = true;
    Hide();
}

// Dismissing the dialog counts as a click on Cancel as long as that button is the form's cancel
// button, visible and enabled; otherwise the base class decides.
void frmKestInputBox::reject()
{
    if (d->cmdCancel->Cancel() && d->cmdCancel->isVisible() && d->cmdCancel->isEnabled())
        cmdCancel_Click();
    else
        Form::reject();
}

void frmKestInputBox::txtValue_KeyPress(int16_t& KeyAscii)
{
    // 13 is the carriage return that the Enter key sends; other keys go on to the text box
    // unchanged.
    if (KeyAscii != 13)
        return;
    // Answered here: the key goes no further, so the default button does not answer again.
    KeyAscii = 0;
    cmdOk_Click();
}

// The key itself is ignored, so releasing an arrow key in the box stops the timer as well.
void frmKestInputBox::txtValue_KeyUp(int16_t& /*KeyCode*/, int16_t /*Shift*/)
{
    // Once the user types, the dialog no longer closes by itself.
    d->tmrAutoClose->Enabled(false);
}

void frmKestInputBox::tmrAutoClose_Timer()
{
    // Neither the response nor the cancelled flag is set, so UIInputBox::Show reports the question
    // as cancelled.
    Unload();
}

} // namespace KestControls
