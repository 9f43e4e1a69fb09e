// Canonical text of report objects for the tests: a table is its title, one
// line per row with cells joined by " | ", and "Footer: <text>" when it has a
// footer. A padding change of the runner's readable report leaves it alone.
#pragma once

#include <string>
#include <vector>

class RDB_OBJECT;
class RDB_TABLE_OBJECT;
class RDB_FOLDER_OBJECT;

std::string table_text(const RDB_TABLE_OBJECT &table);
// One row line of that text, written out for an expected table: the cells
// joined by " | ", then a line end.
std::string row_line(const std::vector<std::string> &cells);
// The text of an expected table without a footer: the title, then one row
// line per row.
std::string expected_table(const std::string &title,
                           const std::vector<std::vector<std::string>> &rows);
// The cells of one row, in order.
std::vector<std::string> row_texts(const RDB_TABLE_OBJECT &table, int row);
// The first table of that name in the folder or its sub-folders, depth
// first in folder order; null when there is none.
const RDB_TABLE_OBJECT *find_table(const RDB_FOLDER_OBJECT &folder, const std::string &name);
// The folder's children as "name" lines, folders as "name/" with their own
// children indented by two blanks.
std::string folder_outline(const RDB_FOLDER_OBJECT &folder);
