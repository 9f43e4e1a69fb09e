// Hierarchy name database: instance names (interned, with stable ids),
// assignments (options) held by names and by settings sections, and the
// compile action point.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

typedef int ACF_VARIABLE_TYPE_ENUM;
typedef int ACF_ENUM_VALUE_ENUM;
constexpr ACF_ENUM_VALUE_ENUM ACF_ENUM_VALUE_OFF = 3;

class CDB_DB_ENTRIES;

class HDB_ASSIGNMENT
{
public:
    bool test_flag(int flag) const { return (m_flags >> flag) & 1u; }
    void set_flag(int flag) { m_flags |= 1u << flag; }

private:
    uint32_t m_flags = 0;
};

// One assignment value; the typed kinds below add their own get_value.
class HDB_OPTION
{
public:
    explicit HDB_OPTION(std::string value_text) : m_value_text(std::move(value_text)) {}
    virtual ~HDB_OPTION() = default;
    const std::string &get_value_str() const { return m_value_text; }
    HDB_ASSIGNMENT *get_assignment() { return &m_assignment; }
    const HDB_ASSIGNMENT *get_assignment() const { return &m_assignment; }

private:
    std::string m_value_text;
    HDB_ASSIGNMENT m_assignment;
};

// Anything that holds options: an instance name or a settings section.
class HDB_OPTION_INTERFACE
{
public:
    virtual ~HDB_OPTION_INTERFACE() = default;
    HDB_OPTION *get_option(ACF_VARIABLE_TYPE_ENUM variable) const;
    // Host side: the interface owns the option.
    void set_option(ACF_VARIABLE_TYPE_ENUM variable, std::unique_ptr<HDB_OPTION> option);
    typedef std::map<ACF_VARIABLE_TYPE_ENUM, std::unique_ptr<HDB_OPTION>> OPTION_MAP;
    const OPTION_MAP &get_options() const;

private:
    // Made with the first option: most instance names hold none.
    std::unique_ptr<OPTION_MAP> m_options;
};

class HDB_BOOL_OPTION : public HDB_OPTION
{
public:
    explicit HDB_BOOL_OPTION(bool value) : HDB_OPTION(value ? "On" : "Off"), m_value(value) {}
    bool get_value() const { return m_value; }
    static const HDB_BOOL_OPTION *get_bool_option(const HDB_OPTION_INTERFACE *options,
                                                  ACF_VARIABLE_TYPE_ENUM variable);

private:
    bool m_value;
};

class HDB_INT_OPTION : public HDB_OPTION
{
public:
    explicit HDB_INT_OPTION(int value) : HDB_OPTION(std::to_string(value)), m_value(value) {}
    int get_value() const { return m_value; }
    static const HDB_INT_OPTION *get_int_option(const HDB_OPTION_INTERFACE *options,
                                                ACF_VARIABLE_TYPE_ENUM variable);

private:
    int m_value;
};

class HDB_ENUM_OPTION : public HDB_OPTION
{
public:
    HDB_ENUM_OPTION(ACF_ENUM_VALUE_ENUM value, std::string text)
        : HDB_OPTION(std::move(text)), m_value(value)
    {
    }
    ACF_ENUM_VALUE_ENUM get_value() const { return m_value; }
    static const HDB_ENUM_OPTION *get_enum_option(const HDB_OPTION_INTERFACE *options,
                                                  ACF_VARIABLE_TYPE_ENUM variable);

private:
    ACF_ENUM_VALUE_ENUM m_value;
};

class HDB_STRING_OPTION : public HDB_OPTION
{
public:
    explicit HDB_STRING_OPTION(std::string value) : HDB_OPTION(std::move(value)) {}
    const std::string &get_value() const { return get_value_str(); }
    static const HDB_STRING_OPTION *get_string_option(const HDB_OPTION_INTERFACE *options,
                                                      ACF_VARIABLE_TYPE_ENUM variable);
};

