// The I/O rules summary, rules and matrix tables read from the Fitter log:
// rule rows with the device rule's defaults, disclaimer rows, the migration
// device column, the row for a checker that stopped early, matrix rows of
// different lengths, and entries with fewer fields than their kind carries.
// Also the name lookups of the rule enumerations and the rule setter.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/design_builder.h"
#include "host/dev_io_rule.h"
#include "host/dev_migration.h"
#include "host/logdb.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "pins/io_rules_tables.h"
#include "tests/support/table_text.h"

namespace
{
// SetUp registers this value as both the family and the base family, so the tests of this fixture
// collect their tables for it.
constexpr DEV_FAMILY_ENUM FAMILY = 6;

// Device rules.
constexpr DEV_IO_RULE_ENUM RULE_VREF = 11;
constexpr DEV_IO_RULE_ENUM RULE_CURRENT = 12;
// Gets a name in SetUp but no entry in device_rules(). A log row that names it therefore resolves
// to a known enumerator and still finds no device rule to take defaults from.
constexpr DEV_IO_RULE_ENUM RULE_NOT_ON_DEVICE = 13;

// Statuses: 1 is the one whose result names a device.
constexpr DEV_IO_RULE_STATUS_ENUM STATUS_FAIL = 1;
// In a migration run a row with this status shows ALL in the device column, even when its log
// entry names a device.
constexpr DEV_IO_RULE_STATUS_ENUM STATUS_PASS = 2;
constexpr DEV_IO_RULE_STATUS_ENUM STATUS_INAPPLICABLE = 3;

// Categories, severities and areas are keys of the user texts that SetUp registers. The tables
// show the text and not the number, so category 4 appears as Voltage.
constexpr int CATEGORY_VOLTAGE = 4;
constexpr int CATEGORY_CURRENT = 5;
constexpr int SEVERITY_CRITICAL = 1;
constexpr int SEVERITY_HIGH = 2;
// Areas 1 to 4 carry the texts that the four disclaimer rows show; areas 5 and 6 are the ones
// device_rules() gives to its rules.
constexpr int AREA_LVDS = 1;
constexpr int AREA_MEMORY = 2;
constexpr int AREA_OCT = 3;
constexpr int AREA_GXB = 4;
constexpr int AREA_VREF = 5;
constexpr int AREA_IO = 6;

// Builds one row in the form that table_text() is compared with: cells joined by " | " and closed
// by a newline. Two empty cells give " | ", so an empty cell still leaves a trace in the expected
// text.
std::string line(const std::vector<std::string> &cells)
{
    std::string text;
    for (size_t i = 0; i < cells.size(); ++i)
        text += (i ? " | " : "") + cells[i];
    return text + "\n";
}

// Eight cells for a single device and nine for a migration run. The device column sits between
// information and area, so it shifts the last two columns instead of being appended after them.
std::vector<std::string> rules_header(bool migration)
{
    std::vector<std::string> cells = {RDB_TBLHDR_IO_RULE_STATUS,   RDB_TBLHDR_IO_RULE_ID,
                                      RDB_TBLHDR_IO_RULE_CATEGORY, RDB_TBLHDR_IO_RULE_DESCRIPTION,
                                      RDB_TBLHDR_IO_RULE_SEVERITY, RDB_TBLHDR_IO_RULE_INFORMATION};
    if (migration)
        cells.push_back(RDB_TBLHDR_IO_RULE_DEVICE);
    cells.push_back(RDB_TBLHDR_IO_RULE_AREA);
    cells.push_back(RDB_TBLHDR_IO_RULE_EXTRA_INFORMATION);
    return cells;
}

// The disclaimer row of a text and area text (no extra-information cell).
std::vector<std::string> disclaimer_row(const std::string &text, const std::string &area,
                                        bool migration)
{
    // Seven cells, or eight with the device column: one fewer than the header. A comparison
    // through all_rows() fails if the table adds an empty cell at the end.
    std::vector<std::string> cells = {"----", "----", "Disclaimer", text, "None", "----"};
    if (migration)
        cells.push_back("ALL");
    cells.push_back(area);
    return cells;
}

// The row for a log without a rule result. It stops after the information cell, or after ALL in a
// migration run, so it has six or seven cells and lacks even the area cell that a disclaimer row
// has.
std::vector<std::string> error_row(bool migration)
{
    std::vector<std::string> cells = {"----",       "----",
                                      "Disclaimer", "Errors were found before rules were checked.",
                                      "None",       "----"};
    if (migration)
        cells.push_back("ALL");
    return cells;
}

// Every row of the table, cell by cell (so rows of different lengths show).
std::vector<std::vector<std::string>> all_rows(const RDB_TABLE_OBJECT &table)
{
    // The header is row 0 here, so a table that holds nothing else gives one vector. Comparing
    // vectors also compares their lengths, which keeps a missing cell apart from an empty one.
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < table.get_number_of_rows(); ++row)
        rows.push_back(row_texts(table, row));
    return rows;
}

