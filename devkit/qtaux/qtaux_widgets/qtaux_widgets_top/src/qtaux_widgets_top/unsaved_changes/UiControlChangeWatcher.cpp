/*
 * Forwards the change signal of each watched control to the one signal changed(), by
 * signal-to-signal connections that need no slot and no stored list. The overload for a single
 * control picks the signal by class; the list overload calls it per entry, and the two methods for
 * children hand it what findChildren returns. Qt drops a connection when either end dies, so a
 * watched control may be deleted at any time.
 */
#include "qtaux_widgets_top/unsaved_changes/UiControlChangeWatcher.h"

#include "qtaux_widgets_middle/date_time_duration/MDateEdit.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_middle/mspin_box/MSpinBox.h"
#include "qtaux_widgets_base/mtext_field/MTextField.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>

UiControlChangeWatcher::UiControlChangeWatcher(QObject* parent)
    : QObject(parent)
{
}

// Derived classes must be tested before their bases: QCheckBox and QRadioButton are
// QAbstractButtons too, so the QAbstractButton branch placed first would take a check box away
// from stateChanged, which also reports the partly checked state. Watching a control twice
// connects it twice, and one edit then emits changed() twice.
void UiControlChangeWatcher::watch(QWidget* control)
{
    if (!control) {
        qCritical() << "nullptr encountered";
        return;
    }
    // The first class the control is an instance of decides. A check box
    // reports through its state (Qt 6.4 names the signal stateChanged).
    if (auto* checkBox = qobject_cast<QCheckBox*>(control))
        connect(checkBox, &QCheckBox::stateChanged, this, &UiControlChangeWatcher::changed);
    else if (auto* groupBox = qobject_cast<QGroupBox*>(control))
        connect(groupBox, &QGroupBox::toggled, this, &UiControlChangeWatcher::changed);
    else if (auto* mCheckBox = qobject_cast<MCheckBox*>(control))
        connect(mCheckBox, &MCheckBox::toggled, this, &UiControlChangeWatcher::changed);
    else if (auto* lineEdit = qobject_cast<QLineEdit*>(control))
        connect(lineEdit, &QLineEdit::textChanged, this, &UiControlChangeWatcher::changed);
    else if (auto* textEdit = qobject_cast<QTextEdit*>(control))
        connect(textEdit, &QTextEdit::textChanged, this, &UiControlChangeWatcher::changed);
    else if (auto* radioButton = qobject_cast<QRadioButton*>(control))
        connect(radioButton, &QAbstractButton::toggled, this, &UiControlChangeWatcher::changed);
    else if (auto* spinBox = qobject_cast<QSpinBox*>(control))
        connect(spinBox, &QSpinBox::valueChanged, this, &UiControlChangeWatcher::changed);
    else if (auto* mSpinBox = qobject_cast<MSpinBox*>(control))
        connect(mSpinBox, &MSpinBox::valueChanged, this, &UiControlChangeWatcher::changed);
    else if (auto* comboBox = qobject_cast<QComboBox*>(control))
        connect(comboBox, &QComboBox::currentIndexChanged, this, &UiControlChangeWatcher::changed);
    else if (auto* listWidget = qobject_cast<QListWidget*>(control))
        connect(listWidget, &QListWidget::currentRowChanged, this, &UiControlChangeWatcher::changed);
    else if (auto* slider = qobject_cast<QSlider*>(control))
        connect(slider, &QAbstractSlider::valueChanged, this, &UiControlChangeWatcher::changed);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        connect(button, &QAbstractButton::toggled, this, &UiControlChangeWatcher::changed);
    else if (auto* dateEdit = qobject_cast<MDateEdit*>(control))
        connect(dateEdit, &MDateEdit::dateChanged, this, &UiControlChangeWatcher::changed);
    else if (auto* textField = qobject_cast<MTextField*>(control))
        connect(textField, &MTextField::textChanged, this, &UiControlChangeWatcher::changed);
    else {
        const QString text = QStringLiteral("Unhandled type: ") + QLatin1String(control->metaObject()->className());
        qCritical() << text;
        // Called directly, not through Q_ASSERT_X, which expands to nothing under QT_NO_DEBUG; the
        // stop thus happens in release builds too.
        qt_assert_x("UiControlChangeWatcher::watch", qPrintable(text), __FILE__, __LINE__);
    }
}

void UiControlChangeWatcher::watch(const QList<QWidget*>& controls)
{
    for (QWidget* control : controls)
        watch(control);
}

// Takes every descendant, containers and labels included, so each must be of a kind watch() knows:
// a QLabel anywhere below ends in the unhandled branch. widget must not be null.
void UiControlChangeWatcher::watchChildren(QWidget* widget)
{
    watch(widget->findChildren<QWidget*>(QString(), Qt::FindChildrenRecursively));
}

// Widgets in nested layouts are still direct children, since a layout does not become their
// parent; those inside a child container are left out.
void UiControlChangeWatcher::watchDirectChildren(QWidget* widget)
{
    watch(widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}
