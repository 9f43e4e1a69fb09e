// Memory content panels: reading the RAM atoms' initial contents into the
// logical memories (re-ordering, slices, skipped atoms, errors) and making one
// memory panel per logical memory.
#include "summary/memory_content.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/internal_error.h"

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "collector/rpt_logical_memory.h"
#include "host/cut_ram_util.h"
#include "host/design_builder.h"
#include "host/msg.h"
#include "host/rdb.h"

namespace
{
constexpr DEV_FAMILY_ENUM FAMILY = 8;
constexpr int RAM_ATOM_TYPE = 7;
// add_slice registers the slice and its output under this same type, which is how the collector
// pairs them. An output of another type, such as the 42 used further down, is not read as port A
// data.
constexpr DB_OUTPUT_PORT_TYPE PORT_A_DATA_OUT = 41;

// One slice carried by a port A data output.
struct SLICE
{
    // Position among the port A data outputs; together with the atom id it ties the slice to its
    // output, so two slices of one atom need different values.
    int output_index;
    // Where the slice starts in the re-ordered content. Each further address moves on by the port
    // A data width, so index 1 on a 2-bit port reads bits 1, 3, 5, 7. A value of -1 means the
    // output has no index.
    int literal_index;
    // A null pointer leaves the slice unnamed, which the internal error test needs.
    const char *logical_name;
    // Width and depth describe the whole logical memory, not this piece of it, so every slice of
    // one memory must give the same pair; a mismatch raises an internal error.
    uint32_t logical_width;
    uint32_t logical_depth;
    // The range is inclusive at both ends and counts in logical addresses. The content is still
    // read from the literal index on, whatever the first address is.
    uint32_t first_address;
    uint32_t last_address;
    // The column of the logical memory that this slice fills.
    uint32_t bit_number;
};

// The panel as text: its name, title and sizes, then one line per address
// with its bits, bit 0 first.
std::string memory_text(const RDB_MEMORY_OBJECT &memory)
{
    std::string text = memory.get_name() + " | " + memory.get_title() + " | depth " +
                       std::to_string(memory.get_depth()) + " | width " +
                       std::to_string(memory.get_width()) + " | address width " +
                       std::to_string(memory.get_address_width()) + "\n";
    for (uint32_t address = 0; address < memory.get_depth(); ++address)
    {
        text += std::to_string(address) + ": ";
        // Bits that were never written print as 0, just like clear ones. Tests that must tell the
        // two apart read the RPT_LOGICAL_MEMORY record instead.
        for (uint32_t bit = 0; bit < memory.get_width(); ++bit)
            text += memory.get_value_at(address, bit) ? "1" : "0";
        text += "\n";
    }
    return text;
}

// Joins the panels in the order given, so one string comparison checks their number and order as
// well as their content. No panels give an empty string.
std::string panels_text(const std::vector<std::unique_ptr<RDB_MEMORY_OBJECT>> &panels)
{
    std::string text;
    for (const std::unique_ptr<RDB_MEMORY_OBJECT> &panel : panels)
        text += memory_text(*panel);
    return text;
}

// Matches a whole message, not a part of one, anywhere in the list of debug texts.
bool has_debug_text(const std::string &text)
{
    const std::vector<std::string> texts = msg_get_debug_texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Builds a small host model with one or more RAM atoms and their slices, then runs the collector
// on it. A test first adds atoms and slices, then makes the collector, then collects and compares
// the panel text or the records in m_memory_list.
class MemoryContentTest : public testing::Test
{
  protected:
    // Run by the framework before each test and called again by fresh_design, so whatever is set
    // here is also present in each case of the table-driven tests.
    void SetUp() override
    {
        m_design.family(FAMILY, "Family", true);
        m_design.base_family(FAMILY);
    }

    // A RAM atom whose port A (and view port, unless set apart) holds depth
    // addresses of width bits, with the given mode flags and content.
    HOST_RAM_ATOM &add_ram(uint32_t id, const std::string &name, uint32_t port_a_width,
                           uint32_t depth, uint32_t flags, const std::string &content)
    {
        // The "ram" tag is what makes the collector treat the atom as a RAM; without it the ports
        // and content are ignored.
        m_design.atom(id, RAM_ATOM_TYPE, {"ram"});
        // An empty name leaves the atom unnamed, which the collector reports as an internal error.
        if (!name.empty())
            m_design.name(id, name);
        HOST_RAM_ATOM &ram = m_design.ram(id);
        ram.ports[CDB_RAM_PORT_A].flags = flags;
        ram.ports[CDB_RAM_PORT_A].first_address = 0;
        // The last address is inclusive, so a depth of 4 gives 3. The depth must be at least 1,
        // because 0 - 1 wraps round to the largest unsigned value.
        ram.ports[CDB_RAM_PORT_A].last_address = depth - 1;
        ram.ports[CDB_RAM_PORT_A].data_width = port_a_width;
        m_design.ram_content(id, content);
        // The reference lets a test change the atom further, for example to select port B as the
        // view port.
        return ram;
    }

    void add_slice(uint32_t id, const SLICE &slice)
    {
        // The slice and the output below must use the same atom id, type and index, or the literal
        // index would belong to a different output than the slice.
        CDB_RAM_SLICE_INFO &info = m_design.ram_slice(id, PORT_A_DATA_OUT, slice.output_index);
        if (slice.logical_name)
            info.set_logical_name(HDB_NAME_MGR::intern(slice.logical_name));
        info.set_logical_size(slice.logical_width, slice.logical_depth);
        info.set_address_range(slice.first_address, slice.last_address);
        info.set_bit_number(slice.bit_number);
        m_design.output(id, PORT_A_DATA_OUT, slice.output_index)
            .set_literal_index(slice.literal_index);
    }

    // Starts again from a fresh host model with the same families.
    void fresh_design()
    {
        // The reset has to come before SetUp, otherwise it would also wipe the families just
        // declared. Loops call this so that atom 1 can be declared anew for each case.
        host_reset();
        SetUp();
    }

    // The collector is handed the addresses of fixture members, so it must not outlive the
    // fixture. Holding it in a local variable of the test body takes care of that.
    std::unique_ptr<RPT_COLLECTOR> make_collector()
    {
        return std::make_unique<RPT_COLLECTOR>(&m_design.facade(), &m_device_info);
    }

    // Both steps of the panel, as the dispatch runs them.
    std::string collect(RPT_COLLECTOR &collector)
    {
        // This step must come first: it fills the records in m_memory_list, and the second step
        // turns those records into panels.
        collector.collect_memory_init_contents();
        return panels_text(collector.collect_memory_content_panels());
    }

    // The CDB_RAM_FLAG values are bit positions, so they are shifted into masks before they go
    // into a port's flags.
    static constexpr uint32_t INIT = 1u << CDB_RAM_FLAG_INIT_CONTENT;
    static constexpr uint32_t ROM = 1u << CDB_RAM_FLAG_ROM;

    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
};

} // namespace

// The width is the smallest n for which 2 to the power n reaches the depth: 5 needs 3 bits, since
// 4 is too small and 8 is enough. Depth 1 is the exception, giving 1 where the formula gives 0.
TEST(RptMemoryAddressWidth, SmallestPowerOfTwoCoveringTheDepth)
{
    const struct
    {
        uint32_t depth;
        uint32_t width;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {1024, 10}, {1025, 11}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.depth);
        EXPECT_EQ(rpt_memory_address_width(c.depth), c.width);
    }
}

