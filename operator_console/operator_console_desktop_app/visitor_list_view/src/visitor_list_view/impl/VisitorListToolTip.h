#pragma once

#include <QPoint>
#include <QRect>
#include <QTextBrowser>

#include <functional>

class QAbstractItemView;
class QTimer;
class ViewContext;

namespace visitor_list_view_impl {

// The visitor table's rich tool tip: over the Current Page column the
// visitor's recent pages, over the others the general information page. It
// is prepared while the mouse moves, shown after the cursor stood still for
// a second, follows the cursor while shown and stays inside the cursor's
// screen. Mouse events drive it only while the profile's general-info tool
// tip setting is on. A frameless tool window, shown without activation;
// the table view owns it.
class VisitorListToolTip : public QTextBrowser
{
    Q_OBJECT

public:
    VisitorListToolTip(ViewContext* viewContext, QAbstractItemView* view);
    ~VisitorListToolTip() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    void updateToolTip(const QPoint& globalPosition);
    void hideToolTip();
    void hideIfVisible();
    void updatePosition();

    // Where a tip of the size goes for a point: left of and above it where
    // there is room, else right of or below it, else against the screen's
    // far edge; within the first screen that holds the point. An empty
    // rectangle when no screen holds it or the tip does not fit.
    static QRect placement(const QPoint& point, const QSize& size, const QList<QRect>& screens);

    const QString& html() const { return m_html; }
    QTimer* timer() const { return m_timer; }
    // Tests put the cursor where they want it.
    void setCursorSource(std::function<QPoint()> cursorSource) { m_cursorSource = std::move(cursorSource); }

public slots:
    void timeOutToolTip();
    void updatePalette();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPoint cursorPosition() const;
    void clearContent();

    QString m_html;
    QTimer* m_timer;
    ViewContext* m_viewContext;
    QAbstractItemView* m_view;
    QPoint m_position;
    QPoint m_cursorPosition;
    std::function<QPoint()> m_cursorSource;
};

} // namespace visitor_list_view_impl
