#pragma once

#include "text_message_pane/impl/TextMessageWidgetData.h"

#include <QPointer>
#include <QString>

#include <vector>

namespace text_message_pane_impl {

class TextMessageViewState;

// The shown messages of one transcript in display order (ascending message
// id), each with what the list needs without a widget: whether its nickname
// line shows, its height at the list's width (measured, or estimated until
// measured), its top edge, the view state its widgets share and its text.
// Lookups by id are binary searches; top edges are summed up again only
// when a height changed.
class TextMessageRecords
{
public:
    struct Record
    {
        TextMessageWidgetData m_data;
        // Made on first need; owned by the list.
        QPointer<TextMessageViewState> m_viewState;
        // The message text as its widget copies it; valid once measured.
        QString m_messageText;
        bool m_hasMessageText = false;
        int m_height = 0;
        bool m_heightKnown = false;
        bool m_nickNameVisible = true;
        // Changes whenever the record is replaced, so that a widget bound to
        // an older version binds again.
        quint64 m_version = 0;
    };

    // Grouped under the message above: same author, created at most one
    // minute after it (a negative difference groups too).
    static bool isGrouped(const TextMessageWidgetData& previous, const TextMessageWidgetData& data);

    int count() const { return int(m_records.size()); }
    const Record& at(int index) const { return m_records[size_t(index)]; }
    Record& at(int index) { return m_records[size_t(index)]; }

    // -1 when no record has the id.
    int indexOf(qint64 textMessageId) const;
    // Where a record of the id belongs.
    int lowerBound(qint64 textMessageId) const;

    void insert(int index, Record record);
    void remove(int index);
    void clear();

    // Sets the nickname flags of the record and the one below it; true when
    // one of them changed.
    bool regroupAround(int index);
    void regroupAll();

    void setHeight(int index, int height, bool known);
    int top(int index) const;
    int totalHeight() const;
    // The record whose band holds y (the last one below the end, the first
    // one above the start); -1 without records.
    int indexAtY(int y) const;

private:
    bool setNickNameVisible(int index, bool visible);
    void sumUp() const;

    std::vector<Record> m_records;
    mutable std::vector<int> m_tops;
    mutable int m_dirtyFrom = 0;
};

} // namespace text_message_pane_impl
