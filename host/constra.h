// Device database storage: the named texts the device database keeps for a
// part, each filed under a category ("attr_cat_tables" for the transceiver
// attribute tables). The texts come with the design's parts
// (DESIGN_BUILDER::device_database_table).
#pragma once

#include <istream>
#include <memory>
#include <string>
#include <vector>

typedef int DEV_PART_ENUM;

// One named text of a part's device database.
struct HOST_DEVICE_DATABASE_TABLE
{
    std::string name;
    std::string category;
    std::string text;
};

namespace CONSTRA
{
class PROJECT_STORAGE
{
public:
    explicit PROJECT_STORAGE(const std::vector<HOST_DEVICE_DATABASE_TABLE> *tables)
        : m_tables(tables)
    {
    }

    // The names of the tables of the category, in the order the database
    // lists them; empty when it has none.
    std::vector<std::string> get_table_names(const std::string &category) const;
    // A text input stream over the named table, the caller's; null when the
    // database has no table of that name.
    std::unique_ptr<std::istream> open_table_stream(const std::string &name) const;

private:
    const std::vector<HOST_DEVICE_DATABASE_TABLE> *m_tables; // null: a part without texts
};

// The device database of the part, the caller's; a part without texts (or
// one the design does not know) gives a storage without tables.
std::unique_ptr<PROJECT_STORAGE> load_device_database(DEV_PART_ENUM part);
} // namespace CONSTRA
