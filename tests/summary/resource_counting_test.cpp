// Counting functions of the resource usage summary: registers of an atom,
// pad properties, usable clock and dedicated-input pads, I/O register
// capacity, LVDS channels, carry chains, user flash memories, non-global
// fan-out behind router-created wires and memory block bits.
#include "summary/resource_counting.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_collector.h"
#include "host/cut.h"
#include "host/design_builder.h"
#include "tests/support/internal_error.h"

namespace
{
// Arbitrary family number shared by the whole fixture; SetUp makes it the base family and the
// device's family, so the functions under test see one consistent family unless a test switches
// it.
constexpr DEV_FAMILY_ENUM FAMILY = 20;
// Ordinary data ports for plain connections, kept apart from ports 44, 105 and 106, which the
// carry chain test uses.
constexpr DB_OUTPUT_PORT_TYPE DATA_OUT = 1;
constexpr DB_INPUT_PORT_TYPE DATA_IN = 3;

// Googletest builds a new fixture for each test, so atom and pad ids can be reused from test to
// test without state leaking between them.
class ResourceCountingTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        // The last argument matters: a device family registered with false makes the pad property
        // query stop with the internal error "use_dev", as the end of the pad property test shows.
        m_design.family(FAMILY, "Family", true);
        m_design.base_family(FAMILY);
        m_design.device_family(FAMILY);
    }

    // A usable pad at the global id with the given booleans set.
    DEV_PAD &usable_pad(uint32_t global_id, std::initializer_list<int> bools)
    {
        // Pads are created in call order, and that order gives each its zero-based index. Partner
        // links in int 6 use this index, not the global id: in the LVDS test, global id 10 is
        // index 0 and its partner 1 is global id 11.
        DEV_PAD &pad = m_design.pad(global_id);
        // Bool 0 is what makes a pad usable. Tests that need an unusable pad call m_design.pad
        // directly and leave it unset.
        pad.set_bool_data(0, true);
        for (int item : bools)
            pad.set_bool_data(item, true);
        return pad;
    }

    // A pin atom (bit 4 set) placed at the location index.
    CDB_ATOM_NODE &placed_pin(uint32_t id, uint32_t location)
    {
        // Kind, bit 4 and placement are all required before a pad property is reported; the pad
        // property test leaves out one at a time and expects false.
        CDB_ATOM_NODE &atom = m_design.atom(id, 0, {"pin"});
        m_design.bit(id, 4);
        m_design.place(id, location);
        return atom;
    }

    const DEV_DEVICE *device() { return &m_design.device(); }

    DESIGN_BUILDER m_design;
};
} // namespace

// ---- registers ------------------------------------------------------------------

TEST_F(ResourceCountingTest, AtomRegisterCountFollowsTheAtomKind)
{
    // One row per atom. The inputs are set for each kind, even where they should be ignored, so a
    // row can show which one decides the result.
    struct CASE
    {
        const char *what;
        std::vector<const char *> kinds;
        bool registered;
        int register_mode;
        bool virtual_pin;
        int io_registers;
        int expected;
    };
    const std::vector<CASE> cases = {
        {"pin with three I/O registers", {"pin"}, false, 0, false, 3, 3},
        {"virtual pin", {"pin"}, false, 0, true, 3, 0},
        {"registered logic cell", {"lcell"}, true, 0, false, 0, 1},
        {"combinational logic cell", {"lcell"}, false, 0, false, 0, 0},
        {"registered macrocell", {"macrocell"}, true, 0, false, 0, 1},
        {"logic-cell register", {"lcell_ff"}, false, 0, false, 0, 1},
        {"register of mode 390", {"ff"}, false, 390, false, 0, 1},
        {"register of mode 392", {"ff"}, false, 392, false, 0, 1},
        {"register of mode 394", {"ff"}, false, 394, false, 0, 0},
        {"RAM", {"ram"}, true, 0, false, 0, 0},
    };
    // Each row gets its own atom id, because bits and facts stay on an atom and a virtual pin bit
    // would otherwise affect later rows.
    uint32_t id = 1;
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        CDB_ATOM_NODE &atom = m_design.atom(id, 0);
        for (const char *kind : c.kinds)
            m_design.kind(id, kind);
        // The registered flag decides only for logic cells and macrocells: the RAM row sets it too
        // and still expects 0.
        m_design.output(id, DATA_OUT).set_registered(c.registered);
        atom.set_lcell_register_mode(c.register_mode);
        m_design.fact(id, "io_registers", c.io_registers);
        // Bit 41 overrides the I/O register fact, so a virtual pin with three I/O registers counts
        // 0 instead of 3.
        if (c.virtual_pin)
            m_design.bit(id, 41);
        EXPECT_EQ(get_atom_register_count(&atom), c.expected);
        ++id;
    }
    EXPECT_EQ(internal_error_text([] { get_atom_register_count(nullptr); }), "atom != NULL");
}

