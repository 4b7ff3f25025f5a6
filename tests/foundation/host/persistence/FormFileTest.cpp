// SPDX-License-Identifier: MIT
// Form files: a form saved and loaded again keeps everything, and every malformed file is
// refused with one message naming the file, the place and the reason, leaving nothing behind.
#include "foundation/host/persistence/FormFile.h"

#include "foundation/core/KestError.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/ExtenderObject.h"
#include "foundation/host/contract/Form.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/contract/UserControl.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "foundation/host/persistence/TypeRegistry.h"
#include "testkit/GoogleTest.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace KestControls;

namespace KestTest {

// A control with a few persisted properties of each kind; it remembers what its container told
// it when its properties were read, and counts the live instances.
class FormProbe final : public UserControl {
    Q_OBJECT

public:
    static constexpr int32_t DefaultMax = 100;
    // Decimal 8388608, the number the save test looks for to prove that a default colour is left
    // out.
    static constexpr OLE_COLOR DefaultBarColor = 0x800000u;

    // initialize() is called here and terminate() in the destructor, while the object is still a
    // FormProbe, so virtual calls made from them can reach the overrides below.
    explicit FormProbe(QWidget* parent = nullptr, Creation how = Creation::New)
        : UserControl(parent)
    {
        ++alive();
        initialize(how);
    }
    ~FormProbe() override
    {
        terminate();
        --alive();
    }
    // One counter for the whole program, handed out by reference so the constructor and destructor
    // can change it. The tests read it to prove that refused forms leave no controls alive.
    static int& alive()
    {
        static int count = 0;
        return count;
    }

    int32_t max = DefaultMax;
    OLE_COLOR barColor = DefaultBarColor;
    QString text;
    std::shared_ptr<StdFont> font;
    std::shared_ptr<StdPicture> picture;

    // Starts as true, so the design-mode load, which expects false, can pass only if
    // ReadProperties has run.
    bool userModeAtRead = true;
    QString displayNameAtRead;
    OLE_COLOR ambientBackColorAtRead = 0;
    QString ambientFontAtRead;
    QRect geometryAtRead;

protected:
    // Takes down what the container offers before reading any value, so the tests can tell that
    // name, place and ambient properties were set beforehand. These fields also stay filled in for
    // inspection after loading.
    void UserControl_ReadProperties(PropertyBag& bag) override
    {
        userModeAtRead = Ambient().UserMode();
        displayNameAtRead = Ambient().DisplayName();
        ambientBackColorAtRead = Ambient().BackColor();
        ambientFontAtRead = Ambient().Font()->Name();
        geometryAtRead = geometry();

        // The default serves when the file has no such pair, and its type sets what is accepted:
        // text such as "ten" is refused here as not a whole number.
        max = bag.ReadProperty(QStringLiteral("Max"), DefaultMax);
        // A setter that validates, as controls do: negative maxima are invalid.
        if (max < 0)
            throw KestError(ErrorNumber::InvalidPropertyValue, QStringLiteral("Invalid Property Value"));
        barColor = bag.ReadProperty(QStringLiteral("BarColor"), DefaultBarColor);
        text = bag.ReadProperty(QStringLiteral("Text"), "");
        // The default is the container's font, so a control saved without one takes the font of
        // its form: Bar1 in the sample gets DejaVu Serif.
        font = bag.ReadProperty(QStringLiteral("Font"), Ambient().Font());
        picture = bag.ReadProperty(QStringLiteral("Picture"), std::shared_ptr<StdPicture>());
    }
    // A value equal to the default passed here is left out of the file, so these defaults must
    // match those in ReadProperties or a saved control would come back changed. The call order is
    // the order of the pairs in the file.
    void UserControl_WriteProperties(PropertyBag& bag) override
    {
        bag.WriteProperty(QStringLiteral("Max"), max, DefaultMax);
        bag.WriteProperty(QStringLiteral("BarColor"), barColor, DefaultBarColor);
        bag.WriteProperty(QStringLiteral("Text"), text, QString());
        // Unlike the other values, the font is given no default to compare with; on reading, its
        // default comes from the container and is not a constant.
        bag.WriteProperty(QStringLiteral("Font"), font);
        bag.WriteProperty(QStringLiteral("Picture"), picture, std::shared_ptr<StdPicture>());
    }
};

} // namespace KestTest

