// Writes every fact of the host model as one text line. Texts are quoted with
// JSON-style escapes so that each fact stays on its line; lists are written
// in their model order and maps in key order, so the dump is deterministic.
#include "host/host_dump.h"
#include "host/dev_bn_info.h"
#include "host/dmsk_place_hierarchy.h"
#include "host/dtm_timing_info.h"
#include "host/dev_io_rule.h"
#include "host/dev_migration.h"
#include "host/dev_part_info.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

#include "host/cfg.h"
#include "host/cut_acf_assignment.h"
#include "host/cut_ram_util.h"
#include "host/dtm.h"
#include "host/hdb_synonyms.h"
#include "host/host_model.h"
#include "host/rdb.h"

namespace
{
// Collects the dump in one string. Each write_ method turns one part of the model into lines, and
// those that serve several callers take a prefix or owner that starts their lines. The same writer
// can then describe the current device, a part's device or the package of a migration part without
// the lines being confused. A prefix grows on the way down, as in "device pad 3 io_standard 5".
class DUMP_WRITER
{
public:
    // Moves the text out instead of copying it, so the writer's text must not be relied on
    // afterwards; host_dump_model calls this last.
    std::string take() { return std::move(m_text); }

    // Adds the line end itself, so callers pass text without one. A raw newline inside the text
    // would split one fact over two lines, which is why free texts go through quote first.
    void line(const std::string &text)
    {
        m_text += text;
        m_text += '\n';
    }

    void write_model();
    void write_plls(const HOST_PLL_DATA &plls);
    void write_cdr(const HOST_CDR_DATA &cdr);
    void write_gm_gxb();
    void write_pll_record(const std::string &prefix, const HOST_PLL_RECORD &record);
    void write_pll_external(const std::string &prefix, const CDB_ATOM_PLL_EXTERNAL_PARAMETERS &view);

private:
    void write_facade();
    void write_families_and_parts();
    void write_record(const std::string &prefix, const DEV_DATA_RECORD &record);
    void write_options(const std::string &prefix, const HDB_OPTION_INTERFACE &options);
    void write_ram(uint32_t id, const HOST_RAM_ATOM &ram);
    void write_device(const std::string &owner, const DEV_DEVICE &device);
    void write_die(const std::string &owner, const DEV_DIE_INFO &die);
    void write_package(const std::string &owner, const DEV_PKG_INFO &package);
    void write_io_standard_descs(
        const std::string &owner,
        const std::map<DEV_IO_STANDARD_ENUM, std::unique_ptr<DEV_IO_STANDARD_DESC>> &descs);
    void write_io_standard_desc(const std::string &owner, const DEV_IO_STANDARD_DESC &desc);
    void write_chip();
    void write_atom(const CDB_ATOM_NODE &atom);
    void write_memory_interface();
    void write_timing();
    void write_dtm_node(const std::string &prefix, const DTM_NODE &node);
    void write_names();
    void write_services();
    void write_folder(const std::string &place, const RDB_FOLDER_OBJECT &folder);
    void write_report();

    std::string m_text;
};
} // namespace

static std::string quote(const std::string &text)
{
    std::string quoted = "\"";
    // The unsigned type matters: with a signed char, the bytes of a non-ASCII UTF-8 character
    // would be negative, pass the test for less than 0x20 and be escaped. As unsigned they are
    // 0x80 or more and are copied as they are.
    for (unsigned char c : text)
    {
        if (c == '"' || c == '\\')
        {
            quoted += '\\';
            quoted += static_cast<char>(c);
        }
        else if (c == '\n')
            quoted += "\\n";
        else if (c == '\t')
            quoted += "\\t";
        else if (c < 0x20 || c == 0x7F)
        {
            // The escape takes six characters and the closing zero, seven in all, so eight are
            // enough for any byte.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            quoted += escaped;
        }
        else
            quoted += static_cast<char>(c);
    }
    return quoted + "\"";
}

// Takes long long so that int and uint32_t values can share one function: a uint32_t of 4294967295
// keeps its value here, where an int parameter could turn it into -1.
static std::string num(long long value)
{
    return std::to_string(value);
}
static std::string flag(bool value)
{
    return value ? "1" : "0";
}

// Works for any container whose elements std::to_string accepts. The order is the container's own,
// nothing is sorted here. An empty container gives [], and the values 4, 7 and 9 give [4,7,9].
template <typename CONTAINER> static std::string list(const CONTAINER &values)
{
    std::string text = "[";
    bool first = true;
    for (const auto &value : values)
    {
        if (!first)
            text += ',';
        text += std::to_string(value);
        first = false;
    }
    return text + "]";
}

// Rows may differ in length, and an empty row still shows: a row of 1 and 2, an empty row and a
// row of 3 give [[1,2],[],[3]].
static std::string table(const std::vector<std::vector<int>> &rows)
{
    std::string text = "[";
    for (size_t i = 0; i < rows.size(); ++i)
        text += (i ? "," : "") + list(rows[i]);
    return text + "]";
}

// The three die data types by name, in a fixed order.
static std::string die_types(int mask)
{
    // The order of this array is the order of the words, whatever the bit values are, so a mask
    // with place and route set reads [route,place]. Bits that are not listed here are ignored.
    static const std::pair<int, const char *> s_types[] = {
        {DEV_DIE_INFO_TYPE_GID_DATABASE, "gid"},
        {DEV_DIE_INFO_TYPE_ROUTE, "route"},
        {DEV_DIE_INFO_TYPE_PLACE, "place"},
    };
    std::string text = "[";
    // A text longer than the opening bracket already holds a name, so only then is a comma needed.
    for (const auto &type : s_types)
        if (mask & type.first)
            text += std::string(text.size() > 1 ? "," : "") + type.second;
    return text + "]";
}

static const char *tie_name(CDB_ATOM_ITERM::TIE_ENUM tie)
{
    // There is no default label, so a compiler that checks switches over enums can report a tie
    // value added later; until it gets a case, such a value reads "?".
    switch (tie)
    {
    case CDB_ATOM_ITERM::TIE_NONE:
        return "none";
    case CDB_ATOM_ITERM::TIE_VCC:
        return "vcc";
    case CDB_ATOM_ITERM::TIE_GND:
        return "gnd";
    }
    return "?";
}

static const char *attribute_kind_name(int kind)
{
    // The names are picked by position, so they must stand in the numeric order of the attribute
    // kinds. If the count grows without a name added here, the new slot is a null pointer that
    // passes the range check below, and building a string from it is undefined.
    static const char *const s_names[HOST_ATTR_KIND_COUNT] = {
        "bool", "enum", "int", "uint", "string", "time", "indexed_int", "bit_vector"};
    return kind >= 0 && kind < HOST_ATTR_KIND_COUNT ? s_names[kind] : "?";
}

// An interned name by id, quoted; "none" for an id no name has.
static std::string name_text(uint32_t id)
{
    // The id 0 and ids past the last name give null. The word none then carries no quote marks, so
    // it cannot be mistaken for a name whose text is none.
    const HDB_INSTANCE_NAME *name = HDB_NAME_MGR::get_iname(id);
    return name ? quote(name->get_short_hpath()) : std::string("none");
}

// Port type and index identify a term only within its atom, so callers that point at another atom
// put its id in front: 12/3/0 is term 3/0 of atom 12.
static std::string term_key(int port, int index)
{
    return num(port) + "/" + num(index);
}

// A routing node by its global id and index.
static std::string re_node_key(const CDB_RE_NODE *node)
{
    return node ? num(node->get_global_id()) + "/" + num(node->get_index()) : std::string("none");
}

// Runs the writers in a fixed order, which is the order of the sections in the text. Two dumps can
// then be compared line by line, and moving a call here changes the dump of an unchanged model.
void DUMP_WRITER::write_model()
{
    HOST_MODEL &model = host_model();
    line("model output_directory " + quote(model.output_directory));
    for (const std::string &path : model.files_read)
        line("model file_read " + quote(path));
    for (const auto &entry : model.utility_counts)
        line("model utility_count " + quote(entry.first) + " " + std::to_string(entry.second));
    write_plls(model.plls);
    write_cdr(model.cdr);
    write_gm_gxb();
    write_facade();
    write_families_and_parts();
    // The none line states the missing device outright, so a reader need not infer it from lines
    // that are not there.
    if (model.current_device)
        write_device("device", *model.current_device);
    else
        line("device none");
    write_chip();
    write_memory_interface();
    write_timing();
    write_names();
    write_services();
    write_report();
}

