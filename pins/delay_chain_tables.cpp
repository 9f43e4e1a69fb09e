// The delay chain summary (one column per delay chain the device offers, by
// kind or by CGA attribute, or the short legacy layout) and the pad-to-core
// delay chain fan-out of input pins.
#include "pins/delay_chain_tables.h"

#include <memory>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "collector/rpt_table_builders.h"
#include "host/cga.h"
#include "host/cfg.h"
#include "host/cut_rpt_utility_counts.h"
#include "host/dev.h"
#include "host/dtm.h"
#include "host/gen.h"
#include "host/rdb_text.h"
#include "host/services.h"
#include "pins/pin_cell_texts.h"

namespace
{
constexpr DB_DELAY_CHAIN_TYPE PAD_TO_CORE_KIND = 8;
constexpr DB_DELAY_CHAIN_TYPE PAD_TO_INPUT_REG_KIND = 6;
constexpr DB_OUTPUT_PORT_TYPE PAD_TO_CORE_OUTPUT_PORT = 9;
constexpr DB_OUTPUT_PORT_TYPE LEGACY_INPUT_REG_OUTPUT_PORT = 3;
constexpr DB_OUTPUT_PORT_TYPE INPUT_BUFFER_OUTPUT_PORT = 114;
constexpr DB_OUTPUT_PORT_TYPE DQS_OUTPUT_PORT = 256;
constexpr int EXCLUDED_PIN_KIND = 2;
constexpr int CGA_DELAY_CHAIN_SETTINGS_BOOL = 51;
constexpr int PAD_TO_CORE_FANOUT_BOOL = 53;
constexpr int T3_PAD_TO_CORE_BOOL = 114;
constexpr int SPLIT_PAD_TO_INPUT_REG_BOOL = 119;
constexpr int DELAY_IN_PICOSECONDS_TRAIT = 137;
constexpr int DTM_INDEX_OFFSET = 395;
constexpr DEV_FAMILY_ENUM DQS_PORT_FAMILY = 56;
// When this switch is on, the summary shows the plain settings even where delays in picoseconds
// could be given.
const char *const DELAY_SETTING_SWITCH = "delay_chain_summary_rpt_delay_setting";
// Sets the load rows apart from the source row that they follow in the fan-out table.
const char *const LOAD_INDENT = "     - ";

// A basic-info boolean of the device, and the column it adds.
struct BOOL_COLUMN
{
    int basic_bool;
    // A delay chain kind in s_kind_columns, but a CGA attribute number in s_attribute_columns. The
    // same number means different things in the two tables.
    int column;
};

// Delay-chain kinds by the basic-info boolean that offers each.
const BOOL_COLUMN s_kind_columns[] = {
    {28, 8}, {29, 6}, {30, 7}, {31, 4}, {32, 3}, {33, 2}, {34, 5}, {35, 9}, {36, 10},
};

// Delay-chain attributes after the pad-to-core and pad-to-input-register
// ones, which depend on more than their boolean.
const BOOL_COLUMN s_attribute_columns[] = {
    {34, 14},   {35, 16},  {37, 17},   {38, 18},  {39, 19},   {80, 144},  {133, 300},
    {81, 145},  {82, 146}, {82, 147},  {83, 148}, {84, 149},  {134, 304}, {85, 150},
    {86, 151},  {87, 152}, {135, 305}, {88, 153}, {136, 301}, {131, 298}, {132, 299},
    {137, 303}, {89, 154}, {90, 155},  {91, 156}, {138, 302}, {92, 157},  {93, 158},
};

// Ties a kind or an attribute to its header text. The attribute table need not be complete: 294,
// 296 and 300 to 305 have no entry, and their header comes from the general enumeration text.
struct COLUMN_TITLE
{
    int column;
    const char *title;
};

const COLUMN_TITLE s_kind_titles[] = {
    {2, RDB_TBLE_HDR_DELAY_CHAIN_CE_TO_INPUT_REG},
    {3, RDB_TBLE_HDR_DELAY_CHAIN_CE_TO_OUTPUT_REG},
    {4, RDB_TBLE_HDR_DELAY_CHAIN_CE_TO_OE_REG},
    {5, RDB_TBLE_HDR_DELAY_CHAIN_TCO},
    {6, RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_INPUT_REG},
    {7, RDB_TBLE_HDR_DELAY_CHAIN_CORE_TO_OUTPUT_REG},
    {8, RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_CORE_0},
    {9, RDB_TBLE_HDR_DELAY_CHAIN_TCOE},
    {10, RDB_TBLE_HDR_DELAY_CHAIN_FALLINGEDGE_OE},
};

const COLUMN_TITLE s_attribute_titles[] = {
    {12, RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_CORE_0},
    {13, RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_CORE_1},
    {14, RDB_TBLE_HDR_DELAY_CHAIN_TCO},
    {15, RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_INPUT_REG},
    {16, RDB_TBLE_HDR_DELAY_CHAIN_TCOE},
    {17, RDB_TBLE_HDR_DELAY_CHAIN_DQS_LOCAL_CLOCK},
    {18, RDB_TBLE_HDR_DELAY_CHAIN_NDQS_LOCAL_CLOCK},
    {19, RDB_TBLE_HDR_DELAY_CHAIN_DQSOUT},
    {144, RDB_TBLE_HDR_DELAY_CHAIN_T1},
    {145, RDB_TBLE_HDR_DELAY_CHAIN_T2},
    {146, RDB_TBLE_HDR_DELAY_CHAIN_T3_0},
    {147, RDB_TBLE_HDR_DELAY_CHAIN_T3_1},
    {148, RDB_TBLE_HDR_DELAY_CHAIN_T4},
    {149, RDB_TBLE_HDR_DELAY_CHAIN_T7},
    {150, RDB_TBLE_HDR_DELAY_CHAIN_T8_0},
    {151, RDB_TBLE_HDR_DELAY_CHAIN_T8_1},
    {152, RDB_TBLE_HDR_DELAY_CHAIN_T9},
    {153, RDB_TBLE_HDR_DELAY_CHAIN_T10},
    {154, RDB_TBLE_HDR_DELAY_CHAIN_T9_OCT},
    {155, RDB_TBLE_HDR_DELAY_CHAIN_T10_OCT},
    {156, RDB_TBLE_HDR_DELAY_CHAIN_T11},
    {157, RDB_TBLE_HDR_DELAY_CHAIN_T11_0},
    {158, RDB_TBLE_HDR_DELAY_CHAIN_T11_1},
    {298, RDB_TBLE_HDR_DELAY_CHAIN_T9_OE},
    {299, RDB_TBLE_HDR_DELAY_CHAIN_T10_OE},
};

// The model keys of the delay query, by the timing-model enumeration.
struct DELAY_QUERY_KEYS
{
    // The value matched against the pin's timing-model enumeration. An entry found here replaces
    // both default keys.
    int dtm_enum;
    int key1;
    int key2;
};

const DELAY_QUERY_KEYS s_fixed_delay_keys[] = {
    {830, 125, 0},
    {1042, 125, 0},
    {834, 126, 0},
    {1045, 126, 0},
};
// First key for enumeration values that s_fixed_delay_keys does not list. The second key is then
// one of the two below, chosen by the pin's delay model flag.
constexpr int DEFAULT_DELAY_KEY = 8;
constexpr int DELAY_MODEL_KEY = 46;
constexpr int FLAGGED_DELAY_MODEL_KEY = 47;
} // namespace

