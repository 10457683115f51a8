// Small text files in the test's working folder (the build folder).
#ifndef PLEXA_TESTS_OBJECTS_TEXT_FILES_H
#define PLEXA_TESTS_OBJECTS_TEXT_FILES_H

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>

// Builds paths in the current folder, and reads or replaces whole text files.
inline std::wstring BuildPath(const wchar_t* name)
{
    wchar_t dir[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, dir);
    return std::wstring(dir) + L"\\" + name;
}

inline std::string ReadText(const std::wstring& path)
{
    // A file that cannot be opened reads as an empty string, just like an empty file.
    std::ifstream in(path.c_str());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteText(const std::wstring& path, const char* text)
{
    // Text mode writes each \n as \r\n on Windows.
    std::ofstream out(path.c_str(), std::ios::trunc);
    out << text;
}

#endif
