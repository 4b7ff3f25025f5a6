// SPDX-License-Identifier: MIT
#include "foundation/host/contract/SendKeys.h"

#include "foundation/core/KestError.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace KestControls {

namespace {

struct Key {
    int key;
    QString text;
};

Key braced(const QString& name)
{
    const QString upper = name.toUpper();
    if (upper == QLatin1String("TAB"))
        return { Qt::Key_Tab, QStringLiteral("\t") };
    if (upper == QLatin1String("ENTER"))
        return { Qt::Key_Return, QStringLiteral("\r") };
    if (upper == QLatin1String("ESC"))
        return { Qt::Key_Escape, QString(QChar(0x1B)) };
    if (upper == QLatin1String("BACKSPACE") || upper == QLatin1String("BS"))
        return { Qt::Key_Backspace, QString(QChar(8)) };
    if (name == QLatin1String("{") || name == QLatin1String("}"))
        return { name == QLatin1String("{") ? Qt::Key_BraceLeft : Qt::Key_BraceRight, name };
    throw KestError(ErrorNumber::InvalidProcedureCall);
}

Key typed(QChar c)
{
    const char16_t u = c.toUpper().unicode();
    if (u >= 'A' && u <= 'Z')
        return { Qt::Key_A + (u - 'A'), QString(c) };
    if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
        return { int(c.unicode()), QString(c) };
    return { Qt::Key_unknown, QString(c) };
}

std::vector<Key> parse(const QString& keys)
{
    std::vector<Key> parsed;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys[i] != QLatin1Char('{')) {
            parsed.push_back(typed(keys[i]));
            continue;
        }
        // "{}}" names the closing brace itself.
        const qsizetype close = keys.indexOf(QLatin1Char('}'), i + 2);
        if (close < 0)
            throw KestError(ErrorNumber::InvalidProcedureCall);
        parsed.push_back(braced(keys.mid(i + 1, close - i - 1)));
        i = close;
    }
    return parsed;
}

} // namespace

void SendKeys(const QString& keys)
{
    for (const Key& key : parse(keys)) {
        // Each key goes to the widget that has the focus at that moment (Tab moves it).
        const QPointer<QWidget> target = QApplication::focusWidget();
        if (!target)
            return;
        QKeyEvent press(QEvent::KeyPress, key.key, Qt::NoModifier, key.text);
        QApplication::sendEvent(target, &press);
        if (!target)
            continue;
        QKeyEvent release(QEvent::KeyRelease, key.key, Qt::NoModifier, key.text);
        QApplication::sendEvent(target, &release);
    }
}

} // namespace KestControls
