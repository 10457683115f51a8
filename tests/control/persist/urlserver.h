/* The address of the tests' HTTP server on 127.0.0.1 (urlserver.py), which
 * serves the folder "www" of the test program's working folder. */
#ifndef ORV_TEST_URLSERVER_H
#define ORV_TEST_URLSERVER_H

#include <windows.h>

#include <fstream>
#include <string>
#include <vector>

/* "http://127.0.0.1:PORT" + path, or empty when no server is listening. */
inline std::wstring ServerUrl(const std::wstring& path)
{
    std::ifstream in("urlserver.port");
    int port = 0;
    if (!(in >> port) || port <= 0)
        return std::wstring();
    return L"http://127.0.0.1:" + std::to_wstring(port) + path;
}

/* Writes a file that the server serves as /name. */
inline bool Publish(const std::string& name, const std::vector<BYTE>& bytes)
{
    CreateDirectoryA("www", nullptr);
    std::ofstream out("www\\" + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), (std::streamsize)bytes.size());
    return (bool)out;
}

#endif
