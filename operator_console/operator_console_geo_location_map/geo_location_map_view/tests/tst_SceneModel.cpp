/*
 * Checks the scene's state without a thread or any drawing. Commands are pushed on a
 * SceneCommandQueue, SceneCommandHandler takes them off and applies them to a SceneModel, and the
 * later tests call that model directly. Visitor items may share an id, and their list order is
 * kept. Next to them the model holds two lists of running animations, the ripples in
 * navigationItems and the pins in newMarkItems, which follow rules of their own when items change.
 * The visitorItemsUpdated signal is counted throughout.
 */
#include "MapTestFixture.h"

#include "geo_location_map_view/impl/SceneCommand.h"
#include "geo_location_map_view/impl/SceneCommandHandler.h"
#include "geo_location_map_view/impl/SceneCommandQueue.h"
#include "geo_location_map_view/impl/SceneModel.h"

#include "OcTest.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>

using namespace geo_location_map_view_impl;
using namespace geo_map_view_test;

// The scene's state and the commands that change it: which commands wait in
// the queue, the order they run in, and the rules for visitor items.
class TestSceneModel : public QObject
{
    Q_OBJECT

private:
    // A theme told apart by its dot's width.
    static Theme theme(int dotWidth)
    {
        Theme theme;
        theme.m_isNull = false;
        // This constructor leaves the pixels uninitialised, so the tests may rely on the image's
        // size but not on its content.
        theme.m_onSiteDot = QImage(dotWidth, 1, QImage::Format_ARGB32_Premultiplied);
        return theme;
    }

    // List order and repeated ids are kept, so a comparison also checks where each item stands.
    static QList<qint64> ids(const SceneModel& model)
    {
        QList<qint64> ids;
        for (const VisitorItem& item : model.visitorItems())
            ids << item.m_visitorId;
        return ids;
    }

    static QStringList pages(const SceneModel& model)
    {
        QStringList pages;
        for (const VisitorItem& item : model.visitorItems())
            pages << item.m_currentPage;
        return pages;
    }

private slots:
    void queueKeepsTheNewestOfEachKindButUpdates_data()
    {
        QTest::addColumn<QList<int>>("pushed");
        QTest::addColumn<QList<int>>("waiting");
        using C = SceneCommand;
        QTest::newRow("two images") << QList<int>{C::SetGeoMapImage, C::SetGeoMapImage}
                                    << QList<int>{C::SetGeoMapImage};
        // A newer command does not take the place of the old one: the old one is removed and the
        // new one goes to the end, behind the update.
        QTest::newRow("theme, update, theme") << QList<int>{C::SetTheme, C::UpdateVisitors, C::SetTheme}
                                              << QList<int>{C::UpdateVisitors, C::SetTheme};
        // An update carries just a change, so dropping an earlier one would lose visitors; all
        // three have to wait.
        QTest::newRow("three updates") << QList<int>{C::UpdateVisitors, C::UpdateVisitors, C::UpdateVisitors}
                                       << QList<int>{C::UpdateVisitors, C::UpdateVisitors, C::UpdateVisitors};
        // Step by step, the second SetVisitors, SetTheme and SetGeoMapImage each remove their
        // predecessor and queue up last, which leaves the single update in front.
        QTest::newRow("every kind twice")
            << QList<int>{C::SetVisitors, C::SetGeoMapImage, C::SetTheme, C::UpdateVisitors,
                          C::SetVisitors, C::SetTheme, C::SetGeoMapImage}
            << QList<int>{C::UpdateVisitors, C::SetVisitors, C::SetTheme, C::SetGeoMapImage};
    }

    void queueKeepsTheNewestOfEachKindButUpdates()
    {
        QFETCH(QList<int>, pushed);
        QFETCH(QList<int>, waiting);
        SceneCommandQueue queue;
        for (int type : pushed)
            queue.push(new SceneCommand(type));
        QCOMPARE(queue.types(), waiting);
        for (int type : waiting) {
            // The queue owns what was pushed until take hands it over; from then on the caller has
            // to delete it.
            std::unique_ptr<SceneCommand> taken(queue.take());
            QCOMPARE(taken->type(), type);
        }
        // An empty queue answers with a null pointer, which is how a caller knows that it is done.
        QVERIFY(queue.take() == nullptr);
    }

