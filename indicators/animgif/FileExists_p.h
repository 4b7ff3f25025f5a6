// SPDX-License-Identifier: MIT
// Whether a file exists, as the GIF player asks before opening one.
#pragma once

#include "kestcontrols_export.h"

#include <QString>

namespace KestControls::animgif {

// True when `fileName` names a file, as file::FileExists says, or a file among the program's
// compiled-in resources (":/...").
KESTCONTROLS_EXPORT bool fileExists(const QString& fileName);

} // namespace KestControls::animgif
