// Tests of what the loader refuses for the transceiver tables (and for the
// pin tables' coupling of a reference-clock divider's pin): a channel
// whose row cannot be made (a port without the atom that drives it, a
// calibration port driven by another kind of atom) is refused at that atom
// with the table, the panel and the failed condition; a core clock summary
// that cannot be made is refused at the atom list. The shipped samples load.
#include "tools/design_loader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "host/rdb_text.h"
#include "tests/support/design_load_error.h"
#include "tests/support/sample_design.h"

namespace
{
const char *const LABEL = "gxb.json";

// Drops the connection that drives input (port, index 0) of the atom.
std::function<void(nlohmann::json &)> undriven(uint32_t atom, int port)
{
    return [=](nlohmann::json &d)
    {
        nlohmann::json &connections = d["connections"];
        for (auto it = connections.begin(); it != connections.end(); ++it)
            if ((*it)["to"][0] == atom && (*it)["to"][1] == port)
            {
                connections.erase(it);
                return;
            }
        FAIL() << "no connection drives port " << port << " of atom " << atom;
    };
}

struct BAD_GXB
{
    const char *name;
    const char *sample;
    std::function<void(nlohmann::json &)> change;
    const char *path;
    std::string message;
};

class BadGxbDesign : public testing::TestWithParam<BAD_GXB>
{
};

TEST_P(BadGxbDesign, IsRefusedAtTheAtom)
{
    const BAD_GXB &bad = GetParam();
    expect_load_error(sample_design_with(bad.sample, bad.change), LABEL, bad.path, bad.message);
}

// corvane_gx.json: atom 10 (position 7) a receiver, atom 20 (position 9) a
// transmitter calibrated by atom 3; corvane_ii_gx.json: atom 21 (position
// 9) a transmitter clocked by the CMU atom 3, atom 2 (position 1) the
// reference-clock divider fed by pin 1; tavrel_core_clock.json: atom 10
// (position 3) a receiver PCS whose core clock the clock buffer drives.
INSTANTIATE_TEST_SUITE_P(
    Designs, BadGxbDesign,
    testing::Values(
        BAD_GXB{"ReceiverWithoutTerminationSource", "corvane_gx", undriven(10, 19), "/atoms/7",
                std::string("the ") + RDB_CDR_RX_TABLE_NAME +
                    " table of panel 34 cannot show atom 10: iterm != 0 fails"},
        BAD_GXB{"TransmitterCalibratedByAPll", "corvane_gx",
                [](nlohmann::json &d)
                {
                    for (nlohmann::json &c : d["connections"])
                        if (c["to"][0] == 20 && c["to"][1] == 202)
                            c["from"] = {5, 22, 0};
                },
                "/atoms/9",
                std::string("the ") + RDB_CDR_TX_TABLE_NAME +
                    " table of panel 35 cannot show atom 20: source != 0 && "
                    "source->is_cdr_xgm() fails"},
        BAD_GXB{"TransmitterWithoutItsClockMultiplier", "corvane_ii_gx", undriven(21, 458),
                "/atoms/9",
                std::string("the ") + RDB_CDR_TX_TABLE_NAME +
                    " table of panel 51 cannot show atom 21: channel_iterm->get_source() != NULL "
                    "fails"},
        BAD_GXB{"ReferenceClockDividerWithoutItsPin", "corvane_ii_gx", undriven(2, 69), "/atoms/1",
                "the pin tables cannot find the pin that feeds reference-clock divider 2: "
                "clk_divider_oterm != NULL fails"},
        BAD_GXB{"CoreClockInputTiedHigh", "tavrel_core_clock",
                [](nlohmann::json &d)
                {
                    undriven(10, 201)(d);
                    d["atoms"][3]["inputs"] = {{{"port", 201}, {"index", 0}, {"tie", "vcc"}}};
                },
                "/atoms",
                std::string("the ") + RDB_TBLE_HDR_CORE_CLOCK_SUMMARY +
                    " of panel 60 cannot be made: coreclock != 0 fails"},
        // tavrel_gxb.json: atom 20 (position 10) a transmitter PMA.
        BAD_GXB{"TransmitterWithoutItsPreEmphasis", "tavrel_gxb",
                [](nlohmann::json &d)
                { d["atoms"][10]["attributes"]["uint"].erase("CGA_UINT_PREEMP_TAP_1"); },
                "/atoms/10",
                std::string("the ") + RDB_CDR_TX_TABLE_NAME +
                    " table of panel 53 cannot show atom 20: "
                    "cga_current_interface()->get_uint_data(atom, CGA_UINT_PREEMP_TAP_1, "
                    "&preemphasis_first_post_tap) fails"},
        // kgx_gxb.json: atom 13 (position 5) the RX PLL of receiver 10
        // (position 9); atom 40 (position 16) a transmitter.
        BAD_GXB{"RxPllWithoutItsFeedbackSource", "kgx_gxb",
                [](nlohmann::json &d)
                { d["atoms"][5]["attributes"]["enum"].erase("CGA_ENUM_PFD_FB_SELECT"); },
                "/atoms/9",
                std::string("the ") + RDB_CDR_RX_TABLE_NAME +
                    " table of panel 44 cannot show atom 10: "
                    "cga_current_interface()->get_enum_data(atom, CGA_ENUM_PFD_FB_SELECT, "
                    "&pfd_fb_select_mode) fails"},
        BAD_GXB{"DieWithoutBlockHierarchy", "kgx_gxb",
                [](nlohmann::json &d)
                {
                    for (nlohmann::json &block : d["device"]["die"]["place_blocks"])
                        block.erase("parent");
                },
                "/atoms",
                std::string("the ") + RDB_CDR_RX_TABLE_NAME +
                    " table of panel 44 cannot be made: hierarchy_info != 0 fails"},
        BAD_GXB{"TransmitterWithoutItsClockMuxFlag", "kgx_gxb",
                [](nlohmann::json &d)
                { d["atoms"][16]["attributes"]["bool"].erase("CGA_BOOL_CLKMUX_DELAY"); },
                "/atoms",
                std::string("the ") + RDB_TBLE_HDR_PLL_TO_TX_SKEW_TABLE +
                    " table of panel 61 cannot be made: "
                    "cga_current_interface()->get_bool_data(tx_pma, CGA_BOOL_CLKMUX_DELAY, "
                    "&enable_clkmux_delay) fails"},
        // corvane_v_gxb.json: atom 100 (position 0) a receiver deserializer.
        BAD_GXB{"DeserializerWithoutSignalDetectClock", "corvane_v_gxb",
                [](nlohmann::json &d)
                { d["atoms"][0]["attributes"]["bool"].erase("CGA_BOOL_SDCLK_ENABLE"); },
                "/atoms/0",
                std::string("the ") + RDB_CV_CDR_RX_TABLE_NAME +
                    " table of panel 40 cannot show atom 100: "
                    "RPT_COLLECTOR_UTIL::get_bool_setting(rx_pma, CGA_BOOL_SDCLK_ENABLE, &text) "
                    "fails"},
        // atom 200 (position 20) a transmitter serializer; atom 213 (position 29) a
        // clock divider bonded to atom 203.
        BAD_GXB{"SerializerWithoutFirstPostTap", "corvane_v_gxb",
                [](nlohmann::json &d)
                { d["atoms"][20]["attributes"]["bool"].erase("CGA_BOOL_POST_TAP_1_EN"); },
                "/atoms/20",
                std::string("the ") + RDB_CV_CDR_TX_TABLE_NAME +
                    " table of panel 41 cannot show atom 200: "
                    "RPT_COLLECTOR_UTIL::get_bool_setting(tx_pma, CGA_BOOL_POST_TAP_1_EN, &text) "
                    "fails"},
        // atom 103 (position 3) a receiver's CMU PLL.
        BAD_GXB{"CmuPllWithoutItsTransmitterUse", "corvane_v_gxb",
                [](nlohmann::json &d)
                { d["atoms"][3]["attributes"]["bool"].erase("CGA_BOOL_CGB_CLK_ENABLE"); },
                "/atoms/3",
                std::string("the ") + RDB_CV_GXB_CMU_PLL_TABLE_NAME +
                    " table of panel 42 cannot show atom 103: "
                    "cga_current_interface()->get_bool_data(tx_pll, CGA_BOOL_CGB_CLK_ENABLE, "
                    "&use_as_txpll) fails"},
        BAD_GXB{"BondingMasterNotInTheDesign", "corvane_v_gxb",
                [](nlohmann::json &d) { d["atoms"][29]["facts"]["cgb_bonding_master"] = 999; },
                "/atoms/29/facts/cgb_bonding_master", "no atom with id 999"},
        BAD_GXB{"BondingMasterNotAClockDivider", "corvane_v_gxb",
                [](nlohmann::json &d) { d["atoms"][29]["facts"]["cgb_bonding_master"] = 200; },
                "/atoms/29/facts/cgb_bonding_master",
                "atom 200 is not a TX clock generation block (kind hssi_pma_tx_cgb)"}),
    [](const testing::TestParamInfo<BAD_GXB> &param) { return std::string(param.param.name); });

TEST(GxbTablesCheck, ShippedTransceiverSamplesLoad)
{
    for (const char *sample : {"corvane_gx", "corvane_ii_gx", "pcie_hip", "tavrel_core_clock",
                               "kgx_core_clock_merging", "cii_gx_core_clock_merging",
                               "tavrel_gxb", "corvane_v_gxb", "kgx_gxb"})
        EXPECT_FALSE(design_load_error(sample_design(sample).dump(), sample)) << sample;
}
} // namespace
