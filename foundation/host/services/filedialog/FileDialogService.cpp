// SPDX-License-Identifier: MIT
#include "foundation/host/services/filedialog/FileDialogService.h"

#include <algorithm>

namespace KestControls {

// Turns a "|"-separated filter text into Qt name filters and converts indexes between the two.
// Pairs without patterns are dropped, so filter and pair numbers can drift apart. filtersFromList
// therefore fills two parallel lists, which filterOf and pairOf search in opposite directions.
FileDialogService::~FileDialogService() = default;

int FileDialogService::NameFilters::filterOf(int pair) const
{
    // indexOf gives -1 for a dropped pair, which max raises to 0.
    return std::max(0, int(pairs.indexOf(pair)));
}

int FileDialogService::NameFilters::pairOf(int index) const
{
    return index >= 0 && index < pairs.size() ? pairs[index] : 0;
}

FileDialogService::NameFilters FileDialogService::filtersFromList(const QString& filter)
{
    NameFilters named;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // An odd part at the end is a description without patterns: left out like any such pair.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QStringList listed;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (!pattern.trimmed().isEmpty())
                listed << pattern.trimmed();
        if (listed.isEmpty())
            continue;
        QStringList patterns;
        for (const QString& pattern : listed) {
            const QString qtPattern = pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern;
            if (!patterns.contains(qtPattern))
                patterns << qtPattern;
        }
        // Show the patterns once: drop the description's own list of them before adding Qt's.
        for (const QString& separator : { QStringLiteral(";"), QStringLiteral(" ") }) {
            // Compares with the patterns as listed, before "*.*" became "*": "All files (*.*)"
            // loses "(*.*)" here and ends as "All files (*)".
            const QString own = QLatin1Char('(') + listed.join(separator) + QLatin1Char(')');
            if (description.endsWith(own)) {
                description.chop(own.size());
                description = description.trimmed();
                break;
            }
        }
        const QString shown = QLatin1Char('(') + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
        named.filters << (description.isEmpty() ? shown : description + QLatin1Char(' ') + shown);
        // Counts dropped pairs too: "A||Text|*.txt" yields one filter with pair 1, so pairOf(0) is
        // 1 and filterOf(1) is 0.
        named.pairs << int(i / 2);
    }
    return named;
}

} // namespace KestControls
