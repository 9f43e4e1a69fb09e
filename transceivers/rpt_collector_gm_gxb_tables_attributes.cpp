// Loads the Glimmox attribute table: a file of the user's, read within
// fixed bounds because it comes from outside the compilation, or the
// texts the device database keeps for the current part.
#include "transceivers/rpt_collector_gm_gxb_tables.h"

#include <filesystem>
#include <fstream>
#include <istream>
#include <memory>
#include <system_error>

#include "collector/rpt_debug.h"
#include "host/cfg.h"
#include "host/constra.h"
#include "host/dev.h"

const char *const GM_ATTRIBUTE_NOT_REPORTED = "<NONE>";
const char *const GM_ATTRIBUTE_OWN_NAME = "<PARAM>";

// Fields 2, 3 and 11 of an entry line.
static constexpr size_t GM_ATTRIBUTE_FIELD_COUNT = 12;
static constexpr size_t GM_ATTRIBUTE_BLOCK_KIND_FIELD = 2;
static constexpr size_t GM_ATTRIBUTE_PARAMETER_FIELD = 3;
static constexpr size_t GM_ATTRIBUTE_DISPLAY_FIELD = 11;

static bool is_trimmed_byte(char byte) { return static_cast<unsigned char>(byte) <= 32; }

std::string trim_whitespace(const std::string &text)
{
    size_t first = 0;
    while (first < text.size() && is_trimmed_byte(text[first]))
        ++first;
    if (first == text.size())
        return std::string();
    size_t last = text.size();
    while (is_trimmed_byte(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

std::vector<std::string> split_string_by_delimiters(const std::string &text,
                                                    const std::string &delimiters,
                                                    bool drop_empty_fields)
{
    std::vector<std::string> fields;
    size_t position = 0;
    for (;;)
    {
        size_t end = text.find_first_of(delimiters, position);
        if (end == std::string::npos)
            end = text.size();
        if (!drop_empty_fields || end > position)
            fields.push_back(text.substr(position, end - position));
        position = end + 1;
        if (position > text.size())
            break;
    }
    return fields;
}

void add_gm_attribute_line(GM_ATTRIBUTE_TABLE &table, const std::string &line)
{
    const std::string trimmed = trim_whitespace(line);
    if (trimmed.empty())
        return;
    std::vector<std::string> fields = split_string_by_delimiters(trimmed, ",", false);
    if (fields.size() < GM_ATTRIBUTE_FIELD_COUNT)
        return;
    // emplace leaves an existing key alone: the first line of a key wins.
    table.emplace(std::make_pair(std::move(fields[GM_ATTRIBUTE_BLOCK_KIND_FIELD]),
                                 std::move(fields[GM_ATTRIBUTE_PARAMETER_FIELD])),
                  std::move(fields[GM_ATTRIBUTE_DISPLAY_FIELD]));
}

// Every line of a device-database text, to the stream's end.
static void read_attribute_lines(std::istream &stream, GM_ATTRIBUTE_TABLE &table)
{
    std::string line;
    while (std::getline(stream, line))
        add_gm_attribute_line(table, line);
}

// The file's lines into the table; false, leaving the table as it was
// given, when the file is not read to its end within the bounds.
static bool read_attribute_file(const std::string &path, GM_ATTRIBUTE_TABLE &table)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
    {
        rpt_debug_message("Attribute table file %s is a directory, not a file: no attribute "
                          "table is read",
                          path.c_str());
        return false;
    }
    std::ifstream file(path, std::ios::in | std::ios::binary);
    if (!file)
        return false;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > GM_ATTRIBUTE_FILE_MAX_BYTES)
    {
        rpt_debug_message("Attribute table file %s is larger than %llu bytes: no attribute "
                          "table is read",
                          path.c_str(), static_cast<unsigned long long>(GM_ATTRIBUTE_FILE_MAX_BYTES));
        return false;
    }

    // Read in blocks, so that neither a file that grows while it is read nor
    // one without line ends holds more than the bounds in memory.
    GM_ATTRIBUTE_TABLE read;
    std::unique_ptr<char[]> block(new char[GM_ATTRIBUTE_LINE_MAX_BYTES]);
    std::string line;
    uint64_t total = 0;
    for (;;)
    {
        file.read(block.get(), static_cast<std::streamsize>(GM_ATTRIBUTE_LINE_MAX_BYTES));
        const size_t count = static_cast<size_t>(file.gcount());
        if (count == 0)
            break;
        total += count;
        if (total > GM_ATTRIBUTE_FILE_MAX_BYTES)
        {
            rpt_debug_message("Attribute table file %s is larger than %llu bytes: no attribute "
                              "table is read",
                              path.c_str(),
                              static_cast<unsigned long long>(GM_ATTRIBUTE_FILE_MAX_BYTES));
            return false;
        }
        for (size_t i = 0; i < count; ++i)
        {
            const char byte = block[i];
            if (byte == '\n')
            {
                add_gm_attribute_line(read, line);
                line.clear();
                continue;
            }
            if (line.size() == GM_ATTRIBUTE_LINE_MAX_BYTES)
            {
                rpt_debug_message("Attribute table file %s has a line longer than %zu bytes: no "
                                  "attribute table is read",
                                  path.c_str(), GM_ATTRIBUTE_LINE_MAX_BYTES);
                return false;
            }
            line.push_back(byte);
        }
    }
    if (file.bad())
        return false;
    add_gm_attribute_line(read, line);
    for (auto &entry : read)
        table.emplace(entry.first, std::move(entry.second));
    return true;
}

// The texts of category "attr_cat_tables" of the current part's device
// database, in the database's order. A design without a current device has
// no such texts.
static void read_device_database_texts(GM_ATTRIBUTE_TABLE &table)
{
    const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    const DEV_BASIC_INFO *basic_info = device ? device->get_basic_info() : nullptr;
    if (!basic_info)
        return;
    const std::unique_ptr<CONSTRA::PROJECT_STORAGE> storage =
        CONSTRA::load_device_database(basic_info->get_part_enum());
    if (!storage)
        return;
    for (const std::string &name : storage->get_table_names("attr_cat_tables"))
    {
        const std::unique_ptr<std::istream> stream = storage->open_table_stream(name);
        if (!stream)
        {
            rpt_debug_message("Attribute table %s of the device database cannot be opened",
                              name.c_str());
            continue;
        }
        read_attribute_lines(*stream, table);
        if (stream->bad())
            rpt_debug_message("Attribute table %s of the device database was not read to its end",
                              name.c_str());
    }
}

GM_ATTRIBUTE_TABLE &load_gm_attribute_table(GM_ATTRIBUTE_TABLE &table)
{
    const std::string path = cfg_get_value("bcm_attr_table_fpath");
    if (!path.empty())
        read_attribute_file(path, table);
    else
        read_device_database_texts(table);
    return table;
}
