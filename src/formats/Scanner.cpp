#include "formats/Scanner.h"

#include "base/Progress.h"
#include "formats/Companions.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <utility>

namespace {

constexpr std::int64_t kBufferSize = 1 << 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool sameLetter(char a, char b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return lower(a) == lower(b);
}

/// Returns where the number ends. `value` stays as it is when there is none that it can hold.
template <typename Number>
const char* parseNumber(const char* begin, const char* end, Number& value)
{
    if (end - begin > 1 && begin[0] == '+' && begin[1] != '-')
        ++begin;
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
