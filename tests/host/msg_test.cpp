// Message service: internal errors are recorded and thrown; debug lines are
// recorded with their module, level and formatted text.
#include "host/msg.h"

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "host/host_model.h"

namespace
{

// Drives the message service through its reporting calls and then reads back what it kept:
// exceptions for internal errors, and records for debug lines. The records outlive the call that
// made them and are shared by the whole process, so the fixture resets the host before and after
// each test, and a body can count records from zero. Debug lines go in either directly or through
// a local variadic wrapper that hands on its argument list. The optional echo stream is borrowed:
// the service must be told to drop it before its owner closes it.
class MsgTest : public testing::Test
{
protected:
    void SetUp() override { host_reset(); }
    void TearDown() override
    {
        // A body that left early could leave the echo pointing at a stream its own unique pointer
        // has already closed, so the echo is dropped here before anything else runs.
        msg_set_debug_echo(nullptr);
        host_reset();
    }
};

// The way the report library reaches the channel: its own variadic wrapper.
void forward_debug(const char *module, int level, const char *format, ...) HOST_PRINTF_LIKE(3, 4);
void forward_debug(const char *module, int level, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    // The callee consumes the argument list, so it is passed on once and not read again before
    // va_end.
    msg_local_vdebug(module, level, format, args);
    va_end(args);
}

} // namespace

TEST_F(MsgTest, InternalErrorThrowsWithItsConditionModuleFileAndLine)
{
    // A try block is used instead of EXPECT_THROW because the fields of the caught exception are
    // checked. Reaching FAIL means that report returned to its caller, which code after such a
    // call does not expect.
    try
    {
        MSG_INTERNAL_ERROR::report("m_report != NULL", "RPT", "manager/rpt_manager.cpp", 57);
        FAIL() << "report returned";
    }
    catch (const MSG_INTERNAL_ERROR_EXCEPTION &error)
    {
        EXPECT_EQ(error.get_condition(), "m_report != NULL");
        EXPECT_EQ(error.get_module(), "RPT");
        EXPECT_EQ(error.get_file(), "manager/rpt_manager.cpp");
        EXPECT_EQ(error.get_line(), 57);
        // The condition need only appear somewhere in what(), so the wording around it is free to
        // change.
        EXPECT_NE(std::string(error.what()).find("m_report != NULL"), std::string::npos);
    }
    // The size is asserted first because front() on an empty vector is undefined. The stored copy
    // must still hold its texts after the thrown exception is gone.
    ASSERT_EQ(msg_get_internal_errors().size(), 1u);
    const MSG_INTERNAL_ERROR_EXCEPTION &recorded = msg_get_internal_errors().front();
    EXPECT_EQ(recorded.get_condition(), "m_report != NULL");
    EXPECT_EQ(recorded.get_module(), "RPT");
    EXPECT_EQ(recorded.get_file(), "manager/rpt_manager.cpp");
    EXPECT_EQ(recorded.get_line(), 57);
}

TEST_F(MsgTest, InternalErrorsAreRecordedInOrderAndCaughtAsStdException)
{
    EXPECT_THROW(MSG_INTERNAL_ERROR::report("No support for old families", "RPT", "a.cpp", 1),
                 std::exception);
    // Null texts must not stop the report: they are recorded as empty strings, while the line
    // number 2 is kept.
    EXPECT_THROW(MSG_INTERNAL_ERROR::report(nullptr, nullptr, nullptr, 2),
                 MSG_INTERNAL_ERROR_EXCEPTION);
    ASSERT_EQ(msg_get_internal_errors().size(), 2u);
    EXPECT_EQ(msg_get_internal_errors()[0].get_condition(), "No support for old families");
    EXPECT_EQ(msg_get_internal_errors()[1].get_condition(), "");
    EXPECT_EQ(msg_get_internal_errors()[1].get_module(), "");
    EXPECT_EQ(msg_get_internal_errors()[1].get_file(), "");
    EXPECT_EQ(msg_get_internal_errors()[1].get_line(), 2);
}

TEST_F(MsgTest, InternalErrorFreesWhatUniquePointersHoldOnTheWay)
{
    // LeakSanitizer checks that nothing the caller held is lost by the throw.
    auto work = [] {
        // A thousand characters are too many for a string's internal buffer, so both the string
        // object and its text are on the heap when the throw unwinds the lambda.
        auto held = std::make_unique<std::string>(1000, 'x');
        MSG_INTERNAL_ERROR::report("held->empty()", "RPT", __FILE__, __LINE__);
    };
    EXPECT_THROW(work(), MSG_INTERNAL_ERROR_EXCEPTION);
}

