/* A connection point: the sinks of one outgoing interface of an object,
 * with the enumerators the container asks for.
 *
 * The point belongs to its owner (embedded by value): its IUnknown is the
 * owner's, and it keeps one reference to every advised sink until Unadvise
 * or until it is cleared.  Sinks are kept as the interface they answered
 * for the point's id (or IDispatch for an event interface).
 */
#ifndef ORV_CLASSLIB_CONNPOINT_H
#define ORV_CLASSLIB_CONNPOINT_H

#include <windows.h>
#include <ocidl.h>
#include <olectl.h>

#include <vector>

class CCmdTarget;

class COrvConnectionPoint : public IConnectionPoint {
public:
    COrvConnectionPoint(CCmdTarget* owner, const IID& iid, bool dispatchSinks);
    ~COrvConnectionPoint();
    COrvConnectionPoint(const COrvConnectionPoint&) = delete;
    COrvConnectionPoint& operator=(const COrvConnectionPoint&) = delete;

    void SetIID(const IID& iid) { m_iid = iid; }
    const IID& GetIID() const { return m_iid; }
    /* The live sinks, in order of advice (no references added). */
    std::vector<IUnknown*> Sinks() const;
    /* Releases every sink. */
    void Clear();

    STDMETHODIMP QueryInterface(REFIID iid, void** result) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    STDMETHODIMP GetConnectionInterface(IID* iid) override;
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** result) override;
    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumConnections(IEnumConnections** result) override;

private:
    struct Entry {
        DWORD cookie;
        IUnknown* sink;
    };
    CCmdTarget* m_owner;
    IID m_iid;
    bool m_dispatchSinks;
    DWORD m_nextCookie = 1;
    std::vector<Entry> m_entries;
};

/* An enumerator of connection points over a fixed list (holds references). */
HRESULT OrvCreateConnectionPointEnum(const std::vector<IConnectionPoint*>& points, IEnumConnectionPoints** result);

#endif
