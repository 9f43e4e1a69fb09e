// Configuration variables, and host_reset, which starts every design afresh.
#include "host/cfg.h"

#include <string>

#include <gtest/gtest.h>

#include "host/design_builder.h"
#include "host/gen.h"
#include "host/msg.h"

namespace
{

// Checks configuration variables, which are set, read and cleared through free functions over
// shared state, and host_reset, which replaces the host model and clears the services around it.
// The fixture calls host_reset before and after each test, so variables, names and atoms left by
// one test do not reach the next. The variable tests write a text and read it back through the
// typed getters, and check which texts fall back to the caller's default. The last two tests call
// host_reset themselves and then fetch the model again through host_model().
class CfgTest : public testing::Test
{
protected:
    void SetUp() override { host_reset(); }
    void TearDown() override { host_reset(); }
};

} // namespace

TEST_F(CfgTest, IsOnReadsOnAndOffTextsInAnyCase)
{
    // Each text is read twice, once with each default. A recognised text gives the same answer in
    // both columns, while any other echoes the default: "maybe" gives false, then true.
    struct CASE
    {
        const char *text;
        bool with_default_off;
        bool with_default_on;
    };
    // The whole text must match, so "01", " on" with its leading space and "onn" all fall back to
    // the default.
    const CASE cases[] = {
        {"on", true, true},     {"ON", true, true},      {"True", true, true},
        {"true", true, true},   {"1", true, true},       {"off", false, false},
        {"OFF", false, false},  {"false", false, false}, {"FALSE", false, false},
        {"0", false, false},    {"", false, true},       {"maybe", false, true},
        {"01", false, true},    {" on", false, true},    {"onn", false, true},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
        cfg_set_value("rpt_switch", c.text);
        EXPECT_EQ(cfg_is_on("rpt_switch", false), c.with_default_off);
        EXPECT_EQ(cfg_is_on("rpt_switch", true), c.with_default_on);
    }
}

TEST_F(CfgTest, IsOnGivesTheDefaultWhenUnset)
{
    EXPECT_FALSE(cfg_is_on("rpt_dump_pin_file"));
    EXPECT_FALSE(cfg_is_on("rpt_dump_pin_file", false));
    EXPECT_TRUE(cfg_is_on("enable_display_package_skew_compensation_reporting", true));

    cfg_set_value("rpt_dump_pin_file", "on");
    EXPECT_TRUE(cfg_is_on("rpt_dump_pin_file"));
    // Unsetting takes the value away rather than storing an off text, so the reads after it follow
    // the default again: false, then true.
    cfg_unset_value("rpt_dump_pin_file");
    EXPECT_FALSE(cfg_is_on("rpt_dump_pin_file"));
    EXPECT_TRUE(cfg_is_on("rpt_dump_pin_file", true));
}

TEST_F(CfgTest, IntValueTakesOnlyAWholeDecimalNumberInRange)
{
    struct CASE
    {
        const char *text;
        int expected; // with the default -5
    };
    // The default -5 is not among the valid inputs, so a fallback cannot be mistaken for a parsed
    // number. 2147483647 is taken and 2147483648, one more, is not. The minimum is written as
    // -2147483647 - 1 because 2147483648 does not fit a 32-bit int before the minus is applied.
    const CASE cases[] = {
        {"42", 42},
        {"-7", -7},
        {"+3", 3},
        {"0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", -5},
        {"-2147483649", -5},
        {"99999999999999999999", -5},
        {"", -5},
        {"abc", -5},
        {"12abc", -5},
        {"12 ", -5},
        {"1.5", -5},
        {"0x10", -5},
        {"-", -5},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
        cfg_set_value("rpt_non_global_high_fanout_signals_max_rows", c.text);
        EXPECT_EQ(cfg_get_int_value("rpt_non_global_high_fanout_signals_max_rows", -5),
                  c.expected);
    }
    EXPECT_EQ(cfg_get_int_value("logic_util_rpt_style", 1), 1);
}