TEST_F(MsgTest, DebugRecordsKeepModuleLevelAndFormattedTextInOrder)
{
    forward_debug("RPT", 2, "panel %d", 7);
    forward_debug("RPT", 2, "%s panel was almost added twice!", "Device Options");
    // The doubled percent sign comes out as one, which shows that the text is formatted even when
    // no arguments follow.
    msg_local_debug("FIT", 3, "< 1 %%");
    // A line that formats to nothing still makes a record, so the count below is four and not
    // three.
    msg_local_debug("RPT", 2, "%s", "");

    const std::vector<MSG_DEBUG_RECORD> &records = msg_get_debug_records();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].module, "RPT");
    EXPECT_EQ(records[0].level, 2);
    EXPECT_EQ(records[0].text, "panel 7");
    EXPECT_EQ(records[1].text, "Device Options panel was almost added twice!");
    EXPECT_EQ(records[2].module, "FIT");
    EXPECT_EQ(records[2].level, 3);
    EXPECT_EQ(records[2].text, "< 1 %");
    EXPECT_EQ(records[3].text, "");
    EXPECT_EQ(msg_get_debug_texts(),
              (std::vector<std::string>{"panel 7", "Device Options panel was almost added twice!",
                                        "< 1 %", ""}));
}

TEST_F(MsgTest, LongDebugTextsAreNotCut)
{
    // With the two brackets the text is 5002 characters long, so a formatter with a smaller fixed
    // buffer would fail the comparison.
    const std::string long_name(5000, 'n');
    forward_debug("RPT", 2, "[%s]", long_name.c_str());
    ASSERT_EQ(msg_get_debug_records().size(), 1u);
    EXPECT_EQ(msg_get_debug_records()[0].text, "[" + long_name + "]");
}

TEST_F(MsgTest, NullModuleOrFormatIsRecordedEmpty)
{
    forward_debug(nullptr, 2, "text");
    // A null format gives an empty text but still adds a record that keeps its module.
    forward_debug("RPT", 2, nullptr);
    ASSERT_EQ(msg_get_debug_records().size(), 2u);
    EXPECT_EQ(msg_get_debug_records()[0].module, "");
    EXPECT_EQ(msg_get_debug_records()[0].text, "text");
    EXPECT_EQ(msg_get_debug_records()[1].module, "RPT");
    EXPECT_EQ(msg_get_debug_records()[1].text, "");
}

TEST_F(MsgTest, EchoWritesEachLineWhileSet)
{
    // The deleter closes the temporary file on every way out of the test. It is not called for a
    // null pointer, so a failed tmpfile is caught by the assertion below without closing anything.
    std::unique_ptr<FILE, int (*)(FILE *)> stream(std::tmpfile(), &std::fclose);
    ASSERT_NE(stream, nullptr);
    msg_set_debug_echo(stream.get());
    forward_debug("RPT", 2, "panel %d", 12);
    forward_debug(nullptr, 2, "untagged");
    msg_set_debug_echo(nullptr);
    forward_debug("RPT", 2, "not echoed");

    // A stream that was written must be repositioned before it is read; rewinding does this and
    // also starts the reading at the first echoed line.
    std::rewind(stream.get());
    std::string echoed;
    char buffer[256];
    // One call reads at most 255 characters, and the pieces are joined, so the result does not
    // depend on where a long line is split.
    while (std::fgets(buffer, sizeof buffer, stream.get()))
        echoed += buffer;
    EXPECT_EQ(echoed, "Debug (RPT): panel 12\nDebug (): untagged\n");
    // The third line was sent after the echo was dropped: it is missing from the file but is
    // recorded all the same.
    EXPECT_EQ(msg_get_debug_records().size(), 3u);
}

TEST_F(MsgTest, ClearingForgetsDebugLinesAndInternalErrors)
{
    forward_debug("RPT", 2, "one");
    EXPECT_THROW(MSG_INTERNAL_ERROR::report("x", "RPT", "f", 1), MSG_INTERNAL_ERROR_EXCEPTION);
    // Despite its name, this call also empties the list of internal errors.
    msg_clear_debug_records();
    EXPECT_TRUE(msg_get_debug_records().empty());
    EXPECT_TRUE(msg_get_internal_errors().empty());

    // Both lists are filled again so that host_reset has something to clear, and its effect is not
    // mistaken for that of the call above.
    forward_debug("RPT", 2, "two");
    EXPECT_THROW(MSG_INTERNAL_ERROR::report("y", "RPT", "f", 2), MSG_INTERNAL_ERROR_EXCEPTION);
    host_reset();
    EXPECT_TRUE(msg_get_debug_records().empty());
    EXPECT_TRUE(msg_get_internal_errors().empty());
}