// Both slices step by the port width of 2 through the re-ordered bits 10 01 10 10. The slice with
// literal index 0 takes positions 0, 2, 4, 6 and gets 1, 0, 1, 1; the one with index 1 takes the
// positions between and gets 0, 1, 0, 0.
TEST_F(MemoryContentTest, RomContentIsReorderedFromBitMajorToAddressMajor)
{
    // Bit 0 of addresses 0-3 is content bits 0-3, bit 1 is content bits 4-7.
    add_ram(1, "top|rom_block", 2, 4, ROM, "10110100");
    add_slice(1, {0, 0, "top|rom", 2, 4, 0, 3, 0});
    add_slice(1, {1, 1, "top|rom", 2, 4, 0, 3, 1});
    auto collector = make_collector();

    EXPECT_EQ(collect(*collector), "top|rom | top|rom | depth 4 | width 2 | address width 2\n"
                                   "0: 10\n"
                                   "1: 01\n"
                                   "2: 10\n"
                                   "3: 10\n");
    ASSERT_EQ(collector->m_memory_list.size(), 1u);
    RPT_LOGICAL_MEMORY &memory = *collector->m_memory_list.front();
    // Address 1, bit 1 is content bit 5; a clear bit holds 2.
    EXPECT_EQ(memory.get_value_at(1, 1), RPT_MEMORY_BIT_SET);
    // Content bit 4 is a 0 that was really read, so the record holds the clear marker rather than
    // the 0 of an unwritten bit.
    EXPECT_EQ(memory.get_value_at(0, 1), RPT_MEMORY_BIT_CLEAR);
    EXPECT_EQ(memory.get_value_at(3, 0), RPT_MEMORY_BIT_SET);
    EXPECT_TRUE(has_debug_text("Begin RAM initilization content collection"));
}

