#pragma once

#include <QUrl>

class Network;
class Profile;
class QWidget;

namespace core_actions_impl {

// The windows of the diagnostics views that two core actions open.
class SubsystemWindows
{
public:
    // Runs the error report dialog modally; nothing is kept of it.
    static void execErrorReportDialog(const QUrl& uploadUrl, const QUrl& supportChatUrl, const QString& leadingText,
                                      QWidget* parent);
    // A new network diagnostics window, not shown yet; null while there is none.
    static QWidget* createNetworkDiagnosticsWidget(Profile* profile, Network* network, QWidget* parent);
    // The open network diagnostics window among the descendants of the window.
    static QWidget* findNetworkDiagnosticsWidget(QWidget* window, const QString& objectName);
};

} // namespace core_actions_impl
