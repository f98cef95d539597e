#pragma once
// Vertical alignment strategies of a UIVerticalGroup: each places the active children of a rectangle one
// under the other, changing only their local y (the centre of each child, counted from the group's
// centre), and distributes the free height its own way. Plain objects owned by their group.
#include <vector>

namespace engine {
class RectTransform;
}

namespace Kelbo {

class TAlign {
public:
    bool logging = false;

    virtual ~TAlign() = default;
    virtual void Align(engine::RectTransform& rectTransform) = 0;

    // The UI rectangles of the direct children whose objects are active, in sibling order.
    static std::vector<engine::RectTransform*> GetChildrenRectTransforms(
        const engine::RectTransform& rectTransform);
    // Places the children from the top edge down: `paddingTop` above the first, `spacing` between each two.
    void AlignByDetail(engine::RectTransform& rectTransform, float spacing, float paddingTop,
                       float paddingBottom) const;

protected:
    struct Measure {
        float H = 0;  // the group's height
        float S = 0;  // the children's heights added
        float c = 0;  // how many children
    };
    static Measure MeasureOf(const engine::RectTransform& rectTransform);
};

// Equal gaps between the children and at both ends.
class AlignAround : public TAlign {
public:
    void Align(engine::RectTransform& rectTransform) override;
};

// Gaps between the children twice the two end gaps.
class AlignEvenly : public TAlign {
public:
    void Align(engine::RectTransform& rectTransform) override;
};

// A fixed gap, the block centred.
class AlignCenter : public TAlign {
public:
    float spacing = 0;
    void Align(engine::RectTransform& rectTransform) override;
};

// Fixed end gaps, the rest spread between the children.
class AlignSpaceBetween : public TAlign {
public:
    float paddingTop = 0;
    float paddingBottom = 0;
    void Align(engine::RectTransform& rectTransform) override;
};

}  // namespace Kelbo
