// The container library's packed bit vector: bit i is bit (i mod 32) of
// word i / 32. Bits at or beyond the size, inside the allocated words, are
// always 0, and words it allocates read 0, so growing never brings back old
// bits.
#pragma once

#include <cstdint>
#include <memory>

class ZTL_BOOL_VECTOR
{
public:
    ZTL_BOOL_VECTOR() = default;
    // A vector of bit_count bits, each holding value.
    explicit ZTL_BOOL_VECTOR(uint32_t bit_count, bool value = false);
    ZTL_BOOL_VECTOR(const ZTL_BOOL_VECTOR &other);
    ZTL_BOOL_VECTOR &operator=(const ZTL_BOOL_VECTOR &other);
    ZTL_BOOL_VECTOR(ZTL_BOOL_VECTOR &&other) noexcept;
    ZTL_BOOL_VECTOR &operator=(ZTL_BOOL_VECTOR &&other) noexcept;
    ~ZTL_BOOL_VECTOR() = default;

    uint32_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    // Allocated words (not bits).
    uint32_t capacity() const { return m_capacity; }
    // Word `index` of the storage, for index below the capacity.
    uint32_t get_word(uint32_t index) const { return m_words[index]; }

    // The bit at `index`; false at or beyond the size.
    bool get(uint32_t index) const;
    bool operator[](uint32_t index) const { return get(index); }
    // Sets one bit; the index must be below the size (internal error otherwise).
    void set(uint32_t index, bool value);

    // Shrinking clears the dropped bits; growing gives the new bits `value`.
    void resize(uint32_t bit_count, bool value);
    // Bits first to last inclusive take value; last must be below the size
    // and first no greater than last (internal error otherwise).
    void set_range(uint32_t first, uint32_t last, bool value);
    // Every bit below the size becomes 1.
    void set_all();
    // Makes room for at least bit_count bits; the size is unchanged.
    void reserve(uint32_t bit_count);
    // Frees the words; size and capacity become 0.
    void release();

    // Same size and same bits; capacity does not matter.
    bool operator==(const ZTL_BOOL_VECTOR &other) const;
    bool operator!=(const ZTL_BOOL_VECTOR &other) const { return !(*this == other); }

private:
    static uint32_t words_for(uint32_t bit_count) { return bit_count / 32 + (bit_count % 32 != 0); }
    void clear_words();

    std::unique_ptr<uint32_t[]> m_words;
    uint32_t m_size = 0;
    uint32_t m_capacity = 0;
};