// ---- pads -------------------------------------------------------------------------

TEST_F(ResourceCountingTest, PadPropertiesBelongToPlacedPinsOnly)
{
    // Property 9 marks a clock pad. Only this pad exists, so location 200 used further down has no
    // pad behind it.
    usable_pad(100, {9});
    CDB_ATOM_NODE &on_clock_pad = placed_pin(1, 100);
    CDB_ATOM_NODE &unplaced = m_design.atom(2, 0, {"pin"});
    m_design.bit(2, 4);
    CDB_ATOM_NODE &without_pin_bit = m_design.atom(3, 0, {"pin"});
    m_design.place(3, 100);
    CDB_ATOM_NODE &logic = m_design.atom(4, 0, {"lcell"});
    m_design.bit(4, 4);
    m_design.place(4, 100);
    CDB_ATOM_NODE &off_pad = placed_pin(5, 200);

    EXPECT_TRUE(atom_pad_has_property(&on_clock_pad, device(), 9));
    EXPECT_FALSE(atom_pad_has_property(&on_clock_pad, device(), 62));
    EXPECT_FALSE(atom_pad_has_property(&unplaced, device(), 9));
    EXPECT_FALSE(atom_pad_has_property(&without_pin_bit, device(), 9));
    EXPECT_FALSE(atom_pad_has_property(&logic, device(), 9));
    EXPECT_FALSE(atom_pad_has_property(&off_pad, device(), 9));
    // A null device is an ordinary "no", while a null atom below raises an internal error.
    EXPECT_FALSE(atom_pad_has_property(&on_clock_pad, nullptr, 9));
    EXPECT_EQ(internal_error_text([this] { atom_pad_has_property(nullptr, device(), 9); }),
              "atom != NULL");

    // Keep this last: the family switch persists in the design, and the same atom and device that
    // returned true above now raise the error.
    m_design.family(30, "Old", false);
    m_design.device_family(30);
    EXPECT_EQ(internal_error_text([&] { atom_pad_has_property(&on_clock_pad, device(), 9); }),
              "use_dev");
}

