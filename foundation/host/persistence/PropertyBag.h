// SPDX-License-Identifier: MIT
// The persisted properties of one control: [key, value] pairs in the order they were written.
// Reading takes the last pair whose key matches without regard to case; a value equal to its
// default is not written.
#pragma once

#include "foundation/host/contract/HostTypes.h"
#include "kestcontrols_export.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace KestControls {

class StdFont;
class StdPicture;

// Raised by ReadProperty when a stored value has the wrong type or is out of range; the form
// loader turns it into a message naming the file, the control and the key.
class KESTCONTROLS_EXPORT PropertyBagError : public std::runtime_error {
public:
    PropertyBagError(const QString& key, const QString& reason);
    QString key() const { return m_key; }
    QString reason() const { return m_reason; }

private:
    QString m_key;
    QString m_reason;
};

class KESTCONTROLS_EXPORT PropertyBag {
public:
    // Limits on embedded pictures, checked before anything is decoded: the size of the encoded
    // image (PNG or ICO bytes) and its pixel dimensions.
    static constexpr qsizetype MaxPictureBytes = 8 * 1024 * 1024;
    static constexpr int MaxPictureSide = 4096;
    // Fonts larger than this (in points) are refused: they would only serve to exhaust memory
    // when text is drawn.
    static constexpr double MaxFontPoints = 2048.0;

    PropertyBag();
    ~PropertyBag();
    PropertyBag(const PropertyBag&);
    PropertyBag& operator=(const PropertyBag&);

    // Typed reads: the stored value, or `defaultValue` when the key is absent.
    bool ReadProperty(const QString& key, bool defaultValue) const;
    int16_t ReadProperty(const QString& key, int16_t defaultValue) const;
    int32_t ReadProperty(const QString& key, int32_t defaultValue) const;
    OLE_COLOR ReadProperty(const QString& key, OLE_COLOR defaultValue) const; // range-checked
    int64_t ReadProperty(const QString& key, int64_t defaultValue) const; // currency
    float ReadProperty(const QString& key, float defaultValue) const;
    double ReadProperty(const QString& key, double defaultValue) const;
    QString ReadProperty(const QString& key, const QString& defaultValue) const;
    QString ReadProperty(const QString& key, const char* defaultValue) const;
    std::shared_ptr<StdFont> ReadProperty(
        const QString& key, const std::shared_ptr<StdFont>& defaultValue) const;
    std::shared_ptr<StdPicture> ReadProperty(
        const QString& key, const std::shared_ptr<StdPicture>& defaultValue) const;

    // Typed writes: nothing is written when the value equals the default.
    void WriteProperty(const QString& key, bool value, bool defaultValue);
    void WriteProperty(const QString& key, int16_t value, int16_t defaultValue);
    void WriteProperty(const QString& key, int32_t value, int32_t defaultValue);
    void WriteProperty(const QString& key, OLE_COLOR value, OLE_COLOR defaultValue);
    void WriteProperty(const QString& key, int64_t value, int64_t defaultValue);
    void WriteProperty(const QString& key, float value, float defaultValue);
    void WriteProperty(const QString& key, double value, double defaultValue);
    void WriteProperty(const QString& key, const QString& value, const QString& defaultValue);
    // Without a default the value is always written (a key its control stores unconditionally).
    void WriteProperty(const QString& key, const QString& value);
    void WriteProperty(const QString& key, int32_t value);
    void WriteProperty(const QString& key, OLE_COLOR value);
    // Objects: a null default means "Nothing"; a font or picture equal in content to the
    // default is not written. Without a default the value is always written.
    void WriteProperty(const QString& key, const std::shared_ptr<StdFont>& value,
        const std::shared_ptr<StdFont>& defaultValue = {});
    void WriteProperty(const QString& key, const std::shared_ptr<StdPicture>& value,
        const std::shared_ptr<StdPicture>& defaultValue = {});

    bool contains(const QString& key) const;
    // The pairs in written order, as the form file stores them.
    QJsonArray toJson() const;
    // Checks the shape ([key, value] pairs with text keys); throws PropertyBagError otherwise.
    static PropertyBag fromJson(const QJsonArray& pairs);

private:
    const QJsonValue* find(const QString& key) const;
    void append(const QString& key, const QJsonValue& value);
    std::vector<std::pair<QString, QJsonValue>> m_pairs;
};

} // namespace KestControls