// For callers that cannot go on without a device: a missing device or missing basic information is
// an internal error here, whereas has_cga_delay_chain_settings() just answers false.
static const DEV_BASIC_INFO *current_basic_info()
{
    const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    RPT_ASSERT(device != 0);
    const DEV_BASIC_INFO *basic_info = device->get_basic_info();
    RPT_ASSERT(basic_info != 0);
    return basic_info;
}

static bool basic_bool_holds(const DEV_BASIC_INFO *basic_info, int which)
{
    // Validity is tested first, so the value is read only for a boolean that this device knows. An
    // unknown one counts as not offered.
    return basic_info->is_valid_bool_enum(which) && basic_info->get_bool_data(which);
}

// Appends without clearing, so callers pass an empty list. Entries come in the order of
// s_kind_columns, not in numeric order: a device with booleans 28, 29 and 31 gives 8, 6, 4. Header
// and rows both take their order from here, which keeps the columns aligned.
void get_device_delay_chain_kinds(std::vector<DB_DELAY_CHAIN_TYPE> &kinds)
{
    const DEV_BASIC_INFO *basic_info = current_basic_info();
    for (const BOOL_COLUMN &entry : s_kind_columns)
        if (basic_bool_holds(basic_info, entry.basic_bool))
            kinds.push_back(entry.column);
}

