// Panels 30 and 31, the LVDS receiver and transmitter package-skew
// compensation tables. For each PLL or PLL LVDS-output atom that clocks LVDS
// channels, every channel is listed with its package pin and the board trace
// delay to add so that the pin's package delay matches the package's slowest
// pin (averaged over the parts of the migration chain); each group closes
// with the estimated shrink of the worst pin-delay difference between its
// channels. A first pass takes the channels on the clock fan-out itself, a
// second those behind clock buffers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "clocking/rpt_lvds_navigation.h"
#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "collector/rpt_table_builders.h"
#include "host/big_time.h"
#include "host/cdb.h"
#include "host/cfg.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/cut_pll.h"
#include "host/dev.h"
#include "host/dev_migration.h"
#include "host/gen.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "host/services.h"

namespace
{
// Clock outputs of the clock sources and of clock buffers.
const DB_OUTPUT_PORT_TYPE PLL_CLOCK_OUTPUT = 22;
const DB_OUTPUT_PORT_TYPE PLL_LVDS_OUTPUT_CLOCK = 4356;
const DB_OUTPUT_PORT_TYPE CLKBUF_OUTPUT = 22;
// The DPA atom's transmitter and receiver clock inputs.
const DB_INPUT_PORT_TYPE SERDES_DPA_TX_CLOCK = 3366;
const DB_INPUT_PORT_TYPE SERDES_DPA_RX_CLOCK = 3367;
// Clock inputs whose source gives the channel's clock period (69 wins).
const DB_INPUT_PORT_TYPE LVDS_CLOCK_INPUT = 33;
const DB_INPUT_PORT_TYPE LVDS_ALTERNATE_CLOCK_INPUT = 69;
// The PLL LVDS-output atom's input from its output counter.
const DB_INPUT_PORT_TYPE PLL_LVDS_OUTPUT_COUNTER_INPUT = 3309;
// The reference-clock select's clock inputs.
const DB_INPUT_PORT_TYPE REFCLK_SELECT_CLOCK_INPUT = 3298;
// Data ports of the I/O paths behind clock buffers.
const DB_INPUT_PORT_TYPE IO_INPUT_PATH_DATA_IN = 19;
const DB_OUTPUT_PORT_TYPE IO_OUTPUT_PATH_DATA_OUT = 3;
const DB_INPUT_PORT_TYPE IO_OUTPUT_PATH_CLOCK_USAGE = 579;
// Input ports that lead to a receiver channel's pin, in the order tried.
const DB_INPUT_PORT_TYPE RX_PIN_INPUTS[] = {19, 3375, 6881, 7};
// Output ports that lead to a transmitter channel's pin: 114 first, then
// the first of the others.
const DB_OUTPUT_PORT_TYPE TX_PIN_OUTPUT_PREFERRED = 114;
const DB_OUTPUT_PORT_TYPE TX_PIN_OUTPUTS[] = {3, 4604, 7845};

// A receiver that uses DPA (the flag reads false when the atom lacks it).
const CGA_BOOL_DATA_ENUM CGA_BOOL_RX_USES_DPA = 36;

// PLL types whose real output clock period is the channel's clock period.
bool pll_has_real_output_clock_period(int atom_type)
{
    return atom_type == 262 || atom_type == 184 || atom_type == 106;
}
// The answer of the PLL utilities when they have no value.
const int PLL_NO_VALUE = -2147483647;

// Channels whose clock period is at most this many delay units make no row
// when a PLL clocks them directly.
const int32_t LVDS_PERIOD_THRESHOLD = 840;

// Package pin datum 9: the pin's package trace delay in ps; pad datum 1:
// the package pin bonded to the pad (-1: none).
const int DEV_PIN_INT_PACKAGE_DELAY = 9;
const int DEV_PAD_INT_PACKAGE_PIN = 1;

const char *const SKEW_UNIT = "ps";

enum PKG_SKEW_DIRECTION
{
    PKG_SKEW_RX,
    PKG_SKEW_TX
};

// The skew accumulators every row computation of a group updates.
struct PKG_SKEW_TOTALS
{
    int32_t max_skew = 0;
    int32_t min_skew = 0;
    int32_t max_residual_skew = 0;
    int32_t min_residual_skew = 0;
    int32_t ref_pin_delay = 0;
    int32_t ref_compensated_delay = 0;
};

// The pin of a channel: its name ("--" when none) and location index.
struct CHANNEL_PIN
{
    std::string name = "--";
    uint32_t location_index = 0;
    bool found = false;
};

// 32-bit two's-complement arithmetic without overflow traps.
int32_t wrap32(int64_t value)
{
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}
int32_t abs32(int32_t value) { return wrap32(value < 0 ? -static_cast<int64_t>(value) : value); }

std::string ps_text(int32_t value) { return gen_itoa(value, 10) + SKEW_UNIT; }

void set_pin(CHANNEL_PIN &pin, const CDB_ATOM_NODE *pin_atom)
{
    pin.name = pin_atom->get_string_hpath();
    pin.location_index = pin_atom->get_location_index();
    pin.found = true;
}

// ---- device data ---------------------------------------------------------------

// The parts of the current device's migration chain; none when the device
// has no migration information (a device that migrates nowhere).
std::vector<DEV_PART_ENUM> get_migration_chain_parts()
{
    const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    RPT_ASSERT(device != 0);
    const DEV_MIGRATION_INFO *mig_info = device->get_migration_info();
    if (!mig_info)
        return std::vector<DEV_PART_ENUM>();
    return mig_info->get_part_enum_list_in_migration_chain();
}

int32_t count_migration_chain_parts()
{
    return static_cast<int32_t>(get_migration_chain_parts().size());
}

// The largest package delay of the package's pins; 0 without any.
int32_t max_pkg_pin_data(const DEV_PKG_INFO *package)
{
    int32_t result = 0;
    const int pins = package ? package->get_number_of_pins() : 0;
    for (int pin = 0; pin < pins; ++pin)
    {
        const uint32_t id = static_cast<uint32_t>(pin);
        if (!package->is_valid_pin_int_enum(id, DEV_PIN_INT_PACKAGE_DELAY))
            continue;
        const int32_t value = package->get_pin_int_data(id, DEV_PIN_INT_PACKAGE_DELAY);
        result = (result == 0 || value > result) ? value : result;
    }
    return result;
}

// The delay of the package pin; 0 for a package that has no such pin or no
// package at all.
int32_t pin_package_delay(const DEV_PKG_INFO *package, uint32_t pin)
{
    return package ? package->get_pin_int_data(pin, DEV_PIN_INT_PACKAGE_DELAY) : 0;
}

// The packages a row's addition is taken over, with their largest pin
// delays, gathered once per table: the current device's package and the
// package of each position of the migration chain (the migration part of
// that position; none past the last migration part, which then counts as a
// package without delays).
struct PKG_DELAY_SOURCES
{
    const DEV_PKG_INFO *package = nullptr;
    int32_t package_max = 0;
    std::vector<const DEV_PKG_INFO *> chain_packages;
    std::vector<int32_t> chain_maxima;

