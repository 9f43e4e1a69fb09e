// The pin-out file's layout: the notice and legend with its conditional
// lines, the head lines, the four row layouts and the separators, the table
// row of every row line, the NC consistency check and the EPAD row.
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/cdb.h"
#include "host/cfg.h"
#include "host/design_builder.h"
#include "host/dev_part_info.h"
#include "host/gen.h"
#include "host/hdb.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "pins/pinout_file.h"
#include "tests/support/internal_error.h"
#include "tests/support/table_text.h"

namespace
{
namespace fs = std::filesystem;

// SetUp makes OLD_FAMILY the base family and the family of PART, so a test that names no family of
// its own runs without new device-database support. NEW_FAMILY is registered with that support.
constexpr DEV_FAMILY_ENUM OLD_FAMILY = 20; // no new device-database support
constexpr DEV_FAMILY_ENUM NEW_FAMILY = 6;
constexpr DEV_PART_ENUM PART = 1;

// These numbers reach the file only as texts that SetUp registers under "voltage". A legend line
// showing 1.1V therefore needs both the number 12 and its registered text, and a test may replace
// a text to see how it is printed or compared.
constexpr DEV_VOLTAGE_ENUM V_1_8 = 2;
constexpr DEV_VOLTAGE_ENUM V_3_3 = 5;
constexpr DEV_VOLTAGE_ENUM V_2_5 = 9;
constexpr DEV_VOLTAGE_ENUM V_0_9 = 11;
constexpr DEV_VOLTAGE_ENUM V_1_1 = 12;
constexpr DEV_VOLTAGE_ENUM V_1_2 = 19;

// DASH_LINE is built from DASHES when the program starts, and objects of one source file are
// initialised in the order they are declared, so DASHES has to stay above it. The result is 82
// characters with no line end; whoever uses it adds the newline.
const std::string DASHES(81, '-');
const std::string DASH_LINE = " " + DASHES;

// ---- the fixed legend texts ------------------------------------------------------

const char *const NOTICE =
    " -- \n"
    " -- This is a Velmora II output file. It is for reporting purposes only, and is\n"
    " -- not intended for use as a Velmora II input file. This file cannot be used\n"
    " -- to make Velmora II pin assignments - for instructions on how to make pin\n"
    " -- assignments, please see Velmora II help.\n";

// The legend tests compare the whole file as one string, so spaces, tabs and line ends in this and
// the following texts count as much as the words. A change to the writer's wording has to be made
// here too.
const char *const NC_DNU =
    " -- NC            : No Connect. This pin has no internal connection to the device.\n"
    " -- DNU           : Do Not Use. This pin MUST NOT be connected.\n";

// Expected when option bit 0 is set, whether or not bit 1 is set as well. The variant below, with
// 3.3V added, is expected for bit 1 alone.
const char *const VCCPGM_3V0 =
    " -- VCCPGM        : Dedicated power pin for configuration, which MUST be connected to 1.8V, "
    "2.5V or 3.0V depending on the requirements of the configuration device.\n";
const char *const VCCPGM_3V3 =
    " -- VCCPGM        : Dedicated power pin for configuration, which MUST be connected to 1.8V, "
    "2.5V, 3.0V or 3.3V depending on the requirements of the configuration device.\n";

// The default VCCIO entry. The variant below heads the list of banks instead, and stays as a
// heading even when no bank follows it.
const char *const VCCIO_REFER_TO_TABLE =
    " -- VCCIO         : Dedicated power pin, which MUST be connected to VCC  (Refer to\n"
    " --                 the table below for voltage).\n";
const char *const VCCIO_OF_BANK =
    " -- VCCIO         : Dedicated power pin, which MUST be connected to VCC\n"
    " --                 of its bank.\n";

// This head ends in the middle of a sentence. One of the two resistor lines below has to follow
// it, chosen by the family and by whether the part is an engineering sample.
const char *const RREF_HEAD =
    " -- RREF          : External reference resistor for the quad, MUST be connected to\n";
const char *const RREF_1K8 = " --                 GND via a 1.8k Ohm resistor.\n";
const char *const RREF_2K = " --                 GND via a 2k Ohm resistor.\n";

const char *const GND_BLOCK =
    " -- GND           : Dedicated ground pin. Dedicated GND pins MUST be connected to GND.\n"
    " --\t\t\t\t\tIt can also be used to report unused dedicated pins. The connection\n"
    " --\t\t\t\t\ton the board for unused dedicated pins depends on whether this will\n"
    " --\t\t\t\t\tbe used in a future design. One example is device migration. When\n"
    " --\t\t\t\t\tusing device migration, refer to the device pin-tables. If it is a\n"
    " --\t\t\t\t\tGND pin in the pin table or if it will not be used in a future design\n"
    " --\t\t\t\t\tfor another purpose the it MUST be connected to GND. If it is an unused\n"
    " --\t\t\t\t\tdedicated pin, then it can be connected to a valid signal on the board\n"
    " --\t\t\t\t\t(low, high, or toggling) if that signal is required for a different\n"
    " --\t\t\t\t\trevision of the design.\n"
    " -- GND+          : Unused input pin. It can also be used to report unused dual-purpose "
    "pins.\n"
    " --\t\t\t\t\tThis pin should be connected to GND. It may also be connected  to a\n"
    " --\t\t\t\t\tvalid signal  on the board  (low, high, or toggling)  if that signal\n"
    " --\t\t\t\t\tis required for a different revision of the design.\n";

// The plain text is the default in LEGEND. The transceiver text replaces it, rather than being
// added, once a bonded user pin sits on a transceiver user I/O pad.
const char *const GND_STAR_PLAIN =
    " -- GND*          : Unused  I/O  pin. Connect each pin marked GND* directly to GND\n"
    " --           \t    or leave it unconnected.\n";
const char *const GND_STAR_TRANSCEIVER =
    " -- GND*          : Unused  I/O  pin.   For transceiver I/O banks, connect each pin marked "
    "GND*\n"
    " --           \t    either individually through a 10k Ohm resistor to GND or tie all pins\n"
    " --           \t    together and connect through a single 10k Ohm resistor to GND.\n";

const char *const RESERVED_BLOCK =
    " -- RESERVED      : Unused I/O pin, which MUST be left unconnected.\n"
    " -- RESERVED_INPUT    : Pin is tri-stated and should be connected to the board.\n"
    " -- RESERVED_INPUT_WITH_WEAK_PULLUP    : Pin is tri-stated with internal weak pull-up "
    "resistor.\n"
    " -- RESERVED_INPUT_WITH_BUS_HOLD       : Pin is tri-stated with bus-hold circuitry.\n"
    " -- RESERVED_OUTPUT_DRIVEN_HIGH        : Pin is output driven high.\n";

// Expected for option bit 4. The blocks for the different conditions are kept as separate
// constants because they can appear together, in the order they are declared here.
const char *const GXB_VCC_LINES =
    " -- GXB_VCC*      : Connect each pin marked GXB_VCC* either individually through a\n"
    " --                 10k Ohm resistor to VCCT/VCCR (1.2V) or tie all pins together\n"
    " --                 and connect through a single 10k Ohm resistor to  VCCT/VCCR (1.2V).\n";
// Bit 5 asks for this block and the GXB_NC block together, but families 8 and 17 get GXB_NC
// without it, which is why the two are not one constant.
const char *const GXB_GND_LINES =
    " -- GXB_GND*      : Unused GXB Receiver or dedicated reference clock pin. This pin\n"
    " --                 must be connected to GXB_GND through a 10k Ohm resistor.\n";
const char *const GXB_NC_LINES =
    " -- GXB_NC        : Unused GXB Transmitter or dedicated clock output pin. This pin\n"
    " --                 must not be connected.\n";
// Depends on family 11 and not on an option bit. When bit 5 is set too, this text comes after the
// blocks which that bit brings, so GXB_GND* is then explained twice.
const char *const GXB_FAMILY_11_LINES =
    " -- GXB_GND*      : Unused GXB Receiver, Transmitter or dedicated reference clock pin. This "
    "pin\n"
    " --                 can be left unconnected or connected to GXB_GND through a 10k Ohm "
    "resistor.\n"
    " --                 Connecting this pin to GXB_GND through a 10k Ohm resistor may improve "
    "the\n"
    " --                 device's immunity to noise.\n"
    " -- GXB_VCC*      : Unused GXB Receiver, Transmitter or dedicated reference clock pin. This "
    "pin\n"
    " --                 can be left unconnected or connected to GXB_VCC through a 10k Ohm "
    "resistor.\n"
    " --                 Connecting this pin to GXB_VCC through a 10k Ohm resistor may improve "
    "the\n"
    " --                 device's immunity to noise.\n"
    " -- GXB_RESERVED_IO    : Pin is reserved to avoid coupling noise into transceivers and "
    "should be\n"
    " --                      left unconnected on the board.\n";

const char *const NON_MIGRATABLE_LINE = " -- NON_MIGRATABLE: This pin cannot be migrated.\n";

// Both core warnings are expected inside one frame, as two lines of a single block, whereas the
// two errata warnings below get a frame each when both apply.
const char *const CORE_WARNING_1 = "Brennic III devices only support 0.9V core voltage.";
const char *const CORE_WARNING_2 =
    "Please ensure that the board design is able to provide VCC voltage level for both 0.9V and "
    "1.1V.";
const char *const VCC_ERRATA = "VCC values in the .pin file may not be correct for ES devices in "
                               "the -2 and -2X speed grades. Please refer to the device errata.";
const char *const VCCA_ERRATA = "VCCA values in the .pin file may not be correct for ES devices "
                                "in the -2 and -2X speed grades. Please refer to the device "
                                "errata.";

// Builds one framed warning. It opens with newlines because the dash line before it in the legend
// has none of its own, and it ends without a newline because the legend adds the following ones.
// Blocks can therefore be joined directly, and an empty string stands correctly for no warning.
std::string warning_block(const std::vector<std::string> &texts)
{
    std::string block = "\n\n\n" + DASH_LINE + "\n";
    for (const std::string &text : texts)
        block += " -- " + text + "\n";
    return block + DASH_LINE;
}

// The variable parts of the legend, in file order; the defaults are those
// of a family without new device-database support and no option bits.
struct LEGEND
{
    // A member left empty means that its lines are absent, with no blank line in their place,
    // since each non-empty legend line carries its own newline. A test sets just the members its
    // case changes.
    std::string vccpgm;
    std::string core;
    std::string vccio = VCCIO_REFER_TO_TABLE;
    std::string rref;
    std::string gnd_star = GND_STAR_PLAIN;
    std::string gxb;
    std::string non_migratable;
    std::string warnings;

