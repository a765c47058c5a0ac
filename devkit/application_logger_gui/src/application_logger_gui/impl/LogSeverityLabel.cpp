/*
 * Keeps one severity, displays its translated name and lets a click change it through a menu. Both
 * the menu and outside callers go through setSeverity(), which updates the text and emits
 * changed().
 */
#include "application_logger_gui/impl/LogSeverityLabel.h"

#include "qtaux_gui/FontUtil.h"
#include "application_logger_gui/impl/LoggerGuiPhrases.h"
#include "qtaux_widgets_middle/mmenu/MMenu.h"

#include <QAction>
#include <QActionGroup>

LogSeverityLabel::LogSeverityLabel(QWidget* parent)
    : MLabel(parent)
{
    setClickable(true);
    FontUtil::stepFontSize(3, this);
    setText(LoggerGuiPhrases::severityName(m_severity));
    connect(this, &MLabel::clicked, this, &LogSeverityLabel::showMenu);
}

void LogSeverityLabel::setSeverity(LogSeverity severity)
{
    // An equal value emits nothing, so picking the checked entry again reports no change.
    if (severity.value() == m_severity.value())
        return;
    m_severity = severity;
    setText(LoggerGuiPhrases::severityName(m_severity));
    emit changed();
}

void LogSeverityLabel::showMenu()
{
    auto* menu = new MMenu(this);
    auto* group = new QActionGroup(menu);
    for (const LogSeverity& value : LogSeverity::allValues()) {
        auto* action = new QAction(LoggerGuiPhrases::severityName(value), menu);
        // The number travels with the action, and the one handler below turns it back into a
        // severity. The group is exclusive by default, so a single entry is checked.
        action->setData(value.value());
        action->setCheckable(true);
        action->setChecked(value.value() == m_severity.value());
        group->addAction(action);
        menu->addAction(action);
    }
    connect(group, &QActionGroup::triggered, this, [this](QAction* action) {
        setSeverity(LogSeverity::fromInt(action->data().toInt()));
    });
    menu->popup();
}
