// The table phase of the Lantry forward guide: the rows in their final
// order with their colours, the per-column verdicts and constraint codes,
// the footnotes, the legend and the optional dump lines.
#include "migration/rpt_lantry_drg_table.h"

#include <memory>
#include <string>
#include <vector>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_table_builders.h"
#include "host/cfg.h"
#include "host/dev_migration.h"
#include "host/gen.h"
#include "host/rdb_text.h"
#include "host/services.h"

// The design column and the seven slots follow the label column.
static constexpr int LANTRY_DRG_COLUMN_COUNT = LANTRY_DRG_PART_COUNT + 2;
// Slot s is column 2 + s in the rows, the summary and the constraint codes alike, behind the label
// (0) and the design (1).
static constexpr int LANTRY_DRG_FIRST_SLOT_COLUMN = 2;
// What the migration path query is asked for: up to this many parts.
static constexpr int LANTRY_DRG_MIGRATION_PATH_LIMIT = 16;
// Footnotes in this guide are separated from the label by two blanks.
static const char LANTRY_DRG_LABEL_GAP[] = "  ";

namespace
{
// One row under construction: a text and a colour per column.
struct LANTRY_DRG_ROW
{
    std::vector<std::string> texts;
    std::vector<RPT_DRG_COLOR> colors;

    LANTRY_DRG_ROW(const std::string &label, const std::string &design)
        : texts{label, design}, colors{DRG_COLOR_DEFAULT, DRG_COLOR_DEFAULT}
    {
    }
    // Columns are filled by position only, so a row needs exactly one call per slot, in slot
    // order; dump_resource_row later reads the colour of slot s back from column 2 + s.
    void add_slot(const std::string &text, const RPT_DRG_COLOR &color)
    {
        texts.push_back(text);
        colors.push_back(color);
    }
};

// One dump group: its four lines, each word followed by one blank.
struct LANTRY_DRG_DUMP_GROUP
{
    // Words pair up by position: the n-th key goes with the n-th value, and the n-th colour key
    // with the n-th code. A text with a blank inside would count as two words and shift the pairs
    // after it.
    std::string keys;
    std::string values;
    std::string color_keys;
    std::string codes;
};

// The guide's per-column verdicts, its footnotes and its dump lines, as
// the rows are built.
struct LANTRY_DRG_STATE
{
    // Holds cell colours (DRG_CELL_...) while the rows hold plain ones, so values are converted on
    // the way in by drg_color_to_cell_color and on the way out to the dump by
    // drg_cell_color_to_color.
    std::vector<RPT_DRG_COLOR> summary;
    std::vector<int> constraint;
    // Set by the package row for slots that match a part in the device's migration list; the pin
    // rows read it.
    bool migratable[LANTRY_DRG_PART_COUNT] = {};
    // The candidate matched by the last such slot, or DEV_PART_INVALID when none matched. The
    // logic row and the closing warning depend on it.
    DEV_PART_ENUM migration_target = DEV_PART_INVALID;
    std::vector<std::string> footnotes;
    std::vector<LANTRY_DRG_DUMP_GROUP> dump;

    LANTRY_DRG_STATE()
        : summary(LANTRY_DRG_COLUMN_COUNT, DRG_CELL_GREEN),
          constraint(LANTRY_DRG_COLUMN_COUNT, MC_NO_CONSTRAINT)
    {
        summary[0] = summary[1] = DRG_COLOR_DEFAULT;
    }
    const RPT_DRG_COLOR &slot_summary(int slot) const
    {
        return summary[LANTRY_DRG_FIRST_SLOT_COLUMN + slot];
    }
    // Raises the slot's summary to the colour when that is worse; true when
    // it did, so that the caller sets the constraint code.
    bool raise(int slot, const RPT_DRG_COLOR &color)
    {
        const int column = LANTRY_DRG_FIRST_SLOT_COLUMN + slot;
        // Only a strictly worse colour counts, so on a tie the earlier row keeps the constraint.
        // After an orange package row, an orange resource leaves the code at MC_PACKAGE, while a
        // red one replaces it.
        if (get_drg_color_level(color) <= get_drg_color_level(summary[column]))
            return false;
        summary[column] = drg_color_to_cell_color(color);
        return true;
    }
    void set_constraint(int slot, RPT_DRG_CONSTRAINT_ENUM code)
    {
        constraint[LANTRY_DRG_FIRST_SLOT_COLUMN + slot] = code;
    }
    void raise_for_resource(int slot, const RPT_DRG_COLOR &color)
    {
        if (raise(slot, color))
            set_constraint(slot, MC_RESOURCE);
    }
};
} // namespace

static std::string part_user_string(DEV_PART_ENUM part)
{
    return dstr_get_user_string(DSTR_PART_DOMAIN, part);
}

static bool is_real_part(DEV_PART_ENUM part)
{
    return part != DEV_PART_INVALID && part != DEV_PART_GENERIC && part != DEV_PART_MAX;
}

