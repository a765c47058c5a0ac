#pragma once

#include <QList>
#include <QPair>
#include <QWidget>

class ModelEvent;
class MScrollArea;
class QLabel;
class QVBoxLayout;
class ViewContext;

namespace access_restrictions_view_impl {

class AccessRestrictionIpAddressView;
class AccessRestrictionsSearch;

// The content of the blocked-IP dialog: a title, the search field and the
// list of blocked addresses that contain the search text (letter case
// ignored), or, for an empty list, only a centred hint. The rows are made
// as the list is scrolled towards its end and reused at every update, so
// that long lists stay quick.
class AccessRestrictionsViewImpl : public QWidget
{
public:
    AccessRestrictionsViewImpl(ViewContext* viewContext, QWidget* parent);
    ~AccessRestrictionsViewImpl() override;

    AccessRestrictionsSearch* searchField() const { return m_search; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QLabel* emptyListLabel() const { return m_emptyListLabel; }
    MScrollArea* scrollArea() const { return m_scrollArea; }
    // The rows that show an entry now.
    QList<AccessRestrictionIpAddressView*> shownRows() const;
    // The number of entries that match the search text.
    int matchCount() const { return m_matches.size(); }

    // Rows are made in batches of this many.
    static constexpr int kRowBatch = 100;

private:
    void onModelEvent(const ModelEvent& event);
    void updateView();
    void fillRows();
    void onScrolled();

    ViewContext* m_viewContext;
    QLabel* m_titleLabel;
    QLabel* m_emptyListLabel;
    AccessRestrictionsSearch* m_search;
    MScrollArea* m_scrollArea;
    QVBoxLayout* m_listLayout;
    QList<AccessRestrictionIpAddressView*> m_ipAddressViews;
    // The address and description of every entry that matches the search.
    QList<QPair<QString, QString>> m_matches;
    int m_rowLimit = kRowBatch;
};

} // namespace access_restrictions_view_impl
