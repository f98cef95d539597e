/*
 * Holds the frame's order as one compile-time table and answers questions about it. The engine
 * walks the rows through steps and looks single ones up through Info, while Describe prints the
 * same rows as text. A static_assert stops the build when a row's position differs from its enum
 * value or the phases run backwards.
 */
#include "core/FrameSchedule.h"

#include <array>

namespace engine {

namespace {

// The two flags in each row are module, then whileFrozen. A new step needs its enumerator and its
// row at the same position, and Quit must stay the last enumerator because kStepCount is derived
// from it.
constexpr std::array kSteps{
    FrameStepInfo{FrameStep::Clocks, Phase::Events, "Clocks", false, false},
    FrameStepInfo{FrameStep::Platform, Phase::Events, "Platform", true, true},
    FrameStepInfo{FrameStep::Input, Phase::Events, "Input", true, true},
    FrameStepInfo{FrameStep::UiEvents, Phase::Events, "UiEvents", true, false},
    FrameStepInfo{FrameStep::SdkPump, Phase::Events, "SdkPump", true, true},
    FrameStepInfo{FrameStep::MainThreadQueue, Phase::Events, "MainThreadQueue", false, true},
    FrameStepInfo{FrameStep::SceneOperations, Phase::Events, "SceneOperations", false, false},
    FrameStepInfo{FrameStep::Start, Phase::Events, "Start", false, false},
    FrameStepInfo{FrameStep::FixedUpdate, Phase::FixedStep, "FixedUpdate", false, false},
    FrameStepInfo{FrameStep::Physics, Phase::FixedStep, "Physics", true, false},
    FrameStepInfo{FrameStep::Update, Phase::Update, "Update", false, false},
    FrameStepInfo{FrameStep::Routines, Phase::Update, "Routines", false, false},
    FrameStepInfo{FrameStep::Tasks, Phase::Update, "Tasks", false, false},
    FrameStepInfo{FrameStep::Tweens, Phase::Animate, "Tweens", true, false},
    FrameStepInfo{FrameStep::ColliderClicks, Phase::Animate, "ColliderClicks", true, false},
    FrameStepInfo{FrameStep::Invokes, Phase::Animate, "Invokes", false, false},
    FrameStepInfo{FrameStep::AudioGains, Phase::Animate, "AudioGains", true, false},
    FrameStepInfo{FrameStep::LateUpdate, Phase::LateUpdate, "LateUpdate", false, false},
    FrameStepInfo{FrameStep::Destruction, Phase::Destroy, "Destruction", false, false},
    FrameStepInfo{FrameStep::Render, Phase::Render, "Render", true, true},
    FrameStepInfo{FrameStep::EndOfFrameWaits, Phase::EndOfFrame, "EndOfFrameWaits", false, false},
    FrameStepInfo{FrameStep::Quit, Phase::EndOfFrame, "Quit", false, true},
};

// The table is indexed by its steps, and the phases follow each other in order, each in one run.
constexpr bool WellFormed() {
    for (size_t i = 0; i < kSteps.size(); ++i) {
        // With the Platform and Input rows swapped, row 1 would hold value 2 and the build would
        // fail.
        if (static_cast<size_t>(kSteps[i].step) != i) return false;
        // Equal phases may follow each other, but a return to an earlier one fails. Engine::Step
        // needs the fixed phase in one run, and Describe needs it to print each phase once.
        if (i > 0 && kSteps[i].phase < kSteps[i - 1].phase) return false;
    }
    return true;
}
static_assert(WellFormed(), "kSteps must list every FrameStep once, in enum order, phase by phase");

}  // namespace

std::span<const FrameStepInfo> FrameSchedule::steps() { return kSteps; }

// A plain index, valid because the check above ties each row's position to its enum value. The
// table is static, so the reference stays good for the whole run.
const FrameStepInfo& FrameSchedule::Info(FrameStep step) { return kSteps[static_cast<size_t>(step)]; }

// These labels appear in the frame list of Engine.h, so a changed label must be changed there too.
const char* FrameSchedule::PhaseName(Phase phase) {
    switch (phase) {
        case Phase::Events:
            return "events";
        case Phase::FixedStep:
            return "fixed step (repeated per 1/60 s of game time, at most 5)";
        case Phase::Update:
            return "update";
        case Phase::Animate:
            return "animate";
        case Phase::LateUpdate:
            return "late update";
        case Phase::Destroy:
            return "destroy";
        case Phase::Render:
            return "render";
        case Phase::EndOfFrame:
            return "end of frame";
    }
    // Reached just for a value outside the enumeration.
    return "?";
}

std::string FrameSchedule::Describe() {
    std::string out;
    int number = 0;
    for (size_t i = 0; i < kSteps.size(); ++i) {
        // A change of phase opens a new numbered line, and other steps join the current one after
        // a comma. The first two rows give "//  1. events: Clocks, Platform*".
        if (i == 0 || kSteps[i].phase != kSteps[i - 1].phase) {
            if (i > 0) out += "\n";
            out += "//  " + std::to_string(++number) + ". " + PhaseName(kSteps[i].phase) + ":";
        } else {
            out += ",";
        }
        out += std::string(" ") + kSteps[i].name;
        if (kSteps[i].module) out += "*";
    }
    return out + "\n";
}

}  // namespace engine