// Holds a design that knows the enumeration names and texts but has no device rules, log entries
// or migratable parts. A test adds what it needs and then collects a table, which reads the design
// as it stands at that moment.
class IoRulesTest : public testing::Test
{
  protected:
    // Also called by hand after a test assigns a new DESIGN_BUILDER to m_design, because the new
    // builder has none of these names and texts. Device rules are left out on purpose of the
    // setup: whether they exist decides if an empty log gives the error row.
    void SetUp() override
    {
        m_design.family(FAMILY, "Family", true);
        m_design.base_family(FAMILY);
        // Log entries carry these enumerator names in fields 0 and 1. The lookup by name turns
        // them into values, and the texts registered further down are what the status cells show.
        names("io_rule", {{RULE_VREF, "DEV_IO_RULE_VREF_PLACEMENT"},
                          {RULE_CURRENT, "DEV_IO_RULE_CURRENT_LIMIT"},
                          {RULE_NOT_ON_DEVICE, "DEV_IO_RULE_NOT_ON_DEVICE"}});
        names("io_rule_status", {{STATUS_FAIL, "DEV_IO_RULE_STATUS_FAIL"},
                                 {STATUS_PASS, "DEV_IO_RULE_STATUS_PASS"},
                                 {STATUS_INAPPLICABLE, "DEV_IO_RULE_STATUS_INAPPLICABLE"}});
        m_design.enum_text("io_rule_status", STATUS_FAIL, "Fail");
        m_design.enum_text("io_rule_status", STATUS_PASS, "Pass");
        m_design.enum_text("io_rule_status", STATUS_INAPPLICABLE, "Inapplicable");
        // The status cell reads Unknown when the status field is empty, missing or not an
        // enumerator name, as with NOT_A_STATUS or plain FAIL.
        m_design.enum_text("io_rule_status", DEV_IO_RULE_STATUS_NONE, "Unknown");
        m_design.enum_text("io_rule_category", CATEGORY_VOLTAGE, "Voltage");
        m_design.enum_text("io_rule_category", CATEGORY_CURRENT, "Current");
        m_design.enum_text("io_rule_severity", SEVERITY_CRITICAL, "Critical");
        m_design.enum_text("io_rule_severity", SEVERITY_HIGH, "High");
        m_design.enum_text("io_rule_area", AREA_LVDS, "LVDS");
        m_design.enum_text("io_rule_area", AREA_MEMORY, "Memory interfaces");
        m_design.enum_text("io_rule_area", AREA_OCT, "On-chip termination");
        m_design.enum_text("io_rule_area", AREA_GXB, "Transceivers");
        m_design.enum_text("io_rule_area", AREA_VREF, "VREF");
        m_design.enum_text("io_rule_area", AREA_IO, "I/O");
    }

    // The ".debug" suffix keeps enumerator names in a domain of their own, apart from the user
    // texts. The lookup by name searches that domain, so DEV_IO_RULE_STATUS_PASS is found there
    // and the user text Pass is not.
    void names(const std::string &domain, std::vector<std::pair<int, std::string>> entries)
    {
        for (const auto &entry : entries)
            m_design.enum_text(domain + ".debug", entry.first, entry.second);
    }

    // Gives the device its two rules, the VREF rule first. Tests that need a device without rules,
    // or rows without defaults, leave this call out.
    void device_rules()
    {
        m_design.io_rule(RULE_VREF, "IO_000001", CATEGORY_VOLTAGE, SEVERITY_CRITICAL, AREA_VREF);
        m_design.io_rule(RULE_CURRENT, "IO_000002", CATEGORY_CURRENT, SEVERITY_HIGH, AREA_IO);
    }

    // One migratable part is enough to make the run a migration run and add the device column.
    // Migration information without a part does not do so.
    void migration_run() { m_design.device().edit_migration_info()->add_migratable_part(31); }

