// SPDX-License-Identifier: MIT
// kestform: its command line, rendering the gallery to a PNG, refusing a bad form, and the
// program choosing the offscreen platform by itself when there is no display.
#include "apps/kestform/KestFormProgram.h"

#include "apps/kestform/DemoDialogs.h"
#include "foundation/host/contract/Form.h"
#include "foundation/host/contract/UserControl.h"
#include "foundation/host/persistence/FormFile.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <gtest/gtest.h>

using KestForm::KestFormProgram;
using Kind = KestFormProgram::Command::Kind;

namespace {

// The gallery's size as its file states it.
QSize gallerySize()
{
    // The size is read from the form file rather than written here, so resizing the gallery needs
    // no change in this test. The loaded form is a temporary that dies at the end of this
    // statement; the size is returned by value and outlives it.
    return KestControls::FormFile::load(KestFormProgram::GalleryPath)->size();
}

} // namespace

TEST(KestFormProgramTest, ArgumentsSelectTheCommand)
{
    // The rows leave a field empty where the command has no use for it, and the parsed command
    // must leave it empty too. No arguments at all means showing the gallery, and a lone file name
    // means showing that form. The two render rows differ just in where "-o" stands, so its place
    // must not matter.
    const struct {
        QStringList arguments;
        Kind kind;
        QString file;
        QString png;
    } accepted[] = {
        { {}, Kind::Show, KestFormProgram::GalleryPath, {} },
        { { "form.kfm" }, Kind::Show, "form.kfm", {} },
        { { "render", "form.kfm", "-o", "out.png" }, Kind::Render, "form.kfm", "out.png" },
        { { "render", "-o", "out.png", "form.kfm" }, Kind::Render, "form.kfm", "out.png" },
        { { "design", "form.kfm" }, Kind::Design, "form.kfm", {} },
        { { "typelib" }, Kind::TypeLibrary, {}, {} },
        { { "--help" }, Kind::Help, {}, {} },
    };
    // ASSERT_TRUE leaves the whole test when parsing fails, which keeps the dereferences below
    // from touching an empty optional. The trace names the row in each failure message.
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QString error;
        const auto command = KestFormProgram::parseArguments(c.arguments, &error);
        ASSERT_TRUE(command.has_value()) << error.toStdString();
        EXPECT_EQ(command->kind, c.kind);
        EXPECT_EQ(command->file, c.file);
        EXPECT_EQ(command->png, c.png);
    }

    // Each row breaks one rule: render needs exactly one form and exactly one "-o" with a value
    // after it, design needs exactly one form, typelib takes nothing more, and an unknown option
    // is not taken for a file name.
    const QStringList refused[] = {
        { "render", "form.kfm" },
        { "render", "-o", "out.png" },
        { "render", "form.kfm", "-o" },
        { "render", "a.kfm", "b.kfm", "-o", "out.png" },
        { "render", "form.kfm", "-o", "a.png", "-o", "b.png" },
        { "design" },
        { "design", "a.kfm", "b.kfm" },
        { "design", "--bogus" },
        { "typelib", "extra" },
        { "a.kfm", "b.kfm" },
        { "--bogus" },
    };
    for (const QStringList& arguments : refused) {
        // A new string for each row, so that a message from an earlier refusal cannot pass for
        // this one's.
        QString error;
        EXPECT_FALSE(KestFormProgram::parseArguments(arguments, &error).has_value())
            << arguments.join(' ').toStdString();
        EXPECT_FALSE(error.isEmpty()) << arguments.join(' ').toStdString();
    }
}

TEST(KestFormProgramTest, RenderWritesTheGalleryAsAPngOfTheFormsSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath(QStringLiteral("gallery.png"));
    QString errors;
    QTextStream err(&errors);

    EXPECT_EQ(KestFormProgram::render(KestFormProgram::GalleryPath, png, err), 0) << errors.toStdString();
    QImage image;
    // The load must succeed before the size is compared; an exit code of 0 alone would not show
    // that a readable picture was written.
    ASSERT_TRUE(image.load(png, "PNG"));
    EXPECT_EQ(image.size(), gallerySize());
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
}

TEST(KestFormProgramTest, RenderOfABadFormReportsItAndWritesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString form = dir.filePath(QStringLiteral("bad.kfm"));
    QFile file(form);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The text is valid JSON with its format and version given, so that the refusal comes from the
    // one wrong value, a string where "width" needs a number.
    file.write(R"({"format": "kfm", "version": 1, "form": {"width": "wide"}, "controls": []})");
    // QFile buffers what is written, so the file is closed before render opens it by name;
    // otherwise render could find it empty.
    file.close();
    const QString png = dir.filePath(QStringLiteral("bad.png"));
    QString errors;
    QTextStream err(&errors);

    EXPECT_EQ(KestFormProgram::render(form, png, err), 1);
    err.flush();
    // Compared for equality, not containment: the path, the field and the reason form one line,
    // and nothing else may be reported.
    EXPECT_EQ(errors, form + QStringLiteral(": form field \"width\": expected a whole number\n"));
    EXPECT_FALSE(QFile::exists(png));
}

