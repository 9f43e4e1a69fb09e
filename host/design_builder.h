// Fills the host model with a design. Tests and the design-file loader both
// go through it, so a design built in code and one loaded from a file are the
// same model. Misuse (a duplicate atom id, a term of an unknown atom) throws
// DESIGN_BUILDER_ERROR and changes nothing.
#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host/big_time.h"
#include "host/cut_cdr.h"
#include "host/cut_pll.h"
#include "host/dev_bn_info.h"
#include "host/dev_part_info.h"
#include "host/host_model.h"

class DTM_TIMING_INFO;

class DESIGN_BUILDER_ERROR : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class DESIGN_BUILDER
{
public:
    // Starts from a fresh host model (host_reset) unless told to keep the current one.
    explicit DESIGN_BUILDER(bool reset = true);

    HOST_MODEL &model() const { return host_model(); }
    CMP_FACADE &facade() const { return *host_model().facade; }
    CDB_CHIP_DB_ENTRY &chip() const;
    CDB_ATOM_NETLIST &netlist() const { return *chip().get_atom_netlist(); }
    DEV_DEVICE &device() const;
    RDB_REPORT &report() const;

    // ---- compilation ----
    DESIGN_BUILDER &revision(const std::string &name);
    DESIGN_BUILDER &output_directory(const std::string &directory);
    // Sets the base family; the internal family too unless given apart.
    DESIGN_BUILDER &base_family(DEV_FAMILY_ENUM family);
    DESIGN_BUILDER &internal_family(DEV_FAMILY_ENUM family);
    DESIGN_BUILDER &preplace_only(bool value = true);
    DESIGN_BUILDER &fit_result_reused(bool value = true);
    DESIGN_BUILDER &pin_file_disabled(bool value = true);
    DESIGN_BUILDER &device_part(DEV_PART_ENUM part);
    // Adder settings by instance name, and the setting of every other instance.
    DESIGN_BUILDER &hsadder(const std::string &instance_name, int value);
    DESIGN_BUILDER &hsadder_default(int value);
    // Take away what a fresh model has, to build the designs that lack it.
    DESIGN_BUILDER &no_action_point();
    DESIGN_BUILDER &no_cap_instance();
    DESIGN_BUILDER &no_chip_entry(); // the instances lead to entries without a chip
    DESIGN_BUILDER &no_report();
    DESIGN_BUILDER &no_current_device();

    // ---- families and parts ----
    HOST_FAMILY &family(DEV_FAMILY_ENUM number, const std::string &name, bool new_ddb_support,
                        std::initializer_list<int> traits = {});
    HOST_PART &part(DEV_PART_ENUM number, const std::string &name, DEV_FAMILY_ENUM family);
    // These three need the family or part to be known.
    DESIGN_BUILDER &family_trait(DEV_FAMILY_ENUM family, int trait);
    DESIGN_BUILDER &bn_library_family(DEV_FAMILY_ENUM family, DEV_FAMILY_ENUM library_family);
    DESIGN_BUILDER &part_trait(DEV_PART_ENUM part, int trait);

    // ---- device descriptions of other parts (DMGR_UTILITY::create_device) ----
    // The known part's device description, made when absent with the part
    // and its family in its basic information.
    DEV_DEVICE &part_device(DEV_PART_ENUM part);
    // While a part's description is selected, device() and every device
    // setter below write it instead of the current device.
    DESIGN_BUILDER &select_part_device(DEV_PART_ENUM part);
    DESIGN_BUILDER &select_current_device();

