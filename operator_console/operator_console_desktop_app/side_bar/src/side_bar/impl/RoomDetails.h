#pragma once

#include <QWidget>

class ModelEvent;
class QVBoxLayout;
class ViewContext;

namespace side_bar_impl {

class RoomDetailsGeneralInfo;
class RoomDetailsPreChatSurveyInfo;
class RoomDetailsTechnologyInfo;
class RoomDetailsTextLabel;

// The side bar's details page: who the visitor of the current room is, from
// the visitor talker's details and the visitor the model relates to the room,
// spread over three sections; the no-chat text while there is no room.
class RoomDetails : public QWidget
{
public:
    RoomDetails(ViewContext* viewContext, QWidget* parent);

    ViewContext* viewContext() const { return m_viewContext; }
    // The three sections' copy blocks, one empty line apart.
    QString toText() const;

    RoomDetailsTextLabel* noChatLabel() const { return m_noChatLabel; }
    RoomDetailsPreChatSurveyInfo* preChatSurveyInfo() const { return m_preChatSurveyInfo; }
    RoomDetailsGeneralInfo* generalInfo() const { return m_generalInfo; }
    RoomDetailsTechnologyInfo* technologyInfo() const { return m_technologyInfo; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void refresh();
    bool showNoChatUnlessRoom();
    void updateFromVisitorTalker();
    void updateFromVisitor();
    void onModelEvent(const ModelEvent& event);
    // Markup from text; every text is escaped here.
    QString linkHtml(const QString& address, const QString& text) const;
    QString labelHtml(const QString& text) const;
    QString paragraphHtml(const QString& label, const QString& address) const;

    ViewContext* m_viewContext;
    QVBoxLayout* m_layout;
    RoomDetailsTextLabel* m_noChatLabel;
    RoomDetailsPreChatSurveyInfo* m_preChatSurveyInfo;
    RoomDetailsGeneralInfo* m_generalInfo;
    RoomDetailsTechnologyInfo* m_technologyInfo;
};

} // namespace side_bar_impl
