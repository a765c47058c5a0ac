/*
 * Records which elements a drawer has claimed; it starts empty, so nothing can be drawn until an
 * element is added, and adding one twice has no effect.
 */
#pragma once

#include <QSet>
#include <QStyle>

namespace mstyle_impl {

// The elements one drawer paints: complex controls, control elements and
// primitive elements.
class StyleDrawerDuty
{
public:
    bool canDrawComplexControl(QStyle::ComplexControl control) const { return m_complexControls.contains(control); }
    bool canDrawControl(QStyle::ControlElement element) const { return m_controls.contains(element); }
    bool canDrawPrimitive(QStyle::PrimitiveElement element) const { return m_primitives.contains(element); }

    void addComplexControl(QStyle::ComplexControl control) { m_complexControls.insert(control); }
    void addControl(QStyle::ControlElement element) { m_controls.insert(element); }
    void addPrimitive(QStyle::PrimitiveElement element) { m_primitives.insert(element); }

private:
    // Kept apart by kind because the values of the three enums overlap, and one set of plain
    // numbers would mix them up.
    QSet<QStyle::ComplexControl> m_complexControls;
    QSet<QStyle::ControlElement> m_controls;
    QSet<QStyle::PrimitiveElement> m_primitives;
};

} // namespace mstyle_impl
