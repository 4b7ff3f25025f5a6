// SPDX-License-Identifier: MIT
#include "foundation/host/persistence/FormFile.h"

#include "foundation/core/KestError.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/ExtenderObject.h"
#include "foundation/host/contract/Form.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/UserControl.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "foundation/host/persistence/TypeRegistry.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace KestControls {

namespace {

// These keys are shared by Reader and FormWriter, so that both sides spell them alike. Changing
// one changes the file format, and files already saved would then be refused for an unknown key.
const QString kFormat = QStringLiteral("format");
const QString kVersion = QStringLiteral("version");
const QString kForm = QStringLiteral("form");
const QString kControls = QStringLiteral("controls");
const QString kFormatName = QStringLiteral("kfm");

const QString kCaption = QStringLiteral("caption");
const QString kWidth = QStringLiteral("width");
const QString kHeight = QStringLiteral("height");
const QString kBackColor = QStringLiteral("backColor");
const QString kForeColor = QStringLiteral("foreColor");
const QString kFont = QStringLiteral("font");

const QString kType = QStringLiteral("type");
const QString kName = QStringLiteral("name");
const QString kIndex = QStringLiteral("index");
const QString kLeft = QStringLiteral("left");
const QString kTop = QStringLiteral("top");
const QString kProperties = QStringLiteral("properties");

// Where a control array element keeps its index (a dynamic property, so that saving finds it).
constexpr char kArrayIndexProperty[] = "kestFormFileIndex";

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// One JSON value on one line.
QByteArray compact(const QJsonValue& value)
{
    // QJsonDocument takes only an array or object at its top, so the value is wrapped in an array
    // and the two brackets are cut off again: "abc" becomes ["abc"] and then "abc", with its
    // quotes and escapes kept.
    return QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact).chopped(1).mid(1);
}

QString field(const QString& key)
{
    return QStringLiteral("field ") + quoted(key);
}

// Accepts ASCII letters, digits and underscores only, beginning with a letter, up to
// FormFile::MaxNameLength characters. "Bars_2" passes; "2Bars", "_Bars" and the empty name do not.
// Reader and FormWriter both use it, so a name that can be saved can also be loaded.
bool isIdentifier(const QString& name)
{
    if (name.isEmpty() || name.size() > FormFile::MaxNameLength)
        return false;
    const auto isAsciiLetter = [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    };
    if (!isAsciiLetter(name.front()))
        return false;
    for (QChar c : name) {
        if (!isAsciiLetter(c) && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char('_'))
            return false;
    }
    return true;
}

QString notAName(const QString& name)
{
    return QStringLiteral("%1 is not a control name (a letter, then letters, digits or _, at most %2)")
        .arg(quoted(name))
        .arg(FormFile::MaxNameLength);
}

QString outOfRange(qint64 value, qint64 low, qint64 high)
{
    return QStringLiteral("%1 is out of range (%2 to %3)").arg(value).arg(low).arg(high);
}

// The names on one form: a name belongs to one control, or to the elements of one control
// array, each index once; names match without regard to case.
class NameBook {
public:
    // Empty when the name may be taken, else why not.
    QString take(const QString& name, std::optional<int32_t> index)
    {
        // Folding the case makes "Bars" and "bars" the same entry. If "Bars" with index 0 is
        // taken, "bars" with index 1 joins its array, while "BARS" without an index is refused,
        // and so is a second index 0.
        const QString folded = name.toLower();
        const auto existing = m_names.constFind(folded);
        if (existing == m_names.cend()) {
            m_names.insert(folded, index ? std::optional(QSet<int32_t> { *index }) : std::nullopt);
            return {};
        }
        // Either side lacking an index is a clash: a single control cannot share its name with an
        // array, nor with another single control.
        if (!existing->has_value() || !index)
            return QStringLiteral("name already used by another control");
        if ((*existing)->contains(*index))
            return QStringLiteral("index %1 already used in this control array").arg(*index);
        m_names[folded]->insert(*index);
        return {};
    }

private:
    // Keyed by the lower-case name. An empty optional marks a single control; a set holds the
    // indexes used so far in a control array.
    QHash<QString, std::optional<QSet<int32_t>>> m_names;
};

using FormDescription = FormFileDescription::FormLook;
using ControlDescription = FormFileDescription::Control;