static std::string count_text(int value)
{
    return gen_itoa(value, 10);
}

static std::string count_cell_text(int used, int available)
{
    return count_text(used) + " / " + count_text(available) + "  ";
}

// Expects a plain colour, not a cell colour; anything but green or orange comes out as r.
static const char *dump_color_code(const RPT_DRG_COLOR &color)
{
    if (color == DRG_COLOR_GREEN)
        return "g";
    if (color == DRG_COLOR_ORANGE)
        return "o";
    return "r";
}

static void append_word(std::string &line, const std::string &word)
{
    line += word;
    line += ' ';
}

static void append_word_per_slot(std::string &line, const std::string &word)
{
    for (int slot = 0; slot < LANTRY_DRG_PART_COUNT; ++slot)
        append_word(line, word);
}

// Adds a resource row's share to a dump group: its key, colour key, the
// used and available count and the colour code of each slot.
static void dump_resource_row(LANTRY_DRG_DUMP_GROUP &group, const char *key, int used,
                              const int (&available)[LANTRY_DRG_PART_COUNT],
                              const LANTRY_DRG_ROW &row)
{
    // For the key crc this writes crc seven times and crc_c seven times, so that each slot has its
    // own pair even though the key does not name the slot.
    append_word_per_slot(group.keys, key);
    append_word_per_slot(group.color_keys, std::string(key) + "_c");
    for (int slot = 0; slot < LANTRY_DRG_PART_COUNT; ++slot)
    {
        // The underscores keep the two counts in one word: 12 of 40 becomes 12_/_40.
        append_word(group.values, count_text(used) + "_/_" + count_text(available[slot]));
        append_word(group.codes, dump_color_code(row.colors[LANTRY_DRG_FIRST_SLOT_COLUMN + slot]));
    }
}

// A resource count against nothing available is red when anything is used.
static RPT_DRG_COLOR count_rule_color(int kind, int used, int slot,
                                      const RPT_LANTRY_DRG_RESOURCE_TABLE &resources)
{
    const int available = resources.m_available[kind][slot];
    // Nothing available is decided here because the thresholds would mislead: M9K with 0 available
    // has both thresholds at 0, and a use of 0 is neither below nor above them, which would make
    // an unused resource orange. It also covers the -1 of an unfilled count.
    if (available <= 0)
        return used > 0 ? DRG_COLOR_RED : DRG_COLOR_GREEN;
    return get_drg_resource_color(kind, used, available, resources.m_green_threshold[kind][slot],
                                  resources.m_orange_threshold[kind][slot]);
}

static void add_row(RDB_TABLE_OBJECT *table, const LANTRY_DRG_ROW &row)
{
    table->add_row(make_colored_string_row(row.texts, row.colors));
}

// A section heading: the label and empty cells.
static void add_section_row(RDB_TABLE_OBJECT *table, const char *label)
{
    LANTRY_DRG_ROW row(label, "");
    for (int slot = 0; slot < LANTRY_DRG_PART_COUNT; ++slot)
        row.add_slot("", DRG_COLOR_DEFAULT);
    add_row(table, row);
}

// Gives the design's own cell counts, with no slot and no colour, so the two colour lines of this
// group stay empty. The first count is the sum of the next two, so the five figures overlap.
static LANTRY_DRG_DUMP_GROUP make_bnle_dump_group(const RPT_LANTRY_DRG_DESIGN_USAGE &usage)
{
    LANTRY_DRG_DUMP_GROUP group;
    // Without a total there is nothing to divide by, so the plain counts are dumped and the keys
    // go without _pct, which tells a reader of the dump which of the two was written.
    const bool as_percentages = usage.m_total_bnles >= 1;
    const char *const keys[] = {"num_bnles_logic", "num_bnles_comb", "num_bnles_ff",
                                "num_bnles_dsp", "num_bnles_buffers"};
    const int counts[] = {usage.m_comb_bnles + usage.m_ff_bnles, usage.m_comb_bnles,
                          usage.m_ff_bnles, usage.m_dsp_bnles, usage.m_buffer_bnles};
    for (int k = 0; k < 5; ++k)
    {
        append_word(group.keys, std::string(keys[k]) + (as_percentages ? "_pct" : ""));
        // Widened before multiplying by 100, since a count above 21474836 would overflow a 32-bit
        // int. The division cuts down: 2 of 3 gives 66.
        const long long value = as_percentages
                                    ? static_cast<long long>(counts[k]) * 100 / usage.m_total_bnles
                                    : counts[k];
        append_word(group.values, gen_itoa(value, 10));
    }
    return group;
}

// ---- the package row --------------------------------------------------------

