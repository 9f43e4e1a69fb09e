// The design loader's reader: reads a design description
// (docs/design-format.md) into the host model through DESIGN_BUILDER. Each
// section of the format is read by tools/loader/<section>_reader.cpp; the
// top level is in document_reader.cpp, the one-pass stream reader in
// json_stream.h (over the value store of json_tape.h), the value readers in
// value_readers.h.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "host/design_builder.h"
#include "tools/loader/json_stream.h"
#include "tools/loader/value_readers.h"

class RPT_DEVICE_INFO;

namespace design_loader
{
// Limits of the numbers that size a table, a list or a loop of the report
// (docs/design-format.md, "Limits"): a design beyond them is refused at load
// rather than left to exhaust memory or time in a panel.
constexpr int MAX_COUNT_PER_LAB = 4096;        // cells of one LAB
constexpr int MAX_COORDINATE_SIZE = 16777216;    // size of one grid coordinate
constexpr int MAX_LAB_COUNT = 16777216;        // LABs of the device
constexpr uint64_t MAX_LAB_GRID = 16777216;    // positions of the LAB grid
constexpr int MAX_IO_BANKS = 4096;             // I/O banks
constexpr int MAX_IO_GROUPS = 65536;           // IOVCC or IOGND groups
constexpr uint32_t MAX_RAM_WIDTH = 65536;      // bits of one RAM word
constexpr int MAX_GLOBAL_TYPE = 11;            // kinds of global network of an input

// Device-database item numbers the limits apply to.
constexpr int ELEMENT_INT_COUNT_PER_LAB = 1;
constexpr int ELEMENT_INT_TOTAL_COUNT = 2;
constexpr int BASIC_INFO_INT_ALES_PER_LAB = 23;
constexpr int LOCATION_INT_SIZE = 1;
constexpr int PAD_INFO_INT_IOVCC_GROUPS = 1;
constexpr int PAD_INFO_INT_IOGND_GROUPS = 2;
constexpr int PAD_INFO_INT_BANKS = 4;
constexpr int PAD_INT_BANK = 2;
constexpr int PIN_INT_BANK = 2;
constexpr int PIN_VECTOR_BANKS = 3;
constexpr int PAD_INT_IOVCC_GROUP = 8;
constexpr int PAD_INT_IOGND_GROUP = 9;
constexpr int PAD_INT_BONDED_PIN = 1;          // the package pin bonded to the pad, -1 none
constexpr int PIN_INT_PACKAGE_DELAY = 9;       // the package trace delay of a pin, ps
constexpr int ELEMENT_LE = 7;
constexpr int ELEMENT_LAB = 227;
constexpr int ELEMENT_FCLK = 291;              // periphery clock
constexpr int CLOCK_REGION_KIND_FCLK = 2;      // the regions element 291 is counted in

struct TERM_REF
{
    uint32_t atom = 0;
    int port = 0;
    int index = 0;
};

struct CONNECTION_ITEMS
{
    TERM_REF from;
    TERM_REF to;
    size_t position = 0;
};

struct INPUT_ITEMS
{
    int port = 0;
    int index = 0;
    CDB_ATOM_ITERM::TIE_ENUM tie = CDB_ATOM_ITERM::TIE_NONE;
    CDB_ATOM_ITERM::TIE_ENUM logical_tie = CDB_ATOM_ITERM::TIE_NONE;
    bool inverted = false;
    bool connected = false; // connected though neither driven nor tied
    std::optional<int> global;
    std::vector<int> usages;
};

struct OUTPUT_ITEMS
{
    int port = 0;
    int index = 0;
    bool registered = false;
    bool global = false;
    std::optional<std::string_view> name;
    std::optional<int> literal_index;
    std::optional<std::string_view> port_name;
    std::vector<int> usages;
    bool preferred = false;
};

struct ATTRIBUTE_ITEMS
{
    HOST_ATTR_KIND_ENUM kind = HOST_ATTR_BOOL;
    int attribute = 0;
    HOST_ATTR_VALUE value;
    int time_unit = 0; // a time given in a unit (value.number counted in it); 0: none
};

// A value of an atom parameter (atoms[].parameters), read by symbol.
struct PARAMETER_ITEMS
{
    HOST_ATTR_KIND_ENUM kind = HOST_ATTR_BOOL;
    std::string_view name;
    HOST_ATTR_VALUE value;
    int time_unit = 0; // a time given in a unit (value.number counted in it); 0: none
};

// The computed values of a fractional PLL or output counter (CUT_FFPLL_INFO);
// each absent one stays unanswered.
struct FFPLL_ITEMS
{
    bool present = false;
    std::optional<TIME_VALUE> output_frequency;
    std::optional<bool> integer_mode;
    std::optional<std::pair<uint64_t, uint64_t>> k_fraction; // k, denominator
    std::optional<int> m_divider;
    std::optional<int> n_divider;
    std::optional<int> c_divider;
    std::optional<double> duty_cycle;
    std::optional<double> phase_shift;
    std::optional<double> min_fref;
    std::optional<double> max_fref;
};

// A PLL source named by an atom, resolved once all atoms are read.
struct PLL_SOURCE_ITEMS
{
    uint32_t pll = 0;
    uint32_t source = 0;
    bool dedicated = false;
    size_t atom_position = 0; // the atom's place in atoms[]
    size_t index = 0;         // the source's place in its pll_sources
};

// A routing node named by its global id, resolved once the atoms and the
// routing nodes are read: the node that drives a routing node, or the routing
// element of an atom or of one of its output terms.
struct ROUTING_LINK_ITEMS
{
    enum KIND_ENUM
    {
        NODE_SOURCE,
        ATOM_ROUTING_ELEMENT,
        OUTPUT_RE_NODE
    };
    KIND_ENUM kind = NODE_SOURCE;
    CDB_RE_NODE *node = nullptr; // NODE_SOURCE: the node driven
    TERM_REF term;               // the atom; for OUTPUT_RE_NODE the output term
    uint32_t global_id = 0;      // the node named
    std::string path;            // the member that names it
};

struct RAM_SLICE_ITEMS
{
    int port = 0;
    int index = 0;
    std::optional<std::string_view> logical_name;
    uint32_t logical_width = 0;
    uint32_t logical_depth = 0;
    uint32_t first_address = 0;
    uint32_t last_address = 0;
    uint32_t bit_number = 0;
    std::optional<std::string_view> init_file;
};

// The RAM facts of an atom, when it gives them.
struct RAM_ITEMS
{
    bool present = false;
    HOST_RAM_PORT ports[2];
    int block_type = 0;
    int target_block_type = 0;
    int content_view = CDB_RAM_PORT_A;
    std::optional<std::string_view> content;
    std::vector<RAM_SLICE_ITEMS> slices;

