// SPDX-License-Identifier: MIT
// kestform, the library's form runner: shows a form file (the built-in gallery when none is
// given), opens one for designing, renders one off-screen to a PNG, or prints the type library.
// main() only calls Run; the steps are public so that tests can drive them.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QTextStream;

namespace KestForm {

class KestFormProgram {
public:
    // The gallery, compiled into the program as a resource.
    static const QString GalleryPath;

    enum class ExitCode { Ok = 0, LoadFailed = 1, Usage = 2 };

    struct Command {
        enum class Kind { Show, Design, Render, TypeLibrary, Help };
        Kind kind = Kind::Show;
        QString file; // Show, Design and Render
        QString png; // Render
    };

    // The arguments after the program's name; nothing (and `error` set) for a wrong usage.
    static std::optional<Command> parseArguments(const QStringList& arguments, QString* error);
    static QString usage();

    // Before the application object exists: with no display to show on, the offscreen
    // platform, unless the user named a platform.
    static void choosePlatform();

    // These need the application object.
    static int render(const QString& file, const QString& png, QTextStream& err);
    static int printTypeLibrary(QTextStream& out);
    // Shows the form and runs the event loop until it closes; a load error is reported on
    // `err` and in a message box.
    static int show(const QString& file, QTextStream& err);
    // Opens the form in design mode (see FormDesigner) and runs the event loop until the
    // designer closes; a load error is reported as for Show.
    static int design(const QString& file, QTextStream& err);

    // The whole program.
    static int run(int argc, char** argv);
};

} // namespace KestForm