namespace {

using KestTest::FormProbe;

class FormFileTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The name given here is what the "type" key of
    // a control must say; an unregistered one such as "Shell" is refused.
    static void SetUpTestSuite() { TypeRegistry::instance().add<FormProbe>(QStringLiteral("FormProbe")); }

    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Replaces an existing file of that name and returns the full path. EXPECT is used because
    // ASSERT does not compile in a function that returns a value; the data is flushed when file
    // goes out of scope.
    QString write(const QString& name, const QByteArray& data) const
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return path;
    }

    // Finds direct children in the order they were added to the form, so index 0 is the first
    // control of the file.
    static QList<FormProbe*> probes(const Form& form)
    {
        return form.findChildren<FormProbe*>(QString(), Qt::FindDirectChildrenOnly);
    }

    QTemporaryDir dir;
};

// Base64 is plain ASCII, so the Latin-1 conversion loses nothing and the text can go straight into
// a JSON string.
QString base64Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return QString::fromLatin1(bytes.toBase64());
}

// The red pixel in the lower row reveals an image turned upside down, and the uneven fill (0, 128,
// 255) reveals swapped colour channels.
QImage smallPicture()
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(qRgb(0, 128, 255));
    image.setPixel(1, 1, qRgb(255, 0, 0));
    return image;
}

// Packs the awkward cases into one valid file: "max" and "Max" as two pairs of which 250 must win,
// the largest 32-bit colour, non-ASCII text, an embedded picture, and a control array with a gap
// between index 0 and 3. The third control sets its own font, the second has no properties at all.
QByteArray sampleForm()
{
    return QStringLiteral(R"({
  "format": "kfm", "version": 1,
  "form": {"caption": "Sample", "width": 9600, "height": 7200, "backColor": 16777215, "foreColor": 255,
           "font": {"name": "DejaVu Serif", "size": 10, "bold": true}},
  "controls": [
    {"type": "FormProbe", "name": "Bar1", "left": 150, "top": 300, "width": 3000, "height": 450,
     "properties": [["max", 1], ["Max", 250], ["BarColor", 4294967295], ["Text", "Grüße"],
                    ["Picture", {"type": "bitmap", "png": "%1"}]]},
    {"type": "FormProbe", "name": "Bars", "index": 0, "left": 150, "top": 900, "width": 1500, "height": 300},
    {"type": "FormProbe", "name": "Bars", "index": 3, "left": 1800, "top": 900, "width": 1500, "height": 300,
     "properties": [["Font", {"name": "DejaVu Sans Mono", "size": 12, "italic": true}]]}
  ]
})")
        .arg(base64Png(smallPicture()))
        .toUtf8();
}

