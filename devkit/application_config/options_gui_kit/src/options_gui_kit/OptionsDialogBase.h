#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

class OptionsWidget;
class Profile;

// A dialog that hosts one options widget, made by the subclass on the first
// popup and reused afterwards (for any profile). It shows the widget's title,
// passes its own close on to the widget and closes when the widget is gone.
class OptionsDialogBase : public QDialog
{
    Q_OBJECT

public:
    OptionsDialogBase();
    ~OptionsDialogBase() override;

    OptionsWidget* optionsWidget() const;

    virtual OptionsWidget* createOptionsWidget(Profile* profile) = 0;

public slots:
    void popup(Profile* profile, const QString& optionsPageName = QString());

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void onOptionsWidgetDestroyed();

    QPointer<OptionsWidget> m_optionsWidgetOrNullptr;
};