    PKG_DELAY_SOURCES()
    {
        const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
        RPT_ASSERT(device != 0);
        package = device->get_pkg_info();
        package_max = max_pkg_pin_data(package);
        const int32_t parts = count_migration_chain_parts();
        const DEV_MIGRATION_INFO *mig_info = device->get_migration_info();
        for (int32_t i = 0; i < parts; ++i)
        {
            const DEV_PKG_INFO *chain_package = mig_info->get_pkg_info_of(i);
            chain_packages.push_back(chain_package);
            chain_maxima.push_back(max_pkg_pin_data(chain_package));
        }
    }
};

// Whether the current device's package pins carry different delays.
bool pkg_pin_data_varies()
{
    const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    const DEV_PKG_INFO *package = device ? device->get_pkg_info() : nullptr;
    if (!package)
        return false;
    bool have_first = false;
    int32_t first = 0;
    const int pins = package->get_number_of_pins();
    for (int pin = 0; pin < pins; ++pin)
    {
        const uint32_t id = static_cast<uint32_t>(pin);
        if (!package->is_valid_pin_int_enum(id, DEV_PIN_INT_PACKAGE_DELAY))
            continue;
        const int32_t value = package->get_pin_int_data(id, DEV_PIN_INT_PACKAGE_DELAY);
        if (!have_first)
        {
            have_first = true;
            first = value;
        }
        else if (value != first)
        {
            return true;
        }
    }
    return false;
}

// ---- clock period ----------------------------------------------------------------

// The driving output term of the atom's clock input of that port.
const CDB_ATOM_OTERM *clock_input_source(const CDB_ATOM_NODE *atom, DB_INPUT_PORT_TYPE port)
{
    const CDB_ATOM_ITERM *iterm = atom->get_input_term_by_type(port, 0);
    RPT_ASSERT(iterm);
    const CDB_ATOM_OTERM *oterm = iterm->get_source();
    RPT_ASSERT(oterm != 0);
    return oterm;
}

BIG_TIME get_lvds_clock_period(const CDB_ATOM_NODE *atom)
{
    BIG_TIME period(static_cast<int64_t>(0));
    const CDB_ATOM_OTERM *oterm = nullptr;
    if (atom->has_input_port(LVDS_CLOCK_INPUT))
        oterm = clock_input_source(atom, LVDS_CLOCK_INPUT);
    if (atom->has_input_port(LVDS_ALTERNATE_CLOCK_INPUT))
        oterm = clock_input_source(atom, LVDS_ALTERNATE_CLOCK_INPUT);
    const CDB_ATOM_NODE *source_atom = oterm ? oterm->get_my_node() : nullptr;
    RPT_ASSERT(source_atom != 0);

    if (source_atom->is_pll())
    {
        if (pll_has_real_output_clock_period(source_atom->get_atom_type()))
            return CUT_PLL_UTIL::get_real_output_clock_period_big_time(
                source_atom, oterm->get_port_type(), oterm->get_literal_index(), PLL_NO_VALUE);
        return BIG_TIME(CUT_PLL_UTIL::get_nominal_vco_period(source_atom, PLL_NO_VALUE));
    }
    if (source_atom->is_pll_lvds_output())
    {
        const CDB_ATOM_ITERM *counter_in =
            source_atom->get_input_term_by_type(PLL_LVDS_OUTPUT_COUNTER_INPUT, 0);
        const CDB_ATOM_OTERM *counter_out = counter_in ? counter_in->get_source() : nullptr;
        const CDB_ATOM_NODE *counter = counter_out ? counter_out->get_my_node() : nullptr;
        if (counter && counter->is_pll_output_counter())
        {
            BIG_TIME frequency;
            cga_current_interface()->get_time_data(counter, CGA_TIME_OUTPUT_CLOCK_FREQUENCY,
                                                   &frequency);
            period = BIG_TIME(frequency.convert_to_tsm_delay());
        }
    }
    return period;
}

// Whether the clock that feeds the atom is slow enough for compensation; a
// clock buffer's period counts twice.
bool exceeds_lvds_period_threshold(const CDB_ATOM_NODE *atom)
{
    int32_t delay = wrap32(get_lvds_clock_period(atom).convert_to_tsm_delay());
    if (atom->is_clkbuf())
        delay = wrap32(2 * static_cast<int64_t>(delay));
    return delay > LVDS_PERIOD_THRESHOLD;
}

// ---- channel pins ------------------------------------------------------------------

CHANNEL_PIN get_tx_channel_pin_name(const CDB_ATOM_NODE *atom)
{
    const CDB_ATOM_OTERM *oterm = nullptr;
    if (atom->has_output_port(TX_PIN_OUTPUT_PREFERRED))
    {
        oterm = atom->get_output_term_by_type(TX_PIN_OUTPUT_PREFERRED, 0);
    }
    else
    {
        for (DB_OUTPUT_PORT_TYPE port : TX_PIN_OUTPUTS)
        {
            if (atom->has_output_port(port))
            {
                oterm = atom->get_output_term_by_type(port, 0);
                break;
            }
        }
    }
    RPT_ASSERT(oterm != 0);

    CHANNEL_PIN pin;
    if (!oterm->has_fanout())
        return pin;
    for (CDB_ATOM_OTERM::FANOUT_ITERATOR it = oterm->begin_iterm_fanout();
         it != oterm->end_iterm_fanout(); ++it)
    {
        const CDB_ATOM_ITERM *iterm = *it;
        RPT_ASSERT(iterm);
        const CDB_ATOM_NODE *fanout_node = iterm->get_my_node();
        RPT_ASSERT(fanout_node);
        if (fanout_node->is_io_obuf())
        {
            fanout_node = CUT_ATOM_IO::get_pad_from_buffer(fanout_node, true);
            RPT_ASSERT(fanout_node);
        }
        if (fanout_node->is_pin())
            set_pin(pin, fanout_node);
    }
    return pin;
}

// The reference-clock select atom behind a PLL LVDS-output atom.
const CDB_ATOM_NODE *refclk_select_of(const CDB_ATOM_NODE *atom)
{
    const CDB_ATOM_NODE *pll_refclk_select_atom = get_fractional_pll_refclk_select(
        get_output_counter_fractional_pll(get_pll_lvds_output_counter(atom)));
    RPT_ASSERT(pll_refclk_select_atom != NULL);
    const int type = pll_refclk_select_atom->get_atom_type();
    if (type != 779 && type != 562 && type != 621)
        RPT_INTERNAL_ERROR(
            "pll_refclk_select_atom->get_atom_type() == CDB_ATOM_CORVANEV_PLL_REFCLK_SELECT_ENUM || "
            "pll_refclk_select_atom->get_atom_type() == CDB_ATOM_PHOLANV_PLL_REFCLK_SELECT_ENUM || "
            "pll_refclk_select_atom->get_atom_type() == CDB_ATOM_TESSARYV_PLL_REFCLK_SELECT_ENUM");
    return pll_refclk_select_atom;
}

CHANNEL_PIN get_rx_channel_pin_name(const CDB_ATOM_NODE *atom)
{
    const CDB_ATOM_ITERM *iterm = nullptr;
    bool found_port = false;
    for (DB_INPUT_PORT_TYPE port : RX_PIN_INPUTS)
    {
        if (atom->has_input_port(port))
        {
            iterm = atom->get_input_term_by_type(port, 0);
            found_port = true;
            break;
        }
    }
    if (!found_port && atom->has_input_port(PLL_LVDS_OUTPUT_COUNTER_INPUT))
    {
        const CDB_ATOM_NODE *select = refclk_select_of(atom);
        const int size = CUT_PLL_UTIL::get_input_port_size(select, REFCLK_SELECT_CLOCK_INPUT);
        for (int index = 0; index < size; ++index)
        {
            const CDB_ATOM_ITERM *candidate =
                select->get_input_term_by_type(REFCLK_SELECT_CLOCK_INPUT, index);
            if (cdb_is_connected(candidate))
            {
                iterm = candidate;
                break;
            }
        }
    }

    CHANNEL_PIN pin;
    if (!iterm || !iterm->is_connected() || iterm->is_vcc_or_gnd())
        return pin;
    const CDB_ATOM_OTERM *oterm = iterm->get_source();
    RPT_ASSERT(oterm);
    const CDB_ATOM_NODE *source_atom = oterm->get_my_node();
    RPT_ASSERT(source_atom);
    if (source_atom->is_io_ibuf())
    {
        source_atom = CUT_ATOM_IO::get_pad_from_buffer(source_atom, true);
        RPT_ASSERT(source_atom);
    }
    if (source_atom->is_pin())
        set_pin(pin, source_atom);
    return pin;
}

// ---- rows ----------------------------------------------------------------------------

std::vector<std::string> format_package_skew_row(int32_t max_skew, int32_t min_skew,
                                                 int32_t max_residual_skew,
                                                 int32_t min_residual_skew,
                                                 const std::string &unit)
{
    const int32_t reduction =
        wrap32(static_cast<int64_t>(wrap32(static_cast<int64_t>(max_skew) - min_skew)) -
               wrap32(static_cast<int64_t>(max_residual_skew) - min_residual_skew));
    return {" ", " ", " ", gen_itoa(reduction, 10) + unit};
}

// Adds the row of one channel (or of the receiver's clock) and folds its
// delays into the totals. A channel without a pin has no package data: its
// row recommends 0ps and leaves the totals alone, as one whose pad has no
// package pin.
RDB_TABLE_OBJECT *add_package_skew_rows(const CDB_ATOM_NODE *atom,
                                        const CDB_ATOM_NODE *ref_tccs_node,
                                        RDB_TABLE_OBJECT *table, PKG_SKEW_DIRECTION direction,
                                        const PKG_DELAY_SOURCES &packages,
                                        PKG_SKEW_TOTALS &totals)
{
    if (ref_tccs_node == nullptr)
        RPT_INTERNAL_ERROR("ref_tccs_node !=0");
    const CHANNEL_PIN pin = direction == PKG_SKEW_RX ? get_rx_channel_pin_name(atom)
                                                      : get_tx_channel_pin_name(atom);

    const DEV_DEVICE *device_tmp = DMGR_UTILITY::get_current_device();
    RPT_ASSERT(device_tmp != 0);
    const DEV_PAD_INFO *pad_info = device_tmp->get_pad_info();
    RPT_ASSERT(pad_info != 0);

    int32_t value = 0;
    const DEV_PAD *pad = pin.found ? pad_info->get_pad_by_global_id(pin.location_index) : nullptr;
    if (pad && pad->is_valid_int_enum(DEV_PAD_INT_PACKAGE_PIN) &&
        pad->get_int_data(DEV_PAD_INT_PACKAGE_PIN) != -1)
    {
        const uint32_t package_pin =
            static_cast<uint32_t>(pad->get_int_data(DEV_PAD_INT_PACKAGE_PIN));
        int32_t delay = pin_package_delay(packages.package, package_pin);
        value = wrap32(static_cast<int64_t>(packages.package_max) - delay);

        const size_t parts = packages.chain_packages.size();
        if (parts > 0)
        {
            int32_t sum = 0;
            for (size_t i = 0; i < parts; ++i)
            {
                delay = pin_package_delay(packages.chain_packages[i], package_pin);
                sum = wrap32(static_cast<int64_t>(sum) +
                             wrap32(static_cast<int64_t>(packages.chain_maxima[i]) - delay));
            }
            value = sum / static_cast<int32_t>(parts);
        }
        const int32_t compensated = wrap32(static_cast<int64_t>(value) + delay);

        if (atom == ref_tccs_node)
        {
            totals.ref_pin_delay = delay;
            totals.ref_compensated_delay = compensated;
        }
        else
        {
            const int32_t skew = abs32(wrap32(static_cast<int64_t>(totals.ref_pin_delay) - delay));
            const int32_t residual =
                abs32(wrap32(static_cast<int64_t>(totals.ref_compensated_delay) - compensated));
            totals.max_skew = skew > totals.max_skew ? skew : totals.max_skew;
            totals.min_skew = skew < totals.min_skew ? skew : totals.min_skew;
            totals.max_residual_skew =
                residual > totals.max_residual_skew ? residual : totals.max_residual_skew;
            totals.min_residual_skew =
                residual < totals.min_residual_skew ? residual : totals.min_residual_skew;
        }
    }

    table->add_row(
        make_string_row({CUT_RPT_UTILITY::get_atom_name(atom), pin.name, ps_text(value), " "}));
    return table;
}

// ---- groups ----------------------------------------------------------------------------

struct PKG_SKEW_GROUP
{
    int32_t channel_count = 0;
    const CDB_ATOM_NODE *ref_tccs_node = nullptr;
    bool made_row = false;
};

class PKG_SKEW_TABLE_BUILDER
{
public:
    PKG_SKEW_TABLE_BUILDER(RDB_TABLE_OBJECT *table, PKG_SKEW_DIRECTION direction,
                           DEV_FAMILY_ENUM internal_family)
        : m_table(table), m_direction(direction), m_internal_family(internal_family)
    {
    }

