/*
 * Answers questions about single atoms and terms of the netlist for report cells: a pin's I/O
 * standard, the text for a global signal type, the control role of an input, and whether an output
 * ends up on a global input. The global search starts at one output term, or at each output of an
 * atom in turn, and follows router-created wires with a work list. The macrocell part goes the
 * other way, from a registered output back through product terms to the sources of the register's
 * controls, and adds labels to a map the caller supplies. Nothing is cached between calls.
 */
#include "collector/rpt_atom_queries.h"

#include <unordered_set>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/rdb_text.h"
#include "host/services.h"

namespace
{
// Input port of a clock buffer's clock, output port of its buffered clock.
constexpr DB_INPUT_PORT_TYPE CLKBUF_INCLK_PORT = 69;
constexpr DB_OUTPUT_PORT_TYPE CLKBUF_OUTCLK_PORT = 22;
// Usage of a macrocell's register output.
constexpr DB_OUTPUT_PORT_TYPE MACROCELL_REGISTER_OUTPUT = 3;

// Precondition for both pin queries below: the atom is non-null and a pin. The null assertion
// comes first because the pin test already dereferences the atom.
int32_t read_pin_io_standard(const CDB_ATOM_NODE *atom)
{
    RPT_ASSERT(atom != NULL);
    RPT_ASSERT(atom->is_pin());
    ZTL_ENUM_TYPE<DEV_IO_STANDARD_ENUM> io_standard;
    cga_current_interface()->get_enum_data(atom, CGA_ENUM_IO_STANDARD, io_standard);
    return io_standard.get_int_value();
}

// Looks one level deep only, at the inputs this term drives directly, and skips null fanout
// entries. Callers check the term for null first.
bool any_fanout_is_global(const CDB_ATOM_OTERM *oterm)
{
    for (auto it = oterm->begin_iterm_fanout(); it != oterm->end_iterm_fanout(); ++it)
        if (*it && (*it)->is_global())
            return true;
    return false;
}
} // namespace

int32_t get_pin_io_standard(const CDB_ATOM_NODE *atom) { return read_pin_io_standard(atom); }

std::string get_pin_name_and_io_standard_text(const CDB_ATOM_NODE *atom)
{
    return dstr_get_user_string("io_standard", read_pin_io_standard(atom));
}

// The type is folded before the lookup, so 8 gives the text of 6 and 9 the text of 5; other values
// are looked up unchanged.
std::string get_global_signal_type_text(CDB_ATOM_ITERM_GLOBAL_TYPE_ENUM type)
{
    // Two pairs of global types share one text.
    if (type == 8)
        type = 6;
    else if (type == 9)
        type = 5;
    return astr_get_user_string("CDB_ATOM_ITERM_GLOBAL_TYPE_ENUM", type);
}

std::string get_global_clock_type_text(const CDB_ATOM_ITERM *iterm)
{
    // A missing term reads as unknown here, whereas the usage label below answers RDB_NONE for
    // one.
    if (!iterm)
        return RDB_UNKNOWN;
    return get_global_signal_type_text(iterm->get_global());
}

const char *get_control_signal_usage_label(const CDB_ATOM_ITERM *iterm)
{
    if (!iterm)
        return RDB_NONE;
    // clang-format off
    switch (iterm->get_any_usage_as())
    {
    case 7: case 33: case 34: case 66: case 69: case 82: case 83: case 94: case 95: case 180:
    case 365: case 366: case 579: case 580:
        return RDB_CLK;
    case 8: case 39: case 40: case 67: case 68: case 70: case 86: case 87: case 98: case 99:
    case 367: case 368:
        return RDB_CE;
    case 6: case 37: case 38: case 71: case 84: case 85: case 96: case 97: case 181: case 373:
    case 374:
        return RDB_CLR;
    case 1:
        return RDB_ALOAD;
    case 21:
        return RDB_OE;
    case 26: case 161:
        return RDB_PRESET;
    case 29:
        return RDB_SCLEAR;
    case 31:
        return RDB_SLOAD;
    case 32: case 88: case 100:
        return RDB_WE;
    case 44: case 89: case 101:
        return RDB_RE;
    case 59:
        return RDB_SPRESET;
    case 167:
        return RDB_INVERTA;
    case 281: case 282:
        return RDB_ADDNSUB;
    default:
        return RDB_NONE;
    }
    // clang-format on
}

std::string get_control_signal_usage_text(const CDB_ATOM_ITERM *iterm)
{
    return get_control_signal_usage_label(iterm);
}

bool RPT_COLLECTOR::oterm_drives_global(const CDB_ATOM_OTERM *oterm)
{
    // Tests direct fanout only; unlike is_fanout_path_of_kind, it does not look through wires or
    // clock buffers.
    return oterm && any_fanout_is_global(oterm);
}

