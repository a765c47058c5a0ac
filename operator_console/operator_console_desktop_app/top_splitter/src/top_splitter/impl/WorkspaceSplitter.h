#pragma once

#include "qtaux_widgets_middle/misc/SplitterWidget.h"

#include <QPointer>
#include <QString>

class InfoPane;
class ViewContext;

namespace central_splitter_impl {

class RoomSplitterStackedWidget;

// The intro page while the model has no rooms, else the stack of room
// splitters; in split mode, while logged in or reconnecting, the info pane
// under it. The events of one turn update the widgets once, in the next
// turn, however many rooms come and go in it.
class WorkspaceSplitter : public SplitterWidget
{
public:
    WorkspaceSplitter(ViewContext* viewContext, QWidget* parent);
    ~WorkspaceSplitter() override;

    void insertInputPlainText(const QString& text);
    void focusCurrentInputPane();

    QWidget* introPage() const { return m_introPage; }
    RoomSplitterStackedWidget* roomSplitterStack() const;
    InfoPane* infoPane() const;

private:
    void scheduleUpdate();
    void updateWidgets();
    // Hides a widget, so that it takes no events while it goes, then deletes it.
    static void hideAndDelete(QWidget* widget);

    ViewContext* m_viewContext;
    QPointer<QWidget> m_introPage;
    QPointer<RoomSplitterStackedWidget> m_roomSplitterStack;
    QPointer<InfoPane> m_infoPane;
    bool m_isUpdateScheduled = false;
};

} // namespace central_splitter_impl
