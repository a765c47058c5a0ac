/*
 * Shows a room's messages as a virtual list: each listed message has a record with a height, while
 * widgets are bound mainly to the records in and around the viewport and are recycled. Model
 * events change the records, layoutVisible binds and places the widgets, and zero-interval timers
 * bind the margin and measure the remaining records in slices. New heights are stored inside
 * keepAnchored, so the message at the top of the viewport stays where it is. Records and widgets
 * are matched by message id, because indices shift. Selections live in view states that belong to
 * the records and so outlast a widget's binding.
 */
#include "text_message_pane/impl/TextMessageWidgets.h"

#include "text_message_pane/impl/TextMessageViewState.h"
#include "text_message_pane/impl/TextMessageWidget.h"
#include "text_message_pane/impl/TextMessageWidgetsContextMenu.h"
#include "text_message_pane/impl/TextMessageWidgetsSelectionEngine.h"

#include "qtaux_gui/MPalette.h"
#include "application_config_core/Profile.h"
#include "application_config_core/ProfileUpdatedEvent.h"
#include "config/TextMessagePaneConfig.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/TextMessagePool.h"
#include "model_core/model_events/TextMessageModelEvents.h"
#include "view_context/ViewContext.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSet>
#include <QStyle>

#include <algorithm>
#include <climits>

namespace text_message_pane_impl {

namespace text_message_widgets_cpp {

