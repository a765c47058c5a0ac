#pragma once

#include "qtaux_widgets_base/common/MLabel.h"

class ViewContext;

namespace status_bar_impl {

// "Status: " and the displayed presence of the window's login; always shown.
class MyPresenceStatusLabel : public MLabel
{
public:
    MyPresenceStatusLabel(ViewContext* viewContext, QWidget* parent);

private:
    void adjust();

    ViewContext* m_viewContext;
};

} // namespace status_bar_impl
