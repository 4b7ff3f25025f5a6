// SPDX-License-Identifier: MIT
// A control array of the host's children: element 0 exists from the start, further elements
// are loaded as copies of element 0 (its properties, font and colours, but not its selection;
// hidden, as newly loaded elements are) and unloaded again. Every element carries its Index, and events
// connected through the array reach the handler with the index of the element that raised them.
#pragma once

#include "foundation/core/KestError.h"
#include "foundation/host/children/IntrinsicControl.h"
#include "foundation/host/contract/StdFont.h"

#include <QMetaProperty>
#include <QPointer>
#include <functional>
#include <map>
#include <vector>

namespace KestControls {

template <class Control> class ControlArray {
public:
    // Element 0 is made in `container` and named `name`.
    ControlArray(QWidget* container, const QString& name)
        : m_container(container)
        , m_name(name)
    {
        adopt(0, new Control(container));
    }

    Control& operator()(int16_t index) const
    {
        const auto found = m_elements.find(index);
        if (found == m_elements.end() || !found->second)
            throw KestError(340, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
        return *found->second;
    }
    bool exists(int16_t index) const
    {
        const auto found = m_elements.find(index);
        return found != m_elements.end() && found->second;
    }
    // Indices in ascending order.
    std::vector<int16_t> indices() const
    {
        std::vector<int16_t> result;
        for (const auto& [index, element] : m_elements)
            if (element)
                result.push_back(index);
        return result;
    }
    int16_t LBound() const { return indices().front(); }
    int16_t UBound() const { return indices().back(); }
    int Count() const { return int(indices().size()); }

    // A new element as a copy of element 0; an index in use raises 360, a negative one 340.
    Control& Load(int16_t index)
    {
        if (index < 0)
            throw KestError(340, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
        if (exists(index))
            throw KestError(360, QStringLiteral("Object already loaded"));
        const Control& model = operator()(0);
        auto* element = new Control(m_container);
        try {
            copyProperties(model, *element);
        } catch (...) {
            delete element;
            throw;
        }
        element->setGeometry(model.geometry());
        element->Visible(false);
        adopt(index, element);
        return *element;
    }
    // Element 0 stays for the array's life; unloading it raises 362.
    void Unload(int16_t index)
    {
        if (index == 0)
            throw KestError(362, QStringLiteral("Can't unload controls created at design time"));
        Control& element = operator()(index);
        m_elements.erase(index);
        delete &element;
    }

    // `handler(index, arguments...)` for `signal` of every element, present and future.
    template <class... Args, class Handler>
    void connect(void (Control::*signal)(Args...), QObject* context, Handler handler)
    {
        auto wire = [signal, context, handler](Control* element, int16_t index) {
            QObject::connect(element, signal, context,
                [handler, index](Args... arguments) { handler(index, std::forward<Args>(arguments)...); });
        };
        for (const auto& [index, element] : m_elements)
            if (element)
                wire(element, index);
        m_wiring.push_back(wire);
    }

private:
    void adopt(int16_t index, Control* element)
    {
        element->setObjectName(m_name);
        element->setIndex(index);
        m_elements[index] = element;
        for (const auto& wire : m_wiring)
            wire(element, index);
    }

    static void copyProperties(const Control& from, Control& to)
    {
        const QMetaObject* meta = from.metaObject();
        // Properties of the host's child classes only: QWidget's own are geometry and state
        // copied above or not the host's. A property declared STORED false is state rather than
        // look (an option's selection, a list's index) and stays the new element's own.
        for (int i = IntrinsicControl::staticMetaObject.propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.isWritable() && property.isStored())
                property.write(&to, property.read(&from));
        }
        if constexpr (requires { from.Font(); }) {
            if (const auto font = from.Font())
                to.Font(font->clone());
        }
        to.ToolTipText(from.ToolTipText());
        to.Tag(from.Tag());
        to.setCursor(from.cursor());
    }

    QWidget* m_container;
    QString m_name;
    std::map<int16_t, QPointer<Control>> m_elements;
    std::vector<std::function<void(Control*, int16_t)>> m_wiring;
};

} // namespace KestControls
