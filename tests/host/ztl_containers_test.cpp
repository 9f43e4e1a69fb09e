// The text-to-text hash map and the packed bit vector: the hash, the growth
// rule and the walk order that reports rely on, and the bit vector's rule
// that bits beyond its size always read 0.
#include "host/msg.h"
#include "host/ztl_bool_vector_sys.h"
#include "host/ztl_hash_sys.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

// ---- hash map ---------------------------------------------------------------

// Every chain is doubly linked from its head, every node sits in the bucket
// its key hashes to, and the nodes add up to the element count.
static void expect_chains_consistent(const ZTL_HASH_MAP &map)
{
    // Nodes are counted while following the links from every head, so a node lost from a chain, or
    // reached twice, during growth no longer matches the element count compared at the end.
    uint32_t nodes = 0;
    for (uint32_t bucket = 0; bucket < map.get_bucket_count(); ++bucket)
    {
        const ZTL_HASH_NODE *node = map.get_bucket_head(bucket);
        // An empty bucket has a null head and so no back link to look at.
        if (node)
        {
            EXPECT_EQ(node->previous, nullptr) << "head of bucket " << bucket;
        }
        for (; node; node = node->next)
        {
            ++nodes;
            // bucket_index divides by the current bucket count, so a node that growth left in its
            // old bucket is caught here even if its links are intact.
            EXPECT_EQ(map.bucket_index(node->key), bucket) << node->key;
            // The last node of a chain has no successor whose back link could be compared.
            if (node->next)
            {
                EXPECT_EQ(node->next->previous, node) << node->key;
            }
        }
    }
    EXPECT_EQ(nodes, map.get_element_count());
}

static std::vector<std::string> walk_keys(const ZTL_HASH_MAP &map)
{
    // The loop uses the map's own begin and end, so the result holds the keys in walk order:
    // buckets by index, and each chain from its head.
    std::vector<std::string> keys;
    for (const ZTL_HASH_NODE &node : map)
        keys.push_back(node.key);
    return keys;
}

TEST(ZtlHashMap, HashOfShortTexts)
{
    // The hash starts at 0, and with no byte to mix in it stays there.
    EXPECT_EQ(ZTL_HASH_MAP::hash(""), 0u);
    // Each byte c turns h into h ^ ((h << 5) + (h >> 2) + c). From h = 0 this leaves the byte
    // itself, 97.
    EXPECT_EQ(ZTL_HASH_MAP::hash("a"), 97u);
    // From h = 97: 3104 + 24 + 98 = 3226, and 97 ^ 3226 = 3323.
    EXPECT_EQ(ZTL_HASH_MAP::hash("ab"), 3323u);
}

TEST(ZtlHashMap, HashReadsBytesAsSigned)
{
    // 0xFF is -1 and 0x80 is -128 as signed bytes; the sum wraps modulo 2^32.
    EXPECT_EQ(ZTL_HASH_MAP::hash("\xff"), 0xFFFFFFFFu);
    // Reading the byte as unsigned would give 128 here, and keys with bytes of 0x80 and above
    // could change buckets and with them the walk order.
    EXPECT_EQ(ZTL_HASH_MAP::hash("\x80"), 0xFFFFFF80u);
    // From h = 0xFFFFFFFF: (h << 5) + (h >> 2) + 97 = 0xFFFFFFE0 + 0x3FFFFFFF + 0x61,
    // which wraps to 0x40000040.
    EXPECT_EQ(ZTL_HASH_MAP::hash("\xff"
                                 "a"),
              0xFFFFFFFFu ^ 0x40000040u);
}

TEST(ZtlHashMap, FreshMapIsEmptyWithSixtyOneBuckets)
{
    ZTL_HASH_MAP map;
    EXPECT_EQ(map.get_bucket_count(), 61u);
    EXPECT_EQ(map.get_element_count(), 0u);
    EXPECT_EQ(map.get_collision_count(), 0u);
    for (uint32_t bucket = 0; bucket < 61; ++bucket)
        EXPECT_EQ(map.get_bucket_head(bucket), nullptr);
    // With no node in any bucket, begin must already be end, or a loop over an empty map would run
    // its body.
    EXPECT_TRUE(map.begin() == map.end());
    // The empty text hashes to bucket 0, so an empty bucket must not be taken for a node with an
    // empty key.
    EXPECT_FALSE(map.contains(""));
}

