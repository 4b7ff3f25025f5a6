// SPDX-License-Identifier: MIT
#include "foundation/language/ILanguage.h"
#include "foundation/language/UIMod.h"

#include <gtest/gtest.h>

using namespace KestControls;

namespace {

// Looks up captions by plain numbers, cast to the enums so that the tests can also pass values
// outside them. One helper returns the raw result, the other insists that it is valid and turns it
// into text. The tests use them to fix the stored texts, the empty results, the case conversions
// and the difference between an empty text and an invalid result.
QVariant translate(int32_t caption, int32_t language, int32_t format = 0)
{
    auto id = static_cast<UICaption>(caption);
    auto lang = static_cast<UILanguage>(language);
    auto textCase = static_cast<UITextCase>(format);
    QString parameter;
    return ILanguage().Translate(id, lang, parameter, textCase);
}

QString text(int32_t caption, int32_t language, int32_t format = 0)
{
    const QVariant result = translate(caption, language, format);
    // An invalid QVariant also converts to an empty string, so without this check a failed lookup
    // would pass for an empty caption.
    EXPECT_TRUE(result.isValid()) << caption << '/' << language << '/' << format;
    return result.toString();
}

} // namespace

TEST(ILanguageTest, CaptionsAsStored)
{
    const struct {
        int32_t caption;
        int32_t language;
        const char16_t* expected;
    } cases[] = {
        { 4, 5, u"Aceptar" },
        { 4, 2, u"OK" },
        { 23, 0, u"Satdurday" },
        { 18, 2, u"Undi" },
        { 7, 2, u"Pr\u00e9c\u00e9dent" },
        { 7, 3, u"Zur\u00fcck" },
        { 7, 5, u"Atr\u00e1s" },
        { 5, 3, u"L\u00f6schen" },
        { 11, 5, u"S\u00ed" },
        { 11, 4, u"Si" },
        { 18, 4, u"Luned\u00ec" },
        { 20, 5, u"Mi\u00e9rcoles" },
        { 24, 2, u"Aujourd'hui" },
        { 24, 5, u"El hoy" },
        { 15, 5, u"No hacer caso" },
        { 1, 3, u"Beenden" },
        { 16, 1, u"Help" },
    };
    // The comparison is exact, so a change to any letter, accent or capital of a listed text fails
    // here.
    for (const auto& c : cases)
        EXPECT_EQ(text(c.caption, c.language), QString::fromUtf16(c.expected))
            << c.caption << '/' << c.language;
}

TEST(ILanguageTest, UnassignedCaptionsAndUnknownLanguagesAreEmpty)
{
    for (int32_t language = 0; language <= 5; ++language) {
        // 25 is one past the last caption, and the extreme values catch a lookup that indexes
        // without checking its range. The result must still be valid, only empty.
        for (const int32_t caption : { 0, 2, 8, 9, 10, 25, -1, INT32_MIN, INT32_MAX })
            EXPECT_EQ(text(caption, language), QString()) << caption << '/' << language;
    }
    for (const int32_t language : { 6, -1, INT32_MIN, INT32_MAX }) {
        for (int32_t caption = 1; caption <= 24; ++caption)
            EXPECT_EQ(text(caption, language), QString()) << caption << '/' << language;
    }
    // Both English languages share every text, and every assigned caption has one.
    for (int32_t caption = 1; caption <= 24; ++caption) {
        // True for 1, 3 to 7 and 11 to 24. Caption 2 fails the first condition, and 9 fails the
        // second because it is neither below 8 nor above 10.
        const bool assigned = caption != 2 && (caption < 8 || caption > 10);
        EXPECT_EQ(text(caption, 0), text(caption, 1)) << caption;
        for (int32_t language = 0; language <= 5; ++language)
            EXPECT_EQ(text(caption, language).isEmpty(), !assigned) << caption << '/' << language;
    }
}

TEST(ILanguageTest, TextCases)
{
    // Format 1 gives capitals, accented letters included, and 2 small letters. Format 3
    // capitalises each word, where an apostrophe starts no new word, and 4 only the first letter
    // of the text. Caption 2 is empty, so 3 and 4 must cope with having no first letter.
    const struct {
        int32_t caption;
        int32_t language;
        int32_t format;
        const char16_t* expected;
    } cases[] = {
        { 24, 2, 1, u"AUJOURD'HUI" },
        { 15, 5, 3, u"No Hacer Caso" },
        { 24, 5, 3, u"El Hoy" },
        { 4, 0, 2, u"ok" },
        { 4, 0, 3, u"Ok" },
        { 7, 2, 1, u"PR\u00c9C\u00c9DENT" },
        { 24, 2, 3, u"Aujourd'hui" },
        { 15, 5, 4, u"No hacer caso" },
        { 4, 0, 4, u"Ok" },
        { 2, 0, 4, u"" },
        { 2, 0, 3, u"" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(c.caption, c.language, c.format), QString::fromUtf16(c.expected))
            << c.caption << '/' << c.language << '/' << c.format;

    // Unlike an unknown caption or language, an unknown format gives an invalid result, even
    // though caption 4 has a text.
    for (const int32_t format : { 5, -1, 100 })
        EXPECT_FALSE(translate(4, 0, format).isValid()) << format;
}

TEST(ILanguageTest, TranslateLeavesItsArgumentsAlone)
{
    // The arguments are named variables, so a change made through a reference would show in the
    // checks after the call.
    UICaption caption = UICaption::Today;
    UILanguage language = UILanguage::German;
    QString parameter = QStringLiteral("unused");
    UITextCase textCase = UITextCase::UpperCase;
    EXPECT_EQ(
        ILanguage().Translate(caption, language, parameter, textCase).toString(), QStringLiteral("HEUTE"));
    EXPECT_EQ(caption, UICaption::Today);
    EXPECT_EQ(language, UILanguage::German);
    EXPECT_EQ(parameter, QStringLiteral("unused"));
    EXPECT_EQ(textCase, UITextCase::UpperCase);
}

TEST(ILanguageTest, TranslateCaptionGivesText)
{
    EXPECT_EQ(UIMod::TranslateCaption(UICaption::OK, UILanguage::Spanish), QStringLiteral("Aceptar"));
    EXPECT_EQ(UIMod::TranslateCaption(UICaption::Saturday, UILanguage::USEnglish, {}, UITextCase::AsStored),
        QStringLiteral("Satdurday"));
    // Here an unknown language and an unknown format look the same to the caller, since both come
    // back as an empty string.
    EXPECT_EQ(UIMod::TranslateCaption(UICaption::Cancel, static_cast<UILanguage>(6)), QString());
    // An invalid result reads as the empty text.
    EXPECT_EQ(UIMod::TranslateCaption(UICaption::OK, UILanguage::USEnglish, {}, static_cast<UITextCase>(5)),
        QString());
}