    void clear()
    {
        if (!present)
            return;
        *this = RAM_ITEMS();
    }
};

// One atom as read, checked in full before anything of it is built. Texts
// point into the atom's JSON element, which outlives the build.
struct ATOM_ITEMS
{
    uint32_t id = 0;
    int type = 0;
    std::vector<CDB_ATOM_KIND_ENUM> kinds;
    std::optional<std::string_view> name;
    std::optional<std::string_view> hierarchy_path; // the instance name's full path
    std::optional<uint32_t> location;
    std::optional<int> location_element;
    std::optional<int> lab;
    std::optional<int> element_type;
    std::optional<int> lcell_mode;
    std::optional<int> register_mode;
    std::vector<std::pair<int, bool>> bits;
    std::vector<ATTRIBUTE_ITEMS> attributes;
    std::vector<PARAMETER_ITEMS> parameters;
    std::vector<std::pair<std::string_view, int64_t>> facts;
    std::vector<INPUT_ITEMS> inputs;
    std::vector<OUTPUT_ITEMS> outputs;
    RAM_ITEMS ram;
    FFPLL_ITEMS ffpll;
    bool pll_present = false; // the general PLL record (pll), read into pll
    HOST_PLL_RECORD pll;
    std::vector<std::pair<uint32_t, bool>> pll_sources; // source atom, dedicated path
    std::vector<std::pair<int, int>> enum_options;      // assignment variable, value
    // The Maskel LVDS view (msk_lvds): data width, DPA enabled, FIFO enabled.
    bool msk_lvds_present = false;
    uint32_t msk_lvds_data_width = 0;
    std::optional<bool> msk_lvds_dpa_enabled;
    std::optional<bool> msk_lvds_fifo_enabled;
    // The Corvane GX family views' settings (hssi_rx, hssi_tx, cdr_xgm).
    std::optional<CDB_HSSI_RX_SETTINGS> hssi_rx;
    std::optional<CDB_HSSI_TX_SETTINGS> hssi_tx;
    std::optional<CDB_CDR_XGM_SETTINGS> cdr_xgm;
    // The clock periods of the clock and data recovery utility (cdr).
    bool cdr_present = false;
    HOST_CDR_PERIODS cdr;

