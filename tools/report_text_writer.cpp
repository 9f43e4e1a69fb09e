// Renders a report tree as readable text: one block per folder heading and
// per panel. Every column is measured first and padded after, so the rules
// of a grid always match its widest cell.
#include "tools/report_text_writer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "collector/rpt_format.h"
#include "host/rdb.h"

static const size_t MAX_CHART_BAR = 50;
static const char *const FOLDER_PATH_SEPARATOR = " / ";
static const char *const EMPTY_REPORT_TEXT = "No report panels.\n";
static const char *const TOP_LEVEL_HEADING = "(top level)";

// ---- readable texts ---------------------------------------------------------

size_t text_display_width(const std::string &readable)
{
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a code point counts as
    // one column however many bytes it has: C3 A9 gives 1.
    size_t width = 0;
    for (char c : readable)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++width;
    return width;
}

// Each line of a header or footer made readable; the line breaks stay.
static void append_free_text(std::string &out, const std::string &text)
{
    // A text with n line breaks gives n + 1 lines, so a text that ends in a break gets an empty
    // line after it.
    size_t start = 0;
    while (true)
    {
        const size_t end = text.find('\n', start);
        out += readable_text(text.substr(start, end == std::string::npos ? end : end - start));
        out += '\n';
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

// Pads by display width, not by byte count. A text wider than the column comes back uncut, and the
// comparison keeps the unsigned subtraction from wrapping.
static std::string padded(const std::string &text, size_t width, bool right_justified)
{
    const size_t used = text_display_width(text);
    const std::string fill(width > used ? width - used : 0, ' ');
    return right_justified ? fill + text : text + fill;
}

// ---- tables -----------------------------------------------------------------

struct TEXT_CELL
{
    std::string text;
    bool right_justified = false;
};

typedef std::vector<std::vector<TEXT_CELL>> TEXT_GRID;

static TEXT_GRID grid_of_table(const RDB_TABLE_OBJECT &table)
{
    TEXT_GRID grid;
    for (const std::unique_ptr<RDB_ROW> &row : table.get_rows())
    {
        std::vector<TEXT_CELL> cells;
        for (const RDB_TABLE_ELEMENT *element : *row)
        {
            // A null element still gives an empty cell, so that the cells after it keep their
            // columns.
            TEXT_CELL cell;
            if (element)
            {
                // The text is made readable before anything is measured, so the widths are those
                // of the printed form.
                cell.text = readable_text(element->get_string());
                cell.right_justified = element->is_numeric();
            }
            cells.push_back(cell);
        }
        grid.push_back(cells);
    }
    return grid;
}

// Each column gets two dashes more than its width, for the spaces grid_line puts around the text:
// widths 3 and 1 give +-----+---+.
static std::string grid_rule(const std::vector<size_t> &widths)
{
    std::string rule = "+";
    for (size_t width : widths)
        rule += std::string(width + 2, '-') + "+";
    return rule + "\n";
}

static std::string grid_line(const std::vector<TEXT_CELL> &cells, const std::vector<size_t> &widths)
{
    std::string line = "|";
    for (size_t column = 0; column < widths.size(); ++column)
    {
        // Rows may be shorter than the widest one; their missing cells are printed blank, so that
        // the borders still line up.
        const TEXT_CELL empty;
        const TEXT_CELL &cell = column < cells.size() ? cells[column] : empty;
        line += " " + padded(cell.text, widths[column], cell.right_justified) + " |";
    }
    return line + "\n";
}

// Prints the first row as the heading between two rules and the other rows below it. The widths
// come from a full pass over the grid, since a late row can widen a column or add one.
static void append_grid(std::string &out, const TEXT_GRID &grid)
{
    std::vector<size_t> widths;
    for (const std::vector<TEXT_CELL> &cells : grid)
    {
        if (cells.size() > widths.size())
            widths.resize(cells.size(), 0);
        for (size_t column = 0; column < cells.size(); ++column)
            widths[column] = std::max(widths[column], text_display_width(cells[column].text));
    }
    // Holds for a grid without rows as well as for one whose rows have no cells, and so also
    // guards front() below.
    if (widths.empty())
    {
        out += "(empty table)\n";
        return;
    }
    const std::string rule = grid_rule(widths);
    out += rule;
    out += grid_line(grid.front(), widths);
    out += rule;
    // With a heading alone, the rule just written already closes the grid.
    if (grid.size() == 1)
        return;
    for (size_t row = 1; row < grid.size(); ++row)
        out += grid_line(grid[row], widths);
    out += rule;
}

// ---- charts -----------------------------------------------------------------

// The count a bar shows; a cell that holds no number counts as none.
static int64_t bar_count(const RDB_TABLE_ELEMENT *element)
{
    // The cast gives null for a null element as well as for one of another class, so both count as
    // 0; a negative number does too.
    const RDB_TABLE_INT_ELEMENT *number = dynamic_cast<const RDB_TABLE_INT_ELEMENT *>(element);
    if (!number || !number->is_numeric() || number->get_value() < 0)
        return 0;
    return number->get_value();
}

// Up to a largest count of 50, a bar has one mark per unit. Above that, counts are scaled to 50
// and rounded by adding half the divisor: with a largest of 200, a count of 30 gives (1500 + 100)
// / 200 = 8. A count of 1 gives 150 / 200 = 0, which is raised to 1 so that it still shows.
static size_t bar_length(int64_t count, int64_t largest)
{
    if (count <= 0)
        return 0;
    if (largest <= static_cast<int64_t>(MAX_CHART_BAR))
        return static_cast<size_t>(count);
    const int64_t scaled = (count * static_cast<int64_t>(MAX_CHART_BAR) + largest / 2) / largest;
    return static_cast<size_t>(std::max<int64_t>(scaled, 1));
}

// Row 0 holds the headings; each later row has its label in column 0 and its count in column 1.
// The first pass finds the widths and the largest count, which every bar needs before the first
// line can be written.
static void append_chart(std::string &out, const RDB_TABLE_OBJECT &chart)
{
    const TEXT_GRID grid = grid_of_table(chart);
    if (grid.empty())
    {
        out += "(empty chart)\n";
        return;
    }
    auto cell_text = [&grid](size_t row, size_t column) {
        return column < grid[row].size() ? grid[row][column].text : std::string();
    };
    size_t label_width = 0;
    size_t count_width = 0;
    int64_t largest = 0;
    for (size_t row = 0; row < grid.size(); ++row)
    {
        label_width = std::max(label_width, text_display_width(cell_text(row, 0)));
        count_width = std::max(count_width, text_display_width(cell_text(row, 1)));
        // The heading row is left out of the largest count. The grid has one row for each table
        // row, so the same index fits both.
        if (row > 0)
            largest = std::max(largest, bar_count(chart.get_element(static_cast<int>(row), 1)));
    }
    out += padded(cell_text(0, 0), label_width, false) + " | " + cell_text(0, 1) + "\n";
    for (size_t row = 1; row < grid.size(); ++row)
    {
        std::string line = padded(cell_text(row, 0), label_width, false) + " | " +
                           padded(cell_text(row, 1), count_width, true);
        const size_t length =
            bar_length(bar_count(chart.get_element(static_cast<int>(row), 1)), largest);
        if (length > 0)
            line += " " + std::string(length, '#');
        out += line + "\n";
    }
}

// ---- memory contents --------------------------------------------------------

static size_t hex_digits_for(uint64_t value)
{
    // One digit for every four bits, and one for zero: 255 needs 2 digits and 256 needs 3.
    size_t digits = 1;
    while (value >>= 4)
        ++digits;
    return digits;
}

static std::string hex_number(uint64_t value, size_t digits)
{
    static const char hex[] = "0123456789ABCDEF";
    // Filled from the right over zeros, so 10 in three digits is 00A. Digits beyond the given
    // number would be dropped, so the caller must size it for its largest value.
    std::string text(digits, '0');
    for (size_t i = 0; i < digits && value; ++i, value >>= 4)
        text[digits - 1 - i] = hex[value & 0x0F];
    return text;
}

static std::string memory_word(const RDB_MEMORY_OBJECT &memory, uint32_t address)
{
    static const char hex[] = "0123456789ABCDEF";
    const uint32_t width = memory.get_width();
    // Rounds up to whole hex digits: 9 bits take (9 + 3) / 4 = 3 digits. A width of 0 still prints
    // one 0.
    const size_t digits = std::max<size_t>(1, (static_cast<size_t>(width) + 3) / 4);
    std::string word(digits, '0');
    for (size_t digit = 0; digit < digits; ++digit)
    {
        unsigned nibble = 0;
        for (uint32_t bit = 0; bit < 4; ++bit)
        {
            const uint64_t index = static_cast<uint64_t>(digit) * 4 + bit;
            // When the width is no multiple of four, the top digit has bits past it; they stay 0
            // and are not asked for.
            if (index < width && memory.get_value_at(address, static_cast<uint32_t>(index)))
                nibble |= 1u << bit;
        }
        // Digit 0 holds bits 0 to 3 and goes rightmost, so the word reads with its highest bit
        // first.
        word[digits - 1 - digit] = hex[nibble];
    }
    return word;
}

static void append_memory(std::string &out, const RDB_MEMORY_OBJECT &memory)
{
    if (!memory.get_title().empty())
        out += "Title: " + readable_text(memory.get_title()) + "\n";
    const uint32_t depth = memory.get_depth();
    out += "Depth: " + std::to_string(depth) + " words, width: " +
           std::to_string(memory.get_width()) + " bits\n";
    // Must come before depth - 1, which would wrap around for an unsigned 0.
    if (depth == 0)
        return;
    // Sized for the last address, so that all addresses line up: a depth of 256 ends at FF and
    // takes two digits.
    const size_t address_digits = hex_digits_for(depth - 1);
    for (uint32_t address = 0; address < depth; ++address)
        out += hex_number(address, address_digits) + ": " + memory_word(memory, address) + "\n";
}

// ---- objects and folders ----------------------------------------------------

static std::string object_block(const RDB_OBJECT &object)
{
    std::string out = readable_text(object.get_name()) + "\n";
    if (!object.get_header().empty())
        append_free_text(out, object.get_header());
    const int type = object.get_type();
    if (type == RDB_OBJECT_TYPE_TABLE || type == RDB_OBJECT_TYPE_CHART)
    {
        // The type picks chart or grid, and the cast must agree with it; if not, the block has
        // only its name, header and footer.
        const RDB_TABLE_OBJECT *table = dynamic_cast<const RDB_TABLE_OBJECT *>(&object);
        if (table && type == RDB_OBJECT_TYPE_CHART)
            append_chart(out, *table);
        else if (table)
            append_grid(out, grid_of_table(*table));
    }
    else if (const RDB_EMBEDDED_OBJECT *embedded =
                 dynamic_cast<const RDB_EMBEDDED_OBJECT *>(&object))
    {
        out += "File: " + readable_text(embedded->get_info_str()) + "\n";
    }
    else if (const RDB_MEMORY_OBJECT *memory = dynamic_cast<const RDB_MEMORY_OBJECT *>(&object))
    {
        append_memory(out, *memory);
    }
    else
    {
        out += "(report object of kind " + std::to_string(type) + ")\n";
    }
    if (!object.get_footer().empty())
        append_free_text(out, object.get_footer());
    return out;
}

static std::string folder_heading(const std::string &path)
{
    return "== " + (path.empty() ? std::string(TOP_LEVEL_HEADING) : path) + " ==\n";
}

// Appends the folder's heading (unless it has no path) and then its children.
// An object that follows a subfolder gets its folder's heading again, so that
// it never reads as part of the subfolder.
static void collect_folder_blocks(const RDB_FOLDER_OBJECT &folder, const std::string &path,
                                  std::vector<std::string> &blocks, std::string &heading_path)
{
    if (!path.empty())
        blocks.push_back(folder_heading(path));
    // heading_path is shared by the whole recursion and names the folder the next object would
    // seem to belong to.
    heading_path = path;
    for (int index = 0; index < folder.get_number_of_objects(); ++index)
    {
        const RDB_OBJECT *child = folder.get_object(index);
        const RDB_FOLDER_OBJECT *subfolder = dynamic_cast<const RDB_FOLDER_OBJECT *>(child);
        if (subfolder)
        {
            const std::string name = readable_text(child->get_name());
            collect_folder_blocks(*subfolder,
                                  path.empty() ? name : path + FOLDER_PATH_SEPARATOR + name,
                                  blocks, heading_path);
            continue;
        }
        // A subfolder's call leaves its own path, or a deeper one, in heading_path. If A holds x,
        // subfolder B with y, then z, the blocks are A, x, A / B, y, A again, z.
        if (heading_path != path)
        {
            blocks.push_back(folder_heading(path));
            heading_path = path;
        }
        blocks.push_back(object_block(*child));
    }
}

static std::string joined_blocks(const std::vector<std::string> &blocks)
{
    std::string out;
    for (const std::string &block : blocks)
    {
        // Blocks end in a line break of their own, so one more makes a blank line between them,
        // with none before the first.
        if (!out.empty())
            out += "\n";
        out += block;
    }
    return out;
}

std::string report_text(const RDB_FOLDER_OBJECT &root)
{
    std::vector<std::string> blocks;
    std::string heading_path;
    collect_folder_blocks(root, readable_text(root.get_name()), blocks, heading_path);
    // There are no blocks only when the root has neither a name nor children; a named empty folder
    // still prints its heading.
    return blocks.empty() ? std::string(EMPTY_REPORT_TEXT) : joined_blocks(blocks);
}

std::string report_object_text(const RDB_OBJECT &object)
{
    // Folders are sorted out first because object_block does not go down into children.
    const RDB_FOLDER_OBJECT *folder = dynamic_cast<const RDB_FOLDER_OBJECT *>(&object);
    if (folder)
        return report_text(*folder);
    return object_block(object);
}
