// SPDX-License-Identifier: MIT
#include "foundation/host/services/notificationarea/NotificationAreaService.h"

namespace KestControls {

// Cuts tips to the tray's length and remembers whether the missing-tray notice was given.
NotificationAreaService::~NotificationAreaService() = default;

QString NotificationAreaService::tipField(const QString& text)
{
    if (text.size() <= TipCharacters)
        return text;
    qsizetype length = TipCharacters;
    // A high surrogate at index 62 would lose its other half, so 62 units are kept instead of 63.
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

bool NotificationAreaService::firstUnavailableNotice()
{
    const bool first = !m_unavailableNoticed;
    m_unavailableNoticed = true;
    return first;
}

} // namespace KestControls
