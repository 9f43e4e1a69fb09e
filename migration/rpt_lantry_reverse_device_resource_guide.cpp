// Panel 4: the reverse Device Resource Guide of a Lantry design. One column
// per Corvane II part the Lantry part can migrate back to; each resource row
// sets the design's use beside the part's offer and colours the part cell,
// and most rows raise the column's migration status. The legend is the
// table's header, the PLL footnotes its footer.
#include "migration/rpt_lantry_reverse_drg_usage.h"

#include <cmath>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_table_builders.h"
#include "host/cfg.h"
#include "host/cmp_facade.h"
#include "host/dev.h"
#include "host/dev_migration.h"
#include "host/dmgr_account_scope.h"
#include "host/gen.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "host/services.h"
#include "migration/rpt_drg_common.h"
#include "migration/rpt_reverse_drg_targets.h"

namespace
{
// Padding for the ends of cell texts and, in the PLL rows, for the label that goes without a
// footnote mark.
constexpr const char TWO_BLANKS[] = "  ";

typedef RPT_LANTRY_REVERSE_DRG_USAGE USAGE;
typedef RPT_LANTRY_REVERSE_DRG_CAPACITY CAPACITY;

// The five column lists, entry k for part column k.
struct COLUMNS
{
    // The parts shown, in candidate order. Its size decides how many part cells every row gets,
    // and its index is the column number used throughout the guide.
    std::vector<DEV_PART_ENUM> rev_drg_parts_to_display;
    // The status of each column in cell colours, not rule colours. LANTRY_REVERSE_GUIDE::judge
    // raises it and does not lower it, so after the resource rows it holds the worst verdict that
    // was allowed to count.
    std::vector<RPT_DRG_COLOR> migr_status_color_vec;
    // One MC_ value per column, changed together with the status colour so that it names the
    // reason for the level reached. The summary rows accept just package, resource and no
    // constraint.
    std::vector<uint32_t> migr_constraint_vec;
    // Where true, the pin rows of the column are shown green whatever their counts say.
    std::vector<bool> pkg_migration_legal_and_enabled_vec;
    std::vector<uint32_t> migr_level_vec;
};

// How a part cell's colour follows from used u and available a.
enum COLOR_RULE_ENUM
{
    // Green below 90 percent, orange from 90 to 100, red above. The percentage is rounded up
    // first, so 895 of 1000 (89.5) counts as 90 and is already orange.
    RULE_P90,
    // As RULE_P90, with green ending below 87: 86 of 100 is green, 87 of 100 is orange.
    RULE_P87,
    // Green up to and including 100 percent, red above. Orange appears just for a part that offers
    // none.
    RULE_P100,
    // A plain comparison of counts without a warning level: 4 of 4 is green, 5 of 4 is red.
    RULE_FIT,
    // Like RULE_FIT, but using up the last one is a warning: 7 of 8 is green, 8 of 8 orange, 9 of
    // 8 red.
    RULE_EXACT,
    // Green below nine tenths of the offer, with that limit rounded up to a whole count; orange up
    // to the full offer; red above it.
    RULE_NINETY,
};

// The percentage of u in a, raised to the next whole number; 0 without any
// available, where the rules do not use it.
int percentage_of(int32_t used, int32_t available)
{
    // Guards the division. The register, logic and count rows also print this value in their dump
    // texts, so a part without the resource shows 0 there even when the design uses some.
    if (available <= 0)
        return 0;
    // Multiplying by 100.0 moves the sum to floating point, so a large count cannot overflow
    // int32_t. Rounding up keeps the smallest excess visible: 1001 of 1000 gives 100.1, hence 101
    // and red, where rounding down would give 100 and pass.
    return static_cast<int>(std::ceil(used * 100.0 / available));
}

// The percentage rules return from inside the switch; the count rules break out of it and are
// decided below. The two kinds also differ on an offer of zero: a percentage rule answers orange
// whatever the use, a count rule answers green or red by whether the design uses any.
RPT_DRG_COLOR rule_color(COLOR_RULE_ENUM rule, int32_t used, int32_t available)
{
    switch (rule)
    {
    case RULE_P90:
    case RULE_P87:
    {
        if (available <= 0)
            return DRG_COLOR_ORANGE;
        const int p = percentage_of(used, available);
        // The limit itself is no longer green, since the test is a strict less-than.
        const int green_below = rule == RULE_P90 ? 90 : 87;
        return p < green_below ? DRG_COLOR_GREEN : p <= 100 ? DRG_COLOR_ORANGE : DRG_COLOR_RED;
    }
    case RULE_P100:
        if (available <= 0)
            return DRG_COLOR_ORANGE;
        return percentage_of(used, available) <= 100 ? DRG_COLOR_GREEN : DRG_COLOR_RED;
    case RULE_FIT:
    case RULE_EXACT:
    case RULE_NINETY:
        break;
    }
    // The count rules: a part without any of the resource fits only a
    // design that uses none.
    if (available <= 0)
        return used > 0 ? DRG_COLOR_RED : DRG_COLOR_GREEN;
    // From here on available is at least 1, because the zero case has returned above.
    if (rule == RULE_FIT)
        return used <= available ? DRG_COLOR_GREEN : DRG_COLOR_RED;
    if (rule == RULE_EXACT)
        return used < available ? DRG_COLOR_GREEN
                                : used == available ? DRG_COLOR_ORANGE : DRG_COLOR_RED;
    // With 5 available the limit is ceil(4.5) = 5, so 4 used is green, 5 orange and 6 red. With 1
    // available the limit is 1, so using that single block is already orange.
    return used < std::ceil(0.9 * available) ? DRG_COLOR_GREEN
           : used <= available                ? DRG_COLOR_ORANGE
                                              : DRG_COLOR_RED;
}

const char *dump_color_code(const RPT_DRG_COLOR &color)
{
    // Expects rule colours, as judge returns them. Anything that is neither green nor orange is
    // written as red. Each code ends with a blank because the codes are joined without a separator
    // and must line up with the colour keys.
    if (color == DRG_COLOR_GREEN)
        return "g ";
    if (color == DRG_COLOR_ORANGE)
        return "o ";
    return "r ";
}

// One group of dump texts: keys, values, colour keys, colour codes.
struct DUMP_GROUP
{
    // The keys and values strings are read side by side, so whatever adds names to one must add
    // the same number of blank-separated values to the other, in the same order. A single add may
    // carry several names and several numbers at once.
    std::string keys;
    std::string values;
    std::string color_keys;
    std::string color_codes;
    void add(const std::string &key, const std::string &value)
    {
        keys += key + " ";
        values += value + " ";
    }
    void add(const std::string &key, long long value) { add(key, gen_itoa(value)); }
    void add_color(const std::string &key, const RPT_DRG_COLOR &color)
    {
        // Colour keys and codes grow together here, one code per key, apart from the keys and
        // values above because they are printed on lines of their own.
        color_keys += key + " ";
        color_codes += dump_color_code(color);
    }
};
// The logic, register and DSP rows use groups 0, 1 and 2, and the count rows name groups 3 to 9 in
// their descriptors. The number indexes an array without a check, so a row with a higher group
// needs this constant raised first.
constexpr int DUMP_GROUP_COUNT = 10;

std::string slash_text(int32_t used, int32_t available)
{
    return gen_itoa(used) + " / " + gen_itoa(available);
}

std::string part_name(DEV_PART_ENUM part) { return dstr_get_user_string(DSTR_PART_DOMAIN, part); }

// Has the signature add_status_row expects for its part cells, so the same function serves the
// design cell by a direct call and the part cells through a pointer.
std::string temperature_text(const DEV_PART_MANAGER &part_manager, DEV_PART_ENUM part)
{
    return dstr_get_user_string(DSTR_TEMPERATURE_DOMAIN,
                                part_manager.get_temperature_grade_of(part));
}

std::string device_text(const DEV_PART_MANAGER &part_manager, DEV_PART_ENUM part)
{
    return dstr_get_user_string(DSTR_DEVICE_DOMAIN, part_manager.get_device_of(part));
}

// A count row from its descriptor: the design cell is the decimal use.
struct COUNT_ROW
{
    // The descriptor tables in add_resource_rows fill these fields by position, so a field moved
    // or inserted here must be moved or inserted in each of those entries too. Several neighbours
    // are bool, and the compiler would accept them swapped.
    const char *label;
    // Plain function pointers; the lambdas in the tables convert to them because they capture
    // nothing. A lambda with a capture would not compile here.
    int32_t (*used)(const USAGE &);
    int32_t (*available)(const CAPACITY &);
    COLOR_RULE_ENUM rule;
    bool override_enabled; // pin rows: a legal and enabled part is green
    // False would show the row's colour without letting it touch the column's status, as the
    // register row does.
    bool raise;
    bool trailing_blanks; // the part cell's slash text ends with two blanks
    bool pll_footnote;
    // Index into m_dump_groups, which must stay below DUMP_GROUP_COUNT. Rows that share a group
    // append to the same texts in the order in which they are added.
    int dump_group;
    // Dump keys: with `once_key` the row adds it with u once and each column
    // adds `column_keys` with a; without, each column adds `column_keys`
    // (three keys) with u, a and p.
    const char *once_key;
    // Must hold three names when once_key is null and one name when it is set; otherwise the names
    // no longer line up with the values.
    const char *column_keys;
    const char *color_key;
};

// The table being built and what its rows share.
class LANTRY_REVERSE_GUIDE
{
  public:
    // The table, columns, usage, capacities and basic info are kept as references and must outlive
    // the guide. capacities needs one entry per part column, in column order, because the rows
    // index it by column without a check.
    LANTRY_REVERSE_GUIDE(RPT_COLLECTOR &collector, RDB_TABLE_OBJECT &table, COLUMNS &columns,
                         const USAGE &usage, const std::vector<CAPACITY> &capacities,
                         const DEV_BASIC_INFO &basic_info, DEV_PART_ENUM lantry_part, bool dump)
        : m_collector(collector), m_table(table), m_columns(columns), m_usage(usage),
          m_capacities(capacities), m_basic_info(basic_info), m_lantry_part(lantry_part),
          m_lcells(m_part_manager.get_lcell_count_of(lantry_part)), m_dump(dump)
    {
    }

