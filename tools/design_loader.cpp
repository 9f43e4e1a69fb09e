// Reads a design description into the host model through DESIGN_BUILDER. The
// text is parsed as a stream: the elements of the arrays that grow with the
// design (atoms, connections, routing nodes, die locations) are checked and
// used as each one ends; the rest is kept as a small tree and read at the end.
#include "tools/design_loader.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include "host/design_builder.h"
#include "host/dev_migration.h"
#include "host/acf.h"
#include "host/cut.h"
#include "host/cut_ram_util.h"
#include "host/fio.h"
#include "host/ztk_report_utility.h"

using JSON = nlohmann::json;

// ---- texts of messages ----------------------------------------------------------

static const char *const FORMAT_NAME = "panelworks-design/1";
// DESIGN_SAX::open compares the number of open containers with this before it adds one, so 64 may
// be open at a time and the 65th is refused.
static const size_t MAX_NESTING = 64;

// Limits of the numbers that size a table, a list or a loop of the report
// (docs/design-format.md, "Limits"): a design beyond them is refused at load
// rather than left to exhaust memory or time in a panel.
static const int MAX_COUNT_PER_LAB = 4096;        // cells of one LAB
// The value itself is still accepted, as the checks test for greater than. The same holds for the
// other limits here.
static const int MAX_COORDINATE_SIZE = 16777216;    // size of one grid coordinate
static const int MAX_LAB_COUNT = 16777216;        // LABs of the device
// A coordinate of size n has the positions 0 to n, so n + 1 of them. Two coordinates of size 4095
// make 4096 x 4096 = 16777216 positions, which just meets this limit.
static const uint64_t MAX_LAB_GRID = 16777216;    // positions of the LAB grid
static const int MAX_IO_BANKS = 4096;             // I/O banks
static const int MAX_IO_GROUPS = 65536;           // IOVCC or IOGND groups
static const uint32_t MAX_RAM_WIDTH = 65536;      // bits of one RAM word
static const int MAX_GLOBAL_TYPE = 11;            // kinds of global network of an input

// Device-database item numbers the limits apply to.
static const int ELEMENT_INT_COUNT_PER_LAB = 1;
// The same item can be given through the total_count member of an element. read_elements refuses
// an element that gives both.
static const int ELEMENT_INT_TOTAL_COUNT = 2;
static const int BASIC_INFO_INT_ALES_PER_LAB = 23;
static const int LOCATION_INT_SIZE = 1;
static const int PAD_INFO_INT_IOVCC_GROUPS = 1;
static const int PAD_INFO_INT_IOGND_GROUPS = 2;
static const int PAD_INFO_INT_BANKS = 4;
static const int PAD_INT_BANK = 2;
static const int PIN_INT_BANK = 2;
static const int PIN_VECTOR_BANKS = 3;
static const int PAD_INT_IOVCC_GROUP = 8;
static const int PAD_INT_IOGND_GROUP = 9;
static const int ELEMENT_LE = 7;
static const int ELEMENT_LAB = 227;
static const int ELEMENT_FCLK = 291;              // periphery clock
static const int CLOCK_REGION_KIND_FCLK = 2;      // the regions element 291 is counted in

// Both ends belong to the range, so a caller that holds a count passes the count less one: four
// banks read as "(0 to 3)".
static std::string range_text(int64_t lowest, int64_t highest)
{
    return "(" + std::to_string(lowest) + " to " + std::to_string(highest) + ")";
}

// Control characters are escaped and long texts shortened, so that a message
// built from document texts stays on one line. The parser's excerpts of a
// broken text may hold any byte: with all_bytes, bytes above 0x7F are escaped too.
static std::string printable(std::string_view text, size_t limit = 80, bool all_bytes = false)
{
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i)
    {
        // The limit counts bytes of the input, not of the result, so an escape uses up one
        // although it prints six characters. A text of exactly limit bytes is shown whole, because
        // the loop ends before i can equal the limit.
        if (i == limit)
        {
            shown += "...";
            break;
        }
        // The cast keeps bytes above 0x7F positive where char is signed. Without it they would
        // compare below 0x20 and be escaped in UTF-8 texts as well.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F || (all_bytes && c > 0x7F))
        {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            shown += escaped;
        }
        else
            shown += static_cast<char>(c);
    }
    return shown;
}

// A file name as errors show it: whole, with control characters escaped so
// that the error stays on one line.
static std::string shown_file_name(const std::string &file)
{
    // No index reaches npos, so the name is not shortened: a cut file name would not tell the user
    // which file failed.
    return printable(file, std::string::npos);
}

// Only the what() text is escaped. m_file, m_path and m_message keep the parts as they were given,
// so a caller can use the file name to open the file.
DESIGN_LOAD_ERROR::DESIGN_LOAD_ERROR(const std::string &file, const std::string &path,
                                     const std::string &message)
    : std::runtime_error(shown_file_name(file) + ": " + path + ": " + message), m_file(file),
      m_path(path), m_message(message)
{
}

// The form for syntax errors. There is a line and a column but no path, since a text that does not
// parse has no finished tree to point into.
DESIGN_LOAD_ERROR::DESIGN_LOAD_ERROR(const std::string &file, int line, int column,
                                     const std::string &message)
    : std::runtime_error(shown_file_name(file) + ": line " + std::to_string(line) +
                         ", column " + std::to_string(column) + ": " + message),
      m_file(file), m_message(message), m_line(line), m_column(column)
{
}

// The form for errors of the file as a whole, such as one that cannot be opened, where neither a
// path nor a line would mean anything.
DESIGN_LOAD_ERROR::DESIGN_LOAD_ERROR(const std::string &file, const std::string &message)
    : std::runtime_error(shown_file_name(file) + ": " + message), m_file(file), m_message(message)
{
}

static std::string quote_text(std::string_view text)
{
    return "\"" + printable(text) + "\"";
}

// One segment of a JSON pointer: "~" and "/" are escaped as "~0" and "~1".
static std::string pointer_segment(std::string_view key)
{
    // Going through the key once keeps the two escapes apart: a/b~c becomes a~1b~0c. Replacing "/"
    // first and "~" afterwards would escape the tilde of "~1" again.
    std::string escaped;
    for (char c : key)
    {
        if (c == '~')
            escaped += "~0";
        else if (c == '/')
            escaped += "~1";
        else
            escaped += c;
    }
    // A key longer than 80 bytes is shortened here too. The pointer is meant for a message, so
    // nothing may use its text to look a member up.
    return printable(escaped);
}

// The parser hands over numbers with a fraction or an exponent (and integers
// too large for 64 bits) together with their text; the tree keeps that text as
// a binary value, which JSON text itself can never produce, so that a message
// shows the number as written ("1e3", not "1000.0").
static JSON raw_number(const std::string &text)
{
    // From here on a binary value in the tree means a number with a fraction, an exponent or too
    // many digits. int_of and describe are the two places that read one back.
    return JSON::binary(std::vector<std::uint8_t>(text.begin(), text.end()));
}

static std::string raw_number_text(const JSON &value)
{
    const JSON::binary_t &bytes = value.get_binary();
    return std::string(bytes.begin(), bytes.end());
}

// Texts, arrays and objects are named by their kind alone, so the message does not grow with the
// value it complains about.
static std::string describe(const JSON &value)
{
    switch (value.type())
    {
    case JSON::value_t::null:
        return "null";
    case JSON::value_t::boolean:
        return value.get<bool>() ? "true" : "false";
    case JSON::value_t::number_integer:
    case JSON::value_t::number_unsigned:
        return "the integer " + value.dump();
    case JSON::value_t::number_float:
        // The library writes null for a number that is not finite, so such a value gets a wording
        // of its own.
        return std::isfinite(value.get<double>()) ? "the number " + value.dump()
                                                  : std::string("a number");
    case JSON::value_t::string:
        return "a text";
    case JSON::value_t::array:
        return "an array";
    case JSON::value_t::object:
        return "an object";
    case JSON::value_t::binary:
        // A number with a fraction or an exponent, kept as written.
        return "the number " + printable(raw_number_text(value));
    case JSON::value_t::discarded:
        break;
    }
    return "an unusable value";
}

namespace
{
// A place in the document, as a chain of segments on the stack; the text is
// made only when an error names it.
class JSON_PATH
{
public:
    // The root of the document. It has no parent, which is what ends the walk in text().
    JSON_PATH() = default;
    // The path keeps a pointer to its parent and a view of the key, not copies. Both must live at
    // least as long as the path. Functions therefore name the paths in between as locals, or nest
    // them as temporaries within one full expression. A path that outlives its parent would point
    // at dead memory, so text that is needed later is made with text() at once.
    JSON_PATH(const JSON_PATH &parent, std::string_view key)
        : m_parent(&parent), m_key(key), m_is_key(true)
    {
    }
    JSON_PATH(const JSON_PATH &parent, size_t index) : m_parent(&parent), m_index(index) {}

    std::string text() const
    {
        // The segments are found from the innermost outwards and written in reverse. The root is
        // not collected: the member global_id of pad 3 gives "/device/pads/3/global_id", and the
        // root alone gives "/".
        std::vector<const JSON_PATH *> chain;
        for (const JSON_PATH *segment = this; segment->m_parent; segment = segment->m_parent)
            chain.push_back(segment);
        if (chain.empty())
            return "/";
        std::string path;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            path += "/" + ((*it)->m_is_key ? pointer_segment((*it)->m_key)
                                           : std::to_string((*it)->m_index));
        return path;
    }

private:
    const JSON_PATH *m_parent = nullptr;
    std::string_view m_key;
    size_t m_index = 0;
    bool m_is_key = false;
};

// The typed items of a device record, read in full before the record is touched.
struct RECORD_ITEMS
{
    std::vector<std::pair<int, bool>> bools;
    std::vector<std::pair<int, int>> ints;
    // Points at the texts inside the JSON tree, so the items must be applied while the tree
    // element they were read from still exists.
    std::vector<std::pair<int, const std::string *>> strings;
    std::vector<std::pair<int, std::vector<std::vector<int>>>> tables;
    std::vector<std::pair<int, std::vector<int>>> vectors;

    // Moves the tables and vectors out, so a set of items can be applied once. Checks that look at
    // the items, such as check_int_item, have to run before.
    void apply(DEV_DATA_RECORD &record)
    {
        for (const auto &item : bools)
            record.set_bool_data(item.first, item.second);
        for (const auto &item : ints)
            record.set_int_data(item.first, item.second);
        for (const auto &item : strings)
            record.set_string_data(item.first, *item.second);
        for (auto &item : tables)
            record.set_2d_int_data(item.first, std::move(item.second));
        for (auto &item : vectors)
            record.set_vec_int_data(item.first, std::move(item.second));
    }
};

struct TERM_REF
{
    uint32_t atom = 0;
    int port = 0;
    int index = 0;
};

struct CONNECTION_ITEMS
{
    TERM_REF from;
    TERM_REF to;
    // The index in the connections array. A connection that waits for the atoms can then still
    // name its own place when it fails.
    size_t position = 0;
};

// The kind of network is optional because 0 is a kind like the others, so no number is left to
// mean "not given". The ties use TIE_NONE for that.
struct INPUT_ITEMS
{
    int port = 0;
    int index = 0;
    CDB_ATOM_ITERM::TIE_ENUM tie = CDB_ATOM_ITERM::TIE_NONE;
    CDB_ATOM_ITERM::TIE_ENUM logical_tie = CDB_ATOM_ITERM::TIE_NONE;
    bool inverted = false;
    std::optional<int> global;
    std::vector<int> usages;
};

// A null name or port_name means that the member was absent. An empty text given in the document
// is not the same and is passed on to the builder.
struct OUTPUT_ITEMS
{
    int port = 0;
    int index = 0;
    bool registered = false;
    bool global = false;
    const std::string *name = nullptr;
    std::optional<int> literal_index;
    const std::string *port_name = nullptr;
    std::vector<int> usages;
    bool preferred = false;
};

struct ATTRIBUTE_ITEMS
{
    HOST_ATTR_KIND_ENUM kind = HOST_ATTR_BOOL;
    int attribute = 0;
    // Which part of the value is filled depends on the kind: the number for switches and plain
    // numbers, the text for strings, the list for indexed integers and bit vectors. See
    // parse_attributes.
    HOST_ATTR_VALUE value;
};

// The last address belongs to the slice: addresses 0 to 255 are 256 of them. The width and depth
// describe the whole logical memory, of which the slice holds one bit position.
struct RAM_SLICE_ITEMS
{
    int port = 0;
    int index = 0;
    const std::string *logical_name = nullptr;
    uint32_t logical_width = 0;
    uint32_t logical_depth = 0;
    uint32_t first_address = 0;
    uint32_t last_address = 0;
    uint32_t bit_number = 0;
    const std::string *init_file = nullptr;
};

// The RAM facts of an atom, when it gives them.
struct RAM_ITEMS
{
    // Tells an atom with an empty ram object from one without any. The first still gets a RAM
    // record from the builder.
    bool present = false;
    HOST_RAM_PORT ports[2];
    int block_type = 0;
    int target_block_type = 0;
    int content_view = CDB_RAM_PORT_A;
    const std::string *content = nullptr;
    std::vector<RAM_SLICE_ITEMS> slices;

    void clear()
    {
        // Most of the work is saved for atoms without a ram member. This relies on parse_ram
        // setting the flag before it fills another field, so that a cleared flag means an
        // untouched record.
        if (!present)
            return;
        *this = RAM_ITEMS();
    }
};

// One atom as read, checked in full before anything of it is built. Texts
// point into the atom's JSON element, which outlives the build.
struct ATOM_ITEMS
{
    uint32_t id = 0;
    int type = 0;
    std::vector<CDB_ATOM_KIND_ENUM> kinds;
    const std::string *name = nullptr;
    // Optional, as are the numbers below, so that build_atom can leave the node's own default
    // alone when the document gives nothing, and still pass on a 0 that was given.
    std::optional<uint32_t> location;
    std::optional<int> location_element;
    std::optional<int> lab;
    std::optional<int> element_type;
    std::optional<int> lcell_mode;
    std::optional<int> register_mode;
    std::vector<std::pair<int, bool>> bits;
    std::vector<ATTRIBUTE_ITEMS> attributes;
    std::vector<std::pair<const std::string *, int64_t>> facts;
    std::vector<INPUT_ITEMS> inputs;
    std::vector<OUTPUT_ITEMS> outputs;
    RAM_ITEMS ram;

    // Keeps the lists' storage for the next atom.
    void clear()
    {
        // One ATOM_ITEMS serves every atom in turn. A field added to the struct has to be reset
        // here, or an atom that does not give it would take over the value of the atom before it.
        id = 0;
        type = 0;
        kinds.clear();
        name = nullptr;
        location.reset();
        location_element.reset();
        lab.reset();
        element_type.reset();
        lcell_mode.reset();
        register_mode.reset();
        bits.clear();
        attributes.clear();
        facts.clear();
        inputs.clear();
        outputs.clear();
        ram.clear();
    }
};

// The arrays read element by element: they may be as long as the netlist.
enum DESIGN_STREAM_ENUM
{
    // Marks an ordinary container in the stack of DESIGN_SAX. The last value is no stream but the
    // size of m_streamed.
    STREAM_NONE,
    STREAM_ATOMS,
    STREAM_CONNECTIONS,
    STREAM_ROUTE_NODES,
    STREAM_DIE_LOCATIONS,
    STREAM_COUNT
};

// A JSON syntax error at a byte position, placed on a line by the caller.
struct SYNTAX_ERROR
{
    size_t position;
    std::string message;
};

// One die location as read, kept until the die is made.
struct DIE_LOCATION_ITEMS
{
    // The items of all locations lie in one shared list, m_die_location_items, and a location owns
    // a run of it. With first_item 4 and item_count 2 it owns the entries 4 and 5. This saves a
    // vector of its own for each location.
    uint32_t location = 0;
    size_t first_item = 0;
    size_t item_count = 0;
};

// Turns the document into builder calls in two stages. While the parser runs, DESIGN_SAX hands
// over the elements of the streamed arrays: atoms and routing nodes are built at once, die
// locations are kept for read_die, and connections wait if the atoms have not ended. When the text
// has ended, read_document reads the remaining tree in a fixed order, since some sections check
// against others. An error is thrown as DESIGN_LOAD_ERROR, and what was built up to then stays in
// the builder.
class DESIGN_READER
{
public:
    DESIGN_READER(const std::string &label, DESIGN_BUILDER &builder)
        : m_label(label), m_builder(builder), m_atoms_path(m_root, "atoms"),
          m_connections_path(m_root, "connections"), m_routing_path(m_root, "routing"),
          m_route_nodes_path(m_routing_path, "nodes"), m_device_path(m_root, "device"),
          m_die_path(m_device_path, "die"), m_die_locations_path(m_die_path, "locations")
    {
    }
    // The path members point at one another inside the object. The paths of a copy would still
    // point into the original, so copying is off.
    DESIGN_READER(const DESIGN_READER &) = delete;
    DESIGN_READER &operator=(const DESIGN_READER &) = delete;

    void load_text(const std::string &text);
    // The file label names the file, which is read again to place a syntax error.
    void load_file(std::istream &input);

    // Called by the stream parser.
    void on_format(const JSON &value);
    // The tree holds null in place of a streamed array. This flag is how the functions that read
    // the tree later tell such an array from a member that really has the wrong type.
    void on_stream_start(DESIGN_STREAM_ENUM stream) { m_streamed[stream] = true; }
    void on_element(DESIGN_STREAM_ENUM stream, const JSON &value, size_t position);
    void on_stream_end(DESIGN_STREAM_ENUM stream);
    [[noreturn]] void fail_at(const std::string &path, const std::string &message) const
    {
        throw DESIGN_LOAD_ERROR(m_label, path, message);
    }

private:
    // Being noreturn lets the typed accessors end in a failure without a return value, and lets
    // callers go on as if the check had passed.
    [[noreturn]] void fail(const JSON_PATH &path, const std::string &message) const
    {
        fail_at(path.text(), message);
    }
    [[noreturn]] void fail_type(const JSON &value, const JSON_PATH &path,
                                const char *expected) const
    {
        fail(path, std::string("expected ") + expected + ", found " + describe(value));
    }

    // ---- typed access ----
    const JSON::object_t &object_of(const JSON &value, const JSON_PATH &path) const
    {
        if (!value.is_object())
            fail_type(value, path, "an object");
        return value.get_ref<const JSON::object_t &>();
    }
    const JSON::array_t &array_of(const JSON &value, const JSON_PATH &path) const
    {
        if (!value.is_array())
            fail_type(value, path, "an array");
        return value.get_ref<const JSON::array_t &>();
    }
    bool bool_of(const JSON &value, const JSON_PATH &path) const
    {
        if (!value.is_boolean())
            fail_type(value, path, "true or false");
        return value.get<bool>();
    }
    const std::string &text_of(const JSON &value, const JSON_PATH &path) const
    {
        if (!value.is_string())
            fail_type(value, path, "a text");
        return value.get_ref<const std::string &>();
    }
    template <typename T> T int_of(const JSON &value, const JSON_PATH &path) const;
    // The numbers are checked one by one, so a bad one is reported with its own index. An empty
    // array gives an empty list, which callers that need a certain length test themselves.
    template <typename T> std::vector<T> int_list_of(const JSON &value, const JSON_PATH &path) const
    {
        const JSON::array_t &items = array_of(value, path);
        std::vector<T> numbers;
        numbers.reserve(items.size());
        for (size_t i = 0; i < items.size(); ++i)
            numbers.push_back(int_of<T>(items[i], JSON_PATH(path, i)));
        return numbers;
    }
    std::vector<std::string> text_list_of(const JSON &value, const JSON_PATH &path) const
    {
        const JSON::array_t &items = array_of(value, path);
        std::vector<std::string> texts;
        texts.reserve(items.size());
        for (size_t i = 0; i < items.size(); ++i)
            texts.push_back(text_of(items[i], JSON_PATH(path, i)));
        return texts;
    }
    // A map key that is an item number; path is the member's own path.
    int key_number(const std::string &key, const JSON_PATH &path) const;
    void check_members(const JSON::object_t &object, const JSON_PATH &path,
                       std::initializer_list<const char *> names, bool record = false) const;
    // A member whose value is null is found all the same: the result is a pointer to a null JSON
    // value and not a null pointer. That is how "device": null reaches read_device.
    static const JSON *find(const JSON::object_t &object, const char *name)
    {
        auto it = object.find(name);
        return it == object.end() ? nullptr : &it->second;
    }
    // A required integer member that differs from that of every earlier
    // entry of its list; a repeat fails with "<what> <number>".
    int unique_int(const JSON::object_t &object, const JSON_PATH &path, const char *name,
                   std::set<int> &seen, const char *what) const;
    const JSON &need(const JSON::object_t &object, const JSON_PATH &path, const char *name) const
    {
        // The path of a missing member names the member itself, so the message says which one to
        // add rather than naming the object around it.
        const JSON *value = find(object, name);
        if (!value)
            fail(JSON_PATH(path, name), "missing required member");
        return *value;
    }
    // The value of an integer item of a record, if it gives one.
    static std::optional<int> int_item(const RECORD_ITEMS &items, int item);
    // An integer item of a record, when given, lies in the range.
    void check_int_item(const RECORD_ITEMS &items, const JSON_PATH &record_path, int item,
                        int64_t lowest, int64_t highest, const char *what) const;
    // The bank item (and the bank-list item, if not -1) of a pad or a package
    // pin, when given, name banks the pad information counts.
    void check_bank_items(const RECORD_ITEMS &items, const JSON_PATH &record_path, int bank_item,
                          int banks_item) const;
    void check_lab_element() const;
    void check_atom_locations() const;
    void check_atom_terms() const;
    CDB_ATOM_ITERM::TIE_ENUM tie_of(const JSON &value, const JSON_PATH &path) const;
    int die_type_mask(const JSON &value, const JSON_PATH &path) const;

