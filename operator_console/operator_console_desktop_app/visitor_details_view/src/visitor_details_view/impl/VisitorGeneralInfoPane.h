#pragma once

#include <QTextBrowser>

class Model;
class ModelEvent;

namespace visitor_details_view_impl {

// The General Info tab: the visitor's general information page. While
// hidden it holds an empty page and makes the page again when shown; while
// visible it replaces the document only when the page changed, so that the
// scroll position stays.
class VisitorGeneralInfoPane : public QTextBrowser
{
    Q_OBJECT

public:
    VisitorGeneralInfoPane(Model* model, QWidget* parent);

    void setVisitor(qint64 visitorId);
    qint64 visitorId() const { return m_visitorId; }
    bool isDirty() const { return m_isDirty; }

    virtual QString generateHtml();

public slots:
    void refresh();
    void onModelEvent(const ModelEvent& modelEvent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    qint64 m_visitorId = -1;
    Model* m_model;
    bool m_isDirty = false;
    QString m_lastHtml;
};

} // namespace visitor_details_view_impl
