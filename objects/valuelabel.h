/* CValueLabel: one text annotating a chosen value along an axis.  The
 * labels themselves live in the engine, one list per axis of records
 * {value, text} in ascending order of value with at most one record per
 * value; a value label is a view on that list that remembers its value.
 * Its embedded label's Text is the text of the record with exactly this
 * value (empty when there is none); writing it sets that record.  Writing
 * Value moves the record to the new value.
 *
 * Made only by the value label collection (valuelabels.h), which binds it
 * with its own owner kind (the axis).  Once removed, a label keeps its
 * value and text in fields of its own and no longer touches the engine. */
#ifndef ORV_OBJECTS_VALUELABEL_H
#define ORV_OBJECTS_VALUELABEL_H

#include "objects/dualmember.h"
#include "objects/label.h"

/* The engine's axis (0 X, 1 Y, 2 Z) of an owner kind; any other kind is
 * taken as the X axis. */
int OrvValueLabelAxis(int ownerKind);

class CValueLabel : public COrvCmdTarget, public COrvLabelTextOwner {
    ORV_DECLARE_INTERFACE_MAP()
public:
    /* A label that stands on `value` (the collection sets the record). */
    explicit CValueLabel(double value = 0.0);
    const IID* GetDispatchIID() const override { return &IID_IValueLabel_Dual; }

    void InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind) override;

    double GetValue() const { return m_value; }
    /* Moves the label's record to `value`; a value that is not a finite
     * number raises tqErrorOutOfRange (2). */
    void SetValue(double value);
    IDispatch* GetLabel() { return m_label.GetIDispatch(true); }
    CLabel& Label() { return m_label; }

    /* Sets the record of the label's value to `text` (the value is not
     * checked). */
    void Place(double value, const std::wstring& text);
    /* Before the label leaves its collection: its text is kept; the engine
     * record goes unless `shared` (another label stands on the value). */
    void Leave(bool shared);

    /* The text of the record with exactly the label's value, or empty. */
    std::wstring GetLabelText() override;
    void SetLabelText(const std::wstring& text) override;

    void PropExchange(CPropExchange* px) override;
    void BeforeDetach() override { m_label.KeepTextAndLeave(); }

    class XValueLabel : public COrvDualPart<IValueLabel_Dual> {
        ORV_DUAL_OWNER(XValueLabel, IValueLabel_Dual, CValueLabel)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_PROPERTY(Value, double)
        ORV_DUAL_DECLARE_PROPERTY(_Value, double)
        ORV_DUAL_DECLARE_GET(Label, ILabel_Dual*)
    };

private:
    int Axis() const { return OrvValueLabelAxis(m_ownerKind); }
    /* Whether another label of the collection stands on `value`. */
    bool ValueShared(double value);
    /* The engine record's text at exactly `value`. */
    std::wstring RecordText(double value);
    void WriteRecord(double value, const char* text);

    CLabel m_label;
    double m_value;

    ORV_OBJECT_PARTS(XValueLabel)
};

#endif