    // ---- the document ----
    void read_document(const JSON &root);
    void read_compilation(const JSON &value, const JSON_PATH &path, bool device_object);
    void read_families(const JSON &value, const JSON_PATH &path);
    void read_parts(const JSON &value, const JSON_PATH &path);
    RECORD_ITEMS parse_record(const JSON::object_t &object, const JSON_PATH &path) const;
    void read_device(const JSON &value, const JSON_PATH &path);
    void read_elements(const JSON &value, const JSON_PATH &path);
    void read_location_descs(const JSON &value, const JSON_PATH &path);
    void read_die(const JSON &value, const JSON_PATH &path);
    void read_pads(const JSON &value, const JSON_PATH &path);
    void read_package(const JSON &value, const JSON_PATH &path);
    void read_package_pins(const JSON &value, const JSON_PATH &path, DEV_PKG_INFO &package,
                           uint32_t pad_count);
    template <typename EDIT>
    void read_io_standard_descs(const JSON &value, const JSON_PATH &path, EDIT &&edit);
    void read_migration(const JSON &value, const JSON_PATH &path);
    void read_io_rules(const JSON &value, const JSON_PATH &path);
    void read_part_info(const JSON &value, const JSON_PATH &path);
    void read_chip(const JSON &value, const JSON_PATH &path);
    void check_same_frame_migration(const JSON::object_t &object, const JSON_PATH &path) const;
    void read_chip_section(const JSON &value, const JSON_PATH &path);
    std::vector<std::pair<int, bool>> bool_options_of(const JSON &value,
                                                      const JSON_PATH &path) const;
    void read_routing(const JSON &value, const JSON_PATH &path);
    void read_config(const JSON &value, const JSON_PATH &path);
    void read_utility_counts(const JSON &value, const JSON_PATH &path);
    void read_log(const JSON &value, const JSON_PATH &path);
    void read_idb(const JSON &value, const JSON_PATH &path);
    void read_enum_texts(const JSON &value, const JSON_PATH &path);
    void read_acf_variables(const JSON &value, const JSON_PATH &path);
    void read_wildcard_conflicts(const JSON &value, const JSON_PATH &path);
    void read_variable_user_names(const JSON &value, const JSON_PATH &path);
    void read_report_utility_tables(const JSON &value, const JSON_PATH &path);
    void read_services(const JSON &value, const JSON_PATH &path);
    void read_report(const JSON &value, const JSON_PATH &path);

    template <typename INPUT> void parse(INPUT &&input);
    void on_atom(const JSON &value, size_t position);
    void on_connection(const JSON &value, size_t position);
    void on_route_node(const JSON &value, size_t position);
    void on_die_location(const JSON &value, size_t position);

    // ---- the netlist ----
    void parse_atom(const JSON &value, const JSON_PATH &path);
    void parse_attributes(const JSON &value, const JSON_PATH &path);
    void parse_inputs(const JSON &value, const JSON_PATH &path);
    void parse_outputs(const JSON &value, const JSON_PATH &path);
    void parse_ram(const JSON &value, const JSON_PATH &path);
    void parse_ram_slices(const JSON &value, const JSON_PATH &path);
    void check_ram_slices(const JSON_PATH &path);
    void build_atom();
    TERM_REF term_ref_of(const JSON &value, const JSON_PATH &path) const;
    void apply_connection(const CONNECTION_ITEMS &connection);
    void apply_pending_connections();

    // A reference, so the label passed to the constructor has to outlive the reader. load_file
    // also opens the file under this name again to place a syntax error.
    const std::string &m_label;
    DESIGN_BUILDER &m_builder;
    const JSON_PATH m_root;
    const JSON_PATH m_atoms_path;
    const JSON_PATH m_connections_path;
    const JSON_PATH m_routing_path;
    const JSON_PATH m_route_nodes_path;
    const JSON_PATH m_device_path;
    const JSON_PATH m_die_path;
    const JSON_PATH m_die_locations_path;
    bool m_streamed[STREAM_COUNT] = {};
    // While this is false a connection may name an atom that is still to come, so it waits in
    // m_pending_connections. It becomes true at the end of the atoms array, or in read_document
    // when there was none.
    bool m_atoms_done = false;
    std::vector<CONNECTION_ITEMS> m_pending_connections;
    std::vector<DIE_LOCATION_ITEMS> m_die_locations;
    std::vector<std::pair<int, int>> m_die_location_items;
    // Working storage of on_route_node, kept as a member so that its memory is used again from
    // node to node.
    std::vector<std::pair<int, int>> m_route_segments;
    // Filled by read_enum_texts and looked at by read_acf_variables, which therefore has to run
    // later.
    std::set<std::pair<std::string, int>> m_enum_text_keys;
    // The atom being read. parse_atom fills it and build_atom empties it into the builder, moving
    // attribute values out on the way.
    ATOM_ITEMS m_atom;
    // What the limits that span several members need of the LAB and the
    // logic-element descriptors.
    struct ELEMENT_FACTS
    {
        // Position is the index in the elements array and means something only while given is
        // true.
        bool given = false;
        size_t position = 0;
        std::optional<int> total_count;
        bool count_per_lab = false;
        // Runs in step with kinds: entry k of both describes the same coordinate. Both are used in
        // check_atom_locations, so they must be extended together.
        std::vector<std::optional<int>> sizes; // per location descriptor; none: no size item
        std::vector<int> kinds;
    };
    ELEMENT_FACTS m_lab_element;
    ELEMENT_FACTS m_le_element;
    // The RAM contents' bits, and the logical memories their slices fill.
    uint64_t m_content_bits = 0;
    // Maps the name of a logical memory to its width and depth, as its first slice gave them.
    // Slices in other atoms that name the same memory must repeat the same size.
    std::map<std::string, std::pair<uint32_t, uint32_t>> m_logical_memories;
    uint64_t m_largest_memory_bits = 0;
    std::string m_largest_memory_path;
    // The pad information's bank, IOVCC-group and IOGND-group counts.
    std::optional<int> m_pad_counts[3];
    // The chip names devices the design migrates to.
    bool m_migration_targets = false;
    // Needed for the same-frame migration test, which looks the devices up by name.
    std::set<std::string> m_part_names; // names of parts[], read before chip
};

// The SAX handler: builds a small tree for everything but the elements of the
// streamed arrays ("/atoms", "/connections", "/routing/nodes",
// "/device/die/locations"), which it hands to the reader one by one and drops.
class DESIGN_SAX
{
public:
    // Keeps a stack of the open containers and puts each value into the innermost one. The
    // callbacks return true to go on. An error in the content leaves the parser as an exception
    // from the reader, an error of the syntax through parse_error.
    explicit DESIGN_SAX(DESIGN_READER &reader) : m_reader(reader) {}

    JSON &root() { return m_root; }
    size_t error_position() const { return m_error_position; }
    const std::string &error_text() const { return m_error_text; }

    bool null() { return put(JSON(nullptr)); }
    bool boolean(bool value) { return put(JSON(value)); }
    bool number_integer(JSON::number_integer_t value) { return put(JSON(value)); }
    bool number_unsigned(JSON::number_unsigned_t value) { return put(JSON(value)); }
    // The converted number is ignored and the text kept, because the conversion would lose how the
    // number was written.
    bool number_float(JSON::number_float_t, const std::string &text)
    {
        return put(raw_number(text));
    }
    // The parser reads a new token into the text after the call, so it can be moved.
    bool string(std::string &value) { return put(JSON(std::move(value))); }
    bool binary(JSON::binary_t &) { return put(JSON()); } // never in JSON text
    bool start_object(std::size_t) { return open(JSON::object()); }
    bool start_array(std::size_t);
    bool key(std::string &name);
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    // Returning false makes sax_parse return false as well. parse() then picks up the position and
    // the text that are kept here.
    bool parse_error(std::size_t position, const std::string &,
                     const nlohmann::detail::exception &error)
    {
        m_error_position = position;
        m_error_text = error.what();
        return false;
    }

private:
    struct FRAME
    {
        // The address stays good while this frame is open: a container gets no further element
        // until the one inside it has been closed, so its storage does not move meanwhile.
        JSON *value; // the container being filled; null for a streamed array
        DESIGN_STREAM_ENUM stream;
        std::string key; // an object's current member
        size_t count;    // an array's completed elements
    };

    JSON *place(JSON &&value);
    bool put(JSON &&value);
    bool open(JSON &&container);
    bool close();
    void element_done(FRAME &frame);
    std::string path_text(size_t frames) const;

    DESIGN_READER &m_reader;
    JSON m_root;
    // Holds one element at a time. It is replaced by the next one and emptied after the reader has
    // seen it, so memory does not grow with the length of the streamed arrays.
    JSON m_item; // the streamed element being read
    std::vector<FRAME> m_frames;
    size_t m_error_position = 0;
    std::string m_error_text;
};
} // namespace

// ---- the stream parser ----------------------------------------------------------

// The path of the current place in the first frames; empty for the top level.
std::string DESIGN_SAX::path_text(size_t frames) const
{
    std::string path;
    for (size_t i = 0; i < frames; ++i)
    {
        // The stream is tested first because a streamed frame has no container, and value would be
        // null. With the keys "device" and "pads" and two finished pads in the array, the path is
        // "/device/pads/2", the element now being read.
        const FRAME &frame = m_frames[i];
        if (frame.stream != STREAM_NONE || frame.value->is_array())
            path += "/" + std::to_string(frame.count);
        else
            path += "/" + pointer_segment(frame.key);
    }
    return path;
}

// Stores a value where the innermost open container wants it and returns where it now lies. open()
// needs that address to fill the new container in place.
JSON *DESIGN_SAX::place(JSON &&value)
{
    if (m_frames.empty())
    {
        // Nothing is open, so this is the value of the whole document, whatever its type.
        // read_document refuses one that is not an object.
        m_root = std::move(value);
        return &m_root;
    }
    FRAME &top = m_frames.back();
    if (top.stream != STREAM_NONE)
    {
        // The streamed array itself is not kept. Its element lives here until element_done has
        // passed it on.
        m_item = std::move(value);
        return &m_item;
    }
    if (top.value->is_array())
    {
        top.value->push_back(std::move(value));
        return &top.value->back();
    }
    // emplace would leave an existing member as it is and drop the new value. That case does not
    // arise, as key() has refused the repeated name before its value is read.
    JSON::object_t &members = top.value->get_ref<JSON::object_t &>();
    return &members.emplace(top.key, std::move(value)).first->second;
}

// For values without content of their own. Such a value is complete at once, so this does the
// counting that close() does for containers.
bool DESIGN_SAX::put(JSON &&value)
{
    JSON *slot = place(std::move(value));
    // A plain value as the whole document, for example the text 42. There is no container to count
    // it in.
    if (m_frames.empty())
        return true;
    // A top-level "format" is checked the moment it is read. A file in another format that gives
    // it first is then refused before its atoms reach the builder. A format that is an object or
    // an array does not pass here and is refused by read_document instead.
    FRAME &top = m_frames.back();
    if (top.stream != STREAM_NONE)
        element_done(top);
    else if (top.value->is_array())
        ++top.count;
    else if (m_frames.size() == 1 && top.key == "format")
        m_reader.on_format(*slot);
    return true;
}

bool DESIGN_SAX::open(JSON &&container)
{
    // Tested before anything is stored, so the depth of the tree stays bounded for the functions
    // that walk or free it.
    if (m_frames.size() >= MAX_NESTING)
        m_reader.fail_at(path_text(m_frames.size()),
                         "nesting deeper than " + std::to_string(MAX_NESTING) + " levels");
    JSON *slot = place(std::move(container));
    // An object's key is empty until key() sets it. An array uses the count instead, which starts
    // at 0 as the index of its first element.
    m_frames.push_back(FRAME{slot, STREAM_NONE, std::string(), 0});
    return true;
}

bool DESIGN_SAX::start_array(std::size_t)
{
    // The depth is the number of containers open when the array begins, and members are the keys
    // that lead to it, outermost first.
    static const struct
    {
        DESIGN_STREAM_ENUM stream;
        size_t depth;
        const char *members[3];
    } s_streams[] = {
        {STREAM_ATOMS, 1, {"atoms"}},
        {STREAM_CONNECTIONS, 1, {"connections"}},
        {STREAM_ROUTE_NODES, 2, {"routing", "nodes"}},
        {STREAM_DIE_LOCATIONS, 3, {"device", "die", "locations"}},
    };
    for (const auto &candidate : s_streams)
    {
        // The length of the way in has to match before the keys are compared. The member "atoms"
        // inside "idb" begins with two containers open, so it is not taken for the netlist and is
        // read as part of the tree.
        if (m_frames.size() != candidate.depth)
            continue;
        bool matches = true;
        for (size_t i = 0; i < candidate.depth && matches; ++i)
            matches = m_frames[i].value && m_frames[i].value->is_object() &&
                      m_frames[i].key == candidate.members[i];
        if (!matches)
            continue;
        // With the null in its place a second array of the same name is refused as a duplicate by
        // key(), and find() still sees that the member was given.
        place(JSON()); // marks the member as present
        m_frames.push_back(FRAME{nullptr, candidate.stream, std::string(), 0});
        m_reader.on_stream_start(candidate.stream);
        return true;
    }
    return open(JSON::array());
}

bool DESIGN_SAX::key(std::string &name)
{
    // Keys occur only in objects, and the frame of an object has a container, so value is not null
    // here.
    FRAME &top = m_frames.back();
    // The library itself would accept a repeated key. The path is built from the outer frames and
    // the new name, because the innermost frame still holds the key of the member before it.
    if (top.value->get_ref<const JSON::object_t &>().count(name))
        m_reader.fail_at(path_text(m_frames.size() - 1) + "/" + pointer_segment(name),
                         "duplicate member");
    top.key = std::move(name);
    return true;
}

bool DESIGN_SAX::close()
{
    // The frame is taken off first, since what follows concerns the parent. The stream is read
    // before that, as the frame no longer exists afterwards.
    const DESIGN_STREAM_ENUM stream = m_frames.back().stream;
    m_frames.pop_back();
    if (stream != STREAM_NONE)
        m_reader.on_stream_end(stream);
    if (m_frames.empty())
        return true;
    // The container just closed is itself a finished element if its parent is an array. In a
    // streamed array this is the moment when an atom, for instance, goes to the reader.
    FRAME &top = m_frames.back();
    if (top.stream != STREAM_NONE)
        element_done(top);
    else if (top.value->is_array())
        ++top.count;
    return true;
}

void DESIGN_SAX::element_done(FRAME &frame)
{
    // The count goes up after the call, so the reader gets the index of this very element. If the
    // reader throws, the element is the one the error names.
    m_reader.on_element(frame.stream, m_item, frame.count);
    ++frame.count;
    m_item = JSON();
}

// ---- typed access ---------------------------------------------------------------

template <typename T> T DESIGN_READER::int_of(const JSON &value, const JSON_PATH &path) const
{
    // The limits come from the wanted type, so int_of<uint32_t> refuses -1 and accepts 4294967295,
    // while int_of<int> accepts -1 and stops at 2147483647.
    constexpr T lowest = std::numeric_limits<T>::min();
    constexpr T highest = std::numeric_limits<T>::max();
    auto out_of_range = [&]()
    {
        fail(path, value.dump() + " is out of range (" + std::to_string(lowest) + " to " +
                       std::to_string(highest) + ")");
    };
    // The parser stores a number without a minus sign as unsigned and a negative one as signed.
    // This test has to come first, because is_number_integer is true for both.
    if (value.is_number_unsigned())
    {
        const uint64_t number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(highest))
            out_of_range();
        return static_cast<T>(number);
    }
    if (value.is_number_integer())
    {
        // The upper bound is compared as unsigned and only for positive numbers, so that neither a
        // negative number nor a large limit is changed by a conversion between signed and
        // unsigned.
        const int64_t number = value.get<int64_t>();
        if (number < static_cast<int64_t>(lowest) ||
            (number > 0 && static_cast<uint64_t>(number) > static_cast<uint64_t>(highest)))
            out_of_range();
        return static_cast<T>(number);
    }
    if (value.is_binary())
    {
        // Written with a fraction or an exponent: a whole number beyond the
        // range is out of range, anything else is not an integer.
        const std::string text = raw_number_text(value);
        // A number too large for a double comes back as infinity and counts as whole and out of
        // range. For an int, "1e10" is reported as out of range. "2.5" is not whole, and "1e3" is
        // whole but in range: both go on to the message that an integer was expected. A number in
        // this notation is thus refused in any case.
        const double number = std::strtod(text.c_str(), nullptr);
        const bool whole = !std::isfinite(number) || std::trunc(number) == number;
        if (whole && (!std::isfinite(number) || number < static_cast<double>(lowest) ||
                      number > static_cast<double>(highest)))
            fail(path, printable(text) + " is out of range (" + std::to_string(lowest) + " to " +
                           std::to_string(highest) + ")");
    }
    fail_type(value, path, "an integer");
}

int DESIGN_READER::unique_int(const JSON::object_t &object, const JSON_PATH &path,
                              const char *name, std::set<int> &seen, const char *what) const
{
    const JSON_PATH number_path(path, name);
    const int number = int_of<int>(need(object, path, name), number_path);
    // insert reports whether the number was new. The caller owns the set and keeps it for the
    // whole list, so the second entry with a number is the one that fails.
    if (!seen.insert(number).second)
        fail(number_path, std::string(what) + " " + std::to_string(number));
    return number;
}

std::optional<int> DESIGN_READER::int_item(const RECORD_ITEMS &items, int item)
{
    // key_number allows one spelling per number, so a record holds an item at most once and the
    // search finds the one value there is.
    std::optional<int> value;
    for (const auto &entry : items.ints)
        if (entry.first == item)
            value = entry.second;
    return value;
}

void DESIGN_READER::check_int_item(const RECORD_ITEMS &items, const JSON_PATH &record_path,
                                   int item, int64_t lowest, int64_t highest,
                                   const char *what) const
{
    // An item that is not given passes. The checks limit what the document says and do not make an
    // item required.
    const std::optional<int> value = int_item(items, item);
    if (value && (*value < lowest || *value > highest))
    {
        const JSON_PATH ints_path(record_path, "ints");
        fail(JSON_PATH(ints_path, std::to_string(item)),
             std::string(what) + " " + std::to_string(*value) + " is out of range " +
                 range_text(lowest, highest));
    }
}

void DESIGN_READER::check_bank_items(const RECORD_ITEMS &items, const JSON_PATH &record_path,
                                     int bank_item, int banks_item) const
{
    // Without a bank count the number of banks is 0, so each bank is refused. The message then
    // names the item that is missing rather than an empty range. This is why pad_info has to be
    // read before the pads and the package.
    const int banks = m_pad_counts[0].value_or(0);
    auto check = [&](int bank, const JSON_PATH &bank_path)
    {
        if (bank >= 0 && bank < banks)
            return;
        if (banks <= 0)
            fail(bank_path, "bank " + std::to_string(bank) +
                                " needs a bank count (device.pad_info.ints item " +
                                std::to_string(PAD_INFO_INT_BANKS) + ") above it");
        fail(bank_path, "a bank of " + std::to_string(bank) + " is out of range " +
                            range_text(0, banks - 1));
    };
    if (const std::optional<int> bank = int_item(items, bank_item))
        check(*bank, JSON_PATH(JSON_PATH(record_path, "ints"), std::to_string(bank_item)));
    // Pads pass -1, as they have no list of banks. Package pins pass the item that holds one.
    if (banks_item < 0)
        return;
    // Each bank of the list is checked by itself, so the error path ends in the index of the bad
    // one.
    for (const auto &vector : items.vectors)
        if (vector.first == banks_item)
            for (size_t k = 0; k < vector.second.size(); ++k)
                check(vector.second[k],
                      JSON_PATH(JSON_PATH(JSON_PATH(record_path, "vectors"),
                                          std::to_string(banks_item)),
                                k));
}

int DESIGN_READER::key_number(const std::string &key, const JSON_PATH &path) const
{
    // One spelling per number is what makes the items of a record unique: the JSON object keeps
    // its keys apart as texts, so "7" and "07" would be two members that set the same item.
    const bool negative = !key.empty() && key[0] == '-';
    const std::string digits = negative ? key.substr(1) : key;
    // "0" may start with a zero, "07" and "00" may not. An empty key, or a lone minus sign, leaves
    // no digits and is refused as well. A plus sign or a blank fails in the loop over the digits.
    bool canonical = !digits.empty() && (digits == "0" || digits[0] != '0');
    for (char c : digits)
        canonical = canonical && c >= '0' && c <= '9';
    // "-0" would be a second spelling of 0.
    if (canonical && negative && digits == "0")
        canonical = false;
    if (!canonical)
        fail(path, "key " + quote_text(key) + " is not a decimal integer");
    // More than 11 digits is out of range whatever they are.
    const long long number =
        digits.size() > 11 ? std::numeric_limits<long long>::max() : std::stoll(key);
    // Eleven digits fit into a long long, so std::stoll cannot overflow on the keys that reach it.
    // The longer ones were replaced by the largest long long, which fails here even for a negative
    // key.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        fail(path, "key " + printable(key) + " is out of range (" +
                       std::to_string(std::numeric_limits<int>::min()) + " to " +
                       std::to_string(std::numeric_limits<int>::max()) + ")");
    return static_cast<int>(number);
}