static void add_package_row(RDB_TABLE_OBJECT *table, DEV_PART_ENUM design_part,
                            const std::vector<DEV_PART_ENUM> &migration_path,
                            const DEV_MIGRATION_INFO *migr_info, LANTRY_DRG_STATE &state)
{
    // This row has to come before the other rows: it sets each slot's verdict outright, where the
    // later rows only raise it, and it fills migratable and migration_target, which they read.
    LANTRY_DRG_ROW row(RDB_PACKAGE, format_drg_package(design_part) + "  ");
    bool any_on_path = false;
    for (int slot = 0; slot < LANTRY_DRG_PART_COUNT; ++slot)
    {
        const DEV_PART_ENUM slot_part = get_lantry_drg_part(slot);
        bool on_path = false;
        for (DEV_PART_ENUM path_part : migration_path)
            if (drg_parts_are_equivalent(path_part, slot_part, false, false))
            {
                on_path = true;
                break;
            }
        // Three outcomes: a slot off the migration path stays red, one on the path but not among
        // the device's migratable parts is orange, both with MC_PACKAGE, and one found in both is
        // green without a constraint.
        RPT_DRG_COLOR color = DRG_COLOR_RED;
        RPT_DRG_CONSTRAINT_ENUM code = MC_PACKAGE;
        bool migratable = false;
        if (on_path)
        {
            any_on_path = true;
            color = DRG_COLOR_ORANGE;
            const int count = migr_info->get_number_of_migratable_parts();
            for (int k = 0; k < count; ++k)
            {
                const DEV_PART_ENUM candidate = migr_info->get_part_enum_of(k);
                if (drg_parts_are_equivalent(candidate, slot_part, false, false))
                {
                    // The first candidate that matches wins within a slot, but a later slot
                    // overwrites the target, so the last migratable column decides it.
                    state.migration_target = candidate;
                    color = DRG_COLOR_GREEN;
                    code = MC_NO_CONSTRAINT;
                    migratable = true;
                    break;
                }
            }
        }
        state.summary[LANTRY_DRG_FIRST_SLOT_COLUMN + slot] = drg_color_to_cell_color(color);
        state.set_constraint(slot, code);
        state.migratable[slot] = migratable;
        row.add_slot(get_lantry_drg_package(slot) + "  ", color);
    }
    // The footnote is for a part with no slot on its path at all; a single orange slot is enough
    // to leave it out.
    if (!any_on_path)
        add_drg_footnote(state.footnotes, row.texts[0], DRG_FOOTNOTE_NO_MIGRATION,
                         LANTRY_DRG_LABEL_GAP);
    else
        row.texts[0] += LANTRY_DRG_LABEL_GAP;
    add_row(table, row);
}

// ---- the logic row ----------------------------------------------------------

static RPT_DRG_COLOR worse_color(const RPT_DRG_COLOR &first, const RPT_DRG_COLOR &second)
{
    return get_drg_color_level(second) > get_drg_color_level(first) ? second : first;
}

