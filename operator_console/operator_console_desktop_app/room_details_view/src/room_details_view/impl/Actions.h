#pragma once

#include <QObject>

#include <functional>

class QAction;
class QTextEdit;
class Room;
class ViewContext;

namespace room_details_dialog {

// The room details view's four actions, children of it: copy all, save,
// select all and copy the selection.
class Actions : public QObject
{
    Q_OBJECT

public:
    // The room shown, whose name and operators the saved file's suggested
    // name carries; null when none.
    using ShownRoom = std::function<Room*()>;

    Actions(ViewContext* viewContext, QTextEdit* textView, ShownRoom shownRoom);

    QAction* copyRoomDetailsAction() const { return m_copyRoomDetailsAction; }
    QAction* saveRoomDetailsAction() const { return m_saveRoomDetailsAction; }
    QAction* selectAllAction() const { return m_selectAllAction; }
    QAction* copySelectedTextAction() const { return m_copySelectedTextAction; }

    // Writes the text view's plain text to the path; a failure shows the
    // "File cannot be saved!" box. Saving asks for the path first.
    bool saveRoomDetailsTo(const QString& path);

private slots:
    void onActionTriggered();

private:
    void saveRoomDetails();

    ViewContext* m_viewContext;
    QTextEdit* m_textView;
    ShownRoom m_shownRoom;
    QAction* m_copyRoomDetailsAction;
    QAction* m_saveRoomDetailsAction;
    QAction* m_selectAllAction;
    QAction* m_copySelectedTextAction;
};

} // namespace room_details_dialog
