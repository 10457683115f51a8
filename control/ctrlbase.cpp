/*
 * Keeps an intrusive doubly linked list of the automation objects bound to a control, and offers
 * them error raising, enumeration checks and the ambient font. The links live in the objects, so
 * binding allocates nothing and unbinding needs no search. m_boundOwner marks whose list an object
 * is on and turns a repeated attach or detach into a no-op.
 */
#include "control/ctrlbase.h"
#include "control/enumcheck.h"
#include "control/errors.h"
#include "control/orvcmdtarget.h"

COrv3dCtrlBase::COrv3dCtrlBase() : m_boundHead(nullptr) {}

COrv3dCtrlBase::~COrv3dCtrlBase() { DetachAllObjects(); }

void COrv3dCtrlBase::RaiseArgumentOutOfRange() { OrvThrowError(this, tqErrorOutOfRange); }

BOOL COrv3dCtrlBase::CheckEnumValue(int kind, long value, BOOL raise)
{
    BOOL legal = ValidateEnumValue(kind, value) ? TRUE : FALSE;
    if (!legal && raise)
        OrvThrowError(this, tqErrorInvalidEnum);
    return legal;
}

IFont* COrv3dCtrlBase::GetAmbientFont()
{
    IFontDisp* disp = AmbientFont();
    if (!disp)
        return nullptr;
    IFont* font = nullptr;
    if (FAILED(disp->QueryInterface(IID_IFont, reinterpret_cast<void**>(&font))))
        font = nullptr;
    // The query added a reference of its own, so the first is dropped here; the caller releases
    // the font.
    disp->Release();
    return font;
}

void COrv3dCtrlBase::AttachObject(COrvCmdTarget* object)
{
    if (!object || object->m_boundOwner == this)
        return;
    object->m_boundOwner = this;
    object->m_boundPrev = nullptr;
    object->m_boundNext = m_boundHead;
    if (m_boundHead)
        m_boundHead->m_boundPrev = object;
    m_boundHead = object;
}

void COrv3dCtrlBase::DetachObject(COrvCmdTarget* object)
{
    if (!object || object->m_boundOwner != this)
        return;
    if (object->m_boundPrev)
        object->m_boundPrev->m_boundNext = object->m_boundNext;
    else
        m_boundHead = object->m_boundNext;
    if (object->m_boundNext)
        object->m_boundNext->m_boundPrev = object->m_boundPrev;
    object->m_boundOwner = nullptr;
    object->m_boundNext = object->m_boundPrev = nullptr;
}

void COrv3dCtrlBase::DetachAllObjects()
{
    /* Each unbinding takes the object off the list. */
    while (COrvCmdTarget* object = m_boundHead) {
        // An exception from one object must not leave the rest bound.
        try {
            object->BeforeDetach();
        } catch (...) {
        }
        object->Detach();
        // Needed when Detach leaves the object at the head, as the loop would otherwise meet it
        // again without end.
        if (m_boundHead == object)
            DetachObject(object);
    }
}

int COrv3dCtrlBase::BoundObjectCount() const
{
    int n = 0;
    for (const COrvCmdTarget* o = m_boundHead; o; o = o->m_boundNext)
        ++n;
    return n;
}
