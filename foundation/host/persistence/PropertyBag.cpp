// SPDX-License-Identifier: MIT
#include "foundation/host/persistence/PropertyBag.h"

#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonObject>
#include <QVariant>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace KestControls {

namespace {

// JSON has no spelling for these; they travel as text so that every written bag reads back.
const QString kNaN = QStringLiteral("NaN");
const QString kInfinity = QStringLiteral("Infinity");
const QString kMinusInfinity = QStringLiteral("-Infinity");

// The picture formats a bag embeds; icons wider or taller than this are kept as PNG, because
// the icon format cannot hold them.
constexpr int kMaxIconSide = 256;

// A JSON number that is a whole number representable in 64 bits, or nothing.
std::optional<qint64> wholeNumber(const QJsonValue& value)
{
    // Numbers only: the text "5" or a boolean gives nothing, so callers can treat an empty result
    // as the wrong kind of value.
    if (!value.isDouble())
        return std::nullopt;
    const QVariant variant = value.toVariant();
    // Qt reports an integer it kept exactly as LongLong. Taking it here avoids a trip through
    // double, which would turn 9007199254740993 into 9007199254740992.
    if (variant.typeId() == QMetaType::LongLong)
        return variant.toLongLong();
    // What is left is held as a double: 3.0 gives 3 and 2.5 gives nothing. The upper bound is
    // strict because 2^63 itself does not fit in a qint64, while -2^63 does, and casting a double
    // outside that range is undefined.
    const double number = value.toDouble();
    // Doubles that hold a whole number within ±2^63 (the parser keeps smaller integers exact).
    if (std::isfinite(number) && number == std::trunc(number) && number >= -9.2233720368547758e18
        && number < 9.2233720368547758e18)
        return static_cast<qint64>(number);
    return std::nullopt;
}

// Shared by the integer and colour reads. Both bounds are inclusive, and the caller supplies the
// text of the range error so that it can name its own type.
qint64 readWhole(
    const QString& key, const QJsonValue& value, qint64 low, qint64 high, const QString& rangeReason)
{
    const std::optional<qint64> number = wholeNumber(value);
    if (!number) {
        // wholeNumber also gives nothing for a whole number too large for 64 bits. That is a range
        // error, not a type error: 1e30 is refused with rangeReason, while 2.5 or a text is
        // refused as not being a whole number.
        if (value.isDouble() && std::isfinite(value.toDouble())
            && value.toDouble() == std::trunc(value.toDouble()))
            throw PropertyBagError(key, rangeReason);
        throw PropertyBagError(key, QStringLiteral("expected a whole number"));
    }
    if (*number < low || *number > high)
        throw PropertyBagError(key, rangeReason);
    return *number;
}

// Reads back what numberValue writes: an ordinary JSON number, or one of the three texts for
// values JSON cannot spell. The texts must match exactly, so "nan" or "1.5" as text is refused.
double readNumber(const QString& key, const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        const QString text = value.toString();
        if (text == kNaN)
            return std::numeric_limits<double>::quiet_NaN();
        if (text == kInfinity)
            return std::numeric_limits<double>::infinity();
        if (text == kMinusInfinity)
            return -std::numeric_limits<double>::infinity();
    }
    throw PropertyBagError(key, QStringLiteral("expected a number"));
}

// Must stay in step with readNumber: a text added here has to be recognised there, or the bag
// could not be read again.
QJsonValue numberValue(double value)
{
    if (std::isnan(value))
        return kNaN;
    if (std::isinf(value))
        return value > 0 ? kInfinity : kMinusInfinity;
    return value;
}

// ---- Fonts ---------------------------------------------------------------------------------

const QString kFontName = QStringLiteral("name");
const QString kFontSize = QStringLiteral("size");
const QString kFontBold = QStringLiteral("bold");
const QString kFontItalic = QStringLiteral("italic");
const QString kFontUnderline = QStringLiteral("underline");
const QString kFontStrikethrough = QStringLiteral("strikethrough");
const QString kFontWeight = QStringLiteral("weight");
const QString kFontCharset = QStringLiteral("charset");

// Declared ahead because fontToJson checks its own result by reading it back.
std::shared_ptr<StdFont> fontFromJson(const QString& key, const QJsonValue& value);