static void add_logic_row(RDB_TABLE_OBJECT *table, const RPT_LANTRY_DRG_DESIGN_USAGE &usage,
                          const RPT_LANTRY_DRG_RESOURCE_TABLE &resources, DEV_PART_ENUM design_part,
                          LANTRY_DRG_STATE &state)
{
    LANTRY_DRG_ROW row(RDB_LOGIC, RDB_NONE);
    LANTRY_DRG_DUMP_GROUP group;
    const int total = usage.m_total_bnles;
    for (int slot = 0; slot < LANTRY_DRG_PART_COUNT; ++slot)
    {
        const DEV_PART_ENUM slot_part = get_lantry_drg_part(slot);
        const int available = resources.m_available[RPT_DRG_RESOURCE_LOGIC][slot];
        const int constant = resources.m_available[RPT_DRG_RESOURCE_RESERVED_LOGIC_CONSTANT][slot];
        const int multiplier =
            resources.m_available[RPT_DRG_RESOURCE_RESERVED_LOGIC_MULTIPLIER][slot];
        rpt_debug_message("resource_count is %d", available);
        rpt_debug_message("bnle_logic_count_user is %d", total);
        rpt_debug_message("bnle_logic_count_reserved is %d", constant);
        rpt_debug_message("reservation multiplier is %d", multiplier);
        // The reserve is a fixed part plus a percentage of the design's own count: a constant of
        // 1000 and a multiplier of 5 with a total of 40000 give 1000 + 2000 = 3000. The product is
        // widened so that it cannot overflow an int before the division by 100.
        long long reserved = constant + static_cast<long long>(multiplier) * total / 100;
        // The reserve alone must not push a design that fits past the part. With 42000 available
        // and a total of 40000, a reserve of 3000 is cut to 2000 and the estimate is 42000, which
        // is orange and not red. A total already above the available count keeps its full reserve.
        if (total <= available && reserved > static_cast<long long>(available) - total)
            reserved = static_cast<long long>(available) - total;
        rpt_debug_message("Final bnle_logic_count_reserved is %lld", reserved);
        const int estimate = static_cast<int>(total + reserved);
        rpt_debug_message("DRG estimated BNCell count for %s = %d",
                          part_user_string(slot_part).c_str(), estimate);

        const std::string percentage_text = format_drg_percentage(estimate, available);
        const RPT_DRG_COLOR logic_color =
            get_drg_resource_color(RPT_DRG_RESOURCE_LOGIC, estimate, available,
                                   resources.m_green_threshold[RPT_DRG_RESOURCE_LOGIC][slot],
                                   resources.m_orange_threshold[RPT_DRG_RESOURCE_LOGIC][slot]);
        // Red is tested first, as a count above both limits has to end up red. A count equal to a
        // limit stays in the better colour: exactly the green limit is still green.
        RPT_DRG_COLOR dsp_color = DRG_COLOR_GREEN;
        if (usage.m_dsp_elements_used > get_lantry_drg_dsp_red_limit(slot))
            dsp_color = DRG_COLOR_RED;
        else if (usage.m_dsp_elements_used > get_lantry_drg_dsp_green_limit(slot))
            dsp_color = DRG_COLOR_ORANGE;
        RPT_DRG_COLOR color = worse_color(logic_color, dsp_color);

        // Worked out only for a column that matches the migration target; the other columns keep
        // false. The test for a real part covers a design with no migratable slot, whose target is
        // still DEV_PART_INVALID.
        bool diagonal = false;
        if (is_real_part(state.migration_target) &&
            drg_parts_are_equivalent(state.migration_target, slot_part, false, false))
        {
            diagonal = is_diagonal_migration(design_part, {state.migration_target});
            rpt_debug_message("Diagonal migration check: fpga = %s, bnii = %s",
                              part_user_string(design_part).c_str(),
                              part_user_string(state.migration_target).c_str());
            if (diagonal)
            {
                rpt_debug_message("Diagonal migration path, warning level orange");
                color = worse_color(color, DRG_COLOR_ORANGE);
            }
        }
        // Comes after the other colours because it overrides them all: a dynamic DSP makes each
        // slot red, whatever the part offers.
        if (usage.m_dynamic_dsp_found)
            color = DRG_COLOR_RED;

        // The code follows the cause in a fixed order: dynamic DSP, then a diagonal path, then
        // resources. When the summary was already as bad, only the dynamic DSP still replaces the
        // code, so a slot red for its package is then reported as an unsupported feature.
        if (state.raise(slot, color))
        {
            if (usage.m_dynamic_dsp_found)
                state.set_constraint(slot, MC_UNSUPPORTED_FEATURE);
            else if (diagonal)
            {
                rpt_debug_message("Diagonal migration path, mig constraint is PACKAGE");
                state.set_constraint(slot, MC_PACKAGE);
            }
            else
                state.set_constraint(slot, MC_RESOURCE);
        }
        else if (usage.m_dynamic_dsp_found)
            state.set_constraint(slot, MC_UNSUPPORTED_FEATURE);

        row.add_slot(percentage_text + "  ", color);
        append_word(group.keys, "logic_usage");
        append_word(group.values, percentage_text);
        append_word(group.color_keys, "logic_usage_c");
        append_word(group.codes, dump_color_code(color));
    }
    if (usage.m_dynamic_dsp_found)
        add_drg_footnote(state.footnotes, row.texts[0], DRG_FOOTNOTE_DYNAMIC_DSP,
                         LANTRY_DRG_LABEL_GAP);
    else
        row.texts[0] += LANTRY_DRG_LABEL_GAP;
    add_row(table, row);

    // These two go in once, after the seven logic_usage words, and only into keys and values.
    // Colour keys and codes therefore stay at seven each and still pair up.
    append_word(group.keys, "half_ales");
    append_word(group.keys, "dsp");
    append_word(group.values, count_text(usage.m_half_ales));
    append_word(group.values, count_text(usage.m_dsp_elements_used));
    state.dump.push_back(group);
}

// ---- resource rows ----------------------------------------------------------

// Pins against a part: by percentage of what the slot offers; a slot the
// design is fitted for with migration enabled takes every pin.
static void add_pin_row(RDB_TABLE_OBJECT *table, const char *label, int kind, int used,
                        const RPT_LANTRY_DRG_RESOURCE_TABLE &resources, LANTRY_DRG_STATE &state,
                        LANTRY_DRG_DUMP_GROUP &group, const char *dump_key)
{
    LANTRY_DRG_ROW row(label, count_text(used));
    for (int slot = 0; slot < LANTRY_DRG_PART_COUNT; ++slot)
    {
        const int available = resources.m_available[kind][slot];
        RPT_DRG_COLOR color = DRG_COLOR_GREEN;
        if (available > 0)
        {
            // Rounded up so that the smallest excess shows: 401 of 400 pins is 100.25 percent and
            // counts as 101, which is red. For total pins 350 of 400 is 88 and orange, while for
            // the other pin kinds, whose green threshold is 101, the same 88 is green.
            const int percentage = compute_drg_percentage_ceiling(used, available);
            if (percentage < resources.m_green_threshold[kind][slot])
                color = DRG_COLOR_GREEN;
            else if (percentage > resources.m_orange_threshold[kind][slot])
                color = DRG_COLOR_RED;
            else
                color = DRG_COLOR_ORANGE;
        }
        else if (used > 0)
            color = DRG_COLOR_RED;
        // Overrides even a red from above, including pins wanted where none are offered, so a
        // migratable slot never loses its verdict through pins. The cell text still shows the
        // plain counts. This relies on the package row having run.
        if (state.migratable[slot])
            color = DRG_COLOR_GREEN;
        state.raise_for_resource(slot, color);
        row.add_slot(count_cell_text(used, available), color);
    }
    add_row(table, row);
    dump_resource_row(group, dump_key, used, resources.m_available[kind], row);
}

