#pragma once

#include <string>
#include <string_view>
#include <vector>

// What a single line of a Tecplot file holds. Text in double quotes is never taken for a keyword.

/// The line with blanks for all that stands between a pair of double quotes.
std::string withoutQuotedText(std::string_view line);
/// From the double quote that begins the text to the next one, or to the end.
std::string_view quotedText(std::string_view text);

/// Anywhere in the line, in any letter case. kNowhere when it is not there.
std::size_t findKeyword(std::string_view line, std::string_view keyword);
bool holdsKeyword(std::string_view line, std::string_view keyword);

/// These two go by the first word.
bool isDataLine(std::string_view line);
bool startsZone(std::string_view line);

/// KEY = value
struct TecplotSetting {
    std::string_view key;
    std::string_view value; ///< The rest of the line.
    bool startsLine = false;

    /// In any letter case.
    bool is(std::string_view name) const;
    /// Likewise for a key of one letter, which does not count at the start of a line.
    bool isShort(std::string_view name) const { return !startsLine && is(name); }
    /// The first word of the value.
    std::string_view word() const;
};

/// All but the AUXDATA entries, whose names are the user's own and may be those of keys.
std::vector<TecplotSetting> settingsOf(std::string_view line);

/// Sets one flag a variable from a list such as "([4-6]=CELLCENTERED, [7]=NODAL)". A list without
/// a number changes nothing.
void readVariableLocations(std::string_view list, std::vector<bool>& cellCentred);
