/* What a line or fill style asks of the object that holds it.
 *
 * Line and fill styles keep no values of their own: they read and write a
 * record of their parent, chosen by the owner index with which the parent
 * binds them (14 a contour band's line, 15 an axis's grid lines, 18 a
 * series line of a chart style).  The parent implements this interface
 * over its own record; its write stores the record and reports the change
 * to the control.
 */
#ifndef ORV_OBJECTS_STYLEPARENT_H
#define ORV_OBJECTS_STYLEPARENT_H

/* Owner indices of the line styles. */
#define ORV_STYLE_CONTOUR_LINE 14
#define ORV_STYLE_GRID_LINE 15
#define ORV_STYLE_SERIES_LINE 18

/* A line's pattern (a LinePatternConstants value), colour and width. */
struct OrvLineRecord {
    long pattern;
    long color;
    long width;
};

class COrvStyleParent {
public:
    /* The line record for owner index `index`; false when there is none
     * (a contour band outside the engine's list). */
    virtual bool ReadLineRecord(int index, OrvLineRecord* record) = 0;
    /* Stores the record and tells the control that the chart changed. */
    virtual void WriteLineRecord(int index, const OrvLineRecord& record) = 0;
    /* The record a fresh chart has, which the named form compares with;
     * false when there is none. */
    virtual bool DefaultLineRecord(int index, OrvLineRecord* record) = 0;

    /* The fill colour of a contour band; parents without one keep these. */
    virtual bool ReadFillColor(long* color)
    {
        (void)color;
        return false;
    }
    virtual void WriteFillColor(long color) { (void)color; }
    virtual bool DefaultFillColor(long* color)
    {
        (void)color;
        return false;
    }

protected:
    ~COrvStyleParent() = default;
};

class COrvCmdTarget;

/* The style parent of a bound style object: tqErrorNotConnected (12) when
 * the object has no control or no parent (detached); null when its parent
 * holds no style records. */
COrvStyleParent* OrvStyleParentOf(COrvCmdTarget* style);

/* An OLE colour as the Windows colour stored for it (-1 stays -1, a system
 * colour becomes its RGB value now); tqErrorOutOfRange (2) when it cannot
 * be translated. */
long OrvStyleColor(COrvCmdTarget* style, long color);

#endif
