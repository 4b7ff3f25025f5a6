// SPDX-License-Identifier: MIT
#include "testkit/LiveObjects.h"

namespace KestControls::TestKit {

namespace {

// Counts the live drawing objects by type at two moments and puts any difference into words. Both
// counts lose their zero entries here first, so a type listed with 0 equals a type not listed at
// all.
std::map<gdi::ObjectType, int> alive(std::map<gdi::ObjectType, int> objects)
{
    std::erase_if(objects, [](const auto& entry) { return entry.second == 0; });
    return objects;
}

} // namespace

std::string liveObjectsText(const std::map<gdi::ObjectType, int>& objects)
{
    std::string text;
    for (const auto& [type, count] : objects) {
        // A caller's own map may still hold zeros; one holding nothing else reads "none".
        if (count == 0)
            continue;
        if (!text.empty())
            text += ", ";
        text += gdi::objectTypeName(type);
        text += ' ';
        text += std::to_string(count);
    }
    return text.empty() ? "none" : text;
}

LiveObjectsSnapshot::LiveObjectsSnapshot()
    : m_before(alive(gdi::liveObjects()))
{
}

std::string LiveObjectsSnapshot::changes() const
{
    const auto now = alive(gdi::liveObjects());
    if (now == m_before)
        return {};
    return "before " + liveObjectsText(m_before) + ", now " + liveObjectsText(now);
}

} // namespace KestControls::TestKit