TEST(ZtlHashMap, EmptyTextLandsInBucketZero)
{
    ZTL_HASH_MAP map;
    // 0 modulo any bucket count is 0, so this key keeps its bucket when the map grows.
    EXPECT_EQ(map.bucket_index(""), 0u);
    map[""] = "empty";
    // The next lines dereference the head, so a null one has to end the test here.
    ASSERT_NE(map.get_bucket_head(0), nullptr);
    EXPECT_EQ(map.get_bucket_head(0)->key, "");
    EXPECT_EQ(map.get_bucket_head(0)->value, "empty");
}

TEST(ZtlHashMap, BucketIndexIsHashModuloBucketCount)
{
    ZTL_HASH_MAP map;
    EXPECT_EQ(map.bucket_index("a"), 97u % 61u);
    // 54 * 61 = 3294, which leaves 29.
    EXPECT_EQ(map.bucket_index("ab"), 3323u % 61u);
}

TEST(ZtlHashMap, AbsentKeyIsInsertedWithEmptyValue)
{
    ZTL_HASH_MAP map;
    EXPECT_FALSE(map.contains("pin_a"));
    // operator[] returns a reference into the map, so the assignment to value below changes the
    // stored text without a second lookup.
    std::string &value = map["pin_a"];
    EXPECT_EQ(value, "");
    EXPECT_TRUE(map.contains("pin_a"));
    // The count of 1 also shows that the contains call before the insertion added nothing.
    EXPECT_EQ(map.get_element_count(), 1u);
    value = "AC";
    EXPECT_EQ(map["pin_a"], "AC");
    // The caller supplies the hash beside the key, so both arguments are built from the same text.
    const ZTL_HASH_NODE *node = map.find_node(ZTL_HASH_MAP::hash("pin_a"), "pin_a");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->value, "AC");
    EXPECT_EQ(map.find_node(ZTL_HASH_MAP::hash("pin_b"), "pin_b"), nullptr);
}

TEST(ZtlHashMap, ExistingKeyChangesNoCounts)
{
    ZTL_HASH_MAP map;
    // Enough keys for collisions, below the growth point.
    for (int i = 0; i < 40; ++i)
        map["key" + std::to_string(i)] = std::to_string(i);
    uint32_t buckets = map.get_bucket_count();
    uint32_t elements = map.get_element_count();
    uint32_t collisions = map.get_collision_count();
    // Without a collision the lookups below would never meet a chain of several nodes, so the test
    // insists on one.
    ASSERT_GT(collisions, 0u);
    // Addresses are compared and not only texts: equal pointers mean that the second lookup found
    // the first one's node.
    std::string *first = &map["key7"];
    std::string *second = &map["key7"];
    EXPECT_EQ(first, second);
    EXPECT_EQ(*first, "7");
    EXPECT_EQ(map.get_bucket_count(), buckets);
    EXPECT_EQ(map.get_element_count(), elements);
    EXPECT_EQ(map.get_collision_count(), collisions);
}

TEST(ZtlHashMap, KeysDifferingAfterANulAreDistinct)
{
    ZTL_HASH_MAP map;
    map["a"] = "short";
    // The length argument keeps all three characters. Built from the literal alone, the key would
    // end at the nul and be the same as "a".
    map[std::string("a\0b", 3)] = "long";
    EXPECT_EQ(map.get_element_count(), 2u);
    EXPECT_EQ(map["a"], "short");
    EXPECT_EQ(map[std::string("a\0b", 3)], "long");
}