    // ---- device ----
    DEV_BASIC_INFO &basic_info() const { return *device().edit_basic_info(); }
    // The device's Brennic building-block information, made on first call.
    DEV_BN_INFO &bn_info() const { return *device().edit_bn_info(); }
    // The device's own family (the basic information's family).
    DESIGN_BUILDER &device_family(DEV_FAMILY_ENUM family);
    DEV_ELEMENT_DESC &element(DEV_ELEMENT_ENUM element, int total_count = -1);
    DEV_LOCATION_DESC &location_desc(DEV_LOCATION_ENUM location);
    // Appends a grid coordinate descriptor to an element made as by element();
    // a size is set unless it is DESIGN_BUILDER::NO_SIZE.
    static constexpr int NO_SIZE = -2;
    DEV_LOCATION_DESC &element_location_desc(DEV_ELEMENT_ENUM element, DEV_LOCATION_ENUM location,
                                             int size = NO_SIZE);
    // The device's die information, made on first call (dmsk: the die-database view).
    DEV_DIE_INFO &die_info(bool dmsk = true);
    DEV_PAD_INFO &pad_info() const { return *device().edit_pad_info(); }
    DEV_PKG_INFO &pkg_info() const { return *device().edit_pkg_info(); }
    // The device's default descriptor of an I/O standard (listed on first
    // call); a pad's own descriptors come from DEV_PAD::edit_io_standard_desc.
    DEV_IO_STANDARD_DESC &default_io_standard(DEV_IO_STANDARD_ENUM io_standard);
    // Whether the I/O utility takes a termination value for a series or a
    // parallel one.
    DESIGN_BUILDER &oct_kind(int oct, bool series, bool parallel);
    // The die-database view's clock-region information, made on first call
    // (with the die when there is none; a die without that view is misuse).
    DMSK_CLOCK_REGION_INFO &clock_region_info();
    DESIGN_BUILDER &clock_region(int kind, int x0, int y0, int x1, int y1);
    // The items of a die location (a location index or global id), on the die made as above.
    DESIGN_BUILDER &die_location(uint32_t location,
                                 std::initializer_list<std::pair<DEV_LOCATION_ENUM, int>> items);
    // The die block at the global id is an instance of the element (on the die made as above).
    DESIGN_BUILDER &die_block(uint32_t global_id, DEV_ELEMENT_ENUM element);
    // The clock's internal index of a global id (on the die made as above).
    DESIGN_BUILDER &die_internal_index(uint32_t global_id, int index);
    // A die integer item of a location (DEV_DIE_INFO::get_int_data), on the die made as above.
    DESIGN_BUILDER &die_int(uint32_t location, int item, int value);
    // A place block of the die-database view (made with the die when there is
    // none); a global id takes one block.
    DMSK_PLACE_BLOCK &place_block(uint32_t global_id, DEV_ELEMENT_ENUM element, int x, int y);
    DMSK_BACK_BIAS_REGION_INFO &back_bias_region_info();
    // The element kind of the die's routing element at a global id, and the
    // global id of an index of a routing graph type (die made as for place blocks).
    DESIGN_BUILDER &route_element(uint32_t global_id, DEV_ELEMENT_ENUM element);
    DESIGN_BUILDER &route_graph_global_id(int graph_type, int index, uint32_t global_id);
    // A pad at a die global id (none: DEV_ILLEGAL_GLOBAL_ID); pad ids count from 0.
    DEV_PAD &pad(uint32_t global_id = DEV_ILLEGAL_GLOBAL_ID);
    // A package pin bonded to existing pads; names are unique. Returns the pin id.
    uint32_t pin(const std::string &name, std::vector<uint32_t> pad_ids = {});
    DEV_DATA_RECORD &pin_record(uint32_t pin);

    // ---- device I/O rules (host/dev_io_rule.h) ----
    // Appends an I/O rule to the device's pad information with its id text
    // (string 0) and its category, severity and area values (integers 1 to
    // 3); a rule of an enumerator added before stays. Rule 0
    // (DEV_IO_RULE_NONE) and a device without pad information are misuse.
    DEV_IO_RULE &io_rule(DEV_IO_RULE_ENUM rule, const std::string &id, int category,
                         int severity, int area);

