// Reads the `atoms[]` section of docs/design-format.md.
// Each atom is read in full as its element ends, then built; the checks that
// need the whole document run at its end.
#include "tools/loader/design_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "collector/rpt_device_info.h"
#include "host/cfg.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/cut_dqs.h"
#include "host/cut_ram_util.h"
#include "host/cut_rpt_utility_counts.h"
#include "host/gen.h"
#include "host/msg.h"
#include "pins/pin_cell_texts.h"
#include "pins/pin_tables.h"

namespace design_loader
{

// Takes one finished array element through three steps: parse_atom fills m_atom and refuses what
// the document gets wrong, build_atom hands m_atom to the builder, and the cascade sources are set
// aside. m_atom is one record reused for each atom, so whatever must outlast this call goes into
// the builder or a pending list. position is the element's index in atoms[]; the checks at the end
// of the document find the same number by counting along the node list.
void DESIGN_READER::on_atom(const JSON &value, size_t position)
{
    const JSON_PATH path(m_atoms_path, position);
    parse_atom(value, path);
    // Builder errors carry a message but no place in the document, so the catch adds the atom's
    // path. Parsing stays outside the try, since its failures already carry the path of the member
    // concerned.
    try
    {
        build_atom();
    }
    catch (const DESIGN_BUILDER_ERROR &error)
    {
        fail(path, error.what());
    }
    // A source may be an atom that appears later in the array, so the reference cannot be resolved
    // yet. Index i equals the entry's place in pll_sources, because parse_pll_sources stores one
    // pair per entry, and it lets a later refusal point at that entry.
    for (size_t i = 0; i < m_atom.pll_sources.size(); ++i)
        m_pending_pll_sources.push_back(PLL_SOURCE_ITEMS{m_atom.id, m_atom.pll_sources[i].first,
                                                         m_atom.pll_sources[i].second, position,
                                                         i});
}

// The PLLs a PLL is cascaded from are atoms of the design, PLLs themselves
// (the cascade map lists them as PLLs); each is named once the atoms are read.
void DESIGN_READER::apply_pending_pll_sources()
{
    // Runs once the atoms are in the netlist, so references forward and backward resolve alike. A
    // source that is missing and one that is not a PLL are refused at the same member, with
    // different texts. item.pll needs no lookup: it is the id of the atom that held the list.
    for (const PLL_SOURCE_ITEMS &item : m_pending_pll_sources)
    {
        const CDB_ATOM_NODE *source = m_builder.netlist().find_atom(item.source);
        if (!source || !(source->is_pll() || source->is_hssi_pll()))
        {
            const JSON_PATH atom_path(m_atoms_path, item.atom_position);
            const JSON_PATH sources_path(atom_path, "pll_sources");
            const JSON_PATH source_path(sources_path, item.index);
            fail(JSON_PATH(source_path, "atom"),
                 source ? "atom " + std::to_string(item.source) +
                              " is not a PLL (kind pll or hssi_pll)"
                        : "no atom with id " + std::to_string(item.source));
        }
        m_builder.pll_cascade(item.pll, item.source, item.dedicated);
    }
    // Clearing keeps a second call from adding the cascades again; shrink_to_fit asks for the
    // memory back, since the list is of no further use.
    m_pending_pll_sources.clear();
    m_pending_pll_sources.shrink_to_fit();
}

// A placed logic cell or register of a device with a die stands on one of the
// die's locations (the LAB vector and charts read its coordinates there), and
// inside the LAB grid where the location gives the grid's coordinates; a LAB
// element that counts LABs then describes the grid's coordinates.
void DESIGN_READER::check_atom_locations() const
{
    const DEV_DEVICE *device = m_builder.model().current_device.get();
    const DEV_DIE_INFO *die = device ? device->get_die_info() : nullptr;
    if (!die)
        return;
    // The LAB grid's two coordinates and their largest values.
    std::vector<std::pair<int, int>> grid;
    // Gathers pairs of coordinate kind and largest value from the LAB element, whose kinds and
    // sizes run in parallel. An entry of size -1 is left out of the grid; an entry without a size
    // takes the element's total count, or 0 when that is absent too. With sizes 10, -1 and none
    // and a total count of 40, the grid holds the limits 10 and 40.
    for (size_t k = 0; k < m_lab_element.sizes.size(); ++k)
    {
        const std::optional<int> &size = m_lab_element.sizes[k];
        if (size && *size == -1)
            continue;
        grid.emplace_back(m_lab_element.kinds[k],
                          size ? *size : m_lab_element.total_count.value_or(0));
    }
    const CDB_ATOM_NETLIST &netlist = m_builder.netlist();
    size_t position = 0;
    bool placed_cells = false;
    // position is advanced in the loop header, so the continue below keeps it in step with the
    // node list; it becomes the atom's index in the path of a refusal.
    for (auto it = netlist.begin_node_list(); it != netlist.end_node_list(); ++it, ++position)
    {
        const CDB_ATOM_NODE *atom = *it;
        const uint32_t location = atom->get_location_index();
        const bool lab_cell = atom->is_lcell() || atom->is_lcell_comb() || atom->is_lcell_ff() ||
                              atom->is_ff() || atom->is_lutram();
        // Unplaced atoms and kinds outside the LAB pass. placed_cells records that at least one
        // atom got beyond this point, which the check of the LAB element after the loop depends
        // on.
        if (location == CDB_UNPLACED_LOCATION || !lab_cell)
            continue;
        placed_cells = true;
        const JSON_PATH atom_path(m_atoms_path, position);
        DEV_LOCATION items;
        if (!die->get_location_item(location, items))
            fail(JSON_PATH(atom_path, "location"),
                 "location " + std::to_string(location) + " is not a location of the die");
        // A missing coordinate is refused as such only when the grid has exactly two; otherwise
        // its value goes straight to the range test. The limit is inclusive: with a largest value
        // of 10, coordinate 10 passes while 11 and -1 are refused.
        for (const std::pair<int, int> &coordinate : grid)
            if (grid.size() == 2 && !items.location_exists(coordinate.first))
                fail(JSON_PATH(atom_path, "location"),
                     "location " + std::to_string(location) + " gives no coordinate " +
                         std::to_string(coordinate.first) + " of the LAB grid");
            else if (items[coordinate.first] < 0 || items[coordinate.first] > coordinate.second)
                fail(JSON_PATH(atom_path, "location"),
                     "location " + std::to_string(location) + " has coordinate " +
                         std::to_string(coordinate.first) + " at " +
                         std::to_string(items[coordinate.first]) +
                         ", outside the LAB grid (0 to " + std::to_string(coordinate.second) +
                         ")");
    }
    // The LAB vector places the cells on the grid of the LAB element's
    // location descriptors once the element counts LABs.
    const DEV_BASIC_INFO *basic_info = device->get_basic_info();
    const DEV_ELEMENT_DESC *lab =
        basic_info ? basic_info->get_element_by_enum(DEV_ELEMENT_LAB) : nullptr;
    // A LAB element that counts no LABs, or a design without placed cells, may leave the
    // descriptors out. The validity test comes before get_int_data, so the count is read only
    // where the element has one. The refusal points at the element's place in the device section,
    // not at an atom.
    if (placed_cells && lab && lab->is_valid_int_enum(DEV_ELEMENT_DESC_INT_TOTAL_COUNT) &&
        lab->get_int_data(DEV_ELEMENT_DESC_INT_TOTAL_COUNT) >= 1 &&
        lab->get_location_descs().size() < 2)
    {
        const JSON_PATH elements_path(m_device_path, "elements");
        fail(JSON_PATH(elements_path, m_lab_element.position),
             "the LAB element needs location descriptors (location_descs) with its 2 "
             "coordinates: the LAB vector places the design's placed logic cells on them");
    }
}

// What the report needs of the atoms once they are connected: a clock buffer
// without a clock select is listed with the source of its input clock, which
// must be connected; in a migration design, each placed pin is listed with
// the package pin of its location, which must name one.
void DESIGN_READER::check_atom_terms() const
{
    static const DB_INPUT_PORT_TYPE CLKBUF_INPUT_CLOCK = 69;
    const DEV_DEVICE *device = m_builder.model().current_device.get();
    const DEV_PKG_INFO *package = device ? device->get_pkg_info() : nullptr;
    // A migration design: a family with migration, the compile's migration
    // mode on and devices to migrate to.
    static const int MIGRATION_FAMILY_TRAIT = 38;
    static const int MIGRATION_MODE_OPTION = 299;
    static const int MIGRATION_MODE_ENABLED = 43;
    const CMP_FACADE &facade = m_builder.facade();
    // The option is looked up only when the facade has a cap instance; without one, mode stays
    // null and the design does not count as a migration design.
    const HDB_ENUM_OPTION *mode =
        facade.get_cap_instance()
            ? HDB_ENUM_OPTION::get_enum_option(facade.get_cap_instance(), MIGRATION_MODE_OPTION)
            : nullptr;
    const bool migrates =
        m_migration_targets && mode && mode->get_value() == MIGRATION_MODE_ENABLED &&
        DEV_FAMILY_MANAGER().test_trait_of(facade.get_base_device_family(),
                                           MIGRATION_FAMILY_TRAIT);
    const CDB_ATOM_NETLIST &netlist = m_builder.netlist();
    size_t position = 0;
    for (auto it = netlist.begin_node_list(); it != netlist.end_node_list(); ++it, ++position)
    {
        const CDB_ATOM_NODE *atom = *it;
        const JSON_PATH atom_path(m_atoms_path, position);
        // Buffers that use a clock select are exempt, so they may leave port 69 open.
        if (atom->is_clkbuf() && !CUT_CLKBUF_UTIL::does_clkbuf_use_clkselect(atom))
        {
            const CDB_ATOM_ITERM *input = atom->get_input_term_by_type(CLKBUF_INPUT_CLOCK, 0);
            if (!input || !input->is_connected())
                fail(atom_path, "a clock buffer without a clock select needs its input clock "
                                "(port " +
                                    std::to_string(CLKBUF_INPUT_CLOCK) +
                                    ", index 0) connected or tied");
        }
        if (migrates && package && atom->is_pin() &&
            atom->get_location_index() != CDB_UNPLACED_LOCATION)
        {
            // The test goes through the name: the atom's location is turned into text, and the
            // package is asked for a pin of that text. An unplaced pin has been left out by the
            // condition above, so a name is formed for placed pins alone.
            const std::string name = CUT_RPT_UTILITY::get_atom_location_name(atom, false, false);
            if (package->get_pin_id_by_string(name) == DEV_ILLEGAL_PIN_ID)
                fail(JSON_PATH(atom_path, "location"),
                     "the pin's location " + std::to_string(atom->get_location_index()) +
                         " (" + quote_text(name) +
                         ") is no package pin, which the migration table needs");
        }
    }
}

// Whether a standard run reaches the panels that read the atom netlist: the
// design has an action point (and so a netlist) and a family the report
// serves, with new device-database support or the variable "use_new_rpt" on.
bool DESIGN_READER::run_reads_the_netlist() const
{
    const CMP_FACADE &facade = m_builder.facade();
    const CDB_CHIP_DB_ENTRY_INTERNAL_FAMILY_VIEW *view = facade.get_internal_family_view();
    // The family view is tested before its family is read. A caller may take a true result to mean
    // that both the action point and the view exist, which run_device_info needs.
    return facade.get_action_pt_instance() && view &&
           (DEV_FAMILY_MANAGER().has_new_ddb_support(view->get_internal_family_enum()) ||
            cfg_is_on("use_new_rpt", false));
}

RPT_DEVICE_INFO DESIGN_READER::run_device_info() const
{
    // Reads the family view without testing it, so callers first make sure that
    // run_reads_the_netlist() holds, as check_pll_tables_atoms does.
    const CMP_FACADE &facade = m_builder.facade();
    RPT_DEVICE_INFO info;
    info.init(facade.get_internal_family_view()->get_internal_family_enum(),
              facade.get_base_device_family());
    return info;
}

// What the pin tables read of every pin they list, on a design with a device
// whose run reads the netlist: the input, output and bidirectional tables show
// whether a pin's location was assigned from the options of its instance
// name and of its preferred output term's; the input and bidirectional
// tables show an I/O pad's Global cell from its input buffer; the output
// and bidirectional tables look an output pin's enable group up by the name
// of its preferred output term, an I/O pad's by its output buffer's. The
// pin-out file, written for a device with pads and a package, looks the
// options of every pin up by its instance name.
void DESIGN_READER::check_pin_table_atoms() const
{
    static const CDB_ATOM_BITS_ENUM INPUT_PIN_BIT = 4;
    static const CDB_ATOM_BITS_ENUM OUTPUT_PIN_BIT = 5;
    static const CDB_ATOM_BITS_ENUM BIDIR_PIN_BIT = 6;
    static const int REPORTABLE_PIN_KIND = 1;
    const CMP_FACADE &facade = m_builder.facade();
    const DEV_DEVICE *device = m_builder.model().current_device.get();
    // Past this line the family view is known to exist, which the divider lookup below relies on
    // when it reads the internal family.
    if (!device || !run_reads_the_netlist())
        return;
    // Decides whether pins outside the tables need a name too: with both pads and a package there
    // is a pin-out file, so an unlisted pin without a name is refused as well.
    const bool pinout = device->get_pad_info() && device->get_pkg_info();
    const std::unique_ptr<CUT_ATOM_IO> cut_io(CUT_ATOM_IO::create_util(
        MEM_MANAGER::get_default_segment(), facade.get_base_device_family(), false));
    const CDB_ATOM_NETLIST &netlist = m_builder.netlist();
    size_t position = 0;
    for (auto it = netlist.begin_node_list(); it != netlist.end_node_list(); ++it, ++position)
    {
        const CDB_ATOM_NODE *atom = *it;
        // The lookup is run for real and its result dropped, since what counts is whether it
        // raises an internal error. The catch turns that error into a refusal at the divider, with
        // the failed condition in the text. This stands before the pin test, because a divider
        // need not be a pin.
        if (atom->is_hssi_refclk_divider())
        {
            // The pin tables name the coupling of the pin that feeds the divider.
            try
            {
                find_refclk_divider_pin(atom, facade.get_base_device_family(),
                                        facade.get_internal_family_view()->get_internal_family_enum());
            }
            catch (const MSG_INTERNAL_ERROR_EXCEPTION &error)
            {
                fail(JSON_PATH(m_atoms_path, position),
                     "the pin tables cannot find the pin that feeds reference-clock divider " +
                         std::to_string(atom->get_id()) + ": " + error.get_condition() + " fails");
            }
        }
        if (!atom->is_pin())
            continue;
        const JSON_PATH atom_path(m_atoms_path, position);
        // A listed pin has one of the bits 4, 5 and 6 and also passes one of two tests: the
        // reportable I/O atom test or pin kind 1. A pin with bit 4 that passes neither is treated
        // as unlisted.
        const bool listed =
            (atom->test_bit(INPUT_PIN_BIT) || atom->test_bit(OUTPUT_PIN_BIT) ||
             atom->test_bit(BIDIR_PIN_BIT)) &&
            (is_reportable_io_atom(atom, cut_io.get()) ||
             cut_io->test_pin_kind(atom, REPORTABLE_PIN_KIND));
        // The name is tested before unlisted pins are dropped, since the pin-out file can need it
        // for those too; the message tells which of the two uses asks for it.
        if ((listed || pinout) && !atom->get_instance_name())
            fail(atom_path, listed ? "a pin listed in a pin table (bit 4, 5 or 6) needs its "
                                     "instance name (name)"
                                   : "a pin needs its instance name (name) for the pin-out file");
        if (!listed)
            continue;
        // From here on the refusals run from the general to the particular: the preferred output
        // term, then its name, then the buffers of I/O pads. The term must exist before its name
        // can be read.
        const CDB_ATOM_OTERM *preferred = atom->get_prf_oterm();
        if (!preferred)
            fail(atom_path, "a pin listed in a pin table (bit 4, 5 or 6) needs an output term: "
                            "the table reads the options of its preferred output term's "
                            "instance name");
        if (!preferred->get_instance_name())
            fail(atom_path, "the preferred output term (port " +
                                std::to_string(preferred->get_port_type()) + ", index " +
                                std::to_string(preferred->get_index()) +
                                ") of a pin listed in a pin table needs its instance name (name)");
        // The buffer, its preferred output term and that term's name are followed link by link,
        // each tested before use; a gap at one of them gives the same refusal.
        if (atom->test_bit(OUTPUT_PIN_BIT) && atom->is_io_pad())
        {
            const CDB_ATOM_NODE *buffer = cut_io->get_output_buffer(atom);
            const CDB_ATOM_OTERM *buffer_output = buffer ? buffer->get_prf_oterm() : nullptr;
            if (!buffer_output || !buffer_output->get_instance_name())
                fail(atom_path, "an I/O pad (kind io_pad) with bit 5 (output) listed in a pin "
                                "table needs its output buffer (fact io_output_buffer) with a "
                                "named preferred output term");
        }
        if (atom->is_io_pad() && (atom->test_bit(INPUT_PIN_BIT) || atom->test_bit(BIDIR_PIN_BIT)) &&
            !cut_io->get_input_buffer(atom))
        {
            // The buffer was not found, and the fact decides where to point. A value of 0 or more
            // names an atom, so the refusal goes to the fact itself; -1 is the answer for a fact
            // not given, and then the refusal goes to the atom and names the fact it needs.
            const int64_t buffer = atom->get_fact(CUT_IO_FACT_INPUT_BUFFER, -1);
            const JSON_PATH facts_path(atom_path, "facts");
            if (buffer >= 0)
                fail(JSON_PATH(facts_path, CUT_IO_FACT_INPUT_BUFFER),
                     "no atom with id " + std::to_string(buffer));
            fail(atom_path, "an I/O pad (kind io_pad) listed in the input or bidirectional pin "
                            "table (bit 4 or 6) needs its input buffer (fact io_input_buffer)");
        }
    }
}

// The pin-out file lists each pad of a user-I/O package pin (pin bool item 0)
// with the direction of the pin placed on it, read from the pin's bits, so
// such a pin sets one of them.
void DESIGN_READER::check_pin_directions() const
{
    static const int PIN_BOOL_USER_IO = 0;
    static const CDB_ATOM_BITS_ENUM DIRECTION_BITS[] = {4, 5, 6, 23}; // input, output, bidir, VREF
    const DEV_DEVICE *device = m_builder.model().current_device.get();
    const DEV_PAD_INFO *pads = device ? device->get_pad_info() : nullptr;
    const DEV_PKG_INFO *package = device ? device->get_pkg_info() : nullptr;
    if (!pads || !package)
        return;
    // One flag per pad, set for the pads of user-I/O package pins. Building the table once up
    // front makes the test of each placed pin a single lookup instead of a search through the
    // package.
    std::vector<bool> listed(static_cast<size_t>(pads->get_number_of_pads()), false);
    bool any_listed = false;
    for (uint32_t pin = 0; pin < static_cast<uint32_t>(package->get_number_of_pins()); ++pin)
    {
        // A pin without the bool item is treated like one whose item is false; the validity test
        // comes first, so the value is read only where the item exists.
        if (!package->is_valid_pin_bool_enum(pin, PIN_BOOL_USER_IO) ||
            !package->get_pin_bool_data(pin, PIN_BOOL_USER_IO))
            continue;
        // The bound keeps a pad number at or beyond the device's pad count from writing past the
        // end of listed; such a pad is passed over without a refusal.
        for (uint32_t pad : package->get_list_of_pad_ids(pin))
            if (pad < listed.size())
            {
                listed[pad] = true;
                any_listed = true;
            }
    }
    if (!any_listed)
        return;
    const CDB_ATOM_NETLIST &netlist = m_builder.netlist();
    size_t position = 0;
    for (auto it = netlist.begin_node_list(); it != netlist.end_node_list(); ++it, ++position)
    {
        const CDB_ATOM_NODE *atom = *it;
        if (!atom->is_pin() || atom->get_location_index() == CDB_UNPLACED_LOCATION)
            continue;
        // The pin's location is taken as a global id and mapped to a pad. A result at or beyond
        // the number of pads is skipped, and so is a pad not marked above; the bound is tested
        // first because the number then indexes listed.
        const uint32_t pad = pads->get_pad_id_by_global_id(atom->get_location_index());
        if (pad >= listed.size() || !listed[pad])
            continue;
        // One set bit is enough and several together are accepted; the check asks that a direction
        // exists, not that it is unique.
        bool direction = false;
        for (CDB_ATOM_BITS_ENUM bit : DIRECTION_BITS)
            direction = direction || atom->test_bit(bit);
        if (!direction)
            fail(JSON_PATH(m_atoms_path, position),
                 "a pin placed on pad " + std::to_string(pad) +
                     " of a user I/O package pin sets none of the direction bits 4 (input), "
                     "5 (output), 6 (bidir) and 23 (VREF)");
    }
}


// The first term, in document order, whose (port, index) an earlier term
// already has; the terms' count when there is none.
template <typename TERM> static size_t first_duplicate_term(const std::vector<TERM> &terms)
{
    // Pairs each (port, index) with its place, so that equal keys stand side by side after
    // sorting, the earlier place first. Each later neighbour is a repeat, and the smallest of
    // their places is the answer. For (3,0), (4,0), (4,0), (3,0) the sorted places are 0, 3, 1, 2;
    // the repeats are 3 and 2, and the result is 2.
    std::vector<std::pair<std::pair<int, int>, size_t>> keys;
    keys.reserve(terms.size());
    for (size_t i = 0; i < terms.size(); ++i)
        keys.push_back({{terms[i].port, terms[i].index}, i});
    std::sort(keys.begin(), keys.end());
    size_t first = terms.size();
    for (size_t i = 1; i < keys.size(); ++i)
        if (keys[i].first == keys[i - 1].first)
            first = std::min(first, keys[i].second);
    return first;
}

// Fills m_atom from the JSON object and adds nothing to the netlist, which it asks only whether
// the id is taken. Types and ranges are refused as each member is read; rules that join several
// members wait until the loop is over, so the order of the members does not matter. build_atom
// relies on the result, for example on a name being there wherever options are given.
void DESIGN_READER::parse_atom(const JSON &value, const JSON_PATH &path)
{
    // The record is shared by the atoms, so without this an optional member of the previous atom
    // would carry over into the next.
    m_atom.clear();
    const JSON::object_t &object = object_of(value, path);
    // Unknown names are refused here, which is why the chain of names below can end without an
    // else. The members id and type pass through that chain untouched, as they are read
    // beforehand.
    check_members(object, path,
                  {"id",
                   "type",
                   "kinds",
                   "name",
                   "hierarchy_path",
                   "location",
                   "location_element",
                   "lab",
                   "element_type",
                   "lcell_mode",
                   "register_mode",
                   "bits",
                   "attributes",
                   "parameters",
                   "facts",
                   "inputs",
                   "outputs",
                   "ram",
                   "ffpll",
                   "pll",
                   "pll_sources",
                   "enum_options",
                   "msk_lvds",
                   "routing_element",
                   "cdr",
                   "hssi_rx",
                   "hssi_tx",
                   "cdr_xgm"});
    const JSON_PATH id_path(path, "id");
    // id and type are read ahead of the loop: routing_element stores the id and msk_lvds tests the
    // type, whichever order the members have.
    m_atom.id = int_of<uint32_t>(need(object, path, "id"), id_path);
    if (m_builder.netlist().find_atom(m_atom.id))
        fail(id_path, "duplicate atom id " + std::to_string(m_atom.id));
    m_atom.type = int_of<int>(need(object, path, "type"), JSON_PATH(path, "type"));

    for (const auto &member : object)
    {
        const std::string_view name = member.first;
        const JSON &item = member.second;
        const JSON_PATH item_path(path, name);
        if (name == "kinds")
        {
            const JSON::array_t &kinds = array_of(item, item_path);
            for (size_t i = 0; i < kinds.size(); ++i)
            {
                const JSON_PATH kind_path(item_path, i);
                const std::string_view kind_name = text_of(kinds[i], kind_path);
                const int kind = cdb_atom_kind_by_name(std::string(kind_name));
                if (kind < 0)
                    fail(kind_path, "unknown atom kind " + quote_text(kind_name));
                m_atom.kinds.push_back(static_cast<CDB_ATOM_KIND_ENUM>(kind));
            }
        }
        else if (name == "name")
            m_atom.name = text_of(item, item_path);
        else if (name == "hierarchy_path")
            m_atom.hierarchy_path = text_of(item, item_path);
        else if (name == "location")
            m_atom.location = int_of<uint32_t>(item, item_path);
        else if (name == "location_element")
            m_atom.location_element = int_of<int>(item, item_path);
        else if (name == "lab")
            m_atom.lab = int_of<int>(item, item_path);
        else if (name == "element_type")
            m_atom.element_type = int_of<int>(item, item_path);
        else if (name == "lcell_mode")
            m_atom.lcell_mode = int_of<int>(item, item_path);
        else if (name == "register_mode")
            m_atom.register_mode = int_of<int>(item, item_path);
        else if (name == "bits")
        {
            for (const auto &bit : object_of(item, item_path))
            {
                const JSON_PATH bit_path(item_path, bit.first);
                // Bit numbers are the keys of the object, so they arrive as text and key_number
                // turns them into numbers. A bit given as false is kept as well, and build_atom
                // passes it on to set_bit.
                m_atom.bits.emplace_back(key_number(bit.first, bit_path),
                                         bool_of(bit.second, bit_path));
            }
        }
        else if (name == "attributes")
            parse_attributes(item, item_path);
        else if (name == "parameters")
            parse_parameters(item, item_path);
        else if (name == "facts")
        {
            for (const auto &fact : object_of(item, item_path))
                m_atom.facts.emplace_back(
                    fact.first, int_of<int64_t>(fact.second, JSON_PATH(item_path, fact.first)));
        }
        else if (name == "inputs")
            parse_inputs(item, item_path);
        else if (name == "outputs")
            parse_outputs(item, item_path);
        else if (name == "ram")
            parse_ram(item, item_path);
        else if (name == "ffpll")
            parse_ffpll(item, item_path);
        else if (name == "pll")
            parse_pll(item, item_path);
        else if (name == "pll_sources")
            parse_pll_sources(item, item_path);
        else if (name == "enum_options")
            parse_enum_options(item, item_path);
        else if (name == "msk_lvds")
            parse_msk_lvds(item, item_path);
        else if (name == "cdr")
            parse_cdr(item, item_path);
        else if (name == "hssi_rx")
            parse_hssi_rx(item, item_path);
        else if (name == "hssi_tx")
            parse_hssi_tx(item, item_path);
        else if (name == "cdr_xgm")
            parse_cdr_xgm(item, item_path);
        else if (name == "routing_element")
        {
            // The routing element is named by its global id and joined later through the pending
            // list. The path is stored as text, so that it can still be used in a message after
            // this call has ended.
            ROUTING_LINK_ITEMS link;
            link.kind = ROUTING_LINK_ITEMS::ATOM_ROUTING_ELEMENT;
            link.term.atom = m_atom.id;
            link.global_id = int_of<uint32_t>(item, item_path);
            link.path = item_path.text();
            m_pending_routing_links.push_back(std::move(link));
        }
    }
    // The phase shift rule waits until the loop is over because it applies to atoms of kind dll,
    // and the kinds may follow the attributes in the document.
    check_dll_phase_shift(object, path);
    check_corvanegx_views(path);
    // build_atom sets the hierarchy path on the name object, so without a name there would be
    // nothing to hold it.
    if (m_atom.hierarchy_path && !m_atom.name)
        fail(JSON_PATH(path, "hierarchy_path"),
             "a hierarchy path needs the atom's instance name (name)");
    // build_atom dereferences the name for each option without testing it; this refusal is what
    // makes that valid.
    if (!m_atom.enum_options.empty() && !m_atom.name)
        fail(JSON_PATH(path, "enum_options"),
             "enumerated options need the atom's instance name (name)");
    // Options belong to the instance name, not to the atom. m_enum_option_keys gathers (name,
    // variable) pairs across the atoms, and a pair that is already there is refused: two atoms
    // named x may give variable 5 and variable 6, but not both variable 5.
    if (m_atom.name)
    {
        const JSON_PATH options_path(path, "enum_options");
        for (const auto &option : m_atom.enum_options)
            if (!m_enum_option_keys.emplace(std::string(*m_atom.name), option.first).second)
                fail(JSON_PATH(options_path, std::to_string(option.first)),
                     "instance name " + quote_text(*m_atom.name) +
                         " holds assignment variable " + std::to_string(option.first) +
                         " in an earlier atom");
    }
}

// The Maskel LVDS view of a receiver (atom type 17) or a transmitter (18);
// a transmitter's view answers only its data width.
void DESIGN_READER::parse_msk_lvds(const JSON &value, const JSON_PATH &path)
{
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path, {"data_width", "dpa_enabled", "fifo_enabled"});
    if (m_atom.type != CDB_ATOM_MSK_LVDS_RX_ENUM && m_atom.type != CDB_ATOM_MSK_LVDS_TX_ENUM)
        fail(path, "a Maskel LVDS view needs atom type 17 (receiver) or 18 (transmitter), "
                   "found type " +
                       std::to_string(m_atom.type));
    m_atom.msk_lvds_present = true;
    for (const auto &member : object)
    {
        const std::string_view name = member.first;
        const JSON_PATH item_path(path, name);
        // The data width is dealt with first and leaves the iteration, so the test below sees just
        // the members a transmitter may not have. It refuses them even when they are given as
        // false.
        if (name == "data_width")
        {
            m_atom.msk_lvds_data_width = int_of<uint32_t>(member.second, item_path);
            continue;
        }
        if (m_atom.type == CDB_ATOM_MSK_LVDS_TX_ENUM)
            fail(item_path, "a transmitter's view (atom type 18) has only a data width");
        if (name == "dpa_enabled")
            m_atom.msk_lvds_dpa_enabled = bool_of(member.second, item_path);
        else
            m_atom.msk_lvds_fifo_enabled = bool_of(member.second, item_path);
    }
}

