#pragma once

#include "AutomationClient.h"

#include <QJsonObject>
#include <QString>

#include <functional>

// The options as the story's chapters use them: opened through their
// action, pages chosen by their tabs, controls found and the buttons pressed.
namespace options_driver {

bool isOptionsWidget(const QJsonObject &node);
// The nodes that match inner within the nodes that match outer.
QList<QJsonObject> findWithin(const QJsonArray &tree, const AutomationClient::NodePredicate &outer,
                              const AutomationClient::NodePredicate &inner);
// The tab of the options page with that title ("* " before it while the
// page holds unsaved changes).
bool isOptionsTab(const QJsonObject &node, const QString &title);
bool isCheckBox(const QJsonObject &node, const QString &text);
// The check box or radio button with that text, in that state.
AutomationClient::NodePredicate checkBoxShown(const QString &text, bool checked);

// Waits until done() holds, asking again every 100 ms; false after the story's state timeout.
bool waitUntil(const std::function<bool()> &done);
// The first node that matches, once shown; empty after the story's state timeout.
QJsonObject shownNode(AutomationClient &hook, const AutomationClient::NodePredicate &predicate);

// Tools > Options…, and the options shown.
bool openOptions(AutomationClient &hook);
// Clicks the tab of the page with that title; returns the first control of
// the page that matches, once the page shows it loaded.
QJsonObject openOptionsPage(AutomationClient &hook, const QString &title, const AutomationClient::NodePredicate &control);
// Clicks a button of the options ("Apply", "Ok", "Cancel").
bool pressOptionsButton(AutomationClient &hook, const QString &text);

} // namespace options_driver
