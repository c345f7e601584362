#include "formats/Scanner.h"

#include "base/Progress.h"
#include "formats/Companions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

constexpr std::int64_t kBufferSize = 1 << 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// A lambda, so that the searches inline it.
constexpr auto sameLetter = [](char a, char b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return lower(a) == lower(b);
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// The usual form of real numbers in files, "-123.456", converted exactly: a whole number below
/// 2^53 divided by a power of ten up to 10^22 is correctly rounded by one division, as both are
/// exact doubles. Null for any other form, which std::from_chars then takes.
const char* parseShortDecimal(const char* begin, const char* end, double& value)
{
    static constexpr std::array<double, 23> kPowers = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr std::uint64_t kLastSafe = (std::uint64_t{1} << 53) / 10;
    const bool negative = begin != end && *begin == '-';
    const char* next = begin + (negative ? 1 : 0);
    std::uint64_t mantissa = 0;
    int digits = 0;
    int fraction = -1; // Digits after the point, once there is one.
    for (; next != end; ++next) {
        if (*next == '.' && fraction < 0) {
            fraction = 0;
            continue;
        }
        if (!isDigit(*next))
            break;
        if (mantissa >= kLastSafe)
            return nullptr;
        mantissa = mantissa * 10 + static_cast<unsigned>(*next - '0');
        ++digits;
        fraction += fraction < 0 ? 0 : 1;
    }
    fraction = std::max(fraction, 0);
    const bool hasExponent = next != end && (*next == 'e' || *next == 'E');
    if (digits == 0 || fraction >= std::ssize(kPowers) || hasExponent)
        return nullptr;
    const double magnitude = static_cast<double>(mantissa) / kPowers[fraction];
    value = negative ? -magnitude : magnitude;
    return next;
}

/// Whole numbers of up to nine digits, which cannot overflow. Null for others.
const char* parseShortDecimal(const char* begin, const char* end, int& value)
{
    constexpr int kSafeDigits = 9;
    const bool negative = begin != end && *begin == '-';
    const char* const digits = begin + (negative ? 1 : 0);
    const char* next = digits;
    int magnitude = 0;
    for (; next != end && isDigit(*next); ++next) {
        if (next - digits == kSafeDigits)
            return nullptr;
        magnitude = magnitude * 10 + (*next - '0');
    }
    if (next == digits)
        return nullptr;
    value = negative ? -magnitude : magnitude;
    return next;
}

/// Returns where the number ends. `value` stays as it is when there is none that it can hold.
template <typename Number>
const char* parseNumber(const char* begin, const char* end, Number& value)
{
    if (end - begin > 1 && begin[0] == '+' && begin[1] != '-')
        ++begin;
    if (const char* parsed = parseShortDecimal(begin, end, value))
        return parsed;
    return std::from_chars(begin, end, value).ptr;
}

template <typename Number>
Number toNumber(std::string_view token)
{
    Number value = 0;
    const char* end = token.data() + token.size();
    return parseNumber(token.data(), end, value) == end ? value : 0;
}

} // namespace

int toInt(std::string_view token)
{
    return toNumber<int>(token);
}

_DREAL toReal(std::string_view token)
{
    return toNumber<_DREAL>(token);
}

QString toText(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), checkedCount(utf8.size()));
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool contains(std::string_view text, std::string_view word)
{
    return text.find(word) != kNowhere;
}

bool equalsNoCase(std::string_view text, std::string_view word)
{
    return std::ranges::equal(text, word, sameLetter);
}

std::size_t findNoCase(std::string_view text, std::string_view word)
{
    const auto found = std::search(text.begin(), text.end(), word.begin(), word.end(), sameLetter);
    return found == text.end() ? kNowhere : found - text.begin();
}

bool containsNoCase(std::string_view text, std::string_view word)
{
    return findNoCase(text, word) != kNowhere;
}

