// SPDX-License-Identifier: MIT
#include "dialogs/msgbox/frmKestMsgBox_p.h"

#include "dialogs/msgbox/HTMLHelp_p.h"
#include "foundation/commoncontrols/RichTextBox.h"
#include "foundation/core/KestError.h"
#include "foundation/host/children/CommandButton.h"
#include "foundation/host/children/ControlArray.h"
#include "foundation/host/children/Image.h"
#include "foundation/host/children/Label.h"
#include "foundation/host/contract/ErrorReport.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/stayontop/StayOnTopService.h"
#include "input/bigtimer/BigTimer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <algorithm>

namespace KestControls {

namespace {

// Matches the 480 twip icon frames set in placeIcon: at 96 dpi a pixel is 15 twips, and 480 / 15 =
// 32.
constexpr int kIconPixels = 32;

// The running style's message-box icon at the icons' design size.
std::shared_ptr<StdPicture> styleIcon(QStyle::StandardPixmap which)
{
    const QIcon icon = QApplication::style()->standardIcon(which);
    // The pixmap need not be 32 by 32: a style may only have a smaller one, and a high-density
    // screen can give 64 by 64 with a pixel ratio of 2. The steps below bring either to exactly 32
    // real pixels.
    QImage image = icon.pixmap(kIconPixels, kIconPixels).toImage();
    if (image.isNull())
        return nullptr;
    // Without this a scaled image would keep its ratio of 2 and count as only 16 units wide.
    image.setDevicePixelRatio(1);
    if (image.size() != QSize(kIconPixels, kIconPixels))
        image = image.scaled(kIconPixels, kIconPixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return StdPicture::fromImage(image.convertToFormat(QImage::Format_ARGB32), StdPicture::PictureType::Icon);
}

} // namespace

// Holds the controls and the values the form acts on later. The control pointers own nothing: the
// controls are created with the form as parent, and Qt deletes them with it.
class frmKestMsgBox::Private {
public:
    // Runs while the form's own d is still unset, so nothing called from here may use a form
    // method that reads d.
    explicit Private(frmKestMsgBox* form)
        : q(form)
        , cmdButton(form, QStringLiteral("cmdButton"))
        , txtMessage(new RichTextBox(form))
        , lblMessage(new Label(form))
        , imgCritical(new Image(form))
        , imgQuestion(new Image(form))
        , imgExclaimation(new Image(form))
        , imgInformation(new Image(form))
        , tmrAutoClose(new BigTimer(form))
    {
    }

    // Prepares one icon and leaves it hidden. All four share the same left edge and size, so at
    // most one is meant to be made visible for a showing.
    Image* placeIcon(Image* image, const char* name, float top, QStyle::StandardPixmap which)
    {
        image->setObjectName(QLatin1String(name));
        image->Stretch(true);
        image->Move(225, top, 480, 480);
        image->Picture(styleIcon(which));
        image->Visible(false);
        return image;
    }

    // The first visible button in tab order.
    CommandButton* firstInTabOrder() const
    {
        // Turns positions by button into buttons by position. With tabPositions { 2, 0, 1, 3 } the
        // sorted list is { 1, 2, 0, 3 }: button 1 is tried first, then 2, 0 and 3, and hidden ones
        // are passed over.
        std::array<int16_t, 4> byPosition { 0, 1, 2, 3 };
        std::sort(byPosition.begin(), byPosition.end(),
            [this](int16_t a, int16_t b) { return tabPositions[size_t(a)] < tabPositions[size_t(b)]; });
        for (const int16_t index : byPosition)
            if (cmdButton(index).Visible())
                return &cmdButton(index);
        // Reached when no button is visible; Form_Activate then leaves the focus alone.
        return nullptr;
    }

    frmKestMsgBox* q;
    ControlArray<CommandButton> cmdButton;
    RichTextBox* txtMessage;
    Label* lblMessage;
    Image* imgCritical;
    Image* imgQuestion;
    Image* imgExclaimation;
    Image* imgInformation;
    BigTimer* tmrAutoClose;

