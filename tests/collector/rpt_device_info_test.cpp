// Capability record: every field of the record checked for every pair of
// internal and base family against per-field family lists, plus the
// constructed values, the order of the two initialisations, re-initialisation
// and the package-skew configuration variable.
#include "collector/rpt_device_info.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "host/cfg.h"
#include "host/host_model.h"

namespace
{

// Tells which argument of init (internal_family, base_family) a field's family list is matched
// against.
enum class Source
{
    Internal,
    Base
};

// How a family list is read. Family 60 is in no list, so it gives false under TrueFor and true
// under AllBut.
enum class Listed
{
    TrueFor,
    AllBut
};

// One flag: true for the listed families of its source, or for all others.
// cfg_families: internal families for which the configuration variable gives
// the value; also_base_families: base families that turn the flag on as well.
struct FlagCase
{
    const char *name;
    // Pointer to the accessor, which lets one loop check all flags on any record.
    bool (RPT_DEVICE_INFO::*get)() const;
    Source source;
    Listed listed;
    std::vector<int> families;
    // Matched against the internal family whatever the source is. For these families the
    // variable's value replaces the result of the list.
    std::vector<int> cfg_families;
    // Matched against the base family whatever the source is. A match can only turn the flag on,
    // and it is applied last.
    std::vector<int> also_base_families;
};

// One number: a value for each list of families, other_value for every other family.
struct NumberCase
{
    const char *name;
    int (RPT_DEVICE_INFO::*get)() const;
    Source source;
    // Pairs of a value and the families that get it. The first pair whose list holds the family
    // wins, so a family should stand in one list only.
    std::vector<std::pair<int, std::vector<int>>> values_by_families;
    int other_value;
};

using Info = RPT_DEVICE_INFO;

// Accessor name and accessor, for the case tables.
#define FIELD(accessor) #accessor, &Info::accessor

// FIELD expands to two arguments, the name and the accessor, so a table row fills both parameters
// with one macro and the two cannot drift apart. The last two lists default to empty, which
// contains () reports as no match, so most rows leave them out.
FlagCase flag(const char *name, bool (Info::*get)() const, Source source, Listed listed,
              std::vector<int> families, std::vector<int> cfg_families = {},
              std::vector<int> also_base_families = {})
{
    return {name, get, source, listed, families, cfg_families, also_base_families};
}

const std::vector<FlagCase> &flag_cases()
{
    // Built once, on the first call, and then shared by reference, which matters because the pair
    // tests walk the table thousands of times. A flag added to the record is checked only once it
    // has a row here; its source must name the half of init that writes it.
    static const std::vector<FlagCase> cases = {
        // Internal-family fields.
        flag(FIELD(enable_display_dual_purpose_pins_reporting), Source::Internal, Listed::TrueFor,
             {7, 14, 16, 31, 32, 42, 44, 49, 50, 51, 57}),
        flag(FIELD(enable_display_memory_content_reporting), Source::Internal, Listed::TrueFor,
             {7, 14, 16, 31, 32, 42, 44, 49, 50, 51, 57}),
        flag(FIELD(enable_display_tavrel_gxb_reporting), Source::Internal, Listed::TrueFor, {44}),
        flag(FIELD(enable_display_kgx_gxb_reporting), Source::Internal, Listed::TrueFor,
             {7, 32, 42, 50}),
        flag(FIELD(enable_display_cv_gxb_reporting), Source::Internal, Listed::TrueFor,
             {8, 9, 17, 48}),
        flag(FIELD(enable_display_gm_gxb_reporting), Source::Internal, Listed::TrueFor, {41}),
        flag(FIELD(enable_display_pcie_hip_reporting), Source::Internal, Listed::TrueFor,
             {7, 32, 42, 44, 50}),
        flag(FIELD(enable_display_bnx_style_drg_info_reporting), Source::Internal, Listed::TrueFor,
             {7, 50, 51}),
        flag(FIELD(enable_display_package_skew_compensation_reporting), Source::Internal,
             Listed::TrueFor, {42}, {8, 9, 17, 48}),
        flag(FIELD(enable_display_dunmemphy_reporting), Source::Internal, Listed::TrueFor,
             {14, 16, 44, 49, 57}),
        flag(FIELD(enable_display_pad_to_core_delay_chain_1_reporting), Source::Internal,
             Listed::AllBut, {40, 41, 53}),
        flag(FIELD(enable_display_lutram_as_bnram_reporting), Source::Internal, Listed::TrueFor,
             {8, 9, 17, 31, 32, 48}, {}, {8, 9, 41, 48}),
        flag(FIELD(enable_display_full_dpa_lvds_reporting), Source::Internal, Listed::TrueFor,
             {11}),
        flag(FIELD(enable_display_dpa_lvds_reporting), Source::Internal, Listed::TrueFor,
             {6, 7, 8, 9, 17, 30, 31, 32, 41, 42, 46, 47, 48, 50, 51}),
        flag(FIELD(enable_display_clock_divider_partner_reporting), Source::Internal,
             Listed::AllBut, {7, 32, 41, 42, 50}),
        flag(FIELD(is_pinout_option_family), Source::Internal, Listed::TrueFor,
             {7, 8, 9, 17, 31, 32, 41, 42, 44, 46, 47, 48, 50, 51}),
        flag(FIELD(pinout_option_vccpgm_3v), Source::Internal, Listed::TrueFor,
             {7, 9, 31, 32, 42, 44, 48, 50}),
        flag(FIELD(pinout_option_vccpgm_3v3), Source::Internal, Listed::TrueFor, {8, 17, 51}),
        flag(FIELD(pinout_option_vccint_from_part), Source::Internal, Listed::AllBut,
             {7, 31, 32, 42, 44, 50, 51}),
        flag(FIELD(pinout_option_rref), Source::Internal, Listed::TrueFor,
             {7, 8, 9, 17, 32, 42, 44, 46, 47, 48, 50}),
        flag(FIELD(pinout_option_gxb_vcc), Source::Internal, Listed::TrueFor, {46, 47}),
        flag(FIELD(pinout_option_gxb_nc), Source::Internal, Listed::TrueFor,
             {7, 8, 9, 17, 32, 41, 42, 44, 48, 50}),
        flag(FIELD(pinout_option_gxb_unused_rx), Source::Internal, Listed::TrueFor,
             {7, 8, 9, 17, 32, 41, 42, 44, 48, 50}),
        flag(FIELD(pinout_option_rref_per_side), Source::Internal, Listed::TrueFor,
             {7, 8, 9, 17, 32, 42, 44, 48, 50}),

        // Base-family fields.
        flag(FIELD(enable_display_pll_reporting), Source::Base, Listed::TrueFor,
             {6, 7, 14, 15, 30, 31, 32, 42, 44, 50, 51, 56}),
        flag(FIELD(enable_display_pll_phase_shift_step_reporting), Source::Base, Listed::TrueFor,
             {7, 14, 31, 32, 42, 44, 50, 51}),
        flag(FIELD(enable_display_pll_vco_frequency_control_value_reporting), Source::Base,
             Listed::TrueFor, {7, 14, 31, 32, 42, 44, 50, 51}),
        flag(FIELD(enable_display_pll_vco_phase_shift_step_value_reporting), Source::Base,
             Listed::TrueFor, {7, 14, 31, 32, 42, 44, 50, 51}),
        flag(FIELD(enable_display_pll_vco_multiply_divide_reporting), Source::Base, Listed::TrueFor,
             {6, 7, 14, 15, 30, 31, 32, 42, 44, 50, 51}),
        flag(FIELD(enable_display_pll_clock_offset_reporting), Source::Base, Listed::AllBut,
             {6, 7, 14, 15, 30, 31, 32, 42, 44, 50, 51}),
        flag(FIELD(enable_display_pll_tau_reporting), Source::Base, Listed::AllBut,
             {6, 7, 14, 30, 31, 32, 42, 44, 50, 51}),
        flag(FIELD(enable_display_pll_enable_counter_reporting), Source::Base, Listed::AllBut,
             {6, 7, 14, 15, 30, 31, 32, 42, 44, 50, 51}),
        flag(FIELD(enable_display_pll_loop_setting_reporting), Source::Base, Listed::TrueFor,
             {7, 14, 31, 32, 42, 44, 50, 51}),
        flag(FIELD(enable_display_pll_delay_reporting), Source::Base, Listed::AllBut,
             {6, 7, 14, 15, 30, 31, 32, 42, 44, 50, 51}),
        flag(FIELD(enable_display_pll_counter_delay_reporting), Source::Base, Listed::AllBut,
             {6, 7, 14, 15, 30, 31, 32, 42, 44, 50, 51}),
        flag(FIELD(enable_display_pll_counter_cascade_in_reporting), Source::Base, Listed::TrueFor,
             {6, 7, 14, 30, 31, 32, 42, 44, 50, 51}),
        flag(FIELD(enable_display_pll_type_reporting), Source::Base, Listed::AllBut, {14, 15, 42}),
        flag(FIELD(enable_display_pll_scan_chain_reporting), Source::Base, Listed::AllBut,
             {6, 7, 14, 15, 30, 31, 32, 42, 44, 50, 51}),
        flag(FIELD(enable_display_pll_feedback_source_reporting), Source::Base, Listed::AllBut,
             {7, 14, 15, 31, 32, 42, 44, 50, 51}),
        flag(FIELD(enable_display_pll_switchover_type_reporting), Source::Base, Listed::TrueFor,
             {6, 7, 14, 30, 31, 32, 42, 44, 50, 51}),
        flag(FIELD(enable_display_pll_switchover_lossclk_reporting), Source::Base, Listed::AllBut,
             {7, 14, 15, 31, 32, 42, 44, 50, 51}),
        flag(FIELD(enable_display_pll_vco_frequency_control_reporting), Source::Base,
             Listed::TrueFor, {7, 14, 31, 32, 42, 44, 50, 51}),
        flag(FIELD(enable_display_pll_dpa_divider_reporting), Source::Base, Listed::TrueFor,
             {7, 31, 32, 42, 44, 50, 51}),
        flag(FIELD(enable_display_pll_self_reset_reporting), Source::Base, Listed::TrueFor,
             {6, 15, 30}),
        flag(FIELD(enable_display_pll_gate_lock_counter_reporting), Source::Base, Listed::TrueFor,
             {6, 15, 30}),
        flag(FIELD(enable_display_pll_prime_clock_reporting), Source::Base, Listed::AllBut,
             {6, 7, 14, 15, 30, 31, 32, 42, 44, 50, 51}),
        flag(FIELD(enable_display_pll_vco_post_scale_reporting), Source::Base, Listed::TrueFor,
             {6, 7, 14, 15, 30, 31, 32, 42, 44, 50, 51}),
        flag(FIELD(enable_display_pll_mn_delay_reporting), Source::Base, Listed::AllBut,
             {6, 7, 14, 15, 30, 31, 32, 42, 44, 50, 51}),
        flag(FIELD(enable_display_pll_spread_spectrum_reporting), Source::Base, Listed::AllBut,
             {7, 14, 15, 31, 32, 42, 44, 50, 51}),
        flag(FIELD(enable_display_pll_real_time_reconfig_reporting), Source::Base, Listed::AllBut,
             {15}),
        flag(FIELD(enable_display_msk_lvds_reporting), Source::Base, Listed::TrueFor, {56}),
        flag(FIELD(enable_display_cga_lvds_reporting), Source::Base, Listed::TrueFor,
             {6, 7, 8, 9, 30, 31, 32, 41, 42, 48, 50, 51}),
        flag(FIELD(is_family_pelder), Source::Base, Listed::TrueFor, {6}),
        flag(FIELD(is_family_kolvar), Source::Base, Listed::TrueFor, {7, 42, 50, 51}),
        flag(FIELD(is_family_tessaryii), Source::Base, Listed::TrueFor, {15}),
        flag(FIELD(is_family_zephor), Source::Base, Listed::TrueFor, {14, 44}),
        flag(FIELD(is_family_cv), Source::Base, Listed::TrueFor, {8, 9, 41, 48}),
        flag(FIELD(is_family_brennic), Source::Base, Listed::TrueFor, {30, 31, 32}),
        flag(FIELD(is_family_maskel), Source::Base, Listed::TrueFor, {56}),
    };
    return cases;
}

const std::vector<NumberCase> &number_cases()
{
    // A listed value may differ from the fallback in either direction. For get_rref_pin_mode, base
    // family 7 gives 2, 42 gives 0, and 51, which has no entry, gives 3.
    static const std::vector<NumberCase> cases = {
        {FIELD(get_gxb_merging_element),
         Source::Internal,
         {{693, {7, 32, 42, 50}}, {191, {46, 47}}},
         0},
        {FIELD(get_rref_pin_mode), Source::Base, {{2, {7, 32, 50}}, {0, {42, 44}}}, 3},
        {FIELD(get_bn_migration_target_family), Source::Base, {{32, {7, 50}}, {31, {51}}}, 0},
    };
    return cases;
}

#undef FIELD

const NumberCase &number_case(const std::string &name)
{
    for (const NumberCase &number : number_cases())
        if (name == number.name)
            return number;
    // A mistyped name ends the calling test with an exception instead of letting it compare
    // against the wrong row. The reference returned above stays valid because the table is static.
    throw std::invalid_argument(name);
}

// Every family with a row, the families between them, and values below 6 and
// above 57.
std::vector<int> families_to_check()
{
    // With 0 to 60 added below, this makes 65 values, so a test that pairs the list with itself
    // covers 4225 combinations. The highest family in the tables is 57; a row for a family above
    // 60 would need this range widened.
    std::vector<int> families = {-1, 64, 255, 1000};
    for (int family = 0; family <= 60; ++family)
        families.push_back(family);
    return families;
}

// An empty list contains nothing, which is why a row without cfg_families or also_base_families is
// decided by its main list alone.
bool contains(const std::vector<int> &families, int family)
{
    return std::find(families.begin(), families.end(), family) != families.end();
}

// Works out a flag from its table row in three steps whose order matters: the main list, then the
// configuration variable, then the base families that add the flag. The caller passes as cfg_value
// what the variable gives at the time of init.
bool expected_flag(const FlagCase &flag, int internal_family, int base_family, bool cfg_value)
{
    int family = flag.source == Source::Internal ? internal_family : base_family;
    // The inequality acts as an exclusive or, flipping the membership result for AllBut. For a
    // list of {40, 41, 53} under AllBut, family 40 gives true != true, so false, and family 6
    // gives false != true, so true.
    bool value = contains(flag.families, family) != (flag.listed == Listed::AllBut);
    // An assignment rather than an or: with the variable off, the flag is false for these
    // families.
    if (contains(flag.cfg_families, internal_family))
        value = cfg_value;
    // Comes last so that it wins over a false from the list. For the LUT-RAM flag, internal family
    // 6 is not listed, but base family 8 still makes it true.
    if (contains(flag.also_base_families, base_family))
        value = true;
    return value;
}

// Takes a single family, so the caller has to pick the internal or the base one by the row's
// source.
int expected_number(const NumberCase &number, int family)
{
    for (const auto &entry : number.values_by_families)
        if (contains(entry.second, family))
            return entry.first;
    return number.other_value;
}

// Checks every field of a record made by init (internal_family, base_family).
void expect_record(const RPT_DEVICE_INFO &info, int internal_family, int base_family,
                   bool cfg_value)
{
    // The inner parentheses in the call are required, since a function call binds tighter than the
    // .* operator. The row's name is streamed because the failing expression alone would not say
    // which flag was wrong.
    for (const FlagCase &flag : flag_cases())
        EXPECT_EQ((info.*flag.get)(), expected_flag(flag, internal_family, base_family, cfg_value))
            << flag.name;
    for (const NumberCase &number : number_cases())
    {
        int family = number.source == Source::Internal ? internal_family : base_family;
        EXPECT_EQ((info.*number.get)(), expected_number(number, family)) << number.name;
    }
}

// The fields of one source hold their values after construction.
void expect_constructed_fields(const RPT_DEVICE_INFO &info, Source source)
{
    for (const FlagCase &flag : flag_cases())
    {
        if (flag.source == source)
        {
            // The one flag that starts out true. The name is wrapped in a std::string because
            // comparing two char pointers with == would compare addresses, not text.
            bool constructed = std::string(flag.name) == "pinout_option_vccint_from_part";
            EXPECT_EQ((info.*flag.get)(), constructed) << flag.name;
        }
    }
    if (source == Source::Internal)
    {
        // This and the two numbers in the other branch equal the other_value of their table rows,
        // so a family without an entry ends up with the same numbers as a record that was never
        // initialised.
        EXPECT_EQ(info.get_gxb_merging_element(), 0);
    }
    else
    {
        EXPECT_EQ(info.get_rref_pin_mode(), 3);
        EXPECT_EQ(info.get_bn_migration_target_family(), 0);
    }
}

// Used with SCOPED_TRACE, so that a failure inside the shared checking helpers names the pair that
// caused it.
std::string pair_trace(int internal_family, int base_family)
{
    return "internal family " + std::to_string(internal_family) + ", base family " +
           std::to_string(base_family);
}

// The configuration variable outlives a test, and the package-skew test leaves it off. Other tests
// pass true as the expected variable value without setting it, so they depend on this reset,
// whatever order the tests run in.
class RptDeviceInfo : public ::testing::Test
{
protected:
    void SetUp() override { host_reset(); }
    void TearDown() override { host_reset(); }
};

// Both halves are checked on one untouched record. The tests of the separate init halves rely on
// these starting values to tell a field that was left alone from one that was written.
TEST_F(RptDeviceInfo, ConstructedRecordHasOnlyVccintFromPartSet)
{
    RPT_DEVICE_INFO info;
    expect_constructed_fields(info, Source::Internal);
    expect_constructed_fields(info, Source::Base);
    EXPECT_FALSE(info.enable_display_gm_gxb_reporting());
}

TEST_F(RptDeviceInfo, EveryFieldFollowsItsFamilyListForEveryFamilyPair)
{
    for (int internal_family : families_to_check())
    {
        for (int base_family : families_to_check())
        {
            SCOPED_TRACE(pair_trace(internal_family, base_family));
            // A new record for each pair keeps values of the previous pair from hiding a field
            // that init forgot to write. Reusing a record is tested separately.
            RPT_DEVICE_INFO info;
            info.init(internal_family, base_family);
            // The variable is not set in this test, and true is its expected default. It matters
            // only for internal families 8, 9, 17 and 48.
            expect_record(info, internal_family, base_family, true);
        }
    }
}

TEST_F(RptDeviceInfo, NamedFamilyCases)
{
    RPT_DEVICE_INFO gm;
    // Family 41 separates lists that are easy to mix up. It is missing from the internal LUT-RAM
    // list and gets that flag through its base family, and it counts as cv by base family although
    // the cv GXB list leaves it out.
    gm.init(41, 41);
    EXPECT_TRUE(gm.enable_display_gm_gxb_reporting());
    EXPECT_TRUE(gm.enable_display_lutram_as_bnram_reporting());
    EXPECT_TRUE(gm.is_family_cv());
    EXPECT_FALSE(gm.enable_display_cv_gxb_reporting());
    EXPECT_TRUE(gm.pinout_option_vccint_from_part());
    EXPECT_FALSE(gm.enable_display_pad_to_core_delay_chain_1_reporting());

    RPT_DEVICE_INFO unlisted;
    // Family 60 stands in no list, so exactly the internal flags marked AllBut come out true. The
    // three names are written out below instead of being derived from the table, which also guards
    // the table itself.
    unlisted.init(60, 60);
    for (const FlagCase &flag : flag_cases())
    {
        if (flag.source != Source::Internal)
            continue;
        std::string name = flag.name;
        bool expected = name == "enable_display_pad_to_core_delay_chain_1_reporting" ||
                        name == "enable_display_clock_divider_partner_reporting" ||
                        name == "pinout_option_vccint_from_part";
        EXPECT_EQ((unlisted.*flag.get)(), expected) << name;
    }
    EXPECT_FALSE(unlisted.enable_display_pll_reporting());

    RPT_DEVICE_INFO maskel;
    // Internal family 0 is in no list, so the results come from the base family. Family 56 has PLL
    // reporting and its own LVDS flag but is not in the cga LVDS list.
    maskel.init(0, 56);
    EXPECT_TRUE(maskel.enable_display_pll_reporting());
    EXPECT_TRUE(maskel.enable_display_msk_lvds_reporting());
    EXPECT_FALSE(maskel.enable_display_cga_lvds_reporting());
}

TEST_F(RptDeviceInfo, PackageSkewFollowsConfigurationVariableOnlyForItsFamilies)
{
    struct Setting
    {
        const char *text;
        bool value;
    };
    // Pairs each text of the variable with the value expected from it, so both settings go through
    // the same loop.
    const Setting settings[] = {{"off", false}, {"on", true}};
    for (const Setting &setting : settings)
    {
        // Set before any record of this round is made and initialised, since the flag belongs to
        // the state that init leaves behind.
        cfg_set_value("enable_display_package_skew_compensation_reporting", setting.text);
        // All families are run, not just the four that follow the variable, to show that "on" does
        // not enable the flag for family 6 and "off" does not clear it for 42. Base family 0 is in
        // no list and adds nothing.
        for (int internal_family : families_to_check())
        {
            SCOPED_TRACE(std::string("variable ") + setting.text + ", " +
                         pair_trace(internal_family, 0));
            RPT_DEVICE_INFO info;
            info.init(internal_family, 0);
            expect_record(info, internal_family, 0, setting.value);
        }
    }

    // The loop ended with the variable on, so it is turned off again to tell the two kinds of
    // family apart: 8 follows the variable, while 42 is listed outright and stays true.
    cfg_set_value("enable_display_package_skew_compensation_reporting", "off");
    RPT_DEVICE_INFO cv;
    cv.init(8, 8);
    EXPECT_FALSE(cv.enable_display_package_skew_compensation_reporting());
    RPT_DEVICE_INFO always;
    always.init(42, 42);
    EXPECT_TRUE(always.enable_display_package_skew_compensation_reporting());
}

TEST_F(RptDeviceInfo, EachHalfOfInitWritesOnlyItsOwnFields)
{
    for (int family : families_to_check())
    {
        SCOPED_TRACE("family " + std::to_string(family));

        RPT_DEVICE_INFO internal_only;
        // Called without its base counterpart, so each base field still holding its constructed
        // value shows that this half did not touch it.
        internal_only.init_for_internal_family(family);
        expect_constructed_fields(internal_only, Source::Base);
        for (const FlagCase &flag : flag_cases())
        {
            if (flag.source == Source::Internal)
            {
                // Base family 0 stands for no base contribution here: it is not among the families
                // that add the LUT-RAM flag, so the expectation covers the internal half alone.
                EXPECT_EQ((internal_only.*flag.get)(), expected_flag(flag, family, 0, true))
                    << flag.name;
            }
        }
        EXPECT_EQ(internal_only.get_gxb_merging_element(),
                  expected_number(number_case("get_gxb_merging_element"), family));

        // The base half writes its own fields and may add the LUT-RAM flag, nothing else.
        RPT_DEVICE_INFO base_only;
        base_only.init_for_family(family);
        // Spelled out rather than read from also_base_families, so a wrong edit to that list does
        // not pass unnoticed here. The flag is constructed false, so a true can come only from
        // this half.
        bool adds_lutram = family == 8 || family == 9 || family == 41 || family == 48;
        for (const FlagCase &flag : flag_cases())
        {
            if (flag.source == Source::Base)
            {
                // The internal family passed as 0 has no influence, because no base row has
                // cfg_families.
                EXPECT_EQ((base_only.*flag.get)(), expected_flag(flag, 0, family, true))
                    << flag.name;
            }
            else if (std::string(flag.name) == "enable_display_lutram_as_bnram_reporting")
            {
                EXPECT_EQ((base_only.*flag.get)(), adds_lutram) << flag.name;
            }
            else
            {
                // The remaining internal flags must be as constructed, which means true for
                // pinout_option_vccint_from_part and false for the others.
                bool constructed = std::string(flag.name) == "pinout_option_vccint_from_part";
                EXPECT_EQ((base_only.*flag.get)(), constructed) << flag.name;
            }
        }
        EXPECT_EQ(base_only.get_gxb_merging_element(), 0);
        EXPECT_EQ(base_only.get_rref_pin_mode(),
                  expected_number(number_case("get_rref_pin_mode"), family));
        EXPECT_EQ(base_only.get_bn_migration_target_family(),
                  expected_number(number_case("get_bn_migration_target_family"), family));
    }
}

TEST_F(RptDeviceInfo, InitRunsInternalFamilyBeforeBaseFamily)
{
    // Internal family 6 clears the LUT-RAM flag that base family 8 adds, so
    // only the internal-then-base order keeps it.
    RPT_DEVICE_INFO in_order;
    in_order.init(6, 8);
    EXPECT_TRUE(in_order.enable_display_lutram_as_bnram_reporting());

    RPT_DEVICE_INFO reversed;
    // The halves are called by hand because init fixes their order. The base half sets the flag
    // first, and the internal half then overwrites it with false for family 6, since it assigns
    // the flag instead of adding to it.
    reversed.init_for_family(8);
    reversed.init_for_internal_family(6);
    EXPECT_FALSE(reversed.enable_display_lutram_as_bnram_reporting());

    // The internal half decides the flag for the families that do not add it.
    RPT_DEVICE_INFO internal_decides;
    // Internal family 31 is in the LUT-RAM list and base family 6 adds nothing. The base half must
    // leave the flag alone in that case; writing false would lose the value set before it.
    internal_decides.init(31, 6);
    EXPECT_TRUE(internal_decides.enable_display_lutram_as_bnram_reporting());
}

// Requires init to write a value for unlisted families too. Going from family 7 to 60, the GXB
// merging element has to return from 693 to 0 and the RREF pin mode from 2 to 3. An init that
// assigned only on a match would pass on new records and fail here.
TEST_F(RptDeviceInfo, SecondInitLeavesNothingOfTheFirst)
{
    for (int first : families_to_check())
    {
        for (int second : families_to_check())
        {
            SCOPED_TRACE("first " + std::to_string(first) + ", then " + std::to_string(second));
            RPT_DEVICE_INFO info;
            // The same record is initialised twice on purpose, and only the second family may show
            // in the result. The pairs include equal families, so repeating an init must change
            // nothing.
            info.init(first, first);
            info.init(second, second);
            expect_record(info, second, second, true);
        }
    }
}

} // namespace
