// The pin-out writer object: construction (device data, chip entry, netlist,
// I/O utility, table, pin-out file), the option bits, the reserve-mode
// keyword, the pin records, the device scans and the pad and pin tests that
// the pin-out file and several pin tables share.
//
// The pin-out file is written to a temporary file of its own beside it (a
// unique name from the host's output-file layer) and moved into place by
// finish_file() only once write() has completed, so a writer that never
// completes (the non-socket pin mapping table's) or one stopped by an
// internal error leaves an earlier pin-out file alone, and two runs into one
// folder never share a temporary file.
#include "pins/pinout_file.h"

#include <cstdio>
#include <exception>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_device_info.h"
#include "host/cfg.h"
#include "host/cmp_facade.h"
#include "host/cut.h"
#include "host/dev_migration.h"
#include "host/fio.h"
#include "host/gen.h"
#include "host/rdb.h"
#include "host/rdb_text.h"

namespace
{
// Basic-information booleans.
constexpr int BASIC_BOOL_BUS_HOLD = 15;
constexpr int BASIC_BOOL_WEAK_PULL_UP = 16;
// User families with the termination column.
constexpr DEV_FAMILY_ENUM TERMINATION_FAMILY_A = 56;
constexpr DEV_FAMILY_ENUM TERMINATION_FAMILY_B = 11;
// The family variant that must have pin-file options.
constexpr int OPTION_FAMILY_VARIANT = 7;
// File-path extension type of the pin-out file.
constexpr int PINOUT_EXTENSION_TYPE = 127;

// Package pin booleans and strings.
constexpr int PIN_BOOL_USER_IO = 0;
constexpr int PIN_BOOL_CONFIG_ONLY = 29;
constexpr int PIN_STRING_NAME = 0;

// Pad booleans.
constexpr int PAD_BOOL_USER_IO = 0;
constexpr int PAD_BOOL_DEDICATED_PROGRAMMING = 59;
constexpr int PAD_BOOL_JTAG = 50;
constexpr int PAD_BOOL_GXB_RX = 70;
constexpr int PAD_BOOL_GXB_TX = 71;
constexpr int PAD_BOOL_GXB_VCC = 72;
const int s_location_type_pad_bools[] = {1, 2, 3, 4};
// The three function tables share no number, but a pad may carry flags from more than one of them,
// so the input, output and bidirectional tests do not exclude each other. The order inside a table
// has no effect on the result.
const int s_input_function_pad_bools[] = {88, 86, 77, 80,  79,  81, 82, 54, 56,
                                          53, 57, 94, 100, 101, 97, 99, 96};
const int s_output_function_pad_bools[] = {78, 55, 98};
const int s_bidir_function_pad_bools[] = {95, 102, 92};

// Option bits of m_options.
constexpr int OPTION_GXB_NC = 5;
// Option constants are bit positions and must match the order of the array in init_options().
constexpr int OPTION_GXB_UNUSED_RX = 6;

constexpr uint32_t ILLEGAL_PAD_ID = 0xFFFFFFFFu;

// Taking the array by reference lets N be deduced, so the loop covers the whole table and a table
// can grow without a separate count. One set item is enough, and an item the pad does not define
// counts as not set.
template <size_t N> bool any_pad_bool_set(const DEV_PAD *pad, const int (&items)[N])
{
    for (int item : items)
        if (is_pad_bool_set(pad, item))
            return true;
    return false;
}

// Pad boolean defined and false.
bool is_pad_bool_clear(const DEV_PAD *pad, int item)
{
    // This is not the negation of is_pad_bool_set(): for a datum the pad does not define, both
    // tests are false. Callers rely on that third state, for example is_gxb_gnd_pad().
    return pad->is_valid_bool_enum(item) && !pad->get_bool_data(item);
}

// Two debug lines, the first framed.
void debug_pair(const std::string &first, const char *second)
{
    // The text goes in as an argument and not as the format, so a percent sign in a file path is
    // printed as it stands.
    rpt_debug_message("***** %s *****", first.c_str());
    rpt_debug_message("%s", second);
}
} // namespace

