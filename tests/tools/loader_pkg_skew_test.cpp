// Tests of the design file's package-skew data: the pads' bonded package
// pins, the package pins' delays and the packages of the migration chain
// reach the host as a builder would set them; the shipped samples give the
// whole LVDS package-skew compensation tables, and the message tables when
// the package's pins do not differ in delay; what the tables' walk needs of
// the atoms is refused at load, on the families that have the tables.
#include "tools/design_loader.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/design_builder.h"
#include "host/dev.h"
#include "host/dev_migration.h"
#include "host/host_dump.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "manager/rpt_manager.h"
#include "manager/rpt_panel_enum.h"
#include "tests/support/design_load_error.h"
#include "tests/support/panel_text.h"
#include "tests/support/sample_design.h"
#include "tests/support/table_text.h"

namespace
{
const char *const LABEL = "skew.json";
constexpr int PAD_INT_BONDED_PIN = 1;
constexpr int PIN_INT_PACKAGE_DELAY = 9;

TEST(LoaderPackageSkew, LoaderAndBuilderGiveTheSamePadsDelaysAndChainPackages)
{
    DESIGN_BUILDER built;
    built.revision("design").base_family(8);
    built.pad(500).set_int_data(PAD_INT_BONDED_PIN, 1);
    built.pad(501).set_int_data(PAD_INT_BONDED_PIN, -1);
    const uint32_t a1 = built.pin("A1", {1});
    const uint32_t a2 = built.pin("A2", {0});
    built.pkg_info().get_pin_record(a1)->set_int_data(PIN_INT_PACKAGE_DELAY, 35);
    built.pkg_info().get_pin_record(a2)->set_int_data(PIN_INT_PACKAGE_DELAY, 0);
    DEV_MIGRATION_INFO &migration = *built.device().edit_migration_info();
    migration.set_migration_chain({2, 3});
    for (const int part : {2, 3})
    {
        DEV_PKG_INFO &package = *migration.edit_pkg_info_of(migration.add_migratable_part(part));
        const uint32_t pin = package.add_pin("A1", {});
        package.get_pin_record(pin)->set_int_data(PIN_INT_PACKAGE_DELAY, 40 + part);
        package.add_pin("A2", {});
    }
    const std::string from_builder = host_dump_model();

    DESIGN_BUILDER loaded;
    load_design_text(design_document(R"(
        "device": {
            "base_family": 8,
            "pads": [{"global_id": 500, "ints": {"1": 1}}, {"global_id": 501, "ints": {"1": -1}}],
            "package": {"pins": [{"name": "A1", "pads": [1], "ints": {"9": 35}},
                                 {"name": "A2", "pads": [0], "ints": {"9": 0}}]},
            "migration": {"chain": [2, 3],
                          "parts": [{"part": 2, "package": {"pins": [{"name": "A1", "ints": {"9": 42}},
                                                                     {"name": "A2"}]}},
                                    {"part": 3, "package": {"pins": [{"name": "A1", "ints": {"9": 43}},
                                                                     {"name": "A2"}]}}]}})"),
                     LABEL, loaded);
    EXPECT_EQ(host_dump_model(), from_builder);
    for (const char *fact :
         {"device pad 0 int 1 1", "device pad 1 int 1 -1", "device pin 0 int 9 35",
          "device pin 1 int 9 0", "device migration part 1 pin 0 int 9 43"})
        EXPECT_NE(from_builder.find(fact), std::string::npos) << fact;
}

// A pad's bonded pin may come before the package that holds it in the file:
// the check waits for the package.
TEST(LoaderPackageSkew, BondedPinsAreCheckedAgainstThePackageWhateverTheOrder)
{
    DESIGN_BUILDER loaded;
    EXPECT_NO_THROW(load_design_text(
        design_document(
            R"("device": {"package": {"pins": [{"name": "A1", "pads": [0]}, {"name": "A2"}]},
                          "pads": [{"global_id": 7, "ints": {"1": 1}}], "base_family": 8})"),
        LABEL, loaded));
    EXPECT_EQ(loaded.pad_info().get_pad(0)->get_int_data(PAD_INT_BONDED_PIN), 1);
}