// A control that keeps the controls placed inside it in the form file says so in its class.
bool isContainer(const QObject& control)
{
    // Only the presence of the class info counts, not its value. Class info is inherited, so a
    // class derived from a container is a container too.
    return control.metaObject()->indexOfClassInfo("KestContainer") >= 0;
}

// Turns the bytes of a form file into a FormFileDescription, refusing at the first fault with the
// place where it lies. parseTop checks the frame, then parseForm and parseControls read the two
// parts from the object it returns. No control is created here; FormFile::build reuses the class
// only for refuse and readChecked.
class Reader {
public:
    explicit Reader(const QString& fileName)
        : m_fileName(fileName)
    {
    }

    // Does not return, so the checks in this class need no else branch: code after a failed test
    // is not reached.
    [[noreturn]] void refuse(const QString& place, const QString& reason) const
    {
        throw FormFileError(m_fileName, place, reason);
    }

    // The checks run from general to particular. Format and version come before the unknown keys,
    // so a foreign file or one of another version is reported as such and not as having an odd
    // key. The object returned has an object under "form" and an array under "controls", which the
    // callers rely on.
    QJsonObject parseTop(const QByteArray& data) const
    {
        if (data.size() > FormFile::MaxFileBytes)
            refuse({}, QStringLiteral("file too large (more than %1 bytes)").arg(FormFile::MaxFileBytes));
        // A file of nothing but white space counts as empty, which gives a plainer message than a
        // JSON error would.
        if (data.trimmed().isEmpty())
            refuse({}, QStringLiteral("empty file"));
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(data, &error);
        if (error.error != QJsonParseError::NoError)
            refuse(lineAndColumn(data, error.offset),
                QStringLiteral("not valid JSON (%1)").arg(error.errorString()));
        if (!document.isObject())
            refuse({}, QStringLiteral("expected a JSON object at the top"));
        const QJsonObject top = document.object();
        const QJsonValue format = top.value(kFormat);
        if (format.isUndefined())
            refuse(field(kFormat), QStringLiteral("missing; this is not a form file"));
        if (format != QJsonValue(kFormatName))
            refuse(field(kFormat), QStringLiteral("expected \"kfm\"; this is not a form file"));
        const QJsonValue version = top.value(kVersion);
        if (version.isUndefined())
            refuse(field(kVersion), QStringLiteral("missing"));
        // A version written as text, such as "1", is refused as well, because isDouble is tested
        // first. The message shows the value as it stands in the file, quotes included.
        if (!version.isDouble() || version.toDouble() != FormFile::Version)
            refuse(field(kVersion),
                QStringLiteral("unsupported version %1 (this program reads version %2)")
                    .arg(QString::fromUtf8(compact(version)))
                    .arg(FormFile::Version));
        checkKeys(top, { kFormat, kVersion, kForm, kControls }, {});
        if (!top.value(kForm).isObject())
            refuse(field(kForm), QStringLiteral("expected an object"));
        if (!top.value(kControls).isArray())
            refuse(field(kControls), QStringLiteral("expected an array"));
        return top;
    }

    // Reads the form's own look. Colours and font stay unset when the file does not name them,
    // which lets FormFile::build leave the new form's defaults alone. A missing caption is empty
    // and a missing size is 0.
    FormDescription parseForm(const QJsonObject& object) const
    {
        const QString place = kForm;
        checkKeys(object, { kCaption, kWidth, kHeight, kBackColor, kForeColor, kFont }, place);
        const PropertyBag bag = asBag(object);
        FormDescription form;
        readChecked(
            place,
            [&] {
                form.caption = bag.ReadProperty(kCaption, QString());
                // Presence is asked for separately because 0 is a colour in its own right, black,
                // and could not stand for "not given".
                if (bag.contains(kBackColor))
                    form.backColor = bag.ReadProperty(kBackColor, OLE_COLOR(0));
                if (bag.contains(kForeColor))
                    form.foreColor = bag.ReadProperty(kForeColor, OLE_COLOR(0));
                form.font = bag.ReadProperty(kFont, std::shared_ptr<StdFont>());
            },
            QStringLiteral(" field "));
        form.width = extent(place, bag, kWidth, 0, FormFile::MaxExtentTwips);
        form.height = extent(place, bag, kHeight, 0, FormFile::MaxExtentTwips);
        return form;
    }

