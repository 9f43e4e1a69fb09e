// Part of the `atoms` section reader (docs/design-format.md): what the LVDS
// receiver, receiver DPA and transmitter tables need of the atoms, checked at
// the end of the document when the report has an atom netlist. The check
// walks the node list as each table does, with the layouts of the device's
// capability record, and refuses, at the atom whose row would stop, what the
// tables assert: the FIFO, DPA-mode, data-width and output-clock attributes
// of I/O SERDES atoms, a receiver input without driver or tie, an I/O buffer
// without its pad, a transmitter without its data output, and a clock or DPA
// path that does not reach the atoms it must reach.
#include "tools/loader/design_reader.h"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <unordered_set>

#include "collector/rpt_device_info.h"
#include "host/cdb.h"
#include "host/cga.h"
#include "host/cmp_facade.h"
#include "host/cut.h"

namespace design_loader
{
namespace
{
// LVDS_TABLES_CHECK::fail puts this behind each message, so a message has to end in words that
// read on into it.
const char *const FOR_THE_TABLES = " for the LVDS tables";

// Compares the raw type number; an empty list matches nothing. The atom must not be null.
bool type_in(const CDB_ATOM_NODE *atom, std::initializer_list<int> types)
{
    for (const int type : types)
        if (atom->get_atom_type() == type)
            return true;
    return false;
}

std::string atom_text(const CDB_ATOM_NODE *atom)
{
    return "atom " + std::to_string(atom->get_id());
}

// The atom behind the input term (port, index 0) when its driver is of that
// output port.
const CDB_ATOM_NODE *one_hop(const CDB_ATOM_NODE *atom, DB_INPUT_PORT_TYPE port,
                             DB_OUTPUT_PORT_TYPE oport)
{
    return CUT_ATOM_UTIL::get_atom_via_atom_iterm_oterm(atom, port, oport, 0, false, nullptr);
}

// The result of the read is not looked at, so an attribute that cannot be read is not refused
// here, in contrast to fifo_mode and dpa_mode, which fail.
bool bool_attribute(const CDB_ATOM_NODE *atom, int attribute)
{
    bool value = false;
    cga_current_interface()->get_bool_data(atom, attribute, &value);
    return value;
}

// The table being checked. It selects the transmitter or receiver atom types, which DPA state or
// mode earns a row, and which pin is followed.
enum TABLE
{
    RECEIVER,
    RECEIVER_DPA,
    TRANSMITTER
};

// How a table sees an atom; the first kind that matches decides.
enum LVDS_KIND
{
    LVDS_NONE,
    LVDS_MASKEL,
    LVDS_LISTED,
    LVDS_IO_SERDES,
    LVDS_IO_SERDES_DPA
};

// The transmitter flag changes only the first two tests. Type 301, for example, is LVDS_LISTED for
// the receiver tables but goes on to the later tests for the transmitter table. The I/O SERDES
// tests are the same for both directions, so such an atom gets the same kind in all three tables
// and admits has to sort it by its mode.
LVDS_KIND lvds_kind(const CDB_ATOM_NODE *atom, bool transmitter)
{
    if (atom->get_atom_type() ==
        (transmitter ? CDB_ATOM_MSK_LVDS_TX_ENUM : CDB_ATOM_MSK_LVDS_RX_ENUM))
        return LVDS_MASKEL;
    if (transmitter ? type_in(atom, {302, 356, 264, 179, 42, 224})
                    : type_in(atom, {301, 353, 263, 178, 41, 223}))
        return LVDS_LISTED;
    if (atom->is_io_serdes())
        return LVDS_IO_SERDES;
    if (atom->is_io_serdes_dpa())
        return LVDS_IO_SERDES_DPA;
    return LVDS_NONE;
}

// The cells of a row that can stop: the pin, data rate and PLL of an atom
// (with the alternate clock port or not) and the width attribute the row reads.
struct ROW
{
    const CDB_ATOM_NODE *channel = nullptr; // none: the row has no channel cells
    bool alternate = false;
    int uint_width = -1; // the uint attribute of the width cell, or -1
};

// Checks one table per call of check, in three steps for each atom: admits decides whether there
// is a row and what it reads, need_uint checks the width, and the pin and clock checks follow the
// channel atom's connections. The netlist, path and device info are held by reference and must
// outlive the object.
class LVDS_TABLES_CHECK
{
  public:
    // Has to throw: the private fail calls std::abort if this returns.
    typedef std::function<void(const JSON_PATH &, const std::string &)> FAIL;

