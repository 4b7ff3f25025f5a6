// SPDX-License-Identifier: MIT
// The platform services' test doubles: each records the calls it gets and answers from a script.
//
//     auto& box = KestControls::TestKit::installed<KestControls::MessageBoxDouble>();
//     box.scriptAnswer(KestControls::MsgBoxResultValue::Yes); // the next message box says Yes
//     ...
//     EXPECT_EQ(box.calls().size(), 1u);
#pragma once

#include "foundation/host/services/Services.h"
#include "foundation/host/services/beep/BeepDouble.h"
#include "foundation/host/services/cursor/CursorDouble.h"
#include "foundation/host/services/filedialog/FileDialogDouble.h"
#include "foundation/host/services/fileicons/FileIconDouble.h"
#include "foundation/host/services/filemoves/FileMovesDouble.h"
#include "foundation/host/services/folderbrowsing/FolderBrowsingDouble.h"
#include "foundation/host/services/help/HelpDouble.h"
#include "foundation/host/services/messagebox/MessageBoxDouble.h"
#include "foundation/host/services/network/NetworkDouble.h"
#include "foundation/host/services/notificationarea/NotificationAreaDouble.h"
#include "foundation/host/services/processorcounters/ProcessorCountersDouble.h"
#include "foundation/host/services/startprogram/StartProgramDouble.h"
#include "foundation/host/services/stayontop/StayOnTopDouble.h"
#include "foundation/host/services/volumes/VolumesDouble.h"
#include "kestcontrols_testkit_export.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace KestControls::TestKit {

// Fresh doubles for every service that has one; the other services (visual styles, drawn with
// the running style that the test world pins) back to their defaults.
KESTCONTROLS_TESTKIT_EXPORT void installDoubles();

// The double installed for its service. Throws std::logic_error when another implementation
// runs.
template <class Double> Double& installed()
{
    auto* found = dynamic_cast<Double*>(&Services::get<typename Double::Service>());
    if (!found)
        throw std::logic_error(std::string("no ") + typeid(Double).name() + " is installed");
    return *found;
}

} // namespace KestControls::TestKit
