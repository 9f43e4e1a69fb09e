// Small Corvane V designs for the property-table tests: receiver channels
// of both deserializer kinds with their buffers, CDR PLLs, PCS-PMA
// interfaces and PCS blocks, transmitter channels with their clock
// dividers and PLLs, each atom with the settings its rows read, and the
// rows of the expected tables written as the report shows them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/big_time.h"
#include "host/cdb.h"
#include "host/cga.h"
#include "host/cut_pll.h"
#include "host/design_builder.h"
#include "host/host_model.h"
#include "host/rdb_text.h"
#include "tests/transceivers/gxb_panel_test_design.h"

namespace cv_gxb_test
{
// Builds small netlists atom by atom in the shared design and, beside them, the report rows those
// netlists should give. The settings lists hold raw attribute values and the row functions hold
// the matching texts, so a change to one needs the same change in the other. A test calls a
// channel builder with a base id and a number, may alter or connect more atoms by the ids derived
// from that base, then compares the panel with rows joined in report order. The transmitter
// fixture adds to the receiver fixture and uses its helpers, so one design can hold both
// directions.
typedef std::vector<std::string> CELLS;
// Rows here have two cells, a label and a value; a section heading is a row whose value is empty.
typedef std::vector<CELLS> ROWS;

// SetUp gives CV_BASE and CV_INTERNAL to use_family as a pair, and a test that starts over passes
// the same pair, so a rebuilt design is of the same family as the first.
constexpr DEV_FAMILY_ENUM CV_BASE = 8;
constexpr DEV_FAMILY_ENUM CV_INTERNAL = 9;
constexpr DEV_FAMILY_ENUM OTHER_FAMILY = 6;

// One atom setting: an attribute of a kind and its value.
struct SETTING
{
    // Passed on with the attribute number to tell the design which sort of value follows: boolean,
    // signed, unsigned or enumeration.
    HOST_ATTR_KIND_ENUM kind;
    int attribute;
    // One wide type carries every kind: a boolean is 0 or 1 and an enumeration is its number.
    // Frequencies and data rates do not fit here and go through time_attribute instead.
    int64_t value;
};
// Entries are applied in list order by give.
typedef std::vector<SETTING> SETTINGS;

// The settings without the one of that attribute.
inline SETTINGS without(SETTINGS settings, int attribute)
{
    // The loop head has no increment because erase already returns the element after the removed
    // one; stepping again would skip an entry. Entries are matched by attribute number alone,
    // whatever their kind, and repeated ones all go.
    for (auto it = settings.begin(); it != settings.end();)
        it = it->attribute == attribute ? settings.erase(it) : it + 1;
    // The list came in by value, so the shared constant it was copied from keeps its entry; an
    // attribute that is not in the list gives back an equal list.
    return settings;
}

// The settings every row of a block reads, with the texts the tests expect.
inline const SETTINGS RX_DESERIALIZER_SETTINGS = {
    {HOST_ATTR_UINT, CGA_UINT_MODE, 40},                 // "Mode" 40
    {HOST_ATTR_BOOL, CGA_BOOL_AUTO_NEGOTIATION, 0},      // "Off"
    {HOST_ATTR_BOOL, CGA_BOOL_DESER_BIT_SLIP_ENABLE, 1}, // "True"
    {HOST_ATTR_BOOL, CGA_BOOL_SDCLK_ENABLE, 1},          // "On"
    {HOST_ATTR_BOOL, CGA_BOOL_PMA_DIRECT, 0},            // "PCS"
};
// The two gains are reported as plain numbers, while the four enumerations are reported as the
// texts noted beside them; rx_buffer_rows expects both forms.
inline const SETTINGS RX_BUFFER_SETTINGS = {
    {HOST_ATTR_UINT, CGA_UINT_RX_BUF_DC_GAIN, 2},
    {HOST_ATTR_UINT, CGA_UINT_RX_BUF_AC_GAIN, 3},
    {HOST_ATTR_ENUM, CGA_ENUM_PM_RX_SD_TERM_SEL, 1},      // "100 Ohms"
    {HOST_ATTR_ENUM, CGA_ENUM_RX_BUF_EQ_BW_SEL, 1},       // "Half"
    {HOST_ATTR_ENUM, CGA_ENUM_RX_BUF_SERIAL_LOOPBACK, 0}, // "Off"
    {HOST_ATTR_ENUM, CGA_ENUM_RX_BUF_VCCELA_VOLTAGE, 0},  // "0.85 V"
};
// A CMU or CDR PLL (its clock frequencies are times, set apart).
inline const SETTINGS CHANNEL_PLL_SETTINGS = {
    {HOST_ATTR_BOOL, CGA_BOOL_L_COUNTER_PD_CLOCK_DISABLE, 1}, // "On"
    {HOST_ATTR_INT, CGA_INT_M_COUNTER, 20},
    {HOST_ATTR_ENUM, CGA_ENUM_PCIE_FREQ_CONTROL, 1}, // "2.5 Gbps"
    {HOST_ATTR_INT, CGA_INT_PD_L_COUNTER, 2},
    {HOST_ATTR_INT, CGA_INT_PFD_L_COUNTER, 4},
    {HOST_ATTR_BOOL, CGA_BOOL_POWERDOWN, 0}, // "Off"
    {HOST_ATTR_INT, CGA_INT_REF_CLK_DIV, 1},
    {HOST_ATTR_BOOL, CGA_BOOL_REVERSE_SERIAL_LPBK, 0}, // "Off"
    {HOST_ATTR_ENUM, CGA_ENUM_FB_SEL, 1},              // "External"
};
// The first two values are expected as texts, but the last three as their bare numbers: 1, 7 and 3
// come out as "1", "7" and "3" in ppm_detector_rows.
inline const SETTINGS PPM_DETECTOR_SETTINGS = {
    {HOST_ATTR_ENUM, CGA_ENUM_HD_KWDT_COM_PCS_PMA_IF_PPMSEL, 2},             // "100 PPM"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_KWDT_COM_PCS_PMA_IF_PPM_DEASSERT_EARLY, 1}, // "On"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_KWDT_COM_PCS_PMA_IF_AUTO_SPEED_NEGOTIATION, 1},
    {HOST_ATTR_ENUM, CGA_ENUM_HD_KWDT_COM_PCS_PMA_IF_PPM_COUNTER_LIMIT, 7},
    {HOST_ATTR_ENUM, CGA_ENUM_HD_KWDT_COM_PCS_PMA_IF_PPM_DETECTOR_START_CYCLE, 3},
};
// Used when the channel's PCS is of the 8G kind. The hip and deskew values are expected as the
// lower-case names "en_hip" and "en_deskew" and not as worded texts.
inline const SETTINGS RX_8G_PCS_SETTINGS = {
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS8G_DIGI_RX_PROT_MODE, 3},               // "Ethernet"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS8G_DIGI_RX_HIP_MODE, 1},                // "en_hip"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS8G_DIGI_RX_PCS_BYPASS, 0},              // "Off"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS8G_DIGI_RX_WA_BOUNDARY_LOCK_CTRL, 1},   // "Sync state machine"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS8G_DIGI_RX_RUNLENGTH_CHECK, 1},         // "On"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS8G_DIGI_RX_DESKEW, 1},                  // "en_deskew"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS8G_DIGI_RX_RATE_MATCH, 1},              // "Ethernet"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS8G_DIGI_RX_EIGHTB_TENB_DECODER, 1},     // "Single"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS8G_DIGI_RX_BYTE_DESERIALIZER, 1},       // "Double width"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS8G_DIGI_RX_BYTE_ORDER, 1},              // "Word aligned"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS8G_DIGI_RX_PHASE_COMPENSATION_FIFO, 1}, // "Normal latency"
};
// Used for the 10G kind of PCS. The bypass attributes read the other way round from an enable: 0
// is reported as "Used" and 1 as "Bypassed".
inline const SETTINGS RX_10G_PCS_SETTINGS = {
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS10G_RX_CHNL_PROT_MODE, 2},              // "10G Ethernet"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS10G_RX_CHNL_GB_RX_IDWIDTH, 2},          // "50"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS10G_RX_CHNL_GB_RX_ODWIDTH, 3},          // "64"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS10G_RX_CHNL_LPBK_MODE, 0},              // "Off"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS10G_RX_CHNL_DESCRM_BYPASS, 0},          // "Used"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS10G_RX_CHNL_DESCRM_MODE, 1},            // "Synchronous"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS10G_RX_CHNL_FRMSYNC_BYPASS, 1},         // "Bypassed"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS10G_RX_CHNL_FRMSYNC_MFRM_LENGTH, 1},    // "Programmed"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS10G_RX_CHNL_DEC_64B66B_RXSM_BYPASS, 0}, // "Used"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS10G_RX_CHNL_RX_SM_BYPASS, 1},           // "Bypassed"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS10G_RX_CHNL_CRCCHK_BYPASS, 0},          // "Used"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS10G_RX_CHNL_RXFIFO_MODE, 3},            // "Elastic"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS10G_RX_CHNL_MASTER_CLK_SEL, 2},         // "Reference clock"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS10G_RX_CHNL_RD_CLK_SEL, 0},             // "Core clock"
};
// Belongs to an atom of its own that drives the PLL, yet its text is expected as the last row of
// the receiver PLL section.
inline const SETTINGS REFCLK_SELECT_SETTINGS = {
    {HOST_ATTR_ENUM, CGA_ENUM_CDR_REFCLK_SELECT, 1}, // "Global clock"
};