    // One group per clock source; first_pass chooses the channel rules.
    void add_group(const CDB_ATOM_NODE *source, bool first_pass)
    {
        // Each summary row reports its own group: the totals start afresh.
        m_totals = PKG_SKEW_TOTALS();
        PKG_SKEW_GROUP group;
        const bool source_is_pll = source->is_pll();
        const CDB_ATOM_OTERM *clock = source->get_output_term_by_type(
            source_is_pll ? PLL_CLOCK_OUTPUT : PLL_LVDS_OUTPUT_CLOCK, 0);
        if (!clock || !clock->has_fanout())
            return;
        const CDB_ATOM_ITERM *clk_iterm_iter = *clock->begin_iterm_fanout();
        RPT_ASSERT(clk_iterm_iter != 0);
        for (; clk_iterm_iter; clk_iterm_iter = clk_iterm_iter->get_next_fanout())
        {
            if (first_pass)
                visit_channel(group, clk_iterm_iter, source_is_pll);
            else
                visit_clock_buffer(group, clk_iterm_iter->get_my_node(), source_is_pll);
        }
        if (!group.made_row)
            return;

        if (m_direction == PKG_SKEW_RX)
            add_package_skew_rows(source, group.ref_tccs_node, m_table, m_direction, m_packages,
                                  m_totals);
        const int32_t limit = m_direction == PKG_SKEW_RX ? 1 : 2;
        if (!first_pass || group.channel_count > limit)
            m_table->add_row(make_string_row(format_package_skew_row(
                m_totals.max_skew, m_totals.min_skew, m_totals.max_residual_skew,
                m_totals.min_residual_skew, SKEW_UNIT)));
        else
            m_table->add_row(make_string_row({" ", " ", " ", "-"}));
    }

private:
    void add_row(PKG_SKEW_GROUP &group, const CDB_ATOM_NODE *channel)
    {
        if (!group.ref_tccs_node)
            group.ref_tccs_node = channel;
        add_package_skew_rows(channel, group.ref_tccs_node, m_table, m_direction, m_packages,
                              m_totals);
        group.made_row = true;
    }