TEST(ZtlHashMap, NewKeyBecomesHeadOfItsBucket)
{
    // Two keys of one bucket: the later one is linked before the earlier.
    ZTL_HASH_MAP probe;
    // The probe map is never filled, so it stays at 61 buckets and bucket_index gives the same
    // answers throughout the search.
    std::string first_key = "k0";
    std::string second_key;
    // The search ends at the first candidate that shares the bucket of "k0", as second_key is
    // empty until then. Starting at 1 keeps "k0" from matching itself.
    for (int i = 1; second_key.empty(); ++i)
    {
        std::string candidate = "k" + std::to_string(i);
        if (probe.bucket_index(candidate) == probe.bucket_index(first_key))
            second_key = candidate;
    }

    ZTL_HASH_MAP map;
    map[first_key] = "first";
    // A key alone in its bucket is no collision; the count rises when a new key joins a bucket
    // that is already in use.
    EXPECT_EQ(map.get_collision_count(), 0u);
    map[second_key] = "second";
    EXPECT_EQ(map.get_collision_count(), 1u);
    const ZTL_HASH_NODE *head = map.get_bucket_head(map.bucket_index(first_key));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->key, second_key);
    ASSERT_NE(head->next, nullptr);
    EXPECT_EQ(head->next->key, first_key);
    EXPECT_EQ(head->next->previous, head);
    EXPECT_EQ(head->previous, nullptr);
    EXPECT_EQ(walk_keys(map), (std::vector<std::string>{second_key, first_key}));
}

TEST(ZtlHashMap, WalkVisitsBucketsInIndexOrder)
{
    // "" is in bucket 0, "ab" in 3323 % 61 = 29, "a" in 97 % 61 = 36.
    ZTL_HASH_MAP map;
    // The keys go in against the bucket order, 36, 29, 0, so a walk in insertion order would fail.
    map["a"] = "1";
    map["ab"] = "2";
    map[""] = "3";
    EXPECT_EQ(walk_keys(map), (std::vector<std::string>{"", "ab", "a"}));
    std::vector<std::string> values;
    // This loop takes the nodes by non-const reference, while walk_keys above goes through a const
    // map, so both kinds of iteration are checked for the same order.
    for (ZTL_HASH_NODE &node : map)
        values.push_back(node.value);
    EXPECT_EQ(values, (std::vector<std::string>{"3", "2", "1"}));
}

TEST(ZtlHashMap, GrowsAtTheFiftySecondKey)
{
    ZTL_HASH_MAP map;
    // The division drops the remainder, so 48 to 51 keys all give 12 * 5 = 60, and 51 is the most
    // that 61 buckets take.
    for (int i = 0; i < 51; ++i)
        map["pin" + std::to_string(i)] = std::to_string(i);
    // (51 / 4) * 5 = 60 does not exceed 61.
    EXPECT_EQ(map.get_bucket_count(), 61u);
    // The count must stand above 0 here, or the 0 expected after the growth would not show that
    // growth starts it afresh.
    uint32_t collisions_before = map.get_collision_count();
    EXPECT_GT(collisions_before, 0u);

    map["pin51"] = "51";
    // (52 / 4) * 5 = 65 does.
    EXPECT_EQ(map.get_bucket_count(), ztl_hash_50_percent_increase_size(65));
    // The new count may be larger than the 65 that the rule asks for, but not smaller.
    EXPECT_GE(map.get_bucket_count(), 65u);
    EXPECT_EQ(map.get_element_count(), 52u);
    EXPECT_EQ(map.get_collision_count(), 0u);
    for (int i = 0; i < 52; ++i)
        EXPECT_EQ(map["pin" + std::to_string(i)], std::to_string(i));
    // operator[] would have inserted a missing key, so an unchanged count shows that the loop
    // found all 52.
    EXPECT_EQ(map.get_element_count(), 52u);
    expect_chains_consistent(map);
}

