/*
 * Shows one visitor's pages as a rich-text document in a text browser. setVisitor(), model events
 * and palette changes all end in refresh(), which looks the visitor up in the pool by the stored
 * id, has generateNavigationsHtml() write the whole document and then sets the spacing of its
 * blocks. No visitor pointer is kept between calls, so a visitor leaving the pool can't leave a
 * dangling one here. Clicked links come back as signals and go through ExternalLinks.
 */
#include "visitor_navigations_view/impl/VisitorNavigationListViewImpl.h"

#include "visitor_navigations_view/impl/VisitorNavigationsPhrases.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_base/common/MScrollBar.h"
#include "qtaux_core/misc/ExternalLinks.h"
#include "qtaux_core/prime/Saturating.h"
#include "qtaux_core/prime/StringUtil.h"
#include "model_core/Model.h"
#include "model_core/VisitorPool.h"
#include "model_core/model_events/VisitorModelEvents.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QLocale>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

namespace visitor_navigations_view_impl {

namespace visitor_navigation_list_view_impl_cpp {

    constexpr qint64 kDayMillis = 24 * 60 * 60 * 1000;

    // The text goes into the document as HTML, unescaped, so it must be the program's own phrases
    // and not text from a visitor.
    QString secondary(const MPalette* palette, const QString& text)
    {
        return QStringLiteral("<font color=") + palette->text2().name(QColor::HexArgb) + QLatin1Char('>') + text
            + QStringLiteral("</font>");
    }

    QString bold(const QString& text)
    {
        return QStringLiteral("<b>") + text + QStringLiteral("</b>");
    }

    // The link opens the whole address; its text is cut to what the list
    // shows, since the list lays it out whole (an address of a megabyte
    // stalled the window for minutes).
    QString pageLink(const MPalette* palette, const QString& location)
    {
        constexpr qsizetype kShownLength = 2000;
        // Cut first, then escaped: the other way round the cut could fall inside an entity such as
        // "&amp;" and leave half of it on show.
        const QString shown = StringUtil::cutForDisplay(location, kShownLength, u"\u2026").toHtmlEscaped();
        // One arg() call with all three values fills the places in a single pass, so a "%2" or
        // "%20" inside an address is left as it is; chained calls would replace it. Escaping
        // covers quotes too, so an address can't end the href early.
        return QStringLiteral("<a style=\"color:%1\" href=\"%2\">%3</a>")
            .arg(palette->link().name(QColor::HexRgb), location.toHtmlEscaped(), shown);
    }

    QString entryTime(const WebPage& firstPage)
    {
        if (firstPage.isNull())
            return QStringLiteral("00:00");
        const QDateTime enter = QDateTime::fromMSecsSinceEpoch(firstPage.enterUtcMillis(), Qt::UTC).toLocalTime();
        return QLocale().toString(enter.time(), QLocale::ShortFormat);
    }

    // Hours and minutes since the first page was entered, or "0 h 00 min" without a page.
    QString timeOnSite(const WebPage& firstPage, qint64 nowUtcMillis)
    {
        const qint64 elapsed = firstPage.isNull() ? 0 : Saturating::sub(nowUtcMillis, firstPage.enterUtcMillis());
        // QTime holds less than a day, so the time wraps: 25 hours shows as "1 h 00 min". The
        // second modulo keeps the value from 0 to 86399999 when the visitor's entry lies ahead of
        // the local clock: -60000 becomes 86340000, shown as "23 h 59 min".
        const QTime time = QTime(0, 0).addMSecs(int(((elapsed % kDayMillis) + kDayMillis) % kDayMillis));
        return time.toString(QStringLiteral("h")) + QStringLiteral(" h ") + time.toString(QStringLiteral("mm"))
            + QStringLiteral(" min");
    }

} // namespace visitor_navigation_list_view_impl_cpp

VisitorNavigationListViewImpl::VisitorNavigationListViewImpl(Model* model, QWidget* parent)
    : VisitorNavigationsView(parent)
    , m_model(model)
    , m_textBrowser(new QTextBrowser(this))
{
    m_textBrowser->setFrameShape(QFrame::NoFrame);
    // Links go through the program's own check, not straight to the desktop.
    m_textBrowser->setOpenLinks(false);
    // With opening switched off the browser still sends anchorClicked, so this is the one way a
    // click leads anywhere.
    connect(m_textBrowser, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { ExternalLinks::open(url); });
    m_textBrowser->setVerticalScrollBar(new MScrollBar(Qt::Vertical, m_textBrowser));
    m_textBrowser->setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, m_textBrowser));
    m_textBrowser->viewport()->setAutoFillBackground(false);

    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(dpi.scaledX(6), dpi.scaledY(4), dpi.scaledX(6), dpi.scaledY(4));
    layout->addWidget(m_textBrowser, 0);

    // Nothing is drawn yet: the browser stays empty until setVisitor() or a palette change calls
    // refresh().
    connect(m_model, &Model::modelEvent, this, &VisitorNavigationListViewImpl::onModelEvent);
    connect(MPalette::fromObject(this), &MPalette::changed, this, &VisitorNavigationListViewImpl::refresh);
}