    // Runs one collect method of a fresh collector on the current design and takes ownership of
    // the raw table pointer it returns. The collector ends with this call while the table lives on
    // in the caller. Passing the method as a member pointer lets the three tables share this code.
    template <typename COLLECT> std::unique_ptr<RDB_TABLE_OBJECT> collect(COLLECT method)
    {
        RPT_COLLECTOR collector(&m_design.facade(), &m_device_info);
        // The parentheses around collector.*method are required, since a call binds tighter than
        // the member pointer operator.
        return std::unique_ptr<RDB_TABLE_OBJECT>((collector.*method)());
    }

    std::unique_ptr<RDB_TABLE_OBJECT> rules()
    {
        return collect(&RPT_COLLECTOR::collect_io_rules_table);
    }

    // Tests with several cases replace this object to drop the log entries, rules and settings of
    // the case before. collect() asks it for the facade at each call, so the next table already
    // reads the new design.
    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
};

// ---- summary ----

TEST_F(IoRulesTest, SummaryListsTheStatisticsInLogOrder)
{
    // Entries of the rule, matrix and merging kinds stand between the summary entries to show that
    // they are passed over and that the order of the log is kept.
    m_design.log_entry(LOGDB_KIND_IO_RULES_SUMMARY, {"Total I/O Rules", "30"});
    m_design.log_entry(LOGDB_KIND_IO_RULE,
                       {"DEV_IO_RULE_VREF_PLACEMENT", "DEV_IO_RULE_STATUS_PASS"});
    m_design.log_entry(LOGDB_KIND_IO_RULES_MATRIX, {"Pin/Rules", "IO_000001"});
    m_design.log_entry(LOGDB_KIND_IO_RULES_SUMMARY, {"Number of I/O Rules Passed", "9", "extra"});
    m_design.log_entry(LOGDB_KIND_GXB_MERGING, {"x", "y"});
    m_design.log_entry(LOGDB_KIND_IO_RULES_SUMMARY, {"Number of I/O Rules Failed"});
    m_design.log_entry(LOGDB_KIND_IO_RULES_SUMMARY, {});

    std::unique_ptr<RDB_TABLE_OBJECT> table =
        collect(&RPT_COLLECTOR::collect_io_rules_summary_table);
    // Four summary entries give rows 1 to 4 below the header. The third field "extra" is dropped,
    // a missing count becomes an empty cell, and the entry without fields still makes row 4.
    EXPECT_EQ(table_text(*table),
              std::string(RDB_IO_RULES_SUMMARY_TABLE_NAME) + "\n" +
                  line({RDB_TBLHDR_IO_RULE_SUMMARY_STATISTIC, RDB_TBLHDR_IO_RULE_SUMMARY_COUNT}) +
                  line({"Total I/O Rules", "30"}) + line({"Number of I/O Rules Passed", "9"}) +
                  line({"Number of I/O Rules Failed", ""}) + line({"", ""}));
    // A short entry still gives both cells.
    EXPECT_EQ(table->get_number_of_cells_in_row(4), 2);
}

TEST_F(IoRulesTest, SummaryOfAnEmptyOrUnavailableLogIsTheHeaderAlone)
{
    // The same text is expected twice: for a log without entries, and for a log that has an entry
    // but is not available.
    const std::string expected =
        std::string(RDB_IO_RULES_SUMMARY_TABLE_NAME) + "\n" +
        line({RDB_TBLHDR_IO_RULE_SUMMARY_STATISTIC, RDB_TBLHDR_IO_RULE_SUMMARY_COUNT});
    EXPECT_EQ(table_text(*collect(&RPT_COLLECTOR::collect_io_rules_summary_table)), expected);

    // The entry is there so that a table with the header alone proves the log was not read, and
    // not merely that it was empty.
    m_design.log_entry(LOGDB_KIND_IO_RULES_SUMMARY, {"Total I/O Rules", "30"});
    m_design.log_database_available(false);
    EXPECT_EQ(table_text(*collect(&RPT_COLLECTOR::collect_io_rules_summary_table)), expected);
}

// ---- rules ----

