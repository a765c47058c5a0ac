/*
 * Exercises a message box through its public calls: the default button, who owns the widgets
 * handed to it, the HTML it shows, how it grows with its text, and which links it lets through to
 * the desktop. Each test builds its own box, so no box state carries over from one to the next.
 * Deletion is observed through QPointer, which turns null when its object dies. The URL handlers
 * set through QDesktopServices are process-wide, so the test that sets them also unsets them.
 */
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/message_box/MMessageBox.h"

#include "qtaux_gui/MPalette.h"

#include "OcTest.h"
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tst_mmessage_box_cpp {

// Receives the links the desktop would open.
class LinkCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // QDesktopServices looks this slot up by the name "open" and passes it the URL, so the name
    // and the single QUrl argument have to stay as they are.
    void open(const QUrl& url) { opened << url; }
};

} // namespace tst_mmessage_box_cpp

class TestMMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void newBoxHasOk();
    void okClosesAndDeletes();
    void setButtons();
    void setWidgetsMargins();
    void htmlDocument();
    void toHtmlEscapes();
    void longTextGrows();
    void onlyWebAndMailLinksOpen();
};

void TestMMessageBox::newBoxHasOk()
{
    MMessageBox box;
    // Closing a widget with this attribute deletes it, so a box on the stack, as here, must not be
    // closed by the test.
    QVERIFY(box.testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(box.textBrowser()->sizeHint(), QSize(0, 0));
    QCOMPARE(box.buttons().size(), 1);
    auto* ok = qobject_cast<MButton*>(box.buttons().first());
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("Ok"));
    // Centred: a stretch on each side of the buttons.
    QHBoxLayout* row = box.buttonsLayout();
    QCOMPARE(row->count(), 3);
    QVERIFY(row->itemAt(0)->spacerItem());
    QCOMPARE(row->itemAt(1)->widget(), ok);
    QVERIFY(row->itemAt(2)->spacerItem());
}

void TestMMessageBox::okClosesAndDeletes()
{
    QPointer<MMessageBox> box = new MMessageBox;
    box->show();
    qobject_cast<MButton*>(box->buttons().first())->click();
    // Delete-on-close goes through deleteLater(), so the pointer turns null once the event loop
    // has run; QTRY_VERIFY keeps it running while it waits.
    QTRY_VERIFY(box.isNull());
}

void TestMMessageBox::setButtons()
{
    MMessageBox box;
    QPointer<QWidget> ok = box.buttons().first();
    box.setButtons({});
    // No event loop runs between the call and this check, so setButtons() has to delete the old
    // buttons directly; with deleteLater() the pointer would still be set.
    QVERIFY(ok.isNull());
    // With an empty list just the two stretches stay in the row.
    QCOMPARE(box.buttonsLayout()->count(), 2);

    // The buttons start without a parent; setButtons() makes the box their parent, and replacing
    // them later deletes them.
    auto* yes = new MButton(QStringLiteral("Yes"), nullptr);
    auto* no = new MButton(QStringLiteral("No"), nullptr);
    box.setButtons({yes, no});
    QCOMPARE(yes->parentWidget(), &box);
    // Index 0 is the leading stretch, so the buttons start at 1, in the order of the list.
    QCOMPARE(box.buttonsLayout()->itemAt(1)->widget(), yes);
    QCOMPARE(box.buttonsLayout()->itemAt(2)->widget(), no);
    QPointer<QWidget> guard = yes;
    box.setButtons({new MButton(QStringLiteral("Retry"), nullptr)});
    QVERIFY(guard.isNull());
    auto* main = static_cast<QVBoxLayout*>(box.layout());
    QCOMPARE(main->itemAt(main->count() - 1)->layout(), box.buttonsLayout());
    // Three setButtons() calls have gone by. The button row must still be the last of five items,
    // so a call may neither append a second row nor leave an old one behind.
    QCOMPARE(main->count(), 5);
}

