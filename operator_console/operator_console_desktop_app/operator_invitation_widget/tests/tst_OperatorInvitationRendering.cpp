#include "OperatorListFixture.h"

#include "operator_invitation_widget/OperatorInvitationWidget.h"

#include "OcTest.h"
#include "RenderingHost.h"
#include "Screenshots.h"
#include "TemporarySettingsStore.h"

#include "MPalette.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

using namespace operator_list_test;

// Pictures of the invitation list in the light and the dark palette.
class TestOperatorInvitationRendering : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        rendering::useProgramStyle();
    }

    void rendering_data()
    {
        rendering::addPaletteRows();
    }

    void rendering()
    {
        QFETCH(bool, dark);
        // The palette outlives the widgets that draw with it.
        MPalette palette(nullptr);
        OperatorListWindow w;
        rendering::buildPalette(&palette, dark);
        rendering::paintWithPalette(&palette, w.window());
        w.addRoom(9, {104});
        w.setOperators({{1, "me", 1, {}, "Support", 2, "Mia Example", kMySessionId},
                        {2, "bob", 3, {}, "Sales<br>Marketing", 1, "Bob Builder"},
                        {3, "carla", 1, {}, "Support", 0, "Carla Diaz"},
                        {4, "dan", 1, {}, "Billing", 12, "Dan Brown"}});
        QWidget* widget = OperatorInvitationWidget::create(9, w.viewContext(), w.window());
        widget->resize(widget->sizeHint().expandedTo(QSize(560, 150)));
        w.window()->resize(widget->size());
        w.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window()));
        QVERIFY(widget->grab().toImage().save(
            Screenshots::pngPath(QStringLiteral("operator_invitation_widget") + (dark ? "_dark" : "_light"))));
    }
};

OC_TEST_MAIN(TestOperatorInvitationRendering)
#include "tst_OperatorInvitationRendering.moc"
