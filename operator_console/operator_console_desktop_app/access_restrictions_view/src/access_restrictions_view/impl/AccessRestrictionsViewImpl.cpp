/*
 * Shows the model's blocked addresses as a filtered list whose rows are made in batches. A pool
 * event or a new search text leads to updateView(), which rebuilds m_matches from the pool and
 * sets the row limit back to one batch; fillRows() then brings the row widgets in line with the
 * matches. Scrolling near the end raises the limit and calls fillRows() alone, so the filter does
 * not run again.
 */
#include "access_restrictions_view/impl/AccessRestrictionsViewImpl.h"

#include "access_restrictions_view/impl/AccessRestrictionIpAddressView.h"
#include "access_restrictions_view/impl/AccessRestrictionsSearch.h"
#include "access_restrictions_view/impl/AccessRestrictionsViewPhrases.h"

#include "view_context/ViewContext.h"

#include "model_core/AccessRestrictionsPool.h"
#include "model_core/Model.h"
#include "model_core/model_events/ModelEvent.h"

#include "qtaux_widgets_base/common/MScrollArea.h"

#include "qtaux_gui/DpiInfo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace access_restrictions_view_impl {

AccessRestrictionsViewImpl::AccessRestrictionsViewImpl(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_search(new AccessRestrictionsSearch(this))
{
    connect(viewContext->model(), &Model::modelEvent, this, &AccessRestrictionsViewImpl::onModelEvent);
    auto* layout = new QVBoxLayout(this);
    const QMargins margins = layout->contentsMargins();
    // No side margins here, so that the scroll area reaches the edges; the search row and the list
    // get their own inset.
    layout->setContentsMargins(0, margins.top(), 0, margins.bottom());
    layout->setAlignment(Qt::AlignTop);

    auto* titleRow = new QHBoxLayout();
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setAlignment(Qt::AlignCenter);
    m_titleLabel = new QLabel(AccessRestrictionsViewPhrases::blockedIps(), this);
    titleRow->addWidget(m_titleLabel);
    layout->addLayout(titleRow);

    const int inset = DpiInfo(this).scaledX(15);
    auto* searchRow = new QHBoxLayout();
    searchRow->setContentsMargins(inset, 0, inset, 0);
    searchRow->addWidget(m_search);
    layout->addLayout(searchRow);

    m_scrollArea = new MScrollArea(this);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listLayout = new QVBoxLayout(m_scrollArea->widget());
    m_listLayout->setContentsMargins(inset, 0, inset, 0);
    m_emptyListLabel = new QLabel(AccessRestrictionsViewPhrases::emptyListHint(), m_scrollArea->widget());
    m_emptyListLabel->setAlignment(Qt::AlignCenter);
    m_emptyListLabel->setWordWrap(true);
    m_emptyListLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_listLayout->addWidget(m_emptyListLabel);
    layout->addWidget(m_scrollArea);

    connect(m_scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this, &AccessRestrictionsViewImpl::onScrolled);
    // The range can change while the value stays the same, for example after a resize or a new
    // batch, and the end may then be near enough for more rows.
    connect(m_scrollArea->verticalScrollBar(), &QScrollBar::rangeChanged, this, &AccessRestrictionsViewImpl::onScrolled);
    connect(m_search, &QLineEdit::textChanged, this, &AccessRestrictionsViewImpl::updateView);
    updateView();
}

AccessRestrictionsViewImpl::~AccessRestrictionsViewImpl()
{
    // Runs before QWidget deletes its children; a row deleted here leaves its parent's child list,
    // so it is not deleted twice.
    qDeleteAll(m_ipAddressViews);
}

QList<AccessRestrictionIpAddressView*> AccessRestrictionsViewImpl::shownRows() const
{
    // Rows in use come first in the list and spare hidden ones after them, so a prefix is enough.
    return m_ipAddressViews.mid(0, std::min<qsizetype>(m_matches.size(), m_rowLimit));
}

void AccessRestrictionsViewImpl::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::AccessRestrictionsPoolUpdatedModelEvent)
        updateView();
}

void AccessRestrictionsViewImpl::updateView()
{
    const QList<AccessRestrictionsIpAddress*>& entries = m_viewContext->model()->accessRestrictionsPool()->ipAddresses();
    m_matches.clear();
    m_rowLimit = kRowBatch;
    if (entries.isEmpty()) {
        m_listLayout->setAlignment(Qt::AlignCenter);
        m_titleLabel->hide();
        // Hidden but not cleared: its text filters the next list that has entries.
        m_search->hide();
        m_emptyListLabel->show();
        // m_matches is empty here, so this hides every row left from the previous list.
        fillRows();
        return;
    }
    m_listLayout->setAlignment(Qt::AlignTop);
    m_emptyListLabel->hide();
    m_titleLabel->show();
    m_search->show();
    // Taken as typed, spaces included: "bot " does not match "Spam bot".
    const QString search = m_search->text();
    for (const AccessRestrictionsIpAddress* entry : entries) {
        if (search.isEmpty() || entry->ipAddress().contains(search, Qt::CaseInsensitive)
            || entry->description().contains(search, Qt::CaseInsensitive))
            m_matches.append({entry->ipAddress(), entry->description()});
    }
    fillRows();
}

void AccessRestrictionsViewImpl::fillRows()
{
    const qsizetype count = std::min<qsizetype>(m_matches.size(), m_rowLimit);
    // Widgets are only added, never removed, and in layout order, so row i always shows match i.
    // With 250 matches the limits 100, 200 and 300 give 100, 200 and 250 rows.
    while (m_ipAddressViews.size() < count) {
        auto* row = new AccessRestrictionIpAddressView(m_viewContext, m_scrollArea->widget());
        m_ipAddressViews.append(row);
        m_listLayout->addWidget(row);
    }
    for (qsizetype i = 0; i < m_ipAddressViews.size(); ++i) {
        AccessRestrictionIpAddressView* row = m_ipAddressViews.at(i);
        if (i < count) {
            row->setEntry(m_matches.at(i).first, m_matches.at(i).second);
            row->show();
        } else {
            row->hide();
        }
    }
}

void AccessRestrictionsViewImpl::onScrolled()
{
    const QScrollBar* bar = m_scrollArea->verticalScrollBar();
    // Loads more once at most one page remains below. With a maximum of 3000 and a page of 500, a
    // value of 2400 leaves 600 and returns, while 2500 leaves 500 and adds a batch.
    if (m_rowLimit >= m_matches.size() || bar->maximum() - bar->value() > bar->pageStep())
        return;
    m_rowLimit += kRowBatch;
    fillRows();
}

} // namespace access_restrictions_view_impl
