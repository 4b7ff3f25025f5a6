// SPDX-License-Identifier: MIT
#include "foundation/language/ILanguage.h"

#include "foundation/format/Format.h"

#include <array>

namespace KestControls {

namespace {

// Columns: English (both English languages), French, German, Italian, Spanish. The texts are
// kept exactly as the captions have always read, "Satdurday" and "Undi" included: the date
// picker shows only their first three letters.
using CaptionRow = std::array<const char16_t*, 5>;
// Null pointers mark a number without a caption; lookUp turns them into the empty text.
constexpr CaptionRow Unassigned { nullptr, nullptr, nullptr, nullptr, nullptr };

// A row's position is its UICaption value, so the unassigned rows must stay to keep the later ones
// in place: Yes is 11 only because rows 8 to 10 are held.
constexpr std::array<CaptionRow, 25> Captions { {
    Unassigned, // 0
    { u"Exit", u"Quitter", u"Beenden", u"Esci", u"Salir" },
    Unassigned, // 2
    { u"Cancel", u"Annuler", u"Abbrechen", u"Annulla", u"Cancelar" },
    { u"OK", u"OK", u"OK", u"OK", u"Aceptar" },
    { u"Clear", u"Effacer", u"L\u00f6schen", u"Cancella", u"Borrar" },
    { u"Next", u"Suivant", u"Weiter", u"Avanti", u"Siguiente" },
    { u"Back", u"Pr\u00e9c\u00e9dent", u"Zur\u00fcck", u"Indietro", u"Atr\u00e1s" },
    Unassigned, // 8
    Unassigned, // 9
    Unassigned, // 10
    { u"Yes", u"Oui", u"Ja", u"Si", u"S\u00ed" },
    { u"No", u"Non", u"Nein", u"No", u"No" },
    { u"Abort", u"Avorter", u"Abtreiben", u"Abortire", u"Aborte" },
    { u"Retry", u"R\u00e9essayer", u"Wiederholen", u"Riprova", u"Reintentar" },
    { u"Ignore", u"N\u00e9gliger", u"Ignorieren", u"Ignorare", u"No hacer caso" },
    { u"Help", u"Aide", u"Hilfe", u"Aiuto", u"Ayuda" },
    { u"Sunday", u"Dimanche", u"Sonntag", u"Domenica", u"Domingo" },
    { u"Monday", u"Undi", u"Montag", u"Luned\u00ec", u"Lunes" },
    { u"Tuesday", u"Mardi", u"Dienstag", u"Marted\u00ec", u"Martes" },
    { u"Wednesday", u"Mercredi", u"Mittwoch", u"Mercoled\u00ec", u"Mi\u00e9rcoles" },
    { u"Thursday", u"Jeudi", u"Donnerstag", u"Gioved\u00ec", u"Jueves" },
    { u"Friday", u"Vendredi", u"Freitag", u"Venerd\u00ec", u"Viernes" },
    { u"Satdurday", u"Samedi", u"Samstag", u"Sabato", u"S\u00e1bado" },
    { u"Today", u"Aujourd'hui", u"Heute", u"Oggi", u"El hoy" },
} };

// Languages 0 and 1 share the English column; from 2 on the column is one less than the language,
// so French (2) reads column 1 and Spanish (5) column 4.
QString lookUp(int32_t caption, uint32_t language)
{
    // The language is unsigned, so a negative enum value arrives as a huge number and is refused
    // here too. Both checks must come before the table is indexed.
    if (language > 5 || caption < 1 || caption >= int32_t(Captions.size()))
        return {};
    const char16_t* text = Captions[size_t(caption)][language <= 1 ? 0 : language - 1];
    return text ? QString::fromUtf16(text) : QString();
}

// Trims spaces, lowers the whole text and then raises its first character: " OK " becomes "Ok".
QString sentenceCase(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Only the space character is trimmed; tabs and line breaks stay.
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    QString result = text.mid(first, last - first).toLower();
    // An empty or all-space text has no first character, and at(0) below needs one.
    if (result.isEmpty())
        return result;
    // A character outside the basic plane takes two UTF-16 units, which must be raised together or
    // the pair would be split.
    const qsizetype length = result.at(0).isHighSurrogate() && result.size() > 1 ? 2 : 1;
    return result.left(length).toUpper() + result.mid(length);
}

} // namespace

// The text is looked up first and then put in the requested case. The arguments are references but
// are only read.
QVariant ILanguage::Translate(
    UICaption& ControlCaption, UILanguage& Language, QString& /*Parameter*/, UITextCase& Format)
{
    // The casts let values outside the enums reach lookUp's range checks as plain numbers.
    const QString text = lookUp(static_cast<int32_t>(ControlCaption), static_cast<uint32_t>(Language));
    switch (static_cast<int32_t>(Format)) {
    case int32_t(UITextCase::AsStored):
        return text;
    case int32_t(UITextCase::UpperCase):
        return text.toUpper();
    case int32_t(UITextCase::LowerCase):
        return text.toLower();
    case int32_t(UITextCase::ProperCase):
        return *Formatter::StrConv(text, Formatter::ProperCase);
    case int32_t(UITextCase::SentenceCase):
        return sentenceCase(text);
    default:
        // Differs from the empty text of an unknown caption: this QVariant is invalid, though
        // toString() reads both as empty.
        return QVariant();
    }
}

} // namespace KestControls
