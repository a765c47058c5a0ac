#pragma once

#include <QWidget>

class ViewContext;

// Stands in for the info pane (Team, Visitors, Location, Events) until the visitor views are built: an empty widget.
class InfoPane : public QWidget
{
public:
    static InfoPane* create(ViewContext* viewContext, QWidget* parent);

    virtual void setTabBarVisible(bool visible);
    virtual void setCurrentIndex(int index);
    virtual void showVisitorDetails(qint64 visitorId);

    bool isTabBarVisible() const { return m_isTabBarVisible; }
    int currentIndex() const { return m_currentIndex; }

private:
    explicit InfoPane(QWidget* parent);

    bool m_isTabBarVisible = false;
    int m_currentIndex = 0;
};
