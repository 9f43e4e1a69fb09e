/*
 * Answers counting and fact queries over the atom netlist and writes that netlist out as text. A
 * number the design gives in utility_counts takes precedence over one derived from the netlist or
 * the device, while the per-atom checks read facts of the atom and answer false for null. The dump
 * depends on its order of steps: check the target directory, fill a temporary file, then commit or
 * discard it. A file-wide counter tracks the I/O utilities alive.
 */
#include "host/cut.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "host/dev.h"
#include "host/host_model.h"

const char *const CUT_FACT_ROUTER_CREATED_WIRE = "router_created_wire";
const char *const CUT_FACT_CLKBUF_USES_CLKSELECT = "clkbuf_uses_clkselect";

// A count the design gives for the utilities, when it gives one.
static bool find_design_count(const std::string &name, int &count)
{
    // On a miss count stays untouched, so callers must test the result, not the number: a given 0
    // is a hit.
    const std::map<std::string, int64_t> &counts = host_model().utility_counts;
    auto it = counts.find(name);
    if (it == counts.end())
        return false;
    count = static_cast<int>(it->second);
    return true;
}

// ---- counting -------------------------------------------------------------------

std::string CUT_ATOM_COUNTER::override_name(DEV_ELEMENT_ENUM element)
{
    return "atom_counter." + std::to_string(element);
}

void CUT_ATOM_COUNTER::count_used_resources(const CDB_ATOM_NETLIST *netlist)
{
    m_counts.clear();
    // Returning here skips the overrides below as well, so a null netlist leaves every element at
    // 0 whatever the design gives.
    if (!netlist)
        return;
    for (const CDB_ATOM_NODE *atom : netlist->get_node_list())
        if (atom)
            ++m_counts[atom->get_element_type()];
    static const std::string s_prefix = "atom_counter.";
    for (const auto &entry : host_model().utility_counts)
    {
        if (entry.first.compare(0, s_prefix.size(), s_prefix) != 0)
            continue;
        const char *number = entry.first.c_str() + s_prefix.size();
        char *end = nullptr;
        // The rest of the name must parse completely as a decimal number. With three atoms of
        // element 12, "atom_counter.12" set to 5 turns the count from 3 into 5; "atom_counter.12x"
        // and a bare "atom_counter." are skipped. An override can also add an element that has no
        // atoms.
        long element = std::strtol(number, &end, 10);
        if (end != number && *end == '\0')
            m_counts[static_cast<DEV_ELEMENT_ENUM>(element)] = static_cast<int>(entry.second);
    }
}

int CUT_ATOM_COUNTER::get_count_of(DEV_ELEMENT_ENUM element) const
{
    auto it = m_counts.find(element);
    return it == m_counts.end() ? 0 : it->second;
}

int CUT_RPT_UTILITY::get_dev_elements_available(DEV_ELEMENT_ENUM element)
{
    int count = 0;
    if (find_design_count("dev_elements_available." + std::to_string(element), count))
        return count;
    const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    const DEV_BASIC_INFO *basic_info = device ? device->get_basic_info() : nullptr;
    const DEV_ELEMENT_DESC *desc = basic_info ? basic_info->get_element_by_enum(element) : nullptr;
    // A missing device, basic info or element has already led to a null desc, so this one test
    // covers them all and also keeps the total from being read where the element has none.
    if (!desc || !desc->is_valid_int_enum(DEV_ELEMENT_DESC_INT_TOTAL_COUNT))
        return 0;
    return desc->get_int_data(DEV_ELEMENT_DESC_INT_TOTAL_COUNT);
}

int CUT_RPT_UTILITY::get_user_hssi_channels_available(DEV_ELEMENT_ENUM element)
{
    int count = 0;
    if (find_design_count("user_hssi_channels_available." + std::to_string(element), count))
        return count;
    // The fallback still honours a "dev_elements_available" count for the same element before it
    // asks the device.
    return get_dev_elements_available(element);
}

// ---- logic cells and clock buffers ----------------------------------------------

bool CUT_LCELL_UTIL::atom_is_router_created_wire(const CDB_ATOM_NODE *atom)
{
    return atom && atom->has_router_created_wire_fact();
}

bool CUT_CLKBUF_UTIL::does_clkbuf_use_clkselect(const CDB_ATOM_NODE *clkbuf)
{
    return clkbuf && clkbuf->has_clkbuf_uses_clkselect_fact();
}

std::string CUT_CLKBUF_UTIL::fpll_feedback_fact_name(DB_INPUT_PORT_TYPE port, int index)
{
    // Port 3, index 0 gives "fpll_clock_feedback_path.3.0"; whoever sets the fact must build the
    // name here to match the reader.
    return "fpll_clock_feedback_path." + std::to_string(port) + "." + std::to_string(index);
}