// ---- shared pad and pin tests ------------------------------------------------

bool is_pad_bool_set(const DEV_PAD *pad, int item)
{
    // The validity test has to come first, because the datum is read only when the pad defines it.
    // An undefined datum thus reads as false.
    return pad->is_valid_bool_enum(item) && pad->get_bool_data(item);
}

bool is_pin_bool_set(const DEV_PKG_INFO *pkg_info, uint32_t pin_id, int item)
{
    // Validity is asked per pin and not per package, so the same item may be defined on one pin
    // and undefined on the next.
    return pkg_info->is_valid_pin_bool_enum(pin_id, item) &&
           pkg_info->get_pin_bool_data(pin_id, item);
}

const CDB_ATOM_NODE *find_pad_atom(const RPT_PAD_ATOM_MAP &pad_atoms, uint32_t pad_id)
{
    // The illegal id is answered before the lookup, so an entry stored under that key by mistake
    // would still not be returned.
    if (pad_id == ILLEGAL_PAD_ID)
        return nullptr;
    // The map is const and find() adds nothing; a pad without an entry gives null, which callers
    // must expect.
    auto it = pad_atoms.find(pad_id);
    return it == pad_atoms.end() ? nullptr : it->second;
}

// The bank is used only in the debug line; the result depends on the pin flag alone.
bool is_config_only_pin(const DEV_PKG_INFO *pkg_info, uint32_t pin_id, const std::string &bank)
{
    // Read once: the switch stays as it was for as long as the library is loaded.
    static const bool s_debug = cfg_is_on("rpt_config_only_restrictions_for_iobank", false);
    RPT_ASSERT(pkg_info != NULL);
    RPT_ASSERT(pin_id != DEV_ILLEGAL_PIN_ID);
    const bool config_only = is_pin_bool_set(pkg_info, pin_id, PIN_BOOL_CONFIG_ONLY);
    // The pin name is looked up only when the line will be printed, and a pin without a name gets
    // a placeholder instead of an undefined read.
    if (config_only && s_debug)
    {
        const std::string name = pkg_info->is_valid_pin_string_enum(pin_id, PIN_STRING_NAME)
                                     ? pkg_info->get_pin_string_data(pin_id, PIN_STRING_NAME)
                                     : std::string("<unknown>");
        rpt_debug_message("Excluding %s from bank %s count as CONFIG_ONLY", name.c_str(),
                          bank.c_str());
    }
    return config_only;
}

bool compare_pin_ids_by_name(const RPT_PIN_ID *left, const RPT_PIN_ID *right)
{
    // A strict "less than" is what the standard sorting algorithms require. Two names that
    // gen_ilexcmp finds equal, such as the shared placeholder of create_pin_ids(), order neither
    // way, so their sequence after an unstable sort is unspecified.
    return gen_ilexcmp(left->pin_name.c_str(), right->pin_name.c_str()) < 0;
}

// ---- lifetime ------------------------------------------------------------------

