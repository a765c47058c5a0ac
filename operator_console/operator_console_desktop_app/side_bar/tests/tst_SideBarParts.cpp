/*
 * Checks the side bar's building blocks one at a time on bare widgets, without a view context or
 * settings. Each test makes its own host on the stack, which deletes the parts under it when the
 * test ends, so no state passes between tests. Values are set directly on a part and read back
 * from its rows, its copied text or its painted pixels. The tests that open a context menu queue
 * their work on a timer first, because sending the event does not return until the menu has
 * closed.
 */
#include "side_bar/impl/HeaderSwitch.h"
#include "side_bar/impl/RoomDetailsGeneralInfo.h"
#include "side_bar/impl/RoomDetailsInfoWidget.h"
#include "side_bar/impl/RoomDetailsPreChatSurveyInfo.h"
#include "side_bar/impl/RoomDetailsTechnologyInfo.h"
#include "side_bar/impl/RoomDetailsTextLabel.h"

#include "OcTest.h"

#include "qtaux_gui/MPalette.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using namespace side_bar_impl;

// The side bar's building blocks: the text label, the header switch and the
// room details sections.
class TestSideBarParts : public QObject
{
    Q_OBJECT

private:
    using Fields = RoomDetailsPreChatSurveyInfo::Fields;

    // grab() renders the widget into a pixmap, so the widget need not be shown. The point counts
    // pixels of that image, which match widget coordinates at a device pixel ratio of 1.
    static QColor pixelAt(QWidget* widget, const QPoint& point) { return widget->grab().toImage().pixelColor(point); }

