// SPDX-License-Identifier: MIT
// The property bag: typed reads with defaults and checks, writes that skip defaults, and the
// stored [key, value] pairs surviving a trip through JSON text.
#include "foundation/host/persistence/PropertyBag.h"

#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"

#include <QBuffer>
#include <QImageWriter>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

using namespace KestControls;

namespace {

// Each pixel gets a colour worked out from its position, so a flipped, shifted or recoloured copy
// no longer compares equal. Only Format_ARGB32 gets varying alpha: x * 50 % 256 gives 0 in column
// 0, 250 in column 5 and 44 in column 6. Other formats get 255, fully opaque.
QImage patternImage(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                qRgba(x * 40 % 256, y * 60 % 256, (x + y) * 20 % 256,
                    format == QImage::Format_ARGB32 ? (x * 50) % 256 : 255));
    }
    return image;
}

// Encodes the image in memory in the named format and returns it as base64, the form the picture
// objects in the refusal tests carry under "png" or "ico".
QString base64Image(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return QString::fromLatin1(bytes.toBase64());
}

// The bag as a form file would carry it: through JSON text and back.
PropertyBag throughText(const PropertyBag& bag)
{
    // Going through real text matters: JSON has no spelling for NaN or infinity, and an in-memory
    // copy would not show what is lost when numbers are printed and parsed. The parse check is
    // non-fatal, so after a parse error the caller gets a bag made from an empty array and its own
    // checks fail too.
    const QByteArray text = QJsonDocument(bag.toJson()).toJson();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << qPrintable(error.errorString());
    return PropertyBag::fromJson(document.array());
}

// Builds a bag of one pair without WriteProperty, so a test can store a value of the wrong type or
// range that a typed write could not produce.
PropertyBag bagWith(const QString& key, const QJsonValue& value)
{
    return PropertyBag::fromJson(QJsonArray { QJsonArray { key, value } });
}

// Returns a new object on each call, so a test may change its font without affecting another. The
// size 13.5 is exact in binary, which lets the tests compare it with plain equality.
std::shared_ptr<StdFont> sampleFont()
{
    auto font = std::make_shared<StdFont>();
    font->Name(QStringLiteral("DejaVu Serif"));
    font->Size(13.5f);
    font->Italic(true);
    font->Underline(true);
    font->Strikethrough(true);
    font->Weight(700);
    font->Charset(2);
    return font;
}

} // namespace

TEST(PropertyBagTest, AbsentKeysGiveTheDefaults)
{
    const PropertyBag bag;
    const auto font = sampleFont();
    const auto picture = StdPicture::fromImage(patternImage(2, 2, QImage::Format_RGB32));

    // The type of the default selects the read, hence the casts on the integers below: a bare -7
    // would be an int and would not exercise the 16-bit read.
    EXPECT_TRUE(bag.ReadProperty(QStringLiteral("B"), true));
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("I"), int16_t(-7)), -7);
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("L"), int32_t(100)), 100);
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("C"), OLE_COLOR(0x8000000Fu)), 0x8000000Fu);
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Cy"), int64_t(12345)), 12345);
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("S"), 1.5f), 1.5f);
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("D"), 2.25), 2.25);
    // The default is a plain literal here, not a QString. A const char* converts to bool more
    // readily than to a class type, so this also checks that a literal selects the text read.
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("T"), "default"), QStringLiteral("default"));
    // Comparing shared pointers compares addresses: the very object passed as the default must
    // come back, not a clone of it.
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Font"), font), font);
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Picture"), picture), picture);
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Nothing"), std::shared_ptr<StdPicture>()), nullptr);
    // Asking for "B" with a default of true must not have left the key in the bag.
    EXPECT_FALSE(bag.contains(QStringLiteral("B")));
}

