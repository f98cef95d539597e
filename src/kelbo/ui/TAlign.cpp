/*
 * Each strategy measures the active children, turns the leftover height into gaps and hands these
 * to AlignByDetail, which does the placing. The leftover is negative when the children are taller
 * than the group, and they may then overlap.
 */
#include "kelbo/ui/TAlign.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "kelbo/tessary/Kinds.h"
#include "ui/RectTransform.h"

namespace Kelbo {

std::vector<engine::RectTransform*> TAlign::GetChildrenRectTransforms(
    const engine::RectTransform& rectTransform) {
    std::vector<engine::RectTransform*> children;
    for (int i = 0; i < rectTransform.childCount(); ++i) {
        auto* child = dynamic_cast<engine::RectTransform*>(rectTransform.GetChild(i));
        // Inactive children take no space and keep their old position.
        if (child && child->gameObject().activeInHierarchy()) children.push_back(child);
    }
    return children;
}

TAlign::Measure TAlign::MeasureOf(const engine::RectTransform& rectTransform) {
    Measure m;
    m.H = rectTransform.rect().height;
    for (const auto* child : GetChildrenRectTransforms(rectTransform)) {
        m.S += child->rect().height;
        m.c += 1;
    }
    return m;
}

void TAlign::AlignByDetail(engine::RectTransform& rectTransform, float spacing, float paddingTop,
                           float paddingBottom) const {
    if (logging) {
        using kinds::Number;
        engine::Log::Info("AlignByDetail spacing: " + Number(spacing) + ", paddingTop: " +
                          Number(paddingTop) + ", paddingBottom: " + Number(paddingBottom));
    }
    const auto children = GetChildrenRectTransforms(rectTransform);
    float cursor = rectTransform.rect().height * 0.5f;
    float previousHeight = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        const float h = children[i]->rect().height;
        // The cursor moves from centre to centre: half the previous height, the gap, half of this
        // height. With a group height of 100, a top gap of 10 and two children of 20 spaced by 10,
        // y is 50 - 20 = 30, then 30 - 30 = 0.
        cursor -= i == 0 ? h * 0.5f + paddingTop : previousHeight * 0.5f + spacing + h * 0.5f;
        previousHeight = h;
        engine::Vector3 p = children[i]->localPosition();
        p.y = cursor;
        children[i]->SetLocalPosition(p);
    }
}

void AlignAround::Align(engine::RectTransform& rectTransform) {
    const Measure m = MeasureOf(rectTransform);
    // Three children of 20 in a height of 100 leave 40 for four gaps of 10.
    const float g = (m.H - m.S) / (m.c + 1);
    AlignByDetail(rectTransform, g, g, g);
}

void AlignEvenly::Align(engine::RectTransform& rectTransform) {
    const Measure m = MeasureOf(rectTransform);
    // One share per child, half above and half below it: two children of 20 in 100 give a gap of
    // 30 and ends of 15.
    const float g = (m.H - m.S) / m.c;
    AlignByDetail(rectTransform, g, g * 0.5f, g * 0.5f);
}

void AlignCenter::Align(engine::RectTransform& rectTransform) {
    const Measure m = MeasureOf(rectTransform);
    // Three children of 20 with spacing 10 in 100 leave (100 - 60 - 20) / 2 = 10 at each end.
    const float p = (m.H - m.S - spacing * (m.c - 1)) * 0.5f;
    AlignByDetail(rectTransform, spacing, p, p);
}

void AlignSpaceBetween::Align(engine::RectTransform& rectTransform) {
    const Measure m = MeasureOf(rectTransform);
    // With one child the gap divides by zero; AlignByDetail never uses it then.
    const float g = (m.H - m.S - paddingTop - paddingBottom) / (m.c - 1);
    AlignByDetail(rectTransform, g, paddingTop, paddingBottom);
}

}  // namespace Kelbo
