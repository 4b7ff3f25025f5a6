// SPDX-License-Identifier: MIT
#include "foundation/host/pages/StandardFontPage.h"

#include "foundation/core/KestError.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/pages/PropertySheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMetaProperty>
#include <QScopedValueRollback>
#include <QVBoxLayout>
#include <map>

namespace KestControls {

namespace {

using FontRef = std::shared_ptr<StdFont>;

// Passes a property only when it can be written and its declared type is exactly FontRef.
// PropertyPage_SelectionChanged uses the test to fill the list and PropertyPage_ApplyChanges
// repeats it on each target, so a property of the same name but another type is never written.
bool isFontProperty(const QMetaProperty& property)
{
    return property.isWritable() && property.metaType() == QMetaType::fromType<FontRef>();
}

// Six significant digits without trailing zeros hide the noise of float: 12 gives "12", 8.25 gives
// "8.25", and the float nearest 8.1 gives "8.1".
QString sizeText(float points)
{
    return QString::number(double(points), 'g', 6);
}

// Controls list this page by its page type name.
const bool registeredPageType = [] {
    // Runs while the constant below is being initialised, so no other code has to call it. The
    // widget passed in becomes the new page's parent.
    PropertySheet::registerPageType(
        QStringLiteral("StandardFont"), [](QWidget* parent) { return new StandardFontPage(parent); });
    // The value is of no interest; it only lets the registration run as an initialiser.
    return true;
}();

} // namespace

// Holds the page's widgets and one working copy per font property. A selection change fills
// `entries`, an edit signal alters the entry of the chosen row, and applying writes the edited
// entries back to the controls. The text of a list row is the key into `entries`, so the two must
// be filled and cleared together.
class StandardFontPage::Private {
public:
    // A property's font as the page shows it: a copy, so the control's own font changes only
    // when the page is applied; the size stays text until then, so a bad entry is refused there.
    struct Entry {
        // Not null once listed: a property without a font gets a fresh StdFont instead.
        FontRef font;
        QString size;
        // Set by the first user edit and cleared after a successful apply. Entries without it are
        // neither checked nor written.
        bool edited = false;
    };

    QListWidget* properties = nullptr;
    QComboBox* name = nullptr;
    QComboBox* size = nullptr;
    QCheckBox* bold = nullptr;
    QCheckBox* italic = nullptr;
    QCheckBox* underline = nullptr;
    QCheckBox* strikethrough = nullptr;
    std::map<QString, Entry> entries;
    // True while code, not the user, is filling the editors. The edit handlers return early then,
    // otherwise merely showing a font would mark it as edited.
    bool showingSelection = false;

    // Looks the chosen row up in `entries`. Returns nullptr when no row is current or the map has
    // no such name; the pointer holds until `entries` is cleared.
    Entry* current()
    {
        const QListWidgetItem* item = properties->currentItem();
        if (!item)
            return nullptr;
        const auto found = entries.find(item->text());
        return found == entries.end() ? nullptr : &found->second;
    }

