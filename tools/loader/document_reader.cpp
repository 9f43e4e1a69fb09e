// Reads a design description into the host model through DESIGN_BUILDER. The
// text is read in one pass (json_stream.h): the elements of the arrays that
// grow with the design (atoms, connections, routing nodes, die locations) are
// checked and used as each one ends; the rest is kept on a tape and read at
// the end. This file hands the stream reader's events on and holds the top
// level of the document (the `format` and `revision` members and the order the
// sections are read in) and the entry points; each section is read by its own
// <section>_reader.cpp.
#include "tools/design_loader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <sys/stat.h>

#include "host/fio.h"
#include "tools/loader/design_reader.h"
#include "tools/loader/json_stream.h"

namespace design_loader
{
// Takes a design from raw text to builder calls in two phases. While the text is being parsed,
// STREAM_EVENTS passes each streamed element to on_element, and on_stream_end runs the work that
// was waiting for the atoms; after the parse, read_document takes the other sections from the kept
// tape in a fixed order. The phases share the reader's state, chiefly m_streamed, m_atoms_done and
// the pending connections, PLL sources and routing links. The entry points make one reader for
// each load, and an error leaves as an exception with the builder possibly part filled.
static const char *const FORMAT_NAME = "panelworks-design/1";

namespace
{
// Hands the stream reader's events to the design reader.
class STREAM_EVENTS : public JSON_STREAM_HANDLER
{
public:
    explicit STREAM_EVENTS(DESIGN_READER &reader) : m_reader(reader) {}

    void on_format(JSON_VALUE value) override { m_reader.on_format(value); }
    void on_stream_start(JSON_STREAM_ENUM stream) override
    {
        m_reader.on_stream_start(stream_of(stream));
    }
    void on_element(JSON_STREAM_ENUM stream, JSON_VALUE value, size_t position) override
    {
        m_reader.on_element(stream_of(stream), value, position);
    }
    void on_stream_end(JSON_STREAM_ENUM stream) override
    {
        m_reader.on_stream_end(stream_of(stream));
    }
    // The stream reader carries on as if the text were good after calling this, so it must not
    // return.
    [[noreturn]] void fail_at(const std::string &path, const std::string &message) override
    {
        m_reader.fail_at(path, message);
    }
    // Replaces the default json_pointer_escape, so member names in the paths the stream reader
    // builds are written by pointer_segment.
    std::string path_segment(std::string_view key) const override
    {
        return pointer_segment(key);
    }

private:
    // Maps by name and not by a cast, so the two enumerations need not share numbers. A value
    // outside the four cases becomes STREAM_NONE, which on_element ignores.
    static DESIGN_STREAM_ENUM stream_of(JSON_STREAM_ENUM stream)
    {
        switch (stream)
        {
        case JSON_STREAM_ATOMS:
            return STREAM_ATOMS;
        case JSON_STREAM_CONNECTIONS:
            return STREAM_CONNECTIONS;
        case JSON_STREAM_ROUTE_NODES:
            return STREAM_ROUTE_NODES;
        case JSON_STREAM_DIE_LOCATIONS:
            return STREAM_DIE_LOCATIONS;
        }
        return STREAM_NONE;
    }