// Memory blocks: initialised blocks cannot migrate at all.
static void add_ram_row(RDB_TABLE_OBJECT *table, const char *label, int kind, int used,
                        bool has_m512, bool has_initialised,
                        const RPT_LANTRY_DRG_RESOURCE_TABLE &resources, LANTRY_DRG_STATE &state,
                        LANTRY_DRG_DUMP_GROUP &group, const char *dump_key)
{
    LANTRY_DRG_ROW row(label, count_text(used));
    for (int slot = 0; slot < LANTRY_DRG_PART_COUNT; ++slot)
    {
        RPT_DRG_COLOR color = count_rule_color(kind, used, slot, resources);
        if (has_m512)
            color = worse_color(color, DRG_COLOR_ORANGE);
        // Overrides the count, so even one initialised block that would fit makes the cell red on
        // every slot.
        if (has_initialised)
            color = DRG_COLOR_RED;
        // An initialised block sets its code even when the slot was already red, so it replaces an
        // earlier MC_PACKAGE or MC_RESOURCE. A plain shortage sets a code only when it makes the
        // verdict worse.
        if (state.raise(slot, color))
            state.set_constraint(slot, has_initialised ? MC_UNSUPPORTED_FEATURE : MC_RESOURCE);
        else if (has_initialised)
            state.set_constraint(slot, MC_UNSUPPORTED_FEATURE);
        row.add_slot(count_cell_text(used, resources.m_available[kind][slot]), color);
    }
    // The reference into texts stays valid because all slots have been added by now; a further
    // add_slot could move the strings.
    std::string &row_label = row.texts[0];
    // The gap is left empty here because either the second footnote or the else branch below still
    // supplies it. With both footnotes a comma goes between them.
    if (has_m512)
        add_drg_footnote(state.footnotes, row_label, DRG_FOOTNOTE_M512, "");
    if (has_initialised)
    {
        if (has_m512)
            row_label += ",";
        add_drg_footnote(state.footnotes, row_label, DRG_FOOTNOTE_INIT_RAM, LANTRY_DRG_LABEL_GAP);
    }
    else
        row_label += LANTRY_DRG_LABEL_GAP;
    add_row(table, row);
    dump_resource_row(group, dump_key, used, resources.m_available[kind], row);
}

// Colours by count alone through count_rule_color. It serves PLLs and DLLs, whose thresholds leave
// no orange band: 4 of 4 is green and 5 of 4 red.
static void add_count_row(RDB_TABLE_OBJECT *table, const char *label, int kind, int used,
                          bool pll_footnote, const RPT_LANTRY_DRG_RESOURCE_TABLE &resources,
                          LANTRY_DRG_STATE &state, LANTRY_DRG_DUMP_GROUP &group,
                          const char *dump_key, bool carries_footnotes)
{
    LANTRY_DRG_ROW row(label, count_text(used));
    for (int slot = 0; slot < LANTRY_DRG_PART_COUNT; ++slot)
    {
        const RPT_DRG_COLOR color = count_rule_color(kind, used, slot, resources);
        state.raise_for_resource(slot, color);
        row.add_slot(count_cell_text(used, resources.m_available[kind][slot]), color);
    }
    if (pll_footnote)
        add_drg_footnote(state.footnotes, row.texts[0], DRG_FOOTNOTE_PLL_BN, LANTRY_DRG_LABEL_GAP);
    else if (carries_footnotes)
        row.texts[0] += LANTRY_DRG_LABEL_GAP;
    add_row(table, row);
    dump_resource_row(group, dump_key, used, resources.m_available[kind], row);
}

