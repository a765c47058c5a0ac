#pragma once

#include <QStatusBar>

class ViewContext;

namespace status_bar_impl {
class StatusBarWidget;
}

// The strip along the bottom of a main window: the service's billing message
// on the left; on the right the profile, the chat, visitor and operator
// counts, the own presence, the secure-connection lock and, with
// "--diagnostics", the network's one-line summary.
class StatusBar : public QStatusBar
{
    Q_OBJECT

public:
    StatusBar(ViewContext* viewContext, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    status_bar_impl::StatusBarWidget* m_statusBarWidget;
};
