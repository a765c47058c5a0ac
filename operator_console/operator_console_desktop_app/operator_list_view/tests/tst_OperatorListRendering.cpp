/*
 * Renders the operator list and its options page once per palette and checks the pictures by
 * colour and geometry instead of comparing them with stored images. The list is filled, shown and
 * grabbed first, then the options page is built and grabbed with the same palette. Dominant
 * colours tell whether the palette took effect and whether the selected row stands out, and widget
 * rectangles tell whether anything is cut off.
 */
#include "OperatorListFixture.h"

#include "operator_list_view/OperatorListView.h"
#include "operator_list_view/impl/OperatorListViewImpl.h"
#include "operator_list_view/impl/OperatorListViewOptionsPage.h"
#include "operator_list_view/impl/OperatorTableView.h"

#include "OcTest.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"
#include "TemporarySettingsStore.h"

#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_gui/MPalette.h"
#include "options_gui_kit/OptionsWidget.h"

#include <QStandardPaths>
#include <QTest>

using namespace operator_list_test;
using namespace operator_list_view_impl;

// The operator list and its options page in the light and the dark palette:
// every operator's row and every option shown whole, drawn in the palette's
// tones, with the selected row standing out; the pictures are left for a
// person to look at.
class TestOperatorListRendering : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;

private slots:
    void initTestCase()
    {
        // Moves the standard paths to Qt's test locations, so the user's own files aren't touched.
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
        // The rows vary what the cells must cope with: a department containing a tag, an empty
        // address, and room counts of 0, 1, 2 and 12.
        w.setOperators({{1, "me", 1, "me@example.com", "Support", 2, "Mia Example", kMySessionId},
                        {2, "bob", 3, "bob@example.com", "Sales<br>Marketing", 1, "Bob Builder"},
                        {3, "carla", 2, "", "Support", 0, "Carla Diaz"},
                        {4, "dan", 1, "dan@example.com", "Billing", 12, "Dan Brown"}});
        w.addRoom(9, {});
        w.viewContext()->setCurrentRoomId(9);
        auto* list = static_cast<OperatorListViewImpl*>(OperatorListView::create(w.viewContext(), w.window()));
        list->resize(760, 220);
        w.window()->resize(760, 220);
        w.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window()));
        OperatorTableView* table = list->tableView();
        table->selectRow(1);
        settle();

        const QImage picture = list->grab().toImage();
        QAbstractItemModel* model = table->model();
        QCOMPARE(model->rowCount(), 4);
        QRect rows;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QRect cell = table->visualRect(model->index(row, 0));
            // The viewport has to contain the full cell, so a row that is partly scrolled out or
            // cut off fails, and the message gives its number.
            QVERIFY2(table->viewport()->rect().contains(cell), qPrintable(QString::number(row)));
            rows |= cell;
        }
        // Cell rectangles are relative to the table's viewport, but the picture was grabbed from
        // the whole list, tool bar included, so they are shifted before use.
        const auto inPicture = [&](const QRect& viewportRect) {
            return QRect(table->viewport()->mapTo(list, viewportRect.topLeft()), viewportRect.size());
        };
        // The colour covering the most pixels is taken for the background; text and lines cover
        // too little to win.
        const QColor background = rendering::commonestColour(picture);
        QCOMPARE(rendering::isDark(background), dark);
        const QRect selected(0, table->visualRect(model->index(1, 0)).top(), table->viewport()->width(),
                             table->rowHeight(1));
        // Looks at the selected row's strip across the full viewport width. If the selection
        // weren't drawn, its commonest colour would be the background again.
        QVERIFY(rendering::commonestColour(picture, inPicture(selected)) != background);
        QVERIFY(rendering::saveScreenshot(picture, "operator_list", dark));

        OptionsWidget options(defaultProfile(), nullptr);
        // This widget has no parent to take the palette from, so it is given its own.
        rendering::paintWithPalette(&palette, &options);
        auto* page = static_cast<OperatorListViewOptionsPage*>(OperatorListView::createOptionsPage(&options));
        page->load(false);
        page->resize(420, 360);
        const QImage pagePicture = page->grab().toImage();
        QCOMPARE(rendering::isDark(rendering::commonestColour(pagePicture)), dark);
        // Starting at -1 lets a first box at the very top pass. From then on each box has to begin
        // strictly below the previous one, so boxes on the same line fail.
        int lastTop = -1;
        for (MCheckBox* box : page->checkBoxes()) {
            const QRect inPage(box->mapTo(page, QPoint(0, 0)), box->size());
            QVERIFY2(page->rect().contains(inPage), qPrintable(box->text()));
            // A box narrower than its size hint would cut its text.
            QVERIFY2(box->width() >= box->sizeHint().width(), qPrintable(box->text()));
            QVERIFY(inPage.top() > lastTop);
            lastTop = inPage.top();
        }
        QVERIFY(rendering::saveScreenshot(pagePicture, "operator_list_options_page", dark));
    }
};

OC_TEST_MAIN(TestOperatorListRendering)
#include "tst_OperatorListRendering.moc"