// As seen through port B, "1100" means bit 0 is 1 at both addresses and bit 1 is 0 at both, so the
// re-ordered bits are 1010. If port A gave the re-ordering, the panel would read 1, 1, 0, 0
// instead.
TEST_F(MemoryContentTest, ViewPortGivesTheReorderAndPortAGivesTheStep)
{
    // Port B (the view) holds 2 addresses of 2 bits; port A reads 1 bit per
    // address, so the one slice walks the re-ordered bits one by one.
    HOST_RAM_ATOM &ram = add_ram(1, "top|ram_block", 1, 4, INIT, "1100");
    ram.content_view = CDB_RAM_PORT_B;
    ram.ports[CDB_RAM_PORT_B].first_address = 0;
    ram.ports[CDB_RAM_PORT_B].last_address = 1;
    ram.ports[CDB_RAM_PORT_B].data_width = 2;
    add_slice(1, {0, 0, "top|mem", 1, 4, 0, 3, 0});
    auto collector = make_collector();

    EXPECT_EQ(collect(*collector), "top|mem | top|mem | depth 4 | width 1 | address width 2\n"
                                   "0: 1\n"
                                   "1: 0\n"
                                   "2: 1\n"
                                   "3: 0\n");
}

// Both slices carry the same logical name, so the second atom finds the record the first one made
// and adds its column. The first atom supplies bit 0 and the second bit 1: address 0 gets 1 and 0,
// printed as "10".
TEST_F(MemoryContentTest, MemorySplitOverTwoAtomsFillsOneRecord)
{
    add_ram(1, "top|ram_a", 1, 4, INIT, "1000");
    add_slice(1, {0, 0, "top|mem", 2, 4, 0, 3, 0});
    add_ram(2, "top|ram_b", 1, 4, INIT, "0111");
    add_slice(2, {0, 0, "top|mem", 2, 4, 0, 3, 1});
    auto collector = make_collector();

    EXPECT_EQ(collect(*collector), "top|mem | top|mem | depth 4 | width 2 | address width 2\n"
                                   "0: 10\n"
                                   "1: 01\n"
                                   "2: 01\n"
                                   "3: 01\n");
    EXPECT_EQ(collector->m_memory_list.size(), 1u);
}

// The second atom's content starts at its own bit 0, which lands on logical address 2. So "010"
// fills addresses 2, 3 and 4, while addresses 0 and 1 keep the bits from the first atom.
TEST_F(MemoryContentTest, SliceAddressRangeWritesOnlyItsAddresses)
{
    // Two pieces of a depth-5 memory: addresses 0-1 from one atom, 2-4 from another.
    add_ram(1, "top|ram_a", 1, 2, INIT, "11");
    add_slice(1, {0, 0, "top|mem", 1, 5, 0, 1, 0});
    add_ram(2, "top|ram_b", 1, 3, INIT, "010");
    add_slice(2, {0, 0, "top|mem", 1, 5, 2, 4, 0});
    auto collector = make_collector();

    EXPECT_EQ(collect(*collector), "top|mem | top|mem | depth 5 | width 1 | address width 3\n"
                                   "0: 1\n"
                                   "1: 1\n"
                                   "2: 0\n"
                                   "3: 1\n"
                                   "4: 0\n");
}

