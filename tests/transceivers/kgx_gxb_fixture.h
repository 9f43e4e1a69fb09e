// A small KGX design (internal family 42) for the transceiver table tests:
// receiver channels (PMA named after the pin on its data input, RX PCS
// behind output port 22, RX PLL), transmitter channels (PMA driven by its TX
// PCS, named after its output buffer, CMU PLL and clock divider), one CMU,
// one core clock, and a die whose channel blocks sit in two quads, one on
// each half of the die.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/big_time.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/design_builder.h"
#include "host/dev.h"
#include "host/rdb_text.h"
#include "tests/transceivers/gxb_panel_test_design.h"

namespace kgx_test
{
typedef std::vector<std::string> CELLS;

constexpr DEV_FAMILY_ENUM KGX = 42;

constexpr int RX_PMA_TYPE = 170;
constexpr int RX_PCS_TYPE = 173; // the basic type the receiver finds its PCS by
constexpr int TX_PMA_TYPE = 180;
constexpr int TX_PCS_TYPE = 181;
constexpr int PLL_TYPE = 185;
constexpr int DIVIDER_TYPE = 186;
constexpr int OUTPUT_BUFFER_TYPE = 199;
constexpr int CMU_TYPE = 190;
constexpr int PIN_TYPE = 9005;

// Die blocks: a transceiver block of two quads of channel blocks.
constexpr DEV_ELEMENT_ENUM QUAD_ELEMENT = 697;
constexpr DEV_ELEMENT_ENUM CHANNEL_ELEMENT = 194;
constexpr int DIE_WIDTH = 20;
constexpr uint32_t QUAD_LEFT = 900;  // x 2, quad number 3
constexpr uint32_t QUAD_RIGHT = 950; // x 10 (half the width), quad number 1

constexpr uint32_t CMU = 1;
constexpr uint32_t CORE_CLOCK = 2;

// The settings of a receiver channel: the PMA's, its PCS's, its RX PLL's.
struct RX_SETTINGS
{
    uint32_t channel_number = 0;
    uint32_t ppm = 3;
    uint32_t deserialization = 10;
    uint32_t dc_gain = 2;
    int common_mode = 1;
    uint32_t eq[5] = {7, 7, 0, 0, 4}; // A, B, C, D, V: setting 7
    int adaptive = 0;
    uint32_t max_gradient = 5;
    // PCS
    int protocol = 1;
    int logical_channel = 0;
    uint32_t width = 20;
    bool run_length_enabled = true;
    uint32_t run_length = 40;
    bool rate_match = true;
    bool deserializer_double_data = false;
    bool double_data = false;
    bool state_machine = true;
    bool bit_slip = false;
    uint32_t loss_sync = 4;
    uint32_t good_data = 8;
    uint32_t patterns = 3;
    int decoder = 1;
    int byte_order = 2;
    bool hip = false;
    int bonding = 1;
    // RX PLL
    bool with_pll = true;
    int64_t input_mhz = 125;
    int64_t base_mbps = 2500;
    int64_t effective_mbps = 5000;
    int m = 20;
    int n = 1;
    int post_scale = 2;
    int bandwidth = 2;
    int pll_type = 3;
    int feedback = 0;
};

// The settings of a transmitter channel: the PMA's, its PCS's, its CMU
// PLL's and clock divider's.
struct TX_SETTINGS
{
    uint32_t channel_number = 0;
    uint32_t vod = 4;
    uint32_t serialization = 10;
    uint32_t tap1 = 6;
    uint32_t tap2 = 2;
    bool tap2_inverted = true;
    uint32_t pretap = 1;
    bool pretap_inverted = false;
    int common_mode = 1;
    int analog_power = 1;
    // PCS
    int logical_channel = 0;
    uint32_t width = 16;
    int protocol = 1;
    int encoder = 1;
    bool double_data = false;
    bool hip = false;
    int bonding = 1;
    bool polarity = false;
    bool symbol_swap = true;
    bool bit_reversal = false;
    // CMU PLL and clock divider
    int64_t base_mbps = 6250;
    int64_t effective_mbps = 3125;
    uint32_t pre_divide = 2;
};

class KgxDesignTest : public gxb_panel_test::GxbPanelTest
{
  protected:
    void SetUp() override
    {
        use_family(KGX, KGX);
        m_design.atom(CMU, CMU_TYPE, {"hssi_cmu"});
        m_design.name(CMU, "top|xcvr|cmu");
        m_design.place(CMU, 500);
        set(CMU, HOST_ATTR_ENUM, CGA_ENUM_VCCEH_VOLTAGE, 14);
        m_design.enum_text("voltage", 14, "1.2 V");
        // Texts of the transceiver PLL types the tables show.
        m_design.enum_text("CDB_PLL_TYPE_ENUM", 3, "CDR");
        m_design.enum_text("CDB_PLL_TYPE_ENUM", 9, "CMU");
        m_design.enum_text("CDB_PLL_TYPE_ENUM", 10, "ATX");
        m_design.enum_text("CDB_PLL_TYPE_ENUM", 12, "CMU Bonded");
        m_design.enum_text("CDB_PLL_TYPE_ENUM", 13, "ATX Bonded");
        m_design.atom(CORE_CLOCK, 9001);
        m_design.name(CORE_CLOCK, "top|core_pll");
        m_design.die_width(DIE_WIDTH);
        quad(QUAD_LEFT, 2, 3, "HSSI_QUAD_X2_Y10");
        quad(QUAD_RIGHT, DIE_WIDTH / 2, 1, "HSSI_QUAD_X10_Y10");
    }

