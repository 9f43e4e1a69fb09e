// Collects the cells of one table row of mixed kinds (text, integer,
// instance name) and hands the whole row to a table in one step. A row that
// is never handed over is deleted with the utility, so an abandoned row
// leaks nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/rdb.h"

class HDB_INSTANCE_NAME;

class RPT_TABLE_ROW_UTILITY
{
  public:
    RPT_TABLE_ROW_UTILITY();
    virtual ~RPT_TABLE_ROW_UTILITY();
    RPT_TABLE_ROW_UTILITY(const RPT_TABLE_ROW_UTILITY &) = delete;
    RPT_TABLE_ROW_UTILITY &operator=(const RPT_TABLE_ROW_UTILITY &) = delete;

    // Appends the cell and takes it over; a null cell is an internal error.
    void add_element(RDB_TABLE_ELEMENT *element);
    // Appends each cell in order and takes them all over, also when one of
    // them is null (an internal error, raised after the others are freed).
    void add_elements(const std::vector<RDB_TABLE_ELEMENT *> &elements);
    // A text cell; the C text must not be null.
    void add_string(const char *text);
    void add_string(const std::string &text);
    void add_int(int32_t value);
    void add_iname(const HDB_INSTANCE_NAME *iname);
    // One text cell per entry of texts[0 .. count - 1], in order.
    void add_strings(int count, const char *const *texts);

    // Hands the cells collected so far to the table as one row; the next
    // cell starts a new row. Nothing is added when nothing was collected.
    void add_row_to_table(RDB_TABLE_OBJECT *table);
    // Deletes the cells collected so far.
    void clear();

  private:
    // Null until the first cell and again after the row is handed over; the
    // cells it points to are owned too.
    std::unique_ptr<RDB_ROW> m_elements;
};
