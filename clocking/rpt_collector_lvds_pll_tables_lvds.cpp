// The LVDS receiver (panel 27), receiver DPA (panel 28) and transmitter
// (panel 29) tables: one row per LVDS atom the table admits, in netlist
// order. The receiver and DPA tables test the same receivers with opposite
// DPA conditions, so no receiver is listed in both.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "clocking/rpt_lvds_navigation.h"
#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_device_info.h"
#include "collector/rpt_table_builders.h"
#include "host/cdb.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/gen.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "host/services.h"

namespace
{
// Fills the three tables with the same loop: classify an atom with lvds_kind, skip it unless the
// table's conditions hold, make the table if it does not exist yet, then add one row. The header
// builders pick the columns from the device flags, while the cells follow the atom's kind, so the
// two must be kept in step by hand. LVDS_TABLE holds the unfinished table, and a collector hands
// it over only after its loop. A null return means no netlist, no admitted atom or no layout for
// the device.
typedef std::vector<std::string> TEXTS;

// How a table sees an atom; the first kind that matches decides.
enum LVDS_KIND
{
    // The collectors skip an atom of this kind without a row or a message.
    LVDS_NONE,
    // One exact MSK type per direction. Such a receiver is asked for its DPA state through
    // is_dpa_enabled, not through an attribute.
    LVDS_MASKEL,
    // One of six numeric types per direction; for receivers, listed_receiver_uses_dpa then chooses
    // the table.
    LVDS_LISTED,
    // The FIFO mode sorts these atoms: 3 is needed for either receiver table and 4 for the
    // transmitter table, so one atom cannot be listed as both.
    LVDS_IO_SERDES,
    // The DPA mode sorts these atoms: 4 goes to the receiver table, 3 and 1 to the DPA table, 0 to
    // the transmitter table. Other values get no row.
    LVDS_IO_SERDES_DPA
};

// The transmitter flag affects only the type tests. Both IO SERDES kinds come back for either
// direction, so a collector must still check the atom's mode before it adds a row.
LVDS_KIND lvds_kind(const CDB_ATOM_NODE *atom, bool transmitter)
{
    const int type = atom->get_atom_type();
    if (type == (transmitter ? CDB_ATOM_MSK_LVDS_TX_ENUM : CDB_ATOM_MSK_LVDS_RX_ENUM))
        return LVDS_MASKEL;
    static const int RECEIVERS[] = {301, 353, 263, 178, 41, 223};
    static const int TRANSMITTERS[] = {302, 356, 264, 179, 42, 224};
    const int *listed = transmitter ? TRANSMITTERS : RECEIVERS;
    // The bound is the length of RECEIVERS whichever list is scanned, so TRANSMITTERS must have as
    // many entries. With transmitter set, type 264 matches at k = 2; with it clear, 264 matches
    // nothing here and falls through to the tests below.
    for (size_t k = 0; k < sizeof(RECEIVERS) / sizeof(RECEIVERS[0]); ++k)
        if (type == listed[k])
            return LVDS_LISTED;
    if (atom->is_io_serdes())
        return LVDS_IO_SERDES;
    if (atom->is_io_serdes_dpa())
        return LVDS_IO_SERDES_DPA;
    return LVDS_NONE;
}

// The query's result is not tested. The flag starts as false, so an atom for which the query sets
// nothing counts as not using DPA.
bool uses_dpa_attribute(const CDB_ATOM_NODE *atom)
{
    bool dpa = false;
    cga_current_interface()->get_bool_data(atom, CGA_BOOL_USE_DPA, &dpa);
    return dpa;
}

// DPA use of a listed receiver.
bool listed_receiver_uses_dpa(const CDB_ATOM_NODE *atom)
{
    bool dpa = uses_dpa_attribute(atom);
    const int type = atom->get_atom_type();
    // For these two types a connected input 188 counts as DPA use even if the attribute says
    // false. A missing or unconnected one leaves the attribute's answer as it is.
    if (type == 301 || type == 353)
    {
        const CDB_ATOM_ITERM *iterm = atom->get_input_term_by_type(188, 0);
        if (iterm && iterm->is_connected())
            dpa = true;
    }
    return dpa;
}

// The partners of an IO SERDES receiver: P through ports 6880/7834, and D
// behind P through 6881/4600; each null unless of its kind.
struct IO_SERDES_RX_PARTNERS
{
    const CDB_ATOM_NODE *p = nullptr;
    const CDB_ATOM_NODE *d = nullptr;
};

// Walks one hop to P and, only if that succeeds, one more to D. A set d therefore implies a set p,
// which the DPA table relies on when it reads a port of p after testing d alone.
IO_SERDES_RX_PARTNERS io_serdes_rx_partners(const CDB_ATOM_NODE *atom)
{
    IO_SERDES_RX_PARTNERS partners;
    const CDB_ATOM_NODE *p =
        CUT_ATOM_UTIL::get_atom_via_atom_iterm_oterm(atom, 6880, 7834, 0, false, nullptr);
    // A neighbour of another kind is treated like a missing one, and D is then not looked for.
    if (!p || !p->is_io_serdes())
        return partners;
    partners.p = p;
    const CDB_ATOM_NODE *d =
        CUT_ATOM_UTIL::get_atom_via_atom_iterm_oterm(p, 6881, 4600, 0, false, nullptr);
    // A neighbour that is not a SERDES DPA atom leaves d null but keeps p, so the receiver table
    // can still take its texts from p.
    if (d && d->is_serdes_dpa())
        partners.d = d;
    return partners;
}

// The mode decides whether an IO SERDES atom gets a row, so a failed query is an internal error
// and not a default that would quietly drop the atom.
int fifo_mode(const CDB_ATOM_NODE *atom)
{
    ZTL_ENUM_TYPE<CDB_A_RB_FIFO_MODE_ENUM> fifo_mode;
    if (!cga_current_interface()->get_enum_data(atom, CGA_ENUM_A_RB_FIFO_MODE, &fifo_mode))
        RPT_INTERNAL_ERROR(
            "cga_current_interface()->get_enum_data(atom, CGA_ENUM_A_RB_FIFO_MODE, &fifo_mode)");
    return fifo_mode.get_int_value();
}

// Follows the same rule as fifo_mode, for atoms of kind LVDS_IO_SERDES_DPA.
int io_serdes_dpa_mode(const CDB_ATOM_NODE *atom)
{
    ZTL_ENUM_TYPE<CDB_IO_SERDES_DPA_MODE_ENUM> mode;
    if (!cga_current_interface()->get_enum_data(atom, CGA_ENUM_IO_SERDES_DPA_MODE, &mode))
        RPT_INTERNAL_ERROR(
            "cga_current_interface()->get_enum_data(atom, CGA_ENUM_IO_SERDES_DPA_MODE, &mode)");
    return mode.get_int_value();
}

// Reads the width attribute used for IO SERDES atoms. IO SERDES DPA atoms go through
// data_width_text, which asks for a different attribute, so the two are not interchangeable.
std::string fifo_data_width_text(const CDB_ATOM_NODE *atom)
{
    uint32_t data_width = 0;
    if (!cga_current_interface()->get_uint_data(atom, CGA_UINT_IR_FIFO_USERDES_A_RB_DATA_WIDTH,
                                                &data_width))
        RPT_INTERNAL_ERROR("cga_current_interface()->get_uint_data(atom, "
                           "CGA_UINT_IR_FIFO_USERDES_A_RB_DATA_WIDTH, &data_width)");
    return gen_itoa(data_width, 10);
}

std::string data_width_text(const CDB_ATOM_NODE *atom)
{
    uint32_t data_width = 0;
    if (!cga_current_interface()->get_uint_data(atom, CGA_UINT_DATA_WIDTH, &data_width))
        RPT_INTERNAL_ERROR(
            "cga_current_interface()->get_uint_data(atom, CGA_UINT_DATA_WIDTH, &data_width)");
    return gen_itoa(data_width, 10);
}

// Unlike uses_dpa_attribute, a failed query here is an internal error and does not count as false.
bool is_used_as_tx_outclk(const CDB_ATOM_NODE *atom)
{
    bool fifo_is_used_as_outclk = false;
    if (!cga_current_interface()->get_bool_data(atom, CGA_BOOL_IR_FIFO_USERDES_A_RB_TX_OUTCLK,
                                                &fifo_is_used_as_outclk))
        RPT_INTERNAL_ERROR("cga_current_interface()->get_bool_data(atom, "
                           "CGA_BOOL_IR_FIFO_USERDES_A_RB_TX_OUTCLK, &fifo_is_used_as_outclk)");
    return fifo_is_used_as_outclk;
}

const char *const NO_LVDS_LAYOUT = "This report doesn't support LVDS display for this device yet.";

// The MSK flag wins when both are set; get_lvds_control_port_text tests the flags in the same
// order, which keeps columns and ports in agreement. The first layout has eight columns, as many
// as the MSK receiver row has cells. The second leaves out RDB_LVDS_ENABLE1 and has seven, like
// the other receiver rows.
bool add_lvds_receiver_header_row(const RPT_COLLECTOR &collector, TEXTS &header)
{
    if (collector.m_device_info->enable_display_msk_lvds_reporting())
        header.insert(header.end(), {RDB_NAME, RDB_LVDS_CLOCK0, RDB_LVDS_ENABLE0,
                                     RDB_LVDS_ENABLE1, RDB_LVDS_DATA_WIDTH,
                                     RDB_LVDS_POSITIVE_PIN, RDB_LVDS_DATA_RATE, RDB_LVDS_PLL});
    else if (collector.m_device_info->enable_display_cga_lvds_reporting())
        header.insert(header.end(),
                      {RDB_NAME, RDB_LVDS_CLOCK0, RDB_LVDS_ENABLE0, RDB_LVDS_DATA_WIDTH,
                       RDB_LVDS_POSITIVE_PIN, RDB_LVDS_DATA_RATE, RDB_LVDS_PLL});
    else
    {
        rpt_debug_message("%s", NO_LVDS_LAYOUT);
        return false;
    }
    return true;
}

// Both layouts share the same seven columns, so either flag is enough, and the transmitter rows
// all have seven cells.
bool add_lvds_transmitter_header_row(const RPT_COLLECTOR &collector, TEXTS &header)
{
    if (!collector.m_device_info->enable_display_msk_lvds_reporting() &&
        !collector.m_device_info->enable_display_cga_lvds_reporting())
    {
        rpt_debug_message("%s", NO_LVDS_LAYOUT);
        return false;
    }
    header.insert(header.end(), {RDB_NAME, RDB_LVDS_CLOCK0, RDB_LVDS_ENABLE0, RDB_LVDS_DATA_WIDTH,
                                 RDB_LVDS_POSITIVE_PIN, RDB_LVDS_DATA_RATE, RDB_LVDS_PLL});
    return true;
}

// The full layout has eleven columns, as many as the MSK row of the DPA table has cells; the
// shorter one has eight, like that table's other rows. The full flag is tested first and wins when
// both are set.
bool add_lvds_receiver_dpa_header_row(const RPT_COLLECTOR &collector, TEXTS &header)
{
    if (collector.m_device_info->enable_display_full_dpa_lvds_reporting())
        header.insert(header.end(),
                      {RDB_NAME, RDB_LVDS_CLOCK0, RDB_LVDS_DPA_CORECLK, RDB_LVDS_DPA_BITSLIP,
                       RDB_LVDS_DPA_RST, RDB_LVDS_DPA_DPLL_RST, RDB_LVDS_DATA_WIDTH,
                       RDB_LVDS_DPA_FIFO_MODE, RDB_LVDS_POSITIVE_PIN, RDB_LVDS_DATA_RATE,
                       RDB_LVDS_PLL});
    else if (collector.m_device_info->enable_display_dpa_lvds_reporting())
        header.insert(header.end(),
                      {RDB_NAME, RDB_LVDS_CLOCK0, RDB_LVDS_DPA_BITSLIP, RDB_LVDS_DPA_RST,
                       RDB_LVDS_DATA_WIDTH, RDB_LVDS_POSITIVE_PIN, RDB_LVDS_DATA_RATE,
                       RDB_LVDS_PLL});
    else
    {
        rpt_debug_message("This report doesn't support DPA-LVDS display for this device yet.");
        return false;
    }
    return true;
}

// The table of one panel, made when its first row is due. The frame owns it
// until it is handed back, so an internal error while a row is built loses nothing.
class LVDS_TABLE
{
public:
    typedef bool (*HEADER_BUILDER)(const RPT_COLLECTOR &, TEXTS &);
    LVDS_TABLE(const RPT_COLLECTOR &collector, const char *name, HEADER_BUILDER header)
        : m_collector(collector), m_name(name), m_header(header)
    {
    }
    // Makes the table and its header row before the first row; false when
    // the device has no layout for it.
    bool ready_for_row()
    {
        // Later rows reuse the table, so the header is added only once.
        if (m_table)
            return true;
        m_table.reset(RPT_COLLECTOR::create_table(m_name));
        TEXTS header;
        if (!m_header(m_collector, header))
        {
            // Without a header the new table is dropped again, so that between calls m_table is
            // set only when its header row is in place.
            m_table.reset();
            return false;
        }
        m_table->add_row(make_string_row(header));
        return true;
    }
    // Needs a true result from ready_for_row first, because m_table is null until then.
    void add_row(const TEXTS &cells) { m_table->add_row(make_string_row(cells)); }
    // Ownership passes to the caller. If no row was ever due the result is null, so a table with a
    // header alone is not returned.
    RDB_TABLE_OBJECT *release() { return m_table.release(); }

private:
    // Held by reference, so the collector must outlive this object. Here the object is a local of
    // the collector's own method.
    const RPT_COLLECTOR &m_collector;
    // Only the pointer is kept, so the text must stay valid until the first row is due.
    const char *m_name;
    HEADER_BUILDER m_header;
    std::unique_ptr<RDB_TABLE_OBJECT> m_table;
};

// Hands the atom back unchanged, so that a null netlist entry is reported before lvds_kind calls a
// method on it.
const CDB_ATOM_NODE *checked_atom(const CDB_ATOM_NODE *atom)
{
    if (!atom)
        RPT_INTERNAL_ERROR("atom != NULL");
    return atom;
}

std::string atom_name(const CDB_ATOM_NODE *atom) { return CUT_RPT_UTILITY::get_atom_name(atom); }
} // namespace

