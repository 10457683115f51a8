/*
 * Keeps the sinks that a container connects to one outgoing interface of a control and hands out
 * enumerators over them. Advise stores a referenced sink under a cookie, Unadvise finds it by that
 * cookie, and Clear drops whatever is left. The point has no count of its own: AddRef and Release
 * go to the owner, so a client holding a point holds the owner. Enumerators work on a referenced
 * snapshot, so later changes to the connections do not disturb a walk in progress.
 */
#include "classlib/connpoint.h"
#include "classlib/cmdtarget.h"

#include <new>

namespace {

/* One enumerator template for connections and connection points: a copy of
 * the items taken when it is made. */
template <class Itf, class Item, const IID* kIid>
class CEnumCopy : public Itf {
public:
    explicit CEnumCopy(const std::vector<Item>& items) : m_items(items)
    {
        // Copying the vector copies bare pointers, so each item needs its own reference here; the
        // destructor gives back exactly these.
        for (Item& i : m_items)
            AddItem(i);
    }
    virtual ~CEnumCopy()
    {
        for (Item& i : m_items)
            DropItem(i);
    }
    STDMETHODIMP QueryInterface(REFIID iid, void** result) override
    {
        if (!result)
            return E_POINTER;
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, *kIid)) {
            *result = this;
            AddRef();
            return S_OK;
        }
        *result = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return (ULONG)InterlockedIncrement(&m_refs); }
    STDMETHODIMP_(ULONG) Release() override
    {
        LONG n = InterlockedDecrement(&m_refs);
        if (n == 0)
            delete this;
        return (ULONG)n;
    }
    STDMETHODIMP Next(ULONG count, Item* out, ULONG* fetched) override
    {
        // A caller may leave out fetched only when it asks for at most one item, since the return
        // code then tells whether it got one.
        if (!out || (count > 1 && !fetched))
            return E_POINTER;
        ULONG n = 0;
        while (n < count && m_pos < m_items.size()) {
            out[n] = m_items[m_pos++];
            // The caller owns a reference to each item it receives, apart from the one the
            // enumerator keeps. With two items left and a count of 3, two are written, fetched is
            // 2 and the result is S_FALSE.
            AddItem(out[n]);
            ++n;
        }
        if (fetched)
            *fetched = n;
        return n == count ? S_OK : S_FALSE;
    }
    STDMETHODIMP Skip(ULONG count) override
    {
        // The position stops at the end instead of running past it. With one item left, Skip(5)
        // moves by 1 and returns S_FALSE.
        size_t left = m_items.size() - m_pos;
        m_pos += count < left ? count : left;
        return count <= left ? S_OK : S_FALSE;
    }
    STDMETHODIMP Reset() override
    {
        m_pos = 0;
        return S_OK;
    }
    STDMETHODIMP Clone(Itf** result) override
    {
        if (!result)
            return E_POINTER;
        auto* copy = new (std::nothrow) CEnumCopy(m_items);
        if (!copy)
            return E_OUTOFMEMORY;
        // A clone goes on from the current position, not from the start, and takes its own
        // references through the constructor.
        copy->m_pos = m_pos;
        *result = copy;
        return S_OK;
    }

private:
    // Overloads let the template treat both item types alike: a connection carries its reference
    // in pUnk, a connection point is the reference itself. Null pointers are not expected in
    // either.
    static void AddItem(CONNECTDATA& d) { d.pUnk->AddRef(); }
    static void DropItem(CONNECTDATA& d) { d.pUnk->Release(); }
    static void AddItem(IConnectionPoint*& p) { p->AddRef(); }
    static void DropItem(IConnectionPoint*& p) { p->Release(); }

    // Starts at 1 for the creator, so a new enumerator is handed out without a further AddRef.
    volatile LONG m_refs = 1;
    std::vector<Item> m_items;
    size_t m_pos = 0;
};

typedef CEnumCopy<IEnumConnections, CONNECTDATA, &IID_IEnumConnections> CEnumConnections;
typedef CEnumCopy<IEnumConnectionPoints, IConnectionPoint*, &IID_IEnumConnectionPoints> CEnumPoints;

}  // namespace