TEST(ZtlHashMap, GrowthMovesEachNodeToTheHeadOfItsNewBucket)
{
    // The 52nd key joins the head of its old bucket before the map grows.
    // Rebuild the expected chains from that walk: each node, in walk order,
    // is pushed on the front of its new bucket.
    ZTL_HASH_MAP map;
    for (int i = 0; i < 51; ++i)
        map["net" + std::to_string(i)];
    // The old order has to be copied now, because the next insertion rebuilds the chains.
    std::vector<std::string> before = walk_keys(map);
    const std::string last_key = "net51";
    // This must be taken before the insertion: bucket_index still divides by 61 here, and by the
    // new count afterwards.
    uint32_t last_bucket = map.bucket_index(last_key);
    auto position = before.begin();
    // Stops at the first key in the bucket of last_key or, if that bucket is empty, in a later
    // one. That is where the walk would meet last_key as the new head.
    while (position != before.end() && map.bucket_index(*position) < last_bucket)
        ++position;
    before.insert(position, last_key);

    map[last_key];
    uint32_t count = map.get_bucket_count();
    // If the map had not grown, the chains built below would describe a move that never took
    // place.
    ASSERT_GT(count, 61u);
    std::vector<std::vector<std::string>> chains(count);
    for (const std::string &key : before)
    {
        std::vector<std::string> &chain = chains[ZTL_HASH_MAP::hash(key) % count];
        // Pushing on the front reverses keys that stay together: an old chain A, B whose keys
        // share a new bucket becomes B, A.
        chain.insert(chain.begin(), key);
    }
    std::vector<std::string> expected;
    // Joining the chains in bucket order gives the sequence that a walk over the grown map must
    // produce.
    for (const std::vector<std::string> &chain : chains)
        expected.insert(expected.end(), chain.begin(), chain.end());
    EXPECT_EQ(walk_keys(map), expected);
    expect_chains_consistent(map);
}

TEST(ZtlHashMap, SameInsertionsWalkTheSameOrder)
{
    ZTL_HASH_MAP first;
    ZTL_HASH_MAP second;
    // 300 keys need at least (300 / 4) * 5 = 375 buckets, so the two maps must also agree after
    // being rebuilt.
    for (int i = 0; i < 300; ++i)
    {
        first["io_" + std::to_string(i * 7)] = "x";
        second["io_" + std::to_string(i * 7)] = "x";
    }
    EXPECT_EQ(walk_keys(first), walk_keys(second));
}

TEST(ZtlHashMap, ManyKeysStayReachable)
{
    ZTL_HASH_MAP map;
    const int count = 5000;
    for (int i = 0; i < count; ++i)
        map["top|sub|reg[" + std::to_string(i) + "]"] = std::to_string(i * 3);
    EXPECT_EQ(map.get_element_count(), static_cast<uint32_t>(count));
    // Grown so that (n / 4) * 5 no longer exceeds the bucket count.
    EXPECT_GE(map.get_bucket_count(), static_cast<uint32_t>((count / 4) * 5));
    for (int i = 0; i < count; ++i)
    {
        std::string key = "top|sub|reg[" + std::to_string(i) + "]";
        // contains is asked first because map[key] would insert a missing key and so hide the
        // loss.
        ASSERT_TRUE(map.contains(key)) << key;
        EXPECT_EQ(map[key], std::to_string(i * 3));
    }
    std::vector<std::string> keys = walk_keys(map);
    EXPECT_EQ(keys.size(), static_cast<size_t>(count));
    // The set drops duplicates, so equal sizes mean that the walk met no key twice.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), static_cast<size_t>(count));
    expect_chains_consistent(map);
}

TEST(ZtlHashMap, IncreaseSizeIsAtLeastTheRequest)
{
    // The last two requests lie near the top of the 32-bit range, where adding half would wrap to
    // a smaller number. For 0xFFFFFFFF the only 32-bit answer is the value itself.
    for (uint32_t requested : {1u, 2u, 61u, 65u, 100u, 1000u, 123457u, 0x7FFFFFFFu,
                               0xFFFFFFFBu, 0xFFFFFFFFu})
    {
        SCOPED_TRACE(requested);
        EXPECT_GE(ztl_hash_50_percent_increase_size(requested), requested);
    }
    // Growth by about half keeps the number of rebuilds logarithmic.
    EXPECT_GE(ztl_hash_50_percent_increase_size(1000), 1500u);
}

// ---- bit vector ---------------------------------------------------------------

