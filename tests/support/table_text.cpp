/*
 * Turns report tables and folder trees into plain text that tests compare as whole strings, builds
 * the expected side from literal cells, and finds a table by name in a folder tree. The actual
 * side reads its rows through row_texts and the expected side writes them through row_line. Both
 * sides spell the cell separator and line end themselves, so a format change has to be made in
 * both.
 */
#include "tests/support/table_text.h"

#include "host/rdb.h"

std::vector<std::string> row_texts(const RDB_TABLE_OBJECT &table, int row)
{
    std::vector<std::string> cells;
    for (int column = 0; column < table.get_number_of_cells_in_row(row); ++column)
    {
        const RDB_TABLE_ELEMENT *element = table.get_element(row, column);
        // A null element becomes an empty cell, so the cells after it keep their column.
        cells.push_back(element ? element->get_string() : std::string());
    }
    return cells;
}

std::string table_text(const RDB_TABLE_OBJECT &table)
{
    std::string text = table.get_name() + "\n";
    for (int row = 0; row < table.get_number_of_rows(); ++row)
    {
        std::vector<std::string> cells = row_texts(table, row);
        // The separator goes before each cell but the first: a, b and c give "a | b | c".
        for (size_t i = 0; i < cells.size(); ++i)
            text += (i ? " | " : "") + cells[i];
        text += "\n";
    }
    if (!table.get_footer().empty())
        text += "Footer: " + table.get_footer() + "\n";
    return text;
}

static void outline(const RDB_FOLDER_OBJECT &folder, const std::string &indent, std::string &text)
{
    for (int i = 0; i < folder.get_number_of_objects(); ++i)
    {
        RDB_OBJECT *child = folder.get_object(i);
        RDB_FOLDER_OBJECT *subfolder = child->dynamic_cast_to_RDB_FOLDER_OBJECT();
        text += indent + child->get_name() + (subfolder ? "/" : "") + "\n";
        if (subfolder)
            outline(*subfolder, indent + "  ", text);
    }
}

std::string folder_outline(const RDB_FOLDER_OBJECT &folder)
{
    std::string text;
    outline(folder, "", text);
    return text;
}

std::string row_line(const std::vector<std::string> &cells)
{
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i)
        line += (i ? " | " : "") + cells[i];
    return line + "\n";
}

std::string expected_table(const std::string &title,
                           const std::vector<std::vector<std::string>> &rows)
{
    std::string text = title + "\n";
    for (const std::vector<std::string> &row : rows)
        text += row_line(row);
    return text;
}

const RDB_TABLE_OBJECT *find_table(const RDB_FOLDER_OBJECT &folder, const std::string &name)
{
    for (int i = 0; i < folder.get_number_of_objects(); ++i)
    {
        RDB_OBJECT *child = folder.get_object(i);
        // A sub-folder is searched to its end before its next sibling, and its own name is not
        // compared.
        if (RDB_FOLDER_OBJECT *sub = child->dynamic_cast_to_RDB_FOLDER_OBJECT())
        {
            if (const RDB_TABLE_OBJECT *found = find_table(*sub, name))
                return found;
        }
        else if (child->get_name() == name)
            return child->dynamic_cast_to_RDB_TABLE_OBJECT();
    }
    return nullptr;
}
