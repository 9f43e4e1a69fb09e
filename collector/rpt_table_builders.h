// The row, table and cell-text builders every panel is made with: rows from
// texts (plain or coloured), the standard two-cell rows, device element
// names, sorting a table by a named column and turning a table's columns
// into rows. The table-creating builders are RPT_COLLECTOR methods.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host/rdb.h"

typedef int DEV_ELEMENT_ENUM;

// A cell colour: foreground first, background second.
typedef std::pair<RDB_COLOR_NAME, RDB_COLOR_NAME> RPT_COLOR_PAIR;

// Every builder below returns a new row for RDB_TABLE_OBJECT::add_row, which
// takes the row and its cells over; until then the row is the caller's.

// Two text cells: the label, then the value.
RDB_ROW *make_two_column_row(const std::string &label, const std::string &value);
// One text cell per text, in order; no texts give an empty row.
RDB_ROW *make_string_row(const std::vector<std::string> &texts);
// As make_string_row, cell k coloured with pair k. The two lists must have
// the same length ("String vec & color vec size mismatch").
RDB_ROW *make_colored_string_row(const std::vector<std::string> &texts,
                                 const std::vector<RPT_COLOR_PAIR> &colors);
// Two cells, each holding one blank.
RDB_ROW *make_blank_row();
// The label and the count with thousands separators (radix 10 in every table).
RDB_ROW *make_count_row(const std::string &label, int64_t count, int radix);

// The display name of a device element kind: its name datum, else its datum
// 0, else "<name not available>"; the empty text when there is no current
// device or it has no basic information.
std::string get_device_element_name(DEV_ELEMENT_ENUM element);

// Reorders the rows after the header into ascending byte-wise order of their
// text in the first header column named exactly column_text. Rows with equal
// texts keep their order, so one design always gives one report. The column
// index is kept in s_col_number.
void sort_table_by_column(RDB_TABLE_OBJECT *table, const std::string &column_text);

// A new table of the same name whose row k holds column k of the given
// table, texts and colours included. A column ends before its first empty
// cell; the columns end at the first empty header cell. The given table is
// left unchanged and stays the caller's; the result is the caller's too.
RDB_TABLE_OBJECT *transpose_table(const RDB_TABLE_OBJECT *table);
