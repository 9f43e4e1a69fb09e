// Row and table builders. A row or table under construction is owned by a
// guard until it is handed out, so an internal error part-way frees it.
// The sort orders keys read once per row with a stable sort.
#include "collector/rpt_table_builders.h"

#include <algorithm>
#include <memory>
#include <new>

#include "collector/rpt_assert.h"
#include "collector/rpt_atom_queries.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_format.h"
#include "collector/rpt_module_statics.h"
#include "host/dev.h"
#include "host/rdb_text.h"

namespace
{
// A row under construction. It deletes its cells unless it was handed out,
// so an internal error in the middle of a row leaks nothing.
class PENDING_ROW
{
  public:
    PENDING_ROW(RDB_ROW *row, size_t cell_count) : m_row(row) { m_row->reserve(cell_count); }
    ~PENDING_ROW()
    {
        if (m_row)
            for (RDB_TABLE_ELEMENT *element : *m_row)
                delete element;
    }
    PENDING_ROW(const PENDING_ROW &) = delete;
    PENDING_ROW &operator=(const PENDING_ROW &) = delete;

    RDB_TABLE_ELEMENT *add_text(const std::string &text)
    {
        RDB_TABLE_ELEMENT *e = new (std::nothrow) RDB_TABLE_STRING_ELEMENT(text);
        RPT_ASSERT(e != NULL);
        // The capacity was reserved up front, so the append cannot throw.
        m_row->push_back(e);
        return e;
    }
    RDB_ROW *release() { return m_row.release(); }

  private:
    std::unique_ptr<RDB_ROW> m_row;
};

// Depth of the sorts in progress; see SORT_COLUMN_SCOPE.
int s_sort_depth = 0;

// Holds s_col_number on the column of the sort in progress. A sort started
// while another one runs (reading a cell would have to re-enter the sort)
// hands the outer sort its column back when it ends, so the outer one goes
// on with its own column; the outermost sort leaves its column behind.
class SORT_COLUMN_SCOPE
{
  public:
    explicit SORT_COLUMN_SCOPE(int32_t column)
        : m_outer_column(s_col_number), m_nested(s_sort_depth > 0)
    {
        ++s_sort_depth;
        s_col_number = column;
    }
    ~SORT_COLUMN_SCOPE()
    {
        --s_sort_depth;
        if (m_nested)
            s_col_number = m_outer_column;
    }
    SORT_COLUMN_SCOPE(const SORT_COLUMN_SCOPE &) = delete;
    SORT_COLUMN_SCOPE &operator=(const SORT_COLUMN_SCOPE &) = delete;

  private:
    int32_t m_outer_column;
    bool m_nested;
};

struct SORT_KEY
{
    std::string text;
    size_t row_index;
};
} // namespace

