// Form files (.kfm): a form and its controls as JSON,
//
//   {"format": "kfm", "version": 1,
//    "form": {"caption": ..., "width": twips, "height": twips, "backColor": colour,
//             "foreColor": colour, "font": font},
//    "controls": [{"type": ..., "name": ..., "index": n (control arrays only),
//                  "left": twips, "top": twips, "width": twips, "height": twips,
//                  "properties": [[key, value], ...],
//                  "controls": [...] (a container's own, positions in its client area)}, ...]}
//
// Loading checks the whole shape before it makes anything, then creates the form and its
// controls through the TypeRegistry (deferred creation: name and place first, then
// ReadProperties). A file that cannot be loaded is refused with one FormFileError naming the
// file, the place in it and the reason; whatever was already made for it is destroyed, and the
// file itself is never written. Nothing in a form file is ever executed.
#pragma once

#include "kestcontrols_export.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <stdexcept>

namespace KestControls {

class Form;

class KESTCONTROLS_EXPORT FormFileError : public std::runtime_error
{
public:
    FormFileError(const QString& file, const QString& place, const QString& reason);

    QString File() const { return m_file; }
    // Where in the file: `controls[2] "Bar1" property "Max"`, `line 3, column 9`, or empty
    // when the reason concerns the whole file.
    QString Place() const { return m_place; }
    QString Reason() const { return m_reason; }
    // "<file>: <place>: <reason>", the one message shown to the user.
    QString Message() const;

private:
    QString m_file;
    QString m_place;
    QString m_reason;
};

struct FormLoadOptions
{
    // The controls' ambient UserMode: true when the form runs, false in a designer.
    bool userMode = true;
};

class KESTCONTROLS_EXPORT FormFile
{
public:
    static constexpr int Version = 1;
    // Limits that keep a hostile file from exhausting memory before any check can refuse it.
    static constexpr qsizetype MaxFileBytes = 64 * 1024 * 1024;
    static constexpr int MaxControls = 1000;
    // Sizes are 0..MaxExtentTwips (4096 pixels at 15 twips a pixel), positions
    // -MaxExtentTwips..MaxExtentTwips.
    static constexpr int MaxExtentTwips = 4096 * 15;
    static constexpr int MaxIndex = 32767;
    static constexpr int MaxNameLength = 40;
    // How deep containers may hold containers.
    static constexpr int MaxNestingDepth = 8;

    // Throw FormFileError.
    static std::unique_ptr<Form> Load(const QString& path, const FormLoadOptions& options = {});
    // `fileName` is only used to name the source in messages.
    static std::unique_ptr<Form> LoadFromData(
        const QByteArray& data, const QString& fileName, const FormLoadOptions& options = {});

    // Writes the form, then each of its controls (the UserControls that are direct children
    // of the form, in creation order) with WriteProperties. Save replaces the file atomically.
    // What the reader would refuse (a name that is not one, a size out of range, a picture
    // over the limits...) is refused here with a FormFileError, and nothing is written.
    static QByteArray SaveToData(Form& form, const QString& fileName = QStringLiteral("form"));
    static void Save(Form& form, const QString& path);
};

} // namespace KestControls