    // The longest the measuring of records outside the viewport holds the GUI
    // thread at a time.
    constexpr qint64 kListMeasureSliceMs = 8;

} // namespace text_message_widgets_cpp

TextMessageWidgets::TextMessageWidgets(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    setFocusPolicy(Qt::StrongFocus);
    // Needed before the first records come in, because updateSize and the band heights use the
    // margins and the spacing.
    applyStyleSpacing();
    m_measureTimer.setSingleShot(true);
    // With a zero interval the slice runs once the pending events are handled, so input and
    // painting get their turn between slices.
    m_measureTimer.setInterval(0);
    connect(&m_measureTimer, &QTimer::timeout, this, &TextMessageWidgets::measureSlice);
    m_marginTimer.setSingleShot(true);
    m_marginTimer.setInterval(0);
    connect(&m_marginTimer, &QTimer::timeout, this, &TextMessageWidgets::bindMargin);
    m_selectionEngine = new TextMessageWidgetsSelectionEngine(this);
    updateTextMessageWidgets();
    connect(viewContext->profile(), &Profile::profileUpdated, this, &TextMessageWidgets::onProfileUpdated);
    viewContext->model()->connectRoomEvents(m_roomId, this, &TextMessageWidgets::onModelEvent);
}

TextMessageWidgets::~TextMessageWidgets() = default;

// The entries of m_bound stand in the order they were created and recycled, not in message order,
// so the widgets are sorted by the index of their records.
QList<TextMessageWidget*> TextMessageWidgets::textMessageWidgets() const
{
    QList<QPair<int, TextMessageWidget*>> ordered;
    for (const Bound& bound : m_bound) {
        if (bound.m_inUse)
            ordered.append({m_records.indexOf(bound.m_textMessageId), bound.m_widget});
    }
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<TextMessageWidget*> widgets;
    for (const auto& [index, widget] : ordered)
        widgets.append(widget);
    return widgets;
}

TextMessageWidget* TextMessageWidgets::textMessageWidgetByTextMessageId(qint64 textMessageId) const
{
    for (const Bound& bound : m_bound) {
        if (bound.m_inUse && bound.m_textMessageId == textMessageId)
            return bound.m_widget;
    }
    return nullptr;
}

// The height is an estimate until the record is measured. Each record gets a new version number,
// by which bindWidget tells a replaced record from the one a widget already shows.
TextMessageRecords::Record TextMessageWidgets::makeRecord(const TextMessageWidgetData& data)
{
    TextMessageRecords::Record record;
    record.m_data = data;
    record.m_height = estimatedHeight();
    record.m_version = ++m_lastVersion;
    return record;
}

// Builds a new list from the pool and carries over the records of known messages with their
// heights, versions and view states, so their widgets need no new binding. The content of a known
// message is not read again here; syncRecord does that for an update.
void TextMessageWidgets::updateTextMessageWidgets()
{
    Room* room = m_viewContext->model()->roomPool()->roomByRoomId(m_roomId);
    if (!room)
        return;
    TextMessageRecords fresh;
    QSet<qint64> kept;
    for (const TextMessage& textMessage : room->textMessagePool()->textMessages()) {
        const int old = m_records.indexOf(textMessage.textMessageId());
        if (old >= 0) {
            // Inserting at the lower bound keeps the list ordered by id, whatever order the pool
            // delivers. The lookups by lowerBound elsewhere depend on that order.
            fresh.insert(fresh.lowerBound(textMessage.textMessageId()), m_records.at(old));
            kept.insert(textMessage.textMessageId());
            continue;
        }
        const TextMessageWidgetData data = TextMessageWidgetData::fromTextMessage(m_viewContext, textMessage);
        // A message without content gets no record and so takes no space in the list.
        if (data.m_isNull || data.m_content.isEmpty())
            continue;
        fresh.insert(fresh.lowerBound(data.m_textMessageId), makeRecord(data));
    }
    // This has to run while m_records still holds the old list. It frees the widgets of dropped
    // messages and disposes of their view states, which are children of this widget and would
    // otherwise stay until it is destroyed.
    for (int i = 0; i < m_records.count(); ++i) {
        const TextMessageRecords::Record& record = m_records.at(i);
        if (kept.contains(record.m_data.m_textMessageId))
            continue;
        releaseWidgetsOf(record.m_data.m_textMessageId);
        if (record.m_viewState)
            record.m_viewState->deleteLater();
    }
    keepAnchored([&] {
        m_records = std::move(fresh);
        m_records.regroupAll();
    });
    layoutVisible();
    scheduleMeasuring();
}

void TextMessageWidgets::onModelEvent(const ModelEvent& event)
{
    // A created event for a message that already has a record changes nothing. An update for a
    // message without a record adds one, for example when its content was empty before.
    switch (event.type().value()) {
    case ModelEventType::TextMessageCreatedModelEvent: {
        const auto& created = static_cast<const TextMessageCreatedModelEvent&>(event);
        if (created.roomId() == m_roomId)
            syncRecord(created.textMessageId(), false);
        break;
    }
    case ModelEventType::TextMessageUpdatedModelEvent: {
        const auto& updated = static_cast<const TextMessageUpdatedModelEvent&>(event);
        if (updated.roomId() == m_roomId)
            syncRecord(updated.textMessageId(), true);
        break;
    }
    case ModelEventType::TextMessageDeletedModelEvent: {
        const auto& deleted = static_cast<const TextMessageDeletedModelEvent&>(event);
        if (deleted.roomId() != m_roomId)
            break;
        const int index = m_records.indexOf(deleted.textMessageId());
        if (index >= 0)
            removeRecord(index);
        break;
    }
    default:
        break;
    }
}

// A created message gets its record at the place of its id; an updated one
// a fresh record (and a fresh view state, as a new widget would have) in
// place of the old one.
void TextMessageWidgets::syncRecord(qint64 textMessageId, bool refresh)
{
    if (!m_viewContext->model()->roomPool()->roomByRoomId(m_roomId))
        return;
    int index = m_records.indexOf(textMessageId);
    if (index >= 0 && !refresh)
        return;
    const TextMessageWidgetData data = TextMessageWidgetData::create(m_viewContext, m_roomId, textMessageId);
    // An update that leaves the message without content takes its record out of the list.
    if (data.m_isNull || data.m_content.isEmpty()) {
        if (index >= 0)
            removeRecord(index);
        return;
    }
    // The index is captured by reference, because the insert branch sets it and the regrouping
    // after it needs the new value.
    keepAnchored([&] {
        if (index >= 0) {
            // Releasing sets the bound id to -1, so the next use of that widget has to bind again
            // and cannot keep showing the old data.
            releaseWidgetsOf(textMessageId);
            TextMessageRecords::Record& record = m_records.at(index);
            if (record.m_viewState)
                record.m_viewState->deleteLater();
            const bool nickNameVisible = record.m_nickNameVisible;
            record = makeRecord(data);
            record.m_nickNameVisible = nickNameVisible;
        } else {
            index = m_records.lowerBound(textMessageId);
            m_records.insert(index, makeRecord(data));
        }
        // For the first record index - 1 is -1, so regroupAround has to accept an index outside
        // the list.
        m_records.regroupAround(index - 1);
        m_records.regroupAround(index);
    });
    layoutVisible();
    scheduleMeasuring();
}

// The widgets and the view state are let go first, because the record reference must not be used
// once the record is removed.
void TextMessageWidgets::removeRecord(int index)
{
    const TextMessageRecords::Record& record = m_records.at(index);
    releaseWidgetsOf(record.m_data.m_textMessageId);
    if (record.m_viewState)
        record.m_viewState->deleteLater();
    keepAnchored([&] {
        m_records.remove(index);
        m_records.regroupAround(index - 1);
    });
    layoutVisible();
    scheduleMeasuring();
}

void TextMessageWidgets::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    const bool before = TextMessagePaneConfig::getFrom(event.oldConfigSections()).useLeftAlignedChatLayout();
    const bool after = TextMessagePaneConfig::getFrom(event.newConfigSections()).useLeftAlignedChatLayout();
    if (before == after)
        return;
    // Both the shown widgets and the hidden measurer are made anew for the other layout, so that
    // measured heights match what is shown. The view states stay with the records, and selections
    // with them.
    deleteAllWidgets();
    invalidateHeights();
    layoutVisible();
    scheduleMeasuring();
}

