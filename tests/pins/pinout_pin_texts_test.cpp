// The pin-out writer's per-pin texts: pin texts and their fallbacks, the
// unused-pin usage rules, direction, prefix, I/O standard, default voltage
// and termination texts, the reference-resistor scan and rewrite with the
// side tests, the VREFB name normalisation and the NC row check.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/cfg.h"
#include "host/design_builder.h"
#include "host/dstr_lookups.h"
#include "host/hdb.h"
#include "host/msg.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "pins/pinout_file.h"
#include "tests/support/internal_error.h"

namespace
{
// SetUp starts each fixture test with this base family. In the tables below, 20 stands for the
// ordinary case: it takes the voltage fallback, "GXB_GND*" for unused receivers and standard 44
// unchanged, where families such as 6, 8, 37 and 46 take branches of their own.
constexpr DEV_FAMILY_ENUM FAMILY = 20;
constexpr int PIN_ATOM_TYPE = 5;
constexpr int MSK_IO_ATOM_TYPE = 11;
constexpr int IO_STANDARD_ATTRIBUTE = 15;

// ---- free functions -------------------------------------------------------------------

TEST(PinoutPinTextsSideTest, GxbSideIsTheLetterAfterTheFirstGxbAndItsDigits)
{
    struct CASE
    {
        const char *text;
        bool recognised;
        bool left;
    };
    // The side is read at the first "GXB", wherever it stands, after skipping its digits.
    // "GXB3R_GXB4L" skips the 3 and stops at R, so the later L has no say, and "XGXB007R" skips
    // three digits. The letter must be an upper-case L or R directly after the digits, which rules
    // out "GXB12l" and "GXB_L". Unrecognised texts expect left to be false.
    const CASE cases[] = {
        {"GXB12L", true, true},    {"GXBR", true, false},        {"GXB12", false, false},
        {"GXB", false, false},     {"RREF", false, false},       {"", false, false},
        {"RREFGXB0L", true, true}, {"GXB3R_GXB4L", true, false}, {"GXBX", false, false},
        {"GXB12l", false, false},  {"GXB_L", false, false},      {"XGXB007R", true, false},
    };
    for (const CASE &c : cases)
    {
        // Seeding with the opposite of the expected value makes a parser that leaves its argument
        // alone fail the row, also on unrecognised texts.
        bool left = !c.left; // the result is written in every case
        EXPECT_EQ(parse_gxb_side(c.text, left), c.recognised) << c.text;
        EXPECT_EQ(left, c.left) << c.text;
    }
}

TEST(PinoutPinTextsSideTest, SideUsagesBySuffixOrByGxbSide)
{
    struct CASE
    {
        const char *text;
        bool left;
        bool right;
    };
    // The suffix is searched for inside the text and need not end it: "RREF_L_R" counts for both
    // sides, and "RREF_LR" contains "_L" but no "_R", so it is left only. "GXB_L" is refused by
    // parse_gxb_side yet is left through its "_L". A text with neither form, such as "RREFGXB2",
    // belongs to no side, so callers must allow for both tests being false.
    const CASE cases[] = {
        {"RREF_L", true, false},    {"RREF_BL", true, false},  {"RREF_TL", true, false},
        {"RREF_R", false, true},    {"RREF_BR", false, true},  {"RREF_TR", false, true},
        {"RREFGXB2L", true, false}, {"RREFGXBR", false, true}, {"RREF", false, false},
        {"RREFGXB2", false, false}, {"RREF_L_R", true, true},  {"GXB_L", true, false},
        {"RREF_LR", true, false},   {"rref_l", false, false},
    };
    for (const CASE &c : cases)
    {
        EXPECT_EQ(is_left_side_usage(c.text), c.left) << c.text;
        EXPECT_EQ(is_right_side_usage(c.text), c.right) << c.text;
    }
    // Null is a broken precondition and not "no side": both functions raise an internal error
    // whose text is the failed condition.
    EXPECT_EQ(internal_error_text([] { is_left_side_usage(nullptr); }), "usage_str != 0");
    EXPECT_EQ(internal_error_text([] { is_right_side_usage(nullptr); }), "usage_str != 0");
}

TEST(PinoutPinTextsVrefbTest, VrefbNamesLoseTheirNegativeSuffix)
{
    struct CASE
    {
        const char *text;
        const char *expected;
    };
    // The cut is made only if the whole text is "VREFB", optional digits, "N", optional digits.
    // "VREFB12N34" passes and loses "N34"; "VREFBN1" and "VREFB3N" show that either run of digits
    // may be empty. One character too many, as in "VREFB3N0X" or "VREFB3NN", leaves the name
    // untouched, as does a different case or a leading character.
    const CASE cases[] = {
        {"VREFB3N0", "VREFB3"},     {"VREFB3N", "VREFB3"},      {"VREFB12N34", "VREFB12"},
        {"VREFBN1", "VREFB"},       {"VREFB3X0", "VREFB3X0"},   {"VREFB", "VREFB"},
        {"VREFB3", "VREFB3"},       {"VREFB3N0X", "VREFB3N0X"}, {"VREFB3NN", "VREFB3NN"},
        {"XVREFB3N0", "XVREFB3N0"}, {"vrefb3n0", "vrefb3n0"},   {"", ""},
    };
    for (const CASE &c : cases)
        EXPECT_EQ(normalize_vrefb_name(c.text), c.expected) << c.text;
}

TEST(PinoutPinTextsLookupTest, DeviceStringsNameIoStandardsAndParts)
{
    DESIGN_BUILDER design;
    design.enum_text("io_standard", 7, "SSTL-2 Class I");
    design.enum_text("io_standard", 3, "2.5 V");
    design.enum_text("io_standard", 9, "2.5 v"); // the smaller value wins
    design.enum_text("voltage", 4, "LVDS");      // another domain
    EXPECT_TRUE(dstr_exists_dev_io_standard_enum_by_string("SSTL-2 Class I"));
    // Matching ignores case. That is also why 3 and 9 compete for "2.5 V" below: both texts match,
    // and the lookup answers 3.
    EXPECT_EQ(dstr_get_dev_io_standard_enum_by_string("sstl-2 class i"), 7);
    EXPECT_EQ(dstr_get_dev_io_standard_enum_by_string("2.5 V"), 3);
    EXPECT_FALSE(dstr_exists_dev_io_standard_enum_by_string("LVDS"));
    // A miss returns 0, which by itself cannot be told from an entry numbered 0, so the exists
    // call is what separates the two.
    EXPECT_EQ(dstr_get_dev_io_standard_enum_by_string("LVDS"), 0);
    EXPECT_FALSE(dstr_exists_dev_io_standard_enum_by_string("7")); // not the number fallback

    design.part(31, "KX100-F484", 6);
    EXPECT_TRUE(dstr_exists_dev_part_enum_by_string("KX100-F484"));
    EXPECT_EQ(dstr_get_dev_part_enum_by_string("KX100-F484"), 31);
    // The whole part name has to match; a leading piece of "KX100-F484" is not enough.
    EXPECT_FALSE(dstr_exists_dev_part_enum_by_string("KX100"));
    EXPECT_EQ(dstr_get_dev_part_enum_by_string("KX100"), 0);
}

// ---- the writer's texts -----------------------------------------------------------------

class PinoutPinTextsTest : public testing::Test
{
  public: // the case tables' builders reach the helpers
    void SetUp() override { start(FAMILY); }

