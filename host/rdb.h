// Report database: the report tree of folders, tables, charts, embedded
// objects and memory-content objects. Every container owns its children;
// a table owns its rows and a row owns its cells. Pointers handed out are
// non-owning unless a method says it takes ownership.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/rdb_text.h"

class HDB_INSTANCE_NAME;
class RDB_TABLE_OBJECT;
class RDB_FOLDER_OBJECT;

// Colour of a cell; the numbers are the report database's own.
typedef int RDB_COLOR_NAME;

// Object kinds returned by RDB_OBJECT::get_type. Only 3 (a table) is relied on
// by callers; every other kind has a value of its own.
enum RDB_OBJECT_TYPE_ENUM
{
    RDB_OBJECT_TYPE_FOLDER = 1,
    RDB_OBJECT_TYPE_TABLE = 3,
    RDB_OBJECT_TYPE_CHART = 4,
    RDB_OBJECT_TYPE_EMBEDDED = 5,
    RDB_OBJECT_TYPE_MEMORY = 6,
};

class RDB_OBJECT
{
public:
    explicit RDB_OBJECT(std::string name) : m_name(std::move(name)) {}
    virtual ~RDB_OBJECT() = default;
    RDB_OBJECT(const RDB_OBJECT &) = delete;
    RDB_OBJECT &operator=(const RDB_OBJECT &) = delete;

    virtual int get_type() const = 0;
    virtual RDB_TABLE_OBJECT *dynamic_cast_to_RDB_TABLE_OBJECT() { return nullptr; }
    virtual RDB_FOLDER_OBJECT *dynamic_cast_to_RDB_FOLDER_OBJECT() { return nullptr; }

    const std::string &get_name() const { return m_name; }
    void set_name(const std::string &name) { m_name = name; }
    const std::string &get_footer() const { return m_footer; }
    void set_footer(const std::string &footer) { m_footer = footer; }
    const std::string &get_header() const { return m_header; }
    void set_header(const std::string &header) { m_header = header; }
    const std::string &get_creator_module() const { return m_creator_module; }
    void set_creator_module(const std::string &module) { m_creator_module = module; }

private:
    std::string m_name;
    std::string m_footer;
    std::string m_header;
    std::string m_creator_module;
};

// ---- cells ----------------------------------------------------------------

class RDB_TABLE_ELEMENT
{
public:
    virtual ~RDB_TABLE_ELEMENT() = default;
    virtual std::string get_string() const = 0;
    // Replaces the cell's content with a text (an integer cell then shows it).
    virtual void set_string_element_data(const std::string &text) = 0;
    virtual bool is_numeric() const { return false; }

    RDB_COLOR_NAME get_foreground() const { return m_foreground; }
    void set_foreground(RDB_COLOR_NAME color) { m_foreground = color; }
    RDB_COLOR_NAME get_background() const { return m_background; }
    void set_background(RDB_COLOR_NAME color) { m_background = color; }

private:
    RDB_COLOR_NAME m_foreground = 0;
    RDB_COLOR_NAME m_background = 0;
};

class RDB_TABLE_STRING_ELEMENT : public RDB_TABLE_ELEMENT
{
public:
    explicit RDB_TABLE_STRING_ELEMENT(std::string text) : m_text(std::move(text)) {}
    std::string get_string() const override { return m_text; }
    void set_string_element_data(const std::string &text) override { m_text = text; }

private:
    std::string m_text;
};

class RDB_TABLE_INT_ELEMENT : public RDB_TABLE_ELEMENT
{
public:
    explicit RDB_TABLE_INT_ELEMENT(int32_t value) : m_value(value) {}
    std::string get_string() const override;
    void set_string_element_data(const std::string &text) override;
    bool is_numeric() const override { return !m_has_text; }
    int32_t get_value() const { return m_value; }

private:
    int32_t m_value;
    bool m_has_text = false;
    std::string m_text;
};

class RDB_TABLE_INAME_ELEMENT : public RDB_TABLE_ELEMENT
{
public:
    explicit RDB_TABLE_INAME_ELEMENT(const HDB_INSTANCE_NAME *name) : m_name(name) {}
    std::string get_string() const override;
    void set_string_element_data(const std::string &text) override;
    const HDB_INSTANCE_NAME *get_instance_name() const { return m_name; }

private:
    const HDB_INSTANCE_NAME *m_name;
    bool m_has_text = false;
    std::string m_text;
};

// A row as handed to add_row: a newly allocated vector of newly allocated cells.
typedef std::vector<RDB_TABLE_ELEMENT *> RDB_ROW;

// End marker of add_string_row's argument list.
struct RDB_ROW_END_MARKER
{
};
constexpr RDB_ROW_END_MARKER RDB_ROW_END{};

// ---- tables -----------------------------------------------------------------

class RDB_TABLE_OBJECT : public RDB_OBJECT
{
public:
    explicit RDB_TABLE_OBJECT(std::string name) : RDB_OBJECT(std::move(name)) {}
    ~RDB_TABLE_OBJECT() override;

    int get_type() const override { return RDB_OBJECT_TYPE_TABLE; }
    RDB_TABLE_OBJECT *dynamic_cast_to_RDB_TABLE_OBJECT() override { return this; }

    // Takes the row vector and its cells over; a null row is ignored.
    void add_row(RDB_ROW *row);
    void add_row_to_top(RDB_ROW *row);

    // add_string_row("a", "b", RDB_ROW_END): a row of text cells.
    template <typename... TEXTS> void add_string_row(const TEXTS &...texts)
    {
        std::vector<std::string> cells;
        collect_texts(cells, texts...);
        add_text_row(cells);
    }
    void add_text_row(const std::vector<std::string> &texts);