// The attribute counterpart of get_device_delay_chain_kinds, with the same rule: it appends, and
// its order is the column order for header and rows alike. The pad-to-core attributes come first,
// then the pad-to-input-register ones, then those of s_attribute_columns.
void RPT_COLLECTOR::get_device_delay_chain_attributes(std::vector<int> &attributes) const
{
    const DEV_BASIC_INFO *basic_info = current_basic_info();
    if (basic_bool_holds(basic_info, 28))
    {
        attributes.push_back(CGA_UINT_PAD_TO_CORE_DELAY_CHAIN0);
        // The second chain needs the device information's consent as well. Without device
        // information only chain 0 is listed.
        if (m_device_info && m_device_info->enable_display_pad_to_core_delay_chain_1_reporting())
            attributes.push_back(CGA_UINT_PAD_TO_CORE_DELAY_CHAIN1);
    }
    if (basic_bool_holds(basic_info, 29))
    {
        // A device with the split gets the two attributes 294 and 296 in place of the single
        // attribute 15.
        if (basic_bool_holds(basic_info, SPLIT_PAD_TO_INPUT_REG_BOOL))
        {
            attributes.push_back(294);
            attributes.push_back(296);
        }
        else
            attributes.push_back(15);
    }
    // One boolean may add more than one column: 82 stands in the table twice and adds both 146 and
    // 147.
    for (const BOOL_COLUMN &entry : s_attribute_columns)
        if (basic_bool_holds(basic_info, entry.basic_bool))
            attributes.push_back(entry.column);
}

// Chooses between the attribute list and the kind list. The header and the rows must both follow
// this answer, because the two lists differ in length and order.
bool has_cga_delay_chain_settings()
{
    const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    const DEV_BASIC_INFO *basic_info = device ? device->get_basic_info() : nullptr;
    return basic_info && basic_bool_holds(basic_info, CGA_DELAY_CHAIN_SETTINGS_BOOL);
}

std::string get_delay_chain_kind_header(DB_DELAY_CHAIN_TYPE kind)
{
    for (const COLUMN_TITLE &entry : s_kind_titles)
        if (entry.column == kind)
            return entry.title;
    // Reached only for a kind that has no title in the table.
    return RDB_NONE;
}

std::string get_delay_chain_attribute_header(CGA_UINT_DATA_ENUM attribute)
{
    for (const COLUMN_TITLE &entry : s_attribute_titles)
        if (entry.column == attribute)
            return entry.title;
    // The fallback for attributes without a title of their own, such as 300.
    return astr_get_user_string("CGA_UINT_DATA_ENUM", attribute);
}

// Turns the numeric setting into its cell text: 2 gives "SMALL" and 4 gives "Default", while
// anything outside 0 to 4, negative values included, gives "Illegal".
std::string get_delay_chain_setting_text(int setting)
{
    switch (setting)
    {
    case 0:
        return "OFF";
    case 1:
        return "ON";
    case 2:
        return "SMALL";
    case 3:
        return "MEDIUM";
    case 4:
        return "Default";
    default:
        return "Illegal";
    }
}

