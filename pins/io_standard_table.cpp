// Panel 63: the I/O standard table. Per I/O standard of the single-ended
// user pins: its VREF group and how many of its pins sit on dedicated-input
// pads, in the first and in the second I/O bank, and in total. Rows are
// merged per standard only on base families 37 and 56 (see
// find_or_create_io_standard_row).
#include <memory>
#include <string>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_module_statics.h"
#include "collector/rpt_table_builders.h"
#include "host/cdb.h"
#include "host/cut.h"
#include "host/dev.h"
#include "host/gen.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "pins/io_standard_records.h"

namespace
{
constexpr int PAD_INFO_INT_IOVCC_GROUPS = 1;
constexpr int PAD_INFO_INT_IOGND_GROUPS = 2;

// Keeps s_io_standard_row_vec empty outside one run of the table: empties it
// on entry and deletes its records on the way out, also when an internal
// error stops the table half-way, so no run sees the rows of another.
class IO_STANDARD_ROWS_SCOPE
{
  public:
    IO_STANDARD_ROWS_SCOPE() { clear_io_standard_rows(); }
    ~IO_STANDARD_ROWS_SCOPE() { clear_io_standard_rows(); }
    IO_STANDARD_ROWS_SCOPE(const IO_STANDARD_ROWS_SCOPE &) = delete;
    IO_STANDARD_ROWS_SCOPE &operator=(const IO_STANDARD_ROWS_SCOPE &) = delete;
};
} // namespace

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_io_standard_table()
{
    // Without a device or a netlist (no action point) there are no pins to
    // count: no panel rather than a stopped report.
    if (!m_dev_device || !m_atom_netlist)
        return nullptr;

    const IO_STANDARD_ROWS_SCOPE rows_scope;
    std::unique_ptr<CUT_ATOM_IO> cut_io(
        CUT_ATOM_IO::create_util(MEM_MANAGER::get_default_segment(), m_base_device_family, false));

    std::unique_ptr<RDB_TABLE_OBJECT> table(create_table(RDB_IO_STANDARD_TABLE_NAME));
    RDB_TABLE_OBJECT *table_object = table.get();
    RPT_ASSERT(table_object != NULL);
    table_object->add_row(
        make_string_row({RDB_TBLHDR_IO_STANDARD, RDB_TBLHDR_VREF, RDB_TBLHDR_DEDICATED_INPUT_PINS,
                         RDB_TBLHDR_BANK1_PINS, RDB_TBLHDR_BANK2_PINS, RDB_TBLHDR_TOTAL}));

    // The table is only made for devices that know both group counts.
    const DEV_PAD_INFO *pad_info = m_dev_device->get_pad_info();
    if (pad_info && pad_info->is_valid_int_enum(PAD_INFO_INT_IOGND_GROUPS) &&
        pad_info->is_valid_int_enum(PAD_INFO_INT_IOVCC_GROUPS))
    {
        for (const CDB_ATOM_NODE *atom : m_atom_netlist->get_node_list())
        {
            RPT_ASSERT(atom != NULL);
            if (!atom->is_pin() || atom->get_location_index() == CDB_UNPLACED_LOCATION ||
                rpt_is_differential_pin(atom, cut_io.get()))
                continue;
            RPT_IO_STANDARD_ROW *row = find_or_create_io_standard_row(atom, m_base_device_family);
            add_pin_to_io_standard_row(atom, row, m_dev_device, m_base_device_family);
        }
    }

    int64_t total_pins = 0;
    for (const RPT_IO_STANDARD_ROW *io_standard_row : s_io_standard_row_vec)
    {
        RPT_ASSERT(io_standard_row != NULL);
        table_object->add_row(make_string_row(
            {io_standard_row->io_standard_name,
             io_standard_row->vref_text,
             gen_itoa(io_standard_row->n_dedicated_input_pins),
             gen_itoa(io_standard_row->n_bank1_pins), gen_itoa(io_standard_row->n_bank2_pins),
             gen_itoa(io_standard_row->n_total_pins)}));
        total_pins += io_standard_row->n_total_pins;
    }
    clear_io_standard_rows();
    cut_io.reset();

    sort_table_by_column(table_object, RDB_TBLHDR_IO_STANDARD);
    if (total_pins <= 0)
        return nullptr;
    return table.release();
}
