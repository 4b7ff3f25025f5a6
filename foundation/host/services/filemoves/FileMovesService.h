// SPDX-License-Identifier: MIT
// Moves and renames of files and folders that never overwrite: a destination that exists is
// refused, a move to another volume copies, verifies the copy and only then removes the source,
// and a failure or a cancelled move leaves the source as it was. Paths are the file system's own
// bytes, so a name that is not valid UTF-8 is acted on under its real name.
#pragma once

#include <memory>

#include "kestcontrols_export.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

namespace KestControls {

class KESTCONTROLS_EXPORT FileMovesService {
public:
    using Service = FileMovesService;
    static std::unique_ptr<FileMovesService> makeDefault();

    enum class Status {
        Done,
        Exists, // the destination is already there: nothing was changed
        NotFound, // the source is not there
        Refused, // a folder into itself, an empty path
        Failed, // the system refused; `error` holds its number
        Cancelled, // the progress callback stopped a copy: the source is whole, the copy removed
    };

    struct Outcome {
        Status status = Status::Done;
        int error = 0; // errno where the system gave one
        QString message;
        bool ok() const { return status == Status::Done; }
    };

    // Bytes copied so far and in all; returning false cancels the move.
    using Progress = std::function<bool(int64_t done, int64_t total)>;

    virtual ~FileMovesService();

    virtual Outcome rename(const QByteArray& source, const QByteArray& destination) = 0;
    // `destination` is the new full path of the entry (its folder and its name).
    virtual Outcome move(
        const QByteArray& source, const QByteArray& destination, const Progress& progress = {})
        = 0;
};

} // namespace KestControls