    void handlerRunsWaitingCommandsInOrder()
    {
        SceneCommandQueue queue;
        SceneModel model(nullptr);
        SceneCommandHandler handler(&queue, &model, nullptr);
        queue.push(new SetThemeCommand(theme(3)));
        queue.push(new UpdateVisitorsCommand({visitor(1, 10, 10, "a")}, {}, {}, 0));
        queue.push(new UpdateVisitorsCommand({}, {visitor(1, 10, 10, "b")}, {}, 0));
        queue.push(new SetThemeCommand(theme(5)));
        // A bare command of type 9 must come off the queue like the others and leave the results
        // checked below as they are.
        queue.push(new SceneCommand(9));
        handler.executeQueuedCommands();
        QVERIFY(queue.take() == nullptr);
        QCOMPARE(model.theme().m_onSiteDot.width(), 5);
        QCOMPARE(pages(model), QStringList{"b"});
        // The second update changes the page from "a" to "b", which starts one ripple; creating
        // the visitor started none.
        QCOMPARE(model.navigationItems().size(), 1);

        // Created, updated, then deleted, within one command.
        queue.push(new UpdateVisitorsCommand({visitor(2, 1, 1, "x")}, {visitor(2, 1, 1, "y")}, {1}, 0));
        handler.executeQueuedCommands();
        QCOMPARE(ids(model), QList<qint64>{2});
        // Page "y" shows that creations run before updates: the other way round the update would
        // meet an unknown id, be ignored and leave "x".
        QCOMPARE(pages(model), QStringList{"y"});
    }

    void addedItems()
    {
        SceneModel model(nullptr);
        QSignalSpy updated(&model, &SceneModel::visitorItemsUpdated);
        model.addVisitorItems({}, 600);
        // An empty list changes nothing and is not announced.
        QCOMPARE(updated.size(), 0);

        // No geo location: skipped, and still announced.
        model.addVisitorItems({visitor(1, 0.0, 0.0)}, 600);
        QCOMPARE(updated.size(), 1);
        QVERIFY(model.visitorItems().isEmpty());
        QVERIFY(model.newMarkItems().isEmpty());

        // Latitude 0 alone is a valid place: an item counts as having no location when both values
        // are 0. The repeated id 2 is stored twice, and each of the three items gets a pin.
        model.addVisitorItems({visitor(2, 0.0, 5.0), visitor(3, 50, 8), visitor(2, 0.0, 5.0)}, 600);
        QCOMPARE(updated.size(), 2);
        QCOMPARE(ids(model), (QList<qint64>{2, 3, 2}));
        QCOMPARE(model.newMarkItems().size(), 3);
        QCOMPARE(model.newMarkItems().at(1).m_frameCount, 600);
        QCOMPARE(model.newMarkItems().at(1).m_latitude, 50.0);

        // While the visitor list loads: stored, no pins.
        model.addVisitorItems({visitor(4, 1, 1)}, 0);
        // A frame count of 0 stores the item without a pin, so the list grows to four while the
        // pins stay at three.
        QCOMPARE(ids(model).size(), 4);
        QCOMPARE(model.newMarkItems().size(), 3);
    }

    void updatedAndRemovedItems()
    {
        SceneModel model(nullptr);
        // Visitor 3 is at 0, 0 and is skipped, so the list starts as 1, 2, 1.
        model.addVisitorItems({visitor(1, 1, 1, "p"), visitor(2, 2, 2, "p"), visitor(1, 1, 1, "p"),
                               visitor(3, 0, 0, "p")},
                              0);
        QSignalSpy updated(&model, &SceneModel::visitorItemsUpdated);

        // Every item of the id is overwritten, each with a ripple at the new
        // place; an id skipped at creation stays unknown.
        model.updateVisitorItems({visitor(1, 7, 8, "q"), visitor(3, 40, 40, "q")});
        QCOMPARE(updated.size(), 1);
        QCOMPARE(pages(model), (QStringList{"q", "p", "q"}));
        QCOMPARE(model.navigationItems().size(), 2);
        QCOMPARE(model.navigationItems().at(0).m_latitude, 7.0);

        // Same page: overwritten and announced, no ripple; a page differing
        // only in letter case is another page.
        model.updateVisitorItems({visitor(2, 0, 0, "p", geo_location_map_view_model::RegularMark)});
        // An update may move an item to 0, 0, unlike addVisitorItems, which skips such an item.
        QCOMPARE(updated.size(), 2);
        QCOMPARE(model.navigationItems().size(), 2);
        QCOMPARE(model.visitorItems().at(1).m_chatMarkType, geo_location_map_view_model::RegularMark);
        QCOMPARE(model.visitorItems().at(1).m_latitude, 0.0);
        model.updateVisitorItems({visitor(2, 0, 0, "P")});
        QCOMPARE(model.navigationItems().size(), 3);

        // An id that is not in the list is ignored by update and removal alike, without an
        // announcement: the count stays at 3.
        model.updateVisitorItems({visitor(9, 1, 1, "z")});
        model.removeVisitorItems({9});
        QCOMPARE(updated.size(), 3);

        // Removal takes every item of the id; later updates still find the
        // items that moved up.
        model.removeVisitorItems({1});
        QCOMPARE(updated.size(), 4);
        QCOMPARE(ids(model), QList<qint64>{2});
        model.addVisitorItems({visitor(5, 5, 5, "a")}, 0);
        // The removal moved visitor 2 from index 1 to 0, and visitor 5 came in behind it. The
        // update has to find both at their present places, not at remembered ones.
        model.updateVisitorItems({visitor(5, 5, 5, "b"), visitor(2, 2, 2, "c")});
        QCOMPARE(pages(model), (QStringList{"c", "b"}));
        // Two ripples of visitor 1, one of visitor 2 and two new ones make five: removing a
        // visitor does not end its running ripples.
        QCOMPARE(model.navigationItems().size(), 5);
    }

