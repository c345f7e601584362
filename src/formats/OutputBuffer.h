#pragma once

#include <QString>

#include <charconv>
#include <concepts>
#include <string_view>
#include <vector>

class QIODevice;

struct ScientificReal {
    float value;
};

/// The value in single precision with eight decimals, such as 1.00000001e-01.
constexpr ScientificReal formatReal(double value)
{
    return {static_cast<float>(value)};
}

/// Formats for a device through a buffer of a fixed size, whatever the locale. Any operation throws
/// errUnknown when the device does not take all the bytes.
class OutputBuffer {
public:
    explicit OutputBuffer(QIODevice& device);
    Q_DISABLE_COPY_MOVE(OutputBuffer)

    OutputBuffer& operator<<(char character)
    {
        makeRoom(1);
        *m_next++ = character;
        return *this;
    }

    OutputBuffer& operator<<(std::string_view bytes)
    {
        if (bytes.size() > kCapacity)
            return *this << bytes.substr(0, kCapacity) << bytes.substr(kCapacity);
        makeRoom(bytes.size());
        m_next += bytes.copy(m_next, bytes.size());
        return *this;
    }

    OutputBuffer& operator<<(const char* text) { return *this << std::string_view(text); }

    /// In UTF-8. A name stays on its line: a line break in it becomes a blank.
    OutputBuffer& operator<<(QString name);

    OutputBuffer& operator<<(std::integral auto number) { return format(number); }

    // Adding zero takes the sign off a negative zero.

    /// Six significant digits, without trailing zeros.
    OutputBuffer& operator<<(double value)
    {
        return format(value + 0.0, std::chars_format::general, 6);
    }

    OutputBuffer& operator<<(ScientificReal real)
    {
        return format(real.value + 0.0F, std::chars_format::scientific, 8);
    }

    /// Hands what has gathered to the device. The destructor does not.
    void flush();

private:
    static constexpr std::size_t kCapacity = std::size_t{64} * 1024;
    static constexpr std::size_t kLongestNumber = 32;

    void makeRoom(std::size_t size)
    {
        if (static_cast<std::size_t>(m_end - m_next) < size)
            flush();
    }

    OutputBuffer& format(auto... arguments)
    {
        makeRoom(kLongestNumber);
        m_next = std::to_chars(m_next, m_end, arguments...).ptr;
        return *this;
    }

    QIODevice& m_device;
    std::vector<char> m_bytes = std::vector<char>(kCapacity);
    char* m_next = m_bytes.data();
    char* m_end = m_next + kCapacity;
};
