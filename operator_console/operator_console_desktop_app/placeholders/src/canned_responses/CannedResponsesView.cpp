/*
 * Makes an empty child widget that only records whether a title is wanted.
 */
#include "canned_responses/CannedResponsesView.h"

CannedResponsesView* CannedResponsesView::create(ViewContext*, QWidget* parent)
{
    return new CannedResponsesView(parent);
}

CannedResponsesView::CannedResponsesView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CannedResponsesViewPlaceholder"));
}

// Only the flag changes; nothing is shown or hidden.
void CannedResponsesView::setTitleVisible(bool visible)
{
    m_isTitleVisible = visible;
}
