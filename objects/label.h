/* CLabel: the one text object of the automation tree.  Its owner kind and
 * owner index say where its Text lives in the engine:
 *
 *     kind          index  the text                       kept as
 *     2, 3          -1     header, footer                 HEADER_/FOOTER_STRINGS, cut into lines
 *     4             16     legend title                   LEGEND_TITLE, as given
 *     4             17     one legend line                entry [line index] of LEGEND_STRINGS
 *     6             9, 10  one row / column label         entry [line index] of X/YDATA_LABELS
 *     7             -1     a chart label's text           the parent's lines (COrvLabelTextOwner)
 *     9, 10, 11     7      an axis title                  X/Y/ZAXIS_TITLE, as given
 *     9, 10, 11     8      a value label's text           the parent value label (COrvLabelTextOwner)
 *     any other            nothing: reads "", writes are ignored
 *
 * A label is attached (its text lives in the engine) or detached (its text
 * is kept in a cache of its own).  Titles detach their label while hidden;
 * a label removed from its collection, or still held when the control goes,
 * is detached with its text and never again writes the engine.
 *
 * CLabelCollection (labelcollection.h) keeps labels whose line index is
 * their list position.
 */
#ifndef ORV_OBJECTS_LABEL_H
#define ORV_OBJECTS_LABEL_H

#include "objects/dualmember.h"

/* What a label whose text belongs to its parent (a chart label, a value
 * label) asks of that parent. */
class COrvLabelTextOwner {
public:
    virtual std::wstring GetLabelText() = 0;
    virtual void SetLabelText(const std::wstring& text) = 0;

protected:
    ~COrvLabelTextOwner() = default;
};

/* Where a label's text lives, from its owner kind and index. */
enum OrvLabelPlace {
    ORV_LABEL_NOWHERE,
    ORV_LABEL_LINES,        /* a whole line list, cut and joined */
    ORV_LABEL_STRING,       /* one string resource, as given */
    ORV_LABEL_LEGEND_LINE,  /* one entry of LEGEND_STRINGS */
    ORV_LABEL_ROW_LABEL,    /* one entry of XDATA_LABELS */
    ORV_LABEL_COLUMN_LABEL, /* one entry of YDATA_LABELS */
    ORV_LABEL_OWNER_TEXT,   /* the parent's text */
};

struct OrvLabelPlaceInfo {
    OrvLabelPlace place;
    WORD id; /* the resource of LINES and STRING, and of the line lists */
};

/* The place of (owner kind, owner index). */
OrvLabelPlaceInfo OrvLabelPlaceOf(int ownerKind, int ownerIndex);

class CLabel : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CLabel() = default;
    const IID* GetDispatchIID() const override { return &IID_ILabel_Dual; }

    /* Text without the BSTR conversion. */
    std::wstring GetTextString();
    void SetText(const std::wstring& text);

    /* 0 detaches (the text moves into the cache and the place is emptied),
     * non-zero attaches (the cached text is written back). */
    void SetAttached(int attached);
    BOOL IsAttached() const { return m_attached != 0; }
    /* Detaches for good: the text moves into the cache and the engine is
     * left as it is (for a label that leaves its collection or outlives its
     * control).  The text of a chart label then reads as it was and refuses
     * writes with tqErrorNotConnected (12): there is no chart to show
     * them. */
    void KeepTextAndLeave();

    short GetLineIndex() const { return m_lineIndex; }
    void SetLineIndex(short index) { m_lineIndex = index; }
    /* Change the owner's engine line list: FALSE (nothing changed) for an
     * owner without a list, a position beyond the list, or short memory. */
    BOOL RemoveLine(int index);
    BOOL InsertLine(int index, const std::wstring& text);

    void PropExchange(CPropExchange* px) override;
    BOOL IsDefault() override;
    void WriteNamedProperties(COrvWriterContext& tree) override;
    std::wstring GetElementName() override { return L"Label"; }
    int MapOwnerKind(int ownerKind) override;
    WORD LookupResourceId(int property, int row, int column) override;
    void BeforeDetach() override { KeepTextAndLeave(); }

    class XLabel : public COrvDualPart<ILabel_Dual> {
        ORV_DUAL_OWNER(XLabel, ILabel_Dual, CLabel)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_PROPERTY(Text, BSTR)
        ORV_DUAL_DECLARE_PROPERTY(_Text, BSTR)
    };

private:
    /* The text of the place, and writing it (attached labels only). */
    std::wstring ReadPlace();
    void WritePlace(const std::wstring& text);
    /* The line list this label's owner keeps, or ORV_NO_RESOURCE. */
    WORD LineListId();
    COrvLabelTextOwner* TextOwner();

    int m_attached = 1;
    std::wstring m_cache;
    /* A chart label's text that left the chart for good. */
    bool m_leftChart = false;
    short m_lineIndex = -1;

    ORV_OBJECT_PARTS(XLabel)
};

#endif
