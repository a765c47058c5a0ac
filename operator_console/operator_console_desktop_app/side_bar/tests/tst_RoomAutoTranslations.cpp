/*
 * Tests the room translation widget against a model whose network records the commands sent. Each
 * test builds a fresh context and widget, prepares rooms with translation settings and selects one
 * as current. The checks compare both what the widget shows and which commands went out, because
 * showing a room's state must not be mistaken for a change by the operator.
 */
#include "SideBarFixture.h"

#include "side_bar/impl/RoomAutoTranslationsConfigurationWidget.h"

#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_middle/mcombo_box/MComboBox.h"
#include "model_core/model_entities/RoomTranslationLanguageCodeRegistry.h"

#include <QStandardItemModel>
#include <QTest>

#include <memory>

using namespace side_bar_test;
using namespace side_bar_impl;

class TestRoomAutoTranslations : public QObject
{
    Q_OBJECT

private:
    // Declared first so that it exists before the context and is destroyed after it.
    TemporarySettingsStore m_store;
    std::unique_ptr<ViewContext> m_context;
    std::unique_ptr<QWidget> m_host;
    // Owned by m_host, so it dangles between cleanup() and the next init().
    RoomAutoTranslationsConfigurationWidget* m_widget = nullptr;

    ViewContext* context() { return m_context.get(); }
    // Taking the commands also empties the record, so each check sees what was sent since the
    // previous one.
    QStringList sent() { return networkOf(context())->takeCommands(); }
    static RoomTranslationLanguageCodeRegistry* registry() { return RoomTranslationLanguageCodeRegistry::instance(); }

    // The settings are in place before the room becomes current, so selecting it is what the
    // widget reacts to.
    Room* roomWith(qint64 roomId, bool available, bool on, const QString& code)
    {
        Room* room = addRoom(context(), roomId);
        room->setTranslationSettings(RoomTranslationSettings(available, on, code));
        return room;
    }

private slots:
    void init()
    {
        m_context.reset(createViewContext());
        m_host = std::make_unique<QWidget>();
        m_widget = new RoomAutoTranslationsConfigurationWidget(context(), m_host.get());
    }

    void cleanup()
    {
        // The widget works on the context, so its host has to go first.
        m_host.reset();
        m_context.reset();
    }

    void showingNeverSends()
    {
        // No room is current yet: the widget is disabled and the list stands on the placeholder at
        // index 0.
        QVERIFY(!m_widget->isEnabled());
        QCOMPARE(m_widget->languageList()->currentIndex(), 0);
        roomWith(1, true, true, "de");
        roomWith(2, false, false, "fr");
        roomWith(3, true, true, "");
        context()->setCurrentRoomId(1);
        QVERIFY(m_widget->isEnabled());
        QCOMPARE(m_widget->languageList()->currentText(), registry()->languageNameByCode("de"));
        QVERIFY(m_widget->translationSwitch()->isChecked());
        QVERIFY(m_widget->translationSwitch()->isEnabled());

        // Translation not available: disabled, the old view stays.
        context()->setCurrentRoomId(2);
        // Room 2 has "fr", but the list still reads the name for "de" from room 1, which shows
        // that an unavailable room is not loaded into the view.
        QVERIFY(!m_widget->isEnabled());
        QCOMPARE(m_widget->languageList()->currentText(), registry()->languageNameByCode("de"));

        // No language: the placeholder, the switch shows its state but is off limits.
        context()->setCurrentRoomId(3);
        QCOMPARE(m_widget->languageList()->currentIndex(), 0);
        QVERIFY(m_widget->translationSwitch()->isChecked());
        QVERIFY(!m_widget->translationSwitch()->isEnabled());
        // One check at the end covers all three room switches.
        QCOMPARE(sent(), QStringList());
    }

    void placeholderCannotBePicked()
    {
        auto* model = qobject_cast<QStandardItemModel*>(m_widget->languageList()->model());
        QVERIFY(model);
        // The item is disabled in the list's model, so the operator cannot select it, while code
        // can still show it.
        QVERIFY(!model->item(0)->isEnabled());
        QCOMPARE(model->item(0)->text(), QString("-- Not detected --"));
        // The extra one is the placeholder. The count is compared with the registry and not with a
        // fixed number, so added languages do not break it.
        QCOMPARE(m_widget->languageList()->count(), registry()->availableLanguageNames().size() + 1);
    }

    void operatorChangesSendBothValues()
    {
        roomWith(1, true, false, "de");
        context()->setCurrentRoomId(1);
        m_widget->languageList()->setCurrentText(registry()->languageNameByCode("fr"));
        // The arguments are the room, the language code and the switch as 0 or 1. Changing the
        // language sends the untouched switch along as 0, and the switch below in turn sends "fr"
        // again.
        QCOMPARE(sent(), QStringList({"CHANGE_ROOM_TRANSLATION_SETTINGS(1,fr,0)"}));
        m_widget->translationSwitch()->setChecked(true);
        QCOMPARE(sent(), QStringList({"CHANGE_ROOM_TRANSLATION_SETTINGS(1,fr,1)"}));
    }

    void settingsEventsOfTheCurrentRoomOnly()
    {
        Room* first = roomWith(1, true, false, "de");
        Room* second = roomWith(2, true, false, "de");
        context()->setCurrentRoomId(1);
        // Room 2 is not current, so its change must leave the switch off; the same change on room
        // 1 then has to show.
        second->setTranslationSettings(RoomTranslationSettings(true, true, "fr"));
        QVERIFY(!m_widget->translationSwitch()->isChecked());
        first->setTranslationSettings(RoomTranslationSettings(true, true, "fr"));
        QVERIFY(m_widget->translationSwitch()->isChecked());
        QCOMPARE(m_widget->languageList()->currentText(), registry()->languageNameByCode("fr"));
        // Settings that arrive from the model update the controls without being sent back as a
        // command.
        QCOMPARE(sent(), QStringList());
    }

    void newLanguageRefillsAndReselects()
    {
        roomWith(1, true, true, "de");
        context()->setCurrentRoomId(1);
        registry()->addLanguageCode("qq");
        // The placeholder shifts each language by one. If "QQ" were missing from both, the left
        // side would be -1 and the right side 0, so the check would still fail.
        QCOMPARE(m_widget->languageList()->findText("QQ"), registry()->availableLanguageNames().indexOf("QQ") + 1);
        // The refill must restore the selection by language, since a new entry can move the others
        // to different indexes, and must do so without sending anything.
        QCOMPARE(m_widget->languageList()->currentText(), registry()->languageNameByCode("de"));
        QCOMPARE(sent(), QStringList());
    }
};

OC_TEST_MAIN(TestRoomAutoTranslations)

#include "tst_RoomAutoTranslations.moc"
