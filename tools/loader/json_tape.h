// One JSON value kept flat: an element of a streamed array or the kept part of
// the document. The values sit in one vector of entries and their texts in one
// character arena, so a tape that is cleared and filled again for every element
// allocates nothing once it has grown to the largest element.
//
// The tape is filled like a parser's event stream (begin_object, key, values,
// end_object ...) and read through the views JSON_VALUE, JSON_OBJECT and
// JSON_ARRAY, which are cheap to copy (a tape and an index). The members of an
// object are iterated sorted by key, byte by byte, as a std::map of
// std::string keys iterates them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace design_loader
{
class JSON_TAPE;
class JSON_OBJECT;
class JSON_ARRAY;

enum class JSON_KIND : uint8_t
{
    NUL,
    BOOLEAN,
    INTEGER,    // a negative integer that fits 64 bits signed
    UNSIGNED,   // a non-negative integer that fits 64 bits unsigned
    RAW_NUMBER, // a fraction, an exponent or too large for 64 bits: kept as written
    STRING,
    ARRAY,
    OBJECT,
    KEY, // a member name; the member's value follows it
};

class JSON_VALUE
{
  public:
    using object_t = JSON_OBJECT;
    using array_t = JSON_ARRAY;

    JSON_VALUE() = default;
    JSON_VALUE(const JSON_TAPE *tape, uint32_t index) : m_tape(tape), m_index(index) {}

    JSON_KIND kind() const;
    bool is_null() const { return kind() == JSON_KIND::NUL; }
    bool is_boolean() const { return kind() == JSON_KIND::BOOLEAN; }
    // Signed and unsigned integers alike.
    bool is_number_integer() const
    {
        const JSON_KIND k = kind();
        return k == JSON_KIND::INTEGER || k == JSON_KIND::UNSIGNED;
    }
    bool is_number_unsigned() const { return kind() == JSON_KIND::UNSIGNED; }
    bool is_raw_number() const { return kind() == JSON_KIND::RAW_NUMBER; }
    bool is_string() const { return kind() == JSON_KIND::STRING; }
    bool is_array() const { return kind() == JSON_KIND::ARRAY; }
    bool is_object() const { return kind() == JSON_KIND::OBJECT; }

    bool get_bool() const;
    int64_t get_int64() const;
    uint64_t get_uint64() const;
    // The text of a string.
    std::string_view text() const;
    // A raw number as written.
    std::string_view raw_number_text() const;
    // An integer in decimal (as a serializer writes it).
    std::string integer_text() const;
    JSON_OBJECT object() const;
    JSON_ARRAY array() const;
    // Whether an object has a member of that name.
    bool contains(std::string_view key) const;

    const JSON_TAPE *tape() const { return m_tape; }
    uint32_t index() const { return m_index; }

  private:
    const JSON_TAPE *m_tape = nullptr;
    uint32_t m_index = 0;
};

// A member of an object, shaped like a std::map's value_type.
struct JSON_MEMBER
{
    std::string_view first;
    JSON_VALUE second;
};

class JSON_OBJECT
{
  public:
    class iterator
    {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = JSON_MEMBER;
        using difference_type = std::ptrdiff_t;
        using pointer = const JSON_MEMBER *;
        using reference = const JSON_MEMBER &;

        iterator() = default;
        iterator(const JSON_TAPE *tape, const uint32_t *link) : m_tape(tape), m_link(link) {}
        const JSON_MEMBER &operator*() const
        {
            load();
            return m_member;
        }
        const JSON_MEMBER *operator->() const
        {
            load();
            return &m_member;
        }
        iterator &operator++()
        {
            ++m_link;
            return *this;
        }
        iterator operator++(int)
        {
            iterator before = *this;
            ++m_link;
            return before;
        }
        bool operator==(const iterator &other) const { return m_link == other.m_link; }
        bool operator!=(const iterator &other) const { return m_link != other.m_link; }

      private:
        void load() const;
        const JSON_TAPE *m_tape = nullptr;
        const uint32_t *m_link = nullptr;
        mutable JSON_MEMBER m_member;
    };
    using const_iterator = iterator;

    JSON_OBJECT() = default;
    JSON_OBJECT(const JSON_TAPE *tape, uint32_t index) : m_tape(tape), m_index(index) {}

    size_t size() const;
    bool empty() const { return size() == 0; }
    iterator begin() const;
    iterator end() const;
    iterator find(std::string_view key) const;
    size_t count(std::string_view key) const { return find(key) != end() ? 1 : 0; }
    JSON_VALUE value() const { return JSON_VALUE(m_tape, m_index); }

  private:
    const JSON_TAPE *m_tape = nullptr;
    uint32_t m_index = 0;
};

class JSON_ARRAY
{
  public:
    class iterator
    {
      public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = JSON_VALUE;
        using difference_type = std::ptrdiff_t;
        using pointer = const JSON_VALUE *;
        using reference = JSON_VALUE;

        iterator() = default;
        iterator(const JSON_TAPE *tape, const uint32_t *link) : m_tape(tape), m_link(link) {}
        JSON_VALUE operator*() const { return JSON_VALUE(m_tape, *m_link); }
        iterator &operator++()
        {
            ++m_link;
            return *this;
        }
        iterator operator++(int)
        {
            iterator before = *this;
            ++m_link;
            return before;
        }
        difference_type operator-(const iterator &other) const { return m_link - other.m_link; }
        bool operator==(const iterator &other) const { return m_link == other.m_link; }
        bool operator!=(const iterator &other) const { return m_link != other.m_link; }

      private:
        const JSON_TAPE *m_tape = nullptr;
        const uint32_t *m_link = nullptr;
    };
    using const_iterator = iterator;

    JSON_ARRAY() = default;
    JSON_ARRAY(const JSON_TAPE *tape, uint32_t index) : m_tape(tape), m_index(index) {}

    size_t size() const;
    bool empty() const { return size() == 0; }
    JSON_VALUE operator[](size_t i) const;
    JSON_VALUE front() const { return (*this)[0]; }
    JSON_VALUE back() const { return (*this)[size() - 1]; }
    iterator begin() const;
    iterator end() const;
    JSON_VALUE value() const { return JSON_VALUE(m_tape, m_index); }

  private:
    const JSON_TAPE *m_tape = nullptr;
    uint32_t m_index = 0;
};

// A growable array of plain values that never initialises what it holds:
// the tape writes each new value's fields in place.
template <typename T> class POD_VECTOR
{
  public:
    POD_VECTOR() = default;
    POD_VECTOR(const POD_VECTOR &) = delete;
    POD_VECTOR &operator=(const POD_VECTOR &) = delete;
    ~POD_VECTOR() { std::free(m_data); }

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    T *data() { return m_data; }
    const T *data() const { return m_data; }
    T &operator[](size_t i) { return m_data[i]; }
    const T &operator[](size_t i) const { return m_data[i]; }
    T &back() { return m_data[m_size - 1]; }
    const T &back() const { return m_data[m_size - 1]; }
    void clear() { m_size = 0; }
    void pop_back() { --m_size; }
    // A new last value, its fields left to the caller.
    T &push()
    {
        if (m_size == m_capacity)
            grow(m_size + 1);
        return m_data[m_size++];
    }
    // Grows or shrinks; new values are left unset.
    void resize(size_t size)
    {
        if (size > m_capacity)
            grow(size);
        m_size = size;
    }

  private:
    void grow(size_t needed)
    {
        size_t capacity = m_capacity ? m_capacity * 2 : 64;
        while (capacity < needed)
            capacity *= 2;
        T *data = static_cast<T *>(std::realloc(m_data, capacity * sizeof(T)));
        if (!data)
            throw std::bad_alloc();
        m_data = data;
        m_capacity = capacity;
    }

    T *m_data = nullptr;
    size_t m_size = 0;
    size_t m_capacity = 0;
};

class JSON_TAPE
{
  public:
    JSON_TAPE();
    ~JSON_TAPE();
    JSON_TAPE(const JSON_TAPE &) = delete;
    JSON_TAPE &operator=(const JSON_TAPE &) = delete;

    // Drops the value and keeps the memory.
    void clear();
    bool empty() const { return m_entries.empty(); }
    // The first value put on the tape (the document's root or the element).
    JSON_VALUE root() const { return JSON_VALUE(this, 0); }

    // ---- filling, in document order ----
    // Each returns the new value's index; a container's members or elements
    // follow until its end. A value inside an object follows its key.
    uint32_t null_value() { return put(JSON_KIND::NUL, 0, 0); }
    uint32_t bool_value(bool value) { return put(JSON_KIND::BOOLEAN, 0, value ? 1 : 0); }
    uint32_t int_value(int64_t value)
    {
        return put(JSON_KIND::INTEGER, 0, static_cast<uint64_t>(value));
    }
    uint32_t uint_value(uint64_t value) { return put(JSON_KIND::UNSIGNED, 0, value); }
    uint32_t raw_number(std::string_view text) { return put_text(JSON_KIND::RAW_NUMBER, text); }
    uint32_t string_value(std::string_view text) { return put_text(JSON_KIND::STRING, text); }
    uint32_t begin_object()
    {
        const uint32_t index = put(JSON_KIND::OBJECT, 0, 0);
        open_container(index, true);
        return index;
    }
    // A member name of the innermost open object; false (and nothing put) when
    // the object already has a member of that name.
    bool key(std::string_view name);
    void end_object() { end_container(); }
    uint32_t begin_array()
    {
        const uint32_t index = put(JSON_KIND::ARRAY, 0, 0);
        open_container(index, false);
        return index;
    }
    void end_array() { end_container(); }
    // The entry of the innermost open object's last member name, and the
    // name of such an entry.
    uint32_t last_key_entry() const { return m_open.back().last_key; }
    std::string_view key_text(uint32_t entry) const { return text_at(entry); }
    // Open containers.
    size_t depth() const { return m_open.size(); }

  private:
    friend class JSON_VALUE;
    friend class JSON_OBJECT;
    friend class JSON_ARRAY;

    struct ENTRY
    {
        uint64_t data; // value bits; arena offset of a text; link offset of a container
        uint32_t size; // text length; members or elements of a container
        JSON_KIND kind;
    };
    struct PENDING
    {
        uint64_t prefix; // of a member name
        uint32_t entry;  // a member's key entry or an element
    };
    struct OPEN
    {
        uint32_t entry;
        uint32_t first_pending; // its members' key entries or its elements in m_pending
        uint32_t last_key;      // an object's last key entry
        bool object;
    };
    struct KEY_SET;

    uint32_t put(JSON_KIND kind, uint32_t size, uint64_t data)
    {
        const uint32_t index = static_cast<uint32_t>(m_entries.size());
        ENTRY &entry = m_entries.push();
        entry.data = data;
        entry.size = size;
        entry.kind = kind;
        // An element of an array is linked to it; a member's value is found
        // after its key.
        if (!m_open.empty() && !m_open.back().object)
            m_pending.push().entry = index;
        return index;
    }
    uint32_t put_text(JSON_KIND kind, std::string_view text)
    {
        const size_t offset = m_arena.size();
        if (!text.empty())
        {
            m_arena.resize(offset + text.size());
            std::memcpy(m_arena.data() + offset, text.data(), text.size());
        }
        return put(kind, static_cast<uint32_t>(text.size()), offset);
    }
    void open_container(uint32_t index, bool object)
    {
        OPEN &open = m_open.push();
        open.entry = index;
        open.first_pending = static_cast<uint32_t>(m_pending.size());
        open.last_key = 0;
        open.object = object;
    }
    void end_container();
    std::string_view text_at(uint32_t entry) const
    {
        const ENTRY &e = m_entries[entry];
        return std::string_view(m_arena.data() + e.data, e.size);
    }
    // The first eight bytes of a name, zero-padded, as a big-endian number:
    // names whose prefixes differ compare as their prefixes do.
    static uint64_t prefix_of(std::string_view name)
    {
        unsigned char bytes[8] = {};
        std::memcpy(bytes, name.data(), name.size() < 8 ? name.size() : 8);
        uint64_t prefix = 0;
        for (unsigned char byte : bytes)
            prefix = (prefix << 8) | byte;
        return prefix;
    }

    POD_VECTOR<ENTRY> m_entries;
    POD_VECTOR<char> m_arena;
    POD_VECTOR<uint32_t> m_links;  // members (key entries) and elements of closed containers
    POD_VECTOR<PENDING> m_pending; // those of open containers
    POD_VECTOR<OPEN> m_open;
    // Member names of large open objects, by depth, to find a repeat at once.
    std::vector<std::unique_ptr<KEY_SET>> m_key_sets;
};

// ---- inline accessors ----------------------------------------------------------

inline JSON_KIND JSON_VALUE::kind() const
{
    return m_tape->m_entries[m_index].kind;
}
inline bool JSON_VALUE::get_bool() const
{
    return m_tape->m_entries[m_index].data != 0;
}
inline int64_t JSON_VALUE::get_int64() const
{
    return static_cast<int64_t>(m_tape->m_entries[m_index].data);
}
inline uint64_t JSON_VALUE::get_uint64() const
{
    return m_tape->m_entries[m_index].data;
}
inline std::string_view JSON_VALUE::text() const
{
    return m_tape->text_at(m_index);
}
inline std::string_view JSON_VALUE::raw_number_text() const
{
    return m_tape->text_at(m_index);
}
inline JSON_OBJECT JSON_VALUE::object() const
{
    return JSON_OBJECT(m_tape, m_index);
}
inline JSON_ARRAY JSON_VALUE::array() const
{
    return JSON_ARRAY(m_tape, m_index);
}

inline bool JSON_VALUE::contains(std::string_view key) const
{
    return is_object() && object().count(key) != 0;
}

inline void JSON_OBJECT::iterator::load() const
{
    m_member.first = m_tape->text_at(*m_link);
    m_member.second = JSON_VALUE(m_tape, *m_link + 1);
}
inline size_t JSON_OBJECT::size() const
{
    return m_tape->m_entries[m_index].size;
}
inline JSON_OBJECT::iterator JSON_OBJECT::begin() const
{
    return iterator(m_tape, m_tape->m_links.data() + m_tape->m_entries[m_index].data);
}
inline JSON_OBJECT::iterator JSON_OBJECT::end() const
{
    const JSON_TAPE::ENTRY &e = m_tape->m_entries[m_index];
    return iterator(m_tape, m_tape->m_links.data() + e.data + e.size);
}

inline size_t JSON_ARRAY::size() const
{
    return m_tape->m_entries[m_index].size;
}
inline JSON_VALUE JSON_ARRAY::operator[](size_t i) const
{
    return JSON_VALUE(m_tape, m_tape->m_links[m_tape->m_entries[m_index].data + i]);
}
inline JSON_ARRAY::iterator JSON_ARRAY::begin() const
{
    return iterator(m_tape, m_tape->m_links.data() + m_tape->m_entries[m_index].data);
}
inline JSON_ARRAY::iterator JSON_ARRAY::end() const
{
    const JSON_TAPE::ENTRY &e = m_tape->m_entries[m_index];
    return iterator(m_tape, m_tape->m_links.data() + e.data + e.size);
}
// A member name as one segment of a JSON pointer: "~" and "/" become "~0" and "~1".
std::string json_pointer_escape(std::string_view key);
} // namespace design_loader
