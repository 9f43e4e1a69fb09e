// A small Tavrel design (internal family 44) for the channel table tests:
// receiver channels (the PMA named after the atom driving its data input,
// its RX PCS behind output port 22) and transmitter channels (the PMA driven
// by its TX PCS, named after the output buffer it drives), one CMU for all,
// each PCS clocked by a core clock source, every setting the tables read.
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

namespace tavrel_test
{
typedef std::vector<std::string> CELLS;

constexpr DEV_FAMILY_ENUM TAVREL = 44;

constexpr int RX_PMA_TYPE = 170;
constexpr int RX_PCS_TYPE = 173; // the basic type the receiver finds its PCS by
constexpr int TX_PMA_TYPE = 180;
constexpr int TX_PCS_TYPE = 181;
constexpr int OUTPUT_BUFFER_TYPE = 199;
constexpr int CMU_TYPE = 190;
constexpr int PIN_TYPE = 9005;

constexpr uint32_t CMU = 1;
constexpr uint32_t CORE_CLOCK = 2;

// The settings of a receiver channel: the PMA's, then its PCS's.
struct RX_SETTINGS
{
    int64_t rate_mbps = 5000;
    bool local_divider = false;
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

// The settings of a transmitter channel.
struct TX_SETTINGS
{
    int64_t rate_mbps = 3125;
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

class TavrelDesignTest : public gxb_panel_test::GxbPanelTest
{
  protected:
    void SetUp() override
    {
        use_family(TAVREL, TAVREL);
        m_design.atom(CMU, CMU_TYPE, {"hssi_cmu"});
        m_design.name(CMU, "top|xcvr|cmu");
        m_design.place(CMU, 500);
        m_design.atom(CORE_CLOCK, 9001);
        m_design.name(CORE_CLOCK, "top|core_pll");
        m_design.enum_text("CDB_CDR_PROTOCOL_HINT_ENUM", 1, "Basic");
        m_design.enum_text("CDB_CDR_PROTOCOL_HINT_ENUM", 2, "GIGE");
        m_design.enum_text("CDB_CDR_8B10B_MODE_ENUM", 0, "None");
        m_design.enum_text("CDB_CDR_8B10B_MODE_ENUM", 1, "Normal");
        m_design.enum_text("CDB_HSSI_BYTE_ORDER_MODE_ENUM", 2, "Pattern Based");
        m_design.enum_text("CDB_CDR_CHANNEL_BONDING_ENUM", 1, "Indv");
        m_design.enum_text("CDB_CDR_CHANNEL_BONDING_ENUM", 4, "x4");
        m_design.enum_text("CDB_CDR_RX_COMMON_MODE_ENUM", 1, "0.82 V");
        m_design.enum_text("CDB_CDR_TX_COMMON_MODE_ENUM", 1, "0.65 V");
    }

