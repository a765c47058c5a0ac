#include "side_bar/impl/RoomDetailsPreChatSurveyInfo.h"

#include "side_bar/impl/RoomDetailsLayoutMetrics.h"
#include "side_bar/impl/RoomDetailsTextLabel.h"
#include "side_bar/impl/SideBarPhrases.h"

#include "DpiInfo.h"
#include "MPalette.h"
#include "href_tokenizer/HrefToken.h"
#include "href_tokenizer/HrefTokenizer.h"

#include <QSet>
#include <QVBoxLayout>

namespace side_bar_impl {

RoomDetailsPreChatSurveyInfo::RoomDetailsPreChatSurveyInfo(QWidget* parent)
    : QWidget(parent)
    , m_surveyRowsLayout(new QVBoxLayout)
    , m_customFieldRowsLayout(new QVBoxLayout)
    , m_calledFrom(new RoomDetailsTextLabel(this))
    , m_currentPage(new RoomDetailsTextLabel(this))
{
    const RoomDetailsLayoutMetrics metrics(this);
    const QMargins& margins = metrics.contentsMargins;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_surveyRowsLayout->setSpacing(metrics.rowSpacing);
    m_surveyRowsLayout->setContentsMargins(margins.left(), 0, margins.right(), metrics.rowSpacing);
    m_customFieldRowsLayout->setSpacing(metrics.rowSpacing);
    m_customFieldRowsLayout->setContentsMargins(margins.left(), 0, margins.right(), margins.bottom());
    auto* paragraphsLayout = new QVBoxLayout;
    paragraphsLayout->setSpacing(metrics.rowSpacing);
    paragraphsLayout->setContentsMargins(margins.left(), 0, margins.right(), margins.bottom());
    paragraphsLayout->addWidget(m_calledFrom);
    paragraphsLayout->addWidget(m_currentPage);
    outer->addLayout(m_surveyRowsLayout);
    outer->addLayout(m_customFieldRowsLayout);
    outer->addLayout(paragraphsLayout);
    updateVisibility();
}

QString RoomDetailsPreChatSurveyInfo::formatValue(const QString& value) const
{
    const QString color = MPalette::fromObject(this)->link().name(QColor::HexRgb);
    QString html;
    for (const HrefToken& token : HrefTokenizer().tokenize(value))
        html += token.toHtmlAnchor(color);
    return html;
}

RoomDetailsTextLabel* RoomDetailsPreChatSurveyInfo::makeRow(const QPair<QString, QString>& field)
{
    auto* row = new RoomDetailsTextLabel(this);
    row->setHtml(QStringLiteral("<p>") + field.first + QLatin1Char(' ') + formatValue(field.second)
                 + QStringLiteral("</p>"));
    return row;
}

void RoomDetailsPreChatSurveyInfo::setPreChatSurveyFields(const Fields& fields)
{
    qDeleteAll(m_surveyRows);
    m_surveyRows.clear();
    for (const auto& field : fields) {
        RoomDetailsTextLabel* row = makeRow(field);
        m_surveyRows.append(row);
        m_surveyRowsLayout->addWidget(row);
    }
    updateVisibility();
}

void RoomDetailsPreChatSurveyInfo::setCustomFields(const Fields& fields)
{
    qDeleteAll(m_customFieldRows);
    m_customFieldRows.clear();
    // The answers' texts once, not once per field.
    QSet<QString> answers;
    for (const RoomDetailsTextLabel* survey : std::as_const(m_surveyRows))
        answers.insert(survey->toPlainText());
    for (const auto& field : fields) {
        RoomDetailsTextLabel* row = makeRow(field);
        if (answers.contains(row->toPlainText())) {
            delete row;
            continue;
        }
        m_customFieldRows.append(row);
        m_customFieldRowsLayout->addWidget(row);
    }
    updateVisibility();
}

void RoomDetailsPreChatSurveyInfo::setCalledFrom(const QString& html)
{
    m_calledFrom->setHtml(html);
    updateVisibility();
}

void RoomDetailsPreChatSurveyInfo::setCurrentPage(const QString& html)
{
    m_currentPage->setHtml(html);
    updateVisibility();
}

void RoomDetailsPreChatSurveyInfo::clear()
{
    qDeleteAll(m_surveyRows);
    m_surveyRows.clear();
    qDeleteAll(m_customFieldRows);
    m_customFieldRows.clear();
    m_calledFrom->clear();
    m_currentPage->clear();
    updateVisibility();
}

void RoomDetailsPreChatSurveyInfo::updateVisibility()
{
    QMargins margins = m_customFieldRowsLayout->contentsMargins();
    margins.setTop(m_customFieldRows.isEmpty() ? 0 : DpiInfo(this).scaledY(4));
    m_customFieldRowsLayout->setContentsMargins(margins);
    const bool calledFromShown = !m_calledFrom->toPlainText().isEmpty();
    const bool currentPageShown = !m_currentPage->toPlainText().isEmpty();
    m_calledFrom->setVisible(calledFromShown);
    m_currentPage->setVisible(currentPageShown);
    setVisible(!m_surveyRows.isEmpty() || !m_customFieldRows.isEmpty() || calledFromShown || currentPageShown);
}

QString RoomDetailsPreChatSurveyInfo::toText() const
{
    QString text = SideBarPhrases::visitorDetails() + QStringLiteral(" {\n\n");
    for (const RoomDetailsTextLabel* row : m_surveyRows)
        text += row->toPlainText() + QLatin1Char('\n');
    for (const RoomDetailsTextLabel* paragraph : {m_calledFrom, m_currentPage}) {
        const QString plain = paragraph->toPlainText();
        if (!plain.isEmpty())
            text += plain + QLatin1Char('\n');
    }
    return text + QStringLiteral("\n}");
}

} // namespace side_bar_impl