    // A fresh design of the base family.
    void start(DEV_FAMILY_ENUM base_family)
    {
        // The writer and the collector hold pointers to the design's facade, so they go before the
        // design is replaced. References to pads, atoms or the writer taken before start must not
        // be used after it.
        m_writer.reset();
        m_table.reset();
        m_collector.reset();
        m_design = std::make_unique<DESIGN_BUILDER>();
        m_design->family(base_family, "Base", true);
        m_design->base_family(base_family);
        // Pad ids count up from 100, so tests can use low numbers such as 3 or 77 for pads that
        // the device does not describe.
        m_next_global_id = 100;
    }

    // Builds the collector and the writer on first use and hands out the same writer until start
    // or a test resets it. Options, flags and map entries set through the returned reference
    // therefore last from call to call within one test.
    RPT_PINOUT_FILE &writer()
    {
        if (!m_writer)
        {
            m_collector = std::make_unique<RPT_COLLECTOR>(&m_design->facade(), &m_device_info);
            m_writer = std::make_unique<RPT_PINOUT_FILE>(m_collector.get(), &m_device_info,
                                                         &m_design->facade());
            // The fixture takes ownership of the writer's table here and frees it, so nothing else
            // may delete it.
            m_table.reset(m_writer->m_table);
        }
        return *m_writer;
    }

    // Flags in clear are stored as an explicit false and not just left unset. They are applied
    // after set, so a flag named in both lists ends up false.
    DEV_PAD &pad(std::initializer_list<int> set, std::initializer_list<int> clear = {})
    {
        DEV_PAD &result = m_design->pad(m_next_global_id++);
        for (int item : set)
            result.set_bool_data(item, true);
        for (int item : clear)
            result.set_bool_data(item, false);
        return result;
    }

    // The flags go on the pin's own record, not on its pads. The rules below read both, so flag 29
    // here and flag 59 given to pad are separate inputs. The id returned is the one the writer's
    // per-pin methods take.
    uint32_t pin(const std::string &name, std::vector<uint32_t> pads,
                 std::initializer_list<int> flags = {})
    {
        const uint32_t id = m_design->pin(name, std::move(pads));
        for (int item : flags)
            m_design->pin_record(id).set_bool_data(item, true);
        return id;
    }

    // A pin atom of the netlist sitting on the pad (in the writer's map).
    CDB_ATOM_NODE &pin_atom_on(uint32_t pad_id, uint32_t atom_id, int atom_type = PIN_ATOM_TYPE)
    {
        CDB_ATOM_NODE &atom = m_design->atom(atom_id, atom_type, {"pin"});
        // Assigning the entry replaces an earlier atom on the same pad, which the prefix test uses
        // to try several atoms on one pad. The entry lives in the current writer, so it has to be
        // made after any reset of m_writer.
        writer().m_pad_atom_map[pad_id] = &atom;
        return atom;
    }

