/*
 * Keeps a label's number in step with the engine record that holds its text. Reads look the record
 * up and copy its text; writes go through Place and WriteRecord, which hand the engine one record
 * at a time. A move reads the old text, clears the old record unless another label needs it, then
 * writes the new one.
 */
#include "objects/valuelabel.h"

#include "classlib/propexchange.h"
#include "control/errors.h"
#include "objects/proptable.h"
#include "objects/textlines.h"
#include "objects/valuelabels.h"

namespace {

/* The value a label made by loading stands on until its own is read. */
const double kLoadValue = 1e308;

}  // namespace

int OrvValueLabelAxis(int ownerKind)
{
    switch (ownerKind) {
    case ORV_OWNER_Y_AXIS: return 1;
    case ORV_OWNER_Z_AXIS: return 2;
    default: return 0;
    }
}

CValueLabel::CValueLabel(double value) : m_value(value) { m_label.SetLifetimeOwner(this); }

void CValueLabel::InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind)
{
    /* Cut off while a client may hold it: its text stays with it. */
    if (!control && m_control)
        m_label.KeepTextAndLeave();
    COrvCmdTarget::InitChildren(control, parent, chart, ownerKind);
    m_label.Init(control, control ? this : nullptr, chart, ownerKind, control ? ORV_INDEX_VALUE_LABEL_TEXT : -1);
}

std::wstring CValueLabel::RecordText(double value)
{
    RequireChart();
    /* The engine hands out one shared record: copy it at once. */
    const Orv3dValueLabel* nearest = Orv3dGetNearestValueLabel(m_graph, Axis(), &value);
    // The nearest record may stand on another value: with records at 1 and 5, asking for 2 still
    // finds one, and the exact comparison rejects it.
    if (!nearest || nearest->value != value || !nearest->text)
        return std::wstring();
    return OrvWideText(nearest->text);
}

void CValueLabel::WriteRecord(double value, const char* text)
{
    Orv3dValueLabel record = { value, const_cast<char*>(text) };
    SetValueLabels(Axis(), &record);
}

bool CValueLabel::ValueShared(double value)
{
    // A parent that is null or no value label collection makes the cast null, so the value counts
    // as not shared.
    CValueLabelCollection* owner = dynamic_cast<CValueLabelCollection*>(m_parent);
    return owner && owner->OtherStandsOn(this, value);
}

std::wstring CValueLabel::GetLabelText() { return RecordText(m_value); }

void CValueLabel::SetLabelText(const std::wstring& text) { Place(m_value, text); }

void CValueLabel::Place(double value, const std::wstring& text)
{
    RequireChart();
    // The record carries only a pointer, so this string must live until WriteRecord returns.
    std::string narrow = OrvNarrowText(text);
    WriteRecord(value, narrow.c_str());
}

void CValueLabel::SetValue(double value)
{
    if (!OrvInRange(value, ORV_PROP_NO_MIN, ORV_PROP_NO_MAX))
        ThrowError(tqErrorOutOfRange);
    if (!m_label.IsAttached()) {
        /* Out of its collection: only its own value changes. */
        m_value = value;
        return;
    }
    // The text must be read before its record is cleared. Moving "Low" from 2 to 5 reads "Low",
    // clears 2 and writes 5; if another label stands on 2, that record stays.
    std::wstring text = RecordText(m_value);
    if (!ValueShared(m_value))
        WriteRecord(m_value, nullptr);
    m_value = value;
    Place(value, text);
}

void CValueLabel::Leave(bool shared)
{
    m_label.KeepTextAndLeave();
    if (!shared)
        WriteRecord(m_value, nullptr);
}

void CValueLabel::PropExchange(CPropExchange* px)
{
    m_label.PropExchange(px);
    bool loading = px->IsLoading() != FALSE;
    double value = loading ? kLoadValue : m_value;
    PX_Double(px, L"Value", value, kLoadValue);
    // Goes through SetValue, not a plain assignment, so that a record written at the load value
    // moves along and the range check applies.
    if (loading)
        SetValue(value);
}

ORV_OBJECT_INTERFACE_MAP(CValueLabel, IID_IValueLabel_Dual, DIID_IValueLabel)

ORV_DUAL_PARENT_GET(CValueLabel::XValueLabel, IID_IValueLabel_Dual)
ORV_DUAL_DOUBLE_PROPERTY(CValueLabel::XValueLabel, IID_IValueLabel_Dual, Value, GetValue, SetValue)
ORV_DUAL_DOUBLE_PROPERTY(CValueLabel::XValueLabel, IID_IValueLabel_Dual, _Value, GetValue, SetValue)
ORV_DUAL_OBJECT_GET(CValueLabel::XValueLabel, IID_IValueLabel_Dual, Label, ILabel_Dual, IID_ILabel_Dual, GetLabel)