TEST_F(ResourceCountingTest, AvailableClockAndDedicatedInputPads)
{
    // A differential clock pair: the leading pad (68) and its partner.
    usable_pad(1, {9, 68}).set_int_data(6, 1);
    // Index 0 points back to the leading pad. This pad lacks property 68, so the pair can be
    // recognised as one input. In the unpaired pads, -1 means no partner.
    usable_pad(2, {9}).set_int_data(6, 0);
    usable_pad(3, {9}).set_int_data(6, -1);
    usable_pad(4, {62});
    // With both properties the pad counts as a clock pad and not as a dedicated input, which is
    // why kind 62 yields 1 and not 2.
    usable_pad(5, {62, 9}).set_int_data(6, -1);
    m_design.pad(6).set_bool_data(9, true); // not usable
    // A clock pad on an excluded package pin.
    usable_pad(7, {9}).set_int_data(1, 0);
    // The 6 is the index of the pad with global id 7, and that pad's int 1 refers back to pin
    // index 0. Bool 29 on the pin record then removes the pad from the counts.
    const uint32_t pin = m_design.pin("X1", {6});
    m_design.pin_record(pin).set_bool_data(29, true);

    // Pads 1, 2, 3 and 5 qualify. With false the differential pair counts once, giving 3; with
    // true both of its pads count, giving 4.
    EXPECT_EQ(count_available_pads_of_kind(device(), 9, false), 3u);
    EXPECT_EQ(count_available_pads_of_kind(device(), 9, true), 4u);
    EXPECT_EQ(count_available_pads_of_kind(device(), 62, false), 1u);
    EXPECT_EQ(count_available_pads_of_kind(device(), 62, true), 1u);
    EXPECT_EQ(count_available_pads_of_kind(device(), 17, true), 0u);
    EXPECT_EQ(count_available_pads_of_kind(nullptr, 9, true), 0u);
}

TEST_F(ResourceCountingTest, IoRegisterCapacityDependsOnTheInternalFamily)
{
    // 10 usable pads: 2 clock pads, 1 dedicated input, 7 regular pins.
    usable_pad(1, {9});
    usable_pad(2, {9});
    usable_pad(3, {62});
    for (uint32_t id = 4; id <= 10; ++id)
        usable_pad(id, {});
    struct CASE
    {
        DEV_FAMILY_ENUM family;
        int expected;
    };
    // Families 6 and 56 both reach 42 + 4 + 2 = 48, and 14 and 57 reach 35 + 4 + 2 = 41. For 15
    // and 52 the total equals 3 * 7, and 8 and 37 give none.
    const CASE cases[] = {{6, 6 * 7 + 2 * 2 + 2 * 1},
                          {56, 48},
                          {14, 5 * 7 + 2 * 2 + 2 * 1},
                          {57, 41},
                          {15, 21},
                          {52, 21},
                          {8, 0},
                          {37, 0}};
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.family);
        // Only the family argument changes between rows; the device and its pads stay the same.
        EXPECT_EQ(get_io_registers_available(device(), c.family), c.expected);
    }
}

TEST_F(ResourceCountingTest, LvdsChannelsArePairsOfUsablePads)
{
    // Receiver pair: leading pad 0 with partner 1.
    usable_pad(10, {6, 68, 65, 117, 3}).set_int_data(6, 1);
    usable_pad(11, {});
    // Transmitter pair: leading pad 2 with partner 3.
    usable_pad(12, {6, 68, 66, 118}).set_int_data(6, 3);
    usable_pad(13, {});
    // A pair whose partner is not usable counts nothing.
    usable_pad(14, {6, 68, 66, 118}).set_int_data(6, 5);
    // This pad takes index 5, the partner named by pad 14, but lacks bool 0, so that pair is
    // dropped.
    m_design.pad(15);
    // Starting at -1 shows that the function overwrites its outputs: adding one pair to -1 would
    // give 0, not 1.
    int receivers = -1;
    int transmitters = -1;
    RPT_COLLECTOR::count_lvds_channels(device(), &receivers, &transmitters);
    EXPECT_EQ(receivers, 1);
    EXPECT_EQ(transmitters, 1);

    int count = 0;
    EXPECT_EQ(
        internal_error_text([&] { RPT_COLLECTOR::count_lvds_channels(nullptr, &count, &count); }),
        "device != 0");
    EXPECT_EQ(
        internal_error_text([&] { RPT_COLLECTOR::count_lvds_channels(device(), nullptr, &count); }),
        "total_rx_count != 0");
    EXPECT_EQ(
        internal_error_text([&] { RPT_COLLECTOR::count_lvds_channels(device(), &count, nullptr); }),
        "total_tx_count != 0");
    // No pad has index 99, so the partner lookup fails, even though this pad has neither the
    // receiver nor the transmitter properties. It is added last because its presence makes further
    // counts on this device raise the error.
    usable_pad(16, {6, 68}).set_int_data(6, 99);
    EXPECT_EQ(
        internal_error_text([&] { RPT_COLLECTOR::count_lvds_channels(device(), &count, &count); }),
        "negative_lvds_pad != 0");
}

