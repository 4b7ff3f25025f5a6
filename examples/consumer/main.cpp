// SPDX-License-Identifier: MIT
// The smallest application using KestControls: a form with a progress bar, as the README shows.
#include <KestControls/KestControls.h>

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    KestControls::Form form;
    auto* bar = new KestControls::KestProgressBar(&form);
    bar->setGeometry(12, 12, 300, 24);
    bar->Segments(true);
    bar->Value(40);
    form.Show(KestControls::Form::vbModal);
}
