#pragma once

#include <QWidget>

class ViewContext;

namespace intro_page_impl {

// The empty page of a logged-in operator with no room open; an away clock
// in the bottom-right corner while the operator is away.
class OnlinePage : public QWidget
{
    Q_OBJECT

public:
    OnlinePage(ViewContext* viewContext, QWidget* parent);

    // Where the away clock goes, in the page's coordinates.
    QRect awayClockRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ViewContext* m_viewContext;
};

} // namespace intro_page_impl