// Inside the switch, continue moves on to the next atom without a row, while break leaves only the
// switch and reaches add_row below. A new case must end in one or the other, and must fill the
// cells before a break.
RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_lvds_rx_table()
{
    LVDS_TABLE table(*this, RDB_LVDS_RX_TABLE_NAME, add_lvds_receiver_header_row);
    if (!m_atom_netlist)
        return nullptr;
    for (CDB_ATOM_NETLIST::NODE_ITERATOR it = m_atom_netlist->begin_node_list();
         it != m_atom_netlist->end_node_list(); ++it)
    {
        const CDB_ATOM_NODE *atom = checked_atom(*it);
        TEXTS cells;
        switch (lvds_kind(atom, false))
        {
        case LVDS_MASKEL:
            // The cast relies on lvds_kind having matched the MSK receiver type.
            if (atom->dynamic_cast_to_CDB_ATOM_MSK_LVDS_RX()->is_dpa_enabled())
                continue;
            // Asked only once the atom is admitted. An earlier call would create a table even if
            // no row followed.
            if (!table.ready_for_row())
                return nullptr;
            cells = {atom_name(atom),
                     get_lvds_control_port_text(0, atom),
                     get_lvds_control_port_text(1, atom),
                     get_lvds_control_port_text(2, atom),
                     get_lvds_data_width_text(atom),
                     get_lvds_rx_pin_name(atom),
                     get_lvds_data_rate_text(atom, false),
                     get_lvds_pll_name(atom, false)};
            break;
        case LVDS_LISTED:
            if (listed_receiver_uses_dpa(atom))
                continue;
            if (!table.ready_for_row())
                return nullptr;
            cells = {atom_name(atom),
                     get_lvds_control_port_text(0, atom),
                     get_lvds_control_port_text(1, atom),
                     get_lvds_data_width_text(atom),
                     get_lvds_rx_pin_name(atom),
                     get_lvds_data_rate_text(atom, false),
                     get_lvds_pll_name(atom, false)};
            break;
        case LVDS_IO_SERDES:
        {
            if (fifo_mode(atom) != 3)
                continue;
            const IO_SERDES_RX_PARTNERS partners = io_serdes_rx_partners(atom);
            // Only a D that uses DPA moves the atom to the DPA table. With no D found, or with a D
            // that does not use DPA, the row belongs here.
            if (partners.d && uses_dpa_attribute(partners.d))
                continue;
            if (!table.ready_for_row())
                return nullptr;
            // D is preferred and P is the fallback. The chosen atom supplies the clock, enable,
            // pin, rate and PLL texts, while name and width still come from the FIFO atom itself.
            const CDB_ATOM_NODE *x = partners.d ? partners.d : partners.p;
            if (!x)
            {
                // With neither partner there is nothing to trace from, but the atom is still
                // listed, with its own name and width.
                cells = {atom_name(atom), RDB_NONE, RDB_NONE, fifo_data_width_text(atom),
                         RDB_NONE, RDB_NONE, RDB_NONE};
                break;
            }
            // x is not null here, so the comparison is false when D is missing. The flag then
            // picks the port numbers that belong to the chosen atom's kind.
            const bool x_is_d = x == partners.d;
            // The true passed for rate and PLL selects clock port 3367 on D, the same port as in
            // the clock cell, so the three cells describe one clock.
            cells = {atom_name(atom),
                     get_lvds_port_source_text(x, x_is_d ? 3367 : 6889),
                     get_lvds_port_source_text(x, x_is_d ? 3378 : 6883),
                     fifo_data_width_text(atom),
                     get_lvds_rx_pin_name(x),
                     get_lvds_data_rate_text(x, true),
                     get_lvds_pll_name(x, true)};
            break;
        }
        case LVDS_IO_SERDES_DPA:
            // Modes 3 and 1 are left to the DPA table and 0 to the transmitter table.
            if (io_serdes_dpa_mode(atom) != 4)
                continue;
            if (!table.ready_for_row())
                return nullptr;
            cells = {atom_name(atom),
                     get_lvds_port_source_text(atom, 8695),
                     get_lvds_port_source_text(atom, 6883),
                     data_width_text(atom),
                     get_lvds_rx_pin_name(atom),
                     get_lvds_data_rate_text(atom, true),
                     get_lvds_pll_name(atom, true)};
            break;
        case LVDS_NONE:
            continue;
        }
        table.add_row(cells);
    }
    return table.release();
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_lvds_rx_dpa_table()
{
    LVDS_TABLE table(*this, RDB_LVDS_RX_DPA_TABLE_NAME, add_lvds_receiver_dpa_header_row);
    if (!m_atom_netlist)
        return nullptr;
    for (CDB_ATOM_NETLIST::NODE_ITERATOR it = m_atom_netlist->begin_node_list();
         it != m_atom_netlist->end_node_list(); ++it)
    {
        const CDB_ATOM_NODE *atom = checked_atom(*it);
        TEXTS cells;
        switch (lvds_kind(atom, false))
        {
        case LVDS_MASKEL:
            if (!atom->dynamic_cast_to_CDB_ATOM_MSK_LVDS_RX()->is_dpa_enabled())
                continue;
            if (!table.ready_for_row())
                return nullptr;
            cells = {atom_name(atom),
                     get_lvds_control_port_text(0, atom),
                     get_lvds_control_port_text(3, atom),
                     get_lvds_control_port_text(4, atom),
                     get_lvds_control_port_text(5, atom),
                     get_lvds_control_port_text(6, atom),
                     get_lvds_data_width_text(atom),
                     get_lvds_fifo_mode_text(atom, m_internal_device_family),
                     get_lvds_rx_pin_name(atom),
                     get_lvds_data_rate_text(atom, false),
                     get_lvds_pll_name(atom, false)};
            break;
        case LVDS_LISTED:
            if (!listed_receiver_uses_dpa(atom))
                continue;
            if (!table.ready_for_row())
                return nullptr;
            cells = {atom_name(atom),
                     get_lvds_control_port_text(0, atom),
                     get_lvds_control_port_text(4, atom),
                     get_lvds_control_port_text(5, atom),
                     get_lvds_data_width_text(atom),
                     get_lvds_rx_pin_name(atom),
                     get_lvds_data_rate_text(atom, false),
                     get_lvds_pll_name(atom, false)};
            break;
        case LVDS_IO_SERDES:
        {
            if (fifo_mode(atom) != 3)
                continue;
            const IO_SERDES_RX_PARTNERS partners = io_serdes_rx_partners(atom);
            // The exact reverse of the receiver table's test. An atom without D cannot qualify
            // here, so this table needs no fallback to P.
            if (!partners.d || !uses_dpa_attribute(partners.d))
                continue;
            if (!table.ready_for_row())
                return nullptr;
            if (!partners.d)
                RPT_INTERNAL_ERROR("Missing SERDES DPA block atom!");
            // The third cell is read from P and the other port texts from D. Testing d was enough,
            // because io_serdes_rx_partners sets d only after p.
            cells = {atom_name(atom),
                     get_lvds_port_source_text(partners.d, 3367),
                     get_lvds_port_source_text(partners.p, 6879),
                     get_lvds_port_source_text(partners.d, 3373),
                     fifo_data_width_text(atom),
                     get_lvds_rx_pin_name(partners.d),
                     get_lvds_data_rate_text(partners.d, true),
                     get_lvds_pll_name(partners.d, true)};
            break;
        }
        case LVDS_IO_SERDES_DPA:
        {
            const int mode = io_serdes_dpa_mode(atom);
            // Of the two admitted modes only 3 counts as DPA clocking in the navigation code. A
            // mode 1 atom without a clock source therefore shows "--" for rate and PLL.
            if (mode != 3 && mode != 1)
                continue;
            if (!table.ready_for_row())
                return nullptr;
            cells = {atom_name(atom),
                     get_lvds_port_source_text(atom, 8695),
                     get_lvds_port_source_text(atom, 8690),
                     get_lvds_port_source_text(atom, 8694),
                     data_width_text(atom),
                     get_lvds_rx_pin_name(atom),
                     get_lvds_data_rate_text(atom, true),
                     get_lvds_pll_name(atom, true)};
            break;
        }
        case LVDS_NONE:
            continue;
        }
        table.add_row(cells);
    }
    return table.release();
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_lvds_tx_table()
{
    LVDS_TABLE table(*this, RDB_LVDS_TX_TABLE_NAME, add_lvds_transmitter_header_row);
    if (!m_atom_netlist)
        return nullptr;
    for (CDB_ATOM_NETLIST::NODE_ITERATOR it = m_atom_netlist->begin_node_list();
         it != m_atom_netlist->end_node_list(); ++it)
    {
        const CDB_ATOM_NODE *atom = checked_atom(*it);
        TEXTS cells;
        switch (lvds_kind(atom, true))
        {
        // Both kinds share one row shape, and there is no DPA condition to test for a transmitter.
        case LVDS_MASKEL:
        case LVDS_LISTED:
            if (!table.ready_for_row())
                return nullptr;
            cells = {atom_name(atom),
                     get_lvds_control_port_text(0, atom),
                     get_lvds_control_port_text(1, atom),
                     get_lvds_data_width_text(atom),
                     get_lvds_tx_pin_name(atom),
                     get_lvds_data_rate_text(atom, false),
                     get_lvds_pll_name(atom, false)};
            break;
        case LVDS_IO_SERDES:
        {
            const int mode = fifo_mode(atom);
            // Asked before the mode is tested, so an atom of any FIFO mode must be able to answer
            // this query. Folding it into the condition below would change which atoms raise the
            // internal error.
            const bool outclk = is_used_as_tx_outclk(atom);
            if (mode != 4 || outclk)
                continue;
            if (!table.ready_for_row())
                return nullptr;
            // Here D is sought forward from the atom's output 7845, whereas the receiver walk goes
            // backward through input ports.
            const CDB_ATOM_NODE *d =
                CUT_ATOM_UTIL::get_atom_via_atom_oterm_iterm(atom, 7845, 3374, nullptr);
            if (d && !d->is_serdes_dpa())
                d = nullptr;
            // Without a D the atom stands in for itself, so x is not null and no row of empty
            // cells is needed as in the receiver table. The port numbers below switch with the
            // same choice.
            const CDB_ATOM_NODE *x = d ? d : atom;
            // The false passed for the rate and PLL selects clock port 3366 on D, matching the
            // clock cell; the receiver tables pass true to get 3367.
            cells = {atom_name(atom),
                     get_lvds_port_source_text(x, d ? 3366 : 6889),
                     get_lvds_port_source_text(x, d ? 3372 : 6883),
                     fifo_data_width_text(atom),
                     get_lvds_tx_pin_name(x),
                     get_lvds_data_rate_text(x, false),
                     get_lvds_pll_name(x, false)};
            break;
        }
        case LVDS_IO_SERDES_DPA:
            if (io_serdes_dpa_mode(atom) != 0)
                continue;
            if (!table.ready_for_row())
                return nullptr;
            cells = {atom_name(atom),
                     get_lvds_port_source_text(atom, 8695),
                     get_lvds_port_source_text(atom, 6883),
                     data_width_text(atom),
                     get_lvds_tx_pin_name(atom),
                     get_lvds_data_rate_text(atom, false),
                     get_lvds_pll_name(atom, false)};
            break;
        case LVDS_NONE:
            continue;
        }
        table.add_row(cells);
    }
    return table.release();
}