// The values stay optional: present records that the member exists, and build_ffpll passes on
// those that were given. An empty object is therefore accepted and sets no value.
void DESIGN_READER::parse_ffpll(const JSON &value, const JSON_PATH &path)
{
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path,
                  {"output_frequency", "integer_mode", "k", "denominator", "m_divider",
                   "n_divider", "c_divider", "duty_cycle", "phase_shift", "min_fref",
                   "max_fref"});
    FFPLL_ITEMS &ffpll = m_atom.ffpll;
    ffpll.present = true;
    // k and its denominator are held here until the members have been read, since either may come
    // first; the record has one field for the pair and no state for half of it.
    std::optional<uint64_t> k;
    std::optional<uint64_t> denominator;
    for (const auto &member : object)
    {
        const std::string_view name = member.first;
        const JSON &item = member.second;
        const JSON_PATH item_path(path, name);
        if (name == "output_frequency")
            ffpll.output_frequency = time_of(item, item_path);
        else if (name == "integer_mode")
            ffpll.integer_mode = bool_of(item, item_path);
        else if (name == "k")
            k = int_of<uint64_t>(item, item_path);
        else if (name == "denominator")
            denominator = int_of<uint64_t>(item, item_path);
        else if (name == "m_divider")
            ffpll.m_divider = int_of<int>(item, item_path);
        else if (name == "n_divider")
            ffpll.n_divider = int_of<int>(item, item_path);
        else if (name == "c_divider")
            ffpll.c_divider = int_of<int>(item, item_path);
        else if (name == "duty_cycle")
            ffpll.duty_cycle = number_of(item, item_path);
        else if (name == "phase_shift")
            ffpll.phase_shift = number_of(item, item_path);
        else if (name == "min_fref")
            ffpll.min_fref = number_of(item, item_path);
        else if (name == "max_fref")
            ffpll.max_fref = number_of(item, item_path);
    }
    // The fraction is one answer: both its numbers or neither.
    if (k && !denominator)
        fail(JSON_PATH(path, "k"), "k needs its denominator (denominator)");
    if (denominator && !k)
        fail(JSON_PATH(path, "denominator"), "a denominator needs its k (k)");
    if (k)
        ffpll.k_fraction = std::make_pair(*k, *denominator);
}