void TextMessageWidgets::deleteAllWidgets()
{
    for (const Bound& bound : m_bound)
        delete bound.m_widget;
    m_bound.clear();
    delete m_measurer;
    m_measurer = nullptr;
}

// Marks the widget as free and hides it, but keeps it for freeBound to hand out again.
void TextMessageWidgets::releaseWidgetsOf(qint64 textMessageId)
{
    for (Bound& bound : m_bound) {
        if (bound.m_textMessageId != textMessageId)
            continue;
        bound.m_inUse = false;
        bound.m_textMessageId = -1;
        bound.m_widget->hide();
    }
}

// Creates the state on first need, owned by this widget. Code that only asks about a selection
// should read m_viewState instead, so that it does not create states for untouched records.
TextMessageViewState* TextMessageWidgets::viewState(int index)
{
    TextMessageRecords::Record& record = m_records.at(index);
    if (!record.m_viewState)
        record.m_viewState = new TextMessageViewState(this);
    return record.m_viewState;
}

TextMessageWidgets::Bound* TextMessageWidgets::boundFor(int index)
{
    const qint64 id = m_records.at(index).m_data.m_textMessageId;
    for (Bound& bound : m_bound) {
        if (bound.m_inUse && bound.m_textMessageId == id)
            return &bound;
    }
    return nullptr;
}

TextMessageWidget* TextMessageWidgets::widgetOf(int index) const
{
    return textMessageWidgetByTextMessageId(m_records.at(index).m_data.m_textMessageId);
}

// A free widget is bound to the record, or a new one made for it.
void TextMessageWidgets::bindWidget(Bound* bound, int index)
{
    const TextMessageRecords::Record& record = m_records.at(index);
    // A widget that already shows this id at this version is not bound again, so repeated layout
    // passes over the same records stay cheap.
    if (!bound->m_widget) {
        bound->m_widget = new TextMessageWidget(m_roomId, m_viewContext, record.m_data, this, viewState(index));
    } else if (bound->m_textMessageId != record.m_data.m_textMessageId || bound->m_version != record.m_version) {
        bound->m_widget->bind(record.m_data, viewState(index));
    }
    bound->m_textMessageId = record.m_data.m_textMessageId;
    bound->m_version = record.m_version;
    bound->m_inUse = true;
    // Set on every call, because the version test above does not cover the visibility of the
    // nickname.
    bound->m_widget->setNickNameVisible(record.m_nickNameVisible);
}

void TextMessageWidgets::applyStyleSpacing()
{
    QStyle* style = this->style();
    setContentsMargins(style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this),
                       style->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, this),
                       style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, this),
                       style->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, this));
    m_spacing = style->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, this);
    // A style may answer -1 when it has no single spacing for all controls; layoutSpacing is then
    // asked, and it may be negative too. So -1 followed by 6 gives 6, and -1 twice gives 0.
    if (m_spacing < 0)
        m_spacing = style->layoutSpacing(QSizePolicy::DefaultType, QSizePolicy::DefaultType, Qt::Vertical, nullptr, this);
    m_spacing = qMax(0, m_spacing);
}

int TextMessageWidgets::contentWidth() const
{
    const QMargins margins = contentsMargins();
    return qMax(0, width() - margins.left() - margins.right());
}