// The typed maps that parse_record reads. The two have to agree: a name missing here would be
// refused as unknown, and one missing there would be accepted and dropped.
static const char *const s_record_members[] = {"bools", "ints", "strings", "tables", "vectors"};

void DESIGN_READER::check_members(const JSON::object_t &object, const JSON_PATH &path,
                                  std::initializer_list<const char *> names, bool record) const
{
    // An unknown member is an error and is not skipped, so a misspelt optional member cannot
    // silently leave its default in place. With record set, the five typed maps are allowed next
    // to the names given.
    for (const auto &member : object)
    {
        bool known = false;
        for (const char *name : names)
            known = known || member.first == name;
        if (record)
            for (const char *name : s_record_members)
                known = known || member.first == name;
        if (!known)
            fail(JSON_PATH(path, member.first), "unknown member");
    }
}

CDB_ATOM_ITERM::TIE_ENUM DESIGN_READER::tie_of(const JSON &value, const JSON_PATH &path) const
{
    const std::string &text = text_of(value, path);
    if (text == "vcc")
        return CDB_ATOM_ITERM::TIE_VCC;
    if (text == "gnd")
        return CDB_ATOM_ITERM::TIE_GND;
    fail(path, "expected \"vcc\" or \"gnd\", found " + quote_text(text));
}

int DESIGN_READER::die_type_mask(const JSON &value, const JSON_PATH &path) const
{
    const JSON::array_t &names = array_of(value, path);
    // An empty list gives 0, no database at all. A name given twice sets the same bit again.
    int mask = 0;
    for (size_t i = 0; i < names.size(); ++i)
    {
        const JSON_PATH name_path(path, i);
        const std::string &name = text_of(names[i], name_path);
        if (name == "gid")
            mask |= DEV_DIE_INFO_TYPE_GID_DATABASE;
        else if (name == "route")
            mask |= DEV_DIE_INFO_TYPE_ROUTE;
        else if (name == "place")
            mask |= DEV_DIE_INFO_TYPE_PLACE;
        else
            fail(name_path, "expected \"gid\", \"route\" or \"place\", found " + quote_text(name));
    }
    return mask;
}

// ---- the whole text ---------------------------------------------------------------

// Line and column (from 1) of a byte position as the parser counts it: the
// number of bytes read, the last of them the offending one.
template <typename ITERATOR>
static std::pair<int, int> line_and_column(ITERATOR begin, ITERATOR end, size_t position)
{
    const size_t offending = position == 0 ? 0 : position - 1;
    int line = 1;
    size_t line_start = 0;
    size_t i = 0;
    // The loop stops before the offending byte. If that byte is itself a line break it still
    // belongs to the line it ends.
    for (ITERATOR it = begin; it != end && i < offending; ++it, ++i)
        if (*it == '\n')
        {
            ++line;
            line_start = i + 1;
        }
    // Position 0, where nothing has been read, gives column 1. The columns count bytes, so a
    // character of several bytes takes several columns.
    const size_t column = position > line_start ? position - line_start : 1;
    return {line, static_cast<int>(std::min<size_t>(column, std::numeric_limits<int>::max()))};
}

// The parser's message without its prefix and its own position.
static std::string syntax_message(const std::string &what)
{
    std::string message = what;
    const size_t column = message.find(", column ");
    if (column != std::string::npos)
    {
        const size_t colon = message.find(": ", column);
        if (colon != std::string::npos)
            return printable(message.substr(colon + 2), 200, true);
    }
    // A message without a position loses only the bracketed name at its start.
    if (!message.empty() && message[0] == '[')
    {
        const size_t bracket = message.find("] ");
        if (bracket != std::string::npos)
            message = message.substr(bracket + 2);
    }
    return printable(message, 200, true);
}

void DESIGN_READER::load_text(const std::string &text)
{
    try
    {
        parse(text);
    }
    catch (const SYNTAX_ERROR &error)
    {
        // The text is still at hand, so the lines can be counted in it directly.
        const std::pair<int, int> place = line_and_column(text.begin(), text.end(), error.position);
        throw DESIGN_LOAD_ERROR(m_label, place.first, place.second, error.message);
    }
}

void DESIGN_READER::load_file(std::istream &input)
{
    try
    {
        parse(input);
    }
    catch (const SYNTAX_ERROR &error)
    {
        // A failed read looks like an early end of the text to the parser, which then reports a
        // syntax error. The stream is asked first, so that the real cause is named.
        if (input.bad())
            throw DESIGN_LOAD_ERROR(m_label, "cannot read the file: input error");
        // The stream has been used up by the parser, so the file is read from the start once more,
        // up to the error. Binary mode keeps the bytes as the parser counted them.
        std::ifstream again(m_label, std::ios::binary);
        const std::pair<int, int> place =
            line_and_column(std::istreambuf_iterator<char>(again), std::istreambuf_iterator<char>(),
                            error.position);
        throw DESIGN_LOAD_ERROR(m_label, place.first, place.second, error.message);
    }
}

// INPUT is either the text or the stream. The two arguments after the format ask for strict
// parsing, where anything but blanks after the document is an error, and for no support of
// comments.
template <typename INPUT> void DESIGN_READER::parse(INPUT &&input)
{
    DESIGN_SAX sax(*this);
    if (!JSON::sax_parse(std::forward<INPUT>(input), &sax, nlohmann::detail::input_format_t::json,
                         true, false))
        throw SYNTAX_ERROR{sax.error_position(), syntax_message(sax.error_text())};
    // The atoms, connections and nodes built during parsing are not covered by this block. on_atom
    // has its own, which gives the error the path of the atom.
    try
    {
        read_document(sax.root());
    }
    catch (const DESIGN_BUILDER_ERROR &error)
    {
        // Every misuse the builder could report is checked above with its path;
        // this keeps an unforeseen one a load error all the same.
        fail(m_root, error.what());
    }
}

// May run twice for one document: from DESIGN_SAX when the member is read, and from read_document,
// which also catches a format that is missing or is not a text.
void DESIGN_READER::on_format(const JSON &value)
{
    const JSON_PATH path(m_root, "format");
    const std::string &format = text_of(value, path);
    if (format != FORMAT_NAME)
        fail(path,
             "unsupported format " + quote_text(format) + " (expected \"" + FORMAT_NAME + "\")");
}

void DESIGN_READER::on_element(DESIGN_STREAM_ENUM stream, const JSON &value, size_t position)
{
    switch (stream)
    {
    case STREAM_ATOMS:
        on_atom(value, position);
        break;
    case STREAM_CONNECTIONS:
        on_connection(value, position);
        break;
    case STREAM_ROUTE_NODES:
        on_route_node(value, position);
        break;
    case STREAM_DIE_LOCATIONS:
        on_die_location(value, position);
        break;
    case STREAM_NONE:
    case STREAM_COUNT:
        break;
    }
}

void DESIGN_READER::on_stream_end(DESIGN_STREAM_ENUM stream)
{
    if (stream == STREAM_ATOMS)
    {
        // Only now are the contents of all RAMs known, since a memory may be filled by slices in
        // several atoms. The largest single memory is compared with the sum of the contents. The
        // path was kept as text, as the atom it points into is gone.
        if (m_largest_memory_bits > m_content_bits)
            fail_at(m_largest_memory_path,
                    "a logical memory of " + std::to_string(m_largest_memory_bits) +
                        " bits is larger than the RAM contents of the design (" +
                        std::to_string(m_content_bits) + " bits)");
        // Set before the waiting connections are applied. Connections that come later in the text
        // are then applied as they are read.
        m_atoms_done = true;
        apply_pending_connections();
    }
}

void DESIGN_READER::on_atom(const JSON &value, size_t position)
{
    // The position in the array is all that is left to name the atom by, as the element is dropped
    // after this call.
    const JSON_PATH path(m_atoms_path, position);
    parse_atom(value, path);
    // The atom has been checked in full at this point. What the builder may still refuse is
    // reported with the path of the atom, not with the root.
    try
    {
        build_atom();
    }
    catch (const DESIGN_BUILDER_ERROR &error)
    {
        fail(path, error.what());
    }
}

void DESIGN_READER::on_connection(const JSON &value, size_t position)
{
    const JSON_PATH path(m_connections_path, position);
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path, {"from", "to"});
    CONNECTION_ITEMS connection;
    connection.from = term_ref_of(need(object, path, "from"), JSON_PATH(path, "from"));
    connection.to = term_ref_of(need(object, path, "to"), JSON_PATH(path, "to"));
    connection.position = position;
    // Both orders of the two arrays in a document are allowed. With the connections first they all
    // wait, at the cost of holding them in memory. With the atoms first none of them does.
    if (m_atoms_done)
        apply_connection(connection);
    else
        m_pending_connections.push_back(connection);
}

// ---- the document ------------------------------------------------------------------

void DESIGN_READER::read_document(const JSON &root)
{
    // Reads the sections in a fixed order that does not depend on their order in the text. The
    // compilation comes before the chip, whose section needs the action point; the parts come
    // before the chip, which looks names up among them; the enumeration texts come before the
    // assignment variables, which must not repeat one.
    const JSON::object_t &object = object_of(root, m_root);
    check_members(object, m_root,
                  {"format", "revision", "compilation", "families", "parts", "device", "chip",
                   "atoms", "connections", "routing", "config", "log", "idb", "enum_texts",
                   "services", "report", "utility_counts", "acf_variables", "wildcard_conflicts",
                   "variable_user_names", "report_utility_tables"});
    on_format(need(object, m_root, "format"));
    // The array was dealt with while parsing and has left null in the tree, so its type is tested
    // only if no stream was started.
    if (const JSON *atoms = find(object, "atoms"))
        if (!m_streamed[STREAM_ATOMS])
            array_of(*atoms, m_atoms_path);
    if (const JSON *connections = find(object, "connections"))
        if (!m_streamed[STREAM_CONNECTIONS])
            array_of(*connections, m_connections_path);

    const JSON_PATH revision_path(m_root, "revision");
    std::string revision = "design";
    if (const JSON *value = find(object, "revision"))
        revision = text_of(*value, revision_path);
    // The default passes through the same test as a given name. A name with a directory in it is
    // refused here, before the builder takes it.
    if (!fio_is_plain_file_name(revision))
        fail(revision_path, quote_text(revision) + " is not a plain file name");
    m_builder.revision(revision);

    const JSON *device = find(object, "device");
    // A device that is null counts as no device here. The families may then be given by the
    // compilation instead.
    const bool device_object = device && device->is_object();
    if (const JSON *value = find(object, "compilation"))
        read_compilation(*value, JSON_PATH(m_root, "compilation"), device_object);
    if (const JSON *value = find(object, "families"))
        read_families(*value, JSON_PATH(m_root, "families"));
    if (const JSON *value = find(object, "parts"))
        read_parts(*value, JSON_PATH(m_root, "parts"));
    if (device)
        read_device(*device, JSON_PATH(m_root, "device"));
    if (const JSON *value = find(object, "chip"))
        read_chip(*value, JSON_PATH(m_root, "chip"));
    if (const JSON *value = find(object, "routing"))
        read_routing(*value, JSON_PATH(m_root, "routing"));
    if (const JSON *value = find(object, "config"))
        read_config(*value, JSON_PATH(m_root, "config"));
    if (const JSON *value = find(object, "utility_counts"))
        read_utility_counts(*value, JSON_PATH(m_root, "utility_counts"));
    if (const JSON *value = find(object, "log"))
        read_log(*value, JSON_PATH(m_root, "log"));
    if (const JSON *value = find(object, "enum_texts"))
        read_enum_texts(*value, JSON_PATH(m_root, "enum_texts"));
    if (const JSON *value = find(object, "acf_variables"))
        read_acf_variables(*value, JSON_PATH(m_root, "acf_variables"));
    if (const JSON *value = find(object, "wildcard_conflicts"))
        read_wildcard_conflicts(*value, JSON_PATH(m_root, "wildcard_conflicts"));
    if (const JSON *value = find(object, "variable_user_names"))
        read_variable_user_names(*value, JSON_PATH(m_root, "variable_user_names"));
    if (const JSON *value = find(object, "report_utility_tables"))
        read_report_utility_tables(*value, JSON_PATH(m_root, "report_utility_tables"));
    if (const JSON *value = find(object, "services"))
        read_services(*value, JSON_PATH(m_root, "services"));
    if (const JSON *value = find(object, "report"))
        read_report(*value, JSON_PATH(m_root, "report"));

    // Without an atoms array the connections wait until here, and then name
    // atoms that do not exist.
    m_atoms_done = true;
    apply_pending_connections();
    // These two checks need the whole design: the placed atoms, the die and its locations, the
    // connections and the package. They run when all of that has been applied.
    check_atom_locations();
    check_atom_terms();
    // Read last. Its entries name atoms by id, which are looked up in the finished netlist.
    if (const JSON *value = find(object, "idb"))
        read_idb(*value, JSON_PATH(m_root, "idb"));
}

void DESIGN_READER::read_compilation(const JSON &value, const JSON_PATH &path, bool device_object)
{
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path,
                  {"preplace_only", "fit_result_reused", "pin_file_disabled", "action_point",
                   "cap_instance", "chip_entry", "report", "hsadder", "hsadder_default",
                   "base_family", "internal_family", "cap_options"});
    // Reads one of the two family numbers. A design with a device takes them from there, so giving
    // them here as well is refused rather than letting one win.
    auto family = [&](const char *name)
    {
        std::optional<int> number;
        if (const JSON *member = find(object, name))
        {
            const JSON_PATH family_path(path, name);
            if (device_object)
                fail(family_path, "the device gives the families of a design that has one");
            number = int_of<int>(*member, family_path);
        }
        return number;
    };
    const std::optional<int> base_family = family("base_family");
    const std::optional<int> internal_family = family("internal_family");
    // Points at the names inside the tree. They are used a few lines below, while the tree is
    // still there.
    std::vector<std::pair<const std::string *, int>> hsadder;
    if (const JSON *settings = find(object, "hsadder"))
    {
        const JSON_PATH settings_path(path, "hsadder");
        for (const auto &setting : object_of(*settings, settings_path))
            hsadder.emplace_back(
                &setting.first,
                int_of<int>(setting.second, JSON_PATH(settings_path, setting.first)));
    }
    // Gives the default when the member is absent, so the defaults of the switches stand together
    // in the calls that follow.
    auto flag = [&](const char *name, bool default_value)
    {
        const JSON *member = find(object, name);
        return member ? bool_of(*member, JSON_PATH(path, name)) : default_value;
    };
    const bool preplace_only = flag("preplace_only", false);
    const bool fit_result_reused = flag("fit_result_reused", false);
    const bool pin_file_disabled = flag("pin_file_disabled", false);
    const bool action_point = flag("action_point", true);
    const bool cap_instance = flag("cap_instance", true);
    const bool chip_entry = flag("chip_entry", true);
    const bool report = flag("report", true);
    int hsadder_default = 0;
    if (const JSON *member = find(object, "hsadder_default"))
        hsadder_default = int_of<int>(*member, JSON_PATH(path, "hsadder_default"));
    // Enumerated options of the compile-action instance.
    std::vector<std::pair<int, int>> cap_options;
    if (const JSON *member = find(object, "cap_options"))
    {
        const JSON_PATH options_path(path, "cap_options");
        // The options are stored in the compile-action instance, so a document that takes the
        // instance away cannot give any.
        if (!cap_instance)
            fail(options_path, "options need the compile-action instance (cap_instance)");
        const JSON::array_t &entries = array_of(*member, options_path);
        std::set<int> seen;
        for (size_t i = 0; i < entries.size(); ++i)
        {
            const JSON_PATH entry_path(options_path, i);
            const JSON::object_t &entry = object_of(entries[i], entry_path);
            check_members(entry, entry_path, {"variable", "value"});
            const int variable = unique_int(entry, entry_path, "variable", seen,
                                            "duplicate option variable");
            cap_options.emplace_back(
                variable,
                int_of<int>(need(entry, entry_path, "value"), JSON_PATH(entry_path, "value")));
        }
    }

    // Nothing has been passed to the builder before this line, so an error in this section leaves
    // the builder as it was when the section began.
    m_builder.preplace_only(preplace_only)
        .fit_result_reused(fit_result_reused)
        .pin_file_disabled(pin_file_disabled)
        .hsadder_default(hsadder_default);
    if (!action_point)
        m_builder.no_action_point();
    if (!cap_instance)
        m_builder.no_cap_instance();
    if (!chip_entry)
        m_builder.no_chip_entry();
    if (!report)
        m_builder.no_report();
    for (const auto &setting : hsadder)
        m_builder.hsadder(*setting.first, setting.second);
    for (const auto &option : cap_options)
        m_builder.cap_enum_option(option.first, option.second);
    if (base_family)
        m_builder.base_family(*base_family);
    // If only the base family is given, the internal family follows it. If neither is given, the
    // builder keeps its own setting.
    if (internal_family)
        m_builder.internal_family(*internal_family);
    else if (base_family)
        m_builder.internal_family(*base_family);
}

void DESIGN_READER::read_families(const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &families = array_of(value, path);
    std::set<int> seen;
    for (size_t i = 0; i < families.size(); ++i)
    {
        const JSON_PATH entry_path(path, i);
        const JSON::object_t &object = object_of(families[i], entry_path);
        check_members(object, entry_path,
                      {"family", "name", "new_ddb_support", "traits", "bn_library_family"});
        // A number may stand in the list once. The duplicate is reported at its second place.
        const int number = unique_int(object, entry_path, "family", seen, "duplicate family");
        std::string name;
        if (const JSON *member = find(object, "name"))
            name = text_of(*member, JSON_PATH(entry_path, "name"));
        bool new_ddb_support = false;
        if (const JSON *member = find(object, "new_ddb_support"))
            new_ddb_support = bool_of(*member, JSON_PATH(entry_path, "new_ddb_support"));
        std::vector<int> traits;
        if (const JSON *member = find(object, "traits"))
            traits = int_list_of<int>(*member, JSON_PATH(entry_path, "traits"));
        std::optional<int> library;
        if (const JSON *member = find(object, "bn_library_family"))
            library = int_of<int>(*member, JSON_PATH(entry_path, "bn_library_family"));

        // The family is entered first, then the traits and the library family that refer to it by
        // number.
        m_builder.family(number, name, new_ddb_support);
        for (int trait : traits)
            m_builder.family_trait(number, trait);
        if (library)
            m_builder.bn_library_family(number, *library);
    }
}

void DESIGN_READER::read_parts(const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &parts = array_of(value, path);
    std::set<int> seen_numbers;
    std::set<std::string> seen_names;
    // Collects the targets of the statuses with the text of their paths. A target may be a part
    // further down the list, so it can be looked up only after the loop, when the JSON_PATH
    // objects of the entry are gone.
    std::vector<std::pair<int, std::string>> migration_target_refs;
    for (size_t i = 0; i < parts.size(); ++i)
    {
        const JSON_PATH entry_path(path, i);
        const JSON::object_t &object = object_of(parts[i], entry_path);
        check_members(object, entry_path,
                      {"part", "name", "family", "traits", "migration_status", "family_variant",
                       "speed_grade", "device"},
                      true);
        const int number = unique_int(object, entry_path, "part", seen_numbers, "duplicate part");
        const JSON_PATH name_path(entry_path, "name");
        const std::string &name = text_of(need(object, entry_path, "name"), name_path);
        // Parts are found by name as well as by number, so both have to be unique.
        if (!seen_names.insert(name).second)
            fail(name_path, "duplicate part name " + quote_text(name));
        m_part_names.insert(name);
        int family = 0;
        if (const JSON *member = find(object, "family"))
            family = int_of<int>(*member, JSON_PATH(entry_path, "family"));
        std::vector<int> traits;
        if (const JSON *member = find(object, "traits"))
            traits = int_list_of<int>(*member, JSON_PATH(entry_path, "traits"));

        std::vector<std::pair<std::vector<int>, int>> statuses;
        if (const JSON *member = find(object, "migration_status"))
        {
            const JSON_PATH list_path(entry_path, "migration_status");
            const JSON::array_t &entries = array_of(*member, list_path);
            // Targets are compared as lists in the order given. [1, 2] and [2, 1] therefore count
            // as different, while giving [1, 2] twice for one part is refused.
            std::set<std::vector<int>> seen_targets;
            for (size_t k = 0; k < entries.size(); ++k)
            {
                const JSON_PATH status_path(list_path, k);
                const JSON::object_t &status = object_of(entries[k], status_path);
                check_members(status, status_path, {"targets", "status"});
                const JSON_PATH targets_path(status_path, "targets");
                std::vector<int> targets =
                    int_list_of<int>(need(status, status_path, "targets"), targets_path);
                if (!seen_targets.insert(targets).second)
                    fail(targets_path, "duplicate migration status for these targets");
                // The references are taken before the list is moved into statuses below, after
                // which it is empty.
                for (size_t t = 0; t < targets.size(); ++t)
                    migration_target_refs.push_back(
                        {targets[t], list_path.text() + "/" + std::to_string(k) + "/targets/" +
                                         std::to_string(t)});
                statuses.emplace_back(
                    std::move(targets),
                    int_of<int>(need(status, status_path, "status"), JSON_PATH(status_path, "status")));
            }
        }

        int numbers[3] = {0, 0, 0};
        static const char *const number_members[3] = {"family_variant", "speed_grade", "device"};
        for (int n = 0; n < 3; ++n)
            if (const JSON *member = find(object, number_members[n]))
                numbers[n] = int_of<int>(*member, JSON_PATH(entry_path, number_members[n]));

        // Read before the part is created, so an error in the typed items does not leave a
        // half-filled part behind.
        RECORD_ITEMS items = parse_record(object, entry_path);

        HOST_PART &part = m_builder.part(number, name, family);
        items.apply(part);
        part.family_variant = numbers[0];
        part.speed_grade = numbers[1];
        part.device = numbers[2];
        // Traits and statuses are kept under the part's number, which m_builder.part has entered
        // just before.
        for (int trait : traits)
            m_builder.part_trait(number, trait);
        for (auto &status : statuses)
            m_builder.migration_status(number, std::move(status.first), status.second);
    }
    // The targets of a migration status are parts of the list.
    for (const auto &reference : migration_target_refs)
        if (!seen_numbers.count(reference.first))
            fail_at(reference.second, "no part " + std::to_string(reference.first));
}