// ---- the general PLL record (pll) ----
// Every value is found by the name the host's tables give it
// (host/cut_pll_answers.def, host/cdb_pll_parameters.def). Values the host
// keeps as 64-bit numbers (times, periods, the bandwidth) take 64 bits; every
// other whole number is a 32-bit one, since the host's answer is an int.

namespace
{
// Tells parse_pll which numbered settings are read with 64 bits; one outside the list is read as
// an int. So 3000000000 fits inclk0_period but is too large for a setting that is not listed, and
// a setting that needs more than 32 bits must be added here.
bool wide_setting(int number)
{
    switch (number)
    {
    case CUT_PLL_NUMBER_clock_offset:
    case CUT_PLL_NUMBER_inclk0_period:
    case CUT_PLL_NUMBER_inclk1_period:
    case CUT_PLL_NUMBER_nominal_pfd_period:
    case CUT_PLL_NUMBER_nominal_vco_period:
    case CUT_PLL_NUMBER_min_lock_period:
    case CUT_PLL_NUMBER_max_lock_period:
        return true;
    default:
        return false;
    }
}

bool wide_external(int value)
{
    switch (value)
    {
    case PLL_EXTERNAL_vco_phase_shift_step:
    case PLL_EXTERNAL_bandwidth:
    case PLL_EXTERNAL_bandwidth_range_low:
    case PLL_EXTERNAL_bandwidth_range_high:
    case PLL_EXTERNAL_spread_period:
        return true;
    default:
        return false;
    }
}

// parse_pll_output_clocks casts the index to uint16_t; this limit, applied in pll_clock_key, keeps
// the cast from changing it. Without it, 65536 would become 0 and coincide with another clock.
constexpr int MAX_PLL_CLOCK_INDEX = 65535; // a CUT_PLL_OUTPUT_CLOCK index is 16-bit
} // namespace

