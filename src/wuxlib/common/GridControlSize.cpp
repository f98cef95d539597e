/*
 * Lays out the active children of a content rectangle in rows (vertical) or columns, placing them
 * by anchors across a line and by offsets along the content. ResetAllItems counts the children,
 * has ComputeAnchors derive the shared spacing and last-line values, then calls SetAnchors for
 * each child. SetAnchors relies on those stored values, so they must be computed first.
 */
#include "wuxlib/common/GridControlSize.h"

#include "ui/RectTransform.h"

namespace {
// Integer division and remainder where a count of zero per line takes no part (a / 0 = 0, a % 0 = a).
int Div(int a, int b) { return b == 0 ? 0 : a / b; }
int Mod(int a, int b) { return b == 0 ? a : a % b; }
// A zero reference width would make the anchors infinite; it gives 0 instead.
float Ratio(float a, float b) { return b == 0 ? 0.0f : a / b; }
}  // namespace

engine::RectTransform* GridControlSize::RectTrans() {
    // Looked up on first use and kept; a failed cast leaves null and is tried again on the next
    // call.
    if (!rectTrans) rectTrans = dynamic_cast<engine::RectTransform*>(&transform());
    return rectTrans;
}

// Finds the anchor of a line's first item, the step between items, and the start that centres the
// last line. With 5 items, 3 per line, item 100, reference 600, content 100 and no margin, first
// is 50 / 500 = 0.1 and the step (1 - 0.2) / 2 = 0.4, so a full line sits at 0.1, 0.5 and 0.9. The
// last line holds 2 and starts at 0.5 - 0.4 / 2 = 0.3, giving 0.3 and 0.7.
void GridControlSize::ComputeAnchors(int count, int perLine, float reference, float content, float item,
                                     float& first, float& lastLine, int& lastIndex) {
    if (perLine < 2) {
        first = 0.5f;
        anchorsSpace = 0;
    } else {
        first = marginAnchor + Ratio(item * 0.5f, reference - content);
        anchorsSpace = (1 - 2 * first) / static_cast<float>(perLine - 1);
    }
    // Uses count - 1 so that a full last line adds no extra one: 6 items at 3 per line give index
    // 1. The remainder is then 0, which stands for a full line of 3.
    lastIndex = Div(count - 1, perLine);
    int inLastLine = Mod(count, perLine);
    if (inLastLine == 0) inLastLine = perLine;
    lastLine = inLastLine < 2 ? 0.5f : 0.5f - anchorsSpace * static_cast<float>(inLastLine - 1) * 0.5f;
}

void GridControlSize::ResetAllItems() {
    engine::RectTransform* rect = RectTrans();
    if (isVertical) {
        rect->SetPivot({0.5f, 1});
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({1, 1});
    } else {
        rect->SetPivot({0, 0.5f});
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 1});
    }
    int count = 0;
    // Inactive children are left out here and in the placing loop below; both must skip the same
    // ones, or the order numbers would not match the last line computed from count.
    for (int i = 0; i < rect->childCount(); ++i) count += rect->GetChild(i)->gameObject().activeSelf();
    if (count == 0) {
        rect->SetSizeDelta({0, 0});
        return;
    }
    const engine::Vector2 reference = mainParent ? mainParent->sizeDelta() : engine::Vector2{};
    if (isVertical) {
        // With isConstWidth, a content width of 500 against a reference of 600 gives -100;
        // otherwise 500 is used as it is.
        realWidth = isConstWidth ? widthOfContent - reference.x : widthOfContent;
        ComputeAnchors(count, numberOfItemInRow, reference.x, widthOfContent, widthItem, anchorsLeft,
                       anchorsLeftLastRow, lastRow);
    } else {
        realHeigh = isConstHeigh ? heighOfContent - reference.y : heighOfContent;
        ComputeAnchors(count, numberOfItemInCol, reference.y, heighOfContent, heightItem, anchorsTop,
                       anchorsTopLastCol, lastCol);
    }
    int order = 0;
    for (int i = 0; i < rect->childCount(); ++i) {
        engine::GameObject& child = rect->GetChild(i)->gameObject();
        if (child.activeSelf()) SetAnchors(child, order++);
    }
}

void GridControlSize::SetAnchors(engine::GameObject& obj, int orderNumber) {
    auto* child = dynamic_cast<engine::RectTransform*>(&obj.transform());
    if (!child) return;  // not a UI object: the owner's mistake
    engine::RectTransform* rect = RectTrans();
    if (isVertical) {
        const int row = Div(orderNumber, numberOfItemInRow), column = Mod(orderNumber, numberOfItemInRow);
        // Set again for each child; rows never decrease with the order number, so the last child
        // leaves the full height. With items of 100, spacing 10 and distances of 5 and 5, row 1
        // gives 110 * 2 - 10 + 10 = 220.
        rect->SetSizeDelta({realWidth, (spaceOfRow + heightItem) * static_cast<float>(row + 1) - spaceOfRow +
                                           static_cast<float>(topDistance + botDistance)});
        const float base = isAlignmentCenter && row == lastRow ? anchorsLeftLastRow : anchorsLeft;
        const float x = anchorsSpace * static_cast<float>(column) + base;
        child->SetAnchorMin({x, 1});
        child->SetAnchorMax({x, 1});
        // Offset of the item's centre below the top edge: with the same numbers, row 1 lies at -50
        // - 110 - 5 = -165.
        child->SetAnchoredPosition({0, -heightItem * 0.5f -
                                           (heightItem + spaceOfRow) * static_cast<float>(row) -
                                           static_cast<float>(topDistance)});
    } else {
        // Columns fill one after another: with 3 per column, order number 4 goes to column 1, row
        // 1.
        const int column = Div(orderNumber, numberOfItemInCol), row = Mod(orderNumber, numberOfItemInCol);
        rect->SetSizeDelta({(spaceOfCol + widthItem) * static_cast<float>(column + 1) - spaceOfCol +
                                static_cast<float>(leftDistance + rightDistance),
                            realHeigh});
        const float base = isAlignmentCenter && column == lastCol ? anchorsTopLastCol : anchorsTop;
        // Subtracted from 1 so that row 0 comes out highest: a base of 0.1 and a step of 0.4 give
        // 0.9, 0.5 and 0.1.
        const float y = 1 - (anchorsSpace * static_cast<float>(row) + base);
        child->SetAnchorMin({0, y});
        child->SetAnchorMax({0, y});
        child->SetAnchoredPosition({widthItem * 0.5f + (widthItem + spaceOfCol) * static_cast<float>(column) +
                                        static_cast<float>(leftDistance),
                                    0});
    }
}
