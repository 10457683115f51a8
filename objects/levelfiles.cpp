#include "objects/levelfiles.h"

#include "control/ctrlbase.h"
#include "control/orvcmdtarget.h"

std::string OrvAnsiPath(const std::wstring& file)
{
    if (file.empty())
        return std::string();
    int n = WideCharToMultiByte(CP_ACP, 0, file.c_str(), (int)file.size(), nullptr, 0, nullptr, nullptr);
    std::string out(n > 0 ? n : 0, '\0');
    if (n > 0)
        WideCharToMultiByte(CP_ACP, 0, file.c_str(), (int)file.size(), &out[0], n, nullptr, nullptr);
    return out;
}

bool OrvFilesRefused(COrvCmdTarget* object)
{
    COrv3dCtrlBase* control = object ? object->GetControl() : nullptr;
    return control && control->WritesNoFiles();
}