std::string panel_text(DESIGN_BUILDER &builder, RPT_COLLECTOR_PANEL_ENUM panel)
{
    return collected_panel_text(builder, panel);
}

typedef std::vector<std::string> CELLS;

std::string table(const char *title, const CELLS &header, const std::vector<CELLS> &rows)
{
    std::string text = std::string(title) + "\n" + row_line(header);
    for (const CELLS &cells : rows)
        text += row_line(cells);
    return text;
}

CELLS row(const std::string &name, const std::string &pin, const std::string &addition)
{
    return {name, pin, addition, " "};
}
CELLS summary(const std::string &reduction)
{
    return {" ", " ", " ", reduction};
}

// The additions average, over the two chain parts, each part's slowest pin
// (88 and 93 ps) minus the pin's delay in that part; the skews compare the
// second part's delays, and the compensated delays, with the group's first
// channel. Receiver groups: the first LVDS output's three channels (its DPA
// receiver is counted, without a row) and its clock row, pin found through
// the reference-clock select; the PLL's single receiver ("-"); in the second
// pass the input path behind the PLL's clock buffer. Transmitter groups: the
// PLL's two transmitters ("-"), the second LVDS output's three DPA blocks (the
// last through an output buffer), then the clock buffer's pseudo-differential
// output and its direct output path.
TEST(LoaderPackageSkew, TheSampleGivesBothWholeTables)
{
    DESIGN_BUILDER builder;
    load_design_file(std::string(PANELWORKS_EXAMPLES_DIR) + "/samples/lvds_pkg_skew.json", builder);
    EXPECT_EQ(panel_text(builder, RPT_PANEL_LVDS_RX_PKG_SKEW_COMPENSATION),
              table(RDB_LVDS_RX_PKG_SKEW_COMPENSATION_TABLE_NAME,
                    {RDB_NAME, RDB_PIN, RDB_LVDS_RECOMMENDED_TRACE_DELAY_ADDITION,
                     RDB_LVDS_ESTIMATED_SAMPLING_WINDOW_REDUCTION},
                    {
                        // (48+53)/2, (34+37)/2, (28+29)/2, (40+42)/2; delays 40, 56,
                        // 64, 51, compensated 90, 91, 92, 92: skew 24, residual 2.
                        row("top|rx_ch[0]", "rx_in[0]", "50ps"),
                        row("top|rx_ch[1]", "rx_in[1]", "35ps"),
                        row("top|rx_ch[2]", "rx_in[2]", "28ps"),
                        row("top|lvds_pll|rx_lvds_out", "lvds_refclk", "41ps"),
                        summary("22ps"),
                        row("top|rx_slow", "slow_in", "44ps"),
                        row("top|pll", "pll_refclk", "40ps"),
                        summary("-"),
                        // Delays 80 and 52, compensated 91 and 92.
                        row("top|in_path", "cbuf_in", "11ps"),
                        row("top|pll", "pll_refclk", "40ps"),
                        summary("27ps"),
                    }));
    EXPECT_EQ(panel_text(builder, RPT_PANEL_LVDS_TX_PKG_SKEW_COMPENSATION),
              table(RDB_LVDS_TX_PKG_SKEW_COMPENSATION_TABLE_NAME,
                    {RDB_NAME, RDB_PIN, RDB_LVDS_RECOMMENDED_TRACE_DELAY_ADDITION,
                     RDB_LVDS_ESTIMATED_TCCS_REDUCTION},
                    {
                        row("top|tx_slow[0]", "slow_out[0]", "38ps"),
                        row("top|tx_slow[1]", "slow_out[1]", "24ps"),
                        summary("-"),
                        // Delays 70, 36, 60, compensated 91, 92, 91: skew 34, residual 1.
                        row("top|tx_ch[0]", "tx_out[0]", "21ps"),
                        row("top|tx_ch[1]", "tx_out[1]", "56ps"),
                        row("top|tx_ch[2]", "tx_out[2]", "31ps"),
                        summary("33ps"),
                        row("top|out_pdiff", "diff_out", "29ps"),
                        row("top|out_path1", "dir_out", "46ps"),
                        summary("15ps"),
                    }));
}

