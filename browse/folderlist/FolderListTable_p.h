// SPDX-License-Identifier: MIT
// The folder list's fixed tables: icon key and type text by extension, the image lists' keys
// with the theme icons that show them, and the text of a file time.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <cstdint>

namespace KestControls::FolderListTable {

struct FileType {
    QString iconKey;
    QString typeText;
};

// By the extension (the text after the name's last "."), compared in lower case. Entries not
// in the table get "misc" and the extension upper-cased + " File"; each distinct extension is
// looked up once per population.
class TypeCache {
public:
    const FileType& folder() const;
    const FileType& of(const QString& extension);

private:
    QHash<QString, FileType> m_seen;
};

struct IconKey {
    const char* key;
    const char* themeNames; // comma-separated freedesktop names, best first
    QStyle::StandardPixmap fallback;
};
// The keys of the large and the small image list, in their listed orders.
extern const IconKey kLargeKeys[20];
extern const IconKey kSmallKeys[20];

// A file time (milliseconds since the epoch, UTC) as local short date and time, the time left
// out at exactly midnight; "" for a time that is not known.
QString dateTimeText(int64_t utcMilliseconds);

} // namespace KestControls::FolderListTable
