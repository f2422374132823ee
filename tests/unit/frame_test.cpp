// The call frame: NULL in and out, the result buffer, allocation failure, the writer's limit.
#include "entry.h"
#include "frame/adapter.h"

#include <string>

using namespace vexal;
using namespace vexal_test;

namespace {

// Plain functions whose signatures pick the paths through the frame: values, optional results and
// parameters, text views, a writer and a timestamp.
int32_t twice(int32_t v) noexcept { return 2 * v; }
std::optional<int32_t> positive(int32_t v) noexcept {
    if (v <= 0) return std::nullopt;
    return v;
}
// An optional parameter means the function sees NULL itself, so the frame must not answer for it.
int32_t null_is_minus_one(std::optional<int32_t> v) noexcept { return v.value_or(-1); }
double half(double v) noexcept { return v / 2; }
std::string_view echo(std::string_view s) noexcept { return s; }
std::string_view nothing(int32_t) noexcept { return {}; }
// Keeps writing after the buffer is full and relies on the writer to discard the rest.
void repeat(Writer& out, const char* s, int32_t times) noexcept {
    for (int32_t i = 0; i < times; ++i) out.put(s);
}
Timestamp same(Timestamp t) noexcept { return t; }
int32_t add3(int32_t a, int32_t b, int32_t c) noexcept { return a + b + c; }
double by_value(int32_t a) noexcept { return a + 0.5; }
// The one function here without noexcept: with it, the throw would end the program before the
// frame could catch it.
int32_t throws(int32_t) { throw 1; }

}  // namespace

// Each line wraps a function in an entry point that takes pointers. The digit counts the SQL
// arguments, so repeat is a 2 although it also takes the writer.
VEXAL_FUNCTION1(t_twice, twice)
VEXAL_FUNCTION1(t_positive, positive)
VEXAL_FUNCTION1(t_null_is_minus_one, null_is_minus_one)
VEXAL_FUNCTION1(t_half, half)
VEXAL_FUNCTION1(t_echo, echo)
VEXAL_FUNCTION1(t_nothing, nothing)
VEXAL_FUNCTION2(t_repeat, repeat)
VEXAL_FUNCTION1(t_same, same)
VEXAL_FUNCTION3(t_add3, add3)
VEXAL_BY_VALUE1(t_by_value, by_value)
VEXAL_FUNCTION1(t_throws, throws)

