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
// A walk that faults on a broken stack ends with the frames it found; after
// a jump or call to where no code is, the stack goes on from the caller.
class StackWalkerImplBacktrace : public StackWalkerImpl
{
public:
    explicit StackWalkerImplBacktrace(const void* context);

    QList<StackFrame> walk(int skipFrames, int maxFrames) override;

    // Loads what the first walk needs, so that a walk inside a fault handler
    // does not have to.
    static void prepare();

private:
    struct Capture;
    static void capture(void* data);
    // Whether the fault was the processor failing to fetch the instruction
    // at m_faultAddress: a jump or call to where no code is.
    bool faultedFetchingInstruction() const;

    StackFrame describeFrame(void* address, bool isReturnAddress);
    QString functionFromSymbolTable(quint64 address);

    // The processor context of the fault (the signal frame's own, which
    // the unwinder reads); null for the calling thread.
    void* m_context = nullptr;
    // The instruction a fault interrupted; 0 for the calling thread.
    quint64 m_faultAddress = 0;
    // The symbol tables read during the walk, by file.
    QHash<QString, ElfFunctionSymbols> m_symbolTables;
};

} // namespace execution_monitor_impl
