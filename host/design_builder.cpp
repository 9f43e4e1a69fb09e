// The design builder: each method writes one fact through the model classes'
// host-side setters, and checks for misuse before it changes anything.
#include "host/design_builder.h"

#include "host/acf.h"
#include "host/cfg.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/cut_rpt_utility_counts.h"
#include "host/dev_io_rule.h"

#include <algorithm>

// Passing true clears the shared host model before any fact is written, while false adds to what
// earlier builders left there. The design lives in host_model() and not in the builder, whose own
// state in this code is just the selected part.
DESIGN_BUILDER::DESIGN_BUILDER(bool reset)
{
    if (reset)
        host_reset();
}

// The three accessors chip(), device() and report() throw instead of returning null, so the
// methods built on them can use the reference without a check. Code for which absence is a normal
// case must test the pointer in host_model() first, as base_family() does.
CDB_CHIP_DB_ENTRY &DESIGN_BUILDER::chip() const
{
    if (!host_model().chip)
        throw DESIGN_BUILDER_ERROR("the design has no chip database entry");
    return *host_model().chip;
}

// Chooses which device the device-writing methods act on. A selected part wins over the current
// device, even when there is no current device. The choice is made anew at each call, so a change
// of selection takes effect at once.
DEV_DEVICE &DESIGN_BUILDER::device() const
{
    if (m_selected_part)
    {
        // Looked up with find and not with operator[], which would add an empty entry that the
        // return below would then dereference.
        auto it = host_model().part_devices.find(*m_selected_part);
        if (it == host_model().part_devices.end())
            throw DESIGN_BUILDER_ERROR("part " + std::to_string(*m_selected_part) +
                                       " has no device description");
        return *it->second;
    }
    if (!host_model().current_device)
        throw DESIGN_BUILDER_ERROR("the design has no current device");
    return *host_model().current_device;
}

RDB_REPORT &DESIGN_BUILDER::report() const
{
    if (!host_model().report)
        throw DESIGN_BUILDER_ERROR("the design has no report");
    return *host_model().report;
}

// ---- compilation ----

DESIGN_BUILDER &DESIGN_BUILDER::revision(const std::string &name)
{
    facade().set_revision_name(name);
    return *this;
}

// The directory is held in two places, the host model and the facade. Both are written here so
// that readers of either one get the same path.
DESIGN_BUILDER &DESIGN_BUILDER::output_directory(const std::string &directory)
{
    model().output_directory = directory;
    facade().set_output_file_path(directory);
    return *this;
}

