#pragma once

#include "base/Errors.h"
#include "base/Progress.h"
#include "base/Vec3.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <vector>

/// A run of equally long records at the current position of a binary file.
class BinaryRecords {
public:
    /// Throws errUnexpectedEnd unless the file holds them all, so `count` is then safe to reserve.
    BinaryRecords(QFile& file, std::int64_t count, int recordSize)
        : m_file(file), m_count(count), m_recordSize(recordSize)
    {
        if (count > (file.size() - file.pos()) / recordSize)
            throw errUnexpectedEnd;
    }

    /// Reads them, handing `take` the first byte of each.
    template <typename Take>
    void forEach(Take take) const
    {
        constexpr std::int64_t kRecordsAtOnce = 4096;
        std::vector<char> bytes;
        for (std::int64_t left = m_count; left > 0; left -= kRecordsAtOnce) {
            bytes.resize(std::min(left, kRecordsAtOnce) * m_recordSize);
            if (m_file.read(bytes.data(), std::ssize(bytes)) != std::ssize(bytes))
                throw errUnexpectedEnd;
            reportProgress(m_file.pos(), m_file.size());
            for (std::size_t offset = 0; offset < bytes.size(); offset += m_recordSize)
                take(bytes.data() + offset);
        }
    }

private:
    QFile& m_file;
    std::int64_t m_count;
    int m_recordSize;
};

/// Three 32-bit numbers in a row.
constexpr int kTripleSize = 12;

template <typename T>
Vec3<T> littleEndianTriple(const char* bytes)
{
    return {qFromLittleEndian<T>(bytes), qFromLittleEndian<T>(bytes + 4),
            qFromLittleEndian<T>(bytes + 8)};
}

template <typename T>
Vec3<T> bigEndianTriple(const char* bytes)
{
    return {qFromBigEndian<T>(bytes), qFromBigEndian<T>(bytes + 4), qFromBigEndian<T>(bytes + 8)};
}
