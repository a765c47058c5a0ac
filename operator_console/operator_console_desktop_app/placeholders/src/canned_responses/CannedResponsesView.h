#pragma once

#include <QString>
#include <QWidget>

class ViewContext;

// Stands in for the canned responses tree with its search field until it is built: an empty widget.
class CannedResponsesView : public QWidget
{
    Q_OBJECT

public:
    static CannedResponsesView* create(ViewContext* viewContext, QWidget* parent);

    void setTitleVisible(bool visible);
    bool isTitleVisible() const { return m_isTitleVisible; }

signals:
    void insertCannedResponseTextRequested(const QString& text);
    void cannedResponseItemActionPerformed();

private:
    explicit CannedResponsesView(QWidget* parent);

    bool m_isTitleVisible = true;
};
