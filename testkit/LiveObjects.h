// SPDX-License-Identifier: MIT
// The drawing objects alive now, by type, to show that a control released all it made.
#pragma once

#include "foundation/gdi/Gdi.h"
#include "kestcontrols_testkit_export.h"

#include <map>
#include <string>

namespace KestControls::TestKit {

// "Bitmap 2, DC 1", or "none".
KESTCONTROLS_TESTKIT_EXPORT std::string liveObjectsText(const std::map<gdi::ObjectType, int>& objects);

// Remembers the live objects when made.
class KESTCONTROLS_TESTKIT_EXPORT LiveObjectsSnapshot {
public:
    LiveObjectsSnapshot();
    // Empty when the same objects are alive again, else what changed
    // ("before none, now Bitmap 1").
    std::string changes() const;

private:
    std::map<gdi::ObjectType, int> m_before;
};

} // namespace KestControls::TestKit
