// The container library's chained hash map from text to text. Its bucket
// count, growth rule and insertion at the head of a chain are fixed, so the
// order in which it is walked is too: callers that list its entries get the
// same order on every run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

// The bucket count to grow to when a map asks for at least `requested`
// buckets: the smallest prime no less than about 1.5 times the request
// (never less than the request itself).
uint32_t ztl_hash_50_percent_increase_size(uint32_t requested);

// One entry of a chain. The map owns its nodes; `next` and `previous` link
// the chain of one bucket, head first.
struct ZTL_HASH_NODE
{
    explicit ZTL_HASH_NODE(std::string key_text) : key(std::move(key_text)) {}

    const std::string key;
    std::string value;
    ZTL_HASH_NODE *next = nullptr;
    ZTL_HASH_NODE *previous = nullptr;
};

class ZTL_HASH_MAP
{
public:
    static constexpr uint32_t INITIAL_BUCKET_COUNT = 61;

    ZTL_HASH_MAP();
    ~ZTL_HASH_MAP();
    ZTL_HASH_MAP(const ZTL_HASH_MAP &) = delete;
    ZTL_HASH_MAP &operator=(const ZTL_HASH_MAP &) = delete;

    // The hash of a text: each byte, read as a signed 8-bit value, is mixed
    // in as h ^= (h << 5) + (h >> 2) + byte, modulo 2^32, starting from 0.
    static uint32_t hash(const std::string &key);

    // The value of the key; an absent key is inserted first with an empty
    // value, at the head of its bucket's chain, and the map may then grow.
    std::string &operator[](const std::string &key);
    bool contains(const std::string &key) const;
    uint32_t bucket_index(const std::string &key) const { return hash(key) % m_bucket_count; }
    // The first node of bucket (key_hash mod bucket count) with that key, or
    // null. The map keeps ownership.
    ZTL_HASH_NODE *find_node(uint32_t key_hash, const std::string &key) const;
    // Rehashes into more buckets once (element_count / 4) * 5 exceeds the
    // bucket count; otherwise does nothing.
    void grow(uint32_t element_count);

    uint32_t get_bucket_count() const { return m_bucket_count; }
    uint32_t get_element_count() const { return m_element_count; }
    // Inserts into a non-empty bucket since the map was made or last grew.
    uint32_t get_collision_count() const { return m_collision_count; }
    // Head of a bucket's chain, or null; index must be below the bucket count.
    const ZTL_HASH_NODE *get_bucket_head(uint32_t index) const { return m_buckets[index]; }

    // Walks the entries bucket by bucket in index order, each chain from its
    // head. Inserting a key invalidates the iterators; changing values does not.
    template <typename NODE> class NODE_ITERATOR
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = NODE;
        using difference_type = std::ptrdiff_t;
        using pointer = NODE *;
        using reference = NODE &;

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
        NODE_ITERATOR operator++(int)
        {
            NODE_ITERATOR before = *this;
            ++*this;
            return before;
        }
        bool operator==(const NODE_ITERATOR &other) const { return m_node == other.m_node; }
        bool operator!=(const NODE_ITERATOR &other) const { return m_node != other.m_node; }

    private:
        friend class ZTL_HASH_MAP;
        NODE_ITERATOR(const ZTL_HASH_MAP *map, uint32_t bucket) : m_map(map) { settle(bucket); }
        // Moves to the head of the first non-empty bucket at or after `bucket`.
        void settle(uint32_t bucket)
        {
            for (m_bucket = bucket; m_bucket < m_map->m_bucket_count; ++m_bucket)
                if ((m_node = m_map->m_buckets[m_bucket]) != nullptr)
                    return;
            m_node = nullptr;
        }

        const ZTL_HASH_MAP *m_map = nullptr;
        uint32_t m_bucket = 0;
        NODE *m_node = nullptr;
    };
    using iterator = NODE_ITERATOR<ZTL_HASH_NODE>;
    using const_iterator = NODE_ITERATOR<const ZTL_HASH_NODE>;

    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(); }

private:
    uint32_t m_bucket_count;
    uint32_t m_element_count;
    // Owned, as is every node of every chain.
    std::unique_ptr<ZTL_HASH_NODE *[]> m_buckets;
    uint32_t m_collision_count;
};