    LVDS_TABLES_CHECK(const CDB_ATOM_NETLIST &netlist, const JSON_PATH &atoms_path,
                      const RPT_DEVICE_INFO &info, FAIL fail)
        : m_netlist(netlist), m_atoms_path(atoms_path), m_info(info), m_fail(std::move(fail))
    {
    }

    void check(TABLE table)
    {
        // Either of the two display flags gives the table a layout. The DPA receiver table has its
        // own pair; the receiver and transmitter tables share the other.
        const bool layout = table == RECEIVER_DPA
                                ? m_info.enable_display_full_dpa_lvds_reporting() ||
                                      m_info.enable_display_dpa_lvds_reporting()
                                : m_info.enable_display_msk_lvds_reporting() ||
                                      m_info.enable_display_cga_lvds_reporting();
        size_t position = 0;
        for (auto it = m_netlist.begin_node_list(); it != m_netlist.end_node_list();
             ++it, ++position)
        {
            // Set before admits is called, because admits can already fail, and both fail and
            // subject read the current row from these members.
            m_row_atom = *it;
            m_row_position = position;
            ROW row;
            // Runs before the layout test, so the attributes admits needs are demanded even of a
            // table without a layout, up to and including its first row.
            if (!admits(table, *it, row))
                continue;
            // Without a layout the table ends at its first row.
            if (!layout)
                return;
            // The width is read from the row's own atom and not from row.channel, which for an I/O
            // SERDES can be a partner atom. -1 means the row reads no width.
            if (row.uint_width >= 0)
                need_uint(*it, row.uint_width);
            // An I/O SERDES receiver without a P partner gets a row with no channel: its width has
            // been checked, and there is no pin or clock to follow.
            if (!row.channel)
                continue;
            if (table == TRANSMITTER)
                check_tx_pin(row.channel);
            else
                check_rx_pin(row.channel);
            check_clock(row.channel, row.alternate);
        }
    }

  private:
    [[noreturn]] void fail(const std::string &message) const
    {
        // The path is that of the row's atom even when the message is about another atom on its
        // pin or clock path.
        m_fail(JSON_PATH(m_atoms_path, m_row_position), message + FOR_THE_TABLES);
        std::abort(); // not reached: the reader's fail throws
    }

    // The I/O SERDES or I/O SERDES DPA atom a message is about: the row's
    // own atom, or the channel atom the row reads.
    std::string subject(const CDB_ATOM_NODE *atom, bool dpa) const
    {
        const char *noun = dpa ? "I/O SERDES DPA" : "I/O SERDES";
        const char *kind = dpa ? "io_serdes_dpa" : "io_serdes";
        // For the row's own atom the text is "an I/O SERDES (kind io_serdes)", as the path already
        // points at it. For another atom, say 12, it is "the I/O SERDES (atom 12, kind io_serdes)
        // of the row", so the reader can find it.
        if (atom == m_row_atom)
            return std::string("an ") + noun + " (kind " + kind + ")";
        return std::string("the ") + noun + " (" + atom_text(atom) + ", kind " + kind +
               ") of the row";
    }

    int fifo_mode(const CDB_ATOM_NODE *atom) const
    {
        ZTL_ENUM_TYPE<int> value;
        if (!cga_current_interface()->get_enum_data(atom, CGA_ENUM_A_RB_FIFO_MODE, &value))
            fail(subject(atom, false) + " needs its FIFO mode (CGA_ENUM_A_RB_FIFO_MODE)");
        return static_cast<int>(value.get_value());
    }

