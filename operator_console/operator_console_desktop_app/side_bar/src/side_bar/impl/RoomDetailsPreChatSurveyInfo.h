#pragma once

#include <QList>
#include <QPair>
#include <QWidget>

class QVBoxLayout;

namespace side_bar_impl {

class RoomDetailsTextLabel;

// The room details' visitor section: the pre-chat survey answers, the
// visitor's custom fields (those not already shown as an answer) and the
// "Called from:" and "Current page:" paragraphs.
//
// The names of the pairs and the paragraphs are markup the pane built from
// escaped text; the values are the visitor's own text, shown literally with
// their web and mail addresses as links.
class RoomDetailsPreChatSurveyInfo : public QWidget
{
public:
    using Fields = QList<QPair<QString, QString>>;

    explicit RoomDetailsPreChatSurveyInfo(QWidget* parent);

    void setPreChatSurveyFields(const Fields& fields);
    void setCustomFields(const Fields& fields);
    void setCalledFrom(const QString& html);
    void setCurrentPage(const QString& html);
    void clear();
    QString toText() const;

    QString formatValue(const QString& value) const;

    const QList<RoomDetailsTextLabel*>& surveyRows() const { return m_surveyRows; }
    const QList<RoomDetailsTextLabel*>& customFieldRows() const { return m_customFieldRows; }
    RoomDetailsTextLabel* calledFromParagraph() const { return m_calledFrom; }
    RoomDetailsTextLabel* currentPageParagraph() const { return m_currentPage; }
    QVBoxLayout* customFieldRowsLayout() const { return m_customFieldRowsLayout; }

private:
    RoomDetailsTextLabel* makeRow(const QPair<QString, QString>& field);
    void updateVisibility();

    QVBoxLayout* m_surveyRowsLayout;
    QList<RoomDetailsTextLabel*> m_surveyRows;
    QVBoxLayout* m_customFieldRowsLayout;
    QList<RoomDetailsTextLabel*> m_customFieldRows;
    RoomDetailsTextLabel* m_calledFrom;
    RoomDetailsTextLabel* m_currentPage;
};

} // namespace side_bar_impl