bool CUT_CLKBUF_UTIL::is_fpll_clock_feedback_path(const CDB_ATOM_NODE *, const CDB_ATOM_OTERM *,
                                                  const CDB_ATOM_ITERM *iterm)
{
    // Only the receiving end decides: the fact sits on the input term's atom, and the driving atom
    // and output term are ignored.
    const CDB_ATOM_NODE *sink = iterm ? iterm->get_my_node() : nullptr;
    return sink &&
           sink->get_fact(fpll_feedback_fact_name(iterm->get_port_type(), iterm->get_index())) != 0;
}

// ---- the I/O utility ------------------------------------------------------------

static int s_live_atom_io_count = 0;

CUT_ATOM_IO::CUT_ATOM_IO(DEV_FAMILY_ENUM family, bool flag) : m_family(family), m_flag(flag)
{
    // Copying is deleted, so each object passes through this constructor once and the destructor's
    // decrement balances it.
    ++s_live_atom_io_count;
}

CUT_ATOM_IO::~CUT_ATOM_IO() { --s_live_atom_io_count; }

bool CUT_ATOM_IO::is_available(DEV_FAMILY_ENUM family)
{
    return host_model().families.count(family) != 0;
}

CUT_ATOM_IO *CUT_ATOM_IO::create_util(MEM_SEGMENT *, DEV_FAMILY_ENUM family, bool flag)
{
    // The family is not checked here; callers that care ask is_available first.
    return new CUT_ATOM_IO(family, flag);
}

int CUT_ATOM_IO::get_live_count() { return s_live_atom_io_count; }

// ---- the initial-netlist dump ---------------------------------------------------

// True when the path names a plain file whose directory is the output directory.
static bool is_file_in_output_directory(const std::string &path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // Both paths are made canonical so that links and ".." cannot make equal directories compare
    // as different. The weak form accepts a target that does not exist yet, and the error code
    // replaces exceptions.
    fs::path directory = fs::weakly_canonical(gen_get_project_output_directory(), error);
    if (error)
        return false;
    fs::path target = fs::weakly_canonical(path, error);
    if (error || !fio_is_plain_file_name(target.filename().string()))
        return false;
    // Only the direct parent counts, so a file in a subdirectory is refused.
    return target.parent_path() == directory;
}

static void write_atom_line(std::ofstream &out, const CDB_ATOM_NODE &atom, bool with_terms)
{
    out << "atom " << atom.get_id() << " type " << atom.get_atom_type() << " element "
        << atom.get_element_type() << " location " << atom.get_location_index() << " name "
        << atom.get_string_hpath();
    if (with_terms)
    {
        for (const auto &iterm : atom.get_iterms())
        {
            // Unconnected inputs are left out of the line. Input port 3, index 0, driven by atom
            // 17 from output port 2, index 1, prints " in 3.0<-17.2.1".
            const CDB_ATOM_OTERM *source = iterm ? iterm->get_source() : nullptr;
            if (!source || !source->get_my_node())
                continue;
            out << " in " << iterm->get_port_type() << "." << iterm->get_index() << "<-"
                << source->get_my_node()->get_id() << "." << source->get_port_type() << "."
                << source->get_index();
        }
        for (const auto &oterm : atom.get_oterms())
            if (oterm)
                out << " out " << oterm->get_port_type() << "." << oterm->get_index();
    }
    out << "\n";
}

bool CUT_ATOM_DUMPER::dump_current_atom_netlist(const FIO_PATH &path, bool with_terms) const
{
    const std::string file_name = path.fullpath();
    if (!is_file_in_output_directory(file_name))
        return false;
    // Written to a temporary file of its own and put in place when complete,
    // as every output file is (host/fio.h).
    const std::string temporary = fio_create_output_temporary(file_name);
    if (temporary.empty())
        return false;
    bool written = false;
    {
        // The inner block closes the stream before the temporary file is committed or discarded.
        std::ofstream out(temporary, std::ios::out | std::ios::trunc);
        const CDB_ATOM_NETLIST *netlist = m_chip ? m_chip->get_atom_netlist() : nullptr;
        if (out && netlist)
            for (const CDB_ATOM_NODE *atom : netlist->get_node_list())
                if (atom)
                    write_atom_line(out, *atom, with_terms);
        // Stream errors stick, so this one test after the flush also catches a failed open or any
        // earlier failed write. With no netlist nothing is written, yet the test passes and an
        // empty file is committed.
        written = static_cast<bool>(out.flush());
    }
    if (!written)
    {
        fio_discard_output(temporary, "it could not be written completely");
        return false;
    }
    return fio_commit_output(temporary);
}