// Reads one whole number of a PLL record. wide picks the 64-bit or the int range; boolean lets
// true and false stand for 1 and 0, which the callers allow for the values of counters and clocks
// but not for settings.
int64_t DESIGN_READER::pll_whole_number(const JSON &value, const JSON_PATH &path, bool wide,
                                        bool boolean) const
{
    if (boolean && value.is_boolean())
        return value.get_bool() ? 1 : 0;
    // Gives a type error that names both accepted forms, which int_of cannot do, as it is not told
    // that true and false were allowed. A number passes on to the range check of the last line.
    if (boolean && !value.is_number_integer() && !value.is_number_unsigned() &&
        !value.is_raw_number())
        fail_type(value, path, "an integer or true or false");
    return wide ? int_of<int64_t>(value, path) : int_of<int>(value, path);
}

int DESIGN_READER::pll_counter_of(const JSON &value, const JSON_PATH &path) const
{
    const int counter = int_of<int>(value, path);
    if (counter < 0 || counter > CDB_PLL_COUNTER_LAST)
        fail(path, "a counter of " + std::to_string(counter) + " is out of range " +
                       range_text(0, CDB_PLL_COUNTER_LAST));
    return counter;
}

// The (port type, index) of an output clock; the index defaults to 0.
std::pair<int, int> DESIGN_READER::pll_clock_key(const JSON::object_t &object,
                                                 const JSON_PATH &path) const
{
    // Callers use the pair as a key, so a clock given without an index and one given with index 0
    // are the same clock and count as duplicates. Both numbers are kept non-negative.
    const JSON_PATH port_path(path, "port");
    const int port = int_of<int>(need(object, path, "port"), port_path);
    if (port < 0)
        fail(port_path, "a port of " + std::to_string(port) + " is out of range " +
                            range_text(0, std::numeric_limits<int>::max()));
    int index = 0;
    if (const JSON_REF member = find(object, "index"))
    {
        const JSON_PATH index_path(path, "index");
        index = int_of<int>(*member, index_path);
        if (index < 0 || index > MAX_PLL_CLOCK_INDEX)
            fail(index_path, "an index of " + std::to_string(index) + " is out of range " +
                                 range_text(0, MAX_PLL_CLOCK_INDEX));
    }
    return {port, index};
}

void DESIGN_READER::parse_pll(const JSON &value, const JSON_PATH &path)
{
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path,
                  {"settings", "type_name", "scan_chain_mif_file", "nominal_vco_frequency",
                   "internal", "real_external", "user_external", "output_clocks"});
    HOST_PLL_RECORD &pll = m_atom.pll;
    m_atom.pll_present = true;
    for (const auto &member : object)
    {
        const std::string_view name = member.first;
        const JSON &item = member.second;
        const JSON_PATH item_path(path, name);
        if (name == "settings")
        {
            for (const auto &setting : object_of(item, item_path))
            {
                const JSON_PATH setting_path(item_path, setting.first);
                const std::string key(setting.first);
                // Flags and numbers share one object in the document but go to different arrays.
                // The name is tried as a flag first and as a number only when that fails; a name
                // in neither table is refused. This lookup takes the place of check_members for
                // the settings.
                const int flag = cut_pll_flag_by_name(key);
                const int number = flag < 0 ? cut_pll_number_by_name(key) : -1;
                if (flag >= 0)
                    pll.flags[static_cast<size_t>(flag)] = bool_of(setting.second, setting_path);
                else if (number >= 0)
                    pll.numbers[static_cast<size_t>(number)] =
                        pll_whole_number(setting.second, setting_path, wide_setting(number), false);
                else
                    fail(setting_path, "unknown member");
            }
        }
        else if (name == "type_name")
            pll.type_user_name = std::string(text_of(item, item_path));
        else if (name == "scan_chain_mif_file")
            pll.scan_chain_mif_file = std::string(text_of(item, item_path));
        else if (name == "nominal_vco_frequency")
            pll.nominal_vco_frequency = number_of(item, item_path);
        else if (name == "internal")
            parse_pll_internal(item, item_path);
        else if (name == "real_external")
            parse_pll_external(item, item_path, pll.real_external);
        else if (name == "user_external")
            parse_pll_external(item, item_path, pll.user_external);
        else if (name == "output_clocks")
            parse_pll_output_clocks(item, item_path);
    }
}

// Three shapes share this object: a list of counters, a list that ties output clocks to counters,
// and plain values found by name. The two lists are recognized first; whatever is left must be in
// the table of internal values.
void DESIGN_READER::parse_pll_internal(const JSON &value, const JSON_PATH &path)
{
    CDB_ATOM_PLL_INTERNAL_PARAMETERS &internal = m_atom.pll.internal;
    for (const auto &member : object_of(value, path))
    {
        const std::string_view name = member.first;
        const JSON &item = member.second;
        const JSON_PATH item_path(path, name);
        if (name == "counters")
        {
            const JSON::array_t &counters = array_of(item, item_path);
            std::set<int> seen;
            for (size_t i = 0; i < counters.size(); ++i)
            {
                const JSON_PATH counter_path(item_path, i);
                const JSON::object_t &entry = object_of(counters[i], counter_path);
                const JSON_PATH number_path(counter_path, "counter");
                const int counter = pll_counter_of(need(entry, counter_path, "counter"), number_path);
                if (!seen.insert(counter).second)
                    fail(number_path, "duplicate counter " + std::to_string(counter));
                // A counter listed is one the design gives, even without values.
                internal.set_counter_value(counter, PLL_COUNTER_mode,
                                           internal.counter_value(counter, PLL_COUNTER_mode));
                for (const auto &field : entry)
                {
                    if (field.first == "counter")
                        continue;
                    const JSON_PATH field_path(counter_path, field.first);
                    const int which = cdb_pll_counter_value_by_name(std::string(field.first));
                    if (which < 0)
                        fail(field_path, "unknown member");
                    int64_t number = pll_whole_number(field.second, field_path,
                                                      which == PLL_COUNTER_time_delay, true);
                    // A next counter may be -1 as well as a number from 0 to CDB_PLL_COUNTER_LAST,
                    // so pll_counter_of, which refuses negatives, cannot be used for it.
                    if (which == PLL_COUNTER_next_casc && (number < -1 || number > CDB_PLL_COUNTER_LAST))
                        fail(field_path, "a next counter of " + std::to_string(number) +
                                             " is out of range " +
                                             range_text(-1, CDB_PLL_COUNTER_LAST));
                    internal.set_counter_value(counter,
                                               static_cast<CDB_PLL_COUNTER_VALUE_ENUM>(which),
                                               number);
                }
            }
        }
        else if (name == "clock_counters")
        {
            const JSON::array_t &clocks = array_of(item, item_path);
            std::set<std::pair<int, int>> seen;
            for (size_t i = 0; i < clocks.size(); ++i)
            {
                const JSON_PATH clock_path(item_path, i);
                const JSON::object_t &entry = object_of(clocks[i], clock_path);
                check_members(entry, clock_path, {"port", "index", "counter"});
                const std::pair<int, int> key = pll_clock_key(entry, clock_path);
                const int counter = pll_counter_of(need(entry, clock_path, "counter"),
                                                   JSON_PATH(clock_path, "counter"));
                // Two clocks may share a counter, but a clock has one counter: a second entry for
                // the same port and index is refused even when it names the same counter.
                if (!seen.insert(key).second)
                    fail(clock_path, "duplicate clock (port " + std::to_string(key.first) +
                                         ", index " + std::to_string(key.second) + ")");
                internal.set_clk_counter(key.first, key.second, counter);
            }
        }
        else
        {
            const int which = cdb_pll_internal_value_by_name(std::string(name));
            if (which < 0)
                fail(item_path, "unknown member");
            internal.set_value(static_cast<CDB_PLL_INTERNAL_VALUE_ENUM>(which),
                               pll_whole_number(item, item_path, false, false));
        }
    }
}

