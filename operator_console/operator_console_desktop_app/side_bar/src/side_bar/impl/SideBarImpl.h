#pragma once

#include "side_bar/SideBar.h"

class SplitterWidget;

namespace side_bar_impl {

class BottomWidget;
class TopWidget;

// The side bar: the room details above, the open sections below. The lower
// part never gets less than its open sections need, so their controls stay
// in view; the details above scroll.
class SideBarImpl : public SideBar
{
public:
    SideBarImpl(ViewContext* viewContext, QWidget* parent);
    ~SideBarImpl() override;

    SplitterWidget* splitter() const { return m_splitter; }
    TopWidget* topWidget() const;
    BottomWidget* bottomWidget() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void updateBottomMinimumExtent();
    void loadState();
    void saveState();

    ViewContext* m_viewContext;
    SplitterWidget* m_splitter;
};

} // namespace side_bar_impl