// A double in its shortest exact form.
static std::string real(double value)
{
    // std::to_chars writes the fewest digits that read back as the same double and ignores the
    // locale: 0.1 gives 0.1 and 50.0 gives 50. std::to_string would round to six decimals, so
    // small differences could vanish. 64 characters are more than this form needs.
    char text[64];
    const std::to_chars_result result = std::to_chars(text, text + sizeof text, value);
    // to_chars adds no closing zero, so the string is built from a start and an end pointer. On an
    // error both are the start, and the text is empty.
    return std::string(text, result.ec == std::errc() ? result.ptr : text);
}

static std::string big_time(const BIG_TIME &value)
{
    // The stored number and its unit are written as they are, without converting to a common unit,
    // so the same length of time held in two units can give two different texts.
    return num(value.get_storage_number()) + " unit " + num(value.get_time_unit());
}

// Each table is walked by itself, one after the other. A number that occurs in several tables
// therefore has its lines spread over the text and not in one group.
void DUMP_WRITER::write_plls(const HOST_PLL_DATA &plls)
{
    for (const auto &entry : plls.cascades)
        for (const HOST_PLL_CASCADE &cascade : entry.second)
            line("pll " + num(entry.first) + " cascade " + num(cascade.source) + " dedicated " +
                 flag(cascade.dedicated));
    for (const auto &entry : plls.ffpll)
    {
        const std::string prefix = "ffpll " + num(entry.first);
        // The tests below ask whether a value was given, not what it is: an integer_mode given as
        // false still writes a line ending in 0, while one not given writes nothing.
        const HOST_FFPLL_VALUES &values = entry.second;
        if (values.output_frequency)
            line(prefix + " output_frequency " + big_time(*values.output_frequency));
        if (values.integer_mode)
            line(prefix + " integer_mode " + flag(*values.integer_mode));
        if (values.k_fraction)
            line(prefix + " k_fraction " + std::to_string(values.k_fraction->first) + " " +
                 std::to_string(values.k_fraction->second));
        if (values.m_divider)
            line(prefix + " m_divider " + num(*values.m_divider));
        if (values.n_divider)
            line(prefix + " n_divider " + num(*values.n_divider));
        if (values.c_divider)
            line(prefix + " c_divider " + num(*values.c_divider));
        if (values.duty_cycle)
            line(prefix + " duty_cycle " + real(*values.duty_cycle));
        if (values.phase_shift)
            line(prefix + " phase_shift " + real(*values.phase_shift));
        if (values.min_fref)
            line(prefix + " min_fref " + real(*values.min_fref));
        if (values.max_fref)
            line(prefix + " max_fref " + real(*values.max_fref));
    }
    // The four numbers before the word low are the key of the range; low, high and unit are its
    // content. The unit stands apart, and low and high are not converted with it.
    for (const auto &entry : plls.bandwidth_ranges)
        line("pll_bandwidth_range " + num(std::get<0>(entry.first)) + " " +
             num(std::get<1>(entry.first)) + " " + num(std::get<2>(entry.first)) + " " +
             num(std::get<3>(entry.first)) + " low " + std::to_string(entry.second.low) +
             " high " + std::to_string(entry.second.high) + " unit " + num(entry.second.unit));
    for (const auto &entry : plls.hardcoded_voltages)
        line("hardcoded_voltage supply " + num(entry.first) + " voltage " + num(entry.second));
    for (const auto &entry : plls.records)
        write_pll_record("pll_record " + num(entry.first), entry.second);
    // The value on this line belongs to the key, as do the table and the PLL type; only the
    // setting at the end is the result found for them.
    for (const auto &entry : plls.loop_settings)
        line("pll_loop_setting table " + num(std::get<0>(entry.first)) + " pll_type " +
             num(std::get<1>(entry.first)) + " value " + std::to_string(std::get<2>(entry.first)) +
             " setting " + num(entry.second));
}

void DUMP_WRITER::write_cdr(const HOST_CDR_DATA &cdr)
{
    // An entry whose periods are all 0 and that has no output periods leaves no line, so it reads
    // like an atom without an entry.
    for (const auto &entry : cdr.atoms)
    {
        const std::string prefix = "cdr " + num(entry.first);
        // A period of 0 counts as not set and is skipped. The index is also cast to the enum to
        // get the name, so the array and CUT_CDR_PERIOD_ENUM must keep the same order.
        for (int i = 0; i < CUT_CDR_PERIOD_COUNT; ++i)
            if (entry.second.periods[i])
                line(prefix + " " +
                     CUT_CDR_UTIL::period_member_name(static_cast<CUT_CDR_PERIOD_ENUM>(i)) + " " +
                     num(entry.second.periods[i]));
        for (const auto &period : entry.second.output_periods)
            line(prefix + " output_period " + num(period.first) + " " + num(period.second));
    }
    for (const auto &entry : cdr.rx_true_vcm)
        line("cdr_true_vcm rx " + quote(entry.first) + " " + quote(entry.second));
    for (const auto &entry : cdr.tx_true_vcm)
        line("cdr_true_vcm tx " + quote(entry.first) + " " + quote(entry.second));
}

// The transceiver cluster data; parameters by their names' texts, so that
// the order names were interned in does not show.
void DUMP_WRITER::write_gm_gxb()
{
    const HOST_MODEL &model = host_model();
    for (const auto &part : model.device_database_tables)
        for (const HOST_DEVICE_DATABASE_TABLE &table : part.second)
            line("database_table " + num(part.first) + " " + quote(table.name) + " " +
                 quote(table.category) + " " + quote(table.text));
    for (const auto &entry : model.atom_type_debug_names)
        line("atom_type_name " + num(entry.first) + " " + quote(entry.second));
    for (const auto &entry : model.atom_definitions.get_definitions())
        if (const CDB_ATOM_DEFINITION_PARAMS *params = entry.second.get_param_definitions())
            for (const CDB_ATOM_DEFINITION_PARAM &param : *params)
                line("atom_definition " + quote(entry.first) + " " + quote(param.get_name()) +
                     " " + num(param.get_param_type()) + " " + flag(param.is_valid()) + " " +
                     quote(param.get_name_symbol().get_full_name()));
    for (const auto &entry : model.cga_enum_attributes_by_name)
        line("cga_enum_name " + quote(entry.first) + " " + num(entry.second));
    // The lines are gathered first and then sorted as text, so the order is not numeric: parameter
    // 10 comes before parameter 2, because the character 1 sorts before 2.
    std::vector<std::string> parameters;
    for (const auto &entry : model.parameter_values)
    {
        const HOST_ATTR_VALUE &value = entry.second;
        // The third part of the key is a symbol id, which is turned back into its text. Number,
        // unit and text are written whatever the kind is, so a field the kind does not use shows
        // its stored content too.
        parameters.push_back("parameter " + num(std::get<0>(entry.first)) + " " +
                             quote(ZSYM::from_id(std::get<2>(entry.first)).cname()) + " " +
                             attribute_kind_name(std::get<1>(entry.first)) + " " +
                             num(value.number) + " unit " + num(value.unit) + " " +
                             quote(value.text));
    }
    std::sort(parameters.begin(), parameters.end());
    for (const std::string &text : parameters)
        line(text);
    // Members are shown by atom id in the cluster's own order. They are not sorted, so a change in
    // that order shows as a change in the dump.
    for (const auto &entry : model.hssi_clusters)
    {
        std::vector<uint32_t> members;
        for (const CDB_ATOM_NODE *atom : entry.second.get_atoms())
            members.push_back(atom->get_id());
        line("hssi_cluster " + num(entry.first.first) + " " + num(entry.first.second) + " " +
             list(members));
    }
}

