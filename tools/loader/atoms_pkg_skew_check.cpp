// Part of the `atoms` section reader (docs/design-format.md): what the LVDS
// package-skew compensation tables need of the atoms, checked at the end of
// the document on a device whose internal family has the tables. The check
// walks the clock fan-outs as the tables do and refuses, at the atom
// concerned, what would stop them: a clock period without a driven clock
// input, a DPA or FIFO mode that is not given, a pin path through a term
// without a driver or a buffer without its pad, a transmitter without a data
// output, and an LVDS clock whose reference-clock select cannot be reached.
#include "tools/loader/design_reader.h"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "host/big_time.h"
#include "host/cdb.h"
#include "host/cfg.h"
#include "host/cga.h"
#include "host/cmp_facade.h"
#include "host/cut.h"
#include "host/cut_pll.h"
#include "host/gen.h"

namespace design_loader
{
namespace
{
const char *const FOR_THE_TABLES = " for the LVDS package-skew tables";

// Internal families that have the tables: 42 always, 8, 9, 17 and 48 unless
// the configuration variable turns them off.
bool has_pkg_skew_tables(int internal_family)
{
    // Family 42 returns before the configuration variable is read, so turning the variable off has
    // no effect on it.
    if (internal_family == 42)
        return true;
    if (internal_family == 8 || internal_family == 9 || internal_family == 17 ||
        internal_family == 48)
        return cfg_is_on("enable_display_package_skew_compensation_reporting", true);
    return false;
}

bool type_in(const CDB_ATOM_NODE *atom, int a, int b, int c)
{
    const int type = atom->get_atom_type();
    return type == a || type == b || type == c;
}

// The atom behind the input term (port, index 0) when its driver is of that
// output port.
const CDB_ATOM_NODE *one_hop(const CDB_ATOM_NODE *atom, DB_INPUT_PORT_TYPE port,
                             DB_OUTPUT_PORT_TYPE oport)
{
    return CUT_ATOM_UTIL::get_atom_via_atom_iterm_oterm(atom, port, oport, 0, false, nullptr);
}

enum DIRECTION
{
    RX,
    TX
};

// Walks from one clock source to the pins its rows would name and stops at the first atom that
// lacks something. check_source is the entry; check_channel and check_clock_buffer decide whether
// a destination makes a row, and check_rx_pin and check_tx_pin follow the path towards the pad for
// those that do. Nothing is collected: the outcome is a return or a call of the fail callback. The
// netlist and the path are held by reference, so both must outlive the object.
class PKG_SKEW_CHECK
{
  public:
    // Receives the path of the atom concerned and the finished message. It must throw: the methods
    // go on to use pointers they have just tested, and fail() aborts if the callback returns.
    typedef std::function<void(const JSON_PATH &, const std::string &)> FAIL;

    PKG_SKEW_CHECK(const CDB_ATOM_NETLIST &netlist, const JSON_PATH &atoms_path, FAIL fail)
        : m_netlist(netlist), m_atoms_path(atoms_path), m_fail(std::move(fail))
    {
    }

    void check_source(const CDB_ATOM_NODE *source) const
    {
        // A PLL drives its clock from output port 22, an LVDS output from port 4356. A source
        // without that term or without fan-out makes no rows and passes. The same flag later
        // decides whether the period threshold applies.
        const bool pll = source->is_pll();
        const CDB_ATOM_OTERM *clock = source->get_output_term_by_type(pll ? 22 : 4356, 0);
        if (!clock || !clock->has_fanout())
            return;
        for (const DIRECTION direction : {RX, TX})
        {
            bool rows = false;
            // The call stands left of ||, so each destination is checked even after one has made a
            // row; swapped, short-circuiting would skip the remaining ones.
            for (const CDB_ATOM_ITERM *iterm : clock->get_fanout())
                rows = check_channel(iterm, pll, direction) || rows;
            // The source's own input pin matters for receiver rows alone, so a source that clocks
            // no receiver row may lack its reference-clock path.
            if (rows && direction == RX)
                check_rx_pin(source);
            rows = false;
            // Second walk over the same fan-out, for clock buffers. rows starts afresh, so a
            // source whose channels made no row still has its input pin checked when a buffer
            // makes one.
            for (const CDB_ATOM_ITERM *iterm : clock->get_fanout())
                rows = check_clock_buffer(iterm->get_my_node(), pll, direction) || rows;
            if (rows && direction == RX)
                check_rx_pin(source);
        }
    }

  private:
    // The atom's place in the file is its place in the node list, which is
    // looked up only on the way out.
    [[noreturn]] void fail(const CDB_ATOM_NODE *atom, const std::string &message) const
    {
        size_t position = 0;
        for (auto it = m_netlist.begin_node_list(); it != m_netlist.end_node_list() && *it != atom;
             ++it)
            ++position;
        m_fail(JSON_PATH(m_atoms_path, position), message + FOR_THE_TABLES);
        std::abort(); // not reached: the reader's fail throws
    }

