// The named form of one object as the recording sink logs it, written as the
// control writes it: under `member` of a root element.
#ifndef PLEXA_TESTS_OBJECTS_NAMED_FORM_H
#define PLEXA_TESTS_OBJECTS_NAMED_FORM_H

#include <string>
#include <vector>

#include "control/namedwriter.h"
#include "control/orvcmdtarget.h"
#include "recording_sink.h"

inline std::vector<std::string> NamedFormOf(const wchar_t* member, COrvCmdTarget* object)
{
    RecordingSink sink;
    COrvWriterContext tree(&sink, sink.NewElement(L"Plexa"));
    COrvCmdTarget root;
    root.SaveChildToBag(tree, member, object);
    return sink.lines;
}

#endif