    static bool rx_uses_dpa(const CDB_ATOM_NODE *atom)
    {
        bool uses_dpa = false;
        cga_current_interface()->get_bool_data(atom, CGA_BOOL_RX_USES_DPA, &uses_dpa);
        return uses_dpa;
    }

    static int dpa_mode(const CDB_ATOM_NODE *fanout_atom)
    {
        ZTL_ENUM_TYPE<CDB_ATOM_SERDES_DPA_MODE_ENUM> autil_dpa_mode;
        if (!cga_current_interface()->get_enum_data(fanout_atom, CGA_ENUM_SERDES_DPA_MODE,
                                                    &autil_dpa_mode))
            RPT_INTERNAL_ERROR("cga_interface->get_enum_data(fanout_atom, "
                               "CGA_ENUM_SERDES_DPA_MODE, &autil_dpa_mode)");
        return static_cast<int>(autil_dpa_mode.get_value());
    }

    static int fifo_mode(const CDB_ATOM_NODE *fanout_atom)
    {
        ZTL_ENUM_TYPE<CDB_A_RB_FIFO_MODE_ENUM> autil_fifo_mode;
        if (!cga_current_interface()->get_enum_data(fanout_atom, CGA_ENUM_A_RB_FIFO_MODE,
                                                    &autil_fifo_mode))
            RPT_INTERNAL_ERROR("cga_interface->get_enum_data(fanout_atom, "
                               "CGA_ENUM_A_RB_FIFO_MODE, &autil_fifo_mode)");
        return static_cast<int>(autil_fifo_mode.get_value());
    }

