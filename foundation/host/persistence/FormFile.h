// SPDX-License-Identifier: MIT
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
// Loading is two steps: reading checks the whole file and turns it into a description held in
// memory (FormFile::read, which makes no widget), then building creates the form and its
// controls from it through the TypeRegistry (deferred creation: name and place first, then
// ReadProperties, which reads each value with its type). A file that cannot be loaded is refused
// with one FormFileError naming the file, the place in it and the reason; whatever was already
// made for it is destroyed, and the file itself is never written. Nothing in a form file is ever
// executed.
#pragma once

#include "foundation/host/contract/HostTypes.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "kestcontrols_export.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace KestControls {

class Form;
class StdFont;

class KESTCONTROLS_EXPORT FormFileError : public std::runtime_error {
public:
    FormFileError(const QString& file, const QString& place, const QString& reason);

    QString file() const { return m_file; }
    // Where in the file: `controls[2] "Bar1" property "Max"`, `line 3, column 9`, or empty
    // when the reason concerns the whole file.
    QString place() const { return m_place; }
    QString reason() const { return m_reason; }
    // "<file>: <place>: <reason>", the one message shown to the user.
    QString message() const;

private:
    QString m_file;
    QString m_place;
    QString m_reason;
};

// What a form file says, read and checked, before anything is made from it: the form's look
// and, for each control, its type (a registered one), its name (unique on the form, or one index
// of a control array), its place and size in range, and its property bag (pairs with text
// keys; each value is checked for its type when the control reads it).
struct FormFileDescription {
    struct FormLook {
        QString caption;
        int32_t width = 0;
        int32_t height = 0;
        std::optional<OLE_COLOR> backColor;
        std::optional<OLE_COLOR> foreColor;
        std::shared_ptr<StdFont> font; // null: the form's own
    };
    struct Control {
        QString place; // where it is in the file, for messages: `controls[2] "Bar1"`
        QString type;
        QString name;
        std::optional<int32_t> index;
        int32_t left = 0;
        int32_t top = 0;
        int32_t width = 0;
        int32_t height = 0;
        PropertyBag properties;
        // The controls placed inside a container, positions in its client coordinates.
        std::vector<Control> children;
    };
    FormLook form;
    std::vector<Control> controls;
};

struct FormLoadOptions {
    // The controls' ambient UserMode: true when the form runs, false in a designer.
    bool userMode = true;
};

class KESTCONTROLS_EXPORT FormFile {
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
    static std::unique_ptr<Form> load(const QString& path, const FormLoadOptions& options = {});
    // `fileName` is only used to name the source in messages.
    static std::unique_ptr<Form> loadFromData(
        const QByteArray& data, const QString& fileName, const FormLoadOptions& options = {});

    // The two steps of loading. read checks the file and describes it without making anything;
    // build makes the form and its controls from a description that read returned (a refusal
    // then comes from a value a control cannot take). Both throw FormFileError.
    static FormFileDescription read(const QByteArray& data, const QString& fileName);
    static std::unique_ptr<Form> build(
        const FormFileDescription& description, const QString& fileName, const FormLoadOptions& options = {});

    // Writes the form, then each of its controls (the UserControls that are direct children
    // of the form, in creation order) with WriteProperties. Save replaces the file atomically.
    // What the reader would refuse (a name that is not one, a size out of range, a picture
    // over the limits...) is refused here with a FormFileError, and nothing is written.
    static QByteArray saveToData(Form& form, const QString& fileName = QStringLiteral("form"));
    static void save(Form& form, const QString& path);
};

} // namespace KestControls
