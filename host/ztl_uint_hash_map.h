// The container library's chained hash map from an unsigned 32-bit key to a
// value. It shares the text map's bucket count, growth rule and insertion at
// the head of a chain (host/ztl_hash_sys.h); a key's bucket is the key itself
// modulo the bucket count. So its walk order follows from the keys and the
// order of their insertion alone, and reports that list its entries in that
// order are the same on every run.
#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>

#include "host/ztl_hash_sys.h"

template <typename VALUE> class ZTL_UINT_HASH_MAP
{
public:
    static constexpr uint32_t INITIAL_BUCKET_COUNT = ZTL_HASH_MAP::INITIAL_BUCKET_COUNT;

    // One entry; the map owns it. `next` links the chain of one bucket, head first.
    struct NODE
    {
        explicit NODE(uint32_t key_value) : key(key_value) {}
        const uint32_t key;
        VALUE value{};
        NODE *next = nullptr;
    };

    ZTL_UINT_HASH_MAP() { reset_buckets(); }
    ~ZTL_UINT_HASH_MAP() { delete_nodes(); }
    ZTL_UINT_HASH_MAP(const ZTL_UINT_HASH_MAP &) = delete;
    ZTL_UINT_HASH_MAP &operator=(const ZTL_UINT_HASH_MAP &) = delete;

    uint32_t bucket_index(uint32_t key) const { return key % m_bucket_count; }
    uint32_t get_bucket_count() const { return m_bucket_count; }
    uint32_t size() const { return m_element_count; }
    bool empty() const { return m_element_count == 0; }

    // The key's value, or null; the map keeps ownership.
    VALUE *find(uint32_t key) const
    {
        for (NODE *node = m_buckets[bucket_index(key)]; node; node = node->next)
            if (node->key == key)
                return &node->value;
        return nullptr;
    }
    // The key's value; an absent key is first inserted with a new (empty)
    // value at the head of its bucket's chain, after which the map may grow.
    // Inserting invalidates iterators; values stay where they are.
    VALUE &find_or_insert(uint32_t key)
    {
        if (VALUE *found = find(key))
            return *found;
        NODE *node = new NODE(key);
        NODE *&head = m_buckets[bucket_index(key)];
        node->next = head;
        head = node;
        ++m_element_count;
        grow(m_element_count);
        return node->value;
    }
    // Drops every entry and goes back to the initial bucket count.
    void clear()
    {
        delete_nodes();
        reset_buckets();
    }

    // Walks the entries bucket by bucket in index order, each chain from its head.
    template <typename ENTRY> class NODE_ITERATOR
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = ENTRY;
        using difference_type = std::ptrdiff_t;
        using pointer = ENTRY *;
        using reference = ENTRY &;

        NODE_ITERATOR() = default;
        reference operator*() const { return *m_node; }
        pointer operator->() const { return m_node; }
        NODE_ITERATOR &operator++()
        {
            m_node = m_node->next;
            if (!m_node)
                settle(m_bucket + 1);
            return *this;
        }
        bool operator==(const NODE_ITERATOR &other) const { return m_node == other.m_node; }
        bool operator!=(const NODE_ITERATOR &other) const { return m_node != other.m_node; }

    private:
        friend class ZTL_UINT_HASH_MAP;
        NODE_ITERATOR(const ZTL_UINT_HASH_MAP *map, uint32_t bucket) : m_map(map) { settle(bucket); }
        void settle(uint32_t bucket)
        {
            for (m_bucket = bucket; m_bucket < m_map->m_bucket_count; ++m_bucket)
                if ((m_node = m_map->m_buckets[m_bucket]) != nullptr)
                    return;
            m_node = nullptr;
        }

        const ZTL_UINT_HASH_MAP *m_map = nullptr;
        uint32_t m_bucket = 0;
        ENTRY *m_node = nullptr;
    };
    using iterator = NODE_ITERATOR<NODE>;
    using const_iterator = NODE_ITERATOR<const NODE>;

    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(); }

private:
    // Once (n div 4) * 5 exceeds the bucket count the map moves to
    // ztl_hash_50_percent_increase_size of that many buckets: old buckets in
    // index order, each chain from its head, every node to the head of its
    // new bucket's chain.
    void grow(uint32_t element_count)
    {
        const uint32_t wanted = (element_count / 4) * 5;
        if (wanted <= m_bucket_count)
            return;
        const uint32_t new_count = ztl_hash_50_percent_increase_size(wanted);
        std::unique_ptr<NODE *[]> new_buckets(new NODE *[new_count]());
        for (uint32_t bucket = 0; bucket < m_bucket_count; ++bucket)
        {
            NODE *node = m_buckets[bucket];
            while (node)
            {
                NODE *next = node->next;
                NODE *&head = new_buckets[node->key % new_count];
                node->next = head;
                head = node;
                node = next;
            }
        }
        m_buckets = std::move(new_buckets);
        m_bucket_count = new_count;
    }
    void delete_nodes()
    {
        for (uint32_t bucket = 0; bucket < m_bucket_count; ++bucket)
        {
            NODE *node = m_buckets[bucket];
            while (node)
            {
                NODE *next = node->next;
                delete node;
                node = next;
            }
            m_buckets[bucket] = nullptr;
        }
        m_element_count = 0;
    }
    void reset_buckets()
    {
        m_bucket_count = INITIAL_BUCKET_COUNT;
        m_buckets.reset(new NODE *[INITIAL_BUCKET_COUNT]());
    }

    uint32_t m_bucket_count = 0;
    uint32_t m_element_count = 0;
    // Owned, as is every node of every chain.
    std::unique_ptr<NODE *[]> m_buckets;
};