    // Not owned; the one instance is a local of load, so the reader outlives it.
    DESIGN_READER &m_reader;
};
} // namespace

// ---- the whole text ---------------------------------------------------------------

void DESIGN_READER::load(const JSON_TEXT &text)
{
    // The kept part of the document: everything but the streamed arrays' elements.
    JSON_TAPE kept;
    STREAM_EVENTS events(*this);
    try
    {
        // Elements ahead of a syntax error have already gone to the reader when this throws, and
        // nothing here takes them back.
        read_json_stream(text, events, kept);
    }
    catch (const JSON_SYNTAX_ERROR &error)
    {
        const std::string_view all = text.view();
        // The parser gives only an offset into the text; line and column are worked out from it on
        // failure alone.
        const std::pair<int, int> place = line_and_column(all.begin(), all.end(), error.position);
        throw DESIGN_LOAD_ERROR(m_label, place.first, place.second,
                                syntax_message(error.parser_message));
    }
    try
    {
        read_document(kept.root());
    }
    catch (const DESIGN_BUILDER_ERROR &error)
    {
        // Every misuse the builder could report is checked above with its path;
        // this keeps an unforeseen one a load error all the same.
        fail(m_root, error.what());
    }
}

// Runs during the parse as soon as a scalar `format` ends, so a wrong one placed first stops the
// load before an element is used, and again from read_document. The match is exact:
// "panelworks-design/2" is refused.
void DESIGN_READER::on_format(const JSON &value)
{
    const JSON_PATH path(m_root, "format");
    const std::string_view format = text_of(value, path);
    if (format != FORMAT_NAME)
        fail(path,
             "unsupported format " + quote_text(format) + " (expected \"" + FORMAT_NAME + "\")");
}

// `position` is the element's index in its array, counted from 0. The value sits on a tape that is
// cleared when the next element starts, so a handler must copy whatever it keeps.
void DESIGN_READER::on_element(DESIGN_STREAM_ENUM stream, const JSON &value, size_t position)
{
    switch (stream)
    {
    case STREAM_ATOMS:
        on_atom(value, position);
        break;
    case STREAM_CONNECTIONS:
        on_connection(value, position);
        break;
    case STREAM_ROUTE_NODES:
        on_route_node(value, position);
        break;
    case STREAM_DIE_LOCATIONS:
        on_die_location(value, position);
        break;
    // Listed instead of using a default, so a compiler can warn about an enumerator that has no
    // case.
    case STREAM_NONE:
    case STREAM_COUNT:
        break;
    }
}

void DESIGN_READER::on_stream_end(DESIGN_STREAM_ENUM stream)
{
    if (stream == STREAM_ATOMS)
    {
        // Compared only once the array has ended, so the order of the atoms cannot change the
        // result. Equal sizes pass: 4096 bits against 4096 is accepted, against 2048 it fails. The
        // path was saved because the atom's own tape is gone by now.
        if (m_largest_memory_bits > m_content_bits)
            fail_at(m_largest_memory_path,
                    "a logical memory of " + std::to_string(m_largest_memory_bits) +
                        " bits is larger than the RAM contents of the design (" +
                        std::to_string(m_content_bits) + " bits)");
        // Connections may stand before the atoms in the text; those were held back and are
        // resolved now that the atoms they name can be looked up.
        m_atoms_done = true;
        apply_pending_pll_sources();
        apply_pending_connections();
    }
}

// ---- the document ------------------------------------------------------------------

void DESIGN_READER::read_document(const JSON &root)
{
    const JSON::object_t &object = object_of(root, m_root);
    // A section added below must be named here too. The streamed arrays are listed because their
    // members stay on the kept tape.
    check_members(object, m_root,
                  {"format",
                   "revision",
                   "compilation",
                   "families",
                   "parts",
                   "device",
                   "chip",
                   "atoms",
                   "connections",
                   "routing",
                   "config",
                   "log",
                   "idb",
                   "enum_texts",
                   "services",
                   "report",
                   "utility_counts",
                   "acf_variables",
                   "wildcard_conflicts",
                   "variable_user_names",
                   "report_utility_tables",
                   "pll_bandwidth_ranges",
                   "pll_loop_settings",
                   "acf_assignments",
                   "timing_models",
                   "io_current_strengths",
                   "cdr_true_vcm",
                   "atom_catalogue",
                   "hssi_clusters"});
    // The event during the parse comes only for a scalar, so this call catches a `format` that is
    // missing or is an object or array.
    on_format(need(object, m_root, "format"));
    // A streamed array leaves null on the kept tape, so the value alone cannot show whether the
    // text was right. With "atoms": 5 or "atoms": null nothing was streamed, and array_of reports
    // the wrong type.
    if (const JSON_REF atoms = find(object, "atoms"))
        if (!m_streamed[STREAM_ATOMS])
            array_of(*atoms, m_atoms_path);
    if (const JSON_REF connections = find(object, "connections"))
        if (!m_streamed[STREAM_CONNECTIONS])
            array_of(*connections, m_connections_path);

    const JSON_PATH revision_path(m_root, "revision");
    // Stands when the member is absent, and goes through the same file name check.
    std::string revision = "design";
    if (const JSON_REF value = find(object, "revision"))
        revision = text_of(*value, revision_path);
    if (!fio_is_plain_file_name(revision))
        fail(revision_path, quote_text(revision) + " is not a plain file name");
    m_builder.revision(revision);

    // Looked up ahead of its turn because read_compilation has to know whether a device object
    // follows. A device that is not an object still goes to read_device below.
    const JSON_REF device = find(object, "device");
    const bool device_object = device && device->is_object();
    // Sections are found by name, so the order of these calls, not the order in the text, decides
    // when each reaches the builder.
    if (const JSON_REF value = find(object, "compilation"))
        read_compilation(*value, JSON_PATH(m_root, "compilation"), device_object);
    if (const JSON_REF value = find(object, "families"))
        read_families(*value, JSON_PATH(m_root, "families"));
    if (const JSON_REF value = find(object, "parts"))
        read_parts(*value, JSON_PATH(m_root, "parts"));
    if (device)
        read_device(*device, JSON_PATH(m_root, "device"));
    if (const JSON_REF value = find(object, "chip"))
        read_chip(*value, JSON_PATH(m_root, "chip"));
    if (const JSON_REF value = find(object, "routing"))
        read_routing(*value, JSON_PATH(m_root, "routing"));
    if (const JSON_REF value = find(object, "config"))
        read_config(*value, JSON_PATH(m_root, "config"));
    if (const JSON_REF value = find(object, "utility_counts"))
        read_utility_counts(*value, JSON_PATH(m_root, "utility_counts"));
    if (const JSON_REF value = find(object, "log"))
        read_log(*value, JSON_PATH(m_root, "log"));
    if (const JSON_REF value = find(object, "enum_texts"))
        read_enum_texts(*value, JSON_PATH(m_root, "enum_texts"));
    if (const JSON_REF value = find(object, "acf_variables"))
        read_acf_variables(*value, JSON_PATH(m_root, "acf_variables"));
    if (const JSON_REF value = find(object, "wildcard_conflicts"))
        read_wildcard_conflicts(*value, JSON_PATH(m_root, "wildcard_conflicts"));
    if (const JSON_REF value = find(object, "variable_user_names"))
        read_variable_user_names(*value, JSON_PATH(m_root, "variable_user_names"));
    if (const JSON_REF value = find(object, "report_utility_tables"))
        read_report_utility_tables(*value, JSON_PATH(m_root, "report_utility_tables"));
    if (const JSON_REF value = find(object, "services"))
        read_services(*value, JSON_PATH(m_root, "services"));
    if (const JSON_REF value = find(object, "report"))
        read_report(*value, JSON_PATH(m_root, "report"));
    if (const JSON_REF value = find(object, "pll_bandwidth_ranges"))
        read_pll_bandwidth_ranges(*value, JSON_PATH(m_root, "pll_bandwidth_ranges"));
    if (const JSON_REF value = find(object, "pll_loop_settings"))
        read_pll_loop_settings(*value, JSON_PATH(m_root, "pll_loop_settings"));
    if (const JSON_REF value = find(object, "timing_models"))
        read_timing_models(*value, JSON_PATH(m_root, "timing_models"));
    if (const JSON_REF value = find(object, "io_current_strengths"))
        read_io_current_strengths(*value, JSON_PATH(m_root, "io_current_strengths"));
    if (const JSON_REF value = find(object, "cdr_true_vcm"))
        read_cdr_true_vcm(*value, JSON_PATH(m_root, "cdr_true_vcm"));
    if (const JSON_REF value = find(object, "atom_catalogue"))
        read_atom_catalogue(*value, JSON_PATH(m_root, "atom_catalogue"));

    // Without an atoms array the connections wait until here, and then name
    // atoms that do not exist.
    m_atoms_done = true;
    // After a streamed atoms array this is the second call of both steps, following on_stream_end,
    // so they must cope with having nothing left to apply.
    apply_pending_pll_sources();
    apply_pending_connections();
    apply_pending_routing_links();
    // Clusters name atoms, which are all read by now.
    if (const JSON_REF value = find(object, "hssi_clusters"))
        read_hssi_clusters(*value, JSON_PATH(m_root, "hssi_clusters"));
    // The checks compare atoms with what other sections said about them, so they follow the
    // pending steps. A section moved below this point would be read too late for them.
    check_atom_locations();
    check_atom_terms();
    check_pin_directions();
    check_pin_table_atoms();
    check_clocking_atoms();
    check_pkg_skew_atoms();
    check_lvds_atoms();
    check_pll_tables_atoms();
    check_gxb_tables_atoms();
    check_drg_guides();
    // Assignments name output terms, which the connections may have made.
    if (const JSON_REF value = find(object, "acf_assignments"))
        read_acf_assignments(*value, JSON_PATH(m_root, "acf_assignments"));
    // read_idb looks up the atoms it names, so it too has to come after them.
    if (const JSON_REF value = find(object, "idb"))
        read_idb(*value, JSON_PATH(m_root, "idb"));
}
} // namespace design_loader