    std::vector<ControlDescription> parseControls(const QJsonArray& controls) const
    {
        // This early test sees only the outermost array and can name its length. parseLevel goes
        // on counting through the nested ones.
        if (controls.size() > FormFile::MaxControls)
            refuse(field(kControls),
                QStringLiteral("too many controls (%1, limit %2)")
                    .arg(controls.size())
                    .arg(FormFile::MaxControls));
        NameBook names;
        qsizetype count = 0;
        return parseLevel(controls, QString(), 0, names, count);
    }

    // Runs `step`, turning what a property read or a setter raises into the file's refusal.
    template <class Step>
    void readChecked(
        const QString& place, Step&& step, const QString& keyWord = QStringLiteral(" property ")) const
    {
        // PropertyBagError comes first because it names the key at fault, which goes into the
        // place: a bad "Max" is reported at `controls[2] "Bars(3)" property "Max"`. The form's own
        // values pass " field " as the word instead.
        try {
            step();
        } catch (const PropertyBagError& error) {
            refuse(error.key().isEmpty() ? place : place + keyWord + quoted(error.key()), error.reason());
        } catch (const KestError& error) {
            refuse(place, QStringLiteral("%1 (error %2)").arg(error.Description()).arg(error.Number()));
        } catch (const FormFileError&) {
            // A refusal already carries its file and place. FormFileError is a std::exception, so
            // without this clause the next handler would wrap it a second time.
            throw;
        } catch (const std::exception& error) {
            refuse(place, QString::fromLocal8Bit(error.what()));
        }
    }

private:
    // One `controls` array: the form's (depth 0) or a container's, inside `outer`. Names are
    // one book for the whole file, and the limit on controls counts every level.
    std::vector<ControlDescription> parseLevel(
        const QJsonArray& controls, const QString& outer, int depth, NameBook& names, qsizetype& count) const
    {
        std::vector<ControlDescription> descriptions;
        for (qsizetype i = 0; i < controls.size(); ++i) {
            // `count` is shared by all levels, so five controls in one container and five in
            // another add up to ten, besides the containers themselves.
            if (++count > FormFile::MaxControls)
                refuse(outer.isEmpty() ? field(kControls) : outer + QLatin1Char(' ') + field(kControls),
                    QStringLiteral("too many controls (limit %1)").arg(FormFile::MaxControls));
            ControlDescription control = parseControl(i, controls.at(i), outer);
            // Names are entered before the children are read, so a child that repeats its
            // container's name is the one refused.
            if (const QString taken = names.take(control.name, control.index); !taken.isEmpty())
                refuse(control.place, taken);
            // parseControl has already refused anything that is not an object, so toObject() gives
            // the real members here.
            const QJsonValue inner = controls.at(i).toObject().value(kControls);
            if (!inner.isUndefined()) {
                const QString place = control.place + QLatin1Char(' ') + field(kControls);
                if (!inner.isArray())
                    refuse(place, QStringLiteral("expected an array"));
                // The form's array has depth 0, so arrays at depths 1 to MaxNestingDepth are read
                // and the next one is refused. The limit also bounds the recursion.
                if (depth + 1 > FormFile::MaxNestingDepth)
                    refuse(place,
                        QStringLiteral("containers nested too deep (limit %1)")
                            .arg(FormFile::MaxNestingDepth));
                control.children = parseLevel(inner.toArray(), control.place, depth + 1, names, count);
            }
            descriptions.push_back(std::move(control));
        }
        return descriptions;
    }