static std::vector<bool> bits_of(const ZTL_BOOL_VECTOR &vector)
{
    // Only bits below size() are copied, so a stray bit in the tail does not show here;
    // expect_tail_clear looks for those.
    std::vector<bool> bits;
    for (uint32_t i = 0; i < vector.size(); ++i)
        bits.push_back(vector.get(i));
    return bits;
}

// Every allocated bit at or beyond the size reads 0.
static void expect_tail_clear(const ZTL_BOOL_VECTOR &vector)
{
    // capacity() counts 32-bit words, not bits. With size 40 and two words, the tail is bits 8 to
    // 31 of word 1.
    for (uint32_t word = 0; word < vector.capacity(); ++word)
        for (uint32_t bit = 0; bit < 32; ++bit)
            if (word * 32 + bit >= vector.size())
            {
                // A failed ASSERT leaves only this helper, so a caller that must stop as well has
                // to ask HasFatalFailure.
                ASSERT_EQ((vector.get_word(word) >> bit) & 1u, 0u)
                    << "bit " << word * 32 + bit << " of size " << vector.size();
            }
}

TEST(ZtlBoolVector, FreshVectorIsEmpty)
{
    ZTL_BOOL_VECTOR vector;
    EXPECT_EQ(vector.size(), 0u);
    EXPECT_EQ(vector.capacity(), 0u);
    EXPECT_TRUE(vector.empty());
    // Reading beyond the size gives false, whereas writing there is an internal error.
    EXPECT_FALSE(vector.get(0));
}

TEST(ZtlBoolVector, ShrinkThenGrowReadsZero)
{
    ZTL_BOOL_VECTOR vector;
    vector.resize(40, true);
    // The shrink has to clear bits 10 to 39 in the words it keeps, or growing back would uncover
    // the old ones.
    vector.resize(10, false);
    vector.resize(40, false);
    for (uint32_t i = 0; i < 10; ++i)
        EXPECT_TRUE(vector.get(i)) << i;
    for (uint32_t i = 10; i < 40; ++i)
        EXPECT_FALSE(vector.get(i)) << i;
    // 0x3FF is the ten low bits that survived the shrink.
    EXPECT_EQ(vector.get_word(0), 0x3FFu);
    EXPECT_EQ(vector.get_word(1), 0u);
}

TEST(ZtlBoolVector, ResizeToZeroClearsEveryWord)
{
    ZTL_BOOL_VECTOR vector(70, true);
    vector.resize(0, false);
    EXPECT_EQ(vector.size(), 0u);
    // 70 bits take three words, and resizing to 0 keeps them allocated, so their old ones must be
    // wiped rather than freed.
    EXPECT_EQ(vector.capacity(), 3u);
    expect_tail_clear(vector);
    vector.resize(70, false);
    EXPECT_EQ(bits_of(vector), std::vector<bool>(70, false));
}

TEST(ZtlBoolVector, GrowingGivesOnlyTheNewBitsTheValue)
{
    ZTL_BOOL_VECTOR vector;
    vector.resize(5, false);
    // One bit of the old part is set, so that both a 0 and a 1 must survive growth with the value
    // true.
    vector.set(2, true);
    vector.resize(37, true);
    std::vector<bool> expected(37, true);
    expected[0] = expected[1] = expected[3] = expected[4] = false;
    EXPECT_EQ(bits_of(vector), expected);
    // 37 - 32 = 5 bits belong to word 1, which gives 0x1F.
    EXPECT_EQ(vector.get_word(1), 0x1Fu);
    expect_tail_clear(vector);
}

TEST(ZtlBoolVector, SetAllLeavesBitsBeyondTheSizeClear)
{
    ZTL_BOOL_VECTOR vector;
    vector.resize(40, false);
    vector.set_all();
    EXPECT_EQ(vector.get_word(0), 0xFFFFFFFFu);
    // 40 - 32 = 8 bits of word 1 are in use, so the fill must stop at 0xFF.
    EXPECT_EQ(vector.get_word(1), 0xFFu);
    EXPECT_EQ(bits_of(vector), std::vector<bool>(40, true));

    // At a multiple of 32 there is no partial last word. A mask built from 64 % 32 = 0 bits would
    // wrongly clear word 1.
    ZTL_BOOL_VECTOR whole_words(64, false);
    whole_words.set_all();
    EXPECT_EQ(whole_words.get_word(0), 0xFFFFFFFFu);
    EXPECT_EQ(whole_words.get_word(1), 0xFFFFFFFFu);
}

