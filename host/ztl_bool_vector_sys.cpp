/*
 * Keeps bits packed in 32-bit words, with the size counted in bits and the capacity in words. The
 * operations work on whole words where they can, and equality and growth rely on the bits past the
 * size being 0. Shrinking therefore clears the dropped bits, and set_all trims the last word.
 */
#include "host/ztl_bool_vector_sys.h"

#include <algorithm>
#include <utility>

#include "host/msg.h"

// The do-while makes the macro a single statement, so it can stand in an unbraced if with an else
// after it.
#define ZTL_ASSERT(cond)                                                                           \
    do                                                                                             \
    {                                                                                              \
        if (!(cond))                                                                               \
            MSG_INTERNAL_ERROR::report(#cond, "ZTL", __FILE__, __LINE__);                          \
    } while (0)

static constexpr uint32_t ALL_ONES = 0xFFFFFFFFu;

ZTL_BOOL_VECTOR::ZTL_BOOL_VECTOR(uint32_t bit_count, bool value) { resize(bit_count, value); }

ZTL_BOOL_VECTOR::ZTL_BOOL_VECTOR(const ZTL_BOOL_VECTOR &other) : m_size(other.m_size)
{
    // Only the words in use are copied: the ones beyond them are 0 anyway.
    m_capacity = words_for(other.m_size);
    if (m_capacity > 0)
    {
        m_words.reset(new uint32_t[m_capacity]);
        std::copy(other.m_words.get(), other.m_words.get() + m_capacity, m_words.get());
    }
}

ZTL_BOOL_VECTOR &ZTL_BOOL_VECTOR::operator=(const ZTL_BOOL_VECTOR &other)
{
    // The copy is complete before it is moved in, so a failed allocation leaves this vector as it
    // was.
    if (this != &other)
        *this = ZTL_BOOL_VECTOR(other);
    return *this;
}

ZTL_BOOL_VECTOR::ZTL_BOOL_VECTOR(ZTL_BOOL_VECTOR &&other) noexcept
    : m_words(std::move(other.m_words)), m_size(other.m_size), m_capacity(other.m_capacity)
{
    // The source has lost its words, so its size and capacity must drop to 0 or it would index a
    // null pointer.
    other.m_size = 0;
    other.m_capacity = 0;
}

ZTL_BOOL_VECTOR &ZTL_BOOL_VECTOR::operator=(ZTL_BOOL_VECTOR &&other) noexcept
{
    if (this != &other)
    {
        m_words = std::move(other.m_words);
        m_size = std::exchange(other.m_size, 0);
        m_capacity = std::exchange(other.m_capacity, 0);
    }
    return *this;
}

bool ZTL_BOOL_VECTOR::get(uint32_t index) const
{
    // The size test comes first and keeps the word read in bounds. Index 37 reads bit 5 of word 1.
    return index < m_size && ((m_words[index / 32] >> (index % 32)) & 1u) != 0;
}

void ZTL_BOOL_VECTOR::set(uint32_t index, bool value)
{
    ZTL_ASSERT(index < m_size);
    uint32_t mask = 1u << (index % 32);
    if (value)
        m_words[index / 32] |= mask;
    else
        m_words[index / 32] &= ~mask;
}

void ZTL_BOOL_VECTOR::clear_words()
{
    std::fill(m_words.get(), m_words.get() + m_capacity, 0u);
}

void ZTL_BOOL_VECTOR::set_all()
{
    uint32_t used = words_for(m_size);
    std::fill(m_words.get(), m_words.get() + used, ALL_ONES);
    // With 40 bits, two words are filled and the second is cut to 0xFF. The test also skips size
    // 0, where used - 1 would wrap.
    if (m_size % 32 != 0)
        m_words[used - 1] &= (1u << (m_size % 32)) - 1;
}

void ZTL_BOOL_VECTOR::set_range(uint32_t first, uint32_t last, bool value)
{
    ZTL_ASSERT(first <= last && last < m_size);
    if (first == 0 && last == m_size - 1)
    {
        if (value)
            set_all();
        else
            clear_words();
        return;
    }
    uint32_t first_word = first / 32;
    uint32_t last_word = last / 32;
    // The first mask keeps the bits from first upward, the last mask those up to last. For bits 5
    // to 40 they are 0xFFFFFFE0 on word 0 and 0x1FF on word 1.
    uint32_t first_mask = ALL_ONES << (first % 32);
    uint32_t last_mask = ALL_ONES >> (31 - last % 32);
    auto apply = [this, value](uint32_t word, uint32_t mask) {
        if (value)
            m_words[word] |= mask;
        else
            m_words[word] &= ~mask;
    };
    // Within one word both limits must hold at once, or bits outside the range would change: 3 to
    // 6 gives 0xFFFFFFF8 & 0x7F = 0x78.
    if (first_word == last_word)
    {
        apply(first_word, first_mask & last_mask);
        return;
    }
    apply(first_word, first_mask);
    std::fill(m_words.get() + first_word + 1, m_words.get() + last_word, value ? ALL_ONES : 0u);
    apply(last_word, last_mask);
}

void ZTL_BOOL_VECTOR::reserve(uint32_t bit_count)
{
    // The product needs 64 bits: a full-size vector has 2^27 words, and 2^27 * 32 would wrap to 0.
    if (bit_count <= static_cast<uint64_t>(m_capacity) * 32)
        return;
    uint32_t words = words_for(bit_count);
    // Value-initialised, so the new words read 0 as the invariant needs.
    std::unique_ptr<uint32_t[]> grown(new uint32_t[words]());
    if (m_capacity > 0)
        std::copy(m_words.get(), m_words.get() + m_capacity, grown.get());
    m_words = std::move(grown);
    m_capacity = words;
}

void ZTL_BOOL_VECTOR::resize(uint32_t bit_count, bool value)
{
    // The dropped bits are cleared while the size still covers them, as set_range refuses
    // positions at or past the size. For the same reason growing raises the size before it fills.
    if (bit_count < m_size)
        set_range(bit_count, m_size - 1, false);
    reserve(bit_count);
    uint32_t old_size = m_size;
    m_size = bit_count;
    if (bit_count > old_size)
        set_range(old_size, bit_count - 1, value);
}

void ZTL_BOOL_VECTOR::release()
{
    m_words.reset();
    m_size = 0;
    m_capacity = 0;
}

bool ZTL_BOOL_VECTOR::operator==(const ZTL_BOOL_VECTOR &other) const
{
    if (m_size != other.m_size)
        return false;
    uint32_t used = words_for(m_size);
    return std::equal(m_words.get(), m_words.get() + used, other.m_words.get());
}