    // Members are destroyed in reverse order: the table, the writer and the collector go before
    // the device info and the design they were built from. Keep this order when adding members.
    std::unique_ptr<DESIGN_BUILDER> m_design;
    RPT_DEVICE_INFO m_device_info;
    std::unique_ptr<RPT_COLLECTOR> m_collector;
    std::unique_ptr<RPT_PINOUT_FILE> m_writer;
    std::unique_ptr<RDB_TABLE_OBJECT> m_table;
    uint32_t m_next_global_id = 100;
};

TEST_F(PinoutPinTextsTest, PinTextsReadThePackageWithFallbacks)
{
    const uint32_t full = pin("A1", {});
    DEV_DATA_RECORD &record = m_design->pin_record(full);
    // String 1 of the pin record supplies the type, string 2 the migration name and integer 2 the
    // bank, whose value 2 is turned into "3A" by the enum text below.
    record.set_string_data(1, "VCCIO3");
    record.set_string_data(2, "B7");
    record.set_int_data(2, 2);
    m_design->enum_text("user_io_bank_name", 2, "3A");
    const uint32_t bare = pin("A2", {});
    // pin() has filled in the name, so string 0 has to be taken out again to reach the fallback
    // text.
    m_design->pin_record(bare).remove_string_data(0);

    RPT_PINOUT_FILE &w = writer();
    // The starting values tell two outcomes apart: an "x" must be overwritten, while a "keep" that
    // survives shows that the argument was not written.
    std::string name = "x", migration = "keep", type = "x", bank = "keep";
    w.get_pin_texts(full, name, migration, type, bank);
    EXPECT_EQ(name, "A1");
    EXPECT_EQ(migration, "keep"); // only the migration layout reads it
    EXPECT_EQ(type, "VCCIO3");
    EXPECT_EQ(bank, "3A");

    bank = "keep";
    w.get_pin_texts(bare, name, migration, type, bank);
    EXPECT_EQ(name, "Unable to get pin name from DEV.");
    EXPECT_EQ(type, "No usage!!");
    EXPECT_EQ(bank, "keep"); // no bank: left as it was

    w.m_is_migration = true;
    w.get_pin_texts(full, name, migration, type, bank);
    EXPECT_EQ(migration, "B7");
    w.get_pin_texts(bare, name, migration, type, bank);
    EXPECT_EQ(migration, "Unable to get migration pin name from DEV.");
}

TEST_F(PinoutPinTextsTest, BankWithoutAUserNameIsItsNumberPlusOne)
{
    const uint32_t id = pin("A1", {});
    // No user_io_bank_name text exists for 4, so the bank is printed as 4 + 1 = "5".
    m_design->pin_record(id).set_int_data(2, 4);
    std::string name, migration, type, bank;
    writer().get_pin_texts(id, name, migration, type, bank);
    EXPECT_EQ(bank, "5");
}

TEST_F(PinoutPinTextsTest, UnusedPinUsageFollowsTheFirstRuleThatApplies)
{
    // These two option bits decide how unused transceiver pads are named. With RX set, a pad with
    // flag 70 is an unused receiver; with TX set, a pad with flag 71 is an unused transmitter.
    // With neither bit set, flag 72 chooses between the VCC and the GND text.
    constexpr unsigned RX = 1u << 6;
    constexpr unsigned TX = 1u << 5;
    struct CASE
    {
        const char *what;
        std::initializer_list<int> pin_flags;
        std::initializer_list<int> pad_set;
        std::initializer_list<int> pad_clear;
        const char *name; // pad string 0, or null
        const char *type; // pad string 3, or null
        const char *aux;  // pad string 4, or null
        bool atom;        // a user pin atom sits on the pad
        unsigned options;
        DEV_FAMILY_ENUM user_family;
        const char *expected;
    };
    // Rules are tried in order. Pin flag 29 comes first: pad flag 59, 122 or 50 then gives the
    // auxiliary name, an "NC" name stays, and other pads get "GND*", even with an atom present.
    // Next come pads with flag 7 or 10, the user I/O group, and last the rest. The group matters:
    // an unused receiver in family 48 is "GXB_GND*" with pad flag 7 but "GND" without it.
    const CASE cases[] = {
        // 1: configuration-only pins.
        {"config-only programming pad", {29}, {59}, {}, "n", "t", "DATA0", false, 0, 20, "DATA0"},
        {"config-only dual-purpose pad", {29}, {122}, {}, "n", "t", "DCLK", false, 0, 20, "DCLK"},
        {"config-only JTAG pad", {29}, {50}, {}, "n", "t", "TDI", false, 0, 20, "TDI"},
        {"config-only pad without a name",
         {29},
         {59},
         {},
         nullptr,
         nullptr,
         nullptr,
         false,
         0,
         20,
         ""},
        {"config-only NC pad", {29}, {7}, {}, "n", "t", "NC", true, 0, 20, "NC"},
        {"config-only other pad", {29}, {7}, {59, 122, 50}, "n", "t", "nCE", true, 0, 20, "GND*"},
        // 2: user I/O pads.
        {"occupied named pad", {}, {7, 8}, {}, "IO_12", "t", "a", true, 0, 20, "IO_12"},
        {"occupied pad without a name",
         {},
         {10, 8},
         {},
         nullptr,
         "t",
         "a",
         true,
         0,
         20,
         "RESERVED_INPUT"},
        {"reserved pad", {}, {7, 8}, {}, "IO_12", "t", "a", false, 0, 20, "RESERVED_INPUT"},
        {"auxiliary-function pad", {}, {10, 11}, {}, "n", "t", "DEV_OE", false, 0, 20, "DEV_OE"},
        {"auxiliary flag without a name",
         {},
         {10, 11},
         {},
         "n",
         "t",
         nullptr,
         false,
         0,
         20,
         "GND+"},
        {"unused receiver", {}, {7, 70}, {}, "n", "t", nullptr, false, RX, 20, "GXB_GND*"},
        {"unused receiver, family 8", {}, {7, 70}, {}, "n", "t", nullptr, false, RX, 8, "GND"},
        {"unused receiver, family 17", {}, {7, 70}, {}, "n", "t", nullptr, false, RX, 17, "GND"},
        {"unused receiver, family 48",
         {},
         {7, 70},
         {},
         "n",
         "t",
         nullptr,
         false,
         RX,
         48,
         "GXB_GND*"},
        {"unused transmitter", {}, {7, 71}, {}, "n", "t", nullptr, false, TX, 20, "GXB_NC"},
        {"transceiver VCC pad", {}, {7, 70, 72}, {}, "n", "t", nullptr, false, 0, 20, "GXB_VCC*"},
        {"transceiver GND pad", {}, {7, 71}, {72}, "n", "t", nullptr, false, 0, 20, "GXB_GND*"},
        {"transceiver GND pad, family 46",
         {},
         {7, 71},
         {72},
         "n",
         "t",
         nullptr,
         false,
         0,
         46,
         "GND*"},
        {"transceiver GND pad, family 47",
         {},
         {7, 71},
         {72},
         "n",
         "t",
         nullptr,
         false,
         0,
         47,
         "GND*"},
        {"plain unused user I/O", {}, {7}, {}, "n", "t", "a", false, 0, 20, "GND+"},
        // 3: other pads.
        {"other unused receiver", {}, {70}, {}, "n", "t", "a", false, RX, 20, "GXB_GND*"},
        {"other unused receiver, family 48", {}, {70}, {}, "n", "t", "a", false, RX, 48, "GND"},
        {"other unused receiver, family 9", {}, {70}, {}, "n", "t", "a", false, RX, 9, "GND"},
        {"other unused receiver, family 8", {}, {70}, {}, "n", "t", "a", false, RX, 8, "GND"},
        {"other unused receiver, family 17", {}, {70}, {}, "n", "t", "a", false, RX, 17, "GND"},
        {"other unused transmitter", {}, {71}, {}, "n", "t", "a", false, TX, 48, "GXB_NC"},
        {"other transceiver VCC pad", {}, {71, 72}, {}, "n", "t", "a", false, 0, 20, "GXB_VCC*"},
        {"other transceiver GND pad", {}, {70}, {72}, "n", "t", "a", false, 0, 46, "GND*"},
        {"other pad with an auxiliary name", {}, {}, {}, "n", "TYPE", "CLK0", false, 0, 20, "CLK0"},
        {"other pad with a type name", {}, {}, {}, "n", "VCCINT", nullptr, false, 0, 20, "VCCINT"},
        {"other pad with neither",
         {},
         {},
         {},
         "n",
         nullptr,
         nullptr,
         false,
         0,
         20,
         "Unable to determine AUXILIARY_FUNCTION_NAME or STRING_TYPE_NAME for this pin."},
    };
    // The design is shared by the rows, so atom ids keep counting to stay distinct.
    uint32_t atom_id = 1;
    for (const CASE &c : cases)
    {
        // Only the user's device family changes per row; the base family stays at the 20 set by
        // SetUp.
        m_design->device_family(c.user_family);
        DEV_PAD &p = pad(c.pad_set, c.pad_clear);
        if (c.name)
            p.set_string_data(0, c.name);
        if (c.type)
            p.set_string_data(3, c.type);
        if (c.aux)
            p.set_string_data(4, c.aux);
        const uint32_t id = pin(std::string("P") + c.what, {p.get_id()}, c.pin_flags);
        // A new writer per row drops the options and the pad map of the row before, so an atom or
        // an option bit cannot leak into the next case.
        m_writer.reset();
        m_table.reset();
        m_collector.reset();
        RPT_PINOUT_FILE &w = writer();
        w.m_options = c.options;
        w.m_reserved_pin_usage = "RESERVED_INPUT";
        if (c.atom)
            pin_atom_on(p.get_id(), atom_id++);
        EXPECT_EQ(w.get_unused_pin_usage(id, &p), c.expected) << c.what;
    }
}

TEST_F(PinoutPinTextsTest, ConfigOnlyPinsTakeTheTestUsageWhenItIsSet)
{
    DEV_PAD &plain = pad({7});
    DEV_PAD &nc = pad({});
    nc.set_string_data(4, "NC");
    DEV_PAD &programming = pad({59});
    programming.set_string_data(4, "nSTATUS");
    const uint32_t a = pin("A", {plain.get_id()}, {29});
    const uint32_t b = pin("B", {nc.get_id()}, {29});
    const uint32_t c = pin("C", {programming.get_id()}, {29});
    RPT_PINOUT_FILE &w = writer();

    cfg_set_value("rpt_test-oct-config_usage", "");
    EXPECT_EQ(w.get_unused_pin_usage(a, &plain), "GND*");
    // The configured text takes the place of the "GND*" result alone. Pad a changes, while the
    // "NC" name and the name reached through flag 59 are chosen earlier and stay.
    cfg_set_value("rpt_test-oct-config_usage", "RESERVED_OCT");
    EXPECT_EQ(w.get_unused_pin_usage(a, &plain), "RESERVED_OCT");
    EXPECT_EQ(w.get_unused_pin_usage(b, &nc), "NC");
    EXPECT_EQ(w.get_unused_pin_usage(c, &programming), "nSTATUS");
    // The setting is made through a free function and does not belong to the fixture, so it has to
    // be removed here to keep it from reaching later tests.
    cfg_unset_value("rpt_test-oct-config_usage");
    EXPECT_EQ(w.get_unused_pin_usage(a, &plain), "GND*");
    EXPECT_EQ(internal_error_text([&] { w.get_unused_pin_usage(a, nullptr); }), "pad != NULL");
}

TEST_F(PinoutPinTextsTest, PinDirectionFromTheAtomsBits)
{
    struct CASE
    {
        std::initializer_list<int> bits;
        const char *expected; // null: the internal error
    };
    // Bit 6 outranks 4, 5 and 23, and bit 4 outranks 5 and 23, so {4, 5} is "input" and {5, 6} is
    // "bidir". "VREF" is the answer for bit 23 on its own. Other bits, such as 7 and 22, do not
    // count, and an atom with none of the four raises the internal error.
    const CASE cases[] = {
        {{4}, "input"},     {{5}, "output"},    {{4, 5}, "input"},    {{6}, "bidir"},
        {{4, 6}, "bidir"},  {{5, 6}, "bidir"},  {{4, 5, 6}, "bidir"}, {{23}, "VREF"},
        {{4, 23}, "input"}, {{6, 23}, "bidir"}, {{}, nullptr},        {{7, 22}, nullptr},
    };
    RPT_PINOUT_FILE &w = writer();
    // No pad gives an empty direction here, whereas get_pin_prefix treats the same id as an error.
    EXPECT_EQ(w.get_pin_direction(0xFFFFFFFFu), "");
    EXPECT_EQ(w.get_pin_direction(3), ""); // no atom on the pad
    uint32_t atom_id = 1;
    for (const CASE &c : cases)
    {
        // The atom id doubles as the pad id, so each row gets a fresh atom and bits do not pile
        // up. No pad is created: the direction depends on the map and the atom alone.
        CDB_ATOM_NODE &atom = pin_atom_on(atom_id, atom_id);
        for (int bit : c.bits)
            m_design->bit(atom.get_id(), bit);
        if (c.expected)
            EXPECT_EQ(w.get_pin_direction(atom_id), c.expected) << atom_id;
        else
            EXPECT_EQ(internal_error_text([&] { w.get_pin_direction(atom_id); }),
                      "Unknown pin direction")
                << atom_id;
        ++atom_id;
    }
}

TEST_F(PinoutPinTextsTest, PrefixMarksDifferentialUserPinsJtagAndProgrammingPads)
{
    const uint32_t user = pad({7}).get_id();
    const uint32_t user_jtag = pad({7, 50}).get_id();
    const uint32_t jtag = pad({50, 59}).get_id();
    const uint32_t programming = pad({59}).get_id();
    const uint32_t plain = pad({0}).get_id();
    // Atom 90 serves as the I/O element for atoms 3 and 4 below, which have no io_differential
    // fact and are differential only through this link.
    m_design->atom(90, 1, {"differential_io"});
    RPT_PINOUT_FILE &w = writer();

    EXPECT_EQ(w.get_pin_prefix(user), "");      // no atom
    EXPECT_EQ(w.get_pin_prefix(user_jtag), ""); // pad flag 7 decides alone
    // This pad has both flag 50 and flag 59, so "#" also shows that the JTAG test comes before the
    // programming one.
    EXPECT_EQ(w.get_pin_prefix(jtag), "#");
    EXPECT_EQ(w.get_pin_prefix(programming), "^");
    EXPECT_EQ(w.get_pin_prefix(plain), "");

    CDB_ATOM_NODE &single = pin_atom_on(user, 1);
    m_design->bit(1, 4);
    EXPECT_EQ(w.get_pin_prefix(user), ""); // not differential

    // Differential by the utility: "+" for an input, "*" otherwise.
    m_design->fact(single.get_id(), "io_differential", 1);
    // Atom 1 already has bit 4, so its direction is "input" and the mark is "+". Atom 2 below has
    // bit 5 and gets "*", as does the bidirectional atom 4.
    EXPECT_EQ(w.get_pin_prefix(user), "+");
    pin_atom_on(user, 2);
    m_design->fact(2, "io_differential", 1).bit(2, 5);
    EXPECT_EQ(w.get_pin_prefix(user), "*");

    // Differential by its I/O element.
    pin_atom_on(user, 3);
    m_design->fact(3, "io_element", 90).bit(3, 4);
    EXPECT_EQ(w.get_pin_prefix(user), "+");
    pin_atom_on(user, 4);
    m_design->fact(4, "io_element", 90).bit(4, 6);
    EXPECT_EQ(w.get_pin_prefix(user), "*");

    EXPECT_EQ(internal_error_text([&] { w.get_pin_prefix(0xFFFFFFFFu); }), "Illegal Pad");
}

TEST_F(PinoutPinTextsTest, IoStandardTextOfTheAtomOnThePad)
{
    m_design->enum_text("io_standard", 3, "2.5 V");
    const uint32_t p = pad({7}).get_id();
    RPT_PINOUT_FILE &w = writer();
    EXPECT_EQ(w.get_io_standard_text(0xFFFFFFFFu), "");
    EXPECT_EQ(w.get_io_standard_text(p), ""); // no atom

    CDB_ATOM_NODE &atom = pin_atom_on(p, 1);
    m_design->attribute(1, HOST_ATTR_ENUM, IO_STANDARD_ATTRIBUTE, 3);
    EXPECT_EQ(w.get_io_standard_text(p), "2.5 V");

    // An atom on a pad the device does not describe.
    w.m_pad_atom_map[77] = &atom;
    EXPECT_EQ(w.get_io_standard_text(77), "");

    // JTAG blocks and differential pins have none.
    m_design->kind(1, "jtag_block");
    // The same atom gave "2.5 V" above, so the empty text comes from the added kind and not from a
    // missing attribute.
    EXPECT_EQ(w.get_io_standard_text(p), "");
    pin_atom_on(p, 2);
    m_design->atom(90, 1, {"differential_io"});
    // The attribute is set on this atom too, so that only the differential check can explain the
    // empty text.
    m_design->fact(2, "io_element", 90).attribute(2, HOST_ATTR_ENUM, IO_STANDARD_ATTRIBUTE, 3);
    EXPECT_EQ(w.get_io_standard_text(p), "");
}

TEST_F(PinoutPinTextsTest, BaseFamily6ReportsStandard44AsTheOnePointTwoVoltStandard)
{
    // Family 20 is the control: the same atoms and pads must report their own standards there.
    for (DEV_FAMILY_ENUM family : {6, 20})
    {
        start(family);
        m_design->enum_text("io_standard", 14, "1.2 V");
        m_design->enum_text("io_standard", 44, "1.2-V HSTL");
        // Flag 55 on the pad is required for the replacement. In base family 6, standard 44 reads
        // as 14, "1.2 V", on this pad but keeps its own text on the next one.
        const uint32_t with_55 = pad({7, 55}).get_id();
        const uint32_t without_55 = pad({7}).get_id();
        pin_atom_on(with_55, 1);
        m_design->attribute(1, HOST_ATTR_ENUM, IO_STANDARD_ATTRIBUTE, 44);
        pin_atom_on(without_55, 2);
        m_design->attribute(2, HOST_ATTR_ENUM, IO_STANDARD_ATTRIBUTE, 44);
        const uint32_t direct = pad({7}).get_id();
        pin_atom_on(direct, 3);
        m_design->attribute(3, HOST_ATTR_ENUM, IO_STANDARD_ATTRIBUTE, 14);

        RPT_PINOUT_FILE &w = writer();
        EXPECT_EQ(w.get_io_standard_text(with_55), family == 6 ? "1.2 V" : "1.2-V HSTL");
        EXPECT_EQ(w.get_io_standard_text(without_55), "1.2-V HSTL");
        // In base family 6, an atom that carries 14 itself breaks an internal condition. There the
        // value may only arise from 44 on a pad with flag 55.
        if (family == 6)
            EXPECT_EQ(internal_error_text([&] { w.get_io_standard_text(direct); }),
                      "DEV_IO_STANDARD_1_2 != io_standard_enum");
        else
            EXPECT_EQ(w.get_io_standard_text(direct), "1.2 V");
    }
}

TEST_F(PinoutPinTextsTest, DefaultIoVoltageFromTheChipsDefaultIoStandard)
{
    struct CASE
    {
        const char *what;
        DEV_FAMILY_ENUM family;
        ACF_VARIABLE_TYPE_ENUM assignment; // 0: none
        const char *standard;
        const char *expected;
    };
    // A good row runs through three lookups: "3.3-v lvttl" matches standard 2 without regard to
    // case, its descriptor holds 5, and voltage 5 reads "3.3V". Family 37 reads assignment 564 and
    // family 56 reads 569. If the family or the assignment does not apply, the caller's fallback
    // is returned; once an assignment is found, a break in the chain gives "INVALID" instead.
    const CASE cases[] = {
        {"family 37", 37, 564, "3.3-V LVTTL", "3.3V"},
        {"family 56", 56, 569, "3.3-v lvttl", "3.3V"},
        {"family 37 reading 569", 37, 569, "3.3-V LVTTL", "fallback"},
        {"family 56 without the assignment", 56, 0, "", "fallback"},
        {"other family", 20, 564, "3.3-V LVTTL", "fallback"},
        {"unknown standard", 37, 564, "LVDS", "INVALID"},
        {"standard without a default descriptor", 37, 564, "2.5 V", "INVALID"},
        {"descriptor without a voltage", 37, 564, "1.8 V", "INVALID"},
        {"standard 0", 37, 564, "none", "INVALID"},
    };
    for (const CASE &c : cases)
    {
        // The assignment is stored in the design's chip section, so each row needs a new design to
        // keep the previous one out.
        start(c.family);
        m_design->enum_text("io_standard", 0, "none");
        m_design->enum_text("io_standard", 2, "3.3-V LVTTL");
        m_design->enum_text("io_standard", 3, "2.5 V");
        m_design->enum_text("io_standard", 4, "1.8 V");
        m_design->enum_text("voltage", 5, "3.3V");
        m_design->default_io_standard(2).set_int_data(0, 5);
        m_design->default_io_standard(4);
        // Standard 0 gets a complete descriptor, so its "INVALID" row can only come from 0 being
        // refused as a standard.
        m_design->default_io_standard(0).set_int_data(0, 5);
        // The section is created even for rows without an assignment, because a missing one raises
        // the internal error checked at the end, also for a family that would just return the
        // fallback.
        HDB_SECTION &section = m_design->chip_section("chiptop");
        if (c.assignment)
            section.set_option(c.assignment, std::make_unique<HDB_STRING_OPTION>(c.standard));
        EXPECT_EQ(writer().get_default_io_voltage_text("fallback"), c.expected) << c.what;
    }
    start(20);
    EXPECT_EQ(internal_error_text([this] { writer().get_default_io_voltage_text("x"); }),
              "hdb_chip != NULL");
}

TEST_F(PinoutPinTextsTest, TerminationTextOfMaskLevelIoAtoms)
{
    m_design->enum_text("CDB_OCT_TYPE_ENUM", 3, "Series 50 Ohm");
    m_design->enum_text("CDB_OCT_TYPE_ENUM", 0, "Off");
    CDB_ATOM_NODE &msk = m_design->atom(1, MSK_IO_ATOM_TYPE, {"pin", "msk_io"});
    m_design->fact(1, "oct_type", 3);
    // No oct_type is given, so it reads as 0 and the text is "Off"; a mask-level atom does not
    // fall back to RDB_NONE.
    CDB_ATOM_NODE &msk_default = m_design->atom(2, MSK_IO_ATOM_TYPE, {"pin", "msk_io"});
    // The atom type is tested before the msk_io kind. This atom has the kind but type 5, and gets
    // RDB_NONE. The next one has type 11 without the kind, which is an internal error.
    CDB_ATOM_NODE &plain = m_design->atom(3, PIN_ATOM_TYPE, {"pin", "msk_io"});
    CDB_ATOM_NODE &not_msk = m_design->atom(4, MSK_IO_ATOM_TYPE, {"pin"});
    RPT_PINOUT_FILE &w = writer();
    EXPECT_EQ(w.get_termination_text(nullptr), RDB_NONE);
    EXPECT_EQ(w.get_termination_text(&plain), RDB_NONE);
    EXPECT_EQ(w.get_termination_text(&msk), "Series 50 Ohm");
    EXPECT_EQ(w.get_termination_text(&msk_default), "Off");
    EXPECT_EQ(internal_error_text([&] { w.get_termination_text(&not_msk); }), "msk_io != NULL");
}

// ---- reference-resistor pins ------------------------------------------------------------

class PinoutRrefTest : public PinoutPinTextsTest
{
  public:
    // Bit positions in the writer's m_options. The scan and the rewrite consult them separately,
    // so a test may change them between the two.
    static constexpr unsigned RREF = 1u << 3;
    static constexpr unsigned PER_SIDE = 1u << 7;

