/*
 * Drives the map's view model through a real view context and model, and reads its announcements
 * from a signal spy. Each test starts with a new context, view model and spy; visitors, rooms and
 * relations are added to the model, some events are emitted by hand, and takeEvent hands out the
 * announcements oldest first. Checks cover the item's fields, the chat marks and the number of
 * events.
 */
#include "InfoPaneFixture.h"

#include "info_pane/impl/GeoLocationMapViewModelImpl.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "model_core/model_events/RoomModelEvents.h"
#include "model_core/model_events/VisitorModelEvents.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace geo_location_map_view_model;
using namespace info_pane_impl;
using namespace info_pane_test;

// What the map learns from its view model: the visitors on the site, and
// one announcement per change of visitors, rooms and the current room.
class TestGeoLocationMapViewModel : public QObject
{
    Q_OBJECT

private:
    // Declared first and so destroyed last, after the context and the spy.
    TemporarySettingsStore m_store;
    std::unique_ptr<ViewContext> m_context;
    // Owned by the context, which is its parent; it dangles after cleanup until the next init.
    GeoLocationMapViewModelImpl* m_viewModel = nullptr;
    std::unique_ptr<QSignalSpy> m_spy;

    // Removes the oldest announcement, so successive calls walk through them in order. With none
    // waiting it returns a default event, whose list sizes then fail the comparison.
    ViewModelUpdatedEvent takeEvent()
    {
        if (m_spy->isEmpty())
            return ViewModelUpdatedEvent();
        return m_spy->takeFirst().first().value<ViewModelUpdatedEvent>();
    }

    // Plain ints, so that a whole row of marks can be compared in one step.
    QList<int> marks(const QList<VisitorItem>& items)
    {
        QList<int> result;
        for (const VisitorItem& item : items)
            result.append(item.m_chatMarkType);
        return result;
    }

private slots:
    void init()
    {
        m_context.reset(createViewContext());
        m_context->model()->visitorPool()->setVisitorMonitoringOn();
        m_viewModel = new GeoLocationMapViewModelImpl(m_context.get(), m_context.get());
        m_spy = std::make_unique<QSignalSpy>(m_viewModel, &GeoLocationMapViewModel::viewModelUpdatedEvent);
    }

    void cleanup()
    {
        // The spy goes first because it listens to the view model, which is deleted with the
        // context.
        m_spy.reset();
        m_context.reset();
    }

    void visitorsAndTheirChanges()
    {
        // Each call causes an announcement of its own: the first takeEvent below is about visitor
        // 1, the second about visitor 2.
        addVisitor(m_context.get(), 1);
        addVisitor(m_context.get(), 2, false);
        const ViewModelUpdatedEvent created = takeEvent();
        QCOMPARE(created.m_createdVisitorItems.size(), 1);
        const VisitorItem item = created.m_createdVisitorItems.first();
        QVERIFY(!item.m_isNull);
        QCOMPARE(item.m_visitorId, 1);
        QCOMPARE(item.m_latitude, 48.1);
        QCOMPARE(item.m_longitude, 11.6);
        QCOMPARE(item.m_currentPage, QStringLiteral("https://shop.example/1"));
        QCOMPARE(item.m_chatMarkType, RegularMark);
        QVERIFY(item.m_isOnSite);
        // An off-site visitor is announced but not listed.
        QVERIFY(!takeEvent().m_createdVisitorItems.first().m_isOnSite);
        // Visitor 2 is off the site, so only visitor 1 is left in the full list.
        QCOMPARE(m_viewModel->visitorItems().size(), 1);
        QVERIFY(!m_viewModel->isVisitorPoolLoading());

        // Adding a known id again counts as an update, not as a second creation.
        addVisitor(m_context.get(), 1);
        QCOMPARE(takeEvent().m_updatedVisitorItems.size(), 1);
        // An event with three empty lists is still one announcement.
        emit m_context->model()->modelEvent(VisitorPoolUpdatedModelEvent({}, {}, {}));
        QCOMPARE(m_spy->size(), 1);
        const ViewModelUpdatedEvent empty = takeEvent();
        QVERIFY(empty.m_createdVisitorItems.isEmpty() && empty.m_updatedVisitorItems.isEmpty()
                && empty.m_deletedVisitorIds.isEmpty());

        MessageCapture capture;
        // No visitor 7 was added, so the lookup in the pool fails: the error is logged and the
        // created list stays empty.
        emit m_context->model()->modelEvent(VisitorPoolUpdatedModelEvent({7}, {}, {}));
        QVERIFY(capture.contains(QtCriticalMsg, "Visitor not found by visitorId=7."));
        QVERIFY(takeEvent().m_createdVisitorItems.isEmpty());
    }

