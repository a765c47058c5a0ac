#pragma once

#include <QString>
#include <QWidget>

class ViewContext;

// The canned-responses browser of one main window: the tree of the
// company's, the departments' and the operator's own canned responses with
// a search field. Its hosts (the side bar, the canned responses dialog with
// its editor, the progress boxes of the editor's requests) know it only
// through this class.
class CannedResponsesView : public QWidget
{
    Q_OBJECT

public:
    // The implementation, owned by the parent.
    static CannedResponsesView* create(ViewContext* viewContext, QWidget* parent);

    explicit CannedResponsesView(QWidget* parent);

    // Expands the title row of that response, makes it current and scrolls
    // it into view; nothing when the tree holds no such response.
    virtual void selectCannedResponse(const QString& cannedResponseId) = 0;
    // The owner folder and group path of the selected row ("Operator/Sales"),
    // or empty.
    virtual QString currentPath() const = 0;
    virtual void setTitleVisible(bool visible) = 0;

signals:
    // A response's text is to go into the current chat's input field.
    void insertCannedResponseTextRequested(const QString& text);
    // Follows every insert, send and copy of a response's text.
    void cannedResponseItemActionPerformed();
    void currentPathChanged();
};