// The PMA direct setting sits on the serializer but is expected in the PMA interface section,
// where 1 reads "Core"; the receiver's list has 0, which reads "PCS".
inline const SETTINGS TX_SERIALIZER_SETTINGS = {
    {HOST_ATTR_BOOL, CGA_BOOL_PM_SER_SER_LOOPBACK, 0}, // "Off"
    {HOST_ATTR_BOOL, CGA_BOOL_PRE_TAP_EN, 1},          // "On"
    {HOST_ATTR_BOOL, CGA_BOOL_POST_TAP_1_EN, 1},       // "On"
    {HOST_ATTR_BOOL, CGA_BOOL_POST_TAP_2_EN, 0},       // "Off"
    {HOST_ATTR_BOOL, CGA_BOOL_AUTO_NEGOTIATION, 1},    // "On"
    {HOST_ATTR_UINT, CGA_UINT_MODE, 20},
    {HOST_ATTR_BOOL, CGA_BOOL_PMA_DIRECT, 1}, // "Core"
};
// The two inversion flags have different values, so exchanging their rows would show up in a
// comparison. The same goes for the tap values 1, 30, 5 and 0.
inline const SETTINGS TX_BUFFER_SETTINGS = {
    {HOST_ATTR_UINT, CGA_UINT_TX_BUF_PRE_TAP, 1},
    {HOST_ATTR_UINT, CGA_UINT_TX_BUF_VOD_MAIN_TAP, 30},
    {HOST_ATTR_UINT, CGA_UINT_TX_BUF_FIRST_POST_TAP, 5},
    {HOST_ATTR_UINT, CGA_UINT_TX_BUF_SECOND_POST_TAP, 0},
    {HOST_ATTR_ENUM, CGA_ENUM_PM_TX_TERM_SEL, 0}, // "85 Ohms"
    {HOST_ATTR_UINT, CGA_UINT_TX_BUF_SLEW_RATE, 4},
    {HOST_ATTR_BOOL, CGA_BOOL_TX_BUF_SIG_INV_PRE_TAP, 0}, // "Off"
    {HOST_ATTR_BOOL, CGA_BOOL_TX_BUF_SIG_INV_2ND_TAP, 1}, // "On"
    {HOST_ATTR_UINT, CGA_UINT_TX_BUF_RX_DET, 0},
    {HOST_ATTR_ENUM, CGA_ENUM_TX_BUF_RX_DET_OUTPUT, 1}, // "On"
};
// A clock divider (its data rate is a time, set apart).
inline const SETTINGS CLOCK_DIVIDER_SETTINGS = {
    {HOST_ATTR_BOOL, CGA_BOOL_AUTO_NEGOTIATION, 0}, // "Off"
    {HOST_ATTR_UINT, CGA_UINT_MODE, 10},
    {HOST_ATTR_ENUM, CGA_ENUM_X1_CLOCK_SOURCE_SEL, 2}, // "LC PLL top"
    {HOST_ATTR_UINT, CGA_UINT_X1_DIV_M_SEL, 2},
    {HOST_ATTR_ENUM, CGA_ENUM_XN_CLOCK_SOURCE_SEL, 3}, // "x6 clock"
};
// Used when the transmitter's PCS is of the 8G kind. The bypass takes the value 2, "Partial
// bypass", so it is more than an on-off choice.
inline const SETTINGS TX_8G_PCS_SETTINGS = {
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS8G_DIGI_TX_PROT_MODE, 1},               // "Bus Gen1"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS8G_DIGI_TX_PCS_BYPASS, 2},              // "Partial bypass"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS8G_DIGI_TX_PHASE_COMPENSATION_FIFO, 0}, // "Low latency"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS8G_DIGI_TX_BYTE_SERIALIZER, 1},         // "Double width"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS8G_DIGI_TX_EIGHTB_TENB_ENCODER, 1},     // "Single"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS8G_DIGI_TX_TX_BITSLIP, 0},              // "Off"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS8G_DIGI_TX_CTRL_PLANE_BONDING_CONSUMPTION,
     1}, // "Bundled master"
};
// The scrambler bypass is expected as the name "scrm_bypass_dis", although the other bypass
// attributes of this list give "Used" or "Bypassed".
inline const SETTINGS TX_10G_PCS_SETTINGS = {
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS10G_TX_CHNL_PROT_MODE, 1},              // "Packet lanes"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS10G_TX_CHNL_CTRL_PLANE_BONDING, 2},     // "Slave above"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS10G_TX_CHNL_WR_CLK_SEL, 1},             // "Transmitter clock"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS10G_TX_CHNL_GB_TX_IDWIDTH, 1},          // "40"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS10G_TX_CHNL_GB_TX_ODWIDTH, 4},          // "66"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS10G_TX_CHNL_TXFIFO_MODE, 2},            // "Register"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS10G_TX_CHNL_FRMGEN_BYPASS, 1},          // "Bypassed"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS10G_TX_CHNL_FRMGEN_MFRM_LENGTH, 0},     // "Default"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS10G_TX_CHNL_CRCGEN_BYPASS, 0},          // "Used"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS10G_TX_CHNL_ENC_64B66B_TXSM_BYPASS, 1}, // "Bypassed"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS10G_TX_CHNL_SCRM_BYPASS, 0},            // "scrm_bypass_dis"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS10G_TX_CHNL_SCRM_SEED, 1},              // "Programmed"
    {HOST_ATTR_ENUM, CGA_ENUM_HD_PCS10G_TX_CHNL_SCRM_MODE, 0},              // "Asynchronous"
};

