// SPDX-License-Identifier: MIT
// The host's command button (a QPushButton inside): a caption, Click, and the flags a form
// reads. Default makes it the button Enter clicks on its form, Cancel the one Escape clicks,
// from whichever control has the focus. CausesValidation says whether entering it makes the
// field being left run its checks; it is kept for the form that looks for it.
#pragma once

#include "foundation/host/children/IntrinsicControl.h"

#include <memory>

class QPushButton;

namespace KestControls {

class KESTCONTROLS_EXPORT CommandButton : public IntrinsicControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE Caption)
    Q_PROPERTY(bool Default READ Default WRITE Default)
    Q_PROPERTY(bool Cancel READ Cancel WRITE Cancel)
    Q_PROPERTY(bool CausesValidation READ CausesValidation WRITE CausesValidation)

public:
    explicit CommandButton(QWidget* parent = nullptr);
    ~CommandButton() override;

    QString Caption() const;
    void Caption(const QString& caption);
    bool Default() const;
    void Default(bool isDefault);
    bool Cancel() const;
    void Cancel(bool isCancel);
    // True for a new button.
    bool CausesValidation() const;
    void CausesValidation(bool causes);

    void SetFocus();

    // The button itself, for the host and for tests that click it.
    QPushButton* pushButton() const;

signals:
    void Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
