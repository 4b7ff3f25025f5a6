// SPDX-License-Identifier: MIT
#include "dialogs/inputbox/UIInputBox.h"

#include "dialogs/inputbox/InputBoxPreview.h"
#include "dialogs/inputbox/frmKestInputBox_p.h"
#include "foundation/commoncontrols/ImageList.h"
#include "foundation/core/KestError.h"
#include "foundation/host/children/Image.h"
#include "foundation/host/children/Label.h"
#include "foundation/host/children/TextBox.h"
#include "foundation/host/contract/App.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

namespace KestControls {

namespace {

// Reads a coordinate through QVariant's own conversion, so the text "120" counts as 120 while
// "abc" gives nothing.
std::optional<double> numberOf(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    // NaN must be stopped here because clamp would let it through.
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    // Kept within what a float holds; the host clamps screen places further.
    return std::clamp(number, -1e9, 1e9);
}

} // namespace

void applyInputBoxArguments(frmKestInputBox& form, const InputBoxArguments& arguments)
{
    form.Load();
    skipOnError([&] { form.lblmess().Caption(arguments.Prompt); });
    skipOnError([&] { form.Caption(arguments.Title.isEmpty() ? App::EXEName() : arguments.Title); });
    skipOnError([&] { form.txtValue().Text(arguments.Value); });
    if (!arguments.PasswordChar.isEmpty())
        skipOnError([&] { form.txtValue().PasswordChar(arguments.PasswordChar); });

    // Both coordinates, or the middle of the screen. A coordinate that is no number counts as
    // not given.
    const std::optional<double> left = numberOf(arguments.Xpos);
    const std::optional<double> top = numberOf(arguments.Ypos);
    if (left && top) {
        skipOnError([&] { form.Left(float(*left)); });
        skipOnError([&] { form.Top(float(*top)); });
    } else {
        skipOnError([&] { form.Top((Screen::Height() - form.Height()) / 2); });
        skipOnError([&] { form.Left((Screen::Width() - form.Width()) / 2); });
    }

    const int icon = arguments.IconType ? int(*arguments.IconType) : 0;
    if (arguments.CustomIcon) {
        skipOnError([&] { form.imgIcon().Picture(arguments.CustomIcon); });
    } else if (icon >= 1 && icon <= 9) {
        skipOnError([&] { form.imgIcon().Picture(form.imlIcons().ListImages()(icon).Picture()); });
    } else {
        form.imgIcon().Visible(false);
        skipOnError([&] { form.lblmess().Left(frmKestInputBox::PromptLeftWithoutIcon); });
    }

    if (arguments.SystemModal)
        form.SystemModal(true);
    form.AutoCloseAfterSecs(arguments.AutoCloseAfterSecs);
    form.Language(arguments.Language);
}

QImage renderInputBox(const InputBoxArguments& arguments, const InputBoxLook& look)
{
    frmKestInputBox form;
    if (look.Font)
        form.lblmess().Font(look.Font);
    if (look.ForeColour)
        form.lblmess().ForeColor(*look.ForeColour);
    if (look.BackColour)
        form.BackColor(*look.BackColour);
    applyInputBoxArguments(form, arguments);
    QImage image = form.preview();
    form.Unload();
    return image;
}

class UIInputBox::Private {
public:
    frmKestInputBox& held()
    {
        if (!form)
            form = std::make_unique<frmKestInputBox>();
        return *form;
    }

    // Null between the end of a Show and the next call of held().
    std::unique_ptr<frmKestInputBox> form;
    QString returnValue;
    // True while the modal loop runs; it makes a nested Show return at once.
    bool showing = false;
};

UIInputBox::UIInputBox(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->held();
}

UIInputBox::~UIInputBox() = default;

QString UIInputBox::ReturnValue() const
{
    return d->returnValue;
}
void UIInputBox::ReturnValue(const QString& value)
{
    d->returnValue = value;
}

// Although const, this may build a new form, since constness does not reach through the pointer d.
std::shared_ptr<StdFont> UIInputBox::Font() const
{
    return d->held().lblmess().Font();
}
void UIInputBox::Font(const std::shared_ptr<StdFont>& font)
{
    d->held().lblmess().Font(font);
}

void UIInputBox::ForeColour(OLE_COLOR color)
{
    d->held().lblmess().ForeColor(color);
}
OLE_COLOR UIInputBox::ForeColor() const
{
    return d->held().lblmess().ForeColor();
}
void UIInputBox::BackColour(OLE_COLOR color)
{
    d->held().BackColor(color);
}
OLE_COLOR UIInputBox::BackColor() const
{
    return d->held().BackColor();
}

void UIInputBox::Hide()
{
    // Looks at the form directly, as held() would build one just to hide it. A dialog hidden this
    // way has no OK response, which Show reports as cancelled.
    if (d->form)
        d->form->Hide();
}

KestInputBoxResponse UIInputBox::Show(const QString& Prompt, const QString& Title, QString* Value,
    const QVariant& Xpos, const QVariant& Ypos, std::optional<KestInputBoxIcon> IconType, bool SystemModal,
    int32_t AutoCloseAfterSecs, const std::shared_ptr<StdPicture>& CustomIcon, const QString& PasswordChar,
    UILanguage Language)
{
    // A Show called while this object's dialog is up (from a handler running inside it) would
    // pull that dialog from under the running one: it answers cancelled and leaves it alone.
    if (d->showing) {
        if (Value)
            Value->clear();
        return KestInputBoxResponse::InputCancelled;
    }

    frmKestInputBox& form = d->held();
    applyInputBoxArguments(form,
        { Prompt, Title, Value ? *Value : QString(), Xpos, Ypos, IconType, SystemModal, AutoCloseAfterSecs,
            CustomIcon, PasswordChar, Language });

    const QPointer<UIInputBox> self(this);
    d->showing = true;
    skipOnError([&] { form.Show(Form::vbModal); });
    if (!self) {
        // The object was released while its dialog was up (which released the dialog too).
        if (Value)
            Value->clear();
        return KestInputBoxResponse::InputCancelled;
    }
    d->showing = false;

    const bool accepted = form.Response() == 1;
    d->returnValue = accepted ? form.ReturnValue() : QString();
    if (Value)
        *Value = d->returnValue;
    skipOnError([&] { form.Unload(); });
    d->form.reset();
    return accepted ? KestInputBoxResponse::InputOK : KestInputBoxResponse::InputCancelled;
}

} // namespace KestControls