RECORD_ITEMS DESIGN_READER::parse_record(const JSON::object_t &object, const JSON_PATH &path) const
{
    RECORD_ITEMS record;
    // Walks one of the five maps and hands each item on with its number. An absent map is skipped.
    // The library keeps object members sorted as texts, so item "10" comes before item "9", which
    // does not matter as each number occurs once.
    auto each_item = [&](const char *member, auto &&read)
    {
        const JSON *items = find(object, member);
        if (!items)
            return;
        const JSON_PATH items_path(path, member);
        for (const auto &item : object_of(*items, items_path))
        {
            const JSON_PATH item_path(items_path, item.first);
            read(key_number(item.first, item_path), item.second, item_path);
        }
    };
    each_item("bools", [&](int key, const JSON &item, const JSON_PATH &item_path)
              { record.bools.emplace_back(key, bool_of(item, item_path)); });
    each_item("ints", [&](int key, const JSON &item, const JSON_PATH &item_path)
              { record.ints.emplace_back(key, int_of<int>(item, item_path)); });
    // Keeps the address of the text instead of a copy. See the note at RECORD_ITEMS on how long it
    // stays good.
    each_item("strings", [&](int key, const JSON &item, const JSON_PATH &item_path)
              { record.strings.emplace_back(key, &text_of(item, item_path)); });
    each_item("tables",
              [&](int key, const JSON &item, const JSON_PATH &item_path)
              {
                  const JSON::array_t &rows = array_of(item, item_path);
                  // The rows are read one by one and need not have the same length.
                  std::vector<std::vector<int>> table;
                  table.reserve(rows.size());
                  for (size_t row = 0; row < rows.size(); ++row)
                      table.push_back(int_list_of<int>(rows[row], JSON_PATH(item_path, row)));
                  record.tables.emplace_back(key, std::move(table));
              });
    each_item("vectors", [&](int key, const JSON &item, const JSON_PATH &item_path)
              { record.vectors.emplace_back(key, int_list_of<int>(item, item_path)); });
    return record;
}

void DESIGN_READER::read_device(const JSON &value, const JSON_PATH &path)
{
    // An explicit null asks for a design without a current device. Leaving the member out does not
    // call the builder at all.
    if (value.is_null())
    {
        m_builder.no_current_device();
        return;
    }
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path,
                  {"base_family", "internal_family", "family", "part", "basic_info", "elements",
                   "locations", "die", "pad_info", "pads", "package", "migration", "part_info"});
    // The base family is the one required member. The internal family and the device's own family
    // follow it unless they are given, so a device with only base_family 5 has 5 in all three.
    const int base_family =
        int_of<int>(need(object, path, "base_family"), JSON_PATH(path, "base_family"));
    int internal_family = base_family;
    if (const JSON *member = find(object, "internal_family"))
        internal_family = int_of<int>(*member, JSON_PATH(path, "internal_family"));
    int device_family = base_family;
    if (const JSON *member = find(object, "family"))
        device_family = int_of<int>(*member, JSON_PATH(path, "family"));
    std::optional<int> part;
    if (const JSON *member = find(object, "part"))
        part = int_of<int>(*member, JSON_PATH(path, "part"));

    m_builder.base_family(base_family)
        .internal_family(internal_family)
        .device_family(device_family);
    if (part)
        m_builder.device_part(*part);
    if (const JSON *member = find(object, "basic_info"))
    {
        const JSON_PATH info_path(path, "basic_info");
        const JSON::object_t &info = object_of(*member, info_path);
        check_members(info, info_path, {}, true);
        RECORD_ITEMS items = parse_record(info, info_path);
        // Only the upper end is limited here. The lowest int as the other end lets any negative
        // number pass.
        check_int_item(items, info_path, BASIC_INFO_INT_ALES_PER_LAB,
                       std::numeric_limits<int>::min(), MAX_COUNT_PER_LAB,
                       "a count per LAB of");
        items.apply(m_builder.basic_info());
    }
    // The order of the calls from here on matters. The elements come before the die, as read_die
    // asks whether the device describes element 291, and the pad information comes before the pads
    // and pins that are checked against its counts.
    if (const JSON *member = find(object, "elements"))
        read_elements(*member, JSON_PATH(path, "elements"));
    if (const JSON *member = find(object, "locations"))
        read_location_descs(*member, JSON_PATH(path, "locations"));
    if (const JSON *member = find(object, "die"))
        read_die(*member, JSON_PATH(path, "die"));
    if (const JSON *member = find(object, "pad_info"))
    {
        const JSON_PATH info_path(path, "pad_info");
        const JSON::object_t &info = object_of(*member, info_path);
        check_members(info, info_path, {"io_standards", "io_rules"}, true);
        DEV_PAD_INFO &pad_info = m_builder.pad_info();
        RECORD_ITEMS items = parse_record(info, info_path);
        check_int_item(items, info_path, PAD_INFO_INT_BANKS, 0, MAX_IO_BANKS, "a bank count of");
        check_int_item(items, info_path, PAD_INFO_INT_IOVCC_GROUPS, 0, MAX_IO_GROUPS,
                       "an IOVCC group count of");
        check_int_item(items, info_path, PAD_INFO_INT_IOGND_GROUPS, 0, MAX_IO_GROUPS,
                       "an IOGND group count of");
        // Kept for read_pads and read_package_pins. A count that is not given stays empty: banks
        // are then all refused, while the groups are not checked. They are taken before apply,
        // which works on the same items.
        m_pad_counts[0] = int_item(items, PAD_INFO_INT_BANKS);
        m_pad_counts[1] = int_item(items, PAD_INFO_INT_IOVCC_GROUPS);
        m_pad_counts[2] = int_item(items, PAD_INFO_INT_IOGND_GROUPS);
        items.apply(pad_info);
        if (const JSON *rules = find(info, "io_rules"))
            read_io_rules(*rules, JSON_PATH(info_path, "io_rules"));
        // The callback returns the descriptor to fill, here one of the defaults for all pads.
        // read_pads passes one for a single pad, and the reading is shared.
        if (const JSON *standards = find(info, "io_standards"))
            read_io_standard_descs(*standards, JSON_PATH(info_path, "io_standards"),
                                   [&](int standard) -> DEV_IO_STANDARD_DESC &
                                   { return pad_info.edit_default_io_standard_desc(standard); });
    }
    // Pads before the package, whose pins name them.
    if (const JSON *member = find(object, "pads"))
        read_pads(*member, JSON_PATH(path, "pads"));
    if (const JSON *member = find(object, "package"))
        read_package(*member, JSON_PATH(path, "package"));
    if (const JSON *member = find(object, "migration"))
        read_migration(*member, JSON_PATH(path, "migration"));
    if (const JSON *member = find(object, "part_info"))
        read_part_info(*member, JSON_PATH(path, "part_info"));
}

void DESIGN_READER::read_elements(const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &elements = array_of(value, path);
    std::set<int> seen;
    for (size_t i = 0; i < elements.size(); ++i)
    {
        const JSON_PATH entry_path(path, i);
        const JSON::object_t &object = object_of(elements[i], entry_path);
        check_members(object, entry_path, {"element", "total_count", "locations", "location_descs"},
                      true);
        const int number = unique_int(object, entry_path, "element", seen, "duplicate element");
        std::optional<int> total_count;
        if (const JSON *member = find(object, "total_count"))
        {
            total_count = int_of<int>(*member, JSON_PATH(entry_path, "total_count"));
            // total_count is another way to write integer item 2. Looking for the key "2" is
            // enough, since key_number allows no other spelling of it. An ints member that is not
            // an object is left to parse_record to report.
            if (const JSON *ints = find(object, "ints"))
                if (ints->is_object() && ints->contains("2"))
                {
                    const JSON_PATH ints_path(entry_path, "ints");
                    fail(JSON_PATH(ints_path, "2"), "integer item 2 is also given as total_count");
                }
        }
        std::vector<int> locations;
        if (const JSON *member = find(object, "locations"))
        {
            const JSON_PATH locations_path(entry_path, "locations");
            locations = int_list_of<int>(*member, locations_path);
            // Kind 0 is DEV_LOCATION_INVALID, the value that means no kind at all.
            for (size_t k = 0; k < locations.size(); ++k)
                if (locations[k] == DEV_LOCATION_INVALID)
                    fail(JSON_PATH(locations_path, k), "location kind 0 is not a location");
        }

        // The element's grid coordinates, each a location kind with its size.
        std::vector<std::pair<int, int>> location_descs;
        if (const JSON *member = find(object, "location_descs"))
        {
            const JSON_PATH descs_path(entry_path, "location_descs");
            const JSON::array_t &descs = array_of(*member, descs_path);
            for (size_t k = 0; k < descs.size(); ++k)
            {
                const JSON_PATH desc_path(descs_path, k);
                const JSON::object_t &desc = object_of(descs[k], desc_path);
                check_members(desc, desc_path, {"location", "size"});
                const JSON_PATH kind_path(desc_path, "location");
                const int kind = int_of<int>(need(desc, desc_path, "location"), kind_path);
                if (kind == DEV_LOCATION_INVALID)
                    fail(kind_path, "location kind 0 is not a location");
                // A missing size is not the same as a size of -1. Without a size the coordinate
                // counts the LABs in check_lab_element, with -1 it is no coordinate of the grid.
                int size = DESIGN_BUILDER::NO_SIZE;
                if (const JSON *size_member = find(desc, "size"))
                {
                    const JSON_PATH size_path(desc_path, "size");
                    size = int_of<int>(*size_member, size_path);
                    if (size < -1)
                        fail(size_path, "a size is -1 (none) or more");
                    if (size > MAX_COORDINATE_SIZE)
                        fail(size_path, "a size of " + std::to_string(size) + " is out of range " +
                                            range_text(-1, MAX_COORDINATE_SIZE));
                }
                location_descs.emplace_back(kind, size);
            }
        }

        RECORD_ITEMS items = parse_record(object, entry_path);
        check_int_item(items, entry_path, ELEMENT_INT_COUNT_PER_LAB, std::numeric_limits<int>::min(),
                       MAX_COUNT_PER_LAB, "a count per LAB of");
        // The LAB and the logic element are remembered because their limits depend on each other
        // and on the atoms. check_lab_element and check_atom_locations use these facts.
        if (number == ELEMENT_LAB || number == ELEMENT_LE)
        {
            ELEMENT_FACTS &facts = number == ELEMENT_LAB ? m_lab_element : m_le_element;
            facts.given = true;
            facts.position = i;
            // Either spelling may have given the count, and at most one of them did, as was
            // checked above.
            facts.total_count = total_count ? total_count : int_item(items, ELEMENT_INT_TOTAL_COUNT);
            facts.count_per_lab = int_item(items, ELEMENT_INT_COUNT_PER_LAB).has_value();
            for (const std::pair<int, int> &desc : location_descs)
            {
                facts.kinds.push_back(desc.first);
                facts.sizes.push_back(desc.second == DESIGN_BUILDER::NO_SIZE
                                          ? std::optional<int>()
                                          : std::optional<int>(desc.second));
            }
            // The count stands in for the size of a coordinate without one, so it is held to the
            // same magnitude. The path leads to whichever member gave the number.
            if (number == ELEMENT_LAB && facts.total_count && *facts.total_count > MAX_LAB_COUNT)
            {
                const JSON_PATH count_path =
                    total_count ? JSON_PATH(entry_path, "total_count") : JSON_PATH(entry_path, "ints");
                fail(total_count ? count_path : JSON_PATH(count_path, "2"),
                     "a LAB count of " + std::to_string(*facts.total_count) +
                         " is out of range " + range_text(0, MAX_LAB_COUNT));
            }
        }

        DEV_ELEMENT_DESC &element = m_builder.element(number);
        items.apply(element);
        // Set after the typed items. The check above has made sure that they do not hold this item
        // too.
        if (total_count)
            element.set_int_data(DEV_ELEMENT_DESC_INT_TOTAL_COUNT, *total_count);
        element.set_location_enums(std::move(locations));
        for (const std::pair<int, int> &desc : location_descs)
            m_builder.element_location_desc(number, desc.first, desc.second);
    }
    // Runs after the loop, because the LAB and the logic element may come in either order in the
    // list.
    check_lab_element();
}

// The LAB grid the logic sections and the LAB charts lay out: the LAB
// element's first two sized coordinates (a coordinate without a size item
// counts the LABs), and the cells per LAB of a logic element without its own
// count per LAB (its total over the LABs').
void DESIGN_READER::check_lab_element() const
{
    const JSON_PATH elements_path(m_device_path, "elements");
    // A LAB element without coordinates passes: there is no grid to lay out.
    if (m_lab_element.given && !m_lab_element.sizes.empty())
    {
        const JSON_PATH entry_path(elements_path, m_lab_element.position);
        const JSON_PATH descs_path(entry_path, "location_descs");
        std::vector<uint64_t> extents;
        // Turns each coordinate into its number of positions. Sizes of 99 and 49 give 100 and 50,
        // a grid of 5000. A coordinate without a size, on a device of 200 LABs, gives 201. A size
        // of -1 is left out, and a negative count is taken as 0.
        for (const std::optional<int> &size : m_lab_element.sizes)
        {
            if (size && *size == -1)
                continue;
            const int extent = size ? *size : m_lab_element.total_count.value_or(0);
            extents.push_back(static_cast<uint64_t>(std::max(extent, 0)) + 1);
        }
        // The grid is laid out in two directions, so one sized coordinate is as wrong as three.
        if (extents.size() != 2)
            fail(descs_path, "the LAB element needs exactly 2 coordinates with a size, found " +
                                 std::to_string(extents.size()));
        // The extents are 64 bits wide, so the product of two of them cannot wrap around and slip
        // below the limit.
        if (extents[0] * extents[1] > MAX_LAB_GRID)
            fail(descs_path, "a LAB grid of " + std::to_string(extents[0]) + " x " +
                                 std::to_string(extents[1]) + " positions is larger than " +
                                 std::to_string(MAX_LAB_GRID));
    }
    // Applies when the cells per LAB have to be derived from two totals. Counts below 1 are left
    // alone, which also keeps the division below from dividing by zero.
    if (m_le_element.given && !m_le_element.count_per_lab && m_le_element.total_count &&
        m_lab_element.given && m_lab_element.total_count && *m_lab_element.total_count >= 1 &&
        *m_le_element.total_count >= 1)
    {
        const int cells = *m_le_element.total_count;
        const int labs = *m_lab_element.total_count;
        const JSON_PATH entry_path(elements_path, m_le_element.position);
        // 1600 cells in 100 LABs are 16 per LAB. 1650 cells would leave a remainder, and 500000
        // cells would be 5000 per LAB, above the limit of 4096.
        if (cells % labs != 0 || cells / labs > MAX_COUNT_PER_LAB)
            fail(entry_path, "a logic element without a count per LAB needs a total count that is "
                             "a multiple of the LAB count, at most " +
                                 std::to_string(MAX_COUNT_PER_LAB) + " times it (" +
                                 std::to_string(cells) + " for " + std::to_string(labs) +
                                 " LABs)");
    }
}

void DESIGN_READER::read_location_descs(const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &locations = array_of(value, path);
    std::set<int> seen;
    for (size_t i = 0; i < locations.size(); ++i)
    {
        const JSON_PATH entry_path(path, i);
        const JSON::object_t &object = object_of(locations[i], entry_path);
        check_members(object, entry_path, {"location"}, true);
        const int number = unique_int(object, entry_path, "location", seen,
                                      "duplicate location kind");
        RECORD_ITEMS items = parse_record(object, entry_path);
        // The size has the same upper limit as one given with an element's coordinate, and no
        // lower limit here.
        check_int_item(items, entry_path, LOCATION_INT_SIZE, std::numeric_limits<int>::min(),
                       MAX_COORDINATE_SIZE, "a size of");
        items.apply(m_builder.location_desc(number));
    }
}

