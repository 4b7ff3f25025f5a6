// SPDX-License-Identifier: MIT
#include "dialogs/about/PropFileName.h"

#include "foundation/commoncontrols/CommonDialog.h"
#include "foundation/core/KestError.h"
#include "foundation/host/children/Label.h"
#include "foundation/host/contract/ExtenderObject.h"
#include "foundation/host/contract/StdFont.h"
#include "input/textbox/KestTextBox.h"

#include <QScopedValueRollback>
#include <QVariant>

namespace KestControls {

namespace {

// Leading and trailing blanks (spaces) only, as the host's Trim removes them.
QString trimBlanks(const QString& text)
{
    // first and last bound the kept text as a half-open range. For "  a.gif " (8 characters) they
    // end at 2 and 7, and mid(2, 5) gives "a.gif". Tabs and inner blanks stay.
    qsizetype first = 0, last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    // Stops at first, so a text of blanks alone yields an empty string.
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

// The property is reached by name through Qt's meta-object system, so the page needs no knowledge
// of the control's class.
constexpr char kFileName[] = "FileName";

} // namespace

// Creates the page's children with the page as parent and keeps plain pointers to them, plus the
// flag that tells loading a value apart from editing it.
class PropFileName::Private {
public:
    explicit Private(PropFileName* page)
        : lblPathName(new Label(page))
        , txtFileName(new KestTextBox(page))
        , commonDialog(new CommonDialog(page))
    {
        lblPathName->setObjectName(QStringLiteral("lblPathName"));
        lblPathName->Caption(QStringLiteral("File Path Name:"));
        lblPathName->Move(120, 120, 4800, 255);
        txtFileName->setObjectName(QStringLiteral("txtFileName"));
        auto font = std::make_shared<StdFont>();
        font->Name(QStringLiteral("MS Sans Serif"));
        font->Size(8.25f);
        txtFileName->Font(font);
        // Turns on the button whose ButtonClick opens the file dialog.
        txtFileName->Button(true);
        txtFileName->Extender().Move(120, 390, 4800, 315);
        commonDialog->setObjectName(QStringLiteral("CommonDialog1"));
    }

    Label* lblPathName;
    KestTextBox* txtFileName;
    CommonDialog* commonDialog;
    // True only while PropertyPage_SelectionChanged fills the box.
    bool showingSelection = false;
};

PropFileName::PropFileName(QWidget* parent)
    : PropertyPage(parent)
    , d(std::make_unique<Private>(this))
{
    setObjectName(QStringLiteral("PropFileName"));
    Caption(QStringLiteral("File Name"));
    setMinimumSize(340, 60);
    // Without the flag, merely showing a control's file name would mark the page as changed.
    connect(d->txtFileName, &KestTextBox::Change, this, [this] {
        if (!d->showingSelection)
            Changed(true);
    });
    connect(d->txtFileName, &KestTextBox::ButtonClick, this, [this] { txtFileName_ButtonClick(); });
}

PropFileName::~PropFileName() = default;

Label& PropFileName::lblPathName() const
{
    return *d->lblPathName;
}
KestTextBox& PropFileName::txtFileName() const
{
    return *d->txtFileName;
}
CommonDialog& PropFileName::commonDialog() const
{
    return *d->commonDialog;
}

void PropFileName::PropertyPage_SelectionChanged()
{
    // With nothing selected the box keeps its present text.
    QObject* control = firstSelected();
    if (!control)
        return;
    // Set before the text is assigned, because that assignment can raise Change. The rollback
    // restores the flag on every way out, including an exception.
    const QScopedValueRollback showing(d->showingSelection, true);
    // A control without this property gives an invalid QVariant, whose string is empty, so the box
    // is cleared.
    skipOnError([&] { d->txtFileName->Text(control->property(kFileName).toString()); });
}

void PropFileName::PropertyPage_ApplyChanges()
{
    QObject* control = firstSelected();
    // setProperty() with an undeclared name would add a dynamic property to the object, so
    // controls that do not declare FileName are left alone.
    if (!control || control->metaObject()->indexOfProperty(kFileName) < 0)
        return;
    // The blanks are removed only from the value written; the box still shows what was typed.
    control->setProperty(kFileName, trimBlanks(d->txtFileName->Text()));
}

void PropFileName::txtFileName_ButtonClick()
{
    CommonDialog& dialog = *d->commonDialog;
    try {
        // Makes Cancel raise a KestError, which the catch below turns into a plain return. Any
        // other KestError from these calls ends the same way.
        dialog.CancelError(true);
        dialog.Flags(FileDialogFlags::LongNames | FileDialogFlags::FileMustExist);
        dialog.DialogTitle(QStringLiteral("Select GIF File"));
        dialog.Filter(QStringLiteral("GIF Files (*.gif)|*.gif|All Files (*.*)|*.*"));
        dialog.DefaultExt(QStringLiteral("exe"));
        const QString current = d->txtFileName->Text();
        if (!current.isEmpty())
            dialog.FileName(current);
        dialog.ShowOpen();
    } catch (const KestError&) {
        return; // cancelled: the box keeps its text
    }
    // Set directly rather than left to the Change signal, so a pick counts as a change even if the
    // chosen name equals the text already in the box.
    Changed(true);
    d->txtFileName->Text(dialog.FileName());
}

} // namespace KestControls
