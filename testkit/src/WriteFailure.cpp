/*
 * Puts an obstacle to file writes in place in the constructor and lifts it in the destructor. The
 * size limit acts on the process, the dropped rights only on the calling thread, so a
 * ReadOnlyFolder object must be made and destroyed on the same thread. isEffective tries a real
 * write.
 */
#include "WriteFailure.h"

#include <QFile>
#include <QFileDevice>
#include <QTemporaryFile>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace write_failure_cpp {

// The rights that let the owner of every file pass over its modes.
constexpr int kOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};

// Sets or clears those rights in the calling thread's effective set; true
// when the set changed.
bool setOverrides(bool effective)
{
    // Version 3 spreads the rights over two 32-bit words, hence the / 32 and % 32 below; pid 0
    // means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    bool changed = false;
    for (int capability : kOverrides) {
        __u32& set = data[capability / 32].effective;
        const __u32 bit = 1u << (capability % 32);
        const bool permitted = (data[capability / 32].permitted & bit) != 0;
        // A right that is not permitted cannot be raised, so an ordinary user changes nothing and
        // gets false.
        if (!permitted || ((set & bit) != 0) == effective)
            continue;
        set = effective ? (set | bit) : (set & ~bit);
        changed = true;
    }
    return changed && syscall(SYS_capset, &header, data) == 0;
}

constexpr QFileDevice::Permissions kReadOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser | QFileDevice::ExeUser;
constexpr QFileDevice::Permissions kOwnerFolder = kReadOnlyFolder | QFileDevice::WriteOwner | QFileDevice::WriteUser;

} // namespace write_failure_cpp

WriteFailure::WriteFailure(Kind kind, const QString& folder, qint64 limitBytes)
    : m_kind(kind)
    , m_folder(folder)
{
    using namespace write_failure_cpp;
    if (m_kind == FileSizeLimit) {
        getrlimit(RLIMIT_FSIZE, &m_previousLimit);
        // Ignored before the limit drops, so that no write can meet the limit while the signal
        // still ends the process.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = m_previousLimit;
        // Only the soft limit moves; without privileges a lowered hard limit could not be raised
        // again.
        small.rlim_cur = rlim_t(limitBytes);
        setrlimit(RLIMIT_FSIZE, &small);
        return;
    }
    QFile::setPermissions(m_folder, kReadOnlyFolder);
    m_droppedOverride = setOverrides(false);
}

WriteFailure::~WriteFailure()
{
    using namespace write_failure_cpp;
    if (m_kind == FileSizeLimit) {
        setrlimit(RLIMIT_FSIZE, &m_previousLimit);
        std::signal(SIGXFSZ, m_previousHandler);
        return;
    }
    if (m_droppedOverride)
        setOverrides(true);
    QFile::setPermissions(m_folder, kOwnerFolder);
}

bool WriteFailure::isEffective() const
{
    QTemporaryFile probe(m_folder + QStringLiteral("/write-probe-XXXXXX"));
    // A refused new file proves the read-only folder, but says nothing about a size limit.
    if (!probe.open())
        return m_kind == ReadOnlyFolder;
    if (m_kind == ReadOnlyFolder)
        return false;
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // One byte past the limit: 1025 for 1024. The flush matters because QFile buffers, so the
    // failure may show only there.
    const QByteArray bytes(qsizetype(limit.rlim_cur) + 1, 'x');
    const bool written = probe.write(bytes) == bytes.size() && probe.flush();
    return !written;
}

QString WriteFailure::kindName(Kind kind)
{
    return kind == FileSizeLimit ? QStringLiteral("file-size limit") : QStringLiteral("read-only folder");
}
