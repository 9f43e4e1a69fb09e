/*
 * Gathers rows whose cells carry their own headers and lays them out under one header row that
 * grows as new headers appear. For each reported atom, the column operations fill paired value and
 * header lists, the row function joins them into labelled cells, and the list assigns each cell a
 * column number. Rows are stored without padding, because a later atom can still widen the header;
 * the table is therefore made only after the walk.
 */
#include "transceivers/rpt_gxb_summary_list_table.h"

#include <memory>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_table_builders.h"
#include "host/cdb.h"
#include "host/rdb.h"
#include "transceivers/rpt_gxb_cells.h"

void RPT_GXB_SUMMARY_LIST::add_header(const std::string &header)
{
    // The size before the push is the index the header is about to get. Adding the same header
    // twice makes two columns of it.
    m_columns[header].push_back(m_header.size());
    m_header.push_back(header);
}

void RPT_GXB_SUMMARY_LIST::add_row(const RPT_GXB_LABELLED_ROW &row)
{
    // Occurrences of each header within this row, to find its k-th column.
    std::map<std::string, size_t> seen;
    std::vector<std::pair<size_t, std::string>> cells;
    cells.reserve(row.size());
    for (const RPT_GXB_LABELLED_CELL &cell : row)
    {
        const size_t occurrence = seen[cell.header]++;
        std::vector<size_t> &columns = m_columns[cell.header];
        // Occurrences rise by one and a missing column is added at once, so equality is enough.
        // With the header row A, B and a row A, B, B, the second B has occurrence 1, finds one
        // known column and opens column 2.
        if (occurrence == columns.size())
        {
            columns.push_back(m_header.size());
            m_header.push_back(cell.header);
        }
        cells.emplace_back(columns[occurrence], cell.text);
    }
    m_rows.push_back(std::move(cells));
}

RPT_GXB_TEXTS RPT_GXB_SUMMARY_LIST::get_row(size_t k) const
{
    // Sized by the header as it is now, so a row stored with two cells reads as three texts once a
    // later row has added a column. The index k must be below the row count.
    RPT_GXB_TEXTS texts(m_header.size(), RPT_GXB_NOT_AVAILABLE);
    for (const std::pair<size_t, std::string> &cell : m_rows[k])
        texts[cell.first] = cell.second;
    return texts;
}

RDB_TABLE_OBJECT *RPT_GXB_SUMMARY_LIST::make_table(const std::string &name) const
{
    std::unique_ptr<RDB_TABLE_OBJECT> table(RPT_COLLECTOR::create_table(name));
    table->add_row(make_string_row(m_header));
    for (size_t k = 0; k < m_rows.size(); ++k)
        table->add_row(make_string_row(get_row(k)));
    return table.release();
}

RPT_GXB_LIST_CALL rpt_gxb_summary_list_call(const RPT_GXB_DESIGN &design,
                                            const RPT_GXB_SUMMARY_LIST_DESC &desc)
{
    // The context is prepared at once here, while the table function waits for a reported atom.
    // Use it with the same descriptor for the rows, since the columns read what that prepare step
    // filled.
    RPT_GXB_LIST_CALL call{design, {}, {}};
    if (desc.prepare)
        desc.prepare(call);
    return call;
}

RPT_GXB_LABELLED_ROW rpt_gxb_summary_list_row(const RPT_GXB_LIST_CALL &call,
                                              const RPT_GXB_SUMMARY_LIST_DESC &desc,
                                              const CDB_ATOM_NODE *atom)
{
    const RPT_GXB_LIST_ROW row{call, atom};
    RPT_GXB_LABELLED_ROW cells;
    RPT_GXB_TEXTS values;
    RPT_GXB_TEXTS headers;
    for (RPT_GXB_LIST_COLUMN column : desc.columns)
    {
        values.clear();
        headers.clear();
        column(row, values, headers);
        // Every cell came with its header, since the list started empty.
        RPT_ASSERT(values.size() == headers.size());
        // The strings can be moved out because both lists are cleared before the next operation
        // runs.
        for (size_t k = 0; k < values.size(); ++k)
            cells.push_back({std::move(headers[k]), std::move(values[k])});
    }
    return cells;
}

RDB_TABLE_OBJECT *rpt_collect_gxb_summary_list_table(const RPT_GXB_DESIGN &design,
                                                     const RPT_GXB_SUMMARY_LIST_DESC &desc)
{
    RPT_GXB_LIST_CALL call{design, {}, {}};
    bool prepared = false;
    RPT_GXB_SUMMARY_LIST list;
    if (design.netlist)
        for (const CDB_ATOM_NODE *atom : design.netlist->get_node_list())
        {
            if (!atom || !desc.is_reported(atom))
                continue;
            // The context is fetched for the first reported atom only.
            if (!prepared && desc.prepare)
                desc.prepare(call);
            prepared = true;
            list.add_row(rpt_gxb_summary_list_row(call, desc, atom));
        }
    // Rows are counted, not cells: an atom for which no operation appended anything still leads to
    // a table.
    if (list.empty())
        return nullptr;

    std::unique_ptr<RDB_TABLE_OBJECT> table(list.make_table(desc.table_name));
    if (!desc.transposed)
        return table.release();
    // The untransposed table stays owned here and is freed once the copy is made.
    return transpose_table(table.get());
}

RDB_TABLE_OBJECT *rpt_collect_gxb_summary_list_table(const RPT_COLLECTOR &collector,
                                                     const RPT_GXB_SUMMARY_LIST_DESC &desc)
{
    return rpt_collect_gxb_summary_list_table(rpt_gxb_design_of(collector), desc);
}