// The names are chosen so that alphabetical order would put top|first ahead. The panel of
// top|second comes first because atom 1 is read first.
TEST_F(MemoryContentTest, PanelsFollowTheOrderOfFirstUseAndTheHierarchyPath)
{
    add_ram(1, "top|ram_a", 1, 1, ROM, "1");
    add_slice(1, {0, 0, "top|second", 1, 1, 0, 0, 0});
    add_ram(2, "top|ram_b", 1, 2, ROM, "01");
    add_slice(2, {0, 0, "top|first", 1, 2, 0, 1, 0});
    // Interning the same text again yields the name object that the slice already holds, so the
    // path set here reaches the record. The panel then uses the path for both its name and its
    // title.
    HDB_NAME_MGR::intern("top|second")->set_hierarchy_path("top:top|sub:second");
    auto collector = make_collector();

    EXPECT_EQ(collect(*collector),
              "top:top|sub:second | top:top|sub:second | depth 1 | width 1 | address width 1\n"
              "0: 1\n"
              "top|first | top|first | depth 2 | width 1 | address width 1\n"
              "0: 0\n"
              "1: 1\n");
}

// Each case breaks one condition and keeps the rest reportable, so an empty result can be traced
// to that condition.
TEST_F(MemoryContentTest, AtomsWithoutReportableContentGiveNoPanel)
{
    const struct
    {
        const char *name;
        uint32_t flags;
        const char *content;
        bool encrypted_file;
        bool encrypted_ip;
    } cases[] = {
        {"initialised and a ROM on port B only", 0, "1010", false, false},
        {"empty content", INIT, "", false, false},
        {"from an encrypted file", INIT, "1010", true, false},
        {"from encrypted IP", ROM, "1010", false, true},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        fresh_design();
        m_design.atom(1, RAM_ATOM_TYPE, {"ram"});
        m_design.name(1, "top|ram");
        HOST_RAM_ATOM &ram = m_design.ram(1);
        ram.ports[CDB_RAM_PORT_A] = {c.flags, 0, 3, 1};
        // Port B has both flags in every case, which shows that only the flags of port A decide
        // whether the content is reported.
        ram.ports[CDB_RAM_PORT_B] = {INIT | ROM, 0, 3, 1};
        m_design.ram_content(1, c.content);
        add_slice(1, {0, 0, "top|mem", 1, 4, 0, 3, 0});
        // The encryption marks sit on the name of the RAM atom, not on the logical memory's name,
        // and either mark alone suppresses the content.
        HDB_NAME_MGR::intern("top|ram")->set_encrypted(c.encrypted_file, c.encrypted_ip);
        auto collector = make_collector();

        EXPECT_EQ(collect(*collector), "");
        EXPECT_TRUE(collector->m_memory_list.empty());
        EXPECT_TRUE(has_debug_text("No!! m_memory_list is empty."));
    }
}

// Atom 1 has a ROM flag, content and a named slice and lacks only the "ram" tag, so the tag alone
// accounts for the missing top|other panel.
TEST_F(MemoryContentTest, OnlyRamAtomsAndPortADataOutputsAreRead)
{
    m_design.atom(1, RAM_ATOM_TYPE); // not a RAM
    m_design.name(1, "top|not_ram");
    m_design.ram(1).ports[CDB_RAM_PORT_A] = {ROM, 0, 0, 1};
    m_design.ram_content(1, "1");
    add_slice(1, {0, 0, "top|other", 1, 1, 0, 0, 0});
    add_ram(2, "top|ram", 1, 1, ROM, "1");
    add_slice(2, {0, 0, "top|mem", 1, 1, 0, 0, 0});
    // Another output of the RAM carries no port A data.
    m_design.ram_slice(2, 42, 0).set_logical_name(HDB_NAME_MGR::intern("top|port_b"));
    auto collector = make_collector();

    EXPECT_EQ(collect(*collector), "top|mem | top|mem | depth 1 | width 1 | address width 1\n"
                                   "0: 1\n");
}

// The marker has to be complete and start after the first character of the logical name. At
// position 0 it counts as an ordinary name, and the shortened marker in the last case is not
// recognised.
TEST_F(MemoryContentTest, DummySliceIsSkippedOnlyWhenTheMarkerFollowsAPrefix)
{
    const struct
    {
        const char *logical_name;
        bool reported;
    } cases[] = {
        {"top|FITTER_CREATED_DUMMY_SLICE", false},
        {"top|mem_FITTER_CREATED_DUMMY_SLICE_3", false},
        {"FITTER_CREATED_DUMMY_SLICE|mem", true},
        {"top|FITTER_CREATED_DUMMY", true},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.logical_name);
        fresh_design();
        add_ram(1, "top|ram", 1, 1, ROM, "1");
        add_slice(1, {0, 0, c.logical_name, 1, 1, 0, 0, 0});
        auto collector = make_collector();

        const std::string expected = c.reported
                                         ? std::string(c.logical_name) + " | " + c.logical_name +
                                               " | depth 1 | width 1 | address width 1\n0: 1\n"
                                         : std::string();
        EXPECT_EQ(collect(*collector), expected);
    }
}

