// SPDX-License-Identifier: MIT
// Moves and renames on the local file system: renameat2 with RENAME_NOREPLACE, and a verified
// copy followed by removal across volumes.
#pragma once

#include "foundation/host/services/filemoves/FileMovesService.h"

namespace KestControls {

class KESTCONTROLS_TEST_EXPORT QtFileMoves final : public FileMovesService {
public:
    Outcome rename(const QByteArray& source, const QByteArray& destination) override;
    Outcome move(
        const QByteArray& source, const QByteArray& destination, const Progress& progress = {}) override;

    // The move to another volume: copy, verify, then remove the source. Move takes it when the
    // system cannot rename across; tests call it directly, having one volume only.
    static Outcome moveByCopy(
        const QByteArray& source, const QByteArray& destination, const Progress& progress = {});
};

} // namespace KestControls