    // Keeps the lists' storage for the next atom.
    void clear()
    {
        id = 0;
        type = 0;
        kinds.clear();
        name.reset();
        hierarchy_path.reset();
        location.reset();
        location_element.reset();
        lab.reset();
        element_type.reset();
        lcell_mode.reset();
        register_mode.reset();
        bits.clear();
        attributes.clear();
        parameters.clear();
        facts.clear();
        inputs.clear();
        outputs.clear();
        ram.clear();
        if (ffpll.present)
            ffpll = FFPLL_ITEMS();
        if (pll_present)
        {
            pll = HOST_PLL_RECORD();
            pll_present = false;
        }
        pll_sources.clear();
        enum_options.clear();
        msk_lvds_present = false;
        msk_lvds_data_width = 0;
        msk_lvds_dpa_enabled.reset();
        msk_lvds_fifo_enabled.reset();
        hssi_rx.reset();
        hssi_tx.reset();
        cdr_xgm.reset();
        if (cdr_present)
        {
            cdr = HOST_CDR_PERIODS();
            cdr_present = false;
        }
    }
};

// The arrays read element by element: they may be as long as the netlist.
enum DESIGN_STREAM_ENUM
{
    STREAM_NONE,
    STREAM_ATOMS,
    STREAM_CONNECTIONS,
    STREAM_ROUTE_NODES,
    STREAM_DIE_LOCATIONS,
    STREAM_COUNT
};

// One die location as read, kept until the die is made.
struct DIE_LOCATION_ITEMS
{
    uint32_t location = 0;
    size_t first_item = 0;
    size_t item_count = 0;
    size_t first_int = 0; // die integer items (DEV_DIE_INFO::get_int_data)
    size_t int_count = 0;
    size_t first_bool = 0; // die boolean items (DEV_DIE_INFO::get_bool_data)
    size_t bool_count = 0;
};

class DESIGN_READER : public VALUE_READER
{
public:
    DESIGN_READER(const std::string &label, DESIGN_BUILDER &builder)
        : VALUE_READER(label), m_builder(builder), m_atoms_path(m_root, "atoms"),
          m_connections_path(m_root, "connections"), m_routing_path(m_root, "routing"),
          m_route_nodes_path(m_routing_path, "nodes"), m_device_path(m_root, "device"),
          m_die_path(m_device_path, "die"), m_die_locations_path(m_die_path, "locations")
    {
    }
    DESIGN_READER(const DESIGN_READER &) = delete;
    DESIGN_READER &operator=(const DESIGN_READER &) = delete;

    // Reads the whole text; errors name the file by its label.
    void load(const JSON_TEXT &text);