// Every value of the record, defaults included, so that any change shows.
void DUMP_WRITER::write_pll_record(const std::string &prefix, const HOST_PLL_RECORD &record)
{
    // The record's arrays are walked by index and the name functions get the same index, so a
    // value's name and its place in the array have to stay in step.
    for (int i = 0; i < CUT_PLL_FLAG_COUNT; ++i)
        line(prefix + " " + cut_pll_flag_name(i) + " " + flag(record.flags[i]));
    for (int i = 0; i < CUT_PLL_NUMBER_COUNT; ++i)
        line(prefix + " " + cut_pll_number_name(i) + " " + std::to_string(record.numbers[i]));
    line(prefix + " nominal_vco_frequency " + real(record.nominal_vco_frequency));
    line(prefix + " type_name " + quote(record.type_user_name));
    line(prefix + " scan_chain_mif_file " + quote(record.scan_chain_mif_file));
    for (const CUT_PLL_OUTPUT_CLOCK &clock : record.used_output_clocks)
        line(prefix + " used_output_clock " + num(clock.port_type) + " " + num(clock.index));
    for (const auto &entry : record.clock_port_names)
        line(prefix + " clock_port_name " + num(entry.first.first) + " " + num(entry.first.second) +
             " " + quote(entry.second));
    for (const auto &entry : record.output_clock_periods)
        line(prefix + " output_clock_period " + num(entry.first.first) + " " +
             num(entry.first.second) + " " + std::to_string(entry.second));

    const CDB_ATOM_PLL_INTERNAL_PARAMETERS &internal = record.internal;
    for (int i = 0; i < PLL_INTERNAL_VALUE_COUNT; ++i)
        line(prefix + " internal " + cdb_pll_internal_value_name(i) + " " +
             std::to_string(internal.value_of(static_cast<CDB_PLL_INTERNAL_VALUE_ENUM>(i))));
    // Each counter writes its full row of values, so three counters give three times
    // PLL_COUNTER_VALUE_COUNT lines, told apart by the counter number.
    for (const auto &counter : internal.get_counters())
        for (int i = 0; i < PLL_COUNTER_VALUE_COUNT; ++i)
            line(prefix + " counter " + num(counter.first) + " " + cdb_pll_counter_value_name(i) +
                 " " + std::to_string(counter.second[i]));
    for (const auto &entry : internal.get_clock_counters())
        line(prefix + " clock_counter " + num(entry.first.first) + " " + num(entry.first.second) +
             " " + num(entry.second));
    // Both views have the same layout and go through one writer; only real_external or
    // user_external in the prefix keeps their lines apart.
    write_pll_external(prefix + " real_external", record.real_external);
    write_pll_external(prefix + " user_external", record.user_external);
}

void DUMP_WRITER::write_pll_external(const std::string &prefix,
                                     const CDB_ATOM_PLL_EXTERNAL_PARAMETERS &view)
{
    // The loop index is cast to the enum here and in the two loops that follow, so each of these
    // enums must number its members from 0 without gaps up to its count.
    for (int i = 0; i < PLL_EXTERNAL_VALUE_COUNT; ++i)
        line(prefix + " " + cdb_pll_external_value_name(i) + " " +
             std::to_string(view.value_of(static_cast<CDB_PLL_EXTERNAL_VALUE_ENUM>(i))));
    for (int i = 0; i < PLL_EXTERNAL_FLAG_COUNT; ++i)
        line(prefix + " " + cdb_pll_external_flag_name(i) + " " +
             flag(view.flag_of(static_cast<CDB_PLL_EXTERNAL_FLAG_ENUM>(i))));
    for (int i = 0; i < PLL_EXTERNAL_REAL_COUNT; ++i)
        line(prefix + " " + cdb_pll_external_real_name(i) + " " +
             real(view.real_of(static_cast<CDB_PLL_EXTERNAL_REAL_ENUM>(i))));
    line(prefix + " down_spread " + quote(view.get_down_spread()));
    for (const auto &clock : view.get_clocks())
        for (int i = 0; i < PLL_CLOCK_VALUE_COUNT; ++i)
            line(prefix + " clock " + num(clock.first.first) + " " + num(clock.first.second) + " " +
                 cdb_pll_clock_value_name(i) + " " + std::to_string(clock.second[i]));
}

void DUMP_WRITER::write_facade()
{
    const HOST_MODEL &model = host_model();
    if (!model.facade)
    {
        line("facade none");
        return;
    }
    const CMP_FACADE &facade = *model.facade;
    // The entry is reached through two steps that may both be missing, and the first test keeps
    // the second from going through a null pointer. Either case reads as chip_entry 0.
    const bool chip_entry = model.db_entries && model.db_entries->get_chip_db_entry() != nullptr;
    // Only the presence of these objects is written here. The contents of the report and the chip
    // come from write_report and write_chip, which read them from the model, and the options of
    // the cap instance follow below.
    line("facade report " + flag(facade.get_report() != nullptr) + " action_point " +
         flag(facade.get_action_pt_instance() != nullptr) + " cap_instance " +
         flag(facade.get_cap_instance() != nullptr) + " chip_entry " + flag(chip_entry));
    line("facade base_family " + num(facade.get_base_device_family()) + " internal_family " +
         num(facade.get_internal_device_family()) + " device_part " +
         num(facade.get_device_part()));
    line("facade preplace_only " + flag(facade.is_preplace_only()) + " fit_result_reused " +
         flag(facade.is_fit_result_reused()) + " pin_file_disabled " +
         flag(facade.is_pin_file_output_disabled()));
    line("facade revision " + quote(facade.get_revision_name()));
    line("facade output_file_path " + quote(facade.get_output_file_path().fullpath()));
    line("facade hsadder_default " + num(facade.get_default_hsadder_setting()));
    for (const auto &setting : facade.get_hsadder_settings())
        line("facade hsadder " + quote(setting.first) + " " + num(setting.second));
    if (const HDB_CMP_ACTION_PT_INSTANCE *instance = facade.get_cap_instance())
        write_options("facade cap_option", *instance);
}

// Options come out in order of their variable number, as the map keeps them. Each line has the
// number, the kind with its typed value, and the stored text: an HDB_INT_OPTION of 5 under
// variable 12 gives 12 int 5 "5" after the prefix, and an HDB_BOOL_OPTION of true under variable 7
// gives 7 bool 1 "On".
void DUMP_WRITER::write_options(const std::string &prefix, const HDB_OPTION_INTERFACE &options)
{
    for (const auto &entry : options.get_options())
    {
        const HDB_OPTION *option = entry.second.get();
        // String and location options match none of the casts below and stay text, because their
        // text is the whole value. A new typed kind would also read text until it gets a branch
        // here.
        std::string kind = "text";
        if (auto *bool_option = dynamic_cast<const HDB_BOOL_OPTION *>(option))
            kind = "bool " + flag(bool_option->get_value());
        else if (auto *int_option = dynamic_cast<const HDB_INT_OPTION *>(option))
            kind = "int " + num(int_option->get_value());
        else if (auto *enum_option = dynamic_cast<const HDB_ENUM_OPTION *>(option))
            kind = "enum " + num(enum_option->get_value());
        line(prefix + " " + num(entry.first) + " " + kind + " " + quote(option->get_value_str()));
    }
}

void DUMP_WRITER::write_families_and_parts()
{
    const HOST_MODEL &model = host_model();
    for (const auto &entry : model.families)
    {
        const HOST_FAMILY &family = entry.second;
        // The prefix uses the key of the map, while number shows the one stored in the entry, so a
        // mismatch between the two can be seen. The parts below are written in the same way.
        const std::string prefix = "family " + num(entry.first);
        line(prefix + " number " + num(family.family) + " name " + quote(family.name));
        line(prefix + " new_ddb_support " + flag(family.new_ddb_support) + " bn_library_family " +
             num(family.bn_library_family) + " traits " + list(family.traits));
    }
    for (const auto &entry : model.parts)
    {
        const HOST_PART &part = entry.second;
        const std::string prefix = "part " + num(entry.first);
        line(prefix + " number " + num(part.part) + " name " + quote(part.name) + " family " +
             num(part.family) + " traits " + list(part.traits));
        line(prefix + " family_variant " + num(part.family_variant) + " speed_grade " +
             num(part.speed_grade) + " device " + num(part.device));
        // A part is passed as a data record, so its general values go through the same writer as
        // those of pins and pads.
        write_record(prefix, part);
        for (const auto &status : part.migration_status)
            line(prefix + " migration_status " + list(status.first) + " " + num(status.second));
        line(prefix + " package " + num(part.package) + " pin_count " + num(part.pin_count) +
             " io_count " + num(part.io_count) + " lcell_count " + num(part.lcell_count) +
             " temperature_grade " + num(part.temperature_grade));
        for (const auto &resource : part.resource_counts)
            line(prefix + " resource " + num(resource.first) + " " + num(resource.second));
        // Two of these fields may be not given, and the line says so: migration_group then reads
        // none, and installed reads default, which differs from an installed given as 0.
        line(prefix + " migration_targets " + list(part.migration_targets) + " migration_group " +
             (part.migration_group ? num(*part.migration_group) : std::string("none")) +
             " installed " + (part.installed ? flag(*part.installed) : std::string("default")));
    }
    // The device descriptions of parts (DMGR_UTILITY::create_device).
    for (const auto &entry : model.part_devices)
        write_device("part " + num(entry.first) + " device_description", *entry.second);
    for (const auto &entry : model.acf_variable_families)
        line("acf_variable " + num(entry.first) + " families " + list(entry.second));
    for (const auto &entry : model.variable_user_names)
        line("variable_user_name " + num(entry.first) + " " + quote(entry.second));
    for (const auto &entry : model.enum_texts)
        line("enum_text " + quote(entry.first.first) + " " + num(entry.first.second) + " " +
             quote(entry.second));
}