    // Starts again from a fresh model with the fixture's own atoms.
    void restart()
    {
        host_reset();
        SetUp();
    }

    // A quad block at x, with its quad number and location text.
    void quad(uint32_t gid, int x, int number, const std::string &text)
    {
        m_design.die_block(gid, QUAD_ELEMENT);
        m_design.place_block(gid, QUAD_ELEMENT, x, 10).set_location_text(text);
        m_design.die_location(gid, {{DEV_LOCATION_X, x}, {DEV_LOCATION_Y, 10}});
        m_design.die_int(gid, DEV_DIE_INFO_INT_QUAD_NUM, number);
    }
    // A channel block of the quad; an atom placed there is in that quad.
    void channel_block(uint32_t gid, uint32_t quad_gid)
    {
        m_design.place_block(gid, CHANNEL_ELEMENT, 0, 0);
        m_design.place_block_parent(gid, quad_gid);
    }

    void set(uint32_t id, HOST_ATTR_KIND_ENUM kind, int attribute, int64_t value)
    {
        m_design.attribute(id, kind, attribute, value);
    }
    void set_time(uint32_t id, int attribute, int64_t number, int unit)
    {
        m_design.time_attribute(id, attribute, BIG_TIME(number, unit));
    }

    // A transceiver PLL of the type.
    void pll(uint32_t id, const std::string &name, int pll_type)
    {
        m_design.atom(id, PLL_TYPE, {"hssi_pll"});
        m_design.name(id, name);
        set(id, HOST_ATTR_ENUM, CGA_ENUM_PLL_TYPE, pll_type);
    }

