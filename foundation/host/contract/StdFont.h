// SPDX-License-Identifier: MIT
// The host's font object: shared by assignment, with a change notification.
#pragma once

#include "foundation/core/Types.h"
#include "kestcontrols_export.h"

#include <QFont>
#include <QObject>
#include <memory>

namespace KestControls {

class KESTCONTROLS_EXPORT StdFont : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE Name)
    Q_PROPERTY(float Size READ Size WRITE Size)
    Q_PROPERTY(bool Bold READ Bold WRITE Bold)
    Q_PROPERTY(bool Italic READ Italic WRITE Italic)
    Q_PROPERTY(bool Underline READ Underline WRITE Underline)
    Q_PROPERTY(bool Strikethrough READ Strikethrough WRITE Strikethrough)
    Q_PROPERTY(int16_t Weight READ Weight WRITE Weight)
    Q_PROPERTY(int16_t Charset READ Charset WRITE Charset)

public:
    StdFont();
    explicit StdFont(const QFont& font);
    ~StdFont() override;

    static std::shared_ptr<StdFont> fromQFont(const QFont& font);
    std::shared_ptr<StdFont> clone() const;

    QString Name() const;
    void Name(const QString& name);
    float Size() const; // points
    void Size(float points);
    bool Bold() const;
    void Bold(bool bold);
    bool Italic() const;
    void Italic(bool italic);
    bool Underline() const;
    void Underline(bool underline);
    bool Strikethrough() const;
    void Strikethrough(bool strikethrough);
    int16_t Weight() const; // 400 normal, 700 bold
    void Weight(int16_t weight);
    int16_t Charset() const;
    void Charset(int16_t charset);

    // A drawing-layer font made from the current attributes (never anti-aliased), owned by
    // this object and remade after a change.
    HFONT hFont() const;
    QFont toQFont() const;

    bool sameAs(const StdFont& other) const;

signals:
    // Any attribute changed; the name is the attribute's ("Size", "Bold", ...).
    void FontChanged(const QString& propertyName);

private:
    void changed(const QString& propertyName);
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
