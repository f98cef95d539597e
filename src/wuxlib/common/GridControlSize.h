#pragma once
// Lays out the active children of a UI rectangle as a grid and sizes the rectangle to fit them, when its
// owner calls ResetAllItems (after adding, removing, showing or hiding children; enabling does nothing).
// Vertical: rows of `numberOfItemInRow`, columns placed by anchors across the width, rows by pixel offsets
// growing downwards. Horizontal: the same turned, columns of `numberOfItemInCol` growing to the right. The
// last, incomplete line can be centred. Children keep their pivot and size: `heightItem` and `widthItem`
// must match them, with the pivot at the centre. Main thread only.
#include "core/Component.h"
#include "core/GameObject.h"

namespace engine {
class RectTransform;
}

class GridControlSize : public engine::Component {
public:
    bool isVertical = false;
    int numberOfItemInRow = 0;
    int numberOfItemInCol = 0;
    float spaceOfRow = 0;
    float spaceOfCol = 0;
    float marginAnchor = 0;
    int topDistance = 0, leftDistance = 0, botDistance = 0, rightDistance = 0;
    float heightItem = 0, widthItem = 0;
    engine::RectTransform* mainParent = nullptr;  // the reference rectangle of the anchor formulas
    bool isConstWidth = false;
    float widthOfContent = 0;
    bool isConstHeigh = false;
    float heighOfContent = 0;
    bool isAlignmentCenter = false;

    void ResetAllItems();
    // Places `obj` (a UI object) at grid position `orderNumber` and fits the container to its line.
    void SetAnchors(engine::GameObject& obj, int orderNumber);
    engine::RectTransform* RectTrans();

    // Results of the last layout.
    float realWidth = 0, realHeigh = 0;
    float anchorsLeft = 0, anchorsTop = 0;
    float anchorsLeftLastRow = 0, anchorsTopLastCol = 0;
    float anchorsSpace = 0;
    int lastRow = 0, lastCol = 0;

private:
    // The anchors of one direction: first line, spacing, last line's first item when centred.
    void ComputeAnchors(int count, int perLine, float reference, float content, float item, float& first,
                        float& lastLine, int& lastIndex);

    engine::RectTransform* rectTrans = nullptr;
};
