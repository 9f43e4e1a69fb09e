// Panels 70 to 72: the I/O rules summary, the I/O rules and the I/O rules
// matrix, read from the I/O rule checker's entries in the Fitter log
// database in the order it logged them. A log entry with fewer text fields
// than its kind carries reads the missing ones as empty texts.
#include "pins/io_rules_tables.h"

#include <memory>
#include <string>
#include <vector>

#include "collector/rpt_collector.h"
#include "collector/rpt_table_builders.h"
#include "host/cfg.h"
#include "host/dev_migration.h"
#include "host/gen.h"
#include "host/logdb.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "host/services.h"

namespace
{
// Fields of an I/O rule entry.
constexpr int RULE_FIELD_NAME = 0;
constexpr int RULE_FIELD_STATUS = 1;
constexpr int RULE_FIELD_ID = 2;
constexpr int RULE_FIELD_CATEGORY = 3;
constexpr int RULE_FIELD_DESCRIPTION = 4;
constexpr int RULE_FIELD_SEVERITY = 5;
constexpr int RULE_FIELD_INFORMATION = 6;
constexpr int RULE_FIELD_DEVICE = 7;
constexpr int RULE_FIELD_AREA = 8;
constexpr int RULE_FIELD_EXTRA_INFORMATION = 9;

// The status whose result belongs to one device of a migration run; every
// other status holds for all of them.
constexpr DEV_IO_RULE_STATUS_ENUM STATUS_OF_ONE_DEVICE = 1;

const char *const NO_VALUE = "----";
const char *const DISCLAIMER = "Disclaimer";
const char *const NO_SEVERITY = "None";
const char *const ALL_DEVICES = "ALL";
const char *const ERRORS_BEFORE_CHECK = "Errors were found before rules were checked.";

// Rule groups the checker checks but does not report, by the rule name it
// logs for them.
struct DISCLAIMER_ENTRY
{
    const char *name;
    const char *text;
    DEV_IO_RULE_AREA_ENUM area;
};

const DISCLAIMER_ENTRY s_disclaimers[] = {
    {"DEV_IO_RULE_LVDS_DISCLAIMER", "LVDS rules are checked but not reported.", 1},
    {"DEV_IO_RULE_MEMORY_DISCLAIMER",
     "Memory interface related rules are checked but not reported.", 2},
    {"DEV_IO_RULE_OCT_DISCLAIMER", "OCT rules are checked but not reported.", 3},
    {"DEV_IO_RULE_GXB_DISCLAIMER", "Transceiver block related rules are checked but not reported.",
     4},
};

const DISCLAIMER_ENTRY *find_disclaimer(const std::string &name)
{
    for (const DISCLAIMER_ENTRY &entry : s_disclaimers)
        if (name == entry.name)
            return &entry;
    return nullptr;
}

// The log entries of the kind, in the database's order; none when the
// database cannot be opened.
std::vector<const LOGDB_DATABASE_ENTRY *> log_entries_of_kind(LOGDB_ENTRY_KIND kind)
{
    std::vector<const LOGDB_DATABASE_ENTRY *> entries;
    LOGDB_DATABASE::load_database();
    const LOGDB_DATABASE *database = LOGDB_DATABASE::get_database();
    if (!database)
        return entries;
    const int count = database->get_number_of_entries();
    for (int i = 0; i < count; ++i)
    {
        const LOGDB_DATABASE_ENTRY *entry = database->get_entry(i);
        if (entry && entry->get_kind() == kind)
            entries.push_back(entry);
    }
    return entries;
}

// The field, or the device rule's text when the field is empty.
std::string field_or_default(const LOGDB_DATABASE_ENTRY &entry, int field, const DEV_IO_RULE *rule,
                             std::string (*default_text)(const DEV_IO_RULE *))
{
    std::string text = entry.get_field(field);
    if (text.empty() && rule)
        text = default_text(rule);
    return text;
}

bool is_migration_run(const DEV_DEVICE *device)
{
    const DEV_MIGRATION_INFO *migration = device ? device->get_migration_info() : nullptr;
    return migration && migration->get_number_of_migratable_parts() != 0;
}

bool device_has_io_rules(const DEV_DEVICE *device)
{
    const DEV_PAD_INFO *pad_info = device ? device->get_pad_info() : nullptr;
    return pad_info && !pad_info->get_io_rules().empty();
}

std::string rule_int_text(const DEV_IO_RULE *rule, const char *domain, int item)
{
    return rule ? dstr_get_user_string(domain, rule->get_int_data(item)) : std::string();
}

// A disclaimer row: no extra-information cell.
std::vector<std::string> disclaimer_cells(const DISCLAIMER_ENTRY &disclaimer, bool migration)
{
    std::vector<std::string> cells = {NO_VALUE,        NO_VALUE,    DISCLAIMER,
                                      disclaimer.text, NO_SEVERITY, NO_VALUE};
    if (migration)
        cells.push_back(ALL_DEVICES);
    cells.push_back(dstr_get_user_string(DEV_IO_RULE_AREA_DOMAIN, disclaimer.area));
    return cells;
}

// A rule row: the entry's fields, the empty id, category, severity and area
// taken from the device's rule of the entry's rule name.
std::vector<std::string> rule_cells(const LOGDB_DATABASE_ENTRY &entry, const DEV_DEVICE *device,
                                    bool migration)
{
    const DEV_IO_RULE *rule = find_device_io_rule(
        dstr_get_dev_io_rule_enum_by_string(entry.get_field(RULE_FIELD_NAME)), device);
    const DEV_IO_RULE_STATUS_ENUM status =
        dstr_get_dev_io_rule_status_enum_by_string(entry.get_field(RULE_FIELD_STATUS));
    std::vector<std::string> cells;
    cells.push_back(dstr_get_user_string(DEV_IO_RULE_STATUS_DOMAIN, status));
    cells.push_back(field_or_default(entry, RULE_FIELD_ID, rule, get_io_rule_default_id));
    cells.push_back(field_or_default(entry, RULE_FIELD_CATEGORY, rule, get_io_rule_category_text));
    cells.push_back(entry.get_field(RULE_FIELD_DESCRIPTION));
    cells.push_back(field_or_default(entry, RULE_FIELD_SEVERITY, rule, get_io_rule_severity_text));
    cells.push_back(entry.get_field(RULE_FIELD_INFORMATION));
    if (migration)
        cells.push_back(status == STATUS_OF_ONE_DEVICE ? entry.get_field(RULE_FIELD_DEVICE)
                                                       : std::string(ALL_DEVICES));
    cells.push_back(field_or_default(entry, RULE_FIELD_AREA, rule, get_io_rule_area_text));
    cells.push_back(entry.get_field(RULE_FIELD_EXTRA_INFORMATION));
    return cells;
}
} // namespace

