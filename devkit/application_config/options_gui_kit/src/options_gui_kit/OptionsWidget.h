#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class OptionsPage;
class Profile;

namespace options_widget_impl {
class OptionsWidgetImpl;
}

// The options of one profile, page by page: a list of tabs beside the page
// shown and its Revert, OK, Cancel and Apply buttons; a sliding one-pane
// layout when narrow. It loads the pages at the next turn of the event loop
// after it was made, saves the changed ones, asks before changes are lost
// and destroys itself after OK, Cancel, a completed close or the deletion
// of its profile. A host shows it, hands its own close requests to close(),
// shows its window title and goes away with it.
class OptionsWidget : public QWidget
{
    Q_OBJECT

public:
    OptionsWidget(Profile* profile, QWidget* parent);
    ~OptionsWidget() override;

    // Pages appear in the order they are added.
    void addPage(OptionsPage* page);
    // Makes the tab of that page current without asking.
    void setCurrentPage(const QString& optionsPageName);
    // The pages in the order they were added, and the one shown (null
    // before the first); empty once the implementation is gone.
    QList<OptionsPage*> pages() const;
    OptionsPage* currentPage() const;
    // Null after the profile was deleted.
    Profile* profile() const;
    bool isApplyImmediately() const;
    // A section title in the tab list.
    void addTitle(const QString& title);

    // Null once the implementation is gone.
    options_widget_impl::OptionsWidgetImpl* impl() const;

    QSize minimumSizeHint() const override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<options_widget_impl::OptionsWidgetImpl> m_impl;
};