QJsonObject fontToJson(const QString& key, const StdFont& font)
{
    QJsonObject object;
    object.insert(kFontName, font.Name());
    object.insert(kFontSize, numberValue(font.Size()));
    object.insert(kFontBold, font.Bold());
    object.insert(kFontItalic, font.Italic());
    object.insert(kFontUnderline, font.Underline());
    object.insert(kFontStrikethrough, font.Strikethrough());
    object.insert(kFontWeight, qint64(font.Weight()));
    object.insert(kFontCharset, qint64(font.Charset()));
    // A bag never holds what it would refuse to read back (a font of 0 points, say).
    fontFromJson(key, object);
    return object;
}

// Name and size are required. A missing flag means false, and a missing weight or charset leaves
// what a new StdFont has. Errors carry the key of the property that holds the font, with the
// attribute named in the reason.
std::shared_ptr<StdFont> fontFromJson(const QString& key, const QJsonValue& value)
{
    if (!value.isObject())
        throw PropertyBagError(key, QStringLiteral("expected a font object"));
    const QJsonObject object = value.toObject();
    // Attribute names are matched exactly, unlike property keys, so "Bold" is refused as unknown
    // instead of being silently ignored and read as not bold.
    for (auto it = object.begin(); it != object.end(); ++it) {
        static const QStringList known { kFontName, kFontSize, kFontBold, kFontItalic, kFontUnderline,
            kFontStrikethrough, kFontWeight, kFontCharset };
        if (!known.contains(it.key()))
            throw PropertyBagError(key, QStringLiteral("unknown font attribute \"%1\"").arg(it.key()));
    }
    const auto attribute = [&](const QString& name) { return object.value(name); };
    const auto flag = [&](const QString& name) {
        const QJsonValue flagValue = attribute(name);
        if (flagValue.isUndefined())
            return false;
        if (!flagValue.isBool())
            throw PropertyBagError(key, QStringLiteral("font \"%1\": expected true or false").arg(name));
        return flagValue.toBool();
    };

    const QJsonValue name = attribute(kFontName);
    if (!name.isString() || name.toString().isEmpty())
        throw PropertyBagError(key, QStringLiteral("font \"name\": expected a non-empty text"));
    const QJsonValue size = attribute(kFontSize);
    // Checked as the float it becomes: 1e-50 points is no size either.
    const double requested = size.toDouble();
    const float points = requested > 0.0 && requested <= PropertyBag::MaxFontPoints ? float(requested) : 0.0f;
    if (!size.isDouble() || !(points > 0.0f))
        throw PropertyBagError(key,
            QStringLiteral("font \"size\": expected a number of points above 0, at most %1")
                .arg(PropertyBag::MaxFontPoints));

    auto font = std::make_shared<StdFont>();
    font->Name(name.toString());
    font->Size(points);
    font->Bold(flag(kFontBold));
    // Applied after Bold, so if the two setters touch the same state, a weight given in the file
    // has the last word. Without one the setter is not called at all.
    if (const QJsonValue weight = attribute(kFontWeight); !weight.isUndefined()) {
        const std::optional<qint64> number = wholeNumber(weight);
        // The range check comes before the cast and keeps the value well inside int16_t, so the
        // cast loses nothing.
        if (!number || *number < 0 || *number > 1000)
            throw PropertyBagError(
                key, QStringLiteral("font \"weight\": expected a whole number from 0 to 1000"));
        font->Weight(static_cast<int16_t>(*number));
    }
    font->Italic(flag(kFontItalic));
    font->Underline(flag(kFontUnderline));
    font->Strikethrough(flag(kFontStrikethrough));
    if (const QJsonValue charset = attribute(kFontCharset); !charset.isUndefined()) {
        const std::optional<qint64> number = wholeNumber(charset);
        if (!number || *number < 0 || *number > 255)
            throw PropertyBagError(
                key, QStringLiteral("font \"charset\": expected a whole number from 0 to 255"));
        font->Charset(static_cast<int16_t>(*number));
    }
    return font;
}

// ---- Pictures ------------------------------------------------------------------------------

const QString kPictureType = QStringLiteral("type");
const QString kPictureBitmap = QStringLiteral("bitmap");
const QString kPictureIcon = QStringLiteral("icon");
// "png" and "ico" are member keys that say how the data is encoded, while "bitmap" and "icon" are
// values of "type". The two are independent: a large icon has the type "icon" and its data under
// "png".
const QString kPicturePng = QStringLiteral("png");
const QString kPictureIco = QStringLiteral("ico");

// An empty result means that encoding failed; pictureToJson turns it into an error.
QByteArray encodeImage(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        return {};
    return bytes;
}