    // An RREF pin (pin flag 4, supply kind 23) of that type name; voltage 0
    // leaves the chip's value unset (reads 1, no voltage).
    uint32_t rref_pin(const std::string &name, const std::string &type, int voltage)
    {
        const uint32_t id = pin(name, {}, {4});
        m_design->pin_record(id).set_int_data(11, 23);
        m_design->pin_record(id).set_string_data(1, type);
        // Both 0 and 1 therefore give a pin without a voltage, by an unset value or by 0 V, while
        // the 5 used below gives a powered pin.
        if (voltage)
            m_design->chip().set_value("voltage_at_pin." + std::to_string(id), voltage);
        return id;
    }

    // Runs the scan over the records in pin order with the RREF mode of the
    // base family's capability row (42: mode 0, 7: mode 2).
    void scan(DEV_FAMILY_ENUM mode_family, unsigned options)
    {
        // Only the device info takes the mode family; the design keeps base family 20. This must
        // precede the scan, which depends on the mode.
        m_device_info.init(mode_family, mode_family);
        RPT_PINOUT_FILE &w = writer();
        w.m_options = options;
        std::vector<RPT_PIN_ID *> records;
        // The records come back as raw pointers that the caller owns. The scan leaves its result
        // in the writer's two flags, so they can be deleted before rewrite is called.
        RPT_PINOUT_FILE::create_pin_ids(w.m_pkg_info, records);
        EXPECT_TRUE(w.scan_rref_pins(records));
        for (RPT_PIN_ID *record : records)
            delete record;
    }