// ---- entry points -------------------------------------------------------------------

void load_design_text(const std::string &text, const std::string &file_label,
                      DESIGN_BUILDER &builder)
{
    // The label is for error messages; no file is opened under it.
    design_loader::DESIGN_READER reader(file_label, builder);
    // The temporary holds a copy with zeroed padding behind it, which the fast parser needs, and
    // lives until load returns.
    reader.load(design_loader::JSON_TEXT(text));
}

// The file is read into memory whole and then parsed in one pass.
void load_design_file(const std::string &path, DESIGN_BUILDER &builder)
{
    // The deleter closes the file on each throw below.
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::fopen(path.c_str(), "rb"),
                                                           &std::fclose);
    if (!file)
        throw DESIGN_LOAD_ERROR(path, std::string("cannot open the file: ") + std::strerror(errno));
    struct stat info;
    // On Linux a directory can be opened for reading and fails only when read, so it is caught
    // here with a clear message. If fstat itself fails, the read below decides.
    if (::fstat(fileno(file.get()), &info) == 0 && S_ISDIR(info.st_mode))
        throw DESIGN_LOAD_ERROR(path,
                                std::string("cannot read the file: ") + std::strerror(EISDIR));
    // Reported once the file is open, so the builder hears of it even when its contents are then
    // refused.
    builder.file_read(path);
    design_loader::JSON_TEXT text;
    // False only for an input error; an empty file passes here and is refused by the parser.
    if (!text.read(file.get()))
        throw DESIGN_LOAD_ERROR(path, "cannot read the file: input error");
    file.reset();
    design_loader::DESIGN_READER reader(path, builder);
    reader.load(text);
}
