/*
 * Keeps one process-wide store of debug records, internal errors and an echo stream, which the
 * functions here share through state(). A debug call is formatted, echoed if a stream is set, and
 * then stored, until the record limit is reached. An internal error is stored first and then
 * thrown, so it can still be read after a caller has caught it.
 */
#include "host/msg.h"

#include <utility>

namespace
{
struct MSG_STATE
{
    std::vector<MSG_DEBUG_RECORD> debug_records;
    std::vector<MSG_INTERNAL_ERROR_EXCEPTION> internal_errors;
    size_t dropped_debug_records = 0;
    FILE *echo = nullptr;
};

MSG_STATE &state()
{
    // Built on the first call, so code that runs during static initialization can already report.
    static MSG_STATE s;
    return s;
}
} // namespace

MSG_INTERNAL_ERROR_EXCEPTION::MSG_INTERNAL_ERROR_EXCEPTION(std::string condition,
                                                           std::string module, std::string file,
                                                           int line)
    : m_condition(std::move(condition)), m_module(std::move(module)), m_file(std::move(file)),
      m_line(line)
{
    m_what = "Internal error: " + m_condition + " (module " + m_module + ", " + m_file + ":" +
             std::to_string(m_line) + ")";
}

void MSG_INTERNAL_ERROR::report(const char *condition, const char *module, const char *file,
                                int line)
{
    // Null arguments become empty strings, since a std::string must not be built from a null
    // pointer.
    MSG_INTERNAL_ERROR_EXCEPTION error(condition ? condition : "", module ? module : "",
                                       file ? file : "", line);
    state().internal_errors.push_back(error);
    throw error;
}

void msg_local_vdebug(const char *module, int level, const char *format, va_list args)
{
    MSG_STATE &s = state();
    // Checked before any formatting, so a dropped message costs only the count and is not echoed
    // either.
    if (s.debug_records.size() >= MSG_DEBUG_RECORD_LIMIT)
    {
        ++s.dropped_debug_records;
        return;
    }
    std::string text;
    if (format)
    {
        // The measuring pass consumes its argument list, so it runs on a copy and leaves args
        // intact for the real pass.
        va_list copy;
        va_copy(copy, args);
        int length = std::vsnprintf(nullptr, 0, format, copy);
        va_end(copy);
        // A null format, an empty result or a formatting error (negative length) leaves the text
        // empty, but the record is still kept.
        if (length > 0)
        {
            text.assign(static_cast<size_t>(length), '\0');
            // The size includes the terminator, which lands on the string's own closing null: 5
            // characters are written with a size of 6.
            std::vsnprintf(&text[0], text.size() + 1, format, args);
        }
    }
    std::string tag = module ? module : "";
    if (s.echo)
        std::fprintf(s.echo, "Debug (%s): %s\n", tag.c_str(), text.c_str());
    // Comes after the echo because tag and text are moved away here.
    s.debug_records.push_back({std::move(tag), level, std::move(text)});
}

void msg_local_debug(const char *module, int level, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    msg_local_vdebug(module, level, format, args);
    va_end(args);
}

const std::vector<MSG_DEBUG_RECORD> &msg_get_debug_records() { return state().debug_records; }

size_t msg_get_dropped_debug_count() { return state().dropped_debug_records; }

std::vector<std::string> msg_get_debug_texts()
{
    std::vector<std::string> texts;
    for (const MSG_DEBUG_RECORD &record : state().debug_records)
        texts.push_back(record.text);
    return texts;
}

void msg_clear_debug_records()
{
    // The echo stream is left as set, while references to single records or errors taken earlier
    // become invalid.
    state().debug_records.clear();
    state().dropped_debug_records = 0;
    state().internal_errors.clear();
}

void msg_set_debug_echo(FILE *stream) { state().echo = stream; }

const std::vector<MSG_INTERNAL_ERROR_EXCEPTION> &msg_get_internal_errors()
{
    return state().internal_errors;
}