    int get_number_of_rows() const { return static_cast<int>(m_rows.size()); }
    // The cell count of row 0 (the header); 0 for a table without rows.
    int get_number_of_columns() const;
    int get_number_of_cells_in_row(int row) const;
    // The cell at (row, column), or null outside the table.
    RDB_TABLE_ELEMENT *get_element(int row, int column) const;
    // Removes the last row, the header too when it is the only one.
    void remove_row();
    // The first row whose first cell reads the label, or null.
    RDB_ROW *find_row(const std::string &label);
    const std::vector<std::unique_ptr<RDB_ROW>> &get_rows() const { return m_rows; }

private:
    static void collect_texts(std::vector<std::string> &) {}
    static void collect_texts(std::vector<std::string> &, const RDB_ROW_END_MARKER &) {}
    template <typename FIRST, typename... REST>
    static void collect_texts(std::vector<std::string> &cells, const FIRST &first,
                              const REST &...rest)
    {
        cells.emplace_back(first);
        collect_texts(cells, rest...);
    }
    static void delete_row(RDB_ROW *row);

    std::vector<std::unique_ptr<RDB_ROW>> m_rows;
};

// A bar chart: row 0 the header (axis titles), then one (label, count) row per bar.
class RDB_CHART_TABLE_OBJECT : public RDB_TABLE_OBJECT
{
public:
    RDB_CHART_TABLE_OBJECT(std::string name, int bar_count)
        : RDB_TABLE_OBJECT(std::move(name)), m_bar_count(bar_count)
    {
    }
    int get_type() const override { return RDB_OBJECT_TYPE_CHART; }
    using RDB_TABLE_OBJECT::add_row;
    void add_row(const std::string &label, int count);
    int get_bar_count() const { return m_bar_count; }

private:
    int m_bar_count;
};

// An embedded file object: 7 is the pin-out file, 6 the equations file.
class RDB_EMBEDDED_OBJECT : public RDB_OBJECT
{
public:
    RDB_EMBEDDED_OBJECT(std::string name, int embedded_type)
        : RDB_OBJECT(std::move(name)), m_embedded_type(embedded_type)
    {
    }
    int get_type() const override { return RDB_OBJECT_TYPE_EMBEDDED; }
    int get_embedded_type() const { return m_embedded_type; }
    void set_info_str(const std::string &info) { m_info = info; }
    const std::string &get_info_str() const { return m_info; }

private:
    int m_embedded_type;
    std::string m_info;
};

class MEM_SEGMENT;

// A memory-content panel: depth words of width bits each.
class RDB_MEMORY_OBJECT : public RDB_OBJECT
{
public:
    RDB_MEMORY_OBJECT(std::string name, std::string title, uint32_t depth, uint32_t width,
                      uint32_t address_width, MEM_SEGMENT *segment = nullptr);
    int get_type() const override { return RDB_OBJECT_TYPE_MEMORY; }
    const std::string &get_title() const { return m_title; }
    uint32_t get_depth() const { return m_depth; }
    uint32_t get_width() const { return m_width; }
    uint32_t get_address_width() const { return m_address_width; }
    // Out-of-range addresses or bits are ignored (read as false).
    void set_value_at(uint32_t address, uint32_t bit, bool value);
    bool get_value_at(uint32_t address, uint32_t bit) const;

private:
    std::string m_title;
    uint32_t m_depth;
    uint32_t m_width;
    uint32_t m_address_width;
    std::vector<bool> m_bits;
};

// ---- folders and the report -----------------------------------------------

class RDB_FOLDER_OBJECT : public RDB_OBJECT
{
public:
    explicit RDB_FOLDER_OBJECT(std::string name) : RDB_OBJECT(std::move(name)) {}
    int get_type() const override { return RDB_OBJECT_TYPE_FOLDER; }
    RDB_FOLDER_OBJECT *dynamic_cast_to_RDB_FOLDER_OBJECT() override { return this; }

    // Appends the object; the folder owns it from then on. Null is ignored.
    void add_object(RDB_OBJECT *object);
    // The first child whose name equals the text exactly, or null.
    RDB_OBJECT *find_object(const std::string &name) const;
    // Unlinks and deletes the child; false when it is not a child.
    bool remove_object(RDB_OBJECT *object);
    // Moves a child to the end of the folder's order; false when not a child.
    bool move_object_to_end(RDB_OBJECT *object);

    int get_number_of_objects() const { return static_cast<int>(m_children.size()); }
    RDB_OBJECT *get_object(int index) const;

private:
    std::vector<std::unique_ptr<RDB_OBJECT>> m_children;
};

class RDB_REPORT
{
public:
    RDB_REPORT();
    RDB_FOLDER_OBJECT *get_current_folder() const { return m_current; }
    RDB_FOLDER_OBJECT *get_root_folder() const { return m_root.get(); }
    // Host side: makes a folder of the root the current one (null: the root).
    void set_current_folder(RDB_FOLDER_OBJECT *folder);

private:
    std::unique_ptr<RDB_FOLDER_OBJECT> m_root;
    RDB_FOLDER_OBJECT *m_current;
};

// The subfolder of that name; with create, a new empty one appended when absent.
RDB_FOLDER_OBJECT *rdb_get_folder_by_name(RDB_FOLDER_OBJECT *parent, const std::string &name,
                                          bool create);
// True when the folder holds an object of the same name as the given one.
bool rdb_object_exists_in_folder(const RDB_FOLDER_OBJECT *folder, const RDB_OBJECT *object);
// A new, empty table owned by the caller.
RDB_TABLE_OBJECT *rdb_create_table(const std::string &name);
// A new row of text cells owned by the caller until add_row takes it.
RDB_ROW *rdb_create_row(const std::vector<std::string> &texts);
