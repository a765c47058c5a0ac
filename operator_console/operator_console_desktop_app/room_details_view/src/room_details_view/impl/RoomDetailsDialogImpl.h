#pragma once

#include "room_details_view/RoomDetailsView.h"

#include "model_core/model_entities/GeoLocationInfo.h"

class MButton;
class ModelEvent;
class QTextBrowser;
class QUrl;
class Room;

namespace room_details_dialog {

class Actions;

// The room details view: the text of RoomDetailsHtmlGenerator in a text
// browser, rebuilt when the room, its talkers, the operators, the room's
// visitor or the palette change and whenever it is shown. A refresh that
// gives the same text leaves the browser alone; another keeps the scroll
// position. After the visitor left the room, the last document stays
// (without its current page) until the room changes.
class RoomDetailsDialogImpl : public RoomDetailsView
{
    Q_OBJECT

public:
    RoomDetailsDialogImpl(ViewContext* viewContext, int option, QWidget* parent);

    void setRoom(qint64 roomId) override;

    // The room shown: the one set, or the window's current room.
    Room* shownRoom() const;

    QTextBrowser* textBrowser() const { return m_textBrowser; }
    Actions* actions() const { return m_actions; }
    const QString& html() const { return m_html; }
    MButton* saveAsButton() const { return m_saveAsButton; }
    MButton* copyToClipboardButton() const { return m_copyToClipboardButton; }

public slots:
    void onModelEvent(const ModelEvent& modelEvent);
    void onShowContextMenu(const QPoint& pos);
    void onUrlClicked(const QUrl& url);
    void updateHtmlView();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString generateHtml();
    // Whether a visitor-pool event names the shown room's visitor.
    bool concernsShownVisitor(const ModelEvent& modelEvent) const;

    ViewContext* m_viewContext;
    Actions* m_actions = nullptr;
    int m_option;
    bool m_hasVisitorTalker = false;
    qint64 m_roomId = -1;
    QString m_html;
    GeoLocationInfo m_geoLocationInfo;
    QTextBrowser* m_textBrowser;
    MButton* m_saveAsButton;
    MButton* m_copyToClipboardButton;
    // -1: the window's current room.
    qint64 m_followedRoomId = -1;
};

} // namespace room_details_dialog
