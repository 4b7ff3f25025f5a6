// SPDX-License-Identifier: MIT
// kestform's design mode: a form loaded with ambient UserMode false, a layer over it that takes
// the mouse and the keyboard away from the controls (so designing a control never operates it),
// a selection drawn as a frame with grab handles, the selected control's property pages, and
// saving back to the form file. The designer's own window lists the controls and carries the
// File and Edit menus.
//
// Over the form: a click selects the control under it (or none), a double click opens its
// property pages, a drag or the arrow keys move it, Tab and Shift+Tab step through the
// controls, Enter or F4 opens the pages, Escape clears the selection, Ctrl+S saves; the right
// button offers the same in a menu.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <memory>
#include <vector>

class QAction;
class QListWidget;
class QMainWindow;
class QWidget;

namespace KestControls {
class Form;
class PropertySheet;
class UserControl;
} // namespace KestControls

namespace KestForm {

class FormDesigner : public QObject {
    Q_OBJECT

public:
    explicit FormDesigner(QObject* parent = nullptr);
    ~FormDesigner() override;

    // Loads a form file for designing, replacing the form designed before. Throws
    // KestControls::FormFileError (and keeps the form it had) when the file cannot be loaded.
    void open(const QString& path);
    // Shows the form and the designer's window.
    void show();

    KestControls::Form* form() const;
    QString filePath() const;
    // The layer over the form that receives its mouse and key input.
    QWidget* shield() const;
    QMainWindow* window() const;
    QListWidget* controlList() const;
    QAction* saveAction() const;
    QAction* saveAsAction() const;
    QAction* propertiesAction() const;
    QAction* closeAction() const;

    // The controls of the form in creation order: what the form file holds.
    std::vector<KestControls::UserControl*> controls() const;
    // The topmost visible control at a point of the form, or nullptr.
    KestControls::UserControl* controlAt(const QPoint& formPoint) const;

    KestControls::UserControl* selected() const;
    // nullptr clears the selection; a control of another form is ignored.
    void select(KestControls::UserControl* control);

    // Moves the selected control by whole pixels (a drag, the arrow keys): a change of the form.
    void moveSelected(const QPoint& by);

    // The selected control's property sheet, shown window-modal over the form; it returns at
    // once and the sheet is released when it closes. nullptr when nothing is selected or the
    // control's type has no property pages, which the status bar then says.
    KestControls::PropertySheet* showProperties();
    KestControls::PropertySheet* propertySheet() const;

    // A persisted property changed since the form was loaded or saved.
    bool isModified() const;
    // Writes the form to its file. A refusal (or a file that cannot be written) is shown in the
    // host message box and changes nothing; false then.
    bool save();
    // Asks for a file name in the file dialog, then saves there; false when cancelled or refused.
    bool saveAs();
    bool saveAs(const QString& path);

signals:
    void selectionChanged(KestControls::UserControl* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestForm
