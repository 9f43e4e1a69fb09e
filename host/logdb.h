// Fitter log database: entries with a 32-bit kind first, then text fields
// numbered from 0, in the order the Fitter logged them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

typedef uint32_t LOGDB_ENTRY_KIND;
constexpr LOGDB_ENTRY_KIND LOGDB_KIND_IO_RULES_SUMMARY = 5;
constexpr LOGDB_ENTRY_KIND LOGDB_KIND_IO_RULE = 6;
constexpr LOGDB_ENTRY_KIND LOGDB_KIND_IO_RULES_MATRIX = 7;
constexpr LOGDB_ENTRY_KIND LOGDB_KIND_GXB_MERGING = 10;
constexpr LOGDB_ENTRY_KIND LOGDB_KIND_PLL_MIF_MISMATCH = 15;
constexpr LOGDB_ENTRY_KIND LOGDB_KIND_DLL_SUMMARY_ROW = 16;
constexpr LOGDB_ENTRY_KIND LOGDB_KIND_DQS_SUMMARY_ROW = 17;
constexpr LOGDB_ENTRY_KIND LOGDB_KIND_DQ_SUMMARY_ROW = 18;
constexpr LOGDB_ENTRY_KIND LOGDB_KIND_PLL_SUMMARY_TEXT = 19;
constexpr LOGDB_ENTRY_KIND LOGDB_KIND_HSSI_RECONFIG = 20;

class LOGDB_DATABASE_ENTRY
{
public:
    LOGDB_DATABASE_ENTRY(LOGDB_ENTRY_KIND kind, std::vector<std::string> fields)
        : m_kind(kind), m_fields(std::move(fields))
    {
    }
    LOGDB_ENTRY_KIND get_kind() const { return m_kind; }
    int get_number_of_fields() const { return static_cast<int>(m_fields.size()); }
    // Field i from 0; empty when the entry has fewer fields.
    std::string get_field(int index) const;

private:
    LOGDB_ENTRY_KIND m_kind;
    std::vector<std::string> m_fields;
};

class LOGDB_DATABASE
{
public:
    // Loads the database; loading again has no effect.
    static void load_database();
    // The database, or null when it cannot be opened.
    static LOGDB_DATABASE *get_database();
    int get_number_of_entries() const { return static_cast<int>(m_entries.size()); }
    const LOGDB_DATABASE_ENTRY *get_entry(int index) const;

    // Host side.
    void add_entry(LOGDB_ENTRY_KIND kind, std::vector<std::string> fields);
    void set_available(bool available) { m_available = available; }
    bool is_available() const { return m_available; }
    int get_load_calls() const { return m_load_calls; }

private:
    std::vector<LOGDB_DATABASE_ENTRY> m_entries;
    bool m_available = true;
    bool m_loaded = false;
    int m_load_calls = 0;
};
