/*
 * Draws the invitation widget once per palette row and checks geometry before colours: the window
 * is filled, sized and exposed, then cells and buttons are tested for being fully visible, and
 * last a grabbed picture is tested for its tone and saved. The order matters, because cell
 * positions and the picture mean something once the window is laid out and shown.
 */
#include "OperatorListFixture.h"

#include "operator_invitation_widget/OperatorInvitationWidget.h"
#include "operator_invitation_widget/impl/OperatorInvitationList.h"
#include "operator_invitation_widget/impl/OperatorInvitationListModel.h"
#include "operator_invitation_widget/impl/OperatorInvitationWidgetImpl.h"
#include "operator_list_view/InviteOperatorButton.h"

#include "FullyShown.h"
#include "OcTest.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"
#include "TemporarySettingsStore.h"

#include "qtaux_gui/MPalette.h"

#include <QStandardPaths>
#include <QTest>

using namespace operator_list_test;
using namespace operator_invitation_widget_impl;

// The invitation list in the light and the dark palette at its own size:
// every invitable operator's row and invite button shown whole, drawn in the
// palette's tones; the pictures are left for a person to look at.
class TestOperatorInvitationRendering : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;

private slots:
    void initTestCase()
    {
        // Qt's test mode sends standard paths to test locations, away from the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        rendering::useProgramStyle();
    }

    void rendering_data() { rendering::addPaletteRows(); }

    void rendering()
    {
        QFETCH(bool, dark);
        // The palette outlives the widgets that draw with it.
        MPalette palette(nullptr);
        OperatorListWindow w;
        rendering::buildPalette(&palette, dark);
        rendering::paintWithPalette(&palette, w.window());
        w.addRoom(9, {104});
        // Operator 1 carries the own session and is not invitable. Operator 4 has session 104 and
        // so is already in room 9, which brings a disabled button into the picture.
        w.setOperators({{1, "me", 1, {}, "Support", 2, "Mia Example", kMySessionId},
                        {2, "bob", 3, {}, "Sales<br>Marketing", 1, "Bob Builder"},
                        {3, "carla", 1, {}, "Support", 0, "Carla Diaz"},
                        {4, "dan", 1, {}, "Billing", 12, "Dan Brown"}});
        auto* widget =
            static_cast<OperatorInvitationWidgetImpl*>(OperatorInvitationWidget::create(9, w.viewContext(), w.window()));
        // Takes the size hint but at least 560 by 150: a hint of 400 by 200 gives 560 by 200.
        widget->resize(widget->sizeHint().expandedTo(QSize(560, 150)));
        w.window()->resize(widget->size());
        w.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window()));

        OperatorInvitationList* list = widget->list();
        OperatorInvitationListModel* model = list->listModel();
        // With no rows the loop below would pass without checking anything.
        QVERIFY(model->rowCount() > 0);
        for (int row = 0; row < model->rowCount(); ++row) {
            const QRect cell = list->visualRect(model->index(row, 1));
            QVERIFY2(list->viewport()->rect().contains(cell), qPrintable(QString::number(row)));
            InviteOperatorButton* button = list->buttons().value(model->operatorAt(row)->operatorNumber());
            // value() gives null for an operator without a button, so this must come before the
            // button is used.
            QVERIFY(button);
            QVERIFY2(fullyShown(button, widget), qPrintable(QString::number(row)));
        }
        const QImage picture = widget->grab().toImage();
        // The most frequent colour is taken as the background, which tells a dark picture from a
        // light one in spite of text and icons.
        QCOMPARE(rendering::isDark(rendering::commonestColour(picture)), dark);
        QVERIFY(rendering::saveScreenshot(picture, "operator_invitation_widget", dark));
    }
};

OC_TEST_MAIN(TestOperatorInvitationRendering)
#include "tst_OperatorInvitationRendering.moc"
