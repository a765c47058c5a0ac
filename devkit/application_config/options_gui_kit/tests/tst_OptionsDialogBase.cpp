#include "OptionsFixtures.h"

#include "options_gui_kit/OptionsAction.h"
#include "options_gui_kit/OptionsDialogBase.h"

#include "OcTest.h"

#include <QAction>
#include <QKeySequence>
#include <QPointer>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QTest>

#include <memory>

using options_fixture_impl::FixturePage;
using options_fixture_impl::SecondFixturePage;

// A dialog whose widget has two fixture pages.
class FixtureOptionsDialog : public OptionsDialogBase
{
public:
    OptionsWidget* createOptionsWidget(Profile* profile) override
    {
        ++createCount;
        auto* widget = new OptionsWidget(profile, nullptr);
        auto* first = new FixturePage(widget, QStringLiteral("First"));
        // Wide enough for the side-by-side layout.
        first->layout()->addItem(new QSpacerItem(600, 10));
        widget->addPage(first);
        widget->addPage(new SecondFixturePage(widget, QStringLiteral("Second")));
        return widget;
    }

    int createCount = 0;
};

class TestOptionsDialogBase : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<OptionsTestConfig> m_config;

private slots:
    void init() { m_config = std::make_unique<OptionsTestConfig>(); }
    void cleanup() { m_config.reset(); }

    void theDialogHostsOneWidgetAndFollowsIt()
    {
        FixtureOptionsDialog dialog;
        QVERIFY(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        dialog.popup(m_config->profile(), QStringLiteral("options_fixture_impl::SecondFixturePage"));
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.isModal());
        QPointer<OptionsWidget> widget = dialog.optionsWidget();
        QVERIFY(widget != nullptr);
        QTRY_VERIFY2(dialog.windowTitle().startsWith(QStringLiteral("Second - ") + m_config->profile()->profileName()),
                     qPrintable(dialog.windowTitle()));
        QCOMPARE(dialog.windowTitle(), widget->windowTitle());
        QVERIFY(dialog.width() >= 600);

        // Another profile gets the widget already there.
        Profile* other = m_config->config()->createProfile(QStringLiteral("other"));
        dialog.popup(other);
        QCOMPARE(dialog.createCount, 1);
        QCOMPARE(dialog.optionsWidget(), widget.data());
        QCOMPARE(widget->profile(), m_config->profile());

        // Closing the dialog closes the widget, which goes.
        dialog.close();
        QTRY_VERIFY(widget.isNull());
        QVERIFY(!dialog.isVisible());

        // The next popup makes a new widget; the widget's end closes the dialog.
        dialog.popup(m_config->profile());
        QCOMPARE(dialog.createCount, 2);
        QVERIFY(dialog.isVisible());
        delete dialog.optionsWidget();
        QTRY_VERIFY(!dialog.isVisible());
    }

    // Either may go first: the widget closing itself ends the dialog's
    // interest in it at once (its close comes while it is destroyed), and a
    // dialog destroyed with its widget is not closed again by the widget.
    void theDialogAndItsWidgetGoInEitherOrder()
    {
        auto dialog = std::make_unique<FixtureOptionsDialog>();
        dialog->popup(m_config->profile());
        QPointer<OptionsWidget> widget = dialog->optionsWidget();
        QVERIFY(widget->close());
        QTRY_VERIFY(widget.isNull());
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->optionsWidget(), nullptr);

        dialog->popup(m_config->profile());
        widget = dialog->optionsWidget();
        QVERIFY(dialog->isVisible());
        QSignalSpy dialogGone(dialog.get(), &QObject::destroyed);
        dialog.reset();
        QCOMPARE(dialogGone.count(), 1);
        QVERIFY(widget.isNull());
    }

    void theOptionsActionAsksForTheProfilesOptions()
    {
        OptionsAction action(m_config->profile()->profileName(), nullptr);
        QCOMPARE(action.text(), QStringLiteral("Options…"));
        QCOMPARE(action.shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        QCOMPARE(action.menuRole(), QAction::PreferencesRole);
        QSignalSpy requested(m_config->config(), &ApplicationConfig::showOptionsWidgetRequested);
        action.trigger();
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.at(0).at(0).value<Profile*>(), m_config->profile());
        QCOMPARE(requested.at(0).at(1).toString(), QString());

        // The action of a profile renamed or deleted since makes none.
        OptionsAction forAGoneProfile(QStringLiteral("gone"), nullptr);
        QTest::ignoreMessage(QtWarningMsg, "Options not shown: there is no profile \"gone\"");
        forAGoneProfile.trigger();
        QVERIFY(m_config->config()->findProfile(QStringLiteral("gone")) == nullptr);
        QCOMPARE(requested.count(), 1);
    }
};

OC_TEST_MAIN(TestOptionsDialogBase)
#include "tst_OptionsDialogBase.moc"