    // The usage is changed in place, and the call returns true even when the text stays as it was,
    // so the result does not say whether anything was rewritten. It relies on the flags and
    // options left by scan.
    std::string rewrite(const std::string &usage)
    {
        std::string text = usage;
        EXPECT_TRUE(writer().rewrite_rref_usage(0, text));
        return text;
    }
};

TEST_F(PinoutRrefTest, PerSideScanMarksTheSidesWhosePinsHaveAVoltage)
{
    // Not RREF pins, visited first: no pin flag 4, another supply kind.
    const uint32_t no_flag = pin("A3", {});
    // This pin and A4 have a right-side type and voltage 5, so counting either by mistake would
    // set m_rref_right_used and fail the test.
    m_design->pin_record(no_flag).set_int_data(11, 23);
    m_design->pin_record(no_flag).set_string_data(1, "RREF_R");
    m_design->chip().set_value("voltage_at_pin." + std::to_string(no_flag), 5);
    const uint32_t other_kind = rref_pin("A4", "RREF_R", 5);
    m_design->pin_record(other_kind).set_int_data(11, 22);
    rref_pin("A1", "RREF_L", 5);
    rref_pin("A2", "RREFGXBR", 1); // 0 V counts as no voltage
    scan(7, RREF | PER_SIDE);
    EXPECT_EQ(m_device_info.get_rref_pin_mode(), 2);
    EXPECT_TRUE(writer().m_rref_left_used);
    EXPECT_FALSE(writer().m_rref_right_used);

    // Only the left side is marked, so left usages become plain "RREF" while right ones, and those
    // without a side, become "GND".
    EXPECT_EQ(rewrite("RREF_L"), "RREF");
    EXPECT_EQ(rewrite("RREFGXB0L"), "RREF");
    EXPECT_EQ(rewrite("RREF_R"), "GND");
    EXPECT_EQ(rewrite("RREF"), "GND"); // no side
    EXPECT_EQ(rewrite("VCCIO_L"), "VCCIO_L");
    EXPECT_EQ(rewrite("GXB_RREF_L"), "GXB_RREF_L"); // must begin with RREF

    // Both option bits are needed for the rewrite.
    writer().m_options = PER_SIDE;
    EXPECT_EQ(rewrite("RREF_R"), "RREF_R");
    writer().m_options = RREF;
    EXPECT_EQ(rewrite("RREF_R"), "RREF_R");
}

TEST_F(PinoutRrefTest, PerSideScanStopsOnceBothSidesWereSeen)
{
    rref_pin("A1", "RREF_L", 0);
    rref_pin("A2", "RREF_R", 5);
    // A1 and A2 have shown both sides by now, even though A1 has no voltage. Reading this powered
    // left pin would set m_rref_left_used, so the false below proves that the scan had stopped.
    rref_pin("A3", "RREF_BL", 5); // after both sides: not read
    scan(7, RREF | PER_SIDE);
    EXPECT_FALSE(writer().m_rref_left_used);
    EXPECT_TRUE(writer().m_rref_right_used);
    EXPECT_EQ(rewrite("RREF_TL"), "GND");
    EXPECT_EQ(rewrite("RREF_TR"), "RREF");
}

TEST_F(PinoutRrefTest, ScanNeedsThePerSideOption)
{
    rref_pin("A1", "RREF_L", 5);
    // The pin is powered and the mode is 2, so the missing PER_SIDE bit alone keeps both flags
    // false.
    scan(7, RREF);
    EXPECT_FALSE(writer().m_rref_left_used);
    EXPECT_FALSE(writer().m_rref_right_used);
}

TEST_F(PinoutRrefTest, ModeZeroUsesOneResistorForTheDevice)
{
    rref_pin("A1", "RREF_L", 0);
    // In mode 0 the left flag stands for the whole device. This pin is on the right, yet it sets
    // m_rref_left_used and leaves the right flag alone.
    rref_pin("A2", "RREF_R", 5); // the first with a voltage ends the scan
    rref_pin("A3", "RREF_R", 5);
    scan(42, RREF | PER_SIDE);
    EXPECT_EQ(m_device_info.get_rref_pin_mode(), 0);
    EXPECT_TRUE(writer().m_rref_left_used);
    EXPECT_FALSE(writer().m_rref_right_used);
    // Sides no longer matter in the rewrite: one powered pin is enough to turn left, right and
    // sideless usages into "RREF".
    for (const char *usage : {"RREF", "RREF_L", "RREF_R", "RREFGXB1R", "RREF_BR"})
        EXPECT_EQ(rewrite(usage), "RREF") << usage;
    EXPECT_EQ(rewrite("GND"), "GND");
}

TEST_F(PinoutRrefTest, ModeZeroWithoutAPoweredPinGroundsEveryRrefUsage)
{
    // One pin has no value and the other has 0 V. Neither counts as powered, so the device-wide
    // flag stays false and the usages below become "GND".
    rref_pin("A1", "RREF_L", 0);
    rref_pin("A2", "RREF_R", 1);
    scan(42, RREF | PER_SIDE);
    EXPECT_FALSE(writer().m_rref_left_used);
    EXPECT_FALSE(writer().m_rref_right_used);
    for (const char *usage : {"RREF", "RREF_L", "RREF_R"})
        EXPECT_EQ(rewrite(usage), "GND") << usage;
}

// ---- NC rows ---------------------------------------------------------------------------

TEST_F(PinoutPinTextsTest, NcRowsMustCarryNoElectricalData)
{
    RPT_PINOUT_FILE &w = writer();
    msg_clear_debug_records();
    // internal_error_text returns an empty text when no error was raised, so this expects the row
    // to pass.
    EXPECT_EQ(internal_error_text([&] { w.check_nc_pin_row("NC", "A1", "", "", "", ""); }), "");
    // The bank cell of the text of RDB_NONE is empty in the file.
    EXPECT_EQ(internal_error_text([&] { w.check_nc_pin_row("NC", "A1", "", "", "", RDB_NONE); }),
              "");
    EXPECT_TRUE(msg_get_debug_texts().empty());

    struct CASE
    {
        const char *direction, *io_standard, *voltage, *bank;
    };
    // Each row fills a single cell, which shows that any one of the four is enough to raise the
    // error.
    const CASE cases[] = {
        {"input", "", "", ""}, {"", "2.5 V", "", ""}, {"", "", "3.3V", ""}, {"", "", "", "2"}};
    for (const CASE &c : cases)
    {
        // Debug texts pile up between calls, so they are cleared to compare only what this row
        // logs.
        msg_clear_debug_records();
        EXPECT_EQ(
            internal_error_text(
                [&]
                { w.check_nc_pin_row("NC", "A1", c.direction, c.io_standard, c.voltage, c.bank); }),
            "NC pin reporting problem found.");
        // Two texts are logged besides the error, the pin's values first. For the second row that
        // text is "Pin:A1 is NC and has direction: iostd:2.5 V voltage: iobank:", with empty cells
        // printed as nothing after their label.
        EXPECT_EQ(msg_get_debug_texts(),
                  (std::vector<std::string>{
                      std::string("Pin:A1 is NC and has direction:") + c.direction +
                          " iostd:" + c.io_standard + " voltage:" + c.voltage + " iobank:" + c.bank,
                      "NC pins are to be left unconnected on the board so we should not report "
                      "any power information for them."}));
    }
}
} // namespace