TEST(KestFormProgramTest, PrintTypeLibraryListsTheEnumerationsAndThePropertyPages)
{
    QString text;
    QTextStream out(&text);
    EXPECT_EQ(KestFormProgram::printTypeLibrary(out), 0);
    EXPECT_TRUE(text.startsWith(QStringLiteral("library KestControls"))) << text.toStdString();
    // The line breaks on both sides make this match a whole line, so a longer name that merely
    // begins with UILanguage would not satisfy it.
    EXPECT_TRUE(text.contains(QStringLiteral("\nenum UILanguage\n"))) << text.toStdString();
    // The pages with their tab captions.
    EXPECT_TRUE(text.contains(QStringLiteral("\nproperty page Language  (caption \"Language\")\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nproperty page KestMsgBoxProp  (caption \"General\")\n")))
        << text.toStdString();
}

TEST(KestFormProgramTest, TheProgramRendersWithoutADisplayAndFailsWithOneOnBadInput)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // No display and no platform named: the program must pick the offscreen one itself.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QString::fromLatin1(name));
    // Runs the built program in a process of its own, because Qt picks its platform once, when the
    // application object is made, and this test already runs inside one. It waits up to 50
    // seconds, then gives the exit code and the error output.
    const auto run = [&](const QStringList& arguments) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(KESTFORM_PROGRAM), arguments);
        EXPECT_TRUE(process.waitForFinished(50000));
        return std::pair { process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError()) };
    };

    const QString png = dir.filePath(QStringLiteral("gallery.png"));
    const auto [renderCode, renderErrors] = run({ "render", KestFormProgram::GalleryPath, "-o", png });
    EXPECT_EQ(renderCode, 0) << renderErrors.toStdString();
    // An image that could not be read has size 0 x 0, so a missing or broken PNG fails this
    // comparison instead of crashing.
    EXPECT_EQ(QImage(png).size(), gallerySize());

    const QString missing = dir.filePath(QStringLiteral("missing.kfm"));
    const auto [failCode, failErrors]
        = run({ "render", missing, "-o", dir.filePath(QStringLiteral("none.png")) });
    EXPECT_EQ(failCode, 1);
    // Containment is enough here, since Qt may write messages of its own to the same error stream.
    EXPECT_TRUE(failErrors.contains(missing + QStringLiteral(": cannot open"))) << failErrors.toStdString();
}

// Tab stops only where the user sees the focus: on the gallery, the text boxes, the date
// pickers (their day grid and year list) and the demo buttons; never a progress bar, nor a
// control invisible at run time.
TEST(KestFormProgramTest, TabVisitsOnlyTheGallerysVisibleFocusStops)
{
    const std::unique_ptr<KestControls::Form> form
        = KestControls::FormFile::load(KestFormProgram::GalleryPath);
    // A child added to a visible widget stays hidden until it is shown itself, so the buttons go
    // in before Show.
    KestForm::DemoDialogs::addButtons(*form);
    form->Show(KestControls::Form::vbModeless);
    QApplication::setActiveWindow(form.get());
    // Qt reports a focus widget only within the active window; without one the walk below has
    // nothing to follow.
    if (!form->isActiveWindow())
        GTEST_SKIP() << "the platform gives no active window";

    // A stop by the names from the form down to the focused widget ("dtpEnglish/cboYear").
    const auto stop = [&form] {
        // Climbs from the focused widget and prepends, so the outermost name comes first. Unnamed
        // widgets and Qt's own "qt_" ones are left out. Focus on cboYear in fraDatePicker in
        // dtpEnglish gives "dtpEnglish/fraDatePicker/cboYear".
        QStringList names;
        for (QWidget* w = QApplication::focusWidget(); w && w != form.get(); w = w->parentWidget())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
                names.prepend(w->objectName());
        return names.join(QLatin1Char('/'));
    };
    form->findChild<QWidget*>(QStringLiteral("cmdDemoAbout"))->setFocus(Qt::TabFocusReason);
    const QString start = stop();
    QStringList visited;
    // The limit of 40 ends the walk if Tab gets caught in a cycle that never passes the start; the
    // assertion after the loop then fails.
    for (int i = 0; i < 40; ++i) {
        // The key goes to whichever widget has the focus now, which changes with every round. The
        // null check below protects this call in the next round as well.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_TRUE(focused->isVisible()) << stop().toStdString();
        visited.append(stop());
        if (visited.back() == start)
            break;
    }
    ASSERT_EQ(visited.back(), start) << "Tab never came back round";

    // The stops are those of the controls that show focus, in the form's order; a control that
    // shows none (the progress bars) is never one of them.
    for (const QString& name : visited) {
        // The part before the first slash is the outer control: "txtAmount/cmdButton" is looked up
        // as "txtAmount". A stop that belongs to no UserControl gives null and is passed over.
        const auto* control
            = form->findChild<KestControls::UserControl*>(name.section(QLatin1Char('/'), 0, 0));
        if (control) {
            EXPECT_TRUE(control->canGetFocus()) << name.toStdString();
        }
    }
    // Joining the stops lets one substring check both their order and that nothing comes between
    // them. The start is appended last, so the list ends with cmdDemoAbout.
    const QString all = visited.join(QLatin1String(", "));
    EXPECT_TRUE(all.contains(QLatin1String("txtAmount/txtTextBox, txtAmount/cmdButton, txtName/txtTextBox, "
                                           "dtpEnglish, dtpEnglish/fraDatePicker/cboYear, dtpGerman, "
                                           "dtpGerman/fraDatePicker/cboYear, ")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QLatin1String("cmdDemoMsgBox, cmdDemoInputBox, cmdDemoGlobals, cmdDemoAbout")))
        << all.toStdString();
    // This searches the names of inner widgets too, so a focus stop with "pb" anywhere in its name
    // would fail here.
    EXPECT_FALSE(all.contains(QLatin1String("pb"))) << all.toStdString();
}