// LVDS channels and configuration blocks: red above a limit. The LVDS
// limit is what the slot offers; a configuration block's limit is fixed.
static void add_limit_row(RDB_TABLE_OBJECT *table, const char *label, int kind, int used,
                          int fixed_limit, const RPT_LANTRY_DRG_RESOURCE_TABLE &resources,
                          LANTRY_DRG_STATE &state, LANTRY_DRG_DUMP_GROUP &group,
                          const char *dump_key)
{
    LANTRY_DRG_ROW row(label, count_text(used));
    for (int slot = 0; slot < LANTRY_DRG_PART_COUNT; ++slot)
    {
        const int available = resources.m_available[kind][slot];
        // A negative fixed_limit means that the slot's own count is the limit. The extra used > 0
        // keeps an unused resource green where the available count is -1. With a fixed limit of 0
        // one block is red already; with 1, as for JTAG, only a second is.
        const bool red = fixed_limit < 0 ? used > available && used > 0 : used > fixed_limit;
        const RPT_DRG_COLOR color = red ? DRG_COLOR_RED : DRG_COLOR_GREEN;
        state.raise_for_resource(slot, color);
        row.add_slot(count_cell_text(used, available), color);
    }
    add_row(table, row);
    dump_resource_row(group, dump_key, used, resources.m_available[kind], row);
}

// ---- summary rows -----------------------------------------------------------

static const char *compatibility_text(const RPT_DRG_COLOR &summary)
{
    if (summary == DRG_CELL_RED)
        return "None";
    if (summary == DRG_CELL_ORANGE)
        return "Medium";
    if (summary == DRG_CELL_GREEN)
        return "High";
    RPT_INTERNAL_ERROR("Unexpected color");
}

static const char *constraint_text(int code)
{
    switch (code)
    {
    case MC_PACKAGE:
        return "Package";
    case MC_RESOURCE:
        return "Resource";
    case MC_UNSUPPORTED_FEATURE:
        return "Unsupported feature";
    case MC_NO_CONSTRAINT:
        return " ";
    }
    RPT_INTERNAL_ERROR("Unexpected migration constraint reason");
}

// Must come after the last row that can raise a verdict, because it prints the final summary and
// codes. It also pushes the last dump group.
static void add_summary_rows(RDB_TABLE_OBJECT *table, DEV_PART_ENUM design_part,
                             LANTRY_DRG_STATE &state)
{
    DEV_PART_MANAGER part_manager;
    LANTRY_DRG_ROW compatibility(RDB_MIGRATION_COMPATIBILITY, " ");
    LANTRY_DRG_ROW constraint(RDB_PRIMARY_MIGRATION_CONSTRAINT, " ");
    std::vector<std::string> header{
        RDB_RESOURCE_SP,
        std::string(RDB_CORVANEII) + " " +
            dstr_get_user_string(DSTR_DEVICE_DOMAIN, part_manager.get_device_of(design_part)) +
            "   "};
    LANTRY_DRG_DUMP_GROUP group;
    for (int slot = 0; slot < LANTRY_DRG_PART_COUNT; ++slot)
    {
        const RPT_DRG_COLOR &summary = state.slot_summary(slot);
        const char *compatibility_word = compatibility_text(summary);
        compatibility.add_slot(compatibility_word, summary);
        constraint.add_slot(constraint_text(state.constraint[LANTRY_DRG_FIRST_SLOT_COLUMN + slot]),
                            DRG_COLOR_DEFAULT);
        header.push_back(dstr_get_user_string(DSTR_DEVICE_DOMAIN, part_manager.get_device_of(
                                                                      get_lantry_drg_part(slot))) +
                         "  ");
        append_word(group.keys, "migr_comp");
        append_word(group.values, compatibility_word);
        append_word(group.color_keys, "migr_comp_c");
        append_word(group.codes, dump_color_code(drg_cell_color_to_color(summary)));
    }
    // Each goes on top, so the header ends up first.
    table->add_row_to_top(make_colored_string_row(constraint.texts, constraint.colors));
    // The colours come from the summary itself rather than from the row; both have nine columns,
    // and the summary's first two are DRG_COLOR_DEFAULT.
    table->add_row_to_top(make_colored_string_row(compatibility.texts, state.summary));
    table->add_row_to_top(make_string_row(header));
    state.dump.push_back(group);
}

// Writes four lines per group, two for the values and two for the colours. The group of cell
// counts has no colours, and its colour lines are written empty, so the pattern of four holds.
static void write_dump_lines(const std::vector<LANTRY_DRG_DUMP_GROUP> &groups)
{
    for (const LANTRY_DRG_DUMP_GROUP &group : groups)
    {
        rpt_debug_message("lantry_dsg_dump: %s", group.keys.c_str());
        rpt_debug_message("lantry_dsg_dump: %s", group.values.c_str());
        rpt_debug_message("lantry_dsg_c_dump: %s", group.color_keys.c_str());
        rpt_debug_message("lantry_dsg_c_dump: %s", group.codes.c_str());
    }
}

// ---- the table --------------------------------------------------------------