    // Reads one control without its children, which parseLevel adds. `place` grows on the way: it
    // starts as `controls[1]` and gains the quoted name once that is known. Inside a container it
    // might read `controls[0] "Frame" controls[1] "Bars(3)"`.
    ControlDescription parseControl(qsizetype i, const QJsonValue& value, const QString& outer) const
    {
        ControlDescription control;
        control.place = (outer.isEmpty() ? QString() : outer + QLatin1Char(' '))
            + QStringLiteral("controls[%1]").arg(i);
        if (!value.isObject())
            refuse(control.place, QStringLiteral("expected an object"));
        const QJsonObject object = value.toObject();

        // The name comes first so that later messages can quote it.
        const QJsonValue name = object.value(kName);
        if (!name.isString())
            refuse(control.place + QLatin1Char(' ') + field(kName), QStringLiteral("expected a text"));
        control.name = name.toString();
        if (!isIdentifier(control.name))
            refuse(control.place + QLatin1Char(' ') + field(kName), notAName(control.name));

        checkKeys(object, { kType, kName, kIndex, kLeft, kTop, kWidth, kHeight, kProperties, kControls },
            control.place + QLatin1Char(' ') + quoted(control.name));
        const PropertyBag bag = asBag(object);
        // Absence has to be told from 0, since extent gives 0 for a missing key and 0 is a usable
        // index.
        if (object.contains(kIndex))
            control.index = extent(control.place, bag, kIndex, 0, FormFile::MaxIndex);
        control.place += QLatin1Char(' ')
            + quoted(control.index ? QStringLiteral("%1(%2)").arg(control.name).arg(*control.index)
                                   : control.name);

        const QJsonValue type = object.value(kType);
        if (!type.isString())
            refuse(control.place + QLatin1Char(' ') + field(kType), QStringLiteral("expected a text"));
        control.type = type.toString();
        // Checked while reading, so a file with an unknown type is refused before any control has
        // been created.
        if (!TypeRegistry::instance().contains(control.type))
            refuse(control.place, QStringLiteral("unknown control type %1").arg(quoted(control.type)));

        // Positions may be negative, for a control partly or wholly outside its container; sizes
        // may not.
        control.left = extent(control.place, bag, kLeft, -FormFile::MaxExtentTwips, FormFile::MaxExtentTwips);
        control.top = extent(control.place, bag, kTop, -FormFile::MaxExtentTwips, FormFile::MaxExtentTwips);
        control.width = extent(control.place, bag, kWidth, 0, FormFile::MaxExtentTwips);
        control.height = extent(control.place, bag, kHeight, 0, FormFile::MaxExtentTwips);

        const QJsonValue properties = object.value(kProperties);
        if (!properties.isUndefined()) {
            const QString place = control.place + QLatin1Char(' ') + field(kProperties);
            if (!properties.isArray())
                refuse(place, QStringLiteral("expected an array of [key, value] pairs"));
            // Only the shape of the pairs is checked here. Whether the values suit the control
            // shows when FormFile::build passes them to readProperties.
            readChecked(place, [&] { control.properties = PropertyBag::fromJson(properties.toArray()); });
        }
        return control;
    }

    // A whole number of twips (or an index) within [low, high]; 0 when absent.
    int32_t extent(
        const QString& place, const PropertyBag& bag, const QString& key, int32_t low, int32_t high) const
    {
        // A value of the wrong kind raises PropertyBagError in the bag and is refused here under
        // the key's name. The limits are inclusive.
        int32_t value = 0;
        try {
            value = bag.ReadProperty(key, int32_t(0));
        } catch (const PropertyBagError& error) {
            refuse(place + QLatin1Char(' ') + field(key), error.reason());
        }
        if (value < low || value > high)
            refuse(place + QLatin1Char(' ') + field(key), outOfRange(value, low, high));
        return value;
    }

    // Refuses members that are not in `known`, so a misspelt key is reported instead of being
    // silently left out. An empty `place` stands for the top of the file.
    void checkKeys(const QJsonObject& object, const QStringList& known, const QString& place) const
    {
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!known.contains(it.key()))
                refuse(place.isEmpty() ? field(it.key()) : place + QLatin1Char(' ') + field(it.key()),
                    QStringLiteral("unknown key"));
        }
    }

    // The object's members as a bag, so that its values are read with the bag's type checks.
    // Called once checkKeys has refused unknown (and empty) keys.
    static PropertyBag asBag(const QJsonObject& object)
    {
        // {"left": 120} becomes [["left", 120]], the shape that PropertyBag::fromJson takes.
        QJsonArray pairs;
        for (auto it = object.begin(); it != object.end(); ++it)
            pairs.append(QJsonArray { it.key(), it.value() });
        return PropertyBag::fromJson(pairs);
    }

    static QString lineAndColumn(const QByteArray& data, qsizetype offset)
    {
        offset = std::clamp<qsizetype>(offset, 0, data.size());
        const QByteArray before = data.left(offset);
        const qsizetype line = before.count('\n') + 1;
        // On the first line lastIndexOf gives -1, so the line starts at 0 without a special case.
        const qsizetype lineStart = before.lastIndexOf('\n') + 1;
        // Decoded first so that the column counts characters of text rather than UTF-8 bytes: a
        // letter stored in two bytes moves it by one.
        const qsizetype column = QString::fromUtf8(before.mid(lineStart)).size() + 1;
        return QStringLiteral("line %1, column %2").arg(line).arg(column);
    }

    QString m_fileName;
};

