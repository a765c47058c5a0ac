#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class CarouselWidget;
class OptionsPage;
class Profile;

namespace options_widget_impl {

class AppRestartRequiredBox;
class SaveFailedBox;
class OptionsPageTabBarScrollArea;
class OptionsPageView;

// What the options widget does; its shell only hosts it. "Modified" is the
// window-modified flag of this widget.
class OptionsWidgetImpl : public QWidget
{
    Q_OBJECT

public:
    OptionsWidgetImpl(Profile* profile, QWidget* parent);

    Profile* profile() const { return m_profile; }
    OptionsPageTabBarScrollArea* tabBarScrollArea() const { return m_tabBarScrollArea; }
    OptionsPageView* pageView() const { return m_pageView; }
    CarouselWidget* carouselWidget() const;
    AppRestartRequiredBox* appRestartRequiredBox() const;
    SaveFailedBox* saveFailedBox() const;

    void addOptionsPage(OptionsPage* page);
    void addTitle(const QString& title);
    void setCurrentPage(const QString& optionsPageName);

    // Changes are saved at once: while the carousel is shown.
    bool isApplyImmediately() const;
    bool appliesImmediately(const OptionsPage* page) const;
    // True when the current page may be left now; otherwise asks about its
    // unsaved changes and answers false.
    bool canLeaveCurrentPage();
    // Saves the pages with unsaved changes, in page order.
    void save();
    // The host's close: asks once when pages hold unsaved changes.
    bool closeOrAsk();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onChangeCurrentTabPermissionRequested(bool* allowChange);
    void onCurrentTabChanged(const QString& optionsPageName);
    void onOkButtonClicked();
    void load();
    void onHasUnsavedChangesToggled();
    void onProfileDeleted(Profile* deletedProfile);
    void onCarouselWidgetLeaveCurrentEvent(bool* allow);
    void onUnsavedDialogDone(bool isSaveRequested);

private:
    void setModified(bool isModified);
    void updateWindowTitle();
    void updateControls();
    void setCarouselModeEnabled(bool isEnabled);
    void updateLayout();
    void setFrameTitleBarVisible(bool isVisible);

    Profile* m_profile;
    OptionsPageTabBarScrollArea* m_tabBarScrollArea;
    OptionsPageView* m_pageView;
    QPointer<CarouselWidget> m_carouselWidget;
    QPointer<AppRestartRequiredBox> m_appRestartRequiredBox;
    QPointer<SaveFailedBox> m_saveFailedBox;
};

} // namespace options_widget_impl