void DESIGN_READER::read_die(const JSON &value, const JSON_PATH &path)
{
    // A null die means the device has none, and the builder's die is not created.
    // check_atom_locations then has nothing to compare the atoms with.
    if (value.is_null())
        return;
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path,
                  {"dmsk", "loaded", "load_fails", "unload_fails", "elements", "locations",
                   "disabled_gids", "clock_regions", "place_blocks", "back_bias"});
    // The view is on unless it is switched off. The clock regions, place blocks and back-bias
    // regions below are part of it and are refused without it.
    bool dmsk = true;
    if (const JSON *member = find(object, "dmsk"))
        dmsk = bool_of(*member, JSON_PATH(path, "dmsk"));
    // One mask per list, each with a bit for the databases named in it. The three are applied
    // together once the die exists.
    int masks[3] = {0, 0, 0};
    const char *const mask_names[3] = {"loaded", "load_fails", "unload_fails"};
    for (int k = 0; k < 3; ++k)
        if (const JSON *member = find(object, mask_names[k]))
            masks[k] = die_type_mask(*member, JSON_PATH(path, mask_names[k]));

    // Keeps the order of the document, which the check of the element 291 below needs to name the
    // place of a bad instance.
    std::vector<std::pair<int, std::vector<uint32_t>>> elements;
    if (const JSON *member = find(object, "elements"))
    {
        const JSON_PATH elements_path(path, "elements");
        const JSON::array_t &entries = array_of(*member, elements_path);
        std::set<int> seen;
        for (size_t i = 0; i < entries.size(); ++i)
        {
            const JSON_PATH entry_path(elements_path, i);
            const JSON::object_t &entry = object_of(entries[i], entry_path);
            check_members(entry, entry_path, {"element", "gids"});
            const int number = unique_int(entry, entry_path, "element", seen,
                                          "duplicate die element");
            std::vector<uint32_t> gids;
            if (const JSON *list = find(entry, "gids"))
                gids = int_list_of<uint32_t>(*list, JSON_PATH(entry_path, "gids"));
            elements.emplace_back(number, std::move(gids));
        }
    }
    // An array of locations was read as it came; anything else is of the wrong type.
    if (const JSON *member = find(object, "locations"))
        if (!m_streamed[STREAM_DIE_LOCATIONS])
            array_of(*member, m_die_locations_path);
    // These ids are switched off after the instances and locations have been entered. An id needs
    // no other mention in the document.
    std::vector<uint32_t> disabled;
    if (const JSON *member = find(object, "disabled_gids"))
        disabled = int_list_of<uint32_t>(*member, JSON_PATH(path, "disabled_gids"));

    struct REGION
    {
        int kind;
        int corners[4];
    };
    // Held back until the whole section is checked. The check of the element 291 at the end of the
    // function uses the list again.
    std::vector<REGION> regions;
    const JSON *region_lists = find(object, "clock_regions");
    if (region_lists)
    {
        const JSON_PATH lists_path(path, "clock_regions");
        if (!dmsk)
            fail(lists_path, "clock regions need the die-database view (dmsk)");
        const JSON::array_t &lists = array_of(*region_lists, lists_path);
        std::set<int> seen;
        for (size_t i = 0; i < lists.size(); ++i)
        {
            const JSON_PATH list_path(lists_path, i);
            const JSON::object_t &list = object_of(lists[i], list_path);
            check_members(list, list_path, {"kind", "regions"});
            const int kind = unique_int(list, list_path, "kind", seen,
                                        "duplicate clock-region kind");
            if (const JSON *member = find(list, "regions"))
            {
                const JSON_PATH rectangles_path(list_path, "regions");
                const JSON::array_t &rectangles = array_of(*member, rectangles_path);
                for (size_t r = 0; r < rectangles.size(); ++r)
                {
                    const JSON_PATH rectangle_path(rectangles_path, r);
                    const std::vector<int> corners =
                        int_list_of<int>(rectangles[r], rectangle_path);
                    if (corners.size() != 4)
                        fail(rectangle_path, "expected 4 integers [x0, y0, x1, y1], found " +
                                                 std::to_string(corners.size()));
                    // The die's coordinates start at 0; a region runs from its
                    // lower-left corner up to its upper-right one.
                    for (size_t c = 0; c < 4; ++c)
                        if (corners[c] < 0)
                            fail(JSON_PATH(rectangle_path, c),
                                 "corner coordinate " + std::to_string(corners[c]) +
                                     " is outside the die (0 or more)");
                    // Equal corners are allowed: [3, 4, 3, 4] is a region of the single position
                    // (3, 4).
                    if (corners[0] > corners[2] || corners[1] > corners[3])
                        fail(rectangle_path, "the upper-right corner (" +
                                                 std::to_string(corners[2]) + ", " +
                                                 std::to_string(corners[3]) +
                                                 ") lies below or left of the lower-left one (" +
                                                 std::to_string(corners[0]) + ", " +
                                                 std::to_string(corners[1]) + ")");
                    regions.push_back(
                        REGION{kind, {corners[0], corners[1], corners[2], corners[3]}});
                }
            }
        }
    }

    // The placement grid's blocks, one per global id.
    struct PLACE_BLOCK
    {
        uint32_t gid;
        int element;
        int x;
        int y;
        int phys_impl;
    };
    std::vector<PLACE_BLOCK> blocks;
    if (const JSON *member = find(object, "place_blocks"))
    {
        const JSON_PATH blocks_path(path, "place_blocks");
        if (!dmsk)
            fail(blocks_path, "place blocks need the die-database view (dmsk)");
        const JSON::array_t &entries = array_of(*member, blocks_path);
        // One block per id, so a second entry for an id is refused rather than replacing the
        // first.
        std::set<uint32_t> seen;
        for (size_t i = 0; i < entries.size(); ++i)
        {
            const JSON_PATH entry_path(blocks_path, i);
            const JSON::object_t &entry = object_of(entries[i], entry_path);
            check_members(entry, entry_path, {"gid", "element", "x", "y", "phys_impl"});
            // The braces set phys_impl to 0, the value a block keeps when the document does not
            // give it.
            PLACE_BLOCK block{};
            const JSON_PATH gid_path(entry_path, "gid");
            block.gid = int_of<uint32_t>(need(entry, entry_path, "gid"), gid_path);
            if (!seen.insert(block.gid).second)
                fail(gid_path, "duplicate place block at global id " + std::to_string(block.gid));
            block.element =
                int_of<int>(need(entry, entry_path, "element"), JSON_PATH(entry_path, "element"));
            block.x = int_of<int>(need(entry, entry_path, "x"), JSON_PATH(entry_path, "x"));
            block.y = int_of<int>(need(entry, entry_path, "y"), JSON_PATH(entry_path, "y"));
            if (const JSON *phys_impl = find(entry, "phys_impl"))
                block.phys_impl = int_of<int>(*phys_impl, JSON_PATH(entry_path, "phys_impl"));
            blocks.push_back(block);
        }
    }
    // The back-bias regions (power tiles) of the grid.
    const JSON *back_bias = find(object, "back_bias");
    // These values stand when back_bias is an object that leaves a member out.
    int max_tile_id = -1;
    int stride = 0;
    std::vector<int> tile_map;
    if (back_bias)
    {
        const JSON_PATH bias_path(path, "back_bias");
        if (!dmsk)
            fail(bias_path, "back-bias regions need the die-database view (dmsk)");
        const JSON::object_t &bias = object_of(*back_bias, bias_path);
        check_members(bias, bias_path, {"max_tile_id", "stride", "tile_map"});
        if (const JSON *item = find(bias, "max_tile_id"))
            max_tile_id = int_of<int>(*item, JSON_PATH(bias_path, "max_tile_id"));
        if (const JSON *item = find(bias, "stride"))
        {
            const JSON_PATH stride_path(bias_path, "stride");
            stride = int_of<int>(*item, stride_path);
            if (stride < 0)
                fail(stride_path, "a stride is 0 or more");
        }
        if (const JSON *item = find(bias, "tile_map"))
            tile_map = int_list_of<int>(*item, JSON_PATH(bias_path, "tile_map"));
    }

    // The die is made here, after the members of the section have been read. The checks that still
    // follow compare entries with the die itself.
    DEV_DIE_INFO &die = m_builder.die_info(dmsk);
    for (int type :
         {DEV_DIE_INFO_TYPE_GID_DATABASE, DEV_DIE_INFO_TYPE_ROUTE, DEV_DIE_INFO_TYPE_PLACE})
    {
        // Each database gets all three flags, so one that no list names is set to not loaded and
        // to neither kind of failure.
        die.set_loaded(type, (masks[0] & type) != 0);
        die.set_load_fails(type, (masks[1] & type) != 0);
        die.set_unload_fails(type, (masks[2] & type) != 0);
    }
    for (const auto &element : elements)
        for (uint32_t gid : element.second)
            die.add_element_instance(element.first, gid);
    // The locations were read while parsing and waited for the die. They are entered in document
    // order, so i is also the index that the error path needs.
    for (size_t i = 0; i < m_die_locations.size(); ++i)
    {
        const DIE_LOCATION_ITEMS &location = m_die_locations[i];
        // A repeated location is found by asking the die what it already holds, as on_die_location
        // keeps no set of its own.
        if (die.get_locations().count(location.location))
        {
            const JSON_PATH entry_path(m_die_locations_path, i);
            fail(JSON_PATH(entry_path, "location"),
                 "duplicate die location " + std::to_string(location.location));
        }
        // Puts the run of the shared list that belongs to this location into one record. A
        // location without items gets an empty record and still exists on the die.
        DEV_LOCATION items;
        for (size_t k = 0; k < location.item_count; ++k)
        {
            const std::pair<int, int> &item = m_die_location_items[location.first_item + k];
            items.set_item(item.first, item.second);
        }
        die.set_location(location.location, items);
    }
    // Both lists go together, as the entries of one hold indexes into the other.
    m_die_locations.clear();
    m_die_location_items.clear();
    for (uint32_t gid : disabled)
        die.set_global_id_enabled(gid, false);
    // Called even when the list is empty, so a given but empty clock_regions differs from an
    // absent one.
    if (region_lists)
        m_builder.clock_region_info();
    for (const REGION &region : regions)
        m_builder.clock_region(region.kind, region.corners[0], region.corners[1], region.corners[2],
                               region.corners[3]);
    for (const PLACE_BLOCK &block : blocks)
        m_builder.place_block(block.gid, block.element, block.x, block.y)
            .edit_block_type()
            .set_phys_impl_enum(block.phys_impl);
    if (back_bias)
    {
        DMSK_BACK_BIAS_REGION_INFO &info = m_builder.back_bias_region_info();
        info.set_max_tile_id(max_tile_id);
        info.set_tile_map(stride, std::move(tile_map));
    }

    // The periphery-clock row counts each instance of element 291 in the
    // kind-2 clock region that holds its position, so on a device that
    // describes the element every instance needs a position in such a region.
    const DEV_BASIC_INFO *basic_info = m_builder.model().current_device
                                           ? m_builder.model().current_device->get_basic_info()
                                           : nullptr;
    // The check applies only to a device that describes the element. On others the instances may
    // lie anywhere or nowhere.
    if (!basic_info || !basic_info->get_element_by_enum(ELEMENT_FCLK))
        return;
    const JSON_PATH elements_path(path, "elements");
    for (size_t i = 0; i < elements.size(); ++i)
    {
        if (elements[i].first != ELEMENT_FCLK)
            continue;
        const JSON_PATH entry_path(elements_path, i);
        const JSON_PATH gids_path(entry_path, "gids");
        for (size_t k = 0; k < elements[i].second.size(); ++k)
        {
            const uint32_t gid = elements[i].second[k];
            // The illegal id stands for no instance, so it has no position to look for.
            if (gid == DEV_ILLEGAL_GLOBAL_ID)
                continue;
            DEV_LOCATION position;
            // A location may exist and still lack one of the two coordinates. Both are needed to
            // find the region, so the three cases share one message.
            if (!die.get_location_item(gid, position) || !position.location_exists(DEV_LOCATION_X) ||
                !position.location_exists(DEV_LOCATION_Y))
                fail(JSON_PATH(gids_path, k),
                     "instance " + std::to_string(gid) + " of element " +
                         std::to_string(ELEMENT_FCLK) +
                         " has no position on the die (a location with items " +
                         std::to_string(DEV_LOCATION_X) + " and " +
                         std::to_string(DEV_LOCATION_Y) + ")");
            const int x = position[DEV_LOCATION_X];
            const int y = position[DEV_LOCATION_Y];
            // The borders belong to the region: the corners [0, 0, 10, 10] hold the position (10,
            // 10). One region of the right kind is enough, and overlapping ones are accepted.
            const bool held = std::any_of(regions.begin(), regions.end(),
                                          [&](const REGION &region)
                                          {
                                              return region.kind == CLOCK_REGION_KIND_FCLK &&
                                                     region.corners[0] <= x &&
                                                     x <= region.corners[2] &&
                                                     region.corners[1] <= y &&
                                                     y <= region.corners[3];
                                          });
            if (!held)
                fail(JSON_PATH(gids_path, k),
                     "instance " + std::to_string(gid) + " of element " +
                         std::to_string(ELEMENT_FCLK) + " at (" + std::to_string(x) + ", " +
                         std::to_string(y) + ") lies in no clock region of kind " +
                         std::to_string(CLOCK_REGION_KIND_FCLK));
        }
    }
}

void DESIGN_READER::read_pads(const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &pads = array_of(value, path);
    // Holds the ids that are given. Pads without one all have the illegal id, so that value is
    // left out of the test for repeats.
    std::set<uint32_t> seen;
    for (size_t i = 0; i < pads.size(); ++i)
    {
        const JSON_PATH entry_path(path, i);
        const JSON::object_t &object = object_of(pads[i], entry_path);
        check_members(object, entry_path, {"global_id", "io_standards"}, true);
        uint32_t global_id = DEV_ILLEGAL_GLOBAL_ID;
        if (const JSON *member = find(object, "global_id"))
        {
            const JSON_PATH id_path(entry_path, "global_id");
            global_id = int_of<uint32_t>(*member, id_path);
            if (global_id != DEV_ILLEGAL_GLOBAL_ID && !seen.insert(global_id).second)
                fail(id_path, "duplicate pad global id " + std::to_string(global_id));
        }
        // Each entry adds a pad, with or without an id. Package pins refer to pads by number,
        // which read_package_pins compares with how many pads there are.
        DEV_PAD &pad = m_builder.pad(global_id);
        RECORD_ITEMS items = parse_record(object, entry_path);
        // A pad's bank and groups index the bank and group lists the pad
        // information sizes.
        check_bank_items(items, entry_path, PAD_INT_BANK, -1);
        static const struct
        {
            int item;
            const char *what;
        } s_groups[2] = {{PAD_INT_IOVCC_GROUP, "an IOVCC group of"},
                         {PAD_INT_IOGND_GROUP, "an IOGND group of"}};
        // The counts for the two kinds of groups stand at indexes 1 and 2 of m_pad_counts, hence k
        // + 1. With 4 groups the range is 0 to 3. A count of 0 gives the range 0 to -1, which
        // refuses any group. The 64-bit type keeps the subtraction out of the range of int.
        for (int k = 0; k < 2; ++k)
            if (const std::optional<int> &count = m_pad_counts[k + 1])
                check_int_item(items, entry_path, s_groups[k].item, 0, int64_t{*count} - 1,
                               s_groups[k].what);
        items.apply(pad);
        if (const JSON *standards = find(object, "io_standards"))
            read_io_standard_descs(*standards, JSON_PATH(entry_path, "io_standards"),
                                   [&](int standard) -> DEV_IO_STANDARD_DESC &
                                   { return pad.edit_io_standard_desc(standard); });
    }
}

// I/O standard descriptors: [{"standard": 5, "currents": {"1": [vcc, gnd]}, ...record}].
template <typename EDIT>
void DESIGN_READER::read_io_standard_descs(const JSON &value, const JSON_PATH &path, EDIT &&edit)
{
    // Shared by the pad information, which describes defaults, and the pads, which describe their
    // own standards. The set of numbers already seen is local, so the same standard may occur once
    // in each list.
    const JSON::array_t &descs = array_of(value, path);
    std::set<int> seen;
    for (size_t i = 0; i < descs.size(); ++i)
    {
        const JSON_PATH entry_path(path, i);
        const JSON::object_t &object = object_of(descs[i], entry_path);
        check_members(object, entry_path, {"standard", "currents"}, true);
        const int standard = unique_int(object, entry_path, "standard", seen,
                                        "duplicate I/O standard");
        RECORD_ITEMS items = parse_record(object, entry_path);
        std::vector<std::pair<int, std::pair<int, int>>> currents;
        if (const JSON *member = find(object, "currents"))
        {
            const JSON_PATH currents_path(entry_path, "currents");
            for (const auto &entry : object_of(*member, currents_path))
            {
                const JSON_PATH current_path(currents_path, entry.first);
                const std::vector<int> pair = int_list_of<int>(entry.second, current_path);
                // The two currents have no names in the document, so their order is part of the
                // format: vcc first, then gnd.
                if (pair.size() != 2)
                    fail(current_path, "expected [vcc current, gnd current]");
                currents.push_back({key_number(entry.first, current_path), {pair[0], pair[1]}});
            }
        }
        // The descriptor is fetched after the entry has been read, so a bad entry does not create
        // an empty one.
        DEV_IO_STANDARD_DESC &desc = edit(standard);
        items.apply(desc);
        for (const auto &current : currents)
            desc.set_real_currents(current.first, current.second.first, current.second.second);
    }
}

void DESIGN_READER::read_package(const JSON &value, const JSON_PATH &path)
{
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path, {"pins"}, true);
    // The items point into the tree and are applied in the same expression, so nothing has to be
    // kept.
    parse_record(object, path).apply(m_builder.pkg_info());
    // The number of pads is taken at this point, after read_pads. Reading the package first would
    // leave no pad for the pins to name.
    if (const JSON *pins_value = find(object, "pins"))
        read_package_pins(*pins_value, JSON_PATH(path, "pins"), m_builder.pkg_info(),
                          static_cast<uint32_t>(m_builder.pad_info().get_number_of_pads()));
}

// The pins of a package; pad ids must be below pad_count.
void DESIGN_READER::read_package_pins(const JSON &value, const JSON_PATH &pins_path,
                                      DEV_PKG_INFO &package, uint32_t pad_count)
{
    const JSON::array_t &pins = array_of(value, pins_path);
    // One set for each package. The package of a migration part may use the same pin names as the
    // device's own.
    std::set<std::string> seen;
    for (size_t i = 0; i < pins.size(); ++i)
    {
        const JSON_PATH entry_path(pins_path, i);
        const JSON::object_t &pin = object_of(pins[i], entry_path);
        check_members(pin, entry_path, {"name", "pads"}, true);
        const JSON_PATH name_path(entry_path, "name");
        const std::string &name = text_of(need(pin, entry_path, "name"), name_path);
        if (!seen.insert(name).second)
            fail(name_path, "duplicate pin name " + quote_text(name));
        std::vector<uint32_t> pad_ids;
        if (const JSON *member = find(pin, "pads"))
        {
            const JSON_PATH pads_path(entry_path, "pads");
            pad_ids = int_list_of<uint32_t>(*member, pads_path);
            // Pads are numbered from 0, so with 200 pads the ids 0 to 199 exist. A pin without
            // pads is allowed and keeps an empty list.
            for (size_t k = 0; k < pad_ids.size(); ++k)
                if (pad_ids[k] >= pad_count)
                    fail(JSON_PATH(pads_path, k), "no pad with id " + std::to_string(pad_ids[k]));
        }
        // The name has a member of its own and is also string item 0 of the record. Giving the
        // item as well could overwrite the name that the repeat check has seen.
        if (const JSON *strings = find(pin, "strings"))
            if (strings->is_object() && strings->contains("0"))
            {
                const JSON_PATH strings_path(entry_path, "strings");
                fail(JSON_PATH(strings_path, "0"), "string item 0 is the pin's name");
            }
        RECORD_ITEMS items = parse_record(pin, entry_path);
        // A pin's bank, or the banks a reference pin serves, index the bank list.
        check_bank_items(items, entry_path, PIN_INT_BANK, PIN_VECTOR_BANKS);
        // add_pin returns the place of the new pin. The typed items are applied to that record
        // afterwards, as it does not exist before.
        const uint32_t index = package.add_pin(name, std::move(pad_ids));
        items.apply(*package.get_pin_record(index));
    }
}

// The device's I/O rules: [{"rule": 3, "id": "IO_000003", "category": 1,
// "severity": 2, "area": 3}]; rule 1 or more, required.
void DESIGN_READER::read_io_rules(const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &rules = array_of(value, path);
    for (size_t i = 0; i < rules.size(); ++i)
    {
        const JSON_PATH entry_path(path, i);
        const JSON::object_t &rule = object_of(rules[i], entry_path);
        check_members(rule, entry_path, {"rule", "id", "category", "severity", "area"});
        const JSON_PATH rule_path(entry_path, "rule");
        const int number = int_of<int>(need(rule, entry_path, "rule"), rule_path);
        if (number < 1)
            fail(rule_path, "an I/O rule number is 1 or more");
        std::string id;
        if (const JSON *member = find(rule, "id"))
            id = text_of(*member, JSON_PATH(entry_path, "id"));
        // Category, severity and area in this order, which is the order of the arguments below.
        // What the rule does not give stays 0.
        int data[3] = {0, 0, 0};
        static const char *const members[3] = {"category", "severity", "area"};
        for (int n = 0; n < 3; ++n)
            if (const JSON *member = find(rule, members[n]))
                data[n] = int_of<int>(*member, JSON_PATH(entry_path, members[n]));
        m_builder.io_rule(number, id, data[0], data[1], data[2]);
    }
}

// Migration information: {"nonsocket": bool, "chain": [parts], "parts":
// [{"part": n, "package": {"pins": [...]}, "pin_map": {"<pin>": <pin of that package>}}]}.
void DESIGN_READER::read_migration(const JSON &value, const JSON_PATH &path)
{
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path, {"nonsocket", "chain", "parts"});
    DEV_MIGRATION_INFO &info = *m_builder.device().edit_migration_info();
    if (const JSON *member = find(object, "nonsocket"))
        info.set_nonsocket_migration(bool_of(*member, JSON_PATH(path, "nonsocket")));
    if (const JSON *member = find(object, "chain"))
        info.set_migration_chain(int_list_of<int>(*member, JSON_PATH(path, "chain")));
    const JSON *parts_value = find(object, "parts");
    if (!parts_value)
        return;
    const JSON_PATH parts_path(path, "parts");
    const JSON::array_t &parts = array_of(*parts_value, parts_path);
    // The pins of the device's own package, counted after read_package has added them. The keys of
    // each pin map are checked against this number.
    const uint32_t own_pins = static_cast<uint32_t>(m_builder.pkg_info().get_number_of_pins());
    for (size_t i = 0; i < parts.size(); ++i)
    {
        const JSON_PATH entry_path(parts_path, i);
        const JSON::object_t &entry = object_of(parts[i], entry_path);
        check_members(entry, entry_path, {"part", "package", "pin_map"});
        const int part = int_of<int>(need(entry, entry_path, "part"), JSON_PATH(entry_path, "part"));
        // k is the place of this part in the migration information and is used for its package and
        // its pin map.
        const int k = info.add_migratable_part(part);
        DEV_PKG_INFO &package = *info.edit_pkg_info_of(k);
        if (const JSON *member = find(entry, "package"))
        {
            const JSON_PATH package_path(entry_path, "package");
            const JSON::object_t &package_object = object_of(*member, package_path);
            check_members(package_object, package_path, {"pins"}, true);
            parse_record(package_object, package_path).apply(package);
            // The pads of another part are not in this document, so the bound passed here is the
            // illegal pin id instead of a pad count.
            if (const JSON *pins = find(package_object, "pins"))
                read_package_pins(*pins, JSON_PATH(package_path, "pins"), package,
                                  DEV_ILLEGAL_PIN_ID);
        }
        if (const JSON *member = find(entry, "pin_map"))
        {
            const JSON_PATH map_path(entry_path, "pin_map");
            // Taken after the pins of this part have been read, otherwise the mapping would have
            // no valid target. A part without a package has 0 pins, and any mapping for it is
            // refused.
            const uint32_t their_pins = static_cast<uint32_t>(package.get_number_of_pins());
            for (const auto &mapping : object_of(*member, map_path))
            {
                const JSON_PATH mapping_path(map_path, mapping.first);
                const int pin = key_number(mapping.first, mapping_path);
                // The sign is tested first, as a negative number turned into uint32_t would become
                // a large one.
                if (pin < 0 || static_cast<uint32_t>(pin) >= own_pins)
                    fail(mapping_path, "no package pin " + mapping.first);
                const uint32_t target = int_of<uint32_t>(mapping.second, mapping_path);
                if (target >= their_pins)
                    fail(mapping_path, "no pin " + std::to_string(target) +
                                           " in the migration part's package");
                info.set_pin_mapping(k, static_cast<uint32_t>(pin), target);
            }
        }
    }
}