    std::shared_ptr<StdFont> messageFont;
    QString helpFile;
    int32_t contextId = 0;
    bool systemModal = false;
    int32_t autoCloseAfterSecs = 0;
    // Tag of the last button clicked, empty until the first click. Closing by Escape or the timer
    // does not change it, so Help followed by Escape leaves "Help" here.
    QString selectedButton;
    // Indexed by button, holding that button's place in the tab order, not the other way round.
    std::array<int16_t, 4> tabPositions { 0, 1, 2, 3 };
    bool activated = false;
};

frmKestMsgBox::frmKestMsgBox(QWidget* parent)
    : Form(parent)
    , d(std::make_unique<Private>(this))
{
    setObjectName(QStringLiteral("frmKestMsgBox"));
    // A fixed dialog frame with a close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QFont tahoma(QStringLiteral("Tahoma"));
    // The fractional setter is needed, since setPointSize takes whole points only.
    tahoma.setPointSizeF(8.25);
    setFont(tahoma);
    auto formFont = std::make_shared<StdFont>(tahoma);
    Font(formFont);
    setDesignSize(DesignWidth, DesignHeight);

    for (int16_t index = 0; index < 4; ++index) {
        // Element 0 exists from the start; the other three have to be loaded before they can be
        // used.
        CommandButton& button = index == 0 ? d->cmdButton(0) : d->cmdButton.Load(index);
        button.setFont(tahoma);
        button.Move(ButtonLefts[index], ButtonTop, ButtonWidth, ButtonHeight);
        button.Visible(false);
        // Enter answers with the button that has the focus, as in the platform's dialogs.
        button.pushButton()->setAutoDefault(true);
    }
    d->cmdButton.connect(&CommandButton::Click, this, [this](int16_t index) { cmdButton_Click(index); });

    d->txtMessage->setObjectName(QStringLiteral("txtMessage"));
    d->txtMessage->Move(MessageLeft, MessageTop, MessageWidth, MessageHeight);
    // A display, not an editor: no frame, no bars, read-only and out of the tab order, so Escape
    // and the focus stay with the buttons.
    d->txtMessage->BorderStyle(RichTextBox::rtfNoBorder);
    d->txtMessage->ScrollBars(RichTextBox::rtfNone);
    d->txtMessage->Locked(true);
    d->txtMessage->setFocusPolicy(Qt::NoFocus);
    d->txtMessage->editor()->setFocusPolicy(Qt::NoFocus);
    // Each message control gets its own copy, so a later change to one font object does not reach
    // the form or the other control.
    d->txtMessage->Font(formFont->clone());

    d->lblMessage->setObjectName(QStringLiteral("lblMessage"));
    d->lblMessage->Font(formFont->clone());
    d->lblMessage->BackStyle(Label::Transparent);
    // Only the position is given; the size follows from AutoSize, which Form_Load turns on.
    d->lblMessage->Move(MessageLeft, MessageTop);
    d->lblMessage->Visible(false);

    d->placeIcon(d->imgCritical, "imgCritical", 135, QStyle::SP_MessageBoxCritical);
    d->placeIcon(d->imgQuestion, "imgQuestion", 150, QStyle::SP_MessageBoxQuestion);
    d->placeIcon(d->imgExclaimation, "imgExclaimation", 120, QStyle::SP_MessageBoxWarning);
    d->placeIcon(d->imgInformation, "imgInformation", 150, QStyle::SP_MessageBoxInformation);

    d->tmrAutoClose->setObjectName(QStringLiteral("tmrAutoClose"));
    applyAmbient(*d->tmrAutoClose);
    connect(d->tmrAutoClose, &BigTimer::Timer, this, [this] { tmrAutoClose_Timer(); });
}

frmKestMsgBox::~frmKestMsgBox() = default;

// This and the accessors below hand out the live controls, so that the code showing the dialog can
// fill and arrange them. The references are valid only as long as the form.
CommandButton& frmKestMsgBox::cmdButton(int16_t index) const
{
    return d->cmdButton(index);
}
RichTextBox& frmKestMsgBox::txtMessage() const
{
    return *d->txtMessage;
}
Label& frmKestMsgBox::lblMessage() const
{
    return *d->lblMessage;
}
Image& frmKestMsgBox::imgCritical() const
{
    return *d->imgCritical;
}
Image& frmKestMsgBox::imgQuestion() const
{
    return *d->imgQuestion;
}
Image& frmKestMsgBox::imgExclaimation() const
{
    return *d->imgExclaimation;
}
Image& frmKestMsgBox::imgInformation() const
{
    return *d->imgInformation;
}
BigTimer& frmKestMsgBox::tmrAutoClose() const
{
    return *d->tmrAutoClose;
}

std::shared_ptr<StdFont> frmKestMsgBox::MessageFont() const
{
    return d->messageFont;
}
void frmKestMsgBox::MessageFont(const std::shared_ptr<StdFont>& font)
{
    d->messageFont = font;
}
QString frmKestMsgBox::HelpFile() const
{
    return d->helpFile;
}
void frmKestMsgBox::HelpFile(const QString& path)
{
    d->helpFile = path;
}
int32_t frmKestMsgBox::ContextID() const
{
    return d->contextId;
}
void frmKestMsgBox::ContextID(int32_t context)
{
    d->contextId = context;
}
bool frmKestMsgBox::SystemModal() const
{
    return d->systemModal;
}
void frmKestMsgBox::SystemModal(bool systemModal)
{
    d->systemModal = systemModal;
}
int32_t frmKestMsgBox::AutoCloseAfterSecs() const
{
    return d->autoCloseAfterSecs;
}
// Read once, at the first activation; a later change has no effect on a countdown already running.
// SystemModal is read at the same moment.
void frmKestMsgBox::AutoCloseAfterSecs(int32_t seconds)
{
    d->autoCloseAfterSecs = seconds;
}
QString frmKestMsgBox::SelectedButton() const
{
    return d->selectedButton;
}

// Stores the positions for the first focus as well as chaining the buttons. { 2, 0, 1, 3 } links 1
// to 2, 2 to 0 and 0 to 3. The positions should differ, as std::sort promises no order among equal
// ones.
void frmKestMsgBox::buttonTabOrder(const std::array<int16_t, 4>& positions)
{
    d->tabPositions = positions;
    std::array<int16_t, 4> byPosition { 0, 1, 2, 3 };
    std::sort(byPosition.begin(), byPosition.end(),
        [this](int16_t a, int16_t b) { return d->tabPositions[size_t(a)] < d->tabPositions[size_t(b)]; });
    // The buttons themselves are ordered, not the push buttons inside them: each moves together
    // with its push button, so Tab stops once at each and wraps from the last to the first.
    for (size_t i = 1; i < byPosition.size(); ++i)
        QWidget::setTabOrder(&d->cmdButton(byPosition[i - 1]), &d->cmdButton(byPosition[i]));
}
std::array<int16_t, 4> frmKestMsgBox::buttonTabOrder() const
{
    return d->tabPositions;
}

// ---- Lifecycle --------------------------------------------------------------------------------

void frmKestMsgBox::Form_Load()
{
    // Lets a form that is loaded again go through its first activation once more.
    d->activated = false;
    d->lblMessage->AutoSize(true);
    // The countdown starts at activation, so time spent on loading and layout does not count.
    d->tmrAutoClose->Enabled(false);
}

void frmKestMsgBox::applyMessageLook()
{
    skipOnError([this] { d->txtMessage->BackColor(BackColor()); });
    d->lblMessage->BackColor(BackColor());
    if (d->messageFont) {
        skipOnError([this] { d->lblMessage->Font(d->messageFont); });
        d->txtMessage->Font(d->messageFont);
    }
}

// Activation comes again whenever the user returns from another window. The flag keeps that from
// restarting the countdown or taking the focus back to the first button, and it is set before the
// work so that a nested activation returns at once.
void frmKestMsgBox::Form_Activate()
{
    if (d->activated)
        return;
    d->activated = true;
    applyMessageLook();
    if (d->autoCloseAfterSecs > 0) {
        // The seconds are passed unconverted: 5 becomes an Interval of 5.
        d->tmrAutoClose->Interval(d->autoCloseAfterSecs);
        d->tmrAutoClose->Enabled(true);
    }
    if (d->systemModal)
        Services::get<StayOnTopService>().setTopMost(*this, true);
    if (CommandButton* first = d->firstInTabOrder())
        first->SetFocus();
}

void frmKestMsgBox::Form_Unload(int16_t& /*cancel*/)
{
    // Gives up the share in the caller's font. selectedButton is left as it is, so the answer can
    // still be read after unloading.
    d->messageFont.reset();
}

// ---- Answers ----------------------------------------------------------------------------------

void frmKestMsgBox::cmdButton_Click(int16_t index)
{
    // The Tag identifies the answer independently of the caption, which changes with the language.
    d->selectedButton = d->cmdButton(index).Tag();
    if (d->selectedButton == QLatin1String("Help")) {
        // 0 becomes an invalid QVariant, which stands for no particular topic.
        const QVariant context = d->contextId != 0 ? QVariant(d->contextId) : QVariant();
        // A help file that cannot be opened leaves the dialog as it is.
        skipOnError([&] { HTMLHelp().ShowHelp(d->helpFile, QString(), context); });
        // Returning before Hide keeps the dialog up, so the user can still answer after reading
        // the help.
        return;
    }
    Hide();
}

// Unloads without touching selectedButton, so a dialog nobody clicked closes with no answer.
void frmKestMsgBox::tmrAutoClose_Timer()
{
    Unload();
}

void frmKestMsgBox::keyPressEvent(QKeyEvent* event)
{
    // The press is only swallowed, which keeps the base class from acting on it; the closing
    // happens on release.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    Form::keyPressEvent(event);
}

void frmKestMsgBox::keyReleaseEvent(QKeyEvent* event)
{
    // A held key also sends auto-repeat releases; only the real one closes the dialog.
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat()) {
        event->accept();
        // Errors have to be caught here, since Qt does not support exceptions passing through its
        // event handlers. The event is accepted first, and nothing touches the form after Unload.
        ErrorReport::guard([this] { Unload(); });
        return;
    }
    Form::keyReleaseEvent(event);
}

} // namespace KestControls