RPT_PINOUT_FILE::RPT_PINOUT_FILE(RPT_COLLECTOR *collector, const RPT_DEVICE_INFO *device_info,
                                 CMP_FACADE *facade)
    : m_collector(collector), m_facade(facade)
{
    RPT_ASSERT(m_collector != NULL);
    RPT_ASSERT(m_facade != NULL);

    // The info objects are borrowed from the current device and not released by the destructor, so
    // the device must outlive this object.
    const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    RPT_ASSERT(device != NULL);
    m_basic_info = device->get_basic_info();
    m_pad_info = device->get_pad_info();
    m_pkg_info = device->get_pkg_info();
    RPT_ASSERT(m_pkg_info != NULL && m_pad_info != NULL && m_basic_info != NULL);

    // The two families serve different purposes: the base family selects the I/O utility below,
    // while the user family decides whether there is a termination column.
    m_base_device_family = m_facade->get_base_device_family();
    m_user_device_family = m_basic_info->get_family_enum();
    RPT_ASSERT(m_base_device_family != DEV_FAMILY_INVALID &&
               m_user_device_family != DEV_FAMILY_INVALID);

    // init_options() dereferences this pointer, so it has to be set and checked before that call.
    m_device_info = device_info;
    RPT_ASSERT(m_device_info != NULL);
    m_cut_io =
        CUT_ATOM_IO::create_util(MEM_MANAGER::get_default_segment(), m_base_device_family, false);
    RPT_ASSERT(m_cut_io != NULL);

    // From here on the utility is owned; an internal error must not leak it.
    try
    {
        m_action_pt_instance = m_facade->get_action_pt_instance();
        RPT_ASSERT(m_facade->get_action_pt_instance() != NULL);
        const CDB_DB_ENTRIES *db_entries = CDB_CMP_ENTRY::get_db_entries(m_action_pt_instance);
        RPT_ASSERT(db_entries != NULL);
        m_cdb_chip = db_entries->get_chip_db_entry();
        // The conditional avoids a call through a null chip entry, leaving the assertion below to
        // report either missing object.
        m_atom_netlist = m_cdb_chip ? m_cdb_chip->get_atom_netlist() : nullptr;
        RPT_ASSERT(m_cdb_chip != NULL && m_atom_netlist != NULL);

        m_is_migration =
            m_collector->is_migration_design() && m_collector->is_same_frame_migration();
        // The scan reads m_pkg_info and m_pad_info, so it can run only after both are set above.
        m_has_location_type = has_location_type_pads();
        m_has_termination = m_user_device_family == TERMINATION_FAMILY_A ||
                            m_user_device_family == TERMINATION_FAMILY_B;
        m_has_bus_hold = m_basic_info->is_valid_bool_enum(BASIC_BOOL_BUS_HOLD) &&
                         m_basic_info->get_bool_data(BASIC_BOOL_BUS_HOLD);
        m_has_weak_pull_up = m_basic_info->is_valid_bool_enum(BASIC_BOOL_WEAK_PULL_UP) &&
                             m_basic_info->get_bool_data(BASIC_BOOL_WEAK_PULL_UP);
        // An unknown mode raises an internal error here, which the handler below catches while
        // m_table is still null.
        m_reserved_pin_usage = get_reserved_pin_usage(m_cdb_chip->get_unused_pins_reserved_mode());

        m_pad_atom_map.clear();
        // The table exists before init_options() runs, and that call can still raise an internal
        // error, which is why the handler releases the table too.
        m_table = rdb_create_table(RDB_ALL_PACKAGE_PIN_TABLE_NAME);

        init_options();
    }
    catch (...)
    {
        // The destructor does not run for an object whose constructor throws, so both owned
        // objects are released by hand. Deleting m_table is harmless when the error came before
        // its creation, since it is then null.
        delete m_table;
        m_table = nullptr;
        delete m_cut_io;
        m_cut_io = nullptr;
        throw;
    }

    // The file comes last: a construction stopped by an internal error
    // touches no file.
    m_file_path = get_pinout_file_path(m_facade);
    // The path is worked out even with output disabled, because an older file at that path is then
    // to be removed.
    const bool output_disabled = m_facade->is_pin_file_output_disabled();
    if (m_file_path.empty())
    {
        const std::string &revision = m_facade->get_revision_name();
        if (!output_disabled)
            m_file_problem = "the revision name \"" + revision + "\" is not a plain file name";
        rpt_debug_message("***** No pinout file: the revision name \"%s\" is not a plain file "
                          "name *****",
                          revision.c_str());
        // Construction still succeeds, with the stream closed. finish_file() then touches no file;
        // it returns false when output was wanted, and true when output is disabled because no
        // problem was recorded.
        return;
    }

    if (!output_disabled)
    {
        // An empty result means no temporary file was made. The stream then stays closed and the
        // test below treats this like a failed open.
        m_temp_path = fio_create_output_temporary(m_file_path);
        if (!m_temp_path.empty())
            m_stream.open(m_temp_path.c_str(), std::ios::out | std::ios::trunc);
        if (!m_stream.is_open() || !m_stream.good())
        {
            debug_pair("Can't open pinout file " + m_file_path + " for writing.",
                       "***** File might already exist & be write-protected...");
            m_file_problem = "it could not be opened for writing";
            // The stream is closed before the file is discarded, since some platforms refuse to
            // remove a file that is still open.
            if (m_stream.is_open())
                m_stream.close();
            // The host's record of the file says why it was not written.
            fio_discard_output(m_temp_path, m_file_problem);
            // The closed stream is what later tells finish_file() that nothing is left to commit
            // or discard.
            m_temp_path.clear();
        }
    }
    else if (FIO_FILE_SYSTEM::exists(m_file_path) && !fio_remove_output(m_file_path))
    {
        // A failed removal is only logged. m_file_problem stays empty, so finish_file() still
        // returns true.
        debug_pair("Can't remove pinout file " + m_file_path,
                   "***** File might be write-protected...");
    }
}