    // Used by admits for the row's atom and by check_clock for the channel atom.
    int dpa_mode(const CDB_ATOM_NODE *atom) const
    {
        ZTL_ENUM_TYPE<int> value;
        if (!cga_current_interface()->get_enum_data(atom, CGA_ENUM_IO_SERDES_DPA_MODE, &value))
            fail(subject(atom, true) + " needs its DPA mode (CGA_ENUM_IO_SERDES_DPA_MODE)");
        return static_cast<int>(value.get_value());
    }

    void need_uint(const CDB_ATOM_NODE *atom, int attribute) const
    {
        uint32_t value = 0;
        // Only the success of the read matters; the width itself is not judged.
        if (cga_current_interface()->get_uint_data(atom, attribute, &value))
            return;
        // admits hands out just two width attributes, so whatever is not CGA_UINT_DATA_WIDTH is
        // the I/O SERDES one. A third attribute would need its own message here.
        if (attribute == CGA_UINT_DATA_WIDTH)
            fail(subject(atom, true) + " with a row needs its data width (CGA_UINT_DATA_WIDTH)");
        fail(subject(atom, false) +
             " with a row needs its data width (CGA_UINT_IR_FIFO_USERDES_A_RB_DATA_WIDTH)");
    }

    // The IO SERDES receiver's partners: P through 6880/7834, D behind P
    // through 6881/4600.
    static const CDB_ATOM_NODE *partner_p(const CDB_ATOM_NODE *atom)
    {
        const CDB_ATOM_NODE *p =
            CUT_ATOM_UTIL::get_atom_via_atom_iterm_oterm(atom, 6880, 7834, 0, false, nullptr);
        return p && p->is_io_serdes() ? p : nullptr;
    }
    static const CDB_ATOM_NODE *partner_d(const CDB_ATOM_NODE *p)
    {
        // Accepts a null P, so that admits can chain the two partner lookups without a test in
        // between.
        const CDB_ATOM_NODE *d =
            p ? CUT_ATOM_UTIL::get_atom_via_atom_iterm_oterm(p, 6881, 4600, 0, false, nullptr)
              : nullptr;
        return d && d->is_serdes_dpa() ? d : nullptr;
    }

    // For types 301 and 353 a connected input 188 counts as DPA use even when the attribute is
    // false; other types go by the attribute alone.
    static bool listed_receiver_uses_dpa(const CDB_ATOM_NODE *atom)
    {
        bool dpa = bool_attribute(atom, CGA_BOOL_USE_DPA);
        if (type_in(atom, {301, 353}))
        {
            const CDB_ATOM_ITERM *iterm = atom->get_input_term_by_type(188, 0);
            dpa = dpa || (iterm && iterm->is_connected());
        }
        return dpa;
    }