static std::string get_pin_type_text(const CDB_ATOM_NODE *pin)
{
    // The bidirectional test comes first, so that a pin which also answers as input or output is
    // still shown as bidirectional.
    if (pin->is_bidir())
        return RDB_BIDIR_PIN;
    if (pin->is_input())
        return RDB_INPUT_PIN;
    if (pin->is_output())
        return RDB_OUTPUT_PIN;
    return "Unknown";
}

// Asked by both the legacy header and the legacy row, so the third cell exists exactly when the
// third header does. A family added here changes both at once.
static bool has_legacy_delay_chain_column(DEV_FAMILY_ENUM internal_family)
{
    return internal_family == 35 || internal_family == 37;
}

// For these families the summary table holds its header row only. The first three tests look at
// the internal family, the last one at the base family.
static bool reports_no_delay_chain_pins(DEV_FAMILY_ENUM internal_family,
                                        DEV_FAMILY_ENUM base_family)
{
    return internal_family == 34 || internal_family == 36 || internal_family == 38 ||
           base_family == 41;
}

// Builds the header of the new layout. The titles are gathered apart from `header`, so that a
// device without delay chains leaves it untouched instead of getting only a name and a type
// column. add_delay_chain_row leaves its row empty in the same case.
void RPT_COLLECTOR::add_delay_chain_header_row(std::vector<std::string> &header,
                                               DEV_FAMILY_ENUM internal_family) const
{
    // The caller must have checked this support before choosing the new layout.
    const bool have_dev_support = DEV_FAMILY_MANAGER().has_new_ddb_support(internal_family);
    RPT_ASSERT(have_dev_support);
    std::vector<std::string> titles;
    if (has_cga_delay_chain_settings())
    {
        std::vector<int> attributes;
        get_device_delay_chain_attributes(attributes);
        for (int attribute : attributes)
            titles.push_back(get_delay_chain_attribute_header(attribute));
    }
    else
    {
        std::vector<DB_DELAY_CHAIN_TYPE> kinds;
        get_device_delay_chain_kinds(kinds);
        for (DB_DELAY_CHAIN_TYPE kind : kinds)
        {
            // This kind takes two columns, one per chain index, so add_delay_chain_kind_cells has
            // to write two cells for it on each of its paths.
            if (kind == PAD_TO_CORE_KIND)
            {
                titles.push_back(RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_CORE_0);
                titles.push_back(RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_CORE_1);
            }
            else
                titles.push_back(get_delay_chain_kind_header(kind));
        }
    }
    if (titles.empty())
        return;
    header.push_back(RDB_TBLE_HDR_NAME);
    header.push_back(RDB_TBLE_HDR_PIN_TYPE);
    header.insert(header.end(), titles.begin(), titles.end());
}

// The kind-list cells of one pin.
static void add_delay_chain_kind_cells(const CUT_ATOM_IO *cut_io, const CDB_ATOM_NODE *pin,
                                       const std::vector<DB_DELAY_CHAIN_TYPE> &kinds,
                                       std::vector<std::string> &row)
{
    // Each kind adds one cell and the pad-to-core kind adds two, whether or not the pin has the
    // chain. For the kinds 8 and 6 a complete row therefore has five cells: name, type, two for
    // pad-to-core and one for pad-to-input-register.
    for (DB_DELAY_CHAIN_TYPE kind : kinds)
    {
        if (!cut_io->has_delay_chain(pin, kind))
        {
            row.push_back(RDB_NONE);
            if (kind == PAD_TO_CORE_KIND)
                row.push_back(RDB_NONE);
            continue;
        }
        // Other kinds are read without an output term; only the pad-to-core setting below is tied
        // to one.
        if (kind != PAD_TO_CORE_KIND)
        {
            row.push_back(get_delay_chain_setting_text(pin->get_delay_chain_setting(kind, 0, 0)));
            continue;
        }
        // The pin has reported a pad-to-core chain, so a missing output term is an internal error
        // here and not an empty cell.
        const CDB_ATOM_OTERM *oterm = pin->get_output_term_by_type(PAD_TO_CORE_OUTPUT_PORT);
        RPT_ASSERT(oterm != 0);
        row.push_back(get_delay_chain_setting_text(pin->get_delay_chain_setting(kind, oterm, 0)));
        // With a single chain there is no setting at index 1 to read, but the second column still
        // needs its cell.
        if (cut_io->get_delay_chain_count(pin, kind) == 1)
            row.push_back(RDB_NONE);
        else
            row.push_back(
                get_delay_chain_setting_text(pin->get_delay_chain_setting(kind, oterm, 1)));
    }
}

