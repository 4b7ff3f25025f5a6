#include "testkit/Doubles.h"

namespace KestControls::TestKit {

void installDoubles()
{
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
    Services::install(std::make_unique<StartProgramDouble>());
}

} // namespace KestControls::TestKit