// ---- Writing -----------------------------------------------------------------------------------

class Writer {
public:
    // Each open bracket has one flag on the stack, true until its first item is written. Calls
    // must be paired: open, then items each followed by a value or another open, then close.
    void open(const char* bracket)
    {
        m_text += bracket;
        m_first.push_back(true);
    }
    void close(const char* bracket)
    {
        const bool empty = m_first.back();
        // Popped before indenting, so the closing bracket lines up with the line that opened it.
        // An empty object or array stays on one line, as in "[]".
        m_first.pop_back();
        if (!empty) {
            m_text += '\n';
            indent();
        }
        m_text += bracket;
    }
    // Starts the next item of the open object or array on its own line.
    void item(const QString& key = {})
    {
        // The comma belongs to the item before, so it is written only once there is one. Calling
        // open("{"), item("a"), value(1) and close("}") gives `{`, then `"a": 1` indented by four
        // blanks, then `}` on a line of its own.
        if (!m_first.back())
            m_text += ',';
        m_first.back() = false;
        m_text += '\n';
        indent();
        // A null key marks an array element, which has no name.
        if (!key.isNull())
            m_text += compact(key) + ": ";
    }
    void value(const QJsonValue& value) { m_text += compact(value); }
    QByteArray text() const { return m_text + '\n'; }

private:
    void indent() { m_text += QByteArray(4 * static_cast<qsizetype>(m_first.size()), ' '); }
    QByteArray m_text;
    std::vector<bool> m_first;
};

// Writes only what differs from a newly made form, so a form with the standard look has none of
// these fields and takes the defaults again when loaded.
void writeFormLook(Writer& out, const Form& form)
{
    const Form defaults;
    if (form.BackColor() != defaults.BackColor()) {
        out.item(kBackColor);
        // Widened to 64 bits so that a system colour stays positive: &H8000000F& is written as
        // 2147483663.
        out.value(qint64(form.BackColor()));
    }
    if (form.ForeColor() != defaults.ForeColor()) {
        out.item(kForeColor);
        out.value(qint64(form.ForeColor()));
    }
    // The font object's text as a bag writes it, when it differs from a new form's.
    PropertyBag bag;
    bag.WriteProperty(kFont, form.Font(), defaults.Font());
    const QJsonArray pairs = bag.toJson();
    if (!pairs.isEmpty()) {
        out.item(kFont);
        // The bag holds a single [key, value] pair. Only the value is taken, as item has already
        // written the key.
        out.value(pairs.at(0).toArray().at(1));
    }
}

// Writes a form as a form file. What is written must read back: anything the reader would
// refuse is refused here, before a file is touched.
class FormWriter {
public:
    explicit FormWriter(const QString& fileName)
        : m_fileName(fileName)
    {
    }

    // Builds the whole text in memory. The name book is made afresh for each call, but m_out and
    // m_count carry over, so one FormWriter serves one write; FormFile::saveToData makes a new one
    // each time.
    QByteArray write(Form& form)
    {
        m_out.open("{");
        writeHeader();
        writeForm(form);
        writeControls(controlsOf(form));
        m_out.close("}");
        return m_out.text();
    }

private:
    [[noreturn]] void refuse(const QString& place, const QString& reason) const
    {
        throw FormFileError(m_fileName, place, reason);
    }

    // A measure in whole twips within [low, high].
    QJsonValue twips(const QString& place, const QString& key, float value, qint64 low, qint64 high) const
    {
        // Rounded to the nearest whole number, because the file holds whole twips: 1499.6 becomes
        // 1500. The range is tested after rounding, on the number that would be written.
        const qint64 whole = std::lround(value);
        if (whole < low || whole > high)
            refuse(place + QLatin1Char(' ') + field(key), outOfRange(whole, low, high));
        return QJsonValue(whole);
    }

    void writeHeader()
    {
        m_out.item(kFormat);
        m_out.value(kFormatName);
        m_out.item(kVersion);
        m_out.value(FormFile::Version);
    }