// The label prefixes of levels 0 to 4.
inline std::string at(int level, const std::string &name)
{
    // Level 0 has no prefix; from level 1 on there are four spaces per level and then two dashes
    // and a space, so at(2, "Mode") is eight spaces followed by "-- Mode".
    static const char *const PREFIXES[] = {"", "    -- ", "        -- ", "            -- ",
                                           "                -- "};
    // The level indexes the array directly, so it must be from 0 to 4; a deeper level needs a new
    // prefix first.
    return PREFIXES[level] + name;
}

// Goes once at the top of an expected table, before the rows of the first block.
inline const CELLS HEADER = {"Name", ""};
// Closes a block in the PLL table, the last block included, so a test adds it after each PLL's
// rows.
inline const CELLS BLANK = {"", ""};

// The atoms of one first-kind receiver channel, ids from a base.
struct RX_CHANNEL
{
    // Eight ids in a row: base 100 gives the deserializer 100, the CDR PLL 103 and the reference
    // clock selection 107. Bases of two channels in one design must lie at least eight apart or
    // their atoms share ids.
    explicit RX_CHANNEL(uint32_t base)
        : deserializer(base), buffer(base + 1), head(base + 2), cdr_pll(base + 3),
          interface(base + 4), pcs_pma_interface(base + 5), pcs(base + 6), refclk_select(base + 7)
    {
    }
    uint32_t deserializer, buffer, head, cdr_pll, interface, pcs_pma_interface, pcs, refclk_select;
};

