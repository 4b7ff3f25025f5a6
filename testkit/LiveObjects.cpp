#include "testkit/LiveObjects.h"

namespace KestTest {

using KestControls::gdi::ObjectType;

std::string LiveObjectsText(const std::map<ObjectType, int>& objects)
{
    std::string text;
    for (const auto& [type, count] : objects) {
        if (count == 0)
            continue;
        if (!text.empty())
            text += ", ";
        text += KestControls::gdi::ObjectTypeName(type);
        text += ' ';
        text += std::to_string(count);
    }
    return text.empty() ? "none" : text;
}

LiveObjectsSnapshot::LiveObjectsSnapshot()
    : m_before(KestControls::gdi::LiveObjects())
{
}

::testing::AssertionResult LiveObjectsSnapshot::Unchanged() const
{
    auto now = KestControls::gdi::LiveObjects();
    std::erase_if(now, [](const auto& entry) { return entry.second == 0; });
    auto before = m_before;
    std::erase_if(before, [](const auto& entry) { return entry.second == 0; });
    if (now == before)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "live drawing objects: before " << LiveObjectsText(before)
                                         << ", now " << LiveObjectsText(now);
}

} // namespace KestTest