TEST_F(IoRulesTest, RuleRowsTakeTheEmptyFieldsFromTheDeviceRule)
{
    // The device rules must be in place before collecting, since empty id, category, severity and
    // area fields are filled from them.
    device_rules();
    // A later rule of the same enumerator is the one the rows read.
    m_design.io_rule(RULE_CURRENT, "IO_000022", CATEGORY_VOLTAGE, SEVERITY_CRITICAL, AREA_VREF);

    // The ten fields in order are rule name, status name, id, category, description, severity,
    // information, device, area and extra information. The fields with a default are all filled
    // here, so nothing comes from the device rule. EP-A is not shown because a single-device table
    // has no device column.
    m_design.log_entry(LOGDB_KIND_IO_RULE,
                       {"DEV_IO_RULE_VREF_PLACEMENT", "DEV_IO_RULE_STATUS_FAIL", "IO_X", "Cat",
                        "VREF pins must be placed.", "Low", "2 pins", "EP-A", "Area", "pin_a"});
    // The same rule with empty fields: id, category, severity and area now come from the device
    // rule. Information and extra information have no default there and stay empty.
    m_design.log_entry(LOGDB_KIND_IO_RULE,
                       {"DEV_IO_RULE_VREF_PLACEMENT", "DEV_IO_RULE_STATUS_PASS", "", "",
                        "VREF pins must be placed.", "", "", "", "", ""});
    // The defaults are IO_000022, Voltage, Critical and VREF, from the rule added last. Reading
    // the first rule of this enumerator would give IO_000002, Current, High and I/O instead.
    m_design.log_entry(LOGDB_KIND_IO_RULE,
                       {"DEV_IO_RULE_CURRENT_LIMIT", "DEV_IO_RULE_STATUS_INAPPLICABLE", "", "",
                        "Current limit per bank.", "", "0 pins", "", "", "bank 2"});
    // Neither a device rule nor a known status: empty fields stay empty.
    m_design.log_entry(LOGDB_KIND_IO_RULE, {"DEV_IO_RULE_NOT_ON_DEVICE", "NOT_A_STATUS", "", "",
                                            "Not described.", "", "", "", "", ""});
    // Rule and status are looked up independently: the rule name is not known, so the defaults are
    // missing, yet the status still reads Pass.
    m_design.log_entry(LOGDB_KIND_IO_RULE, {"DEV_IO_RULE_UNKNOWN", "DEV_IO_RULE_STATUS_PASS", "",
                                            "", "d", "", "", "", "", ""});

    std::unique_ptr<RDB_TABLE_OBJECT> table = rules();
    EXPECT_EQ(table->get_name(), RDB_IO_RULES_TABLE_NAME);
    EXPECT_EQ(table->get_footer(), "");
    const std::vector<std::vector<std::string>> expected = {
        rules_header(false),
        {"Fail", "IO_X", "Cat", "VREF pins must be placed.", "Low", "2 pins", "Area", "pin_a"},
        {"Pass", "IO_000001", "Voltage", "VREF pins must be placed.", "Critical", "", "VREF", ""},
        {"Inapplicable", "IO_000022", "Voltage", "Current limit per bank.", "Critical", "0 pins",
         "VREF", "bank 2"},
        {"Unknown", "", "", "Not described.", "", "", "", ""},
        {"Pass", "", "", "d", "", "", "", ""},
    };
    EXPECT_EQ(all_rows(*table), expected);
}

TEST_F(IoRulesTest, ShortRuleEntryReadsItsMissingFieldsAsEmpty)
{
    // A field beyond the end of an entry counts as empty, so it takes the device default just as
    // an empty one does. The entry with two fields gets IO_000002, Current, High and I/O, the one
    // without a status reads Unknown, and the one without fields still gives a row of eight cells.
    device_rules();
    m_design.log_entry(LOGDB_KIND_IO_RULE,
                       {"DEV_IO_RULE_CURRENT_LIMIT", "DEV_IO_RULE_STATUS_PASS"});
    m_design.log_entry(LOGDB_KIND_IO_RULE, {"DEV_IO_RULE_VREF_PLACEMENT"});
    m_design.log_entry(LOGDB_KIND_IO_RULE, {});

    const std::vector<std::vector<std::string>> expected = {
        rules_header(false),
        {"Pass", "IO_000002", "Current", "", "High", "", "I/O", ""},
        {"Unknown", "IO_000001", "Voltage", "", "Critical", "", "VREF", ""},
        {"Unknown", "", "", "", "", "", "", ""},
    };
    EXPECT_EQ(all_rows(*rules()), expected);
}

