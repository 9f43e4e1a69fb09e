// Tests of what the loader refuses for the PLL and counter summary (panel
// 79) and the PLL Usage table (panel 23): a PLL, reference-clock select or
// output counter without a value the summary's rows read is refused at that
// atom, with the row and the failed read, and a PLL whose usage rows cannot
// be made at the PLL, on a family that has the panel; the nearest designs
// load and the panels serve them.
#include "tools/design_loader.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/design_builder.h"
#include "manager/rpt_panel_enum.h"
#include "tests/support/design_load_error.h"
#include "tests/support/internal_error.h"
#include "tests/support/panel_text.h"
#include "tests/support/sample_design.h"

namespace
{
const char *const LABEL = "pll.json";

// The shipped sample (a Corvane V design) with a change. Its atoms, by
// position: 1 the fractional PLL (atom 6), 2 its reference-clock select (7),
// 3 its output counter (8), 4 the IOPLL (9, counter 0 in use), 5 the CMU
// fPLL (10, counter 0 in use).
std::string sample_with(const std::function<void(nlohmann::json &)> &change)
{
    return sample_design_with("pll_counter_summary", change);
}

std::function<void(nlohmann::json &)> without(int atom, const char *kind, const char *attribute)
{
    return [=](nlohmann::json &d) { d["atoms"][atom]["attributes"][kind].erase(attribute); };
}

struct BAD_PLL
{
    const char *name;
    std::function<void(nlohmann::json &)> change;
    const char *path;
    const char *message;
};

const BAD_PLL BAD_PLLS[] = {
    {"FractionalPllWithoutItsFeedbackType", without(1, "enum", "CGA_ENUM_MIMIC_FBCLK_TYPE"),
     "/atoms/1",
     "the PLL and counter summary cannot show \"PLL Feedback clock type\" of atom 6: "
     "cga_current_interface()->get_enum_data(atom, CGA_ENUM_MIMIC_FBCLK_TYPE, &fbclk_type) "
     "fails"},
    {"ReferenceClockSelectWithoutItsInput1Source", without(2, "enum", "CGA_ENUM_PLL_CLKIN_1_SRC"),
     "/atoms/2",
     "the PLL and counter summary cannot show \"PLL Reference Clock Input 1 source\" of atom 7: "
     "cga_current_interface()->get_enum_data(atom, CGA_ENUM_PLL_CLKIN_1_SRC, &clkin_1_src) "
     "fails"},
    {"OutputCounterWithoutItsPrst", without(3, "int", "CGA_INT_C_CNT_PRST"), "/atoms/3",
     "the PLL and counter summary cannot show \"C Counter PRST\" of atom 8: "
     "cga_current_interface()->get_int_data(atom, CGA_INT_C_CNT_PRST, &int_value) fails"},
    {"IopllWithoutItsEnable", without(4, "bool", "CGA_BOOL_IOPLL_ENABLE"), "/atoms/4",
     "the PLL and counter summary cannot show \"PLL Enable\" of atom 9: "
     "cga_current_interface()->get_bool_data(atom, CGA_BOOL_IOPLL_ENABLE, &bool_value) fails"},
    {"IopllWithoutItsBandwidthSelect", without(4, "enum", "CGA_ENUM_PLL_BANDWIDTH_SELECT"),
     "/atoms/4",
     "the PLL and counter summary cannot show \"PLL Bandwidth Range\" of atom 9: "
     "cga_current_interface()->get_enum_data(atom, CGA_ENUM_PLL_BANDWIDTH_SELECT, "
     "&pll_bw_type) fails"},
    // Counter 0 of the IOPLL drives an atom: its rows read the counter's
    // attributes (473 its high count).
    {"IopllCounterInUseWithoutItsHighCount", without(4, "int", "473"), "/atoms/4",
     "the PLL and counter summary cannot show \"C Counter\" of PLL Output Counter 0 of atom "
     "9: cga_current_interface()->get_int_data(atom, high_div_enum, &high_value) fails"},
    // The fuzzer's first finding here: an IOPLL with none of its values.
    {"IopllWithoutItsValues",
     [](nlohmann::json &d)
     {
         d["atoms"] = nlohmann::json::parse(R"([{"id": 9, "type": 624, "kinds": ["iopll"],
             "attributes": {"enum": {"CGA_ENUM_PLL_BANDWIDTH_SELECT": 2}}}])");
         d["connections"] = nlohmann::json::array();
     },
     "/atoms/0",
     "the PLL and counter summary cannot show \"Reference Clock Frequency\" of atom 9: "
     "cga_current_interface()->get_time_data(atom, CGA_TIME_REFERENCE_CLOCK_FREQUENCY, "
     "&reference_clock_frequency) fails"},
    {"CmuFpllWithoutItsDsmMode", without(5, "enum", "CGA_ENUM_CMU_FPLL_DSM_MODE"), "/atoms/5",
     "the PLL and counter summary cannot show \"PLL Fractional Division\" of atom 10: "
     "cga_current_interface()->get_enum_data(atom, CGA_ENUM_CMU_FPLL_DSM_MODE, &dsm_mode) "
     "fails"},
    {"CmuFpllWithoutItsLCounter", without(5, "int", "CGA_INT_CMU_FPLL_L_CNT_DIV"), "/atoms/5",
     "the PLL and counter summary cannot show \"L Counter\" of atom 10: "
     "cga_current_interface()->get_int_data(atom, CGA_INT_CMU_FPLL_L_CNT_DIV, &l) fails"},
};