// The settings of a receiver channel's atoms and the kind of its PCS.
struct RX_CHANNEL_SETTINGS
{
    // Defaults match the expected rows. A test replaces a single list, for example with the result
    // of without, and leaves the others as they are.
    SETTINGS deserializer = RX_DESERIALIZER_SETTINGS;
    SETTINGS pll = CHANNEL_PLL_SETTINGS;
    SETTINGS interface = PPM_DETECTOR_SETTINGS;
    // Compared by content in rx_channel: exactly this string selects the 8G settings and ports,
    // and any other string selects the 10G ones.
    const char *pcs_kind = "hssi_8g_rx_pcs"; // or "hssi_10g_rx_pcs"
};

// The helpers below write into m_design, which the base class holds, so the order of calls is the
// order in which the design grows. An atom comes first and its further settings and connections
// after it.
class CvGxbTest : public gxb_panel_test::GxbPanelTest
{
  protected:
    // The family is chosen before the test body adds atoms; a test that needs several designs
    // calls start_over itself.
    void SetUp() override { use_family(CV_BASE, CV_INTERNAL); }

    // Adds to what the atom has and removes nothing, so an absent setting has to be left out of
    // the list beforehand, as without does.
    void give(uint32_t id, const SETTINGS &settings)
    {
        for (const SETTING &setting : settings)
            m_design.attribute(id, setting.kind, setting.attribute, setting.value);
    }
    void atom(uint32_t id, const char *kind, const std::string &name, const SETTINGS &settings = {})
    {
        // The atom is made before its name and settings because both are attached by its id.
        m_design.atom(id, 9300, {kind});
        m_design.name(id, name);
        give(id, settings);
    }
    // Sets one enumeration after a channel has been built, which spares a test from passing a
    // whole list.
    void set_enum(uint32_t id, int attribute, int value)
    {
        m_design.attribute(id, HOST_ATTR_ENUM, attribute, value);
    }
    // Takes whole megahertz: 125 is expected in the report as "125.000000 MHz", with six decimals.
    void set_mhz(uint32_t id, int attribute, int64_t mhz)
    {
        m_design.time_attribute(id, attribute, BIG_TIME(mhz, BIG_TIME::TU_MHZ));
    }
    // A CMU or CDR PLL with its settings: reference clock 125 MHz, output
    // clock 2500 MHz.
    void channel_pll(uint32_t id, const char *kind, const std::string &name,
                     const SETTINGS &settings = CHANNEL_PLL_SETTINGS)
    {
        // A list with a missing entry still leaves both clocks in place, because they are set
        // below and do not come from the list.
        atom(id, kind, name, settings);
        set_mhz(id, CGA_TIME_REFERENCE_CLOCK_FREQUENCY, 125);
        // The frequency is stored as given and not worked out from the counters, so changing the M
        // counter in the settings does not change the expected 2500 MHz.
        set_mhz(id, CGA_TIME_OUTPUT_CLOCK_FREQUENCY, 2500);
    }

    // Makes the atom of one kind an atom of another.
    void change_kind(uint32_t id, const char *from, const char *to)
    {
        // Taken by reference, so the new kind reaches the atom in the design; its id, name,
        // settings and connections are not touched here.
        CDB_ATOM_NODE &node = m_design.find_atom(id);
        // The old kind is switched off separately, since setting the new one is its own step;
        // without this the atom could still answer to the old kind. The caller must therefore name
        // the kind the atom has now.
        node.set_kind(static_cast<CDB_ATOM_KIND_ENUM>(cdb_atom_kind_by_name(from)), false);
        node.set_kind(static_cast<CDB_ATOM_KIND_ENUM>(cdb_atom_kind_by_name(to)));
    }

