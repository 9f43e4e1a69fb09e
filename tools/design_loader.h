// Loads a design description (docs/design-format.md) into the host model
// through DESIGN_BUILDER. Anything malformed raises DESIGN_LOAD_ERROR, whose
// what() is one line naming the file and the place in it.
#pragma once

#include <stdexcept>
#include <string>

class DESIGN_BUILDER;

class DESIGN_LOAD_ERROR : public std::runtime_error
{
public:
    // An error at a JSON path: what() is "<file>: <path>: <message>".
    DESIGN_LOAD_ERROR(const std::string &file, const std::string &path, const std::string &message);
    // A JSON syntax error: what() is "<file>: line L, column C: <message>".
    DESIGN_LOAD_ERROR(const std::string &file, int line, int column, const std::string &message);
    // A file that cannot be read: what() is "<file>: <message>".
    DESIGN_LOAD_ERROR(const std::string &file, const std::string &message);

    const std::string &get_file() const { return m_file; }
    // JSON-pointer path ("/atoms/3/inputs/0/port", "/" for the top level);
    // empty for syntax errors and unreadable files.
    const std::string &get_path() const { return m_path; }
    const std::string &get_message() const { return m_message; }
    // Line and column (from 1) of a syntax error, else 0.
    int get_line() const { return m_line; }
    int get_column() const { return m_column; }

private:
    std::string m_file;
    std::string m_path;
    std::string m_message;
    int m_line = 0;
    int m_column = 0;
};

// Reads the file, records it as read (DESIGN_BUILDER::file_read) and loads it;
// the file label of errors is the path as given.
void load_design_file(const std::string &path, DESIGN_BUILDER &builder);
// Loads a design text; errors name it by the file label.
void load_design_text(const std::string &text, const std::string &file_label,
                      DESIGN_BUILDER &builder);
