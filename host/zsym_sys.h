// The symbol library: texts interned once per namespace, each symbol known
// by a number. Namespaces are themselves symbols of the root namespace,
// named by the debug text of their enumeration value. The atom definition
// catalogue names its parameters by symbols of namespace 6 and finds atom
// definitions by symbols of namespace 9.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>

typedef int ZSYM_NAMESPACE_ENUM;

constexpr ZSYM_NAMESPACE_ENUM ZSYM_NAMESPACE_ATOM_PARAMETER = 6;
constexpr ZSYM_NAMESPACE_ENUM ZSYM_NAMESPACE_ATOM_TYPE = 9;

class ZSYM
{
public:
    // The null symbol.
    ZSYM() = default;

    // The symbol of the text in the namespace, interned on first use; the
    // empty text is the null symbol.
    static ZSYM get(ZSYM_NAMESPACE_ENUM name_space, const std::string &text);
    // The symbol of the namespace named by the text.
    static ZSYM use_namespace(const std::string &text);

    // The text; empty for the null symbol.
    const char *cname() const;
    // The number, from 1; 0 for the null symbol.
    uint32_t id() const { return m_id; }
    bool is_null() const { return m_id == 0; }
    // The symbol of its namespace; null for the null symbol and for a namespace.
    ZSYM get_namespace() const;
    // The namespace's text, "::" and the text ("atom_parameter::pma_mode");
    // a namespace's full name is its text.
    std::string get_full_name() const;

    bool operator==(const ZSYM &other) const { return m_id == other.m_id; }
    bool operator!=(const ZSYM &other) const { return m_id != other.m_id; }

    // Host side: the symbol of a number (null when no symbol has it), and the
    // symbol of a text without interning it (null when not interned).
    static ZSYM from_id(uint32_t id);
    static ZSYM find(ZSYM_NAMESPACE_ENUM name_space, const std::string &text);

private:
    explicit ZSYM(uint32_t id) : m_id(id) {}
    uint32_t m_id = 0;
};

// The debug text of a namespace enumeration value: 6 "atom_parameter",
// 9 "atom_type", any other "namespace_<value>".
std::string zsym_get_debug_string(ZSYM_NAMESPACE_ENUM value);

// The interned texts (the host model keeps one table): symbol k is entry
// k - 1, with the number of its namespace's symbol (0 for a namespace).
struct HOST_SYMBOL_TABLE
{
    struct ENTRY
    {
        std::string text;
        uint32_t name_space = 0;
    };
    std::deque<ENTRY> entries;
    std::map<std::pair<uint32_t, std::string>, uint32_t> by_text;
};