    // Whether the table gives the atom a row, reading what the table reads
    // before it decides; the row's cells that can stop.
    bool admits(TABLE table, const CDB_ATOM_NODE *atom, ROW &row) const
    {
        const bool dpa_table = table == RECEIVER_DPA;
        // The DPA comparisons below split the receivers: an atom that fails one for RECEIVER
        // passes it for RECEIVER_DPA, so it cannot get a row in both.
        switch (lvds_kind(atom, table == TRANSMITTER))
        {
        case LVDS_NONE:
            return false;
        case LVDS_MASKEL:
            // The table is tested first because the cast is to the receiver class, and lvds_kind
            // gives LVDS_MASKEL to transmitter atoms when the table is TRANSMITTER.
            if (table != TRANSMITTER &&
                atom->dynamic_cast_to_CDB_ATOM_MSK_LVDS_RX()->is_dpa_enabled() != dpa_table)
                return false;
            row.channel = atom;
            return true;
        case LVDS_LISTED:
            if (table != TRANSMITTER && listed_receiver_uses_dpa(atom) != dpa_table)
                return false;
            row.channel = atom;
            return true;
        case LVDS_IO_SERDES:
        {
            // Read before anything else, so each I/O SERDES needs a FIFO mode in all three tables,
            // even one that ends up without a row.
            const int mode = fifo_mode(atom);
            if (table == TRANSMITTER)
            {
                bool outclk = false;
                // Demanded before the mode is compared: an atom in mode 3, which can have no
                // transmitter row, is still refused if this attribute cannot be read.
                if (!cga_current_interface()->get_bool_data(
                        atom, CGA_BOOL_IR_FIFO_USERDES_A_RB_TX_OUTCLK, &outclk))
                    fail(subject(atom, false) + " needs its transmitter output-clock use "
                                                "(CGA_BOOL_IR_FIFO_USERDES_A_RB_TX_OUTCLK)");
                if (mode != 4 || outclk)
                    return false;
                const CDB_ATOM_NODE *d =
                    CUT_ATOM_UTIL::get_atom_via_atom_oterm_iterm(atom, 7845, 3374, nullptr);
                // With a SERDES DPA atom behind output 7845 the pin is followed from there, so
                // check_tx_pin starts at port 4604; otherwise it starts at this atom's own port
                // 7845.
                row.channel = d && d->is_serdes_dpa() ? d : atom;
                row.uint_width = CGA_UINT_IR_FIFO_USERDES_A_RB_DATA_WIDTH;
                return true;
            }
            if (mode != 3)
                return false;
            const CDB_ATOM_NODE *p = partner_p(atom);
            const CDB_ATOM_NODE *d = partner_d(p);
            // Without a D partner this is false, so the atom belongs to the RECEIVER table and not
            // to RECEIVER_DPA.
            const bool dpa = d && bool_attribute(d, CGA_BOOL_USE_DPA);
            if (dpa != dpa_table)
                return false;
            // D is preferred to P. Both are null when P is missing, since D is looked up through
            // P.
            row.channel = d ? d : p;
            // Makes a difference only when the channel is D: check_clock then reads port 3367
            // instead of 3366.
            row.alternate = true;
            row.uint_width = CGA_UINT_IR_FIFO_USERDES_A_RB_DATA_WIDTH;
            return true;
        }
        case LVDS_IO_SERDES_DPA:
        {
            const int mode = dpa_mode(atom);
            // Mode 4 gives a row in RECEIVER, modes 3 and 1 in RECEIVER_DPA and mode 0 in
            // TRANSMITTER. An atom in another mode, such as 2, has no row in any of them but still
            // had to have a readable mode.
            if (table == RECEIVER ? mode != 4 : dpa_table ? mode != 3 && mode != 1 : mode != 0)
                return false;
            row.channel = atom;
            row.alternate = table != TRANSMITTER;
            row.uint_width = CGA_UINT_DATA_WIDTH;
            return true;
        }
        }
        return false;
    }

    // The pad atom an I/O buffer on the pin path stands for.
    void need_pad(const CDB_ATOM_NODE *buffer) const
    {
        if (!CUT_ATOM_IO::get_pad_from_buffer(buffer, true))
            fail("the I/O buffer (" + atom_text(buffer) +
                 ") on the pin path needs its pad (fact io_pad)");
    }

    void check_rx_pin(const CDB_ATOM_NODE *atom) const
    {
        // 19 is the data input of the receivers that are neither SERDES DPA nor I/O SERDES atoms;
        // the tests below replace it for those.
        DB_INPUT_PORT_TYPE port = 19;
        if (atom->is_serdes_dpa() || atom->is_io_serdes_dpa())
            port = 3375;
        else if (atom->is_io_serdes())
            port = 6881;
        const CDB_ATOM_ITERM *iterm = atom->get_input_term_by_type(port, 0);
        // A missing term or a tie to VCC or GND ends the path without a complaint. Only a term
        // that is there, untied and without a source is refused below.
        if (!iterm || iterm->is_vcc_or_gnd())
            return;
        const CDB_ATOM_OTERM *source = iterm->get_source();
        if (!source)
            fail("the receiver input (port " + std::to_string(port) + ", index 0) of " +
                 atom_text(atom) + " needs a driver or a tie");
        // A source that is not an I/O input buffer is accepted as it is, since no pad is looked
        // for behind it.
        if (source->get_my_node()->is_io_ibuf())
            need_pad(source->get_my_node());
    }

