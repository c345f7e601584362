/*
 * Feeds small and very large files to Scanner and checks the numbers, lines and tokens that come
 * back. A scanner is used in two ways: line by line, with readNextLine or readDataLine before
 * values are taken, or token by token, with seekToken crossing line ends by itself. A broken
 * number gives 0, while a missing token, a NUL byte or an oversized line or word throws a value of
 * type errors.
 */
#include "formats/Scanner.h"

#include "support/TempFiles.h"

#include <gmock/gmock.h>

#include <bit>
#include <charconv>
#include <limits>
#include <random>
#include <variant>

using testing::ElementsAre;

TEST(Scanner, ReadsATokenAsANumberOnlyWhenAllOfItIsOne)
{
    // A token that is not wholly a number of the wanted type gives 0, not the part that could be
    // read: "12abc" is 0 and not 12. "3000000000" does not fit an int but is a valid real, and
    // "1e999" is too large for a double.
    const struct {
        std::string token;
        int integer;
        double real;
    } cases[] = {
        {"-12", -12, -12},
        {"+7", 7, 7},
        {"1.0", 0, 1},
        {"+.5E+1", 0, 5},
        {"12abc", 0, 0},
        {"0x10", 0, 0},
        {"1,5", 0, 0},
        {"+-1", 0, 0},
        {"+", 0, 0},
        {"3000000000", 0, 3e9},
        {"1e999", 0, 0},
        // Around the limits of the exact conversion of short numbers.
        {"123456789", 123456789, 123456789},
        {"-2147483648", std::numeric_limits<int>::min(), -2147483648.0},
        {"2147483648", 0, 2147483648.0},
        {"-0.000123", 0, -0.000123},
        {"1.", 0, 1},
        {"-.5", 0, -0.5},
        {".", 0, 0},
        {"-", 0, 0},
        {"1.2.3", 0, 0},
        {"900719925474099.3", 0, 900719925474099.3},
        {"9007199254740993", 0, 9007199254740993.0},
        {"0.30000000000000004", 0, 0.30000000000000004},
        {"0.0000000000000000000001", 0, 1e-22},
        {"0.00000000000000000000007", 0, 7e-23},
    };
    const TempFiles files;
    for (const auto& [token, integer, real] : cases) {
        SCOPED_TRACE(token);
        EXPECT_EQ(toInt(token), integer);
        EXPECT_EQ(toReal(token), real);
        // The token is written twice because nextInt and nextReal take one each, even when the
        // result is 0. The third call finds the line used up and throws.
        Scanner scanner(files.write("numbers", token + ' ' + token));
        scanner.readNextLine();
        EXPECT_EQ(scanner.nextInt(), integer);
        EXPECT_EQ(scanner.nextReal(), real);
        EXPECT_THROW(scanner.nextInt(), errors);
    }
}

TEST(Scanner, ConvertsDecimalsToTheNearestDouble)
{
    std::mt19937 random(7);
    const auto digits = [&](int most) {
        std::string text(std::uniform_int_distribution(0, most)(random), '0');
        for (char& digit : text)
            digit = static_cast<char>('0' + random() % 10);
        return text;
    };
    std::vector<std::string> texts;
    std::string file;
    for (int number = 0; number < 100'000; ++number) {
        const std::string text = (random() % 2 ? "-" : "") + digits(10) + "." + digits(14);
        texts.push_back(text);
        file += text + (random() % 2 ? "\n" : " ");
    }
    // Without the last separator, the last number is ended by the end of the file.
    file.pop_back();
    const TempFiles files;
    Scanner scanner(files.write("decimals", file));
    for (const std::string& text : texts) {
        // Both digit groups can be empty, and for "." or "-." from_chars fails and leaves this 0
        // in place, which is also what toReal must give. Comparing bits instead of values tells
        // -0.0 from 0.0.
        double nearest = 0;
        std::from_chars(text.data(), text.data() + text.size(), nearest);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(toReal(text)), std::bit_cast<std::uint64_t>(nearest))
            << text;
        ASSERT_TRUE(scanner.seekToken());
        ASSERT_EQ(std::bit_cast<std::uint64_t>(scanner.nextReal()),
                  std::bit_cast<std::uint64_t>(nearest))
            << text;
    }
    EXPECT_FALSE(scanner.seekToken());

    // The last number ends the file, and the buffer still holds digits of the lines before it
    // where the number stops.
    std::string lines;
    // The lines take 9000 * 8 = 72,000 bytes. They are full of sevens, so reading on past "0.5"
    // would change the result.
    for (int line = 0; line < 9000; ++line)
        lines += "0.77777\n";
    Scanner last(files.write("last", lines + "0.5"));
    for (int line = 0; line < 9000; ++line)
        last.readNextLine();
    ASSERT_TRUE(last.readNextLine());
    EXPECT_EQ(last.nextReal(), 0.5);
}

