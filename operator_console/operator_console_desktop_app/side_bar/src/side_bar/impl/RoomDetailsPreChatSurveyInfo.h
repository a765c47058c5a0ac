#pragma once

#include <QList>
#include <QPair>
#include <QStringList>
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
// their web and mail addresses as links. The answers share one text, one
// paragraph a row, and so do the custom fields: a visitor may bring hundreds.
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

    // The plain texts of the rows shown, in order.
    QStringList surveyRowTexts() const;
    QStringList customFieldRowTexts() const;
    RoomDetailsTextLabel* surveyLabel() const { return m_surveyLabel; }
    RoomDetailsTextLabel* customFieldsLabel() const { return m_customFieldsLabel; }
    RoomDetailsTextLabel* calledFromParagraph() const { return m_calledFrom; }
    RoomDetailsTextLabel* currentPageParagraph() const { return m_currentPage; }
    QVBoxLayout* customFieldRowsLayout() const { return m_customFieldRowsLayout; }

private:
    QString rowsHtml(const Fields& fields) const;
    // One paragraph a field, the rows spaced as separate labels would be;
    // rows whose text is among the skipped ones are left out.
    void setRows(RoomDetailsTextLabel* label, const Fields& fields, const QStringList& skipped = QStringList());
    static QStringList rowTexts(const RoomDetailsTextLabel* label);
    void updateVisibility();

    QVBoxLayout* m_surveyRowsLayout;
    RoomDetailsTextLabel* m_surveyLabel;
    QVBoxLayout* m_customFieldRowsLayout;
    RoomDetailsTextLabel* m_customFieldsLabel;
    RoomDetailsTextLabel* m_calledFrom;
    RoomDetailsTextLabel* m_currentPage;
};

} // namespace side_bar_impl
