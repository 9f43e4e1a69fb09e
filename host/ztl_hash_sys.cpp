/*
 * Maps strings to strings with an array of buckets, each the head of a doubly linked chain of
 * nodes. A key's hash modulo the bucket count picks the chain, which is then searched by key.
 * Inserting through operator[] may enlarge the array; the nodes are relinked, not copied, so
 * references to values stay valid.
 */
#include "host/ztl_hash_sys.h"

static bool is_prime(uint64_t value)
{
    if (value < 2)
        return false;
    for (uint64_t divisor = 2; divisor * divisor <= value; ++divisor)
        if (value % divisor == 0)
            return false;
    return true;
}

uint32_t ztl_hash_50_percent_increase_size(uint32_t requested)
{
    // The largest prime below 2^32 caps the growth, so the result always fits.
    const uint64_t largest = 4294967291u;
    uint64_t target = static_cast<uint64_t>(requested) + requested / 2;
    // A request above the cap is returned unchanged, so the result is never smaller than the
    // request.
    if (target >= largest)
        return static_cast<uint32_t>(largest < requested ? requested : largest);
    // A request of 10 gives 15, then the next prime, 17; a request of 0 gives 2.
    while (!is_prime(target))
        ++target;
    return static_cast<uint32_t>(target);
}

ZTL_HASH_MAP::ZTL_HASH_MAP()
    : m_bucket_count(INITIAL_BUCKET_COUNT), m_element_count(0),
      m_buckets(new ZTL_HASH_NODE *[INITIAL_BUCKET_COUNT]()), m_collision_count(0)
{
}

ZTL_HASH_MAP::~ZTL_HASH_MAP()
{
    for (uint32_t bucket = 0; bucket < m_bucket_count; ++bucket)
    {
        ZTL_HASH_NODE *node = m_buckets[bucket];
        while (node)
        {
            ZTL_HASH_NODE *next = node->next;
            delete node;
            node = next;
        }
    }
}

uint32_t ZTL_HASH_MAP::hash(const std::string &key)
{
    uint32_t h = 0;
    for (char c : key)
    {
        // The byte is signed, so bytes from 0x80 up subtract; the sum wraps
        // modulo 2^32.
        uint32_t byte = static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(c)));
        // For "ab" the first byte gives 97; the second gives 97 ^ (3104 + 24 + 98) = 3323.
        h ^= (h << 5) + (h >> 2) + byte;
    }
    return h;
}

ZTL_HASH_NODE *ZTL_HASH_MAP::find_node(uint32_t key_hash, const std::string &key) const
{
    for (ZTL_HASH_NODE *node = m_buckets[key_hash % m_bucket_count]; node; node = node->next)
        if (node->key == key)
            return node;
    return nullptr;
}

bool ZTL_HASH_MAP::contains(const std::string &key) const
{
    return find_node(hash(key), key) != nullptr;
}

// A missing key is inserted even when the caller only reads; contains() tests without inserting.
std::string &ZTL_HASH_MAP::operator[](const std::string &key)
{
    uint32_t key_hash = hash(key);
    if (ZTL_HASH_NODE *found = find_node(key_hash, key))
        return found->value;

    ZTL_HASH_NODE *node = new ZTL_HASH_NODE(key);
    // A reference to the bucket slot, so that assigning head below changes the array itself.
    ZTL_HASH_NODE *&head = m_buckets[key_hash % m_bucket_count];
    if (head)
    {
        ++m_collision_count;
        node->next = head;
        head->previous = node;
    }
    head = node;
    ++m_element_count;
    // Growing may replace the array that head refers to, so only node is used afterwards.
    grow(m_element_count);
    return node->value;
}

void ZTL_HASH_MAP::grow(uint32_t element_count)
{
    // Dividing first makes the threshold move in steps of four elements: 83 want 100 buckets, 84
    // want 105, which is then raised to 157.
    uint32_t wanted = (element_count / 4) * 5;
    if (wanted <= m_bucket_count)
        return;

    uint32_t new_count = ztl_hash_50_percent_increase_size(wanted);
    std::unique_ptr<ZTL_HASH_NODE *[]> new_buckets(new ZTL_HASH_NODE *[new_count]());
    for (uint32_t bucket = 0; bucket < m_bucket_count; ++bucket)
    {
        ZTL_HASH_NODE *node = m_buckets[bucket];
        while (node)
        {
            // Saved before the node is relinked, since its next pointer is about to lead into the
            // new chain.
            ZTL_HASH_NODE *next = node->next;
            ZTL_HASH_NODE *&head = new_buckets[hash(node->key) % new_count];
            node->previous = nullptr;
            node->next = head;
            if (head)
                head->previous = node;
            head = node;
            node = next;
        }
    }
    m_buckets = std::move(new_buckets);
    m_bucket_count = new_count;
    // The count restarts with the new array; nodes that share a bucket after the move are not
    // counted.
    m_collision_count = 0;
}