// Sets the base family and lets it flow into the chip's internal family view and the current
// device where those are still 0, which counts as not given. After base_family(5), a call of
// base_family(6) changes the facade but leaves a view or device that already took 5. Use
// internal_family() or device_family() to change those.
DESIGN_BUILDER &DESIGN_BUILDER::base_family(DEV_FAMILY_ENUM family)
{
    facade().set_base_device_family(family);
    // The chip pointer is tested first because chip() throws when there is no entry, and a design
    // without one may still have a base family.
    if (host_model().chip && chip().get_internal_family_view()->get_internal_family_enum() == 0)
        chip().get_internal_family_view()->set_internal_family_enum(family);
    // The device's own family follows too unless it was given apart.
    if (!m_selected_part && host_model().current_device && basic_info().get_family_enum() == 0)
        basic_info().set_family_enum(family);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::internal_family(DEV_FAMILY_ENUM family)
{
    chip().get_internal_family_view()->set_internal_family_enum(family);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::preplace_only(bool value)
{
    facade().set_preplace_only(value);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::fit_result_reused(bool value)
{
    facade().set_fit_result_reused(value);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::pin_file_disabled(bool value)
{
    facade().set_pin_file_output_disabled(value);
    return *this;
}

// The part number goes to the facade and to the basic information of the device, so that the two
// agree on which part is compiled.
DESIGN_BUILDER &DESIGN_BUILDER::device_part(DEV_PART_ENUM part)
{
    facade().set_device_part(part);
    basic_info().set_part_enum(part);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::hsadder(const std::string &instance_name, int value)
{
    facade().set_hsadder_setting(instance_name, value);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::hsadder_default(int value)
{
    facade().set_default_hsadder_setting(value);
    return *this;
}

// After this, chip_section() has no action point to add a section to and throws, so call it after
// the sections are made.
DESIGN_BUILDER &DESIGN_BUILDER::no_action_point()
{
    facade().set_action_pt_instance(nullptr);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::no_cap_instance()
{
    facade().set_cap_instance(nullptr);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::no_chip_entry()
{
    host_model().db_entries->set_chip_db_entry(nullptr);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::no_report()
{
    facade().set_report(nullptr);
    return *this;
}

// Afterwards device() throws unless a part is selected, and so do the methods that describe the
// device through it. Facts about the current device therefore belong before this call.
DESIGN_BUILDER &DESIGN_BUILDER::no_current_device()
{
    host_model().current_device.reset();
    return *this;
}

// ---- families and parts ----

HOST_FAMILY &DESIGN_BUILDER::family(DEV_FAMILY_ENUM number, const std::string &name,
                                    bool new_ddb_support, std::initializer_list<int> traits)
{
    HOST_FAMILY &entry = model().families[number];
    entry.family = number;
    entry.name = name;
    entry.new_ddb_support = new_ddb_support;
    entry.traits.insert(traits.begin(), traits.end());
    return entry;
}

// Creates the part or updates the one with this number. A repeated call overwrites name and family
// and leaves the part's traits and migration results as they were. The family number is not
// checked against the declared families.
HOST_PART &DESIGN_BUILDER::part(DEV_PART_ENUM number, const std::string &name,
                                DEV_FAMILY_ENUM family)
{
    HOST_PART &entry = model().parts[number];
    entry.part = number;
    entry.name = name;
    entry.family = family;
    return entry;
}

// Finds a family that must already be declared. Using find keeps a mistyped number from quietly
// creating a nameless family, as operator[] would.
static HOST_FAMILY &known_family(DEV_FAMILY_ENUM family)
{
    auto it = host_model().families.find(family);
    if (it == host_model().families.end())
        throw DESIGN_BUILDER_ERROR("no family " + std::to_string(family));
    return it->second;
}

DESIGN_BUILDER &DESIGN_BUILDER::family_trait(DEV_FAMILY_ENUM family, int trait)
{
    known_family(family).traits.insert(trait);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::bn_library_family(DEV_FAMILY_ENUM family,
                                                  DEV_FAMILY_ENUM library_family)
{
    known_family(family).bn_library_family = library_family;
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::part_trait(DEV_PART_ENUM part, int trait)
{
    auto it = model().parts.find(part);
    if (it == model().parts.end())
        throw DESIGN_BUILDER_ERROR("no part " + std::to_string(part));
    it->second.traits.insert(trait);
    return *this;
}

// ---- device descriptions of other parts ----

DEV_DEVICE &DESIGN_BUILDER::part_device(DEV_PART_ENUM part)
{
    auto known = model().parts.find(part);
    if (known == model().parts.end())
        throw DESIGN_BUILDER_ERROR("no part " + std::to_string(part));
    // A reference into the map, so that the description made below is stored there and the next
    // call finds it.
    std::unique_ptr<DEV_DEVICE> &description = model().part_devices[part];
    if (!description)
    {
        description = std::make_unique<DEV_DEVICE>();
        description->edit_basic_info()->set_part_enum(part);
        description->edit_basic_info()->set_family_enum(known->second.family);
    }
    return *description;
}

// Directs the device methods to this part until select_current_device() is called. Just one part
// is selected at a time, and a second call replaces the first.
DESIGN_BUILDER &DESIGN_BUILDER::select_part_device(DEV_PART_ENUM part)
{
    // Run before the selection changes: it makes sure that device() will find a description, and
    // for an undeclared part it throws while the old selection is still in force.
    part_device(part);
    m_selected_part = part;
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::select_current_device()
{
    m_selected_part.reset();
    return *this;
}

// ---- device ----

DESIGN_BUILDER &DESIGN_BUILDER::device_family(DEV_FAMILY_ENUM family)
{
    basic_info().set_family_enum(family);
    return *this;
}

DEV_ELEMENT_DESC &DESIGN_BUILDER::element(DEV_ELEMENT_ENUM element, int total_count)
{
    DEV_ELEMENT_DESC *desc = basic_info().add_element(element);
    // A negative count means that the caller gives none, and the total count is then left
    // untouched. Zero is a real count and is stored.
    if (total_count >= 0)
        desc->set_int_data(DEV_ELEMENT_DESC_INT_TOTAL_COUNT, total_count);
    return *desc;
}

DEV_LOCATION_DESC &DESIGN_BUILDER::location_desc(DEV_LOCATION_ENUM location)
{
    return *basic_info().add_location(location);
}

DEV_LOCATION_DESC &DESIGN_BUILDER::element_location_desc(DEV_ELEMENT_ENUM element,
                                                         DEV_LOCATION_ENUM location, int size)
{
    DEV_LOCATION_DESC *desc = basic_info().add_element(element)->add_location_desc(location);
    // NO_SIZE marks a size that was not given. Any other value is stored as the size of this
    // location within the element.
    if (size != NO_SIZE)
        desc->set_int_data(DEV_LOCATION_DESC_INT_SIZE, size);
    return *desc;
}

// Returns the die description, making one when there is none. With dmsk true it also makes a new
// one when the present die lacks the DMSK view, so callers that must keep a plain die have to test
// for it before they ask.
DEV_DIE_INFO &DESIGN_BUILDER::die_info(bool dmsk)
{
    DEV_DIE_INFO *die = device().get_die_info();
    if (!die || (dmsk && !die->dynamic_cast_to_DMSK_DIE_INFO()))
        die = device().make_die_info(dmsk);
    return *die;
}

DMSK_CLOCK_REGION_INFO &DESIGN_BUILDER::clock_region_info()
{
    DEV_DIE_INFO *die = device().get_die_info();
    // Tested before die_info(true) is called, because that call would put a new description in
    // place of a plain die instead of reporting the mismatch.
    if (die && !die->dynamic_cast_to_DMSK_DIE_INFO())
        throw DESIGN_BUILDER_ERROR("the die has no die-database view for clock regions");
    DMSK_DIE_INFO *dmsk = die_info(true).dynamic_cast_to_DMSK_DIE_INFO();
    return *dmsk->get_place_info()->make_clock_region_info();
}

DESIGN_BUILDER &DESIGN_BUILDER::clock_region(int kind, int x0, int y0, int x1, int y1)
{
    clock_region_info().add_clock_region(kind, DMSK_CLOCK_REGION({x0, y0}, {x1, y1}));
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::die_location(
    uint32_t location, std::initializer_list<std::pair<DEV_LOCATION_ENUM, int>> items)
{
    // The whole record is built first and handed over in one call, so the die gets the location
    // with its full list of items.
    DEV_LOCATION record;
    for (const std::pair<DEV_LOCATION_ENUM, int> &item : items)
        record.set_item(item.first, item.second);
    // An existing die is used whatever its kind. Calling die_info(true) unconditionally would
    // exchange a plain die for a DMSK one, so it is kept for the case where there is no die yet.
    // The next three methods choose in the same way.
    DEV_DIE_INFO *die = device().get_die_info();
    (die ? *die : die_info(true)).set_location(location, record);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::die_block(uint32_t global_id, DEV_ELEMENT_ENUM element)
{
    DEV_DIE_INFO *die = device().get_die_info();
    (die ? *die : die_info(true)).add_element_instance(element, global_id);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::die_internal_index(uint32_t global_id, int index)
{
    DEV_DIE_INFO *die = device().get_die_info();
    (die ? *die : die_info(true)).set_internal_index_of_global_id(global_id, index);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::die_int(uint32_t location, int item, int value)
{
    DEV_DIE_INFO *die = device().get_die_info();
    (die ? *die : die_info(true)).set_int_data(location, item, value);
    return *this;
}

// Common entry to the data that needs the DMSK view. It makes the die when there is none and
// refuses a plain one. The text in what completes the message, as in "the die has no die-database
// view for place blocks".
static DMSK_PLACE_INFO &dmsk_place_info(DESIGN_BUILDER &design, const char *what)
{
    DEV_DIE_INFO *die = design.device().get_die_info();
    if (die && !die->dynamic_cast_to_DMSK_DIE_INFO())
        throw DESIGN_BUILDER_ERROR(std::string("the die has no die-database view for ") + what);
    return *design.die_info(true).dynamic_cast_to_DMSK_DIE_INFO()->get_place_info();
}

DMSK_PLACE_BLOCK &DESIGN_BUILDER::place_block(uint32_t global_id, DEV_ELEMENT_ENUM element, int x,
                                              int y)
{
    DMSK_PLACE_BLOCK *block =
        dmsk_place_info(*this, "place blocks").add_place_block(global_id, element, x, y);
    // A null result is taken to mean that the global id already has a block, so each global id can
    // be given one place block.
    if (!block)
        throw DESIGN_BUILDER_ERROR("duplicate place block at global id " + std::to_string(global_id));
    return *block;
}

DMSK_BACK_BIAS_REGION_INFO &DESIGN_BUILDER::back_bias_region_info()
{
    return dmsk_place_info(*this, "back-bias regions").edit_back_bias_region_info();
}

DESIGN_BUILDER &DESIGN_BUILDER::route_element(uint32_t global_id, DEV_ELEMENT_ENUM element)
{
    // Called for its check and not for its result. It throws for a plain die and makes a missing
    // one, so that die_info(true) on the next line returns the existing die and the cast cannot
    // give null.
    dmsk_place_info(*this, "routing elements");
    die_info(true).dynamic_cast_to_DMSK_DIE_INFO()->get_route_info()->add_route_element(global_id,
                                                                                       element);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::route_graph_global_id(int graph_type, int index,
                                                      uint32_t global_id)
{
    dmsk_place_info(*this, "routing graphs");
    die_info(true).dynamic_cast_to_DMSK_DIE_INFO()->get_route_info()->set_global_id(
        graph_type, index, global_id);
    return *this;
}

DEV_IO_STANDARD_DESC &DESIGN_BUILDER::default_io_standard(DEV_IO_STANDARD_ENUM io_standard)
{
    return pad_info().edit_default_io_standard_desc(io_standard);
}

// Records the two kinds of the OCT value as utility counts of 1 or 0. A false kind is written as
// an explicit 0 and not left out, so it counts as given and a second call can turn a kind off
// again.
DESIGN_BUILDER &DESIGN_BUILDER::oct_kind(int oct, bool series, bool parallel)
{
    utility_count(CUT_ATOM_IO::series_oct_count_name(oct), series ? 1 : 0);
    return utility_count(CUT_ATOM_IO::parallel_oct_count_name(oct), parallel ? 1 : 0);
}

// ---- device I/O rules ----

DEV_IO_RULE &DESIGN_BUILDER::io_rule(DEV_IO_RULE_ENUM rule, const std::string &id, int category,
                                     int severity, int area)
{
    if (rule == DEV_IO_RULE_NONE)
        throw DESIGN_BUILDER_ERROR("I/O rule 0 is no rule");
    DEV_PAD_INFO *pads = device().edit_pad_info();
    if (!pads)
        throw DESIGN_BUILDER_ERROR("the device has no pad information");
    DEV_IO_RULE &record = pads->add_io_rule(rule);
    record.set_string_data(DEV_IO_RULE_STRING_ID, id);
    record.set_int_data(DEV_IO_RULE_INT_CATEGORY, category);
    record.set_int_data(DEV_IO_RULE_INT_SEVERITY, severity);
    record.set_int_data(DEV_IO_RULE_INT_AREA, area);
    return record;
}

DEV_PAD &DESIGN_BUILDER::pad(uint32_t global_id)
{
    DEV_PAD_INFO &pads = pad_info();
    // Pads with a real global id must be unique. DEV_ILLEGAL_GLOBAL_ID stands for a pad without
    // one, so the test is skipped and several such pads can exist side by side.
    if (global_id != DEV_ILLEGAL_GLOBAL_ID && pads.get_pad_by_global_id(global_id))
        throw DESIGN_BUILDER_ERROR("duplicate pad global id " + std::to_string(global_id));
    return *pads.add_pad(global_id);
}

// Adds a package pin and returns its id for use with pin_record(). Pads must be added before the
// pins that name them, and an empty pad list is accepted. Name and pads are checked before the
// package changes.
uint32_t DESIGN_BUILDER::pin(const std::string &name, std::vector<uint32_t> pad_ids)
{
    DEV_PKG_INFO &package = pkg_info();
    if (package.get_pin_id_by_string(name) != DEV_ILLEGAL_PIN_ID)
        throw DESIGN_BUILDER_ERROR("duplicate pin name \"" + name + "\"");
    const int pad_count = pad_info().get_number_of_pads();
    for (uint32_t pad_id : pad_ids)
        if (pad_id >= static_cast<uint32_t>(pad_count))
            throw DESIGN_BUILDER_ERROR("no pad with id " + std::to_string(pad_id));
    return package.add_pin(name, std::move(pad_ids));
}

DEV_DATA_RECORD &DESIGN_BUILDER::pin_record(uint32_t pin)
{
    DEV_DATA_RECORD *record = pkg_info().get_pin_record(pin);
    if (!record)
        throw DESIGN_BUILDER_ERROR("no pin with id " + std::to_string(pin));
    return *record;
}

// ---- netlist ----

CDB_ATOM_NODE &DESIGN_BUILDER::atom(uint32_t id, int atom_type,
                                    std::initializer_list<const char *> kinds)
{
    // The kind names are checked in a pass of their own before the atom is made. With one combined
    // loop, a bad second name would leave an atom with just its first kind in the netlist.
    for (const char *kind_name : kinds)
        if (cdb_atom_kind_by_name(kind_name) < 0)
            throw DESIGN_BUILDER_ERROR(std::string("unknown atom kind \"") + kind_name + "\"");
    CDB_ATOM_NODE *node = netlist().add_atom(id, atom_type);
    if (!node)
        throw DESIGN_BUILDER_ERROR("duplicate atom id " + std::to_string(id));
    // The names are known to be valid here, so the lookup cannot give a negative number and the
    // cast holds.
    for (const char *kind_name : kinds)
        node->set_kind(static_cast<CDB_ATOM_KIND_ENUM>(cdb_atom_kind_by_name(kind_name)));
    return *node;
}

// The lookup behind nearly all methods that take an atom id. It throws for an unknown id, so atoms
// must be added with atom() before facts, terms or attributes are attached to them.
CDB_ATOM_NODE &DESIGN_BUILDER::find_atom(uint32_t id) const
{
    CDB_ATOM_NODE *node = netlist().find_atom(id);
    if (!node)
        throw DESIGN_BUILDER_ERROR("no atom with id " + std::to_string(id));
    return *node;
}

DESIGN_BUILDER &DESIGN_BUILDER::kind(uint32_t id, const std::string &kind_name)
{
    int kind_number = cdb_atom_kind_by_name(kind_name);
    if (kind_number < 0)
        throw DESIGN_BUILDER_ERROR("unknown atom kind \"" + kind_name + "\"");
    find_atom(id).set_kind(static_cast<CDB_ATOM_KIND_ENUM>(kind_number));
    return *this;
}

// The atom takes the interned name object and not a text of its own. Assignments are set as
// options on interned names too, so they are tied to an atom through its name and not its id.
DESIGN_BUILDER &DESIGN_BUILDER::name(uint32_t id, const std::string &instance_name)
{
    find_atom(id).set_instance_name(HDB_NAME_MGR::intern(instance_name));
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::place(uint32_t id, uint32_t location_index)
{
    find_atom(id).set_location_index(location_index);
    return *this;
}

// Returns the input term of this port and index, adding it when the atom has none. Repeated calls
// therefore give the same term, and callers can use this just to make sure that the term exists.
CDB_ATOM_ITERM &DESIGN_BUILDER::input(uint32_t id, DB_INPUT_PORT_TYPE port, int index)
{
    CDB_ATOM_NODE &node = find_atom(id);
    CDB_ATOM_ITERM *iterm = node.get_input_term_by_type(port, index);
    return iterm ? *iterm : *node.add_iterm(port, index);
}

CDB_ATOM_OTERM &DESIGN_BUILDER::output(uint32_t id, DB_OUTPUT_PORT_TYPE port, int index)
{
    CDB_ATOM_NODE &node = find_atom(id);
    CDB_ATOM_OTERM *oterm = node.get_output_term_by_type(port, index);
    return oterm ? *oterm : *node.add_oterm(port, index);
}

// Connects an output to an input and reports problems as a result code instead of throwing. An
// input has at most one source, while an output may feed many inputs. If both atoms are unknown,
// the source is the one reported.
DESIGN_BUILDER::CONNECT_RESULT
DESIGN_BUILDER::try_connect(uint32_t from_id, DB_OUTPUT_PORT_TYPE from_port, int from_index,
                            uint32_t to_id, DB_INPUT_PORT_TYPE to_port, int to_index)
{
    CDB_ATOM_NETLIST &atoms = netlist();
    CDB_ATOM_NODE *source_node = atoms.find_atom(from_id);
    if (!source_node)
        return CONNECT_NO_SOURCE_ATOM;
    CDB_ATOM_NODE *sink_node = atoms.find_atom(to_id);
    if (!sink_node)
        return CONNECT_NO_SINK_ATOM;
    CDB_ATOM_ITERM *sink = sink_node->get_input_term_by_type(to_port, to_index);
    // An existing term without a source may still be connected. The test precedes any creation of
    // terms: if input 0/0 of atom 2 is already driven by atom 1, an attempt from atom 3 fails and
    // atom 3 gains no output term.
    if (sink && sink->get_source())
        return CONNECT_SINK_HAS_SOURCE;
    // The output term is made before the input term, as output() and input() would.
    CDB_ATOM_OTERM *source = source_node->get_output_term_by_type(from_port, from_index);
    if (!source)
        source = source_node->add_oterm(from_port, from_index);
    if (!sink)
        sink = sink_node->add_iterm(to_port, to_index);
    source->connect(sink);
    return CONNECT_DONE;
}

// The throwing form of try_connect(): it turns each failure code into a message with the ids
// involved. As try_connect() changes nothing when it fails, the netlist is still as before when
// the exception leaves.
DESIGN_BUILDER &DESIGN_BUILDER::connect(uint32_t from_id, DB_OUTPUT_PORT_TYPE from_port,
                                        int from_index, uint32_t to_id,
                                        DB_INPUT_PORT_TYPE to_port, int to_index)
{
    switch (try_connect(from_id, from_port, from_index, to_id, to_port, to_index))
    {
    case CONNECT_NO_SOURCE_ATOM:
        throw DESIGN_BUILDER_ERROR("no atom with id " + std::to_string(from_id));
    case CONNECT_NO_SINK_ATOM:
        throw DESIGN_BUILDER_ERROR("no atom with id " + std::to_string(to_id));
    case CONNECT_SINK_HAS_SOURCE:
        throw DESIGN_BUILDER_ERROR("input " + std::to_string(to_port) + "/" +
                                   std::to_string(to_index) + " of atom " + std::to_string(to_id) +
                                   " already has a source");
    case CONNECT_DONE:
        break;
    }
    return *this;
}

// A hint that room for this many more atoms and their names will be needed. It changes capacity
// and no content, so a wrong number costs memory or time but not correctness.
DESIGN_BUILDER &DESIGN_BUILDER::reserve_atoms(size_t atoms)
{
    netlist().reserve(atoms);
    HOST_NAME_TABLE &names = model().names;
    // Grown at least twofold, so that many small hints stay linear.
    if (names.by_id.capacity() < names.by_id.size() + atoms)
        names.by_id.reserve(std::max(names.by_id.size() + atoms, 2 * names.by_id.capacity()));
    // Buckets times load factor is the number of names the table holds before it rehashes. The
    // reserve is made when the expected total exceeds that, and then for at least twice the
    // present size, for the same reason as above.
    if (names.by_text.bucket_count() * names.by_text.max_load_factor() <
        static_cast<float>(names.by_text.size() + atoms))
        names.by_text.reserve(std::max(names.by_text.size() + atoms, 2 * names.by_text.size()));
    names.pool.reserve(names.pool.size() + atoms);
    return *this;
}

// Stores a plain number under the given attribute kind. HOST_ATTR_VALUE has separate members for
// number, text and list, and each attribute method fills the one that fits, so the kind passed
// here must be one that is read as a number.
DESIGN_BUILDER &DESIGN_BUILDER::attribute(uint32_t id, HOST_ATTR_KIND_ENUM kind, int attribute,
                                          int64_t value)
{
    HOST_ATTR_VALUE stored;
    stored.number = value;
    find_atom(id).set_attribute(kind, attribute, stored);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::attribute_text(uint32_t id, int attribute, const std::string &text)
{
    HOST_ATTR_VALUE stored;
    stored.text = text;
    find_atom(id).set_attribute(HOST_ATTR_STRING, attribute, stored);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::attribute_numbers(uint32_t id, HOST_ATTR_KIND_ENUM kind,
                                                  int attribute, std::vector<int64_t> values)
{
    HOST_ATTR_VALUE stored;
    stored.numbers = std::move(values);
    find_atom(id).set_attribute(kind, attribute, std::move(stored));
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::bit_vector_attribute(uint32_t id, int attribute,
                                                     const std::string &bits)
{
    // An empty string passes, since it holds no other character. The check precedes the atom
    // lookup, so a bad text is reported even when the id is unknown too.
    if (bits.find_first_not_of("01") != std::string::npos)
        throw DESIGN_BUILDER_ERROR("a bit vector holds only '0' and '1'");
    find_atom(id).set_attribute(HOST_ATTR_BIT_VECTOR, attribute, cga_bit_vector_value(bits));
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::time_attribute(uint32_t id, int attribute, const BIG_TIME &value)
{
    HOST_ATTR_VALUE stored;
    // The number is taken in the unit the time value already has, without conversion. It means
    // something just together with the unit stored below.
    stored.number = value.get_storage_number();
    // A plain period keeps unit 0, as a time set with attribute() has.
    stored.unit = value.get_time_unit() == BIG_TIME::TU_PS ? 0 : value.get_time_unit();
    find_atom(id).set_attribute(HOST_ATTR_TIME, attribute, stored);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::bit(uint32_t id, CDB_ATOM_BITS_ENUM bit, bool value)
{
    find_atom(id).set_bit(bit, value);
    return *this;
}

// Facts are free-form named numbers, and the name is not checked here. The utilities read them by
// the same spelling: RAM atoms with "ram_bits" of 4096 and 512 make get_ram_bits_used() return
// 4608, unless the design count "ram_bits_used" is given.
DESIGN_BUILDER &DESIGN_BUILDER::fact(uint32_t id, const std::string &name, int64_t value)
{
    find_atom(id).set_fact(name, value);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::msk_lvds(uint32_t id, uint32_t data_width, bool dpa_enabled,
                                         bool fifo_enabled)
{
    CDB_ATOM_NODE &node = find_atom(id);
    node.set_fact(CDB_FACT_MSK_LVDS_DATA_WIDTH, data_width);
    node.set_fact(CDB_FACT_MSK_LVDS_DPA_ENABLED, dpa_enabled ? 1 : 0);
    node.set_fact(CDB_FACT_MSK_LVDS_FIFO_ENABLED, fifo_enabled ? 1 : 0);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::preferred_output(uint32_t id, DB_OUTPUT_PORT_TYPE port,
                                                 int index)
{
    // output() adds the term when it is absent, so the pointer stored as preferred output refers
    // to a term of this same atom.
    CDB_ATOM_OTERM &oterm = output(id, port, index);
    find_atom(id).set_prf_oterm(&oterm);
    return *this;
}

// ---- routing ----

DESIGN_BUILDER &DESIGN_BUILDER::route_node(uint32_t global_id, int index)
{
    chip().get_re_netlist()->add_node(global_id, index);
    return *this;
}

CDB_RE_NODE &DESIGN_BUILDER::re_node(uint32_t global_id, int index, int re_type)
{
    CDB_RE_NODE *node = chip().get_re_netlist()->add_node(global_id, index);
    node->set_re_type(re_type);
    return *node;
}

// Ties an atom to a routing node that route_node() or re_node() must have added before. The node
// is not created on demand, so a wrong global id shows up as an error.
DESIGN_BUILDER &DESIGN_BUILDER::routing_element(uint32_t atom_id, uint32_t global_id)
{
    CDB_RE_NODE *node = chip().get_re_netlist()->find_node(global_id);
    if (!node)
        throw DESIGN_BUILDER_ERROR("routing element of atom " + std::to_string(atom_id) +
                                   " is the unknown routing node " + std::to_string(global_id));
    find_atom(atom_id).set_routing_element(node);
    return *this;
}

// Adds an input term to a routing node and sets its driver. CDB_UNPLACED_LOCATION as driver means
// an input that exists but is undriven, while any other id must name a known node.
DESIGN_BUILDER &DESIGN_BUILDER::re_input(uint32_t global_id, int port, uint32_t driver_global_id)
{
    CDB_RE_NETLIST *netlist = chip().get_re_netlist();
    CDB_RE_NODE *node = netlist->find_node(global_id);
    CDB_RE_NODE *driver = driver_global_id == CDB_UNPLACED_LOCATION
                              ? nullptr
                              : netlist->find_node(driver_global_id);
    // A null driver is an error just when a real id was asked for. Both ends are checked before
    // the term is added, so a failed call leaves the node without a new input.
    if (!node || (driver_global_id != CDB_UNPLACED_LOCATION && !driver))
        throw DESIGN_BUILDER_ERROR("routing input between unknown routing nodes " +
                                   std::to_string(driver_global_id) + " and " +
                                   std::to_string(global_id));
    node->add_iterm(port)->set_source(driver);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::re_oterm(uint32_t id, DB_OUTPUT_PORT_TYPE port, int index,
                                         uint32_t global_id)
{
    CDB_RE_NODE *node = chip().get_re_netlist()->find_node(global_id);
    if (!node)
        throw DESIGN_BUILDER_ERROR("routing output term of unknown routing node " +
                                   std::to_string(global_id));
    output(id, port, index).set_equivalent_re_oterm(node);
    return *this;
}

// Sets the driver on the node itself and not on one of its input terms, as re_input() does. There
// is no marker for an undriven node here, so both ids must be known.
DESIGN_BUILDER &DESIGN_BUILDER::re_source(uint32_t global_id, uint32_t driver_global_id)
{
    CDB_RE_NETLIST *netlist = chip().get_re_netlist();
    CDB_RE_NODE *node = netlist->find_node(global_id);
    CDB_RE_NODE *driver = netlist->find_node(driver_global_id);
    if (!node || !driver)
        throw DESIGN_BUILDER_ERROR("routing source between unknown routing nodes " +
                                   std::to_string(driver_global_id) + " and " +
                                   std::to_string(global_id));
    node->set_source(driver);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::equivalent_re_iterm(uint32_t atom_id, DB_INPUT_PORT_TYPE port,
                                                    int index, uint32_t global_id, int re_port)
{
    CDB_RE_NODE *node = chip().get_re_netlist()->find_node(global_id);
    // An unknown node and a known node without this input port both end in null and share one
    // error. The routing input has to be made with re_input() first, whereas the atom's input
    // below is made when needed.
    CDB_RE_OBJECT *re_iterm = node ? node->get_input_term_by_type(re_port) : nullptr;
    if (!re_iterm)
        throw DESIGN_BUILDER_ERROR("routing input " + std::to_string(re_port) +
                                   " of routing node " + std::to_string(global_id) +
                                   " does not exist");
    input(atom_id, port, index).set_equivalent_re_iterm(re_iterm);
    return *this;
}

// Finds a node for the flag setters below, which change existing nodes and never add one.
static CDB_RE_NODE &existing_re_node(DESIGN_BUILDER &design, uint32_t global_id)
{
    CDB_RE_NODE *node = design.chip().get_re_netlist()->find_node(global_id);
    if (!node)
        throw DESIGN_BUILDER_ERROR("unknown routing node " + std::to_string(global_id));
    return *node;
}

DESIGN_BUILDER &DESIGN_BUILDER::re_route_source(uint32_t global_id, bool value)
{
    existing_re_node(*this, global_id).set_route_source(value);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::re_pass_through(uint32_t global_id, bool value)
{
    existing_re_node(*this, global_id).set_pass_through(value);
    return *this;
}

// Gives write access to one of the three routing networks of the chip, chosen by its exact
// lower-case name. Another spelling throws instead of starting a new network.
ZGL::FOREST<int, int> &DESIGN_BUILDER::re_network(const std::string &name)
{
    if (name == "blc")
        return chip().edit_blc_re_network();
    if (name == "crf")
        return chip().edit_crf_re_network();
    if (name == "fcd")
        return chip().edit_fcd_re_network();
    throw DESIGN_BUILDER_ERROR("unknown routing network " + name);
}

DESIGN_BUILDER &DESIGN_BUILDER::routed(bool value)
{
    chip().set_routed(value);
    return *this;
}

// ---- device options, assignment catalogue and migration ----

HDB_SECTION &DESIGN_BUILDER::chip_section(const std::string &name)
{
    HDB_CMP_ACTION_PT_INSTANCE *action_pt = facade().get_action_pt_instance();
    if (!action_pt)
        throw DESIGN_BUILDER_ERROR("the design has no action point for the chip section");
    HDB_SECTION *section = action_pt->add_chip(name);
    // The action point makes the section, and the chip entry is then pointed at that same section,
    // so both lead to the same options.
    chip().set_chip(section);
    return *section;
}

DESIGN_BUILDER &DESIGN_BUILDER::cap_enum_option(ACF_VARIABLE_TYPE_ENUM variable,
                                                ACF_ENUM_VALUE_ENUM value)
{
    HDB_CMP_ACTION_PT_INSTANCE *instance = facade().get_cap_instance();
    if (!instance)
        throw DESIGN_BUILDER_ERROR("the design has no compile-action instance");
    // The option's text is the decimal form of its value, so value 12 gets the text "12". The
    // readable text comes separately from acf_enum_text().
    instance->set_option(variable, std::make_unique<HDB_ENUM_OPTION>(value, std::to_string(value)));
    return *this;
}

// Enters a variable into the catalogue with its display name and the families it applies to. A
// second call replaces the name but adds to the families, so families cannot be taken away here.
DESIGN_BUILDER &DESIGN_BUILDER::acf_variable(ACF_VARIABLE_TYPE_ENUM variable,
                                             const std::string &ui_name,
                                             std::initializer_list<DEV_FAMILY_ENUM> families)
{
    enum_text(ACF_VARIABLE_UI_NAME_DOMAIN, variable, ui_name);
    model().acf_variable_families[variable].insert(families.begin(), families.end());
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::acf_enum_text(ACF_ENUM_VALUE_ENUM value, const std::string &text)
{
    return enum_text(ACF_ENUM_VALUE_UI_STRING_DOMAIN, value, text);
}

// Supplies the text that CUT_UTIL::get_user_string() gives for this programming mode. Both sides
// use CUT_PROGRAMMING_MODE_DOMAIN, which keeps mode numbers apart from equal numbers in other
// domains.
DESIGN_BUILDER &DESIGN_BUILDER::programming_mode_text(int mode, const std::string &text)
{
    return enum_text(CUT_PROGRAMMING_MODE_DOMAIN, mode, text);
}

// The assignment hangs on the interned name and not on an atom, so no atom of that name has to
// exist when this is called.
DESIGN_BUILDER &DESIGN_BUILDER::location_assignment(const std::string &instance_name,
                                                    const std::string &location)
{
    HDB_NAME_MGR::intern(instance_name)
        ->set_option(HDB_LOCATION_OPTION::VARIABLE,
                     std::make_unique<HDB_LOCATION_OPTION>(location));
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::int_assignment(const std::string &instance_name,
                                               ACF_VARIABLE_TYPE_ENUM variable, int value,
                                               bool no_action_point)
{
    auto option = std::make_unique<HDB_INT_OPTION>(value);
    // The flag has to be set while the local pointer still owns the option. After the move below
    // it is null.
    if (no_action_point)
        option->get_assignment()->set_flag(9);
    HDB_NAME_MGR::intern(instance_name)->set_option(variable, std::move(option));
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::migration_target(const std::string &device_name)
{
    chip().add_dev_mig_targeted_device(device_name);
    return *this;
}

// Records the migration result of a part for one list of targets. The whole list is the key, so
// {2, 3} and {3, 2} are separate entries. The part must be declared, but the targets are not
// checked.
DESIGN_BUILDER &DESIGN_BUILDER::migration_status(DEV_PART_ENUM part,
                                                 std::vector<DEV_PART_ENUM> targets, int status)
{
    auto it = model().parts.find(part);
    if (it == model().parts.end())
        throw DESIGN_BUILDER_ERROR("no part " + std::to_string(part));
    it->second.migration_status[std::move(targets)] = status;
    return *this;
}

// ---- services ----

DESIGN_BUILDER &DESIGN_BUILDER::cfg(const std::string &name, const std::string &value)
{
    cfg_set_value(name, value);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::log_entry(LOGDB_ENTRY_KIND kind, std::vector<std::string> fields)
{
    model().log_database.add_entry(kind, std::move(fields));
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::idb_global(int group, int number, int value)
{
    // Giving a value also marks the database as available. To have data present but unavailable,
    // call idb_available(false) after the last idb_global() or idb_atom().
    model().idb.available = true;
    model().idb.global_data[{group, number}] = value;
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::idb_atom(uint32_t atom_id, int group, int number, int value)
{
    model().idb.available = true;
    model().idb.atom_data[std::make_tuple(atom_id, group, number)] = value;
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::idb_available(bool value)
{
    model().idb.available = value;
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::log_database_available(bool value)
{
    model().log_database.set_available(value);
    return *this;
}

// Stores the text of one number within a domain, and the last text given wins. The same number in
// two domains makes two entries, so each catalogue can count from its own start.
DESIGN_BUILDER &DESIGN_BUILDER::enum_text(const std::string &domain, int value,
                                          const std::string &text)
{
    model().enum_texts[{domain, value}] = text;
    return *this;
}

// ---- PLLs and transceivers ----

DESIGN_BUILDER &DESIGN_BUILDER::pll_cascade(uint32_t pll, uint32_t source, bool dedicated)
{
    // Called for its exception alone: an unknown PLL is refused before the map gains an entry for
    // it. The source id is stored without such a check.
    find_atom(pll);
    // Each call appends, so a PLL can have several sources, kept in the order of the calls.
    model().plls.cascades[pll].push_back({source, dedicated});
    return *this;
}

// Returns the values record of an atom, with an empty one made at first use. The ffpll_ methods
// below go through here, so they share the check of the atom id, and each sets one field and
// leaves the others alone.
HOST_FFPLL_VALUES &DESIGN_BUILDER::ffpll(uint32_t id)
{
    find_atom(id);
    return model().plls.ffpll[id];
}

HOST_PLL_RECORD &DESIGN_BUILDER::pll(uint32_t id)
{
    find_atom(id);
    return model().plls.records[id];
}

// The table, PLL type and value together form the key, and setting is the result stored for them.
// Repeating the three keys replaces the earlier setting.
DESIGN_BUILDER &DESIGN_BUILDER::pll_loop_setting(int table, int pll_type, int64_t value, int setting)
{
    model().plls.loop_settings[{table, pll_type, value}] = setting;
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::ffpll_output_frequency(uint32_t id, const BIG_TIME &frequency)
{
    ffpll(id).output_frequency = frequency;
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::ffpll_integer_mode(uint32_t id, bool integer_mode)
{
    ffpll(id).integer_mode = integer_mode;
    return *this;
}

// The fraction is kept as numerator and denominator, neither divided nor reduced: k 2 with
// denominator 8 stays (2, 8). A zero denominator is not refused here.
DESIGN_BUILDER &DESIGN_BUILDER::ffpll_k_fraction(uint32_t id, uint64_t k, uint64_t denominator)
{
    ffpll(id).k_fraction = std::make_pair(k, denominator);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::ffpll_m_divider(uint32_t id, int m)
{
    ffpll(id).m_divider = m;
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::ffpll_n_divider(uint32_t id, int n)
{
    ffpll(id).n_divider = n;
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::ffpll_c_divider(uint32_t id, int c)
{
    ffpll(id).c_divider = c;
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::ffpll_duty_cycle(uint32_t id, double duty_cycle)
{
    ffpll(id).duty_cycle = duty_cycle;
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::ffpll_phase_shift(uint32_t id, double phase_shift)
{
    ffpll(id).phase_shift = phase_shift;
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::ffpll_min_fref(uint32_t id, double hertz)
{
    ffpll(id).min_fref = hertz;
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::ffpll_max_fref(uint32_t id, double hertz)
{
    ffpll(id).max_fref = hertz;
    return *this;
}

// The range applies to exactly this combination of four keys, the M divider included, so each
// divider value that matters needs its own call.
DESIGN_BUILDER &DESIGN_BUILDER::pll_bandwidth_range(int bandwidth_type, int pll_kind,
                                                    int m_divider, int mode,
                                                    const PLL_FREQ_RANGE &range)
{
    model().plls.bandwidth_ranges[std::make_tuple(bandwidth_type, pll_kind, m_divider, mode)] =
        range;
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::hardcoded_voltage(int supply, int voltage)
{
    model().plls.hardcoded_voltages.insert(std::make_pair(supply, voltage));
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::enum_assignment(const std::string &instance_name,
                                                ACF_VARIABLE_TYPE_ENUM variable,
                                                ACF_ENUM_VALUE_ENUM value)
{
    HDB_NAME_MGR::intern(instance_name)
        ->set_option(variable, std::make_unique<HDB_ENUM_OPTION>(value, std::to_string(value)));
    return *this;
}

// Overrides what the utilities would derive. With "user_pins_used" set to 0, get_user_pins_used()
// returns 0 however many pin atoms there are. The CUT_RPT_UTILITY functions narrow the value to
// int, so keep such counts within that range.
DESIGN_BUILDER &DESIGN_BUILDER::utility_count(const std::string &name, int64_t value)
{
    model().utility_counts[name] = value;
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::fastloom(bool value)
{
    model().fastloom_enabled = value;
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::advanced_io_analysis(bool value)
{
    model().advanced_io_analysis = value;
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::file_read(const std::string &path)
{
    model().files_read.push_back(path);
    return *this;
}

RDB_FOLDER_OBJECT &DESIGN_BUILDER::results_folder(const std::string &name)
{
    return *rdb_get_folder_by_name(report().get_current_folder(), name, true);
}

// ---- RAM contents, wildcard conflicts, operating conditions, report utilities ----

HOST_RAM_ATOM &DESIGN_BUILDER::ram(uint32_t id)
{
    find_atom(id);
    return model().ram_atoms[id];
}

// Gives the slice record for one output of a RAM atom. ram() rejects an unknown atom first, and
// output() then makes sure the output term exists, so no slice describes an output the atom lacks.
CDB_RAM_SLICE_INFO &DESIGN_BUILDER::ram_slice(uint32_t id, DB_OUTPUT_PORT_TYPE port, int index)
{
    HOST_RAM_ATOM &record = ram(id);
    output(id, port, index);
    return record.slices[std::make_pair(port, index)];
}

DESIGN_BUILDER &DESIGN_BUILDER::ram_content(uint32_t id, const std::string &bits)
{
    if (bits.find_first_not_of("01") != std::string::npos)
        throw DESIGN_BUILDER_ERROR("a RAM content holds only '0' and '1'");
    ZTL_BOOL_VECTOR content(static_cast<uint32_t>(bits.size()), false);
    // The leftmost character becomes bit 0: "100" sets bit 0 and leaves bits 1 and 2 clear. This
    // is position order, not the reading of a binary number.
    for (size_t index = 0; index < bits.size(); ++index)
        content.set(static_cast<uint32_t>(index), bits[index] == '1');
    ram(id).content = std::move(content);
    return *this;
}

// Names are turned into ids by interning, in the caller's order, because the synonyms manager
// records conflicts by id. The value a wildcard assigns is given apart, with wildcard_value().
DESIGN_BUILDER &DESIGN_BUILDER::wildcard_conflict(ACF_VARIABLE_TYPE_ENUM kind,
                                                  const std::string &node,
                                                  const std::vector<std::string> &wildcards)
{
    std::vector<uint32_t> ids;
    for (const std::string &wildcard : wildcards)
        ids.push_back(HDB_NAME_MGR::intern(wildcard)->get_id());
    HDB_SYNONYMS_MANAGER::add_wildcard_conflict(kind, HDB_NAME_MGR::intern(node)->get_id(), &ids);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::wildcard_value(ACF_VARIABLE_TYPE_ENUM kind,
                                               const std::string &wildcard,
                                               const std::string &value)
{
    HDB_NAME_MGR::intern(wildcard)->set_option(kind, std::make_unique<HDB_OPTION>(value));
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::variable_user_name(ACF_VARIABLE_TYPE_ENUM variable,
                                                   const std::string &text)
{
    model().variable_user_names[variable] = text;
    return *this;
}

// The units are fixed by the parameters: a core voltage of 0.9 V is passed as 900, and
// temperatures are whole degrees Celsius. The two temperature limits are not compared with each
// other.
DESIGN_BUILDER &DESIGN_BUILDER::operating_conditions(int core_millivolts, int min_celsius,
                                                     int max_celsius)
{
    chip().set_value("nominal_core_voltage", core_millivolts);
    chip().set_value("min_junction_temperature", min_celsius);
    chip().set_value("max_junction_temperature", max_celsius);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::report_utility_table(
    const std::string &call, const std::string &name,
    const std::vector<std::vector<std::string>> &rows)
{
    model().report_utility_tables[call] = HOST_CANNED_TABLE{name, rows};
    return *this;
}

// ---- delay chains and timing ---------------------------------------------------

DESIGN_BUILDER &DESIGN_BUILDER::delay_chain(uint32_t id, DB_DELAY_CHAIN_TYPE kind, int count)
{
    // The lookup is part of building the key, so an unknown atom throws before the map gains an
    // entry. The other delay chain methods that look up the atom within the key rely on this too.
    model().delay_chains.chain_counts[{find_atom(id).get_id(), kind}] = count;
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::delay_chain_setting(uint32_t id, DB_DELAY_CHAIN_TYPE kind,
                                                    int chain_index, int setting,
                                                    DB_OUTPUT_PORT_TYPE port, int port_index)
{
    // Port -1 means that the setting belongs to the atom as a whole, so no output term is made.
    // The port index is then forced to 0 to give one key per chain: port -1 with index 3 is stored
    // under the same key as port -1 with index 0.
    if (port != -1)
        output(id, port, port_index);
    else
        port_index = 0;
    model().delay_chains.settings[{find_atom(id).get_id(), kind, port, port_index, chain_index}] =
        setting;
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::delay_chain_attribute(uint32_t id, int attribute, int value,
                                                      const std::string &text)
{
    model().delay_chains.attributes[{find_atom(id).get_id(), attribute}] =
        HOST_DELAY_CHAIN_ATTRIBUTE{value, text};
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::delay_model_flag(uint32_t id, bool value)
{
    const uint32_t atom_id = find_atom(id).get_id();
    // The flag is membership in a set, so false removes the atom instead of storing a value.
    // Clearing a flag that was never set does nothing.
    if (value)
        model().delay_chains.delay_model_flags.insert(atom_id);
    else
        model().delay_chains.delay_model_flags.erase(atom_id);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::delay_chain_dtm_enum(int attribute, int dtm_enum)
{
    model().delay_chains.dtm_enums[attribute] = dtm_enum;
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::max_pad_to_core_delay_chains(DEV_FAMILY_ENUM family, int count)
{
    model().delay_chains.max_pad_to_core_chains[family] = count;
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::input_delay_chain(uint32_t id, DB_INPUT_PORT_TYPE port, int index,
                                                  DB_DELAY_CHAIN_TYPE kind, int chain_index,
                                                  int setting)
{
    // Checks the atom and makes the input term if needed, so that a chain is never recorded for an
    // input that does not exist.
    input(id, port, index);
    // The chain index is part of the value and not of the key, so an input holds one chain per
    // kind. Giving chain 0 setting 5 and then chain 1 setting 3 leaves just chain 1 with 3.
    model().delay_chains.iterm_chains[{id, port, index, kind}] =
        HOST_ITERM_DELAY_CHAIN{chain_index, setting};
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::timing_manager(uint32_t id, int timing_model,
                                               int device_timing_model)
{
    std::map<uint32_t, TAPI_MANAGER> &managers = model().timing.timing_managers;
    // The old manager is removed first because emplace on a map keeps an existing entry, and a
    // second call would otherwise have no effect. The lookup also rejects an unknown atom before
    // anything is removed.
    managers.erase(find_atom(id).get_id());
    managers.emplace(id, TAPI_MANAGER(timing_model, device_timing_model));
    return *this;
}

DTM_NODE &DESIGN_BUILDER::dtm_root() { return model().timing.device_root; }

// One root exists for each pair of timing model and device timing model, made empty at its first
// use. It is separate from the device-wide root that dtm_root() returns.
DTM_NODE &DESIGN_BUILDER::dtm_model_root(int timing_model, int device_timing_model)
{
    return model().timing.model_roots[{timing_model, device_timing_model}];
}

// ---- pin-out file data ----

static HOST_PART &known_part(DEV_PART_ENUM part)
{
    auto it = host_model().parts.find(part);
    if (it == host_model().parts.end())
        throw DESIGN_BUILDER_ERROR("no part " + std::to_string(part));
    return it->second;
}

DESIGN_BUILDER &DESIGN_BUILDER::default_voltage(DEV_PART_ENUM part, DEV_VOLTAGE_ENUM voltage)
{
    known_part(part).set_int_data(HOST_PART_INT_DEFAULT_VOLTAGE, voltage);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::corvanev_es_device(DEV_PART_ENUM part, bool value)
{
    known_part(part).set_bool_data(HOST_PART_BOOL_CORVANEV_ES_DEVICE, value);
    return *this;
}

// Maps a level in millivolts to its voltage number. Several levels may share one number, while
// repeating a level replaces its number.
DESIGN_BUILDER &DESIGN_BUILDER::voltage_millivolts(int millivolts, DEV_VOLTAGE_ENUM voltage)
{
    model().voltage_enum_by_millivolts[millivolts] = voltage;
    return *this;
}

// Follows the part selection through device(), so after select_part_device() this is the
// information of that part and not of the current device.
DEV_PART_INFO &DESIGN_BUILDER::part_info() { return *device().edit_part_info(); }

DESIGN_BUILDER &DESIGN_BUILDER::checkpoint(int status, const std::string &text)
{
    model().checkpoint_status = status;
    model().checkpoint_text = text;
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::product_version(const std::string &product_name,
                                                const std::string &version,
                                                const std::string &build)
{
    model().product_name = product_name;
    model().version = version;
    model().version_build = build;
    return *this;
}

// Sets the voltages allowed for one programming mode in a table whose rows start with the mode.
// From {{1, 5}, {2, 6}}, mode 2 with {7, 8} gives {{1, 5}, {2, 7, 8}}, and mode 3 with {7} then
// adds {3, 7}. An empty list leaves a row with just the mode.
DESIGN_BUILDER &DESIGN_BUILDER::configuration_voltages(int programming_mode,
                                                       const std::vector<DEV_VOLTAGE_ENUM> &voltages)
{
    DEV_PAD_INFO &info = pad_info();
    std::vector<std::vector<int>> rows;
    // The table is read just when it has been set before. Otherwise rows stays empty and the first
    // mode starts a new table.
    if (info.is_valid_2d_int_enum(CUT_PAD_INFO_2D_INT_CONFIGURATION_VOLTAGES))
        rows = info.get_2d_int_data(CUT_PAD_INFO_2D_INT_CONFIGURATION_VOLTAGES);
    std::vector<int> row(1, programming_mode);
    row.insert(row.end(), voltages.begin(), voltages.end());
    bool replaced = false;
    for (std::vector<int> &existing : rows)
        if (!existing.empty() && existing[0] == programming_mode)
        {
            existing = row;
            replaced = true;
        }
    if (!replaced)
        rows.push_back(row);
    // The rows were edited as a local copy, so the whole table is written back. Without this step
    // the device would keep the old one.
    info.set_2d_int_data(CUT_PAD_INFO_2D_INT_CONFIGURATION_VOLTAGES, std::move(rows));
    return *this;
}
