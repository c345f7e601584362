#include "formats/TecplotZoneHeader.h"

#include "formats/Scanner.h"
#include "formats/TecplotFileHeader.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::string_view kSeparators = " \t,";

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
    text.remove_prefix(std::min(text.find_first_not_of(separators), text.size()));
    const std::string_view word = text.substr(0, text.find_first_of(separators));
    text.remove_prefix(word.size());
    return word;
}

std::string_view firstWord(std::string_view text)
{
    return takeWord(text, kSeparators);
}

bool isDataLine(std::string_view line)
{
    const std::string_view word = firstWord(line);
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

/// KEY = value
struct Setting {
    std::string_view key;
    std::string_view value; ///< The rest of the line.
    bool startsLine;

    bool is(std::string_view name) const { return equalsNoCase(key, name); }
    /// A key of one letter does not count at the start of a line.
    bool isShort(std::string_view name) const { return !startsLine && is(name); }
    std::string_view word() const
    {
        std::string_view rest = value;
        return takeWord(rest, " \t,=\"");
    }
};

std::vector<Setting> settingsOf(std::string_view line)
{
    std::vector<Setting> settings;
    const std::string bare = withoutQuotedText(line);
    for (std::size_t equals = bare.find('='); equals != kNowhere;
         equals = bare.find('=', equals + 1)) {
        const std::string_view before = trimmed(line.substr(0, equals));
        const auto start = std::find_if_not(before.rbegin(), before.rend(), isLetter).base();
        settings.push_back(
            {{start, before.end()}, trimmed(line.substr(equals + 1)), start == before.begin()});
    }
    return settings;
}

/// Flags the variables of a number or of a range "a-b", counted from 1.
void flagVariables(std::string_view word, std::vector<bool>& flags)
{
    const std::size_t dash = word.find('-');
    const int first = std::max(toInt(word.substr(0, dash)), 1);
    const int last = std::min(toInt(word.substr(dash + 1)), countOf(flags));
    if (first <= last)
        std::fill(flags.begin() + (first - 1), flags.begin() + last, true);
}

/// Reads a list such as "([4-6]=CELLCENTERED, [7]=NODAL)".
void readVariableLocations(std::string_view text, std::vector<bool>& cellCentred)
{
    if (!holdsDigit(text))
        return;
    text.remove_prefix(text.find('(') + 1);
    text = text.substr(0, text.find(')'));

    cellCentred.assign(cellCentred.size(), false);
    std::vector<std::string_view> pending;
    for (std::string_view word; !(word = takeWord(text, " \t,=[]")).empty();) {
        if (holdsDigit(word)) {
            pending.push_back(word);
            continue;
        }
        if (containsNoCase(word, "CELL")) {
            for (const std::string_view variables : pending)
                flagVariables(variables, cellCentred);
        }
        pending.clear();
    }
}

struct ElementType {
    std::string_view word;
    std::optional<CellKind> kind; ///< Nothing for a zone that is passed over.
    bool statesFaces = false;
};

// The words leave out the "FE" that ZONETYPE puts in front of them and ET does not.
constexpr std::array<ElementType, 7> kElementTypes{{
    {"LINESEG", std::nullopt},
    {"TRIANGLE", cellTriangle},
    {"QUADRILATERAL", cellQuad},
    {"POLYGON", cellQuad, true},
    {"TETRAHEDRON", cellTetrahedron},
    {"BRICK", cellHexahedron},
    {"POLYHEDR", std::nullopt, true},
}};

/// Gathers a header from its lines. Its sizes count from the line that shows what kind of zone
/// it is: the one with I or with the type.
class HeaderBuilder {
public:
    explicit HeaderBuilder(bool isSolution) : m_isSolution(isSolution) {}

    bool isIdentified() const { return m_isIdentified; }

    void addLine(std::string_view line, std::vector<bool>& cellCentred)
    {
        const std::vector<Setting> settings = settingsOf(line);
        m_isIdentified |= std::ranges::any_of(settings, [this](auto& s) { return identifies(s); });
        for (const Setting& setting : settings) {
            takeDescription(setting);
            if (m_isIdentified)
                takeSize(setting);
        }
        const auto locations =
            std::ranges::find_if(settings, [](const Setting& s) { return s.is("VARLOCATION"); });
        if (locations != settings.end())
            readVariableLocations(locations->value, cellCentred);
        m_hasFaces |= holdsKeyword(line, "FACES");
    }

    TecplotZoneHeader finish()
    {
        auto& dimensions = m_header.dimensions;
        std::fill(std::ranges::find(dimensions, std::optional<int>()), dimensions.end(),
                  std::nullopt);
        if (!isComplete())
            throw errUnknown;
        if (m_header.type == TecplotZoneType::FiniteElement && m_header.isBlockPacked)
            throw errPrimitiveType;
        return m_header;
    }

private:
    bool identifies(const Setting& setting) const
    {
        return (setting.key == "I" && (m_isSolution || !setting.startsLine)) ||
               setting.key == "ET" || setting.is("ZONETYPE");
    }

    void takeDescription(const Setting& setting)
    {
        if (setting.isShort("T") && setting.value.starts_with('"'))
            m_header.title = toText(quotedText(setting.value));
        else if ((setting.is("DATAPACKING") || setting.is("F")) && !setting.word().empty())
            m_header.isBlockPacked = !containsNoCase(setting.word(), "POINT");
        else if (!m_isSolution && (setting.is("ZONETYPE") || setting.is("ET")))
            takeType(setting.word());
    }

    void takeType(std::string_view word)
    {
        const auto type = std::ranges::find_if(
            kElementTypes, [word](const ElementType& t) { return containsNoCase(word, t.word); });
        if (type == kElementTypes.end())
            return;
        m_header.type = type->kind ? TecplotZoneType::FiniteElement : TecplotZoneType::PassedOver;
        m_header.elementKind = type->kind.value_or(m_header.elementKind);
        m_needsFaces = type->statesFaces;
    }

    void takeSize(const Setting& setting)
    {
        std::optional<int>* size = sizeNamedBy(setting);
        if (size && !*size)
            *size = toInt(setting.word());
    }

    std::optional<int>* sizeNamedBy(const Setting& setting)
    {
        if (setting.is("NODES") || setting.isShort("N"))
            return &m_header.nodeCount;
        if (setting.is("ELEMENTS") || setting.isShort("E"))
            return &m_header.elementCount;
        for (int axis = 0; axis < 3; ++axis)
            if (setting.is(std::string_view("IJK").substr(axis, 1)))
                return &m_header.dimensions[axis];
        return nullptr;
    }

    bool isComplete() const
    {
        if (m_header.type == TecplotZoneType::Ordered)
            return m_header.dimensions[0].has_value();
        return m_header.nodeCount && m_header.elementCount && (m_hasFaces || !m_needsFaces);
    }

    TecplotZoneHeader m_header;
    bool m_isSolution;
    bool m_isIdentified = false;
    bool m_needsFaces = false;
    bool m_hasFaces = false;
};

} // namespace

void TecplotZoneHeaders::skipData()
{
    do
        m_in.readDataLine();
    while (!m_in.line().empty() && isDataLine(m_in.line()));
    m_in.unreadLine();
}

std::optional<TecplotZoneHeader> TecplotZoneHeaders::next()
{
    int strayLines = 0;
    for (; m_in.readDataLine(); ++strayLines) {
        if (isDataLine(m_in.line()))
            continue;
        const bool isZone = startsZone(m_in.line());
        HeaderBuilder builder(m_isSolution);
        builder.addLine(m_in.line(), m_cellCentred);
        for (; m_in.readDataLine() && !isDataLine(m_in.line()) && !startsZone(m_in.line());
             ++strayLines)
            builder.addLine(m_in.line(), m_cellCentred);
        m_in.unreadLine();
        // Other records, such as TEXT and GEOMETRY, may stand between the zones.
        if (isZone || builder.isIdentified())
            return builder.finish();
    }
    // One closing line does no harm; more of them are data that the last header did not count.
    if (strayLines > 1)
        throw errUnknown;
    return std::nullopt;
}