PropertyBagError pictureTooLarge(const QString& key, QSize size)
{
    return PropertyBagError(key,
        QStringLiteral("picture too large (%1 x %2 pixels, limit %3 x %3)")
            .arg(size.width())
            .arg(size.height())
            .arg(PropertyBag::MaxPictureSide));
}

// A bag never holds what it would refuse to read back.
QJsonValue pictureToJson(const QString& key, const StdPicture& picture)
{
    const QImage& image = picture.image();
    // Checked before encoding, so an oversized image costs no compression work.
    if (const int side = PropertyBag::MaxPictureSide; image.width() > side || image.height() > side)
        throw pictureTooLarge(key, image.size());
    const bool icon = picture.Type() == StdPicture::PictureType::Icon;
    // A 256 x 256 icon is written as ICO. A 300 x 300 one is written as PNG but keeps the type
    // "icon", so it still reads back as an icon.
    const bool asIco = icon && image.width() <= kMaxIconSide && image.height() <= kMaxIconSide;
    const QByteArray bytes = encodeImage(image, asIco ? "ico" : "png");
    if (bytes.isEmpty())
        throw PropertyBagError(key, QStringLiteral("picture cannot be encoded"));
    // The limit applies to the encoded bytes before base64, the same quantity pictureFromJson
    // measures after decoding.
    if (bytes.size() > PropertyBag::MaxPictureBytes)
        throw PropertyBagError(key,
            QStringLiteral("picture data too large (%1 bytes, limit %2)")
                .arg(bytes.size())
                .arg(PropertyBag::MaxPictureBytes));
    QJsonObject object;
    object.insert(kPictureType, icon ? kPictureIcon : kPictureBitmap);
    object.insert(asIco ? kPictureIco : kPicturePng, QString::fromLatin1(bytes.toBase64()));
    return object;
}

// The checks run from cheap to costly: the shape of the object, the length of the text, the
// decoded bytes, the size in the image header, and only then the pixels. Moving a later step
// forward would spend memory on data that an earlier check refuses.
std::shared_ptr<StdPicture> pictureFromJson(const QString& key, const QJsonValue& value)
{
    if (value.isNull())
        return nullptr; // Nothing
    if (!value.isObject())
        throw PropertyBagError(key, QStringLiteral("expected a picture object or null"));
    const QJsonObject object = value.toObject();
    const QJsonValue type = object.value(kPictureType);
    if (!type.isString() || (type.toString() != kPictureBitmap && type.toString() != kPictureIcon))
        throw PropertyBagError(key, QStringLiteral("picture \"type\": expected \"bitmap\" or \"icon\""));
    const bool hasPng = object.contains(kPicturePng);
    const bool hasIco = object.contains(kPictureIco);
    // Equal flags mean that both encodings are present or neither is. With exactly one present, a
    // count of two leaves room for "type" and nothing else, so an extra member is refused too.
    if (hasPng == hasIco || object.size() != 2)
        throw PropertyBagError(
            key, QStringLiteral("picture: expected \"type\" and one of \"png\" or \"ico\""));
    const QString dataKey = hasPng ? kPicturePng : kPictureIco;
    const QJsonValue data = object.value(dataKey);
    if (!data.isString())
        throw PropertyBagError(key, QStringLiteral("picture \"%1\": expected base64 text").arg(dataKey));

    // Base64 text is 4/3 the size of its bytes: refuse it before decoding anything.
    const QString text = data.toString();
    const qsizetype limit = PropertyBag::MaxPictureBytes;
    const auto tooLarge = [&](qsizetype bytes) {
        return PropertyBagError(
            key, QStringLiteral("picture data too large (%1 bytes, limit %2)").arg(bytes).arg(limit));
    };
    // Padding makes this estimate up to 2 bytes too high, hence the allowance: 4 bytes encode to 8
    // characters, which count as 6. Data exactly at the limit therefore passes. The estimate can
    // also be low when padding is left out, so the exact size is checked again after decoding.
    if (text.size() / 4 * 3 > limit + 2)
        throw tooLarge(text.size() / 4 * 3);
    // Without the abort option Qt skips characters that are not base64, and damaged text would
    // decode to different bytes instead of being refused.
    const QByteArray::FromBase64Result decoded
        = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        throw PropertyBagError(key, QStringLiteral("picture \"%1\": not valid base64").arg(dataKey));
    if (decoded.decoded.size() > limit)
        throw tooLarge(decoded.decoded.size());

    // QBuffer works on this array through a pointer, so the array must outlive both the buffer and
    // the reader.
    QByteArray bytes = decoded.decoded;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, hasPng ? "png" : "ico");
    reader.setDecideFormatFromContent(false);
    // Asks for the dimensions before read() decodes the pixels. A small compressed file can
    // declare a huge image, and this order refuses it before memory for its pixels is allocated.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        throw PropertyBagError(
            key, QStringLiteral("picture cannot be decoded (no readable %1 header)").arg(dataKey));
    const int side = PropertyBag::MaxPictureSide;
    if (size.width() > side || size.height() > side)
        throw pictureTooLarge(key, size);
    const QImage image = reader.read();
    if (image.isNull())
        throw PropertyBagError(
            key, QStringLiteral("picture cannot be decoded (%1)").arg(reader.errorString()));
    // The header is what was checked; the decoder must not have produced something else.
    if (image.width() > side || image.height() > side)
        throw pictureTooLarge(key, image.size());
    const auto pictureType
        = type.toString() == kPictureIcon ? StdPicture::PictureType::Icon : StdPicture::PictureType::Bitmap;
    return StdPicture::fromImage(image, pictureType);
}

