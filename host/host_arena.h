// Compact storage for the host model's large netlists: a chunked pool that
// gives objects stable addresses without one allocation each, a slab of
// pointer arrays for the short per-atom term lists, a small sorted set of
// integers that costs one pointer while empty, and a flat sorted map.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

// Objects made in place in chunks that never move; all are destroyed, in the
// order they were made, with the pool. Chunks grow from a few objects (small
// test designs) to a few thousand (large ones).
template <typename T> class HOST_CHUNKED_POOL
{
public:
    HOST_CHUNKED_POOL() = default;
    HOST_CHUNKED_POOL(const HOST_CHUNKED_POOL &) = delete;
    HOST_CHUNKED_POOL &operator=(const HOST_CHUNKED_POOL &) = delete;
    ~HOST_CHUNKED_POOL() { clear(); }

    template <typename... ARGS> T *make(ARGS &&...args)
    {
        if (m_chunks.empty() || m_used == m_chunks.back().capacity)
            add_chunk();
        CHUNK &chunk = m_chunks.back();
        T *slot = chunk.items + m_used;
        new (slot) T(std::forward<ARGS>(args)...);
        ++m_used;
        ++m_size;
        return slot;
    }
    size_t size() const { return m_size; }
    // Room for about count more objects in one chunk (a hint; never shrinks).
    void reserve(size_t count)
    {
        if (count > m_size && (m_chunks.empty() || m_chunks.back().capacity - m_used < count - m_size))
            m_next_capacity = std::max(m_next_capacity, std::min(count - m_size, MAX_RESERVE));
    }
    void clear()
    {
        for (size_t c = 0; c < m_chunks.size(); ++c)
        {
            const size_t used = c + 1 == m_chunks.size() ? m_used : m_chunks[c].capacity;
            for (size_t i = 0; i < used; ++i)
                m_chunks[c].items[i].~T();
            ::operator delete(static_cast<void *>(m_chunks[c].items));
        }
        m_chunks.clear();
        m_used = 0;
        m_size = 0;
        m_next_capacity = FIRST_CHUNK;
    }

private:
    static constexpr size_t FIRST_CHUNK = 8;
    static constexpr size_t MAX_CHUNK = 4096;
    static constexpr size_t MAX_RESERVE = size_t(1) << 20;
    struct CHUNK
    {
        T *items;
        size_t capacity;
    };
    void add_chunk()
    {
        const size_t capacity = m_next_capacity;
        T *items = static_cast<T *>(::operator new(capacity * sizeof(T)));
        try
        {
            m_chunks.push_back(CHUNK{items, capacity});
        }
        catch (...)
        {
            ::operator delete(static_cast<void *>(items));
            throw;
        }
        m_used = 0;
        m_next_capacity = std::min(std::max(capacity * 2, FIRST_CHUNK), MAX_CHUNK);
    }

    std::vector<CHUNK> m_chunks;
    size_t m_used = 0; // objects made in the last chunk
    size_t m_size = 0;
    size_t m_next_capacity = FIRST_CHUNK;
};

// Pointer arrays of power-of-two capacities carved out of large blocks; an
// array given back is kept for the next request of its capacity. Everything
// is freed with the slab.
class HOST_POINTER_SLAB
{
public:
    HOST_POINTER_SLAB() = default;
    HOST_POINTER_SLAB(const HOST_POINTER_SLAB &) = delete;
    HOST_POINTER_SLAB &operator=(const HOST_POINTER_SLAB &) = delete;
    ~HOST_POINTER_SLAB()
    {
        for (void **block : m_blocks)
            ::operator delete(static_cast<void *>(block));
    }

    // An array of 2^size_class pointers.
    void **allocate(unsigned size_class)
    {
        if (size_class < CLASSES && m_free[size_class])
        {
            void **array = m_free[size_class];
            m_free[size_class] = static_cast<void **>(array[0]);
            return array;
        }
        const size_t count = size_t(1) << size_class;
        if (count > BLOCK / 4)
            return new_block(count);
        if (m_block_left < count)
        {
            m_block_next = new_block(BLOCK);
            m_block_left = BLOCK;
        }
        void **array = m_block_next;
        m_block_next += count;
        m_block_left -= count;
        return array;
    }
    void release(void **array, unsigned size_class)
    {
        if (size_class >= CLASSES)
            return; // a large block stays until the slab goes
        array[0] = m_free[size_class];
        m_free[size_class] = array;
    }

private:
    static constexpr size_t BLOCK = 8192; // pointers per block
    static constexpr unsigned CLASSES = 32;
    void **new_block(size_t count)
    {
        void **block = static_cast<void **>(::operator new(count * sizeof(void *)));
        try
        {
            m_blocks.push_back(block);
        }
        catch (...)
        {
            ::operator delete(static_cast<void *>(block));
            throw;
        }
        return block;
    }

    std::vector<void **> m_blocks;
    void **m_block_next = nullptr;
    size_t m_block_left = 0;
    void **m_free[CLASSES] = {};
};

