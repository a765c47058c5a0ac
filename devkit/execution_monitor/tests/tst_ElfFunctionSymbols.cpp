#include "execution_monitor/impl/ElfFunctionSymbols.h"

#include "OcTest.h"
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <link.h>

using execution_monitor_impl::ElfFunctionSymbols;

namespace tst_elf_function_symbols_cpp {

// Local to this file: the dynamic linker has no name for it.
Q_NEVER_INLINE static int notExported(int value)
{
    return value * 3 + 1;
}

// How far the dynamic linker moved this program from its file's addresses
// (it comes first among the loaded files).
quint64 programBias()
{
    quint64 bias = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            *static_cast<quint64*>(data) = info->dlpi_addr;
            return 1;
        },
        &bias);
    return bias;
}

} // namespace tst_elf_function_symbols_cpp

// Reading the functions of an ELF file's symbol table: what the crash
// reports name frames with that the dynamic linker does not know.
class TestElfFunctionSymbols : public QObject
{
    Q_OBJECT

private slots:
    void namesAFunctionThatIsNotExported();
    void unreadableFilesGiveNothing_data();
    void unreadableFilesGiveNothing();
};

void TestElfFunctionSymbols::namesAFunctionThatIsNotExported()
{
    using namespace tst_elf_function_symbols_cpp;
    QCOMPARE(notExported(2), 7);
    const ElfFunctionSymbols symbols = ElfFunctionSymbols::read("/proc/self/exe");
    QVERIFY(!symbols.isEmpty());
    const quint64 start = quint64(quintptr(&notExported)) - programBias();
    for (quint64 offset : {0, 1}) {
        const QByteArray name = symbols.functionAt(start + offset);
        QVERIFY2(name.contains("notExported"), name.constData());
    }
    QVERIFY(symbols.functionAt(0).isEmpty());
    QVERIFY(symbols.functionAt(~quint64(0)).isEmpty());
}

void TestElfFunctionSymbols::unreadableFilesGiveNothing_data()
{
    QFile program("/proc/self/exe");
    QVERIFY(program.open(QIODevice::ReadOnly));
    const QByteArray head = program.read(4096);
    QByteArray otherClass = head;
    otherClass[4] = 1; // 32-bit

    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("#!/bin/sh\necho not a program\n");
    QTest::newRow("cut inside the header") << head.left(40);
    QTest::newRow("cut before the section headers") << head;
    QTest::newRow("32-bit class") << otherClass;
}

void TestElfFunctionSymbols::unreadableFilesGiveNothing()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QFile file(dir.filePath("program"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QVERIFY(ElfFunctionSymbols::read(file.fileName()).isEmpty());
    QVERIFY(ElfFunctionSymbols::read(dir.filePath("missing")).isEmpty());
}

OC_TEST_GUILESS_MAIN(TestElfFunctionSymbols)
#include "tst_ElfFunctionSymbols.moc"
