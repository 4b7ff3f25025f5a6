// SPDX-License-Identifier: MIT
// The font object a host child shows its text in. The child's widget takes the object's font at
// once and again whenever the object changes (a caller may keep the object and set Bold on it),
// and the child's `changed` runs after each change: a repaint, or a re-measure first.
#pragma once

#include <QMetaObject>
#include <functional>
#include <memory>

class QWidget;

namespace KestControls {

class StdFont;

class FollowedFont {
public:
    FollowedFont() = default;
    ~FollowedFont();
    FollowedFont(const FollowedFont&) = delete;
    FollowedFont& operator=(const FollowedFont&) = delete;

    // Starts on a font object made from `target`'s own font.
    void attach(QWidget* target, std::function<void()> changed);

    const std::shared_ptr<StdFont>& get() const { return m_font; }
    // A null font raises 380 and changes nothing.
    void set(const std::shared_ptr<StdFont>& font);

private:
    void follow(const std::shared_ptr<StdFont>& font);

    QWidget* m_target = nullptr;
    std::function<void()> m_changed;
    std::shared_ptr<StdFont> m_font;
    QMetaObject::Connection m_connection;
};

} // namespace KestControls