void TestMMessageBox::setWidgetsMargins()
{
    MMessageBox box;
    // The margins depend on the content: zero while the area is empty, so that it takes no room,
    // and 10 at the left, right and bottom once a widget is in it.
    QCOMPARE(box.widgetsLayout()->contentsMargins(), QMargins());
    auto* label = new QLabel(QStringLiteral("extra"));
    box.setWidgets({label});
    QCOMPARE(label->parentWidget(), &box);
    QCOMPARE(box.widgetsLayout()->contentsMargins(), QMargins(10, 0, 10, 10));
    QPointer<QLabel> guard = label;
    box.setWidgets({});
    QVERIFY(guard.isNull());
    QCOMPARE(box.widgetsLayout()->contentsMargins(), QMargins());
}

void TestMMessageBox::htmlDocument()
{
    MPalette palette;
    palette.buildDark(QColor(0x80, 0x80, 0x80));
    QWidget owner;
    // Attached before the box gets its text, because the link colour is written into the document
    // by setText(). The box finds the palette through its parent.
    MPalette::attach(&palette, &owner);
    auto* box = new MMessageBox(&owner);
    box->setText(QStringLiteral("<b>Bold</b> and <a href=\"https://example.com\">a link</a>"));
    QTextBrowser* browser = box->textBrowser();
    QCOMPARE(browser->toPlainText(), QStringLiteral("Bold and a link"));
    const QString html = browser->toHtml();
    // QTextDocument writes bold out as a font-weight style, not as the b tag that went in.
    QVERIFY(html.contains(QStringLiteral("font-weight")));
    // The link colour of the governing palette, as it was when set.
    QCOMPARE(palette.link().name(), QStringLiteral("#54a9f3"));
    QVERIFY(html.contains(QStringLiteral("#54a9f3")));
}

void TestMMessageBox::toHtmlEscapes()
{
    QCOMPARE(MMessageBox::toHtml(QStringLiteral("<script>x</script> & \"q\"\nline 2")),
             QStringLiteral("&lt;script&gt;x&lt;/script&gt; &amp; &quot;q&quot;<br>line 2"));
    MMessageBox box;
    // setText() reads its argument as HTML, so plain text has to pass through toHtml() first; the
    // tags then show as typed characters.
    box.setText(MMessageBox::toHtml(QStringLiteral("Visitor <b>name</b>")));
    QCOMPARE(box.textBrowser()->toPlainText(), QStringLiteral("Visitor <b>name</b>"));
}

void TestMMessageBox::longTextGrows()
{
    MMessageBox box;
    // 27 characters 40 times make 1080, enough to wrap into many lines at a width of 400.
    box.setText(QString(QStringLiteral("A long message that wraps. ")).repeated(40));
    box.resize(400, 100);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTRY_VERIFY(box.height() >= box.textBrowser()->sizeHint().height());
    const int narrowHeight = box.textBrowser()->sizeHint().height();
    box.resize(800, box.height());
    // At twice the width the text needs fewer lines, so the preferred height must drop. It is
    // computed from the current width, not kept from the first layout.
    QTRY_VERIFY(box.textBrowser()->sizeHint().height() < narrowHeight);
    QCOMPARE(box.textBrowser()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TestMMessageBox::onlyWebAndMailLinksOpen()
{
    using namespace tst_mmessage_box_cpp;
    LinkCatcher catcher;
    const QStringList schemes{"http", "https", "mailto", "file", "javascript"};
    // The unwanted schemes are caught too: a file or javascript link that got through would show
    // up in the list instead of reaching the desktop.
    for (const QString& scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    MMessageBox box;
    for (const char* link : {"https://example.com/a", "mailto:help@example.com", "file:///etc/passwd",
                             "javascript:alert(1)", "http://example.com/b"})
        emit box.textBrowser()->anchorClicked(QUrl(QString::fromLatin1(link)));
    // Unset before the comparison, because a failing QCOMPARE returns at once and would leave
    // handlers pointing at a catcher that is gone from the stack.
    for (const QString& scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
    QCOMPARE(catcher.opened,
             (QList<QUrl>{QUrl("https://example.com/a"), QUrl("mailto:help@example.com"), QUrl("http://example.com/b")}));
}

OC_TEST_MAIN(TestMMessageBox)
#include "tst_MMessageBox.moc"
