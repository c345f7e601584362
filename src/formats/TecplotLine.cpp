/*
 * Takes single lines of a Tecplot file apart into keywords, settings and lists of cell-centred
 * variables, and tells data from headers. Keyword and setting searches run on a copy whose quoted
 * text is blanked at equal length, so a position found there holds in the line itself. The words
 * and settings handed out are views into the caller's text, which must outlive them.
 */
#include "formats/TecplotLine.h"

#include "formats/Scanner.h"

#include <algorithm>

namespace {

constexpr std::string_view kSeparators = " \t,";
constexpr std::string_view kSettingSeparators = " \t,=\"";
constexpr std::string_view kListSeparators = " \t,=[]";

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool holdsDigit(std::string_view text)
{
    return text.find_first_of("0123456789") != kNowhere;
}

/// Removes the first word from the text. Empty when there is none.
std::string_view takeWord(std::string_view& text, std::string_view separators)
{
    // When only separators are left, find_first_not_of gives npos and min empties the text, which
    // ends a loop over the words.
    text.remove_prefix(std::min(text.find_first_not_of(separators), text.size()));
    const std::string_view word = text.substr(0, text.find_first_of(separators));
    text.remove_prefix(word.size());
    return word;
}

std::string_view firstWord(std::string_view text, std::string_view separators = kSeparators)
{
    return takeWord(text, separators);
}

/// Removes the last word from the text. Empty when a separator other than white space ends it.
std::string_view takeLastWord(std::string_view& text)
{
    text = trimmed(text);
    const std::string_view word = text.substr(text.find_last_of(kSettingSeparators) + 1);
    text.remove_suffix(word.size());
    return word;
}

bool endsWithAuxiliaryName(std::string_view text)
{
    takeLastWord(text);
    return equalsNoCase(takeLastWord(text), "AUXDATA");
}

/// Flags the variables of a number or of a range "a-b", counted from 1.
void flagVariables(std::string_view word, std::vector<bool>& flags)
{
    // Without a dash, npos + 1 wraps to 0 and both ends read the whole word, so "7" is the range 7
    // to 7. "4-6" sets indices 3 to 5; with only 5 flags the end is cut to 5, and indices 3 and 4
    // are set.
    const std::size_t dash = word.find('-');
    const int first = std::max(toInt(word.substr(0, dash)), 1);
    const int last = std::min(toInt(word.substr(dash + 1)), countOf(flags));
    if (first <= last)
        std::fill(flags.begin() + (first - 1), flags.begin() + last, true);
}

} // namespace

std::string withoutQuotedText(std::string_view line)
{
    std::string bare(line);
    std::size_t opening = kNowhere;
    for (std::size_t quote = line.find('"'); quote != kNowhere; quote = line.find('"', quote + 1)) {
        // Only a closed pair is blanked. Text after a last quote without a partner stays and can
        // still match a keyword.
        if (opening != kNowhere)
            std::fill(&bare[opening + 1], &bare[quote], ' ');
        opening = opening == kNowhere ? quote : kNowhere;
    }
    return bare;
}

std::string_view quotedText(std::string_view text)
{
    // The text must not be empty, as its first character is dropped without a look.
    text.remove_prefix(1);
    return text.substr(0, text.find('"'));
}

std::size_t findKeyword(std::string_view line, std::string_view keyword)
{
    return findNoCase(withoutQuotedText(line), keyword);
}

bool holdsKeyword(std::string_view line, std::string_view keyword)
{
    return findKeyword(line, keyword) != kNowhere;
}

bool isDataLine(std::string_view line)
{
    const std::string_view word = firstWord(line);
    // The letter e passes because of exponents, as in 1.5e3. An empty line has no header character
    // and so counts as data.
    const auto isHeaderCharacter = [](char c) {
        return c == '=' || c == '"' || (isLetter(c) && c != 'e' && c != 'E');
    };
    // "nan" and "inf" are numbers, whereas a word that is none reads as 0.
    return std::ranges::none_of(word, isHeaderCharacter) || toReal(word) != 0;
}

bool startsZone(std::string_view line)
{
    return equalsNoCase(firstWord(line), "ZONE");
}

bool TecplotSetting::is(std::string_view name) const
{
    return equalsNoCase(key, name);
}

std::string_view TecplotSetting::word() const
{
    return firstWord(value, kSettingSeparators);
}

std::vector<TecplotSetting> settingsOf(std::string_view line)
{
    std::vector<TecplotSetting> settings;
    const std::string bare = withoutQuotedText(line);
    for (std::size_t sign = bare.find('='); sign != kNowhere; sign = bare.find('=', sign + 1)) {
        const std::string_view before = trimmed(line.substr(0, sign));
        const auto start = std::find_if_not(before.rbegin(), before.rend(), isLetter).base();
        if (!endsWithAuxiliaryName(before))
            settings.push_back({.key = {start, before.end()},
                                .value = trimmed(line.substr(sign + 1)),
                                .startsLine = start == before.begin()});
    }
    return settings;
}

void readVariableLocations(std::string_view list, std::vector<bool>& cellCentred)
{
    if (!holdsDigit(list))
        return;
    list.remove_prefix(list.find('(') + 1);
    list = list.substr(0, list.find(')'));

    // Variables that the list leaves out end up not cell-centred, whatever was set before.
    cellCentred.assign(cellCentred.size(), false);
    std::vector<std::string_view> pending;
    // Numbers wait for the word that follows them: in ([4-6]=CELLCENTERED, [7]=NODAL), 4-6 is
    // flagged at CELLCENTERED, and 7 is dropped at NODAL.
    for (std::string_view word; !(word = takeWord(list, kListSeparators)).empty();) {
        if (holdsDigit(word)) {
            pending.push_back(word);
            continue;
        }
        if (containsNoCase(word, "CELL"))
            for (const std::string_view variables : pending)
                flagVariables(variables, cellCentred);
        pending.clear();
    }
}