TEST(Scanner, DeliversTrimmedLinesAndCountsThoseItSkips)
{
    const TempFiles files;
    Scanner scanner(files.write("lines", "\xEF\xBB\xBF a \r\n\r\n\n#b\n  # c\n#\nd\t# e,f"));
    ASSERT_TRUE(scanner.readNextLine());
    EXPECT_EQ(scanner.line(), "a");
    ASSERT_TRUE(scanner.readNextLine());
    EXPECT_EQ(scanner.line(), "#b");
    EXPECT_EQ(scanner.lineNumber(), 4);
    ASSERT_TRUE(scanner.readDataLine());
    EXPECT_EQ(scanner.lineNumber(), 7);
    EXPECT_THAT(scanner.tokens(), ElementsAre("d", "#", "e,f"));
    // The new rule applies to the line already read, which is split again.
    scanner.setCommaSeparates(true);
    EXPECT_THAT(scanner.tokens(), ElementsAre("d", "#", "e", "f"));
    EXPECT_FALSE(scanner.readDataLine());
    EXPECT_EQ(scanner.line(), "");
}

TEST(Scanner, ReadsValuesAcrossBuffersAndLinesLongerThanOne)
{
    constexpr int kCount = 200'000;
    std::string text;
    // The first half has a line end after each third value. From 100,000 on there are just spaces,
    // which makes one last line of 100,000 * 7 = 700,000 bytes.
    for (int value = 0; value < kCount; ++value)
        text += std::to_string(value) + (value < kCount / 2 && value % 3 == 0 ? "\r\n" : " ");
    const TempFiles files;
    Scanner scanner(files.write("values", text));
    EXPECT_EQ(scanner.bytesLeft(), std::ssize(text));
    for (int value = 0; value < kCount; ++value) {
        ASSERT_GE(scanner.maxTokensLeft(), kCount - value);
        ASSERT_TRUE(scanner.seekToken());
        ASSERT_EQ(scanner.nextInt(), value);
    }
    EXPECT_FALSE(scanner.seekToken());
    EXPECT_EQ(scanner.bytesLeft(), 0);
}

// A file that is not of the format must not be held whole to find that out, and one that is must
// read as it did, however long its data lines.
TEST(Scanner, BoundsTheLinesOfTheHeaderAndTheWordsOfTheData)
{
    // A header line may have one character less than the bound. After endHeader the length of a
    // line is free and a single word is bounded instead, so the data rows repeat short words up to
    // three times the bound.
    constexpr auto kBound = static_cast<std::size_t>(Scanner::kLongestHeaderLine);
    const std::string longest(kBound - 1, '7');
    const std::string tooLong(kBound, '7');
    std::string values;
    std::string commaValues = "1";
    while (values.size() < 3 * kBound) {
        values += "7.5 ";
        commaValues += ",7.5";
    }
    const struct {
        const char* what;
        std::string second; ///< The line after "a".
        bool afterHeader;
        std::variant<errors, std::size_t> expected; ///< The length of the line read.
    } cases[] = {
        {"longest header line", longest, false, longest.size()},
        {"header line too long", tooLong, false, errFileType},
        {"data line", values, true, values.size() - 1},
        {"data line of words that commas separate", commaValues, true, commaValues.size()},
        {"data word too long", "1 " + tooLong + tooLong, true, errFileType},
        {"NUL in a long data line", std::string(100'000, '7') + '\0' + tooLong, true, errFileType},
    };
    for (const auto& c : cases) {
        const TempFiles files;
        Scanner scanner(files.write("lines", "a\n" + c.second + "\n"));
        scanner.setCommaSeparates(true);
        ASSERT_TRUE(scanner.readNextLine());
        if (c.afterHeader)
            scanner.endHeader();
        std::variant<errors, std::size_t> read;
        try {
            // Keeps the length of the last line read, unless an error replaces it.
            while (scanner.readNextLine())
                read = scanner.line().size();
        } catch (errors status) {
            read = status;
        }
        EXPECT_EQ(read, c.expected) << c.what;
    }
    const TempFiles files;
    // The length is given because a string built from a plain literal would stop at the NUL. The
    // constructor itself has to throw.
    const QString binary = files.write("binary", std::string("OFF\n\0\n", 6) + longest);
    try {
        Scanner scanner(binary);
        ADD_FAILURE() << "a NUL byte at the start is taken for text";
    } catch (errors status) {
        EXPECT_EQ(status, errFileType);
    }
}