// The records count from 0 and know nothing of the margin. With a top margin of 9 and two bands of
// 56 and 46 before it, the third record starts at 111.
int TextMessageWidgets::recordTop(int index) const
{
    return contentsMargins().top() + m_records.top(index);
}

// A record's band: the widget's height and the spacing below it.
int TextMessageWidgets::measure(TextMessageWidget* widget, int index)
{
    // Returns the band height without storing it; the caller does that inside keepAnchored. A
    // widget of 50 with a spacing of 6 gives 56.
    TextMessageRecords::Record& record = m_records.at(index);
    const int height = widget->fitToWidth(contentWidth()) + m_spacing;
    // The text is saved at the first measuring, so recordMessageText can later answer without a
    // widget.
    if (!record.m_hasMessageText) {
        record.m_messageText = widget->messageText();
        record.m_hasMessageText = true;
    }
    // These totals feed estimatedHeight, so the estimate for new records improves as more are
    // measured.
    m_measuredHeightSum += height;
    ++m_measuredCount;
    return height;
}

// Measures a record with the hidden widget kept for records without a widget
// of their own. A plain-text body holds no pictures, so it needs no view state.
int TextMessageWidgets::measureAside(int index)
{
    const TextMessageRecords::Record& record = m_records.at(index);
    if (!m_measurer) {
        m_measurer = new TextMessageWidget(m_roomId, m_viewContext, record.m_data, this);
        m_measurer->hide();
    }
    const bool html = record.m_data.m_contentFormat == TextMessageWidgetData::HtmlContent;
    // Runs for a newly made measurer as well, since the constructor call above passes no view
    // state and an HTML record needs its own.
    m_measurer->bind(record.m_data, html ? viewState(index) : nullptr);
    m_measurer->setNickNameVisible(record.m_nickNameVisible);
    return measure(m_measurer, index);
}

// A new entry has no widget yet, and a returned one is still marked free. The caller must pass it
// to bindWidget at once, because layoutVisibleOnce hides free entries through their widget.
TextMessageWidgets::Bound* TextMessageWidgets::freeBound()
{
    const auto free = std::find_if(m_bound.begin(), m_bound.end(), [](const Bound& b) { return !b.m_inUse; });
    if (free != m_bound.end())
        return &*free;
    m_bound.push_back(Bound());
    return &m_bound.back();
}

// The average of the measured bands, rounded down: three bands of 200 in total give 66. Before
// anything is measured, about three lines of text are assumed.
int TextMessageWidgets::estimatedHeight() const
{
    if (m_measuredCount > 0)
        return int(m_measuredHeightSum / m_measuredCount);
    return fontMetrics().lineSpacing() * 2 + fontMetrics().height();
}

// Inside a scroll area the parent is the viewport and its parent is the area. Elsewhere the result
// is null, and visibleBand then treats the whole widget as visible.
QScrollBar* TextMessageWidgets::verticalScrollBar() const
{
    QWidget* viewport = parentWidget();
    auto* area = viewport ? qobject_cast<QAbstractScrollArea*>(viewport->parentWidget()) : nullptr;
    return area ? area->verticalScrollBar() : nullptr;
}

int TextMessageWidgets::viewportHeight() const
{
    return verticalScrollBar() ? parentWidget()->height() : 0;
}

QPair<int, int> TextMessageWidgets::visibleBand() const
{
    if (!verticalScrollBar())
        return {0, height()};
    // Scrolling moves this widget up inside the viewport, so y() is negative. At y() = -300 in a
    // viewport 500 high the visible band runs from 300 to 800.
    return {-y(), -y() + parentWidget()->height()};
}

// Runs a change to the records, updates the size and scrolls so that the record at the top of the
// viewport keeps its place. If that record starts at 1000 and the viewport at 1020, the offset is
// 20; when the change adds 50 above it, the bar is set to 1070.
template <typename Change>
void TextMessageWidgets::keepAnchored(Change change)
{
    QScrollBar* bar = verticalScrollBar();
    qint64 anchorId = -1;
    int offset = 0;
    // The position is left alone when the bar is at its end and while the user holds the slider,
    // where setting a value would work against the drag.
    if (bar && bar->value() != bar->maximum() && !bar->isSliderDown() && m_records.count() > 0) {
        const int y0 = visibleBand().first;
        const int index = m_records.indexAtY(y0 - contentsMargins().top());
        // The anchor is kept by id, because the change may insert or remove records and shift the
        // indices.
        anchorId = m_records.at(index).m_data.m_textMessageId;
        offset = y0 - recordTop(index);
    }
    change();
    // The size comes before the scroll value, since a scroll bar clamps a value to its current
    // range.
    updateSize();
    if (anchorId < 0)
        return;
    const int index = m_records.indexOf(anchorId);
    // If the change removed the anchor record itself, the scroll value stays as it was.
    if (index >= 0)
        bar->setValue(recordTop(index) + offset);
}