TEST(LoaderPackageSkew, TheSampleWithoutDelayDifferencesGivesTheMessageTables)
{
    DESIGN_BUILDER builder;
    load_design_file(std::string(PANELWORKS_EXAMPLES_DIR) +
                         "/samples/lvds_pkg_skew_no_difference.json",
                     builder);
    for (const auto &panel : {std::make_pair(RPT_PANEL_LVDS_RX_PKG_SKEW_COMPENSATION,
                                             RDB_LVDS_RX_PKG_SKEW_COMPENSATION_TABLE_NAME),
                              std::make_pair(RPT_PANEL_LVDS_TX_PKG_SKEW_COMPENSATION,
                                             RDB_LVDS_TX_PKG_SKEW_COMPENSATION_TABLE_NAME)})
        EXPECT_EQ(panel_text(builder, panel.first),
                  table(panel.second, {RDB_MESSAGES_STR}, {{RDB_LVDS_PIN_DELAY_IS_NOT_AVAILABLE}}));
}

// ---- what the tables need of the atoms ------------------------------------------

// The shipped sample with a change. Its atoms, by position: 6 the first
// counter, 7 the receivers' LVDS clock, 9 a receiver, 15 the PLL's
// receiver, 17 the PLL's clock buffer, 22 and 24 transmitter DPA blocks
// (28 the output buffer of 24), 29 a PLL transmitter, 34 the
// pseudo-differential output.
std::string sample_with(const std::function<void(nlohmann::json &)> &change)
{
    return sample_design_with("lvds_pkg_skew", change);
}

// Points the connection's destination at another port of the same atom.
void redirect(nlohmann::json &design, int connection, int port)
{
    design["connections"][connection]["to"][1] = port;
}
void move_output(nlohmann::json &design, int atom, int connection, int port)
{
    design["atoms"][atom]["outputs"][0]["port"] = port;
    design["connections"][connection]["from"][1] = port;
}

struct BAD_ATOMS
{
    const char *name;
    std::function<void(nlohmann::json &)> change;
    const char *path;
    const char *message; // the message before " for the LVDS package-skew tables"
};