TEST(PropertyBagTest, EveryTypeSurvivesTheTripThroughText)
{
    const auto font = sampleFont();
    const QImage bitmapImage = patternImage(5, 3, QImage::Format_RGB32);
    const QImage iconImage = patternImage(16, 16, QImage::Format_ARGB32);
    // An ICO entry covers at most 256 pixels a side, so 300 is past it, while a height of 2 keeps
    // the data small. The picture must still come back as an icon with the same pixels.
    const QImage bigIconImage = patternImage(300, 2, QImage::Format_ARGB32); // too big for ICO
    const auto bitmap = StdPicture::fromImage(bitmapImage);
    const auto icon = StdPicture::fromImage(iconImage, StdPicture::PictureType::Icon);
    const auto bigIcon = StdPicture::fromImage(bigIconImage, StdPicture::PictureType::Icon);

    PropertyBag written;
    written.WriteProperty(QStringLiteral("Bool"), true, false);
    // The integers sit at the edges of their types: the lowest 16-bit value, the highest 32-bit
    // value and, for the colour, all 32 bits set, which a signed 32-bit read could not return.
    written.WriteProperty(QStringLiteral("Int16"), int16_t(-32768), int16_t(0));
    written.WriteProperty(QStringLiteral("Int32"), int32_t(2147483647), int32_t(0));
    written.WriteProperty(QStringLiteral("Colour"), OLE_COLOR(0xFFFFFFFFu), OLE_COLOR(0));
    // The largest 64-bit integer needs 63 bits, but a double holds 53. Passing through a double
    // would round it up to 9223372036854775808, so the equality below fails if any digit is lost
    // on the way.
    written.WriteProperty(QStringLiteral("Currency"), int64_t(9223372036854775807LL), int64_t(0));
    // Neither 0.1f nor 1.0 / 3.0 has a short exact decimal form, so the exact comparisons after
    // the trip show that enough digits were stored to recover the same bits.
    written.WriteProperty(QStringLiteral("Single"), 0.1f, 0.0f);
    written.WriteProperty(QStringLiteral("Double"), 1.0 / 3.0, 0.0);
    written.WriteProperty(QStringLiteral("NaN"), std::numeric_limits<double>::quiet_NaN(), 0.0);
    written.WriteProperty(QStringLiteral("Inf"), -std::numeric_limits<float>::infinity(), 0.0f);
    written.WriteProperty(QStringLiteral("Text"), QStringLiteral("Grüße \"quoted\"\n€"), QString());
    written.WriteProperty(QStringLiteral("Font"), font);
    written.WriteProperty(QStringLiteral("Bitmap"), bitmap);
    written.WriteProperty(QStringLiteral("Icon"), icon);
    written.WriteProperty(QStringLiteral("BigIcon"), bigIcon);
    // A null picture differs from the default bitmap, so the pair has to be stored. Were it
    // skipped as empty, the read at the end of this test would hand back the bitmap.
    written.WriteProperty(QStringLiteral("Cleared"), std::shared_ptr<StdPicture>(), bitmap);

    const PropertyBag read = throughText(written);
    EXPECT_TRUE(read.ReadProperty(QStringLiteral("Bool"), false));
    EXPECT_EQ(read.ReadProperty(QStringLiteral("Int16"), int16_t(0)), -32768);
    EXPECT_EQ(read.ReadProperty(QStringLiteral("Int32"), int32_t(0)), 2147483647);
    EXPECT_EQ(read.ReadProperty(QStringLiteral("Colour"), OLE_COLOR(0)), 0xFFFFFFFFu);
    EXPECT_EQ(read.ReadProperty(QStringLiteral("Currency"), int64_t(0)), 9223372036854775807LL);
    EXPECT_EQ(read.ReadProperty(QStringLiteral("Single"), 0.0f), 0.1f);
    EXPECT_EQ(read.ReadProperty(QStringLiteral("Double"), 0.0), 1.0 / 3.0);
    // NaN compares unequal even to itself, so EXPECT_EQ could not pass here.
    EXPECT_TRUE(std::isnan(read.ReadProperty(QStringLiteral("NaN"), 0.0)));
    EXPECT_EQ(read.ReadProperty(QStringLiteral("Inf"), 0.0f), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(read.ReadProperty(QStringLiteral("Text"), QString()), QStringLiteral("Grüße \"quoted\"\n€"));

    const auto readFont = read.ReadProperty(QStringLiteral("Font"), std::shared_ptr<StdFont>());
    // A fatal check, because the lines below dereference the pointer. After it, the font must be a
    // different object with equal content, since it was rebuilt from the text.
    ASSERT_NE(readFont, nullptr);
    EXPECT_NE(readFont, font);
    EXPECT_TRUE(readFont->sameAs(*font));
    EXPECT_EQ(readFont->Name(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(readFont->Size(), 13.5f);
    EXPECT_EQ(readFont->Charset(), 2);

    // The image member is a reference to the images above, which outlive this table, so the
    // comparison runs against the source pixels and not against what StdPicture holds.
    const struct {
        const char* key;
        const QImage& image;
        StdPicture::PictureType type;
    } pictures[] = {
        { "Bitmap", bitmapImage, StdPicture::PictureType::Bitmap },
        { "Icon", iconImage, StdPicture::PictureType::Icon },
        { "BigIcon", bigIconImage, StdPicture::PictureType::Icon },
    };
    for (const auto& expected : pictures) {
        const auto picture
            = read.ReadProperty(QString::fromLatin1(expected.key), std::shared_ptr<StdPicture>());
        ASSERT_NE(picture, nullptr) << expected.key;
        EXPECT_EQ(picture->Type(), expected.type) << expected.key;
        // Compared as drawn: the icon format keeps premultiplied pixels.
        EXPECT_EQ(picture->image().convertToFormat(QImage::Format_ARGB32_Premultiplied),
            expected.image.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << expected.key;
    }
    // Nothing written over a picture default reads back as Nothing, not as the default.
    EXPECT_EQ(read.ReadProperty(QStringLiteral("Cleared"), bitmap), nullptr);
}

TEST(PropertyBagTest, ValuesEqualToTheirDefaultsAreNotWritten)
{
    const auto font = sampleFont();
    const auto picture = StdPicture::fromImage(patternImage(3, 3, QImage::Format_RGB32));

    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("Bool"), false, false);
    bag.WriteProperty(QStringLiteral("Int32"), int32_t(100), int32_t(100));
    bag.WriteProperty(QStringLiteral("Colour"), OLE_COLOR(0x8000000Fu), OLE_COLOR(0x8000000Fu));
    bag.WriteProperty(QStringLiteral("Single"), 0.5f, 0.5f);
    bag.WriteProperty(QStringLiteral("Text"), QString(), QString());
    bag.WriteProperty(
        QStringLiteral("NoPicture"), std::shared_ptr<StdPicture>(), std::shared_ptr<StdPicture>());
    // Objects equal in content to their default, though not the same object.
    bag.WriteProperty(QStringLiteral("Font"), font->clone(), font);
    // A new picture built from the same pixels: if the comparison with the default went by
    // address, this pair would be written and the array below would not be empty.
    bag.WriteProperty(QStringLiteral("Picture"), StdPicture::fromImage(picture->image()), picture);
    EXPECT_EQ(bag.toJson(), QJsonArray());

    // Without a default an object is always written; a font that differs in one attribute is
    // written too.
    const auto smaller = font->clone();
    // This also relies on clone() being independent. If the change reached font as well, smaller
    // would equal its default, "Other" would be skipped and the size below would be 1 instead of
    // 2.
    smaller->Size(12.0f);
    bag.WriteProperty(QStringLiteral("Font"), font);
    bag.WriteProperty(QStringLiteral("Other"), smaller, font);
    EXPECT_EQ(bag.toJson().size(), 2);
}

TEST(PropertyBagTest, KeysMatchWithoutRegardToCaseAndTheLastPairWins)
{
    QJsonParseError error;
    const QJsonArray pairs = QJsonDocument::fromJson(
        R"([["Max", 1], ["min", 5], ["MAX", 2], ["Caption", "a"], ["caption", "b"]])", &error)
                                 .array();
    const PropertyBag bag = PropertyBag::fromJson(pairs);
    // "max" matches both "Max" with 1 and "MAX" with 2, and the later pair supplies the 2. The
    // spelling asked for occurs in neither pair.
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("max"), int32_t(0)), 2);
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Min"), int32_t(0)), 5);
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("CAPTION"), QString()), QStringLiteral("b"));
    EXPECT_TRUE(bag.contains(QStringLiteral("mIN")));
    // The pairs keep their order and spelling.
    EXPECT_EQ(bag.toJson(), pairs);

    // A key written twice reads as the later value.
    PropertyBag written;
    // Both values differ from the default 0, so neither write is skipped and the second has
    // something to override.
    written.WriteProperty(QStringLiteral("Value"), int32_t(1), int32_t(0));
    written.WriteProperty(QStringLiteral("VALUE"), int32_t(3), int32_t(0));
    EXPECT_EQ(throughText(written).ReadProperty(QStringLiteral("value"), int32_t(0)), 3);
}