    // A first-kind receiver channel "top|ch<n>|...", every atom present
    // and connected.
    RX_CHANNEL rx_channel(uint32_t base, const std::string &n,
                          const RX_CHANNEL_SETTINGS &settings = RX_CHANNEL_SETTINGS())
    {
        const RX_CHANNEL ch(base);
        // The row functions take this same prefix, so channel "0" is checked with "top|ch0|" and
        // its deserializer is expected as "top|ch0|rx_deser".
        const std::string top = "top|ch" + n + "|";
        atom(ch.deserializer, "hssi_pma_rx_deser", top + "rx_deser", settings.deserializer);
        atom(ch.buffer, "hssi_pma_rx_buf", top + "rx_buf", RX_BUFFER_SETTINGS);
        // The head is a pin outside the channel's hierarchy, named "rx_serial_0" for channel "0".
        atom(ch.head, "pin", "rx_serial_" + n);
        channel_pll(ch.cdr_pll, "cmu_pll", top + "cdr_pll", settings.pll);
        atom(ch.interface, "hssi_common_pcs_pma_interface", top + "com_if", settings.interface);
        atom(ch.pcs_pma_interface, "hssi_rx_pcs_pma_interface", top + "rx_if");
        // Decides three things together: the settings list, the output port and the input port.
        // The text is compared through std::string because comparing two char pointers would
        // compare addresses.
        const bool is_8g = std::string(settings.pcs_kind) == "hssi_8g_rx_pcs";
        atom(ch.pcs, settings.pcs_kind, top + "rx_pcs",
             is_8g ? RX_8G_PCS_SETTINGS : RX_10G_PCS_SETTINGS);
        atom(ch.refclk_select, "cdr_refclk_select", top + "refclk_sel", REFCLK_SELECT_SETTINGS);
        // The arguments are the source atom with its output port, then the destination atom with
        // its input port. Data runs from head to buffer to CDR PLL to deserializer, so a search
        // from the deserializer finds the buffer through the PLL.
        m_design.connect(ch.cdr_pll, 6871, 0, ch.deserializer, 6766, 0);
        m_design.connect(ch.buffer, 4775, 0, ch.cdr_pll, 2895, 0);
        m_design.connect(ch.head, 1, 0, ch.buffer, 6335, 0);
        // The PLL also drives the common interface, which is how the PPM detector's atom is tied
        // to this channel.
        m_design.connect(ch.cdr_pll, 4256, 0, ch.interface, 3223, 0);
        m_design.connect(ch.deserializer, 7747, 0, ch.pcs_pma_interface, 6815, 0);
        // Both port numbers change with the kind of PCS: 7773 to 6505 for 8G, 10280 to 9258 for
        // 10G. Changing one end alone would leave a pair that belongs to neither.
        m_design.connect(ch.pcs_pma_interface, is_8g ? 7773 : 10280, 0, ch.pcs, is_8g ? 6505 : 9258,
                         0);
        // This connection supplies the "Reference Clock Selection" row; a test that leaves the
        // selection out passes an empty text to rx_pll_rows.
        m_design.connect(ch.refclk_select, 4510, 0, ch.cdr_pll, 3154, 0);
        return ch;
    }

    // A second-kind receiver channel: deserializer (base), buffer (base + 1),
    // channel head (base + 2) and CDR PLL (base + 3).
    void rx_kind_b_channel(uint32_t base, const std::string &n,
                           const SETTINGS &pll_settings = CHANNEL_PLL_SETTINGS)
    {
        // Another prefix than the first kind's, so channels of both kinds can share a number in
        // one design. Their ids must still not overlap, and this channel takes four.
        const std::string top = "top|kb" + n + "|";
        // The deserializer and buffer get no settings; in this channel the PLL alone carries any.
        atom(base, "rx_deserializer_kind_b", top + "rx_deser");
        atom(base + 1, "rx_buffer_kind_b", top + "rx_buf");
        atom(base + 2, "pin", "kb_serial_" + n);
        // Same settings and clocks as the first kind's PLL, but the atom's kind is "cdr_pll" where
        // the first kind uses "cmu_pll".
        channel_pll(base + 3, "cdr_pll", top + "cdr_pll", pll_settings);
        // The same chain of head, buffer, PLL and deserializer as in the first kind, with other
        // ports; the PLL's input 2895 and the head's output 1 are the same.
        m_design.connect(base + 3, 10240, 0, base, 9512, 0);
        m_design.connect(base + 1, 10269, 0, base + 3, 2895, 0);
        m_design.connect(base + 2, 1, 0, base + 1, 9549, 0);
    }
};

// The atoms of one first-kind transmitter channel, ids from a base.
struct TX_CHANNEL
{
    // Six ids in a row: base 200 gives the serializer 200, the clock divider 203 and the PCS 205.
    // Another channel's base must lie at least six away.
    explicit TX_CHANNEL(uint32_t base)
        : serializer(base), buffer(base + 1), head(base + 2), clock_divider(base + 3),
          pcs_pma_interface(base + 4), pcs(base + 5)
    {
    }
    uint32_t serializer, buffer, head, clock_divider, pcs_pma_interface, pcs;
};

// The settings of a transmitter channel's atoms and the kind of its PCS.
struct TX_CHANNEL_SETTINGS
{
    // The one list that can be changed from here; the buffer, the divider and the PCS take their
    // fixed lists.
    SETTINGS serializer = TX_SERIALIZER_SETTINGS;
    const char *pcs_kind = "hssi_8g_tx_pcs"; // or "hssi_10g_tx_pcs"
};

// The clock divider's inputs from PLLs and from the x6 and xN networks.
constexpr DB_INPUT_PORT_TYPE CGB_PLL_INPUTS[] = {6783, 6782, 6781, 9570, 9569, 6785};
// Inputs that feed does not reach, as it uses the PLL inputs above; a test connects these itself.
constexpr DB_INPUT_PORT_TYPE X6_UP = 6796, X6_DOWN = 6795, XN_UP = 6798, XN_DOWN = 6797;
constexpr DB_OUTPUT_PORT_TYPE CGB_NETWORK_OUTPUT = 7758, CGB_BONDING_OUTPUT = 7757;