// The caller receives the enumerator with one reference. The points in the list must not be null,
// as each gets an AddRef.
HRESULT OrvCreateConnectionPointEnum(const std::vector<IConnectionPoint*>& points, IEnumConnectionPoints** result)
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    try {
        *result = new CEnumPoints(points);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

COrvConnectionPoint::COrvConnectionPoint(CCmdTarget* owner, const IID& iid, bool dispatchSinks)
    : m_owner(owner), m_iid(iid), m_dispatchSinks(dispatchSinks)
{
}

COrvConnectionPoint::~COrvConnectionPoint() { Clear(); }

void COrvConnectionPoint::Clear()
{
    // The list is emptied before any sink is released. A Release can run foreign code that calls
    // back into this point, and it then finds no entries instead of a vector being walked.
    std::vector<Entry> old;
    old.swap(m_entries);
    for (Entry& e : old)
        e.sink->Release();
}

// The pointers are borrowed from the entries. A caller that runs sink code while walking the list
// must hold references itself, because an Unadvise in between can drop the point's own.
std::vector<IUnknown*> COrvConnectionPoint::Sinks() const
{
    std::vector<IUnknown*> out;
    for (const Entry& e : m_entries)
        out.push_back(e.sink);
    return out;
}

STDMETHODIMP COrvConnectionPoint::QueryInterface(REFIID iid, void** result)
{
    if (!result)
        return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IConnectionPoint)) {
        *result = static_cast<IConnectionPoint*>(this);
        AddRef();
        return S_OK;
    }
    *result = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) COrvConnectionPoint::AddRef() { return m_owner->ExternalAddRef(); }
STDMETHODIMP_(ULONG) COrvConnectionPoint::Release() { return m_owner->ExternalRelease(); }

STDMETHODIMP COrvConnectionPoint::GetConnectionInterface(IID* iid)
{
    if (!iid)
        return E_POINTER;
    *iid = m_iid;
    return S_OK;
}

STDMETHODIMP COrvConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** result)
{
    return m_owner->ExternalQueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(result));
}

STDMETHODIMP COrvConnectionPoint::Advise(IUnknown* sink, DWORD* cookie)
{
    if (!cookie)
        return E_POINTER;
    *cookie = 0;
    if (!sink)
        return E_POINTER;
    // QueryInterface supplies the reference that the entry keeps, so there is no extra AddRef. The
    // IDispatch fallback is for event sinks that do not answer for the event interface's own id.
    IUnknown* held = nullptr;
    if (FAILED(sink->QueryInterface(m_iid, reinterpret_cast<void**>(&held)))) {
        if (!m_dispatchSinks || FAILED(sink->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&held))))
            return CONNECT_E_CANNOTCONNECT;
    }
    try {
        // The cookie advances after the entry is stored, so a failed push uses none up. Cookies
        // start at 1, leaving 0 to mean no connection: after cookies 1 and 2, removing 1 still
        // makes the next one 3.
        m_entries.push_back(Entry{m_nextCookie, held});
    } catch (const std::bad_alloc&) {
        held->Release();
        return E_OUTOFMEMORY;
    }
    *cookie = m_nextCookie++;
    return S_OK;
}

STDMETHODIMP COrvConnectionPoint::Unadvise(DWORD cookie)
{
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].cookie == cookie) {
            // The entry goes before the reference does, since Release may call back into the point
            // and change the vector.
            IUnknown* sink = m_entries[i].sink;
            m_entries.erase(m_entries.begin() + i);
            sink->Release();
            return S_OK;
        }
    }
    return CONNECT_E_NOCONNECTION;
}

STDMETHODIMP COrvConnectionPoint::EnumConnections(IEnumConnections** result)
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    try {
        // This list only borrows the sinks; the enumerator adds its own references when it copies
        // the list.
        std::vector<CONNECTDATA> items;
        for (const Entry& e : m_entries)
            items.push_back(CONNECTDATA{e.sink, e.cookie});
        *result = new CEnumConnections(items);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return S_OK;
}