// A walk over the output terms reached through router-created wires, each
// term visited once: wires may feed each other in a loop, which a plain
// recursion would follow until the stack ran out. The answer does not depend
// on the order of the walk.
bool is_fanout_path_of_kind(const CDB_ATOM_OTERM *oterm)
{
    if (!oterm)
        return false;
    std::vector<const CDB_ATOM_OTERM *> pending{oterm};
    // The start term counts as seen from the outset, so a wire loop leading back to it does not
    // queue it again.
    std::unordered_set<const CDB_ATOM_OTERM *> seen{oterm};
    while (!pending.empty())
    {
        const CDB_ATOM_OTERM *current = pending.back();
        pending.pop_back();
        for (auto it = current->begin_iterm_fanout(); it != current->end_iterm_fanout(); ++it)
        {
            const CDB_ATOM_ITERM *iterm = *it;
            if (!iterm)
                continue;
            // Tested before the node is fetched, so a global input counts even if it has no node.
            if (iterm->is_global())
                return true;
            const CDB_ATOM_NODE *node = iterm->get_my_node();
            if (!node)
                continue;
            if (node->is_clkbuf() && iterm->is_used_as(CLKBUF_INCLK_PORT))
            {
                // A buffer that uses clock select ends this branch without a match; the other
                // fanouts are still examined.
                if (CUT_CLKBUF_UTIL::does_clkbuf_use_clkselect(node))
                    continue;
                // Only the direct fanout of the buffer's output is tested. That output is not
                // queued, so wires behind a buffer are not followed.
                const CDB_ATOM_OTERM *outclk = node->get_output_term_by_type(CLKBUF_OUTCLK_PORT);
                if (outclk && any_fanout_is_global(outclk))
                    return true;
            }
            else if (CUT_LCELL_UTIL::atom_is_router_created_wire(node))
            {
                // insert().second is true only the first time a term is met, so each term is
                // queued at most once and the walk ends.
                for (const auto &wire_oterm : node->get_oterms())
                    if (wire_oterm && seen.insert(wire_oterm).second)
                        pending.push_back(wire_oterm);
            }
        }
    }
    return false;
}

bool node_has_output_of_kind(const CDB_ATOM_NODE *atom)
{
    if (!atom)
        return false;
    for (const auto &oterm : atom->get_oterms())
        if (oterm && is_fanout_path_of_kind(oterm))
            return true;
    return false;
}

bool iterm_is_connected(const CDB_ATOM_ITERM *iterm) { return iterm && iterm->is_connected(); }

void RPT_COLLECTOR::map_pterm_control_signals(const CDB_ATOM_OTERM *aoterm,
                                              RPT_CONTROL_SIGNAL_MAP &control_signals)
{
    RPT_ASSERT(aoterm != NULL);
    const CDB_ATOM_NODE *node = aoterm->get_my_node();
    const DB_OUTPUT_PORT_TYPE usage = aoterm->get_any_usage_as();
    // A missing node gives a null term here, so the assertion below covers both cases.
    const CDB_ATOM_OTERM *oterm = node ? node->get_output_term_by_type(usage, 0) : nullptr;
    RPT_ASSERT(oterm != 0);
    if (usage != MACROCELL_REGISTER_OUTPUT || !oterm->is_registered())
        return;

    // The register's controls that come from product terms. Clock and clock
    // enable share product term 3: the enable bit tells that the register
    // uses that term as its enable.
    struct PTERM_CONTROL
    {
        uint32_t bit;
        const char *const *label;
        int pterm;
    };
    // Each entry holds the address of a label variable, so the label is read when the entry is
    // used, not when the table is built.
    static const PTERM_CONTROL s_controls[] = {
        {1, &RDB_CLK, 3},
        {2, &RDB_CLR, 2},
        {4, &RDB_PRESET, 4},
        {8, &RDB_CE, 3},
    };
    const CDB_MACROCELL_INFO &macrocell = node->get_macrocell_info();
    // The controls are tested independently. With bits 1 and 8 both set, product term 3 is walked
    // twice and its sources get RDB_CLK, then RDB_CE.
    for (const PTERM_CONTROL &control : s_controls)
        if (macrocell.test_pterm_control(control.bit))
            map_pterm_literal_sources(node->get_pterm_list(), control.pterm, control_signals,
                                      *control.label);
}

void RPT_COLLECTOR::map_pterm_literal_sources(const CDB_PTERM_LIST &pterms, int index,
                                              RPT_CONTROL_SIGNAL_MAP &control_signals,
                                              const std::string &label)
{
    for (const CDB_PTERM_LITERAL_USAGE &literal : pterms.get_pterm(index))
    {
        // Constant literals are skipped before the assertions, which demand an input term with a
        // source and an atom behind it.
        if (literal.is_vcc_or_gnd())
            continue;
        const CDB_ATOM_ITERM *lit_iterm = literal.get_iterm();
        RPT_ASSERT(lit_iterm != NULL);
        const CDB_ATOM_OTERM *tmp_oterm = lit_iterm->get_source();
        RPT_ASSERT(tmp_oterm != NULL);
        const CDB_ATOM_NODE *tmp_atom = tmp_oterm->get_my_node();
        RPT_ASSERT(tmp_atom != NULL);
        // Indexing creates the entry for a source on first use. Labels are appended without a
        // duplicate check, so a source feeding two literals of the term gets the label twice.
        control_signals[tmp_oterm].push_back(label);
    }
}
