// Texts of any size and shape from a chat server, in the views that show
// them: the GUI thread's time for each, from the message record (or the
// model's change) to the laid-out view:
// - a visitor message of one long word, of words, of short lines, of links,
//   and short lines in the translated field;
// - a system message whose file link text has no space, and system markup
//   nested deeply (div, table cells);
// - a message text of many distinct named references, decoded;
// - the typing line's names and the status bar's billing message.
// Goal: no row blocks the window for more than a frame or two.
//
// Run offscreen; with a previous run's output as the figures before, each
// row prints both:
//   QT_QPA_PLATFORM=offscreen build/benchmarks/oc_bench_hostile_display > after.txt
//   QT_QPA_PLATFORM=offscreen build/benchmarks/oc_bench_hostile_display --before before.txt
// Rows slower than a minute before a change are left out unless --slow is
// given.

#include "BenchmarkHome.h"
#include "BenchmarkOutput.h"
#include "ViewTestNetwork.h"

#include "chat_server_event_handler/impl/MessageTextDecoding.h"
#include "config/Config.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/model_entities/BillingMessage.h"
#include "model_core/model_entities/BillingMessageList.h"
#include "model_core/model_entities/TextMessage.h"
#include "status_bar/impl/BillingMessageLabel.h"
#include "text_message_pane/impl/TextMessageWidget.h"
#include "text_message_pane/impl/TextMessageWidgetData.h"
#include "text_message_pane/impl/TypingIndicatorWidget.h"
#include "view_context/ViewContext.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>

#include <functional>
#include <memory>

using namespace text_message_pane_impl;

namespace hostile_display_benchmark_cpp {

// The unit repeated to at least the length.
QString repeated(const QString& unit, qsizetype length)
{
    return unit.repeated(length / unit.size() + 1);
}

// Distinct names of four letters: "&aaaa;", "&aaab;", …
QString distinctReferences(int count)
{
    QString text;
    for (int i = 0; i < count; ++i) {
        QString name;
        for (int n = i, d = 0; d < 4; ++d, n /= 26)
            name.prepend(QChar(u'a' + n % 26));
        text += QLatin1Char('&') + name + QStringLiteral("; ");
    }
    return text;
}

double millisOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

// "row<TAB>figure" lines of a previous run.
QHash<QString, QString> readBefore(const QString& path)
{
    QHash<QString, QString> figures;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return figures;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() >= 2)
            figures.insert(QString::fromUtf8(fields.at(0)), QString::fromUtf8(fields.at(1)));
    }
    return figures;
}

struct Bench
{
    Bench()
    {
        context = std::make_unique<ViewContext>(Config::instance()->profiles().first(), &ViewTestNetwork::make,
                                                nullptr);
        context->setMainWindowWidget(&mainWindow);
        context->model()->roomPool()->createOrUpdateRoom(5, RoomRelationType::Talker, QStringLiteral("room"),
                                                         QStringLiteral("room"), RoomStatus::Regular, QString(),
                                                         true);
        context->setCurrentRoomId(5);
        host.resize(700, 500);
    }

    // A transcript's message widget built from the message and laid out at
    // the pane's width, as the list does for a new message.
    double message(const QString& text, const QString& translated, TextMessageType type)
    {
        return millisOf([&] {
            const TextMessage sent(++id, 5, 7, 1700000000000, 0, 70, QStringLiteral("nick"), 0, text, translated,
                                   type, 0);
            const TextMessageWidgetData data = TextMessageWidgetData::fromTextMessage(context.get(), sent);
            TextMessageWidget widget(5, context.get(), data, &host);
            widget.fitToWidth(660);
        });
    }

    QWidget mainWindow;
    QWidget host;
    std::unique_ptr<ViewContext> context;
    qint64 id = 100;
};

} // namespace hostile_display_benchmark_cpp