void TextMessageWidgets::updateSize()
{
    const QMargins margins = contentsMargins();
    // Each band includes the spacing below it, so the spacing after the last record is taken off.
    // Margins of 9, bands of 56 and 46, a spacing of 6 and no reserve give 9 + 102 - 6 + 9 = 114.
    const int total = m_records.count() > 0
        ? margins.top() + m_records.totalHeight() - m_spacing + margins.bottom() + m_bottomReserve
        : 0;
    if (minimumHeight() != total)
        setMinimumHeight(total);
    // A short list is stretched to the viewport, so its background fills the whole area: 114 in a
    // viewport of 500 becomes 500.
    const int wanted = qMax(total, viewportHeight());
    if (height() != wanted)
        resize(width(), wanted);
}

// Keeps blank space below the last message. An empty list stays at a total of 0 even with a
// reserve.
void TextMessageWidgets::setBottomReserve(int pixels)
{
    pixels = qMax(0, pixels);
    if (pixels == m_bottomReserve)
        return;
    m_bottomReserve = pixels;
    updateSize();
    layoutVisible();
}

// Resizing and scrolling during a pass send move and resize events that lead back here. Such an
// inner call only asks for another round. After eight rounds without settling, the rest is left to
// the event loop, so the GUI thread is not held.
void TextMessageWidgets::layoutVisible()
{
    if (m_inLayout) {
        m_layoutAgain = true;
        return;
    }
    m_inLayout = true;
    int rounds = 0;
    do {
        m_layoutAgain = false;
        layoutVisibleOnce();
    } while (m_layoutAgain && ++rounds < 8);
    m_inLayout = false;
    if (m_layoutAgain)
        QTimer::singleShot(0, this, [this] { layoutVisible(); });
}

void TextMessageWidgets::layoutVisibleOnce()
{
    // A hidden list only keeps its size right; showEvent brings the layout up to date.
    if (!isVisible() || width() <= 0) {
        updateSize();
        return;
    }
    const auto [top, bottom] = visibleBand();
    // One viewport height is added on each side. A visible band from 300 to 800 makes records
    // between -200 and 1300 eligible for widgets.
    const int margin = qMax(0, bottom - top);
    const int from = m_records.count() > 0 ? m_records.indexAtY(top - margin - contentsMargins().top()) : 0;
    int to = from;
    while (to < m_records.count() && recordTop(to) < bottom + margin)
        ++to;
    const int visibleFrom = m_records.count() > 0 ? m_records.indexAtY(top - contentsMargins().top()) : 0;

    // Widgets that leave the band are hidden only when no record that
    // enters it takes them over: hiding and showing again costs more than
    // binding.
    for (Bound& bound : m_bound) {
        // A widget whose record is gone gets index -1, which lies below the range and so frees it
        // as well.
        const int index = bound.m_inUse ? m_records.indexOf(bound.m_textMessageId) : -1;
        if (bound.m_inUse && (index < from || index >= to)) {
            bound.m_inUse = false;
            bound.m_textMessageId = -1;
        }
    }
    bool heightsChanged = false;
    bool marginLeft = false;
    keepAnchored([&] {
        for (int i = from; i < to; ++i) {
            Bound* bound = boundFor(i);
            // A record around the viewport without a widget gets one when
            // the event loop is idle: a step of scrolling binds only what
            // it shows.
            if (!bound && !m_bindingMargin && (i < visibleFrom || recordTop(i) >= bottom)) {
                marginLeft = true;
                continue;
            }
            if (!bound)
                bound = freeBound();
            bindWidget(bound, i);
            // The range was chosen with estimated heights. Measuring replaces an estimate with the
            // real height, which can move the records that follow.
            if (!m_records.at(i).m_heightKnown) {
                const int old = m_records.at(i).m_height;
                m_records.setHeight(i, measure(bound->m_widget, i), true);
                heightsChanged |= old != m_records.at(i).m_height;
            }
        }
    });
    // Placing waits for this second pass, when the heights in the range are settled and the tops
    // no longer shift from one record to the next.
    for (const Bound& bound : m_bound) {
        if (!bound.m_inUse) {
            bound.m_widget->hide();
            continue;
        }
        bound.m_widget->setGeometry(recordGeometry(m_records.indexOf(bound.m_textMessageId)));
        bound.m_widget->show();
    }
    // With new heights the chosen range may be too short or too long, so another round picks it
    // again.
    if (heightsChanged)
        m_layoutAgain = true;
    if (marginLeft && !m_marginTimer.isActive())
        m_marginTimer.start();
}

