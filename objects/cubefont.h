/* CCubeFont: the font of text drawn inside the plot cube.  Such text is
 * drawn with one of seventeen stroke fonts scaled to the cube, or with a
 * TrueType font when the control uses TrueType text; a cube font carries
 * both: the stroke font and its size, and an embedded font object.
 *
 * Where the values live depends on the owner kind, looked up in one table:
 *
 *     kind        values
 *     9, 10, 11   the engine's axis fonts: owner index 11 the annotation
 *                 font (AXIS_STROKE_FONT, AXIS_STROKE_SIZE, AXIS_FONT),
 *                 12 the title font (AXIS_TITLE_...); one pair for all
 *                 three axes
 *     7           the owning chart label's own record (COrvCubeFontOwner)
 *
 * Any other owner kind or index has no stroke font and no size: reading or
 * writing them raises tqErrorNoSuchProperty (5). */
#ifndef ORV_OBJECTS_CUBEFONT_H
#define ORV_OBJECTS_CUBEFONT_H

#include "control/orvfont.h"
#include "objects/dualmember.h"

/* What an owner that keeps the cube font's values in its own record (a
 * chart label) offers the cube font. */
class COrvCubeFontOwner {
public:
    virtual short GetCubeStrokeFont() = 0;
    virtual void SetCubeStrokeFont(short font) = 0;
    virtual long GetCubeStrokeSize() = 0;
    virtual void SetCubeStrokeSize(long size) = 0;
    /* The owner's own font object, which stands for TrueType. */
    virtual COrvFont& CubeTrueTypeFont() = 0;

protected:
    ~COrvCubeFontOwner() = default;
};

class CCubeFont : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CCubeFont();
    const IID* GetDispatchIID() const override { return &IID_ICubeFont_Dual; }
    std::wstring GetElementName() override { return L"CubeFont"; }

    /* Binds the cube font, then its font object with the same owner. */
    int Init(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind, int ownerIndex) override;
    void InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind) override;
    int MapOwnerKind(int ownerKind) override;
    int MapIndex(int ownerIndex) override;
    WORD LookupResourceId(int property, int row, int column) override;

    /* The stroke font (Type and Stroke): tqErrorInvalidEnum (3) outside
     * 0 to 16. */
    short GetStroke();
    void SetStroke(long font);
    /* The stroke size in thousandths of the cube: tqErrorOutOfRange (2)
     * outside 1 to 1000. */
    long GetSize();
    void SetSize(long size);
    /* The TrueType font's dispatch interface with a reference added. */
    IFontDisp* GetTrueType();
    void SetTrueType(IDispatch* font);
    /* The engine resource of the stroke font for this owner, or
     * ORV_NO_RESOURCE (no error). */
    WORD GetEngineFontId();

    COrvFont& TrueTypeFont();

    void PropExchange(CPropExchange* px) override;
    BOOL IsDefault() override;
    void WriteNamedProperties(COrvWriterContext& tree) override;

    class XCubeFont : public COrvDualPart<ICubeFont_Dual> {
        ORV_DUAL_OWNER(XCubeFont, ICubeFont_Dual, CCubeFont)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_PROPERTY(Type, StrokeFontConstants)
        ORV_DUAL_DECLARE_PROPERTY(_Type, StrokeFontConstants)
        ORV_DUAL_DECLARE_PROPERTY(Size, long)
        ORV_DUAL_DECLARE_PROPERTY(Stroke, StrokeFontConstants)
        ORV_DUAL_DECLARE_GET(TrueType, IFontDisp*)
        STDMETHODIMP putref_TrueType(IFontDisp* value) override;
    };

private:
    /* The owner that keeps the values (kind 7), or null for the engine's
     * resources; tqErrorNoSuchProperty when the owner kind has neither. */
    COrvCubeFontOwner* ValueOwner();
    WORD Resource(int property);

    COrvFont m_trueType;

    ORV_OBJECT_PARTS(XCubeFont)
};

#endif
