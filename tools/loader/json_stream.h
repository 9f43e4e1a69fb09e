// Reads a design document in one pass over its text held in memory. The
// elements of the arrays that grow with the design ("/atoms", "/connections",
// "/routing/nodes", "/device/die/locations") are built one at a time into one
// reused tape and handed over as each ends; everything else is kept on a tape
// and read when the text has been read (docs/design-format.md).
//
// The fast path walks the text with simdjson's On-Demand parser. A text that
// parser cannot take from the start (broken UTF-8, an unclosed string, a root
// that is not an object, ...) is read by the reference parser instead, and a
// syntax error met on the way is placed and worded by the reference parser,
// so that every text gives the same elements, errors and messages on both.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/loader/json_tape.h"

namespace design_loader
{
// Objects and arrays may nest at most this deep.
constexpr size_t MAX_NESTING = 64;

enum JSON_STREAM_ENUM
{
    JSON_STREAM_ATOMS,         // "/atoms"
    JSON_STREAM_CONNECTIONS,   // "/connections"
    JSON_STREAM_ROUTE_NODES,   // "/routing/nodes"
    JSON_STREAM_DIE_LOCATIONS, // "/device/die/locations"
};

// A document text followed by the zero bytes the fast parser may read past
// its end.
class JSON_TEXT
{
  public:
    static constexpr size_t PADDING = 64;

    JSON_TEXT();
    explicit JSON_TEXT(std::string_view text);
    // Reads an open file to its end; false on a read error.
    bool read(std::FILE *file);

    const char *data() const { return m_data.get(); }
    size_t size() const { return m_size; }
    // Bytes readable from data(): size() and the padding.
    size_t allocated() const { return m_allocated; }
    std::string_view view() const { return std::string_view(m_data.get(), m_size); }

  private:
    void reserve(size_t size);

    std::unique_ptr<char[]> m_data;
    size_t m_size = 0;
    size_t m_allocated = 0;
};

// What the reader receives, in document order.
class JSON_STREAM_HANDLER
{
  public:
    virtual ~JSON_STREAM_HANDLER() = default;
    // The top-level "format" member, when it is not an object or an array.
    virtual void on_format(JSON_VALUE value) = 0;
    virtual void on_stream_start(JSON_STREAM_ENUM stream) = 0;
    // An element of a streamed array as it ends, with its position in the
    // array; the value lives until the call returns.
    virtual void on_element(JSON_STREAM_ENUM stream, JSON_VALUE value, size_t position) = 0;
    virtual void on_stream_end(JSON_STREAM_ENUM stream) = 0;
    // A repeated member or nesting too deep, at a JSON pointer; must not return.
    [[noreturn]] virtual void fail_at(const std::string &path, const std::string &message) = 0;
    // One member name as a segment of a JSON pointer ("~" and "/" written
    // "~0" and "~1").
    virtual std::string path_segment(std::string_view key) const;
};

// A syntax error: the reference parser's message (its what()) and the number
// of bytes it had read, the last of them the offending one.
struct JSON_SYNTAX_ERROR
{
    size_t position;
    std::string parser_message;
};

enum class JSON_PARSER
{
    FAST,      // On-Demand, falling back on the reference parser where it must
    REFERENCE, // the reference parser alone
};

// Reads the text, handing the streamed elements to the handler; the rest of
// the document is left on `kept`, whose root is the document (a streamed array
// is null there). Throws JSON_SYNTAX_ERROR; other errors go to handler.fail_at.
void read_json_stream(const JSON_TEXT &text, JSON_STREAM_HANDLER &handler, JSON_TAPE &kept,
                      JSON_PARSER parser = JSON_PARSER::FAST);
} // namespace design_loader
