// SPDX-License-Identifier: MIT
#include "foundation/host/services/messagebox/QtMessageBox_p.h"

#include "foundation/host/contract/App.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <map>

namespace KestControls {

namespace {

// Shows a style value as a modal QMessageBox and turns the clicked button back into the host's
// result number. The style is decoded first, then one standard button is added per result, and a
// map from button pointer to result is filled on the way. That map is read once exec returns. The
// two switch helpers translate results and icons into Qt's values.
QMessageBox::StandardButton standardButton(int32_t result)
{
    using namespace MsgBoxResultValue;
    switch (result) {
    case OK:
        return QMessageBox::Ok;
    case Cancel:
        return QMessageBox::Cancel;
    case Abort:
        return QMessageBox::Abort;
    case Retry:
        return QMessageBox::Retry;
    case Ignore:
        return QMessageBox::Ignore;
    case Yes:
        return QMessageBox::Yes;
    case No:
        return QMessageBox::No;
    default:
        return QMessageBox::NoButton;
    }
}

// Zero, which decode leaves for an icon it does not know, ends up as NoIcon.
QMessageBox::Icon iconOf(int32_t icon)
{
    switch (icon) {
    case MsgBoxStyleBits::Critical:
        return QMessageBox::Critical;
    case MsgBoxStyleBits::Question:
        return QMessageBox::Question;
    case MsgBoxStyleBits::Exclamation:
        return QMessageBox::Warning;
    case MsgBoxStyleBits::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

std::unique_ptr<MessageBoxService> MessageBoxService::makeDefault()
{
    return std::make_unique<QtMessageBox>();
}

int32_t QtMessageBox::show(const QString& prompt, int32_t style, const QString& title)
{
    const Decoded decoded = decode(style);
    QMessageBox box(iconOf(decoded.icon), title.isEmpty() ? App::Title() : title, prompt);
    box.setWindowModality(Qt::ApplicationModal);
    std::map<QAbstractButton*, int32_t> results;
    for (int32_t result : decoded.buttons) {
        QAbstractButton* button = box.addButton(standardButton(result));
        results[button] = result;
        // Qt accepts a default or escape button only if it already belongs to the box, so both are
        // set after addButton.
        if (result == decoded.defaultResult)
            box.setDefaultButton(static_cast<QPushButton*>(button));
        if (result == decoded.escapeResult)
            box.setEscapeButton(button);
    }
    // Help stays out of the map because it has no result to return.
    QAbstractButton* help = decoded.help ? box.addButton(QMessageBox::Help) : nullptr;
    // The host has no help file of its own to open: the Help button leaves the box standing.
    for (;;) {
        box.exec();
        QAbstractButton* clicked = box.clickedButton();
        // The null test matters: without a Help button help is null too, and a box that ended with
        // no clicked button would be shown again forever.
        if (clicked && clicked == help)
            continue;
        const auto found = results.find(clicked);
        // With no mapped button the answer is escapeResult, which is 0 for a set such as Yes/No.
        return found != results.end() ? found->second : decoded.escapeResult;
    }
}

} // namespace KestControls
