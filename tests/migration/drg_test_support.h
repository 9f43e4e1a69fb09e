// What the resource guide tests share: a guide panel collected through the
// report manager, the cell colours as letters, rows by label and the debug
// lines the guides write.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/design_builder.h"
#include "host/msg.h"
#include "host/rdb.h"
#include "manager/rpt_manager.h"
#include "manager/rpt_panel_enum.h"
#include "migration/rpt_drg_common.h"
#include "tests/support/table_text.h"

// Gives the atom the Brennic cell (integer attribute 191).
inline void drg_bn_cell(DESIGN_BUILDER &design, uint32_t id, int cell)
{
    design.attribute(id, HOST_ATTR_INT, 191, cell);
}

// A combinational cell of that many LUT inputs, with a Brennic cell or none.
inline void drg_comb_cell(DESIGN_BUILDER &design, uint32_t id, int inputs, int cell = -1)
{
    design.atom(id, 1, {"lcell_comb"});
    design.fact(id, "num_lut_inputs", inputs);
    if (cell >= 0)
        drg_bn_cell(design, id, cell);
}

// The table the panel request files for the design, or null.
inline const RDB_TABLE_OBJECT *collect_drg_table(DESIGN_BUILDER &design,
                                                 RPT_COLLECTOR_PANEL_ENUM panel)
{
    RPT_MANAGER manager(&design.facade());
    RDB_OBJECT *object = manager.collect_report_panel(panel, true);
    return object ? object->dynamic_cast_to_RDB_TABLE_OBJECT() : nullptr;
}

// That table as text; "none" when the request files no table.
inline std::string drg_table_text(DESIGN_BUILDER &design, RPT_COLLECTOR_PANEL_ENUM panel)
{
    const RDB_TABLE_OBJECT *table = collect_drg_table(design, panel);
    return table ? table_text(*table) : std::string("none");
}

// Letters for the guide colours, in the order: plain text, green, orange and
// red text, green, orange and red cells, no colour (the header row). A
// colour of none of these is '?'.
struct DRG_COLOUR_LETTERS
{
    char letters[9];
};
constexpr DRG_COLOUR_LETTERS DRG_LETTERS_TEXT_UPPER = {"DGORgor-"};
constexpr DRG_COLOUR_LETTERS DRG_LETTERS_CELL_UPPER = {"dgorGOR."};
constexpr DRG_COLOUR_LETTERS DRG_LETTERS_CELL_UPPER_PLAIN_DOT = {".gorGOR?"};

inline char drg_colour_letter(const RDB_TABLE_ELEMENT &element, const DRG_COLOUR_LETTERS &letters)
{
    const RPT_DRG_COLOR colour(element.get_foreground(), element.get_background());
    const RPT_DRG_COLOR colours[] = {DRG_COLOR_DEFAULT, DRG_COLOR_GREEN,    DRG_COLOR_ORANGE,
                                     DRG_COLOR_RED,     DRG_CELL_GREEN,     DRG_CELL_ORANGE,
                                     DRG_CELL_RED,      RPT_DRG_COLOR(0, 0)};
    for (int k = 0; k < 8; ++k)
        if (colour == colours[k])
            return letters.letters[k];
    return '?';
}

// The letters of the row's cells from `first` up to (not including) `end`;
// -1 for the row's last cell.
inline std::string drg_row_colours(const RDB_TABLE_OBJECT &table, int row,
                                   const DRG_COLOUR_LETTERS &letters, int first = 0, int end = -1)
{
    if (end < 0)
        end = table.get_number_of_cells_in_row(row);
    std::string text;
    for (int column = first; column < end; ++column)
        text += drg_colour_letter(*table.get_element(row, column), letters);
    return text;
}

// One string of letters per row.
inline std::vector<std::string> drg_colour_rows(const RDB_TABLE_OBJECT &table,
                                                const DRG_COLOUR_LETTERS &letters)
{
    std::vector<std::string> rows;
    for (int row = 0; row < table.get_number_of_rows(); ++row)
        rows.push_back(drg_row_colours(table, row, letters));
    return rows;
}

// The rows' letters, each row ended by a newline.
inline std::string drg_colour_grid_text(const RDB_TABLE_OBJECT &table,
                                        const DRG_COLOUR_LETTERS &letters)
{
    std::string grid;
    for (const std::string &row : drg_colour_rows(table, letters))
        grid += row + "\n";
    return grid;
}

// The index of the first row whose first cell is the label, or -1.
inline int drg_find_row(const RDB_TABLE_OBJECT &table, const std::string &label)
{
    for (int row = 0; row < table.get_number_of_rows(); ++row)
        if (row_texts(table, row).front() == label)
            return row;
    return -1;
}

inline bool has_debug_line(const std::string &line)
{
    for (const std::string &text : msg_get_debug_texts())
        if (text == line)
            return true;
    return false;
}

// The debug lines that start with the prefix, in order.
inline std::vector<std::string> debug_lines_starting(const std::string &prefix)
{
    std::vector<std::string> lines;
    for (const std::string &text : msg_get_debug_texts())
        if (text.compare(0, prefix.size(), prefix) == 0)
            lines.push_back(text);
    return lines;
}

// The legend and notes under a guide of Brennic target parts.
inline std::string drg_bn_legend()
{
    return std::string(DRG_LEGEND_TITLE) + DRG_LEGEND_GREEN + DRG_LEGEND_BN_GREEN_PACKAGE +
           DRG_LEGEND_BN_GREEN_OTHER + DRG_LEGEND_ORANGE + DRG_LEGEND_BN_ORANGE_PACKAGE +
           DRG_LEGEND_BN_ORANGE_OTHER + DRG_LEGEND_RED + DRG_LEGEND_BN_RED_PACKAGE +
           DRG_LEGEND_BN_RED_OTHER + "\n" + DRG_NOTE_ESTIMATES + DRG_NOTE_ESTIMATES_ADVICE + "\n" +
           DRG_NOTE_ROUTING + DRG_NOTE_ROUTING_ADVICE;
}