    void check_tx_pin(const CDB_ATOM_NODE *atom) const
    {
        DB_OUTPUT_PORT_TYPE port = 3;
        if (atom->is_serdes_dpa() || atom->is_io_serdes_dpa())
            port = 4604;
        else if (atom->is_io_serdes())
            port = 7845;
        const CDB_ATOM_OTERM *oterm = atom->get_output_term_by_type(port, 0);
        // Stricter than the receiver side: a missing output term is refused here, whereas a
        // missing input term is let through there.
        if (!oterm)
            fail("the transmitter " + atom_text(atom) + " needs its data output (port " +
                 std::to_string(port) + ", index 0)");
        // The output may drive nothing, or things other than output buffers. Each output buffer
        // among its loads needs a pad, not just the first one.
        for (const CDB_ATOM_ITERM *iterm : oterm->get_fanout())
            if (iterm->get_my_node()->is_io_obuf())
                need_pad(iterm->get_my_node());
    }

    // The clock source and DPA clocking of the data-rate and PLL cells, and
    // the atoms they reach.
    void check_clock(const CDB_ATOM_NODE *atom, bool alternate) const
    {
        DB_INPUT_PORT_TYPE port = 33;
        if (atom->is_io_serdes_dpa())
            port = 8695;
        else if (atom->is_serdes_dpa())
            port = alternate ? 3367 : 3366;
        else if (atom->is_io_serdes())
            port = 6889;
        const CDB_ATOM_ITERM *iterm = atom->get_input_term_by_type(port, 0);
        const CDB_ATOM_OTERM *source = iterm ? iterm->get_source() : nullptr;
        // An I/O SERDES DPA atom tells its DPA clocking by mode 3, and dpa_mode refuses it if the
        // mode cannot be read. The others use the boolean attribute, which does not fail.
        const bool dpa_clocking = atom->is_io_serdes_dpa()
                                      ? dpa_mode(atom) == 3
                                      : bool_attribute(atom, CGA_BOOL_LVDS_DPA_CLOCKING);
        // A driven clock input takes precedence; the DPA path is followed only when there is no
        // source. An atom with neither is not refused.
        if (source)
            check_clock_source(source);
        else if (dpa_clocking && type_in(atom, {223, 385}))
        {
            // The hop starts at input 3376 for a SERDES DPA atom and at 227 otherwise; the message
            // below repeats this choice and has to change with it.
            const CDB_ATOM_NODE *dpa_output =
                one_hop(atom, atom->is_serdes_dpa() ? 3376 : 227, 7898);
            if (!dpa_output)
                fail(atom_text(atom) +
                     ", clocked through its DPA path, needs its PLL DPA output "
                     "(input " +
                     std::to_string(atom->is_serdes_dpa() ? 3376 : 227) +
                     " driven by output port 7898)");
            if (!type_in(dpa_output, {774, 557}))
                fail("the PLL DPA output (" + atom_text(dpa_output) + ") of " + atom_text(atom) +
                     " needs type 774 or 557, found type " +
                     std::to_string(dpa_output->get_atom_type()));
            if (!one_hop(dpa_output, 6970, 4347))
                fail("the PLL DPA output (" + atom_text(dpa_output) +
                     ") needs its fractional PLL (input 6970 driven by output port 4347)");
        }
        else if (dpa_clocking && atom->is_io_serdes_dpa())
        {
            const CDB_ATOM_NODE *iopll = one_hop(atom, 8692, 4347);
            // Nothing found behind input 8692 is accepted, unlike in the branch above; only an
            // atom that is not an IOPLL is refused.
            if (iopll && !iopll->is_iopll())
                fail(atom_text(atom) +
                     ", clocked through its DPA path, needs an IOPLL (kind "
                     "iopll) behind input 8692, found " +
                     atom_text(iopll));
        }
    }

