// SPDX-License-Identifier: MIT
// Balloon: pops up a tooltip-coloured, borderless window with rounded corners at its own place
// on the screen: a bold title, a body text, an optional icon and an optional close button. The
// pop-up closes when clicked anywhere, after an optional number of seconds, or on Hide. On its
// form the control is a 240 by 240 twips square showing its picture in the designer, and
// invisible while the form runs.
#pragma once

#include "foundation/core/Enums.h"
#include "foundation/host/contract/UserControl.h"

#include <memory>

namespace KestControls {

class Image;
class StdFont;
class frmBalloon;

class KESTCONTROLS_EXPORT Balloon final : public UserControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE Caption)
    Q_PROPERTY(QString BodyText READ BodyText WRITE BodyText)
    Q_PROPERTY(bool ShowClose READ ShowClose WRITE ShowClose)
    Q_PROPERTY(int32_t AutoCloseAfterSecs READ AutoCloseAfterSecs WRITE AutoCloseAfterSecs)
    Q_PROPERTY(int32_t BalloonWidth READ BalloonWidth WRITE BalloonWidth)
    Q_PROPERTY(int32_t BalloonHeight READ BalloonHeight WRITE BalloonHeight)
    Q_PROPERTY(KestControls::BalloonIcon WhichIcon READ WhichIcon WRITE WhichIcon)
    Q_PROPERTY(std::shared_ptr<KestControls::StdFont> Font READ Font WRITE Font)

public:
    static constexpr float FixedSize = 240;
    static constexpr int32_t DefaultWidth = 4680, DefaultHeight = 1620;

    explicit Balloon(QWidget* parent = nullptr, Creation how = Creation::New);
    ~Balloon() override;

    // Pops a new balloon up at the control's place: 0 modeless, 1 modal (returns when it
    // closes). A balloon still open from an earlier Show stays open on its own.
    Q_INVOKABLE void Show(int16_t Modal = 0);
    // Hides the newest balloon, if it is still there.
    Q_INVOKABLE void Hide();

    QString Caption() const;
    void Caption(const QString& caption);
    QString BodyText() const;
    void BodyText(const QString& text);
    bool ShowClose() const;
    void ShowClose(bool showClose);
    // Seconds before the balloon closes by itself; 0 never.
    int32_t AutoCloseAfterSecs() const;
    void AutoCloseAfterSecs(int32_t seconds);
    // Twips.
    int32_t BalloonWidth() const;
    void BalloonWidth(int32_t twips);
    int32_t BalloonHeight() const;
    void BalloonHeight(int32_t twips);
    BalloonIcon WhichIcon() const;
    void WhichIcon(BalloonIcon icon);
    // Name and size of the balloon's text; the object is shared, not copied.
    std::shared_ptr<StdFont> Font() const;
    void Font(const std::shared_ptr<StdFont>& font);

    // The newest balloon while it is there, else nullptr.
    frmBalloon* currentBalloon() const;
    // The designer's picture.
    Image& imgControl() const;

protected:
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(PropertyBag& bag) override;
    void UserControl_WriteProperties(PropertyBag& bag) override;
    void UserControl_Resize() override;
    void UserControl_Terminate() override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