// Receiver builders stay available through the base class, so a transmitter can be put beside a
// receiver in the same design.
class CvTxDesignTest : public CvGxbTest
{
  protected:
    // A clock divider "top|cgb<n>" with its settings, data rate 5000 Mbps.
    void clock_divider(uint32_t id, const std::string &n)
    {
        // The name lies directly under "top" and not under the transmitter's prefix;
        // clock_divider_rows builds the same name from n, so the two must change together.
        atom(id, "hssi_pma_tx_cgb", "top|cgb" + n, CLOCK_DIVIDER_SETTINGS);
        // A time attribute like the PLL clocks but in megabits per second, expected with two
        // decimals: 5000 becomes "5000.00 Mbps".
        m_design.time_attribute(id, CGA_TIME_DATA_RATE, BIG_TIME(5000, BIG_TIME::TU_MBPS));
    }
    // A first-kind transmitter channel "top|tx<n>|..." with its buffer, head,
    // clock divider "top|cgb<n>", PCS-PMA interface and PCS.
    TX_CHANNEL tx_channel(uint32_t base, const std::string &n,
                          const TX_CHANNEL_SETTINGS &settings = TX_CHANNEL_SETTINGS())
    {
        const TX_CHANNEL ch(base);
        const std::string top = "top|tx" + n + "|";
        atom(ch.serializer, "hssi_pma_tx_ser", top + "tx_ser", settings.serializer);
        atom(ch.buffer, "hssi_pma_tx_buf", top + "tx_buf", TX_BUFFER_SETTINGS);
        atom(ch.head, "pin", "tx_serial_" + n);
        // Made with the channel's number, so a test that adds a loose divider must give it another
        // number to keep the names apart.
        clock_divider(ch.clock_divider, n);
        atom(ch.pcs_pma_interface, "hssi_tx_pcs_pma_interface", top + "tx_if");
        const bool is_8g = std::string(settings.pcs_kind) == "hssi_8g_tx_pcs";
        atom(ch.pcs, settings.pcs_kind, top + "tx_pcs",
             is_8g ? TX_8G_PCS_SETTINGS : TX_10G_PCS_SETTINGS);
        // Connections run outwards, from serializer to buffer to head, the reverse of the
        // receiver. Port 4775 occurs as the output of several kinds of atom, so the number has
        // meaning only together with its atom.
        m_design.connect(ch.serializer, 4775, 0, ch.buffer, 6335, 0);
        m_design.connect(ch.buffer, 4775, 0, ch.head, 1, 0);
        // The divider clocks the serializer, but nothing drives the divider yet; a test adds the
        // PLL and joins the two with feed.
        m_design.connect(ch.clock_divider, 4191, 0, ch.serializer, 3075, 0);
        m_design.connect(ch.pcs_pma_interface, 7817, 0, ch.serializer, 6335, 0);
        // As in the receiver, both ends follow the kind of PCS: 4775 to 6825 for 8G, 9966 to 9580
        // for 10G.
        m_design.connect(ch.pcs, is_8g ? 4775 : 9966, 0, ch.pcs_pma_interface, is_8g ? 6825 : 9580,
                         0);
        return ch;
    }
    // A transmitter PLL "top|<name>" of the kind.
    void tx_pll(uint32_t id, const char *kind, const std::string &name)
    {
        // Gives the PLL a kind and a name but no settings or clocks, which suits the rows of
        // tx_pll_rows.
        atom(id, kind, "top|" + name);
    }
    // The PLL drives the clock divider's PLL input k (0 to 5).
    void feed(uint32_t pll, int output, uint32_t cgb_atom, int k)
    {
        // The index k must be from 0 to 5: 0 is input 6783, 3 is 9570 and 5 is 6785. The output
        // port is the caller's choice because it differs by kind of PLL; the PLL table test uses
        // 6872 for a CMU PLL and 10371 for an ATX PLL.
        m_design.connect(pll, output, 0, cgb_atom, CGB_PLL_INPUTS[k], 0);
    }
};

// The expected rows of the parts of a receiver block made by the fixture.
inline ROWS rx_deserializer_rows(const std::string &top, const std::string &data_rate)
{
    // The location is the unassigned text because the fixture assigns no place to its atoms; the
    // other row functions expect the same.
    ROWS rows = {{at(1, "Receiver Deserializer"), ""},
                 {at(2, "Name"), top + "rx_deser"},
                 {at(2, "Receiver Deserializer Location"), RDB_UNASSIGNED},
                 {at(2, "Mode"), "40"}};
    // An empty rate means the report has no such row. When present it stands between "Mode" and
    // "Auto Negotiation", so it cannot simply be added at the end.
    if (!data_rate.empty())
        rows.push_back({at(2, "Data Rate"), data_rate});
    // The deserializer's PMA direct setting is left out here, as its row belongs to the receiver
    // interface section.
    rows.insert(rows.end(), {{at(2, "Auto Negotiation"), "Off"},
                             {at(2, "Enable Bit Slip"), "True"},
                             {at(2, "Signal Detect Clock Enable"), "On"}});
    return rows;
}
inline ROWS rx_buffer_rows(const std::string &top)
{
    return {{at(1, "Receiver Buffer"), ""},
            {at(2, "Name"), top + "rx_buf"},
            {at(2, "Receiver Buffer Location"), RDB_UNASSIGNED},
            {at(2, "DC Gain"), "2"},
            {at(2, "AC Gain"), "3"},
            {at(2, "Termination"), "100 Ohms"},
            {at(2, "Equalization Bandwidth Selection"), "Half"},
            {at(2, "Serial Loopback"), "Off"},
            {at(2, "VCCELA Supply Voltage"), "0.85 V"}};
}
// Fits the default setting 0 of the deserializer; a test that changes it has to write its own
// rows.
inline const ROWS RX_INTERFACE_ROWS = {{at(1, "Receiver Interface"), ""},
                                       {at(2, "Receiver Data Source"), "PCS"}};