TEST_F(IoRulesTest, DisclaimerRowsWhateverTheOtherFieldsSay)
{
    // The name is what the log entry carries in field 0; text and area are the fixed cells that
    // the row must then show.
    struct DISCLAIMER_CASE
    {
        const char *name;
        const char *text;
        const char *area;
    };
    const DISCLAIMER_CASE cases[] = {
        {"DEV_IO_RULE_LVDS_DISCLAIMER", "LVDS rules are checked but not reported.", "LVDS"},
        {"DEV_IO_RULE_MEMORY_DISCLAIMER",
         "Memory interface related rules are checked but not reported.", "Memory interfaces"},
        {"DEV_IO_RULE_OCT_DISCLAIMER", "OCT rules are checked but not reported.",
         "On-chip termination"},
        {"DEV_IO_RULE_GXB_DISCLAIMER",
         "Transceiver block related rules are checked but not reported.", "Transceivers"},
    };
    for (bool migration : {false, true})
    {
        SCOPED_TRACE(migration ? "migration run" : "single device");
        // Log entries pile up in the design, so without a new one the migration pass would also
        // see the entries of the first pass. SetUp has to follow, because the new builder knows no
        // names yet.
        m_design = DESIGN_BUILDER();
        SetUp();
        if (migration)
            migration_run();
        std::vector<std::vector<std::string>> expected = {rules_header(migration)};
        for (const DISCLAIMER_CASE &c : cases)
        {
            // The other fields hold values that must not reach the row. In the migration pass the
            // status is the one that would normally show EP-A, and the disclaimer row still says
            // ALL.
            m_design.log_entry(LOGDB_KIND_IO_RULE,
                               {c.name, "DEV_IO_RULE_STATUS_FAIL", "IO_X", "Cat", "Description",
                                "High", "Info", "EP-A", "Area", "Extra"});
            expected.push_back(disclaimer_row(c.text, c.area, migration));
        }
        // Only the exact name is a disclaimer.
        m_design.log_entry(LOGDB_KIND_IO_RULE, {"DEV_IO_RULE_OCT_DISCLAIMER ", "", "", "", "x"});
        // The trailing blank makes this an ordinary row of full length: eight cells, or nine with
        // the device column. Its empty status reads Unknown, which is not status 1, so the device
        // cell is ALL.
        std::vector<std::string> plain = {"Unknown", "", "", "x", "", ""};
        if (migration)
            plain.push_back("ALL");
        plain.push_back("");
        plain.push_back("");
        expected.push_back(plain);
        EXPECT_EQ(all_rows(*rules()), expected);
    }
}

TEST_F(IoRulesTest, MigrationRunShowsTheDeviceOnlyForStatusOne)
{
    device_rules();
    migration_run();
    // Status 1 shows the device field, here EP-B. The next entry differs in status and gets ALL
    // although it names the same device.
    m_design.log_entry(LOGDB_KIND_IO_RULE, {"DEV_IO_RULE_VREF_PLACEMENT", "DEV_IO_RULE_STATUS_FAIL",
                                            "", "", "d1", "", "i1", "EP-B", "", "x1"});
    m_design.log_entry(LOGDB_KIND_IO_RULE, {"DEV_IO_RULE_VREF_PLACEMENT", "DEV_IO_RULE_STATUS_PASS",
                                            "", "", "d2", "", "i2", "EP-B", "", "x2"});
    // FAIL is not the full enumerator name, so the status is unknown and the device cell reads
    // ALL. The rule name still resolves and brings the defaults of the current rule.
    m_design.log_entry(LOGDB_KIND_IO_RULE, {"DEV_IO_RULE_CURRENT_LIMIT", "FAIL", "", "", "d3", "",
                                            "i3", "EP-B", "", "x3"});
    // Status 1 with no device field shows the empty text.
    m_design.log_entry(LOGDB_KIND_IO_RULE,
                       {"DEV_IO_RULE_CURRENT_LIMIT", "DEV_IO_RULE_STATUS_FAIL", "", "", "d4"});

    std::unique_ptr<RDB_TABLE_OBJECT> table = rules();
    EXPECT_EQ(
        table_text(*table),
        std::string(RDB_IO_RULES_TABLE_NAME) + "\n" + line(rules_header(true)) +
            line({"Fail", "IO_000001", "Voltage", "d1", "Critical", "i1", "EP-B", "VREF", "x1"}) +
            line({"Pass", "IO_000001", "Voltage", "d2", "Critical", "i2", "ALL", "VREF", "x2"}) +
            line({"Unknown", "IO_000002", "Current", "d3", "High", "i3", "ALL", "I/O", "x3"}) +
            line({"Fail", "IO_000002", "Current", "d4", "High", "", "", "I/O", ""}));
}