TEST_F(CfgTest, GetValueIsEmptyWhenUnsetAndTheTextOtherwise)
{
    EXPECT_EQ(cfg_get_value("use_new_rpt"), "");
    cfg_set_value("use_new_rpt", "On");
    EXPECT_EQ(cfg_get_value("use_new_rpt"), "On");
    cfg_set_value("use_new_rpt", "");
    EXPECT_EQ(cfg_get_value("use_new_rpt"), "");
    // A name may hold a space, and spaces around the value are kept, not trimmed.
    cfg_set_value("pin path", " a b ");
    EXPECT_EQ(cfg_get_value("pin path"), " a b ");
    EXPECT_EQ(cfg_get_value("pin"), ""); // names are whole, not prefixes
    EXPECT_EQ(cfg_get_value("Use_New_Rpt"), ""); // and case matters
}

TEST_F(CfgTest, AllVariablesComeOutInNameOrder)
{
    // Set out of order, so a listing in order of setting would give zeta;alpha;mid; and fail.
    cfg_set_value("zeta", "1");
    cfg_set_value("alpha", "2");
    cfg_set_value("mid", "3");
    std::string names;
    for (const auto &entry : cfg_get_all())
        names += entry.first + ";";
    EXPECT_EQ(names, "alpha;mid;zeta;");
    cfg_clear_all();
    EXPECT_TRUE(cfg_get_all().empty());
}

// ---- host_reset ---------------------------------------------------------------------

TEST_F(CfgTest, HostResetGivesAFreshConnectedModelAndClearsTheServices)
{
    {
        // The builder leaves a trace in each place checked below, and its scope ends before
        // host_reset replaces the model it wrote to.
        DESIGN_BUILDER design;
        design.atom(1, 5, {"pin"}).set_instance_name(HDB_NAME_MGR::intern("top|a"));
        design.cfg("rpt_dump_pin_file", "on");
        design.results_folder("Other Stage");
        design.element(7, 10);
        msg_local_debug("RPT", 2, "before");
        GEN_PROFILE_BINS::open_with_tag("fixup", "RPT", 0x7FFFFFFF, nullptr);
    }
    host_reset();

    HOST_MODEL &model = host_model();
    EXPECT_TRUE(model.chip->get_atom_netlist()->empty());
    // Name ids start at 1, so null for id 1 shows that no interned name is left.
    EXPECT_EQ(HDB_NAME_MGR::get_iname(1), nullptr);
    EXPECT_EQ(cfg_get_value("rpt_dump_pin_file"), "");
    EXPECT_TRUE(msg_get_debug_records().empty());
    EXPECT_TRUE(host_get_profile_events().empty());
    EXPECT_EQ(model.report->get_current_folder()->get_number_of_objects(), 0);
    ASSERT_NE(DMGR_UTILITY::get_current_device(), nullptr);
    EXPECT_TRUE(DMGR_UTILITY::get_current_device()->get_basic_info()->get_element_enums().empty());

    // The facade leads to this model's report and chip entry both ways.
    CMP_FACADE &facade = *model.facade;
    EXPECT_EQ(facade.get_report(), model.report.get());
    for (HDB_CMP_ACTION_PT_INSTANCE *instance :
         {facade.get_action_pt_instance(), facade.get_cap_instance()})
    {
        ASSERT_NE(instance, nullptr);
        CDB_DB_ENTRIES *entries = CDB_CMP_ENTRY::get_db_entries(instance);
        ASSERT_NE(entries, nullptr);
        EXPECT_EQ(entries->get_chip_db_entry(), model.chip.get());
    }
    EXPECT_EQ(facade.get_internal_family_view(), model.chip->get_internal_family_view());
}

TEST_F(CfgTest, HostResetMakesANewModelEachTime)
{
    host_reset();
    // The first netlist is not used after the second host_reset. The two addresses are not
    // compared either, since a new object may be given the address of an old one.
    CDB_ATOM_NETLIST *first = host_model().chip->get_atom_netlist();
    ASSERT_NE(first->add_atom(1, 5), nullptr);
    host_reset();
    CDB_ATOM_NETLIST *second = host_model().chip->get_atom_netlist();
    EXPECT_TRUE(second->empty());
    EXPECT_NE(second->add_atom(1, 5), nullptr); // the old id is free again
}
