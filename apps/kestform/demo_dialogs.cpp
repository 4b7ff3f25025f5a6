// SPDX-License-Identifier: MIT
// demo-dialogs FOLDER: pictures of a sample message box and input box, for machines without a
// display (`./kest demo` runs it next to the gallery's picture).
#include "apps/kestform/DemoDialogs.h"
#include "apps/kestform/KestFormProgram.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    KestForm::KestFormProgram::choosePlatform();
    QApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        err << "usage: demo-dialogs FOLDER\n";
        return 2;
    }
    const int result = KestForm::DemoDialogs::renderPictures(arguments.at(1), err);
    if (result == 0)
        QTextStream(stdout) << "demo-dialogs: wrote msgbox.png and inputbox.png in " << arguments.at(1)
                            << '\n';
    return result;
}
