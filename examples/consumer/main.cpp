// The smallest application using KestControls: a form, drawn and saved through the library.
#include <KestControls/KestControls.h>

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    KestControls::Form form;
    form.setWindowTitle(QStringLiteral("Hello from KestControls"));
    form.resize(320, 120);

    KestControls::PropertyBag bag;
    bag.WriteProperty(QStringLiteral("Caption"), form.windowTitle(), QString());
    return bag.Contains(QStringLiteral("caption")) ? 0 : 1;
}