RDB_TABLE_OBJECT *
RPT_COLLECTOR::build_lantry_drg_table(const RPT_LANTRY_DRG_DESIGN_USAGE &usage,
                                      const RPT_LANTRY_DRG_RESOURCE_TABLE &resources,
                                      const DEV_BASIC_INFO *basic_info, GEN_STOPWATCH &stopwatch)
{
    RPT_ASSERT(basic_info != NULL);
    const DEV_PART_ENUM design_part = basic_info->get_part_enum();
    const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    if (device == nullptr)
        RPT_INTERNAL_ERROR("device!=0");
    const DEV_MIGRATION_INFO *migr_info = device->get_migration_info();
    if (migr_info == nullptr)
        RPT_INTERNAL_ERROR("migr_info!=0");

    std::vector<DEV_PART_ENUM> migration_path;
    // A negative result is a failure, while a successful query with an empty path still builds the
    // guide, with every slot red for its package. The query comes before the table is created, so
    // there is nothing to give up on this way out.
    if (DEV_PART_MANAGER().get_migration_path(design_part, migration_path, true,
                                              {DEV_FAMILY_LANTRY}, LANTRY_DRG_MIGRATION_PATH_LIMIT,
                                              true) < 0)
    {
        // The database could not answer: a guide built now would claim that
        // the part cannot migrate anywhere.
        rpt_debug_message("Migration path query failed for part %s; no Lantry guide",
                          part_user_string(design_part).c_str());
        return nullptr;
    }

    std::unique_ptr<RDB_TABLE_OBJECT> table(create_table(RDB_LANTRY_DEVICE_RESOURCE_GUIDE));
    LANTRY_DRG_STATE state;
    state.dump.push_back(make_bnle_dump_group(usage));
    // Several rows share a group: the two differential pin rows, the three other pin kinds, both
    // memory rows, both PLL rows, the DLL row with the two SERDES rows, and the four configuration
    // rows.
    LANTRY_DRG_DUMP_GROUP pins_total, pins_lvds, pins_io, memory, plls, dll_serdes, config;

    add_package_row(table.get(), design_part, migration_path, migr_info, state);
    add_logic_row(table.get(), usage, resources, design_part, state);

    LANTRY_DRG_ROW logic_cells(RDB_LOGIC_CELLS_SP, count_text(usage.m_half_ales));
    for (int slot = 0; slot < LANTRY_DRG_PART_COUNT; ++slot)
        logic_cells.add_slot(RDB_NONE, DRG_COLOR_DEFAULT);
    add_row(table.get(), logic_cells);

    LANTRY_DRG_ROW dsp(RDB_DSP_ELEMS_SP, count_text(usage.m_dsp_elements_used) + "  ");
    for (int slot = 0; slot < LANTRY_DRG_PART_COUNT; ++slot)
        dsp.add_slot(RDB_NONE, DRG_COLOR_DEFAULT);
    // The footnote appears from half of the device's DSP elements: 64 of 128 is 50 and gets it, 63
    // of 128 is cut to 49 and does not. The test for an available count above 0 guards the
    // division.
    if (usage.m_dsp_elements_used > 0 && usage.m_dsp_elements_available > 0 &&
        static_cast<long long>(usage.m_dsp_elements_used) * 100 / usage.m_dsp_elements_available >=
            50)
        add_drg_footnote(state.footnotes, dsp.texts[0], DRG_FOOTNOTE_DSP_ESTIMATE,
                         LANTRY_DRG_LABEL_GAP);
    else
        dsp.texts[0] += LANTRY_DRG_LABEL_GAP;
    add_row(table.get(), dsp);

    add_section_row(table.get(), RDB_PINS_SP);
    add_pin_row(table.get(), RDB_TOTAL_SP, RPT_DRG_RESOURCE_TOTAL_PINS, usage.m_user_pins,
                resources, state, pins_total, "pins_total");
    add_pin_row(table.get(), RDB_DIFF_INPUT_SP, RPT_DRG_RESOURCE_DIFF_INPUT,
                usage.m_diff_input_pins, resources, state, pins_lvds, "pins_i_lvds");
    add_pin_row(table.get(), RDB_DIFF_OUTPUT_SP, RPT_DRG_RESOURCE_DIFF_OUTPUT,
                usage.m_diff_output_pins, resources, state, pins_lvds, "pins_o_lvds");
    add_pin_row(table.get(), RDB_PCI_SP, RPT_DRG_RESOURCE_PCI, usage.m_pci_pins, resources, state,
                pins_io, "pins_pci");
    add_pin_row(table.get(), RDB_DQ_SP, RPT_DRG_RESOURCE_DQ_PINS, usage.m_dq_pins, resources, state,
                pins_io, "pins_dq");
    add_pin_row(table.get(), RDB_DQS_SP, RPT_DRG_RESOURCE_DQS_PINS, usage.m_dqs_pins, resources,
                state, pins_io, "pins_dqs");

    add_section_row(table.get(), RDB_MEMORY_SP);
    add_ram_row(table.get(), RDB_MRAM, RPT_DRG_RESOURCE_M144K, usage.m_ram_blocks[2], false,
                usage.m_init_ram_blocks[2] > 0, resources, state, memory, "mram");
    // Indices 0 and 1 are counted together against the M9K blocks. Index 0 alone sets the M512
    // flag, while initialised blocks of either index make the row red.
    add_ram_row(table.get(), RDB_MEAB_SEAB, RPT_DRG_RESOURCE_M9K,
                usage.m_ram_blocks[0] + usage.m_ram_blocks[1], usage.m_ram_blocks[0] > 0,
                usage.m_init_ram_blocks[0] > 0 || usage.m_init_ram_blocks[1] > 0, resources, state,
                memory, "meab");

    // A PLL kind exceeded on a slot whose PLLs suffice in all gets the
    // footnote; the last such slot decides both rows.
    const int enhanced = usage.m_enhanced_plls;
    const int fast = usage.m_fast_plls;
    bool enhanced_footnote = false;
    bool fast_footnote = false;
    // With 5 enhanced and 2 fast PLLs, a slot offering 4 and 4 has 8 for the 7 needed but too few
    // enhanced ones, so the enhanced row gets the footnote. A slot sets only one of the flags,
    // since exceeding both kinds would exceed the sum. The footnote does not soften the colour: 5
    // of 4 is still red.
    for (int slot = 0; slot < LANTRY_DRG_PART_COUNT; ++slot)
    {
        const int available_enhanced = resources.m_available[RPT_DRG_RESOURCE_ENHANCED_PLL][slot];
        const int available_fast = resources.m_available[RPT_DRG_RESOURCE_FAST_PLL][slot];
        const bool fits = static_cast<long long>(enhanced) + fast <=
                          static_cast<long long>(available_enhanced) + available_fast;
        if (fits && (enhanced > available_enhanced || fast > available_fast))
        {
            enhanced_footnote = enhanced > available_enhanced;
            fast_footnote = fast > available_fast;
        }
    }
    add_section_row(table.get(), RDB_PLLS_SP);
    add_count_row(table.get(), RDB_ENHANCED_SP, RPT_DRG_RESOURCE_ENHANCED_PLL, enhanced,
                  enhanced_footnote, resources, state, plls, "epll", true);
    add_count_row(table.get(), RDB_FAST_SP, RPT_DRG_RESOURCE_FAST_PLL, fast, fast_footnote,
                  resources, state, plls, "fpll", true);
    add_count_row(table.get(), RDB_DLLS_SP, RPT_DRG_RESOURCE_DLL, usage.m_dlls, false, resources,
                  state, dll_serdes, "dll", false);

    add_section_row(table.get(), RDB_SERDES_SP);
    add_limit_row(table.get(), RDB_RX_SP, RPT_DRG_RESOURCE_LVDS_RX, usage.m_lvds_rx, -1, resources,
                  state, dll_serdes, "rx");
    add_limit_row(table.get(), RDB_TX_SP, RPT_DRG_RESOURCE_LVDS_TX, usage.m_lvds_tx, -1, resources,
                  state, dll_serdes, "tx");

    add_section_row(table.get(), RDB_CONFIG_SP);
    // A limit of 0 makes any use of CRC, ASMI or remote update blocks red on every slot; JTAG
    // below is allowed one.
    add_limit_row(table.get(), RDB_CRC_SP, RPT_DRG_RESOURCE_CRC, usage.m_crc_blocks, 0, resources,
                  state, config, "crc");
    add_limit_row(table.get(), RDB_ASMI_SP, RPT_DRG_RESOURCE_ASMI, usage.m_asmi_blocks, 0,
                  resources, state, config, "asmi");
    add_limit_row(table.get(), RDB_RU_SP, RPT_DRG_RESOURCE_RUB, usage.m_remote_update_blocks, 0,
                  resources, state, config, "ru");
    add_limit_row(table.get(), RDB_JTAG_SP, RPT_DRG_RESOURCE_JTAG, usage.m_jtag_blocks, 1,
                  resources, state, config, "jtag");

    // Pushed only now because push_back copies the group, and the rows had to fill it first.
    for (LANTRY_DRG_DUMP_GROUP *group :
         {&pins_total, &pins_lvds, &pins_io, &memory, &plls, &dll_serdes, &config})
        state.dump.push_back(*group);
    add_summary_rows(table.get(), design_part, state);

    rpt_debug_message("lantry_drg_elapsed_time= %s", stopwatch.lap(7).c_str());
    if (cfg_is_on("rpt_lantry_dsg_dump", false))
        write_dump_lines(state.dump);
    table->set_footer(build_drg_footnote_footer(state.footnotes));
    table->set_header(build_drg_color_legend());
    // A target exists only when at least one slot was migratable, so a design with none gives no
    // warning.
    if (is_real_part(state.migration_target))
        CUT_RPT_UTILITY::cut_rpt_generate_lantry_warning(part_user_string(design_part),
                                                         part_user_string(state.migration_target));
    // Ownership passes to the caller here; a null result from the earlier return means that no
    // guide was built.
    return table.release();
}
