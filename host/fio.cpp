#include "host/fio.h"

#include <cstdio>
#include <sys/stat.h>

FIO_PATH &FIO_PATH::cd(const std::string &directory)
{
    m_built = true;
    if (m_directory.empty() || (!directory.empty() && directory[0] == '/'))
        m_directory = directory;
    else if (!directory.empty())
        m_directory += "/" + directory;
    return *this;
}

FIO_PATH &FIO_PATH::base(const std::string &name)
{
    m_built = true;
    m_base = name;
    return *this;
}

FIO_PATH &FIO_PATH::extension(const std::string &extension)
{
    m_built = true;
    m_extension = extension.empty() || extension[0] == '.' ? extension : "." + extension;
    return *this;
}

std::string FIO_PATH::fullpath() const
{
    if (!m_built)
        return m_path;
    std::string directory = m_directory.empty() ? m_path : m_directory;
    std::string file = m_base + m_extension;
    if (directory.empty())
        return file;
    if (directory.back() == '/')
        return directory + file;
    return directory + "/" + file;
}

bool FIO_FILE_SYSTEM::exists(const std::string &path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

bool FIO_FILE_SYSTEM::remove(const std::string &path) { return std::remove(path.c_str()) == 0; }

std::string FIO_EXTENSION_TYPE_INFO::get_extension_string(int type, const char *)
{
    switch (type)
    {
    case 127:
        return ".pin";
    case 131:
        return ".fit.eqn";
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
