#include "formats/Scanner.h"

#include "support/TempFiles.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Scanner, ReadsATokenAsANumberOnlyWhenAllOfItIsOne)
{
    const struct {
        std::string token;
        int integer;
        double real;
    } cases[] = {
        {"-12", -12, -12}, {"+7", 7, 7},           {"1.0", 0, 1},   {"+.5E+1", 0, 5},
        {"12abc", 0, 0},   {"0x10", 0, 0},         {"1,5", 0, 0},   {"+-1", 0, 0},
        {"+", 0, 0},       {"3000000000", 0, 3e9}, {"1e999", 0, 0},
    };
    const TempFiles files;
    for (const auto& [token, integer, real] : cases) {
        SCOPED_TRACE(token);
        EXPECT_EQ(toInt(token), integer);
        EXPECT_EQ(toReal(token), real);
        Scanner scanner(files.write("numbers", token + ' ' + token));
        scanner.readNextLine();
        EXPECT_EQ(scanner.nextInt(), integer);
        EXPECT_EQ(scanner.nextReal(), real);
        EXPECT_THROW(scanner.nextInt(), errors);
    }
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
    scanner.setCommaSeparates(true);
    EXPECT_THAT(scanner.tokens(), ElementsAre("d", "#", "e", "f"));
    EXPECT_FALSE(scanner.readDataLine());
    EXPECT_EQ(scanner.line(), "");
}

TEST(Scanner, ReadsValuesAcrossBuffersAndLinesLongerThanOne)
{
    constexpr int kCount = 200'000;
    std::string text;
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