// Asks the timing model for the delay of the pin's current setting. The enumeration value comes
// from the attribute, the index from the setting and the two keys from the pin's delay model or
// the fixed table. The caller takes a negative result as "no delay to show".
static int get_delay_chain_delay(const DTM_NODE *timing_root, const CUT_ATOM_IO *cut_io,
                                 const CDB_ATOM_NODE *pin, int attribute)
{
    const int dtm_enum = cut_io->get_delay_chain_dtm_enum(attribute);
    // The setting is shifted into the index range that the query expects: a setting of 3 is asked
    // for as 398.
    const int index = cut_io->get_delay_chain_attribute_value(pin, attribute) + DTM_INDEX_OFFSET;
    int key1 = DEFAULT_DELAY_KEY;
    int key2 = cut_io->get_delay_model_flag(pin) ? FLAGGED_DELAY_MODEL_KEY : DELAY_MODEL_KEY;
    // A listed enumeration value overrides both keys, the flag's choice included: 834 gives 126
    // and 0, while an unlisted one keeps 8 with 46 or 47. The listed values are distinct, so at
    // most one entry applies and the loop needs no break.
    for (const DELAY_QUERY_KEYS &entry : s_fixed_delay_keys)
        if (entry.dtm_enum == dtm_enum)
        {
            key1 = entry.key1;
            key2 = entry.key2;
        }
    return timing_root->get_delay(dtm_enum, index, key1, key2, 0, 0, 0, 0, 0, 0, 0, 0);
}

// Fills one pin's row so that it matches the header from add_delay_chain_header_row: name, type,
// then one cell per column. The row must arrive empty, and it stays empty when the device offers
// no delay chain, which tells the caller to skip it.
void RPT_COLLECTOR::add_delay_chain_row(CUT_ATOM_IO *cut_io, const CDB_ATOM_NODE *pin,
                                        std::vector<std::string> &row,
                                        DEV_FAMILY_ENUM internal_family) const
{
    RPT_ASSERT(cut_io != NULL);
    // Decides which of the two lists is filled; the other stays empty. Testing both for emptiness
    // below therefore tests the one in use.
    const bool by_attribute = has_cga_delay_chain_settings();
    std::vector<DB_DELAY_CHAIN_TYPE> kinds;
    std::vector<int> attributes;
    if (by_attribute)
        get_device_delay_chain_attributes(attributes);
    else
        get_device_delay_chain_kinds(kinds);
    if (kinds.empty() && attributes.empty())
        return;

    row.push_back(CUT_RPT_UTILITY::get_atom_name(pin));
    row.push_back(get_pin_type_text(pin));
    if (!by_attribute)
    {
        add_delay_chain_kind_cells(cut_io, pin, kinds, row);
        return;
    }

    const bool delay_in_picoseconds =
        DEV_FAMILY_MANAGER().test_trait_of(internal_family, DELAY_IN_PICOSECONDS_TRAIT);
    const TAPI_MANAGER *timing_manager = pin->get_timing_manager();
    // The pin's own timing models are preferred. A pin without a timing manager falls back to a
    // general root node.
    const DTM_NODE *timing_root = timing_manager ? DMGR_UTILITY::retrieve_dtm_root_node_for_model(
                                                       timing_manager->get_timing_model(),
                                                       timing_manager->get_device_timing_model())
                                                 : DMGR_UTILITY::retrieve_dtm_root_node(false);
    // A delay needs a family with the picosecond trait, a placed pin and the setting switch turned
    // off. If one of these fails, the cells show the bare setting.
    const bool show_delay = delay_in_picoseconds &&
                            pin->get_location_index() != CDB_UNPLACED_LOCATION &&
                            !cfg_is_on(DELAY_SETTING_SWITCH, false);
    for (int attribute : attributes)
    {
        // A chain that the pin lacks still takes a cell, or the following values would slide under
        // the wrong headers.
        if (!cut_io->has_delay_chain_attribute(pin, attribute))
        {
            row.push_back(RDB_NONE);
            continue;
        }
        const std::string setting = cut_io->get_delay_chain_attribute_text(pin, attribute);
        if (!show_delay)
        {
            row.push_back(setting);
            continue;
        }
        // Checked only here because a missing root node matters only when a delay is really asked
        // for.
        RPT_ASSERT(timing_root != 0);
        const int delay = get_delay_chain_delay(timing_root, cut_io, pin, attribute);
        // The setting stands in parentheses before the delay: setting "3" with a delay of 250
        // reads "(3) 250 ps". A negative delay leaves only the setting in its parentheses; a delay
        // of 0 is shown as "0 ps".
        std::string cell = "(" + setting + ") ";
        if (delay >= 0)
            cell += std::to_string(delay) + " ps";
        row.push_back(cell);
    }
}

