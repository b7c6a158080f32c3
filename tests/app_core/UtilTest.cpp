/*
 * Tests the small helpers for numbers, text, enums, sequences, random picks and colours, mostly
 * through tables of input and expected result. Two kinds of process-wide state are involved: the
 * clock, which a test replaces with a VirtualClock and then resets, and the locale, which one test
 * switches to German rules and must restore. The enum helpers work on a test enum whose names are
 * supplied by a template specialization.
 */
#include <clocale>
#include <locale>
#include <map>
#include <regex>

#include <gtest/gtest.h>

#include "app/time/ClockSource.h"
#include "app/time/KelTimeUtil.h"
#include "app/util/ColorUtil.h"
#include "app/util/DictionaryExt.h"
#include "app/util/EnumConvertUtil.h"
#include "app/util/KelRandom.h"
#include "app/util/KelUtil.h"
#include "app/util/LinqExt.h"
#include "app/util/NumberUtil.h"

namespace {

// The values have gaps, so a number such as 3 belongs to no member.
enum class Fruit { None = 0, Apple = 2, Pear = 5 };

} // namespace

// Sits outside the anonymous namespace, as a specialization must belong to the namespace of its
// primary template. Pear is listed before Apple on purpose: GetAllValues is expected to return the
// members by value, not in this order.
template <> struct EnumNames<Fruit> {
    static constexpr std::array<std::pair<std::string_view, Fruit>, 3> Members{
        {{"None", Fruit::None}, {"Pear", Fruit::Pear}, {"Apple", Fruit::Apple}}};
};