void DESIGN_READER::read_chip(const JSON &value, const JSON_PATH &path)
{
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path,
                  {"device_name", "routed", "switches", "values", "power_tiles",
                   "migration_targets", "section"});
    // The builder's chip entry is filled directly while the section is read, so an error further
    // down leaves the earlier members set.
    CDB_CHIP_DB_ENTRY &chip = m_builder.chip();
    if (const JSON *member = find(object, "device_name"))
        chip.set_device_name(text_of(*member, JSON_PATH(path, "device_name")));
    if (const JSON *member = find(object, "routed"))
        m_builder.routed(bool_of(*member, JSON_PATH(path, "routed")));
    if (const JSON *member = find(object, "switches"))
    {
        const JSON_PATH switches_path(path, "switches");
        // Switches and values are taken under any name, as there is no list here to check the
        // names against.
        for (const auto &entry : object_of(*member, switches_path))
            chip.set_switch(entry.first,
                            bool_of(entry.second, JSON_PATH(switches_path, entry.first)));
    }
    if (const JSON *member = find(object, "values"))
    {
        const JSON_PATH values_path(path, "values");
        for (const auto &entry : object_of(*member, values_path))
            chip.set_value(entry.first,
                           int_of<int>(entry.second, JSON_PATH(values_path, entry.first)));
    }
    if (const JSON *member = find(object, "power_tiles"))
    {
        const JSON_PATH tiles_path(path, "power_tiles");
        const JSON::object_t &info = object_of(*member, tiles_path);
        check_members(info, tiles_path, {"uniform", "tiles"});
        // Optional, because a uniform setting of 0 is a setting like others and differs from
        // giving none.
        std::optional<uint32_t> uniform;
        if (const JSON *item = find(info, "uniform"))
            uniform = int_of<uint32_t>(*item, JSON_PATH(tiles_path, "uniform"));
        std::vector<std::pair<uint32_t, bool>> tiles;
        if (const JSON *item = find(info, "tiles"))
        {
            const JSON_PATH list_path(tiles_path, "tiles");
            const JSON::array_t &entries = array_of(*item, list_path);
            for (size_t i = 0; i < entries.size(); ++i)
            {
                const JSON_PATH entry_path(list_path, i);
                const JSON::object_t &entry = object_of(entries[i], entry_path);
                check_members(entry, entry_path, {"setting", "used"});
                const uint32_t setting = int_of<uint32_t>(need(entry, entry_path, "setting"),
                                                          JSON_PATH(entry_path, "setting"));
                bool used = false;
                if (const JSON *flag = find(entry, "used"))
                    used = bool_of(*flag, JSON_PATH(entry_path, "used"));
                tiles.emplace_back(setting, used);
            }
        }
        // Reached whenever power_tiles is given, even with neither member in it, so the settings
        // then exist but hold nothing.
        CDB_PWR_TILE_SETTING_INFO &settings = m_builder.pwr_tile_settings();
        if (uniform)
            settings.set_uniform_setting(*uniform);
        for (const auto &tile : tiles)
            settings.add_tile(tile.first, tile.second);
    }
    if (const JSON *member = find(object, "migration_targets"))
    {
        const JSON_PATH targets_path(path, "migration_targets");
        const std::vector<std::string> targets = text_list_of(*member, targets_path);
        std::set<std::string> seen;
        for (size_t i = 0; i < targets.size(); ++i)
            if (!seen.insert(targets[i]).second)
                fail(JSON_PATH(targets_path, i),
                     "duplicate migration target " + quote_text(targets[i]));
        for (const std::string &target : targets)
            m_builder.migration_target(target);
        // True for a list that is not empty. The same-frame test here and the migration test in
        // check_atom_terms both depend on it.
        m_migration_targets = !targets.empty();
    }
    if (const JSON *member = find(object, "section"))
        read_chip_section(*member, JSON_PATH(path, "section"));
    // Comes last, since it needs the switches, the device name and the targets, whatever their
    // order in the text.
    check_same_frame_migration(object, path);
}

// The same-frame migration test looks the chip's device and every migration
// target up as parts, and needs at least one target.
void DESIGN_READER::check_same_frame_migration(const JSON::object_t &object,
                                               const JSON_PATH &path) const
{
    const JSON_PATH switches_path(path, "switches");
    const JSON_PATH switch_path(switches_path, "dev_mig_base_pin_sameframe");
    // The switch is read back from the chip instead of the document, so the test sees what the
    // model will report.
    if (!m_builder.chip().get_dev_mig_base_pin_sameframe())
        return;
    const std::string &device_name = m_builder.chip().get_device_name();
    // If the document gives no device name, there is no such member to point at, and the error
    // names the switch that asks for one.
    if (!m_part_names.count(device_name))
        fail(find(object, "device_name") ? JSON_PATH(path, "device_name") : switch_path,
             "a same-frame migration needs the chip's device among the parts: no part named " +
                 quote_text(device_name));
    const JSON *member = find(object, "migration_targets");
    if (!m_migration_targets)
        fail(switch_path, "a same-frame migration needs at least one migration target");
    const JSON_PATH targets_path(path, "migration_targets");
    // m_migration_targets is true here, so the member exists and text_list_of has checked it to be
    // an array of texts. That is why neither the pointer nor the types are tested again.
    const JSON::array_t &targets = member->get_ref<const JSON::array_t &>();
    for (size_t i = 0; i < targets.size(); ++i)
    {
        const std::string &target = targets[i].get_ref<const std::string &>();
        if (!m_part_names.count(target))
            fail(JSON_PATH(targets_path, i), "no part named " + quote_text(target));
    }
}

// Bool options of a settings section, keyed by assignment variable.
std::vector<std::pair<int, bool>> DESIGN_READER::bool_options_of(const JSON &value,
                                                                 const JSON_PATH &path) const
{
    std::vector<std::pair<int, bool>> options;
    for (const auto &entry : object_of(value, path))
    {
        const JSON_PATH entry_path(path, entry.first);
        options.emplace_back(key_number(entry.first, entry_path),
                             bool_of(entry.second, entry_path));
    }
    return options;
}

void DESIGN_READER::read_chip_section(const JSON &value, const JSON_PATH &path)
{
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path, {"name", "bool_options", "subsection_21"});
    const std::string &name = text_of(need(object, path, "name"), JSON_PATH(path, "name"));
    std::vector<std::pair<int, bool>> options;
    if (const JSON *member = find(object, "bool_options"))
        options = bool_options_of(*member, JSON_PATH(path, "bool_options"));
    const JSON *subsection = find(object, "subsection_21");
    std::vector<std::pair<int, bool>> sub_options;
    if (subsection)
        sub_options = bool_options_of(*subsection, JSON_PATH(path, "subsection_21"));
    // The section belongs to the action point. read_compilation has run before, so a document that
    // switches the action point off is noticed here.
    if (!m_builder.facade().get_action_pt_instance())
        fail(path, "a chip section needs the action point (compilation.action_point)");

    HDB_SECTION &section = m_builder.chip_section(name);
    for (const auto &option : options)
        section.set_option(option.first, std::make_unique<HDB_BOOL_OPTION>(option.second));
    if (subsection)
    {
        // An existing subsection 21 is used again and a missing one is made under the name of its
        // parent. An empty subsection_21 object still makes one, without options.
        HDB_SECTION *sub = section.find_section(21);
        if (!sub)
            sub = section.add_section(21, name);
        for (const auto &option : sub_options)
            sub->set_option(option.first, std::make_unique<HDB_BOOL_OPTION>(option.second));
    }
}

void DESIGN_READER::read_routing(const JSON &value, const JSON_PATH &path)
{
    // The nodes have been built while parsing. What is left is to refuse other members and a nodes
    // member of the wrong type.
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path, {"nodes"});
    // An array of nodes was read as it came; anything else is of the wrong type.
    if (const JSON *nodes = find(object, "nodes"))
        if (!m_streamed[STREAM_ROUTE_NODES])
            array_of(*nodes, m_route_nodes_path);
}

void DESIGN_READER::on_route_node(const JSON &value, size_t position)
{
    const JSON_PATH path(m_route_nodes_path, position);
    const JSON::object_t &node = object_of(value, path);
    check_members(node, path, {"global_id", "index", "re_type", "location_data"});
    const uint32_t global_id =
        int_of<uint32_t>(need(node, path, "global_id"), JSON_PATH(path, "global_id"));
    int index = 0;
    if (const JSON *member = find(node, "index"))
        index = int_of<int>(*member, JSON_PATH(path, "index"));
    int re_type = 0;
    if (const JSON *member = find(node, "re_type"))
        re_type = int_of<int>(*member, JSON_PATH(path, "re_type"));
    // The location data, and its physical path as [layer, length] segments.
    const JSON *location_data = find(node, "location_data");
    bool has_path = false;
    // Emptied for each node, also for one without a path, so that the segments of the node before
    // it cannot be used.
    m_route_segments.clear();
    if (location_data)
    {
        const JSON_PATH data_path(path, "location_data");
        const JSON::object_t &data = object_of(*location_data, data_path);
        check_members(data, data_path, {"path"});
        if (const JSON *member = find(data, "path"))
        {
            // Set apart from the list itself, because an empty path is still a path: it makes a
            // physical path without segments.
            has_path = true;
            const JSON_PATH segments_path(data_path, "path");
            const JSON::array_t &segments = array_of(*member, segments_path);
            for (size_t i = 0; i < segments.size(); ++i)
            {
                const JSON_PATH segment_path(segments_path, i);
                const JSON::array_t &pair = array_of(segments[i], segment_path);
                if (pair.size() != 2)
                    fail(segment_path, "expected 2 integers [layer, length], found " +
                                           std::to_string(pair.size()));
                const JSON_PATH layer_path(segment_path, size_t{0});
                const int layer = int_of<int>(pair[0], layer_path);
                if (layer != CDB_RE_PHYSICAL_PATH_SEGMENT::HORIZONTAL &&
                    layer != CDB_RE_PHYSICAL_PATH_SEGMENT::VERTICAL)
                    fail(layer_path, "layer " + std::to_string(layer) +
                                         " is neither 0 (horizontal) nor 1 (vertical)");
                m_route_segments.emplace_back(layer,
                                              int_of<int>(pair[1], JSON_PATH(segment_path, size_t{1})));
            }
        }
    }
    // A node with neither a type nor location data needs only its id and index and takes the
    // shorter call. A type of 0 is the same as none.
    if (!re_type && !location_data)
    {
        m_builder.route_node(global_id, index);
        return;
    }
    CDB_RE_NODE &re_node = m_builder.re_node(global_id, index, re_type);
    if (location_data)
    {
        // location_data may be an empty object. The node then has location data without a physical
        // path in it.
        CDB_RE_LOCATION_DATA &data = re_node.make_location_data();
        if (has_path)
        {
            CDB_RE_PHYSICAL_PATH_LOCATION &physical = data.make_physical_path();
            for (const std::pair<int, int> &segment : m_route_segments)
                physical.add_segment(segment.first, segment.second);
        }
    }
}

void DESIGN_READER::on_die_location(const JSON &value, size_t position)
{
    const JSON_PATH path(m_die_locations_path, position);
    const JSON::object_t &entry = object_of(value, path);
    check_members(entry, path, {"location", "items"});
    DIE_LOCATION_ITEMS location;
    location.location =
        int_of<uint32_t>(need(entry, path, "location"), JSON_PATH(path, "location"));
    // The items of this location are about to be added at the end of the shared list, so its
    // present length is where they begin.
    location.first_item = m_die_location_items.size();
    if (const JSON *map = find(entry, "items"))
    {
        const JSON_PATH items_path(path, "items");
        for (const auto &item : object_of(*map, items_path))
        {
            const JSON_PATH item_path(items_path, item.first);
            m_die_location_items.emplace_back(key_number(item.first, item_path),
                                              int_of<int>(item.second, item_path));
        }
    }
    // What has been added since first_item belongs to this location. Without items the count is 0.
    location.item_count = m_die_location_items.size() - location.first_item;
    m_die_locations.push_back(location);
}

void DESIGN_READER::read_config(const JSON &value, const JSON_PATH &path)
{
    // Any name is accepted as a key, but each value has to be a text: a number has to be written
    // in quotes.
    for (const auto &entry : object_of(value, path))
        m_builder.cfg(entry.first, text_of(entry.second, JSON_PATH(path, entry.first)));
}

void DESIGN_READER::read_utility_counts(const JSON &value, const JSON_PATH &path)
{
    for (const auto &entry : object_of(value, path))
        m_builder.utility_count(entry.first,
                                int_of<int64_t>(entry.second, JSON_PATH(path, entry.first)));
}

void DESIGN_READER::read_log(const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &entries = array_of(value, path);
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const JSON_PATH entry_path(path, i);
        const JSON::object_t &entry = object_of(entries[i], entry_path);
        check_members(entry, entry_path, {"kind", "fields"});
        const LOGDB_ENTRY_KIND kind =
            int_of<uint32_t>(need(entry, entry_path, "kind"), JSON_PATH(entry_path, "kind"));
        // Stays empty when the entry gives no fields, and the entry is logged all the same.
        std::vector<std::string> fields;
        if (const JSON *member = find(entry, "fields"))
            fields = text_list_of(*member, JSON_PATH(entry_path, "fields"));
        m_builder.log_entry(kind, std::move(fields));
    }
}

void DESIGN_READER::read_idb(const JSON &value, const JSON_PATH &path)
{
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path, {"global", "atoms"});
    std::vector<std::pair<std::pair<int, int>, int>> global;
    if (const JSON *member = find(object, "global"))
    {
        const JSON_PATH list_path(path, "global");
        const JSON::array_t &entries = array_of(*member, list_path);
        // A value is addressed by group and number together. (1, 2) and (2, 1) are different, the
        // same pair twice is refused.
        std::set<std::pair<int, int>> seen;
        for (size_t i = 0; i < entries.size(); ++i)
        {
            const JSON_PATH entry_path(list_path, i);
            const JSON::object_t &entry = object_of(entries[i], entry_path);
            check_members(entry, entry_path, {"group", "number", "value"});
            const int group =
                int_of<int>(need(entry, entry_path, "group"), JSON_PATH(entry_path, "group"));
            const int number =
                int_of<int>(need(entry, entry_path, "number"), JSON_PATH(entry_path, "number"));
            const int data =
                int_of<int>(need(entry, entry_path, "value"), JSON_PATH(entry_path, "value"));
            if (!seen.insert({group, number}).second)
                fail(entry_path, "duplicate global data (" + std::to_string(group) + ", " +
                                     std::to_string(number) + ")");
            global.push_back({{group, number}, data});
        }
    }
    std::vector<std::pair<std::tuple<uint32_t, int, int>, int>> atoms;
    if (const JSON *member = find(object, "atoms"))
    {
        const JSON_PATH list_path(path, "atoms");
        const JSON::array_t &entries = array_of(*member, list_path);
        std::set<std::tuple<uint32_t, int, int>> seen;
        for (size_t i = 0; i < entries.size(); ++i)
        {
            const JSON_PATH entry_path(list_path, i);
            const JSON::object_t &entry = object_of(entries[i], entry_path);
            check_members(entry, entry_path, {"atom", "group", "number", "value"});
            const JSON_PATH atom_path(entry_path, "atom");
            const uint32_t atom = int_of<uint32_t>(need(entry, entry_path, "atom"), atom_path);
            // The atoms have been built by the time this section is read, so an unknown id is an
            // error of the document and not one of order.
            if (!m_builder.netlist().find_atom(atom))
                fail(atom_path, "no atom with id " + std::to_string(atom));
            const int group =
                int_of<int>(need(entry, entry_path, "group"), JSON_PATH(entry_path, "group"));
            const int number =
                int_of<int>(need(entry, entry_path, "number"), JSON_PATH(entry_path, "number"));
            const int data =
                int_of<int>(need(entry, entry_path, "value"), JSON_PATH(entry_path, "value"));
            if (!seen.insert(std::make_tuple(atom, group, number)).second)
                fail(entry_path, "duplicate atom data (atom " + std::to_string(atom) + ", " +
                                     std::to_string(group) + ", " + std::to_string(number) + ")");
            atoms.push_back({std::make_tuple(atom, group, number), data});
        }
    }
    // Called for an empty object too, so a given "idb" makes the data available even if it holds
    // no values. It comes after the checks and before the values.
    m_builder.idb_available();
    for (const auto &entry : global)
        m_builder.idb_global(entry.first.first, entry.first.second, entry.second);
    for (const auto &entry : atoms)
        m_builder.idb_atom(std::get<0>(entry.first), std::get<1>(entry.first),
                           std::get<2>(entry.first), entry.second);
}

void DESIGN_READER::read_enum_texts(const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &entries = array_of(value, path);
    // A member rather than a local set, because read_acf_variables looks up the pairs that are
    // entered here.
    std::set<std::pair<std::string, int>> &seen = m_enum_text_keys;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const JSON_PATH entry_path(path, i);
        const JSON::object_t &entry = object_of(entries[i], entry_path);
        check_members(entry, entry_path, {"domain", "value", "text"});
        const std::string &domain =
            text_of(need(entry, entry_path, "domain"), JSON_PATH(entry_path, "domain"));
        const int number =
            int_of<int>(need(entry, entry_path, "value"), JSON_PATH(entry_path, "value"));
        const std::string &text =
            text_of(need(entry, entry_path, "text"), JSON_PATH(entry_path, "text"));
        if (!seen.insert({domain, number}).second)
            fail(entry_path, "duplicate enumeration text (" + quote_text(domain) + ", " +
                                 std::to_string(number) + ")");
        m_builder.enum_text(domain, number, text);
    }
}

void DESIGN_READER::read_acf_variables(const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &entries = array_of(value, path);
    std::set<int> seen;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const JSON_PATH entry_path(path, i);
        const JSON::object_t &entry = object_of(entries[i], entry_path);
        check_members(entry, entry_path, {"variable", "ui_name", "families"});
        const int variable = unique_int(entry, entry_path, "variable", seen,
                                        "duplicate assignment variable");
        // Stays null without a ui_name, in which case no enumeration text is entered for the
        // variable.
        const std::string *ui_name = nullptr;
        if (const JSON *member = find(entry, "ui_name"))
        {
            const JSON_PATH name_path(entry_path, "ui_name");
            ui_name = &text_of(*member, name_path);
            // The name shown for a variable is stored as an enumeration text in this domain. If
            // the document gave that text too, one would overwrite the other, so giving both is
            // refused.
            if (m_enum_text_keys.count({ACF_VARIABLE_UI_NAME_DOMAIN, variable}))
                fail(name_path, "also given as the enumeration text (\"" +
                                    std::string(ACF_VARIABLE_UI_NAME_DOMAIN) + "\", " +
                                    std::to_string(variable) + ")");
        }
        std::vector<int> families;
        if (const JSON *member = find(entry, "families"))
            families = int_list_of<int>(*member, JSON_PATH(entry_path, "families"));
        if (ui_name)
            m_builder.enum_text(ACF_VARIABLE_UI_NAME_DOMAIN, variable, *ui_name);
        // A variable named without families still enters the catalogue.
        m_builder.model().acf_variable_families[variable].insert(families.begin(),
                                                                 families.end());
    }
}

void DESIGN_READER::read_wildcard_conflicts(const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &entries = array_of(value, path);
    std::set<std::pair<int, std::string>> seen;
    // Holds the value of an applied wildcard per kind. Several nodes may share the wildcard, so
    // its value can come up more than once.
    std::map<std::pair<int, std::string>, std::string> applied_values;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const JSON_PATH entry_path(path, i);
        const JSON::object_t &entry = object_of(entries[i], entry_path);
        check_members(entry, entry_path, {"kind", "node", "wildcards", "value"});
        const int kind =
            int_of<int>(need(entry, entry_path, "kind"), JSON_PATH(entry_path, "kind"));
        const std::string &node =
            text_of(need(entry, entry_path, "node"), JSON_PATH(entry_path, "node"));
        if (!seen.insert({kind, node}).second)
            fail(entry_path, "duplicate wildcard conflict (kind " + std::to_string(kind) +
                                 ", node " + quote_text(node) + ")");
        // The table shows the applied wildcard (the first) and the value of its
        // assignment of the kind, so a conflict needs both; one wildcard has one
        // value per kind.
        const JSON_PATH wildcards_path(entry_path, "wildcards");
        const std::vector<std::string> wildcards =
            text_list_of(need(entry, entry_path, "wildcards"), wildcards_path);
        if (wildcards.empty())
            fail(wildcards_path, "expected at least one wildcard, the applied one first");
        const JSON_PATH value_path(entry_path, "value");
        const std::string &applied_value = text_of(need(entry, entry_path, "value"), value_path);
        // emplace does nothing when the pair is known and returns the entry that is there. The
        // comparison then finds a value that differs from the first one. If "a*" has the value
        // "ON" for kind 3, a later conflict may repeat "ON" but not say "OFF".
        const auto known =
            applied_values.emplace(std::make_pair(kind, wildcards.front()), applied_value).first;
        if (known->second != applied_value)
            fail(value_path, "wildcard " + quote_text(wildcards.front()) + " has the value " +
                                 quote_text(known->second) + " for kind " +
                                 std::to_string(kind) + " in an earlier conflict");
        // The whole list is stored with the conflict, but a value is kept only for the first
        // wildcard, the applied one.
        m_builder.wildcard_conflict(kind, node, wildcards);
        m_builder.wildcard_value(kind, wildcards.front(), applied_value);
    }
}

