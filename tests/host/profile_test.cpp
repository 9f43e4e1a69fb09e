// Profilers, the injectable clock and the general text utilities.
#include "host/gen.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/host_model.h"

namespace
{

// A clock the test moves by hand; the real clock comes back afterwards.
class ProfileTest : public testing::Test
{
protected:
    // Each test starts from the reset host state, and the clock is injected after that reset. The
    // hook captures the fixture rather than a number, so a test moves time just by assigning
    // m_now, with no need to install the clock again.
    void SetUp() override
    {
        host_reset();
        host_set_clock([this] { return m_now; });
    }
    void TearDown() override
    {
        // The hook holds a pointer to this fixture, so it has to be removed before the fixture
        // object is destroyed. Otherwise a later clock read would go through a dangling pointer.
        host_set_clock(nullptr);
        host_reset();
    }

    // Starting value of every test in this fixture. The expected stamps such as @1000 and @1011
    // are counted from it.
    int64_t m_now = 1000;
};

// Turns an event into one comparable line, for example "start rpt/panel 1 @1001". The kind is used
// directly as an index, so the table must stay in the numeric order of the event kinds and cover
// all of them.
std::string event_text(const HOST_PROFILE_EVENT &event)
{
    static const char *const s_kinds[] = {"start", "end", "open", "close"};
    return std::string(s_kinds[event.kind]) + " " + event.category + "/" + event.name + " @" +
           std::to_string(event.time);
}

std::vector<std::string> event_texts()
{
    std::vector<std::string> texts;
    for (const HOST_PROFILE_EVENT &event : host_get_profile_events())
        texts.push_back(event_text(event));
    return texts;
}

// Reduces a comparison result to -1, 0 or 1: for -7 it computes 0 - 1 = -1. The tests compare
// signs because the size of a nonzero gen_ilexcmp result carries no meaning here.
int sign(int value) { return (value > 0) - (value < 0); }

} // namespace

TEST_F(ProfileTest, ScopedProfilersNestAndReadTheInjectedClock)
{
    {
        // The outer profiler logs its start here and its end from its destructor, so the enclosing
        // block decides where the last event falls.
        ZTL_PROFILER report("rpt", "report time", 0xFFFFFFFF, true);
        for (int panel = 1; panel <= 2; ++panel)
        {
            // A tick before each start and ten units inside the scope keep the stamps distinct:
            // panel 1 runs from 1001 to 1011, panel 2 from 1012 to 1022.
            ++m_now;
            std::string name = "panel " + std::to_string(panel);
            // The name string is declared before the timer and so is destroyed after it. The
            // pointer from c_str() therefore remains valid when the timer's destructor logs the
            // end event.
            ZTL_PROFILER timer("rpt", name.c_str(), 0xFFFFFFFF, true);
            m_now += 10;
        }
        // Moves the clock to 1023, so the end of the outer scope can be told from the end of panel
        // 2 at 1022.
        ++m_now;
    }
    EXPECT_EQ(event_texts(), (std::vector<std::string>{
                                 "start rpt/report time @1000",
                                 "start rpt/panel 1 @1001",
                                 "end rpt/panel 1 @1011",
                                 "start rpt/panel 2 @1012",
                                 "end rpt/panel 2 @1022",
                                 "end rpt/report time @1023",
                             }));
}

TEST_F(ProfileTest, ProfilerEndsWhenAnExceptionLeavesItsScope)
{
    auto work = [this] {
        // Stack unwinding runs this timer's destructor before the exception reaches the caller.
        // The end event is thus stamped 1005, the time set just before the throw.
        ZTL_PROFILER timer("rpt", "panel 3", 0xFFFFFFFF, true);
        m_now = 1005;
        throw std::runtime_error("stop");
    };
    EXPECT_THROW(work(), std::runtime_error);
    EXPECT_EQ(event_texts(),
              (std::vector<std::string>{"start rpt/panel 3 @1000", "end rpt/panel 3 @1005"}));
}

TEST_F(ProfileTest, ProfileBinsLogOpenAndCloseWithTheTag)
{
    // The tag is expected as the event's category and the first argument as its name. Closing
    // repeats the name and passes no tag.
    GEN_PROFILE_BINS::open_with_tag("Fitter report fix-up", "RPT", 0x7FFFFFFF, nullptr);
    m_now = 1002;
    GEN_PROFILE_BINS::close("Fitter report fix-up");
    // A fatal check, because the next two lines index the event list and must not run on a shorter
    // one.
    ASSERT_EQ(host_get_profile_events().size(), 2u);
    const HOST_PROFILE_EVENT &open = host_get_profile_events()[0];
    const HOST_PROFILE_EVENT &close = host_get_profile_events()[1];
    EXPECT_EQ(open.kind, HOST_BIN_OPEN);
    EXPECT_EQ(open.category, "RPT");
    EXPECT_EQ(open.name, "Fitter report fix-up");
    EXPECT_EQ(open.time, 1000);
    EXPECT_EQ(close.kind, HOST_BIN_CLOSE);
    EXPECT_EQ(close.name, "Fitter report fix-up");
    EXPECT_EQ(close.time, 1002);

    host_clear_profile_events();
    EXPECT_TRUE(host_get_profile_events().empty());
}

