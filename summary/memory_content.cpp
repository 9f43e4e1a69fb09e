// Memory content panels: the RAM atoms' initial contents gathered into one
// record per logical memory, and one memory panel per record.
#include "summary/memory_content.h"

#include <string>
#include <vector>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_debug.h"
#include "host/cut_ram_util.h"
#include "host/gen.h"
#include "host/hdb.h"
#include "host/rdb.h"
#include "host/ztl_bool_vector_sys.h"

// Port A data output of a RAM atom.
static const DB_OUTPUT_PORT_TYPE RAM_PORT_A_DATA_OUT = 41;
static const char *const DUMMY_SLICE_MARKER = "FITTER_CREATED_DUMMY_SLICE";

uint32_t rpt_memory_address_width(uint32_t depth)
{
    if (depth == 1)
        return 1;
    uint32_t width = 0;
    while (width < 32 && (uint64_t(1) << width) < depth)
        ++width;
    return width;
}

// The content re-ordered from bit-major (bit b of address a at a + b * depth)
// to address-major (at a * width + b), with the same length. A position whose
// bit-major source lies outside the content is marked as not defined, so that
// a content shorter than depth * width never reads as cleared bits.
struct ADDRESS_MAJOR_CONTENT
{
    ZTL_BOOL_VECTOR bits;
    ZTL_BOOL_VECTOR defined;
};

static ADDRESS_MAJOR_CONTENT make_address_major(const ZTL_BOOL_VECTOR &content, uint32_t depth,
                                                uint32_t width)
{
    ADDRESS_MAJOR_CONTENT result{ZTL_BOOL_VECTOR(content.size(), false),
                                 ZTL_BOOL_VECTOR(content.size(), false)};
    uint64_t index = 0;
    for (uint32_t address = 0; address < depth && index < content.size(); ++address)
    {
        for (uint32_t bit = 0; bit < width && index < content.size(); ++bit, ++index)
        {
            const uint64_t source = uint64_t(address) + uint64_t(bit) * depth;
            if (source >= content.size())
                continue;
            result.bits.set(static_cast<uint32_t>(index),
                            content.get(static_cast<uint32_t>(source)));
            result.defined.set(static_cast<uint32_t>(index), true);
        }
    }
    return result;
}

// Whether the marker occurs in the short path after its first character.
static bool is_dummy_slice(const std::string &short_path)
{
    const std::string::size_type position = short_path.find(DUMMY_SLICE_MARKER);
    return position != std::string::npos && position > 0;
}

RPT_LOGICAL_MEMORY *RPT_COLLECTOR::find_or_create_logical_memory(HDB_INSTANCE_NAME *iname,
                                                                 bool create)
{
    for (const std::unique_ptr<RPT_LOGICAL_MEMORY> &memory : m_memory_list)
        if (memory->get_logical_iname() == iname)
            return memory.get();
    if (!create)
        return nullptr;
    auto logical_memory = std::make_unique<RPT_LOGICAL_MEMORY>(iname);
    RPT_ASSERT(logical_memory != 0);
    m_memory_list.push_back(std::move(logical_memory));
    return m_memory_list.back().get();
}

// Writes the pieces that the atom's port A data outputs carry.
static void collect_atom_slices(RPT_COLLECTOR &collector, const CDB_ATOM_NODE *ram_atom,
                                const ADDRESS_MAJOR_CONTENT &content)
{
    const uint32_t port_a_width = CUT_RAM_UTIL::get_data_width(ram_atom, CDB_RAM_PORT_A);
    for (const CDB_ATOM_OTERM *oterm : ram_atom->get_oterms())
    {
        if (!oterm || !oterm->is_used_as(RAM_PORT_A_DATA_OUT))
            continue;
        const CDB_RAM_SLICE_INFO *slice = CUT_RAM_UTIL::get_slice_info(ram_atom, oterm);
        HDB_INSTANCE_NAME *logical_ram_name = slice ? slice->get_logical_name() : nullptr;
        RPT_ASSERT(logical_ram_name);
        if (is_dummy_slice(logical_ram_name->get_short_hpath()))
            continue;

        const uint32_t logical_width = slice->get_logical_width();
        const uint32_t logical_depth = slice->get_logical_depth();
        RPT_LOGICAL_MEMORY *logical_memory =
            collector.find_or_create_logical_memory(logical_ram_name, true);
        logical_memory->allocate_memory_content(logical_width, logical_depth);
        logical_memory->set_address_width(rpt_memory_address_width(logical_depth));

        // An output without a literal index names no bit of the content, and
        // an index past the content names none either: such bits are left
        // unwritten rather than shown as cleared.
        if (oterm->get_literal_index() < 0)
        {
            rpt_debug_message("Memory content of %s has no literal index",
                              logical_ram_name->get_short_hpath().c_str());
            continue;
        }
        int64_t index = oterm->get_literal_index();
        const uint32_t bit_number = slice->get_bit_number();
        for (uint64_t address = slice->get_first_address(); address <= slice->get_last_address();
             ++address, index += port_a_width)
        {
            if (index < 0 || index >= int64_t(content.bits.size()) ||
                !content.defined.get(static_cast<uint32_t>(index)))
            {
                rpt_debug_message("Memory content bit %lld of %s is outside the RAM content",
                                  static_cast<long long>(index),
                                  logical_ram_name->get_short_hpath().c_str());
                continue;
            }
            logical_memory->set_value_at(static_cast<uint32_t>(address), bit_number,
                                         content.bits.get(static_cast<uint32_t>(index))
                                             ? RPT_MEMORY_BIT_SET
                                             : RPT_MEMORY_BIT_CLEAR);
        }
    }
}