TEST(PropertyBagTest, WrongTypesAndOutOfRangeValuesAreRefusedNamingKeyAndReason)
{
    using Read = std::function<void(const PropertyBag&)>;
    const QString key = QStringLiteral("Prop");
    // Each lambda fixes one typed read through the type of its default and drops the result, since
    // only the exception matters. They capture key by reference, so key has to stay in scope as
    // long as they are used.
    const Read readBool = [&](const PropertyBag& bag) { bag.ReadProperty(key, false); };
    const Read readInt16 = [&](const PropertyBag& bag) { bag.ReadProperty(key, int16_t(0)); };
    const Read readInt32 = [&](const PropertyBag& bag) { bag.ReadProperty(key, int32_t(0)); };
    const Read readColour = [&](const PropertyBag& bag) { bag.ReadProperty(key, OLE_COLOR(0)); };
    const Read readSingle = [&](const PropertyBag& bag) { bag.ReadProperty(key, 0.0f); };
    const Read readDouble = [&](const PropertyBag& bag) { bag.ReadProperty(key, 0.0); };
    const Read readText = [&](const PropertyBag& bag) { bag.ReadProperty(key, QString()); };
    const Read readFont = [&](const PropertyBag& bag) { bag.ReadProperty(key, std::shared_ptr<StdFont>()); };
    const Read readPicture
        = [&](const PropertyBag& bag) { bag.ReadProperty(key, std::shared_ptr<StdPicture>()); };

    const QJsonObject goodFont { { "name", "DejaVu Sans" }, { "size", 8 } };
    // Works on a copy of goodFont, replacing an attribute or adding one, so each case departs from
    // the base font in a single place.
    const auto fontWith = [&](const char* attribute, const QJsonValue& value) {
        QJsonObject font = goodFont;
        font.insert(QLatin1String(attribute), value);
        return font;
    };
    const QString png = base64Image(patternImage(2, 2, QImage::Format_RGB32), "png");
    // One pixel over the side limit, giving the 4097 x 1 in the expected reason. The height of 1
    // keeps the encoded data small, so the side limit is reached and not the byte limit.
    const QString widePng
        = base64Image(patternImage(PropertyBag::MaxPictureSide + 1, 1, QImage::Format_RGB32), "png");
    const QString ico = base64Image(patternImage(1, 1, QImage::Format_ARGB32), "ico");
    // Four base64 characters carry three bytes, so this decodes to at least four bytes over the
    // limit: for a limit of 10 it would be 10 / 3 * 4 + 8 = 20 characters, or 15 bytes. "A" is a
    // valid base64 character, so the text is not refused as malformed.
    const QString hugeData = QString(PropertyBag::MaxPictureBytes / 3 * 4 + 8, QLatin1Char('A'));

    // Number cases sit just past a limit where they can: 32768 is one above the 16-bit maximum.
    // 1e39 exceeds the largest float, about 3.4e38, and 1e-50 is positive as a double but becomes
    // 0 as a float. A stored null is not an absent key, so the integer read refuses it instead of
    // giving the default. ICO data under "png" must fail, so the key decides the format.
    const struct {
        const char* name;
        QJsonValue stored;
        Read read;
        const char* reason;
    } cases[] = {
        { "bool from a number", 1, readBool, "expected true or false" },
        { "16-bit over the top", 32768, readInt16, "out of the 16-bit range" },
        { "16-bit under the bottom", -32769, readInt16, "out of the 16-bit range" },
        { "32-bit over the top", 2147483648.0, readInt32, "out of the 32-bit range" },
        { "32-bit from a fraction", 1.5, readInt32, "expected a whole number" },
        { "32-bit from text", "5", readInt32, "expected a whole number" },
        { "32-bit from null", QJsonValue::Null, readInt32, "expected a whole number" },
        { "colour below zero", -1, readColour, "colour out of range" },
        { "colour above 32 bits", 4294967296.0, readColour, "colour out of range" },
        { "colour from text", "&H8000000F&", readColour, "expected a whole number" },
        { "single out of range", 1e39, readSingle, "out of the single-precision range" },
        { "double from text", "1.5", readDouble, "expected a number" },
        { "text from a number", 5, readText, "expected a text" },
        { "font from text", "Arial", readFont, "expected a font object" },
        { "font without a name", QJsonObject { { "size", 8 } }, readFont, "font \"name\"" },
        { "font of size 0", fontWith("size", 0), readFont, "font \"size\"" },
        { "font too large", fontWith("size", 1e6), readFont, "font \"size\"" },
        { "font too small for a float", fontWith("size", 1e-50), readFont, "font \"size\"" },
        { "font weight out of range", fontWith("weight", 5000), readFont, "font \"weight\"" },
        { "font bold from a number", fontWith("bold", 1), readFont, "font \"bold\": expected true or false" },
        { "font charset out of range", fontWith("charset", 256), readFont, "font \"charset\"" },
        { "font with an unknown attribute", fontWith("colour", 1), readFont,
            "unknown font attribute \"colour\"" },
        { "picture from text", png, readPicture, "expected a picture object or null" },
        { "picture of unknown type", QJsonObject { { "type", "metafile" }, { "png", png } }, readPicture,
            "picture \"type\"" },
        { "picture without data", QJsonObject { { "type", "bitmap" } }, readPicture,
            "one of \"png\" or \"ico\"" },
        { "picture with both data keys", QJsonObject { { "type", "bitmap" }, { "png", png }, { "ico", ico } },
            readPicture, "one of \"png\" or \"ico\"" },
        { "picture data not base64", QJsonObject { { "type", "bitmap" }, { "png", "#not base64#" } },
            readPicture, "not valid base64" },
        { "picture data not a PNG", QJsonObject { { "type", "bitmap" }, { "png", ico } }, readPicture,
            "picture cannot be decoded" },
        { "picture wider than the limit", QJsonObject { { "type", "bitmap" }, { "png", widePng } },
            readPicture, "picture too large (4097 x 1 pixels, limit 4096 x 4096)" },
        { "picture data over the byte limit", QJsonObject { { "type", "bitmap" }, { "png", hugeData } },
            readPicture, "picture data too large" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored as "prop" but read as "Prop": the error has to name the key as the caller spelled
        // it. Building the bag stands outside the try block because fromJson must accept these
        // values; their types are checked only on reading.
        const PropertyBag bag = bagWith(QStringLiteral("prop"), c.stored);
        try {
            c.read(bag);
            // Reached only if the read returned normally, so a value that is wrongly accepted
            // fails the case instead of passing unnoticed.
            ADD_FAILURE() << "not refused";
        } catch (const PropertyBagError& error) {
            EXPECT_EQ(error.key(), key);
            // Looks for a fragment, so the table need not repeat the full wording of each message.
            EXPECT_TRUE(error.reason().contains(QLatin1String(c.reason))) << qPrintable(error.reason());
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("\"Prop\""))) << error.what();
        }
    }
}

