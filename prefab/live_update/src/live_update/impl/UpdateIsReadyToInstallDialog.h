#pragma once

#include "live_update/impl/LiveUpdateInfo.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace live_update_impl {

// The last question of a live update: may the running console close so that
// the downloaded version is installed? finished carries 1 for Continue.
class UpdateIsReadyToInstallDialog : public QDialog
{
    Q_OBJECT
public:
    UpdateIsReadyToInstallDialog(const QString& applicationName, const LiveUpdateInfo& liveUpdateInfo,
                                 QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void onContinueButtonClicked();
    void onCancelButtonClicked();

private:
    QString m_applicationName;
    LiveUpdateInfo m_liveUpdateInfo;
    QLabel* m_textLabel = nullptr;
    QPushButton* m_continueButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

} // namespace live_update_impl