    // Starts again from a fresh model with the fixture's own atoms.
    void restart()
    {
        host_reset();
        SetUp();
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
    void set_rate(uint32_t id, int64_t mbps)
    {
        if (!skipped(id, HOST_ATTR_TIME, CGA_TIME_EFFECTIVE_DATA_RATE))
            m_design.time_attribute(id, CGA_TIME_EFFECTIVE_DATA_RATE,
                                    BIG_TIME(mbps, BIG_TIME::TU_MBPS));
    }

    uint32_t m_skip_atom = 0;
    HOST_ATTR_KIND_ENUM m_skip_kind = HOST_ATTR_BOOL;
    int m_skip_attribute = -1;

    // A receiver: pin `pma + 1` named `name` drives the PMA `pma`, whose RX
    // PCS is `pma + 2`; the CMU and the core clock serve it.
    void rx(uint32_t pma, const std::string &name, const RX_SETTINGS &s = RX_SETTINGS(),
            bool with_pcs = true)
    {
        m_design.atom(pma + 1, PIN_TYPE, {"pin"});
        m_design.name(pma + 1, name);
        m_design.atom(pma, RX_PMA_TYPE, {"hssi_rx_pma"});
        m_design.connect(pma + 1, 1, 0, pma, 19, 0);
        m_design.connect(CMU, 5, 0, pma, 767, 0);
        set_rate(pma, s.rate_mbps);
        set(pma, HOST_ATTR_BOOL, CGA_BOOL_ENABLE_LOCAL_DIVIDER, s.local_divider);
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
        set_rate(pma, s.rate_mbps);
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
};

// The header texts of the four tables, in column order.
inline const CELLS RX_SUMMARY_HEADER = {RDB_TBLE_HDR_NAME, "Base Data Rate", "Effective Data Rate",
                                        RDB_TBLE_HDR_RECEIVER_CHANNEL_LOCATION};
inline const CELLS TX_SUMMARY_HEADER = {RDB_TBLE_HDR_NAME, "Base Data Rate", "Effective Data Rate",
                                        RDB_TBLE_HDR_TRANSMITTER_CHANNEL_LOCATION};
inline const CELLS RX_TABLE_HEADER = {RDB_TBLE_HDR_NAME,
                                      RDB_TBLE_HDR_PROTOCOL_HINT,
                                      RDB_TBLE_HDR_CHANNEL_NUMBER,
                                      "Logical Channel Number",
                                      RDB_TBLE_HDR_CHANNEL_WIDTH,
                                      "Base Data Rate",
                                      "Effective Data Rate",
                                      RDB_TBLE_HDR_RUN_LENGTH,
                                      RDB_TBLE_HDR_RATE_MATCH_FIFO_MODE,
                                      RDB_TBLE_WORD_ALIGNER_MODE,
                                      RDB_TBLE_HDR_ALIGN_PATTERN,
                                      RDB_TBLE_HDR_ALIGN_LOSS_SYNC_ERROR_NUM,
                                      RDB_TBLE_HDR_NUM_ALIGN_CONS_GOOD_DATA,
                                      RDB_TBLE_HDR_NUM_ALIGN_CONS_PAT,
                                      RDB_TBLE_HDR_PPM_SELECTION,
                                      "Low Latency PCS Mode Enable",
                                      RDB_TBLE_8B_10B_MODE,
                                      "Byte Deserializer",
                                      RDB_DESERIALIZATION_FACTOR,
                                      RDB_TBLE_BYTE_ORDERING_MODE,
                                      RDB_TBLE_HDR_RECEIVER_CHANNEL_LOCATION,
                                      RDB_TBLE_HDR_CMU_LOCATION,
                                      "PCIE HIP Enable",
                                      RDB_TBLE_HDR_CHANNEL_BONDING,
                                      RDB_TBLE_HDR_EQUALIZER_DC_GAIN,
                                      RDB_TBLE_HDR_CORE_CLOCK_FREQ,
                                      RDB_TBLE_HDR_CORE_CLOCK_SOURCE,
                                      RDB_TBLE_HDR_COMMON_MODE};
inline const CELLS TX_TABLE_HEADER = {RDB_TBLE_HDR_NAME,
                                      RDB_TBLE_HDR_CHANNEL_NUMBER,
                                      "Logical Channel Number",
                                      RDB_TBLE_HDR_CHANNEL_WIDTH,
                                      "Base Data Rate",
                                      "Effective Data Rate",
                                      RDB_TBLE_HDR_TRANSMIT_PROTOCOL,
                                      RDB_TBLE_HDR_OUTPUT_BUFFER_DIFFERENTIAL_VOLTAGE,
                                      RDB_TBLE_8B_10B_MODE,
                                      "Byte Serializer",
                                      RDB_SERIALIZATION_FACTOR,
                                      RDB_TBLE_HDR_TRANSMITTER_CHANNEL_LOCATION,
                                      RDB_TBLE_HDR_CMU_LOCATION,
                                      "PCIE HIP Enable",
                                      RDB_TBLE_HDR_CHANNEL_BONDING,
                                      RDB_TBLE_HDR_POLARITY_INVERSION,
                                      RDB_TBLE_HDR_BIT_REVERSAL,
                                      RDB_TBLE_HDR_PREEMPHASIS_TAP1,
                                      RDB_TBLE_HDR_CORE_CLOCK_FREQ,
                                      RDB_TBLE_HDR_CORE_CLOCK_SOURCE,
                                      RDB_TBLE_HDR_COMMON_MODE};

// The turned table of the given header and channel columns: row k holds
// header k and the k-th cell of every channel, up to the first empty cell.
inline std::vector<CELLS> turned(const CELLS &header, const std::vector<CELLS> &channels)
{
    std::vector<CELLS> rows;
    for (size_t k = 0; k < header.size(); ++k)
    {
        CELLS row = {header[k]};
        for (const CELLS &channel : channels)
        {
            if (channel[k].empty())
                break;
            row.push_back(channel[k]);
        }
        rows.push_back(row);
    }
    return rows;
}
} // namespace tavrel_test
