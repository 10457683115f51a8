/*
 * Fits the generic dynamic list to chart labels, supplying the names that keys are matched against
 * and the dual interface over the list. Insertion, key lookup and single removal run in the base
 * class, which calls back into this class for names and for destroying a removed label's text
 * item. The interface methods forward to the owner object through the OrvDual helpers.
 */
#include "objects/chartlabels.h"

#include "control/errors.h"
#include "objects/batchguard.h"
#include "objects/textlines.h"

IDispatch* CChartLabelCollection::Add() { return AppendItem(new CChartLabel); }

void CChartLabelCollection::RemoveAll()
{
    COrvBatchGuard batch(this);
    // The list shrinks from the front, so position 0 stays valid until it is empty. RemoveAt
    // destroys the label's text item before it detaches the label.
    while (!m_items.empty())
        RemoveAt(0);
}

std::vector<std::string> CChartLabelCollection::ItemNames()
{
    // Entry i must belong to the label at position i, because FindItem uses these names alongside
    // m_items; leaving one out would shift the later labels.
    std::vector<std::string> names;
    for (long i = 0; i < GetCount(); ++i)
        names.push_back(OrvNarrowText(LabelAt(i)->GetNameString()));
    return names;
}

void CChartLabelCollection::PropExchange(CPropExchange* px) { ExchangeItems(px, L"ChartLabelCount"); }

ORV_OBJECT_INTERFACE_MAP(CChartLabelCollection, IID_IChartLabelCollection_Dual, DIID_IChartLabelCollection)

#define LABELS_PART CChartLabelCollection::XChartLabelCollection
#define LABELS_IID IID_IChartLabelCollection_Dual

ORV_DUAL_PARENT_GET(LABELS_PART, LABELS_IID)

STDMETHODIMP LABELS_PART::get_Count(long* value)
{
    return OrvDualGetValue(m_owner, LABELS_IID, value, [&] { return This()->GetCount(); });
}

STDMETHODIMP LABELS_PART::Add(IChartLabel_Dual** value)
{
    return OrvDualGetObject(m_owner, LABELS_IID, IID_IChartLabel_Dual, value, [&] { return This()->Add(); });
}

STDMETHODIMP LABELS_PART::Remove(VARIANT index)
{
    return OrvDualGuard(m_owner, LABELS_IID, [&] { This()->Remove(&index); });
}

STDMETHODIMP LABELS_PART::get_Item(VARIANT index, IChartLabel_Dual** value)
{
    return OrvDualGetObject(m_owner, LABELS_IID, IID_IChartLabel_Dual, value,
                            [&] { return This()->GetItem(&index); });
}

STDMETHODIMP LABELS_PART::get__Item(VARIANT index, IChartLabel_Dual** value) { return get_Item(index, value); }

STDMETHODIMP LABELS_PART::RemoveAll()
{
    return OrvDualGuard(m_owner, LABELS_IID, [&] { This()->RemoveAll(); });
}

STDMETHODIMP LABELS_PART::get__NewEnum(IUnknown** value)
{
    return OrvDualGetValue(m_owner, LABELS_IID, value, [&] { return This()->GetNewEnum(); });
}