// Serves both the real and the user parameters: the caller passes the record to fill. A name is
// either one of two fixed members, down_spread and clocks, or is looked up in three tables, for
// values, flags and reals in that order; the first table that knows it decides how it is read.
void DESIGN_READER::parse_pll_external(const JSON &value, const JSON_PATH &path,
                                       CDB_ATOM_PLL_EXTERNAL_PARAMETERS &external)
{
    for (const auto &member : object_of(value, path))
    {
        const std::string_view name = member.first;
        const JSON &item = member.second;
        const JSON_PATH item_path(path, name);
        const std::string key(name);
        if (name == "down_spread")
        {
            external.set_down_spread(std::string(text_of(item, item_path)));
            continue;
        }
        if (name == "clocks")
        {
            const JSON::array_t &clocks = array_of(item, item_path);
            std::set<std::pair<int, int>> seen;
            for (size_t i = 0; i < clocks.size(); ++i)
            {
                const JSON_PATH clock_path(item_path, i);
                const JSON::object_t &entry = object_of(clocks[i], clock_path);
                const std::pair<int, int> clock = pll_clock_key(entry, clock_path);
                if (!seen.insert(clock).second)
                    fail(clock_path, "duplicate clock (port " + std::to_string(clock.first) +
                                         ", index " + std::to_string(clock.second) + ")");
                // The entry needs no check_members, as each name besides port and index must be
                // found in the clock value table. An entry with port and index alone is accepted
                // and sets nothing.
                for (const auto &field : entry)
                {
                    if (field.first == "port" || field.first == "index")
                        continue;
                    const JSON_PATH field_path(clock_path, field.first);
                    const int which = cdb_pll_clock_value_by_name(std::string(field.first));
                    if (which < 0)
                        fail(field_path, "unknown member");
                    const bool wide = which == PLL_CLOCK_phase_shift || which == PLL_CLOCK_time_delay;
                    external.set_clock_value(clock.first, clock.second,
                                             static_cast<CDB_PLL_CLOCK_VALUE_ENUM>(which),
                                             pll_whole_number(field.second, field_path, wide, true));
                }
            }
            continue;
        }
        if (const int which = cdb_pll_external_value_by_name(key); which >= 0)
            external.set_value(static_cast<CDB_PLL_EXTERNAL_VALUE_ENUM>(which),
                               pll_whole_number(item, item_path, wide_external(which), false));
        else if (const int flag = cdb_pll_external_flag_by_name(key); flag >= 0)
            external.set_flag(static_cast<CDB_PLL_EXTERNAL_FLAG_ENUM>(flag),
                              bool_of(item, item_path));
        else if (const int real = cdb_pll_external_real_by_name(key); real >= 0)
        {
            const double number = number_of(item, item_path);
            // The record takes a float, and converting a double beyond its range is undefined in
            // C++. The test on the magnitude covers both signs, so 1e39 and -1e39 are refused
            // while 1e38 passes.
            if (std::fabs(number) > std::numeric_limits<float>::max())
                fail(item_path, raw_number_text(item) + " is out of range for a single-precision "
                                                        "number");
            external.set_real(static_cast<CDB_PLL_EXTERNAL_REAL_ENUM>(real),
                              static_cast<float>(number));
        }
        else
            fail(item_path, "unknown member");
    }
}

void DESIGN_READER::parse_pll_output_clocks(const JSON &value, const JSON_PATH &path)
{
    HOST_PLL_RECORD &pll = m_atom.pll;
    const JSON::array_t &clocks = array_of(value, path);
    std::set<std::pair<int, int>> seen;
    for (size_t i = 0; i < clocks.size(); ++i)
    {
        const JSON_PATH clock_path(path, i);
        const JSON::object_t &entry = object_of(clocks[i], clock_path);
        check_members(entry, clock_path, {"port", "index", "name", "period", "used"});
        const std::pair<int, int> key = pll_clock_key(entry, clock_path);
        // The pair identifies the clock in the maps of names and periods and in the used list, so
        // the duplicate test runs before one of them is written.
        if (!seen.insert(key).second)
            fail(clock_path, "duplicate output clock (port " + std::to_string(key.first) +
                                 ", index " + std::to_string(key.second) + ")");
        if (const JSON_REF name = find(entry, "name"))
            pll.clock_port_names[key] = std::string(text_of(*name, JSON_PATH(clock_path, "name")));
        if (const JSON_REF period = find(entry, "period"))
        {
            const JSON_PATH period_path(clock_path, "period");
            const int64_t picoseconds = int_of<int64_t>(*period, period_path);
            if (picoseconds < 0)
                fail(period_path, "a period of " + std::to_string(picoseconds) +
                                      " is out of range " +
                                      range_text(0, std::numeric_limits<int64_t>::max()));
            pll.output_clock_periods[key] = picoseconds;
        }
        // A clock counts as used unless the document says otherwise. With used set to false, the
        // name and the period are still stored, and just the entry in the used list is left out.
        bool used = true;
        if (const JSON_REF member = find(entry, "used"))
            used = bool_of(*member, JSON_PATH(clock_path, "used"));
        if (used)
            pll.used_output_clocks.push_back(
                CUT_PLL_OUTPUT_CLOCK{key.first, static_cast<uint16_t>(key.second)});
    }
}

void DESIGN_READER::parse_pll_sources(const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &sources = array_of(value, path);
    m_atom.pll_sources.reserve(sources.size());
    // Repeats are found by atom id alone, so one source cannot be listed both as dedicated and as
    // not dedicated. Whether the atom exists and is a PLL is left to apply_pending_pll_sources,
    // since it may not have been read yet.
    std::set<uint32_t> seen;
    for (size_t i = 0; i < sources.size(); ++i)
    {
        const JSON_PATH source_path(path, i);
        const JSON::object_t &object = object_of(sources[i], source_path);
        check_members(object, source_path, {"atom", "dedicated"});
        const JSON_PATH atom_path(source_path, "atom");
        const uint32_t atom = int_of<uint32_t>(need(object, source_path, "atom"), atom_path);
        bool dedicated = false;
        if (const JSON_REF member = find(object, "dedicated"))
            dedicated = bool_of(*member, JSON_PATH(source_path, "dedicated"));
        if (!seen.insert(atom).second)
            fail(atom_path, "duplicate source atom " + std::to_string(atom));
        m_atom.pll_sources.emplace_back(atom, dedicated);
    }
}

void DESIGN_READER::parse_enum_options(const JSON &value, const JSON_PATH &path)
{
    // The keys are assignment variable numbers. The name they belong to may not have been read
    // yet, so the tests for a missing name and for repeats are made at the end of parse_atom.
    for (const auto &option : object_of(value, path))
    {
        const JSON_PATH option_path(path, option.first);
        m_atom.enum_options.emplace_back(key_number(option.first, option_path),
                                         int_of<int>(option.second, option_path));
    }
}

// Reads the RAM view of an atom into m_atom.ram. check_ram_slices runs last, when both the content
// and the slices are known, whichever came first in the document.
void DESIGN_READER::parse_ram(const JSON &value, const JSON_PATH &path)
{
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path,
                  {"ports", "block_type", "target_block_type", "content_view", "content",
                   "slices"});
    RAM_ITEMS &ram = m_atom.ram;
    ram.present = true;
    for (const auto &member : object)
    {
        const JSON_PATH item_path(path, member.first);
        const JSON &item = member.second;
        if (member.first == "ports")
        {
            const JSON::array_t &ports = array_of(item, item_path);
            // Ports are filled by position, the first entry for A and the second for B. The limit
            // keeps the index inside the record's two places; fewer entries leave the rest at
            // their defaults.
            if (ports.size() > 2)
                fail(item_path, "expected at most 2 ports (A and B), found " +
                                    std::to_string(ports.size()));
            for (size_t i = 0; i < ports.size(); ++i)
            {
                const JSON_PATH port_path(item_path, i);
                const JSON::object_t &port = object_of(ports[i], port_path);
                check_members(port, port_path,
                              {"flags", "first_address", "last_address", "data_width"});
                HOST_RAM_PORT &port_record = ram.ports[i];
                for (const auto &field : port)
                {
                    const JSON_PATH field_path(port_path, field.first);
                    if (field.first == "flags")
                    {
                        const std::vector<int> flags = int_list_of<int>(field.second, field_path);
                        for (size_t k = 0; k < flags.size(); ++k)
                        {
                            // The number becomes a position in a bit set, so one outside 0 to
                            // CDB_RAM_FLAG_COUNT - 1 must be refused before set() is called. A
                            // flag listed twice has the same effect as once.
                            if (flags[k] < 0 || flags[k] >= CDB_RAM_FLAG_COUNT)
                                fail(JSON_PATH(field_path, k),
                                     "flag " + std::to_string(flags[k]) + " is out of range (0 to " +
                                         std::to_string(CDB_RAM_FLAG_COUNT - 1) + ")");
                            port_record.flags.set(static_cast<size_t>(flags[k]));
                        }
                    }
                    else if (field.first == "first_address")
                        port_record.first_address = int_of<uint32_t>(field.second, field_path);
                    else if (field.first == "last_address")
                        port_record.last_address = int_of<uint32_t>(field.second, field_path);
                    else if (field.first == "data_width")
                    {
                        port_record.data_width = int_of<uint32_t>(field.second, field_path);
                        if (port_record.data_width > MAX_RAM_WIDTH)
                            fail(field_path, "a width of " +
                                                 std::to_string(port_record.data_width) +
                                                 " is out of range " +
                                                 range_text(0, MAX_RAM_WIDTH));
                    }
                }
            }
        }
        else if (member.first == "block_type")
            ram.block_type = int_of<int>(item, item_path);
        else if (member.first == "target_block_type")
            ram.target_block_type = int_of<int>(item, item_path);
        else if (member.first == "content_view")
        {
            const std::string_view view = text_of(item, item_path);
            if (view == "a")
                ram.content_view = CDB_RAM_PORT_A;
            else if (view == "b")
                ram.content_view = CDB_RAM_PORT_B;
            else
                fail(item_path, "expected \"a\" or \"b\", found " + quote_text(view));
        }
        else if (member.first == "content")
        {
            ram.content = text_of(item, item_path);
            // Finds the first character that is neither 0 nor 1 and reports its place counted from
            // zero: for 0102 that is character 3. An empty content passes.
            const size_t bad = ram.content->find_first_not_of("01");
            if (bad != std::string::npos)
                fail(item_path, "a content holds only '0' and '1' (character " +
                                    std::to_string(bad) + " is not)");
        }
        else if (member.first == "slices")
            parse_ram_slices(item, item_path);
    }
    check_ram_slices(path);
}