    void writeForm(const Form& form)
    {
        m_out.item(kForm);
        m_out.open("{");
        m_out.item(kCaption);
        m_out.value(form.Caption());
        m_out.item(kWidth);
        // The widget measures in pixels and the file in twips; FormFile::build converts back with
        // Screen::pixelsX and pixelsY.
        m_out.value(twips(kForm, kWidth, Screen::twipsX(form.width()), 0, FormFile::MaxExtentTwips));
        m_out.item(kHeight);
        m_out.value(twips(kForm, kHeight, Screen::twipsY(form.height()), 0, FormFile::MaxExtentTwips));
        try {
            writeFormLook(m_out, form);
        } catch (const PropertyBagError& error) {
            refuse(kForm + QLatin1Char(' ') + field(error.key()), error.reason());
        }
        m_out.close("}");
    }

    // The form's controls in their order as children, no more than the reader takes.
    std::vector<UserControl*> controlsOf(const QWidget& form) const
    {
        // Looks at direct children only and passes over those that are not a UserControl. Their
        // order is the order in the file, and so the order in which loading creates them again.
        std::vector<UserControl*> controls;
        for (QObject* child : form.children()) {
            if (auto* control = qobject_cast<UserControl*>(child))
                controls.push_back(control);
        }
        if (controls.size() > size_t(FormFile::MaxControls))
            refuse(field(kControls),
                QStringLiteral("too many controls (%1, limit %2)")
                    .arg(controls.size())
                    .arg(FormFile::MaxControls));
        return controls;
    }

    void writeControls(const std::vector<UserControl*>& controls)
    {
        NameBook names;
        writeLevel(controls, QString(), 0, names);
    }

    // One `controls` array, the form's or a container's inside `outer`; as the reader, one name
    // book for the whole file and one limit on the controls of every level.
    void writeLevel(
        const std::vector<UserControl*>& controls, const QString& outer, int depth, NameBook& names)
    {
        // Adds the whole level before any of it is written, so the running total covers all
        // levels, just as the reader's count does.
        m_count += controls.size();
        if (m_count > size_t(FormFile::MaxControls))
            refuse(outer.isEmpty() ? field(kControls) : outer + QLatin1Char(' ') + field(kControls),
                QStringLiteral("too many controls (limit %1)").arg(FormFile::MaxControls));
        m_out.item(kControls);
        m_out.open("[");
        for (size_t i = 0; i < controls.size(); ++i)
            writeControl(i, *controls[i], names, outer, depth);
        m_out.close("]");
    }

    // Checks the name and type and collects the properties first, then writes the fields. Children
    // follow as the last field, after the control's own properties.
    void writeControl(size_t i, UserControl& control, NameBook& names, const QString& outer, int depth)
    {
        const ExtenderObject& extender = control.Extender();
        const QString name = control.objectName();
        const std::optional<int32_t> index = arrayIndexOf(control);
        // Enters the name in the book before the children are visited, which matches the order in
        // which the reader takes names.
        QString place = checkedPlace(i, name, index, extender.typeName(), names);
        if (!outer.isEmpty())
            place = outer + QLatin1Char(' ') + place;
        const PropertyBag bag = propertiesOf(control, place);

        m_out.item();
        m_out.open("{");
        m_out.item(kType);
        m_out.value(extender.typeName());
        m_out.item(kName);
        m_out.value(name);
        if (index) {
            m_out.item(kIndex);
            m_out.value(*index);
        }
        m_out.item(kLeft);
        m_out.value(
            twips(place, kLeft, extender.Left(), -FormFile::MaxExtentTwips, FormFile::MaxExtentTwips));
        m_out.item(kTop);
        m_out.value(twips(place, kTop, extender.Top(), -FormFile::MaxExtentTwips, FormFile::MaxExtentTwips));
        m_out.item(kWidth);
        m_out.value(twips(place, kWidth, extender.Width(), 0, FormFile::MaxExtentTwips));
        m_out.item(kHeight);
        m_out.value(twips(place, kHeight, extender.Height(), 0, FormFile::MaxExtentTwips));
        writeProperties(bag.toJson());
        if (isContainer(control)) {
            // A container without controls gets no "controls" field, and the reader takes a
            // missing field as no children.
            const std::vector<UserControl*> inner = controlsOf(control);
            if (!inner.empty()) {
                if (depth + 1 > FormFile::MaxNestingDepth)
                    refuse(place + QLatin1Char(' ') + field(kControls),
                        QStringLiteral("containers nested too deep (limit %1)")
                            .arg(FormFile::MaxNestingDepth));
                writeLevel(inner, place, depth + 1, names);
            }
        }
        m_out.close("}");
    }

