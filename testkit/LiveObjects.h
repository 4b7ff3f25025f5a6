// The drawing objects alive now, for tests that show a control released all it made.
#pragma once

#include "foundation/gdi/Gdi.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace KestTest {

// "Bitmap 2, DC 1" or "none".
std::string LiveObjectsText(const std::map<KestControls::gdi::ObjectType, int>& objects);

// Remembers the live objects when made; Unchanged() succeeds when the same counts are alive again.
class LiveObjectsSnapshot
{
public:
    LiveObjectsSnapshot();
    ::testing::AssertionResult Unchanged() const;

private:
    std::map<KestControls::gdi::ObjectType, int> m_before;
};

} // namespace KestTest
