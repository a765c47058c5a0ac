#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QWidget>

namespace text_message_pane_impl {

// Tells when one widget is resized. Goes away with the widget.
class WidgetSizeWatcher : public QObject
{
    Q_OBJECT

public:
    WidgetSizeWatcher(QWidget* widget, QObject* parent);

    // The widget's size; invalid without a widget.
    QSize size() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void changed();

private:
    QPointer<QWidget> m_widget;
};

} // namespace text_message_pane_impl
