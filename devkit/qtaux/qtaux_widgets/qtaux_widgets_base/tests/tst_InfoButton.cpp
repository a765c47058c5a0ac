/*
 * Checks a button that opens a panel with an explanatory text above and to the left of itself, and
 * the ways that panel goes away again. InfoFixture puts the button in a window and looks the panel
 * up among the window's children. Opening and deletion run through the event loop, so tests poll
 * for them with QTRY_VERIFY and hold the panel in a QPointer, which turns null on deletion.
 * Following the button and hiding are checked at once, without polling.
 */
#include "qtaux_widgets_base/info_button/InfoButton.h"
#include "qtaux_widgets_base/info_button/InfoButtonOverlay_p.h"
#include "qtaux_widgets_base/info_button/impl/InfoButtonStyle.h"

#include "qtaux_glyphs/Glyphs.h"
#include "WidgetTestUtil.h"

#include "OcTest.h"
#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <memory>

namespace tst_info_button_cpp {

class ConstantHeight : public QWidget
{
public:
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int) const override { return 100; }
};

// Takes the place of the desktop's URL handling. The handler is called by the name of its method,
// so open has to stay a slot.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }
};

struct InfoFixture
{
    QWidget window;
    // Owned by the window as its child, so a test may delete it early without a second deletion
    // later.
    InfoButton* button;

    explicit InfoFixture(const QPoint& buttonPosition = QPoint(300, 200))
    {
        window.resize(500, 400);
        button = new InfoButton(QStringLiteral("Explains the <b>option</b> beside it."), &window);
        button->move(buttonPosition);
        window.show();
    }

    // Searches anew on each call, so it gives null before the panel is created and after it is
    // deleted.
    InfoButtonOverlay* overlay() const { return window.findChild<InfoButtonOverlay*>(); }

    void open()
    {
        widget_test_util::click(button);
        QTRY_VERIFY(overlay() && overlay()->isVisible());
    }
};

} // namespace tst_info_button_cpp

using tst_info_button_cpp::InfoFixture;

class TestInfoButton : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void infoText();
    void sizeForAspectRatio();
    void sizeForAspectRatioFailures();
    void clickOpensPanelAboveLeft();
    void panelNearTopLeftKeepsMargin();
    void pressesCloseThePanel();
    void panelFollowsTheButton();
    void panelGoesWithTheButton();
    void panelClosesWhenTheButtonLeavesItsWindow();
    void linkOpensAndCloses();
};

void TestInfoButton::construction()
{
    InfoButton button;
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    // QCOMPARE needs the same type on both sides, hence the cast to the base class.
    QCOMPARE(button.buttonStyle(), static_cast<MButtonStyleBase*>(InfoButtonStyle::instance()));
    QVERIFY(button.svgIcon() == Glyphs::information());
    QCOMPARE(button.sizeHint(), QSize(20, 20));
    QVERIFY(button.infoText().isEmpty());
}

void TestInfoButton::infoText()
{
    InfoButton button(QStringLiteral("one"), nullptr);
    QCOMPARE(button.infoText(), QStringLiteral("one"));
    button.setInfoText(QStringLiteral("two"));
    QCOMPARE(button.infoText(), QStringLiteral("two"));
    button.clearInfoText();
    QVERIFY(button.infoText().isEmpty());
}

void TestInfoButton::sizeForAspectRatio()
{
    QLabel label(QStringLiteral("A short explanation of the option that sits beside this button, in a few words."));
    label.setWordWrap(true);
    const QSize size = InfoButtonOverlay::sizeForAspectRatio(2.0, &label);
    // Text wraps in whole lines, so the height changes in steps and the ratio can only come near
    // 2.0.
    QVERIFY2(qAbs(double(size.width()) / size.height() - 2.0) < 0.6, qPrintable(QString("%1x%2").arg(size.width()).arg(size.height())));
    // The height must be the one the label asks for at that width, or text would be cut off or
    // space left over.
    QCOMPARE(label.heightForWidth(size.width()), size.height());

    tst_info_button_cpp::ConstantHeight constant;
    const QSize constantSize = InfoButtonOverlay::sizeForAspectRatio(2.0, &constant);
    QCOMPARE(constantSize.height(), 100);
    QVERIFY2(qAbs(constantSize.width() - 200) <= 25, qPrintable(QString::number(constantSize.width())));
}

void TestInfoButton::sizeForAspectRatioFailures()
{
    QWidget plain;
    // The expected message has to be announced before the call. The test also fails if the message
    // does not come.
    QTest::ignoreMessage(QtCriticalMsg, "The target must implement QWidget::hasHeightForWidth");
    QCOMPARE(InfoButtonOverlay::sizeForAspectRatio(2.0, &plain), QSize(-1, -1));
    // Claims a height for each width but returns 0, with which no ratio can be formed. The answer
    // is the same invalid size as for a widget without the rule.
    class ZeroHeight : public QWidget
    {
    public:
        bool hasHeightForWidth() const override { return true; }
        int heightForWidth(int) const override { return 0; }
    } zero;
    QTest::ignoreMessage(QtCriticalMsg, "Wrong QWidget::heightForWidth(): 0");
    QCOMPARE(InfoButtonOverlay::sizeForAspectRatio(2.0, &zero), QSize(-1, -1));
}

