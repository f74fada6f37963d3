// The rectangle helpers. Right and bottom edges are exclusive; an empty
// rectangle has no width or no height.
#include "platform/os/windows.h"

#include <algorithm>

void SetRect(RECT* lprc, INT left, INT top, INT right, INT bottom) {
    if (lprc)
        *lprc = RECT{left, top, right, bottom};
}

void SetRectEmpty(RECT* lprc) {
    if (lprc)
        *lprc = RECT{};
}

void CopyRect(RECT* lprcDst, const RECT* lprcSrc) {
    if (lprcDst && lprcSrc)
        *lprcDst = *lprcSrc;
}

void OffsetRect(RECT* lprc, INT dx, INT dy) {
    if (!lprc)
        return;
    lprc->left = INT(lprc->left + dx);
    lprc->right = INT(lprc->right + dx);
    lprc->top = INT(lprc->top + dy);
    lprc->bottom = INT(lprc->bottom + dy);
}

void InflateRect(RECT* lprc, INT dx, INT dy) {
    if (!lprc)
        return;
    lprc->left = INT(lprc->left - dx);
    lprc->right = INT(lprc->right + dx);
    lprc->top = INT(lprc->top - dy);
    lprc->bottom = INT(lprc->bottom + dy);
}

BOOL IsRectEmpty(const RECT* lprc) { return !lprc || lprc->right <= lprc->left || lprc->bottom <= lprc->top; }

BOOL IntersectRect(RECT* lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2) {
    if (!lprcDst || !lprcSrc1 || !lprcSrc2)
        return FALSE;
    RECT r{std::max(lprcSrc1->left, lprcSrc2->left), std::max(lprcSrc1->top, lprcSrc2->top),
           std::min(lprcSrc1->right, lprcSrc2->right), std::min(lprcSrc1->bottom, lprcSrc2->bottom)};
    if (IsRectEmpty(&r)) {
        *lprcDst = RECT{};
        return FALSE;
    }
    *lprcDst = r;
    return TRUE;
}

BOOL UnionRect(RECT* lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2) {
    if (!lprcDst || !lprcSrc1 || !lprcSrc2)
        return FALSE;
    bool empty1 = IsRectEmpty(lprcSrc1), empty2 = IsRectEmpty(lprcSrc2);
    if (empty1 && empty2) {
        *lprcDst = RECT{};
        return FALSE;
    }
    if (empty1) {
        *lprcDst = *lprcSrc2;
        return TRUE;
    }
    if (empty2) {
        *lprcDst = *lprcSrc1;
        return TRUE;
    }
    *lprcDst = RECT{std::min(lprcSrc1->left, lprcSrc2->left), std::min(lprcSrc1->top, lprcSrc2->top),
                    std::max(lprcSrc1->right, lprcSrc2->right), std::max(lprcSrc1->bottom, lprcSrc2->bottom)};
    return TRUE;
}

BOOL SubtractRect(RECT* lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2) {
    if (!lprcDst || !lprcSrc1 || !lprcSrc2)
        return FALSE;
    RECT r = *lprcSrc1;
    RECT cut{};
    // Only a cut that spans a whole side makes the result a rectangle.
    if (IntersectRect(&cut, lprcSrc1, lprcSrc2)) {
        if (cut.left == r.left && cut.right == r.right) {
            if (cut.top == r.top)
                r.top = cut.bottom;
            else if (cut.bottom == r.bottom)
                r.bottom = cut.top;
        } else if (cut.top == r.top && cut.bottom == r.bottom) {
            if (cut.left == r.left)
                r.left = cut.right;
            else if (cut.right == r.right)
                r.right = cut.left;
        }
    }
    if (IsRectEmpty(&r)) {
        *lprcDst = RECT{};
        return FALSE;
    }
    *lprcDst = r;
    return TRUE;
}

BOOL PtInRect(const RECT* lprc, POINT pt) {
    return lprc && pt.x >= lprc->left && pt.x < lprc->right && pt.y >= lprc->top && pt.y < lprc->bottom;
}

BOOL EqualRect(const RECT* lprc1, const RECT* lprc2) {
    return lprc1 && lprc2 && lprc1->left == lprc2->left && lprc1->top == lprc2->top && lprc1->right == lprc2->right &&
           lprc1->bottom == lprc2->bottom;
}
