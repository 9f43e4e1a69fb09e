// Reads the `acf_assignments[]` section of docs/design-format.md: the
// assignments made on output terms (CUT_ACF_ASSIGNMENT_UTIL::get_acf_assignments),
// each naming a source term and carrying an integer or a time. Read once the
// atoms and connections have made every output term. The pins that a DQ-group
// assignment puts into the memory-interface pin summary, and their anchors,
// must then give what the summary reads of their pads.
#include "tools/loader/design_reader.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "host/cga.h"
#include "host/cut.h"

namespace design_loader
{

namespace
{
// The DQ-group assignment variable and the atom types of the summary's candidate pins.
constexpr int DQ_GROUP_VARIABLE = 854;
constexpr int CANDIDATE_TYPES[] = {284, 285, 287};

typedef std::tuple<uint32_t, int, int> TERM_KEY;

TERM_KEY key_of(const TERM_REF &term)
{
    return TERM_KEY(term.atom, term.port, term.index);
}

// What the pin summary cannot do without and the design lacks, as a message;
// empty when all of it is there: the pad itself (the atom when it is a pin,
// else the pad its I/O buffer names), the pad's delay chains, DQS flag, I/O
// standard and current strength, and an output pad's buffer with its
// termination.
std::string missing_pin_data(const CDB_ATOM_NODE &atom, const CUT_ATOM_IO &io_util)
{
    const std::string name = "atom " + std::to_string(atom.get_id());
    const CDB_ATOM_NODE *pad = atom.is_pin() ? &atom : CUT_ATOM_IO::get_pad_from_buffer(&atom, true);
    if (!pad)
        return name + " has no pad: it is no pin (kind pin) and names none (fact io_pad)";
    const std::string pad_name =
        pad == &atom ? name : "pad atom " + std::to_string(pad->get_id()) + " of " + name;
    const CGA_INTERFACE *attributes = cga_current_interface();
    uint32_t number = 0;
    bool flag = false;
    ZTL_ENUM_BASE value;
    if (!attributes->get_uint_data(pad, CGA_UINT_PAD_TO_CORE_DELAY_CHAIN0, &number))
        return pad_name + " lacks the uint attribute CGA_UINT_PAD_TO_CORE_DELAY_CHAIN0";
    if (!attributes->get_uint_data(pad, CGA_UINT_PAD_TO_CORE_DELAY_CHAIN1, &number))
        return pad_name + " lacks the uint attribute CGA_UINT_PAD_TO_CORE_DELAY_CHAIN1";
    if (!attributes->get_bool_data(pad, CGA_BOOL_IS_DQS, &flag))
        return pad_name + " lacks the bool attribute CGA_BOOL_IS_DQS";
    if (!attributes->get_enum_data(pad, CGA_ENUM_IO_STANDARD, &value))
        return pad_name + " lacks the enum attribute CGA_ENUM_IO_STANDARD";
    if (!attributes->get_enum_data(pad, CGA_ENUM_CURRENT_STRENGTH_ENUM, &value))
        return pad_name + " lacks the enum attribute CGA_ENUM_CURRENT_STRENGTH_ENUM";
    if (pad->is_output() &&
        !attributes->get_enum_data(io_util.get_output_buffer(pad), CGA_ENUM_OCT_TYPE, &value))
        return "the output " + pad_name +
               " needs an output buffer (fact io_output_buffer) with the enum attribute "
               "CGA_ENUM_OCT_TYPE";
    return std::string();
}

HOST_OTERM_REF host_ref(const TERM_REF &term)
{
    HOST_OTERM_REF ref;
    ref.atom = term.atom;
    ref.port = term.port;
    ref.index = term.index;
    return ref;
}
} // namespace

// An [atom id, port, index] that names an output term of the netlist.
TERM_REF DESIGN_READER::output_term_ref_of(const JSON &value, const JSON_PATH &path) const
{
    const TERM_REF term = term_ref_of(value, path);
    const CDB_ATOM_NODE *atom = m_builder.netlist().find_atom(term.atom);
    if (!atom)
        fail(JSON_PATH(path, size_t{0}), "no atom with id " + std::to_string(term.atom));
    if (!atom->get_output_term_by_type(term.port, term.index))
        fail(path, "atom " + std::to_string(term.atom) + " has no output term (port " +
                       std::to_string(term.port) + ", index " + std::to_string(term.index) +
                       ")");
    return term;
}

void DESIGN_READER::read_acf_assignments(const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &entries = array_of(value, path);
    // The first DQ-group assignment of each term and its source, which is
    // the one the pin summary reads.
    std::map<TERM_KEY, std::pair<size_t, std::optional<TERM_REF>>> first_groups;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const JSON_PATH entry_path(path, i);
        const JSON::object_t &entry = object_of(entries[i], entry_path);
        check_members(entry, entry_path, {"variable", "term", "source", "int", "time"});
        const int variable =
            int_of<int>(need(entry, entry_path, "variable"), JSON_PATH(entry_path, "variable"));
        const TERM_REF term =
            output_term_ref_of(need(entry, entry_path, "term"), JSON_PATH(entry_path, "term"));
        // Without a source the assignment names no term.
        HOST_OTERM_REF source;
        std::optional<TERM_REF> source_term;
        if (const JSON_REF member = find(entry, "source"))
        {
            source_term = output_term_ref_of(*member, JSON_PATH(entry_path, "source"));
            source = host_ref(*source_term);
        }

        const JSON_REF integer = find(entry, "int");
        const JSON_REF time = find(entry, "time");
        if (integer && time)
            fail(JSON_PATH(entry_path, "time"), "an assignment has one value: int is also given");
        if (integer)
        {
            m_builder.acf_int_assignment(variable, host_ref(term), source,
                                         int_of<int>(*integer, JSON_PATH(entry_path, "int")));
            if (variable == DQ_GROUP_VARIABLE)
                first_groups.emplace(key_of(term), std::make_pair(i, source_term));
        }
        else if (time)
        {
            const TIME_VALUE number = time_of(*time, JSON_PATH(entry_path, "time"));
            m_builder.acf_time_assignment(variable, host_ref(term), source,
                                          number.unit != 0 ? BIG_TIME(number.number, number.unit)
                                                           : BIG_TIME(number.number));
        }
        else
            fail(entry_path, "an assignment needs its value (int or time)");
    }
    check_dq_group_pins(path, first_groups);
}

