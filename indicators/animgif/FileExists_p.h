// SPDX-License-Identifier: MIT
// Whether a file exists, as the GIF player asks before opening one.
#pragma once

#include "kestcontrols_export.h"

#include <QString>

namespace KestControls::animgif {

// True when `fileName` names a file (hidden ones included); a folder is not one. The last part
// of the path may hold the wildcards * and ?, then any matching file counts. "" is never a
// file, and a bad path gives false, never an error.
KESTCONTROLS_EXPORT bool fileExists(const QString& fileName);

} // namespace KestControls::animgif
