// Panel 64, the TCO load table: every I/O standard of the current device with
// the output load and the termination the reported TCO assumes by default,
// and a footer saying that pin assignments override them.
#include "pins/tco_load_table.h"

#include <memory>
#include <string>
#include <vector>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_table_builders.h"
#include "host/dev.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "host/services.h"

namespace
{
// Descriptor integer: the standard's default output load in pF.
constexpr int IO_STANDARD_INT_DEFAULT_LOAD = 23;
// Internal families whose 25 Ohm parallel termination of the HSTL-like
// standards 15, 16, 18 and 19 is not given.
constexpr int FAMILY_TRAIT_NO_DEFAULT_PARALLEL_TERMINATION = 102;

const char *const FOOTER_TEXT = "Note: User assignments will override these defaults. The user "
                                "specified values are listed in the Output Pins and Bidir Pins "
                                "tables.";

const char *const PARALLEL = "(Parallel)";
const char *const SERIAL = "(Serial)";
const char *const DIFFERENTIAL = "(Differential)";

// A termination value and its kind: "<value> <kind>".
std::string termination(const char *value, const char *kind)
{
    return std::string(value) + " " + kind;
}

std::string joined(const std::string &first, const std::string &second)
{
    return first + RDB_RAM_COMMA_SPACE + second;
}

std::string load_text(int32_t load)
{
    return std::to_string(load) + " pF";
}
} // namespace

int32_t get_default_load_of_io_standard(DEV_IO_STANDARD_ENUM io_standard)
{
    switch (io_standard)
    {
    case 4:
    case 5:
    case 6:
    case 7:
    case 11:
    case 12:
    case 13:
    case 15:
    case 16:
    case 20:
    case 23:
    case 24:
        return 10;
    case 18:
    case 19:
        return 8;
    case 21:
    case 22:
    case 25:
    case 26:
    case 27:
    case 28:
    case 29:
    case 30:
    case 37:
    case 71:
        return 30;
    case 38:
    case 39:
    case 42:
    case 43:
        return 20;
    case 48:
    case 56:
    case 60:
    case 62:
        return 4;
    default:
        return 0;
    }
}

void get_termination_text(DEV_IO_STANDARD_ENUM io_standard, DEV_FAMILY_ENUM family,
                          std::string &text)
{
    switch (io_standard)
    {
    case 15:
    case 16:
    case 18:
    case 19:
    {
        DEV_FAMILY_MANAGER family_manager;
        if (family_manager.test_trait_of(family, FAMILY_TRAIT_NO_DEFAULT_PARALLEL_TERMINATION))
            text = RDB_TCO_NOT_AVAILABLE;
        else
            text = termination("25 Ohm", PARALLEL);
        break;
    }
    case 20:
    case 21:
    case 22:
    case 39:
    case 43:
        text = termination("25 Ohm", PARALLEL);
        break;
    case 37:
    case 38:
    case 42:
    case 60:
        text = termination("50 Ohm", PARALLEL);
        break;
    case 25:
    case 27:
    case 29:
        text = joined(termination("50 Ohm", PARALLEL), termination("25 Ohm", SERIAL));
        break;
    case 26:
    case 28:
    case 30:
        text = joined(termination("25 Ohm", PARALLEL), termination("25 Ohm", SERIAL));
        break;
    case 48:
    case 51:
    case 56:
    case 62:
    case 82:
        text = termination("100 Ohm", DIFFERENTIAL);
        break;
    case 63:
        text = "(See 1.5-V HSTL Class I)";
        break;
    case 64:
        text = "(See 1.5-V HSTL Class II)";
        break;
    case 65:
        text = "(See 1.8-V HSTL Class I)";
        break;
    case 66:
        text = "(See 1.8-V HSTL Class II)";
        break;
    case 71:
    case 72:
        text = "(See SSTL-2)";
        break;
    case 73:
        text = "(See SSTL-2 Class II)";
        break;
    case 74:
        text = "(See 1.8-V SSTL Class I)";
        break;
    case 75:
        text = "(See 1.8-V SSTL Class II)";
        break;
    default:
        text = RDB_TCO_NOT_AVAILABLE;
        break;
    }
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_tco_load_table()
{
    // A design without a current device has no I/O standards to list.
    if (m_dev_device == NULL)
        return NULL;
    const DEV_PAD_INFO *pad_info = m_dev_device->get_pad_info();
    RPT_ASSERT(pad_info != 0);
    const std::vector<DEV_IO_STANDARD_ENUM> io_standards = pad_info->get_io_standard_enums();

    std::unique_ptr<RDB_TABLE_OBJECT> table_object(create_table(RDB_TCO_LOAD_TABLE_NAME));
    RPT_ASSERT(table_object != NULL);
    RDB_ROW *table_row = make_string_row(
        {RDB_TBLHDR_IO_STANDARD, RDB_TBLE_HDR_LOAD, RDB_TBLE_HDR_TERMINATION_RESISTANCE});
    RPT_ASSERT(table_row != 0);
    table_object->add_row(table_row);

    // Every listed standard must have its default descriptor, whichever load
    // source the table ends up with, so all are checked before any row. The
    // device supplies the loads once one descriptor gives one.
    std::vector<const DEV_IO_STANDARD_DESC *> descs;
    descs.reserve(io_standards.size());
    bool device_supplies_loads = false;
    for (DEV_IO_STANDARD_ENUM io_standard : io_standards)
    {
        const DEV_IO_STANDARD_DESC *std_desc =
            pad_info->get_default_desc_for_io_standard(io_standard);
        // The condition text is the one the message reports.
        // clang-format off
        RPT_ASSERT(std_desc!=0);
        // clang-format on
        descs.push_back(std_desc);
        if (std_desc->is_valid_int_enum(IO_STANDARD_INT_DEFAULT_LOAD))
            device_supplies_loads = true;
    }

    for (size_t i = 0; i < io_standards.size(); ++i)
    {
        const DEV_IO_STANDARD_ENUM io_standard = io_standards[i];
        const DEV_IO_STANDARD_DESC *std_desc = descs[i];
        int32_t load = 0;
        if (!device_supplies_loads)
            load = get_default_load_of_io_standard(io_standard);
        else if (std_desc->is_valid_int_enum(IO_STANDARD_INT_DEFAULT_LOAD))
            load = std_desc->get_int_data(IO_STANDARD_INT_DEFAULT_LOAD);

        std::string termination_text;
        get_termination_text(io_standard, m_internal_device_family, termination_text);
        table_row = make_string_row(
            {dstr_get_user_string("io_standard", io_standard), load_text(load), termination_text});
        RPT_ASSERT(table_row != 0);
        table_object->add_row(table_row);
    }

    table_object->set_footer(FOOTER_TEXT);
    return table_object.release();
}
