// The I/O bank usage table: usage per bonded bank, the voltage columns of
// families with new device-database support, and the broken device
// descriptions it stops at.
#include <initializer_list>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/design_builder.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "tests/support/internal_error.h"
#include "tests/support/table_text.h"

namespace
{
// Builds a small device and netlist in memory, runs the collector's I/O bank usage table on it,
// and compares the resulting table text or internal error. The fixture starts each test with two
// families, the voltage texts and three banks. A test then adds pads, pins and facts through the
// helpers before it collects. Nothing is cached in the fixture's table helpers, so a test may
// change the design and collect again. Expected rows rely on banks being numbered from 0 in the
// data and from 1 in the printed table.
constexpr DEV_FAMILY_ENUM NEW_FAMILY = 6;
constexpr DEV_FAMILY_ENUM OLD_FAMILY = 20; // no new device-database support
constexpr int PIN_SPECIFIC_VOLTAGE_TRAIT = 115;
constexpr int PIN_TYPE = 5;
// These numbers go into the voltage facts; the table prints the texts that SetUp registers for
// them, so a new voltage needs both.
constexpr DEV_VOLTAGE_ENUM V3_3 = 5;
constexpr DEV_VOLTAGE_ENUM V1_25 = 7;
constexpr DEV_VOLTAGE_ENUM V0_9 = 8;
constexpr DEV_VOLTAGE_ENUM V2_5 = 9;


// Holds the design under test and the helpers that add pads, pins and atoms to it. Helpers return
// ids because tests refine the same pin record, or build fact keys from the id, afterwards.
class IoBankUsageTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        m_design.family(NEW_FAMILY, "New", true);
        m_design.family(OLD_FAMILY, "Old", false);
        // Without this base family there is no table. Tests that leave the internal family unset
        // get the voltage columns too.
        m_design.base_family(NEW_FAMILY);
        m_design.enum_text("voltage", 1, "None");
        m_design.enum_text("voltage", V3_3, "3.3V");
        m_design.enum_text("voltage", V1_25, "1.25V");
        m_design.enum_text("voltage", V0_9, "0.9V");
        m_design.enum_text("voltage", V2_5, "2.5V");
        banks(3);
    }

    // Runs a new collector over the current design. The caller owns the table, which outlives the
    // collector and is null when the design gives no table.
    std::unique_ptr<RDB_TABLE_OBJECT> collect()
    {
        RPT_COLLECTOR collector(&m_design.facade(), &m_device_info);
        return std::unique_ptr<RDB_TABLE_OBJECT>(collector.collect_io_bank_usage_table());
    }

    std::string collect_text()
    {
        std::unique_ptr<RDB_TABLE_OBJECT> table = collect();
        return table ? table_text(*table) : std::string("<no table>");
    }

    // The table itself is dropped; the result is the internal error's text, or an empty string if
    // the run raised none.
    std::string collect_error()
    {
        return internal_error_text([this] { collect(); });
    }

    // Valid bank numbers run from 0 to count - 1, so with the default of 3 a pad or pin in bank 3
    // is already outside.
    void banks(int count) { m_design.pad_info().set_int_data(4, count); }

    // A user I/O pad of the bank at the global id, with further pad flags; its pad id.
    uint32_t user_pad(uint32_t global_id, int bank, std::initializer_list<int> flags = {})
    {
        DEV_PAD &pad = m_design.pad(global_id);
        pad.set_bool_data(0, true);
        pad.set_bool_data(7, true);
        pad.set_int_data(2, bank);
        for (int flag : flags)
            pad.set_bool_data(flag, true);
        // The pad id is not the global id: package pins and the VREF pad facts go by pad id, while
        // atoms are placed by global id.
        return pad.get_id();
    }

    // A user I/O package pin on one new user pad of the bank; its pin id.
    uint32_t user_pin(const std::string &name, uint32_t global_id, int bank,
                      std::initializer_list<int> pad_flags = {})
    {
        const uint32_t pin = m_design.pin(name, {user_pad(global_id, bank, pad_flags)});
        m_design.pin_record(pin).set_bool_data(0, true);
        return pin;
    }

    // The location is the global id of a pad, so placing an atom at 100 uses the pad made with
    // global id 100.
    void design_pin(uint32_t id, uint32_t location)
    {
        m_design.atom(id, PIN_TYPE, {"pin"});
        m_design.place(id, location);
    }

    // A VREF package pin of the bank (none: no bank data) in VREF-pin mode.
    uint32_t vref_pin(const std::string &name, int bank)
    {
        // This is set on the device's pad info, not on the pin, so one call changes the mode for
        // the whole device.
        m_design.pad_info().set_bool_data(2, true);
        const uint32_t pin = m_design.pin(name);
        m_design.pin_record(pin).set_bool_data(15, true);
        if (bank != NO_BANK)
            m_design.pin_record(pin).set_int_data(2, bank);
        return pin;
    }

    // Kept apart from -1, which a test stores as a real but invalid bank number.
    static constexpr int NO_BANK = -100;
    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
};

