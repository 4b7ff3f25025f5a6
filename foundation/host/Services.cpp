#include "foundation/host/Services.h"

#include "foundation/host/BeepDouble.h"
#include "foundation/host/MessageBoxDouble.h"
#include "foundation/host/QStyleVisualStyles_p.h"
#include "foundation/host/QtMessageBox_p.h"

namespace KestControls {

BeepService::~BeepService() = default;
VisualStylesService::~VisualStylesService() = default;

namespace {

struct Registry
{
    std::shared_ptr<MessageBoxService> messageBox;
    std::shared_ptr<BeepService> beep;
    std::shared_ptr<VisualStylesService> visualStyles;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

// A service nobody installed is the real one.
template <class Service, class Real> Service& orReal(std::shared_ptr<Service>& slot)
{
    if (!slot)
        slot = std::make_shared<Real>();
    return *slot;
}

} // namespace

MessageBoxService& Services::messageBox()
{
    return orReal<MessageBoxService, QtMessageBox>(registry().messageBox);
}
BeepService& Services::beep()
{
    return orReal<BeepService, QtBeep>(registry().beep);
}
VisualStylesService& Services::visualStyles()
{
    return orReal<VisualStylesService, QStyleVisualStyles>(registry().visualStyles);
}

void Services::setMessageBox(std::shared_ptr<MessageBoxService> service)
{
    registry().messageBox = std::move(service);
}
void Services::setBeep(std::shared_ptr<BeepService> service)
{
    registry().beep = std::move(service);
}
void Services::setVisualStyles(std::shared_ptr<VisualStylesService> service)
{
    registry().visualStyles = std::move(service);
}

void Services::InstallTestDoubles()
{
    registry().messageBox = std::make_shared<MessageBoxDouble>();
    registry().beep = std::make_shared<BeepDouble>();
    registry().visualStyles = std::make_shared<QStyleVisualStyles>();
}

void Services::InstallReal()
{
    registry().messageBox = std::make_shared<QtMessageBox>();
    registry().beep = std::make_shared<QtBeep>();
    registry().visualStyles = std::make_shared<QStyleVisualStyles>();
}

MessageBoxDouble* Services::messageBoxDouble()
{
    return dynamic_cast<MessageBoxDouble*>(registry().messageBox.get());
}
BeepDouble* Services::beepDouble()
{
    return dynamic_cast<BeepDouble*>(registry().beep.get());
}

} // namespace KestControls
