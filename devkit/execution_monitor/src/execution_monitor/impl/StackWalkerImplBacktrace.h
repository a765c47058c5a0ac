#pragma once

#include "execution_monitor/impl/ElfFunctionSymbols.h"
#include "execution_monitor/impl/StackWalkerImpl.h"

#include <QHash>
#include <QString>
#include <QtGlobal>

namespace execution_monitor_impl {

// Walks with the C library's backtrace and names frames through the dynamic
// linker, or where it knows no name (functions a program does not export),
// from the symbol table of the frame's file; demangled, no source lines.
class StackWalkerImplBacktrace : public StackWalkerImpl
{
public:
    explicit StackWalkerImplBacktrace(const void* context);

    QList<StackFrame> walk(int skipFrames, int maxFrames) override;

    // Loads what the first walk needs, so that a walk inside a fault handler
    // does not have to.
    static void prepare();

private:
    StackFrame describeFrame(void* address, bool isReturnAddress);
    QString functionFromSymbolTable(quint64 address);

    // The instruction a fault interrupted; 0 for the calling thread.
    quint64 m_faultAddress = 0;
    // The symbol tables read during the walk, by file.
    QHash<QString, ElfFunctionSymbols> m_symbolTables;
};

} // namespace execution_monitor_impl
