// The initial contents of one logical memory of the design (RAM or ROM):
// its instance name, depth, data width, address width and one value per
// address and bit. Exported: other compiler stages read and write the same
// records, so this header needs nothing but the standard library.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class HDB_INSTANCE_NAME;
// The compiler database's value of one memory bit, stored unchanged.
typedef int CDB_CAM_DATA_ENUM;

class RPT_LOGICAL_MEMORY
{
  public:
    // The name is not owned; it may be null and is then looked up by its id.
    explicit RPT_LOGICAL_MEMORY(HDB_INSTANCE_NAME *iname);
    ~RPT_LOGICAL_MEMORY();
    RPT_LOGICAL_MEMORY(const RPT_LOGICAL_MEMORY &) = delete;
    RPT_LOGICAL_MEMORY &operator=(const RPT_LOGICAL_MEMORY &) = delete;

    // Makes depth rows of width values, all 0. The sizes are fixed by the
    // first call: a later call with other sizes is an internal error, one
    // with the same sizes changes nothing.
    void allocate_memory_content(uint32_t width, uint32_t depth);

    // Reading or writing before the content is allocated, or outside its
    // sizes, is an internal error.
    CDB_CAM_DATA_ENUM get_value_at(uint32_t address, uint32_t bit_number) const;
    void set_value_at(uint32_t address, uint32_t bit_number, CDB_CAM_DATA_ENUM value);

    uint32_t get_depth() const { return m_depth; }
    uint32_t get_width() const { return m_data_width; }
    uint32_t get_address_width() const { return m_address_width; }
    void set_address_width(uint32_t address_width) { m_address_width = address_width; }

    // The name given, or else the one the name manager has for its id; may be null.
    HDB_INSTANCE_NAME *get_logical_iname();
    // The hierarchy path of get_logical_iname, or "NO_NAME" without a name.
    std::string get_logical_name();

  private:
    typedef std::vector<CDB_CAM_DATA_ENUM> ROW;

    // The row of an address, after the checks every access makes.
    ROW &checked_row(uint32_t address, uint32_t bit_number) const;

    HDB_INSTANCE_NAME *m_iname;
    uint32_t m_iname_id;
    // One row per address; null until allocated.
    std::unique_ptr<std::vector<std::unique_ptr<ROW>>> m_data;
    uint32_t m_address_width;
    uint32_t m_data_width;
    uint32_t m_depth;
};
