#include "formats/Scanner.h"

#include "base/Progress.h"
#include "formats/Companions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

constexpr std::int64_t kBufferSize = 1 << 16;
/// Where any text file shows that it is text.
constexpr std::size_t kTextProbeSize = 4096;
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

/// Inline, as every line is trimmed.
inline std::string_view trim(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

/// Appends the digits from `next` on to `mantissa`. Past 19 digits it wraps, which the caller sees
/// from the count.
inline const char* appendDigits(const char* next, const char* end, std::uint64_t& mantissa)
{
    for (; next != end && isDigit(*next); ++next)
        mantissa = mantissa * 10 + static_cast<unsigned>(*next - '0');
    return next;
}

constexpr std::ptrdiff_t kChunk = sizeof(std::uint64_t);

/// How many of the eight bytes, first to last, are digits before any other byte.
inline int leadingDigits(std::uint64_t bytes)
{
    // Digits become 0 to 9; any other byte has a high bit, or passes 15 when 6 is added. A carry
    // only leaves a byte that is no digit, and so changes only bytes after the first of those.
    const std::uint64_t values = bytes ^ 0x3030303030303030;
    const std::uint64_t others =
        (values & 0xF0F0F0F0F0F0F0F0) | ((values + 0x0606060606060606) & 0x1010101010101010);
    return std::countr_zero(others) / CHAR_BIT;
}

/// The number of the first `count` digits of the eight bytes.
inline std::uint64_t digitsValue(std::uint64_t bytes, int count)
{
    // The digits move to the last bytes, so that zeros lead them; two shifts, as one of 64 would
    // be undefined.
    const int shift = static_cast<int>((kChunk - count) * CHAR_BIT / 2);
    std::uint64_t value = ((bytes ^ 0x3030303030303030) << shift) << shift;
    value = value * 10 + (value >> CHAR_BIT);
    constexpr std::uint64_t kPairs = 0x000000FF000000FF;
    return (((value & kPairs) * (100 + (1000000ULL << 32))) +
            (((value >> 16) & kPairs) * (1 + (10000ULL << 32)))) >>
           32;
}

/// As `appendDigits`, eight bytes at a time while the bytes up to `readable` may be loaded, though
/// they are not part of the number: the decimals of a real are long, and a loop that ends after a
/// varying number of them is mispredicted once a number.
inline const char* appendManyDigits(const char* next, const char* end, const char* readable,
                                    std::uint64_t& mantissa)
{
    static constexpr std::array<std::uint64_t, kChunk + 1> kPowers = {
        1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    while (readable - next >= kChunk) {
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, next, kChunk);
        const auto count =
            static_cast<int>(std::min<std::ptrdiff_t>(leadingDigits(bytes), end - next));
        mantissa = mantissa * kPowers[count] + digitsValue(bytes, count);
        next += count;
        if (count < kChunk)
            return next;
    }
    return appendDigits(next, end, mantissa);
}

/// The usual form of real numbers in files, "-123.456", converted exactly: a whole number below
/// 2^53 divided by a power of ten up to 10^22 is correctly rounded by one division, as both are
/// exact doubles. Null for any other form, which std::from_chars then takes.
inline const char* parseShortDecimal(const char* begin, const char* end, const char* readable,
                                     double& value)
{
    static constexpr std::array<double, 23> kPowers = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr std::uint64_t kExactLimit = std::uint64_t{1} << 53;
    constexpr std::ptrdiff_t kUnwrappedDigits = 19;
    const bool negative = begin != end && *begin == '-';
    const char* const whole = begin + (negative ? 1 : 0);
    std::uint64_t mantissa = 0;
    const char* next = appendDigits(whole, end, mantissa);
    std::ptrdiff_t digits = next - whole;
    std::ptrdiff_t fraction = 0;
    if (next != end && *next == '.') {
        const char* const decimals = next + 1;
        next = appendManyDigits(decimals, end, readable, mantissa);
        fraction = next - decimals;
        digits += fraction;
    }
    const bool hasExponent = next != end && (*next == 'e' || *next == 'E');
    if (digits == 0 || digits > kUnwrappedDigits || mantissa >= kExactLimit ||
        fraction >= std::ssize(kPowers) || hasExponent)
        return nullptr;
    const double magnitude = static_cast<double>(mantissa) / kPowers[fraction];
    value = negative ? -magnitude : magnitude;
    return next;
}

/// Whole numbers of up to nine digits, which cannot overflow. Null for others.
inline const char* parseShortDecimal(const char* begin, const char* end, const char* /*readable*/,
                                     int& value)
{
    constexpr std::ptrdiff_t kSafeDigits = 9;
    const bool negative = begin != end && *begin == '-';
    const char* const digits = begin + (negative ? 1 : 0);
    std::uint64_t magnitude = 0;
    const char* next = appendDigits(digits, end, magnitude);
    if (next == digits || next - digits > kSafeDigits)
        return nullptr;
    const int whole = static_cast<int>(magnitude);
    value = negative ? -whole : whole;
    return next;
}

/// Returns where the number ends. `value` stays as it is when there is none that it can hold.
template <typename Number>
inline const char* parseNumber(const char* begin, const char* end, const char* readable,
                               Number& value)
{
    if (end - begin > 1 && begin[0] == '+' && begin[1] != '-')
        ++begin;
    if (const char* parsed = parseShortDecimal(begin, end, readable, value))
        return parsed;
    return std::from_chars(begin, end, value).ptr;
}

template <typename Number>
Number toNumber(std::string_view token)
{
    Number value = 0;
    const char* end = token.data() + token.size();
    return parseNumber(token.data(), end, end, value) == end ? value : 0;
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
    return trim(text);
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
    m_longestLine = kLongestHeaderLine;
    m_buffer.resize(std::min(kBufferSize, m_bytesOnDisk + 1));
    m_unread = {m_buffer.data(), m_buffer.data()};
    setLine(m_unread);
    refill();
    if (m_unread.substr(0, kTextProbeSize).find('\0') != kNowhere)
        throw errFileType;
    if (m_unread.starts_with(kByteOrderMark))
        m_unread.remove_prefix(kByteOrderMark.size());
}

Scanner::Scanner(std::string_view lines, const Scanner& like)
    : m_unread(lines), m_held(lines), m_isSeparator(like.m_isSeparator)
{
    setLine({lines.data(), 0});
}

std::string_view Scanner::linesAhead(std::size_t bytes)
{
    if (m_repeatLine)
        return {};
    const auto kept = static_cast<std::int64_t>(m_unread.size());
    if (kept < static_cast<std::int64_t>(bytes) && m_bytesOnDisk > 0) {
        std::memmove(m_buffer.data(), m_unread.data(), kept);
        const std::int64_t wanted =
            std::min(static_cast<std::int64_t>(bytes) - kept, m_bytesOnDisk);
        if (std::ssize(m_buffer) < kept + wanted)
            m_buffer.resize(kept + wanted);
        if (m_file.read(m_buffer.data() + kept, wanted) != wanted)
            throw errUnexpectedEnd;
        m_bytesOnDisk -= wanted;
        m_unread = {m_buffer.data(), static_cast<std::size_t>(kept + wanted)};
        reportProgress(m_file.pos(), m_file.size());
    }
    setLine({m_unread.data(), 0});
    // The end of the file ends the last line.
    if (m_bytesOnDisk == 0)
        return m_unread;
    const std::size_t last = m_unread.rfind('\n');
    return last == kNowhere ? std::string_view{} : m_unread.substr(0, last + 1);
}

void Scanner::passOver(std::size_t bytes, std::int64_t lines)
{
    m_unread.remove_prefix(bytes);
    m_lineNumber += lines;
    setLine({m_unread.data(), 0});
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
    // A plain loop: std::find_if unrolls for long runs, and the run before a number is short.
    const char* const end = lineEnd();
    const char* begin = m_cursor;
    while (begin != end && isSeparator(*begin))
        ++begin;
    m_cursor = begin;
    if (begin == end)
        throw errUnexpectedEnd;
    Number value = 0;
    // Numbers may be read in words up to the end of what is held.
    const char* const held =
        m_held.empty() ? m_buffer.data() + m_buffer.size() : m_held.data() + m_held.size();
    const char* const parsed = parseNumber(begin, end, held, value);
    if (parsed != end && !isSeparator(*parsed))
        return toNumber<Number>(nextToken());
    m_cursor = parsed;
    return value;
}

int Scanner::nextIntToken()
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

    setLine(trim(m_unread.substr(0, length)));
    if (m_unread.empty())
        return false;
    m_unread.remove_prefix(length == kNowhere ? m_unread.size() : length + 1);
    ++m_lineNumber;
    return true;
}

