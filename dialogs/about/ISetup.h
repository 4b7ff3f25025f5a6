// SPDX-License-Identifier: MIT
// ISetup: what the component says about itself (its version, names, version texts, help file
// and folder) and its About dialog. Every member is read from the component at the moment it
// is asked for.
//
//     KestControls::ISetup setup;
//     qDebug() << setup.ProductName() << setup.Version(); // "KestControls" "0:1:0"
//     setup.ShowAbout();
#pragma once

#include "kestcontrols_export.h"

#include <QObject>
#include <QString>
#include <cstdint>

namespace KestControls {

class KESTCONTROLS_EXPORT ISetup final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Installed READ Installed)
    Q_PROPERTY(QString Version READ Version)
    Q_PROPERTY(int16_t Major READ Major)
    Q_PROPERTY(int16_t Minor READ Minor)
    Q_PROPERTY(int16_t Revision READ Revision)
    Q_PROPERTY(QString CompanyName READ CompanyName)
    Q_PROPERTY(QString LegalCopyright READ LegalCopyright)
    Q_PROPERTY(QString LegalTrademarks READ LegalTrademarks)
    Q_PROPERTY(QString Comments READ Comments)
    Q_PROPERTY(QString FileDescription READ FileDescription)
    Q_PROPERTY(QString HelpFile READ HelpFile)
    Q_PROPERTY(QString Path READ Path)
    Q_PROPERTY(QString ProductName READ ProductName)
    Q_PROPERTY(QString Title READ Title)
    Q_PROPERTY(int32_t ThreadID READ ThreadID)
    Q_PROPERTY(int32_t hInstance READ hInstance)
    Q_PROPERTY(bool UnattendedApp READ UnattendedApp)

public:
    explicit ISetup(QObject* parent = nullptr);
    ~ISetup() override;

    // Always true.
    bool Installed() const;
    // Major, minor and revision with colons: "1:2:3".
    QString Version() const;
    int16_t Major() const;
    int16_t Minor() const;
    int16_t Revision() const;
    QString CompanyName() const;
    QString LegalCopyright() const;
    QString LegalTrademarks() const;
    QString Comments() const;
    QString FileDescription() const;
    // The component's folder, its title and ".chm".
    QString HelpFile() const;
    // The folder of the component's library file.
    QString Path() const;
    QString ProductName() const;
    QString Title() const;
    // The calling thread's identifier in the system (its thread id).
    int32_t ThreadID() const;
    // Identifies the component's module: derived from its load address; a value, not an address.
    int32_t hInstance() const;
    // Whether the component was built for unattended execution (a build option).
    bool UnattendedApp() const;

    // Shows the About dialog modally, then unloads and releases it. A step that fails is left
    // out and the next one runs.
    Q_INVOKABLE void ShowAbout();
};

} // namespace KestControls
