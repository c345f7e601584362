/*
 * Pins down the colour conversions, the colours of materials and the table behind the colour
 * scale. Expected values are written out as numbers, so a change of rounding, of argument order or
 * of the spread of hues shows up here.
 */
#include "base/Color.h"
#include "base/ColorScaleTexture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

TEST(Color, NamesAreReadPairByPair)
{
    // Each pair is a hexadecimal byte divided by 255: 33 is 51, and 51 / 255 = 0.2.
    EXPECT_EQ(colorFromName("#FF0033"), (Rgb{1, 0, 0.2F}));
    // A pair that is no number counts as 0 and does not spoil its neighbours.
    EXPECT_EQ(colorFromName("#zzff-1"), (Rgb{0, 1, 0}));
    EXPECT_EQ(colorFromName(""), Rgb{});
}

TEST(Color, HuesSurviveTheWayToRgbAndBack)
{
    // Whole turns must not matter: 10 - 720 and 10 + 360 both come back as 10.
    for (float hue = 10; hue < 360; hue += 40)
        for (const float turns : {-720.0F, 0.0F, 360.0F})
            EXPECT_NEAR(rgbToHue(hsvToRgb(hue + turns, 0.8F, 0.5F)), hue, 0.01);
    // The value comes before the saturation. Swapped, the result would be a pale green with red
    // and blue at 0.5.
    EXPECT_EQ(hsvToRgb(120, 0.5F, 1), (Rgb{0, 0.5F, 0}));
    EXPECT_EQ(rgbToHue({0.2F, 0.2F, 0.2F}), 0);
}

TEST(Color, MaterialsGetTheirOwnHues)
{
    // Numbers 12 apart get hues 10 degrees apart and a lower value: 1 has hue 0 and 13 has 10, 12
    // has 220 and 24 has 230. A negative number is coloured like material 1.
    const std::tuple<long long, float, float> cases[] = {
        {-5, 0, 1}, {1, 0, 1},    {2, 80, 1},      {3, 160, 1},      {4, 260, 1},
        {7, 20, 1}, {12, 220, 1}, {13, 10, 0.75F}, {24, 230, 0.75F}, {49, 2.5F, 0.625F}};
    for (const auto& [material, hue, value] : cases)
        EXPECT_EQ(materialColor(material, 1), toBytes({hsvToRgb(hue, value, 1)})) << material;
    // The opacity is cut off, not rounded: 0.5 * 255 = 127.5 becomes 127.
    EXPECT_EQ(materialColor(1, 0.5F), (ByteColor{255, 0, 0, 127}));
    // The LL makes the sum a long long, so the number lies beyond int without overflowing.
    EXPECT_NE(materialColor(INT_MAX + 1LL, 0), ByteColor{});
}

TEST(ColorScale, HuesRunFromBlueToRedAndRepeatDownwards)
{
    ColorScaleTexture scale;
    scale.size = 20;
    scale.build(0.5F, false);
    ASSERT_EQ(scale.table.size(), 20U);
    // Nine entries, 19 down to 11, run from red through green to blue; entry 10 starts again with
    // red.
    EXPECT_EQ(scale.table[19], (ByteColor{224, 0, 0, 249}));
    EXPECT_EQ(scale.table[15], (ByteColor{0, 224, 0, 249}));
    EXPECT_EQ(scale.table[11], (ByteColor{0, 0, 224, 249}));
    EXPECT_EQ(scale.table[10], scale.table[19]);

    // A size of 0 must still leave a usable table of 20 entries.
    scale.size = 0;
    scale.build(1, true);
    EXPECT_EQ(scale.table.size(), 20U);
    EXPECT_EQ(scale.isolineBrightness, 0.5);
}

TEST(ColorScale, GreyWhiteAndOpacity)
{
    ColorScaleTexture scale;
    scale.size = scale.steps = 4;
    scale.alpha = 128;
    scale.build(1, true);
    EXPECT_EQ(scale.table,
              (std::vector<ByteColor>{
                  {0, 0, 0, 125}, {83, 83, 83, 125}, {166, 166, 166, 125}, {249, 249, 249, 125}}));
    // Entry centres lie at 0.125, 0.375, 0.625 and 0.875. So 0.375 reads 83 exactly, and 0.4375, a
    // quarter of the way to 166, reads 103.75, rounded to 104. Beyond the ends the end entries
    // hold, and NaN gives the lowest.
    const std::pair<float, int> samples[] = {{-3, 0},  {0.375F, 83},    {0.4375F, 104},
                                             {1, 249}, {INFINITY, 249}, {NAN, 0}};
    for (const auto& [coordinate, level] : samples)
        EXPECT_EQ(scale.colorAt(coordinate).r, level) << coordinate;

    // White lifts all entries to the brightest level and keeps their opacity.
    scale.white = true;
    scale.build(1, true);
    EXPECT_EQ(scale.table, std::vector(4, ByteColor{249, 249, 249, 125}));
}
