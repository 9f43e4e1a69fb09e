// Tests of the design file's clock and data recovery data: the clock periods
// of transceiver atoms (atoms[].cdr) and the texts shown for common-mode
// voltages (cdr_true_vcm) reach the utility's answers and the same model as
// the builder makes; bad values are refused with their place and message.
#include "tools/design_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/cut_cdr.h"
#include "host/design_builder.h"
#include "host/host_dump.h"
#include "tests/support/design_load_error.h"

namespace
{
// Given to the loader and to the error check alike, so both speak of the same document name.
const char *const LABEL = "cdr.json";

// The periods include both ends of the accepted range, 1 and 2147483647. Output ports are member
// names and therefore texts, "395" and "398", which the loader has to turn into numbers. Atom 5
// has no cdr member and stands for the unset case.
const char *const CDR_DESIGN = R"({
  "format": "panelworks-design/1",
  "atoms": [
    {"id": 1, "type": 369, "kinds": ["hssi_rx"],
     "cdr": {"cruclk_period": 6400, "clkout_period": 8000}},
    {"id": 2, "type": 368, "kinds": ["hssi_tx"],
     "cdr": {"serclk_period": 640, "coreclk_period": 2147483647}},
    {"id": 3, "type": 9110, "kinds": ["hssi_cmu_pll"], "cdr": {"output_period": 1}},
    {"id": 4, "type": 9111, "kinds": ["hssi_cmu_clock_divider"],
     "cdr": {"output_periods": {"395": 6400, "398": 8000}}},
    {"id": 5, "type": 369, "kinds": ["hssi_rx"]}
  ],
  "cdr_true_vcm": {"rx": {"0.82 V": "0.85 V", "": "1.2 V"}, "tx": {"0.65 V": "0.6 V"}}
})";

// Must describe the same design as the JSON text above, since the two dumps are compared as whole
// strings; a change to one needs the same change in the other.
void build_cdr_design(DESIGN_BUILDER &b)
{
    b.revision("design"); // the loader's default
    b.atom(1, 369, {"hssi_rx"});
    // The atom has to be added first: a period for an unknown atom is refused, as a test below
    // shows.
    b.cdr_period(1, CUT_CDR_RX_CRUCLK, 6400).cdr_period(1, CUT_CDR_RX_CLKOUT, 8000);
    b.atom(2, 368, {"hssi_tx"});
    b.cdr_period(2, CUT_CDR_TX_SERCLK, 640).cdr_period(2, CUT_CDR_TX_CORECLK, 2147483647);
    b.atom(3, 9110, {"hssi_cmu_pll"});
    b.cdr_period(3, CUT_CDR_CMU_PLL_OUTPUT, 1);
    b.atom(4, 9111, {"hssi_cmu_clock_divider"});
    b.cdr_output_period(4, 395, 6400).cdr_output_period(4, 398, 8000);
    b.atom(5, 369, {"hssi_rx"});
    b.rx_true_vcm("0.82 V", "0.85 V").rx_true_vcm("", "1.2 V").tx_true_vcm("0.65 V", "0.6 V");
}
} // namespace

TEST(LoaderCdrData, PeriodsAndCommonModeTextsReachTheUtility)
{
    DESIGN_BUILDER builder;
    load_design_text(CDR_DESIGN, LABEL, builder);
    const CDB_ATOM_NETLIST &netlist = builder.netlist();
    const CDB_ATOM_NODE *rx = netlist.find_atom(1);
    const CDB_ATOM_NODE *tx = netlist.find_atom(2);
    // A receiver without clock data, used to see what the utility answers when nothing was given.
    const CDB_ATOM_NODE *bare = netlist.find_atom(5);
    EXPECT_EQ(CUT_CDR_UTIL::rx_get_cruclk_period(rx), 6400);
    EXPECT_EQ(CUT_CDR_UTIL::rx_get_clkout_period(rx), 8000);
    // Atom 1 has periods, but only receiver ones, so a transmitter question about it gives 0 and
    // not a receiver's number.
    EXPECT_EQ(CUT_CDR_UTIL::tx_get_serclk_period(rx), 0);
    EXPECT_EQ(CUT_CDR_UTIL::tx_get_serclk_period(tx), 640);
    EXPECT_EQ(CUT_CDR_UTIL::tx_get_coreclk_period(tx), 2147483647);
    EXPECT_EQ(CUT_CDR_UTIL::cmu_pll_get_output_period(netlist.find_atom(3)), 1);
    EXPECT_EQ(CUT_CDR_UTIL::cmuclk_div_get_output_period(netlist.find_atom(4), 395), 6400);
    EXPECT_EQ(CUT_CDR_UTIL::cmuclk_div_get_output_period(netlist.find_atom(4), 398), 8000);
    // Port 396 lies between the two given ports; its answer of 0 shows that periods are found by
    // exact port and not by the nearest one.
    EXPECT_EQ(CUT_CDR_UTIL::cmuclk_div_get_output_period(netlist.find_atom(4), 396), 0);
    EXPECT_EQ(CUT_CDR_UTIL::rx_get_cruclk_period(bare), 0);
    // A null atom is a permitted argument and answers 0, just like an atom without the period.
    EXPECT_EQ(CUT_CDR_UTIL::rx_get_cruclk_period(nullptr), 0);

    // The translation takes only a text and no atom, so it holds for the whole design and not for
    // one receiver.
    EXPECT_EQ(CUT_CDR_UTIL::rx_atom_vcm_to_true_vcm("0.82 V"), "0.85 V");
    EXPECT_EQ(CUT_CDR_UTIL::rx_atom_vcm_to_true_vcm(""), "1.2 V");
    // Receivers and transmitters translate apart; a text without one stays.
    EXPECT_EQ(CUT_CDR_UTIL::tx_atom_vcm_to_true_vcm("0.82 V"), "0.82 V");
    EXPECT_EQ(CUT_CDR_UTIL::tx_atom_vcm_to_true_vcm("0.65 V"), "0.6 V");
    EXPECT_EQ(CUT_CDR_UTIL::rx_atom_vcm_to_true_vcm("0.65 V"), "0.65 V");
}