    // A receiver: pin `pma + 1` named `name` drives the PMA `pma`; its RX
    // PCS is `pma + 2`, its RX PLL `pma + 3` ("<name>~pll").
    void rx(uint32_t pma, const std::string &name, const RX_SETTINGS &s = RX_SETTINGS())
    {
        m_design.atom(pma + 1, PIN_TYPE, {"pin"});
        m_design.name(pma + 1, name);
        m_design.atom(pma, RX_PMA_TYPE, {"hssi_rx_pma"});
        m_design.connect(pma + 1, 1, 0, pma, 19, 0);
        m_design.connect(CMU, 5, 0, pma, 767, 0);
        set(pma, HOST_ATTR_UINT, CGA_UINT_CHANNEL_NUM, s.channel_number);
        set(pma, HOST_ATTR_UINT, CGA_UINT_PPMSELECT, s.ppm);
        set(pma, HOST_ATTR_UINT, CGA_UINT_DESERIALIZATION_FACTOR, s.deserialization);
        set(pma, HOST_ATTR_UINT, CGA_UINT_EQ_DC_GAIN, s.dc_gain);
        set(pma, HOST_ATTR_ENUM, CGA_ENUM_RX_COMMON_MODE, s.common_mode);
        const int eq[5] = {CGA_UINT_EQA_CTRL, CGA_UINT_EQB_CTRL, CGA_UINT_EQC_CTRL,
                           CGA_UINT_EQD_CTRL, CGA_UINT_EQV_CTRL};
        for (int k = 0; k < 5; ++k)
            set(pma, HOST_ATTR_UINT, eq[k], s.eq[k]);
        set(pma, HOST_ATTR_ENUM, CGA_ENUM_ADAPTIVE_EQUALIZATION_MODE, s.adaptive);
        set(pma, HOST_ATTR_UINT, CGA_UINT_EQ_MAX_GRADIENT_CONTROL, s.max_gradient);

        const uint32_t pcs = pma + 2;
        m_design.atom(pcs, RX_PCS_TYPE, {"hssi_rx_pcs"});
        m_design.connect(pma, 22, 0, pcs, 27, 0);
        m_design.fact(pma, CUT_FACT_PCS, pcs);
        m_design.connect(CORE_CLOCK, 1, 0, pcs, 201, 0);
        set(pcs, HOST_ATTR_ENUM, CGA_ENUM_PROTOCOL_HINT, s.protocol);
        set(pcs, HOST_ATTR_INT, CGA_INT_LOGICAL_CHANNEL_ADDRESS, s.logical_channel);
        set(pcs, HOST_ATTR_UINT, CGA_UINT_DATA_WIDTH, s.width);
        set(pcs, HOST_ATTR_BOOL, CGA_BOOL_RUN_LENGTH_ENABLE, s.run_length_enabled);
        set(pcs, HOST_ATTR_UINT, CGA_UINT_RUN_LENGTH, s.run_length);
        set(pcs, HOST_ATTR_BOOL, CGA_BOOL_RATE_MATCH_FIFO_MODE, s.rate_match);
        set(pcs, HOST_ATTR_BOOL, CGA_BOOL_USE_DESERIALIZER_DOUBLE_DATA_MODE,
            s.deserializer_double_data);
        set(pcs, HOST_ATTR_BOOL, CGA_BOOL_USE_DOUBLE_DATA_MODE, s.double_data);
        set(pcs, HOST_ATTR_BOOL, CGA_BOOL_USE_ALIGNMENT_STATE_MACHINE, s.state_machine);
        set(pcs, HOST_ATTR_BOOL, CGA_BOOL_BIT_SLIP_ENABLE, s.bit_slip);
        m_design.attribute_text(pcs, CGA_STRING_ALIGN_PATTERN, "0101111100");
        set(pcs, HOST_ATTR_UINT, CGA_UINT_NUM_ALIGN_LOSS_SYNC_ERROR, s.loss_sync);
        set(pcs, HOST_ATTR_UINT, CGA_UINT_NUM_ALIGN_CONS_GOOD_DATA, s.good_data);
        set(pcs, HOST_ATTR_UINT, CGA_UINT_NUM_ALIGN_CONS_PAT, s.patterns);
        set(pcs, HOST_ATTR_BOOL, CGA_BOOL_DATAPATH_LOW_LATENCY_MODE, false);
        set(pcs, HOST_ATTR_ENUM, CGA_ENUM_DEC_8B10B_MODE, s.decoder);
        set(pcs, HOST_ATTR_ENUM, CGA_ENUM_BYTE_ORDER_MODE, s.byte_order);
        set(pcs, HOST_ATTR_BOOL, CGA_BOOL_HIP_ENABLE, s.hip);
        set(pcs, HOST_ATTR_ENUM, CGA_ENUM_CHANNEL_BONDING, s.bonding);

        if (!s.with_pll)
            return;
        const uint32_t rx_pll = pma + 3;
        pll(rx_pll, name + "~pll", s.pll_type);
        m_design.fact(pma, CUT_FACT_RX_PLL, rx_pll);
        set_time(rx_pll, CGA_TIME_INPUT_CLOCK_FREQUENCY, s.input_mhz, BIG_TIME::TU_MHZ);
        set_time(rx_pll, CGA_TIME_BASE_DATA_RATE, s.base_mbps, BIG_TIME::TU_MBPS);
        set_time(rx_pll, CGA_TIME_EFFECTIVE_DATA_RATE, s.effective_mbps, BIG_TIME::TU_MBPS);
        set(rx_pll, HOST_ATTR_INT, CGA_INT_M, s.m);
        set(rx_pll, HOST_ATTR_INT, CGA_INT_N, s.n);
        set(rx_pll, HOST_ATTR_INT, CGA_INT_VCO_POST_SCALE, s.post_scale);
        set(rx_pll, HOST_ATTR_ENUM, CGA_ENUM_BANDWIDTH_TYPE, s.bandwidth);
        set(rx_pll, HOST_ATTR_ENUM, CGA_ENUM_PFD_FB_SELECT, s.feedback);
    }

