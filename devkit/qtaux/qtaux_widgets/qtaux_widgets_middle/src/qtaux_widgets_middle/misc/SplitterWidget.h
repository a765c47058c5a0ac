#pragma once

#include "qtaux_widgets_base/common/MouseClickWatcherEvent.h"

#include <QPointer>
#include <QWidget>

#include <climits>

class SplitterBoundaryBaseWidget;

// Divides its area between two widgets along one axis, from one stored
// boundary position measured from either end and clamped by two minimum
// extents. The grip over the boundary is a separate widget that subclasses
// may replace with their own look.
class SplitterWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SplitterWidget(QWidget* parent = nullptr);
    ~SplitterWidget() override;

    Qt::Orientation orientation() const { return m_orientation; }
    void setOrientation(Qt::Orientation orientation);
    void setBoundaryExtentBefore(int extent);
    void setBoundaryExtentAfter(int extent);
    // In dip, truncated after scaling.
    void setBoundaryExtentBefore(double extentDip);
    void setBoundaryExtentAfter(double extentDip);
    void setFirstWidgetMinimumExtent(int extent);
    void setSecondWidgetMinimumExtent(int extent);
    void setBoundaryPositionFromStart(bool fromStart);
    // Stored unclamped; the layout clamps it.
    void setBoundaryPosition(int position);
    int storedBoundaryPosition() const { return m_boundaryPosition; }

    void setFirstWidget(QWidget* firstWidget);
    void setSecondWidget(QWidget* secondWidget);
    QWidget* takeFirstWidget(QWidget* newParent);
    QWidget* takeSecondWidget(QWidget* newParent);
    QWidget* firstWidget() const { return m_firstWidget; }
    QWidget* secondWidget() const { return m_secondWidget; }

    // False unless both widgets are set; the caller makes the grip with the
    // splitter as its parent.
    bool setBoundaryWidget(SplitterBoundaryBaseWidget* boundaryWidget);
    SplitterBoundaryBaseWidget* boundaryWidget() const { return m_boundaryWidget; }

    // The effective, clamped position.
    int effectiveBoundaryPosition() const { return boundaryPosition(); }

signals:
    void boundaryDraggingStarted();
    void boundaryDraggingFinished();
    void boundaryMoved();

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void adjustWidgetsGeometry();
    int boundaryPosition() const;
    void updateBaseBoundaryWidgetIfRequired();
    void onBoundaryShiftRequested(QPoint delta);
    void onWidgetSet(QWidget* widget);
    void onWidgetDestroyed(QObject* object);

private:
    friend class SplitterBoundaryBaseWidget;
    int length() const;

    Qt::Orientation m_orientation = Qt::Horizontal;
    int m_boundaryPosition = INT_MIN;
    int m_boundaryExtentBefore;
    int m_boundaryExtentAfter;
    int m_firstWidgetMinimumExtent;
    int m_secondWidgetMinimumExtent;
    bool m_boundaryPositionFromStart = true;
    QWidget* m_firstWidget = nullptr;
    QWidget* m_secondWidget = nullptr;
    SplitterBoundaryBaseWidget* m_boundaryWidget = nullptr;
};

// The grip of a splitter: dragging it with the left button shifts the
// boundary; it darkens while held.
class SplitterBoundaryBaseWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SplitterBoundaryBaseWidget(SplitterWidget* splitter);

    bool isDragging() const { return !m_dragAnchor.isNull(); }

signals:
    void boundaryShiftRequested(QPoint delta);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void onMouseLeftButtonPressedChanged(const MouseClickWatcherEvent& event);
    void onMousePositionChanged(const MouseClickWatcherEvent& event);

private:
    SplitterWidget* m_splitter;
    MouseClickWatcherEvent m_dragAnchor;
};