    // First pass: a channel on the source's clock fan-out.
    void visit_channel(PKG_SKEW_GROUP &group, const CDB_ATOM_ITERM *iterm, bool source_is_pll)
    {
        const CDB_ATOM_NODE *fanout_atom = iterm->get_my_node();
        if (!fanout_atom)
            return;
        const bool rx = m_direction == PKG_SKEW_RX;
        if (source_is_pll)
        {
            if (rx ? !fanout_atom->is_lvds_rx() : !fanout_atom->is_lvds_tx())
                return;
            ++group.channel_count;
            if (exceeds_lvds_period_threshold(fanout_atom) && (!rx || !rx_uses_dpa(fanout_atom)))
                add_row(group, fanout_atom);
            return;
        }

        if (rx ? fanout_atom->is_lvds_rx() : fanout_atom->is_lvds_tx())
        {
            ++group.channel_count;
            const bool make = rx ? !rx_uses_dpa(fanout_atom)
                                 : (m_internal_family == 48 || m_internal_family == 9);
            if (make)
                add_row(group, fanout_atom);
            return;
        }
        if (fanout_atom->is_serdes_dpa() &&
            iterm->get_port_type() == (rx ? SERDES_DPA_RX_CLOCK : SERDES_DPA_TX_CLOCK))
        {
            const int mode = dpa_mode(fanout_atom);
            if (rx ? (mode == 1 || mode == 2) : (mode == 0 || mode == 2))
            {
                ++group.channel_count;
                if (!rx || !rx_uses_dpa(fanout_atom))
                    add_row(group, fanout_atom);
                return;
            }
        }
        if (fanout_atom->is_io_serdes() && fifo_mode(fanout_atom) == (rx ? 2 : 4))
        {
            ++group.channel_count;
            add_row(group, fanout_atom);
        }
    }

