// SPDX-License-Identifier: MIT
// The host's timer child: while Enabled with a positive Interval (milliseconds) it raises Timer
// once per interval, on the scheduler's clock. Setting Interval, or changing Enabled, starts the
// count again from now.
#pragma once

#include "kestcontrols_export.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>

namespace KestControls {

class KESTCONTROLS_EXPORT TimerControl : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE Enabled)
    Q_PROPERTY(int32_t Interval READ Interval WRITE Interval)
    Q_PROPERTY(QString Tag READ Tag WRITE Tag)

public:
    static constexpr int32_t MaxInterval = 65535;

    explicit TimerControl(QObject* parent = nullptr);
    ~TimerControl() override;

    QString Name() const { return objectName(); }
    // True for a new timer.
    bool Enabled() const;
    void Enabled(bool enabled);
    // 0 (the default) stops the ticks; outside 0..65535 raises 380 and keeps the old value.
    int32_t Interval() const;
    void Interval(int32_t milliseconds);
    QString Tag() const;
    void Tag(const QString& tag);

signals:
    void Timer();

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