bool Scanner::endsInOverlongWord() const
{
    const auto wordStart =
        std::find_if(m_unread.rbegin(), m_unread.rend(), [this](char c) { return isSeparator(c); });
    return wordStart - m_unread.rbegin() >= kLongestWord;
}

/// Moves the unread bytes to the front of the buffer, which grows if they fill it, and reads on.
/// They are one line then, and throw errFileType where it is a header line grown too long, where
/// it holds a NUL byte, which no text does, or where it ends in a word longer than any number or
/// name: so a file that is not of the format is never held whole.
bool Scanner::refill()
{
    if (m_bytesOnDisk == 0)
        return false;
    const std::int64_t kept = std::ssize(m_unread);
    const bool isFull = kept == std::ssize(m_buffer);
    if (kept >= m_longestLine ||
        (isFull && (m_unread.find('\0') != kNowhere || endsInOverlongWord())))
        throw errFileType;
    std::memmove(m_buffer.data(), m_unread.data(), kept);
    if (isFull)
        m_buffer.resize(kept + std::min(kept, m_bytesOnDisk));

    const std::int64_t wanted = std::min<std::int64_t>(std::ssize(m_buffer) - kept, m_bytesOnDisk);
    if (m_file.read(m_buffer.data() + kept, wanted) != wanted)
        throw errUnexpectedEnd;
    m_bytesOnDisk -= wanted;
    m_unread = {m_buffer.data(), static_cast<std::size_t>(kept + wanted)};
    reportProgress(m_file.pos(), m_file.size());
    return true;
}
