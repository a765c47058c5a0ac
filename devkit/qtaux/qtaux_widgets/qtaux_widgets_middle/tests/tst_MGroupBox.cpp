/*
 * Checks a group box whose title row holds an icon, a label and a toggle. Switching the box
 * enables or disables its direct child widgets apart from the title, and Qt passes that state on
 * to widgets nested deeper. The title's height sets the top contents margin, so a layout on the
 * box starts below it. The title's colour follows the MPalette attached to the window, also when
 * that palette is rebuilt. The gallery draws plain, icon, switched-off and long-titled boxes in
 * one picture.
 */
#include "qtaux_widgets_middle/mgroup_box/MGroupBox.h"
#include "qtaux_widgets_middle/mgroup_box/impl/MGroupBoxTitleWidget.h"

#include "qtaux_glyphs/Glyphs.h"
#include "qtaux_gui/MPalette.h"
#include "MiddleTestUtil.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"

#include "OcTest.h"
#include "RenderingHost.h"
#include <QFormLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

class TestMGroupBox : public QObject
{
    Q_OBJECT

private slots:
    void freshBoxIsUncheckableAndChecked();
    void toggleEnablesDirectChildren();
    void contentStartsBelowTitle();
    void longTitleIsElided();
    void iconGeometry();
    void titleFollowsPalette();
    void gallery_data();
    void gallery();
};

void TestMGroupBox::freshBoxIsUncheckableAndChecked()
{
    MGroupBox box(QStringLiteral("Connection"), nullptr);
    auto* child = new QLineEdit(&box);
    box.show();
    QCOMPARE(box.title(), QStringLiteral("Connection"));
    QVERIFY(!box.isCheckable());
    QVERIFY(box.isChecked());
    QVERIFY(child->isEnabled());
    // The toggle exists even in a box that is not checkable; it is merely hidden.
    QVERIFY(box.titleWidget()->toggle()->isHidden());
    QCOMPARE(box.titleWidget()->toggle()->mode(), MCheckBox::ToggleSwitch);
}

void TestMGroupBox::toggleEnablesDirectChildren()
{
    MGroupBox box(QStringLiteral("Proxy server"), nullptr);
    auto* direct = new QLineEdit(&box);
    auto* container = new QWidget(&box);
    auto* nested = new QLineEdit(container);
    box.show();
    // Watches from before setCheckable(true). The count of 1 after setChecked(false) therefore
    // also shows that becoming checkable emits nothing.
    QSignalSpy toggled(&box, &MGroupBox::toggled);

    box.setCheckable(true);
    QVERIFY(box.isCheckable());
    box.setChecked(false);
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.at(0).at(0).toBool(), false);
    QVERIFY(!box.isChecked());
    QVERIFY(!direct->isEnabled());
    QVERIFY(!container->isEnabled());
    // The title must stay enabled, or its toggle could not be clicked to switch the box on again.
    QVERIFY(box.titleWidget()->isEnabled());
    // A nested widget is not touched itself; it follows its disabled parent.
    QVERIFY(!nested->testAttribute(Qt::WA_ForceDisabled));
    // WA_ForceDisabled marks a widget disabled by its own setEnabled(false). The nested field
    // lacks it and yet reports disabled, so it recovers by itself once the container is enabled.
    QVERIFY(!nested->isEnabled());

    box.setChecked(true);
    QCOMPARE(toggled.count(), 2);
    QCOMPARE(toggled.at(1).at(0).toBool(), true);
    QVERIFY(direct->isEnabled());
    QVERIFY(nested->isEnabled());

    // A click on the toggle switches the box too.
    middle_test_util::click(box.titleWidget()->toggle());
    QVERIFY(!box.isChecked());
    QVERIFY(!direct->isEnabled());
    // The click emits one signal, just as a call of setChecked does.
    QCOMPARE(toggled.count(), 3);
}

void TestMGroupBox::contentStartsBelowTitle()
{
    MGroupBox box(QStringLiteral("Events"), nullptr);
    auto* layout = new QVBoxLayout(&box);
    auto* field = new QLineEdit(&box);
    layout->addWidget(field);
    box.resize(300, 120);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const int titleHeight = box.titleWidget()->sizeHint().height();
    // The margin is the title's height and a gap of 2: a title 24 high gives a top margin of 26.
    // Layouts keep inside the contents margins, which is what holds the field below the title.
    QCOMPARE(box.contentsMargins(), QMargins(0, titleHeight + 2, 0, 0));
    QCOMPARE(box.titleWidget()->geometry(), QRect(0, 0, 300, titleHeight));
    QVERIFY(field->geometry().top() >= titleHeight + 2);
    // A title wider than the contents must still widen the box's size hint.
    QVERIFY(box.sizeHint().width() >= box.titleWidget()->sizeHint().width());
}

