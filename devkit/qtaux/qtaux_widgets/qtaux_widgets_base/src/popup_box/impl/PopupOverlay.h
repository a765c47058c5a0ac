#pragma once

#include <QPoint>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>

class MouseClickWatcherEvent;
class QTimer;

namespace popup_box_impl {

// The in-window modal layer a popup box is shown on, until the widget set's
// overlay widget takes its place (same calls: setContent, setFillMode,
// setCloseOnClickOutside). It covers its parent, dims it, swallows the
// mouse, closes on Escape and, when asked, on a click outside its content,
// and places the content at a position or centred within a margin.
class PopupOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit PopupOverlay(QWidget* parentWidget);
    ~PopupOverlay() override;

    void setContent(QWidget* content, const QPoint& position);
    QWidget* content() const { return m_content; }
    void setFillMode(int mode);
    void setCloseOnClickOutside(bool on) { m_closeOnClickOutside = on; }
    int contentMargin() const { return m_margin; }
    void adjustGeometry();
    // The rectangle the content gets now.
    QRect contentRect() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();
    void onClicked(const MouseClickWatcherEvent& event);

    QPointer<QWidget> m_content;
    QPoint m_contentPosition;
    int m_fillMode = 1;
    bool m_closeOnClickOutside = false;
    int m_margin;
    QTimer* m_relayoutTimer;
};

// A frameless scroll area whose size hint (and height for a width) follows
// its widget's, until the widget set's own scroll area takes its place. It
// scrolls vertically only, and only when the widget does not fit.
class PopupScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit PopupScrollArea(QWidget* parent);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace popup_box_impl