    // Joins the fixed and variable parts in file order, so a difference in a single condition
    // shows up as a difference in the whole text. Moving a term here changes the order that every
    // legend test demands.
    std::string text() const
    {
        // The second frame is the same as DASH_LINE, but its leading space is the last character
        // of the literal before DASHES. The warnings sit directly after the closing dash line, so
        // with none given, exactly four newlines separate that line from the frame around the pin
        // direction notice.
        return gen_get_legal_text(" -- ") + NOTICE + DASH_LINE + "\n\n\n\n " + DASHES + "\n" +
               NC_DNU + vccpgm + core + vccio + rref + GND_BLOCK + gnd_star + RESERVED_BLOCK + gxb +
               non_migratable + DASH_LINE + warnings + "\n\n\n\n" + DASH_LINE + "\n" + " -- " +
               RDB_PIN_DIRECTIONS_IN_USER_MODE_NOTICE + "\n" + DASH_LINE + "\n\n";
    }
};

class PinoutFormatTest : public testing::Test
{
  protected:
    // Prepares a design which can already produce a legend: one part, two families, the voltage
    // texts and an output directory. Tests then add the one condition they study.
    void SetUp() override
    {
        // The process id and the test name keep tests that run at the same time in different
        // processes from sharing a directory, as all of them write a file of the same name.
        m_root = fs::temp_directory_path() /
                 ("panelworks_pinfmt_" + std::to_string(::getpid()) + "_" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        // A directory left by an interrupted run whose process id is now reused would otherwise
        // bring in an old chiptop.pin. Starting empty also lets a test prove that no file was
        // written.
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        m_design.output_directory(m_root.string());
        // The revision gives the file its name: "chiptop" leads to chiptop.pin, the path that
        // file_text() opens.
        m_design.revision("chiptop");
        m_design.family(OLD_FAMILY, "Old", false);
        m_design.family(NEW_FAMILY, "New", true);
        // The base family is set apart from the device family. user_family() later changes the
        // latter and leaves this one, so a test can tell which of the two a rule looks at.
        m_design.base_family(OLD_FAMILY);
        m_design.part(PART, "PART1", OLD_FAMILY);
        m_design.device_part(PART);
        m_design.enum_text("voltage", V_1_8, "1.8V");
        m_design.enum_text("voltage", V_3_3, "3.3V");
        m_design.enum_text("voltage", V_2_5, "2.5V");
        m_design.enum_text("voltage", V_0_9, "0.9V");
        m_design.enum_text("voltage", V_1_1, "1.1V");
        m_design.enum_text("voltage", V_1_2, "1.2V");
    }
    void TearDown() override { fs::remove_all(m_root); }

    struct WRITER
    {
        // Members are destroyed in reverse order, so the table goes first and the file object
        // after it. The arrow operator reaches the file object, which keeps calls in the tests
        // short.
        std::unique_ptr<RPT_PINOUT_FILE> file;
        std::unique_ptr<RDB_TABLE_OBJECT> table;
        RPT_PINOUT_FILE *operator->() const { return file.get(); }
    };

    // A writer on the design as it is now, with the given option bits; the
    // test owns its table.
    WRITER make_writer(unsigned options = 0)
    {
        // The collector is made at the first call and then kept for the whole test. Later writers
        // share it, so design changes between two legend() calls have to show through the existing
        // collector and its pointer to the design.
        if (!m_collector)
            m_collector = std::make_unique<RPT_COLLECTOR>(&m_design.facade(), &m_device_info);
        WRITER writer;
        writer.file = std::make_unique<RPT_PINOUT_FILE>(m_collector.get(), &m_device_info,
                                                        &m_design.facade());
        // Takes over the raw table pointer, so the table is freed with the WRITER and must not be
        // used after it has gone out of scope.
        writer.table.reset(writer.file->m_table);
        // Written after construction and replacing whatever value the constructor left, so the
        // legend depends on the bits the test names and a default of 0 really means no option.
        writer.file->m_options = options;
        return writer;
    }

    // Completes the writer's file and reads it.
    std::string file_text(WRITER &writer)
    {
        // Has to be set before finish_file(), which the test of disabled output does as well. A
        // file is thus finished here even when the test wrote just one row or nothing at all.
        writer->m_write_complete = true;
        // An EXPECT and not an ASSERT, because a fatal assertion returns without a value and
        // cannot be used in a function that returns a string. The problem text is printed on
        // failure.
        EXPECT_TRUE(writer->finish_file()) << writer->m_file_problem;
        // Every writer of a test uses this one path. Tests that call legend() several times
        // compare the full text each time, so a new writer has to replace the earlier content and
        // not append to it.
        std::ifstream in(m_root / "chiptop.pin");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string legend(unsigned options = 0)
    {
        // Each call makes a fresh writer, so nothing that an earlier legend stored in its writer
        // can affect the next. What does carry over is the design, the device information and the
        // collector.
        WRITER writer = make_writer(options);
        writer->write_legend();
        return file_text(writer);
    }

    std::string legend_error(unsigned options)
    {
        // The writer is made inside the lambda, so an internal error raised while constructing it
        // is caught in the same way as one raised by write_legend(). The returned text is what the
        // test compares.
        return internal_error_text(
            [&]
            {
                WRITER writer = make_writer(options);
                writer->write_legend();
            });
    }

    // The current device's family, given apart from the base family.
    void user_family(DEV_FAMILY_ENUM family, bool new_ddb_support = false)
    {
        // Registers the family and then selects it. The name is made from the number, so 38
        // becomes "F38". Calling it again for another number switches the device family, which the
        // loops over families rely on.
        m_design.family(family, "F" + std::to_string(family), new_ddb_support);
        m_design.device_family(family);
    }

    // The collector holds pointers to the design's facade and to the device information. Members
    // are destroyed from last to first, so declaring the collector after both keeps those pointers
    // valid for its whole life.
    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
    std::unique_ptr<RPT_COLLECTOR> m_collector;
    fs::path m_root;
};

// ---- the legend ------------------------------------------------------------------

TEST_F(PinoutFormatTest, LegendOfAPlainFamilyWithoutOptions)
{
    // The baseline for the other legend tests: a LEGEND with nothing changed has to equal the
    // file, otherwise their differences from it mean little.
    EXPECT_EQ(legend(), LEGEND().text());
}

// Bit 0 takes precedence. Options 1 and 3 both give the line that ends at 3.0V, option 2 gives the
// one with 3.3V, and option 0 gives no line.
TEST_F(PinoutFormatTest, VccpgmLineFollowsTheFirstTwoOptionBits)
{
    struct CASE
    {
        unsigned options;
        const char *line;
    } cases[] = {{0, ""}, {1, VCCPGM_3V0}, {2, VCCPGM_3V3}, {3, VCCPGM_3V0}};
    for (const CASE &c : cases)
    {
        LEGEND expected;
        expected.vccpgm = c.line;
        EXPECT_EQ(legend(c.options), expected.text()) << "options " << c.options;
    }
}

TEST_F(PinoutFormatTest, CoreSupplyLineFromThePackageSupply)
{
    // Integer field 14 of the package holds the number of the supply, here 3, and the next line
    // gives 3 the name that is printed as the key of the legend line.
    m_design.pkg_info().set_int_data(14, 3);
    m_design.enum_text("DEV_POWER_SUPPLY_ENUM", 3, "VCCINT");
    // The package's supply line comes first, before family 38 and option bit 2.
    user_family(38);
    LEGEND expected;
    // Comes from family 38 and not from the package supply: without new database support, that
    // family has no VCCIO entry.
    expected.vccio = "";
    expected.core = " -- VCCINT        : Dedicated power pin, which MUST be connected to VCC.\n";
    EXPECT_EQ(legend(1u << 2), expected.text());

    // Until now the part had no default voltage and the line ended in "VCC." With one set, two
    // spaces and the voltage in brackets are put before the full stop.
    m_design.default_voltage(PART, V_1_1);
    expected.core =
        " -- VCCINT        : Dedicated power pin, which MUST be connected to VCC  (1.1V).\n";
    EXPECT_EQ(legend(1u << 2), expected.text());

    // A supply name longer than the key column pushes the colon out.
    m_design.enum_text("DEV_POWER_SUPPLY_ENUM", 3, "VCCINT_LONG_NAME");
    // Keys are padded to 13 characters and followed by " : ". VCCINT has 6 and gets 7 spaces,
    // while this name has 16 and gets none, so it is printed whole and the colon moves right.
    expected.core = " -- VCCINT_LONG_NAME : Dedicated power pin, which MUST be connected to VCC  "
                    "(1.1V).\n";
    EXPECT_EQ(legend(1u << 2), expected.text());
}

// Neither a package supply nor an option bit is set here, so the family alone decides. The key is
// VCC instead of VCCINT, and no voltage is shown.
TEST_F(PinoutFormatTest, CoreSupplyLineOfTheSingleVccFamily)
{
    user_family(38);
    LEGEND expected;
    expected.core = " -- VCC           : Dedicated power pin, which MUST be connected to VCC.\n";
    expected.vccio = ""; // family 38 has no VCCIO line without new database support
    EXPECT_EQ(legend(), expected.text());
}

TEST_F(PinoutFormatTest, CoreSupplyLineOfTheVccintFamilies)
{
    for (DEV_FAMILY_ENUM family : {53, 40})
    {
        // Selecting the family is enough to reach this rule, since no option bit is passed to
        // legend() in this test.
        user_family(family);
        m_design.enum_text("voltage", V_3_3, "3.3v"); // compared ignoring case
        m_design.default_voltage(PART, V_3_3);
        LEGEND expected;
        expected.core = " -- VCCINT        : Dedicated power pin, which MUST be connected to VCC  "
                        "(2.5V/3.3V).\n";
        EXPECT_EQ(legend(), expected.text()) << "family " << family;

        // The printed text is not the default voltage itself. A default of 3.3V gives "2.5V/3.3V",
        // while a default of 2.5V gives "1.8V".
        m_design.default_voltage(PART, V_2_5);
        expected.core = " -- VCCINT        : Dedicated power pin, which MUST be connected to VCC  "
                        "(1.8V).\n";
        EXPECT_EQ(legend(), expected.text()) << "family " << family;
    }
}

TEST_F(PinoutFormatTest, CoreSupplyLineFromThePartInformation)
{
    const unsigned VCCINT_FROM_PART = 1u << 2;
    // With bit 2 set, the voltage is looked up through the part information, and its absence is an
    // internal error instead of a line without a voltage.
    m_design.device().remove_part_info();
    EXPECT_EQ(legend_error(VCCINT_FROM_PART), "part_info_db");

    // Part information not yet loaded: the default voltage's text, even
    // when the part gives none.
    LEGEND expected;
    // The result is dropped on purpose. The call is here so that the legend finds part information
    // again after the removal above, but in a state that does not yet count as loaded.
    m_design.part_info();
    // No default voltage has been set at this point, so the lookup uses number 0. Giving 0 a text
    // makes it visible that this text is printed as it is, not left out.
    m_design.enum_text("voltage", 0, "none given");
    expected.core =
        " -- VCCINT        : Dedicated power pin, which MUST be connected to VCC  (none given).\n";
    EXPECT_EQ(legend(VCCINT_FROM_PART), expected.text());
    m_design.default_voltage(PART, V_1_1);
    // The first argument selects the supply, with 0 as the core supply, the second the region, and
    // the third is in millivolts. The next line maps 900 to V_0_9. As the information is not
    // loaded, the result still has to be the default, 1.1V.
    m_design.part_info().set_supply_voltage(0, 0, 900);
    m_design.voltage_millivolts(900, V_0_9);
    expected.core =
        " -- VCCINT        : Dedicated power pin, which MUST be connected to VCC  (1.1V).\n";
    EXPECT_EQ(legend(VCCINT_FROM_PART), expected.text());

    // Loaded: the core supply's voltage in region 0.
    m_design.part_info().set_initialized(true);
    // A second value for the same supply in region 1. The expected line shows 0.9V, so the 1200
    // entered here must not be picked up.
    m_design.part_info().set_supply_voltage(0, 1, 1200);
    expected.core =
        " -- VCCINT        : Dedicated power pin, which MUST be connected to VCC  (0.9V).\n";
    EXPECT_EQ(legend(VCCINT_FROM_PART), expected.text());

    // Loaded without the core supply: the default voltage again.
    m_design.part_info() = DEV_PART_INFO();
    m_design.part_info().set_initialized(true);
    // Supply 1 has a voltage and supply 0 has none. The 900 must not be taken from the wrong
    // supply, so the expected text goes back to the default of 1.1V.
    m_design.part_info().set_supply_voltage(1, 0, 900);
    expected.core =
        " -- VCCINT        : Dedicated power pin, which MUST be connected to VCC  (1.1V).\n";
    EXPECT_EQ(legend(VCCINT_FROM_PART), expected.text());
}

// Family 37 gets one line for each of its two banks instead of the bank list, although it is
// registered with new database support.
TEST_F(PinoutFormatTest, VccioLinesOfTheTwoBankFamily)
{
    user_family(37, true);
    // The stored index starts at 0 and the printed name at 1: index 0 with 3.3V becomes VCCIO1,
    // and index 1 with 1.8V becomes VCCIO2.
    m_design.chip().set_value("dev_voltage_at_iobank.0", V_3_3);
    m_design.chip().set_value("dev_voltage_at_iobank.1", V_1_8);
    LEGEND expected;
    expected.vccio =
        " -- VCCIO1        : Dedicated power pin, which MUST be connected to VCC  (3.3V).\n"
        " -- VCCIO2        : Dedicated power pin, which MUST be connected to VCC  (1.8V).\n";
    EXPECT_EQ(legend(), expected.text());
}

TEST_F(PinoutFormatTest, VccioLinesPerBondedBank)
{
    user_family(NEW_FAMILY, true);
    // Integer field 4 is the number of banks, so indices 0 to 10 are considered. Taking away 4 to
    // 7 and 2 leaves 0, 1, 3, 8, 9 and 10, the six lines expected below.
    m_design.pad_info().set_int_data(4, 11);
    // Banks 4 to 7 are not bonded; bank 2 holds a transceiver pad. A
    // transceiver pad without a bank excludes no bank.
    for (int bank = 4; bank <= 7; ++bank)
        m_design.utility_count("io_bank_unbonded." + std::to_string(bank), 1);
    DEV_PAD &gxb_pad = m_design.pad(10);
    // Flag 70 makes pad 10 a transceiver pad and integer field 2 puts it in bank 2, which removes
    // that bank. Pad 11 is marked through flag 71 and is given no bank.
    gxb_pad.set_bool_data(70, true);
    gxb_pad.set_int_data(2, 2);
    m_design.pad(11).set_bool_data(71, true);
    // Two banks with one user name are both listed.
    m_design.enum_text("user_io_bank_name", 0, "1A");
    m_design.enum_text("user_io_bank_name", 1, "1A");
    m_design.utility_count("io_bank_vccio.0", V_3_3);
    m_design.utility_count("io_bank_vccio.1", V_2_5);
    m_design.utility_count("io_bank_vccio.3", V_1_8);
    m_design.utility_count("io_bank_vccio.8", V_3_3);
    m_design.utility_count("io_bank_vccio.9", V_1_2);
    m_design.utility_count("io_bank_vccio.10", V_1_2);
    LEGEND expected;
    // A bank without a user name shows its index plus one, so index 3 is "Bank 4" and index 10 is
    // "Bank 11". The number of tabs does not follow the length of the label: "Bank 1A:" and "Bank
    // 10:" are equally long, yet the first has two tabs and the second one.
    expected.vccio = std::string(VCCIO_OF_BANK) + " --\t\t\t\t\tBank 1A:\t\t3.3V\n"
                                                  " --\t\t\t\t\tBank 1A:\t\t2.5V\n"
                                                  " --\t\t\t\t\tBank 4:\t\t1.8V\n"
                                                  " --\t\t\t\t\tBank 9:\t\t3.3V\n"
                                                  " --\t\t\t\t\tBank 10:\t1.2V\n"
                                                  " --\t\t\t\t\tBank 11:\t1.2V\n";
    EXPECT_EQ(legend(), expected.text());

    // Without a bank count no bank is listed.
    m_design.pad_info().set_int_data(4, 0);
    // The heading for banks stays even with an empty list. It does not fall back to the text that
    // refers to the table.
    expected.vccio = VCCIO_OF_BANK;
    EXPECT_EQ(legend(), expected.text());
}

TEST_F(PinoutFormatTest, RrefLinesWithTheResistorOfTheFamily)
{
    // Bit 3 switches the whole entry on. Without it the resistor lines do not appear, whatever the
    // family.
    const unsigned RREF = 1u << 3;
    struct CASE
    {
        DEV_FAMILY_ENUM family;
        bool engineering_sample;
        const char *resistor;
    } cases[] = {{48, false, RREF_1K8},
                 {9, false, RREF_1K8},
                 {48, true, RREF_2K},
                 {9, true, RREF_2K},
                 {OLD_FAMILY, false, RREF_2K}};
    for (const CASE &c : cases)
    {
        user_family(c.family);
        // Set in each round, also when false, because the design is shared by all cases and the
        // value from the case before would otherwise remain.
        m_design.corvanev_es_device(PART, c.engineering_sample);
        LEGEND expected;
        expected.rref = std::string(RREF_HEAD) + c.resistor;
        EXPECT_EQ(legend(RREF), expected.text())
            << "family " << c.family << " es " << c.engineering_sample;
    }
}

TEST_F(PinoutFormatTest, GndStarLinesForTransceiverUserPads)
{
    // A bonded user pin on a transceiver user I/O pad.
    DEV_PAD &pad = m_design.pad(5);
    // The flags that decide the case are written out, the false ones too. Flag 59 is the one
    // turned on further down, so the two halves of the test differ in that flag alone.
    pad.set_bool_data(0, true);
    pad.set_bool_data(59, false);
    pad.set_bool_data(50, false);
    pad.set_bool_data(70, true);
    // The pin refers to the pad by its id. Flag 0 on the pin's record then marks it as bonded,
    // which the transceiver text needs besides the flags of the pad.
    const uint32_t pin = m_design.pin("A1", {pad.get_id()});
    m_design.pin_record(pin).set_bool_data(0, true);
    LEGEND expected;
    expected.gnd_star = GND_STAR_TRANSCEIVER;
    EXPECT_EQ(legend(), expected.text());

    // A pad that is a dedicated programming pad does not count.
    pad.set_bool_data(59, true);
    // The pad was changed through the reference taken above, and the next legend already sees the
    // change. It returns to the plain GND* text.
    EXPECT_EQ(legend(), LEGEND().text());
}

// Bit 4 brings the GXB_VCC* lines, and bit 5 the GXB_GND* and GXB_NC lines. Families 8 and 17 drop
// GXB_GND* from the second group, and family 11 adds its own block with or without bits. When
// several apply, the order is VCC, GND, NC, family 11.
TEST_F(PinoutFormatTest, TransceiverLegendLines)
{
    const unsigned GXB_VCC = 1u << 4;
    const unsigned GXB_NC = 1u << 5;
    struct CASE
    {
        DEV_FAMILY_ENUM family;
        unsigned options;
        std::string lines;
    } cases[] = {
        {OLD_FAMILY, GXB_VCC, GXB_VCC_LINES},
        {OLD_FAMILY, GXB_NC, std::string(GXB_GND_LINES) + GXB_NC_LINES},
        {OLD_FAMILY, GXB_VCC | GXB_NC, std::string(GXB_VCC_LINES) + GXB_GND_LINES + GXB_NC_LINES},
        {8, GXB_NC, GXB_NC_LINES},
        {17, GXB_NC, GXB_NC_LINES},
        {11, 0, GXB_FAMILY_11_LINES},
        {11, GXB_NC, std::string(GXB_GND_LINES) + GXB_NC_LINES + GXB_FAMILY_11_LINES},
    };
    for (const CASE &c : cases)
    {
        user_family(c.family);
        LEGEND expected;
        expected.gxb = c.lines;
        EXPECT_EQ(legend(c.options), expected.text())
            << "family " << c.family << " options " << c.options;
    }
}

TEST_F(PinoutFormatTest, NonMigratableLineNeedsBothFamilyTraits)
{
    // The traits are put on OLD_FAMILY, the base family here. Trait 38 alone must leave the legend
    // unchanged, and the line appears once trait 26 has joined it.
    m_design.family_trait(OLD_FAMILY, 38);
    EXPECT_EQ(legend(), LEGEND().text());
    m_design.family_trait(OLD_FAMILY, 26);
    LEGEND expected;
    expected.non_migratable = NON_MIGRATABLE_LINE;
    EXPECT_EQ(legend(), expected.text());
}

TEST_F(PinoutFormatTest, CoreVoltageWarningForLowCoreMigrationTargets)
{
    // A migration design onto a part of family 31 from a base family whose
    // library family is 32, at 1.1 V core voltage.
    m_design.family_trait(OLD_FAMILY, 38);
    // The tests that use migration targets set both trait 38 and this option, so keep the two
    // together when copying the setup for a new one.
    m_design.cap_enum_option(299, 43);
    m_design.family(31, "Low", false);
    // The target has to be registered as a part, because the rule looks at its family, 31. The
    // migration list itself holds just the name "LOWPART".
    m_design.part(7, "LOWPART", 31);
    m_design.migration_target("LOWPART");
    m_design.bn_library_family(OLD_FAMILY, 32);
    // Ties the millivolt values to the voltage numbers, so that the 1100 given as operating
    // condition can be recognised as 1.1V and the 900 used later as 0.9V.
    m_design.voltage_millivolts(1100, V_1_1);
    m_design.voltage_millivolts(900, V_0_9);
    m_design.operating_conditions(1100, 0, 85);
    LEGEND expected;
    expected.warnings = warning_block({CORE_WARNING_1, CORE_WARNING_2});
    EXPECT_EQ(legend(), expected.text());

    // At the low core voltage itself there is nothing to warn about.
    m_design.operating_conditions(900, 0, 85);
    EXPECT_EQ(legend(), LEGEND().text());

    // Nor when the base family's library family is another one.
    m_design.operating_conditions(1100, 0, 85);
    // The target and the 1.1V are still in place, so it is the library family, changed from 32 to
    // 30, that makes the warning go away.
    m_design.bn_library_family(OLD_FAMILY, 30);
    EXPECT_EQ(legend(), LEGEND().text());
}

TEST_F(PinoutFormatTest, NoCoreVoltageWarningForOtherTargets)
{
    m_design.family_trait(OLD_FAMILY, 38);
    m_design.cap_enum_option(299, 43);
    // Family 30 is not the one that calls for the warning. UNKNOWNPART, added below, is not
    // registered as a part at all, so a name that cannot be resolved has to be passed over without
    // an error or a warning.
    m_design.part(7, "OTHERPART", 30);
    m_design.migration_target("OTHERPART");
    m_design.migration_target("UNKNOWNPART");
    m_design.bn_library_family(OLD_FAMILY, 32);
    m_design.operating_conditions(1100, 0, 85);
    EXPECT_EQ(legend(), LEGEND().text());
}

// Family 50 needs speed 6 and family 7 speed 11. With the sample trait, variant 13 then gets the
// VCC text. Variant 7 with device 455 gets the VCCA text followed by the VCC text, each in its own
// frame. The remaining rows each break one condition and expect nothing.
TEST_F(PinoutFormatTest, EngineeringSampleWarnings)
{
    struct CASE
    {
        DEV_FAMILY_ENUM family;
        int speed;
        bool es_trait;
        int variant;
        int device;
        std::string warnings;
    } cases[] = {
        {50, 6, true, 13, 0, warning_block({VCC_ERRATA})},
        {7, 11, true, 13, 0, warning_block({VCC_ERRATA})},
        {50, 6, true, 7, 455, warning_block({VCCA_ERRATA}) + warning_block({VCC_ERRATA})},
        {50, 6, true, 7, 454, ""},
        {50, 6, true, 3, 455, ""},
        {50, 5, true, 13, 0, ""},
        {50, 6, false, 13, 0, ""},
        {OLD_FAMILY, 6, true, 13, 0, ""},
    };
    // Family variant 7 needs a capability record with pin-file options.
    m_device_info.init_for_internal_family(7);
    // Stops the test here if the record lacks the options. Otherwise the row for variant 7 with
    // device 455 would fail later for a reason that its message does not show.
    ASSERT_TRUE(m_device_info.is_pinout_option_family());
    for (const CASE &c : cases)
    {
        user_family(c.family);
        // Registers PART anew under the family of the case and returns a reference, through which
        // the remaining properties are filled in. The part's family and the device family have to
        // agree for the case to mean what it says.
        HOST_PART &part = m_design.part(PART, "PART1", c.family);
        part.speed_grade = c.speed;
        part.family_variant = c.variant;
        part.device = c.device;
        // The part lives on from case to case. Without the clearing, trait 13 from an earlier row
        // would still be set in the row that tests its absence.
        part.traits.clear();
        if (c.es_trait)
            m_design.part_trait(PART, 13);
        LEGEND expected;
        expected.warnings = c.warnings;
        EXPECT_EQ(legend(), expected.text()) << "family " << c.family << " speed " << c.speed
                                             << " variant " << c.variant << " device " << c.device;
    }
}

// ---- the head lines ------------------------------------------------------------------

TEST_F(PinoutFormatTest, FileHeaderLines)
{
    // The three texts are joined by single spaces. In the next test the build text is empty and
    // the line ends right after 9.1, with no space left behind.
    m_design.product_version("Velmora II", "9.1", "Build 350");
    m_design.chip_section("chiptop_chip");
    m_design.chip().set_device_name("DEV123");
    {
        // The inner block ends the writer's life before the next one is made. All three write to
        // the same path, so each file is read before the following one replaces it.
        WRITER writer = make_writer();
        writer->write_file_header();
        EXPECT_EQ(file_text(writer), "Velmora II 9.1 Build 350\n"
                                     "CHIP  \"chiptop_chip\"  ASSIGNED TO AN: DEV123\n\n");
    }

    // Checkpoint status 19 puts the manager's text first; any other status does not.
    m_design.checkpoint(18, "checkpoint text");
    {
        WRITER writer = make_writer();
        writer->write_file_header();
        EXPECT_EQ(file_text(writer), "Velmora II 9.1 Build 350\n"
                                     "CHIP  \"chiptop_chip\"  ASSIGNED TO AN: DEV123\n\n");
    }
    // Only the status number differs from the case before. The text is followed by an empty line
    // and then by the usual head, which is itself unchanged.
    m_design.checkpoint(19, "checkpoint text");
    {
        WRITER writer = make_writer();
        writer->write_file_header();
        EXPECT_EQ(file_text(writer), "checkpoint text\n\n"
                                     "Velmora II 9.1 Build 350\n"
                                     "CHIP  \"chiptop_chip\"  ASSIGNED TO AN: DEV123\n\n");
    }
}

// The targets are added as ZED2, ALPHA1, MID5 and expected as ALPHA1, MID5, ZED2, so the list is
// sorted by name. One pair of quotes encloses the whole list and not each name.
TEST_F(PinoutFormatTest, FileHeaderListsTheMigrationTargetsInOrder)
{
    m_design.product_version("Velmora II", "9.1", "");
    m_design.chip_section("c");
    m_design.chip().set_device_name("D");
    m_design.family_trait(OLD_FAMILY, 38);
    m_design.cap_enum_option(299, 43);
    m_design.migration_target("ZED2");
    m_design.migration_target("ALPHA1");
    m_design.migration_target("MID5");
    WRITER writer = make_writer();
    writer->write_file_header();
    EXPECT_EQ(file_text(writer), "Velmora II 9.1\n"
                                 "CHIP  \"c\"  ASSIGNED TO AN: D\n\n"
                                 "Device Migration List: \"ALPHA1, MID5, ZED2\"\n");
}

// ---- row lines, separators and table rows ------------------------------------------------

// The fifteen texts of one row.
struct ROW
{
    // All default values differ from one another, so a cell that ends up in the wrong column
    // cannot go unnoticed. The prefix belongs to the name in the table and does not appear in the
    // file line.
    std::string pad_id = "17";
    std::string name = "data_in";
    std::string location = "A1";
    std::string migration_location = "B2";
    std::string direction = "input";
    std::string io_standard = "3.3-V LVTTL";
    std::string voltage = "3.3V";
    std::string bank = "1A";
    std::string user_assignment = "Y";
    std::string location_type = "Row I/O";
    std::string termination = "Off";
    std::string bus_hold = "Yes";
    std::string weak_pull_up = "On";
    std::string package_delay = "120ps";
    std::string prefix = "+";
};

// Passes the fields in the order the writer takes them. They are nearly all strings, so a swapped
// pair would still compile. With write_line false, the row goes to the table and leaves the file
// alone.
void write_row(RPT_PINOUT_FILE &writer, const ROW &row, bool write_line = true)
{
    writer.write_pin_row(row.pad_id, row.name, row.location, row.migration_location, row.direction,
                         row.io_standard, row.voltage, row.bank, row.user_assignment,
                         row.location_type, row.termination, row.bus_hold, row.weak_pull_up,
                         row.package_delay, row.prefix, write_line);
}

// Left-aligned in its width, never cut.
std::string cell(const std::string &text, size_t width)
{
    // The size check comes first because the subtraction is unsigned and would wrap round for a
    // text longer than the width. A1 in a width of 9 gets seven spaces, while a text of exactly
    // the width gets none.
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// The widths 28, 9, 6, 17, 7, 9 and 15 add up to 91, and six separators of three characters make
// 109. The package delay adds 3 + 13, giving 125. A migration row has 16 characters more than a
// plain one, three of them tabs, but its separator is 32 longer, 141, so there the two lengths
// differ.
TEST_F(PinoutFormatTest, RowLineLayouts)
{
    struct CASE
    {
        bool migration;
        bool package_delay;
        std::string line;
        size_t separator;
    } cases[] = {
        {false, false,
         cell("data_in", 28) + " : " + cell("A1", 9) + " : " + cell("input", 6) + " : " +
             cell("3.3-V LVTTL", 17) + " : " + cell("3.3V", 7) + " : " + cell("1A", 9) + " : " +
             cell("Y", 15) + "\n",
         109},
        {false, true,
         cell("data_in", 28) + " : " + cell("A1", 9) + " : " + cell("input", 6) + " : " +
             cell("3.3-V LVTTL", 17) + " : " + cell("3.3V", 7) + " : " + cell("1A", 9) + " : " +
             cell("Y", 15) + " : " + cell("120ps", 13) + "\n",
         125},
        {true, false,
         cell("data_in", 28) + " : " + cell("A1", 9) + " (\t\t" + cell("B2", 8) +
             "\t  ) : " + cell("input", 6) + " : " + cell("3.3-V LVTTL", 17) + " : " +
             cell("3.3V", 7) + " : " + cell("1A", 9) + " : " + cell("Y", 15) + "\n",
         141},
        {true, true,
         cell("data_in", 28) + " : " + cell("A1", 9) + " (\t\t" + cell("B2", 8) + "\t  ) : " +
             cell("input", 6) + " : " + cell("3.3-V LVTTL", 17) + " : " + cell("3.3V", 7) + " : " +
             cell("1A", 9) + " : " + cell("Y", 15) + " : " + cell("120ps", 13) + "\n",
         157},
    };
    for (const CASE &c : cases)
    {
        WRITER writer = make_writer();
        // The layout is chosen from these two flags when a line is written. They have to be set
        // before the length is asked for and before the row is written.
        writer->m_is_migration = c.migration;
        writer->m_has_package_delay = c.package_delay;
        // The length is an int while the table of cases uses size_t for building the dash string.
        // The cast keeps the comparison between values of the same type.
        EXPECT_EQ(writer->get_separator_length(), static_cast<int>(c.separator));
        write_row(*writer.file, ROW());
        writer->write_separator_line();
        EXPECT_EQ(file_text(writer), c.line + std::string(c.separator, '-') + "\n")
            << "migration " << c.migration << " package delay " << c.package_delay;
    }
}

TEST_F(PinoutFormatTest, PlainLayoutsHaveTheirFixedWidths)
{
    WRITER writer = make_writer();
    ROW short_row;
    write_row(*writer.file, short_row);
    writer->write_header_row(true);
    writer->m_has_package_delay = true;
    write_row(*writer.file, short_row);
    const std::string text = file_text(writer);
    std::istringstream lines(text);
    std::string line;
    std::vector<size_t> lengths;
    while (std::getline(lines, line))
        lengths.push_back(line.size());
    // std::getline drops the line end, so these are the pure line widths. The header line comes to
    // 109 like the row, which shows that each column name fits its cell. The third line is 16
    // wider because the delay flag was turned on after the first two.
    EXPECT_EQ(lengths, (std::vector<size_t>{109, 109, 125}));
}

TEST_F(PinoutFormatTest, LongCellsPushTheRestOfTheLineAlong)
{
    WRITER writer = make_writer();
    ROW row;
    // Two more than the 28 of the name cell. "bidirectional" has 13 characters in a cell of 6, so
    // the whole line grows by 2 + 7, from 109 to 118, and the later cells keep their own widths.
    row.name = std::string(30, 'n');
    row.direction = "bidirectional";
    write_row(*writer.file, row);
    EXPECT_EQ(file_text(writer), std::string(30, 'n') + " : " + cell("A1", 9) +
                                     " : bidirectional : " + cell("3.3-V LVTTL", 17) + " : " +
                                     cell("3.3V", 7) + " : " + cell("1A", 9) + " : " +
                                     cell("Y", 15) + "\n");
}

TEST_F(PinoutFormatTest, NoneBankIsAnEmptyCellInTheFileButKeptInTheTable)
{
    WRITER writer = make_writer();
    ROW row;
    // The file shows nine spaces for this bank, while the table keeps the none text as its third
    // cell. Whoever reads the table therefore sees a different value from the one in the file.
    row.bank = RDB_NONE;
    row.prefix = "";
    write_row(*writer.file, row);
    EXPECT_EQ(file_text(writer), cell("data_in", 28) + " : " + cell("A1", 9) + " : " +
                                     cell("input", 6) + " : " + cell("3.3-V LVTTL", 17) + " : " +
                                     cell("3.3V", 7) + " : " + cell("", 9) + " : " + cell("Y", 15) +
                                     "\n");
    EXPECT_EQ(row_texts(*writer.table, 0),
              (std::vector<std::string>{"A1", "17", RDB_NONE, "data_in", "input", "3.3-V LVTTL",
                                        "3.3V", "Y"}));
}

TEST_F(PinoutFormatTest, TableRowCellsFollowTheWriterFlags)
{
    WRITER writer = make_writer();
    // Without a line only the table row is added; the file line never shows the prefix.
    write_row(*writer.file, ROW(), false);
    // The flags are changed on the same writer between rows and are looked at for each row. The
    // three rows thus have 8, 14 and 12 cells in one table, and nothing adapts the rows already
    // added.
    writer->m_is_migration = true;
    writer->m_has_location_type = true;
    writer->m_has_termination = true;
    writer->m_has_bus_hold = true;
    writer->m_has_weak_pull_up = true;
    writer->m_has_package_delay = true;
    write_row(*writer.file, ROW(), false);
    writer->m_has_location_type = false;
    writer->m_has_bus_hold = false;
    write_row(*writer.file, ROW(), false);
    EXPECT_EQ(file_text(writer), "");
    ASSERT_EQ(writer.table->get_number_of_rows(), 3);
    EXPECT_EQ(row_texts(*writer.table, 0),
              (std::vector<std::string>{"A1", "17", "1A", "+data_in", "input", "3.3-V LVTTL",
                                        "3.3V", "Y"}));
    // The migration location goes in after the pad id. Location type and termination stand before
    // the user assignment, and bus hold, weak pull-up and package delay after it.
    EXPECT_EQ(row_texts(*writer.table, 1),
              (std::vector<std::string>{"A1", "17", "B2", "1A", "+data_in", "input", "3.3-V LVTTL",
                                        "3.3V", "Row I/O", "Off", "Y", "Yes", "On", "120ps"}));
    EXPECT_EQ(row_texts(*writer.table, 2),
              (std::vector<std::string>{"A1", "17", "B2", "1A", "+data_in", "input", "3.3-V LVTTL",
                                        "3.3V", "Off", "Y", "On", "120ps"}));
}

// The first call writes the header to the file and the table, the second to the table alone. The
// file line has no pad id, location type, termination, bus hold or weak pull-up although the flags
// are on; of the flags set here, just migration and package delay change it.
TEST_F(PinoutFormatTest, HeaderRowOfTheFileAndTheTable)
{
    WRITER writer = make_writer();
    writer->m_is_migration = true;
    writer->m_has_location_type = true;
    writer->m_has_termination = true;
    writer->m_has_bus_hold = true;
    writer->m_has_weak_pull_up = true;
    writer->m_has_package_delay = true;
    writer->write_header_row(true);
    writer->m_is_migration = false;
    writer->m_has_package_delay = false;
    writer->write_header_row(false);
    EXPECT_EQ(file_text(writer),
              cell(RDB_PIN_NAME_USAGE, 28) + " : " + cell(RDB_PIN_LOCATION, 9) + " (\t\t" +
                  cell(RDB_PIN_MIGRATION_LOCATION, 8) + "\t  ) : " + cell(RDB_PIN_DIRECTION, 6) +
                  " : " + cell(RDB_PIN_IO_STANDARD, 17) + " : " + cell(RDB_PIN_VOLTAGE, 7) + " : " +
                  cell(RDB_PIN_IO_BANK, 9) + " : " + cell(RDB_PIN_USER_ASSIGNMENT, 15) + " : " +
                  cell(RDB_PIN_PACKAGE_DELAY, 13) + "\n");
    EXPECT_EQ(row_texts(*writer.table, 0),
              (std::vector<std::string>{
                  RDB_PIN_LOCATION, RDB_PIN_PAD_ID, RDB_PIN_MIGRATION_LOCATION, RDB_PIN_IO_BANK,
                  RDB_PIN_NAME_USAGE, RDB_PIN_DIRECTION, RDB_PIN_IO_STANDARD, RDB_PIN_VOLTAGE,
                  RDB_PIN_LOCATION_TYPE, RDB_TERMINATION, RDB_PIN_USER_ASSIGNMENT, RDB_PIN_BUS_HOLD,
                  RDB_PIN_WEAK_PULL_UP, RDB_PIN_PACKAGE_DELAY}));
    // With migration and package delay off again, the table header has 12 cells instead of 14.
    // Header and rows follow the same flags, so these must not change between them if the columns
    // are to line up.
    EXPECT_EQ(row_texts(*writer.table, 1),
              (std::vector<std::string>{RDB_PIN_LOCATION, RDB_PIN_PAD_ID, RDB_PIN_IO_BANK,
                                        RDB_PIN_NAME_USAGE, RDB_PIN_DIRECTION, RDB_PIN_IO_STANDARD,
                                        RDB_PIN_VOLTAGE, RDB_PIN_LOCATION_TYPE, RDB_TERMINATION,
                                        RDB_PIN_USER_ASSIGNMENT, RDB_PIN_BUS_HOLD,
                                        RDB_PIN_WEAK_PULL_UP}));
}

TEST_F(PinoutFormatTest, NcRowsCarryNoElectricalData)
{
    ROW nc;
    // The fields not emptied here, such as location type and termination, keep their defaults. The
    // row still passes further down, so the check does not object to them.
    nc.name = "NC";
    nc.direction = "";
    nc.io_standard = "";
    nc.voltage = "";
    nc.bank = "";
    nc.user_assignment = "";
    struct CASE
    {
        const char *what;
        // A pointer to a member lets one loop fill a different field in each round. Each row
        // starts as a copy of the valid one, so exactly one field is wrong at a time.
        std::string ROW::*field;
        const char *value;
    } filled[] = {{"direction", &ROW::direction, "input"},
                  {"I/O standard", &ROW::io_standard, "LVDS"},
                  {"voltage", &ROW::voltage, "2.5V"},
                  {"bank", &ROW::bank, "3B"}};
    for (const CASE &c : filled)
    {
        ROW row = nc;
        row.*c.field = c.value;
        EXPECT_EQ(internal_error_text(
                      [&]
                      {
                          WRITER writer = make_writer();
                          write_row(*writer.file, row);
                      }),
                  "NC pin reporting problem found.")
            << c.what;
        // A user-assigned NC row is not checked.
        row.user_assignment = "N";
        // An empty string means that no internal error was raised. The field is still filled, and
        // the assignment "N" alone makes the row acceptable.
        EXPECT_EQ(internal_error_text(
                      [&]
                      {
                          WRITER writer = make_writer();
                          write_row(*writer.file, row);
                      }),
                  "")
            << c.what;
    }

    // A clean NC row, one whose bank is the none text, and, with the check
    // turned off, one with a direction all pass.
    ROW none_bank = nc;
    // The none text counts as no bank, so this row passes where the "3B" used above was refused.
    none_bank.bank = RDB_NONE;
    ROW with_direction = nc;
    with_direction.direction = "bidir";
    WRITER writer = make_writer();
    write_row(*writer.file, nc);
    write_row(*writer.file, none_bank);
    // Set after the writer was made and after two rows were written. The setting still has to take
    // effect for the third row, so it must not be read once at construction.
    m_design.cfg("rpt_disable_nc_pin_checking", "on");
    write_row(*writer.file, with_direction);
    EXPECT_EQ(writer.table->get_number_of_rows(), 3);
}

TEST_F(PinoutFormatTest, EpadRowWhenThePackageHasAnExposedPad)
{
    {
        WRITER writer = make_writer();
        writer->write_epad_row(true);
        // Without the package flag, the call adds nothing to either the table or the file, even
        // though writing the line was asked for.
        EXPECT_EQ(writer.table->get_number_of_rows(), 0);
        EXPECT_EQ(file_text(writer), "");
    }
    // Flag 3 of the package says that there is an exposed pad. It is set before the second writer
    // is made, so that writer sees it from the start.
    m_design.pkg_info().set_bool_data(3, true);
    WRITER writer = make_writer();
    writer->m_has_location_type = true;
    writer->m_has_termination = true;
    writer->m_has_bus_hold = true;
    writer->m_has_weak_pull_up = true;
    writer->m_has_package_delay = true;
    writer->write_epad_row(true);
    EXPECT_EQ(file_text(writer), cell("GND", 28) + " : " + cell("EPAD", 9) + " : " + cell("", 6) +
                                     " : " + cell("", 17) + " : " + cell("", 7) + " : " +
                                     cell("", 9) + " : " + cell("", 15) + " : " + cell("--", 13) +
                                     "\n");
    // Location type, bus hold, weak pull-up and package delay hold "--", while pad id, bank,
    // termination and the electrical cells stay empty. Of these marks only the package delay
    // reaches the file line, which has no column for the others.
    EXPECT_EQ(row_texts(*writer.table, 0),
              (std::vector<std::string>{"EPAD", "", "", "GND", "", "", "", "--", "", "", "--", "--",
                                        "--"}));
}

TEST_F(PinoutFormatTest, DisabledOutputFillsOnlyTheTable)
{
    // Set before the writer exists, so the writer works with output disabled from its construction
    // on.
    m_design.pin_file_disabled();
    WRITER writer = make_writer();
    write_row(*writer.file, ROW(), false);
    EXPECT_EQ(writer.table->get_number_of_rows(), 1);
    writer->m_write_complete = true;
    // Called directly and not through file_text(), which expects success and then reads the file.
    // Its result is not looked at, because what counts is the check that follows.
    writer->finish_file();
    // SetUp left the directory empty, so a file found here could only have come from this writer.
    EXPECT_FALSE(fs::exists(m_root / "chiptop.pin"));
}
} // namespace
