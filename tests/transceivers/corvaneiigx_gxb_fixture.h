// A small Corvane II GX design for the transceiver table tests: receiver
// and transmitter channels clocked by a CMU PLL, reference-clock dividers,
// core clock sources and the panels requested through the report manager.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/cdb.h"
#include "host/cga.h"
#include "host/cut_cdr.h"
#include "host/design_builder.h"
#include "host/host_model.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "manager/rpt_manager.h"
#include "manager/rpt_panel_enum.h"
#include "tests/support/panel_text.h"
#include "tests/support/table_text.h"

namespace cii_gx_test
{
typedef std::vector<std::string> CELLS;

constexpr DEV_FAMILY_ENUM PELDER = 6;
constexpr DEV_FAMILY_ENUM CII_GX = 46;
constexpr DEV_FAMILY_ENUM CII_GX_SECOND = 47;

constexpr int CMU_PLL_TYPE = 9110;
constexpr int CMU_DIVIDER_TYPE = 9111;
constexpr int REFCLK_DIVIDER_TYPE = 9112;
constexpr int CLKBUF_TYPE = 9007;
constexpr int LOGIC_TYPE = 9001;

constexpr DB_INPUT_PORT_TYPE RX_REFCLK = 198;
constexpr DB_INPUT_PORT_TYPE PLL_REFCLK = 7;
constexpr DB_INPUT_PORT_TYPE CMU_CLOCK_IN = 458;
constexpr DB_INPUT_PORT_TYPE CORE_CLOCK_IN = 201;
constexpr DB_INPUT_PORT_TYPE CLKBUF_IN = 69;
constexpr DB_OUTPUT_PORT_TYPE REFCLK_DIVIDER_OUT = 384;
constexpr DB_OUTPUT_PORT_TYPE CMU_OUT = 30;
constexpr DB_OUTPUT_PORT_TYPE CLKBUF_OUT = 22;
constexpr DB_OUTPUT_PORT_TYPE LOGIC_OUT = 1;

// The header rows of the channel summaries and the CMU tables.
inline const CELLS RX_SUMMARY_HEADER = {RDB_TBLE_HDR_NAME, RDB_TBLE_HDR_CRU_CLK_FREQ,
                                        RDB_TBLE_HDR_REFCLK_DIVIDER_USED, RDB_TBLE_HDR_DATARATE,
                                        RDB_TBLE_HDR_RECEIVER_CHANNEL_LOCATION};
inline const CELLS TX_SUMMARY_HEADER = {RDB_TBLE_HDR_NAME, RDB_TBLE_HDR_DATARATE,
                                        RDB_TBLE_HDR_TRANSMITTER_CHANNEL_LOCATION};
inline const CELLS CMU_PLL_HEADER = {RDB_TBLE_HDR_NAME,         RDB_TBLE_HDR_OUTPUT_CLK_FREQUENCY,
                                     RDB_TBLE_HDR_INCLK_PERIOD, RDB_TBLE_HDR_MULTIPLY_BY,
                                     RDB_TBLE_HDR_DIVIDE_BY,    RDB_TBLE_HDR_REFCLK_DIVIDER_USED,
                                     RDB_TBLE_HDR_PLL_TYPE,     RDB_TBLE_HDR_VCO_RANGE,
                                     RDB_TBLE_HDR_LOCATION};
inline const CELLS CMU_CLOCK_DIVIDER_HEADER = {RDB_TBLE_HDR_NAME,
                                               RDB_TBLE_HDR_DIGITAL_REFCLK_OUT_FREQUENCY,
                                               RDB_TBLE_HDR_CORECLK_OUT_FREQUENCY,
                                               RDB_TBLE_HDR_DIVIDE_BY,
                                               RDB_TBLE_HDR_DIGITAL_REFCLK_POST_DIVIDER,
                                               RDB_TBLE_HDR_CORECLK_OUT_POST_DIVIDER,
                                               RDB_TBLE_HDR_SELECT_NEIGHBOR_PCLK,
                                               RDB_TBLE_HDR_LOCATION};

inline std::string mbps(const std::string &number)
{
    return number + " " + RDB_MEGABITS_PER_SECOND;
}

class CiiGxDesignTest : public testing::Test
{
  protected:
    void SetUp() override { use_family(PELDER, CII_GX); }

    void use_family(DEV_FAMILY_ENUM base, DEV_FAMILY_ENUM internal)
    {
        m_design.family(base, "Base", true);
        m_design.family(internal, "Internal", true);
        m_design.base_family(base).internal_family(internal);
    }

    // Starts again from a fresh model with the fixture's own design.
    void restart()
    {
        host_reset();
        SetUp();
    }