TEST(LoaderCdrData, LoaderAndBuilderGiveTheSameModel)
{
    DESIGN_BUILDER built;
    build_cdr_design(built);
    // The dump function takes no builder, so its text must be saved before the second design is
    // loaded. Two calls made after that would compare one model with itself.
    const std::string from_builder = host_dump_model();
    // These two searches prove that the dump contains the clock and voltage data at all; without
    // them, a dump that left both out would still compare equal below.
    EXPECT_NE(from_builder.find("cdr 4 output_period 398 8000"), std::string::npos);
    EXPECT_NE(from_builder.find("cdr_true_vcm tx \"0.65 V\" \"0.6 V\""), std::string::npos);

    DESIGN_BUILDER loaded;
    load_design_text(CDR_DESIGN, LABEL, loaded);
    EXPECT_EQ(host_dump_model(), from_builder);
}

TEST(LoaderCdrData, BuilderRefusesPeriodsBelowOnePicosecond)
{
    DESIGN_BUILDER builder;
    builder.atom(1, 369, {"hssi_rx"});
    // Zero is the value the utility gives for an unset period, so it cannot also be accepted as a
    // period.
    EXPECT_THROW(builder.cdr_period(1, CUT_CDR_RX_CRUCLK, 0), DESIGN_BUILDER_ERROR);
    EXPECT_THROW(builder.cdr_output_period(1, 395, -1), DESIGN_BUILDER_ERROR);
    // The period 10 is in range; the refusal comes from atom 2, which was never added.
    EXPECT_THROW(builder.cdr_period(2, CUT_CDR_RX_CRUCLK, 10), DESIGN_BUILDER_ERROR);
    // The refused call must leave the atom unchanged, so the utility still answers 0.
    EXPECT_EQ(CUT_CDR_UTIL::rx_get_cruclk_period(builder.netlist().find_atom(1)), 0);
}

TEST(LoaderCdrData, BadValuesAreRefusedWithTheirPlace)
{
    struct BAD_CDR_DESIGN
    {
        const char *name;
        // Owns its text because many entries are joined at run time; the other fields point at
        // literals, which last for the whole program.
        std::string members;
        const char *place;
        const char *message;
    };
    // The text is placed after "cdr": as it stands, so a case can also pass something that is not
    // an object, such as 6400.
    auto atom_with = [](const std::string &cdr)
    { return R"("atoms": [{"id": 1, "type": 369, "kinds": ["hssi_rx"], "cdr": )" + cdr + "}]"; };
    // Each place runs down to the member at fault, for example /atoms/0/cdr/output_periods/398 for
    // a zero period at port 398. 2147483648 is the first number above the range, and its message
    // repeats it in full, so it must not be cut to 32 bits before the check.
    const std::vector<BAD_CDR_DESIGN> cases = {
        {"PeriodZero", atom_with(R"({"cruclk_period": 0})"), "/atoms/0/cdr/cruclk_period",
         "a clock period of 0 ps is out of range (1 to 2147483647)"},
        {"PeriodNegative", atom_with(R"({"serclk_period": -640})"), "/atoms/0/cdr/serclk_period",
         "a clock period of -640 ps is out of range (1 to 2147483647)"},
        {"PeriodBeyond32Bits", atom_with(R"({"coreclk_period": 2147483648})"),
         "/atoms/0/cdr/coreclk_period",
         "a clock period of 2147483648 ps is out of range (1 to 2147483647)"},
        {"PeriodAsText", atom_with(R"({"clkout_period": "8000"})"), "/atoms/0/cdr/clkout_period",
         "expected an integer, found a text"},
        {"UnknownPeriod", atom_with(R"({"cruclk": 6400})"), "/atoms/0/cdr/cruclk",
         "unknown member"},
        {"NotAnObject", atom_with("6400"), "/atoms/0/cdr",
         "expected an object, found the integer 6400"},
        {"OutputPortNotANumber", atom_with(R"({"output_periods": {"core": 8000}})"),
         "/atoms/0/cdr/output_periods/core", "key \"core\" is not a decimal integer"},
        {"OutputPeriodZero", atom_with(R"({"output_periods": {"398": 0}})"),
         "/atoms/0/cdr/output_periods/398",
         "a clock period of 0 ps is out of range (1 to 2147483647)"},
        {"TrueVcmNotAnObject", R"("cdr_true_vcm": ["0.85 V"])", "/cdr_true_vcm",
         "expected an object, found an array"},
        {"TrueVcmUnknownDirection", R"("cdr_true_vcm": {"receiver": {}})", "/cdr_true_vcm/receiver",
         "unknown member"},
        {"TrueVcmNotAText", R"("cdr_true_vcm": {"tx": {"0.65 V": 0.6}})", "/cdr_true_vcm/tx/0.65 V",
         "expected a text, found the number 0.6"},
        {"TrueVcmEmpty", R"("cdr_true_vcm": {"rx": {"0.82 V": ""}})", "/cdr_true_vcm/rx/0.82 V",
         "the text shown for a common-mode voltage must not be empty"},
    };
    for (const BAD_CDR_DESIGN &test : cases)
    {
        // Adds the case's name to a failure message, since all cases fail at the same source line.
        SCOPED_TRACE(test.name);
        // Place and message are both checked, so a document refused for some other reason does not
        // pass.
        expect_load_error(design_document(test.members), LABEL, test.place, test.message);
    }
}
