// The integer-keyed hash map: a key's bucket is the key modulo the bucket
// count, a new key goes to the head of its chain, and growth moves the old
// chains, head first, to the heads of the new ones. The walk order that
// follows is the row order of the reports built on the map.
#include "host/ztl_uint_hash_map.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
typedef ZTL_UINT_HASH_MAP<std::string> TEXT_MAP;

std::vector<uint32_t> walk_keys(const TEXT_MAP &map)
{
    std::vector<uint32_t> keys;
    for (const TEXT_MAP::NODE &node : map)
        keys.push_back(node.key);
    return keys;
}

void insert_all(TEXT_MAP &map, const std::vector<uint32_t> &keys)
{
    for (uint32_t key : keys)
        map.find_or_insert(key) = "v" + std::to_string(key);
}

TEST(ZtlUintHashMap, WalksBucketsInIndexOrderAndEachChainFromItsLatestKey)
{
    struct CASE
    {
        std::vector<uint32_t> inserted;
        std::vector<uint32_t> walked;
    };
    const CASE cases[] = {
        // 5 and 66 share bucket 5 of 61: the later one comes first.
        {{5, 66}, {66, 5}},
        {{66, 5}, {5, 66}},
        // Buckets in index order whatever the insertion order.
        {{60, 0, 1}, {0, 1, 60}},
        {{122, 7, 61, 0}, {0, 61, 122, 7}},
    };
    for (const CASE &c : cases)
    {
        TEXT_MAP map;
        insert_all(map, c.inserted);
        EXPECT_EQ(map.get_bucket_count(), 61u);
        EXPECT_EQ(walk_keys(map), c.walked);
    }
}

TEST(ZtlUintHashMap, FindOrInsertKeepsTheValueOfAKnownKeyAndFindMissesAbsentOnes)
{
    TEXT_MAP map;
    EXPECT_EQ(map.find(5), nullptr);
    map.find_or_insert(5) = "first";
    std::string *value = map.find(5);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(*value, "first");
    EXPECT_EQ(&map.find_or_insert(5), value);
    EXPECT_EQ(map.size(), 1u);
    EXPECT_EQ(map.find(66), nullptr); // same bucket, other key
    EXPECT_TRUE(map.find_or_insert(66).empty());
    EXPECT_EQ(map.size(), 2u);
}

TEST(ZtlUintHashMap, GrowsAtFiftyTwoKeysAndRehashesEachChainHeadFirst)
{
    // 0 and 5917 (61 * 97) share a bucket before and after growth; 97 joins
    // 0 only after it. Before growth the chain of bucket 0 is 5917, 0.
    TEXT_MAP map;
    std::vector<uint32_t> keys = {0, 5917, 97};
    for (uint32_t key = 1; key <= 48; ++key)
        keys.push_back(key);
    insert_all(map, keys); // 51 keys
    EXPECT_EQ(map.get_bucket_count(), 61u);
    std::vector<uint32_t> walked = walk_keys(map);
    ASSERT_GE(walked.size(), 2u);
    EXPECT_EQ(walked[0], 5917u);
    EXPECT_EQ(walked[1], 0u);

    map.find_or_insert(49); // (52 div 4) * 5 = 65 > 61
    EXPECT_EQ(map.get_bucket_count(), ztl_hash_50_percent_increase_size(65));
    ASSERT_EQ(map.get_bucket_count(), 97u);
    // Old bucket 0 (5917, then 0) is moved first, each to the head of new
    // bucket 0, which reverses them; 97 comes from old bucket 36 later.
    std::vector<uint32_t> expected = {97, 0, 5917};
    for (uint32_t key = 1; key <= 49; ++key)
        expected.push_back(key);
    EXPECT_EQ(walk_keys(map), expected);
    for (uint32_t key : keys)
    {
        ASSERT_NE(map.find(key), nullptr) << key;
        EXPECT_EQ(*map.find(key), "v" + std::to_string(key));
    }

    // After growth a new key again goes to the head of its bucket.
    map.find_or_insert(194); // 194 mod 97 = 0
    EXPECT_EQ(walk_keys(map).front(), 194u);
}

TEST(ZtlUintHashMap, ClearingEmptiesTheMapAndReturnsToSixtyOneBuckets)
{
    TEXT_MAP map;
    for (uint32_t key = 0; key < 60; ++key)
        map.find_or_insert(key);
    EXPECT_GT(map.get_bucket_count(), 61u);
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.get_bucket_count(), 61u);
    EXPECT_TRUE(walk_keys(map).empty());
    insert_all(map, {5, 66});
    EXPECT_EQ(walk_keys(map), (std::vector<uint32_t>{66, 5}));
}
} // namespace
