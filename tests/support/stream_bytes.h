/* Saved-state bytes loaded through a stream, as a host loads them. */
#ifndef PLEXA_TESTS_STREAM_BYTES_H
#define PLEXA_TESTS_STREAM_BYTES_H

#include <windows.h>
#include <ole2.h>
#include <ocidl.h>

#include <vector>

/* Loads `bytes` into `ps` from the start of a stream on memory that holds
 * them; what its Load returns. */
inline HRESULT LoadThroughStream(IPersistStreamInit* ps, const std::vector<BYTE>& bytes)
{
    IStream* stream = nullptr;
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream)) || !stream)
        return E_OUTOFMEMORY;
    ULONG written = 0;
    if (!bytes.empty())
        stream->Write(bytes.data(), (ULONG)bytes.size(), &written);
    LARGE_INTEGER zero = {};
    stream->Seek(zero, STREAM_SEEK_SET, nullptr);
    HRESULT hr = ps->Load(stream);
    stream->Release();
    return hr;
}

#endif
