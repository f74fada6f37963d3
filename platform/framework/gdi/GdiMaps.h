// The handle maps of the graphics classes: one per class, so that FromHandle
// of each class answers an object of that class.
#pragma once

#include "platform/framework/gdi/CDC.h"
#include "platform/framework/gdi/CGdiObject.h"
#include "platform/framework/window/CHandleMap.h"

struct AfxGdiMaps {
    CHandleMap<CDC, &CDC::m_hDC> dcs;
    CHandleMap<CGdiObject, &CGdiObject::m_hObject> objects;
    CHandleMap<CPen, &CGdiObject::m_hObject> pens;
    CHandleMap<CBrush, &CGdiObject::m_hObject> brushes;
    CHandleMap<CFont, &CGdiObject::m_hObject> fonts;
    CHandleMap<CBitmap, &CGdiObject::m_hObject> bitmaps;
    CHandleMap<CPalette, &CGdiObject::m_hObject> palettes;
    CHandleMap<CRgn, &CGdiObject::m_hObject> regions;

    // The maps of graphics objects (not the device contexts'), the common one first.
    template <class F> void ForEachObjectMap(F&& visit) {
        visit(objects);
        visit(pens);
        visit(brushes);
        visit(fonts);
        visit(bitmaps);
        visit(palettes);
        visit(regions);
    }

    void Reset();
};

AfxGdiMaps& afxGdiMaps();