    // Called by the stream parser.
    void on_format(const JSON &value);
    void on_stream_start(DESIGN_STREAM_ENUM stream) { m_streamed[stream] = true; }
    void on_element(DESIGN_STREAM_ENUM stream, const JSON &value, size_t position);
    void on_stream_end(DESIGN_STREAM_ENUM stream);

private:
    // The bank item (and the bank-list item, if not -1) of a pad or a package
    // pin, when given, name banks the pad information counts.
    void check_bank_items(const RECORD_ITEMS &items, const JSON_PATH &record_path, int bank_item,
                          int banks_item) const;
    void check_lab_element(const JSON_PATH &elements_path) const;
    void check_atom_locations() const;
    void check_atom_terms() const;
    void check_pin_directions() const;
    // Whether a standard run reaches the panels that read the atom netlist.
    bool run_reads_the_netlist() const;
    // The device information the run's collector has: initialized from the
    // facade's internal family and base family, for the checks of the panels
    // it enables. Asked only when the run reads the netlist.
    RPT_DEVICE_INFO run_device_info() const;
    // What the pin tables and the pin-out file need of the pins.
    void check_pin_table_atoms() const;
    // What the DLL, DQS and clock delay control panels need of the atoms.
    void check_dll_phase_shift(const JSON::object_t &object, const JSON_PATH &path) const;
    void check_clocking_atoms() const;
    // What the LVDS package-skew tables need of the atoms (atoms_pkg_skew_check.cpp).
    void check_pkg_skew_atoms() const;
    // What the LVDS receiver, DPA and transmitter tables need of the atoms
    // (atoms_lvds_check.cpp).
    void check_lvds_atoms() const;
    // What the PLL and counter summary and the PLL Usage table need of the
    // atoms (atoms_pll_summary_check.cpp).
    void check_pll_tables_atoms() const;
    // What the one-row-per-atom transceiver tables need of the atoms
    // (atoms_gxb_check.cpp).
    void check_gxb_tables_atoms() const;
    // The Device Resource Guides (panels 3 to 5) that a standard run of the
    // design makes, made once whole (atoms_drg_check.cpp).
    void check_drg_guides() const;