RPT_PINOUT_FILE::~RPT_PINOUT_FILE()
{
    try
    {
        // This covers a writer whose owner did not call finish_file(). If write() did not
        // complete, the call discards the temporary file and leaves the earlier pin-out file in
        // place.
        if (!m_file_finished)
            finish_file();
    }
    catch (...)
    {
        // Nothing may leave a destructor; the file stays unfinished.
    }
    delete m_cut_io;
    m_cut_io = nullptr;
}

std::string RPT_PINOUT_FILE::get_pinout_file_path(const CMP_FACADE *facade)
{
    const std::string &revision = facade->get_revision_name();
    // The name is checked before it becomes part of a path. The empty string is the signal on
    // which the constructor gives up the file.
    if (!fio_is_plain_file_name(revision))
        return std::string();
    FIO_PATH path;
    path.cd(gen_get_project_output_directory());
    path.base(revision);
    path.extension(FIO_EXTENSION_TYPE_INFO::get_extension_string(PINOUT_EXTENSION_TYPE, ""));
    return path.fullpath();
}

bool RPT_PINOUT_FILE::finish_file()
{
    // A repeated call does no file work and repeats the outcome recorded by the first one.
    if (m_file_finished)
        return m_file_problem.empty();
    // The flag is set before the work, so if a step below throws, the destructor does not run the
    // sequence a second time.
    m_file_finished = true;
    // Without an open stream there is no temporary file of this object's to
    // place or remove: output disabled, no usable name, or a failed open.
    if (!m_stream.is_open())
        return m_file_problem.empty();

    m_stream.close();
    // The state is read after close() because closing flushes the last buffer, and a full disk may
    // show only then. Earlier write errors are still in the state as well, since close() does not
    // clear it.
    const bool written = !m_stream.fail();
    // An incomplete run is not recorded as a file problem here: the temporary file goes and
    // m_file_problem stays as it was.
    if (!m_write_complete)
    {
        fio_discard_output(m_temp_path);
        return m_file_problem.empty();
    }
    if (!written)
    {
        m_file_problem = "it could not be written completely";
        fio_discard_output(m_temp_path, m_file_problem);
    }
    else if (fio_commit_output(m_temp_path))
        return m_file_problem.empty();
    else
        m_file_problem = "it could not be moved into place";
    // Both failures, an incomplete write and a failed commit, end here with m_file_problem already
    // set.
    rpt_debug_message("***** Can't complete pinout file %s: %s *****", m_file_path.c_str(),
                      m_file_problem.c_str());
    return false;
}

