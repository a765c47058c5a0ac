#pragma once

#include <QString>
#include <QWidget>

class ViewContext;

// Stands in for the canned-responses dialog until it is built: an empty top-level window without parent.
class CannedResponsesDialog : public QWidget
{
    Q_OBJECT

public:
    // The main window only lends its palette.
    CannedResponsesDialog(ViewContext* viewContext, QWidget* mainWindow);

signals:
    void cannedResponseItemActionPerformed();
    void insertCannedResponseTextRequested(const QString& text);
};
