#pragma once

#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"

#include <QPointer>

namespace side_bar_impl {

// The header bar of a collapsible side bar section: the title beside an
// up/down switch; the governed body is visible exactly while it is checked.
class HeaderSwitch : public MCheckBox
{
public:
    HeaderSwitch(const QString& text, QWidget* parent);

    void setWidget(QWidget* widget);
    QWidget* widget() const { return m_widget; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateWidgetVisibility();

    QPointer<QWidget> m_widget;
};

} // namespace side_bar_impl
