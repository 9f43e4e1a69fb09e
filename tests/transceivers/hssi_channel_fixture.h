// The transceiver channel skeleton the Tavrel and KGX table tests share:
// receivers (a pin drives the PMA, its RX PCS behind output port 22) and
// transmitters (the TX PCS drives the PMA, which drives an output buffer),
// one CMU serving every PMA and one core clock source clocking every PCS,
// with the PMA and PCS settings both generations read. Each generation's
// fixture adds its own settings on top.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/big_time.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/design_builder.h"
#include "host/rdb_text.h"
#include "tests/transceivers/gxb_panel_test_design.h"

namespace hssi_channel_test
{
typedef std::vector<std::string> CELLS;

constexpr int RX_PMA_TYPE = 170;
constexpr int RX_PCS_TYPE = 173; // the basic type the receiver finds its PCS by
constexpr int TX_PMA_TYPE = 180;
constexpr int TX_PCS_TYPE = 181;
constexpr int OUTPUT_BUFFER_TYPE = 199;
constexpr int CMU_TYPE = 190;
constexpr int PIN_TYPE = 9005;

constexpr uint32_t CMU = 1;
constexpr uint32_t CORE_CLOCK = 2;

// The receiver settings both generations read: the PMA's, then its PCS's.
struct RX_CHANNEL_SETTINGS
{
    uint32_t channel_number = 0;
    uint32_t ppm = 3;
    uint32_t deserialization = 10;
    uint32_t dc_gain = 2;
    int common_mode = 1;
    // PCS
    int protocol = 1;
    int logical_channel = 0;
    uint32_t width = 20;
    bool run_length_enabled = true;
    uint32_t run_length = 40;
    bool rate_match = true;
    bool double_data = false;
    bool state_machine = true;
    bool bit_slip = false;
    std::string pattern = "0101111100";
    uint32_t loss_sync = 4;
    uint32_t good_data = 8;
    uint32_t patterns = 3;
    bool low_latency = false;
    int decoder = 1;
    int byte_order = 2;
    bool hip = false;
    int bonding = 1;
};

// The transmitter settings both generations read: the PMA's, then its PCS's.
struct TX_CHANNEL_SETTINGS
{
    uint32_t channel_number = 0;
    uint32_t vod = 4;
    uint32_t serialization = 10;
    uint32_t tap1 = 6;
    int common_mode = 1;
    // PCS
    int logical_channel = 0;
    uint32_t width = 16;
    int protocol = 1;
    int encoder = 0;
    bool double_data = false;
    bool hip = false;
    int bonding = 1;
    bool polarity = false;
    bool bit_reversal = false;
};

class HssiChannelDesignTest : public gxb_panel_test::GxbPanelTest
{
  protected:
    // The CMU and the core clock source every channel uses.
    void add_cmu_and_core_clock()
    {
        m_design.atom(CMU, CMU_TYPE, {"hssi_cmu"});
        m_design.name(CMU, "top|xcvr|cmu");
        m_design.place(CMU, 500);
        m_design.atom(CORE_CLOCK, 9001);
        m_design.name(CORE_CLOCK, "top|core_pll");
    }

    // The settings below leave this one out (atom 0: none).
    void skip(uint32_t id, HOST_ATTR_KIND_ENUM kind, int attribute)
    {
        m_skip_atom = id;
        m_skip_kind = kind;
        m_skip_attribute = attribute;
    }
    bool skipped(uint32_t id, HOST_ATTR_KIND_ENUM kind, int attribute) const
    {
        return id == m_skip_atom && kind == m_skip_kind && attribute == m_skip_attribute;
    }

    void set(uint32_t id, HOST_ATTR_KIND_ENUM kind, int attribute, int64_t value)
    {
        if (!skipped(id, kind, attribute))
            m_design.attribute(id, kind, attribute, value);
    }
    void set_time(uint32_t id, int attribute, int64_t number, int unit)
    {
        if (!skipped(id, HOST_ATTR_TIME, attribute))
            m_design.time_attribute(id, attribute, BIG_TIME(number, unit));
    }

