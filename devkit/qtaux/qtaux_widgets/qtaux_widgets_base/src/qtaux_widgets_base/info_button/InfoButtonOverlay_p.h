#pragma once

#include <QPointer>
#include <QSize>
#include <QWidget>

class InfoButton;

// The panel an InfoButton opens: a child widget of the button's window that
// shows the info text in a word-wrapped label about twice as wide as tall,
// its lower right corner resting on the button's upper left third. It closes
// itself on a press outside it or on its margin, after a link is opened, and
// when the button goes away or leaves that window.
class InfoButtonOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit InfoButtonOverlay(InfoButton* target);
    ~InfoButtonOverlay() override;

    void adjustGeometry();

    // The size whose width over height approaches the ratio, for a widget
    // with height-for-width; (-1, -1) for any other widget.
    static QSize sizeForAspectRatio(double aspectRatio, QWidget* target);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void onLinkActivated(const QString& link);

    QPointer<QWidget> m_target;
};