    // The clock period of a channel or clock buffer that a PLL clocks, from
    // the driver of its clock input 69, else 33; whether it is long enough
    // for a row.
    bool exceeds_period_threshold(const CDB_ATOM_NODE *atom) const
    {
        const CDB_ATOM_OTERM *source = nullptr;
        // Port 69 comes second and overwrites source, so it decides the period when the atom has
        // both ports. Each port the atom has must still be driven: a driven 69 does not excuse an
        // undriven 33.
        for (const DB_INPUT_PORT_TYPE port : {33, 69})
        {
            if (!atom->has_input_port(port))
                continue;
            const CDB_ATOM_ITERM *iterm = atom->get_input_term_by_type(port, 0);
            source = iterm ? iterm->get_source() : nullptr;
            if (!source)
                fail(atom, "an atom that a PLL clocks needs its clock input (port " +
                               std::to_string(port) + ", index 0) driven");
        }
        if (!source)
            fail(atom, "an atom that a PLL clocks needs a clock input (port 33 or 69) driven");
        const CDB_ATOM_NODE *driver = source->get_my_node();
        // Stays zero when the driver is neither a PLL nor an LVDS output fed by an output counter.
        // Zero is below the threshold, so such an atom makes no row and is not refused.
        BIG_TIME period(static_cast<int64_t>(0));
        if (driver->is_pll())
        {
            // These types are asked for the period of the very output that drives the atom, by
            // port and literal index; for other PLLs the nominal VCO period is used, whichever
            // output drives the atom.
            if (type_in(driver, 262, 184, 106))
                period = CUT_PLL_UTIL::get_real_output_clock_period_big_time(
                    driver, source->get_port_type(), source->get_literal_index(), -2147483647);
            else
                period = BIG_TIME(CUT_PLL_UTIL::get_nominal_vco_period(driver, -2147483647));
        }
        else if (driver->is_pll_lvds_output())
        {
            const CDB_ATOM_ITERM *counter_in = driver->get_input_term_by_type(3309, 0);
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
        // Keeps the low 32 bits of the delay and reads them as signed; the unsigned steps let the
        // value wrap, here and in the doubling, without signed overflow. A clock buffer counts
        // with twice its period: 420 gives 840 and no row, 421 gives 842 and a row, while a
        // channel needs 841.
        int32_t delay = static_cast<int32_t>(
            static_cast<uint32_t>(static_cast<uint64_t>(period.convert_to_tsm_delay())));
        if (atom->is_clkbuf())
            delay = static_cast<int32_t>(static_cast<uint32_t>(delay) * 2u);
        return delay > 840;
    }

    static bool uses_dpa(const CDB_ATOM_NODE *atom)
    {
        bool dpa = false;
        cga_current_interface()->get_bool_data(atom, CGA_BOOL_USE_DPA, &dpa);
        return dpa;
    }

    int enum_value(const CDB_ATOM_NODE *atom, int attribute, const char *what) const
    {
        ZTL_ENUM_TYPE<int> value;
        if (!cga_current_interface()->get_enum_data(atom, attribute, &value))
            fail(atom, std::string("an atom that an LVDS clock drives needs its ") + what);
        return static_cast<int>(value.get_value());
    }

    // A first-pass destination of the clock; whether it makes a row.
    bool check_channel(const CDB_ATOM_ITERM *iterm, bool pll, DIRECTION direction) const
    {
        const CDB_ATOM_NODE *atom = iterm->get_my_node();
        if (!atom)
            return false;
        const bool rx = direction == RX;
        const bool channel = rx ? atom->is_lvds_rx() : atom->is_lvds_tx();
        bool row = false;
        if (pll)
        {
            // The threshold test runs before the DPA test, so a channel of this direction is
            // refused for an undriven clock input even when its use of DPA would have kept it from
            // making a row.
            row = channel && exceeds_period_threshold(atom) && (!rx || !uses_dpa(atom));
        }
        else if (channel)
        {
            row = rx ? !uses_dpa(atom) : true; // the family test needs nothing
        }
        else
        {
            bool matched = false;
            // The port tells the direction: 3367 for receivers, 3366 for transmitters. Mode 2
            // serves both, mode 1 receivers and mode 0 transmitters. The mode is read only when
            // the port matches, so an atom reached through another port may lack it.
            if (atom->is_serdes_dpa() && iterm->get_port_type() == (rx ? 3367 : 3366))
            {
                const int mode = enum_value(atom, CGA_ENUM_SERDES_DPA_MODE,
                                            "DPA mode (CGA_ENUM_SERDES_DPA_MODE)");
                matched = rx ? (mode == 1 || mode == 2) : (mode == 0 || mode == 2);
                row = matched && (!rx || !uses_dpa(atom));
            }
            // A mode that matched settles the atom even if DPA then denied the row; otherwise an
            // I/O SERDES atom is judged by its FIFO mode, 2 for a receiver and 4 for a
            // transmitter.
            if (!matched && atom->is_io_serdes())
                row = enum_value(atom, CGA_ENUM_A_RB_FIFO_MODE,
                                 "FIFO mode (CGA_ENUM_A_RB_FIFO_MODE)") == (rx ? 2 : 4);
        }
        if (row)
            check_pin(atom, direction);
        return row;
    }

    // A second-pass destination of the clock: a clock buffer and the I/O
    // paths it clocks; whether they make a row.
    bool check_clock_buffer(const CDB_ATOM_NODE *clkbuf, bool pll, DIRECTION direction) const
    {
        if (!clkbuf || !clkbuf->is_clkbuf())
            return false;
        const CDB_ATOM_OTERM *out = clkbuf->get_output_term_by_type(22, 0);
        if (!cdb_is_connected(out) || (pll && !exceeds_period_threshold(clkbuf)))
            return false;
        if (direction == RX)
        {
            // A receiver row comes from the buffer's first fan-out alone, and only if that is an
            // input path with port 19; later fan-outs are not looked at.
            const CDB_ATOM_ITERM *first = out->get_first_fanout();
            const CDB_ATOM_NODE *path = first ? first->get_my_node() : nullptr;
            if (!path || !path->is_io_input_path_kind() || !path->has_input_port(19))
                return false;
            check_rx_pin(path);
            return true;
        }
        bool rows = false;
        for (const CDB_ATOM_ITERM *iterm : out->get_fanout())
        {
            const CDB_ATOM_NODE *path = iterm->get_my_node();
            if (!path || !path->is_io_output_path_kind() || !path->has_output_port(3) ||
                !iterm->is_used_as(579))
                continue;
            const CDB_ATOM_OTERM *data = path->get_output_term_by_type(3, 0);
            if (!data)
                continue;
            // When the first destination of the path's data is a pseudo-differential output, that
            // atom takes the path's place as the start of the pin check.
            const CDB_ATOM_ITERM *next = data->get_first_fanout();
            const CDB_ATOM_NODE *next_atom = next ? next->get_my_node() : nullptr;
            check_tx_pin(next_atom && next_atom->is_pseudo_diff_out() ? next_atom : path);
            rows = true;
        }
        return rows;
    }

    void check_pin(const CDB_ATOM_NODE *atom, DIRECTION direction) const
    {
        if (direction == RX)
            check_rx_pin(atom);
        else
            check_tx_pin(atom);
    }

    // The pad atom a buffer stands for.
    const CDB_ATOM_NODE *pad_of(const CDB_ATOM_NODE *atom, const CDB_ATOM_NODE *owner) const
    {
        if (!atom->is_io_ibuf() && !atom->is_io_obuf())
            return atom;
        const CDB_ATOM_NODE *pad = CUT_ATOM_IO::get_pad_from_buffer(atom, true);
        if (!pad)
            fail(owner, "the I/O buffer (atom " + std::to_string(atom->get_id()) +
                            ") on the pin path needs its pad (fact io_pad)");
        return pad;
    }

    void check_tx_pin(const CDB_ATOM_NODE *atom) const
    {
        const CDB_ATOM_OTERM *oterm = nullptr;
        // Port 114 wins when the atom has it. The choice falls on the first port that exists, not
        // the first with a term: if its index 0 is absent, later ports are not tried and the atom
        // is refused.
        if (atom->has_output_port(114))
            oterm = atom->get_output_term_by_type(114, 0);
        else
            for (const DB_OUTPUT_PORT_TYPE port : {3, 4604, 7845})
                if (atom->has_output_port(port))
                {
                    oterm = atom->get_output_term_by_type(port, 0);
                    break;
                }
        if (!oterm)
            fail(atom, "a transmitter channel needs its data output (port 114, else the first of "
                       "3, 4604 and 7845, index 0)");
        for (const CDB_ATOM_ITERM *iterm : oterm->get_fanout())
            if (iterm->get_my_node() && iterm->get_my_node()->is_io_obuf())
                pad_of(iterm->get_my_node(), atom);
    }

    // The reference-clock select behind an LVDS clock, through its output
    // counter and fractional PLL.
    const CDB_ATOM_NODE *refclk_select_of(const CDB_ATOM_NODE *atom) const
    {
        // The path runs from the LVDS output to its output counter, the fractional PLL and the
        // reference-clock select. Each stop is checked for presence and type before the next hop
        // is taken from it, and every refusal is placed at the LVDS output, not at the stop that
        // failed.
        if (!type_in(atom, 776, 559, 618))
            fail(atom, "a PLL LVDS output (an atom with input port 3309) of type " +
                           std::to_string(atom->get_atom_type()) +
                           " has no known reference-clock path: types 776, 559 and 618 have");
        const CDB_ATOM_NODE *counter = one_hop(atom, 3309, 4424);
        if (!counter)
            fail(atom, "an LVDS clock with receivers needs its output counter (input 3309 "
                       "driven by output port 4424)");
        if (!type_in(counter, 777, 560, 619))
            fail(atom, "the output counter (atom " + std::to_string(counter->get_id()) +
                           ") of an LVDS clock is of type 777, 560 or 619");
        ZTL_ENUM_TYPE<int> source;
        cga_current_interface()->get_enum_data(counter, CGA_ENUM_PLL_C_CNT_FPLL_SRC, &source);
        // Source 0 selects input 6983 and source 1 input 6984; another value leaves no PLL and is
        // refused with the same message as an undriven input.
        const int value = static_cast<int>(source.get_value());
        const CDB_ATOM_NODE *fpll =
            value == 0 || value == 1 ? one_hop(counter, value == 0 ? 6983 : 6984, 4347) : nullptr;
        if (!fpll)
            fail(atom, "the output counter (atom " + std::to_string(counter->get_id()) +
                           ") of an LVDS clock needs its fractional PLL (input 6983 or 6984, as "
                           "attribute 5023 chooses, driven by output port 4347)");
        if (!type_in(fpll, 738, 506, 613))
            fail(atom, "the fractional PLL (atom " + std::to_string(fpll->get_id()) +
                           ") of an LVDS clock is of type 738, 506 or 613");
        const CDB_ATOM_NODE *select = one_hop(fpll, 3259, 4510);
        if (!select || !type_in(select, 779, 562, 621))
            fail(atom, "the fractional PLL (atom " + std::to_string(fpll->get_id()) +
                           ") of an LVDS clock needs its reference-clock select of type 779, 562 "
                           "or 621 (input 3259 driven by output port 4510)");
        return select;
    }

    void check_rx_pin(const CDB_ATOM_NODE *atom) const
    {
        const CDB_ATOM_ITERM *iterm = nullptr;
        bool found = false;
        // The order sets the priority: the first port the atom has is used even if its term is
        // absent, which then ends the check without a refusal. The route through input 3309 opens
        // only for an atom with none of these four ports.
        for (const DB_INPUT_PORT_TYPE port : {19, 3375, 6881, 7})
            if (atom->has_input_port(port))
            {
                iterm = atom->get_input_term_by_type(port, 0);
                found = true;
                break;
            }
        if (!found && atom->has_input_port(3309))
        {
            const CDB_ATOM_NODE *select = refclk_select_of(atom);
            const int size = CUT_PLL_UTIL::get_input_port_size(select, 3298);
            for (int index = 0; index < size && !iterm; ++index)
            {
                const CDB_ATOM_ITERM *candidate = select->get_input_term_by_type(3298, index);
                if (cdb_is_connected(candidate))
                    iterm = candidate;
            }
        }
        // An absent, open or tied input has no pin behind it and is accepted; what is refused is a
        // term that claims a connection but has no source.
        if (!iterm || !iterm->is_connected() || iterm->is_vcc_or_gnd())
            return;
        const CDB_ATOM_OTERM *source = iterm->get_source();
        if (!source)
            fail(atom, "the input (port " + std::to_string(iterm->get_port_type()) + ", index " +
                           std::to_string(iterm->get_index()) + ") of atom " +
                           std::to_string(iterm->get_my_node()->get_id()) +
                           " on the pin path is connected without a driver");
        pad_of(source->get_my_node(), atom);
    }

    const CDB_ATOM_NETLIST &m_netlist;
    const JSON_PATH &m_atoms_path;
    FAIL m_fail;
};
} // namespace

void DESIGN_READER::check_pkg_skew_atoms() const
{
    const CMP_FACADE &facade = m_builder.facade();
    const CDB_CHIP_DB_ENTRY_INTERNAL_FAMILY_VIEW *view = facade.get_internal_family_view();
    // The tests run left to right, so the family is read only from a view that exists. When one of
    // them fails, the atoms go unchecked.
    if (!facade.get_action_pt_instance() || !m_builder.model().current_device || !view ||
        !has_pkg_skew_tables(view->get_internal_family_enum()))
        return;
    const CDB_ATOM_NETLIST &netlist = m_builder.netlist();
    const PKG_SKEW_CHECK check(netlist, m_atoms_path,
                               [this](const JSON_PATH &path, const std::string &message)
                               { fail(path, message); });
    for (auto it = netlist.begin_node_list(); it != netlist.end_node_list(); ++it)
        if ((*it)->is_pll() || (*it)->is_pll_lvds_output())
            check.check_source(*it);
}
} // namespace design_loader
