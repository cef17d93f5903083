/*
 * Pins down by example the common helpers for reading typed numbers, writing numbers, rounding,
 * checked arithmetic and fixed-width cells. Most tests walk a table of inputs and expected
 * results, and each message names the case that failed. fieldNumber reads the leading number of a
 * text, while exactFieldNumber and exactNumber only take a text that is wholly a number.
 * numberText and its variants write the short number form. The checked helpers and bounded arrays
 * throw RunFailure where plain arithmetic would give infinity, NaN or an out-of-range subscript.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "boundedtable.h"
#include "fieldnumber.h"
#include "numbertext.h"
#include "reportsink.h"
#include "rounding.h"
#include "runfailure.h"

using namespace common;

TEST(FieldNumber, ReadsTheLeadingNumberOfATypedText)
{
    // As these cases show, blanks anywhere are skipped (" 3 4" gives 34, "1 .5e 1" gives 15), and
    // reading stops at the first character that cannot go on the number ("1,5" gives 1, "1.2.3"
    // gives 1.2). An exponent mark with no digits is dropped ("1e" gives 1), full-width digits are
    // not digits, and a text with no number gives 0.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12.5m", 12.5}, {"abc", 0},      {"", 0},           {" 3 4", 34},     {"-.5", -0.5},
        {"1e3", 1000},   {"1.2.3", 1.2},  {"+7", 7},         {"1,5", 1},       {"  -", 0},
        {"１２", 0},     {"  42", 42},    {"- 5", -5},       {"1e", 1},        {"2E-2x", 0.02},
        {".", 0},        {"1e-999", 0},   {"\t7\n", 7},      {"3.", 3},        {"1 .5e 1", 15},
    };
    // The quotes around the text make leading and trailing blanks visible in a failure message.
    for (const auto& c : cases)
        EXPECT_EQ(fieldNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(FieldNumber, TooLargeANumberFailsTheRun)
{
    // A 401-digit whole number is far beyond the double range. The exponent 1e99999999999999999999
    // has more digits than any integer type holds, and it must still fail the run rather than wrap
    // around.
    const std::string tens = "1" + std::string(400, '0');
    for (const std::string& text : {std::string("1e999"), std::string("-1e999"), tens, tens + ".5", std::string("0.001e312"),
                                    std::string("1e99999999999999999999")})
        EXPECT_THROW(fieldNumber(text), RunFailure) << text.substr(0, 30);
}

TEST(FieldNumber, TooSmallANumberReadsAsZeroHoweverWritten)
{
    const std::string zeros(330, '0');
    const struct {
        std::string text;
        double value;
    } cases[] = {
        {"0." + zeros + "1", 0},
        {"-0." + zeros + "1", 0},
        {"+0." + zeros + "1", 0},
        {"." + zeros + "1", 0},
        {"0." + zeros + "1e5", 0},
        {"1e-331", 0},
        {"-1e-331", 0},
        {"-1e-99999999999999999999", 0},
        {"123e-400", 0},
        // Close to the bound but representable: the number itself.
        {"0." + std::string(300, '0') + "1", 1e-301},
        {"0." + zeros + "1e300", 1e-31},
        {"1" + std::string(400, '0') + "e-395", 1e5},
    };
    for (const auto& c : cases) {
        const double v = fieldNumber(c.text);
        // The texts run to hundreds of characters, so the message shows only the first 12 and the
        // last 6.
        EXPECT_EQ(v, c.value) << c.text.substr(0, 12) << "…" << c.text.substr(c.text.size() - 6);
        EXPECT_FALSE(std::signbit(v)) << c.text.substr(0, 12);
    }
}

// The strict reading: a number only when the whole text is one.
TEST(FieldNumber, ExactReadingRefusesWhatIsNotWhollyAFiniteNumber)
{
    // The exact reading still skips inner blanks ("3 4" is 34) and still reads an underflow as 0.
    // It refuses an empty text, trailing non-number characters, a bare exponent mark, an overflow,
    // and inf or nan.
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {" .5", 0.5},       {"-2.5E-07", -2.5e-7}, {"3 4", 34},         {"\t7\n", 7},       {"3.", 3},
        {"1e-999", 0},      {"+7", 7},             {"", std::nullopt},  {"   ", std::nullopt},
        {"12.5m", std::nullopt}, {"abc", std::nullopt}, {"1e", std::nullopt}, {"1.2.3", std::nullopt},
        {"-", std::nullopt}, {".", std::nullopt},  {"1e999", std::nullopt}, {"-1e400", std::nullopt},
        {"inf", std::nullopt}, {"nan", std::nullopt}, {"１２", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exactFieldNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(ExactNumber, TakesOneNumberWithBlanksAroundItAndNothingElse)
{
    // exactNumber is stricter than exactFieldNumber: blanks are only allowed around the number, so
    // "3 4" is refused, and so is hexadecimal "0x10".
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"3355776.6199", 3355776.6199}, {"  -.5\t", -0.5}, {"+7", 7},       {"1e3", 1000}, {"3.", 3},
        {"1e-999", 0},                  {"", std::nullopt},  {"   ", std::nullopt},         {"12.5m", std::nullopt},
        {"3 4", std::nullopt},          {"1,5", std::nullopt}, {"1.2.3", std::nullopt},     {"1e", std::nullopt},
        {"-", std::nullopt},            {".", std::nullopt},   {"１２", std::nullopt},       {"1e999", std::nullopt},
        {"inf", std::nullopt},          {"nan", std::nullopt}, {"0x10", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exactNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, WritesTheClassicShortForm)
{
    // The short form puts a blank before a non-negative number and a minus before a negative one,
    // drops the zero before the point, and keeps at most 15 significant digits, so 0.1 + 0.2 is "
    // .3". The E form is used from 1E+15 (a 16-digit whole number is rounded to 15 digits) and
    // below 1E-04, with a signed exponent of at least two digits. -0.0 is written " 0".
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.35, " .35"},
        {12, " 12"},
        {-0.5, "-.5"},
        {0, " 0"},
        {-0.0, " 0"},
        {1.0 / 3.0, " .333333333333333"},
        {2.0 / 3.0, " .666666666666667"},
        {0.1 + 0.2, " .3"},
        {123456789012345, " 123456789012345"},
        {1234567890123456, " 1.23456789012346E+15"},
        {1e15, " 1E+15"},
        {-1.5e20, "-1.5E+20"},
        {0.0001, " .0001"},
        {0.00001, " 1E-05"},
        {-2.5e-7, "-2.5E-07"},
        {1e-100, " 1E-100"},
        {1.2, " 1.2"},
        {1000, " 1000"},
        {-1234.5678, "-1234.5678"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

TEST(NumberText, WithZeroOnlyAddsTheZeroBeforeThePoint)
{
    // The E forms are unchanged here; only a leading point gets a zero before it.
    const std::pair<double, const char*> cases[] = {
        {0.5, " 0.5"}, {-0.0625, "-0.0625"}, {0, " 0"}, {12.5, " 12.5"}, {-3, "-3"}, {0.00001, " 1E-05"}, {-2.5e-7, "-2.5E-07"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(numberTextWithZero(value), text) << value;
}

TEST(NumberText, NonFiniteValuesFailTheRun)
{
    // Infinity and NaN have no short form, so writing them throws instead of producing text.
    EXPECT_THROW(numberText(std::numeric_limits<double>::infinity()), RunFailure);
    EXPECT_THROW(numberText(std::nan("")), RunFailure);
    EXPECT_THROW(formatMask(std::numeric_limits<double>::infinity(), "#0.00000"), RunFailure);
}

TEST(FormatMask, RoundsHalfAwayFromZeroOnTheDecimalForm)
{
    // Rounding works on the shortest decimal form, half away from zero: 2.675 is stored just below
    // 2.675 yet still gives 2.68. In the mask, '0' is a forced digit and '#' an optional one, so
    // "0.0##" keeps one to three decimals. "0##" pads the whole part to three digits (7 gives 007,
    // 12.5 rounds to 013) but never cuts a longer one (1234). A negative value that rounds to zero
    // keeps its minus sign.
    const struct {
        double value;
        const char* mask;
        const char* text;
    } cases[] = {
        {2.675, "0.00", "2.68"},  // binary 2.67499999... but its decimal form is 2.675
        {0.125, "0.00", "0.13"},
        {-0.125, "0.00", "-0.13"},
        {0.35, "#0.00000", "0.35000"},
        {0.123456, "#0.00000", "0.12346"},
        {9.999996, "#0.00000", "10.00000"},
        {0.5, "#####0.000000000", "0.500000000"},
        {1.0 / 24.0, "######0.000000000", "0.041666667"},
        {1234.5, "###0.000", "1234.500"},
        {2, "0.0##", "2.0"},
        {0.125, "0.0##", "0.125"},
        {1.2, "0.0##", "1.2"},
        {3.14159, "0.0##", "3.142"},
        {5, "0##.0000", "005.0000"},
        {1234.56789, "0##.0000", "1234.5679"},
        {7, "0##", "007"},
        {12.5, "0##", "013"},
        {1234, "0##", "1234"},
        {0, "#0.00000", "0.00000"},
        {-0.000001, "#0.00000", "-0.00000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatMask(c.value, c.mask), c.text) << c.value << ' ' << c.mask;
}

TEST(FormatMask, MaskedNumberTextTakesRoundingFromTheMaskAndLookFromNumberText)
{
    // The decimals come from the mask and the look from numberText: -0.000001 rounds to zero and
    // becomes " 0" without the minus that formatMask keeps, and trailing zeros are dropped ("
    // 1.2").
    EXPECT_EQ(maskedNumberText(0.5, "#####0.000000000"), " .5");
    EXPECT_EQ(maskedNumberText(0.0416666666666, "######0.000000000"), " .041666667");
    EXPECT_EQ(maskedNumberText(0.123456, "#0.00000"), " .12346");
    EXPECT_EQ(maskedNumberText(1.2, "#0.00000"), " 1.2");
    EXPECT_EQ(maskedNumberText(-0.000001, "#0.00000"), " 0");
    EXPECT_EQ(maskedNumberText(-1.234567, "#0.00000"), "-1.23457");
}

TEST(LeadingZero, DropsTheBlankAndPutsAZeroBeforeALeadingPoint)
{
    // leadingZero drops the blank that numberText puts before a non-negative value and adds a zero
    // before a leading point; an E form passes through unchanged.
    EXPECT_EQ(leadingZero(numberText(0.5)), "0.5");
    EXPECT_EQ(leadingZero(numberText(-0.1604)), "-0.1604");
    EXPECT_EQ(leadingZero(numberText(12.25)), "12.25");
    EXPECT_EQ(leadingZero(numberText(-3)), "-3");
    EXPECT_EQ(leadingZero(numberText(0)), "0");
    EXPECT_EQ(leadingZero(numberText(1e-5)), "1E-05");
}

TEST(Rounding, IntCutRoundAndHalfEven)
{
    EXPECT_EQ(Int(2.7), 2);
    // Int rounds towards minus infinity, so -2.1 becomes -3, and cutTo(-1.231, 2) becomes -1.24,
    // not -1.23.
    EXPECT_EQ(Int(-2.1), -3);
    EXPECT_EQ(cutTo(1.2399, 2), 1.23);
    EXPECT_EQ(cutTo(-1.231, 2), -1.24);
    EXPECT_EQ(roundTo(1.2345, 3), Int(1234.5 + 0.5) / 1000);
    // -0.0005 at 3 decimals is -0.5 + 0.5 = 0, and Int(0) is 0.
    EXPECT_EQ(roundTo(-0.0005, 3), 0);  // halves go up, also below zero
    // A steadied cut takes a value a hair below a whole cent as that cent,
    // and still cuts an exact half cent downwards.
    EXPECT_EQ(cutSteadyTo(81 * 0.05 - 4, 2), 0.05);      // 0.04999999999999982
    EXPECT_EQ(cutSteadyTo(-2.2000000000000002, 2), -2.2);
    EXPECT_EQ(cutSteadyTo(-3.125, 2), -3.13);
    EXPECT_EQ(cutSteadyTo(3.125, 2), 3.12);
    EXPECT_EQ(cutSteadyTo(-1.2399, 2), -1.24);
    // roundHalfEven uses nearbyint in the default rounding mode, so 2.5 and -2.5 go to the even
    // neighbours 2 and -2.
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(kPi, 3.1415926);
}

TEST(CheckedArithmetic, FailsInsteadOfProducingInfOrNaN)
{
    EXPECT_EQ(divide(1, 4), 0.25);
    EXPECT_THROW(divide(1, 0), RunFailure);
    EXPECT_THROW(divide(0, 0), RunFailure);
    EXPECT_THROW(divide(1e308, 1e-308), RunFailure);
    EXPECT_THROW(squareRoot(-1), RunFailure);
    EXPECT_EQ(squareRoot(9), 3);
    EXPECT_THROW(exponential(1000), RunFailure);
    EXPECT_THROW(checked(1e308 * 10), RunFailure);
    EXPECT_THROW(toIndex(std::nan("")), RunFailure);
    EXPECT_THROW(toIndex(1e12), RunFailure);
    // toIndex takes 2.5 to element 2; NaN and 1e12 cannot be an index and fail the run.
    EXPECT_EQ(toIndex(2.5), 2);
}

TEST(CheckedArithmetic, FixedArrayRefusesSubscriptsBeyondItsBounds)
{
    // Both bounds are inclusive, so 0..1000 holds 1001 elements. The subscript may be long or
    // double, and 1000.0 reaches the same element as 1000L.
    FixedArray<double, 0, 1000> eta;
    eta[1000L] = 1;
    EXPECT_EQ(eta[1000.0], 1);
    EXPECT_THROW(eta[1001L], RunFailure);
    EXPECT_THROW(eta[-1], RunFailure);
    EXPECT_THROW(eta[1e9], RunFailure);
    FixedArray<int, 1, 4> codes;
    // A table with lower bound 1 refuses subscript 0.
    EXPECT_THROW(codes[0], RunFailure);
}

TEST(CheckedArithmetic, BoundedTableKeepsTheBoundsButHoldsOnlyWhatIsWritten)
{
    // The table starts with 3 elements and grows on a write up to its upper bound. A const read of
    // an element never written gives 0; the read of 3.4 reaches element 3.
    BoundedTable<double, 0, 1000> eta(3);
    eta[3L] = 1.5;
    eta[1000L] = 2;  // grows up to the bound
    EXPECT_EQ(eta[3.4], 1.5);
    EXPECT_THROW(eta[1001L], RunFailure);
    EXPECT_THROW(eta[-1], RunFailure);
    const BoundedTable<double, 0, 1000>& read = eta;
    EXPECT_EQ(read[999L], 0);  // never written: zero, as in a cleared table
    const BoundedTable<double, 0, 1000> empty;
    EXPECT_EQ(empty[500L], 0);
    // The bounds are checked even on a table with nothing written.
    EXPECT_THROW(empty[1e9], RunFailure);
}

TEST(PadRight, CountsCharactersNotBytes)
{
    EXPECT_EQ(padRight(" .35", 15), " .35           ");
    // The width counts characters, not columns: "梁号" is two characters and gets two blanks,
    // although it fills four columns. A text wider than the width is never cut.
    EXPECT_EQ(padRight("梁号", 4), "梁号  ");
    EXPECT_EQ(padRight("longer than", 3), "longer than");
}

// A text short of the width is padded; one that fills it or is longer keeps
// every character and is parted from the next column by one blank.
TEST(TableCell, KeepsATextThatDoesNotFit)
{
    EXPECT_EQ(tableCell(" .25", 18), " .25              ");
    // " 1.23456" is 8 characters and is padded to 9; " 1.234567" fills all 9 and still gets one
    // blank after it.
    EXPECT_EQ(tableCell(" 1.23456", 9), " 1.23456 ");
    EXPECT_EQ(tableCell(" 1.234567", 9), " 1.234567 ");
    EXPECT_EQ(tableCell("-12345.67891", 9), "-12345.67891 ");
}