void TestInfoButton::clickOpensPanelAboveLeft()
{
    InfoFixture f;
    QSignalSpy clicked(f.button, &QAbstractButton::clicked);
    widget_test_util::click(f.button);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!f.overlay()); // opens after the click's events are handled
    QTRY_VERIFY(f.overlay() && f.overlay()->isVisible());
    const QRect geometry = f.overlay()->geometry();
    // The anchor lies a third of the way into the button. For a side of 20 that is qRound(6.67) =
    // 7, so a button at (300, 200) gives (307, 207).
    const QPoint anchor = f.button->pos() + QPoint(qRound(f.button->width() / 3.0), qRound(f.button->height() / 3.0));
    // QRect::bottomRight is the last pixel inside the rectangle, so one is added in each direction
    // to get the true corner.
    QCOMPARE(geometry.bottomRight() + QPoint(1, 1), anchor);
    QCOMPARE(f.overlay()->parentWidget(), &f.window);
    QCOMPARE(f.overlay()->findChild<QLabel*>()->text(), f.button->infoText());
    QVERIFY(geometry.width() > geometry.height());
}

void TestInfoButton::panelNearTopLeftKeepsMargin()
{
    InfoFixture f(QPoint(10, 10));
    f.open();
    // The button is too near the corner for a full panel. The top left stops at a margin of 4
    // while the lower right stays on the anchor, so the size gives way: an anchor of (17, 17)
    // leaves 13 by 13 pixels.
    QCOMPARE(f.overlay()->geometry().topLeft(), QPoint(4, 4));
    const QPoint anchor = f.button->pos() + QPoint(qRound(f.button->width() / 3.0), qRound(f.button->height() / 3.0));
    QCOMPARE(f.overlay()->geometry().bottomRight() + QPoint(1, 1), anchor);
}

void TestInfoButton::pressesCloseThePanel()
{
    InfoFixture f;
    f.open();
    QPointer<InfoButtonOverlay> overlay = f.overlay();
    auto* label = overlay->findChild<QLabel*>();
    widget_test_util::press(label, Qt::LeftButton, QPoint(5, 5));
    // Lets queued events run before checking that a press on the text has not closed the panel.
    QCoreApplication::processEvents();
    QVERIFY(overlay);
    widget_test_util::release(label, Qt::LeftButton, QPoint(5, 5));

    widget_test_util::press(overlay, Qt::LeftButton, QPoint(1, 1)); // its own margin
    QTRY_VERIFY(overlay.isNull());

    f.open();
    overlay = f.overlay();
    // Near the lower left corner of the 500 by 400 window, well away from button and panel.
    widget_test_util::press(&f.window, Qt::LeftButton, QPoint(5, 390)); // anywhere outside
    QTRY_VERIFY(overlay.isNull());
}

void TestInfoButton::panelFollowsTheButton()
{
    InfoFixture f;
    f.open();
    // The panel must have moved by the time this call returns, as no events are processed before
    // the check.
    f.button->move(350, 250);
    const QPoint anchor = f.button->pos() + QPoint(qRound(f.button->width() / 3.0), qRound(f.button->height() / 3.0));
    QCOMPARE(f.overlay()->geometry().bottomRight() + QPoint(1, 1), anchor);
}

void TestInfoButton::panelGoesWithTheButton()
{
    InfoFixture f;
    f.open();
    QPointer<InfoButtonOverlay> overlay = f.overlay();
    delete f.button;
    // Hidden at once, though the object itself is deleted later from the event loop.
    QVERIFY(overlay->isHidden());
    QTRY_VERIFY(overlay.isNull());
}

void TestInfoButton::panelClosesWhenTheButtonLeavesItsWindow()
{
    // The button sits in a pane that then becomes a window of its own, as a
    // docked pane does when it is undocked.
    QWidget window;
    window.resize(500, 400);
    auto* pane = new QWidget(&window);
    pane->setGeometry(100, 100, 300, 200);
    auto* button = new InfoButton(QStringLiteral("Explains the option beside it."), pane);
    button->move(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    widget_test_util::click(button);
    QTRY_VERIFY(window.findChild<InfoButtonOverlay*>() && window.findChild<InfoButtonOverlay*>()->isVisible());
    QPointer<InfoButtonOverlay> overlay = window.findChild<InfoButtonOverlay*>();

    // The next line takes the pane away from its parent, so nothing else would delete it. Declared
    // after the window, it is destroyed before it.
    std::unique_ptr<QWidget> undocked(pane);
    // Changing the parent hides a widget, so it has to be shown again.
    pane->setParent(nullptr, Qt::Window);
    pane->show();
    pane->move(pane->pos() + QPoint(10, 10));
    // The panel may already be deleted or only hidden here, but it must not stay visible in the
    // old window.
    QVERIFY(!overlay || overlay->isHidden());
    QTRY_VERIFY(overlay.isNull());
    // The panel must not have moved along into the new window either.
    QVERIFY(!button->findChild<InfoButtonOverlay*>() && !pane->findChild<InfoButtonOverlay*>());
}

void TestInfoButton::linkOpensAndCloses()
{
    tst_info_button_cpp::UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    InfoFixture f;
    f.button->setInfoText(QStringLiteral("See <a href=\"https://example.com/help\">the help</a>."));
    f.open();
    QPointer<InfoButtonOverlay> overlay = f.overlay();
    auto* label = overlay->findChild<QLabel*>();
    // Emits the label's signal by name, which avoids finding the link's position in the laid out
    // text.
    QMetaObject::invokeMethod(label, "linkActivated", Q_ARG(QString, QStringLiteral("https://example.com/help")));
    // Comes before the checks because a failing check returns from the function and would leave
    // the handler set for later tests.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(catcher.urls, QList<QUrl>({QUrl(QStringLiteral("https://example.com/help"))}));
    QTRY_VERIFY(overlay.isNull());
}

OC_TEST_MAIN(TestInfoButton)
#include "tst_InfoButton.moc"