static RDB_ROW *new_row()
{
    RDB_ROW *row = new (std::nothrow) RDB_ROW;
    RPT_ASSERT(row != NULL);
    return row;
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::create_table(const std::string &name)
{
    RDB_TABLE_OBJECT *table_object = new (std::nothrow) RDB_TABLE_OBJECT(name);
    RPT_ASSERT(table_object != NULL);
    return table_object;
}

RDB_CHART_TABLE_OBJECT *RPT_COLLECTOR::create_chart_table(const std::string &name,
                                                          const std::string &first_header,
                                                          const std::string &second_header,
                                                          int bar_count)
{
    RDB_CHART_TABLE_OBJECT *chart = new (std::nothrow) RDB_CHART_TABLE_OBJECT(name, bar_count);
    RPT_ASSERT(chart != NULL);
    std::unique_ptr<RDB_CHART_TABLE_OBJECT> owner(chart);
    owner->add_string_row(first_header, second_header, RDB_ROW_END);
    return owner.release();
}

RDB_ROW *make_two_column_row(const std::string &label, const std::string &value)
{
    PENDING_ROW row(new_row(), 2);
    row.add_text(label);
    row.add_text(value);
    return row.release();
}

RDB_ROW *make_string_row(const std::vector<std::string> &texts)
{
    PENDING_ROW row(new_row(), texts.size());
    for (const std::string &text : texts)
        row.add_text(text);
    return row.release();
}

RDB_ROW *make_colored_string_row(const std::vector<std::string> &texts,
                                 const std::vector<RPT_COLOR_PAIR> &colors)
{
    // Checked before any cell is made: a mismatch means the caller lost
    // track of its columns, and no half-coloured row should exist.
    if (texts.size() != colors.size())
        RPT_INTERNAL_ERROR("String vec & color vec size mismatch");
    PENDING_ROW row(new_row(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i)
    {
        RDB_TABLE_ELEMENT *element = row.add_text(texts[i]);
        element->set_foreground(colors[i].first);
        element->set_background(colors[i].second);
    }
    return row.release();
}

RDB_ROW *make_blank_row()
{
    return make_two_column_row(" ", " ");
}

RDB_ROW *make_count_row(const std::string &label, int64_t count, int radix)
{
    return make_two_column_row(label, format_count_with_separators(count, radix));
}

std::string get_device_element_name(DEV_ELEMENT_ENUM element)
{
    const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    const DEV_BASIC_INFO *basic_info = device ? device->get_basic_info() : nullptr;
    if (!basic_info)
        return std::string();
    const DEV_ELEMENT_DESC *desc = basic_info->get_element_by_enum(element);
    if (desc)
    {
        // Datum 2 is the name shown to users; datum 0 is the element's own
        // name, used when the device gives no display name.
        if (desc->is_valid_string_enum(DEV_ELEMENT_DESC_STRING_NAME))
            return desc->get_string_data(DEV_ELEMENT_DESC_STRING_NAME);
        if (desc->is_valid_string_enum(0))
            return desc->get_string_data(0);
    }
    return "<name not available>";
}

std::string RPT_COLLECTOR::get_yes_no_text(const CDB_ATOM_NODE *atom)
{
    return node_has_output_of_kind(atom) ? RDB_YES : RDB_NO;
}

// The text of the sort column in one row.
static std::string sort_text(const RDB_ROW *row1)
{
    RPT_ASSERT(row1 != NULL);
    if (!(s_col_number >= 0 && static_cast<size_t>(s_col_number) < row1->size()))
        RPT_INTERNAL_ERROR(
            "s_col_number >= 0 && s_col_number < row1->size() && s_col_number < row2->size()");
    const RDB_TABLE_ELEMENT *element = (*row1)[static_cast<size_t>(s_col_number)];
    return element ? element->get_string() : std::string();
}

void sort_table_by_column(RDB_TABLE_OBJECT *table, const std::string &column_text)
{
    RPT_ASSERT(table != NULL);
    const std::vector<std::unique_ptr<RDB_ROW>> &rows = table->get_rows();
    const RDB_ROW *row = rows.empty() ? nullptr : rows.front().get();
    RPT_ASSERT(row != NULL);

    int32_t column = -1;
    for (size_t i = 0; i < row->size() && column < 0; ++i)
    {
        const RDB_TABLE_ELEMENT *row_element = (*row)[i];
        RPT_ASSERT(row_element != NULL);
        if (row_element->get_string() == column_text)
            column = static_cast<int32_t>(i);
    }
    if (column < 0)
        RPT_INTERNAL_ERROR("Column to sort by not found");

    SORT_COLUMN_SCOPE scope(column);
    // With fewer than two rows below the header nothing is compared.
    if (rows.size() < 3)
        return;

    // Each row's text is read once; the stable sort then orders the keys, so
    // rows with equal texts keep the order in which they were added.
    std::vector<SORT_KEY> keys;
    keys.reserve(rows.size() - 1);
    for (size_t r = 1; r < rows.size(); ++r)
        keys.push_back(SORT_KEY{sort_text(rows[r].get()), r});
    std::stable_sort(keys.begin(), keys.end(),
                     [](const SORT_KEY &a, const SORT_KEY &b) { return a.text < b.text; });

    // The row vectors' contents move into the new order; the table keeps
    // owning every row and cell throughout, and nothing below can throw
    // once the buffer is reserved.
    std::vector<RDB_ROW> sorted;
    sorted.reserve(keys.size());
    for (const SORT_KEY &key : keys)
        sorted.push_back(std::move(*rows[key.row_index]));
    for (size_t i = 0; i < sorted.size(); ++i)
        *rows[i + 1] = std::move(sorted[i]);
}

RDB_TABLE_OBJECT *transpose_table(const RDB_TABLE_OBJECT *table)
{
    RPT_ASSERT(table != NULL);
    RDB_TABLE_OBJECT *new_table = rdb_create_table(table->get_name());
    RPT_ASSERT(new_table != NULL);
    std::unique_ptr<RDB_TABLE_OBJECT> owner(new_table);

    // The given table is read in place, one column at a time, so it may have
    // any number of rows and columns. A missing cell counts as empty.
    const int row_count = table->get_number_of_rows();
    for (int column = 0;; ++column)
    {
        const RDB_TABLE_ELEMENT *header = table->get_element(0, column);
        if (!header || header->get_string().empty())
            break;
        std::vector<std::string> texts;
        std::vector<RPT_COLOR_PAIR> colors;
        for (int r = 0; r < row_count; ++r)
        {
            const RDB_TABLE_ELEMENT *cell = table->get_element(r, column);
            std::string text = cell ? cell->get_string() : std::string();
            if (text.empty())
                break;
            texts.push_back(std::move(text));
            colors.emplace_back(cell->get_foreground(), cell->get_background());
        }
        owner->add_row(make_colored_string_row(texts, colors));
    }
    return owner.release();
}