// ---- options and reserve mode ---------------------------------------------------

void RPT_PINOUT_FILE::init_options()
{
    // The position in this array is the bit number that option() reads, so reordering it changes
    // the meaning of the OPTION_ constants. With only gxb_nc (index 5) and gxb_unused_rx (index 6)
    // set, m_options becomes 32 + 64 = 96.
    const bool bits[8] = {
        m_device_info->pinout_option_vccpgm_3v(),
        m_device_info->pinout_option_vccpgm_3v3(),
        m_device_info->pinout_option_vccint_from_part(),
        m_device_info->pinout_option_rref(),
        m_device_info->pinout_option_gxb_vcc(),
        m_device_info->pinout_option_gxb_nc(),
        m_device_info->pinout_option_gxb_unused_rx(),
        m_device_info->pinout_option_rref_per_side(),
    };
    m_options = 0;
    for (unsigned bit = 0; bit < 8; ++bit)
        if (bits[bit])
            m_options |= 1u << bit;

    // The bits are stored either way; this only rejects a part whose variant must have options
    // while the capability record says its family has none. The constructor's handler cleans up
    // after the error.
    if (!m_device_info->is_pinout_option_family())
    {
        DEV_PART_MANAGER part_mgr;
        if (part_mgr.get_family_variant_of(m_basic_info->get_part_enum()) == OPTION_FAMILY_VARIANT)
            RPT_INTERNAL_ERROR("Illegal family while initializing options");
    }
}

std::string RPT_PINOUT_FILE::get_reserved_pin_usage(CDB_CHIP_DB_ENTRY::RESERVED_MODE mode)
{
    switch (mode)
    {
    case CDB_CHIP_DB_ENTRY::RESERVED_MODE_AS_INPUT_TRI_STATED:
        return "RESERVED_INPUT";
    case CDB_CHIP_DB_ENTRY::RESERVED_MODE_AS_OUTPUT_DRIVING_GROUND:
        return "GND*";
    case CDB_CHIP_DB_ENTRY::RESERVED_MODE_AS_OUTPUT_DRIVING_UNSPECIFIED:
        return "RESERVED";
    case CDB_CHIP_DB_ENTRY::RESERVED_MODE_AS_INPUT_TRI_STATED_WITH_BUS_HOLD:
        return "RESERVED_INPUT_WITH_BUS_HOLD";
    case CDB_CHIP_DB_ENTRY::RESERVED_MODE_AS_INPUT_TRI_STATED_WITH_WEAK_PULL_UP:
        return "RESERVED_INPUT_WITH_WEAK_PULLUP";
    case CDB_CHIP_DB_ENTRY::RESERVED_MODE_UNRESERVED:
        return "RESERVED";
    // The compiler chooses the reservation: the pin is reserved, as in mode 2.
    case CDB_CHIP_DB_ENTRY::RESERVED_MODE_COMPILER_CONFIGURED:
        return "RESERVED";
    // The legend's keyword for a pin driven high.
    case CDB_CHIP_DB_ENTRY::RESERVED_MODE_AS_OUTPUT_DRIVING_HIGH:
        return "RESERVED_OUTPUT_DRIVEN_HIGH";
    }
    // Only a value outside the listed modes gets here. The return after the error gives the
    // function a value on every path.
    RPT_INTERNAL_ERROR("Unknown programming mode");
    return std::string();
}

// ---- pin records and device scans ----------------------------------------------------