    // ---- netlist ----
    CDB_ATOM_NODE &atom(uint32_t id, int atom_type, std::initializer_list<const char *> kinds = {});
    CDB_ATOM_NODE &find_atom(uint32_t id) const;
    DESIGN_BUILDER &kind(uint32_t id, const std::string &kind_name);
    DESIGN_BUILDER &name(uint32_t id, const std::string &instance_name);
    DESIGN_BUILDER &place(uint32_t id, uint32_t location_index);
    // The atom's input or output term of that port and index, made when absent.
    CDB_ATOM_ITERM &input(uint32_t id, DB_INPUT_PORT_TYPE port, int index = 0);
    CDB_ATOM_OTERM &output(uint32_t id, DB_OUTPUT_PORT_TYPE port, int index = 0);
    // Connects an output term to an input term, making both as needed. An input
    // term has at most one source.
    DESIGN_BUILDER &connect(uint32_t from_id, DB_OUTPUT_PORT_TYPE from_port, int from_index,
                            uint32_t to_id, DB_INPUT_PORT_TYPE to_port, int to_index);
    // The same connection without an exception: one lookup of each atom, and
    // what stopped it (the checks in this order), changing nothing then.
    enum CONNECT_RESULT
    {
        CONNECT_DONE,
        CONNECT_NO_SOURCE_ATOM,
        CONNECT_NO_SINK_ATOM,
        CONNECT_SINK_HAS_SOURCE
    };
    CONNECT_RESULT try_connect(uint32_t from_id, DB_OUTPUT_PORT_TYPE from_port, int from_index,
                               uint32_t to_id, DB_INPUT_PORT_TYPE to_port, int to_index);
    // A hint that about that many more atoms (and as many instance names)
    // follow: the netlist and the name table make room for them at once.
    DESIGN_BUILDER &reserve_atoms(size_t atoms);
    DESIGN_BUILDER &attribute(uint32_t id, HOST_ATTR_KIND_ENUM kind, int attribute, int64_t value);
    DESIGN_BUILDER &attribute_text(uint32_t id, int attribute, const std::string &text);
    // Indexed-integer and bit-vector attributes.
    DESIGN_BUILDER &attribute_numbers(uint32_t id, HOST_ATTR_KIND_ENUM kind, int attribute,
                                      std::vector<int64_t> values);
    // A bit-vector attribute given by its bits: '0' and '1', highest bit
    // first (DESIGN_BUILDER_ERROR for another character).
    DESIGN_BUILDER &bit_vector_attribute(uint32_t id, int attribute, const std::string &bits);
    // A time attribute with its BIG_TIME: its storage number and own unit.
    DESIGN_BUILDER &time_attribute(uint32_t id, int attribute, const BIG_TIME &value);
    // Makes the bit legal for the atom, and sets or clears it.
    DESIGN_BUILDER &bit(uint32_t id, CDB_ATOM_BITS_ENUM bit, bool value = true);
    DESIGN_BUILDER &fact(uint32_t id, const std::string &name, int64_t value);
    // The Maskel LVDS view answers of an atom of type 17 or 18 (facts
    // CDB_FACT_MSK_LVDS_*; the transmitter view reads only the width).
    DESIGN_BUILDER &msk_lvds(uint32_t id, uint32_t data_width, bool dpa_enabled = false,
                             bool fifo_enabled = false);
    // The settings of the Corvane GX family view of an existing atom of kind
    // hssi_rx, hssi_tx or cdr_xgm (host/cdb_corvanegx_hssi.h): every setting
    // as its fact, and the receiver's alignment pattern, when not empty, as
    // its string attribute. An atom without the kind is misuse.
    // (host/design_builder_corvanegx_hssi.cpp)
    DESIGN_BUILDER &hssi_rx(uint32_t id, const CDB_HSSI_RX_SETTINGS &settings);
    DESIGN_BUILDER &hssi_tx(uint32_t id, const CDB_HSSI_TX_SETTINGS &settings);
    DESIGN_BUILDER &cdr_xgm(uint32_t id, const CDB_CDR_XGM_SETTINGS &settings);
    // Names the atom's preferred output term, made when absent.
    DESIGN_BUILDER &preferred_output(uint32_t id, DB_OUTPUT_PORT_TYPE port, int index = 0);
    // ---- delay chains and timing (host/dtm.h) ----
    // The pin has count delay chains of the kind.
    DESIGN_BUILDER &delay_chain(uint32_t id, DB_DELAY_CHAIN_TYPE kind, int count);
    // The setting of chain chain_index of the kind, on the atom's output term
    // (port, port_index), or on no term when port is -1.
    DESIGN_BUILDER &delay_chain_setting(uint32_t id, DB_DELAY_CHAIN_TYPE kind, int chain_index,
                                        int setting, DB_OUTPUT_PORT_TYPE port = -1,
                                        int port_index = 0);
    // A delay-chain attribute of the pin: value and text (empty: the value in decimal).
    DESIGN_BUILDER &delay_chain_attribute(uint32_t id, int attribute, int value,
                                          const std::string &text = std::string());
    DESIGN_BUILDER &delay_model_flag(uint32_t id, bool value = true);
    DESIGN_BUILDER &delay_chain_dtm_enum(int attribute, int dtm_enum);
    DESIGN_BUILDER &max_pad_to_core_delay_chains(DEV_FAMILY_ENUM family, int count);
    // The input term (port, index) of the atom uses chain chain_index of the
    // kind with that setting; the term is made when absent.
    DESIGN_BUILDER &input_delay_chain(uint32_t id, DB_INPUT_PORT_TYPE port, int index,
                                      DB_DELAY_CHAIN_TYPE kind, int chain_index, int setting);
    DESIGN_BUILDER &timing_manager(uint32_t id, int timing_model, int device_timing_model);
    // The device's timing root, and that of a timing model (made when absent).
    DTM_NODE &dtm_root();
    DTM_NODE &dtm_model_root(int timing_model, int device_timing_model);

