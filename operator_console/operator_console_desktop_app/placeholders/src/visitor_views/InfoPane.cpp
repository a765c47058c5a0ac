/*
 * Hands out bare widgets whose setters only store the tab bar flag and the index for the getters;
 * asking for visitor details does nothing.
 */
#include "visitor_views/InfoPane.h"

InfoPane* InfoPane::create(ViewContext*, QWidget* parent)
{
    return new InfoPane(parent);
}

InfoPane::InfoPane(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("InfoPanePlaceholder"));
}

void InfoPane::setTabBarVisible(bool visible)
{
    m_isTabBarVisible = visible;
}

void InfoPane::setCurrentIndex(int index)
{
    m_currentIndex = index;
}

void InfoPane::showVisitorDetails(qint64)
{
}