// The flag holds for this call only. If a later pass finds margin records without widgets, it
// starts the timer again.
void TextMessageWidgets::bindMargin()
{
    m_bindingMargin = true;
    layoutVisible();
    m_bindingMargin = false;
}

QRect TextMessageWidgets::recordGeometry(int index) const
{
    return QRect(contentsMargins().left(), recordTop(index), contentWidth(), m_records.at(index).m_height - m_spacing);
}

// Yields -1 for points in the margins and in the spacing between messages. In a band of 56 with a
// spacing of 6, a point 52 below the top belongs to no record.
int TextMessageWidgets::recordIndexAt(const QPoint& point) const
{
    const int index = m_records.indexAtY(point.y() - contentsMargins().top());
    return index >= 0 && recordGeometry(index).contains(point) ? index : -1;
}

// Gives a record a widget even when it is far from the viewport. The next layout pass frees such a
// widget again, so the pointer should be used at once and not stored.
TextMessageWidget* TextMessageWidgets::materialize(int index)
{
    if (Bound* bound = boundFor(index))
        return bound->m_widget;
    Bound* bound = freeBound();
    bindWidget(bound, index);
    TextMessageWidget* widget = bound->m_widget;
    if (!m_records.at(index).m_heightKnown) {
        const int height = measure(widget, index);
        keepAnchored([&] { m_records.setHeight(index, height, true); });
    }
    widget->setGeometry(recordGeometry(index));
    widget->show();
    return widget;
}

bool TextMessageWidgets::recordHasSelection(int index) const
{
    // Reads the state and not a widget, so the answer also holds for records that are scrolled
    // away.
    const TextMessageViewState* state = m_records.at(index).m_viewState;
    return state && state->hasSelection();
}

QString TextMessageWidgets::recordSelectedText(int index)
{
    if (TextMessageWidget* widget = widgetOf(index))
        return widget->selectedText();
    const TextMessageViewState* state = m_records.at(index).m_viewState;
    if (!state || !state->hasSelection())
        return QString();
    // A fully selected record is answered from its saved text. Only a partial range needs a widget
    // to cut the text, so copying a long selection materializes few records.
    if (state->selectionAnchor() == 0 && state->selectionPosition() == INT_MAX)
        return recordMessageText(index);
    return materialize(index)->selectedText();
}

QString TextMessageWidgets::recordMessageText(int index)
{
    if (TextMessageWidget* widget = widgetOf(index))
        return widget->messageText();
    const TextMessageRecords::Record& record = m_records.at(index);
    if (!record.m_hasMessageText) {
        // Measuring fills m_messageText on the way. The height is stored only for a real width,
        // since a list without one has nothing valid to measure against.
        const int height = measureAside(index);
        if (width() > 0 && !record.m_heightKnown)
            keepAnchored([&] { m_records.setHeight(index, height, true); });
    }
    return record.m_messageText;
}

void TextMessageWidgets::selectWholeRecord(int index)
{
    // INT_MAX stands for the end of the text, so the length need not be known. recordSelectedText
    // looks for exactly this pair of values.
    viewState(index)->setSelection(0, INT_MAX);
}

void TextMessageWidgets::clearRecordSelection(int index)
{
    if (TextMessageWidget* widget = widgetOf(index))
        widget->clearSelection();
    else if (TextMessageViewState* state = m_records.at(index).m_viewState)
        state->clearSelection();
}

bool TextMessageWidgets::allHeightsKnown() const
{
    for (int i = 0; i < m_records.count(); ++i) {
        if (!m_records.at(i).m_heightKnown)
            return false;
    }
    return true;
}

// The old heights stay in place as estimates, so the list does not collapse while it is measured
// again. The cursor returns to the last record, or to -1 for an empty list.
void TextMessageWidgets::invalidateHeights()
{
    for (int i = 0; i < m_records.count(); ++i)
        m_records.at(i).m_heightKnown = false;
    m_measureCursor = m_records.count() - 1;
}

