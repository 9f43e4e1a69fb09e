// The compiler utilities' RAM utility and the RAM slice record: per-atom RAM
// facts (port modes and address ranges, block types, the initial content and
// its view port) and the logical slice each data output carries. All of it is
// data of the design, held per atom id in the host model.
#pragma once

#include <bitset>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "host/cdb.h"
#include "host/ztl_bool_vector_sys.h"

typedef int CDB_RAM_PORT_ENUM;
typedef int CDB_RAM_FLAG_ENUM;
typedef int CDB_RAM_BLOCK_TYPE_ENUM;

constexpr CDB_RAM_PORT_ENUM CDB_RAM_PORT_A = 0;
constexpr CDB_RAM_PORT_ENUM CDB_RAM_PORT_B = 1;
constexpr CDB_RAM_FLAG_ENUM CDB_RAM_FLAG_ROM = 1;
constexpr CDB_RAM_FLAG_ENUM CDB_RAM_FLAG_INIT_CONTENT = 2;
constexpr CDB_RAM_BLOCK_TYPE_ENUM CDB_RAM_BLOCK_TYPE_AUTO = 3;
// Mode flags are numbered 0 to CDB_RAM_FLAG_COUNT - 1 (the read-during-write
// modes sit at 55, 75 and 76).
constexpr CDB_RAM_FLAG_ENUM CDB_RAM_FLAG_COUNT = 128;

// One slice of a logical RAM: the part of it that one data output holds.
class CDB_RAM_SLICE_INFO
{
  public:
    // The logical memory's instance name; may be null.
    HDB_INSTANCE_NAME *get_logical_name() const { return m_logical_name; }
    uint32_t get_logical_depth() const { return m_logical_depth; }
    uint32_t get_logical_width() const { return m_logical_width; }
    uint32_t get_first_address() const { return m_first_address; }
    uint32_t get_last_address() const { return m_last_address; }
    uint32_t get_bit_number() const { return m_bit_number; }
    const std::string &get_init_file_name() const { return m_init_file_name; }

    // Host side.
    void set_logical_name(HDB_INSTANCE_NAME *name) { m_logical_name = name; }
    void set_logical_size(uint32_t width, uint32_t depth)
    {
        m_logical_width = width;
        m_logical_depth = depth;
    }
    void set_address_range(uint32_t first, uint32_t last)
    {
        m_first_address = first;
        m_last_address = last;
    }
    void set_bit_number(uint32_t bit) { m_bit_number = bit; }
    void set_init_file_name(const std::string &name) { m_init_file_name = name; }

  private:
    HDB_INSTANCE_NAME *m_logical_name = nullptr;
    uint32_t m_logical_depth = 0;
    uint32_t m_logical_width = 0;
    uint32_t m_first_address = 0;
    uint32_t m_last_address = 0;
    uint32_t m_bit_number = 0;
    std::string m_init_file_name;
};

// Host side: what the design says about one port of a RAM atom.
struct HOST_RAM_PORT
{
    // Bit f set: the port has mode flag f. Takes a plain word for the low flags.
    std::bitset<CDB_RAM_FLAG_COUNT> flags;
    uint32_t first_address = 0;
    uint32_t last_address = 0;
    uint32_t data_width = 0;
};

// Host side: what the design says about one RAM atom.
struct HOST_RAM_ATOM
{
    HOST_RAM_PORT ports[2];
    CDB_RAM_BLOCK_TYPE_ENUM block_type = 0;
    CDB_RAM_BLOCK_TYPE_ENUM target_block_type = 0;
    CDB_RAM_PORT_ENUM content_view = CDB_RAM_PORT_A;
    // Bit b of address a of the view port at index a + b * depth.
    ZTL_BOOL_VECTOR content;
    // The slice of each output term, by (port type, index).
    std::map<std::pair<DB_OUTPUT_PORT_TYPE, int>, CDB_RAM_SLICE_INFO> slices;
};

class DEV_DEVICE;

// Every answer is the atom's record; an atom without one, or a port outside
// A and B, answers 0, false, an empty content or no slice.
class CUT_RAM_UTIL
{
  public:
    static bool ram_mode_is(const CDB_ATOM_NODE *atom, CDB_RAM_PORT_ENUM port,
                            CDB_RAM_FLAG_ENUM flag);
    static CDB_RAM_BLOCK_TYPE_ENUM get_block_type(const CDB_ATOM_NODE *atom);
    static CDB_RAM_BLOCK_TYPE_ENUM get_target_block_type(const CDB_ATOM_NODE *atom);
    // (host/cut_ram_rom.cpp) Whether the RAM is an intrinsic ROM of the
    // device (its contents are the device's, not the design's): the atom's
    // fact "ram_intrinsic_rom" is not 0.
    static bool is_intrinsic_rom(const CDB_ATOM_NODE *atom);
    // A location shared by every RAM atom of one physical block: the atom's
    // fact "ram_uid_location", else its location index (host/cut_ram_util.cpp).
    static uint32_t get_ram_uid_location(const DEV_DEVICE *device, const CDB_ATOM_NODE *atom);
    // The slice the output term carries, or null.
    static const CDB_RAM_SLICE_INFO *get_slice_info(const CDB_ATOM_NODE *atom,
                                                    const CDB_ATOM_OTERM *oterm);
    static const ZTL_BOOL_VECTOR &get_content(const CDB_ATOM_NODE *atom);
    static CDB_RAM_PORT_ENUM get_content_view(const CDB_ATOM_NODE *atom);
    static uint32_t get_first_address(const CDB_ATOM_NODE *atom, CDB_RAM_PORT_ENUM port);
    static uint32_t get_last_address(const CDB_ATOM_NODE *atom, CDB_RAM_PORT_ENUM port);
    static uint32_t get_data_width(const CDB_ATOM_NODE *atom, CDB_RAM_PORT_ENUM port);

    // Host side: the atom's record, or null.
    static const HOST_RAM_ATOM *find_ram_atom(const CDB_ATOM_NODE *atom);

    // (host/cut_lutram.cpp) The design count "cut_ram_util.family.<family>" is not 0.
    static bool family_uses_cut_ram_util(DEV_FAMILY_ENUM family);
    // (host/cut_lutram.cpp) The atom's fact "ram_mixed_port_feed_through_mode";
    // -1 (none) when not given.
    static int get_mixed_port_feed_through_mode(const CDB_ATOM_NODE *atom);
};