// The type counts as well as the pixels, because the stored form records both: a bitmap and an
// icon with identical pixels are different values.
bool samePicture(const StdPicture& a, const StdPicture& b)
{
    return a.Type() == b.Type() && a.image() == b.image();
}

} // namespace

// An empty key means that no property can be named, as in fromJson, and the message is then the
// reason alone. Otherwise it reads like: property "Max": expected a whole number. Key and reason
// are also kept apart, so a caller can build its own message.
PropertyBagError::PropertyBagError(const QString& key, const QString& reason)
    : std::runtime_error(
        (key.isEmpty() ? reason : QStringLiteral("property \"%1\": %2").arg(key, reason)).toStdString())
    , m_key(key)
    , m_reason(reason)
{
}

PropertyBag::PropertyBag() = default;
PropertyBag::~PropertyBag() = default;
PropertyBag::PropertyBag(const PropertyBag&) = default;
PropertyBag& PropertyBag::operator=(const PropertyBag&) = default;

// Searches from the end and ignores case, so the last pair added wins: after "Max" = 10 and "max"
// = 20, looking up "MAX" finds 20. The pointer leads into m_pairs, so it must not be kept across
// an append.
const QJsonValue* PropertyBag::find(const QString& key) const
{
    for (auto it = m_pairs.rbegin(); it != m_pairs.rend(); ++it) {
        if (it->first.compare(key, Qt::CaseInsensitive) == 0)
            return &it->second;
    }
    return nullptr;
}

// Does not look for an earlier pair with the same key. Duplicates stay in the bag and in its JSON,
// and find decides between them.
void PropertyBag::append(const QString& key, const QJsonValue& value)
{
    m_pairs.emplace_back(key, value);
}

// Also true for a key stored as null, which ReadProperty treats differently from a missing key.
bool PropertyBag::contains(const QString& key) const
{
    return find(key) != nullptr;
}

// ---- Reads -------------------------------------------------------------------------------------

bool PropertyBag::ReadProperty(const QString& key, bool defaultValue) const
{
    const QJsonValue* value = find(key);
    // The default stands in only for a missing key. A value that is present but of the wrong type
    // throws, so a mistake in the data is reported instead of being hidden behind the default.
    if (!value)
        return defaultValue;
    // Numbers are not taken as booleans: 0, 1 and -1 are all refused.
    if (!value->isBool())
        throw PropertyBagError(key, QStringLiteral("expected true or false"));
    return value->toBool();
}

int16_t PropertyBag::ReadProperty(const QString& key, int16_t defaultValue) const
{
    const QJsonValue* value = find(key);
    if (!value)
        return defaultValue;
    // The range is checked in 64 bits before narrowing, so 40000 is refused instead of wrapping to
    // -25536.
    return static_cast<int16_t>(readWhole(key, *value, std::numeric_limits<int16_t>::min(),
        std::numeric_limits<int16_t>::max(), QStringLiteral("out of the 16-bit range (-32768 to 32767)")));
}

int32_t PropertyBag::ReadProperty(const QString& key, int32_t defaultValue) const
{
    const QJsonValue* value = find(key);
    if (!value)
        return defaultValue;
    return static_cast<int32_t>(
        readWhole(key, *value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
            QStringLiteral("out of the 32-bit range (-2147483648 to 2147483647)")));
}

