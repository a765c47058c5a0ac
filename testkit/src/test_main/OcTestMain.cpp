#include "OcTest.h"

#include "execution_monitor/ExecutionMonitor.h"

#include <QByteArray>
#include <QFileInfo>
#include <QMap>

#include <cstdio>

namespace oc_test {

namespace oc_test_main_cpp {

    QMap<QByteArray, MainFunction>& registry()
    {
        static QMap<QByteArray, MainFunction> tests;
        return tests;
    }

    void printUsage(const char* program)
    {
        std::fprintf(stderr, "Usage: %s <test> [Qt Test arguments]\nTests:\n", program);
        for (auto it = registry().cbegin(); it != registry().cend(); ++it)
            std::fprintf(stderr, "  %s\n", it.key().constData());
    }

} // namespace oc_test_main_cpp

bool registerTest(const char* sourceFile, MainFunction main)
{
    using namespace oc_test_main_cpp;
    registry().insert(QFileInfo(QString::fromLocal8Bit(sourceFile)).completeBaseName().toLocal8Bit(),
                      std::move(main));
    return true;
}

} // namespace oc_test

int main(int argc, char** argv)
{
    using namespace oc_test::oc_test_main_cpp;
    using namespace oc_test;
    if (argc < 2 || !registry().contains(argv[1])) {
        printUsage(argv[0]);
        return 2;
    }
    // Views start monitored threads (a map's scene thread); a test's crash
    // is reported by the test run itself, not by a crash report.
    ExecutionMonitor::setCrashReportCallbackFunction([](const QString&) {});
    const MainFunction& testMain = registry()[argv[1]];
    // The test sees the program name followed by its own arguments.
    for (int i = 1; i + 1 < argc; ++i)
        argv[i] = argv[i + 1];
    argv[argc - 1] = nullptr;
    return testMain(argc - 1, argv);
}