int main(int argc, char** argv)
{
    using namespace hostile_display_benchmark_cpp;
    QApplication app(argc, argv);
    const BenchmarkHome home(QStringLiteral("OcBenchmarkHostileDisplay"));
    const QStringList args = app.arguments();
    const bool slow = args.contains(QStringLiteral("--slow"));
    const qsizetype beforeAt = args.indexOf(QStringLiteral("--before"));
    const QHash<QString, QString> before =
        beforeAt > 0 && beforeAt + 1 < args.size() ? readBefore(args.at(beforeAt + 1)) : QHash<QString, QString>();

    Bench bench;
    const auto row = [&](const QString& name, double millis) {
        const QString figure = QString::number(millis, 'f', 1);
        if (before.isEmpty())
            benchmark_output::print(name + QLatin1Char('\t') + figure);
        else
            benchmark_output::print(name + QLatin1Char('\t') + before.value(name, QStringLiteral("-"))
                                    + QLatin1Char('\t') + figure);
    };
    const auto visitor = [&](const QString& text, const QString& translated = QString()) {
        return bench.message(text, translated, TextMessageType::Visitor);
    };
    const auto system = [&](const QString& text) { return bench.message(text, QString(), TextMessageType::System); };
    const QString lines = repeated(QStringLiteral("abc\n"), 1 << 20);

    benchmark_output::print(QStringLiteral("load average: ") + benchmark_output::loadAverage());
    benchmark_output::print(before.isEmpty() ? QStringLiteral("row\tms") : QStringLiteral("row\tms before\tms after"));
    visitor(QStringLiteral("warm up"));
    row(QStringLiteral("visitor message, short"), visitor(QStringLiteral("Hello, is anyone there?")));
    row(QStringLiteral("visitor message, one word of 64 KiB"), visitor(QString(64 * 1024, QLatin1Char('x'))));
    row(QStringLiteral("visitor message, one word of 256 KiB"), visitor(QString(256 * 1024, QLatin1Char('x'))));
    row(QStringLiteral("visitor message, 1 MiB of words"), visitor(repeated(QStringLiteral("word "), 1 << 20)));
    row(QStringLiteral("visitor message, 4 MiB of words"), visitor(repeated(QStringLiteral("word "), 4 << 20)));
    row(QStringLiteral("visitor message, 1 MiB as 256 k short lines"), visitor(lines));
    row(QStringLiteral("translated field, 1 MiB as 256 k short lines"), visitor(QStringLiteral("hello"), lines));
    row(QStringLiteral("visitor message, 100 KiB of links"),
        visitor(repeated(QStringLiteral("https://x.example/pppppppppppppppppppp "), 100 * 1024)));
    row(QStringLiteral("system message, file link text of 1 MiB without a space"),
        system(QStringLiteral("<a href=\"https://x.example/file-transfer/download/1\">")
               + QString(1 << 20, QLatin1Char('f')) + QStringLiteral("</a>")));
    const auto nested = [](const QString& open, const QString& close, qsizetype length) {
        const qsizetype depth = length / (open.size() + close.size());
        return open.repeated(depth) + QStringLiteral("x") + close.repeated(depth);
    };
    row(QStringLiteral("system message, 64 KiB of nested div"),
        system(nested(QStringLiteral("<div>"), QStringLiteral("</div>"), 64 * 1024)));
    if (slow)
        row(QStringLiteral("system message, 256 KiB of nested div"),
            system(nested(QStringLiteral("<div>"), QStringLiteral("</div>"), 256 * 1024)));
    row(QStringLiteral("system message, 64 KiB of nested table cells"),
        system(nested(QStringLiteral("<table><tr><td>"), QStringLiteral("</td></tr></table>"), 64 * 1024)));
    const QString references = distinctReferences(60000);
    row(QStringLiteral("message text, 60 000 distinct named references decoded"),
        millisOf([&] { chat_server_event_handler_impl::decodeServerMessageText(references); }));

    Room* room = bench.context->model()->roomPool()->roomByRoomId(5);
    row(QStringLiteral("typing line, 1 MiB of names"), millisOf([&] {
            room->setTypingNickNames(repeated(QStringLiteral("Nick, "), 1 << 20));
            TypingIndicatorWidget typing(5, bench.context.get(), &bench.host);
        }));
    status_bar_impl::BillingMessageLabel billing(bench.context->model(), &bench.host);
    row(QStringLiteral("billing message, 1 MiB"), millisOf([&] {
            BillingMessageList messages;
            messages.append(BillingMessage(BillingMessageType::Default,
                                           QStringLiteral("<b>Trial</b> ") + repeated(QStringLiteral("word "), 1 << 20)));
            bench.context->model()->setBillingMessages(messages);
        }));
    return 0;
}