// ---- carry chains and user flash memories --------------------------------------------

TEST_F(ResourceCountingTest, CarryPortsCountOnlyWhenConnected)
{
    m_design.atom(1, 0, {"lcell"});
    m_design.atom(2, 0, {"lcell"});
    m_design.atom(3, 0, {"lcell"});
    m_design.input(3, 105); // carry input present but unconnected
    m_design.output(3, 44); // carry output without fan-out
    // One connection serves both positive cases: atom 1 qualifies through its driven carry output
    // 44, atom 2 through its carry input 106.
    m_design.connect(1, 44, 0, 2, 106, 0);
    EXPECT_TRUE(atom_has_connected_carry_port(&m_design.find_atom(1)));
    EXPECT_TRUE(atom_has_connected_carry_port(&m_design.find_atom(2)));
    EXPECT_FALSE(atom_has_connected_carry_port(&m_design.find_atom(3)));
    EXPECT_EQ(internal_error_text([] { atom_has_connected_carry_port(nullptr); }), "atom!=0");
}

TEST_F(ResourceCountingTest, UserFlashMemories)
{
    m_design.atom(1, 0, {"ufm"});
    m_design.atom(2, 0, {"lcell"});
    m_design.atom(3, 0, {"ufm"});
    EXPECT_EQ(count_ufm_atoms(&m_design.netlist()), 2);
    EXPECT_EQ(count_ufm_atoms(nullptr), 0);

    EXPECT_EQ(get_device_ufm_count(&m_design.basic_info()), 0);
    // Declaring the element without a count still reports 0; the later call gives the same element
    // a count of 4.
    m_design.element(518);
    EXPECT_EQ(get_device_ufm_count(&m_design.basic_info()), 0);
    m_design.element(518, 4);
    EXPECT_EQ(get_device_ufm_count(&m_design.basic_info()), 4);
    EXPECT_EQ(get_device_ufm_count(nullptr), 0);
}

// ---- non-global fan-out ----------------------------------------------------------

TEST_F(ResourceCountingTest, NonGlobalFanOutLooksThroughRouterCreatedWires)
{
    // 1 drives logic 2, wire 3 and plain clock buffer 4; wire 3 drives logic
    // 5 and clock buffer 6 with a clock select.
    m_design.atom(1, 0, {"lcell"});
    m_design.atom(2, 0, {"lcell"});
    m_design.atom(3, 0, {"lcell"});
    m_design.fact(3, CUT_FACT_ROUTER_CREATED_WIRE, 1);
    m_design.atom(4, 0, {"clkbuf"});
    m_design.atom(5, 0, {"lcell"});
    m_design.atom(6, 0, {"clkbuf"});
    m_design.fact(6, CUT_FACT_CLKBUF_USES_CLKSELECT, 1);
    m_design.connect(1, DATA_OUT, 0, 2, DATA_IN, 0);
    m_design.connect(1, DATA_OUT, 0, 3, DATA_IN, 0);
    m_design.connect(1, DATA_OUT, 0, 4, DATA_IN, 0);
    m_design.connect(3, DATA_OUT, 0, 5, DATA_IN, 0);
    m_design.connect(3, DATA_OUT, 0, 6, DATA_IN, 0);
    // A non-zero start shows that the count is added to the caller's value. Atoms 2, 4, 5 and 6
    // are reached, making 14; wire 3 is passed through and not counted.
    int reached = 10;
    // Plain clock buffer 4 is left out, while buffer 6 counts because it uses a clock select, so
    // 2, 5 and 6 make 3.
    EXPECT_EQ(count_nonglobal_fanout(&m_design.output(1, DATA_OUT), reached), 3);
    EXPECT_EQ(reached, 14);

    // Only plain clock buffers: reached, but no non-global fan-out.
    reached = 0;
    m_design.atom(7, 0, {"lcell"});
    // Input index 1 is used because atom 1 already drives index 0 of this buffer.
    m_design.connect(7, DATA_OUT, 0, 4, DATA_IN, 1);
    EXPECT_EQ(count_nonglobal_fanout(&m_design.output(7, DATA_OUT), reached), 0);
    EXPECT_EQ(reached, 1);

    // A direct global destination makes the term global.
    reached = 0;
    m_design.atom(8, 0, {"lcell"});
    m_design.connect(8, DATA_OUT, 0, 2, DATA_IN, 1);
    m_design.connect(8, DATA_OUT, 0, 5, DATA_IN, 1);
    // One global destination suppresses the whole term: logic atom 2 would count alone, yet the
    // result is 0. Both destinations are still added to reached.
    m_design.input(5, DATA_IN, 1).set_global(5);
    EXPECT_EQ(count_nonglobal_fanout(&m_design.output(8, DATA_OUT), reached), 0);
    EXPECT_EQ(reached, 2);
}