// Writes one line per stored value, grouped by type and labelled with its key. A record that holds
// nothing writes nothing, so callers that need its existence to show write a line of their own
// first, as for location kinds and I/O standards.
void DUMP_WRITER::write_record(const std::string &prefix, const DEV_DATA_RECORD &record)
{
    for (const auto &item : record.get_bools())
        line(prefix + " bool " + num(item.first) + " " + flag(item.second));
    for (const auto &item : record.get_ints())
        line(prefix + " int " + num(item.first) + " " + num(item.second));
    for (const auto &item : record.get_strings())
        line(prefix + " string " + num(item.first) + " " + quote(item.second));
    for (const auto &item : record.get_tables())
        line(prefix + " table " + num(item.first) + " " + table(item.second));
    for (const auto &item : record.get_vectors())
        line(prefix + " vector " + num(item.first) + " " + list(item.second));
}

// Takes the device's parts one after another, each reached by a getter that may give null. Basic,
// die, pad, package and part information report an absence with a none line. Migration, building
// block and timing information are simply left out, so for them the missing lines are the only
// sign.
void DUMP_WRITER::write_device(const std::string &owner, const DEV_DEVICE &device)
{
    line(owner + " present");
    if (const DEV_BASIC_INFO *basic = device.get_basic_info())
    {
        line(owner + " basic_info part " + num(basic->get_part_enum()) + " family " +
             num(basic->get_family_enum()));
        write_record(owner + " basic_info", *basic);
        // The numbers come from the same object that is then asked for the element, so the result
        // of the lookup is used without a test for null.
        for (DEV_ELEMENT_ENUM number : basic->get_element_enums())
        {
            const DEV_ELEMENT_DESC *element = basic->get_element_by_enum(number);
            const std::string prefix = owner + " element " + num(number);
            line(prefix + " locations " + list(element->get_location_enums()));
            write_record(prefix, *element);
        }
        for (DEV_LOCATION_ENUM kind : basic->get_location_kinds())
        {
            const std::string prefix = owner + " location_kind " + num(kind);
            // A kind with no stored values would leave no trace in write_record, so its number
            // gets a line first.
            line(prefix);
            write_record(prefix, *basic->get_location_by_enum(kind));
        }
    }
    else
        line(owner + " basic_info none");

    if (DEV_DIE_INFO *die = device.get_die_info())
        write_die(owner, *die);
    else
        line(owner + " die none");

    if (const DEV_PAD_INFO *pads = device.get_pad_info())
    {
        write_record(owner + " pad_info", *pads);
        // The pad table leads from global id to pad, but the lines below need the other direction.
        // This array, indexed by pad id, is filled in one walk, which saves a search for each pad.
        // Slots that keep DEV_ILLEGAL_GLOBAL_ID read none.
        std::vector<uint32_t> global_ids(static_cast<size_t>(pads->get_number_of_pads()),
                                         DEV_ILLEGAL_GLOBAL_ID);
        // A pad id outside the array is skipped, as storing it would write past the end. If two
        // global ids lead to one pad, the one walked later stays.
        for (const auto &entry : pads->get_pads_by_global_id())
            if (entry.second->get_id() < global_ids.size())
                global_ids[entry.second->get_id()] = entry.first;
        for (int i = 0; i < pads->get_number_of_pads(); ++i)
        {
            const DEV_PAD *pad = pads->get_pad(i);
            const std::string prefix = owner + " pad " + num(i);
            // The array is read by position but filled by pad id, so a pad's id has to equal its
            // position for its own global id to appear on its line.
            const uint32_t global_id = global_ids[static_cast<size_t>(i)];
            line(prefix + " id " + num(pad->get_id()) + " global_id " +
                 (global_id == DEV_ILLEGAL_GLOBAL_ID ? std::string("none") : num(global_id)));
            write_record(prefix, *pad);
            write_io_standard_descs(prefix, pad->get_io_standard_descs());
        }
        // The map puts the descriptions in order of their standard's number, whatever order the
        // pad info lists them in. Of two with the same number, the last one is kept.
        std::map<DEV_IO_STANDARD_ENUM, const DEV_IO_STANDARD_DESC *> defaults;
        for (const DEV_IO_STANDARD_DESC *desc : pads->get_io_standard_descs())
            defaults[desc->get_io_standard_enum()] = desc;
        line(owner + " pad_info io_standards " + list(pads->get_io_standard_enums()));
        for (const DEV_IO_RULE *rule : pads->get_io_rules())
            write_record(owner + " io_rule " + num(rule->get_io_rule_enum()), *rule);
        for (const auto &entry : defaults)
            write_io_standard_desc(owner + " pad_info", *entry.second);
    }
    else
        line(owner + " pad_info none");
    if (const DEV_PKG_INFO *package = device.get_pkg_info())
        write_package(owner, *package);
    else
        line(owner + " package none");
    if (const DEV_MIGRATION_INFO *migration = device.get_migration_info())
    {
        line(owner + " migration nonsocket " + flag(migration->has_nonsocket_migration()) +
             " chain " + list(migration->get_part_enum_list_in_migration_chain()));
        // Each migratable part brings its own package, written by the same function as the
        // device's own. The position k in the prefix keeps them apart: a pin reads migration part
        // 0 pin 3 and not just pin 3.
        for (int k = 0; k < migration->get_number_of_migratable_parts(); ++k)
        {
            const std::string prefix = owner + " migration part " + num(k);
            line(prefix + " " + num(migration->get_part_enum_of(k)));
            write_package(prefix, *migration->get_pkg_info_of(k));
        }
        for (const auto &mapping : migration->get_pin_mappings())
            line(owner + " migration map " + num(mapping.first.first) + " " +
                 num(mapping.first.second) + " " + num(mapping.second));
    }
    // Brennic building blocks (host/dev_bn_info.h).
    if (const DEV_BN_INFO *bn_info = device.get_bn_info())
    {
        line(owner + " bn_info cells " + num(bn_info->get_number_of_cells()));
        for (int i = 0; i < bn_info->get_number_of_cells(); ++i)
            line(owner + " bn_info cell " + num(i) + " record_type " +
                 num(bn_info->get_cell_record_type(i)) + " building_blocks " +
                 num(bn_info->get_building_block_count(i)));
    }
    // Part information (host/dev_part_info.h).
    if (const DEV_PART_INFO *part_info = device.get_part_info())
    {
        line(owner + " part_info initialized " + flag(part_info->is_initialized()));
        for (const auto &entry : part_info->get_supply_voltages())
            line(owner + " part_info supply " + num(entry.first.first) + " region " +
                 num(entry.first.second) + " " + num(entry.second));
    }
    else
        line(owner + " part_info none");
    // Timing information (host/dtm_timing_info.h).
    if (const DTM_TIMING_INFO *timing = device.get_timing_info_record())
    {
        // The record is written whether or not it counts as loaded, and this flag tells the two
        // states apart.
        line(owner + " timing_info loaded " + flag(device.is_timing_info_loaded()));
        // The copy gives list a vector of plain int, in the key's own order.
        for (const auto &entry : timing->get_micro_node_delays())
            line(owner + " timing_info micro_node " + num(std::get<0>(entry.first)) + " nodes " +
                 list(std::vector<int>(std::get<1>(entry.first).begin(),
                                       std::get<1>(entry.first).end())) +
                 " " + num(entry.second));
        for (const auto &entry : timing->get_re_table_node_delays())
            line(owner + " timing_info re_table " + num(std::get<0>(entry.first)) + " " +
                 num(std::get<1>(entry.first)) + " " + num(std::get<2>(entry.first)) + " nodes " +
                 list(std::vector<int>(std::get<3>(entry.first).begin(),
                                       std::get<3>(entry.first).end())) +
                 " " + num(entry.second));
    }
}

void DUMP_WRITER::write_package(const std::string &owner, const DEV_PKG_INFO &package)
{
    write_record(owner + " package", package);
    for (int i = 0; i < package.get_number_of_pins(); ++i)
    {
        const uint32_t pin = static_cast<uint32_t>(i);
        const std::string prefix = owner + " pin " + num(i);
        // The id is found by looking the pin's own name up again, so the line shows where the name
        // lookup leads as well as the name itself.
        line(prefix + " name " + quote(package.get_pin_string_data(pin, 0)) + " id " +
             num(package.get_pin_id_by_string(package.get_pin_string_data(pin, 0))) + " pads " +
             list(package.get_list_of_pad_ids(pin)));
        write_record(prefix, *package.get_pin_record(pin));
    }
}

void DUMP_WRITER::write_io_standard_descs(
    const std::string &owner,
    const std::map<DEV_IO_STANDARD_ENUM, std::unique_ptr<DEV_IO_STANDARD_DESC>> &descs)
{
    for (const auto &entry : descs)
        write_io_standard_desc(owner, *entry.second);
}