// An old internal family still gets a table as long as the base family has new support, but with
// the usage column alone.
TEST_F(IoBankUsageTest, UsageOnlyWithoutNewDatabaseSupportOfTheInternalFamily)
{
    m_design.internal_family(OLD_FAMILY);
    user_pin("A1", 100, 0);
    user_pin("A2", 101, 0);
    user_pin("B1", 110, 1);
    const uint32_t config_pin = user_pin("B2", 111, 1);
    // With this flag B2 leaves the total but a design pin on it still counts as used: bank 1 has
    // two pads, yet shows 1 / 1.
    m_design.pin_record(config_pin).set_bool_data(29, true);
    user_pin("C1", 120, 2);
    // Bank 2 has a user pin, but being unbonded it gets no row.
    m_design.utility_count("io_bank_unbonded.2", 1);
    design_pin(1, 100);
    design_pin(2, 111);
    m_design.atom(3, PIN_TYPE, {"pin"}); // unplaced: no row without the voltage columns

    EXPECT_EQ(collect_text(), std::string(RDB_IO_BANK_USAGE_TABLE_NAME) + "\n" +
                                  row_line({RDB_BANK_ID, RDB_USAGE}) +
                                  row_line({"1", "1 / 2 ( 50 % )"}) +
                                  row_line({"2", "1 / 1 ( 100 % )"}));
}

TEST_F(IoBankUsageTest, VccioAndVrefColumnsWithNewDatabaseSupport)
{
    // A named bank prints its name in place of its number plus one, so bank 0 shows as 3A while
    // bank 1 shows as 2.
    m_design.enum_text("user_io_bank_name", 0, "3A");
    user_pin("A1", 100, 0);
    user_pin("B1", 110, 1);
    const uint32_t vref_pad_pin = user_pin("B2", 111, 1, {18});
    const uint32_t vref_pad = m_design.pkg_info().get_list_of_pad_ids(vref_pad_pin)[0];
    // Bank 1 gets its reference from this pad, bank 0 from the dedicated VREF pin below.
    m_design.chip().set_value("voltage_at_vref_pad." + std::to_string(vref_pad), V0_9);
    user_pin("C1", 120, 2);
    const uint32_t pin = vref_pin("VREF0", 0);
    m_design.utility_count("vref_voltage_at_pin." + std::to_string(pin), V1_25);
    m_design.utility_count("io_bank_vccio.0", V3_3);
    m_design.utility_count("io_bank_vccio.1", 0); // invalid voltage
    m_design.utility_count("io_bank_vccio.2", V3_3);
    // The transceiver mark wins over the 3.3V set above, so the VCCIO cell of bank 2 reads none.
    m_design.utility_count("io_bank_transceiver.2", 1);
    design_pin(1, 100);
    // The two unplaced pins are counted together in a closing row for the unknown bank, which has
    // no VREF cell.
    m_design.atom(2, PIN_TYPE, {"pin"});
    m_design.atom(3, PIN_TYPE, {"pin"});

    EXPECT_EQ(collect_text(),
              std::string(RDB_IO_BANK_USAGE_TABLE_NAME) + "\n" +
                  row_line({RDB_BANK_ID, RDB_USAGE, RDB_TBLHDR_VCCIO_VOLTAGE,
                         RDB_TBLHDR_VREF_VOLTAGE}) +
                  row_line({"3A", "1 / 1 ( 100 % )", "3.3V", "1.25V"}) +
                  row_line({"2", "0 / 2 ( 0 % )", RDB_NONE, "0.9V"}) +
                  row_line({"3", "0 / 1 ( 0 % )", RDB_NONE, RDB_NONE}) +
                  row_line({RDB_UNKNOWN_IOBANK, "2", RDB_NONE}));
}

