// An extent with the platform's 16-bit coordinates.
#pragma once

#include "platform/framework/types/CPoint.h"
#include "platform/os/types.h"

class CSize : public SIZE {
public:
    CSize() {
        cx = 0;
        cy = 0;
    }
    // Takes int so that sums reach it unnarrowed; the cast then keeps the low 16 bits, and 30000 +
    // 10000 is stored as -25536.
    CSize(int initCX, int initCY) {
        cx = (INT)initCX;
        cy = (INT)initCY;
    }
    CSize(SIZE initSize) {
        cx = initSize.cx;
        cy = initSize.cy;
    }
    CSize(POINT initPt) {
        cx = initPt.x;
        cy = initPt.y;
    }
    // The packed form of GetTextExtent: cx in the low word, cy in the high word.
    explicit CSize(DWORD dwSize) {
        // LOWORD is unsigned, and the cast restores the sign: 0xFFFF becomes -1.
        cx = (INT)LOWORD(dwSize);
        cy = (INT)HIWORD(dwSize);
    }

    BOOL operator==(SIZE size) const { return cx == size.cx && cy == size.cy; }
    BOOL operator!=(SIZE size) const { return !(*this == size); }
    void operator+=(SIZE size) {
        cx = (INT)(cx + size.cx);
        cy = (INT)(cy + size.cy);
    }
    void operator-=(SIZE size) {
        cx = (INT)(cx - size.cx);
        cy = (INT)(cy - size.cy);
    }
    CSize operator+(SIZE size) const { return CSize(cx + size.cx, cy + size.cy); }
    CSize operator-(SIZE size) const { return CSize(cx - size.cx, cy - size.cy); }
    CSize operator-() const { return CSize(-cx, -cy); }
};

// Defined here because CPoint.h only declares CSize, and returning one by value needs the whole
// class. Code that subtracts points must therefore include this header.
inline CSize CPoint::operator-(POINT point) const { return CSize(x - point.x, y - point.y); }
