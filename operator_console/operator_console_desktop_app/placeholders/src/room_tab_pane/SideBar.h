#pragma once

#include <QString>
#include <QWidget>

class ViewContext;

// Stands in for the side bar (room details, translation, canned responses) until it is built: an empty widget.
class SideBar : public QWidget
{
    Q_OBJECT

public:
    static SideBar* create(ViewContext* viewContext, QWidget* parent);

signals:
    void cannedResponseItemActionPerformed();
    void insertCannedResponseTextRequested(const QString& text);

private:
    explicit SideBar(QWidget* parent);
};
