// The one-pass document reader (json_stream.h).
#include "tools/loader/json_stream.h"

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <nlohmann/json.hpp>
#include <simdjson.h>

namespace design_loader
{
static_assert(JSON_TEXT::PADDING >= simdjson::SIMDJSON_PADDING,
              "the text must be padded as the fast parser reads it");

namespace od = simdjson::ondemand;

// ---- the text ---------------------------------------------------------------------

JSON_TEXT::JSON_TEXT()
{
    reserve(0);
}

JSON_TEXT::JSON_TEXT(std::string_view text)
{
    reserve(text.size());
    if (!text.empty())
        std::memcpy(m_data.get(), text.data(), text.size());
    m_size = text.size();
}

void JSON_TEXT::reserve(size_t size)
{
    std::unique_ptr<char[]> data(new char[size + PADDING]);
    if (m_size)
        std::memcpy(data.get(), m_data.get(), m_size);
    std::memset(data.get() + m_size, 0, size + PADDING - m_size);
    m_data = std::move(data);
    m_allocated = size + PADDING;
}

bool JSON_TEXT::read(std::FILE *file)
{
    struct stat info;
    size_t expected = 0;
    if (::fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        expected = static_cast<size_t>(info.st_size);
    m_size = 0;
    reserve(expected + 1); // one byte more, to see the end without growing
    for (;;)
    {
        if (m_allocated - PADDING == m_size)
            reserve(m_size * 2 + 65536);
        const size_t room = m_allocated - PADDING - m_size;
        const size_t got = std::fread(m_data.get() + m_size, 1, room, file);
        m_size += got;
        if (got < room)
            break;
    }
    std::memset(m_data.get() + m_size, 0, m_allocated - m_size);
    return !std::ferror(file);
}

std::string JSON_STREAM_HANDLER::path_segment(std::string_view key) const
{
    return json_pointer_escape(key);
}

namespace
{
// ---- the events of either parser ------------------------------------------------------

// Builds the kept tape and the elements' tape from the parser's events, finds
// the streamed arrays, repeated members and nesting too deep, and hands the
// elements over as they end. In shadow mode it only checks: nothing reaches the
// handler but its errors.
class STREAM_SINK
{
  public:
    STREAM_SINK(JSON_STREAM_HANDLER &handler, JSON_TAPE &kept, JSON_TAPE &element, bool shadow)
        : m_handler(handler), m_kept(kept), m_element(element), m_shadow(shadow)
    {
        m_kept.clear();
        m_element.clear();
    }

    // Whether the handler has been given anything.
    bool delivered() const { return m_delivered; }

    void null_value()
    {
        JSON_TAPE &tape = value_tape();
        scalar_done(tape, tape.null_value());
    }
    void bool_value(bool value)
    {
        JSON_TAPE &tape = value_tape();
        scalar_done(tape, tape.bool_value(value));
    }
    void int_value(int64_t value)
    {
        JSON_TAPE &tape = value_tape();
        scalar_done(tape, tape.int_value(value));
    }
    void uint_value(uint64_t value)
    {
        JSON_TAPE &tape = value_tape();
        scalar_done(tape, tape.uint_value(value));
    }
    void raw_number(std::string_view text)
    {
        JSON_TAPE &tape = value_tape();
        scalar_done(tape, tape.raw_number(text));
    }
    void string_value(std::string_view text)
    {
        JSON_TAPE &tape = value_tape();
        scalar_done(tape, tape.string_value(text));
    }
    void start_object()
    {
        check_depth();
        JSON_TAPE &tape = value_tape();
        tape.begin_object();
        m_frames.push_back(FRAME{&tape, 0, 0, FRAME_OBJECT, JSON_STREAM_ATOMS, false});
    }
    void start_array();
    void key(std::string_view name)
    {
        FRAME &top = m_frames.back();
        if (!top.tape->key(name))
            m_handler.fail_at(path_text(m_frames.size() - 1) + "/" + m_handler.path_segment(name),
                              "duplicate member");
        top.key = top.tape->last_key_entry();
        top.has_key = true;
    }
    void end_container();

  private:
    enum FRAME_KIND : uint8_t
    {
        FRAME_OBJECT,
        FRAME_ARRAY,
        FRAME_STREAM,
    };
    struct FRAME
    {
        JSON_TAPE *tape; // none for a streamed array
        uint32_t key;    // an object's current member name, on its tape
        size_t count;    // an array's completed elements
        FRAME_KIND kind;
        JSON_STREAM_ENUM stream;
        bool has_key;
    };

    // The tape a new value goes on: a new element of a streamed array starts
    // its tape afresh.
    JSON_TAPE &value_tape()
    {
        if (m_frames.empty())
            return m_kept;
        const FRAME &top = m_frames.back();
        if (top.kind == FRAME_STREAM)
        {
            m_element.clear();
            return m_element;
        }
        return *top.tape;
    }
    void scalar_done(JSON_TAPE &tape, uint32_t index)
    {
        if (m_frames.empty())
            return;
        FRAME &top = m_frames.back();
        if (top.kind == FRAME_STREAM)
            element_done(top);
        else if (top.kind == FRAME_ARRAY)
            ++top.count;
        else if (m_frames.size() == 1 && !m_shadow && top.has_key &&
                 top.tape->key_text(top.key) == "format")
        {
            m_delivered = true;
            m_handler.on_format(JSON_VALUE(&tape, index));
        }
    }
    void element_done(FRAME &frame)
    {
        if (!m_shadow)
        {
            m_delivered = true;
            m_handler.on_element(frame.stream, m_element.root(), frame.count);
        }
        ++frame.count;
    }
    void check_depth()
    {
        if (m_frames.size() >= MAX_NESTING)
            m_handler.fail_at(path_text(m_frames.size()),
                              "nesting deeper than " + std::to_string(MAX_NESTING) + " levels");
    }
    // The path of the current place in the first frames; empty for the top level.
    std::string path_text(size_t frames) const
    {
        std::string path;
        for (size_t i = 0; i < frames; ++i)
        {
            const FRAME &frame = m_frames[i];
            if (frame.kind != FRAME_OBJECT)
                path += "/" + std::to_string(frame.count);
            else
                path += "/" + m_handler.path_segment(frame.has_key ? frame.tape->key_text(frame.key)
                                                                   : "");
        }
        return path;
    }

    JSON_STREAM_HANDLER &m_handler;
    JSON_TAPE &m_kept;
    JSON_TAPE &m_element;
    const bool m_shadow;
    bool m_delivered = false;
    // The open containers: the root, a streamed array and an element's
    // containers, never more than the nesting limit.
    struct FRAMES
    {
        FRAME frames[MAX_NESTING + 1];
        size_t count = 0;
        size_t size() const { return count; }
        bool empty() const { return count == 0; }
        FRAME &back() { return frames[count - 1]; }
        const FRAME &operator[](size_t i) const { return frames[i]; }
        void push_back(const FRAME &frame) { frames[count++] = frame; }
        void pop_back() { --count; }
    };
    FRAMES m_frames;
};

void STREAM_SINK::start_array()
{
    static const struct
    {
        JSON_STREAM_ENUM stream;
        size_t depth;
        const char *members[3];
    } s_streams[] = {
        {JSON_STREAM_ATOMS, 1, {"atoms"}},
        {JSON_STREAM_CONNECTIONS, 1, {"connections"}},
        {JSON_STREAM_ROUTE_NODES, 2, {"routing", "nodes"}},
        {JSON_STREAM_DIE_LOCATIONS, 3, {"device", "die", "locations"}},
    };
    if (m_frames.size() <= 3)
        for (const auto &candidate : s_streams)
        {
            if (m_frames.size() != candidate.depth)
                continue;
            bool matches = true;
            for (size_t i = 0; i < candidate.depth && matches; ++i)
                matches = m_frames[i].kind == FRAME_OBJECT && m_frames[i].has_key &&
                          m_frames[i].tape->key_text(m_frames[i].key) == candidate.members[i];
            if (!matches)
                continue;
            // The member stays on the kept tape as null: it is present.
            m_frames.back().tape->null_value();
            m_frames.push_back(FRAME{nullptr, 0, 0, FRAME_STREAM, candidate.stream, false});
            if (!m_shadow)
            {
                m_delivered = true;
                m_handler.on_stream_start(candidate.stream);
            }
            return;
        }
    check_depth();
    JSON_TAPE &tape = value_tape();
    tape.begin_array();
    m_frames.push_back(FRAME{&tape, 0, 0, FRAME_ARRAY, JSON_STREAM_ATOMS, false});
}

void STREAM_SINK::end_container()
{
    const FRAME closed = m_frames.back();
    m_frames.pop_back();
    if (closed.kind == FRAME_STREAM)
    {
        if (!m_shadow)
        {
            m_delivered = true;
            m_handler.on_stream_end(closed.stream);
        }
    }
    else if (closed.kind == FRAME_OBJECT)
        closed.tape->end_object();
    else
        closed.tape->end_array();
    if (m_frames.empty())
        return;
    FRAME &top = m_frames.back();
    if (top.kind == FRAME_STREAM)
        element_done(top);
    else if (top.kind == FRAME_ARRAY)
        ++top.count;
}

// ---- the reference parser -----------------------------------------------------------

using REFERENCE_JSON = nlohmann::json;

class REFERENCE_EVENTS
{
  public:
    explicit REFERENCE_EVENTS(STREAM_SINK &sink) : m_sink(sink) {}

    bool null()
    {
        m_sink.null_value();
        return true;
    }
    bool boolean(bool value)
    {
        m_sink.bool_value(value);
        return true;
    }
    bool number_integer(REFERENCE_JSON::number_integer_t value)
    {
        m_sink.int_value(value);
        return true;
    }
    bool number_unsigned(REFERENCE_JSON::number_unsigned_t value)
    {
        m_sink.uint_value(value);
        return true;
    }
    // Fractions, exponents and integers too large for 64 bits keep their text.
    bool number_float(REFERENCE_JSON::number_float_t, const std::string &text)
    {
        m_sink.raw_number(text);
        return true;
    }
    bool string(std::string &value)
    {
        m_sink.string_value(value);
        return true;
    }
    bool binary(REFERENCE_JSON::binary_t &) // never in JSON text
    {
        m_sink.null_value();
        return true;
    }
    bool start_object(std::size_t)
    {
        m_sink.start_object();
        return true;
    }
    bool key(std::string &name)
    {
        m_sink.key(name);
        return true;
    }
    bool end_object()
    {
        m_sink.end_container();
        return true;
    }
    bool start_array(std::size_t)
    {
        m_sink.start_array();
        return true;
    }
    bool end_array()
    {
        m_sink.end_container();
        return true;
    }
    bool parse_error(std::size_t position, const std::string &,
                     const nlohmann::detail::exception &error)
    {
        m_error = JSON_SYNTAX_ERROR{position, error.what()};
        return false;
    }

    const JSON_SYNTAX_ERROR &error() const { return m_error; }

  private:
    STREAM_SINK &m_sink;
    JSON_SYNTAX_ERROR m_error{0, std::string()};
};

// Reads the whole text with the reference parser; false and the syntax error
// when it is not JSON.
bool reference_read(const JSON_TEXT &text, STREAM_SINK &sink, JSON_SYNTAX_ERROR &error)
{
    REFERENCE_EVENTS events(sink);
    if (REFERENCE_JSON::sax_parse(text.data(), text.data() + text.size(), &events,
                                  REFERENCE_JSON::input_format_t::json, true, false))
        return true;
    error = events.error();
    return false;
}

// ---- the fast parser ----------------------------------------------------------------

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

bool is_whitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

int hex_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Four hex digits at text[i]; -1 when they are not.
long hex4(std::string_view text, size_t i)
{
    if (i + 4 > text.size())
        return -1;
    long value = 0;
    for (size_t k = 0; k < 4; ++k)
    {
        const int digit = hex_value(text[i + k]);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

void put_utf8(std::string &out, unsigned long code)
{
    if (code < 0x80)
        out += static_cast<char>(code);
    else if (code < 0x800)
    {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    else if (code < 0x10000)
    {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Walks the document with On-Demand and feeds the sink the events the
// reference parser would give, at the same places. A text the reference parser
// refuses makes a walk step fail (any error code); the caller then asks the
// reference parser where and why. The UTF-8 of the whole text is checked
// before the walk.
class FAST_WALKER
{
  public:
    FAST_WALKER(STREAM_SINK &sink, const char *text_end) : m_sink(sink), m_text_end(text_end) {}

    simdjson::error_code walk_document(od::document &document)
    {
        od::object object;
        if (simdjson::error_code error = document.get_object().get(object))
            return error;
        m_sink.start_object();
        if (simdjson::error_code error = walk_object(object))
            return error;
        // Past the root's end only the end of the text may follow.
        return document.current_location().error() == simdjson::OUT_OF_BOUNDS
                   ? simdjson::SUCCESS
                   : simdjson::TRAILING_CONTENT;
    }

  private:
    simdjson::error_code walk_value(od::value &value)
    {
        const std::string_view token = value.raw_json_token();
        if (token.empty())
            return simdjson::TAPE_ERROR;
        if (token[0] == '{')
        {
            m_sink.start_object();
            od::object object;
            if (simdjson::error_code error = value.get_object().get(object))
                return error;
            return walk_object(object);
        }
        if (token[0] == '[')
        {
            m_sink.start_array();
            od::array array;
            if (simdjson::error_code error = value.get_array().get(array))
                return error;
            return walk_array(array);
        }
        // A string is taken off the parser's tokens here: left for the parser
        // to skip, one followed by ':' would be taken for a member name.
        if (token[0] == '"')
        {
            od::raw_json_string raw;
            if (simdjson::error_code error = value.get_raw_json_string().get(raw))
                return error;
        }
        return scalar(token);
    }

    simdjson::error_code walk_object(od::object &object)
    {
        for (auto member : object)
        {
            od::field field;
            if (simdjson::error_code error = std::move(member).get(field))
                return error;
            std::string_view name;
            if (!member_name(field.key().raw(), name))
                return simdjson::STRING_ERROR;
            m_sink.key(name);
            if (simdjson::error_code error = walk_value(field.value()))
                return error;
        }
        m_sink.end_container();
        return simdjson::SUCCESS;
    }

    simdjson::error_code walk_array(od::array &array)
    {
        for (auto element : array)
        {
            od::value value;
            if (simdjson::error_code error = std::move(element).get(value))
                return error;
            if (simdjson::error_code error = walk_value(value))
                return error;
        }
        m_sink.end_container();
        return simdjson::SUCCESS;
    }

    // A member name from just after its opening quote.
    bool member_name(const char *start, std::string_view &name)
    {
        const char *p = start;
        while (p < m_text_end)
        {
            const unsigned char c = static_cast<unsigned char>(*p);
            if (c == '"')
            {
                // The usual name: no escapes, no control characters.
                name = std::string_view(start, static_cast<size_t>(p - start));
                return true;
            }
            if (c == '\\' || c < 0x20)
                break;
            ++p;
        }
        while (p < m_text_end && *p != '"')
            p += *p == '\\' ? 2 : 1;
        if (p >= m_text_end)
            return false;
        return unescape(std::string_view(start, static_cast<size_t>(p - start)), name);
    }

    // The text between a string's quotes as the reference parser reads it:
    // control characters must be escaped, escapes are the JSON ones, and a
    // \u escape of a surrogate needs its partner.
    bool unescape(std::string_view raw, std::string_view &text)
    {
        size_t i = 0;
        while (i < raw.size())
        {
            const unsigned char c = static_cast<unsigned char>(raw[i]);
            if (c < 0x20 || c == '"' || c == '\\')
                break;
            ++i;
        }
        if (i == raw.size())
        {
            text = raw;
            return true;
        }
        std::string &out = m_unescaped;
        out.assign(raw.data(), i);
        while (i < raw.size())
        {
            const unsigned char c = static_cast<unsigned char>(raw[i]);
            if (c < 0x20 || c == '"')
                return false;
            if (c != '\\')
            {
                out += static_cast<char>(c);
                ++i;
                continue;
            }
            if (i + 1 >= raw.size())
                return false;
            const char escape = raw[i + 1];
            i += 2;
            switch (escape)
            {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u':
            {
                long code = hex4(raw, i);
                if (code < 0)
                    return false;
                i += 4;
                if (code >= 0xDC00 && code <= 0xDFFF)
                    return false;
                if (code >= 0xD800 && code <= 0xDBFF)
                {
                    if (i + 2 > raw.size() || raw[i] != '\\' || raw[i + 1] != 'u')
                        return false;
                    const long low = hex4(raw, i + 2);
                    if (low < 0xDC00 || low > 0xDFFF)
                        return false;
                    i += 6;
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                put_utf8(out, static_cast<unsigned long>(code));
                break;
            }
            default:
                return false;
            }
        }
        text = out;
        return true;
    }

    // A scalar token: the text from its first byte to the next structural
    // character. The reference parser may read a valid value from its start
    // and fail on the rest; the value is then given before the failure.
    simdjson::error_code scalar(std::string_view token)
    {
        while (!token.empty() && is_whitespace(token.back()))
            token.remove_suffix(1);
        const char first = token[0];
        if (first == '"')
        {
            if (token.size() < 2 || token.back() != '"')
                return simdjson::STRING_ERROR;
            std::string_view text;
            if (!unescape(token.substr(1, token.size() - 2), text))
                return simdjson::STRING_ERROR;
            m_sink.string_value(text);
            return simdjson::SUCCESS;
        }
        if (first == 't' || first == 'f' || first == 'n')
        {
            const std::string_view literal = first == 't'   ? "true"
                                             : first == 'f' ? "false"
                                                            : "null";
            if (token.substr(0, literal.size()) != literal)
                return simdjson::T_ATOM_ERROR;
            if (first == 'n')
                m_sink.null_value();
            else
                m_sink.bool_value(first == 't');
            return token.size() == literal.size() ? simdjson::SUCCESS : simdjson::TAPE_ERROR;
        }
        if (first == '-' || is_digit(first))
            return number(token);
        return simdjson::TAPE_ERROR;
    }

    simdjson::error_code number(std::string_view token)
    {
        size_t i = 0;
        const size_t n = token.size();
        const bool negative = token[0] == '-';
        if (negative)
            ++i;
        if (i < n && token[i] == '0')
            ++i;
        else if (i < n && is_digit(token[i]))
            while (i < n && is_digit(token[i]))
                ++i;
        else
            return simdjson::NUMBER_ERROR;
        bool integer = true;
        if (i < n && token[i] == '.')
        {
            ++i;
            if (i >= n || !is_digit(token[i]))
                return simdjson::NUMBER_ERROR;
            while (i < n && is_digit(token[i]))
                ++i;
            integer = false;
        }
        if (i < n && (token[i] == 'e' || token[i] == 'E'))
        {
            ++i;
            if (i < n && (token[i] == '+' || token[i] == '-'))
                ++i;
            if (i >= n || !is_digit(token[i]))
                return simdjson::NUMBER_ERROR;
            while (i < n && is_digit(token[i]))
                ++i;
            integer = false;
        }
        const std::string_view text = token.substr(0, i);
        bool fits = integer;
        if (integer)
        {
            uint64_t magnitude = 0;
            for (size_t k = negative ? 1 : 0; k < text.size() && fits; ++k)
            {
                const uint64_t digit = static_cast<uint64_t>(text[k] - '0');
                if (magnitude > (UINT64_MAX - digit) / 10)
                    fits = false;
                else
                    magnitude = magnitude * 10 + digit;
            }
            if (fits && negative && magnitude > static_cast<uint64_t>(INT64_MAX) + 1)
                fits = false;
            if (fits && negative)
                m_sink.int_value(magnitude == static_cast<uint64_t>(INT64_MAX) + 1
                                     ? INT64_MIN
                                     : -static_cast<int64_t>(magnitude));
            else if (fits)
                m_sink.uint_value(magnitude);
        }
        if (!fits)
        {
            // The reference parser refuses a number beyond the range of a double.
            m_number.assign(text.data(), text.size());
            if (!std::isfinite(std::strtod(m_number.c_str(), nullptr)))
                return simdjson::NUMBER_ERROR;
            m_sink.raw_number(text);
        }
        return i == n ? simdjson::SUCCESS : simdjson::NUMBER_ERROR;
    }

    STREAM_SINK &m_sink;
    const char *m_text_end;
    std::string m_unescaped;
    std::string m_number;
};

// After the fast walk failed on a text that had given the handler something:
// the reference parser reads the text again, only checking, and names the
// repeated member, the nesting or the syntax error it meets first.
[[noreturn]] void explain_failure(const JSON_TEXT &text, JSON_STREAM_HANDLER &handler,
                                  simdjson::error_code fast_error)
{
    JSON_TAPE kept;
    JSON_TAPE element;
    STREAM_SINK shadow(handler, kept, element, true);
    JSON_SYNTAX_ERROR error{0, std::string()};
    if (!reference_read(text, shadow, error))
        throw error;
    // Not reached while both parsers agree on what JSON is.
    const std::string message =
        std::string("the JSON parser stopped: ") + simdjson::error_message(fast_error);
    handler.fail_at("/", message);
    throw JSON_SYNTAX_ERROR{0, message}; // fail_at does not return
}
} // namespace

void read_json_stream(const JSON_TEXT &text, JSON_STREAM_HANDLER &handler, JSON_TAPE &kept,
                      JSON_PARSER parser)
{
    JSON_TAPE element;
    size_t start = 0;
    // The reference parser skips a byte-order mark.
    if (text.size() >= 3 && std::memcmp(text.data(), "\xEF\xBB\xBF", 3) == 0)
        start = 3;
    size_t first = start;
    while (first < text.size() && is_whitespace(text.data()[first]))
        ++first;
    if (parser == JSON_PARSER::FAST && first < text.size() && text.data()[first] == '{')
    {
        STREAM_SINK sink(handler, kept, element, false);
        od::parser fast;
        od::document document;
        simdjson::error_code error =
            fast.iterate(text.data() + start, text.size() - start, text.allocated() - start)
                .get(document);
        if (!error)
            error = FAST_WALKER(sink, text.data() + text.size()).walk_document(document);
        if (!error)
            return;
        if (sink.delivered())
            explain_failure(text, handler, error);
        // Nothing handed over yet: the reference parser reads the whole text.
    }
    STREAM_SINK sink(handler, kept, element, false);
    JSON_SYNTAX_ERROR error{0, std::string()};
    if (!reference_read(text, sink, error))
        throw error;
}
} // namespace design_loader
