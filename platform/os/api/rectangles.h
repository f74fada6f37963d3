// Rectangle arithmetic.
#pragma once

#include "platform/os/types.h"

// Declares rectangle arithmetic on RECTs passed by pointer: the functions that produce a rectangle
// write it through their first argument, while the last three take their rectangles as const and
// only answer a question.
void SetRect(RECT* lprc, INT left, INT top, INT right, INT bottom);
void SetRectEmpty(RECT* lprc);
void CopyRect(RECT* lprcDst, const RECT* lprcSrc);
void OffsetRect(RECT* lprc, INT dx, INT dy);
void InflateRect(RECT* lprc, INT dx, INT dy);
BOOL IntersectRect(RECT* lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2);
BOOL UnionRect(RECT* lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2);
BOOL SubtractRect(RECT* lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2);
BOOL PtInRect(const RECT* lprc, POINT pt);
BOOL IsRectEmpty(const RECT* lprc);
BOOL EqualRect(const RECT* lprc1, const RECT* lprc2);
