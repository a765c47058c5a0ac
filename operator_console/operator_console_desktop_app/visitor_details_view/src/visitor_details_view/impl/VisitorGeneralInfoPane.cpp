/*
 * Shows one visitor's general info as HTML and decides when that page is made. Each trigger,
 * whether a new visitor id, a palette change or a model event about the shown visitor, ends in
 * refresh(). A visible pane makes the page at once, while a hidden one only marks itself dirty and
 * leaves the work to showEvent(). The visitor is looked up by id for each page, so no pointer into
 * the pool is kept.
 */
#include "visitor_details_view/impl/VisitorGeneralInfoPane.h"

#include "visitor_details_view/VisitorDetailsView.h"

#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_base/common/MScrollBar.h"
#include "qtaux_core/misc/ExternalLinks.h"
#include "model_core/Model.h"
#include "model_core/VisitorPool.h"
#include "model_core/model_events/VisitorModelEvents.h"
#include "qtaux_widgets_base/widget_util/TextEditHtml.h"

#include <algorithm>

namespace visitor_details_view_impl {

VisitorGeneralInfoPane::VisitorGeneralInfoPane(Model* model, QWidget* parent)
    : QTextBrowser(parent)
    , m_model(model)
{
    setFrameShape(QFrame::NoFrame);
    // Links go through the program's own check, not straight to the desktop.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { ExternalLinks::open(url); });
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, this));
    connect(m_model, &Model::modelEvent, this, &VisitorGeneralInfoPane::onModelEvent);
    connect(MPalette::fromObject(this), &MPalette::changed, this, &VisitorGeneralInfoPane::refresh);
}

void VisitorGeneralInfoPane::setVisitor(qint64 visitorId)
{
    m_visitorId = visitorId;
    refresh();
}

void VisitorGeneralInfoPane::refresh()
{
    if (isVisible()) {
        const QString html = generateHtml();
        // The palette's colours are part of the HTML, so a colour change differs here even when
        // the visitor's data does not.
        if (html != m_lastHtml) {
            TextEditHtml::replace(this, html);
            m_lastHtml = html;
        }
        return;
    }
    // Already emptied by an earlier call while hidden; further updates cost nothing until the pane
    // is shown.
    if (m_isDirty)
        return;
    m_isDirty = true;
    setHtml(QString());
}

void VisitorGeneralInfoPane::onModelEvent(const ModelEvent& modelEvent)
{
    if (modelEvent.type() != ModelEventType::VisitorPoolUpdatedModelEvent)
        return;
    // The page shows one visitor: events about others change nothing on it.
    const auto& event = static_cast<const VisitorPoolUpdatedModelEvent&>(modelEvent);
    const auto isShown = [this](const Visitor& visitor) { return visitor.visitorId() == m_visitorId; };
    if (event.createdVisitorIds().contains(m_visitorId)
        || std::any_of(event.oldUpdatedVisitors().cbegin(), event.oldUpdatedVisitors().cend(), isShown)
        || std::any_of(event.deletedVisitors().cbegin(), event.deletedVisitors().cend(), isShown))
        refresh();
}

void VisitorGeneralInfoPane::showEvent(QShowEvent* event)
{
    QTextBrowser::showEvent(event);
    if (!m_isDirty)
        return;
    m_isDirty = false;
    // m_lastHtml still holds the page from before the pane was emptied, so it is overwritten here
    // without a comparison.
    m_lastHtml = generateHtml();
    TextEditHtml::replace(this, m_lastHtml);
}

QString VisitorGeneralInfoPane::generateHtml()
{
    const Visitor* visitor = m_model->visitorPool()->visitorByVisitorId(m_visitorId);
    // An id that is not in the pool gives an empty page.
    if (!visitor)
        return QString();
    return VisitorDetailsView::generalInfoHtml(visitor, MPalette::fromObject(this));
}

} // namespace visitor_details_view_impl
