// Message service: the local debug channel and internal errors.
// Internal errors never return: they are recorded and thrown as one
// exception type, which callers (tests, the runner) catch.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#if defined(__GNUC__) || defined(__clang__)
#define HOST_PRINTF_LIKE(fmt_index, first_arg) __attribute__((format(printf, fmt_index, first_arg)))
#else
#define HOST_PRINTF_LIKE(fmt_index, first_arg)
#endif

class MSG_INTERNAL_ERROR_EXCEPTION : public std::exception
{
public:
    MSG_INTERNAL_ERROR_EXCEPTION(std::string condition, std::string module, std::string file,
                                 int line);
    const char *what() const noexcept override { return m_what.c_str(); }
    const std::string &get_condition() const { return m_condition; }
    const std::string &get_module() const { return m_module; }
    const std::string &get_file() const { return m_file; }
    int get_line() const { return m_line; }

private:
    std::string m_condition;
    std::string m_module;
    std::string m_file;
    int m_line;
    std::string m_what;
};

class MSG_INTERNAL_ERROR
{
public:
    // Records the error and throws MSG_INTERNAL_ERROR_EXCEPTION.
    [[noreturn]] static void report(const char *condition, const char *module, const char *file,
                                    int line);
};

// One line sent to the local debug channel.
struct MSG_DEBUG_RECORD
{
    std::string module;
    int level;
    std::string text;
};

void msg_local_vdebug(const char *module, int level, const char *format, va_list args);
void msg_local_debug(const char *module, int level, const char *format, ...) HOST_PRINTF_LIKE(3, 4);

// Host side: what the channel has recorded, and where it echoes. The channel
// keeps the first MSG_DEBUG_RECORD_LIMIT records of a run and counts the rest
// as dropped, so that a panel that writes one message per item of a large
// design cannot exhaust memory; only kept records are echoed. Clearing the
// records clears the count too.
constexpr size_t MSG_DEBUG_RECORD_LIMIT = 100000;
size_t msg_get_dropped_debug_count();
const std::vector<MSG_DEBUG_RECORD> &msg_get_debug_records();
std::vector<std::string> msg_get_debug_texts();
void msg_clear_debug_records(); // the recorded internal errors too
void msg_set_debug_echo(FILE *stream); // null: no echo
const std::vector<MSG_INTERNAL_ERROR_EXCEPTION> &msg_get_internal_errors();