void RPT_PINOUT_FILE::create_pin_ids(const DEV_PKG_INFO *pkg_info,
                                     std::vector<RPT_PIN_ID *> &pin_ids)
{
    const uint32_t pin_count = static_cast<uint32_t>(pkg_info->get_number_of_pins());
    // Records are appended, so the reservation counts those already in the vector: 10 present and
    // 100 pins reserve 110.
    pin_ids.reserve(pin_ids.size() + pin_count);
    for (uint32_t pin_id = 0; pin_id < pin_count; ++pin_id)
    {
        std::string name = pkg_info->is_valid_pin_string_enum(pin_id, PIN_STRING_NAME)
                               ? pkg_info->get_pin_string_data(pin_id, PIN_STRING_NAME)
                               : std::string("Unable to get pin name from dev");
        // The vector holds plain pointers, so whoever owns it must delete the records. Every pin
        // gets one, named or not; for a vector that was empty, a record's position equals its pin
        // id until the vector is sorted.
        pin_ids.push_back(new RPT_PIN_ID(std::move(name), pin_id));
    }
}

bool RPT_PINOUT_FILE::has_location_type_pads() const
{
    const uint32_t pin_count = static_cast<uint32_t>(m_pkg_info->get_number_of_pins());
    for (uint32_t pin_id = 0; pin_id < pin_count; ++pin_id)
    {
        if (!is_pin_bool_set(m_pkg_info, pin_id, PIN_BOOL_USER_IO))
            continue;
        for (uint32_t pad_id : m_pkg_info->get_list_of_pad_ids(pin_id))
        {
            const DEV_PAD *pad = m_pad_info->get_pad(static_cast<int>(pad_id));
            if (!pad)
                continue; // a pad the device does not describe defines nothing
            // Only whether the datum is defined counts, not its value: a pad that defines item 2
            // as false already makes the result true.
            for (int item : s_location_type_pad_bools)
                if (pad->is_valid_bool_enum(item))
                    return true;
        }
    }
    return false;
}

bool RPT_PINOUT_FILE::has_transceiver_user_io_pads() const
{
    RPT_ASSERT(m_pad_info != 0);
    RPT_ASSERT(m_pkg_info != 0);
    const uint32_t pin_count = static_cast<uint32_t>(m_pkg_info->get_number_of_pins());
    for (uint32_t pin_id = 0; pin_id < pin_count; ++pin_id)
    {
        if (!is_pin_bool_set(m_pkg_info, pin_id, PIN_BOOL_USER_IO))
            continue;
        for (uint32_t pad_id : m_pkg_info->get_list_of_pad_ids(pin_id))
        {
            const DEV_PAD *pad = m_pad_info->get_pad(static_cast<int>(pad_id));
            // Unlike has_location_type_pads(), this scan treats a pad without a description as an
            // internal error and does not skip it.
            RPT_ASSERT(pad != NULL);
            // The two exclusion flags must be defined and false. A pad that leaves either
            // undefined does not count, even if its transceiver flag is set.
            if (is_pad_bool_set(pad, PAD_BOOL_USER_IO) &&
                is_pad_bool_clear(pad, PAD_BOOL_DEDICATED_PROGRAMMING) &&
                is_pad_bool_clear(pad, PAD_BOOL_JTAG) &&
                (is_pad_bool_set(pad, PAD_BOOL_GXB_RX) || is_pad_bool_set(pad, PAD_BOOL_GXB_TX)))
                return true;
        }
    }
    return false;
}

