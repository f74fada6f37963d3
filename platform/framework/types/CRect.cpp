/*
 * Intersects, unites and subtracts rectangles on copies of the operands and writes the object
 * last, so an operand may be the object itself, as in operator&= and operator|=. A null pointer is
 * copied as (0, 0, 0, 0) and so counts as empty. The BOOL results tell whether the stored
 * rectangle has an area.
 */
#include "platform/framework/types/CRect.h"

#include <algorithm>
#include <utility>

void CRect::NormalizeRect() {
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}

static bool isEmpty(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

BOOL CRect::IntersectRect(LPCRECT lpRect1, LPCRECT lpRect2) {
    const CRect a(lpRect1), b(lpRect2);
    // (0, 0, 10, 10) and (5, 5, 20, 20) meet in (5, 5, 10, 10). Rectangles that only touch at x =
    // 10 give left = right = 10, which is empty.
    CRect result(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                 std::min(a.bottom, b.bottom));
    if (isEmpty(a) || isEmpty(b) || result.IsRectEmpty()) {
        SetRectEmpty();
        return FALSE;
    }
    *this = result;
    return TRUE;
}

BOOL CRect::UnionRect(LPCRECT lpRect1, LPCRECT lpRect2) {
    const CRect a(lpRect1), b(lpRect2);
    if (isEmpty(a) && isEmpty(b)) {
        SetRectEmpty();
        return FALSE;
    }
    // An empty operand is left out, so its position can't stretch the union.
    if (isEmpty(a)) {
        *this = b;
        return TRUE;
    }
    if (isEmpty(b)) {
        *this = a;
        return TRUE;
    }
    SetRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom));
    return TRUE;
}

BOOL CRect::SubtractRect(LPCRECT lpRectSrc1, LPCRECT lpRectSrc2) {
    CRect result(lpRectSrc1);
    const CRect cut(lpRectSrc2);
    if (result.IsRectEmpty()) {
        SetRectEmpty();
        return FALSE;
    }
    CRect overlap;
    if (overlap.IntersectRect(&result, &cut)) {
        const bool spansWidth = overlap.left == result.left && overlap.right == result.right;
        const bool spansHeight = overlap.top == result.top && overlap.bottom == result.bottom;
        if (spansWidth && spansHeight) {
            SetRectEmpty();
            return FALSE;
        }
        if (spansWidth) {
            // Only a strip along an outer edge can go: (0, 0, 10, 10) less (0, 0, 10, 4) is (0, 4,
            // 10, 10). A strip in the middle would leave two pieces, so the rectangle stays whole.
            if (overlap.top == result.top)
                result.top = overlap.bottom;
            else if (overlap.bottom == result.bottom)
                result.bottom = overlap.top;
        } else if (spansHeight) {
            if (overlap.left == result.left)
                result.left = overlap.right;
            else if (overlap.right == result.right)
                result.right = overlap.left;
        }
    }
    *this = result;
    return TRUE;
}
