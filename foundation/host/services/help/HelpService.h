// SPDX-License-Identifier: MIT
// Opening a help file. The commands are those of the compiled-help viewer: DisplayTopic shows
// the file, HelpContext the topic with the given number.
#pragma once

#include "kestcontrols_export.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace KestControls {

class KESTCONTROLS_EXPORT HelpService {
public:
    using Service = HelpService;
    static std::unique_ptr<HelpService> makeDefault(); // the desktop's handler of the file

    static constexpr uint32_t DisplayTopic = 0;
    static constexpr uint32_t HelpContext = 15;

    virtual ~HelpService();
    // `path` may name a window pane after a ">" ("guide.chm>main"). False when nothing opened.
    virtual bool showHelp(const QString& path, uint32_t command, uint32_t context) = 0;
};

} // namespace KestControls
