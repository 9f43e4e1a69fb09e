/*
 * Reads attributes of netlist atoms, finds the atoms wired to a transceiver PMA and appends
 * finished cells to a summary row. A typed read either yields a value or ends in an internal error
 * that quotes the failed query, so its callers need no error path. The companion lookups instead
 * answer null for an absent or unexpected neighbour, and callers turn that into an empty or
 * default cell. Column code therefore tests the atom's kind first, then looks up the companion,
 * then reads from it, and appends last.
 */
#include "settingtext/rpt_collector_util_common.h"

#include "collector/rpt_assert.h"
#include "collector/rpt_device_info.h"
#include "host/cdb.h"
#include "host/cut.h"
#include "host/dev.h"
#include "settingtext/rpt_collector_util.h"

std::string rpt_query_condition(const char *query, const char *atom, CGA_ATTRIBUTE_KIND_ENUM kind,
                                int attribute, const char *local)
{
    std::string name = cga_attribute_name(kind, attribute);
    // An attribute without a name is shown by its number: attribute 57 read into channel_width
    // from rx_pcs_atom gives "cga_current_interface()->get_uint_data(rx_pcs_atom, 57,
    // &channel_width)".
    if (name.empty())
        name = std::to_string(attribute);
    return std::string("cga_current_interface()->") + query + "(" + atom + ", " + name + ", &" +
           local + ")";
}

void rpt_query_failed(const char *query, const char *atom, CGA_ATTRIBUTE_KIND_ENUM kind,
                      int attribute, const char *local)
{
    const std::string condition = rpt_query_condition(query, atom, kind, attribute, local);
    RPT_INTERNAL_ERROR(condition.c_str());
}

// The typed readers continue to their return without an else branch, relying on rpt_query_failed
// not returning; otherwise the initial value would pass for a real one.
uint32_t rpt_get_uint(const CDB_ATOM_NODE *atom, const char *atom_name, int attribute,
                      const char *local)
{
    uint32_t value = 0;
    if (!cga_current_interface()->get_uint_data(atom, attribute, &value))
        rpt_query_failed("get_uint_data", atom_name, CGA_KIND_UINT, attribute, local);
    return value;
}

int rpt_get_int(const CDB_ATOM_NODE *atom, const char *atom_name, int attribute,
                const char *local)
{
    int value = 0;
    if (!cga_current_interface()->get_int_data(atom, attribute, &value))
        rpt_query_failed("get_int_data", atom_name, CGA_KIND_INT, attribute, local);
    return value;
}

bool rpt_get_bool(const CDB_ATOM_NODE *atom, const char *atom_name, int attribute,
                  const char *local)
{
    bool value = false;
    if (!cga_current_interface()->get_bool_data(atom, attribute, &value))
        rpt_query_failed("get_bool_data", atom_name, CGA_KIND_BOOL, attribute, local);
    return value;
}

BIG_TIME rpt_get_time(const CDB_ATOM_NODE *atom, const char *atom_name, int attribute,
                      const char *local)
{
    BIG_TIME value;
    if (!cga_current_interface()->get_time_data(atom, attribute, &value))
        rpt_query_failed("get_time_data", atom_name, CGA_KIND_TIME, attribute, local);
    return value;
}

void rpt_append_column(std::vector<std::string> &values, std::vector<std::string> &headers,
                       const std::string &cell, const std::string &header)
{
    // The cell is pushed even when empty, because a row matches the headers by position alone.
    // Rows that share a header list must append the same columns in the same order; two columns
    // with equal headers would yield two cells under one header.
    values.push_back(cell);
    if (!RPT_COLLECTOR_UTIL::is_string_in_list(headers, header))
        headers.push_back(header);
}

void rpt_add_atom_uint_column(const CDB_ATOM_NODE *atom, bool (*serves)(const CDB_ATOM_NODE *),
                              int attribute, const char *local, const char *header,
                              std::vector<std::string> &values, std::vector<std::string> &headers)
{
    // The kind test has to reject a null atom itself, as rpt_is_rx_pma and rpt_is_tx_pma do;
    // nothing else stops null from reaching the query.
    if (!serves(atom))
        return;
    rpt_append_column(values, headers, rpt_uint_text(rpt_get_uint(atom, "atom", attribute, local)),
                      header);
}

CDB_ATOM_NODE *rpt_data_input_driver_of(const CDB_ATOM_NODE *pma)
{
    return CUT_ATOM_UTIL::get_atom_via_atom_iterm(pma, 19, 0, false, nullptr);
}