TEST_F(ResourceCountingTest, NonGlobalFanOutEndsOnALoopOfWires)
{
    for (uint32_t id : {2u, 3u})
    {
        m_design.atom(id, 0, {"lcell"});
        m_design.fact(id, CUT_FACT_ROUTER_CREATED_WIRE, 1);
    }
    m_design.atom(1, 0, {"lcell"});
    m_design.atom(4, 0, {"lcell"});
    m_design.connect(1, DATA_OUT, 0, 2, DATA_IN, 0);
    m_design.connect(2, DATA_OUT, 0, 3, DATA_IN, 0);
    // This closes the loop 2 to 3 to 2. The walk must not expand wire 2 again, or it would never
    // end; atom 4 is the only real destination and is counted once.
    m_design.connect(3, DATA_OUT, 0, 2, DATA_IN, 1);
    m_design.connect(3, DATA_OUT, 0, 4, DATA_IN, 0);
    int reached = 0;
    EXPECT_EQ(count_nonglobal_fanout(&m_design.output(1, DATA_OUT), reached), 1);
    EXPECT_EQ(reached, 1);
}

// ---- memory block bits ---------------------------------------------------------------

TEST_F(ResourceCountingTest, BlockMemoryBitsWeighTheBlocksByTheirSize)
{
    // Int 7 is the size of one block in bits. The second argument, 10, is a block count that does
    // not enter the result, which multiplies sizes by the counts passed in.
    m_design.element(259, 10).set_int_data(7, 512);
    m_design.element(260, 10).set_int_data(7, 4608);
    // 589824 is 9 * 65536, so 0x10000 of these blocks come to 9 * 2^32 bits and the final check
    // expects a wrapped result of 0.
    m_design.element(261).set_int_data(7, 589824);
    m_design.element(257, 2).set_int_data(7, 100);
    m_design.element(203).set_int_data(7, 5);
    const DEV_BASIC_INFO *basic_info = &m_design.basic_info();
    EXPECT_EQ(compute_block_memory_bits(2, 1, 1, 0, basic_info), 2u * 512 + 4608 + 589824);
    // The fourth count is applied to the sizes of both elements 257 and 203: 3 * (100 + 5) = 315.
    EXPECT_EQ(compute_block_memory_bits(0, 0, 0, 3, basic_info), 315u);
    EXPECT_EQ(compute_block_memory_bits(1, 1, 1, 1, nullptr), 0u);
    // Unsigned 32-bit arithmetic wraps.
    EXPECT_EQ(compute_block_memory_bits(0, 0, 0x10000, 0, basic_info),
              static_cast<uint32_t>(0x10000u * 589824u));
}