TEST_F(IoRulesTest, MigrationInformationWithoutPartsIsNoMigrationRun)
{
    // The edit call alone leaves migration information that lists no parts. The table must then
    // keep its eight columns, and EP-B has no place in it.
    m_design.device().edit_migration_info();
    m_design.log_entry(LOGDB_KIND_IO_RULE, {"DEV_IO_RULE_VREF_PLACEMENT", "DEV_IO_RULE_STATUS_FAIL",
                                            "", "", "d", "", "", "EP-B", "", ""});
    const std::vector<std::vector<std::string>> expected = {rules_header(false),
                                                            {"Fail", "", "", "d", "", "", "", ""}};
    EXPECT_EQ(all_rows(*rules()), expected);
}

TEST_F(IoRulesTest, ErrorRowWhenTheDeviceHasRulesAndTheLogNoRuleResult)
{
    // The error row needs both device rules and a log without rule entries. Summary and matrix
    // entries do not count as rule results, so the two logged here do not prevent it.
    device_rules();
    m_design.log_entry(LOGDB_KIND_IO_RULES_SUMMARY, {"Total I/O Rules", "2"});
    m_design.log_entry(LOGDB_KIND_IO_RULES_MATRIX, {"Pin/Rules", "IO_000001"});

    std::unique_ptr<RDB_TABLE_OBJECT> table = rules();
    EXPECT_EQ(table_text(*table), std::string(RDB_IO_RULES_TABLE_NAME) + "\n" +
                                      line(rules_header(false)) + line(error_row(false)));
    // The row ends after the information cell.
    EXPECT_EQ(table->get_number_of_cells_in_row(1), 6);

    // The same design and log, now with a migratable part: the error row gains the ALL cell as its
    // seventh and still ends there.
    migration_run();
    const std::vector<std::vector<std::string>> migration_rows = {rules_header(true),
                                                                  error_row(true)};
    EXPECT_EQ(all_rows(*rules()), migration_rows);
}

TEST_F(IoRulesTest, ErrorRowAlsoWhenTheLogCannotBeOpened)
{
    // A rule entry exists but cannot be read, so the table is the same as for a log without rule
    // results: no Pass row, and the error row in its place.
    device_rules();
    m_design.log_entry(LOGDB_KIND_IO_RULE,
                       {"DEV_IO_RULE_VREF_PLACEMENT", "DEV_IO_RULE_STATUS_PASS"});
    m_design.log_database_available(false);
    const std::vector<std::vector<std::string>> expected = {rules_header(false), error_row(false)};
    EXPECT_EQ(all_rows(*rules()), expected);
}

TEST_F(IoRulesTest, NoErrorRow)
{
    // Describes one setup: whether the device has rules, the value of the reporting switch, and
    // whether the log holds a rule entry.
    struct NO_ERROR_CASE
    {
        const char *what;
        bool rules;
        const char *disable_switch; // null: not set
        bool rule_entry;
    };
    // Each case breaks at least one condition of the error row. The first has rules and an empty
    // log, so the switch alone holds the row back; the last has rules but also a logged result.
    // The two in between lack device rules, and setting the switch to off does not change that.
    const NO_ERROR_CASE cases[] = {
        {"reporting switched off", true, "on", false},
        {"device without rules", false, nullptr, false},
        {"device without rules, switch off", false, "off", false},
        {"a disclaimer is a rule result", true, nullptr, true},
    };
    for (const NO_ERROR_CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        m_design = DESIGN_BUILDER();
        SetUp();
        if (c.rules)
            device_rules();
        if (c.disable_switch)
            m_design.cfg("disable_io_rule_reporting", c.disable_switch);
        std::vector<std::vector<std::string>> expected = {rules_header(false)};
        if (c.rule_entry)
        {
            // The name alone makes the disclaimer row, so an entry with a single field is enough.
            m_design.log_entry(LOGDB_KIND_IO_RULE, {"DEV_IO_RULE_LVDS_DISCLAIMER"});
            expected.push_back(
                disclaimer_row("LVDS rules are checked but not reported.", "LVDS", false));
        }
        EXPECT_EQ(all_rows(*rules()), expected);
    }
}

TEST_F(IoRulesTest, SwitchOffStillGivesTheErrorRow)
{
    // The counterpart of the switched-off case: what counts is the value of the setting and not
    // that it is set.
    device_rules();
    m_design.cfg("disable_io_rule_reporting", "off");
    const std::vector<std::vector<std::string>> expected = {rules_header(false), error_row(false)};
    EXPECT_EQ(all_rows(*rules()), expected);
}

