// Moves and renames on the local file system: renameat2 with RENAME_NOREPLACE, and a verified
// copy followed by removal across volumes.
#pragma once

#include "foundation/services/filemoves/FileMovesService.h"

namespace KestControls {

class KESTCONTROLS_EXPORT QtFileMoves final : public FileMovesService {
public:
    Outcome Rename(const QByteArray& source, const QByteArray& destination) override;
    Outcome Move(
        const QByteArray& source, const QByteArray& destination, const Progress& progress = {}) override;
};

} // namespace KestControls