    // The texts of the label's context menu at the point, read while it is open.
    static QStringList menuTexts(RoomDetailsTextLabel* label, const QPoint& point)
    {
        QStringList texts;
        // Queued before the event is sent: the menu runs its own event loop, and the timer fires
        // inside it while the popup is open. The list can be captured by reference because this
        // function is still waiting at that time. If no menu opened, the list stays empty.
        QTimer::singleShot(0, label, [&texts] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (const QAction* action : menu->actions()) {
                if (!action->isSeparator())
                    texts.append(action->text());
            }
            // Ends the menu's event loop. Without it sendEvent() below would not return.
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, label->mapToGlobal(point));
        // The event goes to the viewport, the child widget through which a scroll area receives
        // its mouse and menu events.
        QApplication::sendEvent(label->viewport(), &event);
        return texts;
    }

private slots:
    // Only http, https and mailto addresses may be opened. The scheme is compared without regard
    // to case, and an address with no scheme at all is refused like one with another scheme.
    void linkCheck_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("openable");
        QTest::newRow("http") << "http://a.example/" << true;
        QTest::newRow("https upper case") << "HTTPS://a.example/" << true;
        QTest::newRow("mailto") << "mailto:ann@example.com" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("relative") << "secret.txt" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("custom") << "smb://host/share" << false;
    }

    void linkCheck()
    {
        QFETCH(QString, url);
        QFETCH(bool, openable);
        QCOMPARE(RoomDetailsTextLabel::isOpenableLink(QUrl(url)), openable);
    }

    void labelNeverNavigatesNorLoads()
    {
        QWidget host;
        auto* label = new RoomDetailsTextLabel(&host);
        label->setHtml("<p><a href=\"other.html\">go</a><img src=\"file:///etc/hosts\"></p>");
        QVERIFY(!label->openLinks());
        QVERIFY(!label->openExternalLinks());
        // An invalid result means the document gets no data for the image, so nothing is read from
        // the address in the markup.
        QVERIFY(!label->loadResource(QTextDocument::ImageResource, QUrl("file:///etc/hosts")).isValid());
        const QString before = label->toHtml();
        label->setFocus();
        // Tab moves the focus to the link and Return activates it. A text browser that follows its
        // links would now try to load other.html and replace the text, so the unchanged HTML and
        // the empty source show that it stayed put.
        QTest::keyClick(label, Qt::Key_Tab);
        QTest::keyClick(label, Qt::Key_Return);
        QCOMPARE(label->toHtml(), before);
        QVERIFY(label->source().isEmpty());
    }

    void labelGrowsWithItsText()
    {
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        auto* label = new RoomDetailsTextLabel(&host);
        layout->addWidget(label);
        // The narrow width makes the long text wrap.
        host.resize(120, 400);
        host.show();
        label->setPlainText("short");
        QTRY_VERIFY(label->height() > 0);
        // The height of one line is measured in the running style, so the check below does not
        // depend on the font.
        const int oneLine = label->sizeHint().height();
        // Sixty words of five characters each, 300 in all, need well over three lines at this
        // width.
        label->setPlainText(QString("word ").repeated(60));
        QTRY_VERIFY(label->height() > 3 * oneLine);
        // With both hints equal the layout can't squeeze the label below the height of its text,
        // which is why no scroll bar is needed.
        QCOMPARE(label->minimumSizeHint(), label->sizeHint());
        QVERIFY(!label->verticalScrollBar()->isVisible());
    }

    void labelMenuUsesOurWording()
    {
        QWidget host;
        auto* label = new RoomDetailsTextLabel(&host);
        host.resize(300, 100);
        label->resize(300, 100);
        label->setHtml("<p><a href=\"https://a.example/\">link</a> text</p>");
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        label->selectAll();
        const QStringList overLink = menuTexts(label, label->cursorRect(label->textCursor()).topLeft() + QPoint(3, 5));
        // The shortcut follows the text after a tab, but it is not present everywhere, so both
        // forms are accepted.
        QVERIFY2(overLink.contains("&Copy\tCtrl+C") || overLink.contains("&Copy"), qPrintable(overLink.join('|')));
        QVERIFY(overLink.contains("Copy link"));
        QVERIFY(overLink.contains("Select all\tCtrl+A") || overLink.contains("Select all"));
        // Qt's standard wording differs from ours only in the capital A. This finds a standard
        // entry that was left in the menu.
        for (const QString& text : overLink)
            QVERIFY(!text.contains("Select All"));
    }

    // The room's details are rebuilt while the label's menu is open.
    void labelGoesWhileItsMenuIsOpen()
    {
        QWidget host;
        // The guarded pointers turn null when their objects are destroyed, so the test can ask
        // about both after the deletion.
        QPointer<RoomDetailsTextLabel> label = new RoomDetailsTextLabel(&host);
        label->resize(300, 100);
        label->setHtml("<p>text</p>");
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QPointer<QMenu> seen;
        // The timer is tied to the host and not to the label, because the label is destroyed
        // inside the callback.
        QTimer::singleShot(0, &host, [&] {
            seen = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            delete label.data();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), label->mapToGlobal(QPoint(5, 5)));
        // The label is deleted while its own menu handling is still running further up the stack.
        // Returning from this call at all means that code did not touch the label afterwards.
        QApplication::sendEvent(label->viewport(), &event);
        QVERIFY(label.isNull());
        QVERIFY(seen.isNull());
    }

    void headerSwitchGovernsItsBody()
    {
        QWidget host;
        auto* header = new HeaderSwitch("Title", &host);
        auto* body = new QLabel("body", &host);
        // Switched off while there is no body yet. The label stays visible until it is handed
        // over, and setWidget() then has to apply the current state at once.
        header->setChecked(false);
        QVERIFY(!body->isHidden());
        header->setWidget(body);
        QVERIFY(body->isHidden());
        header->setChecked(true);
        QVERIFY(!body->isHidden());
        header->setChecked(false);
        QVERIFY(body->isHidden());
        // The header does not own the body alone: when somebody else deletes it, the header must
        // forget it, so that the next setChecked() does not reach a destroyed widget.
        delete body;
        QVERIFY(header->widget() == nullptr);
        header->setChecked(true);
        QCOMPARE(header->height() > 0 || header->minimumHeight() > 0, true);
    }

    void headerSwitchLineOnlyWhileCollapsed()
    {
        MPalette palette(nullptr);
        QWidget host;
        MPalette::attach(&palette, &host);
        auto* header = new HeaderSwitch("Title", &host);
        header->resize(200, header->minimumHeight());
        header->setChecked(true);
        // A pixel in the last row, where the line is drawn. Expanded, it has the background colour
        // bg3; collapsed, it has the line's colour bg2.
        const QPoint bottomLeft(1, header->height() - 1);
        palette.buildDark(QColor(0x80, 0x80, 0x80));
        // Makes sure the two colours differ in this palette, as otherwise the line could not be
        // told from the background.
        QVERIFY(palette.bg3().rgb() != palette.bg2().rgb());
        QCOMPARE(pixelAt(header, bottomLeft).rgb(), palette.bg3().rgb());
        header->setChecked(false);
        QCOMPARE(pixelAt(header, bottomLeft).rgb(), palette.bg2().rgb());
    }

    void rowSectionsHideWhatIsEmpty()
    {
        QWidget host;
        auto* general = new RoomDetailsGeneralInfo(&host);
        QVERIFY(general->isHidden());
        general->setIpAddress("10.0.0.1");
        general->setHostName("host");
        QVERIFY(!general->isHidden());
        // An empty value hides just its own row. The section stays as long as one row is filled
        // and hides itself when clear() has emptied the last one.
        general->setIpAddress("");
        QVERIFY(general->ipRow()->isHidden());
        QVERIFY(!general->hostRow()->isHidden());
        QCOMPARE(general->toText(), QString("Location {\n\nhost\n\n}"));
        general->clear();
        QVERIFY(general->isHidden());
        // An empty section still writes its title and braces, with no line for a row between them.
        QCOMPARE(general->toText(), QString("Location {\n\n\n}"));

        auto* technology = new RoomDetailsTechnologyInfo(&host);
        technology->setBrowser(QImage(), "Browser <1>");
        technology->setUserAgent("UA");
        // Filled rows are separated by a single line break, and the angle brackets in the
        // browser's name come out as typed.
        QCOMPARE(technology->toText(), QString("Technology {\n\nBrowser <1>\nUA\n\n}"));
    }

    void rowIcons()
    {
        QWidget host;
        auto* general = new RoomDetailsGeneralInfo(&host);
        QVERIFY(!general->locationRow()->iconLabel()->pixmap().isNull());
        // The two rows treat a missing image differently: the location loses the icon it started
        // with, while the referrer below still has one.
        general->setLocation(QImage(), "Somewhere");
        QVERIFY(general->locationRow()->iconLabel()->pixmap().isNull());
        general->setReferrer(QImage(), "");
        QVERIFY(!general->referrerRow()->iconLabel()->pixmap().isNull());
        // The flag is 32 pixels wide, so the width of 16 below shows that it is scaled down to the
        // icon's size.
        QImage flag(32, 20, QImage::Format_ARGB32);
        flag.fill(Qt::red);
        general->setLocation(flag, "Somewhere");
        QCOMPARE(general->locationRow()->iconLabel()->pixmap().width(), 16);
        QCOMPARE(general->locationRow()->iconLabel()->toolTip(), QString("Location"));
    }

    void surveySectionRowsAndCopyBlock()
    {
        QWidget host;
        auto* survey = new RoomDetailsPreChatSurveyInfo(&host);
        QVERIFY(survey->isHidden());
        // Custom fields set before the answers are not compared with them.
        survey->setCustomFields({{"Name:", "Ann"}});
        QCOMPARE(survey->customFieldRowTexts().size(), 1);
        // The space above the custom fields exists only while there are any; it is back to 0 once
        // the list is emptied below.
        QVERIFY(survey->customFieldRowsLayout()->contentsMargins().top() > 0);
        survey->setPreChatSurveyFields({{"Name:", "Ann"}, {"Mail:", "a@b.example"}});
        // Now the answers are known, so the Name pair, equal in both name and value, is dropped
        // and one row remains of the two given.
        survey->setCustomFields({{"Name:", "Ann"}, {"Order:", "7"}});
        QCOMPARE(survey->customFieldRowTexts().size(), 1);
        QCOMPARE(survey->customFieldRowTexts().first(), QString("Order: 7"));
        survey->setCalledFrom("<p>Called from: x</p>");
        QVERIFY(!survey->isHidden());
        // The copied block has the answers first and the called-from line last. The custom field
        // "Order: 7" is still shown at this point but is not part of the copied text.
        QCOMPARE(survey->toText(), QString("Visitor details {\n\nName: Ann\nMail: a@b.example\nCalled from: x\n\n}"));
        survey->setCustomFields({});
        QCOMPARE(survey->customFieldRowsLayout()->contentsMargins().top(), 0);
        survey->clear();
        QVERIFY(survey->isHidden());
        QVERIFY(survey->surveyRowTexts().isEmpty());
    }
};

OC_TEST_MAIN(TestSideBarParts)

#include "tst_SideBarParts.moc"