// Shared by the loading, saving and building tests, so that all of them must give the same form;
// when names the stage in a failure message.
void expectSampleForm(Form& form, const char* when)
{
    SCOPED_TRACE(when);
    EXPECT_EQ(form.Caption(), QStringLiteral("Sample"));
    // The file measures in twips, 15 to a pixel here: 9600 / 15 = 640 and 7200 / 15 = 480.
    EXPECT_EQ(form.size(), QSize(640, 480));
    EXPECT_EQ(form.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(form.ForeColor(), 0xFFu);
    EXPECT_EQ(form.Font()->Name(), QStringLiteral("DejaVu Serif"));

    const QList<FormProbe*> controls = form.findChildren<FormProbe*>(QString(), Qt::FindDirectChildrenOnly);
    // Fatal, because the three references below would otherwise index past the end of the list.
    ASSERT_EQ(controls.size(), 3);
    const FormProbe& bar = *controls[0];
    EXPECT_EQ(bar.objectName(), QStringLiteral("Bar1"));
    // From twips: 150 / 15 = 10, 300 / 15 = 20, 3000 / 15 = 200 and 450 / 15 = 30.
    EXPECT_EQ(bar.geometry(), QRect(10, 20, 200, 30));
    // Name and place are set, and the container's ambient properties given, before
    // ReadProperties.
    EXPECT_EQ(bar.geometryAtRead, QRect(10, 20, 200, 30));
    EXPECT_EQ(bar.displayNameAtRead, QStringLiteral("Bar1"));
    EXPECT_EQ(bar.ambientBackColorAtRead, 0xFFFFFFu);
    EXPECT_EQ(bar.ambientFontAtRead, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(bar.max, 250);
    // 4294967295 in the file must survive as an unsigned colour, without turning negative or being
    // cut off on the way.
    EXPECT_EQ(bar.barColor, 0xFFFFFFFFu);
    EXPECT_EQ(bar.text, QStringLiteral("Grüße"));
    EXPECT_EQ(bar.font->Name(), QStringLiteral("DejaVu Serif")); // the ambient font as default
    ASSERT_NE(bar.picture, nullptr);
    // The decoded PNG may have another pixel format, so it is converted to the format of
    // smallPicture() before the images are compared.
    EXPECT_EQ(bar.picture->image().convertToFormat(QImage::Format_RGB32), smallPicture());

    const FormProbe& first = *controls[1];
    // The element with index 3 stands third in the list: a gap in the array indexes adds no
    // controls.
    const FormProbe& fourth = *controls[2];
    EXPECT_EQ(first.objectName(), QStringLiteral("Bars"));
    EXPECT_EQ(fourth.objectName(), QStringLiteral("Bars"));
    // The index shows up in the display name alone; both elements keep the bare array name as
    // objectName.
    EXPECT_EQ(fourth.displayNameAtRead, QStringLiteral("Bars(3)"));
    EXPECT_EQ(fourth.geometry(), QRect(120, 60, 100, 20));
    // An entry without "properties" still goes through ReadProperties and ends with the defaults.
    EXPECT_EQ(first.max, FormProbe::DefaultMax);
    EXPECT_EQ(first.picture, nullptr);
    EXPECT_EQ(fourth.font->Name(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_TRUE(fourth.font->Italic());
}

} // namespace

TEST_F(FormFileTest, SavedFormLoadsAgainWithEverything)
{
    FormLoadOptions design;
    // Design mode applies to the first load; the second passes no options and must come up in user
    // mode.
    design.userMode = false;
    const std::unique_ptr<Form> loaded
        = FormFile::loadFromData(sampleForm(), QStringLiteral("sample.kfm"), design);
    expectSampleForm(*loaded, "first load");
    EXPECT_FALSE(probes(*loaded)[0]->userModeAtRead);

    const QString path = dir.filePath(QStringLiteral("saved.kfm"));
    FormFile::save(*loaded, path);
    // Compared with the same expectations as the first load, so whatever saving dropped or altered
    // shows here.
    const std::unique_ptr<Form> again = FormFile::load(path);
    expectSampleForm(*again, "after saving");
    EXPECT_TRUE(probes(*again)[0]->userModeAtRead);

    // Saving is stable: the reloaded form saves to the same text, with the array indexes kept
    // and the pairs in the order WriteProperties wrote them (defaults left out).
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    // The bytes must match exactly, so key order, number format and spacing have to come out the
    // same on a second save.
    EXPECT_EQ(FormFile::saveToData(*again), text);
    EXPECT_TRUE(text.contains("\"index\": 3")) << text.constData();
    // The comma after the pair shows that Max is followed by another pair, as WriteProperties
    // writes it first.
    EXPECT_TRUE(text.contains("[\"Max\",250],")) << text.constData();
    // The two array elements still have the default colour, 8388608, and it must not appear for
    // them.
    EXPECT_FALSE(text.contains("\"BarColor\",8388608")) << text.constData();
    // The folder holds the saved file and no other visible one, so saving has left no helper file
    // beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("saved.kfm") });
}

TEST_F(FormFileTest, ReadingDescribesTheFileWithoutMakingAnything)
{
    // Counted before reading, so the comparison afterwards covers widgets of any type and not just
    // forms and probes.
    const qsizetype widgets = QApplication::allWidgets().size();
    const FormFileDescription description = FormFile::read(sampleForm(), QStringLiteral("sample.kfm"));
    EXPECT_EQ(QApplication::allWidgets().size(), widgets);
    EXPECT_EQ(FormProbe::alive(), 0);

    EXPECT_EQ(description.form.caption, QStringLiteral("Sample"));
    EXPECT_EQ(description.form.width, 9600);
    EXPECT_EQ(description.form.height, 7200);
    EXPECT_EQ(description.form.backColor, 0xFFFFFFu);
    EXPECT_EQ(description.form.foreColor, 0xFFu);
    ASSERT_NE(description.form.font, nullptr);
    EXPECT_EQ(description.form.font->Name(), QStringLiteral("DejaVu Serif"));
    // Places combine the position in the list with the display name, and the measures stay in
    // twips because reading converts nothing. The raw strings need the x delimiter, since the text
    // itself contains a closing parenthesis followed by a quote, which would end a plain one.
    const struct {
        const char* place;
        const char* name;
        std::optional<int32_t> index;
        QRect twips;
    } expected[] = {
        { R"x(controls[0] "Bar1")x", "Bar1", std::nullopt, QRect(150, 300, 3000, 450) },
        { R"x(controls[1] "Bars(0)")x", "Bars", 0, QRect(150, 900, 1500, 300) },
        { R"x(controls[2] "Bars(3)")x", "Bars", 3, QRect(1800, 900, 1500, 300) },
    };
    // Fatal, so that the loop cannot index past the controls that were read.
    ASSERT_EQ(description.controls.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const FormFileDescription::Control& control = description.controls[i];
        SCOPED_TRACE(expected[i].place);
        EXPECT_EQ(control.place, QLatin1String(expected[i].place));
        EXPECT_EQ(control.type, QStringLiteral("FormProbe"));
        EXPECT_EQ(control.name, QLatin1String(expected[i].name));
        EXPECT_EQ(control.index, expected[i].index);
        // QRect serves here just to compare four numbers at once.
        EXPECT_EQ(QRect(control.left, control.top, control.width, control.height), expected[i].twips);
    }
    // The default passed is 0, so 250 can only come from the file.
    EXPECT_EQ(description.controls[0].properties.ReadProperty(QStringLiteral("Max"), int32_t(0)), 250);

    // One description builds any number of forms, which share nothing.
    const std::unique_ptr<Form> first = FormFile::build(description, QStringLiteral("sample.kfm"));
    const std::unique_ptr<Form> second = FormFile::build(description, QStringLiteral("sample.kfm"));
    expectSampleForm(*first, "first build");
    expectSampleForm(*second, "second build");
    EXPECT_NE(first->Font(), second->Font());

    // A value is checked for its type when the control reads it: the reader takes it, building
    // refuses it with the place.
    const QByteArray wrongValue = R"({"format": "kfm", "version": 1, "form": {}, "controls": [
        {"type": "FormProbe", "name": "Bar2", "properties": [["Max", "ten"]]}]})";
    // Outside the try block on purpose of the check: reading must succeed, and an error thrown
    // here would fail the test instead of counting as the refusal.
    const FormFileDescription wrong = FormFile::read(wrongValue, QStringLiteral("wrong.kfm"));
    try {
        FormFile::build(wrong, QStringLiteral("wrong.kfm"));
        ADD_FAILURE() << "not refused";
    } catch (const FormFileError& error) {
        EXPECT_EQ(error.place(), QStringLiteral(R"(controls[0] "Bar2" property "Max")"));
    }
    // Two forms of three controls each make 6; a seventh would be Bar2, left over from the build
    // that failed.
    EXPECT_EQ(FormProbe::alive(), 6) << "the two built forms' controls, nothing of the refused one";
}

