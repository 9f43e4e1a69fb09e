/*
 * Builds a table with one row per reported atom from a descriptor made of function pointers and a
 * column list. The collecting function gathers the design's parts, tests the family, makes the I/O
 * utility if asked, then sends each netlist entry through the reporting test and the row builder.
 * Header and rows run over the same column list, which keeps each cell under its header. The test
 * and the row builder keep no state between calls, so they also work without a table being built.
 */
#include "transceivers/rpt_gxb_channel_table.h"

#include <memory>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_table_builders.h"
#include "host/cdb.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/gen.h"
#include "host/rdb.h"

std::vector<std::string> rpt_gxb_channel_header(const RPT_GXB_CHANNEL_TABLE_DESC &desc)
{
    std::vector<std::string> header;
    header.reserve(desc.columns.size());
    for (const RPT_GXB_COLUMN &column : desc.columns)
        header.emplace_back(column.header);
    return header;
}

RPT_GXB_DESIGN rpt_gxb_design_of(const RPT_COLLECTOR &collector)
{
    // The initializer is positional and must follow the field order of the struct; the two
    // families share one type, so swapping them would still compile.
    return RPT_GXB_DESIGN{collector.m_base_device_family, collector.m_internal_device_family,
                          collector.m_device_info, collector.m_dev_device,
                          collector.m_atom_netlist};
}

bool rpt_gxb_channel_reports(const RPT_GXB_DESIGN &design, const RPT_GXB_CHANNEL_TABLE_DESC &desc,
                             const CDB_ATOM_NODE *atom)
{
    // The null test comes first because the kind predicate is handed the atom unchecked.
    if (!atom || !desc.is_reported(atom))
        return false;
    if (desc.base_family_refusal)
    {
        if (const char *refusal = desc.base_family_refusal(design))
        {
            rpt_debug_message("%s", refusal);
            return false;
        }
    }
    return true;
}

std::vector<std::string> rpt_gxb_channel_row(const RPT_GXB_DESIGN &design,
                                             const RPT_GXB_CHANNEL_TABLE_DESC &desc,
                                             const CDB_ATOM_NODE *atom, const CUT_ATOM_IO *cut_io)
{
    const CDB_ATOM_NODE *view = atom;
    if (desc.get_view)
    {
        view = desc.get_view(atom);
        if (!view)
            RPT_INTERNAL_ERROR(desc.view_error);
    }
    // The context refers to the design and does not copy it, so it is good only while this call
    // runs.
    const RPT_GXB_ROW_CONTEXT row{design, atom, view, cga_current_interface(), cut_io};
    std::vector<std::string> cells;
    cells.reserve(desc.columns.size());
    for (const RPT_GXB_COLUMN &column : desc.columns)
        cells.push_back(column.cell(row));
    return cells;
}

RDB_TABLE_OBJECT *rpt_collect_gxb_channel_table(const RPT_COLLECTOR &collector,
                                                const RPT_GXB_CHANNEL_TABLE_DESC &desc)
{
    if (desc.entry_message)
        rpt_debug_message("%s", desc.entry_message);
    const RPT_GXB_DESIGN design = rpt_gxb_design_of(collector);
    // Tested before the utility is made and the netlist walked, so an unserved family costs
    // neither.
    if (desc.serves_family && !desc.serves_family(design))
        return nullptr;

    std::unique_ptr<CUT_ATOM_IO> cut_io;
    if (desc.needs_io_utility)
    {
        cut_io.reset(CUT_ATOM_IO::create_util(MEM_MANAGER::get_default_segment(),
                                              design.base_family, false));
        RPT_ASSERT(cut_io != NULL);
    }

    std::unique_ptr<RDB_TABLE_OBJECT> table;
    for (CDB_ATOM_NETLIST::NODE_ITERATOR it = collector.m_atom_netlist->begin_node_list();
         it != collector.m_atom_netlist->end_node_list(); ++it)
    {
        const CDB_ATOM_NODE *atom = *it;
        if (!rpt_gxb_channel_reports(design, desc, atom))
            continue;
        // Creation waits for a reported atom, so a null table after the loop means that no row was
        // made.
        if (!table)
        {
            table.reset(RPT_COLLECTOR::create_table(desc.table_name));
            table->add_row(make_string_row(rpt_gxb_channel_header(desc)));
        }
        table->add_row(make_string_row(rpt_gxb_channel_row(design, desc, atom, cut_io.get())));
    }

    // Three atoms and five columns give 4 x 5 cells with the header row, or 5 x 4 transposed. The
    // source of the transposed copy stays with the unique_ptr, which frees it on return.
    if (!table || !desc.transposed)
        return table.release();
    return transpose_table(table.get());
}
