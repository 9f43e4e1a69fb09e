#include "host/fio.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

#include "host/gen.h"

// The path given at construction becomes the directory the parts go into.
void FIO_PATH::start_building()
{
    if (m_built)
        return;
    m_built = true;
    m_directory = m_path;
}

FIO_PATH &FIO_PATH::cd(const std::string &directory)
{
    start_building();
    if (m_directory.empty() || (!directory.empty() && directory[0] == '/'))
        m_directory = directory;
    else if (!directory.empty())
        m_directory += (m_directory.back() == '/' ? "" : "/") + directory;
    return *this;
}

FIO_PATH &FIO_PATH::base(const std::string &name)
{
    start_building();
    m_base = name;
    return *this;
}

FIO_PATH &FIO_PATH::extension(const std::string &extension)
{
    start_building();
    m_extension = extension.empty() || extension[0] == '.' ? extension : "." + extension;
    return *this;
}

std::string FIO_PATH::fullpath() const
{
    if (!m_built)
        return m_path;
    std::string file = m_base + m_extension;
    if (m_directory.empty())
        return file;
    if (m_directory.back() == '/')
        return m_directory + file;
    return m_directory + "/" + file;
}

bool FIO_FILE_SYSTEM::exists(const std::string &path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

// True when the path names something strictly below the directory, after
// "..", "." and symbolic links are resolved.
static bool is_inside_directory(const std::string &path, const std::string &directory)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path base = fs::weakly_canonical(directory.empty() ? "." : directory, error);
    if (error)
        return false;
    fs::path target = fs::weakly_canonical(path, error);
    if (error)
        return false;
    if (!base.empty() && base.filename().empty())
        base = base.parent_path(); // a trailing separator
    auto mismatch = std::mismatch(base.begin(), base.end(), target.begin(), target.end());
    return mismatch.first == base.end() && mismatch.second != target.end();
}

bool FIO_FILE_SYSTEM::remove(const std::string &path)
{
    if (!is_inside_directory(path, gen_get_project_output_directory()))
        return false;
    return std::remove(path.c_str()) == 0;
}

std::string FIO_EXTENSION_TYPE_INFO::get_extension_string(int type, const char *)
{
    switch (type)
    {
    case 127:
        return ".pin";
    case 131:
        return ".eqn";
    default:
        return "";
    }
}

bool fio_is_plain_file_name(const std::string &name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F)
            return false;
    return true;
}
