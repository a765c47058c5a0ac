#pragma once

#include "text_message_pane/impl/TextMessageRecords.h"

#include <QList>
#include <QTimer>
#include <QWidget>

#include <vector>

class ModelEvent;
class ProfileUpdatedEvent;
class QScrollBar;
class ViewContext;

namespace text_message_pane_impl {

class TextMessageWidget;
class TextMessageWidgetsSelectionEngine;

// The message list of a transcript, the content widget of its scroll area.
// It holds a display record for every shown message of the room and
// message widgets only for the messages in and near the viewport: widgets
// that scroll out are bound to the messages that scroll in. The list is as
// tall as all records together; the heights of the records outside the
// viewport are measured in short slices after the visible ones, so that a
// long transcript neither stalls nor waits. Selection and text live with
// the records, so the selection engine and the context menu reach every
// message, shown or not.
class TextMessageWidgets : public QWidget
{
public:
    TextMessageWidgets(qint64 roomId, ViewContext* viewContext, QWidget* parent);
    ~TextMessageWidgets() override;

    // The message widgets in display order: those of the messages in and
    // near the viewport.
    QList<TextMessageWidget*> textMessageWidgets() const;
    TextMessageWidget* textMessageWidgetByTextMessageId(qint64 textMessageId) const;
    // Brings the records in step with the room's messages.
    void updateTextMessageWidgets();

    TextMessageWidgetsSelectionEngine* selectionEngine() const { return m_selectionEngine; }
    const TextMessageRecords& records() const { return m_records; }
    // In this widget's coordinates.
    QRect recordGeometry(int index) const;
    // The record whose geometry holds the point (edges included); -1 when none.
    int recordIndexAt(const QPoint& point) const;
    // The widget bound to the record, or null when the record has none now.
    TextMessageWidget* widgetOf(int index) const;
    // A widget bound to the record and placed at its geometry, made or taken
    // over for it when it has none.
    TextMessageWidget* materialize(int index);

    bool recordHasSelection(int index) const;
    QString recordSelectedText(int index);
    QString recordMessageText(int index);
    // Marks the whole message as selected without binding a widget to it.
    void selectWholeRecord(int index);
    void clearRecordSelection(int index);

    // The space between two messages; the list's contents margins surround them.
    int spacing() const { return m_spacing; }
    // Every record's height is measured at the current width.
    bool allHeightsKnown() const;
    // Binds and places the widgets of the visible part.
    void layoutVisible();
    // Blank space added below the last message, so that a strip floating
    // over the viewport's bottom (who is typing) leaves it readable.
    void setBottomReserve(int pixels);
    int bottomReserve() const { return m_bottomReserve; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Bound
    {
        TextMessageWidget* m_widget = nullptr;
        qint64 m_textMessageId = -1;
        quint64 m_version = 0;
        bool m_inUse = false;
    };

    void applyStyleSpacing();
    int contentWidth() const;
    int recordTop(int index) const;
    void onModelEvent(const ModelEvent& event);
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    void syncRecord(qint64 textMessageId, bool refresh);
    void removeRecord(int index);
    TextMessageRecords::Record makeRecord(const TextMessageWidgetData& data);
    TextMessageViewState* viewState(int index);
    void releaseWidgetsOf(qint64 textMessageId);
    void deleteAllWidgets();

    QScrollBar* verticalScrollBar() const;
    int viewportHeight() const;
    // The part of this widget that the viewport shows.
    QPair<int, int> visibleBand() const;
    void layoutVisibleOnce();
    // Binds widgets to the records above and below the viewport too.
    void bindMargin();
    // Runs a change of record heights keeping the message at the top of the
    // viewport where it is, unless the view stands at its bottom (the
    // bottom watcher follows then) or the slider is held.
    template <typename Change>
    void keepAnchored(Change change);
    void updateSize();
    Bound* boundFor(int index);
    void bindWidget(Bound* bound, int index);
    Bound* freeBound();
    int measure(TextMessageWidget* widget, int index);
    int measureAside(int index);
    int estimatedHeight() const;
    void measureSlice();
    void scheduleMeasuring();
    void invalidateHeights();

    qint64 m_roomId;
    ViewContext* m_viewContext;
    TextMessageRecords m_records;
    TextMessageWidgetsSelectionEngine* m_selectionEngine = nullptr;
    std::vector<Bound> m_bound;
    TextMessageWidget* m_measurer = nullptr;
    QTimer m_measureTimer;
    QTimer m_marginTimer;
    bool m_bindingMargin = false;
    int m_measureCursor = -1;
    int m_measuredWidth = -1;
    qint64 m_measuredHeightSum = 0;
    int m_measuredCount = 0;
    quint64 m_lastVersion = 0;
    int m_spacing = 0;
    int m_bottomReserve = 0;
    bool m_inLayout = false;
    bool m_layoutAgain = false;
};

} // namespace text_message_pane_impl