inline ROWS ppm_detector_rows(const std::string &top)
{
    return {
        {at(1, "HSSI Common PCS PMA Interface PPM Detector"), ""},
        {at(2, "Name"), top + "com_if"},
        {at(2, "HSSI Common PCS PMA Interface Location"), RDB_UNASSIGNED},
        {at(2, "PPM Threshold (+/-) for freqlock (ppmsel)"), "100 PPM"},
        {at(2, "Enable early detection of PPM violation after lock (ppm_deassert_early)"), "On"},
        {at(2, "Automatic Speed Negotiation (auto_speed_negotiation)"), "1"},
        {at(2, "PPM Counter Limit (ppm_counter_limit)"), "7"},
        {at(2, "PPM Detector Start cycle after eidle exit (ppm_detector_start_cycle)"), "3"}};
}
inline ROWS rx_standard_pcs_rows(const std::string &top)
{
    // The rows follow the order of RX_8G_PCS_SETTINGS, which makes it easy to check a value
    // against its text.
    return {{at(1, "Receiver Standard PCS"), ""},
            {at(2, "Name"), top + "rx_pcs"},
            {at(2, "Receiver Standard PCS Location"), RDB_UNASSIGNED},
            {at(2, "Protocol"), "Ethernet"},
            {at(2, "Hip Mode"), "en_hip"},
            {at(2, "PCS Low Latency Configuration"), "Off"},
            {at(2, "Word Aligner Mode"), "Sync state machine"},
            {at(2, "Run Length Check"), "On"},
            {at(2, "Deskew Mode"), "en_deskew"},
            {at(2, "Rate Match Mode"), "Ethernet"},
            {at(2, "8b10b Decoder"), "Single"},
            {at(2, "Byte Deserializer"), "Double width"},
            {at(2, "Byte Order Block Mode"), "Word aligned"},
            {at(2, "Phase Compensation FIFO Mode"), "Normal latency"}};
}
inline ROWS rx_10g_pcs_rows(const std::string &top)
{
    return {{at(1, "Receiver 10G PCS"), ""},
            {at(2, "Name"), top + "rx_pcs"},
            {at(2, "Receiver 10G PCS Location"), RDB_UNASSIGNED},
            {at(2, "Protocol"), "10G Ethernet"},
            {at(2, "Gearbox Input Data Width"), "50"},
            {at(2, "Gearbox Output Data Width"), "64"},
            {at(2, "Loopback Mode"), "Off"},
            {at(2, "Descrm Bypass Mode"), "Used"},
            {at(2, "Descrm Mode"), "Synchronous"},
            {at(2, "Frmsync Bypass Mode"), "Bypassed"},
            {at(2, "Frmsync Mfrm Length"), "Programmed"},
            {at(2, "Dec 64b66b Rxsm Bypass Mode"), "Used"},
            {at(2, "Receiver SM Bypass Mode"), "Bypassed"},
            {at(2, "CRCCHK Bypass Mode"), "Used"},
            {at(2, "Receiver FIFO Mode"), "Elastic"},
            {at(2, "Master Clock"), "Reference clock"},
            {at(2, "Read Clock"), "Core clock"}};
}
// The first kind's receiver PLL (a CMU PLL without a bandwidth assignment
// or range), with its reference clock selection when given.
inline ROWS rx_pll_rows(const std::string &top, const std::string &refclk_selection)
{
    // The type reads "CDR PLL" although the atom is a CMU PLL, because here it serves a receiver.
    // The feedback selection in the settings has no row in this section, but the PLL table shows
    // it as "PFD Feedback Source".
    ROWS rows = {{at(1, "Receiver PLL"), ""},
                 {at(2, "Name"), top + "cdr_pll"},
                 {at(2, "PLL Location"), RDB_UNASSIGNED},
                 {at(2, "PLL Type"), "CDR PLL"},
                 {at(2, "PLL Bandwidth Type"), "Auto (Medium)"},
                 {at(2, "PLL Bandwidth Range"), "N/A"},
                 {at(2, "Reference Clock Frequency"), "125.000000 MHz"},
                 {at(2, "Output Clock Frequency"), "2500.000000 MHz"},
                 {at(2, "L Counter PD Clock Disable"), "On"},
                 {at(2, "M Counter"), "20"},
                 {at(2, "PCIE Frequency Control"), "2.5 Gbps"},
                 {at(2, "PD L Counter"), "2"},
                 {at(2, "PFD L Counter"), "4"},
                 {at(2, "Powerdown"), "Off"},
                 {at(2, "Reference Clock Divider"), "1"},
                 {at(2, "Reverse Serial Loopback"), "Off"}};
    if (!refclk_selection.empty())
        rows.push_back({at(2, "Reference Clock Selection"), refclk_selection});
    return rows;
}

inline void append(ROWS &rows, const ROWS &more)
{
    // The two arguments must be different vectors, since a vector may not insert a range of its
    // own elements.
    rows.insert(rows.end(), more.begin(), more.end());
}
} // namespace cv_gxb_test