    void chatMarks()
    {
        // Four visitors for four cases: 1 is in the current room, 2 in a talker's room that is not
        // current, 3 in a monitored room, and 4 in none. The expected marks follow in that order.
        for (int id = 1; id <= 4; ++id)
            addVisitor(m_context.get(), id);
        addRoom(m_context.get(), 11);
        addRoom(m_context.get(), 12);
        addRoom(m_context.get(), 13, RoomRelationType::Monitor);
        m_context->model()->visitorToRoomRelations()->setRelations({{1, 11}, {2, 12}, {3, 13}});
        m_context->setCurrentRoomId(11);
        // Gives the event loop a turn, so that work queued by the set-up is done before the marks
        // are read.
        QTest::qWait(0);
        QCOMPARE(marks(m_viewModel->visitorItems()),
                 QList<int>({CurrentChatMark, RegularMark, OtherOperatorsChatMark, RegularMark}));
        // A monitored current room is another operator's chat.
        m_context->setCurrentRoomId(13);
        // Position 2 is visitor 3, whose room 13 is now current. The relation is Monitor, not
        // Talker, so the chat status decides. The cast gives QCOMPARE the same type on both sides.
        QCOMPARE(marks(m_viewModel->visitorItems()).at(2), int(OtherOperatorsChatMark));
    }

    void currentRoomChangeAnnouncesBothVisitors()
    {
        addVisitor(m_context.get(), 1);
        addVisitor(m_context.get(), 2);
        addRoom(m_context.get(), 11);
        addRoom(m_context.get(), 12);
        m_context->model()->visitorToRoomRelations()->setRelations({{1, 11}, {2, 12}});
        m_context->setCurrentRoomId(11);
        QTest::qWait(0);
        // Drops the announcements of the set-up, so that the count below is that of the change
        // from room 11 to room 12 alone.
        m_spy->clear();
        m_context->setCurrentRoomId(12);
        QCOMPARE(m_spy->size(), 1);
        const ViewModelUpdatedEvent event = takeEvent();
        QCOMPARE(event.m_updatedVisitorItems.size(), 2);
        // The visitor of the room left comes first, already with the regular mark; the visitor of
        // the room entered follows.
        QCOMPARE(event.m_updatedVisitorItems.at(0).m_visitorId, 1);
        QCOMPARE(event.m_updatedVisitorItems.at(0).m_chatMarkType, RegularMark);
        QCOMPARE(event.m_updatedVisitorItems.at(1).m_chatMarkType, CurrentChatMark);
    }

    void roomEvents()
    {
        addVisitor(m_context.get(), 1);
        addRoom(m_context.get(), 11);
        m_context->model()->visitorToRoomRelations()->setRelations({{1, 11}});
        QTest::qWait(0);
        m_spy->clear();
        // Emitted by hand while the relation of visitor 1 to room 11 still stands, so the handler
        // finds the visitor and sends one updated item.
        emit m_context->model()->modelEvent(RoomDeletedModelEvent(11));
        QCOMPARE(takeEvent().m_updatedVisitorItems.size(), 1);
        // Room 55 is related to no visitor; the handler's list stays empty and nothing is
        // announced.
        emit m_context->model()->modelEvent(
            RoomRelationTypeChangedModelEvent(55, RoomRelationType::Monitor, RoomRelationType::Talker));
        QCOMPARE(m_spy->size(), 0);
    }
};

OC_TEST_MAIN(TestGeoLocationMapViewModel)
#include "tst_GeoLocationMapViewModel.moc"