    std::string panel(RPT_COLLECTOR_PANEL_ENUM value)
    {
        return collected_panel_text(m_design, value);
    }

    // The row of the panel whose first cell is the text; empty when none is.
    CELLS panel_row(RPT_COLLECTOR_PANEL_ENUM value, const std::string &first_cell)
    {
        RPT_MANAGER manager(&m_design.facade());
        RDB_OBJECT *object = manager.collect_report_panel(value, true);
        const RDB_TABLE_OBJECT *table =
            object ? object->dynamic_cast_to_RDB_TABLE_OBJECT() : nullptr;
        if (!table)
            return {};
        for (int row = 0; row < table->get_number_of_rows(); ++row)
        {
            CELLS cells = row_texts(*table, row);
            if (!cells.empty() && cells[0] == first_cell)
                return cells;
        }
        return {};
    }

    // A CMU PLL that clocks channels through its output CMU_OUT.
    void cmu(uint32_t id, const std::string &name)
    {
        m_design.atom(id, CMU_PLL_TYPE, {"hssi_cmu_pll"});
        m_design.name(id, name);
    }

    // A channel of that type and kind clocked by the CMU, with an
    // unconnected core clock input.
    void channel(uint32_t id, int type, const char *kind, const std::string &name, uint32_t cmu_id)
    {
        m_design.atom(id, type, {kind});
        m_design.name(id, name);
        m_design.connect(cmu_id, CMU_OUT, 0, id, CMU_CLOCK_IN, 0);
        m_design.input(id, CORE_CLOCK_IN, 0);
    }
    void rx(uint32_t id, const std::string &name, uint32_t cmu_id)
    {
        channel(id, CDB_ATOM_CORVANEIIGX_HSSI_RX_ENUM, "hssi_rx", name, cmu_id);
    }
    void tx(uint32_t id, const std::string &name, uint32_t cmu_id)
    {
        channel(id, CDB_ATOM_CORVANEIIGX_HSSI_TX_ENUM, "hssi_tx", name, cmu_id);
    }

    // A reference-clock divider with its divider on or off.
    void refclk_divider(uint32_t id, const std::string &name, bool in_use)
    {
        m_design.atom(id, REFCLK_DIVIDER_TYPE, {"hssi_refclk_divider"});
        m_design.name(id, name);
        set_bool(id, CGA_BOOL_USE_REFCLK_DIVIDER, in_use);
    }

    // An atom of another kind that drives clocks through LOGIC_OUT.
    void clock_source(uint32_t id, const std::string &name)
    {
        m_design.atom(id, LOGIC_TYPE);
        m_design.name(id, name);
    }
    // The channel's core clock driven by the source directly, or through a
    // clock buffer (buffer id not 0) that the source drives.
    void core_clock(uint32_t channel_id, uint32_t source_id, uint32_t buffer_id = 0)
    {
        if (buffer_id == 0)
        {
            m_design.connect(source_id, LOGIC_OUT, 0, channel_id, CORE_CLOCK_IN, 0);
            return;
        }
        m_design.connect(buffer_id, CLKBUF_OUT, 0, channel_id, CORE_CLOCK_IN, 0);
    }
    void clock_buffer(uint32_t id, const std::string &name, uint32_t source_id)
    {
        m_design.atom(id, CLKBUF_TYPE, {"clkbuf"});
        m_design.name(id, name);
        m_design.connect(source_id, LOGIC_OUT, 0, id, CLKBUF_IN, 0);
    }

    void set_uint(uint32_t id, int attribute, int64_t value)
    {
        m_design.attribute(id, HOST_ATTR_UINT, attribute, value);
    }
    void set_int(uint32_t id, int attribute, int64_t value)
    {
        m_design.attribute(id, HOST_ATTR_INT, attribute, value);
    }
    void set_bool(uint32_t id, int attribute, bool value)
    {
        m_design.attribute(id, HOST_ATTR_BOOL, attribute, value ? 1 : 0);
    }
    void set_enum(uint32_t id, int attribute, int value)
    {
        m_design.attribute(id, HOST_ATTR_ENUM, attribute, value);
    }
    void set_equalizer(uint32_t id, int a, int b, int c, int d, int v)
    {
        set_uint(id, CGA_UINT_EQUALIZER_CTRL_A, a);
        set_uint(id, CGA_UINT_EQUALIZER_CTRL_B, b);
        set_uint(id, CGA_UINT_EQUALIZER_CTRL_C, c);
        set_uint(id, CGA_UINT_EQUALIZER_CTRL_D, d);
        set_uint(id, CGA_UINT_EQUALIZER_CTRL_V, v);
    }

    DESIGN_BUILDER m_design;
};
} // namespace cii_gx_test