void DESIGN_READER::read_variable_user_names(const JSON &value, const JSON_PATH &path)
{
    for (const auto &entry : object_of(value, path))
    {
        const JSON_PATH entry_path(path, entry.first);
        const int variable = key_number(entry.first, entry_path);
        m_builder.variable_user_name(variable, text_of(entry.second, entry_path));
    }
}

void DESIGN_READER::read_report_utility_tables(const JSON &value, const JSON_PATH &path)
{
    // The tables that can be given, named by the constants of the host. A name outside this list
    // is refused, as no call would ask for it.
    static const char *const s_calls[] = {
        HOST_TABLE_PARTITION_SUMMARY,     HOST_TABLE_PARTITION_SUMMARY_FRACTIONAL,
        HOST_TABLE_HALVICK_REGION_SUMMARY, HOST_TABLE_HALVICK_REGION_SUMMARY_FRACTIONAL,
        HOST_TABLE_DSP_BLOCK_SUMMARY,     HOST_TABLE_DSP_BLOCK_DETAIL,
        HOST_TABLE_ENTITY_UTILIZATION,    HOST_TABLE_ENTITY_UTILIZATION_FRACTIONAL,
    };
    for (const auto &entry : object_of(value, path))
    {
        const JSON_PATH entry_path(path, entry.first);
        bool known = false;
        for (const char *call : s_calls)
            known = known || entry.first == call;
        if (!known)
            fail(entry_path, "unknown report utility table " + quote_text(entry.first));
        const JSON::object_t &table = object_of(entry.second, entry_path);
        check_members(table, entry_path, {"name", "rows"});
        const std::string &name =
            text_of(need(table, entry_path, "name"), JSON_PATH(entry_path, "name"));
        std::vector<std::vector<std::string>> rows;
        if (const JSON *member = find(table, "rows"))
        {
            const JSON_PATH rows_path(entry_path, "rows");
            const JSON::array_t &list = array_of(*member, rows_path);
            // The rows are lists of texts and may differ in length. A table without rows is passed
            // on with its name.
            for (size_t i = 0; i < list.size(); ++i)
                rows.push_back(text_list_of(list[i], JSON_PATH(rows_path, i)));
        }
        m_builder.report_utility_table(entry.first, name, rows);
    }
}

void DESIGN_READER::read_services(const JSON &value, const JSON_PATH &path)
{
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path,
                  {"fastloom", "advanced_io_analysis", "log_database", "version", "checkpoint",
                   "voltage_millivolts"});
    // The defaults in the order of the names below. The log database is there unless the document
    // takes it away, the other two are off.
    bool switches[3] = {false, false, true};
    const char *const names[3] = {"fastloom", "advanced_io_analysis", "log_database"};
    for (int k = 0; k < 3; ++k)
        if (const JSON *member = find(object, names[k]))
            switches[k] = bool_of(*member, JSON_PATH(path, names[k]));
    // Reached whenever the section exists, so an empty "services" sets the three defaults.
    m_builder.fastloom(switches[0])
        .advanced_io_analysis(switches[1])
        .log_database_available(switches[2]);
    if (const JSON *member = find(object, "version"))
    {
        const JSON_PATH version_path(path, "version");
        const JSON::object_t &version = object_of(*member, version_path);
        check_members(version, version_path, {"product", "version", "build"});
        // The parts of the version that are not given are passed on as empty texts.
        std::string texts[3];
        const char *const parts[3] = {"product", "version", "build"};
        for (int k = 0; k < 3; ++k)
            if (const JSON *text = find(version, parts[k]))
                texts[k] = text_of(*text, JSON_PATH(version_path, parts[k]));
        m_builder.product_version(texts[0], texts[1], texts[2]);
    }
    if (const JSON *member = find(object, "checkpoint"))
    {
        const JSON_PATH checkpoint_path(path, "checkpoint");
        const JSON::object_t &checkpoint = object_of(*member, checkpoint_path);
        check_members(checkpoint, checkpoint_path, {"status", "text"});
        int status = 0;
        std::string text;
        if (const JSON *item = find(checkpoint, "status"))
            status = int_of<int>(*item, JSON_PATH(checkpoint_path, "status"));
        if (const JSON *item = find(checkpoint, "text"))
            text = text_of(*item, JSON_PATH(checkpoint_path, "text"));
        m_builder.checkpoint(status, text);
    }
    if (const JSON *member = find(object, "voltage_millivolts"))
    {
        const JSON_PATH table_path(path, "voltage_millivolts");
        for (const auto &entry : object_of(*member, table_path))
        {
            const JSON_PATH entry_path(table_path, entry.first);
            // The key is the number and the value the voltage, so the sorted order of the keys has
            // no effect on the result.
            m_builder.voltage_millivolts(key_number(entry.first, entry_path),
                                         int_of<int>(entry.second, entry_path));
        }
    }
}

// The current device's part information: {"supplies": [{"supply": 0,
// "region": 0, "millivolts": 1100}]}; present means initialised.
void DESIGN_READER::read_part_info(const JSON &value, const JSON_PATH &path)
{
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path, {"initialized", "supplies"});
    // Asking the builder for the part information is what creates it, so an empty object is enough
    // to have one.
    DEV_PART_INFO &info = m_builder.part_info();
    bool initialized = true;
    if (const JSON *member = find(object, "initialized"))
        initialized = bool_of(*member, JSON_PATH(path, "initialized"));
    // Set in either case. A document can give part information that is explicitly not initialised.
    info.set_initialized(initialized);
    if (const JSON *member = find(object, "supplies"))
    {
        const JSON_PATH list_path(path, "supplies");
        const JSON::array_t &supplies = array_of(*member, list_path);
        for (size_t i = 0; i < supplies.size(); ++i)
        {
            const JSON_PATH entry_path(list_path, i);
            const JSON::object_t &supply = object_of(supplies[i], entry_path);
            check_members(supply, entry_path, {"supply", "region", "millivolts"});
            const int number =
                int_of<int>(need(supply, entry_path, "supply"), JSON_PATH(entry_path, "supply"));
            int region = 0;
            if (const JSON *item = find(supply, "region"))
                region = int_of<int>(*item, JSON_PATH(entry_path, "region"));
            const int millivolts = int_of<int>(need(supply, entry_path, "millivolts"),
                                               JSON_PATH(entry_path, "millivolts"));
            info.set_supply_voltage(number, region, millivolts);
        }
    }
}

void DESIGN_READER::read_report(const JSON &value, const JSON_PATH &path)
{
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path, {"folders"});
    // The names are passed on in the order of the document, and the same name twice is not refused
    // here.
    if (const JSON *member = find(object, "folders"))
        for (const std::string &name : text_list_of(*member, JSON_PATH(path, "folders")))
            m_builder.results_folder(name);
}

// ---- the netlist ------------------------------------------------------------------

// A placed logic cell or register of a device with a die stands on one of the
// die's locations (the LAB vector and charts read its coordinates there), and
// inside the LAB grid where the location gives the grid's coordinates.
void DESIGN_READER::check_atom_locations() const
{
    // Either step may yield nothing: a design may have no device, and a device no die. The
    // locations of the atoms are then not checked.
    const DEV_DEVICE *device = m_builder.model().current_device.get();
    const DEV_DIE_INFO *die = device ? device->get_die_info() : nullptr;
    if (!die)
        return;
    // The LAB grid's two coordinates and their largest values.
    std::vector<std::pair<int, int>> grid;
    // Rebuilds the grid that check_lab_element has accepted, this time with the kind of each
    // coordinate and its largest value. As there, a size of -1 is left out and a missing size
    // stands for the number of LABs.
    for (size_t k = 0; k < m_lab_element.sizes.size(); ++k)
    {
        const std::optional<int> &size = m_lab_element.sizes[k];
        if (size && *size == -1)
            continue;
        grid.emplace_back(m_lab_element.kinds[k],
                          size ? *size : m_lab_element.total_count.value_or(0));
    }
    const CDB_ATOM_NETLIST &netlist = m_builder.netlist();
    size_t position = 0;
    // The position counts along with the node list, so that an error can name the index in the
    // atoms array. This relies on the list keeping the atoms in the order in which they were
    // built.
    for (auto it = netlist.begin_node_list(); it != netlist.end_node_list(); ++it, ++position)
    {
        const CDB_ATOM_NODE *atom = *it;
        const uint32_t location = atom->get_location_index();
        // Other atoms, such as pins and clock buffers, are not cells of a LAB and may stand
        // outside the grid.
        const bool lab_cell = atom->is_lcell() || atom->is_lcell_comb() || atom->is_lcell_ff() ||
                              atom->is_ff() || atom->is_lutram();
        if (location == CDB_UNPLACED_LOCATION || !lab_cell)
            continue;
        const JSON_PATH atom_path(m_atoms_path, position);
        DEV_LOCATION items;
        if (!die->get_location_item(location, items))
            fail(JSON_PATH(atom_path, "location"),
                 "location " + std::to_string(location) + " is not a location of the die");
        // The largest value is still inside: with a size of 99 the coordinate may be 0 to 99. The
        // test for a missing coordinate comes first, as its value is read in the next one.
        for (const std::pair<int, int> &coordinate : grid)
            if (grid.size() == 2 && !items.location_exists(coordinate.first))
                fail(JSON_PATH(atom_path, "location"),
                     "location " + std::to_string(location) + " gives no coordinate " +
                         std::to_string(coordinate.first) + " of the LAB grid");
            else if (items[coordinate.first] < 0 || items[coordinate.first] > coordinate.second)
                fail(JSON_PATH(atom_path, "location"),
                     "location " + std::to_string(location) + " has coordinate " +
                         std::to_string(coordinate.first) + " at " +
                         std::to_string(items[coordinate.first]) +
                         ", outside the LAB grid (0 to " + std::to_string(coordinate.second) +
                         ")");
    }
}

// What the report needs of the atoms once they are connected: a clock buffer
// without a clock select is listed with the source of its input clock, which
// must be connected; in a migration design, each placed pin is listed with
// the package pin of its location, which must name one.
void DESIGN_READER::check_atom_terms() const
{
    static const DB_INPUT_PORT_TYPE CLKBUF_INPUT_CLOCK = 69;
    const DEV_DEVICE *device = m_builder.model().current_device.get();
    const DEV_PKG_INFO *package = device ? device->get_pkg_info() : nullptr;
    // A migration design: a family with migration, the compile's migration
    // mode on and devices to migrate to.
    static const int MIGRATION_FAMILY_TRAIT = 38;
    static const int MIGRATION_MODE_OPTION = 299;
    static const int MIGRATION_MODE_ENABLED = 43;
    const CMP_FACADE &facade = m_builder.facade();
    // The mode is null when the document gives no such option or has no compile-action instance.
    // Both count as migration off.
    const HDB_ENUM_OPTION *mode =
        facade.get_cap_instance()
            ? HDB_ENUM_OPTION::get_enum_option(facade.get_cap_instance(), MIGRATION_MODE_OPTION)
            : nullptr;
    // All the conditions must hold. A document that names migration targets but leaves the mode
    // off may place its pins anywhere.
    const bool migrates =
        m_migration_targets && mode && mode->get_value() == MIGRATION_MODE_ENABLED &&
        DEV_FAMILY_MANAGER().test_trait_of(facade.get_base_device_family(),
                                           MIGRATION_FAMILY_TRAIT);
    const CDB_ATOM_NETLIST &netlist = m_builder.netlist();
    size_t position = 0;
    for (auto it = netlist.begin_node_list(); it != netlist.end_node_list(); ++it, ++position)
    {
        const CDB_ATOM_NODE *atom = *it;
        const JSON_PATH atom_path(m_atoms_path, position);
        // A buffer with a clock select is not asked for this input. For the others a term that is
        // listed but has neither a connection nor a tie fails like one that is missing.
        if (atom->is_clkbuf() && !CUT_CLKBUF_UTIL::does_clkbuf_use_clkselect(atom))
        {
            const CDB_ATOM_ITERM *input = atom->get_input_term_by_type(CLKBUF_INPUT_CLOCK, 0);
            if (!input || !input->is_connected())
                fail(atom_path, "a clock buffer without a clock select needs its input clock "
                                "(port " +
                                    std::to_string(CLKBUF_INPUT_CLOCK) +
                                    ", index 0) connected or tied");
        }
        if (migrates && package && atom->is_pin() &&
            atom->get_location_index() != CDB_UNPLACED_LOCATION)
        {
            // The name is formed from the location in the way the reports do it, so the lookup
            // here succeeds or fails for the same names.
            const std::string name = CUT_RPT_UTILITY::get_atom_location_name(atom, false, false);
            if (package->get_pin_id_by_string(name) == DEV_ILLEGAL_PIN_ID)
                fail(JSON_PATH(atom_path, "location"),
                     "the pin's location " + std::to_string(atom->get_location_index()) +
                         " (" + quote_text(name) +
                         ") is no package pin, which the migration table needs");
        }
    }
}

// The first term, in document order, whose (port, index) an earlier term
// already has; the terms' count when there is none.
template <typename TERM> static size_t first_duplicate_term(const std::vector<TERM> &terms)
{
    // Sorting pairs of key and index brings equal keys together without losing where each term
    // stood in the document.
    std::vector<std::pair<std::pair<int, int>, size_t>> keys;
    keys.reserve(terms.size());
    for (size_t i = 0; i < terms.size(); ++i)
        keys.push_back({{terms[i].port, terms[i].index}, i});
    // Equal keys end up in the order of their index. In each group of equal keys the first term is
    // the original and the following ones are repeats.
    std::sort(keys.begin(), keys.end());
    size_t first = terms.size();
    // For the terms (1,0), (2,0), (1,0), (2,0) the sorted indexes are 0, 2, 1, 3. The repeats are
    // 2 and 3, and the smaller one, 2, is the first in the document.
    for (size_t i = 1; i < keys.size(); ++i)
        if (keys[i].first == keys[i - 1].first)
            first = std::min(first, keys[i].second);
    return first;
}

void DESIGN_READER::parse_atom(const JSON &value, const JSON_PATH &path)
{
    // Clears the record of the previous atom before anything is read, so members that this atom
    // does not give keep their defaults.
    m_atom.clear();
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path,
                  {"id", "type", "kinds", "name", "location", "location_element", "lab",
                   "element_type", "lcell_mode", "register_mode", "bits", "attributes", "facts",
                   "inputs", "outputs", "ram"});
    const JSON_PATH id_path(path, "id");
    m_atom.id = int_of<uint32_t>(need(object, path, "id"), id_path);
    // The atoms before this one are in the netlist already, which makes it the set of ids seen so
    // far.
    if (m_builder.netlist().find_atom(m_atom.id))
        fail(id_path, "duplicate atom id " + std::to_string(m_atom.id));
    m_atom.type = int_of<int>(need(object, path, "type"), JSON_PATH(path, "type"));

    // The members come sorted by name and not in the order of the text, so with several errors in
    // an atom the first by name is reported. No branch may rely on another one having run.
    for (const auto &member : object)
    {
        const std::string &name = member.first;
        const JSON &item = member.second;
        const JSON_PATH item_path(path, name);
        if (name == "kinds")
        {
            const JSON::array_t &kinds = array_of(item, item_path);
            for (size_t i = 0; i < kinds.size(); ++i)
            {
                const JSON_PATH kind_path(item_path, i);
                const std::string &kind_name = text_of(kinds[i], kind_path);
                // The lookup gives a negative number for a name it does not know, so the cast
                // below is reached with a valid kind only.
                const int kind = cdb_atom_kind_by_name(kind_name);
                if (kind < 0)
                    fail(kind_path, "unknown atom kind " + quote_text(kind_name));
                m_atom.kinds.push_back(static_cast<CDB_ATOM_KIND_ENUM>(kind));
            }
        }
        else if (name == "name")
            m_atom.name = &text_of(item, item_path);
        else if (name == "location")
            m_atom.location = int_of<uint32_t>(item, item_path);
        else if (name == "location_element")
            m_atom.location_element = int_of<int>(item, item_path);
        else if (name == "lab")
            m_atom.lab = int_of<int>(item, item_path);
        else if (name == "element_type")
            m_atom.element_type = int_of<int>(item, item_path);
        else if (name == "lcell_mode")
            m_atom.lcell_mode = int_of<int>(item, item_path);
        else if (name == "register_mode")
            m_atom.register_mode = int_of<int>(item, item_path);
        else if (name == "bits")
        {
            for (const auto &bit : object_of(item, item_path))
            {
                const JSON_PATH bit_path(item_path, bit.first);
                m_atom.bits.emplace_back(key_number(bit.first, bit_path),
                                         bool_of(bit.second, bit_path));
            }
        }
        else if (name == "attributes")
            parse_attributes(item, item_path);
        else if (name == "facts")
        {
            for (const auto &fact : object_of(item, item_path))
                m_atom.facts.emplace_back(
                    &fact.first, int_of<int64_t>(fact.second, JSON_PATH(item_path, fact.first)));
        }
        else if (name == "inputs")
            parse_inputs(item, item_path);
        else if (name == "outputs")
            parse_outputs(item, item_path);
        else if (name == "ram")
            parse_ram(item, item_path);
    }
}

void DESIGN_READER::parse_ram(const JSON &value, const JSON_PATH &path)
{
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path,
                  {"ports", "block_type", "target_block_type", "content_view", "content",
                   "slices"});
    RAM_ITEMS &ram = m_atom.ram;
    // Set before the fields, as RAM_ITEMS::clear skips a record without it.
    ram.present = true;
    for (const auto &member : object)
    {
        const JSON_PATH item_path(path, member.first);
        const JSON &item = member.second;
        if (member.first == "ports")
        {
            const JSON::array_t &ports = array_of(item, item_path);
            // One port or none is accepted too. A port that is missing keeps the defaults of its
            // record.
            if (ports.size() > 2)
                fail(item_path, "expected at most 2 ports (A and B), found " +
                                    std::to_string(ports.size()));
            for (size_t i = 0; i < ports.size(); ++i)
            {
                const JSON_PATH port_path(item_path, i);
                const JSON::object_t &port = object_of(ports[i], port_path);
                check_members(port, port_path,
                              {"flags", "first_address", "last_address", "data_width"});
                // Index 0 is port A and index 1 is port B, the order in which build_atom copies
                // them.
                HOST_RAM_PORT &port_record = ram.ports[i];
                for (const auto &field : port)
                {
                    const JSON_PATH field_path(port_path, field.first);
                    if (field.first == "flags")
                    {
                        const std::vector<int> flags = int_list_of<int>(field.second, field_path);
                        for (size_t k = 0; k < flags.size(); ++k)
                        {
                            // Checked before the number is used as an index. The cast to size_t
                            // would turn a negative one into a huge position.
                            if (flags[k] < 0 || flags[k] >= CDB_RAM_FLAG_COUNT)
                                fail(JSON_PATH(field_path, k),
                                     "flag " + std::to_string(flags[k]) + " is out of range (0 to " +
                                         std::to_string(CDB_RAM_FLAG_COUNT - 1) + ")");
                            port_record.flags.set(static_cast<size_t>(flags[k]));
                        }
                    }
                    else if (field.first == "first_address")
                        port_record.first_address = int_of<uint32_t>(field.second, field_path);
                    else if (field.first == "last_address")
                        port_record.last_address = int_of<uint32_t>(field.second, field_path);
                    else if (field.first == "data_width")
                    {
                        port_record.data_width = int_of<uint32_t>(field.second, field_path);
                        if (port_record.data_width > MAX_RAM_WIDTH)
                            fail(field_path, "a width of " +
                                                 std::to_string(port_record.data_width) +
                                                 " is out of range " +
                                                 range_text(0, MAX_RAM_WIDTH));
                    }
                }
            }
        }
        else if (member.first == "block_type")
            ram.block_type = int_of<int>(item, item_path);
        else if (member.first == "target_block_type")
            ram.target_block_type = int_of<int>(item, item_path);
        else if (member.first == "content_view")
        {
            const std::string &view = text_of(item, item_path);
            if (view == "a")
                ram.content_view = CDB_RAM_PORT_A;
            else if (view == "b")
                ram.content_view = CDB_RAM_PORT_B;
            else
                fail(item_path, "expected \"a\" or \"b\", found " + quote_text(view));
        }
        else if (member.first == "content")
        {
            ram.content = &text_of(item, item_path);
            // Gives the index of the first character that is not a digit 0 or 1, counted from 0.
            // An empty content has none and is accepted as 0 bits.
            const size_t bad = ram.content->find_first_not_of("01");
            if (bad != std::string::npos)
                fail(item_path, "a content holds only '0' and '1' (character " +
                                    std::to_string(bad) + " is not)");
        }
        else if (member.first == "slices")
            parse_ram_slices(item, item_path);
    }
    // Called after the loop, when the content and the slices are both known. The check needs to
    // have seen both, whichever came first.
    check_ram_slices(path);
}