// A list of object pointers in build order, its array in a HOST_POINTER_SLAB:
// two counters and a pointer. Iterates as T *const *.
template <typename T> class HOST_POINTER_LIST
{
public:
    typedef T *const *const_iterator;
    typedef const_iterator iterator;
    typedef T *value_type;

    const_iterator begin() const { return m_items; }
    const_iterator end() const { return m_items + m_size; }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    T *operator[](size_t i) const { return m_items[i]; }
    T *front() const { return m_items[0]; }
    T *back() const { return m_items[m_size - 1]; }

    void push_back(T *item, HOST_POINTER_SLAB &slab)
    {
        if (m_size == (m_items ? (uint32_t(1) << m_size_class) : 0))
        {
            const unsigned size_class = m_items ? m_size_class + 1 : 0;
            T **grown = reinterpret_cast<T **>(slab.allocate(size_class));
            if (m_size)
                std::memcpy(static_cast<void *>(grown), static_cast<const void *>(m_items),
                            m_size * sizeof(T *));
            if (m_items)
                slab.release(reinterpret_cast<void **>(m_items), m_size_class);
            m_items = grown;
            m_size_class = size_class;
        }
        m_items[m_size++] = item;
    }

private:
    T **m_items = nullptr;
    uint32_t m_size = 0;
    uint32_t m_size_class = 0;
};

// A set of integers kept sorted in one heap block (none while empty):
// iterates in ascending order like std::set.
class HOST_SMALL_INT_SET
{
public:
    typedef const int *const_iterator;
    typedef const_iterator iterator;

    HOST_SMALL_INT_SET() = default;
    HOST_SMALL_INT_SET(const HOST_SMALL_INT_SET &other) { *this = other; }
    HOST_SMALL_INT_SET(HOST_SMALL_INT_SET &&other) noexcept : m_block(other.m_block)
    {
        other.m_block = nullptr;
    }
    HOST_SMALL_INT_SET &operator=(const HOST_SMALL_INT_SET &other)
    {
        if (this != &other)
        {
            HOST_SMALL_INT_SET copy;
            for (int value : other)
                copy.insert(value);
            std::swap(m_block, copy.m_block);
        }
        return *this;
    }
    HOST_SMALL_INT_SET &operator=(HOST_SMALL_INT_SET &&other) noexcept
    {
        std::swap(m_block, other.m_block);
        return *this;
    }
    ~HOST_SMALL_INT_SET() { delete[] m_block; }

    const_iterator begin() const { return m_block ? m_block + 2 : nullptr; }
    const_iterator end() const { return m_block ? m_block + 2 + m_block[0] : nullptr; }
    size_t size() const { return m_block ? static_cast<size_t>(m_block[0]) : 0; }
    bool empty() const { return size() == 0; }
    size_t count(int value) const
    {
        const int *first = begin();
        const int *last = end();
        const int *it = std::lower_bound(first, last, value);
        return it != last && *it == value ? 1 : 0;
    }
    bool insert(int value)
    {
        const int *it = std::lower_bound(begin(), end(), value);
        if (it != end() && *it == value)
            return false;
        const size_t at = static_cast<size_t>(it - begin());
        const size_t size = this->size();
        if (!m_block || size == static_cast<size_t>(m_block[1]))
        {
            const size_t capacity = size ? size * 2 : 2;
            int *grown = new int[capacity + 2];
            grown[0] = static_cast<int>(size);
            grown[1] = static_cast<int>(capacity);
            if (size)
                std::memcpy(grown + 2, m_block + 2, size * sizeof(int));
            delete[] m_block;
            m_block = grown;
        }
        int *items = m_block + 2;
        std::memmove(items + at + 1, items + at, (size - at) * sizeof(int));
        items[at] = value;
        ++m_block[0];
        return true;
    }
    size_t erase(int value)
    {
        const int *it = std::lower_bound(begin(), end(), value);
        if (it == end() || *it != value)
            return 0;
        int *items = m_block + 2;
        const size_t at = static_cast<size_t>(it - begin());
        std::memmove(items + at, items + at + 1, (size() - at - 1) * sizeof(int));
        --m_block[0];
        return 1;
    }
    bool operator==(const HOST_SMALL_INT_SET &other) const
    {
        return std::equal(begin(), end(), other.begin(), other.end());
    }

private:
    int *m_block = nullptr; // [size, capacity, values...]
};

// A map kept as a sorted vector of (key, value) pairs: small, contiguous,
// iterated in key order like std::map. Insertion moves the later entries,
// so it suits the few entries of one object.
template <typename KEY, typename VALUE, typename LESS = std::less<KEY>> class HOST_FLAT_MAP
{
public:
    typedef std::pair<KEY, VALUE> value_type;
    typedef typename std::vector<value_type>::const_iterator const_iterator;
    typedef const_iterator iterator;

    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }

    template <typename K> const_iterator find(const K &key) const
    {
        auto it = lower(key);
        return it != m_items.end() && !LESS()(key, it->first) ? it : m_items.end();
    }
    template <typename K> size_t count(const K &key) const { return find(key) == end() ? 0 : 1; }
    // The value of the key, made (value-initialised) when absent.
    VALUE &operator[](const KEY &key)
    {
        auto it = m_items.begin() + (lower(key) - m_items.cbegin());
        if (it == m_items.end() || LESS()(key, it->first))
            it = m_items.insert(it, value_type(key, VALUE()));
        return it->second;
    }
    bool operator==(const HOST_FLAT_MAP &other) const { return m_items == other.m_items; }

private:
    template <typename K> const_iterator lower(const K &key) const
    {
        return std::lower_bound(m_items.cbegin(), m_items.cend(), key,
                                [](const value_type &entry, const K &k) {
                                    return LESS()(entry.first, k);
                                });
    }

    std::vector<value_type> m_items;
};