TEST_F(FormFileTest, SavingToAnUnwritablePlaceIsRefused)
{
    const std::unique_ptr<Form> form = FormFile::loadFromData(sampleForm(), QStringLiteral("sample.kfm"));
    // The parent folders do not exist, so the file cannot be created whatever rights the user has.
    const QString path = dir.filePath(QStringLiteral("no/such/folder/out.kfm"));
    try {
        FormFile::save(*form, path);
        ADD_FAILURE() << "not refused";
    } catch (const FormFileError& error) {
        EXPECT_EQ(error.file(), path);
        EXPECT_TRUE(error.reason().startsWith(QStringLiteral("cannot write"))) << qPrintable(error.message());
    }
}

TEST_F(FormFileTest, SavingRefusesWhatCouldNotBeReadBackAndKeepsTheOldFile)
{
    // One pixel over the limit in one direction: 4097 x 1 is refused although the image holds few
    // pixels.
    const auto wide = StdPicture::fromImage(QImage(PropertyBag::MaxPictureSide + 1, 1, QImage::Format_RGB32));
    // Each case spoils a freshly loaded, valid form in one way and gives the place and part of the
    // reason that saving must report. Names are compared without regard to case, so BAR1 clashes
    // with Bar1. The width limit is 61440 twips, or 4096 pixels; 4097 pixels make 4097 x 15 =
    // 61455.
    const struct {
        const char* name;
        std::function<void(Form&, QList<FormProbe*>&)> change;
        const char* place;
        const char* reason;
    } cases[] = {
        { "a name that is not one",
            [](Form&, QList<FormProbe*>& c) { c[0]->setObjectName(QStringLiteral("Bar 1")); },
            "controls[0] field \"name\"", "\"Bar 1\" is not a control name" },
        { "a name used twice",
            [](Form&, QList<FormProbe*>& c) { c[1]->setObjectName(QStringLiteral("BAR1")); },
            "controls[1] \"BAR1(0)\"", "name already used by another control" },
        { "a control too wide", [](Form&, QList<FormProbe*>& c) { c[0]->resize(4097, 10); },
            "controls[0] \"Bar1\" field \"width\"", "61455 is out of range (0 to 61440)" },
        { "a form too tall", [](Form& form, QList<FormProbe*>&) { form.resize(100, 4097); },
            "form field \"height\"", "out of range" },
        { "a picture over the limit", [&](Form&, QList<FormProbe*>& c) { c[2]->picture = wide; },
            "controls[2] \"Bars(3)\" property \"Picture\"", "picture too large" },
    };
    const QString path = dir.filePath(QStringLiteral("kept.kfm"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, so every refusal is tested against an existing file with
        // known contents.
        write(QStringLiteral("kept.kfm"), "old contents");
        const std::unique_ptr<Form> form = FormFile::loadFromData(sampleForm(), QStringLiteral("sample.kfm"));
        QList<FormProbe*> controls = probes(*form);
        c.change(*form, controls);
        try {
            FormFile::save(*form, path);
            ADD_FAILURE() << "not refused";
        } catch (const FormFileError& error) {
            EXPECT_EQ(error.file(), path);
            EXPECT_EQ(error.place(), QString::fromUtf8(c.place)) << qPrintable(error.message());
            EXPECT_TRUE(error.reason().contains(QString::fromUtf8(c.reason))) << qPrintable(error.message());
        }
        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        // The old text must survive in full, so a save may not truncate the target before the form
        // has passed its checks.
        EXPECT_EQ(kept.readAll(), QByteArray("old contents"));
        // Hidden files are listed too, to catch a temporary file left behind by the refused save.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList { QStringLiteral("kept.kfm") });
    }
}

TEST_F(FormFileTest, RefusedFilesNameFilePlaceAndReasonAndLeaveNothingBehind)
{
    // Puts a valid control, Good, before the one under test, so a refusal can come when part of
    // the form is already made and has to be undone. Good also provides the name for the clash
    // cases.
    const auto withSecond = [](const QString& second) {
        return QStringLiteral(
            R"({"format": "kfm", "version": 1, "form": {"caption": "T", "width": 3000, "height": 2000},
 "controls": [{"type": "FormProbe", "name": "Good", "left": 0, "top": 0, "width": 300, "height": 300,
               "properties": [["Max", 5]]},
              %1]})")
            .arg(second)
            .toUtf8();
    };
    // Varies the form object alone, with a correct header and no controls.
    const auto withForm = [](const QString& form) {
        return QStringLiteral(R"({"format": "kfm", "version": 1, "form": %1, "controls": []})")
            .arg(form)
            .toUtf8();
    };
    // Varies the top-level keys in front of an empty form and an empty control list.
    const auto withTop = [](const QString& top) {
        return QStringLiteral(R"({%1, "form": {}, "controls": []})").arg(top).toUtf8();
    };
    // Comes without braces, so a case can append the one key it wants to test.
    const QString bar2 = QStringLiteral(R"("type": "FormProbe", "name": "Bar2")");
    const QString widePicture = base64Png(QImage(PropertyBag::MaxPictureSide + 1, 1, QImage::Format_RGB32));
    QString many;
    // The loop includes MaxControls itself and so makes one control more than allowed. The comma
    // goes before each entry but the first, which keeps the JSON valid and leaves the count as the
    // reason for refusal.
    for (int i = 0; i <= FormFile::MaxControls; ++i)
        many += QStringLiteral(R"(%1{"type": "FormProbe", "name": "C%2"})")
                    .arg(QLatin1String(i ? "," : ""))
                    .arg(i);
    // A complete, loadable file; cut in half it serves as the truncated case.
    const QByteArray valid = withSecond(QStringLiteral("{%1}").arg(bar2));

    // The cases go from the text as a whole, through the header and the form, to single controls
    // and their values. Limits are tested just past the edge: 4294967296 is one more than a 32-bit
    // colour holds. A wrong-typed value names its property, while a value the control itself
    // refuses names just the control, as that error arises after the value was read.
    const struct {
        const char* name;
        QByteArray text;
        QString place; // a trailing '*' matches any rest
        const char* reason;
    } cases[] = {
        { "not JSON", "this is not JSON", "line 1, column *", "not valid JSON" },
        { "truncated", valid.left(valid.size() / 2), "line *", "not valid JSON" },
        { "empty", "", "", "empty file" },
        { "not an object", "[1, 2]", "", "expected a JSON object at the top" },
        { "another format", withTop(R"("format": "xml", "version": 1)"), "field \"format\"",
            "expected \"kfm\"" },
        { "another JSON document", R"({"name": "package", "dependencies": {}})", "field \"format\"",
            "missing; this is not a form file" },
        { "no format", withTop(R"("version": 1)"), "field \"format\"", "missing" },
        { "a later version", withTop(R"("format": "kfm", "version": 2)"), "field \"version\"",
            "unsupported version 2 (this program reads version 1)" },
        { "version as text", withTop(R"("format": "kfm", "version": "1")"), "field \"version\"",
            "unsupported version \"1\"" },
        { "unknown key", withTop(R"("format": "kfm", "version": 1, "script": "rm -rf ~")"),
            "field \"script\"", "unknown key" },
        { "form not an object", R"({"format": "kfm", "version": 1, "form": [], "controls": []})",
            "field \"form\"", "expected an object" },
        { "controls not an array", R"({"format": "kfm", "version": 1, "form": {}, "controls": {}})",
            "field \"controls\"", "expected an array" },
        { "caption not a text", withForm(R"({"caption": 5})"), "form field \"caption\"", "expected a text" },
        { "form colour out of range", withForm(R"({"backColor": 4294967296})"), "form field \"backColor\"",
            "colour out of range" },
        { "form font not an object", withForm(R"({"font": "Arial"})"), "form field \"font\"",
            "expected a font object" },
        { "form width negative", withForm(R"({"width": -15})"), "form field \"width\"", "out of range" },
        { "control not an object", withSecond("7"), "controls[1]", "expected an object" },
        { "name not an identifier", withSecond(R"({"type": "FormProbe", "name": "Bar 2"})"),
            "controls[1] field \"name\"", "\"Bar 2\" is not a control name" },
        { "unknown control type", withSecond(R"({"type": "Shell", "name": "Bar2"})"), "controls[1] \"Bar2\"",
            "unknown control type \"Shell\"" },
        { "name used twice", withSecond(R"({"type": "FormProbe", "name": "GOOD"})"), "controls[1] \"GOOD\"",
            "name already used by another control" },
        { "array element with a single control's name",
            withSecond(R"({"type": "FormProbe", "name": "Good", "index": 0})"), "controls[1] \"Good(0)\"",
            "name already used by another control" },
        { "array index used twice", withSecond(R"({"type": "FormProbe", "name": "A", "index": 1},
                          {"type": "FormProbe", "name": "a", "index": 1})"),
            "controls[2] \"a(1)\"", "index 1 already used in this control array" },
        { "index negative", withSecond(R"({"type": "FormProbe", "name": "A", "index": -1})"),
            "controls[1] field \"index\"", "out of range" },
        { "unknown control key", withSecond(QStringLiteral("{%1, \"colour\": 1}").arg(bar2)),
            "controls[1] \"Bar2\" field \"colour\"", "unknown key" },
        { "empty control key", withSecond(QStringLiteral("{%1, \"\": 1}").arg(bar2)),
            "controls[1] \"Bar2\" field \"\"", "unknown key" },
        { "position not whole", withSecond(QStringLiteral("{%1, \"left\": 1.5}").arg(bar2)),
            "controls[1] \"Bar2\" field \"left\"", "expected a whole number" },
        { "size too large", withSecond(QStringLiteral("{%1, \"width\": 1000000}").arg(bar2)),
            "controls[1] \"Bar2\" field \"width\"", "out of range" },
        { "too many controls",
            withTop(R"("format": "kfm", "version": 1)")
                .replace("\"controls\": []", "\"controls\": [" + many.toUtf8() + "]"),
            "field \"controls\"", "too many controls" },
        { "properties not an array",
            withSecond(QStringLiteral("{%1, \"properties\": {\"Max\": 5}}").arg(bar2)),
            "controls[1] \"Bar2\" field \"properties\"", "expected an array" },
        { "property not a pair", withSecond(QStringLiteral("{%1, \"properties\": [[\"Max\"]]}").arg(bar2)),
            "controls[1] \"Bar2\" field \"properties\"", "item 0" },
        { "wrong-typed value",
            withSecond(QStringLiteral("{%1, \"properties\": [[\"Max\", \"ten\"]]}").arg(bar2)),
            "controls[1] \"Bar2\" property \"Max\"", "expected a whole number" },
        { "colour out of range",
            withSecond(QStringLiteral("{%1, \"properties\": [[\"BarColor\", -1]]}").arg(bar2)),
            "controls[1] \"Bar2\" property \"BarColor\"", "colour out of range" },
        { "oversized picture",
            withSecond(QStringLiteral(
                "{%1, \"properties\": [[\"Picture\", {\"type\": \"bitmap\", \"png\": \"%2\"}]]}")
                           .arg(bar2, widePicture)),
            "controls[1] \"Bar2\" property \"Picture\"",
            "picture too large (4097 x 1 pixels, limit 4096 x 4096)" },
        { "a setter refuses the value",
            withSecond(QStringLiteral("{%1, \"properties\": [[\"Max\", -1]]}").arg(bar2)),
            "controls[1] \"Bar2\"", "Invalid Property Value (error 380)" },
    };

    // Taken before the first case and compared after the last, so a drawing object left over from
    // any refused form shows up.
    const TestKit::LiveObjectsSnapshot drawingObjects;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(QStringLiteral("refused.kfm"), c.text);
        // Noted after writing and before loading, so a change can only come from load().
        const QDateTime modified = QFileInfo(path).lastModified();
        try {
            FormFile::load(path);
            ADD_FAILURE() << "not refused";
        } catch (const FormFileError& error) {
            const bool prefix = c.place.endsWith(QLatin1Char('*'));
            const QString place = prefix ? c.place.chopped(1) : c.place;
            EXPECT_EQ(error.file(), path);
            if (prefix)
                EXPECT_TRUE(error.place().startsWith(place)) << qPrintable(error.message());
            else
                EXPECT_EQ(error.place(), place) << qPrintable(error.message());
            EXPECT_TRUE(error.reason().contains(QLatin1String(c.reason))) << qPrintable(error.message());
            const QString message = error.message();
            // The message runs file, colon, place, reason. With an empty place the check still
            // holds, as the path and ": " alone must then match.
            EXPECT_TRUE(message.startsWith(path + QStringLiteral(": ") + place)) << qPrintable(message);
            EXPECT_TRUE(message.endsWith(error.reason())) << qPrintable(message);
        }
        // The file is left as it was, nothing was written beside it, and nothing made for the
        // refused form is still alive.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Byte for byte, so a loader that rewrote or normalised the file would fail even if the
        // time stamp stayed the same.
        EXPECT_EQ(file.readAll(), c.text);
        EXPECT_EQ(QFileInfo(path).lastModified(), modified);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList { QStringLiteral("refused.kfm") });
        // Covers Good as well, which may already exist when the second control is refused.
        EXPECT_EQ(FormProbe::alive(), 0);
        // A form without a parent is a top-level widget, so one that outlived its refusal would be
        // found here.
        for (QWidget* window : QApplication::topLevelWidgets())
            EXPECT_EQ(qobject_cast<Form*>(window), nullptr);
    }
    EXPECT_TRUE(TestKit::unchanged(drawingObjects));
}

TEST_F(FormFileTest, AFileThatCannotBeOpenedIsRefused)
{
    // The folder exists but this file is not written, so opening is the step that fails.
    const QString missing = dir.filePath(QStringLiteral("missing.kfm"));
    try {
        FormFile::load(missing);
        ADD_FAILURE() << "not refused";
    } catch (const FormFileError& error) {
        // There is no place between file and reason here, since nothing has been read that a place
        // could point to.
        EXPECT_TRUE(error.message().startsWith(missing + QStringLiteral(": cannot open")))
            << qPrintable(error.message());
    }
    // A failed load must not create the file it was asked for.
    EXPECT_FALSE(QFile::exists(missing));
}

#include "FormFileTest.moc"
#include "testkit/LiveObjects.h"