    // Call this before add_summary_rows: it raises the statuses that the summary turns into words.
    // The footnotes and the dump texts are also complete only after it has run.
    void add_resource_rows();
    void add_summary_rows();
    void write_dump_lines(const std::string &name_text) const;
    const std::vector<std::string> &get_footnotes() const { return m_footnotes; }

  private:
    size_t column_count() const { return m_columns.rev_drg_parts_to_display.size(); }
    // Both lists run over the cells of the row: label, design cell, then one entry per part
    // column.
    void add_row(const std::vector<std::string> &texts, const std::vector<RPT_DRG_COLOR> &colors)
    {
        m_table.add_row(make_colored_string_row(texts, colors));
    }
    void add_status_row(const std::string &label, const std::string &design_text,
                        std::string (*part_text)(const DEV_PART_MANAGER &, DEV_PART_ENUM));
    void add_section_row(const char *label);
    void add_logic_row();
    void add_register_row();
    void add_dsp_row();
    void add_count_row(const COUNT_ROW &row);
    // The part cell colour after the override, with the status raised.
    RPT_DRG_COLOR judge(size_t column, COLOR_RULE_ENUM rule, int32_t used, int32_t available,
                        bool override_enabled, bool raise);

    RPT_COLLECTOR &m_collector;
    RDB_TABLE_OBJECT &m_table;
    // Not const, because judge writes the status and the constraint back into the caller's lists.
    COLUMNS &m_columns;
    const USAGE &m_usage;
    const std::vector<CAPACITY> &m_capacities;
    const DEV_BASIC_INFO &m_basic_info;
    // Must stay declared before m_lcells. Members are initialised in declaration order, and the
    // constructor asks this object for the cell count that m_lcells is set to.
    const DEV_PART_MANAGER m_part_manager{};
    DEV_PART_ENUM m_lantry_part;
    int32_t m_lcells;
    bool m_dump;
    // Filled by the PLL rows and read by the caller for the table's footer once the rows are in
    // place.
    std::vector<std::string> m_footnotes;
    // Filled on every run, whatever m_dump says; the caller decides whether write_dump_lines
    // prints them.
    DUMP_GROUP m_dump_groups[DUMP_GROUP_COUNT];
};

// Gives the colour of one part cell and, as a side effect, may worsen the column's status. The
// override comes before the raise on purpose of order: 120 pins used of 100 is red by its rule,
// but in a legal and enabled column it turns green first, so the red never reaches the status.
RPT_DRG_COLOR LANTRY_REVERSE_GUIDE::judge(size_t column, COLOR_RULE_ENUM rule, int32_t used,
                                          int32_t available, bool override_enabled, bool raise)
{
    RPT_DRG_COLOR color = rule_color(rule, used, available);
    if (override_enabled && m_columns.pkg_migration_legal_and_enabled_vec[column])
        color = DRG_COLOR_GREEN;
    // The strict comparison means that an equally bad resource changes nothing. A column that is
    // already orange for its package keeps that constraint when a resource is orange too, and
    // moves to the resource constraint only when one is worse.
    if (raise &&
        get_drg_color_level(m_columns.migr_status_color_vec[column]) < get_drg_color_level(color))
    {
        // The list holds cell colours while the rules yield rule colours, hence the conversion.
        // The summary row compares against the cell constants.
        m_columns.migr_status_color_vec[column] = drg_color_to_cell_color(color);
        m_columns.migr_constraint_vec[column] = MC_RESOURCE;
    }
    return color;
}

// Builds a row of texts without any usage comparison. The part cells take the column status as it
// stands at the time of the call, so this belongs before the rows that go through judge; called
// later, it would show resource verdicts on a package or temperature row.
void LANTRY_REVERSE_GUIDE::add_status_row(
    const std::string &label, const std::string &design_text,
    std::string (*part_text)(const DEV_PART_MANAGER &, DEV_PART_ENUM))
{
    std::vector<std::string> texts = {label, design_text + TWO_BLANKS};
    std::vector<RPT_DRG_COLOR> colors = {DRG_COLOR_DEFAULT, DRG_COLOR_DEFAULT};
    for (size_t column = 0; column < column_count(); ++column)
    {
        texts.push_back(part_text(m_part_manager, m_columns.rev_drg_parts_to_display[column]) +
                        TWO_BLANKS);
        colors.push_back(drg_cell_color_to_color(m_columns.migr_status_color_vec[column]));
    }
    add_row(texts, colors);
}

void LANTRY_REVERSE_GUIDE::add_section_row(const char *label)
{
    // Only the label cell names the section.
    std::vector<std::string> texts(column_count() + 2);
    texts[0] = label;
    add_row(texts, std::vector<RPT_DRG_COLOR>(column_count() + 2, DRG_COLOR_DEFAULT));
}

// The row uses two measures. The design cell sets the logic total against the logic cells of the
// Lantry part, while the part cells set an ALUT estimate for the same design against the ALUTs
// each part offers.
void LANTRY_REVERSE_GUIDE::add_logic_row()
{
    const RPT_LANTRY_REVERSE_DRG_LOGIC_TOTAL logic =
        compute_lantry_reverse_drg_logic_total(m_usage, m_basic_info, m_lcells);
    rpt_debug_message("total bnle logic count = user + reserved logic = %d + %d = %d", logic.used,
                      logic.reserved, logic.total);
    const std::string design_text = format_drg_percentage(logic.total, m_lcells);
    DUMP_GROUP &dump = m_dump_groups[0];
    // Added once, ahead of the columns, and written straight into the strings because the first
    // value is the formatted percentage text, not a number.
    dump.keys += "bnle_total_logic_util bnle_avail ";
    dump.values += design_text + " " + gen_itoa(m_lcells) + " ";

    const int32_t used = estimate_lantry_reverse_drg_aluts(m_usage);
    std::vector<std::string> texts = {RDB_LOGIC, design_text};
    std::vector<RPT_DRG_COLOR> colors = {DRG_COLOR_DEFAULT, DRG_COLOR_DEFAULT};
    for (size_t column = 0; column < column_count(); ++column)
    {
        const int32_t available = m_capacities[column].m_aluts;
        const DEV_PART_ENUM part = m_columns.rev_drg_parts_to_display[column];
        const int p = percentage_of(used, available);
        // This debug line has its own configuration switch, separate from the dump flag, and is
        // limited to parts the collector counts as reverse migration targets.
        if (cfg_is_on("reverse_drg_logic_estimate_dump", false) &&
            m_collector.part_is_reverse_migration_target(part))
            rpt_debug_message("Percentage of estimated logic estimation for %s = %i",
                              part_name(part).c_str(), p);
        const RPT_DRG_COLOR color = judge(column, RULE_P90, used, available, false, true);
        texts.push_back(format_drg_percentage(used, available));
        colors.push_back(color);
        // These names repeat for every column, so the position in the line, not the name alone,
        // tells which part a value belongs to.
        dump.keys += "alut_count alut_avail alut_util ";
        dump.values += gen_itoa(used) + " " + gen_itoa(available) + " " + gen_itoa(p) + " ";
        dump.add_color("alut_util_c", color);
    }
    add_row(texts, colors);
}

// As in the logic row, the design cell and the part cells count different things: register
// building blocks against the Lantry logic cells, and registers against the registers of the part.
void LANTRY_REVERSE_GUIDE::add_register_row()
{
    DUMP_GROUP &dump = m_dump_groups[1];
    dump.add("bnle_total_regs", m_usage.m_register_building_blocks);
    dump.add("bnle_regs_avail", m_lcells);
    std::vector<std::string> texts = {
        RDB_REGISTERS_SP, format_drg_percentage(m_usage.m_register_building_blocks, m_lcells)};
    std::vector<RPT_DRG_COLOR> colors = {DRG_COLOR_DEFAULT, DRG_COLOR_DEFAULT};
    const int32_t used = m_usage.m_registers;
    for (size_t column = 0; column < column_count(); ++column)
    {
        // With both flags false, judge comes down to the bare rule. A part at 95 percent of its
        // registers shows an orange cell while its compatibility stays what the other rows made
        // it.
        const int32_t available = m_capacities[column].m_registers;
        // The register row shows its verdict but leaves the status alone.
        const RPT_DRG_COLOR color = judge(column, RULE_P90, used, available, false, false);
        texts.push_back(format_drg_percentage(used, available));
        colors.push_back(color);
        dump.add("reg_count", used);
        dump.add("reg_avail", available);
        dump.add("reg_util", percentage_of(used, available));
        dump.add_color("reg_util_c", color);
    }
    add_row(texts, colors);
}

// The design cell measures DSP building blocks in Lantry logic cells; the part cells compare whole
// DSP blocks. RULE_EXACT turns a part orange when the design would take its last block.
void LANTRY_REVERSE_GUIDE::add_dsp_row()
{
    DUMP_GROUP &dump = m_dump_groups[2];
    dump.add("bnle_total_dsp", m_usage.m_dsp_building_blocks);
    dump.add("bnle_dsp_avail", m_lcells);
    std::vector<std::string> texts = {
        RDB_DSP_ELEMS_SP, format_drg_percentage(m_usage.m_dsp_building_blocks, m_lcells)};
    std::vector<RPT_DRG_COLOR> colors = {DRG_COLOR_DEFAULT, DRG_COLOR_DEFAULT};
    // The need depends on the design alone, so it is worked out once and compared with each
    // column.
    const int32_t used = get_lantry_reverse_drg_dsp_blocks_needed(m_usage);
    for (size_t column = 0; column < column_count(); ++column)
    {
        const int32_t available = m_capacities[column].m_dsp_blocks;
        const RPT_DRG_COLOR color = judge(column, RULE_EXACT, used, available, false, true);
        texts.push_back(slash_text(used, available) + TWO_BLANKS);
        colors.push_back(color);
        dump.add("dsp_count", used);
        dump.add("dsp_avail", available);
        dump.add_color("dsp_c", color);
    }
    add_row(texts, colors);
}

// One routine for every row that is described by data. The use is read once, each column supplies
// its own offer, and the colours go through judge, so the order in which rows are added does not
// change the final status colour.
void LANTRY_REVERSE_GUIDE::add_count_row(const COUNT_ROW &row)
{
    const int32_t used = row.used(m_usage);
    DUMP_GROUP &dump = m_dump_groups[row.dump_group];
    // With a once_key the use is dumped a single time and the columns add just their offer, for
    // example "mram_count mram_avail mram_avail" for two parts.
    if (row.once_key)
        dump.add(row.once_key, used);
    std::vector<std::string> texts = {row.label, gen_itoa(used)};
    std::vector<RPT_DRG_COLOR> colors = {DRG_COLOR_DEFAULT, DRG_COLOR_DEFAULT};
    // One flag for the whole row: a single column that needs the note is enough to mark the label.
    // With 5 PLLs in the design, 3 of them fast, a part with 2 fast PLLs and 8 in all sets it. The
    // cell itself stays red, since the note does not alter the verdict.
    bool footnote = false;
    for (size_t column = 0; column < column_count(); ++column)
    {
        const int32_t available = row.available(m_capacities[column]);
        const RPT_DRG_COLOR color =
            judge(column, row.rule, used, available, row.override_enabled, row.raise);
        texts.push_back(slash_text(used, available) + (row.trailing_blanks ? TWO_BLANKS : ""));
        colors.push_back(color);
        // Another PLL kind may take the place of this one when the part
        // has PLLs enough in all.
        if (row.pll_footnote && m_usage.m_plls <= m_capacities[column].m_plls && used > available)
            footnote = true;
        // Without a once_key, each column adds used, available and percentage as one text of three
        // numbers, to match the three names in column_keys.
        if (row.once_key)
            dump.add(row.column_keys, available);
        else
            dump.add(row.column_keys, gen_itoa(used) + " " + gen_itoa(available) + " " +
                                          gen_itoa(percentage_of(used, available)));
        dump.add_color(row.color_key, color);
    }
    // Waits until all columns have been seen and still comes before add_row, because the label
    // cell is changed here. Without a footnote the label gets two blanks instead.
    if (row.pll_footnote)
    {
        if (footnote)
            add_drg_footnote(m_footnotes, texts[0], DRG_FOOTNOTE_PLL_FPGA, TWO_BLANKS);
        else
            texts[0] += TWO_BLANKS;
    }
    add_row(texts, colors);
}

// The RAM packing totals of one block type, for the dump.
void log_ram_totals(const USAGE &usage, int block_type, const char *kind)
{
    // For the debug output alone. The memory rows compare the RAM block counts of the usage record
    // and do not use these packing totals.
    const RPT_LANTRY_REVERSE_DRG_RAM_TOTAL total =
        compute_lantry_reverse_drg_ram_total(usage, block_type);
    rpt_debug_message("Total Corvane II %s slices needed = %d", kind, total.slices);
    rpt_debug_message("Total Corvane II %s blocks needed = %d", kind, total.blocks);
}

void LANTRY_REVERSE_GUIDE::add_resource_rows()
{
    // The package and temperature rows come first so that they are coloured from the statuses
    // choose_columns left behind, before any resource has raised them. The lambda drops the part
    // manager, which format_drg_package does not take.
    add_status_row(RDB_PACKAGE, format_drg_package(m_lantry_part),
                   [](const DEV_PART_MANAGER &, DEV_PART_ENUM part)
                   { return format_drg_package(part); });
    add_status_row("Temperature Grade  ", temperature_text(m_part_manager, m_lantry_part),
                   temperature_text);
    add_logic_row();
    add_register_row();
    add_dsp_row();

    // Each count row: label; used; available; rule; override, raise,
    // trailing blanks, PLL footnote; dump group and keys.
    const COUNT_ROW pin_rows[] = {
        {RDB_TOTAL_SP, [](const USAGE &u) { return u.m_user_pins; },
         [](const CAPACITY &c) { return c.m_user_ios; }, RULE_P87, true, true, false, false, 3,
         nullptr, "total_pin_count total_pin_avail total_pin_util", "total_pin_util_c"},
        {RDB_DIFF_INPUT_SP, [](const USAGE &u) { return u.m_diff_input_pins; },
         [](const CAPACITY &c) { return c.m_lvds_input_pins; }, RULE_P100, true, true, false,
         false, 4, nullptr, "lvds_ipin_count lvds_ipin_avail lvds_ipin_util", "lvds_ipin_util_c"},
        {RDB_DIFF_OUTPUT_SP, [](const USAGE &u) { return u.m_diff_output_pins; },
         [](const CAPACITY &c) { return c.m_lvds_output_pins; }, RULE_P100, true, true, false,
         false, 4, nullptr, "lvds_opin_count lvds_opin_avail lvds_opin_util", "lvds_opin_util_c"},
        {RDB_PCI_SP, [](const USAGE &u) { return u.m_pci_pins; },
         [](const CAPACITY &c) { return c.m_pci_pins; }, RULE_P100, true, true, false, false, 5,
         nullptr, "pci_pin_count pci_pin_avail pci_pin_util", "pci_pin_util_c"},
        {RDB_DQ_SP, [](const USAGE &u) { return u.m_dq_pins; },
         [](const CAPACITY &c) { return c.m_dq_pins; }, RULE_P100, true, true, false, false, 5,
         nullptr, "dq_pin_count dq_pin_avail dq_pin_util", "dq_pin_util_c"},
        {RDB_DQS_SP, [](const USAGE &u) { return u.m_dqs_pins; },
         [](const CAPACITY &c) { return c.m_dqs_pins; }, RULE_P100, true, true, false, false, 5,
         nullptr, "dqs_pin_count dqs_pin_avail dqs_pin_util", "dqs_pin_util_c"},
    };
    // MRAM uses RULE_FIT while the other two use RULE_NINETY, so taking every block is judged
    // differently: 5 of 5 MRAM is green, 5 of 5 MEAB or SEAB is orange. The entries must keep the
    // order of s_ram_kinds below.
    const COUNT_ROW memory_rows[] = {
        {RDB_MRAM, [](const USAGE &u) { return u.m_ram_blocks[RPT_LANTRY_RAM_MRAM]; },
         [](const CAPACITY &c) { return c.m_mram_blocks; }, RULE_FIT, false, true, true, false, 6,
         "mram_count", "mram_avail", "mram_c"},
        {RDB_MEAB_SP, [](const USAGE &u) { return u.m_ram_blocks[RPT_LANTRY_RAM_MEAB]; },
         [](const CAPACITY &c) { return c.m_meab_blocks; }, RULE_NINETY, false, true, true, false,
         6, "meab_count", "meab_avail", "meab_c"},
        {RDB_SEAB_SP, [](const USAGE &u) { return u.m_ram_blocks[RPT_LANTRY_RAM_SEAB]; },
         [](const CAPACITY &c) { return c.m_seab_blocks; }, RULE_NINETY, false, true, true, false,
         6, "seab_count", "seab_avail", "seab_c"},
    };
    // The footnote flag is set for the enhanced and fast kinds, which can stand in for each other;
    // the DLL row has it off. The DLL row also dumps into group 8, together with the receiver and
    // transmitter rows.
    const COUNT_ROW pll_rows[] = {
        {RDB_ENHANCED_SP, [](const USAGE &u) { return u.m_enhanced_plls; },
         [](const CAPACITY &c) { return c.m_enhanced_plls; }, RULE_FIT, false, true, true, true,
         7, "epll_count", "epll_avail", "epll_c"},
        {RDB_FAST_SP, [](const USAGE &u) { return u.m_fast_plls; },
         [](const CAPACITY &c) { return c.m_fast_plls; }, RULE_FIT, false, true, true, true, 7,
         "hpll_count", "hpll_avail", "hpll_c"},
        {RDB_DLLS_SP, [](const USAGE &u) { return u.m_dlls; },
         [](const CAPACITY &c) { return c.m_dlls; }, RULE_FIT, false, true, true, false, 8,
         "dll_count", "dll_avail", "dll_c"},
    };
    const COUNT_ROW serdes_rows[] = {
        {RDB_RX_SP, [](const USAGE &u) { return u.m_lvds_rx; },
         [](const CAPACITY &c) { return c.m_lvds_rx_channels; }, RULE_FIT, false, true, true,
         false, 8, "rx_count", "rx_avail", "rx_c"},
        {RDB_TX_SP, [](const USAGE &u) { return u.m_lvds_tx; },
         [](const CAPACITY &c) { return c.m_lvds_tx_channels; }, RULE_FIT, false, true, true,
         false, 8, "tx_count", "tx_avail", "tx_c"},
    };
    // Under RULE_FIT a part that lacks such a block is red as soon as the design uses one, and
    // green when it uses none.
    const COUNT_ROW config_rows[] = {
        {RDB_CRC_SP, [](const USAGE &u) { return u.m_crc_blocks; },
         [](const CAPACITY &c) { return c.m_crc_blocks; }, RULE_FIT, false, true, true, false, 9,
         "crc_count", "crc_avail", "crc_c"},
        {RDB_ASMI_SP, [](const USAGE &u) { return u.m_asmi_blocks; },
         [](const CAPACITY &c) { return c.m_asmi_blocks; }, RULE_FIT, false, true, true, false, 9,
         "asmi_count", "asmi_avail", "asmi_c"},
        {RDB_RU_SP, [](const USAGE &u) { return u.m_remote_update_blocks; },
         [](const CAPACITY &c) { return c.m_remote_update_blocks; }, RULE_FIT, false, true, true,
         false, 9, "ru_count", "ru_avail", "ru_c"},
        {RDB_JTAG_SP, [](const USAGE &u) { return u.m_jtag_blocks; },
         [](const CAPACITY &c) { return c.m_jtag_blocks; }, RULE_FIT, false, true, true, false, 9,
         "jtag_count", "jtag_avail", "jtag_c"},
    };

    add_section_row(RDB_PINS_SP);
    // The pin rows are the count rows with the override on. In a legal and enabled column they are
    // all green and cannot raise the status, so its verdict rests on the logic, DSP and remaining
    // count rows.
    for (const COUNT_ROW &row : pin_rows)
        add_count_row(row);
    add_section_row(RDB_MEMORY_SP);
    static const struct
    {
        int block_type;
        const char *kind;
    } s_ram_kinds[] = {{RPT_LANTRY_RAM_MRAM, "MRAM"},
                       {RPT_LANTRY_RAM_MEAB, "MEAB"},
                       {RPT_LANTRY_RAM_SEAB, "SEAB"}};
    // The same index picks the RAM kind and its row, which puts the packing totals in the log just
    // ahead of the row they belong to.
    for (size_t i = 0; i < 3; ++i)
    {
        if (m_dump)
            log_ram_totals(m_usage, s_ram_kinds[i].block_type, s_ram_kinds[i].kind);
        add_count_row(memory_rows[i]);
    }
    add_section_row(RDB_PLLS_SP);
    for (const COUNT_ROW &row : pll_rows)
        add_count_row(row);
    add_section_row(RDB_SERDES_SP);
    for (const COUNT_ROW &row : serdes_rows)
        add_count_row(row);
    add_section_row(RDB_CONFIG_SP);
    for (const COUNT_ROW &row : config_rows)
        add_count_row(row);
}

// Turns the final status and constraint of each column into words. It must run after the last
// resource row; a status raised later would not show in the summary.
void LANTRY_REVERSE_GUIDE::add_summary_rows()
{
    std::vector<std::string> constraint_texts = {RDB_PRIMARY_MIGRATION_CONSTRAINT, " "};
    std::vector<std::string> compatibility_texts = {RDB_MIGRATION_COMPATIBILITY, " "};
    std::vector<RPT_DRG_COLOR> compatibility_colors = {DRG_COLOR_DEFAULT, DRG_COLOR_DEFAULT};
    for (size_t column = 0; column < column_count(); ++column)
    {
        switch (m_columns.migr_constraint_vec[column])
        {
        case MC_PACKAGE:
            constraint_texts.push_back("Package");
            break;
        case MC_RESOURCE:
            constraint_texts.push_back("Resource");
            break;
        case MC_NO_CONSTRAINT:
            constraint_texts.push_back(" ");
            break;
        default:
            RPT_INTERNAL_ERROR("Unexpected migration constraint reason");
        }
        // Compared with the DRG_CELL_ constants because the list holds cell colours. The same
        // value then colours the compatibility cell, so word and colour cannot disagree.
        const RPT_DRG_COLOR &status = m_columns.migr_status_color_vec[column];
        if (status == DRG_CELL_GREEN)
            compatibility_texts.push_back("High");
        else if (status == DRG_CELL_ORANGE)
            compatibility_texts.push_back("Medium");
        else if (status == DRG_CELL_RED)
            compatibility_texts.push_back("None");
        else
            RPT_INTERNAL_ERROR("Unexpected color");
        compatibility_colors.push_back(status);
    }
    // Each row added to the top pushes the earlier ones down, so the order here is the reverse of
    // the order shown. Constraint goes in first, compatibility second, and the caller's header row
    // last, which leaves header, compatibility, constraint, package from the top.
    m_table.add_row_to_top(make_colored_string_row(
        constraint_texts,
        std::vector<RPT_DRG_COLOR>(constraint_texts.size(), DRG_COLOR_DEFAULT)));
    m_table.add_row_to_top(make_colored_string_row(compatibility_texts, compatibility_colors));
}

// Writes four lines per group: keys, values, colour keys, colour codes. The value and code lines
// start with the name text, so their entries stand behind that extra text when set against the key
// lines.
void LANTRY_REVERSE_GUIDE::write_dump_lines(const std::string &name_text) const
{
    for (int group = 0; group < DUMP_GROUP_COUNT; ++group)
    {
        const DUMP_GROUP &dump = m_dump_groups[group];
        // Group 3, the total pin row, has its key line without the colon the other groups carry;
        // anything that matches on the prefix must accept both forms.
        if (group == 3)
            rpt_debug_message("lantry_rev_drg_dump %s", dump.keys.c_str());
        else
            rpt_debug_message("lantry_rev_drg_dump: %s", dump.keys.c_str());
        rpt_debug_message("lantry_rev_drg_dump: %s %s", name_text.c_str(), dump.values.c_str());
        rpt_debug_message("lantry_rev_drg_c_dump: %s", dump.color_keys.c_str());
        rpt_debug_message("lantry_rev_drg_c_dump: %s %s", name_text.c_str(),
                          dump.color_codes.c_str());
    }
}

std::string reverse_guide_legend()
{
    // The first piece is made a std::string so that the plus signs join texts. The order is green,
    // orange, red, each followed by its package text and its text for the other resources.
    return std::string(DRG_LEGEND_TITLE) + DRG_LEGEND_GREEN + DRG_LEGEND_FPGA_GREEN_PACKAGE +
           DRG_LEGEND_FPGA_GREEN_OTHER + DRG_LEGEND_ORANGE + DRG_LEGEND_FPGA_ORANGE_PACKAGE +
           DRG_LEGEND_FPGA_ORANGE_OTHER + DRG_LEGEND_RED + DRG_LEGEND_FPGA_RED_PACKAGE +
           DRG_LEGEND_FPGA_RED_OTHER;
}

// Chooses the part columns among the candidates: those on the Lantry part's
// migration path within the Corvane II family, one per device, package and
// temperature grade, an enabled part taking the place of an equivalent one.
// False (with a debug line) when the migration path cannot be read.
bool choose_columns(const DEV_DEVICE &device, DEV_PART_ENUM lantry_part,
                    const std::vector<DEV_PART_ENUM> &candidates, bool dump, COLUMNS &columns)
{
    rpt_debug_message("Begin determining Corvane II migratable packages");
    std::vector<DEV_PART_ENUM> path;
    // A failed query is no verdict on the design: no guide at all rather
    // than one that says no part would take it.
    if (!get_reverse_drg_migration_path(lantry_part, DEV_FAMILY_PELDER, path))
        return false;
    rpt_debug_message("Number of possible Corvane II migratable parts from Lantry part = %d",
                      static_cast<int>(path.size()));
    const DEV_MIGRATION_INFO *migr_info = device.get_migration_info();
    RPT_ASSERT(migr_info != 0);
    rpt_debug_message("Number of migratable parts enabled for this Lantry device = %d",
                      migr_info->get_number_of_migratable_parts());

    // A set, because every candidate is looked up in it. The loop runs over the candidates, so
    // they and not the path decide the column order.
    const std::unordered_set<DEV_PART_ENUM> on_path(path.begin(), path.end());

    for (DEV_PART_ENUM part : candidates)
    {
        const std::string name = part_name(part);
        if (!on_path.count(part))
        {
            if (dump)
                rpt_debug_message(
                    "current Corvane II part is not legal for migration from current Lantry "
                    "device: %s",
                    name.c_str());
            continue;
        }
        if (dump)
            rpt_debug_message("found a Corvane II part that is a potential migration target: %s",
                              name.c_str());
        // Decides more than the log text: it is passed on to both calls below, which use it when
        // the part competes with one already listed and when its column is filled in.
        const bool enabled = reverse_drg_part_is_enabled(*migr_info, part);
        if (dump && enabled)
            rpt_debug_message("migration to this Corvane II device has been enabled: %s",
                              name.c_str());
        // All five lists go along so that the part can be weighed against the columns chosen so
        // far. Only an accepted part is appended, which keeps one entry per list for each column.
        if (!can_add_reverse_drg_part(part, enabled, columns.rev_drg_parts_to_display,
                                      columns.migr_status_color_vec, columns.migr_constraint_vec,
                                      columns.pkg_migration_legal_and_enabled_vec,
                                      columns.migr_level_vec))
            continue;
        append_reverse_drg_part(part, enabled, columns.rev_drg_parts_to_display,
                                columns.migr_status_color_vec, columns.migr_constraint_vec,
                                columns.pkg_migration_legal_and_enabled_vec,
                                columns.migr_level_vec);
        if (enabled)
            rpt_debug_message("found a Corvane II part that is legal for migration, enabled by the "
                              "user and is correct temperature grade: %s",
                              name.c_str());
        else
            rpt_debug_message(
                "found a Corvane II part that is legal for migration but not enabled by user: %s",
                name.c_str());
    }
    const std::vector<DEV_PART_ENUM> &rev_drg_parts_to_display = columns.rev_drg_parts_to_display;
    const std::vector<RPT_DRG_COLOR> &migr_status_color_vec = columns.migr_status_color_vec;
    const std::vector<uint32_t> &migr_constraint_vec = columns.migr_constraint_vec;
    const std::vector<bool> &pkg_migration_legal_and_enabled_vec =
        columns.pkg_migration_legal_and_enabled_vec;
    // The rows index these lists by column without a bounds check, so a list of another length has
    // to stop here rather than be read past its end.
    RPT_ASSERT(rev_drg_parts_to_display.size() == migr_status_color_vec.size());
    RPT_ASSERT(rev_drg_parts_to_display.size() == migr_constraint_vec.size());
    RPT_ASSERT(rev_drg_parts_to_display.size() == pkg_migration_legal_and_enabled_vec.size());
    rpt_debug_message("Done determining Corvane II migratable packages");
    // True also when no candidate became a column. The guide is then built with just the label and
    // design cells in its rows.
    return true;
}
} // namespace