void DUMP_WRITER::write_io_standard_desc(const std::string &owner, const DEV_IO_STANDARD_DESC &desc)
{
    const std::string prefix = owner + " io_standard " + num(desc.get_io_standard_enum());
    // The bare line comes first because a standard without stored values or currents would
    // otherwise not show.
    line(prefix);
    write_record(prefix, desc);
    for (const auto &current : desc.get_real_currents())
        line(prefix + " current " + num(current.first) + " " + num(current.second.first) + " " +
             num(current.second.second));
}

// Writes the load state first, then the facts any die has, and last what only a DMSK die has:
// places, hierarchy, back bias and clock regions. For another die the only traces of that last
// group are dmsk 0 and clock_regions none.
void DUMP_WRITER::write_die(const std::string &owner, const DEV_DIE_INFO &die)
{
    // The cast is called on a non-const object, while this writer gets a const one. Const is taken
    // off for this call alone, and the result is only read, which has to stay so.
    DMSK_DIE_INFO *dmsk = const_cast<DEV_DIE_INFO &>(die).dynamic_cast_to_DMSK_DIE_INFO();
    const int all_types =
        DEV_DIE_INFO_TYPE_GID_DATABASE | DEV_DIE_INFO_TYPE_ROUTE | DEV_DIE_INFO_TYPE_PLACE;
    // is_data_loaded is asked about one type at a time, and the answers are put together into a
    // mask. It then goes through die_types like the two fail masks, so all three lists use the
    // same words in the same order.
    int loaded = 0;
    for (int type :
         {DEV_DIE_INFO_TYPE_GID_DATABASE, DEV_DIE_INFO_TYPE_ROUTE, DEV_DIE_INFO_TYPE_PLACE})
        if (die.is_data_loaded(type))
            loaded |= type;
    line(owner + " die dmsk " + flag(dmsk != nullptr));
    line(owner + " die loaded " + die_types(loaded) + " load_fails " +
         die_types(die.get_load_fails() & all_types) + " unload_fails " +
         die_types(die.get_unload_fails() & all_types));
    // Both groups of three are in the order gid, route, place, as in die_types: load_counts 1,0,2
    // means one load of the gid database, none of route and two of place.
    line(owner + " die load_counts " + num(die.get_load_count(DEV_DIE_INFO_TYPE_GID_DATABASE)) +
         "," + num(die.get_load_count(DEV_DIE_INFO_TYPE_ROUTE)) + "," +
         num(die.get_load_count(DEV_DIE_INFO_TYPE_PLACE)) + " unload_counts " +
         num(die.get_unload_count(DEV_DIE_INFO_TYPE_GID_DATABASE)) + "," +
         num(die.get_unload_count(DEV_DIE_INFO_TYPE_ROUTE)) + "," +
         num(die.get_unload_count(DEV_DIE_INFO_TYPE_PLACE)));
    for (const auto &entry : die.get_element_instances())
        line(owner + " die element " + num(entry.first) + " gids " + list(entry.second));
    for (const auto &entry : die.get_locations())
    {
        // The items share one line as number pairs joined by an equals sign, each with a space
        // before it, so a location without items ends right after the word items.
        std::string items;
        for (const auto &item : entry.second.get_items())
            items += " " + num(item.first) + "=" + num(item.second);
        line(owner + " die location " + num(entry.first) + " items" + items);
    }
    for (uint32_t global_id : die.get_disabled_global_ids())
        line(owner + " die disabled_gid " + num(global_id));
    for (const auto &entry : die.get_ints())
        line(owner + " die int " + num(entry.first.first) + " item " + num(entry.first.second) +
             " " + num(entry.second));
    for (const auto &entry : die.get_bools())
        line(owner + " die bool " + num(entry.first.first) + " item " + num(entry.first.second) +
             " " + flag(entry.second));
    if (dmsk)
    {
        const DMSK_PLACE_INFO &place = *dmsk->get_place_info();
        for (const auto &entry : place.get_place_blocks())
            line(owner + " die place_block " + num(entry.first) + " element " +
                 num(entry.second->get_element_enum()) + " x " + num(entry.second->get_x()) +
                 " y " + num(entry.second->get_y()) + " phys_impl " +
                 num(entry.second->get_block_type()->get_phys_impl_enum()));
        for (const auto &entry : place.get_places())
            line(owner + " die places " + num(entry.first) + " " + list(entry.second));
        // This is a second walk over the same blocks, so the location texts stand after all the
        // places lines; only blocks that have a text get a line.
        for (const auto &entry : place.get_place_blocks())
            if (!entry.second->get_location_text().empty())
                line(owner + " die place_block " + num(entry.first) + " location_text " +
                     quote(entry.second->get_location_text()));
        line(owner + " die nx " + num(place.get_nx()));
        if (const DMSK_PLACE_BLOCK_HIERARCHY_INFO *hierarchy = place.get_hierarchy_info())
            for (const auto &entry : hierarchy->get_children())
                line(owner + " die hierarchy " + num(entry.first) + " children " +
                     list(entry.second));
        // Unlike the hierarchy, the back bias information is used without a test for null, so the
        // place info of a DMSK die has to provide it.
        const DMSK_BACK_BIAS_REGION_INFO &bias = *place.get_back_bias_region_info();
        line(owner + " die back_bias max_tile_id " + num(bias.get_max_tile_id()) + " stride " +
             num(bias.get_tile_map_stride()) + " tile_map " + list(bias.get_tile_map()));
    }
    // Null stands for two cases, a die that is not DMSK and a DMSK die without clock regions; the
    // dmsk flag written above tells which.
    const DMSK_CLOCK_REGION_INFO *regions =
        dmsk ? dmsk->get_place_info()->get_clock_region_info() : nullptr;
    if (!regions)
    {
        line(owner + " die clock_regions none");
        // This leaves the whole function, so facts added after the clock regions would be missing
        // for a die that has none.
        return;
    }
    line(owner + " die clock_regions present");
    // One number can have several regions, each with a line of its own. A region under number 2
    // with the corners (0,0) and (10,20) reads clock_region 2 0 0 10 20: lower left x and y, then
    // upper right x and y.
    for (const auto &entry : regions->get_clock_region_lists())
        for (const DMSK_CLOCK_REGION &region : entry.second)
            line(owner + " die clock_region " + num(entry.first) + " " +
                 num(region.get_lower_left_corner().x) + " " +
                 num(region.get_lower_left_corner().y) + " " +
                 num(region.get_upper_right_corner().x) + " " +
                 num(region.get_upper_right_corner().y));
}

// Writes the chip's settings, then its atoms, then its routing nodes and last the RAM atoms.
// Without a chip the function ends at chip none, and none of these follow.
void DUMP_WRITER::write_chip()
{
    const HOST_MODEL &model = host_model();
    if (!model.chip)
    {
        line("chip none");
        return;
    }
    CDB_CHIP_DB_ENTRY &chip = *model.chip;
    line("chip device_name " + quote(chip.get_device_name()) + " routed " + flag(chip.is_routed()) +
         " internal_family " + num(chip.get_internal_family_view()->get_internal_family_enum()));
    if (const HDB_SECTION *section = chip.get_chip())
    {
        line("chip section " + quote(section->get_name()));
        write_options("chip section option", *section);
        // Only the first subsection of kind 21 is followed; find_section gives null when there is
        // none.
        if (const HDB_SECTION *sub = section->find_section(21))
        {
            line("chip section subsection 21 " + quote(sub->get_name()));
            write_options("chip section subsection 21 option", *sub);
        }
    }
    for (const std::string &target : chip.get_dev_mig_targeted_device())
        line("chip migration_target " + quote(target));
    // Without a uniform setting the line reads none, so that case cannot be mixed up with a
    // uniform setting of 0.
    const CDB_PWR_TILE_SETTING_INFO &tiles = *chip.get_pwr_tile_setting_info();
    line("chip power_tiles uniform " +
         (tiles.has_uniform_setting() ? num(tiles.get_uniform_setting()) : std::string("none")) +
         " settings " + list(tiles.get_tile_settings()) + " used " + list(tiles.get_tiles_used()));
    for (const auto &entry : chip.get_switches())
        line("chip switch " + quote(entry.first) + " " + flag(entry.second));
    for (const auto &entry : chip.get_values())
        line("chip value " + quote(entry.first) + " " + num(entry.second));

    const CDB_ATOM_NETLIST &netlist = *chip.get_atom_netlist();
    line("netlist atoms " + num(static_cast<long long>(netlist.size())));
    for (const auto &entry : netlist.get_int_attributes())
        line("netlist int_attribute " + num(entry.first) + " " + num(entry.second));
    // The node list may hold null entries, and these are passed over. Atoms are named by id and
    // not by position, so a gap does not renumber the others.
    for (const CDB_ATOM_NODE *atom : netlist.get_node_list())
        if (atom)
            write_atom(*atom);

    // Nodes are numbered by their place in this walk, while references to them use global id and
    // index. To follow source 57/2, look for the line with global_id 57 index 2, not for
    // route_node 57.
    int position = 0;
    for (auto it = chip.get_re_netlist()->begin_node(); it != chip.get_re_netlist()->end_node();
         ++it)
    {
        const CDB_RE_NODE &node = **it;
        const std::string prefix = "route_node " + num(position++);
        line(prefix + " global_id " + num(node.get_global_id()) + " index " +
             num(node.get_index()) + " re_type " + num(node.get_re_type()));
        if (const CDB_RE_OBJECT *source = node.get_source())
            line(prefix + " source " + re_node_key(source->get_my_node()));
        if (const CDB_RE_LOCATION_DATA *data = node.get_location_data())
        {
            // Three cases read differently: no location data writes no line, data without a path
            // writes none, and a path without segments writes []. Two segments, one of length 10
            // on layer 4 and one of length 3 on layer 2, give [4:10,2:3].
            std::string path = "none";
            if (const CDB_RE_PHYSICAL_PATH_LOCATION *physical = data->get_physical_path())
            {
                path = "[";
                for (const CDB_RE_PHYSICAL_PATH_SEGMENT &segment : physical->get_segments())
                    path += (path.size() > 1 ? "," : "") + num(segment.get_layer()) + ":" +
                            num(segment.get_length());
                path += "]";
            }
            line(prefix + " location_data path " + path);
        }
    }

    for (const auto &entry : host_model().ram_atoms)
        write_ram(entry.first, entry.second);
}

