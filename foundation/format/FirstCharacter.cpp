// SPDX-License-Identifier: MIT
#include "foundation/format/FirstCharacter.h"

namespace KestControls {

QString FirstCharacter(const QString& text)
{
    if (text.isEmpty())
        return {};
    const QChar first = text.front();
    if (first.isHighSurrogate() && text.size() >= 2 && text[1].isLowSurrogate())
        return text.left(2);
    if (first.isSurrogate())
        return QString(QChar::ReplacementCharacter);
    return QString(first);
}

} // namespace KestControls