// Every candidate pin whose preferred output term holds a DQ-group
// assignment naming an anchor, and that anchor, give what the pin summary
// reads of their pads; checked in node-list order.
void DESIGN_READER::check_dq_group_pins(
    const JSON_PATH &path,
    const std::map<std::tuple<uint32_t, int, int>, std::pair<size_t, std::optional<TERM_REF>>>
        &first_groups) const
{
    if (first_groups.empty())
        return;
    const std::unique_ptr<CUT_ATOM_IO> io_util(
        CUT_ATOM_IO::create_util(MEM_MANAGER::get_default_segment(), 14, false));
    for (const CDB_ATOM_NODE *atom : m_builder.netlist().get_node_list())
    {
        if (!atom)
            continue;
        bool candidate = false;
        for (int type : CANDIDATE_TYPES)
            candidate = candidate || atom->get_atom_type() == type;
        const CDB_ATOM_OTERM *term = candidate ? atom->get_prf_oterm() : nullptr;
        if (!term)
            continue;
        auto found = first_groups.find(
            TERM_KEY(atom->get_id(), term->get_port_type(), term->get_index()));
        if (found == first_groups.end() || !found->second.second)
            continue;
        const JSON_PATH entry_path(path, found->second.first);
        std::string missing = missing_pin_data(*atom, *io_util);
        if (!missing.empty())
            fail(JSON_PATH(entry_path, "term"), "a DQ-group pin: " + missing);
        missing = missing_pin_data(m_builder.find_atom(found->second.second->atom), *io_util);
        if (!missing.empty())
            fail(JSON_PATH(entry_path, "source"), "a DQ-group anchor: " + missing);
    }
}
} // namespace design_loader