// An assignment's source term as the assignment utility reads it: "none"
// when it names no output term of the netlist.
static std::string oterm_ref_text(const HOST_OTERM_REF &ref)
{
    const HOST_MODEL &model = host_model();
    // Each step depends on the one before: the chip gives the netlist, the netlist the atom, the
    // atom the term. A null at any step gives none, so the text does not tell which of them
    // failed.
    const CDB_ATOM_NETLIST *netlist = model.chip ? model.chip->get_atom_netlist() : nullptr;
    const CDB_ATOM_NODE *atom = netlist ? netlist->find_atom(ref.atom) : nullptr;
    if (!atom || !atom->get_output_term_by_type(ref.port, ref.index))
        return "none";
    // A reference that is found reads atom/port/index, the form write_atom uses for the source of
    // an input, so the two can be matched.
    return num(ref.atom) + "/" + term_key(ref.port, ref.index);
}

// Term assignments by variable and term, each term's in their order, and the
// I/O utility's current strengths.
void DUMP_WRITER::write_memory_interface()
{
    const HOST_MODEL &model = host_model();
    // Integers and times have the same four-part key, so both loops share this. A key of 5, 12, 3,
    // 0 gives acf_assignment 5 term 12/3/0.
    auto term_prefix = [](const HOST_ACF_ASSIGNMENT_DATA::KEY &key)
    {
        return "acf_assignment " + num(std::get<0>(key)) + " term " + num(std::get<1>(key)) +
               "/" + term_key(std::get<2>(key), std::get<3>(key));
    };
    // All integer assignments come before all times, so a variable with both kinds shows in two
    // places.
    for (const auto &entry : model.acf_assignments.integers)
        for (const HOST_ACF_ASSIGNMENT<int> &assignment : entry.second)
            line(term_prefix(entry.first) + " source " + oterm_ref_text(assignment.source) +
                 " int " + num(assignment.value));
    for (const auto &entry : model.acf_assignments.times)
        for (const HOST_ACF_ASSIGNMENT<BIG_TIME> &assignment : entry.second)
            line(term_prefix(entry.first) + " source " + oterm_ref_text(assignment.source) +
                 " time " + big_time(assignment.value));
    // The strength asked for is part of the key and the one given is the answer stored for it, so
    // one family and I/O standard can have several lines.
    for (const auto &entry : model.io_current_strengths_for)
        line("io_current_strength family " + num(std::get<0>(entry.first)) + " io_standard " +
             num(std::get<1>(entry.first)) + " asked " + num(std::get<2>(entry.first)) +
             " given " + num(entry.second));
}

// The timing roots' values. A root is made empty when first asked for, so
// only values are written: an empty root reads as one not given.
void DUMP_WRITER::write_timing()
{
    const HOST_TIMING_DATA &timing = host_model().timing;
    write_dtm_node("timing device", timing.device_root);
    // Both key numbers go into the prefix, because write_dtm_node writes only values and cannot
    // tell which root it was handed.
    for (const auto &entry : timing.model_roots)
        write_dtm_node("timing model " + num(entry.first.first) + " device_timing_model " +
                           num(entry.first.second),
                       entry.second);
    for (const auto &entry : timing.current_strength_dtm_enums)
        line("timing current_strength " + num(entry.first) + " " + num(entry.second));
}

// The three tables are keyed by lists of numbers, each written as one bracketed text. A delay of
// 250 under the key 1, 4 of the device root reads timing device delay [1,4] 250.
void DUMP_WRITER::write_dtm_node(const std::string &prefix, const DTM_NODE &node)
{
    for (const auto &entry : node.get_delays())
        line(prefix + " delay " + list(entry.first) + " " + num(entry.second));
    for (const auto &entry : node.get_table_values())
        line(prefix + " table " + list(entry.first) + " " + num(entry.second));
    for (const auto &entry : node.get_io_table_values())
        line(prefix + " io_table " + list(entry.first) + " " + num(entry.second));
}

void DUMP_WRITER::write_ram(uint32_t id, const HOST_RAM_ATOM &ram)
{
    const std::string prefix = "ram " + num(id);
    line(prefix + " block_type " + num(ram.block_type) + " target_block_type " +
         num(ram.target_block_type) + " content_view " + num(ram.content_view));
    // Both ports are written without a test for use, so each RAM has a line for port 0 and one for
    // port 1.
    for (int port = 0; port < 2; ++port)
    {
        const HOST_RAM_PORT &ram_port = ram.ports[port];
        std::vector<int> flags;
        // The loop variable hides the function flag, so that function cannot be called inside this
        // loop. The result is a list of the flag numbers that are set, in ascending order.
        for (int flag = 0; flag < CDB_RAM_FLAG_COUNT; ++flag)
            if (ram_port.flags.test(static_cast<size_t>(flag)))
                flags.push_back(flag);
        line(prefix + " port " + num(port) + " flags " + list(flags) +
             " addresses " + num(ram_port.first_address) + " " + num(ram_port.last_address) +
             " data_width " + num(ram_port.data_width));
    }
    // Bit 0 is the first character, so the text runs the opposite way to a binary number: four
    // bits with 0 and 2 set give 1010. Zeros at either end are kept, so the length of the text is
    // the size of the content.
    std::string content;
    for (uint32_t bit = 0; bit < ram.content.size(); ++bit)
        content += ram.content.get(bit) ? '1' : '0';
    line(prefix + " content " + quote(content));
    for (const auto &entry : ram.slices)
    {
        // A slice may have no logical name, which reads none without quote marks. The slice's key
        // pair is written in the same form as a term.
        const CDB_RAM_SLICE_INFO &slice = entry.second;
        line(prefix + " slice " + term_key(entry.first.first, entry.first.second) + " name " +
             (slice.get_logical_name() ? quote(slice.get_logical_name()->get_short_hpath())
                                       : std::string("none")) +
             " width " + num(slice.get_logical_width()) + " depth " +
             num(slice.get_logical_depth()) + " addresses " + num(slice.get_first_address()) +
             " " + num(slice.get_last_address()) + " bit " + num(slice.get_bit_number()) +
             " init_file " + quote(slice.get_init_file_name()));
    }
}