const DEV_IO_RULE *find_device_io_rule(DEV_IO_RULE_ENUM rule, const DEV_DEVICE *device)
{
    const DEV_PAD_INFO *pad_info = device ? device->get_pad_info() : nullptr;
    if (!pad_info)
        return nullptr;
    const DEV_IO_RULE *found = nullptr;
    for (const DEV_IO_RULE *candidate : pad_info->get_io_rules())
        if (candidate->get_io_rule_enum() == rule)
            found = candidate;
    return found;
}

std::string get_io_rule_default_id(const DEV_IO_RULE *rule)
{
    return rule ? rule->get_string_data(DEV_IO_RULE_STRING_ID) : std::string();
}

std::string get_io_rule_category_text(const DEV_IO_RULE *rule)
{
    return rule_int_text(rule, DEV_IO_RULE_CATEGORY_DOMAIN, DEV_IO_RULE_INT_CATEGORY);
}

std::string get_io_rule_severity_text(const DEV_IO_RULE *rule)
{
    return rule_int_text(rule, DEV_IO_RULE_SEVERITY_DOMAIN, DEV_IO_RULE_INT_SEVERITY);
}

std::string get_io_rule_area_text(const DEV_IO_RULE *rule)
{
    return rule_int_text(rule, DEV_IO_RULE_AREA_DOMAIN, DEV_IO_RULE_INT_AREA);
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_io_rules_summary_table()
{
    std::unique_ptr<RDB_TABLE_OBJECT> table(create_table(RDB_IO_RULES_SUMMARY_TABLE_NAME));
    table->add_row(
        make_string_row({RDB_TBLHDR_IO_RULE_SUMMARY_STATISTIC, RDB_TBLHDR_IO_RULE_SUMMARY_COUNT}));
    for (const LOGDB_DATABASE_ENTRY *entry : log_entries_of_kind(LOGDB_KIND_IO_RULES_SUMMARY))
        table->add_row(make_string_row({entry->get_field(0), entry->get_field(1)}));
    return table.release();
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_io_rules_table()
{
    const bool migration = is_migration_run(m_dev_device);

    std::unique_ptr<RDB_TABLE_OBJECT> table(create_table(RDB_IO_RULES_TABLE_NAME));
    std::vector<std::string> header = {RDB_TBLHDR_IO_RULE_STATUS,   RDB_TBLHDR_IO_RULE_ID,
                                       RDB_TBLHDR_IO_RULE_CATEGORY, RDB_TBLHDR_IO_RULE_DESCRIPTION,
                                       RDB_TBLHDR_IO_RULE_SEVERITY, RDB_TBLHDR_IO_RULE_INFORMATION};
    if (migration)
        header.push_back(RDB_TBLHDR_IO_RULE_DEVICE);
    header.push_back(RDB_TBLHDR_IO_RULE_AREA);
    header.push_back(RDB_TBLHDR_IO_RULE_EXTRA_INFORMATION);
    table->add_row(make_string_row(header));

    bool rule_entry_seen = false;
    for (const LOGDB_DATABASE_ENTRY *entry : log_entries_of_kind(LOGDB_KIND_IO_RULE))
    {
        rule_entry_seen = true;
        const DISCLAIMER_ENTRY *disclaimer = find_disclaimer(entry->get_field(RULE_FIELD_NAME));
        table->add_row(make_string_row(disclaimer ? disclaimer_cells(*disclaimer, migration)
                                                  : rule_cells(*entry, m_dev_device, migration)));
    }

    // The checker stopped before it checked any rule of a device that has
    // rules: say so, unless rule reporting is switched off. The row ends
    // after the information (and device) cell.
    if (!rule_entry_seen && device_has_io_rules(DMGR_UTILITY::get_current_device()) &&
        !cfg_is_on("disable_io_rule_reporting", false))
    {
        std::vector<std::string> cells = {NO_VALUE,    NO_VALUE, DISCLAIMER, ERRORS_BEFORE_CHECK,
                                          NO_SEVERITY, NO_VALUE};
        if (migration)
            cells.push_back(ALL_DEVICES);
        table->add_row(make_string_row(cells));
    }
    return table.release();
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_io_rules_matrix_table()
{
    const ZTL_TOKENIZER tokenizer(";", true, "", "", "", false);
    // No header of its own: the first matrix entry is the header row.
    std::unique_ptr<RDB_TABLE_OBJECT> table(create_table(RDB_IO_RULES_MATRIX_TABLE_NAME));
    for (const LOGDB_DATABASE_ENTRY *entry : log_entries_of_kind(LOGDB_KIND_IO_RULES_MATRIX))
    {
        std::vector<std::string> cells = {entry->get_field(0)};
        for (const std::string &piece : tokenizer.tokenize(entry->get_field(1)))
            cells.push_back(piece);
        table->add_row(make_string_row(cells));
    }
    return table.release();
}
