/*
 * Checks that OptionsDialogIcons hands out one shared instance, that its list holds ten icons and
 * that none of them is null.
 */
#include "options_dialog/impl/OptionsDialogIcons.h"

#include "OcTest.h"

#include <QTest>

class TestOptionsDialogIcons : public QObject
{
    Q_OBJECT

private slots:
    void everyIconLoads()
    {
        const OptionsDialogIcons& icons = OptionsDialogIcons::instance();
        QCOMPARE(&OptionsDialogIcons::instance(), &icons);
        QCOMPARE(icons.all().size(), 10);
        for (const SvgIcon* icon : icons.all())
            QVERIFY(!icon->isNull());
    }
};

OC_TEST_MAIN(TestOptionsDialogIcons)
#include "tst_OptionsDialogIcons.moc"
