#pragma once

#include <QImage>
#include <QWidget>

class ViewContext;

namespace room_tab_pane_impl {

// The orange badge counting a talker room's new incoming messages; hidden
// while there are none or the profile switches badges off. While its tab is
// not seen (the window closed to the tray or minimised) the count waits for
// the tab's show, which adjusts it anyway.
class NewMessagesIndicator : public QWidget
{
public:
    NewMessagesIndicator(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    void adjust();
    const QImage& image() const { return m_image; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void clear();
    void adjustWhereSeen();

    qint64 m_roomId;
    ViewContext* m_viewContext;
    QImage m_image;
};

} // namespace room_tab_pane_impl