namespace cv_gxb_test
{
// The expected rows of a transmitter block made by the fixture.
inline ROWS tx_serializer_rows(const std::string &top)
{
    return {{at(1, "Transmitter Serializer"), ""},
            {at(2, "Name"), top + "tx_ser"},
            {at(2, "Transmitter Serializer Location"), RDB_UNASSIGNED},
            {at(2, "Serializer Loopback"), "Off"},
            {at(2, "Pre Tap Enable"), "On"},
            {at(2, "Post Tap 1 Enable"), "On"},
            {at(2, "Post Tap 2 Enable"), "Off"},
            {at(2, "Auto Negotiation"), "On"},
            {at(2, "Mode"), "20"}};
}
// The rows of one clock divider "top|cgb<n>" after the heading, with the
// count rows and the central divider between.
inline ROWS clock_divider_rows(const std::string &n, const std::string &role,
                               const ROWS &counts = {}, const std::string &central = "")
{
    // The divider's full name is itself the heading at level 2, so its details stand one level
    // deeper than those of other blocks.
    ROWS rows = {{at(2, "top|cgb" + n), ""},
                 {at(3, "Location"), RDB_UNASSIGNED},
                 {at(3, "Clock Divider Type"), role}};
    // Lines counting other dividers go straight after the role; the empty default adds nothing, as
    // in the PLL table tests.
    append(rows, counts);
    append(rows, {{at(3, "Auto Negotiation"), "Off"},
                  {at(3, "Mode"), "10"},
                  {at(3, "x1 Clock Source"), "LC PLL top"},
                  {at(3, "x1 Div M Selection"), "2"},
                  {at(3, "xN Clock Source"), "x6 clock"}});
    // One level below the "xN Clock Source" row it follows; the data rate after it returns to
    // level 3.
    if (!central.empty())
        rows.push_back({at(4, "Central Clock Divider"), central});
    rows.push_back({at(3, "Data Rate"), "5000.00 Mbps"});
    return rows;
}
inline ROWS tx_buffer_rows(const std::string &top)
{
    return {{at(1, "Transmitter Buffer"), ""},
            {at(2, "Name"), top + "tx_buf"},
            {at(2, "Transmitter Buffer Location"), RDB_UNASSIGNED},
            {at(2, "Pre-emphasis Switching Control Pre Tap"), "1"},
            {at(2, "VOD Switching Control Main Tap"), "30"},
            {at(2, "Pre-emphasis Switching Control First Posttap"), "5"},
            {at(2, "Pre-emphasis Switching Control Second Posttap"), "0"},
            {at(2, "Termination"), "85 Ohms"},
            {at(2, "Slew Rate Control"), "4"},
            {at(2, "Sig Inv Pre Tap"), "Off"},
            {at(2, "Sig Inv Second Tap"), "On"},
            {at(2, "RX Det"), "0"},
            {at(2, "RX Det Output"), "On"}};
}
// Fits the serializer's default PMA direct value of 1.
inline const ROWS TX_INTERFACE_ROWS = {{at(1, "Transmitter PMA Interface"), ""},
                                       {at(2, "Transmitter Data Source"), "Core"}};
inline ROWS tx_standard_pcs_rows(const std::string &top)
{
    return {{at(1, "Transmitter Standard PCS"), ""},
            {at(2, "Name"), top + "tx_pcs"},
            {at(2, "Transmitter Standard PCS Location"), RDB_UNASSIGNED},
            {at(2, "Protocol"), "Bus Gen1"},
            {at(2, "PCS Low Latency Configuration"), "Partial bypass"},
            {at(2, "Phase Compensation FIFO"), "Low latency"},
            {at(2, "Byte Serializer"), "Double width"},
            {at(2, "8b10b Encoder"), "Single"},
            {at(2, "Transmitter Bitslip"), "Off"},
            {at(2, "Control Plane Bonding Consumption"), "Bundled master"}};
}
inline ROWS tx_10g_pcs_rows(const std::string &top)
{
    // Labels and values are compared as whole texts, so these must stay exactly as the report
    // writes them, including "scrm_bypass_dis".
    return {{at(1, "Transmitter 10G PCS"), ""},
            {at(2, "Name"), top + "tx_pcs"},
            {at(2, "Transmitter 10G PCS Location"), RDB_UNASSIGNED},
            {at(2, "Protocol"), "Packet lanes"},
            {at(2, "Control Plane Bonding"), "Slave above"},
            {at(2, "Write Clock"), "Transmitter clock"},
            {at(2, "Gearbox Input Data Width"), "40"},
            {at(2, "Gearbox Output Data Width"), "66"},
            {at(2, "Transmitter FIFO Mode"), "Register"},
            {at(2, "Frmgen Bypass Mode"), "Bypassed"},
            {at(2, "Frmgen Mfrm Length"), "Default"},
            {at(2, "CRCGEN Bypass Mode"), "Used"},
            {at(2, "Enc 64b66b Txsm Bypass Mode"), "Bypassed"},
            {at(2, "Scrm Bbypass Mode"), "scrm_bypass_dis"},
            {at(2, "Scrm Seed Mode"), "Programmed"},
            {at(2, "Scrm Mode"), "Asynchronous"}};
}
// A transmitter PLL section of a PLL "top|<name>" without a bandwidth
// assignment: the automatic bandwidth of its kind and no range.
inline ROWS tx_pll_rows(const std::string &name, const std::string &type,
                        const std::string &bandwidth)
{
    // The caller passes the type and the bandwidth text because both depend on the kind of PLL:
    // the PLL table, for one, expects "Auto (Medium)" for a CMU PLL and "Auto (Low)" for an ATX
    // PLL.
    return {{at(1, "Transmitter PLL"), ""},           {at(2, "Name"), "top|" + name},
            {at(2, "PLL Location"), RDB_UNASSIGNED},  {at(2, "PLL Type"), type},
            {at(2, "PLL Bandwidth Type"), bandwidth}, {at(2, "PLL Bandwidth Range"), "N/A"}};
}
} // namespace cv_gxb_test