    // Coordinates are any float text the server sends: a visitor is marked
    // only at a place on the globe, by every way an item comes in.
    void onlyPlacesOnTheGlobeAreMarked_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<bool>("marked");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        // The limits themselves are on the globe: 90 and 180 are marked, 90.001 and -180.001 are
        // not.
        QTest::newRow("north-east corner") << 90.0 << 180.0 << true;
        QTest::newRow("south-west corner") << -90.0 << -180.0 << true;
        // Every ordered comparison with NaN is false, so a check that merely rejects values below
        // or above the limits would let it through.
        QTest::newRow("nan latitude") << nan << 10.0 << false;
        QTest::newRow("nan longitude") << 10.0 << nan << false;
        QTest::newRow("inf latitude") << inf << 10.0 << false;
        QTest::newRow("-inf longitude") << 10.0 << -inf << false;
        QTest::newRow("1e30 latitude") << 1e30 << 10.0 << false;
        // This value still fits a float and is finite, so a test for infinity alone would not
        // catch it.
        QTest::newRow("3e38 longitude") << 10.0 << 3e38 << false;
        QTest::newRow("-3e38 latitude") << -3e38 << 10.0 << false;
        QTest::newRow("just past a pole") << 90.001 << 10.0 << false;
        QTest::newRow("just past the date line") << 10.0 << -180.001 << false;
    }

    void onlyPlacesOnTheGlobeAreMarked()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(bool, marked);
        // Visitor 2 is valid in each row: a bad neighbour in the same call must not take it along.
        const QList<qint64> kept = marked ? QList<qint64>{1, 2} : QList<qint64>{2};

        SceneModel full(nullptr);
        full.setVisitorItems({visitor(1, latitude, longitude), visitor(2, 5, 5)});
        QCOMPARE(ids(full), kept);

        SceneModel added(nullptr);
        added.addVisitorItems({visitor(1, latitude, longitude), visitor(2, 5, 5)}, 600);
        QCOMPARE(ids(added), kept);
        QCOMPARE(added.newMarkItems().size(), kept.size());

        // A visitor whose place can no longer be marked loses its marks.
        SceneModel updated(nullptr);
        // Visitor 1 is listed on both sides of visitor 2, so losing its place has to remove two
        // separate items.
        updated.addVisitorItems({visitor(1, 5, 5, "a"), visitor(2, 5, 5), visitor(1, 5, 5, "a")}, 0);
        QSignalSpy announced(&updated, &SceneModel::visitorItemsUpdated);
        updated.updateVisitorItems({visitor(1, latitude, longitude, "b")});
        // There is one announcement whether the items are overwritten or removed.
        QCOMPARE(announced.size(), 1);
        QCOMPARE(ids(updated), marked ? (QList<qint64>{1, 2, 1}) : QList<qint64>{2});
        // The page changes from "a" to "b" in every row, yet a ripple starts just where the place
        // can be marked: two for the two items, or none.
        QCOMPARE(updated.navigationItems().size(), marked ? 2 : 0);
        updated.updateVisitorItems({visitor(2, 6, 6)});
        // Once both items of visitor 1 are gone, visitor 2 has moved from index 1 to 0, and the
        // update must still reach it.
        QCOMPARE(updated.visitorItems().at(marked ? 1 : 0).m_latitude, 6.0);
    }

    void fullListReplacesItemsOnly()
    {
        SceneModel model(nullptr);
        model.addVisitorItems({visitor(1, 1, 1, "a")}, 20);
        model.updateVisitorItems({visitor(1, 1, 1, "b")});
        QSignalSpy updated(&model, &SceneModel::visitorItemsUpdated);
        // A full list keeps visitor 7 at 0, 0, where addVisitorItems would skip it.
        model.setVisitorItems({visitor(7, 0, 0, "x"), visitor(8, 3, 3, "y")});
        QCOMPARE(updated.size(), 1);
        QCOMPARE(ids(model), (QList<qint64>{7, 8}));
        // The ripple and the pin of visitor 1 run on although the visitor is no longer in the
        // list.
        QCOMPARE(model.navigationItems().size(), 1);
        QCOMPARE(model.newMarkItems().size(), 1);
        // Updates must find ids from the new list as well, not just those added one by one.
        model.updateVisitorItems({visitor(7, 0, 0, "z")});
        QCOMPARE(pages(model), (QStringList{"z", "y"}));

        // A theme alone announces nothing.
        model.setTheme(theme(4));
        // The two announcements are those of the full list and of the update after it.
        QCOMPARE(updated.size(), 2);
    }
};

OC_TEST_MAIN(TestSceneModel)
#include "tst_SceneModel.moc"
