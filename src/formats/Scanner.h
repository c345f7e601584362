#pragma once

#include "base/Errors.h"
#include "base/Vec3.h"

#include <QFile>

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

constexpr std::size_t kNowhere = std::string_view::npos;

/// 0 unless the whole token is a decimal integer that an int can hold. A "+" may lead.
int toInt(std::string_view token);
/// 0 unless the whole token is a real with "." for its point. A "+" may lead.
_DREAL toReal(std::string_view token);
QString toText(std::string_view utf8);

std::string_view trimmed(std::string_view text);
bool contains(std::string_view text, std::string_view word);
// These three fold the ASCII letters only.
bool equalsNoCase(std::string_view text, std::string_view word);
std::size_t findNoCase(std::string_view text, std::string_view word);
bool containsNoCase(std::string_view text, std::string_view word);

/// Reads a text file line by line and each line token by token, whatever the locale.
///
/// Lines end with LF or CRLF, and white space separates tokens. A view of a line or a token lasts
/// until the next line is read.
///
/// The lines of a file are header lines until `endHeader`: each must end within
/// `kLongestHeaderLine` bytes, or the file is refused with errFileType. Lines after them may be of
/// any length, but no word within `kLongestWord` bytes. So a file that is not of the format, such
/// as one without line ends, is refused after a few reads instead of being held whole.
class Scanner {
public:
    /// Longer than any line of words that a header, a list or a one-record line holds.
    static constexpr std::int64_t kLongestHeaderLine = std::int64_t{1} << 20;
    /// Longer than any number or name. Data lines may be of any length, but their words are not.
    static constexpr std::int64_t kLongestWord = std::int64_t{1} << 20;

    /// Throws errOpenFile, and errFileType for a file whose first kilobytes hold a NUL byte, which
    /// no text holds.
    explicit Scanner(const QString& path);
    /// Reads lines held in memory, separating tokens as `like` does.
    Scanner(std::string_view lines, const Scanner& like);

    /// Moves to the next line that is not empty. At the end of the file: false and an empty line.
    bool readNextLine();
    /// Likewise, but also passes over the lines that begin with "#".
    bool readDataLine();
    /// Makes the next read deliver the current line again, from its first token.
    void unreadLine() { m_repeatLine = true; }
    /// The lines after the current one may be of any length: data lines hold as many values as
    /// the writer put on them.
    void endHeader() { m_longestLine = kNoLimit; }

    /// Without the white space at its ends.
    std::string_view line() const { return m_line; }
    /// Counted from 1 over all lines, empty ones too.
    std::int64_t lineNumber() const { return m_lineNumber; }

    void setCommaSeparates(bool separates) { m_isSeparator[','] = separates; }

    /// All the tokens of the line, whichever have been taken.
    std::span<const std::string_view> tokens();

    // These take the tokens of the line one after another.

    bool hasToken();
    /// Empty when the line is used up.
    std::string_view nextToken();
    // These three throw errUnexpectedEnd when the line is used up.
    int nextInt()
    {
        // Inline for the usual token, a few digits after one space, which lists of indices hold
        // millions of.
        constexpr std::ptrdiff_t kSafeDigits = 9;
        const char* const end = lineEnd();
        const char* next = m_cursor + (m_cursor != end && *m_cursor == ' ' ? 1 : 0);
        const char* const digits = next;
        int value = 0;
        for (; next != end && *next >= '0' && *next <= '9' && next - digits < kSafeDigits; ++next)
            value = value * 10 + (*next - '0');
        if (next == digits || (next != end && !isSeparator(*next)))
            return nextIntToken();
        m_cursor = next;
        return value;
    }
    _DREAL nextReal();
    _DREAL3 nextPoint();
    /// Passes over the tokens that are left.
    void finishLine() { m_cursor = lineEnd(); }

    /// For values that run across lines: reads lines, as `readNextLine` does, until there is a
    /// token to take. False at the end of the file.
    bool seekToken();
    /// Likewise as `readDataLine` does.
    bool seekDataToken();

    /// The whole lines after the current one, as many as there are in `bytes` where the file has
    /// that many: the buffer grows to hold them. The views of the current line and its tokens end.
    std::string_view linesAhead(std::size_t bytes);
    /// Passes over the first bytes of the lines ahead, which hold that many lines.
    void passOver(std::size_t bytes, std::int64_t lines);
    /// The bytes after the current line.
    std::int64_t bytesAfterLine() const { return std::ssize(m_unread) + m_bytesOnDisk; }

    /// The bytes of the file after the last token taken.
    std::int64_t bytesLeft() const;
    /// The most tokens that those bytes can hold. Check a count against it before allocating.
    std::int64_t maxTokensLeft() const { return (bytesLeft() + 1) / 2; }
    /// As many of `count` records as those bytes can hold: what is safe to reserve.
    std::size_t plausibleCount(std::int64_t count, int tokensPerRecord) const;

private:
    static constexpr std::int64_t kNoLimit = std::numeric_limits<std::int64_t>::max();

    bool isSeparator(char c) const { return m_isSeparator[static_cast<unsigned char>(c)]; }
    const char* lineEnd() const { return m_line.data() + m_line.size(); }
    void setLine(std::string_view line);
    bool readPhysicalLine();
    bool refill();
    bool endsInOverlongWord() const;
    template <typename Number>
    Number nextNumber();
    int nextIntToken();

    QFile m_file;
    std::int64_t m_bytesOnDisk = 0; ///< Not yet in the buffer.
    std::vector<char> m_buffer;
    std::string_view m_unread; ///< What the buffer holds after the current line.
    std::string_view m_held;   ///< The lines in memory that the scanner reads, if not a file.
    std::string_view m_line;
    const char* m_cursor = nullptr;
    std::int64_t m_lineNumber = 0;
    std::int64_t m_longestLine = kNoLimit;
    bool m_repeatLine = false;
    std::array<bool, 256> m_isSeparator{};
    std::vector<std::string_view> m_tokens;
};
