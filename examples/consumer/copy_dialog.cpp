// SPDX-License-Identifier: MIT
// A dialog designed in Qt Designer with KestControls, compiled in by uic.
#include "ui_CopyDialog.h"

#include <QApplication>
#include <QDialog>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    Ui::CopyDialog ui;
    ui.setupUi(&dialog);
    return dialog.exec();
}
