/*
 * Implements the report tree: folders own child objects, tables own rows, and rows hold raw
 * pointers to cells that the table must delete itself. Rows and objects arrive as newly allocated
 * pointers and belong to the container once added. Lookups hand back plain pointers that last only
 * as long as their container keeps the item, and answer null, zero or false when nothing matches.
 */
#include "host/rdb.h"

#include <algorithm>

#include "host/hdb.h"

std::string RDB_TABLE_INT_ELEMENT::get_string() const
{
    return m_has_text ? m_text : std::to_string(m_value);
}

void RDB_TABLE_INT_ELEMENT::set_string_element_data(const std::string &text)
{
    // m_value is kept, so get_value still returns the old number while get_string shows the text
    // and is_numeric turns false.
    m_has_text = true;
    m_text = text;
}

std::string RDB_TABLE_INAME_ELEMENT::get_string() const
{
    // A text set later wins over the instance name; without either, the cell reads as empty.
    if (m_has_text)
        return m_text;
    return m_name ? m_name->get_short_hpath() : std::string();
}

void RDB_TABLE_INAME_ELEMENT::set_string_element_data(const std::string &text)
{
    m_has_text = true;
    m_text = text;
}

// ---- tables -----------------------------------------------------------------

void RDB_TABLE_OBJECT::delete_row(RDB_ROW *row)
{
    // The row is a vector of raw pointers, so destroying it would free the vector but not the
    // cells.
    for (RDB_TABLE_ELEMENT *element : *row)
        delete element;
    row->clear();
}

RDB_TABLE_OBJECT::~RDB_TABLE_OBJECT()
{
    // Must run before the member vector is destroyed, as the unique_ptrs free only the row
    // vectors.
    for (std::unique_ptr<RDB_ROW> &row : m_rows)
        delete_row(row.get());
}

void RDB_TABLE_OBJECT::add_row(RDB_ROW *row)
{
    if (row)
        m_rows.emplace_back(row);
}

void RDB_TABLE_OBJECT::add_row_to_top(RDB_ROW *row)
{
    // The new row becomes row 0, so it also decides what get_number_of_columns returns.
    if (row)
        m_rows.emplace(m_rows.begin(), row);
}

void RDB_TABLE_OBJECT::add_text_row(const std::vector<std::string> &texts)
{
    add_row(rdb_create_row(texts));
}

int RDB_TABLE_OBJECT::get_number_of_columns() const
{
    return m_rows.empty() ? 0 : static_cast<int>(m_rows.front()->size());
}

int RDB_TABLE_OBJECT::get_number_of_cells_in_row(int row) const
{
    // Rows may differ in length, so a caller walking the cells should use this count and not the
    // header's.
    if (row < 0 || row >= get_number_of_rows())
        return 0;
    return static_cast<int>(m_rows[static_cast<size_t>(row)]->size());
}

RDB_TABLE_ELEMENT *RDB_TABLE_OBJECT::get_element(int row, int column) const
{
    if (row < 0 || row >= get_number_of_rows() || column < 0)
        return nullptr;
    const RDB_ROW &cells = *m_rows[static_cast<size_t>(row)];
    // Checked against this row's own length: column 2 of a two-cell row gives null even if the
    // header has three cells.
    if (column >= static_cast<int>(cells.size()))
        return nullptr;
    return cells[static_cast<size_t>(column)];
}

void RDB_TABLE_OBJECT::remove_row()
{
    if (m_rows.empty())
        return;
    // Cells go first, because pop_back destroys the row that lists them.
    delete_row(m_rows.back().get());
    m_rows.pop_back();
}

RDB_ROW *RDB_TABLE_OBJECT::find_row(const std::string &label)
{
    // The search starts at row 0, so a header whose first cell equals the label is found too.
    // Empty rows and null first cells are skipped.
    for (std::unique_ptr<RDB_ROW> &row : m_rows)
        if (!row->empty() && row->front() && row->front()->get_string() == label)
            return row.get();
    return nullptr;
}

void RDB_CHART_TABLE_OBJECT::add_row(const std::string &label, int count)
{
    RDB_ROW *row = new RDB_ROW;
    row->push_back(new RDB_TABLE_STRING_ELEMENT(label));
    // An integer cell keeps the count numeric, where a text cell would report is_numeric as false.
    row->push_back(new RDB_TABLE_INT_ELEMENT(count));
    RDB_TABLE_OBJECT::add_row(row);
}