TEST(PropertyBagTest, FromJsonRefusesAnythingButKeyValuePairs)
{
    const struct {
        const char* name;
        QJsonArray pairs;
    } cases[] = {
        { "a bare value", QJsonArray { 5 } },
        { "a pair of one", QJsonArray { QJsonArray { "Max" } } },
        { "a pair of three", QJsonArray { QJsonArray { "Max", 1, 2 } } },
        { "a number as key", QJsonArray { QJsonArray { 1, 2 } } },
        { "an empty key", QJsonArray { QJsonArray { "", 2 } } },
        { "an object", QJsonArray { QJsonObject { { "Max", 1 } } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A valid pair goes first, at index 0, so the bad item lands at index 1. The "item 1:"
        // expected below thus proves that the position is counted from zero and is not a fixed
        // text.
        QJsonArray pairs { QJsonArray { "Good", 1 } };
        for (const QJsonValue& pair : c.pairs)
            pairs.append(pair);
        try {
            PropertyBag::fromJson(pairs);
            ADD_FAILURE() << "not refused";
        } catch (const PropertyBagError& error) {
            EXPECT_TRUE(error.reason().startsWith(QStringLiteral("item 1:"))) << qPrintable(error.reason());
        }
    }
}

TEST(PropertyBagTest, WritesRefuseWhatCouldNotBeReadBack)
{
    // Takes a fresh sample font and applies one change, so the rest of the font stays as in the
    // tests where it is written and read back.
    const auto fontWith = [](const std::function<void(StdFont&)>& change) {
        auto font = sampleFont();
        change(*font);
        return font;
    };
    const auto widePicture
        = StdPicture::fromImage(patternImage(PropertyBag::MaxPictureSide + 1, 1, QImage::Format_RGB32));
    const struct {
        const char* name;
        // The writes pass no default, so none of them can be skipped as equal to one before the
        // checks run.
        std::function<void(PropertyBag&)> write;
        const char* reason;
    } cases[] = {
        { "picture over the side limit",
            [&](PropertyBag& bag) { bag.WriteProperty(QStringLiteral("Prop"), widePicture); },
            "picture too large (4097 x 1 pixels, limit 4096 x 4096)" },
        { "font over the size limit",
            [&](PropertyBag& bag) {
                // StdFont itself takes the 3000; the limit belongs to the bag, which is why the
                // error below carries the property key.
                bag.WriteProperty(QStringLiteral("Prop"), fontWith([](StdFont& f) { f.Size(3000.0f); }));
            },
            "font \"size\"" },
        { "font without a name",
            [&](PropertyBag& bag) {
                bag.WriteProperty(QStringLiteral("Prop"), fontWith([](StdFont& f) { f.Name(QString()); }));
            },
            "font \"name\"" },
        { "font with a negative character set",
            [&](PropertyBag& bag) {
                bag.WriteProperty(QStringLiteral("Prop"), fontWith([](StdFont& f) { f.Charset(-1); }));
            },
            "font \"charset\"" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared outside the try block so that it can still be inspected after the exception,
        // and new for each case so that nothing carries over.
        PropertyBag bag;
        try {
            c.write(bag);
            ADD_FAILURE() << "not refused";
        } catch (const PropertyBagError& error) {
            EXPECT_EQ(error.key(), QStringLiteral("Prop"));
            EXPECT_TRUE(error.reason().contains(QLatin1String(c.reason))) << qPrintable(error.reason());
        }
        // A refused write must leave the bag as it was, here empty: no key without a value and no
        // half-built font or picture.
        EXPECT_EQ(bag.toJson(), QJsonArray());
    }
}