TEST_F(ProfileTest, StopwatchLapIsTheElapsedTimeAsHoursMinutesSeconds)
{
    // Built with false, the stopwatch does not run yet, and a lap taken in that state reads as
    // zero time.
    GEN_STOPWATCH stopwatch(false, 7);
    EXPECT_EQ(stopwatch.lap(7), "00:00:00"); // not started yet
    stopwatch.start();

    struct CASE
    {
        int64_t elapsed;
        const char *text;
    };
    // 3723 is 1 * 3600 + 2 * 60 + 3, hence "01:02:03". Hours are not wrapped at a day and may grow
    // past two digits: 360000 / 3600 gives 100. A negative elapsed time is shown as zero.
    const CASE cases[] = {
        {0, "00:00:00"},      {59, "00:00:59"},     {60, "00:01:00"},
        {3723, "01:02:03"},   {86399, "23:59:59"},  {360000, "100:00:00"},
        {-5, "00:00:00"}, // a clock that went back
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.elapsed);
        // The start was taken at 1000, and every case counts from there. Laps do not restart the
        // measurement: the case of 60 follows the one of 59 and still expects "00:01:00", not one
        // second.
        m_now = 1000 + c.elapsed;
        EXPECT_EQ(stopwatch.lap(7), c.text);
    }

    m_now = 5000;
    // Built with true, the stopwatch takes its start time in the constructor: 5061 - 5000 = 61
    // seconds, with no call to start().
    GEN_STOPWATCH started_now(true, 7);
    m_now = 5061;
    EXPECT_EQ(started_now.lap(7), "00:01:01");
}

TEST_F(ProfileTest, Time64ReadsTheInjectedClock)
{
    m_now = 1234567;
    int64_t out = 0;
    // The time comes back both as the return value and through the pointer. A null pointer is
    // accepted and leaves just the return value.
    EXPECT_EQ(_time64(&out), 1234567);
    EXPECT_EQ(out, 1234567);
    EXPECT_EQ(_time64(nullptr), 1234567);
    EXPECT_EQ(host_time_seconds(), 1234567);
}

TEST(GenClock, TheRealClockReturnsWhenTheInjectedOneIsRemoved)
{
    // This test does not use the fixture, so it has to remove its own clock. Left installed, the
    // fixed 7 would leak into later tests.
    host_set_clock([] { return int64_t(7); });
    EXPECT_EQ(host_time_seconds(), 7);
    host_set_clock(nullptr);
    EXPECT_GT(host_time_seconds(), int64_t(1500000000)); // some time after 2017
}

// ---- gen_ilexcmp ------------------------------------------------------------

TEST(GenIlexcmp, ComparesLettersWithoutCaseAndDigitRunsByValue)
{
    struct CASE
    {
        const char *left;
        const char *right;
        int expected_sign;
    };
    // The twenty-digit runs exceed the largest 64-bit number, so they show that digit runs are
    // compared without overflowing. Leading zeros carry no weight, which makes "A007" equal to
    // "A7". The two '_' rows show that letters are folded to upper case: 'B' (66) sorts before '_'
    // (95), while 'b' (98) would sort after it.
    const CASE cases[] = {
        {"A1", "A1", 0},
        {"a1", "A1", 0},
        {"pin_ab", "PIN_AB", 0},
        {"A2", "A10", -1},
        {"A10", "A9", 1},
        {"A10", "B1", -1},
        {"AA1", "B1", -1},
        {"A01", "A1", 0},
        {"A007", "A7", 0},
        {"A0", "A00", 0},
        {"A1B2", "A1B10", -1},
        {"A10B1", "A9B9", 1},
        {"A99999999999999999999", "A100000000000000000000", -1},
        {"A99999999999999999999", "A99999999999999999998", 1},
        {"A", "A1", -1},
        {"", "A", -1},
        {"", "", 0},
        {"A1", "AB", -1},   // a digit meets a letter: by character code
        {"A-1", "A1", -1},  // '-' before the digits
        {"AB", "A_", -1},   // '_' after the upper-case letters
        {"ab", "A_", -1},   // ... and after the lower-case ones too
        {"Y10", "AA1", 1},  // the letters decide first
        {"GND", "VCC", -1},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(testing::Message() << '"' << c.left << "\" vs \"" << c.right << '"');
        EXPECT_EQ(sign(gen_ilexcmp(c.left, c.right)), c.expected_sign);
        // Swapping the arguments must flip the sign, and a result of zero must stay zero.
        EXPECT_EQ(sign(gen_ilexcmp(c.right, c.left)), -c.expected_sign);
    }
}