    // ---- routing ----
    DESIGN_BUILDER &route_node(uint32_t global_id, int index);
    // A routing node of a routing kind, for further settings (location data).
    CDB_RE_NODE &re_node(uint32_t global_id, int index, int re_type);
    CDB_PWR_TILE_SETTING_INFO &pwr_tile_settings() { return chip().edit_pwr_tile_setting_info(); }
    // The node of the first global id is driven by that of the second; both must exist.
    DESIGN_BUILDER &re_source(uint32_t global_id, uint32_t driver_global_id);
    // The atom's output term (made when absent) has the routing node of the
    // global id (which must exist) as its equivalent routing output term.
    DESIGN_BUILDER &re_oterm(uint32_t id, DB_OUTPUT_PORT_TYPE port, int index,
                             uint32_t global_id);
    // A routing network of the chip entry by name: "blc", "crf" or "fcd".
    ZGL::FOREST<int, int> &re_network(const std::string &name);
    // Marks the chip as routed even without routing nodes.
    DESIGN_BUILDER &routed(bool value = true);
    // Links the atom to the routing node of the global id (which must exist).
    DESIGN_BUILDER &routing_element(uint32_t atom_id, uint32_t global_id);
    // A new input term of the port on the routing node of the global id,
    // driven by the node of driver_global_id, or unconnected when that is
    // CDB_UNPLACED_LOCATION (all ones).
    DESIGN_BUILDER &re_input(uint32_t global_id, int port, uint32_t driver_global_id);
    // The atom's input term (port, index; made when absent) corresponds to
    // the input term of re_port on the routing node of the global id.
    DESIGN_BUILDER &equivalent_re_iterm(uint32_t atom_id, DB_INPUT_PORT_TYPE port, int index,
                                        uint32_t global_id, int re_port);
    // Routes start at the routing node of the global id.
    DESIGN_BUILDER &re_route_source(uint32_t global_id, bool value = true);
    DESIGN_BUILDER &re_pass_through(uint32_t global_id, bool value = true);

    // ---- device options, assignment catalogue and migration ----
    // The chip's option section of that name: the chip entry's section and
    // the one the action point finds by the name.
    HDB_SECTION &chip_section(const std::string &name);
    // An enumerated option of the compile-action instance.
    DESIGN_BUILDER &cap_enum_option(ACF_VARIABLE_TYPE_ENUM variable, ACF_ENUM_VALUE_ENUM value);
    // An assignment variable: its user-interface name and the families it applies to.
    DESIGN_BUILDER &acf_variable(ACF_VARIABLE_TYPE_ENUM variable, const std::string &ui_name,
                                 std::initializer_list<DEV_FAMILY_ENUM> families);
    // The user-interface text of an enumerated assignment value.
    DESIGN_BUILDER &acf_enum_text(ACF_ENUM_VALUE_ENUM value, const std::string &text);
    DESIGN_BUILDER &programming_mode_text(int mode, const std::string &text);
    // A location assignment on an instance name.
    DESIGN_BUILDER &location_assignment(const std::string &instance_name,
                                        const std::string &location);
    // An integer assignment on an instance name; no_action_point sets the
    // assignment's flag 9.
    DESIGN_BUILDER &int_assignment(const std::string &instance_name,
                                   ACF_VARIABLE_TYPE_ENUM variable, int value,
                                   bool no_action_point = false);
    // A migration target device of the chip entry.
    DESIGN_BUILDER &migration_target(const std::string &device_name);
    // The known part's migration status against exactly that list of targets.
    DESIGN_BUILDER &migration_status(DEV_PART_ENUM part, std::vector<DEV_PART_ENUM> targets,
                                     int status);