    static std::optional<int32_t> arrayIndexOf(const UserControl& control)
    {
        // FormFile::build sets this dynamic property on elements of a control array. A control
        // without it gives an invalid QVariant and is saved with no index.
        const QVariant index = control.property(kArrayIndexProperty);
        return index.isValid() ? std::optional(index.toInt()) : std::nullopt;
    }

    // Where the control is in the file (`controls[2] "Bars(3)"`), once its name, its place in
    // the name book and its type are known to read back.
    QString checkedPlace(size_t i, const QString& name, std::optional<int32_t> index, const QString& typeName,
        NameBook& names) const
    {
        QString place = QStringLiteral("controls[%1]").arg(i);
        // Tested before the name goes into the place, so a bad name is reported by position alone.
        if (!isIdentifier(name))
            refuse(place + QLatin1Char(' ') + field(kName), notAName(name));
        place += QLatin1Char(' ') + quoted(index ? QStringLiteral("%1(%2)").arg(name).arg(*index) : name);
        if (const QString taken = names.take(name, index); !taken.isEmpty())
            refuse(place, taken);
        if (!TypeRegistry::instance().contains(typeName))
            refuse(place,
                QStringLiteral("type %1 is not registered, so the file could not be read back")
                    .arg(quoted(typeName)));
        return place;
    }

    // The bag the control's WriteProperties fills; what it raises refuses the file.
    PropertyBag propertiesOf(UserControl& control, const QString& place) const
    {
        PropertyBag bag;
        try {
            // Gathered before the control's object is opened in the output, so that a refusal
            // names this control through `place`.
            control.writeProperties(bag);
        } catch (const PropertyBagError& error) {
            refuse(place + QStringLiteral(" property ") + quoted(error.key()), error.reason());
        } catch (const KestError& error) {
            refuse(place, QStringLiteral("%1 (error %2)").arg(error.Description()).arg(error.Number()));
        }
        return bag;
    }

    // The [key, value] pairs one to a line; nothing when every value is its default.
    void writeProperties(const QJsonArray& pairs)
    {
        // Leaving the field out is enough, because the reader then keeps an empty bag for the
        // control.
        if (pairs.isEmpty())
            return;
        m_out.item(kProperties);
        m_out.open("[");
        for (const QJsonValue& pair : pairs) {
            m_out.item();
            m_out.value(pair);
        }
        m_out.close("]");
    }

    QString m_fileName;
    Writer m_out;
    // Controls counted so far over all levels, compared with FormFile::MaxControls.
    size_t m_count = 0;
};

} // namespace

// Joins the parts as "file: place: reason" and leaves the place out when it is empty. Passing all
// parts to a single arg call matters: a "%1" inside a path is then kept as text and not replaced.
FormFileError::FormFileError(const QString& file, const QString& place, const QString& reason)
    : std::runtime_error((place.isEmpty() ? QStringLiteral("%1: %2").arg(file, reason)
                                          : QStringLiteral("%1: %2: %3").arg(file, place, reason))
                             .toStdString())
    , m_file(file)
    , m_place(place)
    , m_reason(reason)
{
}

QString FormFileError::message() const
{
    // Both conversions use UTF-8, so names and paths outside ASCII come through unchanged.
    return QString::fromStdString(what());
}

// Reads the bytes and leaves all judgement of them to loadFromData; only failures to open or read
// are raised here.
std::unique_ptr<Form> FormFile::load(const QString& path, const FormLoadOptions& options)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FormFileError(path, {}, QStringLiteral("cannot open (%1)").arg(file.errorString()));
    // Read in pieces and stop past the limit, so that a huge file or an endless device is
    // refused rather than read whole.
    QByteArray data;
    // Reserving is only a saving of copies. It is skipped for a sequential device and for a size
    // beyond the limit, so no large block is set aside for a file that will be refused.
    if (!file.isSequential() && file.size() <= MaxFileBytes)
        data.reserve(file.size());
    char piece[64 * 1024];
    // Stops after the piece that crosses the limit, at most 64 KiB beyond it. The surplus is kept
    // on purpose, since parseTop recognises a file that is too large by its length.
    while (data.size() <= MaxFileBytes) {
        const qint64 read = file.read(piece, sizeof piece);
        if (read < 0)
            throw FormFileError(path, {}, QStringLiteral("cannot read (%1)").arg(file.errorString()));
        if (read == 0)
            break;
        data.append(piece, read);
    }
    return loadFromData(data, path, options);
}