CDB_ATOM_NODE *rpt_tx_pcs_of(const CDB_ATOM_NODE *tx_pma)
{
    CDB_ATOM_NODE *driver = rpt_data_input_driver_of(tx_pma);
    // The kind of tx_pma is not tested here, only that of the driver, so a driver of another kind
    // on port 19 counts as no PCS.
    return driver && driver->is_hssi_tx_pcs() ? driver : nullptr;
}

CDB_ATOM_NODE *rpt_cmu_of(const CDB_ATOM_NODE *pma)
{
    CDB_ATOM_NODE *driver = nullptr;
    if (pma && pma->is_hssi_rx_pma())
        driver = CUT_ATOM_UTIL::get_atom_via_atom_iterm(pma, 767, 0, false, nullptr);
    else if (pma && pma->is_hssi_tx_pma())
        driver = CUT_ATOM_UTIL::get_atom_via_atom_iterm(pma, 733, 0, false, nullptr);
    // The driver stays null for an atom that is not a PMA, so a null atom, an undriven port and a
    // driver of another kind give the same answer.
    return driver && driver->is_hssi_cmu() ? driver : nullptr;
}

CDB_ATOM_NODE *rpt_pcs_of(const CDB_ATOM_NODE *pma)
{
    // The two directions need separate lookups: the receiver PCS is searched among the atoms the
    // PMA feeds, the transmitter PCS is the atom that feeds the PMA.
    if (pma && pma->is_hssi_rx_pma())
        return RPT_COLLECTOR_UTIL::get_rx_pcs_atom(pma);
    if (pma && pma->is_hssi_tx_pma())
        return rpt_tx_pcs_of(pma);
    return nullptr;
}

void rpt_require_current_device_basic_info()
{
    const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    RPT_ASSERT(device != 0);
    const DEV_BASIC_INFO *basic_info = device->get_basic_info();
    RPT_ASSERT(basic_info != 0);
}

bool rpt_tavrel_flag(const RPT_DEVICE_INFO *device_info)
{
    RPT_ASSERT(device_info != 0);
    return device_info->enable_display_tavrel_gxb_reporting();
}

// The asserted queries are the condition texts the internal errors report,
// so each stays on one line as written.
// clang-format off
bool rpt_alignment_state_machine_in_use(const CDB_ATOM_NODE *rx_pcs_atom, bool tavrel)
{
    bool double_data = false;
    if (tavrel)
    {
        // The assertion text includes the local's name, so each branch keeps its own variable and
        // copies it to double_data afterwards.
        bool use_double_data_mode = false;
        RPT_ASSERT(cga_current_interface()->get_bool_data(rx_pcs_atom, CGA_BOOL_USE_DOUBLE_DATA_MODE, &use_double_data_mode));
        double_data = use_double_data_mode;
    }
    else
    {
        bool use_deserializer_double_data_mode = false;
        RPT_ASSERT(cga_current_interface()->get_bool_data(rx_pcs_atom, CGA_BOOL_USE_DESERIALIZER_DOUBLE_DATA_MODE, &use_deserializer_double_data_mode));
        double_data = use_deserializer_double_data_mode;
    }
    bool use_alignment_state_machine = false;
    // Queried even when double_data is already true, so a PCS lacking this attribute raises the
    // error in either case.
    RPT_ASSERT(cga_current_interface()->get_bool_data(rx_pcs_atom, CGA_BOOL_USE_ALIGNMENT_STATE_MACHINE, &use_alignment_state_machine));
    return !double_data && use_alignment_state_machine;
}
// clang-format on

bool rpt_is_rx_pma(const CDB_ATOM_NODE *atom) { return atom && atom->is_hssi_rx_pma(); }

bool rpt_is_tx_pma(const CDB_ATOM_NODE *atom) { return atom && atom->is_hssi_tx_pma(); }

// Values above 2147483647 turn negative in the cast; 4294967295 becomes -1.
std::string rpt_uint_text(uint32_t value) { return gen_itoa(static_cast<int32_t>(value), 10); }

std::string rpt_short_path(const CDB_ATOM_NODE *atom)
{
    const HDB_INSTANCE_NAME *name = atom ? atom->get_instance_name() : nullptr;
    return name ? name->get_short_hpath() : std::string();
}

std::string rpt_location_name(const CDB_ATOM_NODE *atom)
{
    return CUT_RPT_UTILITY::get_atom_location_name(atom, false, false);
}
