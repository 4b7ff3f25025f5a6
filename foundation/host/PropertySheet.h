// The host's property-page frame: a dialog with the pages of the selected controls' type as
// tabs, and OK, Cancel and Apply. Apply is enabled while a page is Changed; OK applies the
// changed pages and closes, Cancel closes without applying. Which pages a control type has is
// registered here by type name (the class name without its namespace).
#pragma once

#include "kestcontrols_export.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QTabWidget;

namespace KestControls {

class PropertyPage;

class KESTCONTROLS_EXPORT PropertySheet : public QDialog {
    Q_OBJECT

public:
    using PageFactory = std::function<PropertyPage*(QWidget* parent)>;

    // Adds a page type to a control type's list; pages show in the order they were added.
    static void registerPage(const QString& controlType, PageFactory factory);
    // How many page types a control type has.
    static int pageCount(const QString& controlType);
    // The type name a control is registered under.
    static QString typeNameOf(const QObject& control);

    // The pages of the first control's type, each given the whole selection.
    explicit PropertySheet(const std::vector<QObject*>& selected, QWidget* parent = nullptr);
    ~PropertySheet() override;

    std::vector<PropertyPage*> pages() const;
    QAbstractButton* okButton() const;
    QAbstractButton* cancelButton() const;
    QAbstractButton* applyButton() const;

    // Applies every changed page; false when one refused (OK then keeps the sheet open).
    bool applyChanges();

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
