#pragma once

#include <QSize>
#include <QWidget>

class ViewContext;

namespace intro_page_impl {

// The page of a login that is offline by choice: the service's logo, an
// introduction with links and the login button.
class SteadyOfflinePage : public QWidget
{
    Q_OBJECT

public:
    SteadyOfflinePage(ViewContext* viewContext, QWidget* parent);

    static QString buildHtml();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ViewContext* m_viewContext;
    // The logo's size at 96 DPI.
    QSize m_heroSize;
};

} // namespace intro_page_impl