TEST(ZtlBoolVector, SetRangeInsideOneWord)
{
    ZTL_BOOL_VECTOR vector(32, false);
    // Both ends are inclusive: bits 3, 4 and 5 give 8 + 16 + 32 = 0x38.
    vector.set_range(3, 5, true);
    EXPECT_EQ(vector.get_word(0), 0x38u);
    // Equal ends name a single bit; dropping bit 4 (0x10) leaves 0x28.
    vector.set_range(4, 4, false);
    EXPECT_EQ(vector.get_word(0), 0x28u);
    vector.set_range(31, 31, true);
    EXPECT_EQ(vector.get_word(0), 0x80000028u);
}

TEST(ZtlBoolVector, SetRangeAcrossWords)
{
    ZTL_BOOL_VECTOR vector(128, false);
    // The range takes bits 30 and 31 of word 0, all of words 1 and 2, and bits 96 and 97, the two
    // lowest of word 3.
    vector.set_range(30, 97, true);
    EXPECT_EQ(vector.get_word(0), 0xC0000000u);
    EXPECT_EQ(vector.get_word(1), 0xFFFFFFFFu);
    EXPECT_EQ(vector.get_word(2), 0xFFFFFFFFu);
    EXPECT_EQ(vector.get_word(3), 0x3u);
    // This range is exactly word 1, so the neighbouring words must keep their values.
    vector.set_range(32, 63, false);
    EXPECT_EQ(vector.get_word(1), 0u);
    EXPECT_EQ(vector.get_word(2), 0xFFFFFFFFu);
}

TEST(ZtlBoolVector, SetRangeOverTheWholeVector)
{
    ZTL_BOOL_VECTOR vector(45, false);
    vector.set_range(0, 44, true);
    EXPECT_EQ(bits_of(vector), std::vector<bool>(45, true));
    expect_tail_clear(vector);
    vector.set_range(0, 44, false);
    EXPECT_EQ(bits_of(vector), std::vector<bool>(45, false));
}

TEST(ZtlBoolVector, MatchesAPlainModelUnderRandomEdits)
{
    // The seed is fixed, so each run makes the same edits and a failing step number can be
    // reproduced.
    std::mt19937 random(12345);
    ZTL_BOOL_VECTOR vector;
    std::vector<bool> model;
    for (int step = 0; step < 2000; ++step)
    {
        SCOPED_TRACE(step);
        uint32_t choice = random() % 5;
        // An empty model forces a resize, because the other edits take a remainder by its size and
        // would divide by zero.
        if (choice == 0 || model.empty())
        {
            uint32_t size = random() % 200;
            bool value = (random() & 1) != 0;
            // std::vector<bool>::resize follows the same rule: old bits stay and new ones take the
            // value.
            vector.resize(size, value);
            model.resize(size, value);
        }
        else if (choice == 1)
        {
            uint32_t first = random() % model.size();
            // The offset is below size - first, so last is at least first and at most the final
            // index.
            uint32_t last = first + random() % (model.size() - first);
            bool value = (random() & 1) != 0;
            vector.set_range(first, last, value);
            for (uint32_t i = first; i <= last; ++i)
                model[i] = value;
        }
        else if (choice == 2)
        {
            uint32_t index = random() % model.size();
            bool value = (random() & 1) != 0;
            vector.set(index, value);
            model[index] = value;
        }
        else if (choice == 3)
        {
            vector.set_all();
            model.assign(model.size(), true);
        }
        else
        {
            // The model has no matching step: reserving must not change any visible bit.
            vector.reserve(random() % 400);
        }
        ASSERT_EQ(bits_of(vector), model);
        expect_tail_clear(vector);
        // A fatal failure inside expect_tail_clear returns only from that helper, so the test has
        // to stop the loop itself.
        if (HasFatalFailure())
            return;
    }
}

