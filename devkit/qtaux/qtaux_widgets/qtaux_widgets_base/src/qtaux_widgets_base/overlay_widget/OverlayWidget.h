#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

class MouseClickWatcherEvent;
class OverlayWidgetCloseButton;
class QTimer;

// An in-window modal layer: a child that always covers its parent widget,
// dims it, swallows the pointer input aimed at it, keeps the keyboard focus
// and Tab cycling inside itself, and hosts one content widget, laid out
// within a margin or stretched over the whole overlay. It deletes itself
// when its content goes away, on Escape or Back (unless turned off) and,
// when turned on, on a click outside the content.
class OverlayWidget : public QWidget
{
    Q_OBJECT

public:
    // When the content is stretched over the whole overlay.
    enum FillMode
    {
        FillNever = 0,
        FillIfHintTooWide = 1,
        FillIfMinimumHintTooWide = 2,
        FillAlways = 3
    };

    explicit OverlayWidget(QWidget* parentWidget);
    ~OverlayWidget() override;

    // A null point places the content centred. The previous content is
    // deleted at once; passing the current content again is ignored.
    void setContent(QWidget* content, const QPoint& position = QPoint());
    QWidget* content() const { return m_content; }
    void setFillMode(int mode);
    int fillMode() const { return m_fillMode; }
    void setCloseOnClickOutside(bool on) { m_closeOnClickOutside = on; }
    void setCloseOnEscape(bool on) { m_closeOnEscape = on; }
    void setContentMargin(int pixels);
    int contentMargin() const { return m_margin; }
    void setCloseButtonVisible(bool visible);

    // A new overlay on the parent with the content centred and a close
    // button in its top-right corner; returns the button.
    static OverlayWidgetCloseButton* showOverlay(QWidget* content, QWidget* parentWidget);
    // The nearest overlay among the object's parents, or null.
    static OverlayWidget* findAncestor(const QObject* object);

    // Covers the parent widget.
    void adjustGeometry();
    // The rectangle the content gets now, in overlay coordinates.
    QRect contentRect() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private slots:
    void onClicked(const MouseClickWatcherEvent& event);

private:
    bool isFill() const;
    void relayout();
    QWidget* focusContainer() const;

    QPointer<QWidget> m_content;
    QPoint m_contentPosition;
    int m_fillMode = FillIfHintTooWide;
    bool m_fill = false;
    bool m_closeOnClickOutside = false;
    bool m_closeOnEscape = true;
    int m_margin;
    QPointer<QTimer> m_relayoutTimer;
};
