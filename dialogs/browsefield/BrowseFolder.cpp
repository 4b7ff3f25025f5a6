// SPDX-License-Identifier: MIT
#include "dialogs/browsefield/BrowseFolder.h"

#include "browse/filesystem/FileSystemMod.h"
#include "foundation/host/children/TextBox.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "foundation/host/services/folderbrowsing/FolderBrowsingService.h"

namespace KestControls {

namespace {

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

constexpr OLE_COLOR kWindowText = 0x80000008;

} // namespace

class BrowseFolder::Private {
public:
    SpecialFolders rootFolder = SpecialFolders::BFDesktop;
    QString customRootFolder;
    QString text;
    bool domain = false;
    bool returnAncestors = false;
    bool returnFSDirs = true;
    // The box text last handled, the text as typed behind it (before Proper changed its case),
    // and a guard while the box is written back.
    QString handledBoxText;
    QString typedText;
    bool handlingBox = false;
};

BrowseFolder::BrowseFolder(QWidget* parent, Creation how)
    : BrowseField(parent, QStringLiteral("txtFolder"), MinimumWidth)
    , d(std::make_unique<Private>())
{
    Caption(DefaultCaption);
    resize(Screen::pixelsX(2400), Screen::pixelsY(315));
    initialize(how);
}

BrowseFolder::~BrowseFolder()
{
    terminate();
}

// ---- Properties ---------------------------------------------------------------------------------

SpecialFolders BrowseFolder::RootFolder() const
{
    return d->rootFolder;
}
void BrowseFolder::RootFolder(SpecialFolders folder)
{
    d->rootFolder = folder;
    emit PropertyChanged(key("RootFolder"));
}

QString BrowseFolder::CustomRootFolder() const
{
    return d->customRootFolder;
}
void BrowseFolder::CustomRootFolder(const QString& folder)
{
    d->customRootFolder = folder;
    emit PropertyChanged(key("CustomRootFolder"));
}

QString BrowseFolder::Text() const
{
    return d->text;
}
void BrowseFolder::Text(const QString& text)
{
    setText(text, true);
}

bool BrowseFolder::Domain() const
{
    return d->domain;
}
void BrowseFolder::Domain(bool domain)
{
    d->domain = domain;
    emit PropertyChanged(key("Domain"));
}

bool BrowseFolder::ReturnAncestors() const
{
    return d->returnAncestors;
}
void BrowseFolder::ReturnAncestors(bool returnAncestors)
{
    d->returnAncestors = returnAncestors;
    emit PropertyChanged(key("ReturnAncestors"));
}

bool BrowseFolder::ReturnFSDirs() const
{
    return d->returnFSDirs;
}
void BrowseFolder::ReturnFSDirs(bool returnFSDirs)
{
    d->returnFSDirs = returnFSDirs;
    emit PropertyChanged(key("ReturnFSDirs"));
}

void BrowseFolder::properChanged()
{
    setText(d->text, true);
}

// ---- Text ---------------------------------------------------------------------------------------

void BrowseFolder::setText(const QString& text, bool write)
{
    d->typedText = text;
    d->text = Proper() ? FileSystemMod::ProperPath(text) : text;
    if (write) {
        d->handlingBox = true;
        writeBox(d->text);
        d->handlingBox = false;
        d->handledBoxText = textBox().Text();
    }
    emit PropertyChanged(key("Text"));
    QString changed = d->text;
    emit Change(changed);
}

void BrowseFolder::boxTextChanged(const QString& boxText)
{
    if (d->handlingBox || boxText == d->handledBoxText)
        return;
    // The edit is replayed on the text as typed, so that a path typed in capitals one key at a
    // time keeps counting as capitals after the box showed its proper form ("/WI" shown as
    // "/Wi", then "N" typed). The box and the typed text differ only in case.
    QString typed = boxText;
    const QString& shown = d->handledBoxText;
    if (d->typedText.size() == shown.size()) {
        qsizetype prefix = 0;
        while (prefix < shown.size() && prefix < boxText.size() && shown[prefix] == boxText[prefix])
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < shown.size() - prefix && suffix < boxText.size() - prefix
            && shown[shown.size() - 1 - suffix] == boxText[boxText.size() - 1 - suffix])
            ++suffix;
        typed = d->typedText.left(prefix) + boxText.mid(prefix, boxText.size() - prefix - suffix)
            + d->typedText.right(suffix);
    }
    // Written back, so that a path typed in capitals shows in its proper form at once.
    setText(typed, true);
    d->handledBoxText = textBox().Text();
}

// ---- The dialog ---------------------------------------------------------------------------------

int32_t BrowseFolder::rootFolderNumber(SpecialFolders folder)
{
    switch (folder) {
    case SpecialFolders::BFCustom:
    case SpecialFolders::BFDesktop:
        return 0;
    case SpecialFolders::BFMyComputer:
        return 17;
    case SpecialFolders::BFMyDocuments:
        return 5;
    case SpecialFolders::BFNetwork:
        return 18;
    case SpecialFolders::BFProgramGroups:
        return 2;
    case SpecialFolders::BFFavorites:
        return 6;
    case SpecialFolders::BFRecent:
        return 8;
    }
    return 0;
}