// The slices of a RAM with a content fill their logical memory from it: the
// memory (logical width x depth) is made in full, each address of a slice is
// read from the content, so a slice may hold no more addresses than the content
// has bits and its addresses and bit lie inside its memory. The memories
// together hold no more bits than the contents of the design, checked when the
// atoms have been read.
void DESIGN_READER::check_ram_slices(const JSON_PATH &path)
{
    const RAM_ITEMS &ram = m_atom.ram;
    // Slices of a RAM without a content are not measured, as there is nothing to fill a memory
    // from; the size bookkeeping below is skipped with them.
    if (!ram.content)
        return;
    const uint64_t content_bits = ram.content->size();
    // Added up across the atoms as the allowance for the logical memories of the design, so a
    // content counts even when its RAM has no slices.
    m_content_bits += content_bits;
    const JSON_PATH slices_path(path, "slices");
    for (size_t i = 0; i < ram.slices.size(); ++i)
    {
        const RAM_SLICE_ITEMS &slice = ram.slices[i];
        if (!slice.logical_name)
            continue;
        const JSON_PATH slice_path(slices_path, i);
        // Both address tests skip a slice whose first address is above its last. The length is
        // computed in 64 bits: addresses 0 to 4294967295 give 4294967296, where 32 bits would wrap
        // to 0 and pass. With a content of 8 bits, 0 to 7 is accepted and 0 to 8 is refused.
        if (slice.first_address <= slice.last_address &&
            uint64_t{slice.last_address} - slice.first_address + 1 > content_bits)
            fail(JSON_PATH(slice_path, "last_address"),
                 "a slice of addresses " + std::to_string(slice.first_address) + " to " +
                     std::to_string(slice.last_address) + " is longer than the content (" +
                     std::to_string(content_bits) + " bits)");
        // Addresses count from 0, so a depth of 16 allows a last address of at most 15. The first
        // address needs no test of its own, being no larger than the last.
        if (slice.first_address <= slice.last_address && slice.last_address >= slice.logical_depth)
            fail(JSON_PATH(slice_path, "last_address"),
                 "address " + std::to_string(slice.last_address) +
                     " is outside the logical memory (depth " +
                     std::to_string(slice.logical_depth) + ")");
        if (slice.bit_number >= slice.logical_width)
            fail(JSON_PATH(slice_path, "bit_number"),
                 "bit " + std::to_string(slice.bit_number) +
                     " is outside the logical memory (width " +
                     std::to_string(slice.logical_width) + ")");
        // emplace leaves an existing entry alone and returns it, so the first slice of a name
        // fixes the size, and later ones, in this atom or another, are compared with it. Width and
        // depth are compared in order: 8 x 16 does not match 16 x 8.
        const auto size = std::make_pair(slice.logical_width, slice.logical_depth);
        const auto known = m_logical_memories.emplace(*slice.logical_name, size).first;
        if (known->second != size)
            fail(JSON_PATH(slice_path, "logical_width"),
                 "logical memory " + quote_text(*slice.logical_name) + " is " +
                     std::to_string(known->second.first) + " x " +
                     std::to_string(known->second.second) + " in an earlier slice");
        // Remembers the largest single memory and the place that gave its depth, so that a later
        // refusal can point there; the place is kept as text because the path object ends with
        // this call. The product is taken in 64 bits, as that of two 32-bit numbers can exceed 32.
        if (m_largest_memory_bits < uint64_t{slice.logical_width} * slice.logical_depth)
        {
            m_largest_memory_bits = uint64_t{slice.logical_width} * slice.logical_depth;
            m_largest_memory_path = JSON_PATH(slice_path, "logical_depth").text();
        }
    }
}

void DESIGN_READER::parse_ram_slices(const JSON &value, const JSON_PATH &path)
{
    RAM_ITEMS &ram = m_atom.ram;
    const JSON::array_t &slices = array_of(value, path);
    for (size_t i = 0; i < slices.size(); ++i)
    {
        const JSON_PATH slice_path(path, i);
        const JSON::object_t &object = object_of(slices[i], slice_path);
        check_members(object, slice_path,
                      {"port", "index", "logical_name", "logical_width", "logical_depth",
                       "first_address", "last_address", "bit_number", "init_file"});
        RAM_SLICE_ITEMS slice;
        slice.port = int_of<int>(need(object, slice_path, "port"), JSON_PATH(slice_path, "port"));
        for (const auto &member : object)
        {
            const JSON_PATH item_path(slice_path, member.first);
            const JSON &item = member.second;
            if (member.first == "index")
                slice.index = int_of<int>(item, item_path);
            else if (member.first == "logical_name")
                slice.logical_name = text_of(item, item_path);
            else if (member.first == "logical_width")
            {
                slice.logical_width = int_of<uint32_t>(item, item_path);
                if (slice.logical_width > MAX_RAM_WIDTH)
                    fail(item_path, "a width of " + std::to_string(slice.logical_width) +
                                        " is out of range " + range_text(0, MAX_RAM_WIDTH));
            }
            else if (member.first == "logical_depth")
                slice.logical_depth = int_of<uint32_t>(item, item_path);
            else if (member.first == "first_address")
                slice.first_address = int_of<uint32_t>(item, item_path);
            else if (member.first == "last_address")
                slice.last_address = int_of<uint32_t>(item, item_path);
            else if (member.first == "bit_number")
                slice.bit_number = int_of<uint32_t>(item, item_path);
            else if (member.first == "init_file")
                slice.init_file = text_of(item, item_path);
        }
        ram.slices.push_back(slice);
    }
    // Runs over the full list, since an entry's port and index are settled only when its members
    // have been read. build_atom addresses slices by this pair, so it must be unique within the
    // RAM.
    const size_t duplicate = first_duplicate_term(ram.slices);
    if (duplicate < ram.slices.size())
        fail(JSON_PATH(path, duplicate),
             "duplicate slice (port " + std::to_string(ram.slices[duplicate].port) + ", index " +
                 std::to_string(ram.slices[duplicate].index) + ")");
}

void DESIGN_READER::parse_attributes(const JSON &value, const JSON_PATH &path)
{
    // Ties each member name of the document to the kind its values are stored under. The outer
    // loop runs over this table, not over the object, so attributes are queued in the table's
    // order of kinds whatever order the document uses. A new kind needs a row here, its name in
    // the list of members below and a case in the switch.
    static const std::pair<const char *, HOST_ATTR_KIND_ENUM> s_kinds[] = {
        {"bool", HOST_ATTR_BOOL},
        {"enum", HOST_ATTR_ENUM},
        {"int", HOST_ATTR_INT},
        {"uint", HOST_ATTR_UINT},
        {"string", HOST_ATTR_STRING},
        {"time", HOST_ATTR_TIME},
        {"indexed_int", HOST_ATTR_INDEXED_INT},
        {"bit_vector", HOST_ATTR_BIT_VECTOR},
    };
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path,
                  {"bool", "enum", "int", "uint", "string", "time", "indexed_int", "bit_vector"});
    for (const auto &kind : s_kinds)
    {
        const JSON_REF map = find(object, kind.first);
        if (!map)
            continue;
        const JSON_PATH map_path(path, kind.first);
        // The key each attribute of the map was given by (a number or a name).
        std::map<int, std::string_view> keys;
        for (const auto &entry : object_of(*map, map_path))
        {
            const JSON_PATH entry_path(map_path, entry.first);
            ATTRIBUTE_ITEMS attribute;
            attribute.kind = kind.second;
            attribute.attribute = attribute_key(entry.first, kind.second, kind.first, entry_path);
            // The repeat test works on the resolved number, since one attribute can be given both
            // by number and by name. Each kind has a map of its own, so the same number under bool
            // and under int is no conflict.
            const auto known = keys.emplace(attribute.attribute, entry.first);
            if (!known.second)
                fail(entry_path, "attribute " + std::to_string(attribute.attribute) +
                                     " is also given as " + quote_text(known.first->second));
            // Single numbers share one field and differ in the type they are read with; texts and
            // lists have fields of their own. A time keeps its unit beside the number, and
            // build_atom looks at that unit to decide how to store it.
            switch (kind.second)
            {
            case HOST_ATTR_BOOL:
                attribute.value.number = bool_of(entry.second, entry_path) ? 1 : 0;
                break;
            case HOST_ATTR_ENUM:
            case HOST_ATTR_INT:
                attribute.value.number = int_of<int>(entry.second, entry_path);
                break;
            case HOST_ATTR_UINT:
                attribute.value.number = int_of<uint32_t>(entry.second, entry_path);
                break;
            case HOST_ATTR_STRING:
                attribute.value.text = text_of(entry.second, entry_path);
                break;
            case HOST_ATTR_TIME:
            {
                const TIME_VALUE time = time_of(entry.second, entry_path);
                attribute.value.number = time.number;
                attribute.time_unit = time.unit;
                break;
            }
            case HOST_ATTR_INDEXED_INT:
            {
                const std::vector<int> numbers = int_list_of<int>(entry.second, entry_path);
                attribute.value.numbers.assign(numbers.begin(), numbers.end());
                break;
            }
            case HOST_ATTR_BIT_VECTOR:
                // A list of numbers, or the vector's bits as a text.
                if (entry.second.is_string())
                {
                    // The text is checked here, so cga_bit_vector_value receives nothing but 0 and
                    // 1. An array takes the other branch and is stored as numbers, as it stands.
                    const std::string_view bits = entry.second.text();
                    const size_t bad = bits.find_first_not_of("01");
                    if (bad != std::string_view::npos)
                        fail(entry_path, "a bit vector holds only '0' and '1' (character " +
                                             std::to_string(bad) + " is not)");
                    attribute.value = cga_bit_vector_value(std::string(bits));
                }
                else if (entry.second.is_array())
                    attribute.value.numbers = int_list_of<int64_t>(entry.second, entry_path);
                else
                    fail_type(entry.second, entry_path, "an array or a text");
                break;
            case HOST_ATTR_KIND_COUNT:
                break;
            }
            m_atom.attributes.push_back(std::move(attribute));
        }
    }
}