const BAD_ATOMS BAD_ATOM_CASES[] = {
    {"DpaBlockWithoutItsMode", [](nlohmann::json &d) { d["atoms"][22].erase("attributes"); },
     "/atoms/22",
     "an atom that an LVDS clock drives needs its DPA mode (CGA_ENUM_SERDES_DPA_MODE)"},
    {"IoSerdesWithoutItsFifoMode",
     [](nlohmann::json &d) { d["atoms"][22]["kinds"] = {"io_serdes"}; }, "/atoms/22",
     "an atom that an LVDS clock drives needs its FIFO mode (CGA_ENUM_A_RB_FIFO_MODE)"},
    {"PllReceiverWithAnUndrivenClock", [](nlohmann::json &d) { redirect(d, 14, 34); }, "/atoms/15",
     "an atom that a PLL clocks needs its clock input (port 33, index 0) driven"},
    {"PllReceiverWithoutAClockInput",
     [](nlohmann::json &d)
     {
         d["atoms"][15]["inputs"] = nlohmann::json::array({{{"port", 19}}});
         redirect(d, 14, 34);
     },
     "/atoms/15", "an atom that a PLL clocks needs a clock input (port 33 or 69) driven"},
    {"ClockBufferOfAPllWithATiedClock",
     [](nlohmann::json &d)
     {
         d["atoms"][17]["inputs"][0]["tie"] = "vcc";
         redirect(d, 20, 70);
     },
     "/atoms/17", "an atom that a PLL clocks needs its clock input (port 69, index 0) driven"},
    {"ReceiverPinInputConnectedWithoutADriver",
     [](nlohmann::json &d)
     {
         d["atoms"][9]["inputs"][1]["connected"] = true;
         d["connections"][8]["from"] = {1, 9, 0}; // rx_in[0] drives port 18 instead
         redirect(d, 8, 18);
     },
     "/atoms/9",
     "the input (port 19, index 0) of atom 10 on the pin path is connected without a driver"},
    {"OutputBufferWithoutItsPad", [](nlohmann::json &d) { d["atoms"][28].erase("facts"); },
     "/atoms/24", "the I/O buffer (atom 38) on the pin path needs its pad (fact io_pad)"},
    {"PllTransmitterWithoutADataOutput", [](nlohmann::json &d) { move_output(d, 29, 17, 5); },
     "/atoms/29",
     "a transmitter channel needs its data output (port 114, else the first of 3, 4604 and "
     "7845, index 0)"},
    {"PseudoDifferentialOutputWithoutADataOutput",
     [](nlohmann::json &d) { move_output(d, 34, 25, 5); }, "/atoms/34",
     "a transmitter channel needs its data output (port 114, else the first of 3, 4604 and "
     "7845, index 0)"},
    {"LvdsClockWithoutItsCounter", [](nlohmann::json &d) { redirect(d, 4, 3310); }, "/atoms/7",
     "an LVDS clock with receivers needs its output counter (input 3309 driven by output port "
     "4424)"},
    {"CounterWithoutAFractionalPll",
     [](nlohmann::json &d)
     { d["atoms"][6]["attributes"]["enum"]["CGA_ENUM_PLL_C_CNT_FPLL_SRC"] = 2; },
     "/atoms/7",
     "the output counter (atom 7) of an LVDS clock needs its fractional PLL (input 6983 or "
     "6984, as attribute 5023 chooses, driven by output port 4347)"},
    {"ReferenceClockSelectOfAnotherType", [](nlohmann::json &d) { d["atoms"][4]["type"] = 780; },
     "/atoms/7",
     "the fractional PLL (atom 6) of an LVDS clock needs its reference-clock select of type 779, "
     "562 or 621 (input 3259 driven by output port 4510)"},
    {"LvdsClockOfAnotherType", [](nlohmann::json &d) { d["atoms"][7]["type"] = 775; }, "/atoms/7",
     "a PLL LVDS output (an atom with input port 3309) of type 775 has no known reference-clock "
     "path: types 776, 559 and 618 have"},
};

TEST(LoaderPackageSkew, RefusesAtomsThatWouldStopTheTables)
{
    for (const BAD_ATOMS &c : BAD_ATOM_CASES)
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
        EXPECT_EQ(error->get_message(),
                  std::string(c.message) + " for the LVDS package-skew tables")
            << error->what();
    }
}

// The same atoms load where the tables do not run: a family without them,
// family 8 with them switched off, a design without a device; a PLL
// receiver whose clock is too fast for a row needs no pin path.
TEST(LoaderPackageSkew, AcceptsTheAtomsWhereTheTablesDoNotNeedThem)
{
    const auto broken = [](nlohmann::json &d)
    {
        d["atoms"][22].erase("attributes");
        d["atoms"][28].erase("facts");
    };
    const std::vector<std::function<void(nlohmann::json &)>> designs = {
        [&](nlohmann::json &d)
        {
            broken(d);
            d["device"]["base_family"] = 20;
        },
        [&](nlohmann::json &d)
        {
            broken(d);
            d["config"] = {{"enable_display_package_skew_compensation_reporting", "off"}};
        },
        [&](nlohmann::json &d)
        {
            broken(d);
            d["device"] = nullptr;
            d["compilation"] = {{"base_family", 8}};
        },
        [](nlohmann::json &d)
        {
            d["atoms"][14]["pll"]["output_clocks"][0]["period"] = 840;
            d["atoms"][16]["kinds"] = {"io_ibuf"}; // the receiver's pin: a buffer without pad
        },
    };
    for (size_t k = 0; k < designs.size(); ++k)
    {
        SCOPED_TRACE(k);
        DESIGN_BUILDER builder;
        EXPECT_NO_THROW(load_design_text(sample_with(designs[k]), LABEL, builder));
    }
}
} // namespace
