#pragma once

#include <QWidget>

class ViewContext;

// The information pages of one login (Team, Visitors, Location, Events), one
// shown at a time, with an optional tab bar.
class InfoPane : public QWidget
{
    Q_OBJECT

public:
    static InfoPane* create(ViewContext* viewContext, QWidget* parent);

    virtual void setTabBarVisible(bool visible) = 0;
    virtual void setCurrentIndex(int index) = 0;
    virtual void showVisitorDetails(qint64 visitorId) = 0;

    virtual bool isTabBarVisible() const = 0;
    // -1 until a page has been chosen.
    virtual int currentIndex() const = 0;

protected:
    explicit InfoPane(QWidget* parent);
};
