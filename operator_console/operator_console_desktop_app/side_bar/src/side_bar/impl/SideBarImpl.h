#pragma once

#include "side_bar/SideBar.h"

class SplitterWidget;

namespace side_bar_impl {

class BottomWidget;
class TopWidget;

class SideBarImpl : public SideBar
{
public:
    SideBarImpl(ViewContext* viewContext, QWidget* parent);
    ~SideBarImpl() override;

    SplitterWidget* splitter() const { return m_splitter; }
    TopWidget* topWidget() const;
    BottomWidget* bottomWidget() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void loadState();
    void saveState();

    ViewContext* m_viewContext;
    SplitterWidget* m_splitter;
};

} // namespace side_bar_impl
