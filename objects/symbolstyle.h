/* CSymbolStyle: the symbol of a series (its shape, colour and size), words
 * 3 to 5 of the series style record its chart style (CChartStyle) reads and
 * writes.  It keeps no values of its own; its defaults are those of the
 * default row of its series, so a saved state without a "Shape" loads a
 * legal shape. */
#ifndef ORV_OBJECTS_SYMBOLSTYLE_H
#define ORV_OBJECTS_SYMBOLSTYLE_H

#include "objects/dualmember.h"

class CChartStyle;

/* The largest symbol size stored; there is no lower limit. */
#define ORV_MAX_SYMBOL_SIZE 32767

class CSymbolStyle : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CSymbolStyle() = default;
    const IID* GetDispatchIID() const override { return &IID_ISymbolStyle_Dual; }

    short GetShape();
    /* A ShapeConstants value (1 to 16), else tqErrorInvalidEnum (3). */
    void SetShape(long shape);
    long GetColor();
    /* Translated (a system colour becomes its RGB value now); one that
     * cannot be translated is refused with tqErrorOutOfRange (2). */
    void SetColor(long color);
    long GetSize();
    /* Limited to at most ORV_MAX_SYMBOL_SIZE. */
    void SetSize(long size);

    void PropExchange(CPropExchange* px) override;
    BOOL IsDefault() override;
    void WriteNamedProperties(COrvWriterContext& tree) override;
    std::wstring GetElementName() override { return L"SymbolStyle"; }

    class XSymbolStyle : public COrvDualPart<ISymbolStyle_Dual> {
        ORV_DUAL_OWNER(XSymbolStyle, ISymbolStyle_Dual, CSymbolStyle)
        ORV_DUAL_DECLARE_PROPERTY(Shape, ShapeConstants)
        ORV_DUAL_DECLARE_PROPERTY(Color, OLE_COLOR)
        ORV_DUAL_DECLARE_PROPERTY(Size, long)
        ORV_DUAL_DECLARE_PARENT()
    };

private:
    /* The chart style this symbol belongs to; tqErrorNotConnected (12)
     * once it was removed or its control went away. */
    CChartStyle* Style();

    ORV_OBJECT_PARTS(XSymbolStyle)
};

#endif