// The slices of a RAM with a content fill their logical memory from it: the
// memory (logical width x depth) is made in full, each address of a slice is
// read from the content, so a slice may hold no more addresses than the content
// has bits and its addresses and bit lie inside its memory. The memories
// together hold no more bits than the contents of the design, checked when the
// atoms have been read.
void DESIGN_READER::check_ram_slices(const JSON_PATH &path)
{
    const RAM_ITEMS &ram = m_atom.ram;
    // Without a content nothing is filled, so the sizes in the slices are not compared with
    // anything.
    if (!ram.content)
        return;
    const uint64_t content_bits = ram.content->size();
    // Adds up over all atoms. on_stream_end compares the sum with the largest memory.
    m_content_bits += content_bits;
    const JSON_PATH slices_path(path, "slices");
    for (size_t i = 0; i < ram.slices.size(); ++i)
    {
        const RAM_SLICE_ITEMS &slice = ram.slices[i];
        // A slice without a logical name belongs to no memory, so it has nothing to fit into.
        if (!slice.logical_name)
            continue;
        const JSON_PATH slice_path(slices_path, i);
        // Computed in 64 bits: addresses 0 to 4294967295 are 4294967296 of them, which would wrap
        // to 0 in 32 bits and pass. A slice whose first address is above its last covers no
        // address, and the two checks on addresses skip it.
        if (slice.first_address <= slice.last_address &&
            uint64_t{slice.last_address} - slice.first_address + 1 > content_bits)
            fail(JSON_PATH(slice_path, "last_address"),
                 "a slice of addresses " + std::to_string(slice.first_address) + " to " +
                     std::to_string(slice.last_address) + " is longer than the content (" +
                     std::to_string(content_bits) + " bits)");
        // A depth of 1024 has the addresses 0 to 1023. The first address needs no check of its
        // own, as it is not above the last one.
        if (slice.first_address <= slice.last_address && slice.last_address >= slice.logical_depth)
            fail(JSON_PATH(slice_path, "last_address"),
                 "address " + std::to_string(slice.last_address) +
                     " is outside the logical memory (depth " +
                     std::to_string(slice.logical_depth) + ")");
        if (slice.bit_number >= slice.logical_width)
            fail(JSON_PATH(slice_path, "bit_number"),
                 "bit " + std::to_string(slice.bit_number) +
                     " is outside the logical memory (width " +
                     std::to_string(slice.logical_width) + ")");
        const auto size = std::make_pair(slice.logical_width, slice.logical_depth);
        // emplace keeps the size of the first slice that named this memory, and the comparison
        // holds the later ones to it. The earlier slice may belong to another atom.
        const auto known = m_logical_memories.emplace(*slice.logical_name, size).first;
        if (known->second != size)
            fail(JSON_PATH(slice_path, "logical_width"),
                 "logical memory " + quote_text(*slice.logical_name) + " is " +
                     std::to_string(known->second.first) + " x " +
                     std::to_string(known->second.second) + " in an earlier slice");
        // Only the largest memory is remembered, together with its path as text, because this
        // atom's JSON element is gone when the comparison is made. The product is formed in 64
        // bits, as 65536 x 65536 would already overflow 32.
        if (m_largest_memory_bits < uint64_t{slice.logical_width} * slice.logical_depth)
        {
            m_largest_memory_bits = uint64_t{slice.logical_width} * slice.logical_depth;
            m_largest_memory_path = JSON_PATH(slice_path, "logical_depth").text();
        }
    }
}

void DESIGN_READER::parse_ram_slices(const JSON &value, const JSON_PATH &path)
{
    RAM_ITEMS &ram = m_atom.ram;
    const JSON::array_t &slices = array_of(value, path);
    for (size_t i = 0; i < slices.size(); ++i)
    {
        const JSON_PATH slice_path(path, i);
        const JSON::object_t &object = object_of(slices[i], slice_path);
        check_members(object, slice_path,
                      {"port", "index", "logical_name", "logical_width", "logical_depth",
                       "first_address", "last_address", "bit_number", "init_file"});
        // A fresh record for each slice, so no value carries over from the slice before.
        RAM_SLICE_ITEMS slice;
        slice.port = int_of<int>(need(object, slice_path, "port"), JSON_PATH(slice_path, "port"));
        for (const auto &member : object)
        {
            const JSON_PATH item_path(slice_path, member.first);
            const JSON &item = member.second;
            if (member.first == "index")
                slice.index = int_of<int>(item, item_path);
            else if (member.first == "logical_name")
                slice.logical_name = &text_of(item, item_path);
            else if (member.first == "logical_width")
            {
                slice.logical_width = int_of<uint32_t>(item, item_path);
                if (slice.logical_width > MAX_RAM_WIDTH)
                    fail(item_path, "a width of " + std::to_string(slice.logical_width) +
                                        " is out of range " + range_text(0, MAX_RAM_WIDTH));
            }
            else if (member.first == "logical_depth")
                slice.logical_depth = int_of<uint32_t>(item, item_path);
            else if (member.first == "first_address")
                slice.first_address = int_of<uint32_t>(item, item_path);
            else if (member.first == "last_address")
                slice.last_address = int_of<uint32_t>(item, item_path);
            else if (member.first == "bit_number")
                slice.bit_number = int_of<uint32_t>(item, item_path);
            else if (member.first == "init_file")
                slice.init_file = &text_of(item, item_path);
        }
        ram.slices.push_back(slice);
    }
    // The repeats are looked for after the loop, since a slice without an index has index 0 and
    // may meet another one that says so.
    const size_t duplicate = first_duplicate_term(ram.slices);
    if (duplicate < ram.slices.size())
        fail(JSON_PATH(path, duplicate),
             "duplicate slice (port " + std::to_string(ram.slices[duplicate].port) + ", index " +
                 std::to_string(ram.slices[duplicate].index) + ")");
}

void DESIGN_READER::parse_attributes(const JSON &value, const JSON_PATH &path)
{
    // Ties the names in the document to the kinds of the host. The same eight names stand in
    // check_members below, and the two lists have to agree.
    static const std::pair<const char *, HOST_ATTR_KIND_ENUM> s_kinds[] = {
        {"bool", HOST_ATTR_BOOL},
        {"enum", HOST_ATTR_ENUM},
        {"int", HOST_ATTR_INT},
        {"uint", HOST_ATTR_UINT},
        {"string", HOST_ATTR_STRING},
        {"time", HOST_ATTR_TIME},
        {"indexed_int", HOST_ATTR_INDEXED_INT},
        {"bit_vector", HOST_ATTR_BIT_VECTOR},
    };
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path,
                  {"bool", "enum", "int", "uint", "string", "time", "indexed_int", "bit_vector"});
    // Goes through the kinds in the order of this table. The same attribute number may occur under
    // several kinds, as the kind is part of what names an attribute.
    for (const auto &kind : s_kinds)
    {
        const JSON *map = find(object, kind.first);
        if (!map)
            continue;
        const JSON_PATH map_path(path, kind.first);
        for (const auto &entry : object_of(*map, map_path))
        {
            const JSON_PATH entry_path(map_path, entry.first);
            ATTRIBUTE_ITEMS attribute;
            attribute.kind = kind.second;
            attribute.attribute = key_number(entry.first, entry_path);
            switch (kind.second)
            {
            // Switches are stored as the numbers 1 and 0 in the same field that holds the other
            // plain numbers.
            case HOST_ATTR_BOOL:
                attribute.value.number = bool_of(entry.second, entry_path) ? 1 : 0;
                break;
            case HOST_ATTR_ENUM:
            case HOST_ATTR_INT:
                attribute.value.number = int_of<int>(entry.second, entry_path);
                break;
            // Read as an unsigned number of 32 bits, so values above 2147483647 are accepted here
            // but not for the int and enum kinds.
            case HOST_ATTR_UINT:
                attribute.value.number = int_of<uint32_t>(entry.second, entry_path);
                break;
            case HOST_ATTR_STRING:
                attribute.value.text = text_of(entry.second, entry_path);
                break;
            case HOST_ATTR_TIME:
                attribute.value.number = int_of<int64_t>(entry.second, entry_path);
                break;
            case HOST_ATTR_INDEXED_INT:
            {
                // The entries are held to the range of int first and then widened for the common
                // list. A bit vector below takes 64-bit numbers directly.
                const std::vector<int> numbers = int_list_of<int>(entry.second, entry_path);
                attribute.value.numbers.assign(numbers.begin(), numbers.end());
                break;
            }
            case HOST_ATTR_BIT_VECTOR:
                attribute.value.numbers = int_list_of<int64_t>(entry.second, entry_path);
                break;
            // No entry of the table has this value. The case is there so that the switch names
            // each value of the enumeration.
            case HOST_ATTR_KIND_COUNT:
                break;
            }
            m_atom.attributes.push_back(std::move(attribute));
        }
    }
}

void DESIGN_READER::parse_inputs(const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &inputs = array_of(value, path);
    m_atom.inputs.reserve(inputs.size());
    for (size_t i = 0; i < inputs.size(); ++i)
    {
        const JSON_PATH term_path(path, i);
        const JSON::object_t &object = object_of(inputs[i], term_path);
        check_members(object, term_path,
                      {"port", "index", "tie", "logical_tie", "inverted", "global", "usages"});
        INPUT_ITEMS term;
        // The port is the one required member, so it is read ahead of the loop, which skips over
        // it later without a branch.
        term.port = int_of<int>(need(object, term_path, "port"), JSON_PATH(term_path, "port"));
        for (const auto &member : object)
        {
            const JSON_PATH item_path(term_path, member.first);
            if (member.first == "index")
                term.index = int_of<int>(member.second, item_path);
            else if (member.first == "tie")
                term.tie = tie_of(member.second, item_path);
            else if (member.first == "logical_tie")
                term.logical_tie = tie_of(member.second, item_path);
            else if (member.first == "inverted")
                term.inverted = bool_of(member.second, item_path);
            else if (member.first == "global")
            {
                // The global-signal tables keep one flag per kind of network.
                term.global = int_of<int>(member.second, item_path);
                if (*term.global < 0 || *term.global > MAX_GLOBAL_TYPE)
                    fail(item_path, "a global type of " + std::to_string(*term.global) +
                                        " is out of range " + range_text(0, MAX_GLOBAL_TYPE));
            }
            else if (member.first == "usages")
                term.usages = int_list_of<int>(member.second, item_path);
        }
        m_atom.inputs.push_back(std::move(term));
    }
    // The term list is tested as a whole, because the index may be left out: {"port": 3} and
    // {"port": 3, "index": 0} are the same term.
    const size_t duplicate = first_duplicate_term(m_atom.inputs);
    if (duplicate < m_atom.inputs.size())
        fail(JSON_PATH(path, duplicate),
             "duplicate input term (port " + std::to_string(m_atom.inputs[duplicate].port) +
                 ", index " + std::to_string(m_atom.inputs[duplicate].index) + ")");
}

void DESIGN_READER::parse_outputs(const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &outputs = array_of(value, path);
    m_atom.outputs.reserve(outputs.size());
    // Lives across the whole loop, as the limit of one preferred term holds for the atom and not
    // for a single output.
    bool preferred_seen = false;
    for (size_t i = 0; i < outputs.size(); ++i)
    {
        const JSON_PATH term_path(path, i);
        const JSON::object_t &object = object_of(outputs[i], term_path);
        check_members(object, term_path,
                      {"port", "index", "registered", "global", "name", "literal_index",
                       "port_name", "usages", "preferred"});
        OUTPUT_ITEMS term;
        term.port = int_of<int>(need(object, term_path, "port"), JSON_PATH(term_path, "port"));
        for (const auto &member : object)
        {
            const JSON_PATH item_path(term_path, member.first);
            if (member.first == "index")
                term.index = int_of<int>(member.second, item_path);
            else if (member.first == "registered")
                term.registered = bool_of(member.second, item_path);
            else if (member.first == "global")
                term.global = bool_of(member.second, item_path);
            else if (member.first == "name")
                term.name = &text_of(member.second, item_path);
            else if (member.first == "literal_index")
                term.literal_index = int_of<int>(member.second, item_path);
            else if (member.first == "port_name")
                term.port_name = &text_of(member.second, item_path);
            else if (member.first == "usages")
                term.usages = int_list_of<int>(member.second, item_path);
            else if (member.first == "preferred")
            {
                term.preferred = bool_of(member.second, item_path);
                // Several terms may say "preferred": false. Only a second true is refused, since
                // the node keeps one preferred term.
                if (term.preferred && preferred_seen)
                    fail(item_path, "a second preferred output term");
                preferred_seen = preferred_seen || term.preferred;
            }
        }
        m_atom.outputs.push_back(std::move(term));
    }
    const size_t duplicate = first_duplicate_term(m_atom.outputs);
    if (duplicate < m_atom.outputs.size())
        fail(JSON_PATH(path, duplicate),
             "duplicate output term (port " + std::to_string(m_atom.outputs[duplicate].port) +
                 ", index " + std::to_string(m_atom.outputs[duplicate].index) + ")");
}

void DESIGN_READER::build_atom()
{
    // Moves the checked record into the model. The optional values are passed on only when the
    // document gave them, so the node's own defaults stay for the rest.
    CDB_ATOM_NODE &node = m_builder.atom(m_atom.id, m_atom.type);
    for (CDB_ATOM_KIND_ENUM kind : m_atom.kinds)
        node.set_kind(kind);
    // The name is entered in the name manager and the node gets the result, so the text in the
    // JSON element may go away afterwards.
    if (m_atom.name)
        node.set_instance_name(HDB_NAME_MGR::intern(*m_atom.name));
    if (m_atom.location)
        node.set_location_index(*m_atom.location);
    if (m_atom.location_element)
        node.set_location_element(*m_atom.location_element);
    if (m_atom.lab)
        node.set_lab_location(*m_atom.lab);
    if (m_atom.element_type)
        node.set_element_type(*m_atom.element_type);
    if (m_atom.lcell_mode)
        node.set_lcell_mode(*m_atom.lcell_mode);
    if (m_atom.register_mode)
        node.set_lcell_register_mode(*m_atom.register_mode);
    for (const auto &bit : m_atom.bits)
        node.set_bit(bit.first, bit.second);
    // The values are moved out of the record, which is why the loop variable is not const. m_atom
    // is cleared before it is filled again.
    for (ATTRIBUTE_ITEMS &attribute : m_atom.attributes)
        node.set_attribute(attribute.kind, attribute.attribute, std::move(attribute.value));
    for (const auto &fact : m_atom.facts)
        node.set_fact(*fact.first, fact.second);
    for (const INPUT_ITEMS &term : m_atom.inputs)
    {
        // An index of 0 is used for a term that gave none. Repeated terms were refused while
        // parsing, so this adds a new one each time.
        CDB_ATOM_ITERM *iterm = node.add_iterm(term.port, term.index);
        if (term.tie != CDB_ATOM_ITERM::TIE_NONE)
            iterm->set_tie(term.tie);
        if (term.logical_tie != CDB_ATOM_ITERM::TIE_NONE)
            iterm->set_logical_tie(term.logical_tie);
        if (term.inverted)
            iterm->set_inverted(true);
        if (term.global)
            iterm->set_global(*term.global);
        for (int usage : term.usages)
            iterm->add_usage(usage);
    }
    for (const OUTPUT_ITEMS &term : m_atom.outputs)
    {
        CDB_ATOM_OTERM *oterm = node.add_oterm(term.port, term.index);
        if (term.registered)
            oterm->set_registered(true);
        if (term.global)
            oterm->set_global(true);
        if (term.name)
            oterm->set_instance_name(HDB_NAME_MGR::intern(*term.name));
        if (term.literal_index)
            oterm->set_literal_index(*term.literal_index);
        if (term.port_name)
            oterm->set_wysiwyg_port_name(*term.port_name);
        for (int usage : term.usages)
            oterm->add_usage(usage);
        // Done with the term just added. The preferred output is a property of the node, so it
        // needs the pointer to the finished term.
        if (term.preferred)
            node.set_prf_oterm(oterm);
    }
    // For an atom without a ram object no RAM record is made.
    if (!m_atom.ram.present)
        return;
    const RAM_ITEMS &given = m_atom.ram;
    HOST_RAM_ATOM &ram = m_builder.ram(m_atom.id);
    ram.ports[CDB_RAM_PORT_A] = given.ports[CDB_RAM_PORT_A];
    ram.ports[CDB_RAM_PORT_B] = given.ports[CDB_RAM_PORT_B];
    ram.block_type = given.block_type;
    ram.target_block_type = given.target_block_type;
    ram.content_view = given.content_view;
    // A missing content differs from an empty one, which is passed on as a content of 0 bits.
    if (given.content)
        m_builder.ram_content(m_atom.id, *given.content);
    for (const RAM_SLICE_ITEMS &slice : given.slices)
    {
        CDB_RAM_SLICE_INFO &info = m_builder.ram_slice(m_atom.id, slice.port, slice.index);
        if (slice.logical_name)
            info.set_logical_name(HDB_NAME_MGR::intern(*slice.logical_name));
        // The sizes and addresses are set in any case. For a slice that did not give them they are
        // 0.
        info.set_logical_size(slice.logical_width, slice.logical_depth);
        info.set_address_range(slice.first_address, slice.last_address);
        info.set_bit_number(slice.bit_number);
        if (slice.init_file)
            info.set_init_file_name(*slice.init_file);
    }
}

TERM_REF DESIGN_READER::term_ref_of(const JSON &value, const JSON_PATH &path) const
{
    const JSON::array_t &items = array_of(value, path);
    // The length is tested before the items are read, so the three indexes below exist. The
    // wording takes care of the singular.
    if (items.size() != 3)
        fail(path, "expected [atom id, port, index], found " + std::to_string(items.size()) +
                       (items.size() == 1 ? " element" : " elements"));
    TERM_REF term;
    term.atom = int_of<uint32_t>(items[0], JSON_PATH(path, size_t{0}));
    term.port = int_of<int>(items[1], JSON_PATH(path, size_t{1}));
    term.index = int_of<int>(items[2], JSON_PATH(path, size_t{2}));
    return term;
}

void DESIGN_READER::apply_connection(const CONNECTION_ITEMS &connection)
{
    // The position kept with the connection gives its path, whether it is applied as it is read or
    // after waiting.
    const JSON_PATH path(m_connections_path, connection.position);
    const JSON_PATH from_path(path, "from");
    const JSON_PATH to_path(path, "to");
    const CDB_ATOM_NETLIST &netlist = m_builder.netlist();
    // Both atoms are looked up here, so that the error names the number inside "from" or "to"
    // instead of the connection as a whole.
    if (!netlist.find_atom(connection.from.atom))
        fail(JSON_PATH(from_path, size_t{0}),
             "no atom with id " + std::to_string(connection.from.atom));
    const CDB_ATOM_NODE *sink = netlist.find_atom(connection.to.atom);
    if (!sink)
        fail(JSON_PATH(to_path, size_t{0}),
             "no atom with id " + std::to_string(connection.to.atom));
    // The term may be missing, since an atom need not list an input that is only connected. In
    // that case there is no source yet and the connection goes to the builder.
    const CDB_ATOM_ITERM *existing =
        sink->get_input_term_by_type(connection.to.port, connection.to.index);
    // An input has one source. An output may be the source of many inputs, so there is no such
    // test on the other side.
    if (existing && existing->get_source())
        fail(to_path, "input term (port " + std::to_string(connection.to.port) + ", index " +
                          std::to_string(connection.to.index) + ") of atom " +
                          std::to_string(connection.to.atom) + " already has a source");
    m_builder.connect(connection.from.atom, connection.from.port, connection.from.index,
                      connection.to.atom, connection.to.port, connection.to.index);
}

void DESIGN_READER::apply_pending_connections()
{
    // Applied in the order of the text, so of two connections to the same input the later one is
    // reported.
    for (const CONNECTION_ITEMS &connection : m_pending_connections)
        apply_connection(connection);
    m_pending_connections.clear();
    // clear() keeps the storage. The list can be as long as the netlist and is not needed again,
    // so its memory is given back here.
    m_pending_connections.shrink_to_fit();
}

// ---- entry points -------------------------------------------------------------------

void load_design_text(const std::string &text, const std::string &file_label,
                      DESIGN_BUILDER &builder)
{
    // The label is used in messages only: a syntax error is placed in the text itself. The reader
    // refers to the label and does not outlive this call.
    DESIGN_READER reader(file_label, builder);
    reader.load_text(text);
}

// The file is parsed as it is read, so a large design is never held as text.
void load_design_file(const std::string &path, DESIGN_BUILDER &builder)
{
    // Binary mode leaves the bytes unchanged, so the positions the parser counts agree with those
    // counted when the file is read again.
    std::ifstream input(path, std::ios::binary);
    // errno still holds the reason of the failed open, as nothing else is called in between.
    if (!input.is_open())
        throw DESIGN_LOAD_ERROR(path, std::string("cannot open the file: ") + std::strerror(errno));
    // Opening a directory for reading can succeed on POSIX systems, and only the reading fails.
    // The test gives that case its usual message instead of a complaint about the syntax. If stat
    // itself fails, the loading goes on.
    struct stat info;
    if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        throw DESIGN_LOAD_ERROR(path,
                                std::string("cannot read the file: ") + std::strerror(EISDIR));
    // The builder is told the name before the parsing starts, so it has it even when the document
    // turns out to be wrong.
    builder.file_read(path);
    DESIGN_READER reader(path, builder);
    reader.load_file(input);
    // A read error can also show up when the parser looks for the end of the text after a complete
    // document. The load is then reported as failed although everything parsed.
    if (input.bad())
        throw DESIGN_LOAD_ERROR(path, "cannot read the file: input error");
}