TEST(ZtlBoolVector, ReserveKeepsBitsAndNewWordsReadZero)
{
    ZTL_BOOL_VECTOR vector(33, true);
    EXPECT_EQ(vector.capacity(), 2u);
    vector.reserve(64); // already room
    EXPECT_EQ(vector.capacity(), 2u);
    // 200 bits fill six words and part of a seventh.
    vector.reserve(200);
    EXPECT_EQ(vector.capacity(), 7u);
    EXPECT_EQ(vector.size(), 33u);
    EXPECT_EQ(bits_of(vector), std::vector<bool>(33, true));
    // The added words must start at zero, as the tail rule covers them from the moment they are
    // allocated.
    for (uint32_t word = 2; word < 7; ++word)
        EXPECT_EQ(vector.get_word(word), 0u) << word;
}

TEST(ZtlBoolVector, ReleaseFreesEverything)
{
    ZTL_BOOL_VECTOR vector(90, true);
    // Unlike a resize to 0, this gives the words back, so the capacity drops to 0 too.
    vector.release();
    EXPECT_EQ(vector.size(), 0u);
    EXPECT_EQ(vector.capacity(), 0u);
    // A released vector can be used again and allocates anew.
    vector.resize(10, false);
    EXPECT_EQ(bits_of(vector), std::vector<bool>(10, false));
}

TEST(ZtlBoolVector, CopiesAreIndependent)
{
    ZTL_BOOL_VECTOR original(50, false);
    original.set(3, true);
    original.set(49, true);
    ZTL_BOOL_VECTOR copy = original;
    EXPECT_TRUE(copy == original);
    // If the copy shared its words with the original, this write would show in both.
    copy.set(3, false);
    EXPECT_TRUE(original.get(3));
    EXPECT_TRUE(copy != original);

    // The target starts with another size, other bits and fewer words, all of which the assignment
    // has to replace.
    ZTL_BOOL_VECTOR assigned(5, true);
    assigned = original;
    EXPECT_TRUE(assigned == original);

    ZTL_BOOL_VECTOR moved = std::move(assigned);
    EXPECT_TRUE(moved == original);
}

TEST(ZtlBoolVector, EqualityIgnoresCapacity)
{
    ZTL_BOOL_VECTOR roomy(10, false);
    // This leaves far more words allocated than the other vector has, while size and bits stay the
    // same.
    roomy.reserve(1000);
    ZTL_BOOL_VECTOR tight(10, false);
    EXPECT_TRUE(roomy == tight);
    // All bits are still 0, so only the size tells the two apart.
    tight.resize(11, false);
    EXPECT_FALSE(roomy == tight);
}

TEST(ZtlBoolVector, SettingBeyondTheSizeIsAnInternalError)
{
    ZTL_BOOL_VECTOR vector(8, false);
    // EXPECT_THROW checks only the type, so the exception is caught by hand to read its condition
    // and module.
    try
    {
        // Bit 8 lies within the allocated word, so the limit has to be the size and not the
        // capacity.
        vector.set(8, true);
        FAIL() << "no internal error";
    }
    catch (const MSG_INTERNAL_ERROR_EXCEPTION &error)
    {
        EXPECT_EQ(error.get_condition(), "index < m_size");
        EXPECT_EQ(error.get_module(), "ZTL");
    }
    EXPECT_THROW(vector.set_range(2, 8, true), MSG_INTERNAL_ERROR_EXCEPTION);
    // An inclusive range cannot be empty, so a last index before the first is refused too.
    EXPECT_THROW(vector.set_range(5, 4, true), MSG_INTERNAL_ERROR_EXCEPTION);
    // The refused calls left no trace: the range 2 to 8 was turned down before its valid bits 2 to
    // 7 were written.
    EXPECT_EQ(bits_of(vector), std::vector<bool>(8, false));
}
