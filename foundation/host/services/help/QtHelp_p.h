// SPDX-License-Identifier: MIT
// The real help opener.
#pragma once

#include "foundation/host/services/help/HelpService.h"

namespace KestControls {

// Opens the help file with the desktop's handler for its type (through the URL service); the file is always
// taken as a local file, never as a command or a URL. A window pane after ">" is the viewer's business and is
// left out; topics are not addressable this way, so the file opens at its start.
class QtHelp final : public HelpService {
public:
    bool showHelp(const QString& path, uint32_t command, uint32_t context) override;
};

} // namespace KestControls
