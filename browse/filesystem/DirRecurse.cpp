// SPDX-License-Identifier: MIT
#include "browse/filesystem/DirRecurse.h"

#include "browse/filesystem/DirectoryReader.h"
#include "browse/filesystem/Wildcard_p.h"
#include "foundation/host/contract/Scheduler.h"

#include <QFile>
#include <set>
#include <utility>
#include <vector>

namespace KestControls {

// Sums file sizes with an explicit stack of folders instead of recursion: the path is normalized,
// then each folder popped is opened, identified and read, and its subfolders are pushed for later.
// The cancel flag is shared with handlers that run between folders, and it is tested before each
// folder and each entry. It is not reset here, so a walk started while it is true returns 0.
QString DirRecurse::normalizePath(const QString& path)
{
    QString text = path;
    text.replace(QLatin1String("%20"), QLatin1String(" "), Qt::CaseInsensitive);
    while (text.size() > 1 && text.endsWith(QLatin1Char('/')))
        text.chop(1);
    // Runs of separators after the first character become one; a leading "//" stays.
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i > 1 && text[i] == QLatin1Char('/') && out.endsWith(QLatin1Char('/')))
            continue;
        out.append(text[i]);
    }
    return out;
}

namespace {

bool included(const DirectoryEntry& entry, int32_t attr)
{
    const bool system = entry.kind == DirectoryEntry::Kind::Other;
    if (!entry.hidden && !system)
        return true;
    // Each trait needs its own bit and either one is enough: a hidden socket counts with
    // attrHidden alone.
    return (entry.hidden && (attr & DirRecurse::attrHidden)) || (system && (attr & DirRecurse::attrSystem));
}

} // namespace

double DirRecurse::GetFolderSize(const QString& Path, bool UseRecursion, const QString& Mask, int32_t Attr)
{
    m_unreadable = 0;
    double total = 0;
    const QByteArray mask = wildcard::compile(QFile::encodeName(Mask));
    QByteArray root = QFile::encodeName(normalizePath(Path));
    if (!root.endsWith('/'))
        root.append('/');

    // Depth first, each folder's subfolders in the order they were found. Every folder entered
    // is remembered, so a link back up the tree ends the walk there instead of looping.
    std::set<std::pair<uint64_t, uint64_t>> entered;
    std::vector<QByteArray> pending { root };
    bool first = true;
    while (!pending.empty() && !m_cancelled) {
        const QByteArray folder = std::move(pending.back());
        pending.pop_back();
        if (!first)
            DoEvents();
        first = false;
        // A handler run by DoEvents() may just have cancelled, so the flag is tested again before
        // the next folder is opened.
        if (m_cancelled)
            break;
        DirectoryReader reader(folder);
        uint64_t device = 0, inode = 0;
        if (!reader.isOpen() || !reader.identity(device, inode)) {
            ++m_unreadable;
            continue;
        }
        if (!entered.emplace(device, inode).second)
            continue;
        std::vector<QByteArray> subfolders;
        DirectoryEntry entry;
        while (!m_cancelled && reader.next(entry, DirectoryReader::Detail::Kind)) {
            // Folders are taken out before included() and the mask are applied, so a hidden
            // folder, or one whose name does not match the mask, is still walked.
            if (entry.kind == DirectoryEntry::Kind::Folder) {
                if (UseRecursion)
                    subfolders.push_back(folder + entry.name + '/');
                continue;
            }
            if (included(entry, Attr) && wildcard::matches(mask, entry.name.constData()))
                total += double(entry.size);
        }
        if (!UseRecursion)
            break;
        // Pushed in reverse because the stack pops from the back: for A, B found in that order, B
        // is pushed first and A is measured next.
        for (auto it = subfolders.rbegin(); it != subfolders.rend(); ++it)
            pending.push_back(std::move(*it));
    }
    return total;
}

} // namespace KestControls
