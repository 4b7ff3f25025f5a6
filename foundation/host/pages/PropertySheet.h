// SPDX-License-Identifier: MIT
// The host's property-page frame: a dialog with the pages of the selected controls' type as
// tabs, and OK, Cancel and Apply. Apply is enabled while a page is Changed; OK applies the
// changed pages and closes, Cancel closes without applying. Enter is OK and Escape Cancel from
// every field of every page. Each page type registers itself
// here under its name; a control type lists the names of its pages (the control type is the
// class name without its namespace), so the order of the tabs is the order of that list and
// never the order in which the library happened to be initialised.
#pragma once

#include "kestcontrols_export.h"

#include <QDialog>
#include <QStringList>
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

    // Makes a page type known under its name; a second registration of the name replaces it.
    static void registerPageType(const QString& pageType, PageFactory factory);
    static bool hasPageType(const QString& pageType);
    // A control type's pages by page type, in the order the sheet shows them (replacing an
    // earlier list). A name no page type is registered under is skipped when the sheet opens.
    static void setPageTypes(const QString& controlType, const QStringList& pageTypes);
    static QStringList pageTypes(const QString& controlType);
    // How many pages the sheet shows for a control type.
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
