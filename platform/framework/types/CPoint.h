// A point with the platform's 16-bit coordinates.
#pragma once

#include "platform/os/types.h"

class CSize;

class CPoint : public POINT {
public:
    CPoint() {
        x = 0;
        y = 0;
    }
    CPoint(int initX, int initY) {
        x = (INT)initX;
        y = (INT)initY;
    }
    CPoint(POINT initPt) {
        x = initPt.x;
        y = initPt.y;
    }
    CPoint(SIZE initSize) {
        x = initSize.cx;
        y = initSize.cy;
    }
    // The packed form of the mouse messages: x in the low word, y in the high word.
    explicit CPoint(DWORD dwPoint) {
        x = (INT)LOWORD(dwPoint);
        y = (INT)HIWORD(dwPoint);
    }

    void Offset(int xOffset, int yOffset) {
        x = (INT)(x + xOffset);
        y = (INT)(y + yOffset);
    }
    void Offset(POINT point) { Offset(point.x, point.y); }
    void Offset(SIZE size) { Offset(size.cx, size.cy); }

    BOOL operator==(POINT point) const { return x == point.x && y == point.y; }
    BOOL operator!=(POINT point) const { return !(*this == point); }
    void operator+=(SIZE size) { Offset(size); }
    void operator-=(SIZE size) { Offset(-size.cx, -size.cy); }
    void operator+=(POINT point) { Offset(point); }
    void operator-=(POINT point) { Offset(-point.x, -point.y); }

    CPoint operator+(SIZE size) const { return CPoint(x + size.cx, y + size.cy); }
    CPoint operator-(SIZE size) const { return CPoint(x - size.cx, y - size.cy); }
    CPoint operator+(POINT point) const { return CPoint(x + point.x, y + point.y); }
    CPoint operator-() const { return CPoint(-x, -y); }
    // The distance between two points is a size.
    CSize operator-(POINT point) const;
};
