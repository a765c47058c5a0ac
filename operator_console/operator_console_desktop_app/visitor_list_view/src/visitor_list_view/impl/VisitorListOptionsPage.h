#pragma once

#include "options_gui_kit/OptionsPage.h"

#include <QList>

class MCheckBox;
class QListWidget;
class QStackedWidget;
class VisitorTableConfig;

namespace visitor_list_view_impl {

// The "Visitors" page of the options: the visitor list's tool bar, filter
// and tool tip, and per column its visibility and what its cells show.
class VisitorListOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit VisitorListOptionsPage(OptionsWidget* optionsWidget);

    void load(bool defaults) override;
    void save() override;

    // In the order of the settings' options (the mode as its three buttons).
    const QList<MCheckBox*>& checkBoxes() const { return m_checkBoxes; }
    QListWidget* columnList() const { return m_columnList; }
    QStackedWidget* pageStack() const { return m_pageStack; }

public slots:
    void adjustControls() override;

private:
    MCheckBox* box(int option) const { return m_checkBoxes.at(option); }
    void buildLayout();

    QList<MCheckBox*> m_checkBoxes;
    QListWidget* m_columnList;
    QStackedWidget* m_pageStack;
};

} // namespace visitor_list_view_impl
