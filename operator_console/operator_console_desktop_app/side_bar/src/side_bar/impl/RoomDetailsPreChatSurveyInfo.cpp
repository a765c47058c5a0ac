/*
 * Shows the visitor's survey answers, custom fields and page paragraphs in four text labels
 * stacked in one column. Field lists become HTML paragraphs through rowsHtml and formatValue, and
 * the rows are later read back as the blocks of the label's document, which serves both the copy
 * text and the dropping of repeated custom fields. Each setter ends in updateVisibility, which
 * hides empty labels and the whole section when nothing is left. The answers must be set before
 * the custom fields that are compared with them.
 */
#include "side_bar/impl/RoomDetailsPreChatSurveyInfo.h"

#include "side_bar/impl/RoomDetailsLayoutMetrics.h"
#include "side_bar/impl/RoomDetailsTextLabel.h"
#include "side_bar/impl/SideBarPhrases.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_core/href_tokenizer/HrefToken.h"
#include "qtaux_core/href_tokenizer/HrefTokenizer.h"

#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

namespace side_bar_impl {

RoomDetailsPreChatSurveyInfo::RoomDetailsPreChatSurveyInfo(QWidget* parent)
    : QWidget(parent)
    , m_surveyRowsLayout(new QVBoxLayout)
    , m_surveyLabel(new RoomDetailsTextLabel(this))
    , m_customFieldRowsLayout(new QVBoxLayout)
    , m_customFieldsLabel(new RoomDetailsTextLabel(this))
    , m_calledFrom(new RoomDetailsTextLabel(this))
    , m_currentPage(new RoomDetailsTextLabel(this))
{
    const RoomDetailsLayoutMetrics metrics(this);
    const QMargins& margins = metrics.contentsMargins;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // No spacing here: the gaps between the groups come from the margins of the inner layouts.
    outer->setSpacing(0);
    m_surveyRowsLayout->setSpacing(metrics.rowSpacing);
    m_surveyRowsLayout->setContentsMargins(margins.left(), 0, margins.right(), metrics.rowSpacing);
    m_surveyRowsLayout->addWidget(m_surveyLabel);
    m_customFieldRowsLayout->setSpacing(metrics.rowSpacing);
    m_customFieldRowsLayout->setContentsMargins(margins.left(), 0, margins.right(), margins.bottom());
    m_customFieldRowsLayout->addWidget(m_customFieldsLabel);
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

// Turns a raw value into markup: the text is cut into tokens, and each token writes its own HTML,
// given the palette's link colour at the time of the call.
QString RoomDetailsPreChatSurveyInfo::formatValue(const QString& value) const
{
    const QString color = MPalette::fromObject(this)->link().name(QColor::HexRgb);
    // A paragraph or line separator would split the row's paragraph.
    QString plain = RoomDetailsTextLabel::shownText(value);
    plain.replace(QChar::ParagraphSeparator, QLatin1Char(' ')).replace(QChar::LineSeparator, QLatin1Char(' '));
    QString html;
    for (const HrefToken& token : HrefTokenizer().tokenize(plain))
        html += token.toHtmlAnchor(color);
    return html;
}

QString RoomDetailsPreChatSurveyInfo::rowsHtml(const Fields& fields) const
{
    // Each row spaced from the next as two labels in a layout would be.
    const RoomDetailsLayoutMetrics metrics(this);
    // Two stacked labels would be parted by the lower document margin of one, the layout spacing
    // and the upper margin of the next. With a spacing of 2 and a document margin of 4 that makes
    // 2 + 2 * 4 = 10 pixels. The last row gets no gap, as nothing follows it.
    const int gap = metrics.rowSpacing + 2 * qRound(m_surveyLabel->document()->documentMargin());
    const QString spaced = QStringLiteral("<p style=\"margin-top:0px; margin-bottom:%1px\">").arg(gap);
    const QString last = QStringLiteral("<p style=\"margin-top:0px; margin-bottom:0px\">");
    QString html;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        html += i + 1 < fields.size() ? spaced : last;
        // The name goes in as markup and only the value passes through formatValue, so names must
        // arrive escaped.
        html += fields.at(i).first + QLatin1Char(' ') + formatValue(fields.at(i).second) + QStringLiteral("</p>");
    }
    return html;
}

// Lays out all the fields first, then compares the resulting paragraphs with the skipped texts
// and, if some match, lays out the remaining fields again.
void RoomDetailsPreChatSurveyInfo::setRows(RoomDetailsTextLabel* label, const Fields& fields,
                                           const QStringList& skipped)
{
    label->setHtml(rowsHtml(fields));
    const QTextDocument* document = label->document();
    // Fields and blocks are paired by position below, so the counts must agree; otherwise every
    // row stays. The document is checked for emptiness separately because an empty one still has
    // one block.
    if (skipped.isEmpty() || document->isEmpty() || document->blockCount() != fields.size())
        return;
    // A row's text is known once it is a paragraph of the document.
    const QSet<QString> skippedSet(skipped.cbegin(), skipped.cend());
    Fields kept;
    QTextBlock block = document->begin();
    for (const auto& field : fields) {
        // The whole row is compared, name and value together. With "Name: Ann" skipped, the rows
        // "Name: Ann" and "Plan: Pro" leave only the second, while "Name: Bob" would stay. Fields
        // repeated within the list itself are not merged.
        if (!skippedSet.contains(block.text()))
            kept.append(field);
        block = block.next();
    }
    // If every field was skipped, this sets empty markup, and the label is then hidden by
    // updateVisibility.
    if (kept.size() != fields.size())
        label->setHtml(rowsHtml(kept));
}

QStringList RoomDetailsPreChatSurveyInfo::rowTexts(const RoomDetailsTextLabel* label)
{
    QStringList texts;
    // Without this check an empty document would yield one empty row from its single block.
    if (label->document()->isEmpty())
        return texts;
    for (QTextBlock block = label->document()->begin(); block.isValid(); block = block.next())
        texts.append(block.text());
    return texts;
}

QStringList RoomDetailsPreChatSurveyInfo::surveyRowTexts() const
{
    return rowTexts(m_surveyLabel);
}

QStringList RoomDetailsPreChatSurveyInfo::customFieldRowTexts() const
{
    return rowTexts(m_customFieldsLabel);
}

void RoomDetailsPreChatSurveyInfo::setPreChatSurveyFields(const Fields& fields)
{
    setRows(m_surveyLabel, fields);
    updateVisibility();
}

// Call after setPreChatSurveyFields: the comparison uses the answers shown at this moment and is
// not repeated when they change later.
void RoomDetailsPreChatSurveyInfo::setCustomFields(const Fields& fields)
{
    // A field equal to an answer shows once, as the answer.
    setRows(m_customFieldsLabel, fields, surveyRowTexts());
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
    for (RoomDetailsTextLabel* label : {m_surveyLabel, m_customFieldsLabel, m_calledFrom, m_currentPage})
        label->clear();
    updateVisibility();
}

void RoomDetailsPreChatSurveyInfo::updateVisibility()
{
    // Judged by content, not by isVisible, which is also false while a parent is hidden.
    const bool surveyShown = !m_surveyLabel->document()->isEmpty();
    const bool customFieldsShown = !m_customFieldsLabel->document()->isEmpty();
    QMargins margins = m_customFieldRowsLayout->contentsMargins();
    // The extra gap above the custom fields applies only while they show; the other three margins
    // stay as the constructor set them.
    margins.setTop(customFieldsShown ? DpiInfo(this).scaledY(4) : 0);
    m_customFieldRowsLayout->setContentsMargins(margins);
    const bool calledFromShown = !m_calledFrom->toPlainText().isEmpty();
    const bool currentPageShown = !m_currentPage->toPlainText().isEmpty();
    m_surveyLabel->setVisible(surveyShown);
    m_customFieldsLabel->setVisible(customFieldsShown);
    m_calledFrom->setVisible(calledFromShown);
    m_currentPage->setVisible(currentPageShown);
    setVisible(surveyShown || customFieldsShown || calledFromShown || currentPageShown);
}

// Every row brings its own line end, so the newline before the closing brace leaves an empty line
// there.
QString RoomDetailsPreChatSurveyInfo::toText() const
{
    QString text = SideBarPhrases::visitorDetails() + QStringLiteral(" {\n\n");
    for (const QString& row : surveyRowTexts())
        text += row + QLatin1Char('\n');
    for (const RoomDetailsTextLabel* paragraph : {m_calledFrom, m_currentPage}) {
        const QString plain = paragraph->toPlainText();
        if (!plain.isEmpty())
            text += plain + QLatin1Char('\n');
    }
    return text + QStringLiteral("\n}");
}

} // namespace side_bar_impl