    // ---- the document ----
    void read_document(const JSON &root);
    void read_compilation(const JSON &value, const JSON_PATH &path, bool device_object);
    void read_families(const JSON &value, const JSON_PATH &path);
    void read_parts(const JSON &value, const JSON_PATH &path);
    // A part's device description (parts[].device), read into the builder's
    // description of the part with the readers of the device's records.
    void read_part_device(int part, const JSON &value, const JSON_PATH &path);
    // A part's device-database texts (parts[].database_tables;
    // part_database_tables_reader.cpp).
    void read_part_database_tables(int part, const JSON &value, const JSON_PATH &path);
    void read_device(const JSON &value, const JSON_PATH &path);
    // The records of a device object that a part's device description has
    // too: basic information, elements and locations; pad information,
    // pads, package and migration information.
    void read_device_layout(const JSON::object_t &object, const JSON_PATH &path);
    void read_device_io(const JSON::object_t &object, const JSON_PATH &path);
    void read_bn_info(const JSON &value, const JSON_PATH &path);
    void read_timing_info(const JSON &value, const JSON_PATH &path);
    void read_elements(const JSON &value, const JSON_PATH &path);
    void read_location_descs(const JSON &value, const JSON_PATH &path);
    void read_die(const JSON &value, const JSON_PATH &path);
    void read_pads(const JSON &value, const JSON_PATH &path);
    void read_package(const JSON &value, const JSON_PATH &path);
    // The pads' bonded package pins, once the package is read.
    void check_bonded_pins(const JSON_PATH &pads_path) const;
    void read_package_pins(const JSON &value, const JSON_PATH &path, DEV_PKG_INFO &package,
                           uint32_t pad_count);
    template <typename EDIT>
    void read_io_standard_descs(const JSON &value, const JSON_PATH &path, EDIT &&edit);
    void read_migration(const JSON &value, const JSON_PATH &path);
    void read_io_rules(const JSON &value, const JSON_PATH &path);
    void read_pad_info(const JSON &value, const JSON_PATH &path);
    void read_part_info(const JSON &value, const JSON_PATH &path);
    void read_chip(const JSON &value, const JSON_PATH &path);
    void check_same_frame_migration(const JSON::object_t &object, const JSON_PATH &path) const;
    void read_chip_section(const JSON &value, const JSON_PATH &path);
    std::vector<std::pair<int, bool>> bool_options_of(const JSON &value,
                                                      const JSON_PATH &path) const;
    void read_routing(const JSON &value, const JSON_PATH &path);
    void read_config(const JSON &value, const JSON_PATH &path);
    void read_utility_counts(const JSON &value, const JSON_PATH &path);
    void read_log(const JSON &value, const JSON_PATH &path);
    void read_idb(const JSON &value, const JSON_PATH &path);
    void read_enum_texts(const JSON &value, const JSON_PATH &path);
    void read_acf_variables(const JSON &value, const JSON_PATH &path);
    void read_wildcard_conflicts(const JSON &value, const JSON_PATH &path);
    void read_variable_user_names(const JSON &value, const JSON_PATH &path);
    void read_report_utility_tables(const JSON &value, const JSON_PATH &path);
    void read_services(const JSON &value, const JSON_PATH &path);
    void read_report(const JSON &value, const JSON_PATH &path);
    void read_pll_bandwidth_ranges(const JSON &value, const JSON_PATH &path);
    void read_pll_loop_settings(const JSON &value, const JSON_PATH &path);
    void read_hardcoded_voltages(const JSON &value, const JSON_PATH &path);
    // The memory-interface pin data: term assignments, the timing models'
    // tables and the I/O utility's current strengths.
    void read_acf_assignments(const JSON &value, const JSON_PATH &path);
    TERM_REF output_term_ref_of(const JSON &value, const JSON_PATH &path) const;
    void check_dq_group_pins(
        const JSON_PATH &path,
        const std::map<std::tuple<uint32_t, int, int>, std::pair<size_t, std::optional<TERM_REF>>>
            &first_groups) const;
    void read_timing_models(const JSON &value, const JSON_PATH &path);
    void read_timing_root(const JSON::object_t &object, const JSON_PATH &path, DTM_NODE &root);
    void read_io_current_strengths(const JSON &value, const JSON_PATH &path);
    // The clock and data recovery data (cdr_reader.cpp).
    void read_cdr_true_vcm(const JSON &value, const JSON_PATH &path);
    // The atom definition catalogue (atom_catalogue_reader.cpp) and the
    // transceiver clusters, read once the atoms are (hssi_clusters_reader.cpp).
    void read_atom_catalogue(const JSON &value, const JSON_PATH &path);
    void read_hssi_clusters(const JSON &value, const JSON_PATH &path);

    void on_atom(const JSON &value, size_t position);
    void on_connection(const JSON &value, size_t position);
    void on_route_node(const JSON &value, size_t position);
    void on_die_location(const JSON &value, size_t position);

