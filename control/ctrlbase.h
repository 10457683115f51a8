/* What the chart's automation objects ask of the control that owns them.
 *
 * The control derives from this class and answers the batching, repaint and
 * enumeration services its objects use after a change.  It also keeps the
 * list of every automation object bound to it: before the control destroys
 * its chart it detaches them all (DetachAllObjects), so an object a client
 * still holds reports "not connected" instead of reaching a chart or a
 * control that is gone.
 */
#ifndef ORV_CONTROL_CTRLBASE_H
#define ORV_CONTROL_CTRLBASE_H

#include <windows.h>
#include <ocidl.h>

#include "classlib/olecontrol.h"
#include "control/version.h"

class COrvCmdTarget;
class COrvKeptBlocks;

class COrv3dCtrlBase : public COleControl {
public:
    COrv3dCtrlBase();
    ~COrv3dCtrlBase() override;

    /* TRUE when the chart is batched (the engine's REPAINT is off). */
    virtual BOOL GetIsBatched() = 0;
    virtual void SetIsBatched(BOOL batched) = 0;
    /* A property changed while batched (ignored inside the control's own
     * property exchange). */
    virtual void SetPendingChange(BOOL pending) = 0;
    /* Sets the modified flag, then repaints what changed. */
    virtual void SetModifiedAndRepaint(BOOL modified) = 0;
    /* Holds (TRUE) or releases (FALSE) repainting. */
    virtual void SetRepaintHold(BOOL hold) = 0;
    /* TRUE while a repaint hold is in force. */
    virtual BOOL GetRepaintHold() = 0;
    /* Refresh (the class layer's, which the control overrides) flushes the
     * chart and updates the control's window. */
    /* TRUE while the control resets its properties to their defaults. */
    virtual BOOL IsResetting() = 0;
    /* The version of the state being loaded. */
    virtual COrvVersion GetLoadedVersion() = 0;
    /* The container's ambient font with a reference added, or null. */
    virtual IFont* GetAmbientFont();
    /* Whether `value` is legal for enumeration kind `kind`; an illegal value
     * raises tqErrorInvalidEnum (3) when `raise` is set. */
    virtual BOOL CheckEnumValue(int kind, long value, BOOL raise);
    /* A 16-bit argument given more than 16 bits: tqErrorOutOfRange (2). */
    void RaiseArgumentOutOfRange() override;
    /* Marked safe: no member writes a file or reads a path a script gives. */
    virtual bool WritesNoFiles() const { return false; }
    /* TRUE while the control saves its state aside before a load: values
     * kept in files of their own go into that copy, and no file is
     * written. */
    virtual bool IsSavingAside() const { return false; }
    /* TRUE while a failed load puts that copy back: such values are read
     * from it, and nothing is downloaded. */
    virtual bool IsRestoringAside() const { return false; }
    /* While the copy is saved or put back: the value blocks it holds by
     * reference (null at any other time). */
    virtual COrvKeptBlocks* KeptBlocks() const { return nullptr; }

    /* The objects bound to this control (kept by COrvCmdTarget::Init). */
    void AttachObject(COrvCmdTarget* object);
    void DetachObject(COrvCmdTarget* object);
    /* Unbinds every object still bound (each gets the base initialisation
     * with no control, parent or chart and owner kind -1). */
    void DetachAllObjects();
    /* How many objects are bound now. */
    int BoundObjectCount() const;

private:
    COrvCmdTarget* m_boundHead;
};

#endif