    // Sorts the clock's driver. A PLL is accepted at once, types 776, 559 and 618 must lead
    // through an output counter to a fractional PLL, and type 708 starts the clock-tree walk.
    // Other types are accepted without following them further.
    void check_clock_source(const CDB_ATOM_OTERM *source) const
    {
        const CDB_ATOM_NODE *clock = source->get_my_node();
        if (clock->is_pll())
            return;
        if (type_in(clock, {776, 559, 618}))
        {
            const CDB_ATOM_NODE *counter = one_hop(clock, 3309, 4424);
            if (!counter)
                fail("the PLL LVDS output (" + atom_text(clock) +
                     ") needs its output counter (input 3309 driven by output port 4424)");
            if (!type_in(counter, {777, 560, 619}))
                fail("the output counter (" + atom_text(counter) + ") of the PLL LVDS output (" +
                     atom_text(clock) + ") needs type 777, 560 or 619, found type " +
                     std::to_string(counter->get_atom_type()));
            ZTL_ENUM_TYPE<int> fpll_source;
            cga_current_interface()->get_enum_data(counter, CGA_ENUM_PLL_C_CNT_FPLL_SRC,
                                                   &fpll_source);
            const int value = static_cast<int>(fpll_source.get_value());
            // Value 0 follows input 6983 and value 1 follows 6984. The range test comes first, so
            // that another value, such as 2, is refused instead of being treated as 1.
            if (!(value == 0 || value == 1) || !one_hop(counter, value == 0 ? 6983 : 6984, 4347))
                fail("the output counter (" + atom_text(counter) +
                     ") needs its fractional PLL (input 6983 or 6984, as attribute 5023 "
                     "chooses, driven by output port 4347)");
            return;
        }
        if (clock->get_atom_type() != 708)
            return;
        // The clock-tree walk: tree atoms through input 8706 to an IOPLL output.
        std::unordered_set<uint32_t> visited;
        const CDB_ATOM_NODE *tree = clock;
        for (;;)
        {
            // Each pass records its tree atom before moving on. If atom 5 leads to 6 and 6 back to
            // 5, the second lookup finds 5 here and ends the walk; without the set it would run
            // for ever.
            visited.insert(tree->get_id());
            const CDB_ATOM_ITERM *iterm = tree->get_input_term_by_type(8706, 0);
            const CDB_ATOM_OTERM *oterm = iterm ? iterm->get_source() : nullptr;
            // A tree that ends without a driver, loops back on itself or leads to something other
            // than an IOPLL is accepted. Only a wrong output of an IOPLL is refused.
            if (!oterm)
                return;
            const CDB_ATOM_NODE *next = oterm->get_my_node();
            if (next->get_atom_type() == 708)
            {
                if (visited.count(next->get_id()))
                    return;
                tree = next;
                continue;
            }
            if (!next->is_iopll())
                return;
            const int port = oterm->get_port_type();
            // Taken as an unsigned 16-bit number, so a negative index would turn into a large one
            // (-1 into 65535) and fail both upper limits below.
            const int index = static_cast<uint16_t>(oterm->get_literal_index());
            // The index limit goes with the port: index 8 passes on port 4538, but on port 9471
            // anything above 1 is refused.
            if ((port == 4538 && index <= 8) || (port == 9471 && index <= 1))
                return;
            fail("the IOPLL output that feeds the LVDS clock tree (" + atom_text(next) +
                 ", output port " + std::to_string(port) + ", literal index " +
                 std::to_string(index) +
                 ") needs port 4538 with literal index 0 to 8 or port 9471 with 0 or 1");
        }
    }

    const CDB_ATOM_NETLIST &m_netlist;
    const JSON_PATH &m_atoms_path;
    const RPT_DEVICE_INFO &m_info;
    FAIL m_fail;
    // The row being checked, set by check for each atom. subject compares against it by pointer.
    const CDB_ATOM_NODE *m_row_atom = nullptr;
    size_t m_row_position = 0;
};
} // namespace

// One checker and one device info serve all three tables. The checker keeps references to the info
// and to m_atoms_path, which both outlive it here.
void DESIGN_READER::check_lvds_atoms() const
{
    if (!run_reads_the_netlist())
        return;
    const RPT_DEVICE_INFO info = run_device_info();
    LVDS_TABLES_CHECK check(m_builder.netlist(), m_atoms_path, info,
                            [this](const JSON_PATH &path, const std::string &message)
                            { fail(path, message); });
    // The tables are checked in this order, so an atom at fault in more than one is reported for
    // the first of them.
    for (const TABLE table : {RECEIVER, RECEIVER_DPA, TRANSMITTER})
        check.check(table);
}
} // namespace design_loader
