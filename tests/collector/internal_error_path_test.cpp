// Internal errors name the raising source file by its path in the source
// tree, never by the build machine's absolute path, in the library and in
// the host library alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "collector/rpt_atom_queries.h"
#include "collector/rpt_histogram.h"
#include "host/design_builder.h"
#include "host/msg.h"
#include "host/ztl_bool_vector_sys.h"
#include "manager/rpt_manager.h"

namespace
{
struct RaisingCall
{
    const char *file; // where the check that fails is written
    std::function<void()> call;
};

TEST(InternalErrorPath, NamesTheRaisingFileRelativeToTheSourceTree)
{
    const RaisingCall cases[] = {
        {"collector/rpt_atom_queries.cpp", [] { get_pin_io_standard(nullptr); }},
        {"collector/rpt_histogram.cpp",
         [] {
             RPT_HISTOGRAM histogram("Macrocells per LAB", "Macrocells", "LABs", 10);
             histogram.add_value(-1);
         }},
        {"manager/rpt_manager.cpp", [] { RPT_MANAGER manager(nullptr); }},
        {"host/ztl_bool_vector_sys.cpp",
         [] {
             ZTL_BOOL_VECTOR bits(4);
             bits.set(4, true);
         }},
    };
    for (const RaisingCall &c : cases)
    {
        SCOPED_TRACE(c.file);
        DESIGN_BUILDER design;
        try
        {
            c.call();
            ADD_FAILURE() << "no internal error";
        }
        catch (const MSG_INTERNAL_ERROR_EXCEPTION &error)
        {
            EXPECT_EQ(error.get_file(), c.file);
            EXPECT_NE(std::string(error.what()).find(std::string(", ") + c.file + ":"),
                      std::string::npos)
                << error.what();
            EXPECT_EQ(std::string(error.what()).find('/' + std::string(c.file)), std::string::npos)
                << error.what();
        }
    }
}
} // namespace
