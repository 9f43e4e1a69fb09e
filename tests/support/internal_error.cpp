/*
 * Runs a call and returns the condition text of the internal error it raises, after checking the
 * error's module.
 */
#include "tests/support/internal_error.h"

#include <gtest/gtest.h>

#include "host/msg.h"

std::string internal_error_text(const std::function<void()> &call)
{
    try
    {
        call();
    }
    catch (const MSG_INTERNAL_ERROR_EXCEPTION &error)
    {
        EXPECT_EQ(error.get_module(), "RPT");
        return error.get_condition();
    }
    return std::string();
}