    // Second pass: the I/O paths behind a clock buffer of the source.
    void visit_clock_buffer(PKG_SKEW_GROUP &group, const CDB_ATOM_NODE *clkbuf,
                            bool source_is_pll)
    {
        if (!clkbuf || !clkbuf->is_clkbuf())
            return;
        const CDB_ATOM_OTERM *clkbuf_out = clkbuf->get_output_term_by_type(CLKBUF_OUTPUT, 0);
        if (!cdb_is_connected(clkbuf_out))
            return;
        if (source_is_pll && !exceeds_lvds_period_threshold(clkbuf))
            return;

        if (m_direction == PKG_SKEW_RX)
        {
            const CDB_ATOM_ITERM *first = clkbuf_out->get_first_fanout();
            const CDB_ATOM_NODE *dest_atom = first ? first->get_my_node() : nullptr;
            if (dest_atom && dest_atom->is_io_input_path_kind() &&
                dest_atom->has_input_port(IO_INPUT_PATH_DATA_IN))
                add_row(group, dest_atom);
            return;
        }

        for (CDB_ATOM_OTERM::FANOUT_ITERATOR it = clkbuf_out->begin_iterm_fanout();
             it != clkbuf_out->end_iterm_fanout(); ++it)
        {
            const CDB_ATOM_NODE *dest_atom = (*it)->get_my_node();
            RPT_ASSERT(dest_atom != 0);
            if (!dest_atom->is_io_output_path_kind() ||
                !dest_atom->has_output_port(IO_OUTPUT_PATH_DATA_OUT) ||
                !(*it)->is_used_as(IO_OUTPUT_PATH_CLOCK_USAGE))
                continue;
            const CDB_ATOM_OTERM *data_out =
                dest_atom->get_output_term_by_type(IO_OUTPUT_PATH_DATA_OUT, 0);
            if (!data_out)
                continue;
            const CDB_ATOM_ITERM *next = data_out->get_first_fanout();
            const CDB_ATOM_NODE *next_atom = next ? next->get_my_node() : nullptr;
            add_row(group, next_atom && next_atom->is_pseudo_diff_out() ? next_atom : dest_atom);
        }
    }