// Goes from the atom's own properties to its attributes and facts, then to its inputs and outputs.
// Each line repeats the atom's id, so it can be understood alone. Many lines depend on a test, and
// a missing one also says something: no name, no kinds, no legal bits or no control bits.
void DUMP_WRITER::write_atom(const CDB_ATOM_NODE &atom)
{
    const std::string prefix = "atom " + num(atom.get_id());
    line(prefix + " type " + num(atom.get_atom_type()) + " element_type " +
         num(atom.get_element_type()) + " lcell_mode " + num(atom.get_lcell_mode()) +
         " register_mode " + num(atom.get_lcell_register_mode()) + " flags " +
         num(atom.get_flags()));
    // An unplaced atom holds the marker CDB_UNPLACED_LOCATION, which reads none so that it is not
    // taken for a real index.
    line(prefix + " location " +
         (atom.get_location_index() == CDB_UNPLACED_LOCATION ? std::string("none")
                                                             : num(atom.get_location_index())) +
         " location_element " + num(atom.get_location_element()) + " lab " +
         num(atom.get_lab_location()));
    if (atom.get_instance_name())
        line(prefix + " name " + quote(atom.get_instance_name()->get_short_hpath()));
    // Each kind is tested by itself, so an atom can show several. The names are gathered with a
    // space before each one, and an empty text means that no kind matched.
    std::string kinds;
    for (int kind = 0; kind < CDB_ATOM_KIND_COUNT; ++kind)
        if (atom.is_kind(static_cast<CDB_ATOM_KIND_ENUM>(kind)))
            kinds += std::string(" ") + cdb_atom_kind_name(static_cast<CDB_ATOM_KIND_ENUM>(kind));
    if (!kinds.empty())
        line(prefix + " kinds" + kinds);
    // The set bits are shown only next to the list of legal ones; with no legal bits the whole
    // line is left out.
    if (!atom.get_legal_bits().empty())
        line(prefix + " bits legal " + list(atom.get_legal_bits()) + " set " +
             list(atom.get_set_bits()));
    if (const CDB_RE_NODE *element = atom.get_routing_element())
        line(prefix + " routing_element " + re_node_key(element));
    // The key is the kind and the attribute number. Values of all kinds share one type, so the
    // kind decides which of its fields is written.
    for (const auto &entry : atom.get_attributes())
    {
        const HOST_ATTR_VALUE &value = entry.second;
        std::string shown;
        switch (entry.first.first)
        {
        case HOST_ATTR_STRING:
            shown = quote(value.text);
            break;
        case HOST_ATTR_INDEXED_INT:
            shown = list(value.numbers);
            break;
        case HOST_ATTR_BIT_VECTOR:
            // A vector given by its bits shows them; a list of numbers, the list.
            shown = value.bits ? "bits " + quote(value.text) : list(value.numbers);
            break;
        case HOST_ATTR_TIME:
            // The storage number, and the BIG_TIME unit when it is not a plain period.
            shown = num(value.number);
            if (value.unit != 0)
                shown += " unit " + num(value.unit);
            break;
        // Kinds without a case of their own, such as bool, enum, int and uint, are shown by their
        // number, so an enum appears as its numeric value. A kind added later would come here too.
        default:
            shown = num(value.number);
            break;
        }
        line(prefix + " attribute " + attribute_kind_name(entry.first.first) + " " +
             num(entry.first.second) + " " + shown);
    }
    // The Maskel LVDS view shows its answers; the facts that hold them are
    // left out, so that a fact of 0 and a fact not given read the same.
    const CDB_ATOM_MSK_LVDS_RX *lvds_rx = atom.dynamic_cast_to_CDB_ATOM_MSK_LVDS_RX();
    const CDB_ATOM_MSK_LVDS_TX *lvds_tx = atom.dynamic_cast_to_CDB_ATOM_MSK_LVDS_TX();
    for (const auto &entry : atom.get_facts())
    {
        const std::string &fact_name = *entry.first;
        // The names are compared only for an atom with one of the two views; on another atom,
        // facts with these names are written like the rest.
        if ((lvds_rx || lvds_tx) && (fact_name == CDB_FACT_MSK_LVDS_DATA_WIDTH ||
                                     fact_name == CDB_FACT_MSK_LVDS_DPA_ENABLED ||
                                     fact_name == CDB_FACT_MSK_LVDS_FIFO_ENABLED))
            continue;
        line(prefix + " fact " + quote(fact_name) + " " + num(entry.second));
    }
    if (lvds_rx)
        line(prefix + " msk_lvds_rx data_width " + num(lvds_rx->get_data_width()) +
             " dpa_enabled " + flag(lvds_rx->is_dpa_enabled()) + " fifo_enabled " +
             flag(lvds_rx->is_fifo_enabled()));
    if (lvds_tx)
        line(prefix + " msk_lvds_tx data_width " + num(lvds_tx->get_data_width()));
    if (atom.get_macrocell_info().get_pterm_control_bits() != 0)
        line(prefix + " pterm_control_bits " +
             num(atom.get_macrocell_info().get_pterm_control_bits()));

    for (const CDB_ATOM_ITERM *iterm : atom.get_iterms())
    {
        // A driver is named by its atom's id, its port type and its index, so source 12/3/0 leads
        // to the line of atom 12 that starts with output 3/0. An input without a driver reads
        // none.
        std::string source = "none";
        if (const CDB_ATOM_OTERM *driver = iterm->get_source())
            source = num(driver->get_my_node()->get_id()) + "/" +
                     term_key(driver->get_port_type(), driver->get_index());
        // The two ties have separate getters and may differ, so both are written. The global
        // number appears only when is_global holds and reads none otherwise, which keeps a global
        // number of 0 visible.
        line(prefix + " input " + term_key(iterm->get_port_type(), iterm->get_index()) +
             " source " + source + " tie " + tie_name(iterm->get_tie()) + " logical_tie " +
             tie_name(iterm->get_logical_tie()) + " inverted " + flag(iterm->is_inverted()) +
             " connected " + flag(iterm->is_connected_undriven()) + " global " + (iterm->is_global() ? num(iterm->get_global()) : std::string("none")) +
             " usages " + list(iterm->get_usages()));
    }
    // Outputs are compared with this one by address, so preferred 1 marks that very term. With no
    // preferred output each line reads 0.
    const CDB_ATOM_OTERM *preferred = atom.get_prf_oterm();
    for (const CDB_ATOM_OTERM *oterm : atom.get_oterms())
    {
        const std::string key = term_key(oterm->get_port_type(), oterm->get_index());
        line(prefix + " output " + key + " preferred " + flag(oterm == preferred) +
             " registered " + flag(oterm->is_registered()) + " global " + flag(oterm->is_global()) +
             " literal_index " + num(oterm->get_literal_index()) + " usages " +
             list(oterm->get_usages()));
        if (oterm->get_instance_name())
            line(prefix + " output " + key + " name " +
                 quote(oterm->get_instance_name()->get_short_hpath()));
        if (!oterm->get_wysiwyg_port_name().empty())
            line(prefix + " output " + key + " port_name " + quote(oterm->get_wysiwyg_port_name()));
        if (const CDB_RE_OBJECT *re_oterm = oterm->get_equivalent_re_oterm())
            line(prefix + " output " + key + " re_node " + re_node_key(re_oterm->get_my_node()));
        // The fanout shows connections from the driver's side, with sinks in the same
        // atom/port/index form as the sources of inputs. Both sides are written from their own
        // data, so an output and an input that disagree show up in the dump.
        if (oterm->has_fanout())
        {
            std::string sinks;
            for (const CDB_ATOM_ITERM *sink : oterm->get_fanout())
                sinks += " " + num(sink->get_my_node()->get_id()) + "/" +
                         term_key(sink->get_port_type(), sink->get_index());
            line(prefix + " output " + key + " fanout" + sinks);
        }
    }
}

void DUMP_WRITER::write_names()
{
    // The names stand in order of first use, so they come out with ids 1, 2, 3 and so on. The
    // order depends on when each text was interned, and a change in it renumbers the lines.
    for (const HDB_INSTANCE_NAME *name : host_model().names.by_id)
    {
        const std::string prefix = "name " + num(name->get_id());
        line(prefix + " " + quote(name->get_short_hpath()));
        // get_hierarchy_path falls back to the short path, so this comparison leaves out names
        // without a full path as well as those whose full path is the same text.
        if (name->get_hierarchy_path() != name->get_short_hpath())
            line(prefix + " hierarchy " + quote(name->get_hierarchy_path()));
        if (name->is_from_encrypted_file() || name->is_from_encrypted_dunmere_ip())
            line(prefix + " encrypted " + flag(name->is_from_encrypted_file()) + " " +
                 flag(name->is_from_encrypted_dunmere_ip()));
        // A location assignment is kept among the options under HDB_LOCATION_OPTION::VARIABLE, so
        // it shows here as option -1. Only the text is written, without the kind that
        // write_options adds.
        for (const auto &option : name->get_options())
            line(prefix + " option " + num(option.first) + " " +
                 quote(option.second->get_value_str()));
    }
}