namespace {

TEST(UtilTest, TimeStampUrl) {
    VirtualClock clock(1700000000);
    EXPECT_EQ(KelUtil::GetTimeStampUrl("file:///h/v.zip"), "file:///h/v.zip?t=1700000000");
    // The address already has a query, so the time is joined with & instead of ?.
    EXPECT_EQ(KelUtil::GetTimeStampUrl("https://h/v.zip?a=1"), "https://h/v.zip?a=1&t=1700000000");
    KelTimeUtil::ResetForTests();
}

TEST(UtilTest, ShortNumbers) {
    struct Case {
        double Value;
        const char* Text;
    };
    // Three significant digits are kept, and rounding can move a value into the next unit: 999.5
    // rounds to 1000 and becomes "1.00k", and 999500 becomes "1.00M". Values that reach 1000 T
    // after rounding have no unit left and use an exponent.
    const Case cases[] = {
        {0, "0"},          {999, "999"},        {999.4, "999"},
        {998.5, "999"},    {999.5, "1.00k"},    {1000, "1.00k"},
        {1500, "1.50k"},   {12345, "12.3k"},    {123456, "123k"},
        {999500, "1.00M"}, {2.5e9, "2.50B"},    {7.77e12, "7.77T"},
        {-1500, "-1.50k"}, {1.5e15, "1.5E+15"}, {999999999999999, "1E+15"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberUtil::Shorten(c.Value), c.Text) << c.Value;
    EXPECT_EQ(NumberUtil::To4Letters(12), "12.0");
    EXPECT_EQ(NumberUtil::FormatGeneral(1.125, 3), "1.13"); // half away from zero
    // Plain decimals are used down to an exponent of -4; the next value has exponent -5 and
    // switches to the E form.
    EXPECT_EQ(NumberUtil::FormatGeneral(0.0001234, 3), "0.000123");
    EXPECT_EQ(NumberUtil::FormatGeneral(0.00001234, 3), "1.23E-05");
    // printf would normally give "2" here, because it rounds an exact half to the even digit.
    EXPECT_EQ(NumberUtil::FormatFixed0(2.5), "3");
}

// Formatting must not follow the process locale (a German one writes "1,50" and groups with ".").
TEST(UtilTest, FormattingIgnoresTheProcessLocale) {
    struct GermanPunct : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // "\3" is the character with value 3, meaning groups of three digits. It is not the digit
        // '3'.
        std::string do_grouping() const override { return "\3"; }
    };
    // The new locale takes ownership of the facet, so it is not deleted here. The old one is kept
    // to be restored at the end.
    auto previous = std::locale::global(std::locale(std::locale::classic(), new GermanPunct));
    // The C library has a locale of its own, used by printf and strtod among others, so it is
    // switched too. The result is null when the system does not have this locale.
    const char* cLocale = std::setlocale(LC_ALL, "de_DE.UTF-8");
    if (!cLocale)
        std::printf("[ note ] de_DE.UTF-8 is not installed: only the C++ global locale is German here\n");

    EXPECT_EQ(NumberUtil::Shorten(1500), "1.50k");
    EXPECT_EQ(NumberUtil::Shorten(1234567), "1.23M");
    EXPECT_EQ(NumberUtil::Shorten(998.5), "999");
    EXPECT_EQ(KelTimeUtil::GetTimeStr(1710072000), "2024-3-10 12:00:00");
    EXPECT_EQ(KelTimeUtil::ConvertStringToTime("2024-3-10 12:00:00"), 1710072000);
    EXPECT_EQ(KelUtil::SetColor("x", {1.0f, 0.5f, 0.0f, 1.0f}),
              "<color=RGBA(1.000, 0.500, 0.000, 1.000)>x</color>");
    EXPECT_EQ(KelUtil::ConvertSecondToTimeString(75), "01:15");
    EXPECT_EQ(KelUtil::CommaToArray("1,2,3").value(), (std::vector<int>{1, 2, 3}));

    // Both settings apply to the whole process, so later tests would format with German rules if
    // they were left in place.
    std::setlocale(LC_ALL, "C");
    std::locale::global(previous);
}

TEST(UtilTest, SecondsToMinutesText) {
    struct Case {
        std::int64_t Seconds;
        const char* Text;
    };
    // Minutes are not carried over into hours: 6000 seconds are 100 minutes, and the field grows
    // to three digits.
    const Case cases[] = {{0, "00:00"},  {59, "00:59"},   {60, "01:00"},
                          {75, "01:15"}, {3600, "60:00"}, {6000, "100:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(KelUtil::ConvertSecondToTimeString(c.Seconds), c.Text);
}

TEST(UtilTest, EnumParsingByExactNameOrNumber) {
    struct Case {
        const char* Text;
        Fruit Value;
    };
    // Names are case sensitive, and spaces around them are ignored. A number must belong to a
    // member, so "3" gives None, as do a list of names and a number too large to convert.
    const Case cases[] = {{"Apple", Fruit::Apple},     {"apple", Fruit::None},
                          {"2", Fruit::Apple},         {" Pear ", Fruit::Pear},
                          {"3", Fruit::None},          {"", Fruit::None},
                          {"Apple,Pear", Fruit::None}, {"99999999999999999999", Fruit::None}};
    for (const auto& c : cases) {
        EXPECT_EQ(EnumConvertUtil::Str2ItemType<Fruit>(c.Text), c.Value) << c.Text;
        EXPECT_EQ(EnumConvertUtil::Str2ShopCostType<Fruit>(c.Text), c.Value) << c.Text;
    }
    Fruit out = Fruit::Pear;
    EXPECT_FALSE(EnumExt<Fruit>::TryParse("Banana", out));
    EXPECT_EQ(EnumExt<Fruit>::GetAllValues(), (std::vector<Fruit>{Fruit::None, Fruit::Apple, Fruit::Pear}));
    EXPECT_EQ(EnumExt<Fruit>::GetLength(), 3);
    EXPECT_TRUE(KelUtil::IsContainEnum<Fruit>("Pear"));
    EXPECT_FALSE(KelUtil::IsContainEnum<Fruit>("pear"));
}

TEST(UtilTest, SequenceHelpers) {
    std::vector<int> five{1, 2, 3, 4, 5};
    // Five elements in twos make groups of 2, 2 and 1; the short rest is kept.
    auto groups = LinqExt::Chunks(five, 2);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[2], std::vector<int>{5});
    EXPECT_TRUE(LinqExt::Chunks(five, 0).empty());
    EXPECT_FALSE(LinqExt::RandomAt(std::vector<int>{}).has_value());
    // A fixed seed makes the picks repeatable, so a failure can be reproduced.
    KelRandom::Seed(3);
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(KelUtil::IsContainNum(*LinqExt::RandomAt(five), five));
    std::vector<std::pair<int, int>> pairs{{1, 5}, {2, 9}, {3, 9}, {4, 1}};
    auto second = [](const std::pair<int, int>& p) { return p.second; };
    EXPECT_EQ(LinqExt::MaxBy(pairs, second)->first, 2); // earliest of the equal keys
    EXPECT_EQ(LinqExt::MinBy(pairs, second)->first, 4);

    std::map<std::string, int> map{{"a", 1}};
    EXPECT_EQ(DictionaryExt::GetOrDefault(map, "b"), 0);
    EXPECT_THROW(DictionaryExt::AddRange(map, std::vector<std::pair<std::string, int>>{{"c", 3}, {"a", 2}}),
                 std::invalid_argument);
    // AddRange works in order and does not roll back: "c" was added before the duplicate "a"
    // threw, and it stays.
    EXPECT_EQ(map.at("c"), 3);
    // Duplicates are dropped and the order of first appearance is kept.
    EXPECT_EQ(KelUtil::GetUnionList<int>({{1, 2}, {2, 3, 1}, {4}}), (std::vector<int>{1, 2, 3, 4}));
    // One shared number is enough: 3 is in both lists, 7 and 1 are not.
    EXPECT_TRUE(KelUtil::IsContainNumbers({7, 3}, {1, 3}));
}

TEST(UtilTest, TextHelpers) {
    // One bad element makes the whole result empty; no partial list is returned.
    EXPECT_FALSE(KelUtil::CommaToArray("1,x,3").has_value());
    EXPECT_FALSE(KelUtil::CommaToArray("").has_value());
    EXPECT_EQ(KelUtil::CommaToArray(" 4 ,-5").value(), (std::vector<int>{4, -5}));
    EXPECT_EQ(KelUtil::CommaToArrayStr("a"), std::vector<std::string>{"a"});
    // The empty text between the commas counts as an element of its own.
    EXPECT_EQ(KelUtil::CommaToArrayStr("a,,b").size(), 3u);
    // The seconds are cut off and the date gets slashes, while the hour stays unpadded.
    EXPECT_EQ(KelUtil::GetArrangeTermStr("2024-1-5 7:03:09"), "2024/1/5 7:03");
    EXPECT_EQ(KelUtil::GetArrangeTermStr("ab"), "");
    // The accented letter is two bytes in UTF-8, C3 and A9, and each is escaped separately. A
    // space becomes %20, not a plus sign.
    EXPECT_EQ(KelUtil::GetUrlEncodedText("a b/\u00e9~"), "a%20b%2F%C3%A9~");
    // The third group must start with 4 for a random UUID, and the fourth with 8, 9, a or b for
    // the variant.
    EXPECT_TRUE(
        std::regex_match(KelUtil::CreateUuid(),
                         std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    EXPECT_TRUE(std::regex_match(KelUtil::GenerateUUIDv4(), std::regex("[0-9a-f]{32}")));
    EXPECT_NE(KelUtil::GenerateUUIDv4(), KelUtil::GenerateUUIDv4());
    // A long ID makes it very likely that a wrongly allowed character would show up.
    auto id = KelUtil::GenerateUserID(200);
    EXPECT_EQ(id.size(), 200u);
    // Characters that are easily mistaken for one another must not appear in an ID.
    EXPECT_EQ(id.find_first_of("ijloIO01"), std::string::npos);
    EXPECT_EQ(KelUtil::GenerateUserID(0), "");
}

TEST(UtilTest, ScreenAndColourHelpers) {
    EXPECT_FLOAT_EQ(KelUtil::GetAspectScale(640, 1136), 1.0f);
    // The scale compares the screen's width-to-height ratio with that of 640 by 1136, here about
    // 0.80. The wider 1536 by 2048 below would give about 1.33 but is capped at 1, and a width of
    // 0 gives 0.
    EXPECT_FLOAT_EQ(KelUtil::GetAspectScale(1080, 2400), (1136.0f * 1080) / (640.0f * 2400));
    EXPECT_FLOAT_EQ(KelUtil::GetAspectScale(1536, 2048), 1.0f);
    EXPECT_FLOAT_EQ(KelUtil::GetAspectScale(0, 100), 0.0f);
    // The difference equals the tolerance on paper, but as floats it is about 0.04999995, just
    // under 0.05.
    EXPECT_TRUE(KelUtil::SafeEquals(1.0f, 1.05f, 0.05f));
    EXPECT_EQ(ColorUtil::ColorToRGBHex(*ColorUtil::ColorCodeToColor("#FF8000")), "FF8000");
    // The last two of eight digits are the alpha: hex 80 is 128, so 128 / 255.
    EXPECT_FLOAT_EQ(ColorUtil::ColorCodeToColor("#00000080")->a, 128 / 255.0f);
    EXPECT_TRUE(ColorUtil::ColorCodeToColor("Red").has_value());
    EXPECT_FALSE(ColorUtil::ColorCodeToColor("#12345").has_value());
    EXPECT_FALSE(ColorUtil::ColorCodeToColor("#GG0000").has_value());
    // Values outside 0 to 1 are clamped, so they cannot wrap around in a byte.
    EXPECT_EQ(ColorUtil::ToByte(2.0f), 255);
    EXPECT_EQ(ColorUtil::ToByte(-1.0f), 0);
    auto brighter = ColorUtil::ChangeBrightness({0.5f, 0.25f, 0.0f, 0.3f}, 1.0f);
    EXPECT_FLOAT_EQ(brighter.r, 1.0f);
    EXPECT_FLOAT_EQ(brighter.g, 0.5f);
    // The input alpha of 0.3 is not carried over; the result is opaque.
    EXPECT_FLOAT_EQ(brighter.a, 1.0f);
    EXPECT_EQ(ColorUtil::CopyColor({1, 1, 1, 1}, std::nullopt, 0.5f).g, 0.5f);
}

} // namespace