// The first slice starts at position 2 and steps by 1, so addresses 0 and 1 read positions 2 and
// 3, and address 2 would need position 4 of a 4-bit content. The other two slices write nothing,
// yet their columns still appear in the panel because the width comes from the logical size.
TEST_F(MemoryContentTest, BitsOutsideTheContentAreLeftUnwritten)
{
    // The second output's running index starts past the 4-bit content, and
    // an output without a literal index (-1) names no bit at all.
    add_ram(1, "top|ram", 1, 4, INIT, "1111");
    add_slice(1, {0, 2, "top|mem", 3, 4, 0, 3, 0});
    add_slice(1, {1, 4, "top|mem", 3, 4, 0, 3, 1});
    add_slice(1, {2, -1, "top|mem", 3, 4, 0, 3, 2});
    auto collector = make_collector();

    EXPECT_EQ(collect(*collector), "top|mem | top|mem | depth 4 | width 3 | address width 2\n"
                                   "0: 100\n"
                                   "1: 100\n"
                                   "2: 000\n"
                                   "3: 000\n");
    RPT_LOGICAL_MEMORY &memory = *collector->m_memory_list.front();
    EXPECT_EQ(memory.get_value_at(1, 0), RPT_MEMORY_BIT_SET);
    // 0 marks a bit that was never written, as opposed to the separate set and clear values.
    EXPECT_EQ(memory.get_value_at(2, 0), 0);
    EXPECT_EQ(memory.get_value_at(0, 1), 0);
    EXPECT_EQ(memory.get_value_at(0, 2), 0);
    EXPECT_TRUE(has_debug_text("Memory content bit 4 of top|mem is outside the RAM content"));
    EXPECT_TRUE(has_debug_text("Memory content of top|mem has no literal index"));
}

// Content "010" gives bit 0 the values 0 and 1, and bit 1 the value 0 at address 0 only. The test
// reads the record because the panel text would show the missing bit and a clear bit alike.
TEST_F(MemoryContentTest, ContentShorterThanItsPortIsNotReadAsClearBits)
{
    // A 2 x 2 view port with only 3 content bits: bit 1 of address 1 (bit-major 3) is missing.
    add_ram(1, "top|ram", 2, 2, INIT, "010");
    add_slice(1, {0, 0, "top|mem", 2, 2, 0, 1, 0});
    add_slice(1, {1, 1, "top|mem", 2, 2, 0, 1, 1});
    auto collector = make_collector();
    collector->collect_memory_init_contents();

    RPT_LOGICAL_MEMORY &memory = *collector->m_memory_list.front();
    EXPECT_EQ(memory.get_value_at(0, 0), RPT_MEMORY_BIT_CLEAR);
    EXPECT_EQ(memory.get_value_at(1, 0), RPT_MEMORY_BIT_SET);
    EXPECT_EQ(memory.get_value_at(0, 1), RPT_MEMORY_BIT_CLEAR);
    EXPECT_EQ(memory.get_value_at(1, 1), 0);
}

// The pointer comparison shows that the second run reuses the record. A second record with equal
// content would pass the text comparison but duplicate the memory in the list.
TEST_F(MemoryContentTest, SecondRequestRefillsTheSameRecords)
{
    add_ram(1, "top|ram", 1, 2, ROM, "10");
    add_slice(1, {0, 0, "top|mem", 1, 2, 0, 1, 0});
    auto collector = make_collector();
    const std::string first = collect(*collector);
    RPT_LOGICAL_MEMORY *record = collector->m_memory_list.front().get();

    EXPECT_EQ(collect(*collector), first);
    ASSERT_EQ(collector->m_memory_list.size(), 1u);
    EXPECT_EQ(collector->m_memory_list.front().get(), record);
}

