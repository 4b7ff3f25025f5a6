// SPDX-License-Identifier: MIT
#include "dialogs/browsefield/BrowseFile.h"

#include "browse/filesystem/FileSystemMod.h"
#include "foundation/host/children/TextBox.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/filedialog/FileDialogService.h"

namespace KestControls {

namespace {

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

constexpr int32_t kOpenFlags = FileDialogFlags::FileMustExist | FileDialogFlags::HideReadOnly;
constexpr int32_t kSaveFlags
    = FileDialogFlags::CreatePrompt | FileDialogFlags::HideReadOnly | FileDialogFlags::OverwritePrompt;
constexpr OLE_COLOR kWindowText = 0x80000008;

} // namespace

class BrowseFile::Private {
public:
    QString text;
    DialogType dialogType = DialogType::OpenFile;
    QString filter = DefaultFilter + QLatin1Char('|');
    QString path;
    QString fileName;
    int32_t filterIndex = 1;
    bool includePath = true;
    QString file;
};

BrowseFile::BrowseFile(QWidget* parent, Creation how)
    : BrowseField(parent, QStringLiteral("txtFile"), MinimumWidth)
    , d(std::make_unique<Private>())
{
    Caption(DefaultCaption);
    resize(Screen::pixelsX(2400), Screen::pixelsY(315));
    initialize(how);
}

BrowseFile::~BrowseFile()
{
    terminate();
}

// ---- Properties ---------------------------------------------------------------------------------

QString BrowseFile::Text() const
{
    return d->text;
}
void BrowseFile::Text(const QString& text)
{
    setText(text, true);
}

DialogType BrowseFile::FileDialogType() const
{
    return d->dialogType;
}
void BrowseFile::FileDialogType(DialogType type)
{
    d->dialogType = type;
    emit PropertyChanged(key("FileDialogType"));
}

QString BrowseFile::Filter() const
{
    return d->filter;
}
void BrowseFile::Filter(const QString& filter)
{
    d->filter = filter.endsWith(QLatin1Char('|')) ? filter : filter + QLatin1Char('|');
    if (d->filterIndex > filterPairs())
        d->filterIndex = filterPairs();
    emit PropertyChanged(key("Filter"));
}

int32_t BrowseFile::filterPairs() const
{
    return int32_t(d->filter.split(QLatin1Char('|')).size() / 2);
}

QString BrowseFile::Path() const
{
    return d->path;
}
void BrowseFile::Path(const QString& path)
{
    d->path = Proper() ? FileSystemMod::ProperPath(path) : path;
    emit PropertyChanged(key("Path"));
}

QString BrowseFile::FileName() const
{
    return d->fileName;
}
void BrowseFile::FileName(const QString& fileName)
{
    d->fileName = Proper() ? FileSystemMod::ProperPath(fileName) : fileName;
    emit PropertyChanged(key("FileName"));
}

int32_t BrowseFile::FilterIndex() const
{
    return d->filterIndex;
}
void BrowseFile::FilterIndex(int32_t index)
{
    d->filterIndex = std::min(index, filterPairs());
    emit PropertyChanged(key("FilterIndex"));
}

bool BrowseFile::IncludePath() const
{
    return d->includePath;
}
void BrowseFile::IncludePath(bool includePath)
{
    d->includePath = includePath;
    emit PropertyChanged(key("IncludePath"));
    applySelection(d->file, d->path, d->fileName);
}

QString BrowseFile::file() const
{
    return d->file;
}
void BrowseFile::file(const QString& fullName)
{
    d->file = fullName;
    emit PropertyChanged(key("File"));
}

void BrowseFile::properChanged()
{
    applySelection(d->file, d->path, d->fileName);
}

// ---- Text and selection -------------------------------------------------------------------------

void BrowseFile::setText(const QString& text, bool write)
{
    if (text == d->text)
        return;
    d->text = Proper() ? FileSystemMod::ProperPath(text) : text;
    if (write)
        writeBox(d->text);
    emit PropertyChanged(key("Text"));
    QString changed = d->text;
    emit Change(changed);
}

void BrowseFile::boxTextChanged(const QString& boxText)
{
    if (boxText != d->text)
        setText(boxText, false);
}

void BrowseFile::applySelection(QString fullName, QString path, QString fileName)
{
    if (Proper()) {
        fullName = FileSystemMod::ProperPath(fullName);
        path = FileSystemMod::ProperPath(path);
        fileName = FileSystemMod::ProperPath(fileName);
    }
    d->file = fullName;
    d->path = path;
    d->fileName = fileName;
    emit PropertyChanged(key("File"));
    emit PropertyChanged(key("Path"));
    emit PropertyChanged(key("FileName"));
    setText(d->includePath ? d->file : d->fileName, true);
    QString chosenFile = d->file, chosenPath = d->path, chosenName = d->fileName;
    emit Click(chosenFile, chosenPath, chosenName);
}

// ---- The dialog ---------------------------------------------------------------------------------

void BrowseFile::openDialog()
{
    emit Dropdown();
    FileDialogService::Request request;
    const bool open = d->dialogType == DialogType::OpenFile;
    request.kind = open ? FileDialogService::Kind::Open : FileDialogService::Kind::Save;
    request.title = Caption();
    const FileDialogService::NameFilters named = FileDialogService::filtersFromList(d->filter);
    request.filters = named.filters;
    request.filterIndex = named.filterOf(d->filterIndex - 1);
    request.fileName = d->fileName;
    request.initialFolder = d->path;
    request.flags = open ? kOpenFlags : kSaveFlags;
    const std::optional<FileDialogService::Answer> answer
        = Services::get<FileDialogService>().show(request, this);
    if (!answer || answer->fileName.isEmpty())
        return;
    const QString fullName = answer->fileName;
    const qsizetype nameAt = fullName.lastIndexOf(QLatin1Char('/')) + 1;
    applySelection(fullName, FileSystemMod::StripBackslash(fullName.left(nameAt)), fullName.mid(nameAt));
    const int chosen = named.pairOf(answer->filterIndex) + 1;
    if (chosen != d->filterIndex)
        FilterIndex(chosen);
}

void BrowseFile::buttonClicked()
{
    openDialog();
}

void BrowseFile::altDownPressed()
{
    openDialog();
}

// ---- Lifecycle ----------------------------------------------------------------------------------

void BrowseFile::UserControl_InitProperties()
{
    textBox().ForeColor(Ambient().ForeColor());
    Font(Ambient().Font());
    applySelection(d->file, d->path, d->fileName);
}

void BrowseFile::UserControl_ReadProperties(PropertyBag& bag)
{
    BackColor(bag.ReadProperty(key("BackColor"), TextBox::DefaultBackColor));
    ForeColor(bag.ReadProperty(key("ForeColor"), Ambient().ForeColor()));
    Locked(bag.ReadProperty(key("Locked"), false));
    ToolTipText(bag.ReadProperty(key("ToolTipText"), ""));
    Enabled(bag.ReadProperty(key("Enabled"), true));
    Font(bag.ReadProperty(key("Font"), Ambient().Font()));
    MaskColor(bag.ReadProperty(key("MaskColor"), DefaultMaskColor));
    DropdownPicture(bag.ReadProperty(key("DropdownPicture"), std::shared_ptr<StdPicture>()));
    Caption(bag.ReadProperty(key("Caption"), DefaultCaption));
    // Proper and IncludePath are stored without applying: the selection is applied once, last.
    storeProper(bag.ReadProperty(key("Proper"), false));
    FileDialogType(DialogType(bag.ReadProperty(key("FileDialogType"), int32_t(0))));
    Filter(bag.ReadProperty(key("Filter"), DefaultFilter));
    FilterIndex(bag.ReadProperty(key("FilterIndex"), int32_t(1)));
    d->includePath = bag.ReadProperty(key("IncludePath"), true);
    Path(bag.ReadProperty(key("Path"), ""));
    FileName(bag.ReadProperty(key("FileName"), ""));
    file(bag.ReadProperty(key("File"), ""));
    applySelection(d->file, d->path, d->fileName);
}

void BrowseFile::UserControl_WriteProperties(PropertyBag& bag)
{
    bag.WriteProperty(key("BackColor"), BackColor(), TextBox::DefaultBackColor);
    bag.WriteProperty(key("ForeColor"), ForeColor(), kWindowText);
    bag.WriteProperty(key("Locked"), Locked(), false);
    bag.WriteProperty(key("ToolTipText"), ToolTipText(), QString());
    bag.WriteProperty(key("Enabled"), Enabled(), true);
    bag.WriteProperty(key("Font"), Font(), Ambient().Font());
    bag.WriteProperty(key("MaskColor"), MaskColor(), DefaultMaskColor);
    bag.WriteProperty(key("DropdownPicture"), DropdownPicture());
    bag.WriteProperty(key("Caption"), Caption(), DefaultCaption);
    bag.WriteProperty(key("Proper"), Proper(), false);
    bag.WriteProperty(key("FileDialogType"), int32_t(d->dialogType), int32_t(0));
    bag.WriteProperty(key("Filter"), d->filter, DefaultFilter + QLatin1Char('|'));
    bag.WriteProperty(key("FilterIndex"), d->filterIndex, int32_t(1));
    bag.WriteProperty(key("IncludePath"), d->includePath, true);
    bag.WriteProperty(key("Path"), d->path, QString());
    bag.WriteProperty(key("FileName"), d->fileName, QString());
    bag.WriteProperty(key("File"), d->file, QString());
}

} // namespace KestControls