void DUMP_WRITER::write_services()
{
    HOST_MODEL &model = host_model();
    for (const auto &variable : cfg_get_all())
        line("cfg " + quote(variable.first) + " " + quote(variable.second));

    const LOGDB_DATABASE &log = model.log_database;
    line("log available " + flag(log.is_available()) + " load_calls " + num(log.get_load_calls()));
    // Entries are numbered by position, since that is how get_entry finds them. The fields follow
    // on the same line in order, each quoted, so an empty field still shows as a pair of quote
    // marks.
    for (int i = 0; i < log.get_number_of_entries(); ++i)
    {
        const LOGDB_DATABASE_ENTRY *entry = log.get_entry(i);
        std::string fields;
        for (int field = 0; field < entry->get_number_of_fields(); ++field)
            fields += " " + quote(entry->get_field(field));
        line("log " + num(i) + " kind " + num(entry->get_kind()) + " fields" + fields);
    }

    // Availability is written apart from the data, so data held while available is 0 still shows
    // in the lines below.
    line("idb available " + flag(model.idb.available));
    for (const auto &entry : model.idb.global_data)
        line("idb global " + num(entry.first.first) + " " + num(entry.first.second) + " " +
             num(entry.second));
    for (const auto &entry : model.idb.atom_data)
        line("idb atom " + num(std::get<0>(entry.first)) + " " + num(std::get<1>(entry.first)) +
             " " + num(std::get<2>(entry.first)) + " " + num(entry.second));

    line("services fastloom " + flag(model.fastloom_enabled) + " advanced_io_analysis " +
         flag(model.advanced_io_analysis));
    line("services checkpoint " + num(model.checkpoint_status) + " " +
         quote(model.checkpoint_text));
    line("services version " + quote(model.product_name) + " " + quote(model.version) + " " +
         quote(model.version_build));
    for (const auto &entry : model.voltage_enum_by_millivolts)
        line("services voltage_millivolts " + num(entry.first) + " " + num(entry.second));
    for (const auto &entry : model.utility_counts)
        line("utility_count " + quote(entry.first) + " " + num(entry.second));
    for (const std::string &call : model.utility_calls)
        line("utility_call " + quote(call));
    // Conflicts are grouped by assignment kind and then by node id. The wildcards stay in list
    // order, because the first is the one applied; sorting them would lose that.
    for (const auto &kind : model.wildcard_conflicts)
        for (const auto &node : kind.second)
        {
            // A null list reads none and an empty one [], since the table can hold both. Nodes and
            // wildcards are written by name, so their ids do not show here.
            std::string wildcards = "none";
            if (node.second)
            {
                wildcards = "[";
                for (uint32_t wildcard : *node.second)
                    wildcards += (wildcards.size() > 1 ? "," : "") +
                                 name_text(wildcard);
                wildcards += "]";
            }
            line("wildcard_conflict " + num(kind.first) + " " +
                 name_text(node.first) + " " + wildcards);
        }
    // The key leads each line, and the table's own name gets a line to itself, as the two may
    // differ. A row without cells still shows by its number.
    for (const auto &entry : model.report_utility_tables)
    {
        const std::string prefix = "report_utility_table " + quote(entry.first);
        line(prefix + " name " + quote(entry.second.name));
        for (size_t row = 0; row < entry.second.rows.size(); ++row)
        {
            std::string cells;
            for (const std::string &cell : entry.second.rows[row])
                cells += " " + quote(cell);
            line(prefix + " row " + num(static_cast<long long>(row)) + cells);
        }
    }
    // Pin-out file header and voltages (host/cpt.h, host/ver.h, host/dev_part_info.h).
    line("checkpoint status " + num(model.checkpoint_status) + " text " +
         quote(model.checkpoint_text));
    line("version product " + quote(model.product_name) + " version " + quote(model.version) +
         " build " + quote(model.version_build));
    for (const auto &entry : model.voltage_enum_by_millivolts)
        line("voltage_millivolts " + num(entry.first) + " " + num(entry.second));
}

// Starts with a letter for the kind of cell: i for an int, n for an RDB_TABLE_INAME_ELEMENT, s for
// the rest. Colours follow in braces only when one of them is not 0, so an int cell 5 with
// foreground 2 and background 0 reads i"5"{2,0}.
static std::string cell_text(const RDB_TABLE_ELEMENT *cell)
{
    // A missing cell reads null with no letter and no quote marks, which a cell with the text null
    // cannot produce: that one reads s"null".
    if (!cell)
        return "null";
    std::string kind = "s";
    if (dynamic_cast<const RDB_TABLE_INT_ELEMENT *>(cell))
        kind = "i";
    else if (dynamic_cast<const RDB_TABLE_INAME_ELEMENT *>(cell))
        kind = "n";
    std::string text = kind + quote(cell->get_string());
    if (cell->get_foreground() != 0 || cell->get_background() != 0)
        text += "{" + num(cell->get_foreground()) + "," + num(cell->get_background()) + "}";
    return text;
}

// Objects are named by their place: the child positions from the root, so
// that names with any characters stay unambiguous.
void DUMP_WRITER::write_folder(const std::string &place, const RDB_FOLDER_OBJECT &folder)
{
    // The root is passed in with an empty place, so its children are /0, /1 and so on, and the
    // third object of folder /1 is /1/2. The walk goes as deep as the folders do and would not end
    // if a folder contained itself.
    for (int i = 0; i < folder.get_number_of_objects(); ++i)
    {
        RDB_OBJECT *object = folder.get_object(i);
        const std::string child = place + "/" + num(i);
        const std::string prefix = "report " + child;
        // Type, name and creator are written for each object, and what follows depends on its
        // class. An object that matches none of the four casts below has only these common lines,
        // with its header and footer if it has them.
        line(prefix + " type " + num(object->get_type()) + " name " + quote(object->get_name()) +
             " creator " + quote(object->get_creator_module()));
        if (!object->get_header().empty())
            line(prefix + " header " + quote(object->get_header()));
        if (!object->get_footer().empty())
            line(prefix + " footer " + quote(object->get_footer()));
        // A subfolder is written in full as soon as it is met, so its contents stand between its
        // own lines and those of the next object.
        if (RDB_FOLDER_OBJECT *subfolder = object->dynamic_cast_to_RDB_FOLDER_OBJECT())
            write_folder(child, *subfolder);
        else if (RDB_TABLE_OBJECT *table_object = object->dynamic_cast_to_RDB_TABLE_OBJECT())
        {
            for (int row = 0; row < table_object->get_number_of_rows(); ++row)
            {
                std::string cells;
                for (int column = 0; column < table_object->get_number_of_cells_in_row(row);
                     ++column)
                    cells += " " + cell_text(table_object->get_element(row, column));
                line(prefix + " row " + num(row) + cells);
            }
        }
        else if (auto *embedded = dynamic_cast<const RDB_EMBEDDED_OBJECT *>(object))
            line(prefix + " embedded " + num(embedded->get_embedded_type()) + " info " +
                 quote(embedded->get_info_str()));
        else if (auto *memory = dynamic_cast<const RDB_MEMORY_OBJECT *>(object))
            line(prefix + " memory " + quote(memory->get_title()) + " depth " +
                 num(memory->get_depth()) + " width " + num(memory->get_width()) +
                 " address_width " + num(memory->get_address_width()));
    }
}

// Searches depth first and compares addresses, not names, so two folders with the same name are
// not confused. The result text is written only on success: a null target or a folder outside the
// tree gives false and leaves the caller's text alone.
static bool find_place(const RDB_FOLDER_OBJECT &folder, const RDB_FOLDER_OBJECT *target,
                       const std::string &place, std::string &found)
{
    if (&folder == target)
    {
        // The root's own place is the empty text, which would not be visible in the dump, so it is
        // shown as a single slash.
        found = place.empty() ? "/" : place;
        return true;
    }
    for (int i = 0; i < folder.get_number_of_objects(); ++i)
    {
        // Objects that are not folders give null and are passed over, but they still count: a
        // folder after two tables has position 2, the same number that write_folder gives it.
        const RDB_FOLDER_OBJECT *subfolder =
            folder.get_object(i)->dynamic_cast_to_RDB_FOLDER_OBJECT();
        if (subfolder && find_place(*subfolder, target, place + "/" + num(i), found))
            return true;
    }
    return false;
}

void DUMP_WRITER::write_report()
{
    const HOST_MODEL &model = host_model();
    if (!model.report)
    {
        line("report none");
        return;
    }
    const RDB_FOLDER_OBJECT &root = *model.report->get_root_folder();
    // This text stays none when find_place does not find the current folder, so the result of the
    // call needs no test.
    std::string current = "none";
    find_place(root, model.report->get_current_folder(), "", current);
    line("report root " + quote(root.get_name()) + " current_folder " + current);
    // The empty place makes the paths here match those of find_place; starting with a slash would
    // give //0 for the first object.
    write_folder("", root);
}

std::string host_dump_model()
{
    // A new writer for each call means that each dump starts empty and shows the model as it is at
    // that moment.
    DUMP_WRITER writer;
    writer.write_model();
    return writer.take();
}
