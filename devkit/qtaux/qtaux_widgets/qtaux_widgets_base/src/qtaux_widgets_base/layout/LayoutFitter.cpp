/*
 * Tries the arrangements by really applying each one and measuring the layout's minimum size, and
 * stops at the first that fits; if none does, the last stays applied.
 */
#include "qtaux_widgets_base/layout/LayoutFitter.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

LayoutFitter::LayoutFitter(const QList<std::function<void()>>& variants, QWidget* widget)
    : QObject(widget)
    , m_variants(variants)
    , m_widget(widget)
{
    widget->installEventFilter(this);
    fit();
}

QSize LayoutFitter::layoutMinimumSize() const
{
    QLayout* layout = m_widget->layout();
    if (!layout)
        return QSize();
    // Brings the layout up to date with the arrangement just applied before it is measured.
    layout->activate();
    return layout->minimumSize();
}

void LayoutFitter::fit()
{
    if (m_variants.isEmpty())
        return;
    // The last arrangement is applied first only to learn the smallest width to allow.
    m_variants.last()();
    m_widget->setMinimumWidth(layoutMinimumSize().width());
    for (int i = 0; i < m_variants.size(); ++i) {
        m_variants.at(i)();
        const QSize minimum = layoutMinimumSize();
        if (i == 0)
            m_preferredSize = minimum;
        m_appliedVariant = i;
        if (minimum.width() <= m_widget->width())
            return;
    }
}

bool LayoutFitter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_widget && event->type() == QEvent::Resize)
        fit();
    return QObject::eventFilter(watched, event);
}
