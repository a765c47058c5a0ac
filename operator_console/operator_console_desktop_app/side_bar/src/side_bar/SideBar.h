#pragma once

#include <QString>
#include <QWidget>

class ViewContext;

// The pane beside the transcript: the current room's visitor details and
// navigation history above, the room's automatic translation and the canned
// responses below. Deleting it saves its boundary and section states.
class SideBar : public QWidget
{
    Q_OBJECT

public:
    static SideBar* create(ViewContext* viewContext, QWidget* parent);

signals:
    void insertCannedResponseTextRequested(const QString& text);
    void cannedResponseItemActionPerformed();

protected:
    explicit SideBar(QWidget* parent);
};