void RPT_COLLECTOR::collect_memory_init_contents()
{
    rpt_debug_message("Begin RAM initilization content collection");
    if (!m_atom_netlist)
        return;
    for (CDB_ATOM_NETLIST::NODE_ITERATOR it = m_atom_netlist->begin_node_list();
         it != m_atom_netlist->end_node_list(); ++it)
    {
        const CDB_ATOM_NODE *cur_atom = *it;
        RPT_ASSERT(cur_atom != NULL);
        if (!cur_atom->is_ram())
            continue;
        const HDB_INSTANCE_NAME *ram_atom_name = cur_atom->get_instance_name();
        RPT_ASSERT(ram_atom_name != 0);
        if (ram_atom_name->is_from_encrypted_file() ||
            ram_atom_name->is_from_encrypted_dunmere_ip())
            continue;
        if (!CUT_RAM_UTIL::ram_mode_is(cur_atom, CDB_RAM_PORT_A, CDB_RAM_FLAG_INIT_CONTENT) &&
            !CUT_RAM_UTIL::ram_mode_is(cur_atom, CDB_RAM_PORT_A, CDB_RAM_FLAG_ROM))
            continue;

        const ZTL_BOOL_VECTOR content = CUT_RAM_UTIL::get_content(cur_atom);
        if (content.empty())
            continue;
        const CDB_RAM_PORT_ENUM view = CUT_RAM_UTIL::get_content_view(cur_atom);
        const uint32_t first = CUT_RAM_UTIL::get_first_address(cur_atom, view);
        const uint32_t last = CUT_RAM_UTIL::get_last_address(cur_atom, view);
        const uint32_t depth = last >= first ? last - first + 1 : 0;
        const uint32_t width = CUT_RAM_UTIL::get_data_width(cur_atom, view);
        collect_atom_slices(*this, cur_atom, make_address_major(content, depth, width));
    }
}

void RPT_COLLECTOR::fill_memory_object(RPT_LOGICAL_MEMORY *logical_memory,
                                       RDB_MEMORY_OBJECT *logical_memory_object, uint32_t depth,
                                       uint32_t width)
{
    RPT_ASSERT(logical_memory != 0);
    RPT_ASSERT(logical_memory_object != 0);
    // The panel holds bits: only a bit read as set shows as 1; a clear bit
    // and one no slice wrote both show as 0.
    for (uint32_t address = 0; address < depth; ++address)
        for (uint32_t bit = 0; bit < width; ++bit)
            logical_memory_object->set_value_at(
                address, bit, logical_memory->get_value_at(address, bit) == RPT_MEMORY_BIT_SET);
}

std::vector<std::unique_ptr<RDB_MEMORY_OBJECT>> RPT_COLLECTOR::collect_memory_content_panels()
{
    std::vector<std::unique_ptr<RDB_MEMORY_OBJECT>> panels;
    if (m_memory_list.empty())
    {
        rpt_debug_message("No!! m_memory_list is empty.");
        return panels;
    }
    for (const std::unique_ptr<RPT_LOGICAL_MEMORY> &logical_memory : m_memory_list)
    {
        const std::string name = logical_memory->get_logical_name();
        auto logical_memory_object = std::make_unique<RDB_MEMORY_OBJECT>(
            name, name, logical_memory->get_depth(), logical_memory->get_width(),
            logical_memory->get_address_width(), MEM_MANAGER::get_default_segment());
        RPT_ASSERT(logical_memory_object != 0);
        fill_memory_object(logical_memory.get(), logical_memory_object.get(),
                           logical_memory->get_depth(), logical_memory->get_width());
        panels.push_back(std::move(logical_memory_object));
    }
    return panels;
}
