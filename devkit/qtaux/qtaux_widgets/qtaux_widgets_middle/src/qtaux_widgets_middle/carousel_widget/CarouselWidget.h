#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

class CarouselWidgetTitleBar;

// A page container that shows one page at a time and moves between pages
// with a horizontal slide, under an optional title bar. Pages become its
// children; a page destroyed elsewhere leaves the list by itself.
class CarouselWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CarouselWidget(QWidget* parent = nullptr);
    ~CarouselWidget() override;

    void addWidget(QWidget* widget);
    void removeWidget(QWidget* widget);
    // The bar must be a child of this carousel; a bar installed before is deleted.
    void setTitleBar(CarouselWidgetTitleBar* titleBar);
    CarouselWidgetTitleBar* titleBar() const;

    int currentIndex() const { return m_currentIndex; }
    QWidget* currentWidget() const;
    QWidget* previousWidget() const;
    QWidget* nextWidget() const;
    QWidget* widgetAt(int index) const;
    int indexOf(QWidget* widget) const;
    const QList<QWidget*>& widgets() const { return m_widgets; }
    int count() const { return m_widgets.size(); }

    // Where pages are placed: below the title bar, over the rest.
    QRect pageRect() const;

    QSize minimumSizeHint() const override;

public slots:
    void setCurrentWidget(QWidget* widget);
    void slideToWidget(QWidget* widget);
    void slideForward();
    void slideBackward();
    void onWidgetDestroyed(QObject* object);

signals:
    // Before a slide forward or backward; clear *allow to stay (connect directly).
    void leaveCurrentEvent(bool* allow);
    void currentChanged(int index);
    void widgetInserted(int index);
    void widgetRemoved(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setCurrentWidget(QWidget* widget, bool animate);
    void layOut();
    void focusCurrentWidget();
    int titleBarHeight() const;

    QPointer<CarouselWidgetTitleBar> m_titleBar;
    QList<QWidget*> m_widgets;
    int m_currentIndex = -1;
};