    RDB_TABLE_OBJECT *m_table;
    PKG_SKEW_DIRECTION m_direction;
    DEV_FAMILY_ENUM m_internal_family;
    PKG_DELAY_SOURCES m_packages;
    PKG_SKEW_TOTALS m_totals;
};

// Without package delays that differ (and without the switch for
// preliminary delays) the table only says that no delays are available.
void replace_by_message_when_no_pin_delays(RDB_TABLE_OBJECT *table)
{
    if (table->get_number_of_rows() <= 1 || pkg_pin_data_varies() ||
        cfg_is_on("enable_display_package_skew_compensation_reporting_using_prelim_pin_delay",
                  false))
        return;
    while (table->get_number_of_rows() != 0)
        table->remove_row();
    table->add_row(make_string_row({RDB_MESSAGES_STR}));
    table->add_row(make_string_row({RDB_LVDS_PIN_DELAY_IS_NOT_AVAILABLE}));
}

RDB_TABLE_OBJECT *collect_pkg_skew_compensation_table(const CDB_ATOM_NETLIST *netlist,
                                                      const RPT_DEVICE_INFO *device_info,
                                                      DEV_FAMILY_ENUM internal_family,
                                                      PKG_SKEW_DIRECTION direction)
{
    const bool rx = direction == PKG_SKEW_RX;
    std::unique_ptr<RDB_TABLE_OBJECT> table(
        RPT_COLLECTOR::create_table(rx ? RDB_LVDS_RX_PKG_SKEW_COMPENSATION_TABLE_NAME
                                       : RDB_LVDS_TX_PKG_SKEW_COMPENSATION_TABLE_NAME));
    table->add_row(make_string_row({RDB_NAME, RDB_PIN, RDB_LVDS_RECOMMENDED_TRACE_DELAY_ADDITION,
                                    rx ? RDB_LVDS_ESTIMATED_SAMPLING_WINDOW_REDUCTION
                                       : RDB_LVDS_ESTIMATED_TCCS_REDUCTION}));

    // Without an atom netlist, or without a current device to give the pads
    // and packages, there is nothing to compute: the header alone.
    const bool enabled = netlist && DMGR_UTILITY::get_current_device() && device_info &&
                         device_info->enable_display_package_skew_compensation_reporting();
    if (enabled)
    {
        PKG_SKEW_TABLE_BUILDER builder(table.get(), direction, internal_family);
        for (const bool first_pass : {true, false})
        {
            for (CDB_ATOM_NETLIST::NODE_ITERATOR it = netlist->begin_node_list();
                 it != netlist->end_node_list(); ++it)
            {
                const CDB_ATOM_NODE *atom = *it;
                RPT_ASSERT(atom != 0);
                if (atom->is_pll() || atom->is_pll_lvds_output())
                    builder.add_group(atom, first_pass);
            }
        }
    }
    replace_by_message_when_no_pin_delays(table.get());
    return table.release();
}
} // namespace

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_lvds_rx_pkg_skew_compensation_table()
{
    return collect_pkg_skew_compensation_table(m_atom_netlist, m_device_info,
                                               m_internal_device_family, PKG_SKEW_RX);
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_lvds_tx_pkg_skew_compensation_table()
{
    return collect_pkg_skew_compensation_table(m_atom_netlist, m_device_info,
                                               m_internal_device_family, PKG_SKEW_TX);
}
