// SPDX-License-Identifier: MIT
// The base of every control: a QWidget that keeps the host's contract with the control
// (lifecycle hooks in the host's order, persisted properties, ambient and extender objects,
// and a drawing surface reached through Surface()).
#pragma once

#include "foundation/host/contract/HostTypes.h"
#include "kestcontrols_export.h"

#include <QWidget>
#include <memory>

namespace KestControls {

class AmbientProperties;
class ControlSurface;
class ExtenderObject;
class KestError;
class PropertyBag;

class KESTCONTROLS_EXPORT UserControl : public QWidget {
    Q_OBJECT

public:
    ~UserControl() override;

    // The host surface's own members (BackColor, Font, hDC, Refresh, ...), kept apart from the
    // control's properties of the same names.
    ControlSurface& Surface();
    const ControlSurface& Surface() const;
    AmbientProperties& Ambient();
    const AmbientProperties& Ambient() const;
    ExtenderObject& Extender();
    const ExtenderObject& Extender() const;

    // ---- Driven by the host (the form loader, Form::Add, the designer) ---------------------
    // Initialize always, then InitProperties for Creation::New. Each control's constructor
    // ends with it.
    void initialize(Creation how);
    // For Creation::Deferred controls, after name and place are set: one of these two.
    void initProperties();
    void readProperties(PropertyBag& bag);
    // Saving the control.
    void writeProperties(PropertyBag& bag);
    // Terminate, once; each control's destructor calls it first, while the control is whole.
    void terminate();

    bool isInitialized() const;
    bool isTerminated() const;

    // Whether the control takes the focus, by Tab or by a click (the host's CanGetFocus), itself or
    // through the child it hands the focus to (a composite's slider, a tree's view). On for every
    // control unless its constructor turned it off.
    bool canGetFocus() const;

    // A control registered as invisible at run time stays hidden while the form runs (Ambient
    // UserMode), whatever it is asked; in the designer it shows inside its container.
    void setVisible(bool visible) override;

signals:
    // The host is told that a persisted property changed.
    void PropertyChanged(const QString& key);

protected:
    explicit UserControl(QWidget* parent = nullptr);

    // For the constructor of a control that is invisible at run time (a timer, a dialog service).
    void setInvisibleAtRunTime();
    // For the constructor of a control that shows no focus (an indicator, a picture, a line): it
    // takes none, so Tab never stops where the user sees nothing.
    void setCanGetFocus(bool canGetFocus);

    // A run-time error of a property or method: thrown to the caller while the form runs
    // (Ambient UserMode), shown in the host's error message in the designer (`designText`, or
    // the error's description when empty).
    void raiseError(const KestError& error, const QString& designText = {}) const;

    // ---- Lifecycle hooks, in the host's order ---------------------------------------------
    virtual void UserControl_Initialize() { }
    virtual void UserControl_InitProperties() { }
    virtual void UserControl_ReadProperties(PropertyBag& /*bag*/) { }
    virtual void UserControl_WriteProperties(PropertyBag& /*bag*/) { }
    virtual void UserControl_Resize() { }
    virtual void UserControl_Show() { }
    virtual void UserControl_Paint() { }
    virtual void UserControl_Hide() { }
    virtual void UserControl_Terminate() { }
    virtual void UserControl_AmbientChanged(const QString& /*propertyName*/) { }

    // ---- Input and focus (buttons and shift states as the host numbers them) --------------
    virtual void UserControl_MouseDown(int16_t /*button*/, int16_t /*shift*/, float /*x*/, float /*y*/) { }
    virtual void UserControl_MouseMove(int16_t /*button*/, int16_t /*shift*/, float /*x*/, float /*y*/) { }
    virtual void UserControl_MouseUp(int16_t /*button*/, int16_t /*shift*/, float /*x*/, float /*y*/) { }
    virtual void UserControl_Click() { }
    virtual void UserControl_DblClick() { }
    virtual void UserControl_KeyDown(int16_t& /*keyCode*/, int16_t /*shift*/) { }
    virtual void UserControl_KeyPress(int16_t& /*keyAscii*/) { }
    virtual void UserControl_KeyUp(int16_t& /*keyCode*/, int16_t /*shift*/) { }
    virtual void UserControl_GotFocus() { }
    virtual void UserControl_LostFocus() { }
    virtual void UserControl_EnterFocus() { }
    virtual void UserControl_ExitFocus() { }

    // Qt's side of the contract. paintEvent only copies the surface image to the screen.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class Private;
    friend class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