TEST_F(IoBankUsageTest, SupplyColumnsWithPinSpecificVoltages)
{
    // With this trait the VREF, VCCPD and VCCCLKIN voltages come from the chip's value for each
    // pin, and the last two gain columns.
    m_design.family_trait(NEW_FAMILY, PIN_SPECIFIC_VOLTAGE_TRAIT);
    banks(2);
    user_pin("A1", 100, 0);
    user_pin("B1", 110, 1);
    const uint32_t vccpd = m_design.pin("VCCPD");
    m_design.pin_record(vccpd).set_bool_data(10, true);
    // One supply pin can serve several banks through this list. Bank 1 is listed too, but as a
    // transceiver bank it shows no VCCPD voltage.
    m_design.pin_record(vccpd).set_vec_int_data(3, {0, 1});
    m_design.chip().set_value("voltage_at_pin." + std::to_string(vccpd), V2_5);
    const uint32_t clkin = m_design.pin("VCCCLKIN");
    m_design.pin_record(clkin).set_int_data(11, 17);
    // A single bank number, so 3.3V appears in bank 1 only and bank 0 shows none.
    m_design.pin_record(clkin).set_int_data(2, 1);
    m_design.chip().set_value("voltage_at_pin." + std::to_string(clkin), V3_3);
    const uint32_t vref = vref_pin("VREF0", 0);
    m_design.chip().set_value("voltage_at_pin." + std::to_string(vref), V0_9);
    m_design.utility_count("io_bank_vccio.0", V3_3);
    m_design.utility_count("io_bank_vccio.1", V3_3);
    m_design.utility_count("io_bank_transceiver.1", 1);

    EXPECT_EQ(collect_text(),
              std::string(RDB_IO_BANK_USAGE_TABLE_NAME) + "\n" +
                  row_line({RDB_BANK_ID, RDB_USAGE, RDB_TBLHDR_VCCIO_VOLTAGE,
                         RDB_TBLHDR_VREF_VOLTAGE, RDB_TBLHDR_VCCPD_VOLTAGE,
                         RDB_TBLHDR_VCCCLKIN_VOLTAGE}) +
                  row_line({"1", "0 / 1 ( 0 % )", "3.3V", "0.9V", "2.5V", RDB_NONE}) +
                  row_line({"2", "0 / 1 ( 0 % )", RDB_NONE, RDB_NONE, RDB_NONE, "3.3V"}));
}

// A VREF pad that also serves as user I/O stops counting as a reference once an ordinary design
// pin sits on it, although its voltage is known.
TEST_F(IoBankUsageTest, SharedVrefPadCarryingADesignSignalGivesNoReference)
{
    banks(1);
    const uint32_t pin = user_pin("A1", 100, 0, {18, 6});
    const uint32_t pad_id = m_design.pkg_info().get_list_of_pad_ids(pin)[0];
    m_design.chip().set_value("voltage_at_vref_pad." + std::to_string(pad_id), V0_9);
    design_pin(1, 100);

    EXPECT_EQ(collect_text(), std::string(RDB_IO_BANK_USAGE_TABLE_NAME) + "\n" +
                                  row_line({RDB_BANK_ID, RDB_USAGE, RDB_TBLHDR_VCCIO_VOLTAGE,
                                         RDB_TBLHDR_VREF_VOLTAGE}) +
                                  row_line({"1", "1 / 1 ( 100 % )", RDB_NONE, RDB_NONE}));

    m_design.bit(1, 23); // the pin uses the pad as its reference
    // Row 1 is the sole bank, after the header, and cell 3 is its VREF voltage.
    EXPECT_EQ(row_texts(*collect(), 1)[3], "0.9V");
}