    // The RX PLL of receiver `pma` takes its reference clock through the
    // reference clock divider `divider`, in use or not.
    void refclk_divider(uint32_t pma, uint32_t divider, bool in_use)
    {
        m_design.atom(divider, 9112, {"hssi_refclk_divider"});
        set(divider, HOST_ATTR_BOOL, CGA_BOOL_USE_REFCLK_DIVIDER, in_use);
        m_design.connect(divider, 384, 0, pma + 3, 7, 0);
    }

    // A transmitter: its PCS `pma + 2` drives the PMA `pma`, which drives
    // the output buffer `pma + 1` named `name`; its CMU PLL `pma + 3`
    // ("<name>~cmu_pll", type 9) and clock divider `pma + 4`
    // ("<name>~divider", type 1).
    void tx(uint32_t pma, const std::string &name, const TX_SETTINGS &s = TX_SETTINGS())
    {
        const uint32_t pcs = pma + 2;
        m_design.atom(pcs, TX_PCS_TYPE, {"hssi_tx_pcs"});
        m_design.atom(pma, TX_PMA_TYPE, {"hssi_tx_pma"});
        m_design.atom(pma + 1, OUTPUT_BUFFER_TYPE, {"io_obuf"});
        m_design.name(pma + 1, name);
        m_design.connect(pcs, 1, 0, pma, 19, 0);
        m_design.connect(pma, 3, 0, pma + 1, 9, 0);
        m_design.connect(CMU, 5, 0, pma, 733, 0);
        m_design.fact(pma, CUT_FACT_PCS, pcs);
        m_design.connect(CORE_CLOCK, 1, 0, pcs, 201, 0);
        set(pma, HOST_ATTR_UINT, CGA_UINT_CHANNEL_NUM, s.channel_number);
        set(pma, HOST_ATTR_UINT, CGA_UINT_VOD_SELECTION, s.vod);
        set(pma, HOST_ATTR_UINT, CGA_UINT_SERIALIZATION_FACTOR, s.serialization);
        set(pma, HOST_ATTR_UINT, CGA_UINT_PREEMP_TAP_1, s.tap1);
        set(pma, HOST_ATTR_UINT, CGA_UINT_PREEMP_TAP_2, s.tap2);
        set(pma, HOST_ATTR_BOOL, CGA_BOOL_PREEMP_TAP_2_INV, s.tap2_inverted);
        set(pma, HOST_ATTR_UINT, CGA_UINT_PREEMP_PRETAP, s.pretap);
        set(pma, HOST_ATTR_BOOL, CGA_BOOL_PREEMP_PRETAP_INV, s.pretap_inverted);
        set(pma, HOST_ATTR_ENUM, CGA_ENUM_TX_COMMON_MODE, s.common_mode);
        set(pma, HOST_ATTR_ENUM, CGA_ENUM_ANALOG_POWER, s.analog_power);
        set(pcs, HOST_ATTR_INT, CGA_INT_LOGICAL_CHANNEL_ADDRESS, s.logical_channel);
        set(pcs, HOST_ATTR_UINT, CGA_UINT_DATA_WIDTH, s.width);
        set(pcs, HOST_ATTR_ENUM, CGA_ENUM_PROTOCOL_HINT, s.protocol);
        set(pcs, HOST_ATTR_ENUM, CGA_ENUM_8B10B_MODE, s.encoder);
        set(pcs, HOST_ATTR_BOOL, CGA_BOOL_USE_DOUBLE_DATA_MODE, s.double_data);
        set(pcs, HOST_ATTR_BOOL, CGA_BOOL_HIP_ENABLE, s.hip);
        set(pcs, HOST_ATTR_ENUM, CGA_ENUM_CHANNEL_BONDING, s.bonding);
        set(pcs, HOST_ATTR_BOOL, CGA_BOOL_ALLOW_POLARITY_INVERSION, s.polarity);
        set(pcs, HOST_ATTR_BOOL, CGA_BOOL_ENABLE_SYMBOL_SWAP, s.symbol_swap);
        set(pcs, HOST_ATTR_BOOL, CGA_BOOL_ENABLE_BIT_REVERSAL, s.bit_reversal);

        const uint32_t cmu_pll = pma + 3;
        const uint32_t divider = pma + 4;
        pll(cmu_pll, name + "~cmu_pll", 9);
        cmu_pll_settings(cmu_pll, s.base_mbps, 125);
        m_design.atom(divider, DIVIDER_TYPE, {"hssi_clock_divider"});
        m_design.name(divider, name + "~divider");
        set(divider, HOST_ATTR_ENUM, CGA_ENUM_CLOCK_DIVIDER_TYPE, 1);
        set_time(divider, CGA_TIME_EFFECTIVE_DATA_RATE, s.effective_mbps, BIG_TIME::TU_MBPS);
        set(divider, HOST_ATTR_UINT, CGA_UINT_PRE_DIVIDE_BY, s.pre_divide);
        set(divider, HOST_ATTR_UINT, CGA_UINT_DIVIDE_BY, 1);
        set(divider, HOST_ATTR_BOOL, CGA_BOOL_USE_REFCLK_POST_DIVIDER, false);
        set(divider, HOST_ATTR_BOOL, CGA_BOOL_USE_CORECLK_OUT_POST_DIVIDER, false);
        set(divider, HOST_ATTR_BOOL, CGA_BOOL_SELECT_LOCAL_REFCLK, true);
        set(divider, HOST_ATTR_BOOL, CGA_BOOL_ENABLE_DYNAMIC_DIVIDER, false);
        m_design.fact(pma, CUT_FACT_CMU_PLL, cmu_pll);
        m_design.fact(pma, CUT_FACT_CLOCK_DIVIDER, divider);
        m_design.fact(cmu_pll, CUT_FACT_CLOCK_DIVIDER, divider);
    }

    // The settings the CMU PLL table reads of a PLL beyond its type.
    void cmu_pll_settings(uint32_t id, int64_t base_mbps, int64_t input_mhz)
    {
        set_time(id, CGA_TIME_BASE_DATA_RATE, base_mbps, BIG_TIME::TU_MBPS);
        set_time(id, CGA_TIME_INPUT_CLOCK_FREQUENCY, input_mhz, BIG_TIME::TU_MHZ);
        set(id, HOST_ATTR_INT, CGA_INT_M, 25);
        set(id, HOST_ATTR_INT, CGA_INT_N, 1);
        set(id, HOST_ATTR_INT, CGA_INT_VCO_POST_SCALE, 2);
        set(id, HOST_ATTR_ENUM, CGA_ENUM_BANDWIDTH_TYPE, 3);
        set(id, HOST_ATTR_ENUM, CGA_ENUM_PFD_FB_SELECT, 1);
    }
};
} // namespace kgx_test
