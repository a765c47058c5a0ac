#pragma once

#include <QList>
#include <QWidget>

// Shows a list of widgets in as many equal columns as fit its width, up to
// a maximum.
class AdaptiveLayoutWidgetList : public QWidget
{
    Q_OBJECT

public:
    AdaptiveLayoutWidgetList(int maximumColumns, QWidget* parent = nullptr);

    void addWidgets(const QList<QWidget*>& widgets);
    // Widgets not in the new list are deleted later.
    void setWidgets(const QList<QWidget*>& widgets);
    void clear();

    int maximumColumns() const { return m_maximumColumns; }
    int columnCount() const { return m_columnCount; }
    const QList<QWidget*>& widgets() const { return m_widgets; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();
    int spacing() const;

    int m_maximumColumns;
    QList<QWidget*> m_widgets;
    int m_columnCount = 0;
};
