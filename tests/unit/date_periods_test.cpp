// Periods written as [-][days:]hh:mm:ss, read back, added and subtracted.
#include "entry.h"
#include "frame/entries.h"

#include <cstdint>
#include <string>


using namespace vexal_test;

namespace {

// Both helpers hand back nullopt for NULL, so a table can compare values and refusals alike.
std::optional<std::string> written(ISC_LONG s) { return call_text(seconds2period, &s); }
std::optional<int> read(const char* p) { return call<ISC_LONG>(period2seconds, p); }

TEST(DatePeriods, NullArgumentsGiveNullAndAllocateNothing) {
    testing_alloc::calls = 0;
    EXPECT_EQ(seconds2period(nullptr), nullptr);
    EXPECT_EQ(period2seconds(nullptr), nullptr);
    // Both functions must refuse a bad period on either side, so each is tried with the null or
    // unreadable text first and then second.
    for (auto f : {addperiod, subperiod}) {
        EXPECT_EQ(f(nullptr, "1:0:0"), nullptr);
        EXPECT_EQ(f("1:0:0", nullptr), nullptr);
        EXPECT_EQ(f("1:0:0", "x"), nullptr);  // unreadable: decided before allocating
        EXPECT_EQ(f("x", "1:0:0"), nullptr);
    }
    // A lone number is not taken as seconds: at least hours, minutes and seconds are required.
    EXPECT_EQ(period2seconds("10"), nullptr);
    EXPECT_EQ(testing_alloc::calls, 0);
}

// The sign is written once in front and the rest is the magnitude: 90061 is 86400 + 3661, so one
// day and 01:01:01. INT32_MIN has a magnitude of 2147483648, which does not fit 32 bits, so it
// must be widened before it is negated.
TEST(DatePeriods, WrittenWithTwoDigitsAndDaysOnlyWhenThereAreAny) {
    struct Case { ISC_LONG s; const char* want; };
    for (Case c : {Case{3661, "01:01:01"}, {90061, "01:01:01:01"}, {-3661, "-01:01:01"}, {0, "00:00:00"},
                   {8640000, "100:00:00:00"}, {86399, "23:59:59"}, {86400, "01:00:00:00"}, {-86400, "-01:00:00:00"},
                   {-1, "-00:00:01"}, {INT32_MAX, "24855:03:14:07"}, {INT32_MIN, "-24855:03:14:08"}}) {
        EXPECT_EQ(written(c.s), c.want) << c.s;
    }
}

// Fields are summed without a limit of 59, so 1:99:99 is 3600 + 5940 + 99 = 9639. A minus is
// accepted only at the front and applies to the whole period. Text after the seconds is ignored
// unless it holds another colon, and blanks may stand before a number but not before a colon.
TEST(DatePeriods, ReadAsScanfReadsTheFields) {
    struct Case { const char* text; std::optional<int> want; };
    const Case cases[] = {
        {"01:01:01", 3661}, {"1:0:0:0", 86400}, {"-0:0:10", -10}, {"1:99:99", 9639}, {"00:00:00", 0},
        {" 1: +2:\t3", 3723},  // blanks and a plus before a number
        {"1:2:3 and more", 3723}, {"1:2:3xyz", 3723}, {"-1:0:0:0", -86400},
        {"10", std::nullopt}, {"1:2", std::nullopt}, {"1:2:3:4:5", std::nullopt}, {"1:-2:3", std::nullopt},
        {"--1:2:3", std::nullopt}, {"a:b:c", std::nullopt}, {"0:-1:0", std::nullopt}, {"", std::nullopt},
        {"-", std::nullopt}, {"1::3", std::nullopt}, {"1 :2:3", std::nullopt}, {"1:2:", std::nullopt},
        {"+-1:2:3", std::nullopt}, {"1:2:3x:", std::nullopt},
        // Within 32 bits of seconds, and the fields each within 32 bits.
        {"596523:14:07", INT32_MAX}, {"-596523:14:08", INT32_MIN}, {"596523:14:08", std::nullopt},
        {"24855:3:14:7", INT32_MAX}, {"24856:0:0:0", std::nullopt}, {"0:0:2147483647", INT32_MAX},
        {"0:0:2147483648", std::nullopt}, {"0:0:99999999999999999999", std::nullopt},
    };
    // The text is quoted in the message so that an empty string or leading blanks can be seen.
    for (const Case& c : cases) EXPECT_EQ(read(c.text), c.want) << '"' << c.text << '"';
}

// The result is normalised again, so 86400 seconds gain a day field and a negative sum gets one
// leading minus.
TEST(DatePeriods, SumsAndDifferencesAreWrittenInFull) {
    EXPECT_EQ(call_text(addperiod, "23:59:59", "00:00:01"), "01:00:00:00");
    EXPECT_EQ(call_text(subperiod, "00:00:10", "00:01:00"), "-00:00:50");
    EXPECT_EQ(call_text(addperiod, "-1:0:0", "0:30:0"), "-00:30:00");
    EXPECT_EQ(call_text(subperiod, "-1:0:0", "-1:0:0"), "00:00:00");
    // Past 32 bits the true value is written.
    EXPECT_EQ(call_text(addperiod, "596523:14:07", "596523:14:07"), "49710:06:28:14");
    // Each operand already exceeds 32 bits of seconds, which period2seconds would refuse. Here
    // just the single fields are held to 32 bits, and the total needs 64.
    EXPECT_EQ(call_text(subperiod, "-2147483647:23:59:59", "2147483647:23:59:59"), "-4294967295:23:59:58");
    // The largest value each field can hold, on both sides: 2 * 2147483647 * 90061 seconds, still
    // well within 64 bits.
    EXPECT_EQ(call_text(addperiod, "2147483647:2147483647:2147483647:2147483647", "2147483647:2147483647:2147483647:2147483647"),
              "4476956591:00:42:14");
}

TEST(DatePeriods, FailedAllocationGivesNull) {
    const ISC_LONG s = 3661;
    // The flag is shared by all tests, so it must be cleared before leaving. The checks are EXPECT
    // and not ASSERT so that a mismatch still reaches the reset.
    testing_alloc::fail = true;
    EXPECT_EQ(seconds2period(&s), nullptr);
    // Both periods are readable, so the NULL can come only from the failed allocation.
    EXPECT_EQ(addperiod("1:0:0", "1:0:0"), nullptr);
    EXPECT_EQ(period2seconds("1:0:0"), nullptr);
    testing_alloc::fail = false;
}

}  // namespace