OLE_COLOR PropertyBag::ReadProperty(const QString& key, OLE_COLOR defaultValue) const
{
    const QJsonValue* value = find(key);
    if (!value)
        return defaultValue;
    // Colours are unsigned, so -1 is refused and a colour with its top bit set is stored as a
    // large positive number, such as 2147483653.
    return static_cast<OLE_COLOR>(readWhole(key, *value, 0, std::numeric_limits<OLE_COLOR>::max(),
        QStringLiteral("colour out of range (0 to 4294967295)")));
}

int64_t PropertyBag::ReadProperty(const QString& key, int64_t defaultValue) const
{
    const QJsonValue* value = find(key);
    if (!value)
        return defaultValue;
    // These bounds cover all of qint64, so the range error can only come from a whole number that
    // wholeNumber could not represent, such as 1e30. The integer is returned as stored, without
    // scaling.
    return readWhole(key, *value, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
        QStringLiteral("out of the currency range"));
}

float PropertyBag::ReadProperty(const QString& key, float defaultValue) const
{
    const QJsonValue* value = find(key);
    if (!value)
        return defaultValue;
    const double number = readNumber(key, *value);
    // A finite number beyond the float range, such as 1e39, is refused because its conversion
    // would be undefined. Infinities and NaN pass on purpose, and a tiny value such as 1e-50
    // simply becomes 0.
    if (std::isfinite(number) && std::fabs(number) > std::numeric_limits<float>::max())
        throw PropertyBagError(key, QStringLiteral("out of the single-precision range"));
    return static_cast<float>(number);
}

double PropertyBag::ReadProperty(const QString& key, double defaultValue) const
{
    const QJsonValue* value = find(key);
    if (!value)
        return defaultValue;
    return readNumber(key, *value);
}

QString PropertyBag::ReadProperty(const QString& key, const QString& defaultValue) const
{
    const QJsonValue* value = find(key);
    if (!value)
        return defaultValue;
    if (!value->isString())
        throw PropertyBagError(key, QStringLiteral("expected a text"));
    return value->toString();
}

// Keeps string literals on the text path. Without this overload a literal default would choose the
// bool overload, since C++ prefers converting a pointer to bool over constructing a QString.
QString PropertyBag::ReadProperty(const QString& key, const char* defaultValue) const
{
    return ReadProperty(key, QString::fromUtf8(defaultValue));
}

std::shared_ptr<StdFont> PropertyBag::ReadProperty(
    const QString& key, const std::shared_ptr<StdFont>& defaultValue) const
{
    const QJsonValue* value = find(key);
    // The caller gets its own default pointer back, so the font is shared with it, not copied. A
    // stored null is a separate case and gives no font even when there is a default.
    if (!value)
        return defaultValue;
    if (value->isNull())
        return nullptr;
    return fontFromJson(key, *value);
}

std::shared_ptr<StdPicture> PropertyBag::ReadProperty(
    const QString& key, const std::shared_ptr<StdPicture>& defaultValue) const
{
    const QJsonValue* value = find(key);
    if (!value)
        return defaultValue;
    return pictureFromJson(key, *value);
}

// ---- Writes ------------------------------------------------------------------------------------

void PropertyBag::WriteProperty(const QString& key, bool value, bool defaultValue)
{
    // A value equal to the default is not stored, so reading must use the same default as writing.
    // If 100 is skipped because the default is 100, a read with the default 50 returns 50. The
    // other overloads that take a default work the same way.
    if (value != defaultValue)
        append(key, value);
}

void PropertyBag::WriteProperty(const QString& key, int16_t value, int16_t defaultValue)
{
    if (value != defaultValue)
        append(key, qint64(value));
}

void PropertyBag::WriteProperty(const QString& key, int32_t value, int32_t defaultValue)
{
    if (value != defaultValue)
        append(key, qint64(value));
}

void PropertyBag::WriteProperty(const QString& key, OLE_COLOR value, OLE_COLOR defaultValue)
{
    // Widening to 64 bits keeps the colour positive. As a signed 32-bit number 4294967295 would
    // become -1, which the colour read refuses.
    if (value != defaultValue)
        append(key, qint64(value));
}

void PropertyBag::WriteProperty(const QString& key, int64_t value, int64_t defaultValue)
{
    if (value != defaultValue)
        append(key, qint64(value));
}