    // ---- services ----
    DESIGN_BUILDER &cfg(const std::string &name, const std::string &value);
    DESIGN_BUILDER &log_entry(LOGDB_ENTRY_KIND kind, std::vector<std::string> fields);
    DESIGN_BUILDER &idb_global(int group, int number, int value);
    DESIGN_BUILDER &idb_atom(uint32_t atom_id, int group, int number, int value);
    // Whether the Fitter left a global data store (the two above make it available).
    DESIGN_BUILDER &idb_available(bool value = true);
    // False makes the log database impossible to open.
    DESIGN_BUILDER &log_database_available(bool value = true);
    DESIGN_BUILDER &enum_text(const std::string &domain, int value, const std::string &text);
    // ---- PLLs and transceivers (host/cut_pll.h, host/cut.h) ----
    // The PLL is cascaded from source, through the dedicated path or not;
    // sources keep the order of the calls.
    DESIGN_BUILDER &pll_cascade(uint32_t pll, uint32_t source, bool dedicated);
    // The computed values of a fractional PLL or output counter; each call
    // gives one value (the others stay unanswered).
    DESIGN_BUILDER &ffpll_output_frequency(uint32_t id, const BIG_TIME &frequency);
    DESIGN_BUILDER &ffpll_integer_mode(uint32_t id, bool integer_mode);
    DESIGN_BUILDER &ffpll_k_fraction(uint32_t id, uint64_t k, uint64_t denominator);
    DESIGN_BUILDER &ffpll_m_divider(uint32_t id, int m);
    DESIGN_BUILDER &ffpll_n_divider(uint32_t id, int n);
    DESIGN_BUILDER &ffpll_c_divider(uint32_t id, int c);
    DESIGN_BUILDER &ffpll_duty_cycle(uint32_t id, double duty_cycle);
    DESIGN_BUILDER &ffpll_phase_shift(uint32_t id, double phase_shift);
    DESIGN_BUILDER &ffpll_min_fref(uint32_t id, double hertz);
    DESIGN_BUILDER &ffpll_max_fref(uint32_t id, double hertz);
    // The bandwidth range pll_get_freq_range_for_bandwidth_type gives for
    // those four numbers.
    DESIGN_BUILDER &pll_bandwidth_range(int bandwidth_type, int pll_kind, int m_divider, int mode,
                                        const PLL_FREQ_RANGE &range);
    // The parameters and settings of a general PLL, an existing atom (made
    // with all-default values the first time); the caller fills the record.
    HOST_PLL_RECORD &pll(uint32_t id);
    // The bit setting the device uses for a charge pump or loop filter value
    // (CUT_PLL_UTIL::get_bit_setting_for_charge_pump_or_loop_filter_value).
    DESIGN_BUILDER &pll_loop_setting(int table, int pll_type, int64_t value, int setting);
    // The power supply runs at the voltage without a setting on the current part.
    DESIGN_BUILDER &hardcoded_voltage(int supply, int voltage);
    // ---- clock and data recovery (host/cut_cdr.h, host/design_builder_cdr.cpp) ----
    // The period, in picoseconds, the utility gives for an existing atom;
    // a period below 1 is misuse.
    DESIGN_BUILDER &cdr_period(uint32_t id, CUT_CDR_PERIOD_ENUM which, int picoseconds);
    // The period of an existing CMU clock divider's output of that port type.
    DESIGN_BUILDER &cdr_output_period(uint32_t id, DB_OUTPUT_PORT_TYPE port, int picoseconds);
    // The text shown for a receiver's or a transmitter's common-mode user text.
    DESIGN_BUILDER &rx_true_vcm(const std::string &vcm, const std::string &shown);
    DESIGN_BUILDER &tx_true_vcm(const std::string &vcm, const std::string &shown);