namespace {

struct Frame : ::testing::Test {
    void SetUp() override {
        testing_alloc::calls = 0;
        testing_alloc::fail = false;
    }
    // Runs even when an ASSERT has left a test early, so a failing allocator is not passed on to
    // the next test.
    void TearDown() override { testing_alloc::fail = false; }
};

// The null is tried in first, middle and last place, since one missing argument is enough for
// NULL.
TEST_F(Frame, NullArgumentGivesNullAndAllocatesNothing) {
    const ISC_LONG one = 1;
    EXPECT_EQ(t_twice(nullptr), nullptr);
    EXPECT_EQ(t_add3(&one, nullptr, &one), nullptr);
    EXPECT_EQ(t_add3(nullptr, &one, &one), nullptr);
    EXPECT_EQ(t_add3(&one, &one, nullptr), nullptr);
    EXPECT_EQ(t_repeat(nullptr, &one), nullptr);
    EXPECT_EQ(t_echo(nullptr), nullptr);
    EXPECT_EQ(testing_alloc::calls, 0);
}

// The buffer has the same 32768 bytes whatever the result type, so even a four-byte integer gets a
// full one.
TEST_F(Frame, IntegerSitsAtTheStartOfOneFullSizeBuffer) {
    const ISC_LONG v = 21;
    ISC_LONG* r = t_twice(&v);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(*r, 42);
    EXPECT_EQ(testing_alloc::calls, 1);
    EXPECT_EQ(testing_alloc::last_size, 32768);
    testing_alloc::release(r);
    const double three = 3.0;
    EXPECT_EQ(call<double>(t_half, &three), 1.5);
}

// The function runs first and a buffer is requested only for a value, so an empty optional costs
// no allocation.
TEST_F(Frame, OptionalResultGivesNullBeforeAllocating) {
    const ISC_LONG zero = 0, five = 5;
    EXPECT_EQ(t_positive(&zero), nullptr);
    EXPECT_EQ(testing_alloc::calls, 0);
    EXPECT_EQ(call<ISC_LONG>(t_positive, &five), 5);
}

TEST_F(Frame, OptionalParameterReceivesNull) {
    const ISC_LONG seven = 7;
    EXPECT_EQ(call<ISC_LONG>(t_null_is_minus_one, static_cast<const ISC_LONG*>(nullptr)), -1);
    EXPECT_EQ(call<ISC_LONG>(t_null_is_minus_one, &seven), 7);
}

TEST_F(Frame, FailedAllocationGivesNull) {
    testing_alloc::fail = true;
    const ISC_LONG v = 1;
    EXPECT_EQ(t_twice(&v), nullptr);
    EXPECT_EQ(t_repeat("x", &v), nullptr);
    EXPECT_EQ(t_echo("x"), nullptr);
}

TEST_F(Frame, TextIsHeldToTheBuffer) {
    const ISC_LONG times = 40000;
    char* r = t_repeat("a", &times);
    ASSERT_NE(r, nullptr);
    // One byte of the 32768 is kept for the terminator, which leaves 32767 characters out of the
    // 40000 asked for.
    EXPECT_EQ(std::string(r).size(), 32767u);
    testing_alloc::release(r);
    std::string big(40000, 'b');
    EXPECT_EQ(call_text(t_echo, big.c_str())->size(), 32767u);
    EXPECT_EQ(call_text(t_echo, ""), "");
    const ISC_LONG one = 1;
    EXPECT_EQ(call_text(t_nothing, &one), "");  // a default view: no pointer to copy from
}

TEST_F(Frame, WriterFormatsAndCounts) {
    // Filled with a non-zero byte so that the comparison below holds only if finish writes the
    // terminator.
    std::string buf(kResultSize, '\xff');
    Writer w(buf.data());
    w.put_int(-2147483648LL);
    w.put(' ');
    w.put_int(7, 2);
    w.format(" %s=%d", "x", 3);
    w.finish();
    EXPECT_STREQ(buf.c_str(), "-2147483648 07 x=3");
    EXPECT_FALSE(w.cut());
    // 18 characters are already in, so 40000 more cannot fit. The size stops at the limit and cut
    // records the loss.
    w.fill('z', 40000);
    EXPECT_TRUE(w.cut());
    EXPECT_EQ(w.size(), kMaxText);
}

TEST_F(Frame, TimestampComesBackWhole) {
    ISC_TIMESTAMP t = ts(2007, 1, 6, 12, 0, 0, 1234);
    auto r = call<ISC_TIMESTAMP>(t_same, &t);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->timestamp_date, t.timestamp_date);
    EXPECT_EQ(r->timestamp_time, t.timestamp_time);
}

// A double returned by value cannot carry NULL, so 0.0 stands in for it. The function is not run
// with a zero in that case, as by_value(0) would be 0.5.
TEST_F(Frame, ByValueNeverNullAndNoBuffer) {
    const ISC_LONG v = 2;
    EXPECT_EQ(t_by_value(&v), 2.5);
    EXPECT_EQ(t_by_value(nullptr), 0.0);
    EXPECT_EQ(testing_alloc::calls, 0);
}

// The caller is a server that expects a plain C call, so the exception ends in the frame and comes
// out as NULL.
TEST_F(Frame, NothingThrownLeavesAnEntryPoint) {
    const ISC_LONG v = 2;
    EXPECT_EQ(t_throws(&v), nullptr);
}

}  // namespace
