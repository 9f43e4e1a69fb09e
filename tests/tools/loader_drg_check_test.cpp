// Tests of what the loader refuses for the Device Resource Guides: a design
// that a guide of its standard run cannot be made of is refused at the atom
// list, with the guide's panel and the failed condition; a design that loads
// is left as it was read (the check's guide leaves no stored logic total).
#include "tools/design_loader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "host/design_builder.h"
#include "host/host_model.h"
#include "host/msg.h"
#include "tests/support/design_load_error.h"
#include "tests/support/sample_design.h"

namespace
{
const char *const LABEL = "drg.json";

struct BAD_DRG
{
    const char *name;
    const char *sample;
    std::function<void(nlohmann::json &)> change;
    std::string message;
};

class BadDrgDesign : public testing::TestWithParam<BAD_DRG>
{
};

TEST_P(BadDrgDesign, IsRefusedAtTheAtomList)
{
    const BAD_DRG &bad = GetParam();
    expect_load_error(sample_design_with(bad.sample, bad.change), LABEL, "/atoms", bad.message);
}

// bnx_drg.json: atom position 4 a Kolvar logic cell; lantry_drg.json: a
// Pelder design with the RAM utility of family 6; bniii_reverse_drg.json:
// parts 1 to 4 the Corvane III candidates.
INSTANTIATE_TEST_SUITE_P(
    Designs, BadDrgDesign,
    testing::Values(
        BAD_DRG{"KolvarLogicCellOfAnotherMode", "bnx_drg",
                [](nlohmann::json &d) { d["atoms"][4]["lcell_mode"] = 7; },
                "the Device Resource Guide of panel 3 cannot be made: "
                "rpt_compute_bnle_count_for_kolvar_lcell_comb(..) may only be passed Kolvar or "
                "KGX comb atom fails"},
        BAD_DRG{"PelderFamilyWithoutTheRamUtility", "lantry_drg",
                [](nlohmann::json &d) { d["utility_counts"].erase("cut_ram_util.family.6"); },
                "the Device Resource Guide of panel 3 cannot be made: "
                "CUT_RAM_UTIL::family_uses_cut_ram_util(m_internal_device_family) fails"},
        BAD_DRG{"CandidateDeviceWithoutMeab", "bniii_reverse_drg",
                [](nlohmann::json &d)
                {
                    nlohmann::json &elements = d["parts"][1]["device_description"]["elements"];
                    for (auto it = elements.begin(); it != elements.end(); ++it)
                        if ((*it)["element"] == 260)
                        {
                            elements.erase(it);
                            return;
                        }
                },
                "the Device Resource Guide of panel 5 cannot be made: meab_desc != NULL fails"}),
    [](const testing::TestParamInfo<BAD_DRG> &param_info)
    { return std::string(param_info.param.name); });

// The guide made at load stores no logic total and records no calls: the
// design that loads is the design that was read.
TEST(DrgCheck, LeavesTheLoadedDesignAsRead)
{
    for (const char *sample : {"bnx_drg", "lantry_drg"})
    {
        DESIGN_BUILDER builder;
        msg_clear_debug_records();
        load_design_text(sample_design(sample).dump(), LABEL, builder);
        EXPECT_EQ(builder.netlist().get_int_attributes().count(31), 0u) << sample;
        EXPECT_TRUE(host_model().utility_calls.empty()) << sample;
        EXPECT_TRUE(msg_get_debug_records().empty()) << sample;
    }
}
} // namespace