    // ---- transceiver clusters and their parameters (host/design_builder_gm_gxb.cpp) ----
    // A named text of the known part's device database, filed under the
    // category; a name is given once per part.
    DESIGN_BUILDER &device_database_table(DEV_PART_ENUM part, const std::string &name,
                                          const std::string &category, const std::string &text);
    // The debug name of an atom type (DBS_TRANSLATOR::get_debug_string_name).
    DESIGN_BUILDER &atom_type_name(int atom_type, const std::string &debug_name);
    // The atom definition of the type name, made without parameters when absent.
    DESIGN_BUILDER &atom_definition(const std::string &type_name);
    // Appends a parameter to the atom definition of the type name, made when
    // absent; the parameter's name is interned in the namespace (6, where
    // the attribute interface finds parameters, unless a test asks for
    // another). Not empty, and once per definition.
    DESIGN_BUILDER &atom_definition_param(const std::string &type_name, const std::string &name,
                                          int param_type, bool valid = true,
                                          ZSYM_NAMESPACE_ENUM name_space =
                                              ZSYM_NAMESPACE_ATOM_PARAMETER);
    // The enumeration attribute whose user texts show a parameter's values.
    DESIGN_BUILDER &cga_enum_name(const std::string &parameter_name, int attribute);
    // The value of a parameter of an existing atom: a boolean, enumeration,
    // signed or unsigned number; the bits of a bit vector ('0' and '1',
    // highest bit first); a time. A parameter takes one value per atom.
    DESIGN_BUILDER &parameter(uint32_t id, HOST_ATTR_KIND_ENUM kind, const std::string &name,
                              int64_t value);
    DESIGN_BUILDER &parameter_bits(uint32_t id, const std::string &name, const std::string &bits);
    DESIGN_BUILDER &parameter_time(uint32_t id, const std::string &name, const BIG_TIME &value);
    // A transceiver cluster of the kind started by an existing atom, with its
    // existing member atoms in order, each once; a (kind, start) pair once.
    DESIGN_BUILDER &hssi_cluster(int kind, uint32_t start, const std::vector<uint32_t> &members);

    // ---- die hierarchy and timing of the transceiver quads (host/design_builder_kgx_gxb.cpp) ----
    // The place block at the global id is a child of the parent block, after
    // its other children; both blocks must exist.
    DESIGN_BUILDER &place_block_parent(uint32_t global_id, uint32_t parent);
    // The die's width in placement columns (DMSK_PLACE_INFO::get_nx).
    DESIGN_BUILDER &die_width(int nx);
    // A die boolean item of a location (DEV_DIE_INFO::get_bool_data), on the die made as above.
    DESIGN_BUILDER &die_bool(uint32_t location, int item, bool value);
    // The current device's timing information, made when absent (loaded).
    DTM_TIMING_INFO &timing_info();

    // ---- memory-interface pins (host/design_builder_memory_interface.cpp) ----
    // An integer or time assignment of the variable made on an output term of
    // an existing atom, naming a source term (which may name none); the
    // assignments of one term keep the order of the calls.
    DESIGN_BUILDER &acf_int_assignment(ACF_VARIABLE_TYPE_ENUM variable, const HOST_OTERM_REF &term,
                                       const HOST_OTERM_REF &source, int value);
    DESIGN_BUILDER &acf_time_assignment(ACF_VARIABLE_TYPE_ENUM variable,
                                        const HOST_OTERM_REF &term, const HOST_OTERM_REF &source,
                                        const BIG_TIME &value);
    // The I/O utility of the family gives the pad that current strength for
    // the I/O standard and the strength asked for.
    DESIGN_BUILDER &io_current_strength_for(DEV_FAMILY_ENUM family, DEV_IO_STANDARD_ENUM io_standard,
                                            DEV_CURRENT_STRENGTH_ENUM asked,
                                            DEV_CURRENT_STRENGTH_ENUM given);
    // The timing models' current strength of a device current strength.
    DESIGN_BUILDER &current_strength_dtm_enum(DEV_CURRENT_STRENGTH_ENUM strength, int dtm_strength);
    // A value of the general or the I/O table of the timing root of a timing
    // model alone (DMGR_UTILITY::retrieve_dtm_root_node_for_model(int)) or of
    // the device's root (DMGR_UTILITY::retrieve_dtm_root_node).
    DESIGN_BUILDER &dtm_model_table_value(int timing_model, const DTM_NODE::KEY &keys, int value);
    DESIGN_BUILDER &dtm_io_table_value(const DTM_NODE::KEY &keys, int value);
    // An enumerated assignment held by an instance name (HDB_ENUM_OPTION).
    DESIGN_BUILDER &enum_assignment(const std::string &instance_name,
                                    ACF_VARIABLE_TYPE_ENUM variable, ACF_ENUM_VALUE_ENUM value);
    DESIGN_BUILDER &fastloom(bool value = true);
    // A count the compiler utilities report for the design ("ale_count", ...).
    DESIGN_BUILDER &utility_count(const std::string &name, int64_t value);
    DESIGN_BUILDER &advanced_io_analysis(bool value = true);
    DESIGN_BUILDER &file_read(const std::string &path);
    // A folder of another stage already present in the results folder.
    RDB_FOLDER_OBJECT &results_folder(const std::string &name);