    // Copies the chosen entry into the editors, or blanks and disables them when there is none.
    void showCurrent()
    {
        // Puts back the former value rather than false, so a call from
        // PropertyPage_SelectionChanged leaves the flag set until that method ends.
        const QScopedValueRollback showing(showingSelection, true);
        const Entry* entry = current();
        for (QWidget* editor :
            std::initializer_list<QWidget*> { name, size, bold, italic, underline, strikethrough })
            editor->setEnabled(entry != nullptr);
        if (!entry) {
            name->setEditText(QString());
            size->setEditText(QString());
            for (QCheckBox* box : { bold, italic, underline, strikethrough })
                box->setChecked(false);
            return;
        }
        name->setEditText(entry->font->Name());
        // The text as typed, not the font's size, so an unfinished entry such as "1x" is still
        // there after the user looks at another property and comes back.
        size->setEditText(entry->size);
        bold->setChecked(entry->font->Bold());
        italic->setChecked(entry->font->Italic());
        underline->setChecked(entry->font->Underline());
        strikethrough->setChecked(entry->font->Strikethrough());
    }
};

StandardFontPage::StandardFontPage(QWidget* parent)
    : PropertyPage(parent)
    , d(std::make_unique<Private>())
{
    Caption(QStringLiteral("Font"));

    d->properties = new QListWidget(this);
    d->properties->setObjectName(QStringLiteral("lstProperties"));
    d->name = new QComboBox(this);
    d->name->setObjectName(QStringLiteral("cboName"));
    d->name->setEditable(true);
    // Typed text is taken as a value but does not join the drop-down list when Enter is pressed.
    d->name->setInsertPolicy(QComboBox::NoInsert);
    d->name->addItems(QFontDatabase::families());
    d->size = new QComboBox(this);
    d->size->setObjectName(QStringLiteral("cboSize"));
    d->size->setEditable(true);
    d->size->setInsertPolicy(QComboBox::NoInsert);
    // Only suggestions: the box is editable, so 8.25 can be typed as well.
    for (int points : { 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72 })
        d->size->addItem(QString::number(points));
    d->bold = new QCheckBox(QStringLiteral("Bold"), this);
    d->italic = new QCheckBox(QStringLiteral("Italic"), this);
    d->underline = new QCheckBox(QStringLiteral("Underline"), this);
    d->strikethrough = new QCheckBox(QStringLiteral("Strikethrough"), this);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Font:"), d->name);
    form->addRow(QStringLiteral("Size:"), d->size);
    auto* effects = new QVBoxLayout;
    for (QCheckBox* box : { d->bold, d->italic, d->underline, d->strikethrough })
        effects->addWidget(box);
    form->addRow(QStringLiteral("Effects:"), effects);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Properties:"), this));
    left->addWidget(d->properties, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(form, 2);

    connect(d->properties, &QListWidget::currentRowChanged, this, [this] { d->showCurrent(); });
    // Each edit goes into the chosen property's copy; what the page itself shows does not count.
    const auto edit = [this](auto change) {
        // Wraps `change` in a handler that takes whatever arguments the signal carries, so text
        // and check box signals share one guard. The entry is looked up when the signal fires, not
        // when it is connected, so the edit goes to the row chosen at that moment.
        return [this, change](auto&&... args) {
            Private::Entry* entry = d->current();
            if (d->showingSelection || !entry)
                return;
            change(*entry, args...);
            entry->edited = true;
            Changed(true);
        };
    };
    connect(d->name, &QComboBox::editTextChanged, this,
        edit([](Private::Entry& e, const QString& text) { e.font->Name(text); }));
    // Only the text is stored; turning it into a number waits for PropertyPage_ApplyChanges,
    // because half-typed sizes pass through here on each keystroke.
    connect(d->size, &QComboBox::editTextChanged, this,
        edit([](Private::Entry& e, const QString& text) { e.size = text; }));
    connect(d->bold, &QCheckBox::toggled, this, edit([](Private::Entry& e, bool on) { e.font->Bold(on); }));
    connect(
        d->italic, &QCheckBox::toggled, this, edit([](Private::Entry& e, bool on) { e.font->Italic(on); }));
    connect(d->underline, &QCheckBox::toggled, this,
        edit([](Private::Entry& e, bool on) { e.font->Underline(on); }));
    connect(d->strikethrough, &QCheckBox::toggled, this,
        edit([](Private::Entry& e, bool on) { e.font->Strikethrough(on); }));
}

// Defined here because std::unique_ptr needs the complete Private to delete it, and the header
// only declares that class.
StandardFontPage::~StandardFontPage() = default;

QListWidget* StandardFontPage::propertyList() const
{
    return d->properties;
}
QComboBox* StandardFontPage::nameBox() const
{
    return d->name;
}
QComboBox* StandardFontPage::sizeBox() const
{
    return d->size;
}
QCheckBox* StandardFontPage::boldBox() const
{
    return d->bold;
}
QCheckBox* StandardFontPage::italicBox() const
{
    return d->italic;
}
QCheckBox* StandardFontPage::underlineBox() const
{
    return d->underline;
}
QCheckBox* StandardFontPage::strikethroughBox() const
{
    return d->strikethrough;
}

// Rebuilds the list and the copies from the first selected control. Edits not yet applied are
// dropped. With nothing selected the list stays empty and the editors end up disabled.
void StandardFontPage::PropertyPage_SelectionChanged()
{
    const QScopedValueRollback showing(d->showingSelection, true);
    // Emptied before the list, so a row change raised while the list is cleared finds no entry and
    // shows nothing stale.
    d->entries.clear();
    d->properties->clear();
    if (const QObject* control = firstSelected()) {
        const QMetaObject* meta = control->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (!isFontProperty(property))
                continue;
            const FontRef font = property.read(control).value<FontRef>();
            FontRef copy = font ? font->clone() : std::make_shared<StdFont>();
            // Read before the copy is moved into the entry on the next line, which leaves `copy`
            // null.
            const QString size = sizeText(copy->Size());
            d->entries[QLatin1String(property.name())] = { std::move(copy), size, false };
            d->properties->addItem(QLatin1String(property.name()));
        }
    }
    d->properties->setCurrentRow(d->properties->count() > 0 ? 0 : -1);
    // Called directly because setCurrentRow emits nothing when the row does not change, as when
    // the list was empty and stays empty.
    d->showCurrent();
    Changed(false);
}

// Works in two passes: the first turns the size text of every edited entry into a number and
// throws if one fails, the second writes to the controls.
void StandardFontPage::PropertyPage_ApplyChanges()
{
    // Every edited font is checked before any control changes, so a refused size changes nothing.
    for (auto& [name, entry] : d->entries) {
        if (!entry.edited)
            continue;
        bool ok = false;
        // Surrounding blanks are ignored and the decimal sign is a point whatever the locale: "
        // 8.25 " gives 8.25, while "8,25", "big" and an empty text are refused.
        const float points = entry.size.trimmed().toFloat(&ok);
        if (!ok)
            throw KestError(ErrorNumber::InvalidPropertyValue);
        entry.font->Size(points);
    }
    for (auto& [name, entry] : d->entries) {
        if (!entry.edited)
            continue;
        const QByteArray key = name.toLatin1();
        for (const QPointer<QObject>& control : SelectedControls()) {
            // A QPointer turns null when its object is destroyed, so a control deleted since it
            // was selected is skipped.
            if (!control)
                continue;
            const int index = control->metaObject()->indexOfProperty(key.constData());
            if (index < 0 || !isFontProperty(control->metaObject()->property(index)))
                continue;
            // Each control gets a font object of its own.
            control->setProperty(key.constData(), QVariant::fromValue(entry.font->clone()));
        }
        // Cleared only after all controls have been written, so a second apply without new edits
        // writes nothing.
        entry.edited = false;
    }
}

} // namespace KestControls