int32_t BrowseFolder::browseFlags() const
{
    int32_t flags = BrowseFlags::StatusText;
    if (d->domain)
        flags += BrowseFlags::DontGoBelowDomain;
    if (d->returnAncestors)
        flags += BrowseFlags::ReturnFSAncestors;
    if (d->returnFSDirs)
        flags += BrowseFlags::ReturnOnlyFSDirs;
    return flags;
}

bool BrowseFolder::Show()
{
    std::variant<int32_t, QString> root = rootFolderNumber(d->rootFolder);
    if (d->rootFolder == SpecialFolders::BFCustom && !d->customRootFolder.isEmpty())
        root = d->customRootFolder;
    const QString chosen
        = FileSystemMod::BrowseForFolder(this, browseFlags(), Caption(), d->text, root, Proper());
    if (chosen.isEmpty())
        return false;
    setText(chosen, true);
    QString selected = d->text;
    emit Click(selected);
    return true;
}

void BrowseFolder::buttonClicked()
{
    emit Dropdown();
    Show();
}

void BrowseFolder::altDownPressed()
{
    Show();
}

// ---- Lifecycle ----------------------------------------------------------------------------------

void BrowseFolder::UserControl_InitProperties()
{
    textBox().ForeColor(Ambient().ForeColor());
    Font(Ambient().Font());
    setText(QString(), true);
}

void BrowseFolder::UserControl_ReadProperties(PropertyBag& bag)
{
    BackColor(bag.ReadProperty(key("BackColor"), TextBox::DefaultBackColor));
    Enabled(bag.ReadProperty(key("Enabled"), true));
    ForeColor(bag.ReadProperty(key("ForeColor"), Ambient().ForeColor()));
    Font(bag.ReadProperty(key("Font"), Ambient().Font()));
    RootFolder(SpecialFolders(bag.ReadProperty(key("RootFolder"), int32_t(1))));
    CustomRootFolder(bag.ReadProperty(key("CustomRootFolder"), ""));
    setText(bag.ReadProperty(key("Text"), ""), true);
    Caption(bag.ReadProperty(key("Caption"), DefaultCaption));
    Domain(bag.ReadProperty(key("Domain"), false));
    ReturnAncestors(bag.ReadProperty(key("ReturnAncestors"), false));
    ReturnFSDirs(bag.ReadProperty(key("ReturnFSDirs"), true));
    Proper(bag.ReadProperty(key("Proper"), false));
    Locked(bag.ReadProperty(key("Locked"), false));
    ToolTipText(bag.ReadProperty(key("ToolTipText"), ""));
    // The selection comes back from its length and start; the stored selected text is already
    // part of Text, so it is not typed in again (that would repeat it).
    const int32_t selLength = bag.ReadProperty(key("SelLength"), int32_t(0));
    const int32_t selStart = bag.ReadProperty(key("SelStart"), int32_t(0));
    bag.ReadProperty(key("SelText"), "");
    textBox().SelStart(std::max(selStart, 0));
    textBox().SelLength(std::max(selLength, 0));
    DropdownPicture(bag.ReadProperty(key("DropdownPicture"), std::shared_ptr<StdPicture>()));
    MaskColor(bag.ReadProperty(key("MaskColor"), DefaultMaskColor));
}

void BrowseFolder::UserControl_WriteProperties(PropertyBag& bag)
{
    bag.WriteProperty(key("BackColor"), BackColor(), TextBox::DefaultBackColor);
    bag.WriteProperty(key("Enabled"), Enabled(), true);
    bag.WriteProperty(key("ForeColor"), ForeColor(), kWindowText);
    bag.WriteProperty(key("Font"), Font(), Ambient().Font());
    bag.WriteProperty(key("RootFolder"), int32_t(d->rootFolder), int32_t(1));
    bag.WriteProperty(key("CustomRootFolder"), d->customRootFolder, QString());
    bag.WriteProperty(key("Text"), d->text, QString());
    bag.WriteProperty(key("Caption"), Caption(), DefaultCaption);
    bag.WriteProperty(key("Domain"), d->domain, false);
    bag.WriteProperty(key("ReturnAncestors"), d->returnAncestors, false);
    bag.WriteProperty(key("ReturnFSDirs"), d->returnFSDirs, true);
    bag.WriteProperty(key("Proper"), Proper(), false);
    bag.WriteProperty(key("Locked"), Locked(), false);
    bag.WriteProperty(key("ToolTipText"), ToolTipText(), QString());
    bag.WriteProperty(key("SelLength"), SelLength(), int32_t(0));
    bag.WriteProperty(key("SelStart"), SelStart(), int32_t(0));
    bag.WriteProperty(key("SelText"), SelText(), QString());
    bag.WriteProperty(key("DropdownPicture"), DropdownPicture());
    bag.WriteProperty(key("MaskColor"), MaskColor(), DefaultMaskColor);
}

} // namespace KestControls