// An attribute map's key: the attribute's number, or the name of its
// constant (host/cga_attributes.def), which must be an attribute of the map's
// kind. A key that starts with a letter or '_' is a name.
int DESIGN_READER::attribute_key(std::string_view key, HOST_ATTR_KIND_ENUM kind,
                                 const char *kind_name, const JSON_PATH &path) const
{
    // The first character decides. An empty key, or one that starts with a digit or a sign, goes
    // to key_number. The cast to unsigned char is needed because isalpha is undefined for negative
    // values other than EOF, which a plain char can hold.
    const bool named = !key.empty() && (std::isalpha(static_cast<unsigned char>(key[0])) ||
                                        key[0] == '_');
    if (!named)
        return key_number(key, path);
    CGA_ATTRIBUTE_KIND_ENUM found_kind = CGA_KIND_BOOL;
    int attribute = 0;
    if (!cga_find_attribute(std::string(key), found_kind, attribute))
        fail(path, "unknown attribute name " + quote_text(key));
    // A known name in the map of another kind is refused, as its value would be stored under the
    // wrong kind. A key given by number has left the function before this test, so its kind is the
    // one of the map it stands in.
    if (found_kind != kind)
    {
        const char first = kind_name[0];
        // Picks the article for the message: enum, int and indexed_int take "an", while uint,
        // which is spoken with a consonant, takes "a".
        const bool vowel = first == 'e' || first == 'i';
        fail(path, printable(key) + " is not " + (vowel ? "an " : "a ") + kind_name +
                       " attribute");
    }
    return attribute;
}

void DESIGN_READER::parse_inputs(const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &inputs = array_of(value, path);
    m_atom.inputs.reserve(inputs.size());
    for (size_t i = 0; i < inputs.size(); ++i)
    {
        const JSON_PATH term_path(path, i);
        const JSON::object_t &object = object_of(inputs[i], term_path);
        check_members(object, term_path,
                      {"port", "index", "tie", "logical_tie", "inverted", "connected", "global",
                       "usages"});
        INPUT_ITEMS term;
        term.port = int_of<int>(need(object, term_path, "port"), JSON_PATH(term_path, "port"));
        for (const auto &member : object)
        {
            const JSON_PATH item_path(term_path, member.first);
            if (member.first == "index")
                term.index = int_of<int>(member.second, item_path);
            else if (member.first == "tie")
                term.tie = tie_of(member.second, item_path);
            else if (member.first == "logical_tie")
                term.logical_tie = tie_of(member.second, item_path);
            else if (member.first == "inverted")
                term.inverted = bool_of(member.second, item_path);
            else if (member.first == "connected")
                term.connected = bool_of(member.second, item_path);
            else if (member.first == "global")
            {
                // The global-signal tables keep one flag per kind of network.
                term.global = int_of<int>(member.second, item_path);
                if (*term.global < 0 || *term.global > MAX_GLOBAL_TYPE)
                    fail(item_path, "a global type of " + std::to_string(*term.global) +
                                        " is out of range " + range_text(0, MAX_GLOBAL_TYPE));
            }
            else if (member.first == "usages")
                term.usages = int_list_of<int>(member.second, item_path);
        }
        m_atom.inputs.push_back(std::move(term));
    }
    // Terms are told apart by port and index, so the pair must be unique among the inputs. The
    // place returned is that of the repeat, so the refusal points at the second use and not at the
    // first.
    const size_t duplicate = first_duplicate_term(m_atom.inputs);
    if (duplicate < m_atom.inputs.size())
        fail(JSON_PATH(path, duplicate),
             "duplicate input term (port " + std::to_string(m_atom.inputs[duplicate].port) +
                 ", index " + std::to_string(m_atom.inputs[duplicate].index) + ")");
}

void DESIGN_READER::parse_outputs(const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &outputs = array_of(value, path);
    m_atom.outputs.reserve(outputs.size());
    bool preferred_seen = false;
    for (size_t i = 0; i < outputs.size(); ++i)
    {
        const JSON_PATH term_path(path, i);
        const JSON::object_t &object = object_of(outputs[i], term_path);
        check_members(object, term_path,
                      {"port", "index", "registered", "global", "name", "literal_index",
                       "port_name", "usages", "preferred", "re_node"});
        OUTPUT_ITEMS term;
        // Filled in two stages: the global id and the path when the member is met, the rest after
        // the loop over the members. An empty path means that the member was not given.
        ROUTING_LINK_ITEMS re_node; // the term's routing node, when named
        term.port = int_of<int>(need(object, term_path, "port"), JSON_PATH(term_path, "port"));
        for (const auto &member : object)
        {
            const JSON_PATH item_path(term_path, member.first);
            if (member.first == "index")
                term.index = int_of<int>(member.second, item_path);
            else if (member.first == "registered")
                term.registered = bool_of(member.second, item_path);
            else if (member.first == "global")
                term.global = bool_of(member.second, item_path);
            else if (member.first == "name")
                term.name = text_of(member.second, item_path);
            else if (member.first == "literal_index")
                term.literal_index = int_of<int>(member.second, item_path);
            else if (member.first == "port_name")
                term.port_name = text_of(member.second, item_path);
            else if (member.first == "usages")
                term.usages = int_list_of<int>(member.second, item_path);
            else if (member.first == "preferred")
            {
                term.preferred = bool_of(member.second, item_path);
                // Several outputs may say that they are not preferred; just a second true is
                // refused. The flag lives outside the loop over the outputs, since the rule is for
                // the atom and not for one term.
                if (term.preferred && preferred_seen)
                    fail(item_path, "a second preferred output term");
                preferred_seen = preferred_seen || term.preferred;
            }
            else if (member.first == "re_node")
            {
                re_node.global_id = int_of<uint32_t>(member.second, item_path);
                re_node.path = item_path.text();
            }
        }
        // The reference needs the term's index, which may come after re_node in the document, so
        // it is made when the members have been read. It names the term by atom, port and index,
        // because the term itself does not exist until build_atom runs.
        if (!re_node.path.empty())
        {
            re_node.kind = ROUTING_LINK_ITEMS::OUTPUT_RE_NODE;
            re_node.term = TERM_REF{m_atom.id, term.port, term.index};
            m_pending_routing_links.push_back(std::move(re_node));
        }
        m_atom.outputs.push_back(std::move(term));
    }
    const size_t duplicate = first_duplicate_term(m_atom.outputs);
    if (duplicate < m_atom.outputs.size())
        fail(JSON_PATH(path, duplicate),
             "duplicate output term (port " + std::to_string(m_atom.outputs[duplicate].port) +
                 ", index " + std::to_string(m_atom.outputs[duplicate].index) + ")");
}

// Turns the parsed record into builder and netlist calls. It relies on parse_atom for the rules,
// so it tests whether a value is present and not whether it is right. Parts of m_atom are moved
// out on the way, so the record is spent afterwards, apart from what on_atom still reads: the id
// and pll_sources.
void DESIGN_READER::build_atom()
{
    CDB_ATOM_NODE &node = m_builder.atom(m_atom.id, m_atom.type);
    for (CDB_ATOM_KIND_ENUM kind : m_atom.kinds)
        node.set_kind(kind);
    if (m_atom.name)
    {
        HDB_INSTANCE_NAME *instance_name = HDB_NAME_MGR::intern(std::string(*m_atom.name));
        if (m_atom.hierarchy_path)
            instance_name->set_hierarchy_path(std::string(*m_atom.hierarchy_path));
        node.set_instance_name(instance_name);
    }
    if (m_atom.location)
        node.set_location_index(*m_atom.location);
    if (m_atom.location_element)
        node.set_location_element(*m_atom.location_element);
    if (m_atom.lab)
        node.set_lab_location(*m_atom.lab);
    if (m_atom.element_type)
        node.set_element_type(*m_atom.element_type);
    if (m_atom.lcell_mode)
        node.set_lcell_mode(*m_atom.lcell_mode);
    if (m_atom.register_mode)
        node.set_lcell_register_mode(*m_atom.register_mode);
    for (const auto &bit : m_atom.bits)
        node.set_bit(bit.first, bit.second);
    // The loop takes non-const references so that the values can be moved. A nonzero unit marks a
    // time given with a unit, which goes to the builder as a BIG_TIME; a time without one takes
    // the else branch and is stored as a plain number under its kind.
    for (ATTRIBUTE_ITEMS &attribute : m_atom.attributes)
        if (attribute.time_unit != 0)
            m_builder.time_attribute(m_atom.id, attribute.attribute,
                                     BIG_TIME(attribute.value.number, attribute.time_unit));
        else
            node.set_attribute(attribute.kind, attribute.attribute, std::move(attribute.value));
    for (const auto &fact : m_atom.facts)
        node.set_fact(std::string(fact.first), fact.second);
    build_parameters();
    if (m_atom.cdr_present)
        build_cdr();
    for (const INPUT_ITEMS &term : m_atom.inputs)
    {
        CDB_ATOM_ITERM *iterm = node.add_iterm(term.port, term.index);
        // TIE_NONE means that no tie was given; the setter is then left alone. The same goes for
        // the flags below, so a term keeps what add_iterm gave it unless the document says more.
        if (term.tie != CDB_ATOM_ITERM::TIE_NONE)
            iterm->set_tie(term.tie);
        if (term.logical_tie != CDB_ATOM_ITERM::TIE_NONE)
            iterm->set_logical_tie(term.logical_tie);
        if (term.inverted)
            iterm->set_inverted(true);
        // Puts the input in a state where it counts as connected although no driver comes with it;
        // the package-skew check refuses a pin path that ends in such a term.
        if (term.connected)
            iterm->set_connected_undriven(true);
        // The test asks whether a global type was given, not whether it is nonzero, so a type of 0
        // is passed on too.
        if (term.global)
            iterm->set_global(*term.global);
        for (int usage : term.usages)
            iterm->add_usage(usage);
    }
    for (const OUTPUT_ITEMS &term : m_atom.outputs)
    {
        CDB_ATOM_OTERM *oterm = node.add_oterm(term.port, term.index);
        if (term.registered)
            oterm->set_registered(true);
        if (term.global)
            oterm->set_global(true);
        if (term.name)
            oterm->set_instance_name(HDB_NAME_MGR::intern(std::string(*term.name)));
        if (term.literal_index)
            oterm->set_literal_index(*term.literal_index);
        if (term.port_name)
            oterm->set_wysiwyg_port_name(std::string(*term.port_name));
        for (int usage : term.usages)
            oterm->add_usage(usage);
        if (term.preferred)
            node.set_prf_oterm(oterm);
    }
    for (const auto &option : m_atom.enum_options)
        m_builder.enum_assignment(std::string(*m_atom.name), option.first, option.second);
    if (m_atom.ffpll.present)
        build_ffpll();
    if (m_atom.pll_present)
        m_builder.pll(m_atom.id) = std::move(m_atom.pll);
    build_corvanegx_views();
    // The two flags fall back to false when they are not given. For a transmitter they cannot be
    // given, as parse_msk_lvds refuses them.
    if (m_atom.msk_lvds_present)
        m_builder.msk_lvds(m_atom.id, m_atom.msk_lvds_data_width,
                           m_atom.msk_lvds_dpa_enabled.value_or(false),
                           m_atom.msk_lvds_fifo_enabled.value_or(false));
    // The RAM part is last because of this return: a step added after it would be skipped for
    // atoms without a RAM.
    if (!m_atom.ram.present)
        return;
    const RAM_ITEMS &given = m_atom.ram;
    HOST_RAM_ATOM &ram = m_builder.ram(m_atom.id);
    ram.ports[CDB_RAM_PORT_A] = given.ports[CDB_RAM_PORT_A];
    ram.ports[CDB_RAM_PORT_B] = given.ports[CDB_RAM_PORT_B];
    ram.block_type = given.block_type;
    ram.target_block_type = given.target_block_type;
    ram.content_view = given.content_view;
    if (given.content)
        m_builder.ram_content(m_atom.id, std::string(*given.content));
    for (const RAM_SLICE_ITEMS &slice : given.slices)
    {
        // The slice is fetched by port and index and filled in place. The logical name and the
        // initialization file are set only when given, while sizes, addresses and the bit number
        // are passed on even if they are defaults.
        CDB_RAM_SLICE_INFO &info = m_builder.ram_slice(m_atom.id, slice.port, slice.index);
        if (slice.logical_name)
            info.set_logical_name(HDB_NAME_MGR::intern(std::string(*slice.logical_name)));
        info.set_logical_size(slice.logical_width, slice.logical_depth);
        info.set_address_range(slice.first_address, slice.last_address);
        info.set_bit_number(slice.bit_number);
        if (slice.init_file)
            info.set_init_file_name(std::string(*slice.init_file));
    }
}