// Returns a table that the caller owns, or null when there is no candidate part or the migration
// path cannot be read. The work runs in a fixed order: candidates, design usage, columns,
// capacities, resource rows, summary rows, header row, footer and legend.
RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_lantry_reverse_device_resource_guide()
{
    const int64_t start_time = _time64(nullptr);
    const bool dump = cfg_is_on("rpt_lantry_rev_drg_dump", false);
    RPT_ASSERT(m_dev_device != NULL);
    const DEV_BASIC_INFO *basic_info = m_dev_device->get_basic_info();
    RPT_ASSERT(basic_info != NULL);
    RPT_ASSERT(m_base_device_family == DEV_FAMILY_LANTRY);

    // Holds the table while it is being built, so the failure path can drop it with a reset and an
    // early exit does not leak it.
    std::unique_ptr<RDB_TABLE_OBJECT> table;
    const DEV_PART_MANAGER part_manager{};
    std::vector<DEV_PART_ENUM> candidates;
    // A part list that cannot be read leaves no candidate (with its own
    // debug line): no guide rather than a verdict.
    get_reverse_drg_family_parts(DEV_FAMILY_PELDER, candidates);
    rpt_debug_message("Got %d part candidates for reverse DRG", static_cast<int>(candidates.size()));
    if (candidates.empty())
        rpt_debug_message("Skipping generation of reverse device resource guide");
    else
    {
        GEN_STOPWATCH stopwatch(false, 7);
        stopwatch.start();
        rpt_debug_message("Begin generating reverse device resource guide ...");
        RPT_ASSERT(m_atom_netlist != NULL);
        // Counted once and shared by all columns. It comes after the candidate check, so a run
        // without candidates does not need the netlist that the assert above demands.
        const RPT_LANTRY_REVERSE_DRG_USAGE usage = count_lantry_reverse_drg_usage();

        table.reset(create_table(RDB_LANTRY_REVERSE_DEVICE_RESOURCE_GUIDE));
        const DEV_PART_ENUM lantry_part = basic_info->get_part_enum();
        // Starts the row of column titles with the label and design cells; the part devices follow
        // once the columns are known. This row is separate from the table's header text, which
        // takes the legend.
        std::vector<std::string> header = {RDB_RESOURCE_SP, std::string(RDB_LANTRY) + " " +
                                                                device_text(part_manager,
                                                                            lantry_part) +
                                                                "   "};
        COLUMNS columns;
        if (!choose_columns(*m_dev_device, lantry_part, candidates, dump, columns))
            table.reset();
        else
        {
            // Filled in the order of the displayed parts, so entry k describes column k, as the
            // guide expects.
            std::vector<CAPACITY> capacities;
            {
                // The account is needed by the capacity queries alone, so the inner block ends its
                // scope before any row is built.
                const DMGR_ACCOUNT_SCOPE account;
                for (DEV_PART_ENUM part : columns.rev_drg_parts_to_display)
                    capacities.push_back(
                        get_lantry_reverse_drg_capacity(part, account.get(), basic_info, dump));
            }
            for (DEV_PART_ENUM part : columns.rev_drg_parts_to_display)
                header.push_back(device_text(part_manager, part) + TWO_BLANKS);

            LANTRY_REVERSE_GUIDE guide(*this, *table, columns, usage, capacities, *basic_info,
                                       lantry_part, dump);
            guide.add_resource_rows();
            guide.add_summary_rows();
            // Added after the summary rows so that it ends up above them.
            table->add_row_to_top(make_string_row(header));
            // Needs the finished resource rows, since the PLL rows collect the footnotes while
            // they are added.
            table->set_footer(build_drg_footnote_footer(guide.get_footnotes()));
            table->set_header(reverse_guide_legend());
            rpt_debug_message("Done generating reverse device resource guide");
            rpt_debug_message("lantry_reverse_drg_elapsed_time= %s", stopwatch.lap(7).c_str());
            // Written after the lap was taken, so the dump does not count towards the logged time.
            // Without a facade the name text is empty and the lines are still written.
            if (dump)
                guide.write_dump_lines(m_facade ? m_facade->get_name_text() : std::string());
        }
    }

    // Stands outside the branch, so the elapsed time is also reported when the guide was skipped
    // or dropped.
    rpt_drg_debug_elapsed_time(start_time);
    // Hands ownership to the caller; the pointer is null if no table was created or it was reset
    // above.
    return table.release();
}