void TextMessageWidgets::scheduleMeasuring()
{
    if (!m_measureTimer.isActive())
        m_measureTimer.start();
}

// Measures records from the bottom up, a slice at a time, while the list is
// shown; a hidden list waits until it is shown.
void TextMessageWidgets::measureSlice()
{
    using namespace text_message_widgets_cpp;
    if (!isVisible() || width() <= 0)
        return;
    // The cursor is out of range after a finished pass or when records were removed. A new pass
    // starts only if some height is still unknown.
    if (m_measureCursor < 0 || m_measureCursor >= m_records.count()) {
        if (allHeightsKnown())
            return;
        m_measureCursor = m_records.count() - 1;
    }
    QElapsedTimer timer;
    timer.start();
    // The whole slice is one anchored change, so the size and the scroll position are corrected
    // once and not for each record.
    keepAnchored([&] {
        // The time is checked before each record, so a single slow record can run past the limit.
        for (; m_measureCursor >= 0 && timer.elapsed() < kListMeasureSliceMs; --m_measureCursor) {
            const int index = m_measureCursor;
            if (!m_records.at(index).m_heightKnown)
                m_records.setHeight(index, measureAside(index), true);
        }
    });
    layoutVisible();
    // Insertions and removals shift records under the cursor, and some may be passed over. The
    // check for unknown heights starts another pass for those.
    if (m_measureCursor >= 0 || !allHeightsKnown())
        m_measureTimer.start();
}

bool TextMessageWidgets::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::LayoutRequest: {
        // A message widget changed its size (a picture arrived, say).
        bool changed = false;
        keepAnchored([&] {
            for (const Bound& bound : m_bound) {
                if (!bound.m_inUse)
                    continue;
                const int index = m_records.indexOf(bound.m_textMessageId);
                const int height = bound.m_widget->sizeHint().height() + m_spacing;
                // Records whose height is not yet known are skipped, because they will be measured
                // anyway.
                if (index >= 0 && m_records.at(index).m_heightKnown && m_records.at(index).m_height != height) {
                    m_records.setHeight(index, height, true);
                    changed = true;
                }
            }
        });
        if (changed)
            layoutVisible();
        break;
    }
    // At this point parentWidget() is still the old parent, which is the last chance to take the
    // filter off it.
    case QEvent::ParentAboutToChange:
        if (parentWidget())
            parentWidget()->removeEventFilter(this);
        break;
    case QEvent::ParentChange:
        if (parentWidget())
            parentWidget()->installEventFilter(this);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool TextMessageWidgets::eventFilter(QObject* watched, QEvent* event)
{
    // A viewport that changes its height changes the visible band even when this widget keeps its
    // own size, so the parent's resize is watched too.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        layoutVisible();
    return QWidget::eventFilter(watched, event);
}

void TextMessageWidgets::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Message heights depend on the width alone. updateSize changes the height of this widget all
    // the time, and without this test each such change would discard every measured height.
    if (width() != m_measuredWidth) {
        m_measuredWidth = width();
        invalidateHeights();
        scheduleMeasuring();
    }
    layoutVisible();
}

void TextMessageWidgets::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Scrolling arrives here as a move of this widget, and this call binds the records that come
    // into view.
    layoutVisible();
}

void TextMessageWidgets::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Layout and measuring both stop while the list is hidden, so they are caught up here.
    layoutVisible();
    scheduleMeasuring();
}

void TextMessageWidgets::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The spacing is read again first, because it is part of each band that is measured below.
    if (event->type() == QEvent::StyleChange)
        applyStyleSpacing();
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        invalidateHeights();
        layoutVisible();
        scheduleMeasuring();
    }
}

void TextMessageWidgets::paintEvent(QPaintEvent* event)
{
    const MPalette* palette = MPalette::fromObject(this);
    QPainter painter(this);
    painter.fillRect(event->rect(), palette->bg(palette->isDark() ? 1 : 0));
}

void TextMessageWidgets::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new TextMessageWidgetsContextMenu(m_roomId, m_viewContext, this);
    // A menu without actions is discarded, so no empty popup appears.
    if (menu->actions().isEmpty()) {
        menu->deleteLater();
        return;
    }
    event->accept();
    menu->popup();
}

} // namespace text_message_pane_impl
