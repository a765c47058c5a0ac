/*
 * Collects the named functions of a 64-bit ELF file and finds the one that covers an address.
 * read() maps the file, picks one symbol table with its string table and copies the usable
 * entries; functionAt() does a binary search that relies on the order read() leaves. Offsets and
 * sizes come from the file itself, so they are checked against its length before use.
 */
#include "execution_monitor/impl/ElfFunctionSymbols.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <elf.h>

namespace execution_monitor_impl {

namespace elf_function_symbols_cpp {

    // A view of the mapped file that never reads past its end.
    class FileBytes
    {
    public:
        // Keeps only the pointer, so the mapping must outlive this view.
        FileBytes(const uchar* data, quint64 size)
            : m_data(data)
            , m_size(size)
        {
        }

        bool holds(quint64 offset, quint64 length) const
        {
            // Subtracting avoids an overflow of offset + length: for size 100, offset 90 and
            // length 20, the test 20 <= 10 fails.
            return offset <= m_size && length <= m_size - offset;
        }

        template <typename T>
        bool copy(quint64 offset, T* out) const
        {
            if (!holds(offset, sizeof(T)))
                return false;
            // An offset from the file need not be aligned for T, so the bytes are copied rather
            // than read through a cast pointer.
            std::memcpy(out, m_data + offset, sizeof(T));
            return true;
        }

        // Does no check itself; the caller tests the range with holds() first.
        const char* at(quint64 offset) const { return reinterpret_cast<const char*>(m_data + offset); }

    private:
        const uchar* m_data;
        quint64 m_size;
    };

    bool readSectionHeader(const FileBytes& bytes, const Elf64_Ehdr& header, quint64 index, Elf64_Shdr* section)
    {
        return index < header.e_shnum && bytes.copy(header.e_shoff + index * sizeof(Elf64_Shdr), section);
    }

} // namespace elf_function_symbols_cpp

ElfFunctionSymbols ElfFunctionSymbols::read(const QString& path)
{
    using namespace elf_function_symbols_cpp;
    ElfFunctionSymbols result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0)
        return result;
    // The mapping ends when file is destroyed on return, so the result must hold copies of the
    // names.
    const uchar* data = file.map(0, file.size());
    if (data == nullptr)
        return result;
    const FileBytes bytes(data, quint64(file.size()));

    Elf64_Ehdr header;
    if (!bytes.copy(0, &header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0
        || header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_shentsize != sizeof(Elf64_Shdr))
        return result;

    // The full table where the file still has it, else the exported one.
    Elf64_Shdr symbols{};
    bool found = false;
    // The wanted type is the outer loop, so a full table wins even if the exported one comes
    // earlier in the file.
    for (const quint32 wanted : {quint32(SHT_SYMTAB), quint32(SHT_DYNSYM)}) {
        for (quint64 i = 0; i < header.e_shnum && !found; ++i) {
            Elf64_Shdr section;
            if (readSectionHeader(bytes, header, i, &section) && section.sh_type == wanted) {
                symbols = section;
                found = true;
            }
        }
        if (found)
            break;
    }
    Elf64_Shdr names;
    // The sh_link field of a symbol table is the section index of its string table.
    if (!found || !readSectionHeader(bytes, header, symbols.sh_link, &names)
        || !bytes.holds(symbols.sh_offset, symbols.sh_size) || !bytes.holds(names.sh_offset, names.sh_size))
        return result;

    const quint64 count = symbols.sh_size / sizeof(Elf64_Sym);
    for (quint64 i = 0; i < count; ++i) {
        Elf64_Sym symbol;
        // Cannot fail: the whole table passed holds(), and count covers whole entries only.
        bytes.copy(symbols.sh_offset + i * sizeof(Elf64_Sym), &symbol);
        if (ELF64_ST_TYPE(symbol.st_info) != STT_FUNC || symbol.st_shndx == SHN_UNDEF || symbol.st_value == 0
            || symbol.st_name >= names.sh_size)
            continue;
        const char* name = bytes.at(names.sh_offset + symbol.st_name);
        const quint64 room = names.sh_size - symbol.st_name;
        const quint64 length = qstrnlen(name, uint(qMin<quint64>(room, 1 << 20)));
        // A length equal to room means that no terminating zero came before the end of the string
        // table.
        if (length == 0 || length == room)
            continue;
        result.m_functions.append({symbol.st_value, symbol.st_size, QByteArray(name, qsizetype(length))});
    }
    std::stable_sort(result.m_functions.begin(), result.m_functions.end(),
                     [](const Function& a, const Function& b) { return a.start < b.start; });
    return result;
}

QByteArray ElfFunctionSymbols::functionAt(quint64 address) const
{
    // The last function starting at or before the address, if it reaches it.
    auto after = std::upper_bound(m_functions.cbegin(), m_functions.cend(), address,
                                  [](quint64 value, const Function& function) { return value < function.start; });
    while (after != m_functions.cbegin()) {
        --after;
        // A size of 0 counts as 1, so such a function matches only at its start. With start 0x1000
        // and size 0x20, 0x101f matches and 0x1020 does not.
        if (address - after->start < qMax<quint64>(after->size, 1))
            return after->name;
        // Aliases share a start; a sized one among them may reach further.
        if (after != m_functions.cbegin() && (after - 1)->start == after->start)
            continue;
        break;
    }
    return QByteArray();
}

} // namespace execution_monitor_impl