    // ---- RAM contents, wildcard conflicts, operating conditions, report utilities ----
    // The RAM record of an existing atom, made on first call.
    HOST_RAM_ATOM &ram(uint32_t id);
    // The slice of the RAM atom's output term, both made when absent.
    CDB_RAM_SLICE_INFO &ram_slice(uint32_t id, DB_OUTPUT_PORT_TYPE port, int index = 0);
    // The RAM atom's content: one '0' or '1' per bit, index 0 first.
    DESIGN_BUILDER &ram_content(uint32_t id, const std::string &bits);
    // The wildcards (applied one first) that matched the node for the kind.
    DESIGN_BUILDER &wildcard_conflict(ACF_VARIABLE_TYPE_ENUM kind, const std::string &node,
                                      const std::vector<std::string> &wildcards);
    // The value text of the wildcard's assignment of the kind: the option the
    // wildcard's name holds, which the conflicts table shows for the applied one.
    DESIGN_BUILDER &wildcard_value(ACF_VARIABLE_TYPE_ENUM kind, const std::string &wildcard,
                                   const std::string &value);
    DESIGN_BUILDER &variable_user_name(ACF_VARIABLE_TYPE_ENUM variable, const std::string &text);
    // The chip entry's nominal core voltage (mV) and junction temperatures (degrees C).
    DESIGN_BUILDER &operating_conditions(int core_millivolts, int min_celsius, int max_celsius);
    // The table a report utility call hands back (call: a HOST_TABLE_* name).
    DESIGN_BUILDER &report_utility_table(const std::string &call, const std::string &name,
                                         const std::vector<std::vector<std::string>> &rows);

    // ---- pin-out file data (host/dev_part_info.h, host/cpt.h, host/ver.h, host/cut.h) ----
    // The known part's default supply voltage and engineering-sample flag
    // (items of its record).
    DESIGN_BUILDER &default_voltage(DEV_PART_ENUM part, DEV_VOLTAGE_ENUM voltage);
    DESIGN_BUILDER &corvanev_es_device(DEV_PART_ENUM part, bool value = true);
    // The voltage value of a number of millivolts (voltage_mv_to_enum).
    DESIGN_BUILDER &voltage_millivolts(int millivolts, DEV_VOLTAGE_ENUM voltage);
    // The current device's part information (a new device has an empty
    // one), made again when it was taken away.
    DEV_PART_INFO &part_info();
    // The checkpoint manager's status and text.
    DESIGN_BUILDER &checkpoint(int status, const std::string &text);
    // The version service's product name, version and build texts.
    DESIGN_BUILDER &product_version(const std::string &product_name, const std::string &version,
                                    const std::string &build);
    // The voltages a configuration device of the programming mode supports
    // (a row of the pad information's configuration-voltage table).
    DESIGN_BUILDER &configuration_voltages(int programming_mode,
                                           const std::vector<DEV_VOLTAGE_ENUM> &voltages);

private:
    // The PLL values of an existing atom (made empty the first time).
    HOST_FFPLL_VALUES &ffpll(uint32_t id);

    // The part whose device description the device setters write, if any.
    std::optional<DEV_PART_ENUM> m_selected_part;
};
