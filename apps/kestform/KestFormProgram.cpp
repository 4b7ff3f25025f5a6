// SPDX-License-Identifier: MIT
#include "apps/kestform/KestFormProgram.h"

#include "apps/kestform/DemoDialogs.h"
#include "apps/kestform/FormDesigner.h"
#include "apps/kestform/GalleryFolders.h"
#include "apps/kestform/GalleryLife.h"

#include "foundation/host/contract/Form.h"
#include "foundation/host/contract/Scheduler.h"
#include "foundation/host/persistence/FormFile.h"
#include "typelib/TypeLibrary.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMessageBox>
#include <QSaveFile>
#include <QTextStream>

namespace KestForm {

using KestControls::Form;
using KestControls::FormFile;
using KestControls::FormFileError;

// Turns the command line into one of five actions and returns the process exit code. run sets up
// the platform and the application, has parseArguments produce a Command, and dispatches on its
// kind. Showing and designing enter the event loop and return its result, while rendering and
// printing the type library finish by themselves. Errors in loading a form are caught in each
// action and become a line on the error stream and an exit code.
const QString KestFormProgram::GalleryPath = QStringLiteral(":/forms/gallery.kfm");

QString KestFormProgram::usage()
{
    return QStringLiteral(
        "usage: kestform [FILE]              show a form (the gallery when no file is given)\n"
        "       kestform design FILE         design a form: select controls, edit their property\n"
        "                                    pages, save the file\n"
        "       kestform render FILE -o PNG  render a form off-screen to a PNG file\n"
        "       kestform typelib             print the type library\n");
}

// Returns nullopt with the reason in error, which may be null. Command words are compared exactly
// and before anything is taken as a file name, so a form file called "render" has to be given as
// "./render". With a plain file or no arguments, kind keeps the default that Command gives it.
std::optional<KestFormProgram::Command> KestFormProgram::parseArguments(
    const QStringList& arguments, QString* error)
{
    const auto wrong = [&](const QString& reason) -> std::optional<Command> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    Command command;
    if (arguments.isEmpty()) {
        command.file = GalleryPath;
        return command;
    }
    const QString& first = arguments.front();
    if (first == QLatin1String("-h") || first == QLatin1String("--help")) {
        command.kind = Command::Kind::Help;
        return arguments.size() == 1 ? std::optional(command)
                                     : wrong(QStringLiteral("--help takes no arguments"));
    }
    if (first == QLatin1String("typelib")) {
        command.kind = Command::Kind::TypeLibrary;
        return arguments.size() == 1 ? std::optional(command)
                                     : wrong(QStringLiteral("typelib takes no arguments"));
    }
    if (first == QLatin1String("design")) {
        command.kind = Command::Kind::Design;
        if (arguments.size() != 2 || arguments[1].startsWith(QLatin1Char('-')))
            return wrong(QStringLiteral("design needs one FILE"));
        command.file = arguments[1];
        return command;
    }
    if (first == QLatin1String("render")) {
        command.kind = Command::Kind::Render;
        const QStringList rest = arguments.mid(1);
        for (qsizetype i = 0; i < rest.size(); ++i) {
            if (rest[i] == QLatin1String("-o")) {
                // Refuses both an -o with nothing after it and a second -o.
                if (i + 1 >= rest.size() || !command.png.isEmpty())
                    return wrong(QStringLiteral("render needs one -o PNG"));
                // The increment consumes the name, so the loop does not take it for FILE. With
                // "a.kfm -o b.png", index 0 sets file, index 1 reads b.png and moves to 2, and the
                // loop ends.
                command.png = rest[++i];
            } else if (command.file.isEmpty()) {
                command.file = rest[i];
            } else {
                return wrong(QStringLiteral("render takes one FILE"));
            }
        }
        if (command.file.isEmpty() || command.png.isEmpty())
            return wrong(QStringLiteral("render needs FILE and -o PNG"));
        return command;
    }
    if (first.startsWith(QLatin1Char('-')))
        return wrong(QStringLiteral("unknown option %1").arg(first));
    if (arguments.size() != 1)
        return wrong(QStringLiteral("give one FILE to show"));
    command.file = first;
    return command;
}

void KestFormProgram::choosePlatform()
{
    // All three must be empty: a display of either kind, or a platform the user has chosen, is
    // left in charge. Qt reads QT_QPA_PLATFORM while QApplication is constructed, so this has to
    // run before that.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

namespace {

// The gallery (built in, or the file it is made from) gets the buttons that open the dialogs, its
// folder views show folders of known contents, and its moving controls start when it is shown.
void addDemoButtons(const QString& file, Form& form, bool live)
{
    // Only the last part of the path counts, so ":/forms/gallery.kfm" and a copy in any other
    // folder both match.
    if (QFileInfo(file).fileName() != QLatin1String("gallery.kfm"))
        return;
    DemoDialogs::addButtons(form);
    GalleryFolders::fill(form);
    GalleryLife::start(form, live);
}

// A load error goes to a message box too, unless nobody could see one (off-screen, where it would
// wait for ever).
void reportLoadError(const QString& message)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QMessageBox::critical(nullptr, QStringLiteral("kestform"), message);
}

} // namespace

int KestFormProgram::render(const QString& file, const QString& png, QTextStream& err)
{
    // Declared outside the try block so that the picture outlives the form, which is destroyed
    // before the PNG is written.
    QImage image;
    try {
        const std::unique_ptr<Form> form = FormFile::load(file);
        addDemoButtons(file, *form, false);
        // Rendered, never shown on a real screen.
        form->setAttribute(Qt::WA_DontShowOnScreen);
        form->Show(Form::vbModeless);
        // Handles the events that Show has queued, so that the grab below sees the form after
        // them.
        KestControls::DoEvents();
        image = form->grab().toImage();
    } catch (const FormFileError& error) {
        err << error.message() << '\n';
        return int(ExitCode::LoadFailed);
    } catch (const std::exception& error) {
        err << file << ": " << error.what() << '\n';
        return int(ExitCode::LoadFailed);
    }

    QSaveFile out(png);
    QImageWriter writer(&out, "png");
    // The order matters, and a failing step skips the rest. QSaveFile replaces the target only in
    // commit, so a failed write leaves an existing PNG as it was.
    if (!out.open(QIODevice::WriteOnly) || !writer.write(image) || !out.commit()) {
        // The writer still reports UnknownError when it was never reached or did not fail; the
        // reason then comes from the file.
        const QString reason
            = writer.error() != QImageWriter::UnknownError ? writer.errorString() : out.errorString();
        err << png << ": cannot write (" << reason << ")\n";
        return int(ExitCode::LoadFailed);
    }
    return int(ExitCode::Ok);
}

int KestFormProgram::printTypeLibrary(QTextStream& out)
{
    KestControls::TypeLibrary::print(out);
    out.flush();
    return int(ExitCode::Ok);
}

int KestFormProgram::show(const QString& file, QTextStream& err)
{
    // Owned here rather than inside the try block, since the form must live until the event loop
    // returns.
    std::unique_ptr<Form> form;
    try {
        form = FormFile::load(file);
    } catch (const FormFileError& error) {
        err << error.message() << '\n';
        // Flushed before the message box, which blocks until it is dismissed, so the text is on
        // the error stream by then.
        err.flush();
        reportLoadError(error.message());
        return int(ExitCode::LoadFailed);
    }
    // Done before Show, so the buttons and folder contents are in place when the form appears.
    addDemoButtons(file, *form, true);
    form->Show(Form::vbModeless);
    return QApplication::exec();
}

int KestFormProgram::design(const QString& file, QTextStream& err)
{
    // Lives on the stack for the whole event loop, so the designer is destroyed only after exec
    // has returned.
    FormDesigner designer;
    try {
        designer.open(file);
    } catch (const FormFileError& error) {
        err << error.message() << '\n';
        err.flush();
        reportLoadError(error.message());
        return int(ExitCode::LoadFailed);
    }
    designer.show();
    return QApplication::exec();
}

int KestFormProgram::run(int argc, char** argv)
{
    choosePlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kestform"));
    QTextStream out(stdout);
    QTextStream err(stderr);

    QString error;
    // Read from QApplication rather than argv, after it has removed the options Qt handles itself;
    // mid(1) drops the program name.
    const std::optional<Command> command = parseArguments(QApplication::arguments().mid(1), &error);
    if (!command) {
        err << "kestform: " << error << '\n' << usage();
        return int(ExitCode::Usage);
    }
    switch (command->kind) {
    case Command::Kind::Help:
        // Needs no flush, as the stream writes out its buffer when it is destroyed on return.
        out << usage();
        return int(ExitCode::Ok);
    case Command::Kind::TypeLibrary:
        return printTypeLibrary(out);
    case Command::Kind::Render:
        return render(command->file, command->png, err);
    case Command::Kind::Show:
        return show(command->file, err);
    case Command::Kind::Design:
        return design(command->file, err);
    }
    return int(ExitCode::Usage);
}

} // namespace KestForm
