// SPDX-License-Identifier: MIT
#include "dialogs/about/ISetup.h"

#include "ProductInfo.h"
#include "dialogs/about/VersionInfo.h"
#include "dialogs/about/frmAbout_p.h"
#include "foundation/core/KestError.h"
#include "foundation/host/contract/App.h"

#include <QApplication>
#include <optional>

namespace KestControls {

// Forwards most getters straight to App and keeps no state of its own. Version goes through
// VersionInfo to get its colon format, while Installed and UnattendedApp are fixed when the
// component is built. ShowAbout is the one member that does something visible: it creates a
// frmAbout, shows it and unloads it.
ISetup::ISetup(QObject* parent)
    : QObject(parent)
{
}

ISetup::~ISetup() = default;

bool ISetup::Installed() const
{
    return true;
}
QString ISetup::Version() const
{
    return VersionInfo::ofComponent().colonVersion();
}
int16_t ISetup::Major() const
{
    return App::Major();
}
int16_t ISetup::Minor() const
{
    return App::Minor();
}
int16_t ISetup::Revision() const
{
    return App::Revision();
}
QString ISetup::CompanyName() const
{
    return App::CompanyName();
}
QString ISetup::LegalCopyright() const
{
    return App::LegalCopyright();
}
QString ISetup::LegalTrademarks() const
{
    return App::LegalTrademarks();
}
QString ISetup::Comments() const
{
    return App::Comments();
}
QString ISetup::FileDescription() const
{
    return App::FileDescription();
}
QString ISetup::HelpFile() const
{
    return App::HelpFile();
}
QString ISetup::Path() const
{
    return App::Path();
}
QString ISetup::ProductName() const
{
    return App::ProductName();
}
QString ISetup::Title() const
{
    return App::Title();
}
int32_t ISetup::ThreadID() const
{
    return App::ThreadID();
}
int32_t ISetup::hInstance() const
{
    return App::hInstance();
}
bool ISetup::UnattendedApp() const
{
    return KEST_UNATTENDED_APP != 0;
}

void ISetup::ShowAbout()
{
    std::optional<frmAbout> form;
    // activeWindow() is null when the application has no active window; the dialog then has no
    // parent.
    form.emplace(QApplication::activeWindow());
    skipOnError([&] { form->Show(Form::vbModal); });
    // Has its own skipOnError, so it runs even when Show failed. The OK button unloads the form
    // itself; this call also covers a dialog that ended in another way.
    skipOnError([&] { form->Unload(); });
}

} // namespace KestControls