std::unique_ptr<Form> FormFile::loadFromData(
    const QByteArray& data, const QString& fileName, const FormLoadOptions& options)
{
    // Reading finishes before building starts, so a fault in the file's structure is found before
    // a form or control exists.
    return build(read(data, fileName), fileName, options);
}

FormFileDescription FormFile::read(const QByteArray& data, const QString& fileName)
{
    const Reader reader(fileName);
    const QJsonObject top = reader.parseTop(data);
    FormFileDescription description;
    description.form = reader.parseForm(top.value(kForm).toObject());
    description.controls = reader.parseControls(top.value(kControls).toArray());
    return description;
}

// Creates the form and its controls from a description that has been read. It can still fail,
// since a control may refuse its properties; `fileName` serves only for the messages.
std::unique_ptr<Form> FormFile::build(
    const FormFileDescription& description, const QString& fileName, const FormLoadOptions& options)
{
    const Reader reader(fileName);
    // The form owns everything made from here on, so a refusal destroys all of it.
    auto form = std::make_unique<Form>();
    form->UserMode(options.userMode);
    form->Caption(description.form.caption);
    form->resize(Screen::pixelsX(description.form.width), Screen::pixelsY(description.form.height));
    if (description.form.backColor)
        form->BackColor(*description.form.backColor);
    if (description.form.foreColor)
        form->ForeColor(*description.form.foreColor);
    // A copy of the font, so that forms built from one description do not share it.
    if (description.form.font)
        form->Font(description.form.font->clone());

    // Each level inside its container: a container is read before what it holds.
    const std::function<void(const std::vector<ControlDescription>&, QWidget*)> make
        = [&](const std::vector<ControlDescription>& level, QWidget* container) {
              for (const ControlDescription& control : level) {
                  UserControl* made = nullptr;
                  reader.readChecked(control.place, [&] {
                      // Creation is deferred and the steps below have an order: name, index,
                      // position and ambient values are set first and the properties are read
                      // last, so a control already has its surroundings when readProperties runs.
                      made = TypeRegistry::instance().create(control.type, container, Creation::Deferred);
                      // The type was registered when the file was read, but a description can
                      // reach this method by itself, so the result is tested again.
                      if (!made)
                          reader.refuse(control.place,
                              QStringLiteral("unknown control type %1").arg(quoted(control.type)));
                      made->setObjectName(control.name);
                      // Stored on the control so that arrayIndexOf finds it on saving and the
                      // control returns to its place in the array.
                      if (control.index)
                          made->setProperty(kArrayIndexProperty, *control.index);
                      made->Extender().Move(float(control.left), float(control.top), float(control.width),
                          float(control.height));
                      // The container's side: ambient UserMode, colours and font, and the name it
                      // uses for the control ("Bars(3)" for an element of a control array).
                      form->applyAmbient(*made);
                      if (control.index)
                          made->Ambient().DisplayName(
                              QStringLiteral("%1(%2)").arg(control.name).arg(*control.index));
                      // readProperties gets a copy, so the description stays as it was and can be
                      // used to build another form.
                      PropertyBag properties = control.properties;
                      made->readProperties(properties);
                  });
                  if (!control.children.empty()) {
                      // The reader does not test this, as it knows only type names; whether a
                      // class is a container is read from the object just made. An empty
                      // "controls" array does not get here and is accepted for any type.
                      if (!isContainer(*made))
                          reader.refuse(control.place + QLatin1Char(' ') + field(kControls),
                              QStringLiteral("a %1 holds no controls").arg(quoted(control.type)));
                      make(control.children, made);
                  }
              }
          };
    make(description.controls, form.get());
    return form;
}

QByteArray FormFile::saveToData(Form& form, const QString& fileName)
{
    return FormWriter(fileName).write(form);
}

void FormFile::save(Form& form, const QString& path)
{
    // The text is completed before the file is opened, so a form that cannot be saved leaves an
    // existing file alone.
    const QByteArray data = saveToData(form, path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FormFileError(path, {}, QStringLiteral("cannot write (%1)").arg(file.errorString()));
    // QSaveFile writes to a temporary file and replaces the target only in commit(). If the write
    // falls short, commit() is not called and the old file remains.
    if (file.write(data) != data.size() || !file.commit())
        throw FormFileError(path, {}, QStringLiteral("cannot write (%1)").arg(file.errorString()));
}

} // namespace KestControls