// The counterpart of add_legacy_delay_chain_row: two columns, or three for the families with the
// legacy column.
void RPT_COLLECTOR::add_legacy_delay_chain_header_row(std::vector<std::string> &header,
                                                      DEV_FAMILY_ENUM internal_family)
{
    header.push_back(RDB_TBLE_HDR_NAME);
    header.push_back(RDB_TBLE_HDR_PIN_TYPE);
    if (has_legacy_delay_chain_column(internal_family))
        header.push_back(RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_INPUT_REG);
}

void RPT_COLLECTOR::add_legacy_delay_chain_row(const CDB_ATOM_NODE *pin,
                                               std::vector<std::string> &row,
                                               DEV_FAMILY_ENUM internal_family)
{
    row.push_back(CUT_RPT_UTILITY::get_atom_name(pin));
    row.push_back(get_pin_type_text(pin));
    if (!has_legacy_delay_chain_column(internal_family))
        return;
    const CDB_ATOM_OTERM *oterm = pin->get_output_term_by_type(LEGACY_INPUT_REG_OUTPUT_PORT);
    // A pin without this output term takes setting 1, which is shown as "ON".
    const int setting = oterm ? pin->get_delay_chain_setting(PAD_TO_INPUT_REG_KIND, oterm, 0) : 1;
    row.push_back(get_delay_chain_setting_text(setting));
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_delay_chain_summary_table()
{
    // The layout goes by the internal family, while the utility below is chosen by the base
    // family. One can therefore be present without the other, and use_new_layout asks for both.
    const bool new_layout = DEV_FAMILY_MANAGER().has_new_ddb_support(m_internal_device_family);
    std::unique_ptr<CUT_ATOM_IO> cut_io;
    if (CUT_ATOM_IO::is_available(m_base_device_family))
        cut_io.reset(CUT_ATOM_IO::create_util(MEM_MANAGER::get_default_segment(),
                                              m_base_device_family, true));
    // The new layout's rows need the utility; without one both header and
    // rows take the legacy layout so that every row matches its header.
    const bool use_new_layout = new_layout && cut_io;

    std::unique_ptr<RDB_TABLE_OBJECT> table_object(create_table(RDB_DELAY_CHAIN_TABLE_NAME));
    RPT_ASSERT(table_object != NULL);
    std::vector<std::string> header;
    if (use_new_layout)
        add_delay_chain_header_row(header, m_internal_device_family);
    else
        add_legacy_delay_chain_header_row(header, m_internal_device_family);
    table_object->add_row(make_string_row(header));

    // Families without delay chain pins, and designs without a netlist, still return a table with
    // its header row instead of null.
    if (!reports_no_delay_chain_pins(m_internal_device_family, m_base_device_family) &&
        m_atom_netlist)
    {
        for (auto it = m_atom_netlist->begin_node_list(); it != m_atom_netlist->end_node_list();
             ++it)
        {
            const CDB_ATOM_NODE *cur_atom = *it;
            RPT_ASSERT(cur_atom != 0);
            if (!cur_atom->is_pin())
                continue;
            std::vector<std::string> row;
            if (use_new_layout)
            {
                // These filters need the utility and so apply to the new layout only; the legacy
                // layout lists each pin of the netlist.
                if (!is_reportable_io_atom(cur_atom, cut_io.get()) ||
                    cut_io->test_pin_kind(cur_atom, EXCLUDED_PIN_KIND))
                    continue;
                add_delay_chain_row(cut_io.get(), cur_atom, row, m_internal_device_family);
                // An empty row means that the device offers no delay chain, so adding it would
                // only give a blank line for each pin.
                if (row.empty())
                    continue;
            }
            else
                add_legacy_delay_chain_row(cur_atom, row, m_internal_device_family);
            table_object->add_row(make_string_row(row));
        }
    }
    return table_object.release();
}

// Maps a chain index to the attribute that holds its setting, from one of two families of
// attributes chosen by `t3`. An index other than 0 or 1 gives -1, which callers must test before
// they use the result as an attribute.
int get_pad_to_core_delay_chain_attribute(int chain_index, bool t3)
{
    if (chain_index == 0)
        return t3 ? CGA_UINT_T3_DELAY_CHAIN0 : CGA_UINT_PAD_TO_CORE_DELAY_CHAIN0;
    if (chain_index == 1)
        return t3 ? CGA_UINT_T3_DELAY_CHAIN1 : CGA_UINT_PAD_TO_CORE_DELAY_CHAIN1;
    return -1;
}

uint32_t get_cga_uint_setting(const CDB_ATOM_NODE *atom, CGA_UINT_DATA_ENUM attribute,
                              DEV_FAMILY_ENUM family, bool &ok)
{
    // The interface has to be set up for the family before cga_current_interface() is asked for
    // the value.
    cga_init_for(family);
    uint32_t value = 0;
    ok = cga_current_interface()->get_uint_data(atom, attribute, value);
    // A failed read also gives 0, which can be a real setting too, so callers must look at `ok` to
    // tell the two apart.
    return ok ? value : 0;
}

static std::string short_name_of(const CDB_ATOM_NODE *atom)
{
    // Takes a null atom or an atom without a name and gives an empty text for both.
    const HDB_INSTANCE_NAME *name = atom ? atom->get_instance_name() : nullptr;
    return name ? name->get_short_hpath() : std::string();
}

// The output term whose loads may use a pad-to-core chain: the input
// buffer's for an I/O pad, else the pin's own (the DQS port on family 56).
static const CDB_ATOM_OTERM *get_pad_to_core_source_term(const CUT_ATOM_IO *cut_io,
                                                         const CDB_ATOM_NODE *pin,
                                                         DEV_FAMILY_ENUM internal_family)
{
    if (pin->is_io_pad())
    {
        // An I/O pad without an input buffer has no such term. The null result makes the table
        // collector skip the pin.
        const CDB_ATOM_NODE *input_buffer = cut_io->get_input_buffer(pin);
        return input_buffer ? input_buffer->get_output_term_by_type(INPUT_BUFFER_OUTPUT_PORT)
                            : nullptr;
    }
    // The DQS port is used only when the family, the port and the pin's role all agree; otherwise
    // the ordinary pad-to-core port below applies.
    if (internal_family == DQS_PORT_FAMILY && pin->has_output_port(DQS_OUTPUT_PORT) &&
        CUT_UTIL::is_dqs(pin))
        return pin->get_output_term_by_type(DQS_OUTPUT_PORT);
    return pin->get_output_term_by_type(PAD_TO_CORE_OUTPUT_PORT);
}

// Writes one row for each input or bidirectional pin that has a source term, followed by a row for
// each load that uses a pad-to-core chain. The load rows belong to the pin row above them, so the
// rows must stay in this order.
RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_pad_to_core_delay_chain_fanout_table()
{
    RPT_ASSERT(m_dev_device != 0);
    // Null means that the device has no such table: either it lacks the feature or its family has
    // fewer than two pad-to-core chains. A missing netlist, in contrast, gives a table with only
    // its header.
    if (!get_device_basic_bool(PAD_TO_CORE_FANOUT_BOOL) ||
        CUT_ATOM_IO::get_max_pad_to_core_delay_chains(m_internal_device_family) < 2)
        return nullptr;

    std::unique_ptr<CUT_ATOM_IO> cut_io(
        CUT_ATOM_IO::create_util(MEM_MANAGER::get_default_segment(), m_base_device_family, false));
    // Unlike the summary, this table has no layout that works without the utility.
    RPT_ASSERT(cut_io != 0);
    std::unique_ptr<RDB_TABLE_OBJECT> table_object(create_table(RDB_PAD_TO_CORE_FANOUT_TABLE_NAME));
    RPT_ASSERT(table_object != NULL);
    table_object->add_row(
        make_string_row({RDB_SOURCE_NAME_SLASH_FANOUT, RDB_PAD_TO_CORE_INDEX, RDB_SETTING}));

    const bool by_attribute = get_device_basic_bool(CGA_DELAY_CHAIN_SETTINGS_BOOL);
    const bool t3 = get_device_basic_bool(T3_PAD_TO_CORE_BOOL);
    if (!m_atom_netlist)
        return table_object.release();
    for (auto it = m_atom_netlist->begin_node_list(); it != m_atom_netlist->end_node_list(); ++it)
    {
        const CDB_ATOM_NODE *cur_atom = *it;
        RPT_ASSERT(cur_atom != 0);
        if (!cur_atom->is_pin() || !(cur_atom->is_bidir() || cur_atom->is_input()) ||
            !is_reportable_io_atom(cur_atom, cut_io.get()))
            continue;
        const CDB_ATOM_OTERM *source =
            get_pad_to_core_source_term(cut_io.get(), cur_atom, m_internal_device_family);
        if (!source)
            continue;
        // The pin's row is written before its loads are known, so a pin whose loads use no chain
        // still appears, with blank index and setting cells.
        table_object->add_row(make_string_row({short_name_of(cur_atom), " ", " "}));

        // The walk runs over the term's own fan-out list, so it ends however
        // the loads connect back to the pin.
        for (auto load = source->begin_iterm_fanout(); load != source->end_iterm_fanout(); ++load)
        {
            const CDB_ATOM_ITERM *iterm = *load;
            if (!iterm || !iterm->use_delay_chain(PAD_TO_CORE_KIND))
                continue;
            const int chain_index = iterm->get_delay_chain_index(PAD_TO_CORE_KIND);
            std::string setting;
            // Without attributes the setting belongs to the load and is shown as a word such as
            // "ON". With attributes it is read from the pin, so loads on the same chain of one pin
            // show the same number.
            if (!by_attribute)
                setting = get_delay_chain_setting_text(iterm->get_delay_chain(PAD_TO_CORE_KIND));
            else
            {
                // Only chains 0 and 1 have an attribute; a chain without one,
                // or a pin whose attribute cannot be read, has no setting to show.
                const int attribute = get_pad_to_core_delay_chain_attribute(chain_index, t3);
                // Stays false when the chain has no attribute and the read is skipped. Index 2,
                // for example, gives attribute -1 and ends in the not-available text instead of a
                // misleading 0.
                bool ok = false;
                const uint32_t value =
                    attribute < 0
                        ? 0
                        : get_cga_uint_setting(cur_atom, attribute, m_internal_device_family, ok);
                setting = ok ? std::to_string(value) : std::string(RDB_NOT_AVAILABLE);
            }
            table_object->add_row(
                make_string_row({LOAD_INDENT + short_name_of(iterm->get_my_node()),
                                 std::to_string(chain_index), setting}));
        }
    }
    return table_object.release();
}
