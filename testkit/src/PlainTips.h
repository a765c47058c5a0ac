#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QModelIndex>
#include <QString>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>

// Checks that tool tips (and labels in Qt::AutoText) show outside text as
// typed: names, titles and addresses from visitors and the server that look
// like markup must not be taken for rich text.
namespace plain_tips {

// What Qt shows for a tip: it reads the tip as HTML when the tip looks like
// markup (Qt::mightBeRichText), else as plain text. The reading is never
// laid out, so no image of the tip is loaded here.
struct Reading
{
    QString text;
    bool hasImage = false;
};

inline Reading read(const QString& tip)
{
    QTextDocument document;
    if (Qt::mightBeRichText(tip))
        document.setHtml(tip);
    else
        document.setPlainText(tip);
    Reading reading;
    reading.text = document.toPlainText().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            reading.hasImage = reading.hasImage || it.fragment().charFormat().isImageFormat();
    }
    return reading;
}

// Whether the tip shows the text as typed, every character of it ("\r\n" as
// a line break like "\n") and no image.
inline bool showsAsTyped(const QString& tip, const QString& text)
{
    const Reading reading = read(tip);
    return !reading.hasImage && reading.text == QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A message for QVERIFY2 when showsAsTyped fails.
inline QByteArray describe(const QString& tip, const QString& text)
{
    const Reading reading = read(tip);
    return QStringLiteral("tip %1 shows %2%3 instead of %4")
        .arg(tip, reading.text, reading.hasImage ? QStringLiteral(" with an image") : QString(), text)
        .toUtf8();
}

// Rows of a column "text" for _data() functions: what a visitor may call
// herself or a page may carry, and an ordinary name that must look as before.
inline void addOutsideTextRows()
{
    QTest::addColumn<QString>("text");
    // Not a file that exists: a tip that still took it for an image would
    // load nothing.
    QTest::newRow("image tag") << QStringLiteral("<img src=\"/nonexistent/oc-tip.png\">");
    QTest::newRow("markup") << QStringLiteral("<b>Bold</b> <a href=\"https://example.com\">link</a>");
    QTest::newRow("entity") << QStringLiteral("&lt;b&gt; &amp;");
    QTest::newRow("ordinary name") << QStringLiteral("Alice O'Neil & Co");
}

// The tip an item view shows over the middle of the index, asked for
// through the view as a hovering mouse asks; the view must be shown. Empty
// where nothing took the request for a tip: a tip that goes keeps its text
// for a moment, which would pass a neighbour's tip off as this cell's.
inline QString itemTip(QAbstractItemView* view, const QModelIndex& index)
{
    const QPoint pos = view->visualRect(index).center();
    QHelpEvent event(QEvent::ToolTip, pos, view->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(view->viewport(), &event);
    return event.isAccepted() ? QToolTip::text() : QString();
}

} // namespace plain_tips