void PropertyBag::WriteProperty(const QString& key, float value, float defaultValue)
{
    // Equal bit patterns count as equal, so NaN = NaN and -0 differs from +0 as they are stored.
    if (std::memcmp(&value, &defaultValue, sizeof value) == 0)
        return;
    // Must come before the loop below: NaN never equals itself, so no number of digits would match
    // and the property would be dropped without an error.
    if (!std::isfinite(value)) {
        append(key, numberValue(value));
        return;
    }
    // The shortest decimal that reads back as the same float keeps files readable (0.1, not
    // 0.100000001490116); nine digits always do.
    for (int digits = 1; digits <= 9; ++digits) {
        // Tries one more digit each time until the text converts back to the same float. For 0.1f
        // one digit is enough; for 1.0f / 3 it takes eight, giving 0.33333334.
        const double shortest = QString::number(value, 'g', digits).toDouble();
        if (static_cast<float>(shortest) == value) {
            append(key, shortest);
            return;
        }
    }
}

void PropertyBag::WriteProperty(const QString& key, double value, double defaultValue)
{
    if (std::memcmp(&value, &defaultValue, sizeof value) == 0)
        return;
    append(key, numberValue(value));
}

void PropertyBag::WriteProperty(const QString& key, const QString& value, const QString& defaultValue)
{
    // A null QString equals an empty one, so a null value with an empty default is not stored.
    if (value != defaultValue)
        append(key, value);
}

// The overloads without a default store the value unconditionally, even an empty text or 0, so
// reading it back does not depend on both sides agreeing on a default.
void PropertyBag::WriteProperty(const QString& key, const QString& value)
{
    append(key, value);
}

void PropertyBag::WriteProperty(const QString& key, int32_t value)
{
    append(key, qint64(value));
}

void PropertyBag::WriteProperty(const QString& key, OLE_COLOR value)
{
    append(key, qint64(value));
}

void PropertyBag::WriteProperty(
    const QString& key, const std::shared_ptr<StdFont>& value, const std::shared_ptr<StdFont>& defaultValue)
{
    if (!value) {
        // An explicit null has to be stored here. If the key were left out, reading would bring
        // the default font back in place of no font.
        if (defaultValue)
            append(key, QJsonValue::Null);
        return;
    }
    if (defaultValue && value->sameAs(*defaultValue))
        return;
    // The font is converted before append runs, so one that fontToJson refuses throws and leaves
    // the bag as it was.
    append(key, fontToJson(key, *value));
}

void PropertyBag::WriteProperty(const QString& key, const std::shared_ptr<StdPicture>& value,
    const std::shared_ptr<StdPicture>& defaultValue)
{
    if (!value) {
        if (defaultValue)
            append(key, QJsonValue::Null);
        return;
    }
    // Compares content, not pointers, so a separate copy of the default picture is not stored
    // either.
    if (defaultValue && samePicture(*value, *defaultValue))
        return;
    append(key, pictureToJson(key, *value));
}

// ---- The stored form ---------------------------------------------------------------------------

QJsonArray PropertyBag::toJson() const
{
    // Pairs in an array keep their order and any duplicates. A JSON object holds one value per key
    // and would lose both, and find depends on the order to pick the latest.
    QJsonArray pairs;
    for (const auto& [key, value] : m_pairs)
        pairs.append(QJsonArray { key, value });
    return pairs;
}

// Checks only the shape of each pair. The values are taken as they are, and a wrong type shows up
// when ReadProperty asks for that key.
PropertyBag PropertyBag::fromJson(const QJsonArray& pairs)
{
    PropertyBag bag;
    bag.m_pairs.reserve(static_cast<size_t>(pairs.size()));
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        const QJsonValue pair = pairs.at(i);
        // toArray gives an empty array for anything that is not one, so taking the entry before
        // the isArray test does no harm.
        const QJsonArray entry = pair.toArray();
        if (!pair.isArray() || entry.size() != 2 || !entry.at(0).isString())
            throw PropertyBagError(
                {}, QStringLiteral("item %1: expected a [key, value] pair with a text key").arg(i));
        const QString key = entry.at(0).toString();
        // An empty key could not be named in later errors, since PropertyBagError takes it to mean
        // no property. Positions in these messages count from 0.
        if (key.isEmpty())
            throw PropertyBagError({}, QStringLiteral("item %1: empty key").arg(i));
        // A repeated key is accepted, and the later pair is the one that reads will see.
        bag.append(key, entry.at(1));
    }
    return bag;
}

} // namespace KestControls