    // A receiver: pin `pma + 1` named `name` drives the PMA `pma`, whose RX
    // PCS is `pma + 2` (none without `with_pcs`); the CMU and the core clock
    // serve it.
    void rx_channel(uint32_t pma, const std::string &name, const RX_CHANNEL_SETTINGS &s,
                    bool with_pcs)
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
        if (!with_pcs)
            return;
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
        set(pcs, HOST_ATTR_BOOL, CGA_BOOL_USE_DOUBLE_DATA_MODE, s.double_data);
        set(pcs, HOST_ATTR_BOOL, CGA_BOOL_USE_ALIGNMENT_STATE_MACHINE, s.state_machine);
        set(pcs, HOST_ATTR_BOOL, CGA_BOOL_BIT_SLIP_ENABLE, s.bit_slip);
        m_design.attribute_text(pcs, CGA_STRING_ALIGN_PATTERN, s.pattern);
        set(pcs, HOST_ATTR_UINT, CGA_UINT_NUM_ALIGN_LOSS_SYNC_ERROR, s.loss_sync);
        set(pcs, HOST_ATTR_UINT, CGA_UINT_NUM_ALIGN_CONS_GOOD_DATA, s.good_data);
        set(pcs, HOST_ATTR_UINT, CGA_UINT_NUM_ALIGN_CONS_PAT, s.patterns);
        set(pcs, HOST_ATTR_BOOL, CGA_BOOL_DATAPATH_LOW_LATENCY_MODE, s.low_latency);
        set(pcs, HOST_ATTR_ENUM, CGA_ENUM_DEC_8B10B_MODE, s.decoder);
        set(pcs, HOST_ATTR_ENUM, CGA_ENUM_BYTE_ORDER_MODE, s.byte_order);
        set(pcs, HOST_ATTR_BOOL, CGA_BOOL_HIP_ENABLE, s.hip);
        set(pcs, HOST_ATTR_ENUM, CGA_ENUM_CHANNEL_BONDING, s.bonding);
    }

    // A transmitter: its PCS `pma + 2` drives the PMA `pma`, which drives
    // the output buffer `pma + 1` named `name`; the CMU and the core clock
    // serve it.
    void tx_channel(uint32_t pma, const std::string &name, const TX_CHANNEL_SETTINGS &s)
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
        set(pma, HOST_ATTR_ENUM, CGA_ENUM_TX_COMMON_MODE, s.common_mode);
        set(pcs, HOST_ATTR_INT, CGA_INT_LOGICAL_CHANNEL_ADDRESS, s.logical_channel);
        set(pcs, HOST_ATTR_UINT, CGA_UINT_DATA_WIDTH, s.width);
        set(pcs, HOST_ATTR_ENUM, CGA_ENUM_PROTOCOL_HINT, s.protocol);
        set(pcs, HOST_ATTR_ENUM, CGA_ENUM_8B10B_MODE, s.encoder);
        set(pcs, HOST_ATTR_BOOL, CGA_BOOL_USE_DOUBLE_DATA_MODE, s.double_data);
        set(pcs, HOST_ATTR_BOOL, CGA_BOOL_HIP_ENABLE, s.hip);
        set(pcs, HOST_ATTR_ENUM, CGA_ENUM_CHANNEL_BONDING, s.bonding);
        set(pcs, HOST_ATTR_BOOL, CGA_BOOL_ALLOW_POLARITY_INVERSION, s.polarity);
        set(pcs, HOST_ATTR_BOOL, CGA_BOOL_ENABLE_BIT_REVERSAL, s.bit_reversal);
    }

  private:
    uint32_t m_skip_atom = 0;
    HOST_ATTR_KIND_ENUM m_skip_kind = HOST_ATTR_BOOL;
    int m_skip_attribute = -1;
};
} // namespace hssi_channel_test
