// SPDX-License-Identifier: MIT
// The balloon's pop-up form: a borderless, tooltip-coloured window with rounded corners holding
// a bold title, the body text, an optional icon and an optional close button. A click anywhere
// on it, or its automatic-close timer, unloads it; the form then releases itself.
#pragma once

#include "foundation/host/contract/Form.h"

#include <QRegion>
#include <memory>
#include <optional>

namespace KestControls {

class BigTimer;
class Image;
class Label;

class KESTCONTROLS_EXPORT frmBalloon final : public Form {
    Q_OBJECT

public:
    static constexpr float DesignWidth = 4680, DesignHeight = 1920;
    static constexpr float IconLeft = 120;
    // The font name that asks for Tahoma where the host has it.
    static inline const QString TahomaIfExists = QStringLiteral("Tahoma, if exists");

    // A modeless balloon never takes the focus from the application's window.
    explicit frmBalloon(QWidget* owner = nullptr, bool modal = false);
    ~frmBalloon() override;

    Image& imgDisplayIcon() const;
    Label& lblTitle() const;
    Label& lblText() const;
    Image& imgIconXP(int index) const;
    Image& imgX() const;
    Image& imgX_Up() const;
    Image& imgX_Dn() const;
    Label& lblX() const;
    QWidget& shpBorder() const;
    BigTimer& tmrAutoClose() const;

    // X and Y (twips) are the balloon's top-left corner; the window stays on the screen that
    // holds that place. Sizes in twips; a missing font size keeps the labels' own.
    void SetBalloon(const QString& Caption, const QString& BodyText, float X, float Y, int32_t WhichIcon,
        bool ShowClose, int32_t AutoCloseAfterSecs, float BalloonHeight = 1620, float BalloonWidth = 4680,
        const QString& FontName = TahomaIfExists, std::optional<float> FontSize = {});
    // Unloads the form, which then releases itself.
    void HideBalloon();
    static bool DoesTahomaExist();

    // The window shape of a w by h pixel balloon: rounded corners cut by a 14-point curve.
    static QRegion balloonShape(int w, int h);

protected:
    void Form_Resize() override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