// The collector of one round is destroyed at the end of the loop body, before the next round
// resets the host model. Equal reports show that nothing left from the first round changes the
// second.
TEST_F(MemoryContentTest, SecondCompilationInTheSameProcessGivesTheSameReport)
{
    std::string reports[2];
    for (std::string &report : reports)
    {
        fresh_design();
        add_ram(1, "top|ram", 1, 2, ROM, "01");
        add_slice(1, {0, 0, "top|mem", 1, 2, 0, 1, 0});
        auto collector = make_collector();
        report = collect(*collector);
    }
    EXPECT_EQ(reports[0], "top|mem | top|mem | depth 2 | width 1 | address width 1\n"
                          "0: 0\n"
                          "1: 1\n");
    EXPECT_EQ(reports[1], reports[0]);
}

// The second argument decides what happens on a miss: false returns null, true adds a record. Once
// the record exists, the flag makes no difference and the list does not grow.
TEST_F(MemoryContentTest, FindOrCreateReturnsTheSameRecordOrNone)
{
    auto collector = make_collector();
    HDB_INSTANCE_NAME *name = HDB_NAME_MGR::intern("top|mem");
    EXPECT_EQ(collector->find_or_create_logical_memory(name, false), nullptr);
    RPT_LOGICAL_MEMORY *created = collector->find_or_create_logical_memory(name, true);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(collector->find_or_create_logical_memory(name, false), created);
    EXPECT_EQ(collector->find_or_create_logical_memory(name, true), created);
    EXPECT_EQ(collector->m_memory_list.size(), 1u);
}

// These faults stop the collection with an internal error instead of being skipped like encrypted
// or empty content. The last case gives one logical memory a width of 1 in its first slice and 2
// in its second.
TEST_F(MemoryContentTest, BrokenRamDataIsAnInternalError)
{
    const struct
    {
        const char *name;
        const char *atom_name;
        const char *logical_name;
        bool second_piece_other_size;
        const char *condition;
    } cases[] = {
        {"RAM atom without a name", "", "top|mem", false, "ram_atom_name != 0"},
        {"slice without a logical name", "top|ram", nullptr, false, "logical_ram_name"},
        {"pieces of different sizes", "top|ram", "top|mem", true,
         "Logical memory map is messed up!"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        fresh_design();
        add_ram(1, c.atom_name, 1, 2, ROM, "10");
        add_slice(1, {0, 0, c.logical_name, 1, 2, 0, 1, 0});
        if (c.second_piece_other_size)
            add_slice(1, {1, 1, c.logical_name, 2, 2, 0, 1, 1});
        auto collector = make_collector();
        EXPECT_EQ(internal_error_text([&] { collector->collect_memory_init_contents(); }),
                  c.condition);
    }
}

// The output is declared without any slice, and the collector raises the same condition as for a
// slice that has no logical name.
TEST_F(MemoryContentTest, OutputWithoutSliceIsAnInternalError)
{
    add_ram(1, "top|ram", 1, 2, ROM, "10");
    m_design.output(1, PORT_A_DATA_OUT, 0);
    auto collector = make_collector();
    EXPECT_EQ(internal_error_text([&] { collector->collect_memory_init_contents(); }),
              "logical_ram_name");
}

// Each call passes one null pointer and one valid object, so each check is reached separately.
TEST_F(MemoryContentTest, FillMemoryObjectNeedsBothObjects)
{
    RPT_LOGICAL_MEMORY memory(nullptr);
    memory.allocate_memory_content(1, 1);
    RDB_MEMORY_OBJECT panel("m", "m", 1, 1, 1);
    EXPECT_EQ(
        internal_error_text([&] { RPT_COLLECTOR::fill_memory_object(nullptr, &panel, 1, 1); }),
        "logical_memory != 0");
    EXPECT_EQ(
        internal_error_text([&] { RPT_COLLECTOR::fill_memory_object(&memory, nullptr, 1, 1); }),
        "logical_memory_object != 0");
}

// The record is made by hand, so the test sets the size and address width itself and runs only the
// second step. A null name is accepted as a key and appears as NO_NAME in the panel.
TEST_F(MemoryContentTest, UnnamedRecordGivesTheNoNamePanel)
{
    auto collector = make_collector();
    RPT_LOGICAL_MEMORY *memory = collector->find_or_create_logical_memory(nullptr, true);
    memory->allocate_memory_content(1, 1);
    memory->set_address_width(1);
    memory->set_value_at(0, 0, RPT_MEMORY_BIT_SET);
    EXPECT_EQ(panels_text(collector->collect_memory_content_panels()),
              "NO_NAME | NO_NAME | depth 1 | width 1 | address width 1\n"
              "0: 1\n");
}