TEST(GenIlexcmp, TreatsNullAsEmpty)
{
    EXPECT_EQ(gen_ilexcmp(nullptr, nullptr), 0);
    EXPECT_EQ(gen_ilexcmp(nullptr, ""), 0);
    EXPECT_LT(gen_ilexcmp(nullptr, "A"), 0);
    EXPECT_GT(gen_ilexcmp("A", nullptr), 0);
}

TEST(GenIlexcmp, SortsPackagePinNamesInReadingOrder)
{
    // No two names are equal under the comparison, so just one sorted result is possible even
    // though std::sort is not stable. "A10" comes before "AA1" because a digit sorts before a
    // letter.
    std::vector<std::string> pins = {"AB10", "a2", "B1", "A10", "AA1", "A1", "B10", "AB2", "B2"};
    std::sort(pins.begin(), pins.end(), [](const std::string &a, const std::string &b) {
        return gen_ilexcmp(a.c_str(), b.c_str()) < 0;
    });
    EXPECT_EQ(pins, (std::vector<std::string>{"A1", "a2", "A10", "AA1", "AB2", "AB10", "B1", "B2",
                                              "B10"}));
}

TEST(GenIlexcmp, IsAStrictWeakOrderOnMixedNames)
{
    // Every triple of a varied set: the order must be usable by std::sort.
    const std::vector<std::string> names = {
        "",    "0",   "00",  "1",    "01",  "10",  "9",    "A",    "a",    "A0",  "A00",
        "A1",  "a01", "A10", "A2",   "A-",  "A-1", "A_",   "AB",   "A0B",  "A00B", "AB0",
        "B",   "B1",  "_",   "-",    "1A",  "01A", "A1B1", "A1B10", "A01B2", "Z9",  "z10",
    };
    auto less = [](const std::string &a, const std::string &b) {
        return gen_ilexcmp(a.c_str(), b.c_str()) < 0;
    };
    for (const std::string &a : names)
    {
        // A name must not sort before itself. std::sort has undefined behaviour with a comparison
        // that breaks this or the rules checked below.
        EXPECT_FALSE(less(a, a)) << a;
        for (const std::string &b : names)
        {
            EXPECT_EQ(sign(gen_ilexcmp(a.c_str(), b.c_str())),
                      -sign(gen_ilexcmp(b.c_str(), a.c_str())))
                << a << " / " << b;
            for (const std::string &c : names)
            {
                if (less(a, b) && less(b, c))
                {
                    EXPECT_TRUE(less(a, c)) << a << " < " << b << " < " << c;
                }
                // Two names are equivalent when neither sorts before the other, as with "A1" and
                // "a01". Equivalence has to carry over from a to c as well, not just the order
                // itself.
                bool ab_equal = !less(a, b) && !less(b, a);
                bool bc_equal = !less(b, c) && !less(c, b);
                if (ab_equal && bc_equal)
                {
                    EXPECT_TRUE(!less(a, c) && !less(c, a)) << a << " ~ " << b << " ~ " << c;
                }
            }
        }
    }
}

// ---- other texts ------------------------------------------------------------

TEST(GenTexts, ItoaToupperAndStlSprintf)
{
    EXPECT_EQ(gen_itoa(0), "0");
    EXPECT_EQ(gen_itoa(-42), "-42");
    EXPECT_EQ(gen_itoa(255, 16), "ff");
    EXPECT_EQ(gen_toupper("pin_a1 Bank"), "PIN_A1 BANK");
    EXPECT_EQ(stl_sprintf("%s-%03d", "IOBANK", 7), "IOBANK-007");
    EXPECT_EQ(stl_sprintf("%s", ""), "");
    // A long result must arrive whole, with no cut at the size of some fixed buffer.
    EXPECT_EQ(stl_sprintf("%s", std::string(3000, 'q').c_str()), std::string(3000, 'q'));
}

TEST(GenTexts, TokenizerSplitsOnTheSeparatorKeepingOrder)
{
    // With true as second argument, empty pieces are dropped, both between two separators and
    // after the last one. With false they are kept, so "a;;b;" gives four pieces, the last one
    // empty.
    ZTL_TOKENIZER skipping(";", true, "", "", "", false);
    EXPECT_EQ(skipping.tokenize("IO_000001;;High;"),
              (std::vector<std::string>{"IO_000001", "High"}));
    ZTL_TOKENIZER keeping(";", false);
    EXPECT_EQ(keeping.tokenize("a;;b;"), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(skipping.tokenize(""), std::vector<std::string>{});
}

TEST(GenTexts, LegalTextPutsThePrefixBeforeEveryLine)
{
    std::string legal = gen_get_legal_text(" -- ");
    ASSERT_FALSE(legal.empty());
    EXPECT_EQ(legal.back(), '\n');
    size_t start = 0;
    // Each pass checks one line and steps past its newline. As the text ends in '\n', the last
    // step lands exactly on size() and ends the loop.
    while (start < legal.size())
    {
        EXPECT_EQ(legal.compare(start, 4, " -- "), 0) << legal.substr(start);
        start = legal.find('\n', start) + 1;
    }
}