    // ---- the netlist ----
    void parse_atom(const JSON &value, const JSON_PATH &path);
    void parse_attributes(const JSON &value, const JSON_PATH &path);
    int attribute_key(std::string_view key, HOST_ATTR_KIND_ENUM kind, const char *kind_name,
                      const JSON_PATH &path) const;
    void parse_ffpll(const JSON &value, const JSON_PATH &path);
    void parse_pll(const JSON &value, const JSON_PATH &path);
    void parse_pll_internal(const JSON &value, const JSON_PATH &path);
    void parse_pll_external(const JSON &value, const JSON_PATH &path,
                            CDB_ATOM_PLL_EXTERNAL_PARAMETERS &external);
    void parse_pll_output_clocks(const JSON &value, const JSON_PATH &path);
    std::pair<int, int> pll_clock_key(const JSON::object_t &object, const JSON_PATH &path) const;
    int pll_counter_of(const JSON &value, const JSON_PATH &path) const;
    int64_t pll_whole_number(const JSON &value, const JSON_PATH &path, bool wide,
                             bool boolean) const;
    void parse_pll_sources(const JSON &value, const JSON_PATH &path);
    void parse_enum_options(const JSON &value, const JSON_PATH &path);
    void parse_msk_lvds(const JSON &value, const JSON_PATH &path);
    // The Corvane GX family views (atoms_corvanegx_hssi_reader.cpp): read,
    // checked against the atom's kinds and attributes when the atom has
    // been read, and built.
    void parse_hssi_rx(const JSON &value, const JSON_PATH &path);
    void parse_hssi_tx(const JSON &value, const JSON_PATH &path);
    void parse_cdr_xgm(const JSON &value, const JSON_PATH &path);
    void check_corvanegx_views(const JSON_PATH &path) const;
    void build_corvanegx_views();
    // The parameter values read by symbol (atoms_gm_parameters_reader.cpp).
    void parse_parameters(const JSON &value, const JSON_PATH &path);
    void build_parameters();
    void parse_cdr(const JSON &value, const JSON_PATH &path);
    int cdr_period_of(const JSON &value, const JSON_PATH &path) const;
    void parse_inputs(const JSON &value, const JSON_PATH &path);
    void parse_outputs(const JSON &value, const JSON_PATH &path);
    void parse_ram(const JSON &value, const JSON_PATH &path);
    void parse_ram_slices(const JSON &value, const JSON_PATH &path);
    void check_ram_slices(const JSON_PATH &path);
    void build_atom();
    void build_ffpll();
    void build_cdr();
    TERM_REF term_ref_of(const JSON &value, const JSON_PATH &path) const;
    void apply_connection(const CONNECTION_ITEMS &connection);
    void apply_pending_connections();
    void apply_pending_pll_sources();
    void apply_pending_routing_links();

    DESIGN_BUILDER &m_builder;
    const JSON_PATH m_root;
    const JSON_PATH m_atoms_path;
    const JSON_PATH m_connections_path;
    const JSON_PATH m_routing_path;
    const JSON_PATH m_route_nodes_path;
    const JSON_PATH m_device_path;
    const JSON_PATH m_die_path;
    const JSON_PATH m_die_locations_path;
    bool m_streamed[STREAM_COUNT] = {};
    bool m_atoms_done = false;
    std::vector<CONNECTION_ITEMS> m_pending_connections;
    std::vector<PLL_SOURCE_ITEMS> m_pending_pll_sources;
    std::vector<ROUTING_LINK_ITEMS> m_pending_routing_links;
    // (instance name, assignment variable) of the atoms' enumerated options.
    std::set<std::pair<std::string, int>> m_enum_option_keys;
    std::vector<DIE_LOCATION_ITEMS> m_die_locations;
    std::vector<std::pair<int, int>> m_die_location_items;
    std::vector<std::pair<int, int>> m_die_location_ints;
    std::vector<std::pair<int, bool>> m_die_location_bools;
    std::vector<std::pair<int, int>> m_route_segments;
    std::set<std::pair<std::string, int>> m_enum_text_keys;
    ATOM_ITEMS m_atom;
    // What the limits that span several members need of the LAB and the
    // logic-element descriptors.
    struct ELEMENT_FACTS
    {
        bool given = false;
        size_t position = 0;
        std::optional<int> total_count;
        bool count_per_lab = false;
        std::vector<std::optional<int>> sizes; // per location descriptor; none: no size item
        std::vector<int> kinds;
    };
    ELEMENT_FACTS m_lab_element;
    ELEMENT_FACTS m_le_element;
    // The RAM contents' bits, and the logical memories their slices fill.
    uint64_t m_content_bits = 0;
    std::map<std::string, std::pair<uint32_t, uint32_t>> m_logical_memories;
    uint64_t m_largest_memory_bits = 0;
    std::string m_largest_memory_path;
    // The pad information's bank, IOVCC-group and IOGND-group counts.
    std::optional<int> m_pad_counts[3];
    // The pads that name their bonded package pin: position in device.pads, pad id.
    std::vector<std::pair<size_t, uint32_t>> m_bonded_pads;
    // The chip names devices the design migrates to.
    bool m_migration_targets = false;
    std::set<std::string> m_part_names; // names of parts[], read before chip
};
} // namespace design_loader
