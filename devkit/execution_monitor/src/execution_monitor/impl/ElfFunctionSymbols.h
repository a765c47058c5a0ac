#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace execution_monitor_impl {

// The functions named in one ELF file's full symbol table (.symtab, else
// .dynsym), for naming the frames that the dynamic linker cannot: local and
// file-scope functions and the parts the compiler splits off ("[clone
// .cold]"), which a program never exports.
class ElfFunctionSymbols
{
public:
    // Reads the 64-bit ELF file at path; empty when it is none, is cut short
    // or has no symbol table.
    static ElfFunctionSymbols read(const QString& path);

    bool isEmpty() const { return m_functions.isEmpty(); }

    // The raw (mangled) name of the function whose code holds address, an
    // address as the file's own headers place it; empty when none does.
    QByteArray functionAt(quint64 address) const;

private:
    struct Function
    {
        quint64 start = 0;
        quint64 size = 0;
        QByteArray name;
    };

    QList<Function> m_functions; // by start address
};

} // namespace execution_monitor_impl