TEST_F(IoRulesTest, DeviceWithoutPadInformationHasNoRules)
{
    // The device keeps its rules in the pad information. Without it the lookup finds no rule, and
    // the row has a status and description but no defaults.
    m_design.device().remove_pad_info();
    m_design.log_entry(LOGDB_KIND_IO_RULE,
                       {"DEV_IO_RULE_VREF_PLACEMENT", "DEV_IO_RULE_STATUS_PASS", "", "", "d"});
    const std::vector<std::vector<std::string>> expected = {rules_header(false),
                                                            {"Pass", "", "", "d", "", "", "", ""}};
    EXPECT_EQ(all_rows(*rules()), expected);

    // A fresh design drops the logged entry. With neither rules nor entries the table is the
    // header alone, since the error row needs device rules.
    m_design = DESIGN_BUILDER();
    SetUp();
    m_design.device().remove_pad_info();
    const std::vector<std::vector<std::string>> header_only = {rules_header(false)};
    EXPECT_EQ(all_rows(*rules()), header_only);
}

// ---- matrix ----

TEST_F(IoRulesTest, MatrixRowsAreFieldZeroAndThePiecesOfFieldOne)
{
    // The matrix has no header of its own: the first entry supplies the column titles as an
    // ordinary row. Field 1 is split at semicolons, so this entry gives four cells.
    m_design.log_entry(LOGDB_KIND_IO_RULES_MATRIX, {"Pin/Rules", "IO_000001;IO_000002;IO_000003"});
    m_design.log_entry(LOGDB_KIND_IO_RULES_SUMMARY, {"Total I/O Rules", "3"});
    m_design.log_entry(LOGDB_KIND_IO_RULES_MATRIX, {"Total Pass", "4;0;2"});
    m_design.log_entry(LOGDB_KIND_IO_RULE, {"DEV_IO_RULE_VREF_PLACEMENT"});
    // Empty pieces are dropped, blanks kept.
    m_design.log_entry(LOGDB_KIND_IO_RULES_MATRIX, {"pin_a", ";Pass;;Inapplicable; ;"});
    // Four pieces against the three rule columns of the first entry: the row is neither cut nor
    // checked against them. The third field is not read.
    m_design.log_entry(LOGDB_KIND_IO_RULES_MATRIX, {"pin_b", "Pass;Fail;Pass;Pass", "ignored"});
    m_design.log_entry(LOGDB_KIND_IO_RULES_MATRIX, {"pin_c"});
    // Both a missing field 1 and one made of separators alone leave just the name cell.
    m_design.log_entry(LOGDB_KIND_IO_RULES_MATRIX, {"pin_d", ";;"});
    // An entry without fields still gives a row, with one empty cell for the missing field 0.
    m_design.log_entry(LOGDB_KIND_IO_RULES_MATRIX, {});

    std::unique_ptr<RDB_TABLE_OBJECT> table =
        collect(&RPT_COLLECTOR::collect_io_rules_matrix_table);
    EXPECT_EQ(table->get_name(), RDB_IO_RULES_MATRIX_TABLE_NAME);
    EXPECT_EQ(table->get_footer(), "");
    const std::vector<std::vector<std::string>> expected = {
        {"Pin/Rules", "IO_000001", "IO_000002", "IO_000003"},
        {"Total Pass", "4", "0", "2"},
        {"pin_a", "Pass", "Inapplicable", " "},
        {"pin_b", "Pass", "Fail", "Pass", "Pass"},
        {"pin_c"},
        {"pin_d"},
        {""},
    };
    EXPECT_EQ(all_rows(*table), expected);
}

TEST_F(IoRulesTest, MatrixWithoutEntriesHasNoRows)
{
    // Unlike the summary and rules tables, this one has no fixed header, so without matrix entries
    // there are zero rows and the text is the table name alone.
    m_design.log_entry(LOGDB_KIND_IO_RULES_SUMMARY, {"Total I/O Rules", "3"});
    std::unique_ptr<RDB_TABLE_OBJECT> table =
        collect(&RPT_COLLECTOR::collect_io_rules_matrix_table);
    EXPECT_EQ(table_text(*table), std::string(RDB_IO_RULES_MATRIX_TABLE_NAME) + "\n");

    // An entry is added before the log is made unavailable, so zero rows means that the entry was
    // not read.
    m_design.log_entry(LOGDB_KIND_IO_RULES_MATRIX, {"Pin/Rules", "IO_000001"});
    m_design.log_database_available(false);
    table = collect(&RPT_COLLECTOR::collect_io_rules_matrix_table);
    EXPECT_EQ(table->get_number_of_rows(), 0);
}

// ---- lookups and the rule setter ----