TEST_F(IoBankUsageTest, NoTableWithoutDeviceNetlistOrNewDatabaseBaseFamily)
{
    user_pin("A1", 100, 0);
    m_design.base_family(OLD_FAMILY);
    EXPECT_EQ(collect_text(), "<no table>");
    // Restored so that the missing device alone accounts for the second empty result.
    m_design.base_family(NEW_FAMILY);
    m_design.no_current_device();
    EXPECT_EQ(collect_text(), "<no table>");
}

TEST_F(IoBankUsageTest, NoTableWithoutActionPoint)
{
    m_design.no_action_point();
    EXPECT_EQ(collect_text(), "<no table>");
}

TEST_F(IoBankUsageTest, PadBankOutsideTheDevice)
{
    user_pin("A1", 100, 3);
    EXPECT_EQ(collect_error(), "pin_bank_num < num_banks");
}

// Walks both ends of the bank range on one pin: 3 fails the upper check, -1 the lower one, and 0
// passes with no error.
TEST_F(IoBankUsageTest, VrefBankOutsideTheDevice)
{
    const uint32_t high = vref_pin("VREF9", 3);
    m_design.utility_count("vref_voltage_at_pin." + std::to_string(high), V0_9);
    EXPECT_EQ(collect_error(), "pin_bank_num < num_banks");

    m_design.pin_record(high).set_int_data(2, -1);
    EXPECT_EQ(collect_error(), "pin_bank_num >= 0");

    m_design.pin_record(high).set_int_data(2, 0);
    EXPECT_EQ(collect_error(), "");
}

TEST_F(IoBankUsageTest, VrefBankListOutsideTheDevice)
{
    const uint32_t pin = vref_pin("VREF", NO_BANK);
    // Each bank of the list must exist: 0 is valid, but 7 is beyond the three banks and stops the
    // run.
    m_design.pin_record(pin).set_vec_int_data(3, {0, 7});
    m_design.utility_count("vref_voltage_at_pin." + std::to_string(pin), V0_9);
    EXPECT_EQ(collect_error(), "pin_bank_num < num_banks");
}

// Two VREF pins of one bank must agree; here bank 1 is given 0.9V and then 1.25V.
TEST_F(IoBankUsageTest, InconsistentVref)
{
    const uint32_t first = vref_pin("VREF0", 1);
    const uint32_t second = vref_pin("VREF1", 1);
    m_design.utility_count("vref_voltage_at_pin." + std::to_string(first), V0_9);
    m_design.utility_count("vref_voltage_at_pin." + std::to_string(second), V1_25);
    EXPECT_EQ(collect_error(), "Inconsistent VREF voltage for IO bank");
}

TEST_F(IoBankUsageTest, VrefPinWithoutBank)
{
    vref_pin("VREF", NO_BANK);
    EXPECT_EQ(collect_error(), "Incomplete Bank ID info at vref pin");
}

TEST_F(IoBankUsageTest, VccpdPinWithoutBank)
{
    // Brings in the VCCPD columns, and with them the demand that a VCCPD pin names its bank.
    m_design.family_trait(NEW_FAMILY, PIN_SPECIFIC_VOLTAGE_TRAIT);
    const uint32_t vccpd = m_design.pin("VCCPD");
    m_design.pin_record(vccpd).set_bool_data(10, true);
    EXPECT_EQ(collect_error(), "Missing bank information for VCCPD");
}

} // namespace