void VisitorNavigationListViewImpl::setVisitor(qint64 visitorId)
{
    // Stored first, since refresh() reads the id from the member.
    m_visitorId = visitorId;
    refresh();
}

void VisitorNavigationListViewImpl::refresh()
{
    const Visitor* visitor = m_model->visitorPool()->visitorByVisitorId(m_visitorId);
    m_textBrowser->setHtml(
        generateNavigationsHtml(visitor, MPalette::fromObject(this), QDateTime::currentMSecsSinceEpoch()));
    // setHtml() has just replaced the document along with its block formats, so the margin has to
    // be set again each time. Only the bottom margin is changed; the rest of each block's format
    // is kept.
    const int bottomMargin = DpiInfo(this).scaledY(4);
    QTextCursor cursor(m_textBrowser->document());
    for (QTextBlock block = m_textBrowser->document()->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.setBottomMargin(bottomMargin);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
}

void VisitorNavigationListViewImpl::onModelEvent(const ModelEvent& modelEvent)
{
    // The type check also guards the cast below, which is valid for this one event type only.
    if (m_visitorId == 0 || modelEvent.type() != ModelEventType::VisitorPoolUpdatedModelEvent)
        return;
    const auto& event = static_cast<const VisitorPoolUpdatedModelEvent&>(modelEvent);
    for (const Visitor& deleted : event.deletedVisitors()) {
        if (deleted.visitorId() == m_visitorId) {
            // Clears the document and ends here, as there is no visitor left whose update could
            // matter.
            setVisitor(0);
            return;
        }
    }
    // This list serves only to match ids; refresh() takes the visitor's present state from the
    // pool, hence the check that it is still there.
    for (const Visitor& updated : event.oldUpdatedVisitors()) {
        if (updated.visitorId() == m_visitorId && m_model->visitorPool()->containsVisitor(m_visitorId))
            refresh();
    }
}

// The time comes in as a parameter, so the same input gives the same document. Without a visitor
// the frame stays: entry at 00:00, 0 pages and an empty link.
QString VisitorNavigationListViewImpl::generateNavigationsHtml(const Visitor* visitor, const MPalette* palette,
                                                               qint64 nowUtcMillis)
{
    using namespace visitor_navigation_list_view_impl_cpp;
    const QList<WebPage> pages = visitor ? visitor->navigations().pages() : QList<WebPage>();
    const WebPage firstPage = pages.isEmpty() ? WebPage() : pages.first();
    // The pages are stored oldest first, so the last one is the current page and the first one
    // marks the entry.
    const WebPage lastPage = pages.isEmpty() ? WebPage() : pages.last();

    QString html = QStringLiteral("<div>");
    html += QStringLiteral("<div>") + secondary(palette, VisitorNavigationsPhrases::enteredAt())
        + bold(entryTime(firstPage)) + QStringLiteral("</div>");
    html += QStringLiteral("<div>") + secondary(palette, VisitorNavigationsPhrases::visited() + QLatin1Char(' '))
        + bold(QString::number(pages.size())) + secondary(palette, QStringLiteral(" "))
        + VisitorNavigationsPhrases::pagesIn() + QLatin1Char(' ') + bold(timeOnSite(firstPage, nowUtcMillis))
        + QStringLiteral("</div>");
    html += QStringLiteral("<div>") + secondary(palette, VisitorNavigationsPhrases::currentPage() + QLatin1Char(' '))
        + pageLink(palette, lastPage.location()) + QStringLiteral("</div>");
    html += QStringLiteral("<div>") + secondary(palette, VisitorNavigationsPhrases::visitedPages());
    for (auto it = pages.crbegin(); it != pages.crend(); ++it) {
        // Page numbers count from 1: index 0 shows as 1. Widening before the addition keeps the
        // highest int from overflowing.
        html += QStringLiteral("<div>") + bold(QString::number(qint64(it->index()) + 1)) + QStringLiteral("&nbsp;&nbsp;")
            + pageLink(palette, it->location()) + QStringLiteral("</div>");
    }
    // Closes both the list of visited pages and the outermost div.
    html += QStringLiteral("</div></div>");
    return html;
}

} // namespace visitor_navigations_view_impl