TEST_F(IoRulesTest, DeviceRuleLookupAndTexts)
{
    // Before the device has rules the lookup returns null and raises no error.
    EXPECT_EQ(find_device_io_rule(RULE_VREF, &m_design.device()), nullptr);
    device_rules();
    // A second rule for the same enumerator, with other texts than the first. The checks below
    // expect these, so the rule added last wins the lookup.
    m_design.io_rule(RULE_VREF, "IO_000011", CATEGORY_CURRENT, SEVERITY_HIGH, AREA_IO);

    const DEV_IO_RULE *rule = find_device_io_rule(RULE_VREF, &m_design.device());
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->get_io_rule_enum(), RULE_VREF);
    EXPECT_EQ(get_io_rule_default_id(rule), "IO_000011");
    EXPECT_EQ(get_io_rule_category_text(rule), "Current");
    EXPECT_EQ(get_io_rule_severity_text(rule), "High");
    EXPECT_EQ(get_io_rule_area_text(rule), "I/O");

    EXPECT_EQ(find_device_io_rule(RULE_NOT_ON_DEVICE, &m_design.device()), nullptr);
    EXPECT_EQ(find_device_io_rule(DEV_IO_RULE_NONE, &m_design.device()), nullptr);
    // A null device gives a null rule, and the id and area functions turn a null rule into an
    // empty text. A caller can therefore pass on the lookup result without testing it.
    EXPECT_EQ(find_device_io_rule(RULE_VREF, nullptr), nullptr);
    EXPECT_EQ(get_io_rule_default_id(nullptr), "");
    EXPECT_EQ(get_io_rule_area_text(nullptr), "");

    // Adding a rule for a known enumerator does not replace the earlier one: the list keeps all
    // three in the order they were added, and the lookup returns the entry at index 2.
    const std::vector<const DEV_IO_RULE *> &listed = m_design.pad_info().get_io_rules();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0]->get_io_rule_enum(), RULE_VREF);
    EXPECT_EQ(listed[1]->get_io_rule_enum(), RULE_CURRENT);
    EXPECT_EQ(listed[2], rule);
}

TEST_F(IoRulesTest, EnumerationsByName)
{
    // A name that is not found, and an empty one, give the NONE value of the enumeration instead
    // of an error. The table code relies on this for rows with unknown names.
    EXPECT_EQ(dstr_get_dev_io_rule_enum_by_string("DEV_IO_RULE_CURRENT_LIMIT"), RULE_CURRENT);
    EXPECT_EQ(dstr_get_dev_io_rule_enum_by_string("DEV_IO_RULE_MISSING"), DEV_IO_RULE_NONE);
    EXPECT_EQ(dstr_get_dev_io_rule_enum_by_string(""), DEV_IO_RULE_NONE);
    // A status name is no rule name, and a user text no name.
    EXPECT_EQ(dstr_get_dev_io_rule_enum_by_string("DEV_IO_RULE_STATUS_PASS"), DEV_IO_RULE_NONE);
    EXPECT_EQ(dstr_get_dev_io_rule_status_enum_by_string("DEV_IO_RULE_STATUS_PASS"), STATUS_PASS);
    EXPECT_EQ(dstr_get_dev_io_rule_status_enum_by_string("Pass"), DEV_IO_RULE_STATUS_NONE);
    EXPECT_EQ(dstr_get_dev_io_rule_status_enum_by_string(""), DEV_IO_RULE_STATUS_NONE);
    // Two values of one name: the lower one.
    m_design.enum_text("io_rule.debug", 40, "DEV_IO_RULE_SHARED");
    // Registered after 40, so the result 30 rules out that the first name registered wins.
    m_design.enum_text("io_rule.debug", 30, "DEV_IO_RULE_SHARED");
    EXPECT_EQ(dstr_get_dev_io_rule_enum_by_string("DEV_IO_RULE_SHARED"), 30);
}

TEST_F(IoRulesTest, RuleSetterRefusesRuleZeroAndADeviceWithoutPads)
{
    // The refused call must leave nothing behind, which the check for an empty rule list confirms.
    EXPECT_THROW(m_design.io_rule(DEV_IO_RULE_NONE, "IO_0", 1, 1, 1), DESIGN_BUILDER_ERROR);
    EXPECT_TRUE(m_design.pad_info().get_io_rules().empty());
    // Rules live in the pad information, so without it the setter has nowhere to put one and
    // throws, even for a valid rule.
    m_design.device().remove_pad_info();
    EXPECT_THROW(m_design.io_rule(RULE_VREF, "IO_1", 1, 1, 1), DESIGN_BUILDER_ERROR);
}
} // namespace