// A location assignment (the text of the location), held by an instance
// name under the reserved key VARIABLE of its options.
class HDB_LOCATION_OPTION : public HDB_OPTION
{
public:
    static constexpr ACF_VARIABLE_TYPE_ENUM VARIABLE = -1;
    explicit HDB_LOCATION_OPTION(std::string location) : HDB_OPTION(std::move(location)) {}
    // The name's location assignment, or null (also for no name).
    static const HDB_LOCATION_OPTION *get_option(const HDB_OPTION_INTERFACE *name);
};

enum HDB_HPATH_FORMAT_TYPE
{
    HDB_HPATH_FORMAT_SHORT = 0,
    HDB_HPATH_FORMAT_FULL = 1,
};

// A hierarchical instance name, e.g. "top|sub|reg". The short path is the
// name as written. The full hierarchy path is the same text unless the design
// gives a longer form (with entity names, say); format 1 of get_short_hpath
// writes that full path, format 0 the short path.
class HDB_INSTANCE_NAME : public HDB_OPTION_INTERFACE
{
public:
    HDB_INSTANCE_NAME(uint32_t id, std::string path) : m_path(std::move(path)), m_id(id) {}
    uint32_t get_id() const { return m_id; }
    const std::string &get_short_hpath() const { return m_path; }
    void get_short_hpath(std::string &out, HDB_HPATH_FORMAT_TYPE format) const;
    const std::string &get_hierarchy_path() const
    {
        return m_full_path && !m_full_path->empty() ? *m_full_path : m_path;
    }
    // Host side: the full hierarchy path, when it differs from the short one.
    void set_hierarchy_path(const std::string &full_path);
    bool is_from_encrypted_file() const { return m_encrypted_file; }
    bool is_from_encrypted_dunmere_ip() const { return m_encrypted_ip; }
    void set_encrypted(bool from_file, bool from_ip)
    {
        m_encrypted_file = from_file;
        m_encrypted_ip = from_ip;
    }

private:
    std::string m_path;
    std::unique_ptr<std::string> m_full_path; // only when the design gives one
    uint32_t m_id;
    bool m_encrypted_file = false;
    bool m_encrypted_ip = false;
};

// Interns instance names: one object per distinct text, ids from 1 in order
// of first use, stable for the run.
class HDB_NAME_MGR
{
public:
    static uint32_t get_iname_id(const std::string &name);
    // The id of a name object; 0, which no name has, for none.
    static uint32_t get_iname_id(const HDB_INSTANCE_NAME *name);
    static HDB_INSTANCE_NAME *get_iname(uint32_t id);
    // Host side: the name object of a text, made on first use.
    static HDB_INSTANCE_NAME *intern(const std::string &name);
};

// A section of the compile settings; also an option set.
class HDB_SECTION : public HDB_OPTION_INTERFACE
{
public:
    HDB_SECTION(int kind, std::string name) : m_kind(kind), m_name(std::move(name)) {}
    const std::string &get_name() const { return m_name; }
    int get_kind() const { return m_kind; }
    // The first subsection of that kind, or null.
    HDB_SECTION *find_section(int kind) const;
    HDB_SECTION *add_section(int kind, const std::string &name);

private:
    int m_kind;
    std::string m_name;
    std::vector<std::unique_ptr<HDB_SECTION>> m_sections;
};

// The compile action point: leads to the database entries and the chip
// sections, and holds the compile action's own options.
class HDB_CMP_ACTION_PT_INSTANCE : public HDB_OPTION_INTERFACE
{
public:
    explicit HDB_CMP_ACTION_PT_INSTANCE(CDB_DB_ENTRIES *entries) : m_db_entries(entries) {}
    CDB_DB_ENTRIES *get_db_entries() const { return m_db_entries; }
    // The option section of the chip of that name, or null.
    HDB_SECTION *find_chip(const std::string &chip_name) const;
    HDB_SECTION *add_chip(const std::string &chip_name);

private:
    CDB_DB_ENTRIES *m_db_entries;
    std::vector<std::unique_ptr<HDB_SECTION>> m_chips;
};