void TestMGroupBox::longTitleIsElided()
{
    MGroupBox box(QStringLiteral("A very long title that cannot fit into the narrow group box at all"), nullptr);
    box.setCheckable(true);
    box.resize(160, 80);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    MLabel* label = box.titleWidget()->titleLabel();
    QVERIFY(label->isElided());
    QVERIFY(label->font().bold());
    MCheckBox* toggle = box.titleWidget()->toggle();
    // QRect::right() is x + width - 1, so a toggle flush with the edge of a title 160 wide ends at
    // 159.
    QCOMPARE(toggle->geometry().right(), box.titleWidget()->width() - 1);
    QVERIFY(label->geometry().right() < toggle->geometry().left());
}

void TestMGroupBox::iconGeometry()
{
    MGroupBox box(QStringLiteral("Sound"), nullptr);
    box.setIcon(Glyphs::speaker());
    MGroupBoxTitleWidget* title = box.titleWidget();
    // The title is sized directly, as the box is never shown here and nothing else lays it out.
    title->resize(200, 30);
    // The icon is 24 square and centred vertically: (30 - 24) / 2 = 3. The left margin of 30
    // leaves 6 between it and the label.
    QCOMPARE(title->iconRect(), QRect(0, 3, 24, 24));
    QCOMPARE(title->layout()->contentsMargins(), QMargins(30, 0, 0, 0));
    // An empty icon must give the margin back, or the label would stay indented beside nothing.
    title->setIcon(SvgIcon());
    QCOMPARE(title->layout()->contentsMargins(), QMargins(0, 0, 0, 0));
}

void TestMGroupBox::titleFollowsPalette()
{
    MPalette palette;
    rendering::buildPalette(&palette, false);
    QWidget window;
    MPalette::attach(&palette, &window);
    // On the stack with a parent, the box has to be declared after the window: it is then
    // destroyed first and removes itself from the window's children, which the window would
    // otherwise delete.
    MGroupBox box(QStringLiteral("Display mode"), &window);
    QCOMPARE(box.titleWidget()->titleLabel()->textColor(), palette.accentText());
    // The same palette object is rebuilt and no event loop runs before the check, so the new
    // colour must be there at once.
    rendering::buildPalette(&palette, true);
    QVERIFY(palette.isDark());
    QCOMPARE(box.titleWidget()->titleLabel()->textColor(), palette.accentText());
}

void TestMGroupBox::gallery_data()
{
    rendering::addPaletteRows();
}

void TestMGroupBox::gallery()
{
    QFETCH(bool, dark);
    MPalette palette;
    rendering::buildPalette(&palette, dark);
    QWidget window;
    rendering::fillWithPalette(&palette, &window);
    auto* layout = new QVBoxLayout(&window);

    auto* plain = new MGroupBox(QStringLiteral("Connection"), &window);
    auto* plainForm = new QFormLayout(plain);
    plainForm->addRow(new MLabel(QStringLiteral("Server"), plain), new QLineEdit(QStringLiteral("chat.example.com"), plain));
    plainForm->addRow(new MLabel(QStringLiteral("Port"), plain), new QLineEdit(QStringLiteral("443"), plain));
    layout->addWidget(plain);

    auto* withIcon = new MGroupBox(QStringLiteral("Notification sounds"), &window);
    withIcon->setIcon(Glyphs::speaker());
    auto* iconLayout = new QVBoxLayout(withIcon);
    iconLayout->addWidget(new MCheckBox(QStringLiteral("Play a sound for new chats"), withIcon));
    layout->addWidget(withIcon);

    auto* off = new MGroupBox(QStringLiteral("Proxy server (switched off)"), &window);
    auto* offForm = new QFormLayout(off);
    offForm->addRow(new MLabel(QStringLiteral("Address"), off), new QLineEdit(QStringLiteral("10.0.0.1"), off));
    layout->addWidget(off);

    auto* longTitle = new MGroupBox(QStringLiteral("A long title that is cut off with an ellipsis before the switch"), &window);
    auto* longLayout = new QVBoxLayout(longTitle);
    longLayout->addWidget(new MLabel(QStringLiteral("Contents"), longTitle));
    layout->addWidget(longTitle);

    // The width is fixed at 340, too narrow for the long title beside its switch, while the height
    // follows the contents. The hint is taken before the switches below appear, and 20 pixels are
    // added to it.
    window.resize(340, window.sizeHint().height() + 20);
    window.show();
    off->setCheckable(true);
    // Disables the address row as well, so the picture shows contents in their disabled look.
    off->setChecked(false);
    longTitle->setCheckable(true);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(rendering::saveScreenshot(window.grab().toImage(), QStringLiteral("qtaux_widgets_middle_group_box"), dark));
}

OC_TEST_MAIN(TestMGroupBox)
#include "tst_MGroupBox.moc"