// Bits are stored word after word in one vector, all false at first. The depth is widened before
// multiplying, so that where size_t has 64 bits, 65536 words of 65536 bits do not wrap to 0 in
// 32-bit arithmetic.
RDB_MEMORY_OBJECT::RDB_MEMORY_OBJECT(std::string name, std::string title, uint32_t depth,
                                     uint32_t width, uint32_t address_width, MEM_SEGMENT *)
    : RDB_OBJECT(std::move(name)), m_title(std::move(title)), m_depth(depth), m_width(width),
      m_address_width(address_width), m_bits(static_cast<size_t>(depth) * width, false)
{
}

void RDB_MEMORY_OBJECT::set_value_at(uint32_t address, uint32_t bit, bool value)
{
    // Both limits matter: with width 8, address 2 and bit 3 map to index 19, but bit 8 of address
    // 2 would land on bit 0 of address 3.
    if (address < m_depth && bit < m_width)
        m_bits[static_cast<size_t>(address) * m_width + bit] = value;
}

bool RDB_MEMORY_OBJECT::get_value_at(uint32_t address, uint32_t bit) const
{
    if (address >= m_depth || bit >= m_width)
        return false;
    return m_bits[static_cast<size_t>(address) * m_width + bit];
}

// ---- folders ------------------------------------------------------------------

void RDB_FOLDER_OBJECT::add_object(RDB_OBJECT *object)
{
    if (object)
        m_children.emplace_back(object);
}

RDB_OBJECT *RDB_FOLDER_OBJECT::find_object(const std::string &name) const
{
    for (const std::unique_ptr<RDB_OBJECT> &child : m_children)
        if (child->get_name() == name)
            return child.get();
    return nullptr;
}

bool RDB_FOLDER_OBJECT::remove_object(RDB_OBJECT *object)
{
    // Compares addresses, not names, so of several children with one name exactly the given one is
    // found.
    auto it = std::find_if(m_children.begin(), m_children.end(),
                           [object](const std::unique_ptr<RDB_OBJECT> &c) { return c.get() == object; });
    if (it == m_children.end())
        return false;
    // Erasing the unique_ptr deletes the object, so the caller's pointer is dangling after a true
    // result.
    m_children.erase(it);
    return true;
}

bool RDB_FOLDER_OBJECT::move_object_to_end(RDB_OBJECT *object)
{
    auto it = std::find_if(m_children.begin(), m_children.end(),
                           [object](const std::unique_ptr<RDB_OBJECT> &c) { return c.get() == object; });
    if (it == m_children.end())
        return false;
    // Shifts the later children forward by one and keeps their order: moving B in A, B, C, D gives
    // A, C, D, B. Ownership does not change.
    std::rotate(it, it + 1, m_children.end());
    return true;
}

RDB_OBJECT *RDB_FOLDER_OBJECT::get_object(int index) const
{
    if (index < 0 || index >= get_number_of_objects())
        return nullptr;
    return m_children[static_cast<size_t>(index)].get();
}

// m_current reads m_root, which works because m_root is declared first and so is initialized
// first.
RDB_REPORT::RDB_REPORT() : m_root(new RDB_FOLDER_OBJECT("")), m_current(m_root.get()) {}

void RDB_REPORT::set_current_folder(RDB_FOLDER_OBJECT *folder)
{
    // The pointer is not owned, so a folder must not be deleted while it is the current one.
    m_current = folder ? folder : m_root.get();
}

RDB_FOLDER_OBJECT *rdb_get_folder_by_name(RDB_FOLDER_OBJECT *parent, const std::string &name,
                                          bool create)
{
    if (!parent)
        return nullptr;
    for (int i = 0; i < parent->get_number_of_objects(); ++i)
    {
        RDB_OBJECT *child = parent->get_object(i);
        // Children that are not folders are passed over, so a table of the same name neither
        // matches nor stops a folder from being created beside it. find_object, in contrast,
        // returns the first child of any kind.
        RDB_FOLDER_OBJECT *folder = child->dynamic_cast_to_RDB_FOLDER_OBJECT();
        if (folder && child->get_name() == name)
            return folder;
    }
    if (!create)
        return nullptr;
    RDB_FOLDER_OBJECT *folder = new RDB_FOLDER_OBJECT(name);
    parent->add_object(folder);
    return folder;
}

bool rdb_object_exists_in_folder(const RDB_FOLDER_OBJECT *folder, const RDB_OBJECT *object)
{
    // Compares by name only: the object itself need not be in the folder, and a child of another
    // kind counts as well.
    return folder && object && folder->find_object(object->get_name()) != nullptr;
}

RDB_TABLE_OBJECT *rdb_create_table(const std::string &name) { return new RDB_TABLE_OBJECT(name); }

RDB_ROW *rdb_create_row(const std::vector<std::string> &texts)
{
    RDB_ROW *row = new RDB_ROW;
    row->reserve(texts.size());
    for (const std::string &text : texts)
        row->push_back(new RDB_TABLE_STRING_ELEMENT(text));
    return row;
}
