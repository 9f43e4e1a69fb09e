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
#include "tests/transceivers/hssi_channel_fixture.h"

namespace kgx_test
{
using namespace hssi_channel_test;

constexpr DEV_FAMILY_ENUM KGX = 42;

constexpr int PLL_TYPE = 185;
constexpr int DIVIDER_TYPE = 186;

// Die blocks: a transceiver block of two quads of channel blocks.
constexpr DEV_ELEMENT_ENUM QUAD_ELEMENT = 697;
constexpr DEV_ELEMENT_ENUM CHANNEL_ELEMENT = 194;
constexpr int DIE_WIDTH = 20;
constexpr uint32_t QUAD_LEFT = 900;  // x 2, quad number 3
constexpr uint32_t QUAD_RIGHT = 950; // x 10 (half the width), quad number 1

// The settings of a receiver channel: the PMA's, its PCS's, its RX PLL's.
struct RX_SETTINGS : RX_CHANNEL_SETTINGS
{
    uint32_t eq[5] = {7, 7, 0, 0, 4}; // A, B, C, D, V: setting 7
    int adaptive = 0;
    uint32_t max_gradient = 5;
    bool deserializer_double_data = false;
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

// The settings of a transmitter channel: the further taps, symbol swap and
// analog power on top of the shared ones, its CMU PLL's and clock divider's.
struct TX_SETTINGS : TX_CHANNEL_SETTINGS
{
    TX_SETTINGS() { encoder = 1; }
    uint32_t tap2 = 2;
    bool tap2_inverted = true;
    uint32_t pretap = 1;
    bool pretap_inverted = false;
    int analog_power = 1;
    bool symbol_swap = true;
    // CMU PLL and clock divider
    int64_t base_mbps = 6250;
    int64_t effective_mbps = 3125;
    uint32_t pre_divide = 2;
};

class KgxDesignTest : public HssiChannelDesignTest
{
  protected:
    void SetUp() override
    {
        use_family(KGX, KGX);
        add_cmu_and_core_clock();
        set(CMU, HOST_ATTR_ENUM, CGA_ENUM_VCCEH_VOLTAGE, 14);
        m_design.enum_text("voltage", 14, "1.2 V");
        // Texts of the transceiver PLL types the tables show.
        m_design.enum_text("CDB_PLL_TYPE_ENUM", 3, "CDR");
        m_design.enum_text("CDB_PLL_TYPE_ENUM", 9, "CMU");
        m_design.enum_text("CDB_PLL_TYPE_ENUM", 10, "ATX");
        m_design.enum_text("CDB_PLL_TYPE_ENUM", 12, "CMU Bonded");
        m_design.enum_text("CDB_PLL_TYPE_ENUM", 13, "ATX Bonded");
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
        rx_channel(pma, name, s, true);
        const int eq[5] = {CGA_UINT_EQA_CTRL, CGA_UINT_EQB_CTRL, CGA_UINT_EQC_CTRL,
                           CGA_UINT_EQD_CTRL, CGA_UINT_EQV_CTRL};
        for (int k = 0; k < 5; ++k)
            set(pma, HOST_ATTR_UINT, eq[k], s.eq[k]);
        set(pma, HOST_ATTR_ENUM, CGA_ENUM_ADAPTIVE_EQUALIZATION_MODE, s.adaptive);
        set(pma, HOST_ATTR_UINT, CGA_UINT_EQ_MAX_GRADIENT_CONTROL, s.max_gradient);
        set(pma + 2, HOST_ATTR_BOOL, CGA_BOOL_USE_DESERIALIZER_DOUBLE_DATA_MODE,
            s.deserializer_double_data);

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
        tx_channel(pma, name, s);
        set(pma, HOST_ATTR_UINT, CGA_UINT_PREEMP_TAP_2, s.tap2);
        set(pma, HOST_ATTR_BOOL, CGA_BOOL_PREEMP_TAP_2_INV, s.tap2_inverted);
        set(pma, HOST_ATTR_UINT, CGA_UINT_PREEMP_PRETAP, s.pretap);
        set(pma, HOST_ATTR_BOOL, CGA_BOOL_PREEMP_PRETAP_INV, s.pretap_inverted);
        set(pma, HOST_ATTR_ENUM, CGA_ENUM_ANALOG_POWER, s.analog_power);
        set(pma + 2, HOST_ATTR_BOOL, CGA_BOOL_ENABLE_SYMBOL_SWAP, s.symbol_swap);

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
