// SPDX-License-Identifier: MIT
#include "browse/folderlist/FolderListTable_p.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

namespace KestControls::FolderListTable {

namespace {

// Gives a folder listing its icon keys, type texts and date texts. TypeCache answers from kKnown:
// the first lookup of an extension is worked out and stored in its hash, and later ones are read
// back from there. The icon keys it returns are the same strings that open the entries of
// kLargeKeys and kSmallKeys, where each key is paired with theme icon names and a standard Qt icon
// to fall back on. dateTimeText stands apart from the cache and depends on the default locale and
// the system time zone.
struct Known {
    const char* extension;
    const char* iconKey;
    const char* typeText;
};

// Extensions must be in lower case, because of() lowers the text it looks up and a row with a
// capital would not match. The icon keys must be spelt as in the KEY_ macros below; rows may share
// one, as bmp, jpg and gif share "picture". The first row that fits ends the scan, so a second row
// for the same extension would have no effect.
constexpr Known kKnown[] = {
    { "exe", "exe", "Program" },
    { "dll", "dll", "Application Extention" },
    { "rtf", "rtf", "Rich Text File" },
    { "txt", "txt", "Text File" },
    { "doc", "doc", "Micro$oft Word Document" },
    { "ini", "ini", "INI File" },
    { "zip", "zip", "Zip File" },
    { "bmp", "picture", "Bitmap File" },
    { "jpg", "picture", "JPEG" },
    { "gif", "picture", "GIF" },
    { "mp3", "sound", "MPEG Audio File" },
    { "wav", "sound", "WAV File" },
    { "mpg", "media", "Media File" },
    { "avi", "media", "Movie" },
    { "fnt", "font", "Font" },
    { "ttf", "font", "Font" },
    { "fon", "font", "Font" },
};

} // namespace

// The value is built on the first call and shared by all TypeCache objects, so unlike the result
// of of() this reference is not disturbed by later lookups.
const FileType& TypeCache::folder() const
{
    // Sorted by type, the leading blank puts folders before files.
    static const FileType type { QStringLiteral("closed folder"), QStringLiteral(" Directory") };
    return type;
}

// The reference returned points into m_seen. A later call with a new extension inserts into that
// hash and may move its values, so use or copy the result before calling again.
const FileType& TypeCache::of(const QString& extension)
{
    // The hash is keyed by the extension as given: "TXT" and "txt" take one entry each, though
    // both get "Text File".
    auto it = m_seen.constFind(extension);
    if (it != m_seen.constEnd())
        return *it;
    const QString lower = extension.toLower();
    // This default stands unless a row fits: "Log" gives "misc" and "LOG File". An empty extension
    // is no special case and gives " File", with the blank in front.
    FileType type { QStringLiteral("misc"), extension.toUpper() + QStringLiteral(" File") };
    for (const Known& known : kKnown) {
        if (lower == QLatin1String(known.extension)) {
            type = { QString::fromLatin1(known.iconKey), QString::fromLatin1(known.typeText) };
            break;
        }
    }
    // Defaults are stored as well as table hits, so an unknown extension also costs just one scan
    // per spelling.
    return *m_seen.insert(extension, type);
}

// These macros expand to brace initialisers for IconKey. Both arrays below are built from them, so
// an edit here changes the large and the small list alike, and the two can differ only in their
// order. TypeCache hands out the same key texts, so a renamed key has to be renamed there and in
// kKnown too.
#define KEY_CDROM                                                                                            \
    {                                                                                                        \
        "cd-rom", "media-optical,drive-optical", QStyle::SP_DriveCDIcon                                      \
    }
#define KEY_COMPUTER                                                                                         \
    {                                                                                                        \
        "computer", "computer", QStyle::SP_ComputerIcon                                                      \
    }
#define KEY_DESKTOP                                                                                          \
    {                                                                                                        \
        "desktop", "user-desktop", QStyle::SP_DesktopIcon                                                    \
    }
// This is the open folder. A folder's row in a listing uses "closed folder", the key that
// TypeCache::folder() returns.
#define KEY_FOLDER                                                                                           \
    {                                                                                                        \
        "folder", "folder-open", QStyle::SP_DirOpenIcon                                                      \
    }
#define KEY_DLL                                                                                              \
    {                                                                                                        \
        "dll", "application-x-sharedlib,application-x-executable", QStyle::SP_FileIcon                       \
    }
#define KEY_EXE                                                                                              \
    {                                                                                                        \
        "exe", "application-x-executable", QStyle::SP_FileIcon                                               \
    }
#define KEY_FLOPPY                                                                                           \
    {                                                                                                        \
        "floppy", "media-floppy", QStyle::SP_DriveFDIcon                                                     \
    }
#define KEY_FONT                                                                                             \
    {                                                                                                        \
        "font", "font-x-generic", QStyle::SP_FileIcon                                                        \
    }
#define KEY_DRIVE                                                                                            \
    {                                                                                                        \
        "drive", "drive-harddisk", QStyle::SP_DriveHDIcon                                                    \
    }
#define KEY_INI                                                                                              \
    {                                                                                                        \
        "ini", "text-x-script,text-x-generic", QStyle::SP_FileIcon                                           \
    }
#define KEY_MEDIA                                                                                            \
    {                                                                                                        \
        "media", "video-x-generic", QStyle::SP_FileIcon                                                      \
    }
#define KEY_MISC                                                                                             \
    {                                                                                                        \
        "misc", "unknown,text-x-generic", QStyle::SP_FileIcon                                                \
    }
#define KEY_RTF                                                                                              \
    {                                                                                                        \
        "rtf", "x-office-document,text-x-generic", QStyle::SP_FileIcon                                       \
    }
#define KEY_SOUND                                                                                            \
    {                                                                                                        \
        "sound", "audio-x-generic", QStyle::SP_FileIcon                                                      \
    }
#define KEY_TXT                                                                                              \
    {                                                                                                        \
        "txt", "text-x-generic", QStyle::SP_FileIcon                                                         \
    }
#define KEY_DOC                                                                                              \
    {                                                                                                        \
        "doc", "x-office-document", QStyle::SP_FileIcon                                                      \
    }
#define KEY_ZIP                                                                                              \
    {                                                                                                        \
        "zip", "package-x-generic,application-x-archive", QStyle::SP_FileIcon                                \
    }
#define KEY_PICTURE                                                                                          \
    {                                                                                                        \
        "picture", "image-x-generic", QStyle::SP_FileIcon                                                    \
    }
#define KEY_CLOSED                                                                                           \
    {                                                                                                        \
        "closed folder", "folder", QStyle::SP_DirClosedIcon                                                  \
    }
#define KEY_LT                                                                                               \
    {                                                                                                        \
        "lt", "go-up,go-previous", QStyle::SP_FileDialogToParent                                             \
    }

// Look icons up by key, not by an index taken from the other list: "picture" is entry 18 here and
// entry 1 in kSmallKeys, counted from 1. The length 20 is repeated in the header, so a new key
// means a change in both places.
const IconKey kLargeKeys[20] = { KEY_CDROM, KEY_COMPUTER, KEY_DESKTOP, KEY_FOLDER, KEY_DLL, KEY_EXE,
    KEY_FLOPPY, KEY_FONT, KEY_DRIVE, KEY_INI, KEY_MEDIA, KEY_MISC, KEY_RTF, KEY_SOUND, KEY_TXT, KEY_DOC,
    KEY_ZIP, KEY_PICTURE, KEY_CLOSED, KEY_LT };
// With "picture" moved to the front and "folder" placed before "desktop", only entries 4 (folder),
// 19 (closed folder) and 20 (lt) have the same number in both lists.
const IconKey kSmallKeys[20] = { KEY_PICTURE, KEY_CDROM, KEY_COMPUTER, KEY_FOLDER, KEY_DESKTOP, KEY_DLL,
    KEY_EXE, KEY_FLOPPY, KEY_FONT, KEY_DRIVE, KEY_INI, KEY_MEDIA, KEY_MISC, KEY_RTF, KEY_SOUND, KEY_TXT,
    KEY_DOC, KEY_ZIP, KEY_CLOSED, KEY_LT };

QString dateTimeText(int64_t utcMilliseconds)
{
    // Only negative values mean an unknown time. Zero is a real one, the start of 1970 in UTC, and
    // gets a text.
    if (utcMilliseconds < 0)
        return {};
    // Whole seconds, as the date value holds them.
    const QDateTime local
        = QDateTime::fromSecsSinceEpoch(utcMilliseconds / 1000, QTimeZone::systemTimeZone());
    const QLocale locale;
    QString text = locale.toString(local.date(), QLocale::ShortFormat);
    // Midnight is judged in local time and after the milliseconds were cut off: 00:00:00.500 still
    // counts as midnight, while a file stamped 00:00 UTC shows 02:00 in a zone two hours ahead.
    if (local.time() != QTime(0, 0)) {
        // The long time format, without the zone name Qt adds to it.
        static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b"));
        // The pattern takes out a whole word made of "t" together with the blanks before it, so
        // "h:mm:ss AP t" becomes "h:mm:ss AP" and "HH:mm:ss tttt" becomes "HH:mm:ss".
        QString format = locale.timeFormat(QLocale::LongFormat);
        format.remove(zone);
        // The trim is for a format that starts with the zone, where the blank after it would
        // otherwise stay and double the space added here.
        text += QLatin1Char(' ') + locale.toString(local.time(), format.trimmed());
    }
    return text;
}

} // namespace KestControls::FolderListTable
