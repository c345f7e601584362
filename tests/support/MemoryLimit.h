#pragma once

#include <QFile>

#include <sys/resource.h>
#include <unistd.h>

#include <stdexcept>

/// Leaves the process that much address space beyond what it uses, for as long as it lives.
class AddressSpaceLimit {
public:
    explicit AddressSpaceLimit(double room)
    {
        getrlimit(RLIMIT_AS, &m_before);
        rlimit lowered = m_before;
        lowered.rlim_cur = static_cast<rlim_t>(addressSpaceInUse() + room);
        if (setrlimit(RLIMIT_AS, &lowered) != 0)
            throw std::runtime_error("cannot limit the address space");
    }
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &m_before); }
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

    static double addressSpaceInUse()
    {
        QFile statm("/proc/self/statm");
        if (!statm.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read the size of the process");
        return statm.readAll().split(' ').value(0).toDouble() * sysconf(_SC_PAGESIZE);
    }

private:
    rlimit m_before{};
};

/// The most memory that the process has held at once.
inline double peakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * 1024.0;
}
