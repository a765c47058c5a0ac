#pragma once

#include <QImage>
#include <QWidget>

class QTimer;

// A short notice ("Text copied"): a pill-shaped bubble in the accent colour
// with white text, centred over its window without taking the focus. It
// stays for the given time, then fades away and deletes itself. The toasts
// of one window are stacked by that window's ToastArranger.
class Toast : public QWidget
{
    Q_OBJECT

public:
    // Shows the text over the window of the context; nothing when the
    // context has no widget at or above it.
    static void showText(const QString& text, const QObject* context, int durationMs);

    Toast(const QString& text, int durationMs, QWidget* parent);
    ~Toast() override;

    int id() const { return m_id; }
    double opacity() const { return m_opacity; }
    const QImage& image() const { return m_image; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static QImage renderBubble(const QWidget* widget, const QString& text);
    void startFadeOut();
    void fadeStep(QTimer* fade);

    int m_id;
    QImage m_image;
    double m_opacity;
};
