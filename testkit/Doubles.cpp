// SPDX-License-Identifier: MIT
#include "testkit/Doubles.h"

namespace KestControls::TestKit {

// Every call builds new doubles, so recorded calls and scripted answers start empty; a reference
// taken earlier from installed() does not refer to the new double.
void installDoubles()
{
    // Must come first: run after the installs, it would undo them. It also covers services that
    // have no double below.
    Services::resetAll();
    // One line per service double.
    Services::install(std::make_unique<MessageBoxDouble>());
    Services::install(std::make_unique<BeepDouble>());
    Services::install(std::make_unique<HelpDouble>());
    Services::install(std::make_unique<StayOnTopDouble>());
    Services::install(std::make_unique<FileDialogDouble>());
    Services::install(std::make_unique<VolumesDouble>());
    Services::install(std::make_unique<FileMovesDouble>());
    Services::install(std::make_unique<FileIconDouble>());
    Services::install(std::make_unique<ProcessorCountersDouble>());
    Services::install(std::make_unique<NotificationAreaDouble>());
    Services::install(std::make_unique<CursorDouble>());
    Services::install(std::make_unique<FolderBrowsingDouble>());
    Services::install(std::make_unique<NetworkDouble>());
    Services::install(std::make_unique<StartProgramDouble>());
}

} // namespace KestControls::TestKit