TEST(LoaderPllSummary, RefusesPllsWithoutTheValuesThePanelReads)
{
    for (const BAD_PLL &c : BAD_PLLS)
    {
        SCOPED_TRACE(c.name);
        const std::optional<DESIGN_LOAD_ERROR> error =
            design_load_error(sample_with(c.change), LABEL);
        if (!error)
        {
            ADD_FAILURE() << "loaded";
            continue;
        }
        EXPECT_EQ(error->get_path(), c.path) << error->what();
        EXPECT_EQ(error->get_message(), c.message) << error->what();
    }
}

// The same gaps load where the panel does not read them: a family without
// the panel, a counter that drives nothing, a PLL type the panel does not
// list; the panel serves what loads.
TEST(LoaderPllSummary, AcceptsWhatThePanelDoesNotRead)
{
    const std::vector<std::pair<const char *, std::function<void(nlohmann::json &)>>> designs = {
        {"FamilyWithoutThePanel",
         [](nlohmann::json &d)
         {
             without(4, "bool", "CGA_BOOL_IOPLL_ENABLE")(d);
             d["families"][0]["family"] = 14;
             d["parts"][0]["family"] = 14;
             d["device"]["base_family"] = 14;
         }},
        {"IopllCounterDrivingNothing",
         [](nlohmann::json &d)
         {
             without(4, "int", "473")(d);
             d["connections"].erase(4);
         }},
        {"IopllOfAnotherType",
         [](nlohmann::json &d)
         {
             without(4, "bool", "CGA_BOOL_IOPLL_ENABLE")(d);
             d["atoms"][4]["type"] = 625;
         }},
    };
    for (const auto &design : designs)
    {
        SCOPED_TRACE(design.first);
        DESIGN_BUILDER builder;
        ASSERT_NO_THROW(load_design_text(sample_with(design.second), LABEL, builder));
        EXPECT_EQ(internal_error_text(
                      [&] { collected_panel_text(builder, RPT_PANEL_PLL_AND_COUNTER_SUMMARY); }),
                  "");
    }
}

// ---- the PLL Usage table ---------------------------------------------------------

// A Tessaryii design (base family 15, which shows PLLs) with PLL 10 whose
// output clock 1 of port 22 drives a register; multiplied by 8 with the
// given members of its factors.
std::string usage_design(const char *clock, const char *output = R"({"port": 22, "index": 1})",
                         int family = 15)
{
    nlohmann::json design = nlohmann::json::parse(std::string(R"({
      "format": "panelworks-design/1",
      "families": [{"family": 0, "new_ddb_support": true}], "device": {"base_family": 0},
      "atoms": [{"id": 10, "type": 9010, "kinds": ["pll"], "name": "top|pll",
                 "pll": {"settings": {"inclk0_period": 20000}, "internal": {"m": 8},
                         "real_external": {"clocks": [)") +
                                                  clock + R"(]},
                         "output_clocks": [)" + output +
                                                  R"(]}},
                {"id": 101, "type": 9002, "name": "top|q"}]})");
    design["families"][0]["family"] = family;
    design["device"]["base_family"] = family;
    const nlohmann::json out = nlohmann::json::parse(output);
    design["connections"] = {
        {{"from", {10, out["port"], out.value("index", 0)}}, {"to", {101, 7, 0}}}};
    return design.dump();
}

TEST(LoaderPllUsage, RefusesPllsWhoseRowsCannotBeMade)
{
    const struct
    {
        const char *name;
        std::string text;
        const char *message;
    } cases[] = {
        // The fuzzer's finding: the output frequency divides by the divider.
        {"ClockMultipliedWithoutADivider",
         usage_design(R"({"port": 22, "index": 1, "multiply_by": 8})"),
         "the PLL Usage table cannot show the output clocks of PLL atom 10: user_div != 0 fails"},
        // A separate sclkout port is read as clock 0 or 1 of port 22.
        {"SclkoutPortOfIndex1",
         usage_design(R"({"port": 22, "index": 1, "multiply_by": 8, "divide_by": 1})",
                      R"({"port": 112, "index": 1})"),
         "the PLL Usage table cannot show the output clocks of PLL atom 10: index == 0 fails"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::optional<DESIGN_LOAD_ERROR> error = design_load_error(c.text, LABEL);
        if (!error)
        {
            ADD_FAILURE() << "loaded";
            continue;
        }
        EXPECT_EQ(error->get_path(), "/atoms/0") << error->what();
        EXPECT_EQ(error->get_message(), c.message) << error->what();
    }
}

// The nearest designs load and the table serves them: a divider given, a
// clock without a multiplier (frequency "0"), a PLL without an M counter (no
// rows), a family that shows no PLLs.
TEST(LoaderPllUsage, AcceptsWhatTheTableServes)
{
    const std::string clock = R"({"port": 22, "index": 1, "multiply_by": 8})";
    const std::vector<std::pair<const char *, std::string>> designs = {
        {"WithADivider", usage_design(R"({"port": 22, "index": 1, "multiply_by": 8,
                                          "divide_by": 2})")},
        {"WithoutAMultiplier", usage_design(R"({"port": 22, "index": 1, "divide_by": 0})")},
        {"WithoutAnMCounter",
         [&]
         {
             nlohmann::json d = nlohmann::json::parse(usage_design(clock.c_str()));
             d["atoms"][0]["pll"].erase("internal");
             return d.dump();
         }()},
        {"FamilyWithoutPlls", usage_design(clock.c_str(), R"({"port": 22, "index": 1})", 8)},
    };
    for (const auto &design : designs)
    {
        SCOPED_TRACE(design.first);
        DESIGN_BUILDER builder;
        ASSERT_NO_THROW(load_design_text(design.second, LABEL, builder));
        EXPECT_EQ(internal_error_text([&] { collected_panel_text(builder, RPT_PANEL_PLL_USAGE); }),
                  "");
    }
}
} // namespace