bool RPT_PINOUT_FILE::migration_pin_bool_matches(uint32_t pin_id, int migration_part,
                                                 int pin_bool) const
{
    const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    // The guard lets a missing device reach the assertion below as missing migration data, before
    // device is dereferenced.
    const DEV_MIGRATION_INFO *migration_info = device ? device->get_migration_info() : nullptr;
    RPT_ASSERT(migration_info != NULL);
    const DEV_PKG_INFO *merged_pkg_info = device->get_pkg_info();
    RPT_ASSERT(merged_pkg_info != NULL);
    const DEV_PKG_INFO *original_pkg_info = migration_info->get_pkg_info_of(migration_part);
    RPT_ASSERT(original_pkg_info != NULL);

    // Pin numbers differ between packages: pin_id counts in the merged package, so it must be
    // translated before the part's own package is asked.
    const uint32_t original_pin = migration_info->get_pin_mapping(migration_part, pin_id);
    const bool merged_valid = merged_pkg_info->is_valid_pin_bool_enum(pin_id, pin_bool);
    const bool original_valid = original_pkg_info->is_valid_pin_bool_enum(original_pin, pin_bool);
    if (merged_valid && original_valid)
        return merged_pkg_info->get_pin_bool_data(pin_id, pin_bool) ==
               original_pkg_info->get_pin_bool_data(original_pin, pin_bool);
    // At least one side is undefined here. Neither defined counts as a match, one defined does
    // not: false in the merged package against undefined in the part gives false, although
    // is_pin_bool_set() would read both as not set.
    return merged_valid == original_valid;
}

// ---- lookups and pad tests ------------------------------------------------------------

const CDB_ATOM_NODE *RPT_PINOUT_FILE::find_atom_at_pad(uint32_t pad_id) const
{
    // The constructor leaves the map empty, so every lookup gives null until the map has been
    // filled.
    return find_pad_atom(m_pad_atom_map, pad_id);
}

bool RPT_PINOUT_FILE::is_input_function_pad(const DEV_PAD *pad) const
{
    RPT_ASSERT(pad);
    return any_pad_bool_set(pad, s_input_function_pad_bools);
}

bool RPT_PINOUT_FILE::is_output_function_pad(const DEV_PAD *pad) const
{
    RPT_ASSERT(pad);
    return any_pad_bool_set(pad, s_output_function_pad_bools);
}

bool RPT_PINOUT_FILE::is_bidir_function_pad(const DEV_PAD *pad) const
{
    RPT_ASSERT(pad);
    return any_pad_bool_set(pad, s_bidir_function_pad_bools);
}

bool RPT_PINOUT_FILE::is_unused_gxb_rx_pad(const DEV_PAD *pad) const
{
    RPT_ASSERT(pad != 0);
    // Only the option bit and the pad flag are tested. Whether an atom sits on the pad is not
    // looked at, so the caller has to establish that it is unused.
    return option(OPTION_GXB_UNUSED_RX) && is_pad_bool_set(pad, PAD_BOOL_GXB_RX);
}

bool RPT_PINOUT_FILE::is_unused_gxb_tx_pad(const DEV_PAD *pad) const
{
    RPT_ASSERT(pad != 0);
    // The transmit side hangs on option bit 5 and the receive side on bit 6, so either can be in
    // force without the other.
    return option(OPTION_GXB_NC) && is_pad_bool_set(pad, PAD_BOOL_GXB_TX);
}

// Together with is_gxb_gnd_pad() this splits the receive and transmit pads by item 72: set gives
// true here, defined but false gives true there, and undefined gives false in both. A caller
// therefore cannot take a false result from one as a true result from the other.
bool RPT_PINOUT_FILE::is_gxb_vcc_pad(const DEV_PAD *pad)
{
    // The condition is the reported text, spacing included.
    // clang-format off
    RPT_ASSERT(pad!=0);
    // clang-format on
    return (is_pad_bool_set(pad, PAD_BOOL_GXB_RX) || is_pad_bool_set(pad, PAD_BOOL_GXB_TX)) &&
           is_pad_bool_set(pad, PAD_BOOL_GXB_VCC);
}

bool RPT_PINOUT_FILE::is_gxb_gnd_pad(const DEV_PAD *pad)
{
    // The condition is the reported text, spacing included.
    // clang-format off
    RPT_ASSERT(pad!=0);
    // clang-format on
    return (is_pad_bool_set(pad, PAD_BOOL_GXB_RX) || is_pad_bool_set(pad, PAD_BOOL_GXB_TX)) &&
           is_pad_bool_clear(pad, PAD_BOOL_GXB_VCC);
}
