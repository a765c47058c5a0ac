/*
 * Runs the fetchers against small made-up process folders in a temporary directory, then against
 * the live system. The fixtures work because each fetcher takes its root folder as an argument.
 */
#include "system_info_kit/CpuInfo.h"
#include "system_info_kit/OsInfo.h"
#include "system_info_kit/RamInfo.h"
#include "system_info_kit/impl/CpuInfoFetcher.h"
#include "system_info_kit/impl/OsInfoFetcher.h"
#include "system_info_kit/impl/RamInfoFetcher.h"

#include "OcTest.h"
#include <QTemporaryDir>
#include <QTest>

class tst_SystemInfo : public QObject
{
    Q_OBJECT

private slots:
    void cpuName();
    void ramFiguresAndDescription();
    void ramFailures();
    void processListFromFixture();
    void liveSystem();

private:
    static void write(const QString& path, const QByteArray& bytes);
};

void tst_SystemInfo::write(const QString& path, const QByteArray& bytes)
{
    // Creates the parent folders first, since opening a file for writing doesn't create them.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failure here returns only from this helper; the calling test goes on but is marked as
    // failed.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void tst_SystemInfo::cpuName()
{
    QTemporaryDir proc;
    // The name ends in a blank and a second "model name" follows, so the case shows both that
    // trailing blanks are kept and that the first match wins.
    write(proc.path() + "/cpuinfo",
          "processor\t: 0\nvendor_id\t: GenuineX\nmodel name\t: Example CPU @ 3.00GHz \nprocessor\t: 1\n"
          "model name\t: second\n");
    const CpuInfo cpu = system_info_kit_impl::CpuInfoFetcher::fetch(proc.path());
    QVERIFY(!cpu.isNull());
    QCOMPARE(cpu.processorName(), QString("Example CPU @ 3.00GHz ")); // not trimmed
    QVERIFY(!cpu.isProcessTranslated());

    // Overwrites the file with one that has no "model name" line.
    write(proc.path() + "/cpuinfo", "processor\t: 0\nFeatures\t: fp asimd\n");
    QVERIFY(system_info_kit_impl::CpuInfoFetcher::fetch(proc.path()).isNull()); // and nothing logged
}

void tst_SystemInfo::ramFiguresAndDescription()
{
    QTemporaryDir proc;
    // Each figure is multiplied by 1024: 16000 kB gives 16384000 bytes and 8000 kB gives 8192000.
    // The 100 kB of MemFree must not show up.
    write(proc.path() + "/meminfo", "MemTotal:       16000 kB\nMemFree:  100 kB\nMemAvailable:    8000 kB\n");
    write(proc.path() + "/self/status", "Name:\tx\nVmRSS:\t    2048 kB\n");
    const RamInfo ram = system_info_kit_impl::RamInfoFetcher::fetch(proc.path());
    QCOMPARE(ram.toString(), QString("RamInfo[m_systemTotalRamInBytes=16384000, m_systemFreeRamInBytes=8192000, "
                                     "m_currentProcessRamUseInBytes=2097152]"));
    QCOMPARE(RamInfo().toString(), QString("RamInfo[Null]"));
}

void tst_SystemInfo::ramFailures()
{
    QTemporaryDir proc;
    // Has to come before the call that logs. The text must match exactly, and the test fails if
    // the message never arrives.
    QTest::ignoreMessage(QtCriticalMsg, "Error on GlobalMemoryStatusEx call");
    QVERIFY(system_info_kit_impl::RamInfoFetcher::fetch(proc.path()).isNull());
    // With meminfo in place the first check passes, so the missing self/status is what fails now.
    write(proc.path() + "/meminfo", "MemTotal: 1 kB\nMemAvailable: 1 kB\n");
    QTest::ignoreMessage(QtCriticalMsg, "Error on GetProcessMemoryInfo call");
    QVERIFY(system_info_kit_impl::RamInfoFetcher::fetch(proc.path()).isNull());
}

void tst_SystemInfo::processListFromFixture()
{
    QTemporaryDir proc;
    // The folders have no exe link, so the names come from comm. Ordered by number they are 9, 10,
    // 11, giving console, worker, console; the repeated name is kept.
    write(proc.path() + "/10/comm", "worker\n");
    write(proc.path() + "/9/comm", "console\n");
    write(proc.path() + "/11/comm", "console\n");
    // A folder without a number for a name must not appear in the list.
    QDir().mkpath(proc.path() + "/sys");
    const OsInfo os = system_info_kit_impl::OsInfoFetcher::fetch(proc.path());
    QCOMPARE(os.processNames(), (QStringList{"console", "worker", "console"}));
    QCOMPARE(os.osName(), QSysInfo::prettyProductName());

    QTest::ignoreMessage(QtCriticalMsg, "Error on CreateToolhelp32Snapshot call");
    const OsInfo missing = system_info_kit_impl::OsInfoFetcher::fetch(proc.path() + "/none");
    QVERIFY(missing.isNull());
    QVERIFY(missing.osName().isEmpty());
}

void tst_SystemInfo::liveSystem()
{
    const RamInfo ram = RamInfo::fetch();
    QVERIFY(!ram.isNull());
    // Holds because the free figure is the available part of the same total.
    QVERIFY(ram.systemTotalRamInBytes() >= ram.systemFreeRamInBytes());
    QVERIFY(ram.currentProcessRamUseInBytes() > 0);
    const OsInfo os = OsInfo::fetch();
    // The running test has to find itself in the list, under its executable's file name.
    QVERIFY(os.processNames().contains(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
}

OC_TEST_GUILESS_MAIN(tst_SystemInfo)
#include "tst_SystemInfo.moc"
