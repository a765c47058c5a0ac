/*
 * Declares the main window as the meeting point of the view context, which it points to, and the
 * panes built on it. Other classes reach the dialogs through its getters, while requests come in
 * as signals to the private slots. The getters that are not const may create their dialog on the
 * call.
 */
#pragma once

#include "main_window/MainWindow.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>

class AccessRestrictionsDialog;
class CannedResponsesDialog;
class CentralWidget;
class FilesTransferDialog;
class LeftToolBar;
class ModelEvent;
class Profile;
class ProfileUpdatedEvent;
class RoomActions;
class StatusBar;
class ToolWidgetKey;

namespace main_window_impl {

class MainWindowImpl : public MainWindow
{
    Q_OBJECT

public:
    // In milliseconds, counted from the constructor's start of the timer.
    static constexpr int kAutologinDelayMillis = 1000;

    explicit MainWindowImpl(ViewContext* viewContext);
    ~MainWindowImpl() override;

    ViewContext* viewContext() override { return m_viewContext; }
    // Deferred: the window is hidden at once but destroyed later.
    void startGentleDeletion() override;

    CannedResponsesDialog* cannedResponsesDialog();
    // Built on first use, unlike the files transfer dialog, which the constructor makes.
    AccessRestrictionsDialog* accessRestrictionsDialog();
    FilesTransferDialog* filesTransferDialog() const;
    CentralWidget* centralWidgetImpl() const { return m_centralWidget; }

    // The key of the invitation list, send-image and options pop-ups: one of
    // them at a time in the whole application.
    static ToolWidgetKey popupKey();

signals:
    // Sent from the show and hide events, after the base class has handled them.
    void signalShowHide(bool show);

private slots:
    void onModelEvent(const ModelEvent& modelEvent);
    void onCannedResponseItemActionPerformed();
    void onInsertCannedResponseTextRequested(const QString& text);
    void chooseAndInviteOperatorInRoom(qint64 roomId);
    void sendFilesToRoom(qint64 roomId, const QStringList& filesList);
    void sendImageToRoom(qint64 roomId, const QImage& image);
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    void onCreateRoomActionsRequested(qint64 roomId, RoomActions** out);
    void onSystemThemeChanged(bool isDarkTheme);
    void onShowOptionsWidgetRequested(Profile* profile, const QString& optionsPageName);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyViewSettingsToBars();

    ViewContext* m_viewContext;
    // A QPointer, because Qt may delete a child widget on its own; it then reads as null.
    QPointer<FilesTransferDialog> m_filesTransferDialog;
    QPointer<LeftToolBar> m_leftToolBar;
    // A plain pointer, set once in the constructor and not reset if the widget is deleted
    // elsewhere.
    CentralWidget* m_centralWidget = nullptr;
    QPointer<CannedResponsesDialog> m_cannedResponsesDialog;
    QPointer<AccessRestrictionsDialog> m_accessRestrictionsDialog;
    // The status bar shown; one taken away may wait for its deletion.
    QPointer<StatusBar> m_statusBar;
};

} // namespace main_window_impl
