// File paths and the file system. Paths are plain values; the file-system
// operations act on the real file system, and removal is confined to the
// project output directory.
#pragma once

#include <string>

class FIO_PATH
{
public:
    FIO_PATH() = default;
    explicit FIO_PATH(std::string path) : m_path(std::move(path)) {}
    // Moves into a directory (relative to the path so far, or absolute): the
    // base name is taken inside it.
    FIO_PATH &cd(const std::string &directory);
    // Sets the file's base name (the extension is kept apart).
    FIO_PATH &base(const std::string &name);
    // Sets the file's extension, given with or without its dot.
    FIO_PATH &extension(const std::string &extension);
    std::string fullpath() const;
    const std::string &get_directory() const { return m_directory; }

private:
    void start_building();

    std::string m_path; // a whole path given at construction
    std::string m_directory;
    std::string m_base;
    std::string m_extension;
    bool m_built = false;
};

class FIO_FILE_SYSTEM
{
public:
    static bool exists(const std::string &path);
    // Removes a file inside gen_get_project_output_directory(); false, touching
    // nothing, for a path outside it or a file that cannot be removed.
    static bool remove(const std::string &path);
};

// Extensions of the report's file types (127 the pin-out file, 131 the
// equations file, whose base already ends in ".fit" or ".map").
class FIO_EXTENSION_TYPE_INFO
{
public:
    static std::string get_extension_string(int type, const char *prefix = "");
};

// True when the text can name a file inside a directory: not empty, no path
// separator, not "." or "..", no control character.
bool fio_is_plain_file_name(const std::string &name);
