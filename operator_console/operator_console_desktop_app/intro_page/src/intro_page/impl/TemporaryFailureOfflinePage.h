#pragma once

#include <QWidget>

class Network;
class ViewContext;

namespace intro_page_impl {

// The page after a failed connection attempt: the time of the failure, the
// recent network errors, what the operator can try, and the login button
// counting down to the next attempt. Built once, it keeps that moment.
class TemporaryFailureOfflinePage : public QWidget
{
    Q_OBJECT

public:
    TemporaryFailureOfflinePage(ViewContext* viewContext, QWidget* parent);

    static QString buildHtml(Network* network);

private:
    ViewContext* m_viewContext;
};

} // namespace intro_page_impl
