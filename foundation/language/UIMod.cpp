#include "foundation/language/UIMod.h"

#include "foundation/language/ILanguage.h"

namespace KestControls::UIMod {

QString TranslateCaption(UICaption ControlCaption, UILanguage Language, QString Parameter, UITextCase Format)
{
    ILanguage language;
    return language.Translate(ControlCaption, Language, Parameter, Format).toString();
}

} // namespace KestControls::UIMod