Scanner::Scanner(const QString& path) : m_file(path)
{
    if (!isRegularFile(path) || !m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw errOpenFile;
    for (std::size_t c = 0; c < m_isSeparator.size(); ++c)
        m_isSeparator[c] = isSpace(static_cast<char>(c));

    m_bytesOnDisk = m_file.size();
    m_buffer.resize(std::min(kBufferSize, m_bytesOnDisk + 1));
    m_unread = {m_buffer.data(), m_buffer.data()};
    setLine(m_unread);
    refill();
    if (m_unread.starts_with(kByteOrderMark))
        m_unread.remove_prefix(kByteOrderMark.size());
}

bool Scanner::readNextLine()
{
    if (std::exchange(m_repeatLine, false)) {
        setLine(m_line);
        return !m_line.empty();
    }
    while (readPhysicalLine()) {
        if (!m_line.empty())
            return true;
    }
    return false;
}

bool Scanner::readDataLine()
{
    while (readNextLine()) {
        if (m_line.front() != '#')
            return true;
    }
    return false;
}

std::span<const std::string_view> Scanner::tokens()
{
    const char* cursor = std::exchange(m_cursor, m_line.data());
    m_tokens.clear();
    while (hasToken())
        m_tokens.push_back(nextToken());
    m_cursor = cursor;
    return m_tokens;
}

bool Scanner::hasToken()
{
    m_cursor = std::find_if(m_cursor, lineEnd(), [this](char c) { return !isSeparator(c); });
    return m_cursor != lineEnd();
}

std::string_view Scanner::nextToken()
{
    hasToken();
    const char* begin = m_cursor;
    m_cursor = std::find_if(begin, lineEnd(), [this](char c) { return isSeparator(c); });
    return {begin, static_cast<std::size_t>(m_cursor - begin)};
}

// Converting in place finds the end of the token as well, so its bytes are walked only once.
template <typename Number>
Number Scanner::nextNumber()
{
    if (!hasToken())
        throw errUnexpectedEnd;
    Number value = 0;
    const char* end = parseNumber(m_cursor, lineEnd(), value);
    if (end != lineEnd() && !isSeparator(*end))
        return toNumber<Number>(nextToken());
    m_cursor = end;
    return value;
}

int Scanner::nextInt()
{
    return nextNumber<int>();
}

_DREAL Scanner::nextReal()
{
    return nextNumber<_DREAL>();
}

_DREAL3 Scanner::nextPoint()
{
    return {nextReal(), nextReal(), nextReal()};
}

bool Scanner::seekToken()
{
    while (m_repeatLine || !hasToken()) {
        if (!readNextLine())
            return false;
    }
    return true;
}

bool Scanner::seekDataToken()
{
    while (m_repeatLine || !hasToken()) {
        if (!readDataLine())
            return false;
    }
    return true;
}

std::int64_t Scanner::bytesLeft() const
{
    const char* position = m_repeatLine ? m_line.data() : m_cursor;
    return m_unread.data() + m_unread.size() - position + m_bytesOnDisk;
}

std::size_t Scanner::plausibleCount(std::int64_t count, int tokensPerRecord) const
{
    return std::clamp<std::int64_t>(count, 0, maxTokensLeft() / std::max(tokensPerRecord, 1));
}

void Scanner::setLine(std::string_view line)
{
    m_line = line;
    m_cursor = line.data();
}

bool Scanner::readPhysicalLine()
{
    std::size_t length = m_unread.find('\n');
    while (length == kNowhere && refill())
        length = m_unread.find('\n');

    setLine(trimmed(m_unread.substr(0, length)));
    if (m_unread.empty())
        return false;
    m_unread.remove_prefix(length == kNowhere ? m_unread.size() : length + 1);
    ++m_lineNumber;
    return true;
}

/// Moves the unread bytes to the front of the buffer, which grows if they fill it, and reads on.
bool Scanner::refill()
{
    if (m_bytesOnDisk == 0)
        return false;
    const std::int64_t kept = std::ssize(m_unread);
    std::memmove(m_buffer.data(), m_unread.data(), kept);
    if (kept == std::ssize(m_buffer))
        m_buffer.resize(kept + std::min(kept, m_bytesOnDisk));

    const std::int64_t wanted = std::min<std::int64_t>(std::ssize(m_buffer) - kept, m_bytesOnDisk);
    if (m_file.read(m_buffer.data() + kept, wanted) != wanted)
        throw errUnexpectedEnd;
    m_bytesOnDisk -= wanted;
    m_unread = {m_buffer.data(), static_cast<std::size_t>(kept + wanted)};
    reportProgress(m_file.pos(), m_file.size());
    return true;
}
