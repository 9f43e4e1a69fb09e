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
#include "tests/transceivers/hssi_channel_fixture.h"

namespace tavrel_test
{
using namespace hssi_channel_test;

constexpr DEV_FAMILY_ENUM TAVREL = 44;

// The settings of a receiver channel: its data rate and local divider on
// top of the shared PMA and PCS settings.
struct RX_SETTINGS : RX_CHANNEL_SETTINGS
{
    int64_t rate_mbps = 5000;
    bool local_divider = false;
};

// The settings of a transmitter channel.
struct TX_SETTINGS : TX_CHANNEL_SETTINGS
{
    int64_t rate_mbps = 3125;
};

class TavrelDesignTest : public HssiChannelDesignTest
{
  protected:
    void SetUp() override
    {
        use_family(TAVREL, TAVREL);
        add_cmu_and_core_clock();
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

    // A receiver channel with its data rate and local divider.
    void rx(uint32_t pma, const std::string &name, const RX_SETTINGS &s = RX_SETTINGS(),
            bool with_pcs = true)
    {
        rx_channel(pma, name, s, with_pcs);
        set_time(pma, CGA_TIME_EFFECTIVE_DATA_RATE, s.rate_mbps, BIG_TIME::TU_MBPS);
        set(pma, HOST_ATTR_BOOL, CGA_BOOL_ENABLE_LOCAL_DIVIDER, s.local_divider);
    }

    // A transmitter channel with its data rate.
    void tx(uint32_t pma, const std::string &name, const TX_SETTINGS &s = TX_SETTINGS())
    {
        tx_channel(pma, name, s);
        set_time(pma, CGA_TIME_EFFECTIVE_DATA_RATE, s.rate_mbps, BIG_TIME::TU_MBPS);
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
