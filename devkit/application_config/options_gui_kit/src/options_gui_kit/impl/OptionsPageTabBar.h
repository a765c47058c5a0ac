#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class OptionsPage;

namespace options_widget_impl {

class OptionsPageTab;

// The list of tabs, one per page, with optional section titles between
// them. A click asks for permission before its tab becomes current; a
// named page needs none. The current page's name is remembered across runs
// and comes back when the host names no page.
class OptionsPageTabBar : public QWidget
{
    Q_OBJECT

public:
    explicit OptionsPageTabBar(QWidget* parent);
    ~OptionsPageTabBar() override;

    void addOptionsPage(OptionsPage* page);
    void addTitle(const QString& text);

    QList<OptionsPageTab*> tabs() const;
    OptionsPageTab* currentTab() const;
    OptionsPage* currentOptionsPage() const;
    OptionsPageTab* findTab(const QString& optionsPageName) const;

    void setCurrentTab(OptionsPageTab* tab);
    void setCurrentOptionsPage(const QString& optionsPageName);
    void setCurrentIndex(int index);
    void setCurrentTabHighlightEnabled(bool isEnabled);

    // Where the current page is remembered.
    static QString rememberedPageGroup();
    static QString rememberedPageKey();

signals:
    void changeCurrentTabPermissionRequested(bool* allowChange);
    void currentTabChanged(const QString& optionsPageName);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void onTabClicked(OptionsPageTab* clickedTab);
    void recallCurrentOptionsPage();

private:
    void updateLayout();
};

} // namespace options_widget_impl