// Passes on the values the document gave and makes no call for the others. Each test asks whether
// a value is present, so a divider of 0 or an integer_mode of false is passed on as well.
// parse_ffpll has made sure that the fraction has both its numbers.
void DESIGN_READER::build_ffpll()
{
    const FFPLL_ITEMS &ffpll = m_atom.ffpll;
    const uint32_t id = m_atom.id;
    if (ffpll.output_frequency)
    {
        const TIME_VALUE &time = *ffpll.output_frequency;
        m_builder.ffpll_output_frequency(
            id, time.unit != 0 ? BIG_TIME(time.number, time.unit) : BIG_TIME(time.number));
    }
    if (ffpll.integer_mode)
        m_builder.ffpll_integer_mode(id, *ffpll.integer_mode);
    if (ffpll.k_fraction)
        m_builder.ffpll_k_fraction(id, ffpll.k_fraction->first, ffpll.k_fraction->second);
    if (ffpll.m_divider)
        m_builder.ffpll_m_divider(id, *ffpll.m_divider);
    if (ffpll.n_divider)
        m_builder.ffpll_n_divider(id, *ffpll.n_divider);
    if (ffpll.c_divider)
        m_builder.ffpll_c_divider(id, *ffpll.c_divider);
    if (ffpll.duty_cycle)
        m_builder.ffpll_duty_cycle(id, *ffpll.duty_cycle);
    if (ffpll.phase_shift)
        m_builder.ffpll_phase_shift(id, *ffpll.phase_shift);
    if (ffpll.min_fref)
        m_builder.ffpll_min_fref(id, *ffpll.min_fref);
    if (ffpll.max_fref)
        m_builder.ffpll_max_fref(id, *ffpll.max_fref);
}

// ---- the DLL, DQS and clock delay control atoms ----

// The DLL Summary writes a DLL's phase shift (enumeration attribute 43) only
// for its values 0, 1 and 2 (0, 72 and 90 degrees).
void DESIGN_READER::check_dll_phase_shift(const JSON::object_t &object,
                                          const JSON_PATH &path) const
{
    // Takes the kinds from m_atom but the attributes from the JSON object, so that a refusal can
    // name the entry as the document spells it, by number or by name.
    if (std::find(m_atom.kinds.begin(), m_atom.kinds.end(), CDB_ATOM_KIND_dll) ==
        m_atom.kinds.end())
        return;
    const JSON_REF attributes = find(object, "attributes");
    if (!attributes)
        return;
    const JSON_PATH attributes_path(path, "attributes");
    const JSON_REF enums = find(object_of(*attributes, attributes_path), "enum");
    if (!enums)
        return;
    const JSON_PATH enums_path(attributes_path, "enum");
    for (const auto &entry : object_of(*enums, enums_path))
    {
        const JSON_PATH entry_path(enums_path, entry.first);
        // Both spellings are resolved by attribute_key, so the attribute's number and its name
        // lead to the same test. Entries for other attributes are passed over, and a DLL without
        // this attribute is accepted.
        if (attribute_key(entry.first, HOST_ATTR_ENUM, "enum", entry_path) != CGA_ENUM_PHASE_SHIFT)
            continue;
        const int phase_shift = int_of<int>(entry.second, entry_path);
        if (phase_shift < 0 || phase_shift > 2)
            fail(entry_path, "a DLL phase shift of " + std::to_string(phase_shift) +
                                 " is out of range " + range_text(0, 2));
    }
}

namespace
{
// The DLL types whose first atom decides the DLL Summary's columns, and whose
// lock cycles the summary knows without jitter reduction.
bool is_dll_header_type(const CDB_ATOM_NODE *atom)
{
    switch (atom->get_atom_type())
    {
    case 303:
    case 26:
    case 205:
    case 386:
    case 341:
        return true;
    default:
        return false;
    }
}

// The name the clock delay control table shows for an atom: its preferred
// output term's, or its own when it has no output term.
const HDB_INSTANCE_NAME *shown_instance_name(const CDB_ATOM_NODE *atom)
{
    // An output term without a name gives null even if the atom has a name of its own: the atom's
    // name stands in for a missing term, not for a missing name. Callers must test the result.
    const CDB_ATOM_OTERM *oterm = atom->get_prf_oterm();
    return oterm ? oterm->get_instance_name() : atom->get_instance_name();
}
} // namespace

// What the DLL and DQS Summaries and the clock delay control table need of
// their atoms once the document is read: the die that places a DLL or a DQS
// pin, the lock cycles of every DLL shown, a DLL where a DQS pin names one,
// and for each clock delay control block the pin that drives its clock input
// and the names of both.
void DESIGN_READER::check_clocking_atoms() const
{
    static const DB_INPUT_PORT_TYPE CLK_DELAY_CTRL_CLOCK_INPUT = 7;
    const DEV_DEVICE *device = m_builder.model().current_device.get();
    const bool die = device && device->get_die_info();
    const CDB_ATOM_NETLIST &netlist = m_builder.netlist();
    // The DLL Summary is computed when a DLL of the header types exists.
    bool dll_table = false;
    // A first pass answers whether a DLL of a header type exists, as the test of a DLL early in
    // the list may depend on one further down. The loop ends at the first hit.
    for (auto it = netlist.begin_node_list(); it != netlist.end_node_list() && !dll_table; ++it)
        dll_table = is_dll_header_type(*it);
    size_t position = 0;
    for (auto it = netlist.begin_node_list(); it != netlist.end_node_list(); ++it, ++position)
    {
        const CDB_ATOM_NODE *atom = *it;
        const JSON_PATH atom_path(m_atoms_path, position);
        if (!die && is_dll_header_type(atom))
            fail(atom_path, "a DLL of type " + std::to_string(atom->get_atom_type()) +
                                " needs the device's die information (device.die) for the "
                                "DLL Summary");
        if (!die && CUT_UTIL::is_dqs(atom))
            fail(atom_path, "a DQS pin (fact dqs) needs the device's die information "
                            "(device.die) for the DQS Summary");
        bool low_jitter = false;
        // Applies to the DLLs outside the header types, and just when the table is made at all.
        // The attribute must be both given and true: a missing one is refused like a false one.
        if (dll_table && atom->is_dll() && !is_dll_header_type(atom) &&
            !(cga_current_interface()->get_bool_data(atom, CGA_BOOL_JITTER_REDUCTION,
                                                     &low_jitter) &&
              low_jitter))
            fail(atom_path, "a DLL of type " + std::to_string(atom->get_atom_type()) +
                                " needs jitter reduction on (bool attribute 91): the DLL "
                                "Summary knows the lock cycles of other DLLs only for types "
                                "303, 26, 205, 386 and 341");
        const int64_t dll_id = atom->get_fact(CUT_FACT_DQS_DLL, -1);
        // The fact is 64 bits wide while atom ids have 32; the range test keeps the cast from
        // folding a larger number onto another atom's id, as 4294967301 would become 5. A negative
        // fact and an id that finds no atom are passed over here.
        if (dll_id >= 0 && dll_id <= static_cast<int64_t>(UINT32_MAX))
        {
            const CDB_ATOM_NODE *dll = netlist.find_atom(static_cast<uint32_t>(dll_id));
            const JSON_PATH facts_path(atom_path, "facts");
            if (dll && !dll->is_dll())
                fail(JSON_PATH(facts_path, CUT_FACT_DQS_DLL),
                     "atom " + std::to_string(dll_id) + " is not a DLL (kind dll)");
        }
        if (!atom->is_clk_delay_ctrl())
            continue;
        // Walks from clock input 7 back to the atom that drives it and tests each link, so that a
        // missing term, a tied input, an undriven one and a driver that is no pin all end in the
        // same refusal.
        const CDB_ATOM_ITERM *clock = atom->get_input_term_by_type(CLK_DELAY_CTRL_CLOCK_INPUT, 0);
        const CDB_ATOM_OTERM *source =
            clock && !clock->is_vcc_or_gnd() ? clock->get_source() : nullptr;
        const CDB_ATOM_NODE *pin = source ? source->get_my_node() : nullptr;
        if (!pin || !pin->is_pin())
            fail(atom_path, "a clock delay control block needs its clock input (port " +
                                std::to_string(CLK_DELAY_CTRL_CLOCK_INPUT) +
                                ", index 0) driven by a pin (kind pin), not tied");
        // The names are tested after the pin, since the second test reads it. The first concerns
        // the block and the second its driving pin, yet both are reported at the block.
        if (!shown_instance_name(atom))
            fail(atom_path, "a clock delay control block needs an instance name: its preferred "
                            "output term's, or its own when it has no output term");
        if (!shown_instance_name(pin))
            fail(atom_path, "the pin (atom " + std::to_string(pin->get_id()) +
                                ") that drives a clock delay control block needs an instance "
                                "name: its preferred output term's, or its own when it has no "
                                "output term");
    }
}
} // namespace design_loader
