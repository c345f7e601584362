/*
 * Passes gathered bytes to the device, and starts again at the front of the buffer only once all
 * were taken.
 */
#include "formats/OutputBuffer.h"

#include "base/Errors.h"
#include "base/Progress.h"

#include <QIODevice>

OutputBuffer::OutputBuffer(QIODevice& device) : m_device(device) {}

OutputBuffer& OutputBuffer::operator<<(QString name)
{
    // Each break becomes one blank, so "\r\n" gives two.
    const QByteArray bytes = name.replace('\n', ' ').replace('\r', ' ').toUtf8();
    return *this << std::string_view(bytes.constData(), bytes.size());
}

void OutputBuffer::flush()
{
    const qint64 size = m_next - m_bytes.data();
    if (m_device.write(m_bytes.data(), size) != size)
        throw errUnknown;
    m_next = m_bytes.data();
    reportProgress(m_device.pos(), 0);
}
